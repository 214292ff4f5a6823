/*
 * Asks what to export and then shows the export's progress while it runs on a thread of its own.
 * ExportDialog fills its controls from the caller's model and writes them back only when Export or
 * Undo is pressed, so cancelling leaves the model as it was. ExportProgressDialog::Run starts the
 * job on a worker and stays in a modal loop until it finishes. The two threads meet in a few
 * atomic counters and a stop flag, which a timer on the window's side reads; the result is read
 * only after the worker has been waited for.
 */
#include "app/export_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <algorithm>
#include <atomic>

#include "app/dialog_controls.h"
#include "app/progress_dialog.h"
#include "app/resource_ids.h"
#include "app/window_language.h"
#include "platform/texts.h"
#include "views/day_navigation.h"

namespace orelin {
// Keeps a reference to the model, which must outlive the dialog. The connections are made before
// ShowModel(), so setting the controls already runs them.
ExportDialog::ExportDialog(ExportDialogModel& model, QWidget* parent)
    : OrientedDialog(res::kExportPortrait, res::kExportLandscape, parent), model_(model) {
  CreateControls();
  if (auto* note = ControlAs<QLabel>(res::kExportNote)) {
    const std::string_view text = Tr(AppliedWindowLanguage(), kReExportNote);
    note->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  }
  if (auto* button = ControlAs<QPushButton>(res::kExportButton)) {
    connect(button, &QPushButton::clicked, this, [this] {
      // Export and Undo both close with Accepted; the opener tells them apart by removeExported,
      // which is therefore set on both paths before accept().
      TakeValues();
      model_.removeExported = false;
      accept();
    });
  }
  if (auto* button = ControlAs<QPushButton>(res::kExportUndoButton)) {
    connect(button, &QPushButton::clicked, this, [this] {
      TakeValues();
      model_.removeExported = true;
      accept();
    });
  }
  if (auto* button = ControlAs<QPushButton>(res::kExportCancel)) {
    connect(button, &QPushButton::clicked, this, &QDialog::reject);
  }
  if (auto* button = ControlAs<QPushButton>(res::kExportServerButton)) {
    connect(button, &QPushButton::clicked, this, [this] {
      // Asking for the server's settings also chooses the server as the target. Nothing here
      // closes the dialog.
      if (auto* server = ControlAs<QRadioButton>(res::kExportToServer)) server->setChecked(true);
      emit ServerRequested();
    });
  }
  // The server's settings are for a server export; the file needs none.
  if (auto* server = ControlAs<QRadioButton>(res::kExportToServer)) {
    if (auto* button = ControlAs<QPushButton>(res::kExportServerButton)) {
      // The signal comes only when the radio button changes, so ShowModel() sets the button's
      // first state itself.
      connect(server, &QRadioButton::toggled, button, &QPushButton::setEnabled);
    }
  }
  // A question that changes nothing under the other answers is left aside while they stand.
  for (const ExportQuestion& question : ExportQuestions()) {
    if (QCheckBox* check = CheckBox(question.id)) {
      connect(check, &QCheckBox::toggled, this, &ExportDialog::ShowWhatApplies);
    }
  }
  ShowModel();
  resize(DefaultSize());
}

QWidget* ExportDialog::CreateControl(const TemplateItem& item) {
  if (item.kind == ControlKind::datePicker) {
    // Two dates side by side take the locale's short form, as a plain date field has it.
    auto* picker = new DateField(FirstCoveredDay(), LastCoveredDay());
    // The order matters: DateField's constructor sets the long format, this line replaces it with
    // the short one, and UseShortDateFormat() then overrides that for right-to-left fields only.
    picker->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    UseShortDateFormat(*picker);
    return picker;
  }
  QWidget* control = OrientedDialog::CreateControl(item);
  if (item.id == res::kExportNote) {
    if (auto* label = qobject_cast<QLabel*>(control)) label->setWordWrap(true);
  }
  return control;
}

// Reads the template in use once more and copies the wording of this one label from it. If the
// template cannot be loaded, the label keeps the text it has.
void ExportDialog::OnLayoutApplied() {
  // The two templates word the first date's label differently ("Export from:", "From:").
  const std::optional<DialogTemplate> layout = LoadDialogTemplate(AppliedTemplate());
  auto* label = ControlAs<QLabel>(res::kExportFromLabel);
  if (!layout || !label) return;
  for (const TemplateItem& item : layout->items) {
    if (item.id == res::kExportFromLabel) label->setText(item.text);
  }
}

QDateEdit* ExportDialog::DatePicker(ControlId id) const {
  return ControlAs<QDateEdit>(id);
}

QCheckBox* ExportDialog::CheckBox(ControlId id) const {
  return ControlAs<QCheckBox>(id);
}

void ExportDialog::ShowModel() {
  if (QDateEdit* start = DatePicker(res::kExportStartDate)) {
    start->setDate(ToQDate(model_.StartDate()));
  }
  if (QDateEdit* end = DatePicker(res::kExportEndDate)) end->setDate(ToQDate(model_.EndDate()));
  for (const ExportQuestion& question : ExportQuestions()) {
    if (QCheckBox* check = CheckBox(question.id)) {
      // question.option is a pointer to a member of ExportOptions, so each box reads its own field
      // and a new question needs no code here. Ticking a box may run ShowWhatApplies() while later
      // boxes are still unset; the call after the loop settles the final state.
      check->setChecked(model_.options.*question.option);
    }
  }
  ShowWhatApplies();
  const bool toServer = model_.target == ExportTarget::Kind::calendarServer;
  if (auto* radio = ControlAs<QRadioButton>(toServer ? res::kExportToServer : res::kExportToFile)) {
    radio->setChecked(true);
  }
  if (auto* button = ControlAs<QPushButton>(res::kExportServerButton)) button->setEnabled(toServer);
}

void ExportDialog::TakeValues() {
  // The pickers show days; the model keeps the time of day it opened with.
  if (QDateEdit* start = DatePicker(res::kExportStartDate)) {
    // The picker gives 00:00 of its day, and WithTimeOf puts the model's time back: a model at
    // 14:30 on 1 March with 5 March picked becomes 14:30 on 5 March.
    model_.SetStartDate(WithTimeOf(FromQDate(start->date()), model_.StartDate()));
  }
  if (QDateEdit* end = DatePicker(res::kExportEndDate)) {
    model_.SetEndDate(WithTimeOf(FromQDate(end->date()), model_.EndDate()));
  }
  model_.options = OptionsShown();
  if (auto* server = ControlAs<QRadioButton>(res::kExportToServer)) {
    model_.target =
        server->isChecked() ? ExportTarget::Kind::calendarServer : ExportTarget::Kind::calendarFile;
  }
}

// Starts from the model's options, so a question without a box on the dialog keeps its value
// instead of falling back to a default.
ExportOptions ExportDialog::OptionsShown() const {
  ExportOptions options = model_.options;
  for (const ExportQuestion& question : ExportQuestions()) {
    if (QCheckBox* check = CheckBox(question.id)) options.*question.option = check->isChecked();
  }
  return options;
}

// Judges by the ticks on the screen, since the model is not updated until the dialog is accepted.
// A disabled box keeps its tick, and OptionsShown() still reads it.
void ExportDialog::ShowWhatApplies() {
  const ExportOptions options = OptionsShown();
  for (const ExportQuestion& question : ExportQuestions()) {
    if (QCheckBox* check = CheckBox(question.id)) {
      check->setEnabled(ExportQuestionApplies(question.id, options));
    }
  }
}

// What the worker and the window share. The job calls Begin() and Step() and looks at
// StopRequested() on the worker's thread; the dialog reads the counters and sets the flag on its
// own. The members are atomic because no lock guards them.
class ExportProgressDialog::SharedProgress : public ProgressSink {
 public:
  void Begin(int steps) override {
    // The position is cleared before the new total appears, so a reader that takes the total first
    // never pairs a new total with the old position.
    position.store(0);
    this->steps.store(steps);
  }
  // Relaxed order is enough for a plain count: no other data is published through it.
  void Step() override { position.fetch_add(1, std::memory_order_relaxed); }
  void End() override {}
  bool StopRequested() const override { return stop.load(); }

  std::atomic<int> steps{0};
  std::atomic<int> position{0};
  std::atomic<bool> stop{false};
};

ExportProgressDialog::ExportProgressDialog(const ExportDialogModel& model, QWidget* owner)
    : OrientedDialog(res::kExportProgressPortrait, res::kExportProgressLandscape, owner),
      model_(model),
      shared_(std::make_unique<SharedProgress>()) {
  CreateControls();
  if (QPushButton* cancel = CancelButton()) {
    connect(cancel, &QPushButton::clicked, this, &ExportProgressDialog::RequestStop);
  }
  bar_.SetChanged([this] {
    if (QProgressBar* bar = Bar()) ShowOnBar(bar_, *bar);
  });
  // The bar is read from the worker's counters a few times a second rather than on every day,
  // which would flood the event queue with hundreds of thousands of updates.
  poll_.setInterval(50);
  connect(&poll_, &QTimer::timeout, this, &ExportProgressDialog::ShowProgress);
  ShowText();
  resize(DefaultSize());
}

ExportProgressDialog::~ExportProgressDialog() {
  // Run() clears worker_ before it returns, so there is something to do only if the dialog is
  // destroyed during a run. The wait comes before the delete because a QThread must not be
  // destroyed while it runs.
  if (!worker_) return;
  shared_->stop.store(true);
  worker_->wait();
  delete worker_;
}

QProgressBar* ExportProgressDialog::Bar() const {
  return ControlAs<QProgressBar>(res::kProgressBar);
}

QPushButton* ExportProgressDialog::CancelButton() const {
  return ControlAs<QPushButton>(res::kExportProgressCancel);
}

QLabel* ExportProgressDialog::Text() const {
  return ControlAs<QLabel>(res::kPleaseWaitText);
}

bool ExportProgressDialog::IsRunning() const {
  return worker_ && !worker_->isFinished();
}

// Runs the job on a worker and returns its result once it has ended. A call made while another run
// is still on gets an empty reply. The flag, button, text and bar are reset first, so the dialog
// can be used again after a stopped run.
ExportReply ExportProgressDialog::Run(Job job) {
  if (worker_) return {};
  shared_->stop.store(false);
  if (QPushButton* cancel = CancelButton()) cancel->setEnabled(true);
  ShowText();
  bar_.Begin(0);
  result_ = {};
  worker_ = QThread::create([this, job = std::move(job)] { result_ = job(*shared_); });
  // The signal comes from the worker's thread and is queued to this one, so even a job that ends
  // at once closes the dialog only after exec() has begun its loop. done() does not pass through
  // reject(), which would hold the dialog open during a run.
  connect(worker_, &QThread::finished, this, [this] {
    ShowProgress();
    done(Accepted);
  });
  worker_->start();
  poll_.start();
  exec();
  // The wait can end before the worker does (the program quitting ends every loop); the
  // worker must not outlive the stores and the window it reports to.
  if (IsRunning()) shared_->stop.store(true);
  // Also makes result_ ready to read: the worker writes it without a lock, and only the end of the
  // thread makes it visible here.
  worker_->wait();
  poll_.stop();
  delete worker_;
  worker_ = nullptr;
  bar_.End();
  return result_;
}

// Only asks: the job ends when it next looks at the flag, and the dialog stays open until the
// thread has finished. The button goes grey and the text changes, so the user sees that the
// request was taken.
void ExportProgressDialog::RequestStop() {
  if (!IsRunning()) return;
  shared_->stop.store(true);
  if (QPushButton* cancel = CancelButton()) cancel->setEnabled(false);
  ShowText();
}

void ExportProgressDialog::ShowProgress() {
  const int steps = std::max(shared_->steps.load(), 0);
  // A changed total starts the bar again before it is moved: with 365 steps announced and 120
  // done, it begins at 365 and goes to 120. A negative total counts as 0.
  if (steps != bar_.Steps()) bar_.Begin(steps);
  bar_.MoveTo(shared_->position.load(std::memory_order_relaxed));
}

void ExportProgressDialog::ShowText() {
  if (QLabel* text = Text()) {
    const std::string_view words = ExportProgressText(model_, shared_->stop.load());
    text->setText(QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size())));
  }
}

// Closing the window during a run counts as a request to stop, and the event is ignored, because
// Run() still needs the dialog until the worker ends.
void ExportProgressDialog::closeEvent(QCloseEvent* event) {
  if (IsRunning()) {
    RequestStop();
    event->ignore();
    return;
  }
  OrientedDialog::closeEvent(event);
}

// Escape arrives here without a close event, so it needs the same check as closeEvent().
void ExportProgressDialog::reject() {
  if (IsRunning()) {
    RequestStop();
    return;
  }
  OrientedDialog::reject();
}

}  // namespace orelin
