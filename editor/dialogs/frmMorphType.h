// frmMorphType: the floating morph type palette. Seven radio buttons choose the current sequence's
// type number and two check boxes its triangulation flags; every click is written to the sequence
// at once (clsSequence::MorphType), its mid points are computed again and the preview redrawn. One
// palette at a time; Local::SeqMorphTypeWindowLoaded is True while it is open.
#pragma once

#include <QPointer>
#include <QWidget>

#include <array>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QRadioButton;

class frmMorphType : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 302, kHeight = 306;

    // ---- Entry points of the editor.
    // The Sequence menu's morph type command: opens the palette over `parent` unless it is open
    // (an open palette is left as it is).
    static void ShowPalette(QWidget* parent);
    static frmMorphType* Instance();
    // Shows the current sequence's type again when the palette is open.
    static void ReloadOpen();
    // Closes the palette when it is open.
    static void CloseOpen();

    explicit frmMorphType(QWidget* parent = nullptr);
    ~frmMorphType() override;

    void Reload() { LoadCurrentType(); }

    std::array<QGroupBox*, 2> fraMT{};
    std::array<QRadioButton*, 7> optType{};
    std::array<QCheckBox*, 2> chkOption{};

    void optType_Action();
    void chkOption_Action();
    void LoadCurrentType();
    void GetMorphType();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void Event_Open();
    void Event_Close();

    QButtonGroup* mGroup = nullptr;
    bool mClosed = false;
};
