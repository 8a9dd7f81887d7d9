// The writer keeps the layout state of a streaming writer with automatic indentation: an element
// starts on a line of its own unless text came just before it, its start tag is closed with ">"
// only when something goes inside, and its end tag gets a line of its own after child elements but
// not after text. Texts escape & < > and the double quote; attribute values the tab, line feed and
// carriage return too, as character references.
#include "platform/framework/XmlTextWriter.h"

#include "platform/framework/Base64Lines.h"
#include "platform/framework/XmlDocument.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace core {

namespace {

[[noreturn]] void Uncarried() { throw std::invalid_argument("a text holds a character XML cannot carry"); }

}  // namespace

class XmlTextMaker {
public:
    explicit XmlTextMaker(QIODevice& device) : mDevice(device), mBuffer(new char[kBufferSize]) {
        Put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    }

    // The start tag (left open), the attributes and the text; the element's depth is the count
    // of elements begun around it.
    void Begin(const XmlNode& node) {
        const int depth = int(mOpen.size());
        if (depth > 1000) throw std::invalid_argument("the elements nest too deeply");
        if (!CloseStartTag(false)) Indent(depth);
        Put("<");
        Encoded(node.Name(), Form::Name);
        mInStartTag = mStartTagLast = true;
        for (const auto& [name, value] : node.Attributes()) {
            Put(" ");
            Encoded(name, Form::Name);
            Put("=\"");
            Encoded(value, Form::Value);
            Put("\"");
        }
        if (node.HasText()) Characters(node.Text());
        if (node.LaterBase64()) Base64(node.LaterBase64()());
        mOpen.push_back(node.Name());
    }

    void Whole(const XmlNode& node) {
        Begin(node);
        for (qsizetype i = 0; i < node.ChildCount(); ++i) Whole(*node.Child(i));
        End();
    }

    void End() {
        const QString name = std::move(mOpen.back());
        mOpen.pop_back();
        if (mInStartTag) {
            Put("/>");
            mInStartTag = mStartTagLast = false;
            return;
        }
        if (!CloseStartTag(false) && !mStartTagLast) Indent(int(mOpen.size()));
        mStartTagLast = false;
        Put("</");
        Encoded(name, Form::Name);
        Put(">");
    }

    bool AnyBegun() const { return !mOpen.empty(); }

    void Finish() {
        while (!mOpen.empty()) End();
        Put("\n");
        Flush();
    }

private:
    // The buffer goes to the device when full; the last piece when the document ends.
    static constexpr qsizetype kBufferSize = qsizetype(4) << 20;
    // Bytes of an embedded file encoded at a time: whole lines, well inside the buffer.
    static constexpr qsizetype kBase64Piece = kBase64LineBytes * 8192;
    // Room enough for any UTF-16 unit of a text escaped: "&quot;".
    static constexpr qsizetype kMostPerUnit = 6;

    char* Room(qsizetype size) {
        if (mUsed + size > kBufferSize) Flush();
        return mBuffer.get() + mUsed;
    }
    void Done(char* end) { mUsed = end - mBuffer.get(); }

    void Put(std::string_view text) {
        char* at = Room(qsizetype(text.size()));
        std::memcpy(at, text.data(), text.size());
        Done(at + text.size());
    }

    void Flush() {
        qsizetype done = 0;
        while (done < mUsed) {
            const qint64 put = mDevice.write(mBuffer.get() + done, mUsed - done);
            if (put <= 0) throw std::invalid_argument("the document cannot be written");
            done += qsizetype(put);
        }
        mUsed = 0;
    }

    void Indent(int depth) {
        char* at = Room(1 + 2 * qsizetype(depth));
        *at++ = '\n';
        std::memset(at, ' ', size_t(2 * depth));
        Done(at + 2 * depth);
    }

    // UTF-8 of the text, escaped as XML text or as an attribute value, or as it is for a name;
    // characters XML 1.0 does not allow throw.
    enum class Form { Name, Text, Value };
    void Encoded(const QString& text, Form form) {
        const char16_t* in = reinterpret_cast<const char16_t*>(text.utf16());
        const char16_t* const end = in + text.size();
        while (in < end) {
            // A slice whose units all fit the room; a surrogate pair is never cut.
            const char16_t* stop = in + std::min<qsizetype>(end - in, 16384);
            if (stop < end && QChar::isHighSurrogate(stop[-1])) ++stop;
            char* out = Room((stop - in) * kMostPerUnit);
            for (; in < stop; ++in) {
                const char16_t c = *in;
                if (c < 0x80) {
                    if (c >= 0x20 && c != '&' && c != '<' && c != '>' && c != '"') {
                        *out++ = char(c);
                        continue;
                    }
                    out = Escape(c, form, out);
                } else if (c < 0x800) {
                    *out++ = char(0xC0 | (c >> 6));
                    *out++ = char(0x80 | (c & 0x3F));
                } else if (QChar::isHighSurrogate(c)) {
                    if (in + 1 >= end || !QChar::isLowSurrogate(in[1])) Uncarried();
                    const char32_t u = QChar::surrogateToUcs4(c, in[1]);
                    ++in;
                    *out++ = char(0xF0 | (u >> 18));
                    *out++ = char(0x80 | ((u >> 12) & 0x3F));
                    *out++ = char(0x80 | ((u >> 6) & 0x3F));
                    *out++ = char(0x80 | (u & 0x3F));
                } else {
                    if (QChar::isLowSurrogate(c) || c == 0xFFFE || c == 0xFFFF) Uncarried();
                    *out++ = char(0xE0 | (c >> 12));
                    *out++ = char(0x80 | ((c >> 6) & 0x3F));
                    *out++ = char(0x80 | (c & 0x3F));
                }
            }
            Done(out);
        }
    }

    static char* Escape(char16_t c, Form form, char* out) {
        const bool blank = c == '\t' || c == '\n' || c == '\r';
        if (c < 0x20 && !blank) Uncarried();
        // Names are written as they are; texts keep their blanks and line ends.
        if (form == Form::Name || (blank && form == Form::Text)) {
            *out = char(c);
            return out + 1;
        }
        std::string_view with;
        switch (c) {
        case '&': with = "&amp;"; break;
        case '<': with = "&lt;"; break;
        case '>': with = "&gt;"; break;
        case '"': with = "&quot;"; break;
        case '\t': with = "&#9;"; break;
        case '\n': with = "&#10;"; break;
        default: with = "&#13;"; break;
        }
        std::memcpy(out, with.data(), with.size());
        return out + with.size();
    }

    // A start tag is left open (">" or "/>" not yet written) until what follows decides; answers
    // whether text came last, which keeps the next tag on the same line.
    bool CloseStartTag(bool text) {
        const bool textCameLast = mTextCameLast;
        mTextCameLast = text;
        if (mInStartTag) {
            Put(">");
            mInStartTag = false;
        }
        return textCameLast;
    }

    void Characters(const QString& text) {
        CloseStartTag(true);
        Encoded(text, Form::Text);
    }

    void Base64(const QByteArray& bytes) {
        CloseStartTag(true);
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
        for (qsizetype from = 0; from < bytes.size(); from += kBase64Piece) {
            const qsizetype size = std::min(kBase64Piece, bytes.size() - from);
            char* out = Room(1 + Base64LinesSize(size));
            if (from > 0) *out++ = '\n';
            Done(WriteBase64Lines(data + from, size, out));
        }
    }

    QIODevice& mDevice;
    std::unique_ptr<char[]> mBuffer;
    qsizetype mUsed = 0;
    bool mInStartTag = false;    // "<name attributes" written, its end not yet
    bool mTextCameLast = false;  // since the last tag, text was written
    bool mStartTagLast = false;  // the last tag written was a start tag
    std::vector<QString> mOpen;  // the names of the elements begun and not yet ended, outermost first
};

void WriteXmlText(const XmlNode& root, QIODevice& device) {
    XmlTextMaker maker(device);
    maker.Whole(root);
    maker.Finish();
}

XmlTextStream::XmlTextStream(QIODevice& device) : mMaker(std::make_unique<XmlTextMaker>(device)) {}
XmlTextStream::~XmlTextStream() = default;
void XmlTextStream::Begin(const XmlNode& element) { mMaker->Begin(element); }
void XmlTextStream::Whole(const XmlNode& element) { mMaker->Whole(element); }
void XmlTextStream::End() {
    if (!mMaker->AnyBegun()) throw std::logic_error("no element is begun");
    mMaker->End();
}
void XmlTextStream::Finish() { mMaker->Finish(); }

}  // namespace core
