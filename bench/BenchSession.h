// The start the benchmarks that drive the editor's own code share: Qt's off-screen platform unless
// one is named, the settings in a scratch folder, and the headless session's engine with its
// context current.
#pragma once

#include "tests/support/TempDir.h"
#include "tools/export/HeadlessExport.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace benchsession {

// Before the application is made: the platform and the scratch folder the settings go to.
inline void UseScratchSettings(const testsupport::TempDir& folder) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(folder.Path()));
}

// The session started and its context current; false, with a message that names `bench` on the
// error output, when it cannot start.
inline bool Start(headless::Session& session, const char* bench) {
    QString error;
    if (!session.Start(error)) {
        std::fprintf(stderr, "%s: %s\n", bench, qPrintable(error));
        return false;
    }
    session.MakeCurrent();
    return true;
}

}  // namespace benchsession
