#pragma once
// Translated texts. Tables are keyed by the whole original text; a text that
// has no translation for the current language stands for itself. What is shown
// of a text holding a vertical tab (code 11) is what follows the first single
// vertical tab; a doubled one stands for one vertical tab.
#include "String.h"
#include "Vector.h"

namespace Upp {

// The shown form of a text under the vertical-tab rule above.
String ShownText(const String& text);

// The current language's translation of text, or text itself, then ShownText.
String GetLngString(const String& text);

void SetLanguage(const String& language); // e.g. "en-GB"
String GetCurrentLanguage();

// Registers one translation.
void AddTranslation(const String& language, const String& original, const String& translated);
void ClearTranslations();

// The largest translation file loaded. LoadTranslations refuses a longer
// text; LoadTranslationFiles also checks a file's size before it reads it.
inline constexpr size_t maxTranslationFileSize = 16 * 1024 * 1024;
// Why a larger file is refused: "larger than 16 MiB".
std::string TranslationFileTooLarge();
// Translation files (".tr"): parses one file's text into the tables. Returns
// false, leaving the tables untouched, when the text is malformed.
bool LoadTranslations(const String& fileText, String* error = nullptr);
// Writes the tables in the same format; the output always loads again.
String SaveTranslations();

} // namespace Upp

#define t_(text) ::Upp::GetLngString(text)
