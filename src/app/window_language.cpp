#include "app/window_language.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTranslator>

#include "controls/image_resources.h"
#include "settings/settings_records.h"

namespace orelin {
namespace {

// English to Hebrew, one entry for each text of resources/ and each text of Qt's own that the
// window shows; read once.
const QHash<QString, QString>& HebrewTable() {
  static const QHash<QString, QString> table = [] {
    QHash<QString, QString> texts;
    QFile file(QStringLiteral(":/hebrew.json"));
    if (!file.open(QIODevice::ReadOnly)) return texts;
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    for (auto entry = object.begin(); entry != object.end(); ++entry)
      texts.insert(entry.key(), entry.value().toString());
    return texts;
  }();
  return table;
}

// Answers every text of the table in Hebrew, whoever asks (the templates through
// QCoreApplication::translate, Qt's dialogs in their own contexts).
class HebrewTranslator : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char*, const char* sourceText, const char*, int) const override {
    return HebrewWindowText(QString::fromUtf8(sourceText));
  }
};

HebrewTranslator& Translator() {
  static HebrewTranslator translator;
  return translator;
}

Language applied = Language::english;

}  // namespace

Language WindowLanguage(const RegistryStore& store) {
  return ChosenLanguage(LoadLanguageSetting(store));
}

void ApplyWindowLanguage(Language language) {
  applied = language;
  const bool hebrew = language == Language::hebrew;
  if (hebrew) {
    QCoreApplication::installTranslator(&Translator());
    QLocale::setDefault(QLocale(QLocale::Hebrew, QLocale::Israel));
  } else {
    QCoreApplication::removeTranslator(&Translator());
    // English chosen on a Hebrew desktop writes its dates the English way too.
    const QLocale system = QLocale::system();
    QLocale::setDefault(system.language() == QLocale::Hebrew
                            ? QLocale(QLocale::English, QLocale::UnitedStates)
                            : system);
  }
  SetPictureLanguage(language);
  QGuiApplication::setLayoutDirection(hebrew ? Qt::RightToLeft : Qt::LeftToRight);
}

Language AppliedWindowLanguage() {
  return applied;
}

QString WindowText(const QString& english) {
  if (applied != Language::hebrew) return english;
  // Trailing blanks widen a column or pad a label; they stay, the words are looked up.
  qsizetype end = english.size();
  while (end > 0 && english.at(end - 1).isSpace())
    --end;
  const QString words = english.left(end);
  const QString hebrew = HebrewWindowText(words);
  return hebrew.isEmpty() ? english : hebrew + english.mid(end);
}

QString HebrewWindowText(const QString& english) {
  return HebrewTable().value(english);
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
  static const QStringList texts = {
      QStringLiteral("OK"),         QStringLiteral("Cancel"),   QStringLiteral("&Yes"),
      QStringLiteral("&No"),        QStringLiteral("Retry"),    QStringLiteral("Close"),
      QStringLiteral("&Undo"),      QStringLiteral("&Redo"),    QStringLiteral("Cu&t"),
      QStringLiteral("&Copy"),      QStringLiteral("&Paste"),   QStringLiteral("Delete"),
      QStringLiteral("Select All"), QStringLiteral("&Step up"), QStringLiteral("Step &down"),
  };
  return texts;
}

}  // namespace orelin
