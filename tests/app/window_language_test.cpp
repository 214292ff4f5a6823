/*
 * Checks that the window's texts, pictures, layout direction and fonts follow the chosen language.
 * EveryResourceText gathers the English texts from the embedded dialogs, menus and strings and
 * from Qt; one test looks for a Hebrew counterpart of each, another checks that the fonts can draw
 * the letters of those counterparts. The other tests look up fixed texts, or switch the language
 * and read texts or build dialogs afterwards. The applied language is shared by the whole process,
 * so it has to be set before a dialog is built, and the fixture returns it to English after each
 * test.
 */
#include "app/window_language.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRawFont>
#include <functional>
#include <map>

#include "app/date_picker_dialog.h"
#include "app/resource_ids.h"
#include "app/resources.h"
#include "app/settings_dialogs.h"
#include "controls/image_resources.h"
#include "platform/texts.h"
#include "support/kept_hebrew.h"
#include "support/printed_ids.h"
#include "support/temp_folder.h"

namespace orelin {
namespace {

// A file that cannot be opened gives an empty array instead of an error, so the caller's parser
// decides what a missing resource means.
QByteArray Resource(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every text of resources/ as it is written there (in English), with where it stands.
std::vector<std::pair<QString, QString>> EveryResourceText() {
  // Repeated texts stay in the list, each with its own place, so a failure names every spot that
  // uses the text.
  std::vector<std::pair<QString, QString>> texts;
  const QDir dialogs(QStringLiteral(":/dialogs"));
  for (const QString& name : dialogs.entryList({QStringLiteral("*.json")}, QDir::Files)) {
    for (const DialogTemplate& dialog : ParseDialogTemplates(Resource(dialogs.filePath(name)))) {
      const QString where = QStringLiteral("template %1").arg(static_cast<int>(dialog.id));
      texts.emplace_back(dialog.caption, where);
      for (const TemplateItem& item : dialog.items) {
        // The text of a bitmap item is left out and so needs no counterpart; column headings are
        // taken whatever the kind.
        if (item.kind != ControlKind::staticBitmap) texts.emplace_back(item.text, where);
        for (const QString& heading : item.columns)
          texts.emplace_back(heading, where);
      }
    }
  }
  const QDir menus(QStringLiteral(":/menus"));
  for (const QString& name : menus.entryList({QStringLiteral("*.json")}, QDir::Files)) {
    const std::optional<MenuResource> menu = ParseMenu(Resource(menus.filePath(name)));
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a
    // function that returns one. A menu that does not parse fails the test, and the loop goes on
    // to the next.
    EXPECT_TRUE(menu) << name.toStdString();
    if (!menu) continue;
    // A std::function has a name the lambda can capture and call again, which a plain auto lambda
    // lacks. An item is added before its submenu: one item with two entries below it gives three
    // texts, all marked with the id of the same menu.
    const std::function<void(const std::vector<MenuItem>&)> walk =
        [&](const std::vector<MenuItem>& items) {
          for (const MenuItem& item : items) {
            texts.emplace_back(item.text, QStringLiteral("menu %1").arg(menu->id));
            walk(item.items);
          }
        };
    walk(menu->items);
  }
  const QJsonArray strings =
      QJsonDocument::fromJson(Resource(QStringLiteral(":/strings.json")))["strings"].toArray();
  for (const QJsonValue& entry : strings)
    texts.emplace_back(entry["text"].toString(),
                       QStringLiteral("string %1").arg(entry["id"].toInt()));
  for (const QString& text : QtTextsShown())
    texts.emplace_back(text, QStringLiteral("Qt"));
  return texts;
}

// The range also holds a few punctuation marks, such as sof pasuq (U+05C3), and these count as
// points here too. The letters start at U+05D0, beyond its end.
bool IsPointOrAccent(QChar c) {
  // Hebrew vowel points and cantillation marks, U+0591 to U+05C7 (the maqaf U+05BE is a
  // hyphen, not a point).
  return c.unicode() >= 0x0591 && c.unicode() <= 0x05C7 && c.unicode() != 0x05BE;
}

class WindowLanguageTest : public ::testing::Test {
 protected:
  // Runs even when an ASSERT ends a test early, so a test that leaves Hebrew applied does not pass
  // it on to the next.
  ~WindowLanguageTest() override { ApplyWindowLanguage(Language::english); }
};

TEST_F(WindowLanguageTest, EveryTextOfTheWindowHasAHebrewCounterpartWithoutVowelPoints) {
  const auto texts = EveryResourceText();
  ASSERT_FALSE(texts.empty());
  for (const auto& [english, where] : texts) {
    if (!NeedsWindowTranslation(english)) continue;
    // The lookup takes the text without its outer blanks, since headings such as "Date:   " carry
    // padding.
    const QString hebrew = TranslatedWindowText(english.trimmed(), Language::hebrew);
    EXPECT_FALSE(hebrew.isEmpty())
        << where.toStdString() << ": \"" << english.toStdString() << "\" has no Hebrew counterpart";
    EXPECT_FALSE(std::any_of(hebrew.begin(), hebrew.end(), IsPointOrAccent))
        << hebrew.toStdString();
  }
}

// Every Hebrew text of the window reads word for word as its table had it before the texts
// moved to the catalogs.
TEST_F(WindowLanguageTest, EveryHebrewTextOfTheWindowIsKept) {
  const auto rows = KeptHebrewRows("window.tsv");
  // Without this floor an empty or cut-off table would pass, as the loop below would have little
  // or nothing to compare.
  ASSERT_GT(rows.size(), 150u);
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), 2u);
    EXPECT_EQ(TranslatedWindowText(QString::fromStdString(row[0]), Language::hebrew).toStdString(),
              row[1])
        << row[0];
  }
}

TEST_F(WindowLanguageTest, OnlyTextsWithLettersNeedACounterpart) {
  const struct {
    const char* text;
    bool needs;
  } cases[] = {{"5762", false},   {"<", false}, {" ", false},   {"", false},
               {"<<< Hag", true}, {"OK", true}, {"עברית", true}};
  for (const auto& c : cases)
    EXPECT_EQ(NeedsWindowTranslation(QString::fromUtf8(c.text)), c.needs) << c.text;
}

// In Hebrew the templates, menus and strings read from then on, Qt's own buttons, the locale
// and the layout direction all change; English brings every one of them back.
TEST_F(WindowLanguageTest, HebrewReachesEveryKindOfTextAndEnglishBringsThemBack) {
  // Builds or loads everything afresh at each call, since a switch is checked on what is read
  // after it, not on objects made before. The order of this list is the order of the expected
  // values below.
  const auto shown = [] {
    const DialogTemplate omer = *LoadDialogTemplate(res::kOmerPortrait);
    const TemplateItem& list = omer.items.front();
    QMessageBox box(QMessageBox::Question, QString(), QString(),
                    QMessageBox::Ok | QMessageBox::Retry);
    return std::vector<QString>{LoadDialogTemplate(res::kOptionsPortrait)->caption,
                                list.columns.at(1),
                                LoadMenu(res::kMainMenu)->items.front().text,
                                ResourceString(res::kStrReplace),
                                box.button(QMessageBox::Ok)->text(),
                                box.button(QMessageBox::Retry)->text(),
                                WindowText(QStringLiteral("no such text")),
                                QLocale().monthName(12)};
  };
  ApplyWindowLanguage(Language::hebrew);
  EXPECT_EQ(AppliedWindowLanguage(), Language::hebrew);
  EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(PictureLanguage(), Language::hebrew);
  // The heading keeps the blanks that give its column its width.
  EXPECT_EQ(shown(), (std::vector<QString>{"אפשרויות", "תאריך:   ", "מעבר אל...", "החלפה", "אישור",
                                           "ניסיון נוסף", "no such text", "דצמבר"}));

  ApplyWindowLanguage(Language::english);
  EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
  EXPECT_EQ(PictureLanguage(), Language::english);
  const std::vector<QString> english = shown();
  EXPECT_EQ(english.at(0), "Options");
  EXPECT_EQ(english.at(1), "Date:   ");
  EXPECT_EQ(english.at(2), "Go To...");
  EXPECT_EQ(english.at(3), "Replace");
  EXPECT_EQ(english.at(4), "OK");
  // The English month name is not pinned down; it need only differ from the Hebrew one.
  EXPECT_NE(english.at(7), "דצמבר");
}

TEST_F(WindowLanguageTest, TheLanguageIsTheSettingsOrTheDesktops) {
  TempFolder folder;
  RegistryStore store(folder / "registry.sqlite3");
  EXPECT_EQ(WindowLanguage(store), DesktopLanguage());
  ASSERT_TRUE(SaveLanguageSetting(store, "he"));
  EXPECT_EQ(WindowLanguage(store), Language::hebrew);
  ASSERT_TRUE(SaveLanguageSetting(store, "en"));
  EXPECT_EQ(WindowLanguage(store), Language::english);
}

// Every Hebrew letter the window writes is in the faces its controls ask for, the proportional
// one and the monospaced one of the settings dialogs: none falls back to a box.
TEST_F(WindowLanguageTest, TheWindowsFacesHaveEveryHebrewLetterItWrites) {
  // One long string of all the translations, repeats included; only its single characters matter.
  QString letters;
  for (const auto& [english, where] : EveryResourceText())
    letters += TranslatedWindowText(english.trimmed(), Language::hebrew);
  DialogTemplate monospaced;
  monospaced.fontFamily = QStringLiteral("Courier New");
  for (const QFont& font :
       {OrientedDialog::ScreenFont(12), OrientedDialog::DialogFont(monospaced, 1.0)}) {
    // Asks for the face Qt picks for Hebrew with this font, so the check falls on the face that
    // would draw the letters.
    const QRawFont raw = QRawFont::fromFont(font, QFontDatabase::Hebrew);
    ASSERT_TRUE(raw.isValid()) << font.families().join(',').toStdString();
    for (const QChar c : letters) {
      // Digits, blanks, punctuation and Latin letters in the translations are passed over.
      if (c.script() != QChar::Script_Hebrew) continue;
      EXPECT_TRUE(raw.supportsCharacter(c))
          << raw.familyName().toStdString() << " lacks U+" << std::hex << int{c.unicode()};
    }
  }
}

// Templates with places of their own run right to left as a layout would: every control at the
// mirror image of its English place, so the date picker's week starts at the right.
TEST_F(WindowLanguageTest, TemplateDialogsMirrorTheirPlacesRightToLeft) {
  const CivilDateTime day = CivilDateTime::FromParts(2026, 12, 15, 0, 0);
  std::map<QString, QRect> englishPlaces;
  int englishWidth = 0;
  {
    // The English dialog lives only in this block; its places are kept by object name, to be
    // compared after the switch.
    DatePickerDialog english(day, HebrewCalendar(CalendarSchedule::israel));
    english.show();
    englishWidth = english.width();
    // Direct children only, because a geometry is relative to the parent and the mirroring below
    // is reckoned from the dialog's width.
    for (QWidget* control : english.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (control->objectName().startsWith(QStringLiteral("control")))
        englishPlaces[control->objectName()] = control->geometry();
    }
  }
  const ScopedWindowLanguage hebrew(Language::hebrew);
  DatePickerDialog mirrored(day, HebrewCalendar(CalendarSchedule::israel));
  mirrored.show();
  ASSERT_EQ(mirrored.width(), englishWidth);
  EXPECT_EQ(mirrored.layoutDirection(), Qt::RightToLeft);
  EXPECT_GT(englishPlaces.size(), 42U);
  for (const auto& [name, place] : englishPlaces) {
    const QWidget* twin = mirrored.findChild<QWidget*>(name);
    ASSERT_TRUE(twin) << name.toStdString();
    // The gap on the left becomes the gap on the right. In a dialog 300 wide, a control at x 10
    // and 40 wide belongs at 300 - 10 - 40 = 250, which leaves 10 to its right; height, width and
    // y stay the same.
    EXPECT_EQ(twin->geometry(), QRect(englishWidth - place.x() - place.width(), place.y(),
                                      place.width(), place.height()))
        << name.toStdString();
  }
  const auto x = [&mirrored](ControlId id) { return mirrored.Control(id)->geometry().x(); };
  EXPECT_GT(x(res::kPickerHeadings[0]), x(res::kPickerHeadings[6]));  // Sunday right of Saturday
  EXPECT_GT(x(res::kPickerPreviousMonth), x(res::kPickerNextMonth));
}

// Options' language list offers every language; the one chosen is stored by OK, and the
// window built in the stored language speaks it.
TEST_F(WindowLanguageTest, OptionsChoosesAnyLanguageAndTheWindowSpeaksIt) {
  TempFolder folder;
  RegistryStore store(folder / "registry.sqlite3");
  for (const LanguageForm& form : Languages()) {
    SCOPED_TRACE(std::string(form.code));
    // Saved anew in each pass, so that the language stored by the pass before does not decide the
    // row the list opens on.
    ASSERT_TRUE(SaveLanguageSetting(store, ""));
    {
      OptionsDialog dialog(store);
      dialog.show();
      auto* list = dialog.ControlAs<QComboBox>(res::kLanguageBox);
      ASSERT_TRUE(list);
      // One row more than there are languages: row 0 belongs to none of them and is the one
      // selected at the start.
      ASSERT_EQ(list->count(), static_cast<int>(Languages().size()) + 1);
      EXPECT_EQ(list->currentIndex(), 0);
      EXPECT_EQ(list->accessibleName(), "Language");
      // Rows are found by the language code kept as their data. findData gives -1 when there is no
      // such row, so the check for more than 0 rules out both a missing language and row 0.
      const int row = list->findData(QString::fromUtf8(form.code.data(), form.code.size()));
      ASSERT_GT(row, 0);
      // Each language is listed by its name in that language itself, whatever language the window
      // speaks.
      EXPECT_EQ(list->itemText(row).toStdString(), TrIn(form.language, "language", form.name));
      list->setCurrentIndex(row);
      dialog.accept();
    }
    EXPECT_EQ(LoadLanguageSetting(store), form.code);
    // Must come before the second dialog is built, which takes its title and direction from the
    // language applied at that time.
    const ScopedWindowLanguage spoken(WindowLanguage(store));
    OptionsDialog again(store);
    EXPECT_EQ(again.windowTitle().toStdString(), Tr(form.language, "Options"));
    EXPECT_EQ(again.layoutDirection(), form.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    EXPECT_EQ(again.ControlAs<QComboBox>(res::kLanguageBox)->currentText().toStdString(),
              TrIn(form.language, "language", form.name));
  }
}

}  // namespace
}  // namespace orelin
