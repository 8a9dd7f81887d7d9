// CurveLibrary: the library strip of a curve window: the thumbnails of the curve files of the
// window's kind in the user's curve folder, two to a row on the window's canvas panList, scrolled by
// its bar scrList and the wheel. A click loads the file into the window's curve at once; a right
// click asks whether to delete the file. Both curve windows own one, each with its kind: the
// extension it lists, how a file's thumbnail is drawn and how a file is applied.
#pragma once

#include "editor/bindings/EnginePicture.h"
#include "platform/framework/FolderItem.h"

#include <QObject>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CanvasAR;
class QScrollBar;
class QWidget;

class CurveLibrary : public QObject {
    Q_OBJECT

public:
    struct Kind {
        QString Extension;   // ".bcv" or ".btc"
        // Reads the file and draws its thumbnail into the 50 x 50 picture; nothing for a file that
        // is not one of the kind.
        std::function<void(const QString& path, Declares::EnginePicture& picture)> Preview;
        // Reads the file into the window's curve and applies it; nothing for a refused file.
        std::function<void(const QString& path)> Apply;
    };

    CurveLibrary(QWidget* window, CanvasAR* panList, QScrollBar* scrList, Kind kind);

    // Rebuilds the strip from the user's curve folder and shows it from its top.
    void InitDir();
    // Makes every thumbnail, sets the scroll range and draws the strip.
    void ShowLibrary();
    // Reads listed file `index` and draws its thumbnail into PL[index].
    void FilePreview(int32_t index);
    // Draws the thumbnails in view from the cache.
    void LocateFileList();

    // ---- Handlers, in the canvas's drawing coordinates.
    void panList_MouseDown(int32_t x, int32_t y, bool contextual);
    bool panList_MouseWheel(int32_t deltaY);
    void scrList_ValueChanged();

    // The user's curve folder (none without settings).
    static core::FolderItem Folder();

    // ---- State, rebuilt by InitDir only.
    QStringList FileList;
    std::vector<std::unique_ptr<Declares::EnginePicture>> PL;
    int32_t TotalFile = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* mWindow;
    CanvasAR* mPanList;
    QScrollBar* mScrList;
    Kind mKind;
    bool mPressContextual = false;
    int mWheelRest = 0;   // wheel angle not yet a whole unit
};
