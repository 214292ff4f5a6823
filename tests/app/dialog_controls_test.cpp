/*
 * Checks how typed numbers and printed dates follow the user's locale. The number test fills a
 * field under a German default and gathers the refusals in a recording notifier; the date test
 * words one day under two English locales and then takes it to a QDate and back. Both change the
 * default locale of the whole process, so each change is bound to a scope.
 */
#include "app/dialog_controls.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QWidget>

#include "platform/notifier.h"

namespace orelin {
namespace {

// Sets the default locale for one test.
class ScopedLocale {
 public:
  explicit ScopedLocale(const QLocale& locale) { QLocale::setDefault(locale); }
  ~ScopedLocale() { QLocale::setDefault(previous_); }

 private:
  // Members are built before the constructor body runs, so this default-made QLocale still takes
  // the old default, which the destructor puts back.
  QLocale previous_;
};

TEST(NumberFieldTest, TakesTheLocaleSeparatorAndThePointAndSaysWhyItRefuses) {
  const ScopedLocale german(QLocale(QLocale::German, QLocale::Germany));
  RecordingNotifier notifier;
  const ScopedNotifier scoped(notifier);
  QWidget window;
  window.setWindowTitle("Enter Location");
  auto* field = new NumberField(&window);
  field->SetRule(NumberRule{false, -90.0, 90.0});

  field->SetValue(31.7767);
  EXPECT_EQ(field->text(), "31,7767");
  EXPECT_EQ(field->Read(), 31.7767);
  field->setText("31.5");
  EXPECT_EQ(field->Read(), 31.5);
  EXPECT_TRUE(notifier.messages.empty());

  for (const char* refused : {"", "nan", "inf", "91"}) {
    field->setText(refused);
    EXPECT_FALSE(field->Read()) << refused;
  }
  // One message for each refused text, in the order typed, so index 3 belongs to "91".
  ASSERT_EQ(notifier.messages.size(), 4u);
  EXPECT_EQ(notifier.messages[0].text, "Please enter a number.");
  EXPECT_EQ(notifier.messages[0].caption, "Enter Location");
  EXPECT_EQ(notifier.messages[1].text, "\"nan\" is not a number.");
  EXPECT_EQ(notifier.messages[3].text, "Please enter a number between -90 and 90.");
  // The refused text stays for the user to mend, selected.
  EXPECT_EQ(field->selectedText(), "91");
}

TEST(LocaleDatesTest, WindowTextsUseTheUsersShortDate) {
  const CivilDateTime date = CivilDateTime::FromParts(2024, 10, 3);
  {
    const ScopedLocale british(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(LocaleShortDate(date), "03/10/2024");
  }
  {
    const ScopedLocale american(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(LocaleShortDate(date), "10/3/24");
  }
  EXPECT_EQ(FromQDate(ToQDate(date)), date);
  EXPECT_FALSE(FromQDate(QDate()).IsValid());
}

}  // namespace
}  // namespace orelin
