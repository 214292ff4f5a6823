#pragma once

#include <QWidget>
#include <optional>

#include "app/oriented_dialog.h"
#include "print/page_painter.h"
#include "views/month_view.h"
#include "views/print_job.h"

class QSpinBox;

namespace orelin {
class RegistryStore;
}

namespace orelin {

// The squares of a month page, drawn by the painter of the printed page at the widget's size
// in the letters of the screen; a click on a square is passed on by its row and column, and a
// square's whole text is its tooltip and, while the pointer is on it, the grid's description.
class MonthGridWidget : public QWidget {
  Q_OBJECT

 public:
  explicit MonthGridWidget(QWidget* parent = nullptr);

  void SetPage(const MonthPage* page);
  void SetLettering(MonthLettering lettering);
  const MonthLettering& Lettering() const { return lettering_; }
  // The printed page's scale, which places nothing on screen but the few lines it draws.
  double PixelsPerMm() const;
  QRectF PageRect() const;
  MonthGeometry Geometry() const;
  // The sizes the last painting came to.
  const MonthLetteringUsed& LetteringUsed() const { return used_; }
  // The whole text of the square under a point; empty outside the month's days.
  QString TextAt(QPointF point) const;

 signals:
  void SquareClicked(int row, int column);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  const MonthPage* page_ = nullptr;
  MonthLettering lettering_;
  MonthLetteringUsed used_;
};

// Go To > Month: a civil month as a wall calendar's page; the arrows step a month, a click on a
// day closes it and the main window goes to that day; Print and Preview send the shown month
// and the ones after it to a printer.
class MonthDialog : public OrientedDialog {
  Q_OBJECT

 public:
  // The squares' text is the list font of `fontTenths` tenths of a point as the main window
  // shows it; the size the view had when it last closed is kept in `sizes` when given.
  MonthDialog(CivilDateTime shown, MonthSource source, QWidget* parent = nullptr,
              RegistryStore* sizes = nullptr, int fontTenths = 80);

  // The size the view opens at without a saved one: its squares hold their texts at the list
  // font, within `room` (the screen's area for windows).
  QSize OpeningSize(const QSize& room) const;

  const MonthViewModel& Model() const { return model_; }
  // The day clicked, when the dialog closed on one.
  std::optional<CivilDateTime> ChosenDay() const { return chosen_; }

  // The arrows' commands and a click on a square.
  void StepMonth(int months);
  void ChooseSquare(int row, int column);
  // What Print and Preview send: the shown month and the months after it that the count asks.
  PrintJob Job() const;

  MonthGridWidget* Grid() const;
  QSpinBox* PrintCount() const;

 protected:
  QWidget* CreateControl(const TemplateItem& item) override;
  void OnLayoutApplied() override;
  void keyPressEvent(QKeyEvent* event) override;
  void done(int result) override;

 private:
  void Show();
  void Print(bool preview);
  int ToolbarHeight() const;

  MonthViewModel model_;
  std::optional<CivilDateTime> chosen_;
  RegistryStore* sizes_ = nullptr;
};

}  // namespace orelin
