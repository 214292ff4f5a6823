#include "app/month_dialog.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

#include "app/printer_output.h"
#include "app/resource_ids.h"
#include "print/page_painter.h"

namespace orelin {
namespace {

// The most months one print sends: a year of the wall calendar.
constexpr int kMostPrintedMonths = 12;
constexpr int kGridMargin = 4;

}  // namespace

MonthGridWidget::MonthGridWidget(QWidget* parent) : QWidget(parent) {
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void MonthGridWidget::SetPage(const MonthPage* page) {
  page_ = page;
  update();
}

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
  if (page_) PaintMonthPage(painter, PageRect(), PixelsPerMm(), *page_);
}

void MonthGridWidget::mousePressEvent(QMouseEvent* event) {
  if (!page_ || event->button() != Qt::LeftButton) return;
  const MonthGeometry geometry = MonthGeometryOf(PageRect(), PixelsPerMm(), *page_);
  if (const auto square = geometry.SquareAt(event->position()))
    emit SquareClicked(square->first, square->second);
}

MonthDialog::MonthDialog(CivilDateTime shown, MonthSource source, QWidget* parent)
    : OrientedDialog(res::kMonthPortrait, res::kMonthLandscape, parent),
      model_(shown, std::move(source)) {
  CreateControls();
  if (MonthGridWidget* grid = Grid()) {
    connect(grid, &MonthGridWidget::SquareClicked, this, &MonthDialog::ChooseSquare);
  }
  const auto bind = [this](int id, auto action) {
    if (auto* button = ControlAs<QPushButton>(id)) {
      button->setAutoDefault(false);
      connect(button, &QPushButton::clicked, this, action);
    }
  };
  bind(res::kMonthPrevious, [this] { StepMonth(-1); });
  bind(res::kMonthNext, [this] { StepMonth(1); });
  bind(res::kMonthPrint, [this] { Print(false); });
  bind(res::kMonthPreview, [this] { Print(true); });
  resize(DefaultSize());
  Show();
}

QWidget* MonthDialog::CreateControl(const TemplateItem& item) {
  if (item.id == res::kMonthGrid) return new MonthGridWidget;
  if (item.id == res::kMonthPrintCount) {
    auto* count = new QSpinBox;
    count->setRange(1, kMostPrintedMonths);
    count->setValue(1);
    count->setAccessibleName(QStringLiteral("Months to print"));
    return count;
  }
  QWidget* control = OrientedDialog::CreateControl(item);
  if (item.id == res::kMonthPrevious || item.id == res::kMonthNext) {
    const QString name = item.id == res::kMonthPrevious ? QStringLiteral("Previous month")
                                                        : QStringLiteral("Next month");
    control->setToolTip(name);
    control->setAccessibleName(name);
  }
  return control;
}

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
  if (model_.Step(months)) Show();
}

void MonthDialog::ChooseSquare(int row, int column) {
  chosen_ = model_.DayAt(row, column);
  if (chosen_) accept();
}

PrintJob MonthDialog::Job() const {
  PrintJob job;
  job.paper = DesktopPaper();
  // Paper shows no today and no shown date: it hangs on the wall for the whole month.
  MonthSource source = model_.Source();
  source.today = source.shown = CivilDateTime(0.0, CivilDateTime::Status::invalid);
  const int count = PrintCount() ? PrintCount()->value() : 1;
  for (int i = 0; i < count; ++i) {
    const CivilMonth month = orelin::StepMonth(model_.Month(), i);
    if (std::optional<MonthPage> page = ComposeMonth(month.year, month.month, source))
      job.months.push_back(std::move(*page));
  }
  return job;
}

void MonthDialog::Print(bool preview) {
  const PrintJob job = Job();
  QPrinter printer(QPrinter::HighResolution);
  PreparePageLayout(job, printer);
  printer.setDocName(QString::fromStdString(model_.Page().title));
  if (preview) {
    QPrintPreviewDialog dialog(&printer, this);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [&job](QPrinter* target) { PaintOnPrinter(job, *target); });
    dialog.exec();
    return;
  }
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() == QDialog::Accepted) PaintOnPrinter(job, printer);
}

void MonthDialog::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_PageUp:
      StepMonth(-1);
      return;
    case Qt::Key_Right:
    case Qt::Key_PageDown:
      StepMonth(1);
      return;
    default:
      OrientedDialog::keyPressEvent(event);
  }
}

}  // namespace orelin
