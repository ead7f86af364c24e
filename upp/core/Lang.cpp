/*
 * Keeps one process-wide language and a map of tables (language to original to translated), and
 * GetLngString reads them. LoadTranslations parses a whole file into a separate map first and
 * merges it only when every line passed. A malformed file therefore changes nothing.
 * SaveTranslations writes the header, then one escaped line per entry. Parse reads that format
 * back.
 */
#include "Lang.h"
#include "Utf8.h"
#include <map>

namespace Upp {

namespace {

using Table = std::map<String, String>;
using Tables = std::map<String, Table>;

// The language starts as "en-GB" and no tables are loaded.
struct LangState {
    String language = "en-GB";
    Tables tables;
};

// A function-local static is built on first use, so calls made during other static initialization
// still find it.
LangState& State()
{
    static LangState state;
    return state;
}

// Must be the first line exactly, after a trailing '\r' is dropped.
const char header[] = "QUORVEL-TR 1";

// ASCII bytes are stepped over one at a time. Any other byte must start a sequence that
// DecodeMulti accepts, and a result of 0 fails the whole text.
bool IsValidUtf8(std::string_view s)
{
    auto p = reinterpret_cast<const unsigned char*>(s.data());
    auto end = p + s.size();
    while(p < end) {
        if(*p < 0x80) {
            ++p;
            continue;
        }
        char32_t c;
        int n = utf8::DecodeMulti(p, end, c);
        if(n == 0)
            return false;
        p += n;
    }
    return true;
}

// Keeps the file plain UTF-8 text of one line per entry: tabs, line ends,
// control bytes and bytes that are not valid UTF-8 are escaped.
void Escape(std::string& out, std::string_view s)
{
    static const char hex[] = "0123456789ABCDEF";
    auto p = reinterpret_cast<const unsigned char*>(s.data());
    auto end = p + s.size();
    while(p < end) {
        unsigned b = *p;
        // A valid multi-byte sequence is copied whole. A byte DecodeMulti rejects, such as 0xFF,
        // falls through and is written as \xFF.
        if(b >= 0x80) {
            char32_t c;
            int n = utf8::DecodeMulti(p, end, c);
            if(n > 0) {
                out.append(reinterpret_cast<const char*>(p), static_cast<size_t>(n));
                p += n;
                continue;
            }
        }
        // Advances before the switch, so each continue moves on to the next byte.
        ++p;
        switch(b) {
        case '\\': out += "\\\\"; continue;
        case '\t': out += "\\t"; continue;
        case '\n': out += "\\n"; continue;
        case '\r': out += "\\r"; continue;
        }
        // DEL (0x7F) and rejected high bytes are escaped as well. Unescape turns each \xHH back
        // into the same single byte.
        if(b < 0x20 || b == 0x7F || b >= 0x80) {
            out += "\\x";
            out += hex[b >> 4];
            out += hex[b & 15];
        }
        else
            out += static_cast<char>(b);
    }
}

// Accepts either case, although Escape only writes upper case.
int HexDigit(char c)
{
    if(c >= '0' && c <= '9')
        return c - '0';
    if(c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if(c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// A raw byte below 0x20 is refused, and \x must be followed by exactly two hex digits. For
// example, "\x41" gives 'A' while "\x4" fails. result is written only when the whole field
// decodes.
bool Unescape(std::string_view s, String& result, std::string& error)
{
    std::string out;
    out.reserve(s.size());
    for(size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if(static_cast<unsigned char>(c) < 0x20) {
            error = "control character in a field";
            return false;
        }
        if(c != '\\') {
            out += c;
            continue;
        }
        if(++i == s.size()) {
            error = "backslash at the end of a field";
            return false;
        }
        switch(s[i]) {
        case '\\': out += '\\'; break;
        case 't': out += '\t'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 'x': {
            // Bounds-checked, so a field that ends right after "\x" fails instead of reading past
            // the end.
            int hi = i + 1 < s.size() ? HexDigit(s[i + 1]) : -1;
            int lo = i + 2 < s.size() ? HexDigit(s[i + 2]) : -1;
            if(hi < 0 || lo < 0) {
                error = "bad \\x escape";
                return false;
            }
            out += static_cast<char>(hi << 4 | lo);
            i += 2;
            break;
        }
        default:
            error = "unknown escape";
            return false;
        }
    }
    result = String(std::move(out));
    return true;
}

// The size, NUL and UTF-8 checks cover the whole text before any line is read. Lines end at '\n'
// with an optional '\r', so CRLF files load. Blank lines after the header are skipped.
bool Parse(std::string_view text, Tables& parsed, std::string& error)
{
    if(text.size() > maxTranslationFileSize) {
        error = "file is " + TranslationFileTooLarge();
        return false;
    }
    if(text.find('\0') != std::string_view::npos) {
        error = "file holds a NUL byte";
        return false;
    }
    if(!IsValidUtf8(text)) {
        error = "file is not valid UTF-8";
        return false;
    }
    size_t lineNo = 0;
    size_t start = 0;
    // A last line without '\n' is still read. Text that ends in '\n' stops here with no extra
    // empty line.
    while(start < text.size()) {
        size_t eol = text.find('\n', start);
        if(eol == std::string_view::npos)
            eol = text.size();
        std::string_view line = text.substr(start, eol - start);
        start = eol + 1;
        ++lineNo;
        if(!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if(lineNo == 1) {
            if(line != header) {
                error = std::string("line 1: expected \"") + header + "\"";
                return false;
            }
            continue;
        }
        if(line.empty())
            continue;
        size_t tab1 = line.find('\t');
        size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        // Exactly two tabs are required. "en\tab" has no second tab and "en\ta\tb\tc" has a third,
        // so both are refused.
        if(tab2 == std::string_view::npos || line.find('\t', tab2 + 1) != std::string_view::npos) {
            error = "line " + std::to_string(lineNo) + ": expected three tab-separated fields";
            return false;
        }
        String language, original, translated;
        std::string why;
        if(!Unescape(line.substr(0, tab1), language, why) ||
           !Unescape(line.substr(tab1 + 1, tab2 - tab1 - 1), original, why) ||
           !Unescape(line.substr(tab2 + 1), translated, why)) {
            error = "line " + std::to_string(lineNo) + ": " + why;
            return false;
        }
        // A repeated language and original pair keeps the last translation.
        parsed[language][original] = translated;
    }
    if(lineNo == 0) {
        error = std::string("empty file: expected \"") + header + "\"";
        return false;
    }
    return true;
}

} // namespace

std::string TranslationFileTooLarge()
{
    // 16 * 1024 * 1024 / (1024 * 1024) = 16. The integer division would round down a size that is
    // not a whole number of MiB.
    return "larger than " + std::to_string(maxTranslationFileSize / (1024 * 1024)) + " MiB";
}

String ShownText(const String& text)
{
    std::string_view t = text.View();
    if(t.find('\v') == std::string_view::npos)
        return text;
    // Skip to behind the first single vertical tab, if any.
    size_t start = 0;
    // A doubled \v is skipped as a pair. For "a\v\vb\vc" the pair at index 1 is passed over, and
    // the single \v at index 4 sets start to 5, so the shown text is "c".
    for(size_t i = 0; i < t.size(); ++i) {
        if(t[i] != '\v')
            continue;
        // A \v as the last byte counts as single. start then equals the length, and "ab\v" shows
        // as empty.
        if(i + 1 < t.size() && t[i + 1] == '\v') {
            ++i;
            continue;
        }
        start = i + 1;
        break;
    }
    std::string out;
    out.reserve(t.size() - start);
    // Copies from start and collapses each \v\v to one \v. With no single \v, "x\v\vy" shows as
    // "x\v" followed by "y".
    for(size_t i = start; i < t.size(); ++i) {
        out += t[i];
        if(t[i] == '\v' && i + 1 < t.size() && t[i + 1] == '\v')
            ++i;
    }
    return String(std::move(out));
}

// Both a missing language table and a missing entry fall back to the text itself. ShownText
// applies either way.
String GetLngString(const String& text)
{
    const LangState& state = State();
    auto table = state.tables.find(state.language);
    if(table != state.tables.end()) {
        auto entry = table->second.find(text);
        if(entry != table->second.end())
            return ShownText(entry->second);
    }
    return ShownText(text);
}

void SetLanguage(const String& language)
{
    State().language = language;
}

String GetCurrentLanguage()
{
    return State().language;
}

void AddTranslation(const String& language, const String& original, const String& translated)
{
    State().tables[language][original] = translated;
}

void ClearTranslations()
{
    State().tables.clear();
}

// Parsing into a local map keeps a failed load from touching the tables. On success, loaded
// entries overwrite matching ones and all others stay. error may be null and is cleared on
// success.
bool LoadTranslations(const String& fileText, String* error)
{
    Tables parsed;
    std::string why;
    if(!Parse(fileText.View(), parsed, why)) {
        if(error)
            *error = String(std::move(why));
        return false;
    }
    Tables& tables = State().tables;
    for(auto& [language, table] : parsed)
        for(auto& [original, translated] : table)
            tables[language][original] = std::move(translated);
    if(error)
        error->Clear();
    return true;
}

String SaveTranslations()
{
    std::string out = header;
    out += '\n';
    // std::map iterates sorted by language and then by original, so the same tables always give
    // the same output. Escape leaves no tab or newline inside a field.
    for(const auto& [language, table] : State().tables)
        for(const auto& [original, translated] : table) {
            Escape(out, language.View());
            out += '\t';
            Escape(out, original.View());
            out += '\t';
            Escape(out, translated.View());
            out += '\n';
        }
    return String(std::move(out));
}

} // namespace Upp
