#pragma once
// The one toolkit of a headless test process: made at the first use, and ended with the
// tests, before the process's exit handlers run (the toolkit's own statics are gone by
// then, and tearing it down there crashes).

#include "platform/ui/application.h"

namespace vomakl::testing_support {

ui::Application& testApplication();

}  // namespace vomakl::testing_support
