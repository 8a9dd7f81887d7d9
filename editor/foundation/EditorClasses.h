// The editor's classes that the globals of Local point to, declared ahead of the subsystems that
// define them, so that the foundation depends on none of them.
#pragma once

class clsLanguage;
class clsProfile;
class clsSkin;
class clsEdit;
class clsSequenceList;
class clsMovie;
class clsExport;
class clsSequence;
class clsFrame;
class FramePack;
class SplashWindow;
class frmCameraEdit;
class frmCurveEdit;
class UIControl;
class UILabel;
class UIScroll;
class UISlider;
class UICanvas;
