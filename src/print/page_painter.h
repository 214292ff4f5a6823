#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/language.h"
#include "platform/outcome.h"
#include "views/print_job.h"

class QPagedPaintDevice;
class QPainter;

namespace orelin {

// Where the parts of a month page lie in a rectangle, in its pixels; the grid takes what the
// title, the weekday names and the footer leave.
struct MonthGeometry {
  QRectF title;
  QRectF weekdays;
  QRectF grid;
  QRectF footer;
  double columnWidth = 0.0;
  double rowHeight = 0.0;
  bool rightToLeft = false;  // Sunday on the right, as a Hebrew calendar has it

  QRectF Square(int row, int column) const;
  // The row and column of the square under a point; nothing outside the grid.
  std::optional<std::pair<int, int>> SquareAt(QPointF point) const;
};

// The text with each clock time bound to the word after it by a no-break space, so that a line
// never wraps between a time and its mark.
QString JoinTimesToMarks(const QString& text);

// The letters of a month on screen, in pixels: the squares' text at the user's list font and
// never smaller than `smallest`; the title, the headings and the footer keep to them. Paper has
// its own sizes, in millimetres.
struct MonthLettering {
  double text = 0.0;
  double smallest = 0.0;
};

// A square (row, column) that left some of the day's learning to its tooltip to make room for
// the rest, and how many of its learning lines it shows.
struct LearningLeftOut {
  std::pair<int, int> square;
  std::size_t shown = 0;
};

// What a painted month came to: the one size of the weekday names, the footer's, the smallest a
// square's text was drawn at, the squares (row, column) whose text could not be shown whole, and
// those that showed only part of their learning.
struct MonthLetteringUsed {
  double headings = 0.0;
  double footer = 0.0;
  double smallestText = 0.0;
  std::vector<std::pair<int, int>> cutSquares;
  std::vector<LearningLeftOut> learningInTooltip;
};

// `pixelsPerMm` sizes a sheet of paper; `screen`, when given, sizes the letters instead.
MonthGeometry MonthGeometryOf(const QRectF& page, double pixelsPerMm, const MonthPage& month,
                              const MonthLettering* screen = nullptr);

// A month as one sheet: the title over the grid, the grid filling what is left, the customs at
// the foot; the weekday names at one size. A square's texts shrink, then wrap; where they still
// would not fit, the day's learning gives way first (all the chosen schedules, then the first
// alone, then none where the square has other texts), and what still does not fit is cut at the
// square's edge rather than drawn over its neighbour; on screen the last line shown ends in an
// ellipsis, no line shows in part, and the square's whole text is `SquareText`.
MonthLetteringUsed PaintMonthPage(QPainter& painter, const QRectF& page, double pixelsPerMm,
                                  const MonthPage& month, const MonthLettering* screen = nullptr);

// Every text of a square below its day numbers, one line each, then the day's moon and prayers
// (MonthCell::tooltip), which the square itself only marks.
QString SquareText(const MonthCell& cell);

// On screen: the height of the title, the weekday names and the footer; and the height a
// square `width` pixels wide needs to hold its texts at the lettering's size.
double MonthChromeHeight(const MonthLettering& lettering);
double SquareHeightNeeded(const MonthCell& cell, double width, const MonthLettering& lettering);

// The year report on as many sheets as its rows need; `newPage` starts the next sheet and
// answers whether it could. Answers the number of sheets painted.
int PaintReport(QPainter& painter, const QRectF& page, double pixelsPerMm,
                const ReportDocument& report, const std::function<bool()>& newPage);

// Sets the job's paper and orientation (landscape for months, portrait for the report) and
// margins on a paged device, before a print dialog shows them or the sheets are painted.
void PreparePageLayout(const PrintJob& job, QPagedPaintDevice& device);

// Paints every sheet of the job on a paged device (a printer or a PDF writer) in its present
// layout. False when the device cannot be painted on or the job is empty.
bool PaintJob(const PrintJob& job, QPagedPaintDevice& device);

// Whether a PDF may be written at `file`; the reason, in the language, says why not: something
// is there that is neither a regular file nor a link to one (a device, a FIFO, a folder), which
// a PDF would replace.
Outcome<> PdfFileAccepted(const std::filesystem::path& file, Language language);

// Writes the job as a PDF file, in one step: a file that cannot be finished is left as it was.
// A program without a GUI application gets one on the offscreen platform for the time of the
// call. The reason, in the language (Qt's own words for a file error as Qt has them), says why
// the file could not be written or PdfFileAccepted refused it.
Outcome<> WritePdf(const PrintJob& job, const std::filesystem::path& file, Language language);

}  // namespace orelin
