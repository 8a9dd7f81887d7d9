// The damage test of the settings file (not text, not settings lines, cut inside a line) and the
// free name beside it for a damaged one.
#include "editor/foundation/settings/SettingsFileCheck.h"

#include "editor/foundation/MainText.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

namespace SettingsFile {

namespace {

// A line the settings reader takes for what it is: blank, a comment, a section head, or an entry.
bool IsSettingsLine(QStringView line) {
    const QStringView t = line.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#'))) return true;
    if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) return true;
    return t.indexOf(QLatin1Char('=')) > 0;
}

}  // namespace

std::optional<QString> Damage(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return std::nullopt;
    if (info.isDir()) return Common::MainText(QStringLiteral("SettingsIsFolder"));
    if (!info.isFile()) return Common::MainText(QStringLiteral("SettingsNotFile"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    // An empty file holds no settings to lose: it reads as the defaults.
    if (bytes.isEmpty()) return std::nullopt;
    // A byte-order mark, as some editors write one, is no part of the first line.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes);
    if (utf8.hasError() || bytes.contains('\0')) return Common::MainText(QStringLiteral("SettingsNotText"));
    QList<QStringView> lines = QStringView(text).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    // Every file the program writes ends its last line; one that stops inside a line was cut short
    // (and its last piece is no whole line to judge).
    const bool cut = !bytes.endsWith('\n') && !bytes.endsWith('\r');
    if (cut) lines.removeLast();
    for (QStringView line : lines)
        if (!IsSettingsLine(line)) return Common::MainText(QStringLiteral("SettingsNotText"));
    if (cut) return Common::MainText(QStringLiteral("SettingsCut"));
    return std::nullopt;
}

QString SetAsideName(const QString& path) {
    const QString base = path + QStringLiteral(".damaged");
    for (int n = 1; n < 100; ++n) {
        const QString name = n == 1 ? base : base + QStringLiteral("-%1").arg(n);
        const QFileInfo info(name);
        if (!info.exists() && !info.isSymLink()) return name;
    }
    return {};
}

}  // namespace SettingsFile
