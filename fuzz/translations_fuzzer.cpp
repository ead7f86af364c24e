// The translation-file reader on arbitrary file texts, and the writer on
// arbitrary table contents: a malformed file changes nothing, a file that
// loads is written back in a form that loads to the same tables, and any
// entry, whatever its bytes, survives a save and a load.
#include "fuzz_check.h"

#include <upp/core/Lang.h>

#include <string>
#include <string_view>

using Upp::String;

namespace {

// A pair of vertical tabs stands for one; the first single one drops all
// before it.
std::string ShownText(std::string_view text)
{
    std::string out;
    bool single = false;
    for(size_t i = 0; i < text.size(); ++i) {
        if(text[i] == '\v' && i + 1 < text.size() && text[i + 1] == '\v') {
            out += '\v';
            ++i;
        }
        else if(text[i] == '\v' && !single) {
            out.clear();
            single = true;
        }
        else
            out += text[i];
    }
    return out;
}

void CheckReload(const String& saved)
{
    Upp::ClearTranslations();
    String error = "unset";
    FUZZ_CHECK(Upp::LoadTranslations(saved, &error));
    FUZZ_CHECK(error.IsEmpty());
    FUZZ_CHECK(Upp::SaveTranslations() == saved);
}

void CheckFile(const String& file)
{
    Upp::ClearTranslations();
    Upp::AddTranslation("xx", "kept", "as it was");
    String before = Upp::SaveTranslations();
    String error;
    if(!Upp::LoadTranslations(file, &error)) {
        FUZZ_CHECK(!error.IsEmpty());
        FUZZ_CHECK(Upp::SaveTranslations() == before);
        return;
    }
    FUZZ_CHECK(error.IsEmpty());
    CheckReload(Upp::SaveTranslations());
}

// Three fields cut from the input at points the input chooses.
void CheckEntry(std::string_view bytes)
{
    size_t a = bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]) % (bytes.size() + 1);
    size_t b = bytes.empty() ? 0 : a + static_cast<unsigned char>(bytes.back()) % (bytes.size() - a + 1);
    String language(bytes.substr(0, a)), original(bytes.substr(a, b - a)), translated(bytes.substr(b));

    Upp::ClearTranslations();
    Upp::AddTranslation(language, original, translated);
    CheckReload(Upp::SaveTranslations());

    Upp::SetLanguage(language);
    FUZZ_CHECK(Upp::GetLngString(original).ToStd() == ShownText(translated.View()));
    Upp::SetLanguage("en-GB");
    FUZZ_CHECK(Upp::ShownText(original).ToStd() == ShownText(original.View()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckFile(String(bytes));
    CheckEntry(bytes);
    return 0;
}
