#include "views/date_wizard.h"

#include <utility>

#include "calendar/calendar_names.h"
#include "calendar/hebrew_calendar.h"
#include "platform/utf.h"

namespace orelin {
namespace {

namespace fs = std::filesystem;

// The name gets ".hdate" in its file name.
constexpr std::size_t kMaxNameBytes = kMaxFileNameBytes - PersonalDateStore::kExtension.size();

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

std::string Reason(const std::error_code& error) {
  return error ? error.message() : "the name or the date cannot be kept";
}

}  // namespace

std::string DateNameProblem(std::string_view name) {
  if (name.empty()) return "Please type a name for this date.";
  if (name == "." || name == "..") {
    return Quoted(name) + " cannot be a file name. Please choose another name.";
  }
  if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) {
    return "The name is also the file name, so it cannot hold \"/\", \"\\\" or a NUL. Please "
           "choose another name.";
  }
  if (!IsWellFormedUtf8(name)) return "The name is not valid text. Please type it again.";
  if (IsDateNameTooLong(name)) {
    return "The name is too long to be a file name: it takes " + std::to_string(name.size()) +
           " bytes, and at most " + std::to_string(kMaxNameBytes) +
           " fit. Please shorten it (letters of other alphabets take two bytes or more).";
  }
  return {};
}

std::string DateSummary(const WizardValues& values, const ShortDateFormat& shortDate) {
  const HebrewDate hebrew =
      PersonalHebrewDate(values.date, values.afterSunset).value_or(kNoHebrewDate);
  const std::string civil = shortDate ? shortDate(values.date) : values.date.ShortDateText();
  return values.name + "\nis on\n" + HebrewDateText(hebrew) + "\n(" + civil +
         (values.afterSunset ? ", after sunset)" : ")");
}

std::string DateFileEntry::ChooserLine() const {
  if (!content) return FileName() + " (cannot be read)";
  const std::optional<HebrewDate> found = PersonalHebrewDate(content->date, content->afterSunset);
  if (!found) return FileName() + " (outside the calendar)";
  const HebrewDate& hebrew = *found;
  std::string line = content->name + " (" + std::string(HebrewMonthNames[hebrew.month - 1]) + " " +
                     std::to_string(hebrew.day) + ", " + std::to_string(hebrew.year) + ")";
  // A file renamed by hand is told apart from the date it holds.
  if (FileName() != content->name + std::string(PersonalDateStore::kExtension)) {
    line += " in " + FileName();
  }
  return line;
}

std::vector<DateFileEntry> ListDateFiles(const PersonalDateStore& store) {
  std::vector<DateFileEntry> entries;
  for (fs::path& path : store.DateFiles()) {
    std::optional<HdateContent> content = PersonalDateStore::ReadDateFile(path);
    std::optional<WizardValues> values;
    if (content) {
      values = {content->date, std::move(content->name), std::move(content->notes)};
      values->kind = store.KindOfFile(path.filename().string());
      values->afterSunset = store.IsFileAfterSunset(path.filename().string());
    }
    entries.push_back({std::move(path), std::move(values)});
  }
  return entries;
}

DateWizard::DateWizard(PersonalDateStore& store, WizardPage page, WizardValues values,
                       std::optional<fs::path> originalFile)
    : store_(&store),
      page_(page),
      values_(std::move(values)),
      originalFile_(std::move(originalFile)) {}

DateWizard DateWizard::ForAdd(PersonalDateStore& store, CivilDateTime shownDate) {
  return DateWizard(store, WizardPage::welcome, {shownDate, std::string(kNewDateName), ""},
                    std::nullopt);
}

std::optional<DateWizard> DateWizard::ForEdit(PersonalDateStore& store, const DateFileEntry& file,
                                              std::string& problem) {
  if (!file.content) {
    problem = file.FileName() + " cannot be read as a date, so it cannot be edited.";
    return std::nullopt;
  }
  return DateWizard(store, WizardPage::confirm, *file.content, file.path);
}

DateWizard DateWizard::ForDelete(PersonalDateStore& store, const DateFileEntry& file) {
  DateWizard wizard(store, WizardPage::remove, file.content.value_or(WizardValues{}), file.path);
  wizard.unreadable_ = !file.content;
  return wizard;
}

std::string DateWizard::Summary(const ShortDateFormat& shortDate) const {
  if (unreadable_ && originalFile_) {
    return originalFile_->filename().string() + "\ncannot be read as a date";
  }
  return DateSummary(values_, shortDate);
}

std::vector<std::string> DateWizard::ComingYears(CivilDateTime today,
                                                 const ShortDateFormat& shortDate) const {
  return ComingYearLines(values_.kind, values_.date, values_.afterSunset, today, kWizardComingYears,
                         shortDate);
}

void DateWizard::MoveOn(WizardPage next) {
  page_ = returnToConfirm_ ? WizardPage::confirm : next;
}

void DateWizard::Next() {
  if (page_ == WizardPage::welcome) page_ = WizardPage::date;
}

WizardReply DateWizard::TakeDate(CivilDateTime date, std::optional<bool> afterSunset) {
  if (page_ != WizardPage::date) return {};
  const bool marked = afterSunset.value_or(values_.afterSunset);
  if (!IsStorableDate(date, marked)) {
    return {WizardReply::Kind::refused, "This date lies outside the years the calendar covers."};
  }
  values_.date = date;
  values_.afterSunset = marked;
  MoveOn(WizardPage::name);
  return {};
}

WizardReply DateWizard::TakeName(const std::string& name) {
  if (page_ != WizardPage::name) return {};
  if (std::string problem = DateNameProblem(name); !problem.empty()) {
    return {WizardReply::Kind::refused, std::move(problem)};
  }
  values_.name = name;
  MoveOn(WizardPage::notes);
  return {};
}

void DateWizard::TakeNotes(const std::string& notes, DateKind kind) {
  if (page_ != WizardPage::notes) return;
  values_.notes = notes;
  values_.kind = kind;
  page_ = WizardPage::confirm;
}

void DateWizard::Cancel() {
  const bool revisiting =
      returnToConfirm_ &&
      (page_ == WizardPage::date || page_ == WizardPage::name || page_ == WizardPage::notes);
  page_ = revisiting ? WizardPage::confirm : WizardPage::ended;
}

void DateWizard::Revisit(WizardPage page) {
  if (page_ != WizardPage::confirm) return;
  if (page != WizardPage::date && page != WizardPage::name && page != WizardPage::notes) return;
  returnToConfirm_ = true;
  page_ = page;
}

bool DateWizard::WouldReplaceAnotherDate() const {
  if (!store_->HasFileOfName(values_.name)) return false;
  return !originalFile_ || *originalFile_ != *store_->PathOfName(values_.name);
}

WizardReply DateWizard::Finish(bool replaceConfirmed) {
  if (page_ != WizardPage::confirm) return {};
  if (std::string problem = DateNameProblem(values_.name); !problem.empty()) {
    return {WizardReply::Kind::refused, std::move(problem)};
  }
  if (!replaceConfirmed && WouldReplaceAnotherDate()) {
    return {WizardReply::Kind::askReplace, "Another date is already saved under the name " +
                                               Quoted(values_.name) +
                                               ". Replace it with this one?"};
  }
  std::error_code error;
  if (!store_->SaveDate(values_.date, values_.name, values_.notes, &error)) {
    return {WizardReply::Kind::refused, "The date could not be saved as " +
                                            Quoted(values_.name + ".hdate") + ": " + Reason(error) +
                                            "."};
  }
  stored_ = true;
  page_ = WizardPage::ended;
  // The old file goes only now that the date is safe under its new file name.
  const fs::path saved = *store_->PathOfName(values_.name);
  const bool renamed = originalFile_ && *originalFile_ != saved;
  // A kind left over from a replaced date is overwritten too; an unchanged one costs no write.
  std::string trouble;
  if (store_->KindOf(values_.name) != values_.kind &&
      !store_->SetKind(values_.name, values_.kind)) {
    trouble = "its kind (" + std::string(DateKindName(values_.kind)) +
              ") could not be stored in the settings";
  }
  // So is a mark left over from a replaced date, or the renamed date's own.
  if (store_->IsAfterSunset(values_.name) != values_.afterSunset &&
      !store_->SetAfterSunset(values_.name, values_.afterSunset)) {
    if (!trouble.empty()) trouble += ", and ";
    trouble += "its mark \"after sunset\" could not be stored in the settings";
  }
  if (renamed && !store_->DeleteDateFile(*originalFile_, &error)) {
    if (!trouble.empty()) trouble += ", and ";
    trouble += "its old file " + originalFile_->filename().string() +
               " could not be deleted: " + Reason(error);
  }
  if (!trouble.empty()) {
    return {WizardReply::Kind::done,
            "The date was saved as " + saved.filename().string() + ", but " + trouble + "."};
  }
  return {};
}

WizardReply DateWizard::ConfirmDelete() {
  if (page_ != WizardPage::remove || !originalFile_) return {};
  std::error_code error;
  if (!store_->DeleteDateFile(*originalFile_, &error)) {
    return {WizardReply::Kind::refused,
            originalFile_->filename().string() + " could not be deleted: " + Reason(error) + "."};
  }
  stored_ = true;
  page_ = WizardPage::ended;
  return {};
}

}  // namespace orelin
