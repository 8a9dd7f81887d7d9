// frmFaceLib: the floating face library window. The library's folders (the library folder and its
// direct subfolders) as rows on the left, the faces of the chosen folder as named thumbnails on the
// right, and five buttons that make, delete and rename folders and delete and rename faces. Names
// are edited in place; a face is dragged out as its file, onto an edit view of the main window or
// onto another folder. One window at a time; it keeps its place in the settings.
#pragma once

#include "platform/framework/FolderItem.h"

#include <QFont>
#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class CanvasAR;
class QDrag;
class QDropEvent;
class QScrollBar;
class QToolButton;
class TextFieldAS;

class frmFaceLib : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 722;
    static constexpr int kHeight = 364;

    explicit frmFaceLib(QWidget* parent = nullptr);
    ~frmFaceLib() override;

    // Add-Ins > Face Library: the open window brought to the front, else a new one opened.
    static void ShowPalette(QWidget* parent);
    // After a face was saved to the library: an open window is closed, and a new one opens on the
    // library folder with the face named by Local::FaceLibLocateDest chosen and its name editor open.
    static void ShowNewFace(QWidget* parent);
    // The open window, or none.
    static frmFaceLib* Instance();
    // Runs a face drag and answers its outcome; replaceable so that tests can take the drag.
    static std::function<Qt::DropAction(QDrag*)>& RunDrag();

    CanvasAR* panLibDir = nullptr;
    QScrollBar* scrLibDir = nullptr;
    TextFieldAS* txtDirName = nullptr;
    CanvasAR* panLib = nullptr;
    QScrollBar* scrLib = nullptr;
    TextFieldAS* txtLibName = nullptr;
    std::array<QToolButton*, 5> cmdDir{};

    // The folder pane (frmFaceLibDirs.cpp).
    QStringList LibDir;
    int32_t TotalDir = 0;
    int32_t SelectDir = 0;
    std::vector<QImage> pLibDir;
    int32_t DragOverDir = 0;
    bool DragStart = false;

    // The face grid (frmFaceLibFaces.cpp).
    core::FolderItem nowPath;
    QStringList LibFile;
    int32_t TotalLibFile = 0;
    QStringList LibName;
    std::vector<QImage> pLib;
    int32_t SelectLib = 0;

    // The library folder's direct child of that name.
    core::FolderItem LibChild(const QString& name) const;
    int32_t Columns() const;

    void InitDir(const QString& name);
    void ShowLibDirList();
    void LibDirPreview(int32_t i);
    void LocateLibDirs();
    void ClickOnDir(int32_t i);
    void DirRename(const QString& name);
    void DoDirAction(int32_t action);

    void ChangeLib();
    void ShowThumbs();
    void ShowFaceLib(int32_t i, const QString& fileName);
    void LocateLib();
    void LibRename(const QString& name);

    // Event handlers, as the panes and fields report them.
    void panLibDir_MouseDown(int x, int y);
    void panLibDir_DoubleClick();
    void panLibDir_KeyDown(int key);
    bool panLibDir_DragOver(int x, int y, bool carriesFile);
    void panLibDir_DropObject(bool copy);
    void panLibDir_MouseWheel(double deltaY);
    void scrLibDir_ValueChanged();
    void txtDirName_LostFocus();
    void panLib_MouseDown(int x, int y);
    void panLib_MouseUp();
    void panLib_DoubleClick();
    void panLib_KeyDown(int key);
    void panLib_MouseWheel(double deltaY);
    void scrLib_ValueChanged();
    void txtLibName_LostFocus();
    void cmdDir_Action(int index);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    // With no stored place: over the main window, just below its menu bar.
    void PlaceBelowMainMenus();
    void Event_Open();
    void Event_Close();
    void SetFaceButtons(bool enabled);
    int32_t RevealValueForDir() const;
    // Moves or copies the selected face into the folder of entry DragOverDir under a free name.
    void CarryFace(bool copy);
    bool DirPaneEvent(QEvent* event);
    bool FacePaneEvent(QEvent* event);
    bool NameFieldKey(TextFieldAS* field, QEvent* event);
    // Ends the editing in a name field: a field that had the keyboard gives it to the pane it lies
    // over, so that the window's keys (Escape, Delete, F2) reach the window again.
    void CloseNameField(TextFieldAS* field);

    bool mClosed = false;
};
