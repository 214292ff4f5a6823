#include "print/page_painter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>

namespace orelin {
namespace {

// A month whose first day is crowded far past what its square holds, beside empty days.
MonthPage CrowdedMonth(Language language) {
  MonthPage month;
  month.language = language;
  month.title = "Crowded";
  month.firstColumn = 0;
  month.rowCount = 5;
  for (int day = 1; day <= 30; ++day) {
    MonthCell cell;
    cell.civilDay = day;
    month.cells.push_back(cell);
  }
  MonthCell& crowded = month.cells.front();
  crowded.hebrewDay = "28";
  crowded.hebrewMonth = "Tishri";
  for (int i = 0; i < 12; ++i)
    crowded.events.push_back("Pessah - Hol Hamoed - day 4 with a much longer name");
  crowded.events.push_back("Averyveryveryverylongwordwithoutanyroomtobreakitanywhere");
  crowded.portion = "A'hare-Mot Kedoshim PinHas, Shabbat HaGadol";
  crowded.candles = "Candles after 7:56p";
  crowded.personal = {"Grandmother's yahrzeit", "Uncle's birthday"};
  return month;
}

// A time keeps its mark on its line: the space between them is one that never breaks.
TEST(MonthPainterTest, ATimeAndItsMarkStayTogether) {
  const std::pair<QString, QString> cases[] = {
      {QString::fromUtf8("הדלקת נרות 18:30:10 אחה״צ"),
       QString::fromUtf8("הדלקת נרות 18:30:10\u00A0אחה״צ")},
      {QString::fromUtf8("צאת החג 7:56 אחה״צ ואילך"),
       QString::fromUtf8("צאת החג 7:56\u00A0אחה״צ ואילך")},
      {"Candles after 7:56p", "Candles after 7:56p"},
      {"Day 12 of 40", "Day 12 of 40"},
      {"Ends 7:56 ", "Ends 7:56 "}};
  for (const auto& [text, joined] : cases)
    EXPECT_EQ(JoinTimesToMarks(text), joined) << text.toStdString();
}

// Whether every pixel of the rectangle is white.
bool IsBlank(const QImage& image, const QRect& rect) {
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      if (image.pixelColor(x, y) != Qt::white) return false;
    }
  }
  return true;
}

TEST(MonthPainterTest, CrowdedSquareNeverDrawsIntoItsNeighbours) {
  for (Language language : {Language::english, Language::hebrew}) {
    SCOPED_TRACE(language == Language::hebrew ? "right to left" : "left to right");
    const MonthPage month = CrowdedMonth(language);
    QImage image(1400, 1000, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QRectF page(0, 0, image.width(), image.height());
    const double mm = 4.0;
    {
      QPainter painter(&image);
      PaintMonthPage(painter, page, mm, month);
    }
    const MonthGeometry geometry = MonthGeometryOf(page, mm, month);
    // Below the day numbers, the squares right of day 1 and under it hold nothing: any ink there
    // came over the line from the crowded square.
    for (const auto& [row, column] : {std::pair{0, 1}, std::pair{1, 0}}) {
      const QRect square = geometry.Square(row, column).toAlignedRect();
      const QRect body = square.adjusted(4, static_cast<int>(9 * mm), -4, -4);
      EXPECT_TRUE(IsBlank(image, body)) << row << ',' << column;
    }
    // The crowded square itself is written in.
    const QRect crowded = geometry.Square(0, 0).toAlignedRect().adjusted(4, 4, -4, -4);
    EXPECT_FALSE(IsBlank(image, crowded));
  }
}

// On screen, as the window shrinks, a square's text keeps the least size: the day's learning
// gives way first, and only a square with none of it left is cut, its lines never below the
// least size.
TEST(MonthPainterTest, OnScreenTheLearningGivesWayBeforeASquareIsCut) {
  MonthPage month = CrowdedMonth(Language::english);
  MonthCell& day = month.cells.front();
  day.events = {"Pessah - Hol Hamoed - day 4"};
  day.omer = "Omer 19";
  day.personal.clear();
  day.learning = {"Berakhot 12",        "Peah 3",         "Berakhot 2:3-4", "Joshua 7",
                  "Hilchot Teshuvah 3", "Tehillim 35-38", "Avot 3"};
  const MonthLettering lettering{.text = 18.0, .smallest = 11.0};
  struct Seen {
    QSize page;
    bool learningLeftOut;
    bool cut;
    std::size_t learningShown;
  };
  std::vector<Seen> seen;
  for (QSize page : {QSize(2400, 2400), QSize(1400, 1100), QSize(1000, 800), QSize(800, 640),
                     QSize(640, 480), QSize(480, 400)}) {
    QImage image(page, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const MonthLetteringUsed used =
        PaintMonthPage(painter, QRectF(QPointF(0, 0), QSizeF(page)), 4.0, month, &lettering);
    EXPECT_GE(used.smallestText, 11.0) << page.width();
    const bool cut = std::find(used.cutSquares.begin(), used.cutSquares.end(), std::pair{0, 0}) !=
                     used.cutSquares.end();
    const auto leftOut = std::find_if(used.learningInTooltip.begin(), used.learningInTooltip.end(),
                                      [](const LearningLeftOut& square) {
                                        return square.square == std::pair{0, 0};
                                      });
    const bool someLeftOut = leftOut != used.learningInTooltip.end();
    seen.push_back({page, someLeftOut, cut, someLeftOut ? leftOut->shown : day.learning.size()});
  }
  EXPECT_FALSE(seen.front().learningLeftOut || seen.front().cut) << "a large square holds it all";
  EXPECT_TRUE(seen.back().learningLeftOut && seen.back().cut) << "a small one holds little";
  for (std::size_t i = 1; i < seen.size(); ++i) {
    const Seen& larger = seen[i - 1];
    const Seen& now = seen[i];
    EXPECT_TRUE(!now.cut || now.learningShown == 0) << now.page.width() << ": cut with learning";
    EXPECT_LE(now.learningShown, larger.learningShown) << now.page.width();
    // Every chosen schedule, the first alone, or none.
    EXPECT_TRUE(now.learningShown <= 1 || now.learningShown == day.learning.size());
  }
  // Somewhere between, the square holds its own texts whole with its learning in the tooltip.
  EXPECT_TRUE(std::any_of(seen.begin(), seen.end(),
                          [](const Seen& s) { return s.learningLeftOut && !s.cut; }));
}

TEST(MonthPainterTest, SquaresFillTheGridAndAClickFindsItsSquare) {
  MonthPage month = CrowdedMonth(Language::english);
  month.rowCount = 6;
  const QRectF page(10, 20, 700, 500);
  const MonthGeometry geometry = MonthGeometryOf(page, 2.0, month);
  EXPECT_DOUBLE_EQ(geometry.Square(5, 6).right(), page.right());
  EXPECT_NEAR(geometry.Square(5, 6).bottom(), geometry.grid.bottom(), 1e-9);
  EXPECT_LT(geometry.grid.bottom(), geometry.footer.top());
  EXPECT_EQ(geometry.SquareAt(geometry.Square(2, 3).center()), (std::pair{2, 3}));
  EXPECT_EQ(geometry.SquareAt(geometry.title.center()), std::nullopt);
  // A Hebrew page puts Sunday on the right.
  month.language = Language::hebrew;
  const MonthGeometry hebrew = MonthGeometryOf(page, 2.0, month);
  EXPECT_DOUBLE_EQ(hebrew.Square(0, 0).right(), page.right());
  EXPECT_EQ(hebrew.SquareAt(hebrew.Square(1, 0).center()), (std::pair{1, 0}));
}

}  // namespace
}  // namespace orelin
