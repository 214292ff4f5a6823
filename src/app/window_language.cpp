#include "app/window_language.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QTranslator>

#include "controls/image_resources.h"
#include "platform/texts.h"
#include "settings/settings_records.h"

namespace orelin {
namespace {

// Answers every text of the window in the applied language, whoever asks (the templates
// through QCoreApplication::translate, Qt's dialogs in their own contexts).
class CatalogTranslator : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char*, const char* sourceText, const char*, int) const override {
    return TranslatedWindowText(QString::fromUtf8(sourceText));
  }
};

CatalogTranslator& Translator() {
  static CatalogTranslator translator;
  return translator;
}

Language applied = Language::english;

}  // namespace

Language WindowLanguage(const RegistryStore& store) {
  return ChosenLanguage(LoadLanguageSetting(store));
}

void ApplyWindowLanguage(Language language) {
  applied = language;
  const LanguageForm& form = FormOf(language);
  if (language != Language::english) {
    QCoreApplication::installTranslator(&Translator());
  } else {
    QCoreApplication::removeTranslator(&Translator());
  }
  // The desktop's own locale where it is of the language, else the language's: English chosen
  // on a Hebrew desktop writes its dates the English way too.
  const QLocale system = QLocale::system();
  const QLocale ofLanguage(QString::fromUtf8(form.code.data(), qsizetype(form.code.size())));
  QLocale::setDefault(system.language() == ofLanguage.language() ? system : ofLanguage);
  SetPictureLanguage(language);
  QGuiApplication::setLayoutDirection(form.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

Language AppliedWindowLanguage() {
  return applied;
}

QString WindowText(const QString& english) {
  if (applied == Language::english) return english;
  // Trailing blanks widen a column or pad a label; they stay, the words are looked up.
  qsizetype end = english.size();
  while (end > 0 && english.at(end - 1).isSpace())
    --end;
  const QString translated = TranslatedWindowText(english.left(end));
  return translated.isEmpty() ? english : translated + english.mid(end);
}

QString TranslatedWindowText(const QString& english, Language language) {
  const char* found = TranslationOf(language, nullptr, english.toUtf8().constData());
  return found != nullptr ? QString::fromUtf8(found) : QString();
}

QString TranslatedWindowText(const QString& english) {
  return TranslatedWindowText(english, applied);
}

bool NeedsWindowTranslation(const QString& english) {
  for (const QChar c : english) {
    if (c.isLetter()) return true;
  }
  return false;
}

const QStringList& QtTextsShown() {
  // Message box buttons (QPlatformTheme), the edit menu of a text field (QLineEdit,
  // QWidgetTextControl) and of a number field (QAbstractSpinBox).
  static const QStringList texts = [] {
    QStringList list;
    for (const std::string_view text :
         {N_("OK"), N_("Cancel"), N_("&Yes"), N_("&No"), N_("Retry"), N_("Close"), N_("&Undo"),
          N_("&Redo"), N_("Cu&t"), N_("&Copy"), N_("&Paste"), N_("Delete"), N_("Select All"),
          N_("&Step up"), N_("Step &down")})
      list.push_back(QString::fromUtf8(text.data(), qsizetype(text.size())));
    return list;
  }();
  return texts;
}

}  // namespace orelin
