#include <gtest/gtest.h>

#include <QEnterEvent>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <set>

#include "controls/bitmap_button.h"
#include "controls/hover_button.h"
#include "controls/image_resources.h"
#include "controls/textured_button.h"

namespace orelin {
namespace {

// Delivers the event straight to the widget, so the result does not depend on where the real
// pointer is. sendEvent returns after the widget has handled it, and callers can check the state
// at once.
void Enter(QWidget& widget) {
  const QPointF inside(widget.width() / 2.0, widget.height() / 2.0);
  QEnterEvent event(inside, inside, widget.mapToGlobal(inside));
  QApplication::sendEvent(&widget, &event);
}

void Leave(QWidget& widget) {
  QEvent event(QEvent::Leave);
  QApplication::sendEvent(&widget, &event);
}

// The window outlives the test body. Buttons declared on the stack of a test are destroyed first
// and take themselves off their parent; otherwise the window would delete objects it did not
// allocate.
class ButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(300, 200);
    window.show();
  }
  QWidget window;
};

TEST_F(ButtonTest, OnlyFlatButtonsLightUpUnderThePointer) {
  // Left at its defaults, since a new HoverButton is flat.
  HoverButton flat(&window);
  HoverButton raised(&window);
  raised.SetFlatLook(false, Redraw::now);
  for (HoverButton* button : {&flat, &raised}) {
    button->setGeometry(10, 10, 80, 30);
    button->show();
    Enter(*button);
  }
  EXPECT_TRUE(flat.IsHovered());
  EXPECT_FALSE(raised.IsHovered());
  Leave(flat);
  EXPECT_FALSE(flat.IsHovered());
}

TEST_F(ButtonTest, HoverEndsWhenTheButtonIsDisabledOrLosesFocus) {
  HoverButton button(&window);
  HoverButton other(&window);
  button.show();
  other.show();
  Enter(button);
  button.setEnabled(false);
  EXPECT_FALSE(button.IsHovered());

  // A disabled button ends its hover for good: it needs a new Enter after being enabled again.
  button.setEnabled(true);
  button.setFocus();
  Enter(button);
  // Without hover at this point the last check would pass and prove nothing.
  ASSERT_TRUE(button.IsHovered());
  // Sent by hand, because real focus changes depend on the window being active, which a test run
  // cannot count on.
  QFocusEvent focusOut(QEvent::FocusOut);
  QApplication::sendEvent(&button, &focusOut);
  EXPECT_FALSE(button.IsHovered());
}

TEST_F(ButtonTest, IconPlacementAcceptsOnlyLeftAboveAndRight) {
  HoverButton button(&window);
  for (int placement : {0, 1, 2}) {
    EXPECT_TRUE(button.SetIconPlacement(placement, Redraw::now));
    EXPECT_EQ(button.GetIconPlacement(), placement);
  }
  // A refused value leaves the old one in place, here 2 from the last round of the loop above.
  for (int placement : {3, -1, 255}) {
    EXPECT_FALSE(button.SetIconPlacement(placement, Redraw::now));
    EXPECT_EQ(button.GetIconPlacement(), 2);
  }
}

TEST_F(ButtonTest, TwoQuickTapsAreTwoClicks) {
  HoverButton button(&window);
  button.setGeometry(10, 10, 80, 30);
  button.show();
  QSignalSpy clicks(&button, &QAbstractButton::clicked);
  // What the window system sends for two quick taps: the second press is a double click.
  const QPoint middle = button.rect().center();
  QTest::mousePress(&button, Qt::LeftButton, {}, middle);
  QTest::mouseRelease(&button, Qt::LeftButton, {}, middle);
  // Built by hand so that exactly one event stands in for the second press. The button has to
  // treat it as a press, or the release after it would complete no click and the count would stay
  // at 1.
  QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(middle),
                          QPointF(button.mapToGlobal(middle)), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
  QApplication::sendEvent(&button, &doubleClick);
  QTest::mouseRelease(&button, Qt::LeftButton, {}, middle);
  EXPECT_EQ(clicks.count(), 2);
}

TEST_F(ButtonTest, ToggleButtonFlipsOnEveryClick) {
  HoverButton button(&window);
  button.setCheckable(true);
  button.setGeometry(10, 10, 80, 30);
  button.show();
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_TRUE(button.isChecked());
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_FALSE(button.isChecked());
}

TEST_F(ButtonTest, DropMenuOpensBelowTheButtonOnClick) {
  HoverButton button(&window);
  button.setGeometry(10, 10, 80, 30);
  button.show();
  auto menu = std::make_unique<QMenu>();
  // SetDropMenu takes ownership, so a plain pointer is kept for the timer; it stays valid as long
  // as the button holds the menu.
  QMenu* shown = menu.get();
  menu->addAction(QStringLiteral("One"));
  button.SetDropMenu(std::move(menu), Redraw::now);
  QPoint openedAt;
  // The menu runs its own loop; look at it from inside and close it.
  QTimer::singleShot(0, [&] {
    openedAt = shown->pos();
    shown->close();
  });
  QTest::mouseClick(&button, Qt::LeftButton);
  // The menu's top edge covers the button's last row of pixels: with a height of 30 it opens at
  // local y 29, not 30.
  EXPECT_EQ(openedAt, button.mapToGlobal(QPoint(0, button.height() - 1)));
}

// The colour that a textured button shows in the middle of its face.
QRgb FaceColour(QWidget& button) {
  // grab paints the widget into a pixmap, so this reads what the button draws now, not an image it
  // has stored.
  return button.grab().toImage().pixel(button.width() / 2, button.height() / 2);
}

TEST_F(ButtonTest, TexturedButtonDrawsTheHoverImageOnlyWhileHovered) {
  TexturedButton button(&window);
  button.setGeometry(10, 10, 120, 40);
  button.show();
  button.SetTexture({.texture = MetalTexture,
                     .highlightPercent = 60,
                     .tintPercent = 17,
                     .textureColor = {250, 250, 0}});
  // The centre of 120 x 40, the same point that FaceColour reads.
  const QPoint middle(60, 20);
  const QRgb normal = button.NormalImage().pixel(middle);
  const QRgb hover = button.HoverImage().pixel(middle);
  // Guards the two checks below: if both images had one colour here, they could not tell which was
  // drawn.
  ASSERT_NE(normal, hover);
  EXPECT_EQ(FaceColour(button), normal);
  Enter(button);
  EXPECT_EQ(FaceColour(button), hover);
}

TEST_F(ButtonTest, TexturedButtonMakesItsImagesAgainForANewSize) {
  TexturedButton button(&window);
  button.setGeometry(10, 10, 60, 30);
  button.show();
  button.SetTexture({.texture = BumpTexture, .tintPercent = 17, .textureColor = {230, 130, 0}});
  // The images are made in device pixels: at a ratio of 2, a 60 x 30 button has 120 x 60 images.
  EXPECT_EQ(button.NormalImage().size(), QSize(60, 30) * button.devicePixelRatioF());
  button.resize(90, 45);
  EXPECT_EQ(button.NormalImage().size(), QSize(90, 45) * button.devicePixelRatioF());
  EXPECT_EQ(button.HoverImage().size(), button.NormalImage().size());
  // Resizing must keep the look. The 8 and 10 are the defaults of the two fields that SetTexture
  // was not given, the grain and the highlight percent.
  EXPECT_EQ(button.Look(), (TextureLook{BumpTexture, 8, 10, 17, {230, 130, 0}}));
}

TEST_F(ButtonTest, PaletteImageBecomesAPictureTopRowFirst) {
  PaletteImage image;
  image.Create(2, 2);
  image.Colors()[1] = {255, 0, 0};
  image.Colors()[2] = {0, 0, 255};
  // PaletteImage stores its bottom row first and QImage its top row first. A conversion that
  // forgot to turn the rows over would put the red pixel at (0, 1).
  image.SetPixel(0, 0, 1);
  image.SetPixel(1, 1, 2);
  const QImage picture = ToQImage(image);
  EXPECT_EQ(picture.pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(picture.pixel(1, 1), qRgb(0, 0, 255));
  EXPECT_TRUE(ToQImage(PaletteImage{}).isNull());
}

TEST_F(ButtonTest, BitmapButtonShowsItsPressedPictureWhileHeldDown) {
  BitmapButton withPressed(&window);
  withPressed.SetBitmaps(PictureId{152}, PictureId{156});
  BitmapButton plain(&window);
  plain.SetBitmaps(PictureId{153});
  for (BitmapButton* button : {&withPressed, &plain}) {
    button->setGeometry(10, 10, 58, 34);
    button->show();
  }
  EXPECT_EQ(withPressed.ShownBitmap(), PictureId{152});
  withPressed.setDown(true);
  plain.setDown(true);
  EXPECT_EQ(withPressed.ShownBitmap(), PictureId{156});
  EXPECT_EQ(plain.ShownBitmap(), PictureId{153});
}

TEST(ImageResourcesTest, EveryPictureLoadsWithItsShape) {
  std::set<PictureId> ids;
  for (const ImageResource& image : kImageResources) {
    const int id = static_cast<int>(image.id);
    EXPECT_TRUE(ids.insert(image.id).second) << id << " twice";
    const QString path =
        QStringLiteral(":/images/%1.svg")
            .arg(QString::fromUtf8(image.name.data(), static_cast<qsizetype>(image.name.size())));
    QSvgRenderer renderer(path);
    ASSERT_TRUE(renderer.isValid()) << id;
    EXPECT_EQ(renderer.defaultSize(), QSize(image.width, image.height)) << id;
    const QPixmap drawn = RenderImageResource(image.id, QSize(image.width, image.height) * 2, 1.0);
    EXPECT_EQ(drawn.size(), QSize(image.width, image.height) * 2) << id;
  }
  EXPECT_TRUE(RenderImageResource(PictureId{1}, QSize(10, 10), 1.0).isNull());
  EXPECT_EQ(ImageResourceSize(PictureId{197}), QSize(242, 258));
}

// The folder is either empty or ends in a slash: "he/" leads to ":/images/he/NAME.svg". Both parts
// go into one arg call, so a percent sign in the first cannot be taken for a placeholder.
QString PicturePath(const ImageResource& image, const QString& folder = {}) {
  return QStringLiteral(":/images/%1%2.svg")
      .arg(folder, QString::fromUtf8(image.name.data(), static_cast<qsizetype>(image.name.size())));
}

// A file that cannot be opened reads as empty text. The tests below use this to ask whether a
// Hebrew twin exists.
QString FileText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The folder of a language's twins of the pictures with words: none for English.
QString TwinFolder(const LanguageForm& form) {
  if (form.language == Language::english) return {};
  return QString::fromUtf8(form.code.data(), static_cast<qsizetype>(form.code.size())) + '/';
}

// The words of a picture, each line of text as it is written.
QStringList PictureWords(const QString& svg) {
  QStringList words;
  const QRegularExpression text(QStringLiteral("<text[^>]*>([^<]*)</text>"));
  for (auto match = text.globalMatch(svg); match.hasNext();)
    words << match.next().captured(1);
  return words;
}

// At 200% a picture is drawn anew at twice the pixels, from shapes alone: a raster picture
// inside an SVG, or one drawn at the logical size and stretched, would blur.
TEST(ImageResourcesTest, EveryPictureIsDrawnFromShapesAtTheScreensPixelRatio) {
  for (const ImageResource& image : kImageResources) {
    SCOPED_TRACE(std::string(image.name));
    for (const LanguageForm& form : Languages()) {
      const QString folder = TwinFolder(form);
      const QString text = FileText(PicturePath(image, folder));
      EXPECT_FALSE(text.contains(QStringLiteral("<image"))) << folder.toStdString();
    }
    const QSize size(image.width, image.height);
    const QPixmap sharp = RenderImageResource(image.id, size, 2.0);
    EXPECT_EQ(sharp.size(), size * 2);
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
    // Not the small picture stretched: those pixels would come in pairs.
    const QImage stretched = RenderImageResource(image.id, size, 1.0)
                                 .toImage()
                                 .scaled(size * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    EXPECT_NE(sharp.toImage().convertToFormat(stretched.format()), stretched);
  }
}

// A picture with words has a Hebrew twin of its shape, in Hebrew letters; a picture without
// words has none, so that it cannot be forgotten when words are added.
TEST(ImageResourcesTest, EveryPictureWithWordsHasAHebrewTwin) {
  // Matches a Latin letter between a closing bracket and the end tag of the text. Excluding "<"
  // keeps the match inside one element, so tag and attribute names do not count: ">Omer</text>"
  // matches, a font name in the opening tag does not.
  const QRegularExpression latinWord(QStringLiteral(">[^<]*[A-Za-z][^<]*</text>"));
  const QRegularExpression hebrewWord(QStringLiteral(">[^<]*[\\x{05D0}-\\x{05EA}][^<]*</text>"));
  for (const ImageResource& image : kImageResources) {
    const QString english = FileText(PicturePath(image));
    EXPECT_EQ(english.contains(QStringLiteral("<text")), image.kind == PictureKind::words)
        << image.name;
    const QString hebrew = FileText(PicturePath(image, QStringLiteral("he/")));
    // Checked in both directions: words without a twin fail, and so does a twin for a picture
    // without words.
    EXPECT_EQ(!hebrew.isEmpty(), image.kind == PictureKind::words) << image.name;
    if (hebrew.isEmpty()) continue;
    EXPECT_FALSE(hebrew.contains(latinWord)) << image.name;
    EXPECT_TRUE(hebrew.contains(hebrewWord)) << image.name;
    QSvgRenderer renderer(PicturePath(image, QStringLiteral("he/")));
    EXPECT_EQ(renderer.defaultSize(), QSize(image.width, image.height)) << image.name;
  }
}

// Every language has its twin of a picture with words, of the same size, in which none of the
// English words shows (the program's name is a name, and stays where a language writes it in
// Latin letters); and the twin is what a screen in that language draws.
TEST(ImageResourcesTest, EveryPictureWithWordsHasATwinInEveryLanguage) {
  for (const LanguageForm& form : Languages()) {
    if (form.language == Language::english) continue;
    SCOPED_TRACE(std::string(form.code));
    for (const ImageResource& image : kImageResources) {
      const QString twin = FileText(PicturePath(image, TwinFolder(form)));
      EXPECT_EQ(!twin.isEmpty(), image.kind == PictureKind::words) << image.name;
      if (twin.isEmpty()) continue;
      const QStringList words = PictureWords(twin);
      EXPECT_FALSE(words.isEmpty()) << image.name;
      for (const QString& english : PictureWords(FileText(PicturePath(image)))) {
        if (english == QLatin1String("Orelin")) continue;
        EXPECT_FALSE(words.contains(english)) << image.name << ": " << english.toStdString();
      }
      QSvgRenderer renderer(PicturePath(image, TwinFolder(form)));
      EXPECT_EQ(renderer.defaultSize(), QSize(image.width, image.height)) << image.name;
    }
    const QImage english = RenderImageResource(PictureId{149}, QSize(67, 17), 1.0).toImage();
    SetPictureLanguage(form.language);
    const QImage twin = RenderImageResource(PictureId{149}, QSize(67, 17), 1.0).toImage();
    SetPictureLanguage(Language::english);
    EXPECT_NE(twin, english);
  }
}

// Right to left, an arrow is drawn mirrored and a picture without a way (the candles, the
// clock) as it is; in Hebrew, a picture with words is its Hebrew twin.
TEST(ImageResourcesTest, ArrowsMirrorRightToLeftAndWordsTakeTheLanguage) {
  const struct {
    PictureId id;
    bool mirrored;
  } cases[] = {{PictureId{152}, true}, {PictureId{153}, true},  {PictureId{187}, true},
               {PictureId{188}, true}, {PictureId{192}, false}, {PictureId{181}, false},
               {PictureId{189}, false}};
  for (const auto& c : cases) {
    const QSize size = ImageResourceSize(c.id) * 2;
    const QImage ltr = RenderImageResource(c.id, size, 1.0, Qt::LeftToRight).toImage();
    const QImage rtl = RenderImageResource(c.id, size, 1.0, Qt::RightToLeft).toImage();
    EXPECT_NE(ltr, ltr.mirrored(true, false))
        << static_cast<int>(c.id) << ": a symmetric picture proves nothing";
    EXPECT_EQ(rtl, c.mirrored ? ltr.mirrored(true, false) : ltr) << static_cast<int>(c.id);
  }
  const QImage english = RenderImageResource(PictureId{149}, QSize(67, 17), 1.0).toImage();
  SetPictureLanguage(Language::hebrew);
  const QImage hebrew =
      RenderImageResource(PictureId{149}, QSize(67, 17), 1.0, Qt::RightToLeft).toImage();
  const QImage candles = RenderImageResource(PictureId{192}, QSize(32, 32), 1.0).toImage();
  SetPictureLanguage(Language::english);
  EXPECT_NE(hebrew, english);
  EXPECT_NE(hebrew, english.mirrored(true, false));
  EXPECT_EQ(candles, RenderImageResource(PictureId{192}, QSize(32, 32), 1.0).toImage());
  EXPECT_EQ(english, RenderImageResource(PictureId{149}, QSize(67, 17), 1.0).toImage());
}

// Right to left, an icon placed before the caption stands at the right, and one placed after it
// at the left.
TEST_F(ButtonTest, IconsChangeSidesRightToLeft) {
  const auto iconSide = [this](Qt::LayoutDirection direction, int placement) {
    HoverButton button(&window);
    button.setLayoutDirection(direction);
    button.setText(QStringLiteral("  "));  // a caption that draws nothing
    button.resize(200, 40);
    button.SetButtonIcon(PictureId{192}, 32, 32);
    button.SetIconPlacement(placement, Redraw::later);
    const QImage image = button.grab().toImage();
    // The icon's dark outline: the column where it is first met, from the left.
    for (int x = 0; x < image.width(); ++x) {
      for (int y = 0; y < image.height(); ++y) {
        if (qGray(image.pixel(x, y)) < 80) return x < image.width() / 2 ? -1 : 1;
      }
    }
    return 0;
  };
  EXPECT_EQ(iconSide(Qt::LeftToRight, HoverButton::IconLeft), -1);
  EXPECT_EQ(iconSide(Qt::RightToLeft, HoverButton::IconLeft), 1);
  EXPECT_EQ(iconSide(Qt::LeftToRight, HoverButton::IconRight), 1);
  EXPECT_EQ(iconSide(Qt::RightToLeft, HoverButton::IconRight), -1);
}

}  // namespace
}  // namespace orelin
