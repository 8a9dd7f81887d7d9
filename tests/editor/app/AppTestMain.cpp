// The main of the application tests: the editor's own application object on the X server that
// xvfb-run starts (its exception handling is under test), with a private XDG data folder.
#include "editor/app/Application.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QTemporaryDir data;
    if (!data.isValid()) return 1;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    App::EditorApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
