// frmImageViewer: the floating picture browser beside the main window. A tree of the volumes and
// their folders (read one level at a time), a splitter, and a pane of the chosen folder's pictures
// as cells: placeholders first, then the engine's thumbnails, made beside the window starting with
// the cells in view. A cell is selected by a press, dragged out as a file URL when held, and deleted
// with the Delete key after a question. The keys move the selection and Return or a double-click
// loads the selected picture into the edit view last worked in; a path bar shows the folder and takes
// a typed one; the folder shown is watched, so that its changes show at once. One window at a time;
// it keeps its rectangle, the tree's width and the folder in the settings.
#pragma once

#include "editor/dialogs/ViewerGrid.h"
#include "editor/dialogs/ViewerThumbJobs.h"
#include "platform/framework/FolderItem.h"

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CanvasAR;
class QDrag;
class QKeyEvent;
class QLineEdit;
class ViewerWatch;
class QLabel;
class QScrollBar;
class QTreeWidget;
class ViewerThumbJobs;
class QTreeWidgetItem;

class frmImageViewer : public QWidget {
    Q_OBJECT

public:
    explicit frmImageViewer(QWidget* parent = nullptr);
    ~frmImageViewer() override;

    // Add-Ins > Image Viewer: the one window, made on first use, else brought to the front.
    static void ShowPalette(QWidget* parent);
    static frmImageViewer* Instance();
    // Runs a drag of a cell; replaceable so that tests can take the drag's data.
    static std::function<void(QDrag*)>& RunDrag();
    // Loads a picture into the edit view last worked in, as a drop there does; the editor fills it.
    static std::function<void(const core::FolderItem&)>& LoadPicture();

    QTreeWidget* lstDir = nullptr;
    QWidget* pSplit = nullptr;
    CanvasAR* panLib = nullptr;
    QScrollBar* scrLib = nullptr;
    // The thumbnails being made beside the window; their results come back as they are made.
    ViewerThumbJobs* Thumbs = nullptr;
    // The line under the pane: the selected cell's whole name with its size or why it cannot be
    // shown, or why the folder cannot be read.
    QLabel* lblStatus = nullptr;
    // The folder shown, as a path the user may type or paste another into.
    QLineEdit* txtPath = nullptr;
    ViewerWatch* mWatch = nullptr;

    core::FolderItem nowPath;
    bool FormLoaded = false;

    // The pane (frmImageViewerPane.cpp).
    int32_t TotalLibFile = 0;
    QStringList LibFile;
    int32_t SelectLib = 0;  // the selected cell + 1; 0 none
    const QImage& CellPicture(int32_t i) { return Cell(i); }
    int32_t Columns() const;
    // Why the folder shown cannot be read (the pane then says so); empty when it could.
    QString FolderFailure;
    // A cell's size text once its thumbnail was made, and why it cannot be shown once that was
    // tried and failed (both empty before).
    const QString& CellSize(int32_t i) const { return mSizes.at(size_t(i)); }
    const QString& CellFailure(int32_t i) const { return mFailures.at(size_t(i)); }
    // Whether the cell's thumbnail is still to come (neither made nor failed).
    bool CellPending(int32_t i) const { return CellSize(i).isEmpty() && CellFailure(i).isEmpty(); }
    // The cells whose thumbnails are still to come.
    int32_t ThumbsLeft() const { return mThumbsLeft; }
    // The cell's tool tip: the whole name, then its size or why it cannot be shown.
    QString CellToolTip(int32_t i) const;

    void ChangeLib();
    void InitShow();
    void ShowThumbs();
    void LocateLib();
    // Takes the thumbnails made since the last call into their cells.
    void ThumbsArrived();
    void DeleteSelected();
    // The pane's keys (frmImageViewerKeys.cpp): true when the key was the pane's.
    bool panLib_KeyDown(const QKeyEvent& key);
    static bool PaneKey(const QKeyEvent& key);
    // Selects cell i and scrolls it into view.
    void SelectCell(int32_t i);
    // The selected picture into the edit view last worked in.
    void LoadSelected();
    // The folder shown read again, keeping the selected name and the pane's place.
    void ReadFolderAgain();
    // The path bar (frmImageViewerPath.cpp): the folder typed there shown, unfolded in the tree; a
    // folder that does not exist or cannot be read is told and the pane keeps what it showed.
    bool ShowTypedFolder(const QString& typed);
    QString PathFailure;  // why the folder typed last could not be shown; empty when it could
    // The tree: the rows' paths, and the item of a row.
    QString RowPath(const QTreeWidgetItem* item) const;

signals:
    // After a loading (made 0) and whenever thumbnails arrived: made of total cells are done.
    void ThumbsMade(int32_t made, int32_t total);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void PlacePathBar();
    // The path bar and the watch follow the folder just loaded.
    void FolderShown();
    void ShowPathOf(const core::FolderItem& folder);
    void txtPath_Return();
    // Unfolds the tree down to the folder and returns its deepest row on the way.
    QTreeWidgetItem* RevealFolder(const QString& path);
    void ScrollTreeTo(QTreeWidgetItem* item);
    // The shown folder's rows in the tree brought in line with its subfolders.
    void SyncChildRows();
    void Event_Open();
    void ListVolumes();
    void RestoreFolder();
    void lstDir_ExpandRow(QTreeWidgetItem* item);
    void lstDir_CollapseRow(QTreeWidgetItem* item);
    void lstDir_Change();
    QTreeWidgetItem* AddRow(QTreeWidgetItem* parent, const QString& name, const QString& path);
    void pSplit_MouseDown(int globalX);
    void pSplit_MouseDrag(int globalX);

    QImage& Cell(int32_t i);
    void InitShowOneThumb(QImage& cell, int32_t i);
    void ShowOneThumb(int32_t i, const ViewerThumbs::Made& made);
    void ShowThumbsLeft();
    void LocateOneThumb(int32_t i);
    void MarkFailed(int32_t i, const QString& reason);
    void ShowStatus();
    void PlaceStatus();
    void DrawFolderFailure();
    bool panLib_ToolTip(const QPoint& at);
    void panLib_MouseDown(int x, int y);
    void panLib_MouseWheel(double delta);
    void scrLib_ValueChanged();
    bool panLib_DoubleClick(int x, int y);
    core::FolderItem CellFile(int32_t i) const { return nowPath.Child(LibFile.at(i)); }

    // The cells' pictures, each made when first drawn or when its thumbnail comes (null before).
    std::vector<QImage> pLib;
    QHash<QString, QIcon> mIcons;  // the file types' icons, by extension
    std::vector<QString> mSizes, mFailures;
    std::vector<QTreeWidgetItem*> mRowsToSearch;
    int32_t SplitX = 0;
    int32_t SplitW = 0;
    bool mClosed = false;
    bool mFolderGone = false;  // the folder shown vanished while its thumbnails were made
    int32_t mThumbsLeft = 0;
    int32_t mTopCell = 0;      // the first cell of the row at the pane's top when last drawn
    QString mTyped;            // the start of a name typed so far
    qint64 mTypedAt = 0;       // when its last letter came, in ms since the epoch
};
