#pragma once

#include <QString>

#include "platform/language.h"
#include "settings/registry_store.h"

namespace orelin {

// The language the window speaks: the Options section's "Language" text, or the desktop's
// when it is empty.
Language WindowLanguage(const RegistryStore& store);

// Makes the whole window speak `language`: the texts of the templates, menus and strings read
// from then on, Qt's own texts (the buttons of message boxes, the edit menus), the locale of
// dates and numbers, and the layout direction (the language's, LanguageForm). Process-wide, as Qt's
// translators and layout direction are; call it before the dialogs are made.
void ApplyWindowLanguage(Language language);
// The language last applied; English until then.
Language AppliedWindowLanguage();

// A text of the window in the applied language. Blanks at the end (which widen a column or
// pad a label) are kept; a text without a counterpart stays as it is.
QString WindowText(const QString& english);

// The counterpart of an English text of the window in the applied language, or in the one
// given; empty when its catalog has none (and in English).
QString TranslatedWindowText(const QString& english);
QString TranslatedWindowText(const QString& english, Language language);

// Whether a text is one for people, so that it needs a counterpart: it holds a letter.
// Numbers, arrows and blanks read the same in every language.
bool NeedsWindowTranslation(const QString& english);

// Applies a language for a scope (a test, a tool) and English again after it.
class ScopedWindowLanguage {
 public:
  explicit ScopedWindowLanguage(Language language) { ApplyWindowLanguage(language); }
  ~ScopedWindowLanguage() { ApplyWindowLanguage(Language::english); }
  ScopedWindowLanguage(const ScopedWindowLanguage&) = delete;
  ScopedWindowLanguage& operator=(const ScopedWindowLanguage&) = delete;
};

// The texts of Qt's own that the window shows (message box buttons, the edit menu of a text
// field), in Qt's spelling with its accelerator marks.
const QStringList& QtTextsShown();

}  // namespace orelin
