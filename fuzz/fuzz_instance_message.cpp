// Fuzzes the running editor's reading of a later start's message on its local socket: any bytes are
// refused or give absolute, clean paths without control characters, which a message made from them
// gives back unchanged.
#include "editor/app/SingleInstance.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray message(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    bool valid = false;
    const QStringList documents = App::SingleInstance::ParseMessage(message, &valid);
    if (!valid && !documents.isEmpty()) std::abort();
    for (const QString& path : documents) {
        if (!path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char('\n'))) std::abort();
        for (const QChar c : path)
            if (c.category() == QChar::Other_Control) std::abort();
    }
    if (App::SingleInstance::ParseMessage(App::SingleInstance::MakeMessage(documents)) != documents) std::abort();
    return 0;
}
