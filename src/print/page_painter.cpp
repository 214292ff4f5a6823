#include "print/page_painter.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "platform/texts.h"

namespace orelin {
namespace {

// Sizes in millimetres of paper. The smallest text of a square, 2.2 mm high (about 7 points),
// is the least that reads on a sheet hung on a wall; the usual one is 3.6 mm (10 points).
constexpr double kTitleHeight = 17.0;
constexpr double kWeekdayHeight = 7.0;
constexpr double kFooterHeight = 7.0;
constexpr double kGap = 2.0;
constexpr double kPadding = 1.2;
constexpr double kDayNumberHeight = 7.5;
constexpr double kTextLargest = 3.6;
constexpr double kTextSmallest = 2.2;

const QColor kInk(20, 20, 20);
const QColor kGridLine(110, 110, 110);
const QColor kHolyDay(232, 240, 252);
const QColor kFastDay(252, 242, 228);
const QColor kOutside(243, 243, 243);
const QColor kHeading(225, 225, 225);
const QColor kYomTovInk(140, 20, 20);
const QColor kPortionInk(25, 60, 125);
const QColor kOmerInk(90, 90, 90);
const QColor kPersonalInk(0, 100, 40);
const QColor kLearningInk(95, 60, 20);
const QColor kTodayMark(200, 120, 0);
const QColor kShownMark(25, 60, 125);

// The sizes of a month page in the device's pixels: on paper, millimetres of the sheet; on
// screen, multiples of the text's size, so that the letters keep the size the user chose
// whatever the window's.
struct MonthMetrics {
  double title = 0.0;
  double titleLine = 0.0;
  double titleFont = 0.0;
  double hebrewTitleLargest = 0.0;
  double hebrewTitleSmallest = 0.0;
  double placeFont = 0.0;
  double weekdays = 0.0;
  double headingFont = 0.0;
  double footer = 0.0;
  double footerFont = 0.0;
  double gap = 0.0;
  double padding = 0.0;
  double dayNumberHeight = 0.0;
  double dayNumberFont = 0.0;
  double hebrewDayFont = 0.0;
  double textLargest = 0.0;
  double textSmallest = 0.0;
  double line = 0.0;
  double unit = 0.0;  // the small steps: a millimetre of paper
  // On screen, a text that does not fit at the smallest size ends in an ellipsis.
  bool elide = false;
};

MonthMetrics PaperMetrics(double mm) {
  MonthMetrics m;
  m.title = kTitleHeight * mm;
  m.titleLine = 11.0 * mm;
  m.titleFont = 9.0 * mm;
  m.hebrewTitleLargest = 6.5 * mm;
  m.hebrewTitleSmallest = 3.0 * mm;
  m.placeFont = 4.0 * mm;
  m.weekdays = kWeekdayHeight * mm;
  m.headingFont = 4.2 * mm;
  m.footer = kFooterHeight * mm;
  m.footerFont = 3.2 * mm;
  m.gap = kGap * mm;
  m.padding = kPadding * mm;
  m.dayNumberHeight = kDayNumberHeight * mm;
  m.dayNumberFont = 6.0 * mm;
  m.hebrewDayFont = 3.6 * mm;
  m.textLargest = kTextLargest * mm;
  m.textSmallest = kTextSmallest * mm;
  m.line = std::max(1.0, 0.25 * mm);
  m.unit = mm;
  return m;
}

MonthMetrics ScreenMetrics(const MonthLettering& lettering) {
  const double t = lettering.text;
  const double least = std::min(lettering.smallest, t);
  MonthMetrics m;
  m.titleFont = 1.9 * t;
  m.titleLine = 2.5 * t;
  m.hebrewTitleLargest = 1.5 * t;
  m.hebrewTitleSmallest = least;
  m.placeFont = std::max(least, 0.9 * t);
  m.title = m.titleLine + 1.5 * m.placeFont;
  m.headingFont = t;
  m.weekdays = 1.7 * t;
  m.footerFont = std::max(least, 0.9 * t);
  // Two lines: a narrow window wraps the customs rather than shrinking them.
  m.footer = 2.6 * m.footerFont;
  m.gap = 0.3 * t;
  m.padding = 0.3 * t;
  m.dayNumberFont = 1.3 * t;
  m.dayNumberHeight = 1.6 * t;
  m.hebrewDayFont = std::max(least, 0.9 * t);
  m.textLargest = t;
  m.textSmallest = least;
  m.line = 1.0;
  m.unit = 0.25 * t;
  m.elide = true;
  return m;
}

MonthMetrics MetricsOf(double mm, const MonthLettering* screen) {
  return screen ? ScreenMetrics(*screen) : PaperMetrics(mm);
}

QFont FontOf(double pixels, bool bold = false, bool italic = false) {
  QFont font(QStringLiteral("DejaVu Sans"));
  // Sized in pixels, so that a text follows the caller's millimetre scale on paper and on screen
  // alike. Qt refuses a pixel size of zero or less, hence the floor of 1 at very small scales.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

struct Line {
  QString text;
  QColor colour = kInk;
  bool bold = false;
  bool italic = false;
};

constexpr int kWrap = Qt::TextWordWrap;

// The height the lines take at a text size, wrapped into `width`; nothing when a word is wider.
std::optional<double> LinesHeight(QPainter& painter, const std::vector<Line>& lines, double width,
                                  double pixels, int align) {
  double height = 0.0;
  for (const Line& line : lines) {
    painter.setFont(FontOf(pixels, line.bold, line.italic));
    // The rectangle is practically endless downwards, so only the width limits the text and the
    // height that comes back is that of all its wrapped rows.
    const QRectF bounds = painter.boundingRect(QRectF(0, 0, width, 1e7), align | kWrap, line.text);
    // Word wrap never breaks inside a word, so a word that is too long shows as bounds wider than
    // the rectangle. Half a pixel is allowed for rounding.
    if (bounds.width() > width + 0.5) return std::nullopt;
    height += bounds.height();
  }
  return height;
}

// The largest size from `largest` down to `smallest` (pixels) at which the lines fit the
// rectangle, and whether they fit there at all.
std::pair<double, bool> FittedSize(QPainter& painter, const QRectF& rect,
                                   const std::vector<Line>& lines, double largest, double smallest,
                                   int align) {
  double pixels = largest;
  for (;;) {
    const std::optional<double> height = LinesHeight(painter, lines, rect.width(), pixels, align);
    if (height && *height <= rect.height() + 0.5) return {pixels, true};
    if (pixels <= smallest) return {pixels, false};
    pixels = std::max(smallest, pixels * 0.92);
  }
}

// The height and width of a text wrapped into `width`, in the painter's font.
QRectF WrappedBounds(QPainter& painter, const QString& text, double width, int align) {
  return painter.boundingRect(QRectF(0, 0, width, 1e7), align | kWrap, text);
}

// As much of the text as `rows` wrapped lines of `width` hold, ending in an ellipsis where it
// is cut or where `more` lines follow that have no room; the whole text where not even its
// first letter would show before the ellipsis.
QString Elided(QPainter& painter, const QString& text, double width, int rows, int align,
               bool more) {
  const double height = rows * QFontMetricsF(painter.font()).lineSpacing() + 0.5;
  const auto fits = [&](const QString& shown) {
    const QRectF bounds = WrappedBounds(painter, shown, width, align);
    return bounds.height() <= height && bounds.width() <= width + 0.5;
  };
  const QChar ellipsis(0x2026);
  if (const QString whole = more ? text + ellipsis : text; fits(whole)) return whole;
  qsizetype kept = 0;
  qsizetype tooMany = text.size();
  while (tooMany - kept > 1) {
    const qsizetype middle = kept + (tooMany - kept) / 2;
    if (fits(text.left(middle).trimmed() + ellipsis)) {
      kept = middle;
    } else {
      tooMany = middle;
    }
  }
  // An ellipsis alone tells nothing: a number wider than its place shows cut at its edge.
  return kept > 0 ? text.left(kept).trimmed() + ellipsis : text;
}

// Draws the lines one under another at a size; what does not fit is cut at the rectangle's
// edge, or, when `elide`, left out: the last line there is room for, or for the rows of it
// there is room for, ends in an ellipsis, and no line shows only in part.
void DrawLines(QPainter& painter, const QRectF& rect, const std::vector<Line>& lines, double pixels,
               int align, bool elide) {
  painter.save();
  painter.setClipRect(rect);
  double y = rect.top();
  for (std::size_t i = 0; i < lines.size() && y < rect.bottom(); ++i) {
    const Line& line = lines[i];
    painter.setFont(FontOf(pixels, line.bold, line.italic));
    painter.setPen(line.colour);
    const QRectF bounds = WrappedBounds(painter, line.text, rect.width(), align);
    const double room = rect.bottom() - y;
    const bool whole = bounds.height() <= room + 0.5 && bounds.width() <= rect.width() + 0.5;
    const bool last = i + 1 == lines.size();
    const bool nextHasRoom =
        last ||
        QFontMetricsF(FontOf(pixels, lines[i + 1].bold, lines[i + 1].italic)).lineSpacing() <=
            room - bounds.height() + 0.5;
    if (elide && (!whole || !nextHasRoom)) {
      const double lineSpacing = QFontMetricsF(painter.font()).lineSpacing();
      const int rows = static_cast<int>(whole ? std::lround(bounds.height() / lineSpacing)
                                              : std::floor((room + 0.5) / lineSpacing));
      if (rows > 0) {
        painter.drawText(QRectF(rect.left(), y, rect.width(), room), align | kWrap,
                         Elided(painter, line.text, rect.width(), rows, align, !last));
      }
      break;
    }
    painter.drawText(QRectF(rect.left(), y, rect.width(), bounds.height()), align | kWrap,
                     line.text);
    y += bounds.height();
  }
  painter.restore();
}

// Draws the lines at the largest size from `largest` down to `smallest` at which they fit the
// rectangle; answers the size and whether the whole text is shown.
std::pair<double, bool> DrawFitted(QPainter& painter, const QRectF& rect,
                                   const std::vector<Line>& lines, double largest, double smallest,
                                   int align, bool elide = false) {
  if (lines.empty() || rect.width() <= 0 || rect.height() <= 0) return {largest, true};
  const auto [pixels, fits] = FittedSize(painter, rect, lines, largest, smallest, align);
  DrawLines(painter, rect, lines, pixels, align, elide && !fits);
  return {pixels, fits};
}

// Where a text begins and where it ends: the painter's layout direction turns both round on a
// right-to-left page, as it does the texts themselves; only the squares' places are worked out
// here.
constexpr int kLeading = Qt::AlignLeft;
constexpr int kTrailing = Qt::AlignRight;

}  // namespace

QString JoinTimesToMarks(const QString& text) {
  // A clock time, with or without its seconds, and the word after it (a Hebrew "אחה״צ").
  static const QRegularExpression timeThenWord(QStringLiteral("(\\d:\\d\\d(?::\\d\\d)?) (?=\\S)"));
  QString joined = text;
  joined.replace(timeThenWord, QStringLiteral("\\1\u00A0"));
  return joined;
}

namespace {

// The square's lines, with the learning of at most `learningRows` schedules.
std::vector<Line> SquareLines(const MonthCell& cell,
                              std::size_t learningRows = std::numeric_limits<std::size_t>::max()) {
  std::vector<Line> lines;
  for (const std::string& event : cell.events)
    lines.push_back({Text(event), cell.yomTov ? kYomTovInk : kInk, true});
  if (!cell.portion.empty()) lines.push_back({Text(cell.portion), kPortionInk, true});
  if (!cell.omer.empty()) lines.push_back({Text(cell.omer), kOmerInk, false, true});
  if (!cell.candles.empty()) lines.push_back({JoinTimesToMarks(Text(cell.candles))});
  if (!cell.holyDayEnd.empty()) lines.push_back({JoinTimesToMarks(Text(cell.holyDayEnd))});
  for (const std::string& name : cell.personal)
    lines.push_back({QStringLiteral("\u2022 ") + Text(name), kPersonalInk, false, true});
  for (std::size_t i = 0; i < std::min(learningRows, cell.learning.size()); ++i)
    lines.push_back({Text(cell.learning[i]), kLearningInk});
  return lines;
}

// What a square's texts came to: the size they were drawn at, whether all shows, and how many
// of the day's learning lines.
struct SquareDrawn {
  double pixels = 0.0;
  bool whole = true;
  std::size_t learningRows = 0;
};

// The square's texts below its day numbers.
SquareDrawn PaintSquare(QPainter& painter, const QRectF& square, const MonthMetrics& m,
                        const MonthCell* cell, bool rightToLeft) {
  QColor fill = Qt::white;
  if (!cell) {
    fill = kOutside;
  } else if (cell->shabbat || cell->yomTov) {
    fill = kHolyDay;
  } else if (cell->fast) {
    fill = kFastDay;
  }
  painter.fillRect(square, fill);
  painter.setPen(QPen(kGridLine, m.line));
  painter.drawRect(square);
  if (!cell) return {.pixels = m.textLargest};

  const QRectF inner = square.adjusted(m.padding, m.padding * 0.5, -m.padding, -m.padding * 0.5);
  // The civil day leads; the Hebrew day and, where it changes, its month trail.
  // The moon of the molad or of Shabbat Mevarchim stands beside the day; the window's tooltip
  // tells it in full.
  QString day = QString::number(cell->civilDay);
  if (!cell->moonMark.empty()) day += QStringLiteral(" ") + Text(cell->moonMark);
  painter.setFont(FontOf(m.dayNumberFont, true));
  painter.setPen(cell->shabbat || cell->yomTov ? kYomTovInk : kInk);
  const QRectF dayBox(inner.left(), inner.top(), inner.width(), m.dayNumberHeight);
  painter.drawText(dayBox, kLeading | Qt::AlignTop, day);
  const double dayWidth = painter.boundingRect(dayBox, Qt::AlignLeft, day).width() + m.unit;
  std::string hebrew = cell->hebrewDay;
  if (!cell->hebrewMonth.empty()) hebrew += ' ' + cell->hebrewMonth;
  const QRectF hebrewBox =
      rightToLeft ? QRectF(dayBox.left(), dayBox.top(), dayBox.width() - dayWidth, dayBox.height())
                  : QRectF(dayBox.left() + dayWidth, dayBox.top(), dayBox.width() - dayWidth,
                           dayBox.height());
  DrawFitted(painter, hebrewBox, {{Text(hebrew), kInk, !cell->hebrewMonth.empty()}},
             m.hebrewDayFont, m.textSmallest, kTrailing | Qt::AlignTop, m.elide);

  const QRectF body(inner.left(), dayBox.bottom(), inner.width(), inner.bottom() - dayBox.bottom());
  // The day's learning yields first: where that of every chosen schedule does not fit, the
  // first chosen stands alone, and where even that does not, the square's tooltip tells it,
  // unless the square has nothing else to show.
  std::size_t learningRows = cell->learning.size();
  std::vector<Line> lines = SquareLines(*cell);
  for (std::size_t fewer : {std::size_t{1}, std::size_t{0}}) {
    if (learningRows <= fewer) continue;
    if (FittedSize(painter, body, lines, m.textLargest, m.textSmallest, kLeading).second) break;
    std::vector<Line> shorter = SquareLines(*cell, fewer);
    if (shorter.empty()) break;
    learningRows = fewer;
    lines = std::move(shorter);
  }
  const auto [pixels, whole] =
      DrawFitted(painter, body, lines, m.textLargest, m.textSmallest, kLeading, m.elide);

  if (cell->today || cell->shown) {
    painter.setPen(QPen(cell->today ? kTodayMark : kShownMark, 3.6 * m.line));
    painter.setBrush(Qt::NoBrush);
    const double inset = 1.8 * m.line;
    painter.drawRect(square.adjusted(inset, inset, -inset, -inset));
  }
  return {.pixels = pixels, .whole = whole, .learningRows = learningRows};
}

}  // namespace

QString SquareText(const MonthCell& cell) {
  QStringList lines;
  for (const Line& line : SquareLines(cell))
    lines.push_back(line.text);
  // The day's moon and prayers, which the square marks at most with a moon.
  if (!cell.tooltip.empty()) lines.push_back(Text(cell.tooltip));
  return lines.join(QLatin1Char('\n'));
}

QRectF MonthGeometry::Square(int row, int column) const {
  // Columns are counted in the order of the week, whatever the direction; only the place on the
  // page is mirrored, so column 0 lands in the last place on a right-to-left page.
  const int shown = rightToLeft ? kMonthColumns - 1 - column : column;
  return QRectF(grid.left() + shown * columnWidth, grid.top() + row * rowHeight, columnWidth,
                rowHeight);
}

std::optional<std::pair<int, int>> MonthGeometry::SquareAt(QPointF point) const {
  if (!grid.contains(point) || columnWidth <= 0 || rowHeight <= 0) return std::nullopt;
  // QRectF counts its right edge as inside, and a point exactly there divides to kMonthColumns,
  // one past the last column; the clamp takes it back.
  const int shown =
      std::clamp(static_cast<int>((point.x() - grid.left()) / columnWidth), 0, kMonthColumns - 1);
  const int row = static_cast<int>((point.y() - grid.top()) / rowHeight);
  // Mirroring twice gives the same column again, so the formula that Square uses also undoes it.
  return std::pair{row, rightToLeft ? kMonthColumns - 1 - shown : shown};
}

MonthGeometry MonthGeometryOf(const QRectF& page, double mm, const MonthPage& month,
                              const MonthLettering* screen) {
  const MonthMetrics m = MetricsOf(mm, screen);
  MonthGeometry geometry;
  geometry.rightToLeft = FormOf(month.language).rightToLeft;
  geometry.title = QRectF(page.left(), page.top(), page.width(), m.title);
  geometry.weekdays = QRectF(page.left(), geometry.title.bottom(), page.width(), m.weekdays);
  geometry.footer = QRectF(page.left(), page.bottom() - m.footer, page.width(), m.footer);
  geometry.grid = QRectF(page.left(), geometry.weekdays.bottom(), page.width(),
                         geometry.footer.top() - m.gap - geometry.weekdays.bottom());
  geometry.columnWidth = page.width() / kMonthColumns;
  geometry.rowHeight = geometry.grid.height() / std::max(1, month.rowCount);
  return geometry;
}

double MonthChromeHeight(const MonthLettering& lettering) {
  const MonthMetrics m = ScreenMetrics(lettering);
  return m.title + m.weekdays + m.gap + m.footer;
}

double SquareHeightNeeded(const MonthCell& cell, double width, const MonthLettering& lettering) {
  const MonthMetrics m = ScreenMetrics(lettering);
  QImage scratch(1, 1, QImage::Format_RGB32);
  QPainter painter(&scratch);
  const double inner = width - 2 * m.padding;
  const std::optional<double> lines =
      LinesHeight(painter, SquareLines(cell), inner, m.textLargest, kLeading);
  // A word wider than the square asks for no more height: it is cut whatever the height.
  return m.padding + m.dayNumberHeight + lines.value_or(m.textLargest * 1.3) + 0.5 * m.textLargest;
}

MonthLetteringUsed PaintMonthPage(QPainter& painter, const QRectF& page, double mm,
                                  const MonthPage& month, const MonthLettering* screen) {
  const MonthMetrics m = MetricsOf(mm, screen);
  const MonthGeometry geometry = MonthGeometryOf(page, mm, month, screen);
  const bool rtl = geometry.rightToLeft;
  MonthLetteringUsed used;
  used.smallestText = m.textLargest;
  painter.save();
  painter.setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
  painter.setRenderHint(QPainter::Antialiasing);

  // The title: the civil month leads, the Hebrew months trail, the place under them.
  const QRectF top(geometry.title.left(), geometry.title.top(), geometry.title.width(),
                   m.titleLine);
  painter.setPen(kInk);
  painter.setFont(FontOf(m.titleFont, true));
  painter.drawText(top, kLeading | Qt::AlignVCenter, Text(month.title));
  const double titleWidth =
      painter.boundingRect(top, Qt::AlignLeft, Text(month.title)).width() + 6.0 * m.unit;
  const QRectF hebrewBox =
      rtl ? QRectF(top.left(), top.top(), top.width() - titleWidth, top.height())
          : QRectF(top.left() + titleWidth, top.top(), top.width() - titleWidth, top.height());
  DrawFitted(painter, hebrewBox, {{Text(month.hebrewTitle), kPortionInk, true}},
             m.hebrewTitleLargest, m.hebrewTitleSmallest, kTrailing | Qt::AlignVCenter, m.elide);
  const QRectF placeBox(geometry.title.left(), top.bottom(), geometry.title.width(),
                        geometry.title.bottom() - top.bottom() - m.unit);
  DrawFitted(painter, placeBox, {{Text(month.place), kOmerInk}}, m.placeFont, m.textSmallest,
             kLeading | Qt::AlignVCenter, m.elide);

  // The weekdays' names share one size: the largest at which the longest fits.
  std::array<QRectF, kMonthColumns> headings;
  used.headings = m.headingFont;
  bool headingsFit = true;
  for (int column = 0; column < kMonthColumns; ++column) {
    const QRectF square = geometry.Square(0, column);
    headings[static_cast<std::size_t>(column)] =
        QRectF(square.left(), geometry.weekdays.top(), square.width(), geometry.weekdays.height());
    const QRectF inside =
        headings[static_cast<std::size_t>(column)].adjusted(m.unit, m.unit, -m.unit, -m.unit);
    const auto [pixels, fits] = FittedSize(
        painter, inside, {{Text(month.weekdays[static_cast<std::size_t>(column)]), kInk, true}},
        m.headingFont, m.textSmallest, Qt::AlignHCenter);
    used.headings = std::min(used.headings, pixels);
    headingsFit &= fits;
  }
  for (int column = 0; column < kMonthColumns; ++column) {
    const QRectF& heading = headings[static_cast<std::size_t>(column)];
    painter.fillRect(heading, kHeading);
    painter.setPen(QPen(kGridLine, m.line));
    painter.drawRect(heading);
    DrawLines(painter, heading.adjusted(m.unit, m.unit, -m.unit, -m.unit),
              {{Text(month.weekdays[static_cast<std::size_t>(column)]), kInk, true}}, used.headings,
              Qt::AlignHCenter, m.elide && !headingsFit);
  }
  for (int row = 0; row < month.rowCount; ++row) {
    for (int column = 0; column < kMonthColumns; ++column) {
      const MonthCell* cell = month.CellAt(row, column);
      const SquareDrawn drawn = PaintSquare(painter, geometry.Square(row, column), m, cell, rtl);
      used.smallestText = std::min(used.smallestText, drawn.pixels);
      if (!drawn.whole) used.cutSquares.emplace_back(row, column);
      if (cell && drawn.learningRows < cell->learning.size())
        used.learningInTooltip.push_back({{row, column}, drawn.learningRows});
    }
  }
  used.footer = DrawFitted(painter, geometry.footer, {{Text(month.footer), kOmerInk}}, m.footerFont,
                           m.textSmallest, kLeading, m.elide)
                    .first;
  painter.restore();
  return used;
}

int PaintReport(QPainter& painter, const QRectF& page, double mm, const ReportDocument& report,
                const std::function<bool()>& newPage) {
  constexpr double kRowHeight = 5.2;
  constexpr double kRowText = 3.4;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QFont rowFont = FontOf(kRowText * mm);
  const QFont headingFont = FontOf(kRowText * mm, true);

  // Each column as wide as its widest text, the spare width shared out.
  std::array<double, kReportColumnCount> widths{};
  // Measured with the painter's own metrics, in the device's pixels, and with the bold font the
  // headings are drawn in, as bold text runs wider.
  painter.setFont(headingFont);
  for (std::size_t c = 0; c < kReportColumnCount; ++c)
    widths[c] = painter.fontMetrics().horizontalAdvance(Text(report.headings[c]));
  painter.setFont(rowFont);
  for (const auto& row : report.rows) {
    for (std::size_t c = 0; c < kReportColumnCount; ++c)
      widths[c] =
          std::max<double>(widths[c], painter.fontMetrics().horizontalAdvance(Text(row[c])));
  }
  double total = 0.0;
  for (double& width : widths)
    total += (width += 3.0 * mm);
  // Works both ways. Columns of 1600 pixels in all on a page of 2000 are widened by 1.25; columns
  // of 2500 are narrowed by 0.8, and texts that no longer fit are elided when drawn.
  const double stretch = page.width() / std::max(total, 1.0);
  for (double& width : widths)
    width *= stretch;

  const double titleHeight = 12.0 * mm;
  const double rowHeight = kRowHeight * mm;
  // Two rows are held back, one for the headings and one for the page number. Portrait A4 has 277
  // mm inside the margins: (277 - 12 - 10.4) / 5.2 gives 48 rows.
  const int rowsPerPage =
      std::max(1, static_cast<int>((page.height() - titleHeight - 2 * rowHeight) / rowHeight));
  const int total_rows = static_cast<int>(report.rows.size());
  // Rounded up: 100 rows at 48 a sheet make 3 sheets. A report without rows still gets one sheet,
  // with its title and headings.
  const int pages = std::max(1, (total_rows + rowsPerPage - 1) / rowsPerPage);

  int painted = 0;
  for (int sheet = 0; sheet < pages; ++sheet) {
    // The painter already stands on the first sheet, so a new one is asked for only between
    // sheets. A refusal ends the report, and the count returned is then lower than the total
    // printed at the foot.
    if (sheet > 0 && !newPage()) break;
    ++painted;
    painter.setPen(kInk);
    painter.setFont(FontOf(7.0 * mm, true));
    painter.drawText(QRectF(page.left(), page.top(), page.width(), titleHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, Text(report.title));
    double y = page.top() + titleHeight;
    // Draws one row at y and moves y down for the next, so the calls must come in page order. An
    // invalid colour means no fill.
    const auto drawRow = [&](const std::array<std::string, kReportColumnCount>& texts,
                             const QFont& font, const QColor& fill) {
      if (fill.isValid()) painter.fillRect(QRectF(page.left(), y, page.width(), rowHeight), fill);
      painter.setFont(font);
      painter.setPen(kInk);
      double x = page.left();
      for (std::size_t c = 0; c < kReportColumnCount; ++c) {
        const QRectF box(x + 1.0 * mm, y, widths[c] - 2.0 * mm, rowHeight);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(Text(texts[c]), Qt::ElideRight,
                                                          static_cast<int>(box.width())));
        x += widths[c];
      }
      y += rowHeight;
    };
    drawRow(report.headings, headingFont, kHeading);
    const int first = sheet * rowsPerPage;
    // The shading counts from the sheet's first row, so each sheet begins with an unshaded row
    // under the grey headings.
    for (int i = first; i < std::min(total_rows, first + rowsPerPage); ++i)
      drawRow(report.rows[static_cast<std::size_t>(i)], rowFont,
              (i - first) % 2 ? kHolyDay : QColor());
    painter.setFont(FontOf(3.0 * mm));
    painter.setPen(kOmerInk);
    painter.drawText(QRectF(page.left(), page.bottom() - rowHeight, page.width(), rowHeight),
                     Qt::AlignHCenter | Qt::AlignVCenter,
                     QStringLiteral("%1 / %2").arg(sheet + 1).arg(pages));
  }
  painter.restore();
  return painted;
}

void PreparePageLayout(const PrintJob& job, QPagedPaintDevice& device) {
  const QPageSize size(job.paper == Paper::letter ? QPageSize::Letter : QPageSize::A4);
  const QPageLayout::Orientation orientation =
      job.report ? QPageLayout::Portrait : QPageLayout::Landscape;
  device.setPageLayout(
      QPageLayout(size, orientation, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
}

bool PaintJob(const PrintJob& job, QPagedPaintDevice& device) {
  if (job.months.empty() && !job.report) return false;
  QPainter painter;
  if (!painter.begin(&device)) return false;
  // The printable rectangle in device pixels; only its size is used below.
  const QRectF page = device.pageLayout().paintRectPixels(device.logicalDpiX());
  // The painter's origin is the printable area's corner.
  const QRectF area(0, 0, page.width(), page.height());
  // An inch is 25.4 mm, so 300 dpi gives about 11.8 pixels per millimetre.
  const double mm = device.logicalDpiX() / 25.4;
  if (job.report) {
    PaintReport(painter, area, mm, *job.report, [&device] { return device.newPage(); });
  } else {
    for (std::size_t i = 0; i < job.months.size(); ++i) {
      if (i > 0 && !device.newPage()) break;
      PaintMonthPage(painter, area, mm, job.months[i]);
    }
  }
  // Ending the painter completes the document on the device, which has to happen before WritePdf
  // commits the file.
  return painter.end();
}

Outcome<> PdfFileAccepted(const std::filesystem::path& file, Language language) {
  // stat follows links: a link to a regular file is written through, as the file it names.
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return {};
  return Outcome<>::Failed(
      std::string(Tr(language, "it is not a regular file, so Orelin left it as it is")));
}

Outcome<> WritePdf(const PrintJob& job, const std::filesystem::path& file, Language language) {
  const auto fail = [](std::string_view why) { return Outcome<>::Failed(std::string(why)); };
  if (job.months.empty() && !job.report) return fail(Tr(language, "nothing to print"));
  if (Outcome<> accepted = PdfFileAccepted(file, language); !accepted) return accepted;
  // Fonts and painting need a GUI application; a command-line run has none and no display.
  // Qt's notes on the environment (no runtime folder, no display) are none of the command
  // line's user's business; its critical messages still go through. The application made
  // here goes before the handler is given back.
  struct QuietQt {
    std::optional<QtMessageHandler> previous;
    ~QuietQt() {
      if (previous) qInstallMessageHandler(*previous);
    }
  } quiet;
  std::unique_ptr<QGuiApplication> application;
  if (!QCoreApplication::instance()) {
    quiet.previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
          if (type == QtCriticalMsg || type == QtFatalMsg)
            qt_message_output(type, context, message);
        });
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "orelin";
    static char* argv[] = {name, nullptr};
    application = std::make_unique<QGuiApplication>(argc, argv);
  }
  QSaveFile output(QString::fromStdString(file.string()));
  if (!output.open(QIODevice::WriteOnly)) return fail(output.errorString().toStdString());
  {
    QPdfWriter writer(&output);
    writer.setResolution(300);
    writer.setCreator(QStringLiteral("Orelin"));
    writer.setTitle(
        QString::fromStdString(job.report ? job.report->title : job.months.front().title));
    PreparePageLayout(job, writer);
    if (!PaintJob(job, writer)) {
      output.cancelWriting();
      return fail(Tr(language, "the pages could not be painted"));
    }
  }
  if (!output.commit()) return fail(output.errorString().toStdString());
  return {};
}

}  // namespace orelin
