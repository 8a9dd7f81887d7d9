// frmImageViewer: the floating picture browser beside the main window. A tree of the volumes and
// their folders (read one level at a time), a splitter, and a pane of the chosen folder's pictures
// as cells: placeholders first, then the engine's thumbnails, made beside the window starting with
// the cells in view. A cell is selected by a press, dragged out as a file URL when held, and deleted
// with the Delete key after a question. One window at a time; it keeps its rectangle and folder in
// the settings.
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

    QTreeWidget* lstDir = nullptr;
    QWidget* pSplit = nullptr;
    CanvasAR* panLib = nullptr;
    QScrollBar* scrLib = nullptr;
    // The thumbnails being made beside the window; their results come back as they are made.
    ViewerThumbJobs* Thumbs = nullptr;
    // The line under the pane: the selected cell's whole name with its size or why it cannot be
    // shown, or why the folder cannot be read.
    QLabel* lblStatus = nullptr;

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
};
