// The globals of Local at their start values: empty references, False, 0, empty texts and
// zero-filled records; arrays at their bounds, the transfer buffers without entries.
#include "editor/foundation/LocalGlobals.h"

namespace Local {

// Defines the one instance of each global that the header declares extern. The shared references
// start empty and are filled in steps during start-up, so code that can run early has to test them
// first, as MainText does with LAN. Whatever is still held at exit is destroyed in reverse order
// of these definitions, LAN last.
std::shared_ptr<clsLanguage> LAN;
std::shared_ptr<clsProfile> PROF;
std::shared_ptr<clsSkin> SKIN;
std::shared_ptr<clsEdit> EDIT;
std::shared_ptr<clsSequenceList> SEQLIST;
std::shared_ptr<clsMovie> MORPH;
std::shared_ptr<clsExport> EXPORT;
// A QPointer does not own its window and turns null by itself when the window is destroyed.
QPointer<SplashWindow> frmSplash;

std::shared_ptr<clsSequence> NOWSEQ;
std::array<std::shared_ptr<clsFrame>, 2> EF;
std::array<RECTWH, 3> EFView{};
// The start value 0 is not the -1 that stands for none; an empty reference in EF shows that no
// frame is there.
std::array<int32_t, 2> EFNo{};
std::shared_ptr<FramePack> NowFramePack;
FrameView NowFrameView{};
int32_t EditObjectTotal = 0;
std::vector<KEYPOINT> PTBuf;
std::vector<CONNECTLINE> CLBuf;
core::FolderItem SourceReplacePath;
core::FolderItem OpenProjectFile;
QString FaceLibLocateDest;

bool ChooseCancel = false;
MyColor ChooseEColor{};
int32_t ChooseEColorARGB = 0;
QColor ChooseEColorColor = QColor(0, 0, 0);
int32_t ConfigTask = 0;
int32_t EditCaptionFor = 0;
CROP_PARAM EditCrop{};
FILTER_PARAM EditFilter{};
int32_t EditFilterFor = 0;

// This flag and the pointer in frmCamera at the same index belong to one window; a window that was
// created need not be open. The curve arrays pair up the same way.
std::array<bool, kCameraTypes> CameraWindowLoaded{};
std::array<QPointer<frmCameraEdit>, kCameraTypes> frmCamera;
std::array<bool, kCurveTypes> CurveWindowLoaded{};
std::array<QPointer<frmCurveEdit>, kCurveTypes> frmCurve;
bool TrackWindowLoaded = false;
bool EffectWindowLoaded = false;
bool SeqEffectWindowLoaded = false;
bool SeqLengthWindowLoaded = false;
bool SeqMorphTypeWindowLoaded = false;
bool ExportWindowLoaded = false;
bool FaceLibLoaded = false;
bool FaceMixerVisible = false;

bool ShowDots = false;
bool ShowLines = false;
bool ShowGrid = false;
bool ShowTrack = false;
bool ShowTriangle = false;
bool NoAutoChange{false};  // the program sets it only through QuietChange
bool OnlyRefreshPreview = false;

QImage MainImage;
QImage MainImageCopy;
int32_t MainHeight = 0;
int32_t IsMaximized = 0;
PreviewScale PScale;
std::array<std::shared_ptr<UIControl>, kUIControls> uiCont;
// Entry i is control 54 + i, so lblEdit[12] is control 66; the scroll bars follow from 67.
std::array<std::shared_ptr<UILabel>, 13> lblEdit;
std::array<std::shared_ptr<UIScroll>, 3> scrH;
std::array<std::shared_ptr<UIScroll>, 3> scrV;
std::shared_ptr<UISlider> scrMag;
std::shared_ptr<UISlider> scrP;
std::array<std::shared_ptr<UICanvas>, 2> PSF;
std::shared_ptr<UICanvas> pMag;
std::shared_ptr<UICanvas> PS;
std::shared_ptr<UIScroll> scrSeq;
std::shared_ptr<UICanvas> panSeq;
std::shared_ptr<UIScroll> scrPF;

QString REAL_VERSION;
int32_t MAX_WIDTH = 0;
int32_t MAX_HEIGHT = 0;
std::array<core::FileType, kFileTypes> fileTypes;
QString SaveGraphFilter;

}  // namespace Local
