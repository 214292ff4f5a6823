/*
 * Shows one month as a grid of day squares in a dialog that can step through months, print them
 * and hand back the day clicked. The dialog's model composes the page and the grid borrows a
 * pointer to it, so a successful step has to hand the page over again. Painting, clicks, tooltips
 * and the accessible description share one geometry, worked out from the widget's size and
 * lettering. The base class places the controls from a template, then a hook here moves them into
 * a toolbar with the month below. Printing composes its own pages, without the marks of today and
 * the shown date.
 */
#include "app/month_dialog.h"

#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "app/printer_output.h"
#include "app/resource_ids.h"
#include "print/page_painter.h"
#include "views/window_placement.h"

namespace orelin {
namespace {

// The most months one print sends: a year of the wall calendar.
constexpr int kMostPrintedMonths = 12;
constexpr int kGridMargin = 4;
// The least a square's text shrinks to, in pixels: about 8 points, the size of a desktop's
// small print.
constexpr double kSmallestText = 11.0;
// The widest a column grows to, in the text's size: a line of some fourteen letters.
constexpr double kWidestColumn = 8.0;
// In the text's size like the widest: at 13 pixels of text a column opens between 52 and 104
// pixels wide.
constexpr double kNarrowestColumn = 4.0;
// The share of the screen the view opens on at most, leaving room for the frame and a panel.
constexpr double kScreenShare = 0.92;

}  // namespace

MonthGridWidget::MonthGridWidget(QWidget* parent) : QWidget(parent) {
  setCursor(Qt::PointingHandCursor);
  // Qt no longer clears the background, so paintEvent must fill the whole widget itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Without tracking, move events come only while a button is held, and the description would not
  // follow the pointer.
  setMouseTracking(true);
  SetLettering({.text = 13.0, .smallest = kSmallestText});
}

void MonthGridWidget::SetLettering(MonthLettering lettering) {
  lettering_ = lettering;
  update();
}

MonthGeometry MonthGridWidget::Geometry() const {
  // Stands in until SetPage is called, so that the geometry can be asked for without a page.
  static const MonthPage empty;
  return MonthGeometryOf(PageRect(), PixelsPerMm(), page_ ? *page_ : empty, &lettering_);
}

QString MonthGridWidget::TextAt(QPointF point) const {
  if (!page_) return {};
  const std::optional<std::pair<int, int>> square = Geometry().SquareAt(point);
  const MonthCell* cell = square ? page_->CellAt(square->first, square->second) : nullptr;
  return cell ? SquareText(*cell) : QString();
}

bool MonthGridWidget::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const QString text = TextAt(help->pos());
    // Hiding removes the tip left over from a square that had text.
    if (text.isEmpty()) {
      QToolTip::hideText();
    } else {
      QToolTip::showText(help->globalPos(), text, this);
    }
    return true;
  }
  return QWidget::event(event);
}

void MonthGridWidget::mouseMoveEvent(QMouseEvent* event) {
  // A screen reader hears the whole text of the square the pointer is on.
  setAccessibleDescription(TextAt(event->position()));
  QWidget::mouseMoveEvent(event);
}

// Keeps the pointer, not a copy: the page must outlive its use here, and a changed page needs
// another call to be repainted.
void MonthGridWidget::SetPage(const MonthPage* page) {
  page_ = page;
  update();
}

// The tighter side decides: 720 by 700 pixels gives min(4.0, 5.0) = 4.0, while 200 by 140 gives
// 1.0, which is raised to 1.6.
double MonthGridWidget::PixelsPerMm() const {
  // The printed page is about 280 by 190 mm; a narrow window shrinks the texts less than the
  // squares, so that they stay readable.
  return std::clamp(std::min(width() / 180.0, height() / 140.0), 1.6, 6.0);
}

QRectF MonthGridWidget::PageRect() const {
  return QRectF(rect().adjusted(kGridMargin, kGridMargin, -kGridMargin, -kGridMargin));
}

void MonthGridWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  // The rectangle, scale and lettering must stay those Geometry() uses, or clicks and tooltips
  // would miss the squares as painted.
  if (page_) used_ = PaintMonthPage(painter, PageRect(), PixelsPerMm(), *page_, &lettering_);
}

void MonthGridWidget::mousePressEvent(QMouseEvent* event) {
  if (!page_ || event->button() != Qt::LeftButton) return;
  const MonthGeometry geometry = Geometry();
  if (const auto square = geometry.SquareAt(event->position()))
    emit SquareClicked(square->first, square->second);
}

MonthDialog::MonthDialog(CivilDateTime shown, MonthSource source, QWidget* parent,
                         RegistryStore* sizes, int fontTenths)
    : OrientedDialog(res::kMonthPortrait, res::kMonthLandscape, parent),
      model_(shown, std::move(source)),
      sizes_(sizes) {
  // Called here and not by the base constructor, where the overrides of CreateControl and
  // OnLayoutApplied would not yet be in effect.
  CreateControls();
  if (MonthGridWidget* grid = Grid()) {
    connect(grid, &MonthGridWidget::SquareClicked, this, &MonthDialog::ChooseSquare);
    // ListFont sets its size in pixels, so pixelSize() is valid: 80 tenths are 8 points, or 8 * 96
    // / 72 = 10.67 pixels before the scale and rounding. OpeningSize reads this lettering, so it
    // is set before the resize below.
    const double text = ListFont(QStringLiteral("Tahoma"), fontTenths, kDefaultScale).pixelSize();
    grid->SetLettering({.text = text, .smallest = kSmallestText});
  }
  const auto bind = [this](ControlId id, auto action) {
    if (auto* button = ControlAs<QPushButton>(id)) {
      // Push buttons in a QDialog are auto-default, and Enter could otherwise step a month or
      // start a print.
      button->setAutoDefault(false);
      connect(button, &QPushButton::clicked, this, action);
    }
  };
  bind(res::kMonthPrevious, [this] { StepMonth(-1); });
  bind(res::kMonthNext, [this] { StepMonth(1); });
  bind(res::kMonthPrint, [this] { Print(false); });
  bind(res::kMonthPreview, [this] { Print(true); });
  Show();
  // The parent's screen counts, as the dialog may open on a second one. An available area of 1920
  // by 1080 leaves room for 1766 by 994.
  const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  const QSize room = screen ? screen->availableGeometry().size() * kScreenShare : QSize(1024, 700);
  const std::optional<std::pair<std::int32_t, std::int32_t>> saved =
      sizes_ ? LoadMonthViewSize(*sizes_) : std::nullopt;
  // A size saved on a larger screen is cut to the room on this one.
  resize(saved ? QSize(saved->first, saved->second).boundedTo(room) : OpeningSize(room));
}

// Fixes the column's width first, since the height a square needs depends on it, then gives all
// rows the height of the neediest square. Where that exceeds the room, the result is cut to it.
QSize MonthDialog::OpeningSize(const QSize& room) const {
  const MonthGridWidget* grid = Grid();
  if (!grid) return DefaultSize();
  const MonthLettering& lettering = grid->Lettering();
  const double column =
      std::clamp((room.width() - 2.0 * kGridMargin) / kMonthColumns,
                 kNarrowestColumn * lettering.text, kWidestColumn * lettering.text);
  double row = 0.0;
  for (const MonthCell& cell : model_.Page().cells)
    row = std::max(row, SquareHeightNeeded(cell, column, lettering));
  const double height = ToolbarHeight() + MonthChromeHeight(lettering) +
                        model_.Page().rowCount * row + 2.0 * kGridMargin;
  return QSize(static_cast<int>(std::ceil(column * kMonthColumns + 2.0 * kGridMargin)),
               static_cast<int>(std::ceil(height)))
      .boundedTo(room);
}

// The tallest size hint among the toolbar's controls, skipping those that do not exist; 0 when
// there are none.
int MonthDialog::ToolbarHeight() const {
  int height = 0;
  for (ControlId id : {res::kMonthPrevious, res::kMonthNext, res::kMonthPrint, res::kMonthPreview,
                       res::kMonthPrintCount}) {
    if (const QWidget* control = Control(id))
      height = std::max(height, control->sizeHint().height());
  }
  return height;
}

// Runs at the end of each ApplyTemplate, after the template's places are set, so what is placed
// here stands until the next layout. A change of direction also lays out anew, which turns the
// arrows.
void MonthDialog::OnLayoutApplied() {
  // The buttons keep the height their text needs, across the template's places; the month
  // takes the rest, so that a larger window shows larger squares rather than larger buttons.
  const QRect client = ClientRect();
  const int bar = ToolbarHeight();
  // The arrows point the way the months go, which right to left is towards the left.
  const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
  if (auto* previous = ControlAs<QPushButton>(res::kMonthPrevious))
    previous->setText(rightToLeft ? QStringLiteral(">") : QStringLiteral("<"));
  if (auto* next = ControlAs<QPushButton>(res::kMonthNext))
    next->setText(rightToLeft ? QStringLiteral("<") : QStringLiteral(">"));
  for (const auto& [id, control] : Controls()) {
    if (id == res::kMonthGrid) {
      control->setGeometry(client.left(), client.top() + bar, client.width(),
                           std::max(0, client.height() - bar));
    } else {
      // Left and width come from the template, already mirrored for right to left; only top and
      // height are replaced.
      const QRect place = control->geometry();
      control->setGeometry(place.left(), client.top(), place.width(), bar);
    }
  }
}

// Accepting, Escape and the close box all end here, so the size is kept however the dialog closes.
void MonthDialog::done(int result) {
  if (sizes_) SaveMonthViewSize(*sizes_, width(), height());
  OrientedDialog::done(result);
}

// Controls are returned without a parent; CreateControls adopts them and sets their names, state
// and tab order.
QWidget* MonthDialog::CreateControl(const TemplateItem& item) {
  if (item.id == res::kMonthGrid) return new MonthGridWidget;
  if (item.id == res::kMonthPrintCount) {
    auto* count = new QSpinBox;
    count->setRange(1, kMostPrintedMonths);
    count->setValue(1);
    // Set here because CreateControls fills in only names that are still empty.
    count->setAccessibleName(QStringLiteral("Months to print"));
    return count;
  }
  QWidget* control = OrientedDialog::CreateControl(item);
  if (item.id == res::kMonthPrevious || item.id == res::kMonthNext) {
    const QString name = item.id == res::kMonthPrevious ? QStringLiteral("Previous month")
                                                        : QStringLiteral("Next month");
    // The button shows just "<" or ">", which tells a screen reader nothing about months.
    control->setToolTip(name);
    control->setAccessibleName(name);
  }
  return control;
}

// Null until CreateControls has run, or when the template has no such control, so callers check
// it.
MonthGridWidget* MonthDialog::Grid() const {
  return ControlAs<MonthGridWidget>(res::kMonthGrid);
}

QSpinBox* MonthDialog::PrintCount() const {
  return ControlAs<QSpinBox>(res::kMonthPrintCount);
}

void MonthDialog::Show() {
  setWindowTitle(QString::fromStdString(model_.Page().title));
  if (MonthGridWidget* grid = Grid()) grid->SetPage(&model_.Page());
}

void MonthDialog::StepMonth(int months) {
  // When the model refuses the step, title and grid stay as they are.
  if (model_.Step(months)) Show();
}

void MonthDialog::ChooseSquare(int row, int column) {
  // A square for which the model gives no day leaves the choice empty and the dialog open.
  chosen_ = model_.DayAt(row, column);
  if (chosen_) accept();
}

// Composes months afresh from the shown one on: a count of 3 takes offsets 0, 1 and 2. A month
// that cannot be composed is left out, so the job may hold fewer pages than asked.
PrintJob MonthDialog::Job() const {
  PrintJob job;
  job.paper = DesktopPaper();
  // Paper shows no today and no shown date: it hangs on the wall for the whole month.
  MonthSource source = model_.Source();
  // Changes the local copy only; the model's own source still marks its days on screen.
  source.today = source.shown = CivilDateTime(0.0, CivilDateTime::Status::invalid);
  const int count = PrintCount() ? PrintCount()->value() : 1;
  for (int i = 0; i < count; ++i) {
    // The qualifier is needed: the member StepMonth would hide the free function.
    const CivilMonth month = orelin::StepMonth(model_.Month(), i);
    if (std::optional<MonthPage> page = ComposeMonth(month.year, month.month, source))
      job.months.push_back(std::move(*page));
  }
  return job;
}

void MonthDialog::Print(bool preview) {
  const PrintJob job = Job();
  QPrinter printer(QPrinter::HighResolution);
  // Must come before either dialog, so that both start from the job's page layout.
  PreparePageLayout(job, printer);
  printer.setDocName(QString::fromStdString(model_.Page().title));
  if (preview) {
    QPrintPreviewDialog dialog(&printer, this);
    // The preview may ask for painting repeatedly, as when its page setup changes, and the whole
    // job is painted each time. Capturing the job by reference holds because exec() returns before
    // the job goes out of scope.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [&job](QPrinter* target) { PaintOnPrinter(job, *target); });
    dialog.exec();
    return;
  }
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() == QDialog::Accepted) PaintOnPrinter(job, printer);
}

// Gets only keys the focused control leaves unhandled; the count field, for one, takes Page Up and
// Page Down for its own value.
void MonthDialog::keyPressEvent(QKeyEvent* event) {
  // The arrow keys go as the arrow buttons point.
  const int forward = layoutDirection() == Qt::RightToLeft ? -1 : 1;
  switch (event->key()) {
    case Qt::Key_Left:
      // Left goes back a month left to right, but forward right to left, where -forward is 1.
      StepMonth(-forward);
      return;
    case Qt::Key_Right:
      StepMonth(forward);
      return;
    // The page keys follow time, not the screen's sides, so they ignore the direction.
    case Qt::Key_PageUp:
      StepMonth(-1);
      return;
    case Qt::Key_PageDown:
      StepMonth(1);
      return;
    default:
      // The base class still handles the rest, such as Escape to close.
      OrientedDialog::keyPressEvent(event);
  }
}

}  // namespace orelin
