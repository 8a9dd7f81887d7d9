// Fuzzes the reading of XML documents: any bytes read or fail with a reason, whatever the quick
// reader of the plain form accepts the stream reader accepts too, as the same tree, and the reading
// the program uses accepts what the stream reader accepts.
#include "fuzz/FuzzCheck.h"
#include "platform/framework/XmlDocument.h"
#include "platform/framework/XmlPlainReader.h"
#include "tests/support/XmlTreeText.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const core::XmlLimits limits{16, 2000};
    QString error;
    const auto full = core::XmlDocument::ParseFully(bytes, limits, &error);
    Check(full || !error.isEmpty());
    if (const auto plain = core::ReadPlainXml(bytes, limits)) {
        Check(full != nullptr);
        Check(testsupport::TreeText(*plain) == testsupport::TreeText(*full));
    }
    const auto read = core::XmlDocument::Parse(bytes, limits, &error);
    Check(bool(read) == bool(full));
    return 0;
}
