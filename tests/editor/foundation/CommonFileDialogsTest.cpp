// File dialogs: the filter texts made from the file-type table (only picture types that the
// decoders read), the project filter that admits both project types first, the extension a save
// gives a bare name, and the open, save and project dialogs: title, folder, suggested name, filter,
// sheet or application-modal, chosen or cancelled.
#include "editor/foundation/CommonFileDialogs.h"

#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/LocalProjectFilter.h"
#include "editor/foundation/NeighbourServices.h"
#include "tests/editor/foundation/ModalHelper.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// Tests the path from the file-type table to a finished dialog answer. FileTypes fills the global
// table and filter that the filter builders read, and FileDialogs adds a temporary folder and a
// way to answer a dialog. The answer has to be arranged before the call that opens the dialog,
// because that call returns only once the dialog is closed. The globals are shared by the whole
// test program, so the fixture puts them back after each test.
QStringList Exts(const char* list) { return QString::fromLatin1(list).split(QLatin1Char(';')); }

// The file-type table as the editor controller fills it, and its picture save filter.
class FileTypes : public ::testing::Test {
protected:
    // The builders find types by their place in the table, so the slots matter: 0 to 2 hold the
    // three "All Pictures" lists, 3 and 4 the editor's own types, 5 to 10 the types for saving, 11
    // PSD, and 27 and 28 the projects. The old table and filter are copied before anything is
    // overwritten.
    void SetUp() override {
        mSaved = Local::fileTypes;
        mSavedFilter = Local::SaveGraphFilter;
        Local::Neighbours = Local::StandInNeighbours();
        // Includes .wmf and .emf on purpose: kReadable lacks them, so the filter tests notice if
        // the builder stops leaving them out.
        const char* pictures = ".jpg;.jpeg;.jpe;.bmp;.dib;.png;.gif;.tif;.tiff;.psd;.tga;.wmf;.emf";
        Local::fileTypes[0] = {QStringLiteral("All Pictures"), Exts(pictures)};
        Local::fileTypes[1] = {QStringLiteral("All Pictures"), Exts(pictures) + Exts(".ble")};
        Local::fileTypes[2] = {QStringLiteral("All Pictures"), Exts(pictures) + Exts(".ble;.bld")};
        Local::fileTypes[3] = {QStringLiteral("Edit Frame"), Exts(".ble")};
        Local::fileTypes[4] = {QStringLiteral("Dot Data"), Exts(".bld")};
        const std::pair<const char*, const char*> saved[] = {{"JPEG", ".jpg;.jpeg;.jpe"}, {"BMP", ".bmp;.dib"},
                                                             {"PNG", ".png"},              {"GIF", ".gif"},
                                                             {"TIFF", ".tif;.tiff"},       {"TGA", ".tga"}};
        QStringList filters;
        for (int i = 0; i < 6; ++i) {
            Local::fileTypes[5 + i] = {QString::fromLatin1(saved[i].first), Exts(saved[i].second)};
            // Built from the slot just filled, so the save filter and the table agree. The order
            // of `saved` is the order kSix expects.
            filters.append(Common::DialogFilter(Local::fileTypes[5 + i]));
        }
        Local::SaveGraphFilter = Common::JoinFilters(filters);
        Local::fileTypes[11] = {QStringLiteral("PSD"), Exts(".psd")};
        Local::fileTypes[27] = {QStringLiteral("Blendivore Project"), Exts(".blp")};
        Local::fileTypes[28] = {QStringLiteral("Blendivore XML Project"), Exts(".xml")};
    }
    // Also resets the neighbours, since a test may have stored a pointer there to a window on its
    // own stack.
    void TearDown() override {
        Local::fileTypes = mSaved;
        Local::SaveGraphFilter = mSavedFilter;
        Local::Neighbours = Local::StandInNeighbours();
    }

private:
    std::array<core::FileType, Local::kFileTypes> mSaved;
    QString mSavedFilter;
};

// The text SetUp's loop produces for slots 5 to 10; a change to `saved` has to be made here as
// well.
const QString kSix = QStringLiteral(
    "JPEG (*.jpg *.jpeg *.jpe);;BMP (*.bmp *.dib);;PNG (*.png);;GIF (*.gif);;TIFF (*.tif *.tiff);;TGA (*.tga)");
const QString kReadable = QStringLiteral("*.jpg *.jpeg *.jpe *.bmp *.dib *.png *.gif *.tif *.tiff *.psd *.tga");
// Starts with the separator so that it can be appended straight to kSix.
const QString kPsd = QStringLiteral(";;PSD (*.psd)");

TEST_F(FileTypes, DialogFilterOfOneType) {
    EXPECT_EQ(Common::DialogFilter({QStringLiteral("PNG"), Exts(".png")}), QStringLiteral("PNG (*.png)"));
    // An extension may come without its dot: "bcv" and ".bcv" both give the pattern *.bcv.
    EXPECT_EQ(Common::DialogFilter({QStringLiteral("Curve"), {QStringLiteral("bcv")}}), QStringLiteral("Curve (*.bcv)"));
    EXPECT_EQ(Common::DialogFilter({QString(), Exts(".a;.b")}), QStringLiteral("(*.a *.b)"));
    // A type without extensions gives an empty text, which JoinFilters leaves out instead of
    // writing two separators in a row.
    EXPECT_EQ(Common::DialogFilter({QStringLiteral("None"), {}}), QString());
    // Brackets and ";;" in a translated name cannot break the filter into other types.
    EXPECT_EQ(Common::DialogFilter({QStringLiteral("Bilder (alle);;x"), Exts(".png")}),
              QStringLiteral("Bilder [alle]x (*.png)"));
    EXPECT_EQ(Common::JoinFilters({QStringLiteral("A (*.a)"), QString(), QStringLiteral("B (*.b)")}),
              QStringLiteral("A (*.a);;B (*.b)"));
}

TEST_F(FileTypes, PictureFilterListsOnlyReadableTypes) {
    EXPECT_EQ(Common::GraphFileFilter(false, false), "All Pictures (" + kReadable + ");;" + kSix + kPsd);
    // The second flag has no effect without the first: Dot Data appears only when Edit Frame does
    // too.
    EXPECT_EQ(Common::GraphFileFilter(false, true), Common::GraphFileFilter(false, false));
    EXPECT_EQ(Common::GraphFileFilter(true, false),
              "All Pictures (" + kReadable + " *.ble);;Edit Frame (*.ble);;" + kSix + kPsd);
    EXPECT_EQ(Common::GraphFileFilter(true, true),
              "All Pictures (" + kReadable + " *.ble *.bld);;Edit Frame (*.ble);;Dot Data (*.bld);;" + kSix + kPsd);
    for (const char* unreadable : {"wmf", "emf"})
        EXPECT_FALSE(Common::GraphFileFilter(true, true).contains(QString::fromLatin1(unreadable))) << unreadable;
}

TEST_F(FileTypes, ProjectFilterAdmitsBothProjectTypesFirst) {
    EXPECT_EQ(Local::GetProjectFileFilter(),
              QStringLiteral("Blendivore Projects (*.xml *.blp);;Blendivore Project (*.blp);;"
                             "Blendivore XML Project (*.xml)"));
}

// Needs no file-type table, as the extension comes from the filter text alone. The first pattern
// wins, so "*.xml *.blp" gives .xml. Only a dot inside the file name counts: the one in the folder
// "v1.2" and the leading one of ".hidden" do not make an extension, and a trailing dot is not
// doubled.
TEST(SaveDialogAnswer, ABareNameGetsTheChosenTypesExtension) {
    const struct {
        const char* path;
        const char* filter;
        const char* expected;
    } cases[] = {
        {"/home/u/faces-morph", "Blendivore Project (*.blp)", "/home/u/faces-morph.blp"},
        {"/home/u/faces-morph", "XML;Project (*.xml *.blp)", "/home/u/faces-morph.xml"},
        {"/home/u/GirlCat", "JPEG (*.jpg *.jpeg *.jpe)", "/home/u/GirlCat.jpg"},
        {"/home/u/GirlCat.", "PNG (*.png)", "/home/u/GirlCat.png"},
        // A name with an extension of its own is taken as typed, whatever the type.
        {"/home/u/GirlCat.png", "JPEG (*.jpg *.jpeg *.jpe)", "/home/u/GirlCat.png"},
        {"/home/u/v1.2/film", "GIF (*.gif)", "/home/u/v1.2/film.gif"},
        {"/home/u/.hidden", "PNG (*.png)", "/home/u/.hidden.png"},
        // A filter without a pattern adds nothing.
        {"/home/u/film", "All files", "/home/u/film"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Common::WithTypeExtension(QString::fromLatin1(c.path), QString::fromLatin1(c.filter)),
                  QString::fromLatin1(c.expected))
            << c.path << " with " << c.filter;
}

// The type a save dialog starts on for its suggested name: the narrowest entry that lists the
// name's extension.
TEST_F(FileTypes, ASaveStartsOnTheTypeOfTheSuggestedName) {
    // In this filter the joint entry comes first and lists both extensions. "Girl.blp" still gets
    // the project entry, because one pattern is narrower than two. Case is ignored, as FACES.XML
    // shows.
    const QString projects = Local::GetProjectFileFilter();
    const struct {
        QString filter;
        const char* name;
        const char* entry;
    } cases[] = {
        {projects, "Girl.blp", "Blendivore Project (*.blp)"},
        {projects, "faces.xml", "Blendivore XML Project (*.xml)"},
        {projects, "FACES.XML", "Blendivore XML Project (*.xml)"},
        {kSix, "shot.tiff", "TIFF (*.tif *.tiff)"},
        // Of entries as narrow as each other, the first.
        {QStringLiteral("A (*.a *.b);;B (*.b *.a)"), "x.b", "A (*.a *.b)"},
        // No extension, or one no entry lists: the dialog keeps its first entry.
        {projects, "new", ""},
        {projects, ".blp", ""},
        {projects, "girl.", ""},
        {projects, "girl.png", ""},
        {QStringLiteral("All files"), "girl.blp", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Common::EntryForName(c.filter, QLatin1String(c.name)), QLatin1String(c.entry)) << c.name;
}

// Runs real dialogs in a temporary folder of the test's own, on top of the table filled by
// FileTypes.
class FileDialogs : public FileTypes {
protected:
    QString Path(const char* name) const { return QString::fromStdString(mDir.File(name)); }
    core::FolderItem Folder() const { return core::FolderItem(QString::fromStdString(mDir.Path())); }
    // The assertion leaves only this helper, not the calling test; the test goes on with a failure
    // recorded.
    void Touch(const char* name) const {
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    // What a dialog looked like while it was open, copied out because the dialog is gone by the
    // time the test can check it.
    struct Seen {
        QString title, directory;
        QStringList filters, selected;
        QWidget* parent = nullptr;
        Qt::WindowModality modality = Qt::NonModal;
        QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    };
    // Records the dialog, then chooses `path` (or cancels for an empty one).
    void Choose(Seen& seen, const QString& path) {
        // `seen` is held by reference and written when the dialog appears, so it has to outlive
        // the call that opens the dialog; `path` is copied. The settings are recorded before the
        // answer, since selecting a file would change `selected`.
        WhenShown<QFileDialog>([&seen, path](QFileDialog* d) {
            seen.title = d->windowTitle();
            seen.directory = d->directory().absolutePath();
            seen.filters = d->nameFilters();
            seen.selected = d->selectedFiles();
            seen.parent = d->parentWidget();
            seen.modality = d->windowModality();
            seen.mode = d->acceptMode();
            if (path.isEmpty()) {
                d->reject();
            } else {
                d->selectFile(path);
                // accept is protected in QFileDialog, so it is called by name through the
                // meta-object.
                QMetaObject::invokeMethod(d, "accept");
            }
        });
    }

    testsupport::TempDir mDir;
};

TEST_F(FileDialogs, OpenFileShowsItsSettingsAndGivesTheChosenFile) {
    Touch("face.jpg");
    Seen seen;
    Choose(seen, Path("face.jpg"));
    // The suggested name and the chosen file are the same here; the save test below uses two
    // different names to tell them apart.
    const core::FolderItem chosen = Common::OpenFile(nullptr, Folder(), QStringLiteral("face.jpg"),
                                                     Common::GraphFileFilter(false, false), QStringLiteral("Load"));
    EXPECT_EQ(chosen, core::FolderItem(Path("face.jpg")));
    EXPECT_EQ(seen.title, QStringLiteral("Load"));
    EXPECT_EQ(seen.directory, Folder().NativePath());
    // All pictures, the six picture types and PSD.
    EXPECT_EQ(seen.filters.size(), 8);
    EXPECT_EQ(seen.filters.first(), "All Pictures (" + kReadable + ")");
    EXPECT_EQ(seen.filters.last(), QStringLiteral("PSD (*.psd)"));
    EXPECT_EQ(seen.selected, QStringList({Path("face.jpg")}));
    // Without a parent window there is nothing to attach a sheet to, so the dialog blocks the
    // whole application; the next test covers the case with a parent.
    EXPECT_EQ(seen.modality, Qt::ApplicationModal);
    EXPECT_EQ(seen.mode, QFileDialog::AcceptOpen);
}

TEST_F(FileDialogs, OpenFileOnAWindowIsASheetAndCancelGivesNothing) {
    QWidget window;
    window.show();
    Seen seen;
    Choose(seen, QString());
    // Empty name and filter are accepted, and cancelling gives a null item rather than the
    // starting folder.
    EXPECT_TRUE(Common::OpenFile(&window, Folder(), QString(), QString(), QStringLiteral("t")).IsNull());
    EXPECT_EQ(seen.parent, &window);
    EXPECT_EQ(seen.modality, Qt::WindowModal);
}

TEST_F(FileDialogs, SaveFileSuggestsTheNameAndGivesANewFile) {
    QWidget window;
    window.show();
    Seen seen;
    // Differs from the suggested new.gif, so the result below can only come from the dialog's
    // answer. Neither file is created: a save may name a file that is not there yet.
    Choose(seen, Path("movie.gif"));
    const core::FolderItem chosen = Common::SaveFile(&window, Folder(), QStringLiteral("new.gif"),
                                                     QStringLiteral("GIF (*.gif)"), QStringLiteral("Export"));
    EXPECT_EQ(chosen, core::FolderItem(Path("movie.gif")));
    EXPECT_EQ(seen.mode, QFileDialog::AcceptSave);
    EXPECT_EQ(seen.selected, QStringList({Path("new.gif")}));
    EXPECT_EQ(seen.filters, QStringList({QStringLiteral("GIF (*.gif)")}));
    EXPECT_EQ(seen.parent, &window);
}

// A name that carries its type: the dialog starts on that type and shows the name bare; a bare name
// accepted there gets the type back.
TEST_F(FileDialogs, SaveFileOfTypeStartsOnTheTypeOfTheSuggestedName) {
    // Only the last extension is taken off, so "Spring.Morph.xml" is shown as "Spring.Morph".
    // "new" has none, so the dialog stays on the first entry.
    const struct {
        const char* name;
        const char* entry;
        const char* shown;
    } cases[] = {
        {"Girl.blp", "Blendivore Project (*.blp)", "Girl"},
        {"faces.xml", "Blendivore XML Project (*.xml)", "faces"},
        {"Spring.Morph.xml", "Blendivore XML Project (*.xml)", "Spring.Morph"},
        {"new", "Blendivore Projects (*.xml *.blp)", "new"},
    };
    for (const auto& c : cases) {
        QString startedOn, shown;
        WhenShown<QFileDialog>([&](QFileDialog* d) {
            startedOn = d->selectedNameFilter();
            // fileNameEdit is the object name of the name field in Qt's own dialog. If it is not
            // found, `shown` stays empty and the check below fails.
            if (auto* field = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) shown = field->text();
            // Cancelled, because this loop looks only at how the dialog starts; the accepted
            // answer is tested after it.
            d->reject();
        });
        Common::SaveFileOfType(nullptr, Folder(), QLatin1String(c.name), Local::GetProjectFileFilter(),
                               QStringLiteral("Save"));
        EXPECT_EQ(startedOn, QLatin1String(c.entry)) << c.name;
        EXPECT_EQ(shown, QLatin1String(c.shown));
    }
    WhenShown<QFileDialog>([this](QFileDialog* d) {
        d->selectFile(Path("Girl"));
        QMetaObject::invokeMethod(d, "accept");
    });
    // The .blp shows that the starting type was used: the filter's first entry would have given
    // "Girl" the extension .xml, its first pattern.
    EXPECT_EQ(Common::SaveFileOfType(nullptr, Folder(), QStringLiteral("Girl.blp"), Local::GetProjectFileFilter(),
                                     QStringLiteral("Save")),
              core::FolderItem(Path("Girl.blp")));
}

TEST_F(FileDialogs, SaveFileAddsTheExtensionOfTheTypeChosenInTheDialog) {
    // Choose cannot switch the type, so this test answers the dialog itself. JPEG is the first
    // entry of kSix; getting .png shows that the type selected at the end counts, not the first
    // one.
    WhenShown<QFileDialog>([this](QFileDialog* d) {
        d->selectNameFilter(QStringLiteral("PNG (*.png)"));
        d->selectFile(Path("frame"));
        QMetaObject::invokeMethod(d, "accept");
    });
    const core::FolderItem chosen =
        Common::SaveFile(nullptr, Folder(), QStringLiteral("frame"), kSix, QStringLiteral("Export"));
    EXPECT_EQ(chosen, core::FolderItem(Path("frame.png")));
}

TEST_F(FileDialogs, ADialogStartsInTheNearestFolderThatIsThere) {
    EXPECT_EQ(Common::NearestFolder(Folder().NativePath()), Folder().NativePath());
    // None of the three levels exists, so the search climbs past them all to the temporary folder.
    // An empty path stays empty and is not replaced by some default folder.
    EXPECT_EQ(Common::NearestFolder(Path("Documents/Blendivore/Export")), Folder().NativePath());
    EXPECT_EQ(Common::NearestFolder(QString()), QString());
    Seen seen;
    Choose(seen, QString());
    // "Documents" was never created, so the dialog has to open in its parent.
    Common::OpenFile(nullptr, core::FolderItem(Path("Documents")), QString(), QString(), QStringLiteral("Load"));
    EXPECT_EQ(seen.directory, Folder().NativePath());
}

TEST_F(FileDialogs, OpenProjectOnTheMainWindow) {
    QWidget main;
    main.show();
    // OpenProject takes no parent window; it uses the main window registered here. TearDown
    // removes the pointer, which would otherwise outlast this local window.
    Local::Neighbours.frmMAIN = &main;
    Touch("film.blp");
    Seen seen;
    Choose(seen, Path("film.blp"));
    core::FolderItem chosen;
    EXPECT_TRUE(Common::OpenProject(Folder(), QString(), QStringLiteral("Open"), chosen));
    EXPECT_EQ(chosen, core::FolderItem(Path("film.blp")));
    EXPECT_EQ(seen.parent, &main);
    EXPECT_EQ(seen.filters.value(0), QStringLiteral("Blendivore Projects (*.xml *.blp)"));

    // `chosen` still holds film.blp from the first call, so the null check below shows that
    // cancelling clears the caller's item and does not leave the old file in it.
    Seen cancelled;
    Choose(cancelled, QString());
    EXPECT_FALSE(Common::OpenProject(Folder(), QString(), QStringLiteral("Open"), chosen));
    EXPECT_TRUE(chosen.IsNull());
}

}  // namespace
