#pragma once

#include <optional>

#include "app/oriented_dialog.h"
#include "views/date_wizard.h"

namespace orelin {

// A page of the personal-date wizard, or its delete page. "Next"/"Done"/"Delete" end it with
// code 1, "Cancel" with 2, and the confirm page's "New Date", "New Name" and "New Notes" with
// 10000, 10050 and 10100.
class WizardPageDialog : public OrientedDialog {
  Q_OBJECT

 public:
  static constexpr int kNext = 1;
  static constexpr int kCancel = 2;
  static constexpr int kNewDate = 10000;
  static constexpr int kNewName = 10050;
  static constexpr int kNewNotes = 10100;

  WizardPageDialog(WizardPage page, QWidget* parent = nullptr);

  WizardPage Page() const { return page_; }
  // The name or the notes typed on their page.
  QString Text() const;
  void SetText(const QString& text);
  // The kind chosen on the notes page; "other" on the pages that do not ask it.
  void SetKind(DateKind kind);
  DateKind Kind() const;
  void SetSummary(const QString& summary);
  // The confirm page's next anniversaries, one a line.
  void SetComingYears(const QString& lines);

 protected:
  QWidget* CreateControl(const TemplateItem& item) override;

 private:
  WizardPage page_;
};

// Runs the wizard's pages from where it stands until it ends, saving or deleting as its
// commands say (its date page picks from the calendar's months); answers whether a date was
// stored or deleted.
bool RunDateWizard(DateWizard& wizard, HebrewCalendar calendar, QWidget* parent);

// "Choose a date": the .hdate files of the documents folder; nothing when none was chosen.
class DateChooserDialog : public OrientedDialog {
  Q_OBJECT

 public:
  DateChooserDialog(const PersonalDateStore& store, QWidget* parent = nullptr);
  const std::vector<DateFileEntry>& Files() const { return files_; }
  std::optional<DateFileEntry> Chosen() const;

 private:
  std::vector<DateFileEntry> files_;
};

// The chooser over the store's folder; tells the user when the folder holds no date.
std::optional<DateFileEntry> ChooseDateFile(const PersonalDateStore& store, QWidget* parent);

}  // namespace orelin
