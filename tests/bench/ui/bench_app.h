#pragma once
// The application of the benchmark process, started on first use.

#include "platform/ui/application.h"

namespace vomakl::ui::bench {

inline Application& app() {
    static int argc = 1;
    static char name[] = "ui_bench";
    static char* argv[] = {name, nullptr};
    // Never destroyed: the toolkit's own globals are gone by the time statics are.
    static Application* application = new Application(argc, argv);
    return *application;
}

}  // namespace vomakl::ui::bench
