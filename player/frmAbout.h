// The about box frmAbout: the player's icon, name, version, copyright line and a link to the
// product's web page, which a press on it opens in the browser. Fixed size; closed by its Close
// button (the default, so Return presses it), by Escape and by its title bar's close button.
#pragma once

#include <QDialog>

#include <array>

class PushButtonCP;
class QLabel;
class QWidget;

namespace player {

class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(QWidget* parent = nullptr);

    // Shows a new about box modally and returns once it has been closed.
    static void ShowModal(QWidget* parent);

    std::array<QLabel*, 4> lblCap{};
    QLabel* imgIcon = nullptr;
    PushButtonCP* cmdClose = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A press on label `index`: the link label (3) opens the web address; the others do nothing.
    bool lblCap_MouseDown(int index);
};

// The picture Icon32x32.png of the package's Resources folder, read on first use and kept; the
// folder is set by start-up.
void SetIconFolder(const QString& folder);
const QPixmap& Icon32x32();

}  // namespace player
