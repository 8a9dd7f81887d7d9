// The main of the application tests: the editor's own application object on the X server that
// xvfb-run starts (its exception handling is under test), with a private home (HOME and the XDG
// folders).
#include "editor/app/Application.h"
#include "tests/support/PrivateHome.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const testsupport::PrivateHome home;
    App::EditorApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
