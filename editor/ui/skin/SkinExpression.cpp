// The layout expression reader: operand (operator operand)*, applied from left to right except
// that a run of "*" and "/" after a "+" or "-" is applied first. Operands and results travel as
// text, as the skin's values do; every operator's result is the decimal text of an Int32.
#include "editor/ui/skin/SkinExpression.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace Skin {

namespace {

// Truncated toward zero; outside the Int32 range (or not finite) the out-of-range value.
int32_t TruncInt32(double v) {
    if (!std::isfinite(v)) return kOutOfRange;
    const double t = std::trunc(v);
    if (t < -2147483648.0 || t > 2147483647.0) return kOutOfRange;
    return int32_t(t);
}

// A quotient rounded as skins have always had it: plus one half, truncated toward zero to a 64-bit
// whole number, of which the low 32 bits are kept (so -3.5 gives -3 and -2.7 gives -2, unlike the
// editor's own rounding). Beyond 64 bits the low 32 bits of the exact whole number are kept.
int32_t QuotientRound(double q) {
    const double t = std::trunc(q + 0.5);
    if (!std::isfinite(t)) return kOutOfRange;
    return int32_t(uint32_t(uint64_t(int64_t(std::fmod(t, 4294967296.0)))));
}

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

class ExpressionReader {
public:
    ExpressionReader(const QString& text, const LayoutFields& fields) : mText(text), mFields(fields) {}

    // GetExp: the value text of an operand chain.
    QString GetExp() {
        QString accumulator = GetValue();
        QString op = ReadOp();
        while (!op.isEmpty()) {
            QString right = GetValue();
            QString next = ReadOp();
            while ((next == u"*" || next == u"/") && (op == u"+" || op == u"-")) {
                right = CompStr(right, next, GetValue());
                next = ReadOp();
            }
            accumulator = CompStr(accumulator, op, right);
            op = next;
        }
        return accumulator;
    }

private:
    // GetValue: the value text of one operand.
    QString GetValue() {
        SkipBlanks();
        const QString c = ReadChar();
        if (c.isEmpty()) return {};
        const QChar first = c.at(0);
        if (first == QLatin1Char('"')) return ReadString();
        if (first == QLatin1Char('(')) {
            if (mDepth >= kMaxExpressionNesting) {
                mPos = mText.size();
                return {};
            }
            ++mDepth;
            const QString inner = GetExp();
            --mDepth;
            SkipBlanks();
            ReadChar();  // the closing parenthesis, whatever character stands there
            return inner;
        }
        if (first == QLatin1Char('-')) {
            const QString number = ReadNumber();
            // A negated number keeps its digits as written; NumericValue reads the sign with them.
            if (!number.isEmpty()) return u'-' + number;
            const QString name = ReadChar();
            return QString::number(-int64_t(NumericValue(GetVar(name))));
        }
        if (IsDigit(first)) return c + ReadNumber();
        if (IsOneLetterVariable(first)) return GetVar(c);
        RetChar();
        if (mText.size() - mPos < 3) return {};
        const QString name = mText.mid(mPos, 3);
        mPos += 3;
        return GetVar(name);
    }

    static bool IsOneLetterVariable(QChar c) {
        const char16_t u = c.toUpper().unicode();
        return u == u'W' || u == u'H' || u == u'U' || u == u'V' || u == u'X' || u == u'Y' || u == u'Z';
    }

    // GetVar: the decimal text of a one- or three-character name; "0" for names it does not know.
    QString GetVar(const QString& name) const {
        if (name.size() == 1) {
            switch (name.at(0).toUpper().unicode()) {
            case u'W': return QString::number(mFields.Width);
            case u'H': return QString::number(mFields.Height);
            case u'X': return QString::number(mFields.SplitXYZ[0]);
            case u'Y': return QString::number(mFields.SplitXYZ[1]);
            case u'Z': return QString::number(mFields.SplitXYZ[2]);
            default: return QStringLiteral("0");  // U, V and every other name
            }
        }
        if (name.size() != 3) return QStringLiteral("0");
        const QString code = name.left(2);
        // The codes up to "PC" take part; "SQ" and "SL" after it do not.
        for (int n = 0; n <= OBJ_PC; ++n) {
            if (mFields.OBJSTR[size_t(n)].compare(code, Qt::CaseInsensitive) != 0) continue;
            const OBJ_SET& o = mFields.OBJ[size_t(n)];
            const bool frameCell = n == OBJ_FC;
            switch (name.at(2).toUpper().unicode()) {
            case u'L': return QString::number(int64_t(o.Left) - (mFields.UI.x > 0 ? mFields.UI.x : 0));
            case u'T': return QString::number(int64_t(o.Top) - (mFields.UI.y > 0 ? mFields.UI.y : 0));
            case u'W': return QString::number(frameCell ? mFields.mCurrentFrameShowSize.x : o.Width);
            case u'H': return QString::number(frameCell ? mFields.mCurrentFrameShowSize.y : o.Height);
            default: return QStringLiteral("0");
            }
        }
        return QStringLiteral("0");
    }

    // CompStr: the decimal text of left op right.
    static QString CompStr(const QString& left, const QString& op, const QString& right) {
        const double a = NumericValue(left);
        const double b = NumericValue(right);
        int32_t result = 0;
        if (op == u"+")
            result = TruncInt32(a + b);
        else if (op == u"-")
            result = TruncInt32(a - b);
        else if (op == u"*")
            result = TruncInt32(a * b);
        else if (op == u"/")
            result = b == 0 ? 0 : QuotientRound(a / b);
        else if (op == u"&")
            result = TruncInt32(a);
        return QString::number(result);
    }

    QString ReadChar() {
        if (mPos >= mText.size()) return {};
        return QString(mText.at(mPos++));
    }
    void RetChar() {
        if (mPos > 0) --mPos;
    }
    void SkipBlanks() {
        while (mPos < mText.size() && mText.at(mPos) == QLatin1Char(' ')) ++mPos;
    }
    // The run of digits and points at the front.
    QString ReadNumber() {
        const qsizetype start = mPos;
        while (mPos < mText.size() && (IsDigit(mText.at(mPos)) || mText.at(mPos) == QLatin1Char('.'))) ++mPos;
        return mText.mid(start, mPos - start);
    }
    // The next operator after any blanks, or the empty text (the character read is put back).
    QString ReadOp() {
        SkipBlanks();
        const QString c = ReadChar();
        if (c.isEmpty()) return {};
        if (c == u"*" || c == u"-" || c == u"+" || c == u"/" || c == u"&") return c;
        RetChar();
        return {};
    }
    // The characters up to the next double quote, which is consumed; to the end when there is none.
    QString ReadString() {
        const qsizetype start = mPos;
        const qsizetype quote = mText.indexOf(QLatin1Char('"'), start);
        if (quote < 0) {
            mPos = mText.size();
            return mText.mid(start);
        }
        mPos = quote + 1;
        return mText.mid(start, quote - start);
    }

    const QString mText;
    const LayoutFields& mFields;
    qsizetype mPos = 0;
    int mDepth = 0;
};

}  // namespace

double NumericValue(const QString& text) {
    std::string number;
    qsizetype i = 0;
    if (i < text.size() && text.at(i) == QLatin1Char('-')) number += text.at(i++).toLatin1();
    const qsizetype digitsStart = i;
    while (i < text.size() && IsDigit(text.at(i))) number += text.at(i++).toLatin1();
    const qsizetype integerDigits = i - digitsStart;
    if (integerDigits == 0) return 0;
    if (i < text.size() && text.at(i) == QLatin1Char('.')) {
        number += '.';
        ++i;
        while (i < text.size() && IsDigit(text.at(i))) number += text.at(i++).toLatin1();
    }
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // Too many digits for a double: beyond every layout value when the whole part is not 0,
        // else a fraction too small to tell from 0.
        const QStringView whole = QStringView(text).mid(digitsStart, integerDigits);
        if (whole.count(QLatin1Char('0')) == whole.size()) return 0;
        const bool negative = number.front() == '-';
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    return error == std::errc() ? value : 0;
}

int32_t GetExpValue(const QString& expression, const LayoutFields& fields) {
    if (expression.isEmpty()) return 0;
    ExpressionReader reader(expression, fields);
    return TruncInt32(NumericValue(reader.GetExp()));
}

}  // namespace Skin
