// The plain form read in one pass over the bytes, with the names of elements and attributes shared
// between the elements that repeat them.
#include "platform/framework/XmlPlainReader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <strings.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace core {
namespace {

// Thrown for anything beyond the plain form; the full reader then answers.
struct NotPlain {};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-'; }

// Characters XML 1.0 carries, by code point.
bool IsXmlChar(uint32_t c) {
    return c == 0x09 || c == 0x0A || c == 0x0D || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

void AppendUtf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

class Reader {
public:
    Reader(QByteArrayView bytes, const XmlLimits& limits)
        : mAt(bytes.data()), mEnd(bytes.data() + bytes.size()), mLimits(limits) {}

    std::unique_ptr<XmlDocument> Document() {
        Declaration();
        SkipBlanks();
        if (mAt == mEnd || *mAt != '<') throw NotPlain{};
        ++mAt;
        const std::string_view rootName = Name();
        auto document = std::make_unique<XmlDocument>(Shared(rootName));
        Element(document->Root(), rootName, 0);
        SkipBlanks();
        if (mAt != mEnd) throw NotPlain{};
        return document;
    }

private:
    bool Next(std::string_view text) {
        if (size_t(mEnd - mAt) < text.size() || std::memcmp(mAt, text.data(), text.size()) != 0) return false;
        mAt += text.size();
        return true;
    }
    void Expect(std::string_view text) {
        if (!Next(text)) throw NotPlain{};
    }
    void SkipBlanks() {
        while (mAt != mEnd && IsBlank(*mAt)) ++mAt;
    }
    void Blanks() {
        if (mAt == mEnd || !IsBlank(*mAt)) throw NotPlain{};
        SkipBlanks();
    }
    void Equals() {
        SkipBlanks();
        Expect("=");
        SkipBlanks();
    }
    // A quoted value of letters, digits and ".-_", as the declaration's values are.
    std::string_view PlainValue() {
        if (mAt == mEnd || (*mAt != '"' && *mAt != '\'')) throw NotPlain{};
        const char quote = *mAt++;
        const char* from = mAt;
        while (mAt != mEnd && *mAt != quote) {
            if (!IsNameChar(*mAt)) throw NotPlain{};
            ++mAt;
        }
        if (mAt == mEnd) throw NotPlain{};
        return {from, size_t(mAt++ - from)};
    }

    // <?xml version="1.0" encoding="UTF-8" standalone="yes"?>, the last two optional.
    void Declaration() {
        if (!Next("<?xml")) return;
        Blanks();
        Expect("version");
        Equals();
        if (PlainValue() != "1.0") throw NotPlain{};
        SkipBlanks();
        if (Next("encoding")) {
            Equals();
            const std::string_view encoding = PlainValue();
            if (encoding.size() != 5 || ::strncasecmp(encoding.data(), "utf-8", 5) != 0) throw NotPlain{};
            SkipBlanks();
        }
        if (Next("standalone")) {
            Equals();
            const std::string_view standalone = PlainValue();
            if (standalone != "yes" && standalone != "no") throw NotPlain{};
            SkipBlanks();
        }
        Expect("?>");
    }

    std::string_view Name() {
        const char* from = mAt;
        if (mAt == mEnd || !IsNameStart(*mAt)) throw NotPlain{};
        while (mAt != mEnd && IsNameChar(*mAt)) ++mAt;
        // A colon would ask for namespaces, a letter beyond ASCII for the full reader's tables.
        if (mAt != mEnd && (*mAt == ':' || uint8_t(*mAt) >= 0x80)) throw NotPlain{};
        return {from, size_t(mAt - from)};
    }

    // The text of a name, or of a value of ASCII characters, made once: looked up in a table open
    // to the first 2048 different ones, which is more than a project's names and short values.
    QString Shared(std::string_view key) {
        const uint64_t hash = Hash(key);
        for (size_t i = size_t(hash >> 40) & (kShared - 1);; i = (i + 1) & (kShared - 1)) {
            SharedText& entry = mShared[i];
            if (!entry.key.data()) {
                QString text = QString::fromLatin1(key.data(), qsizetype(key.size()));
                if (mSharedCount >= kShared / 2) return text;
                entry.key = key;
                entry.hash = hash;
                entry.text = text;
                ++mSharedCount;
                return text;
            }
            if (entry.hash == hash && entry.key.size() == key.size() && std::memcmp(entry.key.data(), key.data(), key.size()) == 0)
                return entry.text;
        }
    }

    // The key's bytes taken eight at a time, mixed with its length.
    static uint64_t Hash(std::string_view key) {
        uint64_t hash = key.size() * 0x9E3779B97F4A7C15ull;
        size_t at = 0;
        for (; at + 8 <= key.size(); at += 8) {
            uint64_t word;
            std::memcpy(&word, key.data() + at, 8);
            hash = (hash ^ word) * 0xFF51AFD7ED558CCDull;
            hash ^= hash >> 29;
        }
        uint64_t last = 0;
        for (size_t i = at; i < key.size(); ++i) last = last << 8 | uint8_t(key[i]);
        hash = (hash ^ last) * 0xC4CEB9FE1A85EC53ull;
        return hash ^ (hash >> 32);
    }

    // One UTF-8 sequence of a character XML carries, appended as it is.
    void Utf8Sequence(std::string& out) {
        const auto lead = uint8_t(*mAt);
        int length;
        uint32_t c;
        if (lead >= 0xC2 && lead <= 0xDF) length = 2, c = lead & 0x1F;
        else if (lead >= 0xE0 && lead <= 0xEF) length = 3, c = lead & 0x0F;
        else if (lead >= 0xF0 && lead <= 0xF4) length = 4, c = lead & 0x07;
        else throw NotPlain{};
        if (mEnd - mAt < length) throw NotPlain{};
        for (int i = 1; i < length; ++i) {
            const auto b = uint8_t(mAt[i]);
            if ((b & 0xC0) != 0x80) throw NotPlain{};
            c = c << 6 | (b & 0x3F);
        }
        const uint32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (c < least || !IsXmlChar(c)) throw NotPlain{};
        out.append(mAt, size_t(length));
        mAt += length;
    }

    // After "&": a named or numeric reference, its character appended.
    void Reference(std::string& out) {
        static constexpr struct {
            std::string_view name;
            char c;
        } kNamed[] = {{"lt;", '<'}, {"gt;", '>'}, {"amp;", '&'}, {"apos;", '\''}, {"quot;", '"'}};
        for (const auto& named : kNamed) {
            if (Next(named.name)) {
                out += named.c;
                return;
            }
        }
        Expect("#");
        const bool hex = Next("x");
        uint32_t c = 0;
        int digits = 0;
        for (; mAt != mEnd && *mAt != ';'; ++mAt, ++digits) {
            const char d = *mAt;
            uint32_t v;
            if (d >= '0' && d <= '9') v = uint32_t(d - '0');
            else if (hex && d >= 'a' && d <= 'f') v = uint32_t(d - 'a' + 10);
            else if (hex && d >= 'A' && d <= 'F') v = uint32_t(d - 'A' + 10);
            else throw NotPlain{};
            c = c * (hex ? 16 : 10) + v;
            if (c > 0x10FFFF) throw NotPlain{};
        }
        if (digits == 0 || mAt == mEnd) throw NotPlain{};
        ++mAt;
        if (!IsXmlChar(c)) throw NotPlain{};
        AppendUtf8(out, c);
    }

    // An attribute's value after its opening quote, line ends and blanks made single spaces: a view
    // of the bytes themselves when they needed no change, else of `out`.
    std::string_view AttributeValue(char quote, std::string& out) {
        out.clear();
        bool changed = false;
        for (;;) {
            const char* from = mAt;
            while (mAt != mEnd && *mAt != quote && uint8_t(*mAt) >= 0x20 && uint8_t(*mAt) < 0x80 && *mAt != '&' && *mAt != '<')
                ++mAt;
            if (!changed && mAt != mEnd && *mAt == quote) return {from, size_t(mAt++ - from)};
            changed = true;
            out.append(from, size_t(mAt - from));
            if (mAt == mEnd || *mAt == '<') throw NotPlain{};
            const char c = *mAt;
            if (c == quote) {
                ++mAt;
                return out;
            }
            if (c == '&') {
                ++mAt;
                Reference(out);
            } else if (uint8_t(c) >= 0x80) {
                Utf8Sequence(out);
            } else if (c == '\t' || c == '\n' || c == '\r') {
                ++mAt;
                if (c == '\r' && mAt != mEnd && *mAt == '\n') ++mAt;
                out += ' ';
            } else {
                throw NotPlain{};
            }
        }
    }

    // After "<" and the element's name: its attributes, then its content up to its end tag.
    void Element(XmlNode& node, std::string_view name, int depth) {
        if (++mElements > mLimits.maxElements || depth >= mLimits.maxDepth) throw NotPlain{};
        const size_t firstName = mAttributeNames.size();
        // Gathered first, so that the element makes room for them once; its children come after.
        mPending.clear();
        const auto keep = [&] {
            for (auto& [key, text] : mPending) node.AppendAttribute(std::move(key), std::move(text), mPending.size());
            mAttributeNames.resize(firstName);
        };
        for (;;) {
            const bool blank = mAt != mEnd && IsBlank(*mAt);
            SkipBlanks();
            if (Next("/>")) {
                keep();
                return;
            }
            if (Next(">")) break;
            if (!blank) throw NotPlain{};
            const std::string_view attribute = Name();
            if (attribute == "xmlns") throw NotPlain{};
            for (size_t i = firstName; i < mAttributeNames.size(); ++i) {
                if (mAttributeNames[i] == attribute) throw NotPlain{};
            }
            mAttributeNames.push_back(attribute);
            Equals();
            if (mAt == mEnd || (*mAt != '"' && *mAt != '\'')) throw NotPlain{};
            const std::string_view value = AttributeValue(*mAt++, mValue);
            // Short values ("0", "False") repeat through a project; they are shared like the names.
            const bool shared = value.size() <= 12 && value.data() != mValue.data();
            mPending.emplace_back(Shared(attribute), shared ? Shared(value) : QString::fromUtf8(value.data(), qsizetype(value.size())));
        }
        keep();
        // The text is copied only once it is more than one run of plain bytes: an embedded file's
        // lines are one run, made into the element's text straight from the bytes.
        std::string text;
        const char* run = nullptr;
        size_t runSize = 0;
        bool hasText = false, ascii = true;
        for (;;) {
            const char* from = mAt;
            mAt = PlainRun(mAt, mEnd);
            if (mAt != from) {
                if (!hasText && !run) {
                    run = from;
                    runSize = size_t(mAt - from);
                } else {
                    Unrun(text, run, runSize);
                    text.append(from, size_t(mAt - from));
                }
                hasText = true;
            }
            if (mAt == mEnd) throw NotPlain{};
            const char c = *mAt;
            if (c == '<') {
                ++mAt;
                if (Next("/")) {
                    if (!Next(name)) throw NotPlain{};
                    if (mAt != mEnd && (IsNameChar(*mAt) || *mAt == ':')) throw NotPlain{};
                    SkipBlanks();
                    Expect(">");
                    break;
                }
                const std::string_view childName = Name();
                Element(node.AppendChild(Shared(childName)), childName, depth + 1);
                continue;
            }
            hasText = true;
            Unrun(text, run, runSize);
            if (c == '&') {
                ++mAt;
                const size_t at = text.size();
                Reference(text);
                ascii = ascii && uint8_t(text[at]) < 0x80;
            } else if (c == '\r') {
                ++mAt;
                if (mAt != mEnd && *mAt == '\n') ++mAt;
                text += '\n';
            } else if (c == ']') {
                if (Next("]]>")) throw NotPlain{};
                text += *mAt++;
            } else if (uint8_t(c) >= 0x80) {
                Utf8Sequence(text);
                ascii = false;
            } else {
                throw NotPlain{};
            }
        }
        const std::string_view whole = run ? std::string_view(run, runSize) : std::string_view(text);
        // Blanks between child elements are only their layout, and go at once.
        const bool layout = node.ChildCount() > 0 && std::all_of(whole.begin(), whole.end(), IsBlank);
        if (hasText && !layout)
            node.AppendText(ascii ? QString::fromLatin1(whole.data(), qsizetype(whole.size()))
                                  : QString::fromUtf8(whole.data(), qsizetype(whole.size())));
        node.DropLayoutText();
    }

    // A run of text kept for itself, moved into `text` once more follows it.
    static void Unrun(std::string& text, const char*& run, size_t size) {
        if (!run) return;
        text.assign(run, size);
        run = nullptr;
    }

    // Where the bytes from `at` stop being plain text (kPlainText), sixteen at a time where they can.
    static const char* PlainRun(const char* at, const char* end) {
#if defined(__SSE2__)
        const __m128i space = _mm_set1_epi8(0x20), lt = _mm_set1_epi8('<'), amp = _mm_set1_epi8('&'),
                      bracket = _mm_set1_epi8(']'), tab = _mm_set1_epi8('\t'), line = _mm_set1_epi8('\n');
        while (end - at >= 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            // Signed, the bytes from 0x80 on count below the blank too.
            __m128i stop = _mm_or_si128(_mm_cmplt_epi8(v, space),
                                        _mm_or_si128(_mm_cmpeq_epi8(v, lt), _mm_or_si128(_mm_cmpeq_epi8(v, amp), _mm_cmpeq_epi8(v, bracket))));
            stop = _mm_andnot_si128(_mm_or_si128(_mm_cmpeq_epi8(v, tab), _mm_cmpeq_epi8(v, line)), stop);
            if (const int mask = _mm_movemask_epi8(stop)) return at + __builtin_ctz(unsigned(mask));
            at += 16;
        }
#endif
        while (at != end && kPlainText[uint8_t(*at)]) ++at;
        return at;
    }

    // The bytes a text holds as they are: printable ASCII but for "<", "&", "]" and the carriage
    // return, which each ask for a look.
    static constexpr auto kPlainText = [] {
        std::array<bool, 256> plain{};
        for (int c = 0x20; c < 0x80; ++c) plain[size_t(c)] = true;
        plain['\t'] = plain['\n'] = true;
        plain['<'] = plain['&'] = plain[']'] = false;
        return plain;
    }();

    const char* mAt;
    const char* mEnd;
    const XmlLimits& mLimits;
    qint64 mElements = 0;
    struct SharedText {
        std::string_view key;  // in the bytes read
        uint64_t hash = 0;
        QString text;
    };
    static constexpr size_t kShared = 4096;
    std::vector<SharedText> mShared = std::vector<SharedText>(kShared);
    size_t mSharedCount = 0;
    std::vector<std::string_view> mAttributeNames;          // of the tags open, to find one set twice
    std::string mValue;
    std::vector<std::pair<QString, QString>> mPending;  // the attributes of the tag being read
};

}  // namespace

std::unique_ptr<XmlDocument> ReadPlainXml(QByteArrayView bytes, const XmlLimits& limits) {
    try {
        return Reader(bytes, limits).Document();
    } catch (const NotPlain&) {
        return nullptr;
    }
}

}  // namespace core
