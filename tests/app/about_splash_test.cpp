/*
 * Drives the about box and the splash with simulated clicks, keys and resizes, and checks what
 * they show and what closes them. The about tests share a fixture that opens the box with a
 * recording notifier in place, so a reported key can be read back as a message. The splash tests
 * build their own dialogs, one waiting for the splash to close by itself and one closing it early
 * by each kind of input.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include "app/about_dialog.h"
#include "app/resource_ids.h"
#include "app/splash_dialog.h"
#include "controls/bitmap_button.h"
#include "controls/textured_button.h"
#include "platform/notifier.h"

namespace orelin {
namespace {

// Members are built in the order they are declared and destroyed in reverse, so the notifier is in
// place before the box exists and outlasts it. The constructor's body runs after all three are
// built.
class AboutDialogTest : public ::testing::Test {
 protected:
  AboutDialogTest() { about.show(); }
  RecordingNotifier notifier;
  ScopedNotifier scoped{notifier};
  AboutDialog about;
};

TEST_F(AboutDialogTest, ShowsTheNameAndVersionOnAMetalButton) {
  EXPECT_EQ(about.windowTitle(), "Orelin");
  ASSERT_TRUE(about.Button());
  EXPECT_EQ(about.Button()->text(), "Orelin\nv1.15.00");
  EXPECT_EQ(about.Button()->Look(), (TextureLook{MetalTexture, 8, 10, 17, {250, 250, 0}}));
  // The button covers the box.
  EXPECT_TRUE(about.ClientRect().contains(about.Button()->geometry()));
  // Whole-number arithmetic: the button must be taller than nine tenths of the box.
  EXPECT_GT(about.Button()->height(), about.height() * 9 / 10);
}

TEST_F(AboutDialogTest, TapOnTheButtonClosesTheBox) {
  QTest::mouseClick(about.Button(), Qt::LeftButton);
  EXPECT_FALSE(about.isVisible());
  EXPECT_TRUE(notifier.messages.empty());
}

// The message carries the key's Windows code in hexadecimal without leading zeros: Return is 0x0D
// and is reported as "D", F1 is 0x70 and is reported as "70".
TEST_F(AboutDialogTest, AKeyIsReportedAndClosesTheBox) {
  struct Case {
    Qt::Key key;
    const char* message;
  };
  const Case cases[] = {{Qt::Key_Up, "Key 26 down (1)"},
                        {Qt::Key_A, "Key 41 down (1)"},
                        {Qt::Key_Return, "Key D down (1)"},
                        {Qt::Key_F1, "Key 70 down (1)"}};
  for (const Case& c : cases) {
    // Each key closes the box it is sent to, so each case needs a box of its own.
    AboutDialog box;
    box.show();
    notifier.messages.clear();
    QTest::keyPress(box.Button(), c.key);
    ASSERT_EQ(notifier.messages.size(), 1u) << c.message;
    EXPECT_EQ(notifier.messages[0], (RecordingNotifier::Message{c.message, ""}));
    EXPECT_FALSE(box.isVisible()) << c.message;
  }
}

TEST_F(AboutDialogTest, ReleaseOfTheKeyThatOpenedTheBoxIsNoKeyOfItsOwn) {
  // Only a release is sent, as when Return was pressed in the window that opened the box and let
  // go in this one.
  QTest::keyRelease(about.Button(), Qt::Key_Return);
  EXPECT_TRUE(notifier.messages.empty());
  EXPECT_TRUE(about.isVisible());
}

TEST_F(AboutDialogTest, TurningLaysTheBoxOutAgain) {
  // Wider than high picks the landscape template, and 480 by 640 below picks the portrait one.
  about.resize(640, 480);
  EXPECT_EQ(about.AppliedTemplate(), res::kAboutLandscape);
  EXPECT_TRUE(about.ClientRect().contains(about.Button()->geometry()));
  EXPECT_GT(about.Button()->width(), about.width() * 9 / 10);
  about.resize(480, 640);
  EXPECT_EQ(about.AppliedTemplate(), res::kAboutPortrait);
}

TEST(VirtualKeyCodeTest, KeysHaveTheirWindowsCodes) {
  // Letters and digits have their ASCII codes, the function keys count up from F1 at 0x70 (F12 is
  // 0x70 + 11 = 0x7B), and a key without a code gives 0.
  const std::pair<int, int> cases[] = {
      {Qt::Key_Up, 0x26},     {Qt::Key_Down, 0x28},  {Qt::Key_Left, 0x25},
      {Qt::Key_Z, 0x5A},      {Qt::Key_5, 0x35},     {Qt::Key_F12, 0x7B},
      {Qt::Key_Escape, 0x1B}, {Qt::Key_Space, 0x20}, {Qt::Key_unknown, 0}};
  for (auto [qtKey, code] : cases)
    EXPECT_EQ(VirtualKeyCode(qtKey), code) << qtKey;
}

TEST(SplashDialogTest, ShowsItsPictureInOneLayoutAndClosesAfterTwoSeconds) {
  SplashDialog splash;
  auto* button = splash.ControlAs<BitmapButton>(res::kWholeDialogButton);
  ASSERT_TRUE(button);
  EXPECT_EQ(button->NormalBitmap(), res::kSplashBitmap);
  splash.show();
  // This size is wider than high, yet the splash must keep its single template.
  splash.resize(700, 400);
  EXPECT_EQ(splash.AppliedTemplate(), res::kSplash);
  // The wait ends as soon as the splash is hidden; 4000 ms is only its upper limit.
  EXPECT_TRUE(QTest::qWaitFor([&splash] { return !splash.isVisible(); }, 4000));
  EXPECT_EQ(splash.result(), 1);
}

// The splash stands over a window that is already usable; the first click or key closes it,
// wherever it goes, and a key that closes it reaches nothing else.
TEST(SplashDialogTest, AClickOrAKeyAnywhereClosesItEarly) {
  enum class Input { clickOnSplash, clickOnWindow, keyToWindow };
  for (Input input : {Input::clickOnSplash, Input::clickOnWindow, Input::keyToWindow}) {
    // A new window and splash for each input, because each input ends with the splash closed and a
    // letter in the field.
    QWidget window;
    window.resize(400, 300);
    auto* field = new QLineEdit(&window);
    window.show();
    // The field has the focus, so a key the splash let through would show up as text in it.
    field->setFocus();
    SplashDialog splash(&window);
    splash.ShowOver(window);
    ASSERT_TRUE(splash.isVisible());
    EXPECT_FALSE(splash.isModal());
    EXPECT_EQ(splash.frameGeometry().center(), window.frameGeometry().center());
    switch (input) {
      case Input::clickOnSplash:
        QTest::mouseClick(splash.Control(res::kWholeDialogButton), Qt::LeftButton);
        break;
      case Input::clickOnWindow:
        QTest::mouseClick(field, Qt::LeftButton);
        break;
      case Input::keyToWindow:
        QTest::keyClick(field, Qt::Key_A);
        break;
    }
    EXPECT_FALSE(splash.isVisible()) << static_cast<int>(input);
    EXPECT_EQ(field->text(), "") << "the key only closed the splash";
    // The second key shows that the empty text above came from the splash taking the first one,
    // not from a field that cannot receive keys.
    QTest::keyClick(field, Qt::Key_B);
    EXPECT_EQ(field->text(), "b") << "once it is closed, keys reach the window";
  }
}

}  // namespace
}  // namespace orelin
