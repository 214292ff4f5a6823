#pragma once

#include <QWidget>
#include <optional>

#include "app/oriented_dialog.h"
#include "views/month_view.h"
#include "views/print_job.h"

class QSpinBox;

namespace orelin {

// The squares of a month page, drawn by the painter of the printed page at the widget's size;
// a click on a square is passed on by its row and column.
class MonthGridWidget : public QWidget {
  Q_OBJECT

 public:
  explicit MonthGridWidget(QWidget* parent = nullptr);

  void SetPage(const MonthPage* page);
  // Screen pixels per millimetre of the printed page: the texts keep their proportions to the
  // squares as the window grows.
  double PixelsPerMm() const;
  QRectF PageRect() const;
  // The tooltip of the square under a point of the widget: the day's moon and prayers in full;
  // empty where there is none.
  QString ToolTipAt(QPointF point) const;

 signals:
  void SquareClicked(int row, int column);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  const MonthPage* page_ = nullptr;
};

// Go To > Month: a civil month as a wall calendar's page; the arrows step a month, a click on a
// day closes it and the main window goes to that day; Print and Preview send the shown month
// and the ones after it to a printer.
class MonthDialog : public OrientedDialog {
  Q_OBJECT

 public:
  MonthDialog(CivilDateTime shown, MonthSource source, QWidget* parent = nullptr);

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
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Show();
  void Print(bool preview);

  MonthViewModel model_;
  std::optional<CivilDateTime> chosen_;
};

}  // namespace orelin
