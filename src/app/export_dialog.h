#pragma once

#include <QTimer>
#include <functional>
#include <memory>

#include "app/oriented_dialog.h"
#include "views/export_dialog.h"
#include "views/progress.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QProgressBar;
class QPushButton;
class QThread;

namespace orelin {

// "Export to Calendar": the days to export and what to write, over the dialog's model. "Export"
// and "Undo All Exported Dates" take the values into the model and close with OK (the second
// also asking for the removal); "Cancel" closes and leaves the model as it was.
class ExportDialog : public OrientedDialog {
  Q_OBJECT

 public:
  ExportDialog(ExportDialogModel& model, QWidget* parent = nullptr);

  QDateEdit* DatePicker(ControlId id) const;
  QCheckBox* CheckBox(ControlId id) const;

 signals:
  // "Server...": the owner opens the calendar server's dialog over this one.
  void ServerRequested();

 protected:
  QWidget* CreateControl(const TemplateItem& item) override;
  void OnLayoutApplied() override;

 private:
  void ShowModel();
  void TakeValues();
  // The options as the check boxes answer them, the others as the model holds them.
  ExportOptions OptionsShown() const;
  // Enables the questions that change what is written under the answers shown.
  void ShowWhatApplies();

  ExportDialogModel& model_;
};

// The window of a running export or removal. The command runs on a worker thread, so the
// program keeps painting and answering while the bar shows how far it has got; "Cancel", Escape
// or closing the window ask the worker to stop at the next day. The window is modal, so nothing
// else uses the calendar or the stores while the worker does.
class ExportProgressDialog : public OrientedDialog {
  Q_OBJECT

 public:
  // What the worker runs, stepping and asking the sink it is given.
  using Job = std::function<ExportReply(ProgressSink& progress)>;

  // `model` is what the export dialog closed with; it says what the window tells.
  ExportProgressDialog(const ExportDialogModel& model, QWidget* owner);
  // Stops and waits for a worker that still runs.
  ~ExportProgressDialog() override;

  // Runs the job on a worker thread and shows the window until it has ended, however the wait
  // ends; answers what the job did. One run at a time.
  ExportReply Run(Job job);
  // Asks the worker to stop at its next step; the window stays until it has.
  void RequestStop();
  bool IsRunning() const;

  const ProgressModel& Model() const { return bar_; }
  QProgressBar* Bar() const;
  QPushButton* CancelButton() const;
  QLabel* Text() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Escape and the window's close come here; while the worker runs they only ask it to stop.
  void reject() override;

 private:
  // What the worker steps, from its own thread, and what the window reads, from its.
  class SharedProgress;

  void ShowProgress();
  void ShowText();

  ExportDialogModel model_;
  std::unique_ptr<SharedProgress> shared_;
  QThread* worker_ = nullptr;
  ExportReply result_;
  ProgressModel bar_;
  QTimer poll_;
};

}  // namespace orelin
