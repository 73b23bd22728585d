/*
 * Keeps one ui::Application for the whole test program, created on the first request and deleted
 * after the last test.
 */
#include "tests/support/test_application.h"

#include <gtest/gtest.h>

namespace vomakl::testing_support {

namespace {

ui::Application* theApplication = nullptr;

class ApplicationEnvironment : public ::testing::Environment {
  public:
    void TearDown() override {
        delete theApplication;
        theApplication = nullptr;
    }
};

// The test framework takes ownership of the environment and deletes it.
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

}  // namespace

ui::Application& testApplication() {
    // Static, so the arguments outlive the call.
    static int argc = 1;
    static char name[] = "vomakl_tests";
    static char* argv[] = {name, nullptr};
    if (theApplication == nullptr) {
        theApplication = new ui::Application(argc, argv);
    }
    return *theApplication;
}

}  // namespace vomakl::testing_support
