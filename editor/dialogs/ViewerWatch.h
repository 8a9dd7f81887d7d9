// The image viewer's eye on the folder it shows: a file or folder made, renamed or removed there
// (or the folder itself going) is told once the burst of changes has settled, so that a camera
// writing many files makes one reread rather than one per file.
#pragma once

#include <QObject>
#include <QString>

class QFileSystemWatcher;
class QTimer;

class ViewerWatch : public QObject {
    Q_OBJECT

public:
    explicit ViewerWatch(QObject* parent = nullptr);

    // Watches `folder` from now on, and nothing else; an empty path watches nothing.
    void Watch(const QString& folder);
    const QString& Watched() const { return mFolder; }

signals:
    void Changed();

private:
    void Noticed();

    QFileSystemWatcher* mWatcher = nullptr;
    QTimer* mSettle = nullptr;
    QString mFolder;
};
