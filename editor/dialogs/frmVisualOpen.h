// frmVisualOpen: the project files of the project folder as a column of rows, each with the
// project's name and its stored thumbnail; a row is selected by a press or the arrow keys and opened
// by a double click, Return or OK; the title names the folder listed and a line above the rows gives its path (an empty one says so
// in the list), and the folder button lists (and
// keeps in the settings) another folder. Created anew at every showing; only its rectangle and the
// folder outlive it.
#pragma once

#include "platform/framework/FolderItem.h"

#include <QDialog>
#include <QImage>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class CanvasAR;
class PushButtonCP;
class QLabel;
class QScrollBar;

class frmVisualOpen : public QDialog {
    Q_OBJECT

public:
    explicit frmVisualOpen(QWidget* parent = nullptr);

    // File > Open Visually: the window, modal over `parent`.
    static void ShowModal(QWidget* parent);
    // The folder dialog (prompt, initial folder) → the chosen folder, or the empty reference when
    // cancelled; replaceable so that tests can answer it.
    static std::function<core::FolderItem(QWidget*, const QString&, const core::FolderItem&)>& ChooseFolder();

    QLabel* lblFolder = nullptr;  // the path of the folder listed
    CanvasAR* panProject = nullptr;
    QScrollBar* scrProject = nullptr;
    PushButtonCP* cmdFolder = nullptr;
    PushButtonCP* cmdOK = nullptr;
    PushButtonCP* cmdCancel = nullptr;

    int32_t TotalProject = 0;
    QStringList ProjectList;
    int32_t SelectProject = 0;  // from 1; 0 none
    int32_t PSW = 0;
    const std::vector<QImage>& Rows() const { return pProject; }
    // What row i (from 0) says in place of its thumbnail of a file that cannot be read: the message
    // an open of that file gives, with its reason; empty for a readable file.
    QString RowMessage(int32_t i) const;

    void Finish();
    void cmdFolder_Action();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void CreateControls();
    void Event_Open();
    void InitShow();
    void InitDir(const core::FolderItem& folder);
    void ShowProjectList();
    void LocateProjectList();
    // An empty folder: the canvas says that it holds no projects (the line above names the folder).
    void DrawEmptyFolder();
    // The path line: the folder's path, shortened in the middle to the line's width.
    void ShowFolderPath();
    // Draws row i into its picture: state 1 normal, 2 selected.
    void DrawRow(int32_t i, int32_t state);
    void panProject_MouseDown(int x, int y);
    // Selects row `row` (from 0), redrawing the rows and scrolling it into view.
    void SelectRow(int32_t row);
    // A key on the rows: the arrows, the page keys, Home and End pick, Space picks the first when none is,
    // Return opens the one picked. Whether the key was taken.
    bool panProject_Key(int key);
    void panProject_MouseWheel(double deltaY);
    void scrProject_ValueChanged();
    core::FolderItem ProjectFile(int32_t i) const;

    std::vector<QImage> pProject;
    std::vector<QString> mRowMessages;
    core::FolderItem mFolder;
    QString mCaption = QStringLiteral("Visual Open");
    QSize mLaidOut;
    bool FormLoaded = false;
    bool mClosed = false;
};
