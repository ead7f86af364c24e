/*
 * Converts between the layer's UTF-8 and UTF-32 strings and Qt's UTF-16 QString, always through
 * the wide form. Surrogate code points and values above U+10FFFF become U+FFFD in both directions.
 */
#include "QtText.h"

namespace Upp {

QString QStringFromString(const String& utf8)
{
    return QStringFromWString(utf8.ToWString());
}

QString QStringFromWString(const WString& wide)
{
    QString out;
    // Reserves one unit per code point; characters above U+FFFF take two units, so the string may
    // still grow.
    out.reserve(wide.GetLength());
    for(char32_t c : wide.ToStd()) {
        if((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
            c = 0xFFFD;
        // Example: U+1F600 becomes the pair D83D DE00.
        if(c > 0xFFFF) {
            out.append(QChar(QChar::highSurrogate(c)));
            out.append(QChar(QChar::lowSurrogate(c)));
        }
        else
            out.append(QChar(static_cast<char16_t>(c)));
    }
    return out;
}

WString WStringFromQString(const QString& text)
{
    std::u32string out;
    out.reserve(static_cast<size_t>(text.size()));
    const qsizetype n = text.size();
    for(qsizetype i = 0; i < n; i++) {
        char16_t u = text.at(i).unicode();
        // A high surrogate followed by a low one joins into one code point and consumes both
        // units.
        if(QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            out += QChar::surrogateToUcs4(u, text.at(i + 1).unicode());
            i++;
        }
        else if(QChar::isSurrogate(u))
            out += U'\uFFFD';
        else
            out += u;
    }
    return WString(std::move(out));
}

String StringFromQString(const QString& text)
{
    return ToUtf8(WStringFromQString(text));
}

} // namespace Upp
