// A language folder for the language-table tests: a private temporary folder that the tests fill
// with language files, and the stand-in services of the neighbouring subsystems, put back after
// each test.
#pragma once

#include "editor/foundation/NeighbourServices.h"
#include "platform/framework/FolderItem.h"
#include "tests/support/TempDir.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

class LanguageTestFolder : public ::testing::Test {
protected:
    void SetUp() override { Local::Neighbours = Local::StandInNeighbours(); }
    void TearDown() override { Local::Neighbours = Local::StandInNeighbours(); }

    core::FolderItem Folder() const { return core::FolderItem(QString::fromStdString(mDir.Path())); }
    // Writes `text` as the file `name` of the folder.
    void Write(const char* name, const QByteArray& text) const;
    void MakeFolder(const char* name) const;

private:
    testsupport::TempDir mDir;
};
