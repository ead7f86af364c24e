/*
 * Checks a list text against the record format in one pass that collects every problem rather than
 * stopping at the first. Whole-text checks come first: byte-order mark, UTF-8 validity, NUL bytes
 * and the final line feed. The text is then cut at line feeds, and each line is checked for being
 * empty, for carriage returns and tabs, for having exactly three '|'-separated fields, for empty
 * or blank-edged fields, for a third field equal to the list name, and for repeating an earlier
 * line. The views stored in the map point into the caller's text.
 */
#include "list_format.h"

#include <map>

namespace {

// The framework's white space: 0x09 to 0x0D and the blank.
bool IsSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Every delimiter splits, so n delimiters give n+1 parts: an empty text gives one empty part, and
// a trailing delimiter gives a trailing empty part. The views point into text, so it must outlive
// them.
std::vector<std::string_view> Cut(std::string_view text, char delimiter)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(delimiter, start)) != std::string_view::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

} // namespace

// The lead byte fixes how many continuation bytes follow. 0xC0, 0xC1 and 0xF5 to 0xFF fall through
// to rejection, as do stray continuation bytes 0x80 to 0xBF.
bool IsValidUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        int extra;
        char32_t code;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        // The last continuation byte sits at i+extra, so it must be below size; a lone "\xC3" at
        // i=0 in a 1-byte text gives 0+1 >= 1, which is rejected.
        if (i + static_cast<std::size_t>(extra) >= text.size())
            return false;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Indexed by the continuation count; a code below the least value needing that many bytes
        // is an overlong form, for example E0 80 80, which decodes to 0 and is below 0x800.
        const char32_t least[] = {0, 0x80, 0x800, 0x10000};
        // Surrogates are rejected too: ED A0 80 decodes to 0xD800.
        if (code < least[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

std::vector<std::string> ListFormatFaults(std::string_view text, std::string_view listName)
{
    std::vector<std::string> faults;
    if (text.starts_with("\xEF\xBB\xBF"))
        faults.push_back("begins with a byte-order mark");
    if (!IsValidUtf8(text))
        faults.push_back("is not valid UTF-8");
    if (text.find('\0') != std::string_view::npos)
        faults.push_back("holds a NUL byte");
    // An empty text is not a problem; only a non-empty text must end in a line feed.
    if (!text.empty() && !text.ends_with('\n'))
        faults.push_back("last line has no line feed");

    // Cut always gives at least one part, so back() is valid; the empty part after a final line
    // feed is dropped so that it is not reported as an empty line, while a last line with no line
    // feed is still checked.
    std::vector<std::string_view> lines = Cut(text, '\n');
    if (lines.back().empty())
        lines.pop_back();
    // Maps each whole line to the 1-based number where it first appeared; because the whole line
    // is the key, the same place under two counties is not a repeat.
    std::map<std::string_view, std::size_t> seenLines;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string_view line = lines[n];
        const std::string where = "line " + std::to_string(n + 1) + " \"" + std::string(line) + "\": ";
        if (line.empty()) {
            faults.push_back(where + "is empty");
            continue;
        }
        // The explicit length 2 makes the set exactly the carriage return and the tab.
        if (line.find_first_of(std::string_view("\r\t", 2)) != std::string_view::npos)
            faults.push_back(where + "holds a carriage return or tab");
        const std::vector<std::string_view> fields = Cut(line, '|');
        // A line with the wrong field count skips the field, country and repeat checks, so it gets
        // one message only; "   " gives 1 field here.
        if (fields.size() != 3) {
            faults.push_back(where + "has " + std::to_string(fields.size()) + " fields");
            continue;
        }
        for (std::string_view field : fields) {
            if (field.empty())
                faults.push_back(where + "has an empty field");
            else if (IsSpace(field.front()) || IsSpace(field.back()))
                faults.push_back(where + "has white space around a field");
        }
        // The third field must match listName byte for byte, so "England\r" or "england" would not
        // match.
        if (fields[2] != listName)
            faults.push_back(where + "country is not " + std::string(listName));
        // With the country fixed by the list, a place name twice under one
        // county is a repeated line.
        if (auto [it, added] = seenLines.emplace(line, n + 1); !added)
            faults.push_back(where + "repeats line " + std::to_string(it->second));
    }
    return faults;
}
