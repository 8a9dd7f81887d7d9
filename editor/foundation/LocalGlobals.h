// The module globals of Local: the application's singletons, the current sequence and the two key
// frames being edited, values exchanged with modal dialogs, open-window flags, view switches, and
// the main window's picture and skinned controls. All exist, at their start values, before the
// application starts; each is assigned by the part of the editor named beside it, read by the rest.
#pragma once

#include "editor/foundation/EditorClasses.h"
#include "editor/foundation/records/LocalRecords.h"
#include "platform/framework/FileType.h"
#include "platform/framework/FolderItem.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Local {

// ---- Singletons: objects shared by reference, freed when the last reference goes.
// Closing the main window releases EDIT, SEQLIST, MORPH, EXPORT, SKIN, PROF and LAN in that order.
extern std::shared_ptr<clsLanguage> LAN;          // the application's start, right after the version text
extern std::shared_ptr<clsProfile> PROF;          // start, after the engine's graphics start
extern std::shared_ptr<clsSkin> SKIN;             // the start-up step that builds the editor, first
extern std::shared_ptr<clsEdit> EDIT;             // that step, after SKIN
extern std::shared_ptr<clsSequenceList> SEQLIST;  // after EDIT
extern std::shared_ptr<clsMovie> MORPH;           // after SEQLIST
extern std::shared_ptr<clsExport> EXPORT;         // last of that step
extern QPointer<SplashWindow> frmSplash;          // the splash loader of start-up and of the about box

// ---- Current project and editing state.
extern std::shared_ptr<clsSequence> NOWSEQ;                // the movie, when it switches sequence
extern std::array<std::shared_ptr<clsFrame>, 2> EF;        // key frames of edit views 1 and 2
extern std::array<RECTWH, 3> EFView;                       // shown rectangles: edit view 1, 2, preview
extern std::array<int32_t, 2> EFNo;                        // edit number per edit view; -1 none while reading
extern std::shared_ptr<FramePack> NowFramePack;            // the key-frame record just read
extern FrameView NowFrameView;                             // the view record of an edit-frame file
extern int32_t EditObjectTotal;                            // selected dots or lines of the edited frame
extern std::vector<KEYPOINT> PTBuf;                        // dots in transfer, as fractions of the frame
extern std::vector<CONNECTLINE> CLBuf;                     // lines in transfer
extern core::FolderItem SourceReplacePath;                 // where a missing source was last found
extern core::FolderItem OpenProjectFile;                   // the project to open at the end of start-up
extern QString FaceLibLocateDest;                          // the face-library item just saved

// ---- Values exchanged with modal dialogs.
extern bool ChooseCancel;           // True after Cancel, or to stop a running operation
extern MyColor ChooseEColor;        // the colour chooser's start and result
extern int32_t ChooseEColorARGB;    // the chosen colour as an ARGB word
extern QColor ChooseEColorColor;    // the chosen colour as a framework colour (opaque black at start)
extern int32_t ConfigTask;          // the configuration dialog's page
extern int32_t EditCaptionFor;      // 0 the edited key frame, 1 the current sequence, 2 the movie
extern CROP_PARAM EditCrop;         // the crop the crop dialog edits
extern FILTER_PARAM EditFilter;     // the chain the filter dialog edits
extern int32_t EditFilterFor;       // 0 the edited key frame, 1 the current sequence, 2 the movie

// ---- Open floating windows: each flag is True exactly while its window is open.
constexpr int kCameraTypes = 15;
constexpr int kCurveTypes = 18;
extern std::array<bool, kCameraTypes> CameraWindowLoaded;
extern std::array<QPointer<frmCameraEdit>, kCameraTypes> frmCamera;  // created on first use
extern std::array<bool, kCurveTypes> CurveWindowLoaded;
extern std::array<QPointer<frmCurveEdit>, kCurveTypes> frmCurve;     // created on first use
extern bool TrackWindowLoaded;
extern bool EffectWindowLoaded;
extern bool SeqEffectWindowLoaded;
extern bool SeqLengthWindowLoaded;
extern bool SeqMorphTypeWindowLoaded;
extern bool ExportWindowLoaded;
extern bool FaceLibLoaded;
extern bool FaceMixerVisible;

// ---- View switches and refresh flags.
extern bool ShowDots;            // True once the editor controller is built
extern bool ShowLines;           // True once the editor controller is built
extern bool ShowGrid;
extern bool ShowTrack;
extern bool ShowTriangle;
extern bool NoAutoChange;        // True while the editor itself sets a control's value
extern bool OnlyRefreshPreview;  // True while the movie asks the preview surface to render

// ---- The main window's skin picture and skinned controls, filled when the skin builds the window.
constexpr int kUIControls = 91;  // controls 0 to 90; the number 91 names none
extern QImage MainImage;
extern QImage MainImageCopy;     // taken before the face tools draw over MainImage
extern int32_t MainHeight;
extern int32_t IsMaximized;      // 2 while the main window is maximized, else 0
// The preview's shown rectangle in movie pixels (x, y, w, h): a surface point (mx, my) of a surface
// W x H pixels shows the movie point (x + mx / W * w, y + my / H * h).
struct PreviewScale {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
};
extern PreviewScale PScale;
extern std::array<std::shared_ptr<UIControl>, kUIControls> uiCont;
extern std::array<std::shared_ptr<UILabel>, 13> lblEdit;  // controls 54 to 66
extern std::array<std::shared_ptr<UIScroll>, 3> scrH;     // controls 67 to 69
extern std::array<std::shared_ptr<UIScroll>, 3> scrV;     // controls 70 to 72
extern std::shared_ptr<UISlider> scrMag;                  // control 73
extern std::shared_ptr<UISlider> scrP;                    // control 74
extern std::array<std::shared_ptr<UICanvas>, 2> PSF;      // controls 75 and 76
extern std::shared_ptr<UICanvas> pMag;                    // control 77
extern std::shared_ptr<UICanvas> PS;                      // control 79
extern std::shared_ptr<UIScroll> scrSeq;                  // control 88
extern std::shared_ptr<UICanvas> panSeq;                  // control 89
extern std::shared_ptr<UIScroll> scrPF;                   // control 90

// ---- Values filled once at start.
constexpr int kFileTypes = 29;
extern QString REAL_VERSION;                          // "Version " and the short version
extern int32_t MAX_WIDTH;                             // the largest movie the engine can render
extern int32_t MAX_HEIGHT;
extern std::array<core::FileType, kFileTypes> fileTypes;  // built with the editor controller
extern QString SaveGraphFilter;                       // the picture types a frame can be saved in

}  // namespace Local
