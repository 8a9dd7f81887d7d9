// The player package's desktop entry text.
#include "editor/bindings/writers/PlayerDesktopEntry.h"

namespace Declares {

QString DesktopString(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
            case '\\': out += QStringLiteral("\\\\"); break;
            case '\n': out += QStringLiteral("\\n"); break;
            case '\t': out += QStringLiteral("\\t"); break;
            case '\r': out += QStringLiteral("\\r"); break;
            default: out += c;
        }
    }
    return out;
}

QString DesktopExecArgument(const QString& argument) {
    QString out = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        // A field code starts with "%": a plain one is written twice.
        if (c == QLatin1Char('%')) out += QLatin1Char('%');
        out += c;
    }
    return out + QLatin1Char('"');
}

QByteArray PlayerDesktopEntry(const QString& name) {
    // The shell is given the entry's own path (%k) as its first argument and starts the player in
    // the entry's folder: no path of the folder the package was written in is kept.
    const QString script = QStringLiteral("cd -- \"$(dirname -- \"$1\")\" && exec ./BlendivorePlayer");
    const QString exec = QStringLiteral("sh -c ") + DesktopExecArgument(script) + QStringLiteral(" sh %k");
    // A name is one line of text: line breaks would end the key.
    QString shown = name.simplified();
    if (shown.isEmpty()) shown = QStringLiteral("Blendivore Player");
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Version=1.4\n"
                                        "Name=%1\n"
                                        "Comment=Plays this movie with Blendivore Player\n"
                                        "Icon=%2\n"
                                        "Exec=%3\n"
                                        "Terminal=false\n"
                                        "Categories=AudioVideo;Video;Player;\n")
                             .arg(DesktopString(shown), QLatin1String(kPlayerDesktopIcon), DesktopString(exec));
    return text.toUtf8();
}

}  // namespace Declares
