// frmMovieWriterNotice: the notice shown when the movie writer cannot start because the system's
// H.264 or ProRes encoder is missing. It names the Debian packages that bring them and links to the
// matching section of our help page; the link and the download picture open that fixed address
// with the desktop's opener (one argument, no shell). The user closes it with its close button.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;

class frmMovieWriterNotice : public QDialog {
    Q_OBJECT

public:
    static constexpr int kWidth = 426, kHeight = 105;
    // The help page's section on movie writing: the one address the notice opens.
    static const QString kHelpAddress;

    explicit frmMovieWriterNotice(QWidget* parent = nullptr);

    // Shown by the exporter (and the image packer) when starting the movie writer returns -1;
    // returns when the user has closed it.
    static void ShowModal(QWidget* parent);

    QLabel* lblHint = nullptr;
    QLabel* imgDownload = nullptr;
    QLabel* lblLink = nullptr;

    // Hands the help address to the desktop's opener (Local::DesktopOpener); the page opens on the
    // press, and the notice stays open.
    void OpenHelpPage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Event_Open();
};
