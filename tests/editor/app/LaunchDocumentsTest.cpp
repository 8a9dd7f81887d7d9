// The files the editor is started with, sorted into the project to open and the files for the two
// edit views, and a skin package to offer, by their extension.
#include "editor/app/LaunchDocuments.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

TEST(LaunchDocuments, ProjectsAndEditFilesAreToldApartByTheirExtensionInAnyCase) {
    struct Case {
        QStringList files;
        QString project;
        QStringList editFiles;
        QString skin;
    };
    const Case cases[] = {
        {{}, {}, {}},
        {{"/p/a.blp"}, "/p/a.blp", {}},
        {{"/p/a.XML"}, "/p/a.XML", {}},
        {{"/p/face.JPG"}, {}, {"/p/face.JPG"}},
        // Each project replaces the one before; pictures keep their order whatever stands between.
        {{"/p/a.jpg", "/p/one.blp", "/p/b.ble", "/p/two.xml"}, "/p/two.xml", {"/p/a.jpg", "/p/b.ble"}},
        // Two edit views: a third file has nowhere to go.
        {{"/p/a.png", "/p/b.bld", "/p/c.tif"}, {}, {"/p/a.png", "/p/b.bld"}},
        // No extension, or a dot only in a folder's name: not a project.
        {{"/p.blp/readme"}, {}, {"/p.blp/readme"}},
        {{"/p/archive.blp.jpg", "/p/x.jpg.blp"}, "/p/x.jpg.blp", {"/p/archive.blp.jpg"}},
        {{"", "/p/a.blb"}, {}, {"/p/a.blb"}},
        // A skin package is no picture: it takes no edit view, and the last one named is offered.
        {{"/p/a.bls", "/p/b.png", "/p/Blue.BLS"}, {}, {"/p/b.png"}, "/p/Blue.BLS"},
        {{"/p/a.png", "/p/b.png", "/p/c.bls"}, {}, {"/p/a.png", "/p/b.png"}, "/p/c.bls"},
    };
    for (const Case& c : cases) {
        const App::LaunchDocuments sorted = App::SortLaunchDocuments(c.files);
        EXPECT_EQ(sorted.Project, c.project) << c.files.join(' ').toStdString();
        EXPECT_EQ(sorted.EditFiles, c.editFiles) << c.files.join(' ').toStdString();
        EXPECT_EQ(sorted.Skin, c.skin) << c.files.join(' ').toStdString();
    }
}

TEST(LaunchDocuments, RelativePathsAreTakenFromTheCurrentFolder) {
    const App::LaunchDocuments sorted = App::SortLaunchDocuments({"work/a.blp", "../b.png"});
    EXPECT_EQ(sorted.Project, QDir::current().absoluteFilePath("work/a.blp"));
    EXPECT_EQ(sorted.EditFiles, QStringList{QDir::cleanPath(QDir::current().absoluteFilePath("../b.png"))});
}

}  // namespace
