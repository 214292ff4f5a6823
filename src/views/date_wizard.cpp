/*
 * Walks the user through adding, editing or deleting one personal date, and lists the stored date
 * files to choose from. A file read by ListDateFiles becomes the entry that ForEdit or ForDelete
 * opens, while ForAdd starts without a file. The page commands change only the wizard's own values
 * and page, and a command called on a page it does not belong to does nothing. Finish and
 * ConfirmDelete are where the store is changed, and on success both mark the wizard as stored and
 * ended. The original file's path, when there is one, tells an edit from an addition.
 */
#include "views/date_wizard.h"

#include <utility>

#include "calendar/calendar_names.h"
#include "calendar/hebrew_calendar.h"
#include "platform/texts.h"
#include "platform/utf.h"

namespace orelin {
namespace {

namespace fs = std::filesystem;

// The name gets ".hdate" in its file name.
constexpr std::size_t kMaxNameBytes = kMaxFileNameBytes - PersonalDateStore::kExtension.size();

// A store call can fail without setting an error code, so the user still gets a reason and not the
// message of a zero code.
std::string Reason(const std::error_code& error, Language language) {
  return error ? error.message() : std::string(Tr(language, "the name or the date cannot be kept"));
}

}  // namespace

// The first test that fails gives the text, so the order decides what a name with several faults
// is told. TakeName and Finish both go by this check.
std::string DateNameProblem(std::string_view name, Language language) {
  if (name.empty()) return std::string(Tr(language, "Please type a name for this date."));
  if (name == "." || name == "..") {
    return Filled(TrFormat(language, "\"%s\" cannot be a file name. Please choose another name."),
                  std::string(name));
  }
  // The length 3 is given because a view made from the bare literal would end at its NUL, and a
  // name with a NUL in it would then pass.
  if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) {
    return std::string(Tr(language,
                          "The name is also the file name, so it cannot hold \"/\", \"\\\" or a "
                          "NUL. Please choose another name."));
  }
  if (!IsWellFormedUtf8(name)) {
    return std::string(Tr(language, "The name is not valid text. Please type it again."));
  }
  // The limit counts bytes, not characters: ten Hebrew letters make a size of 20. The casts below
  // match the %d of the text.
  if (IsDateNameTooLong(name)) {
    return Filled(TrFormat(language,
                           "The name is too long to be a file name: it takes %d bytes, and at "
                           "most %d fit. Please shorten it (letters of other alphabets take two "
                           "bytes or more)."),
                  static_cast<int>(name.size()), static_cast<int>(kMaxNameBytes));
  }
  return {};
}

std::string DateSummary(const WizardValues& values, const ShortDateFormat& shortDate,
                        Language language) {
  // With the mark set, the Hebrew date is that of the next civil day, while the civil date in
  // brackets stays the one picked; ", after sunset" explains the difference.
  const std::optional<HebrewDate> hebrew = PersonalHebrewDate(values.date, values.afterSunset);
  // An empty ShortDateFormat must not be called, so the date's own short text stands in for it.
  const std::string civil = shortDate ? shortDate(values.date) : values.date.ShortDateText();
  const std::string hebrewText = HebrewDateText(language, hebrew);
  return values.name + "\n" + std::string(Tr(language, "is on")) + "\n" + hebrewText + "\n(" +
         civil + (values.afterSunset ? std::string(Tr(language, ", after sunset")) : "") + ")";
}

std::string DateFileEntry::ChooserLine(Language language) const {
  if (!content) return Filled(TrFormat(language, "%s (cannot be read)"), FileName());
  const std::optional<HebrewDate> found = PersonalHebrewDate(content->date, content->afterSunset);
  if (!found) return Filled(TrFormat(language, "%s (outside the calendar)"), FileName());
  const HebrewDate& hebrew = *found;
  std::string line = content->name + " (" + HebrewDateIn(language, hebrew) + ")";
  // A file renamed by hand is told apart from the date it holds.
  if (FileName() != content->name + std::string(PersonalDateStore::kExtension)) {
    // The name "Mom" held in old.hdate gives "Mom (Heshvan 5, 5784) in old.hdate"; in Mom.hdate
    // the ending is left out.
    line += Filled(TrFormat(language, " in %s"), FileName());
  }
  return line;
}

std::vector<DateFileEntry> ListDateFiles(const PersonalDateStore& store) {
  std::vector<DateFileEntry> entries;
  for (fs::path& path : store.DateFiles()) {
    std::optional<HdateContent> content = PersonalDateStore::ReadDateFile(path);
    std::optional<WizardValues> values;
    if (content) {
      // The file gives the date, name and notes; the kind and the sunset mark come from the store,
      // looked up by file name. An unreadable file keeps empty values but is still listed.
      values = {content->date, std::move(content->name), std::move(content->notes)};
      values->kind = store.KindOfFile(path.filename().string());
      values->afterSunset = store.IsFileAfterSunset(path.filename().string());
    }
    // The path is moved last, since the lookups above still read its file name.
    entries.push_back({std::move(path), std::move(values)});
  }
  return entries;
}

// The wizard keeps a pointer to the store and does not own it, so the store must outlive the
// wizard.
DateWizard::DateWizard(PersonalDateStore& store, WizardPage page, WizardValues values,
                       std::optional<fs::path> originalFile, Language language)
    : store_(&store),
      page_(page),
      values_(std::move(values)),
      originalFile_(std::move(originalFile)),
      language_(language) {}

// Having no original file makes every file already under the chosen name count as another date in
// WouldReplaceAnotherDate.
DateWizard DateWizard::ForAdd(PersonalDateStore& store, CivilDateTime shownDate,
                              Language language) {
  return DateWizard(store, WizardPage::welcome,
                    {shownDate, std::string(Tr(language, kNewDateName)), ""}, std::nullopt,
                    language);
}

ReplyWith<std::optional<DateWizard>> DateWizard::ForEdit(PersonalDateStore& store,
                                                         const DateFileEntry& file,
                                                         Language language) {
  if (!file.content) {
    return {Reply::Refused(
                Filled(TrFormat(language, "%s cannot be read as a date, so it cannot be edited."),
                       file.FileName())),
            std::nullopt};
  }
  return {Reply::Done(),
          DateWizard(store, WizardPage::confirm, *file.content, file.path, language)};
}

DateWizard DateWizard::ForDelete(PersonalDateStore& store, const DateFileEntry& file,
                                 Language language) {
  DateWizard wizard(store, WizardPage::remove, file.content.value_or(WizardValues{}), file.path,
                    language);
  // An unreadable file leaves only default values in the wizard, so this flag makes Summary name
  // the file and not describe an empty date.
  wizard.unreadable_ = !file.content;
  return wizard;
}

std::string DateWizard::Summary(const ShortDateFormat& shortDate) const {
  if (unreadable_ && originalFile_) {
    return originalFile_->filename().string() + "\n" +
           std::string(Tr(language_, "cannot be read as a date"));
  }
  return DateSummary(values_, shortDate, language_);
}

std::vector<std::string> DateWizard::ComingYears(CivilDateTime today,
                                                 const ShortDateFormat& shortDate) const {
  // The wizard's current values are used, so the years follow a new date, mark or kind before it
  // is saved.
  return ComingYearLines(values_.kind, values_.date, values_.afterSunset, today, kWizardComingYears,
                         shortDate, language_);
}

void DateWizard::MoveOn(WizardPage next) {
  page_ = returnToConfirm_ ? WizardPage::confirm : next;
}

void DateWizard::Next() {
  if (page_ == WizardPage::welcome) page_ = WizardPage::date;
}

Reply DateWizard::TakeDate(CivilDateTime date, std::optional<bool> afterSunset) {
  if (page_ != WizardPage::date) return {};
  // The mark is settled before the check because IsStorableDate judges date and mark together.
  // Both are stored only once they pass, so a refusal leaves the earlier values.
  const bool marked = afterSunset.value_or(values_.afterSunset);
  if (!IsStorableDate(date, marked)) {
    return Reply::Refused(
        std::string(Tr(language_, "This date lies outside the years the calendar covers.")));
  }
  values_.date = date;
  values_.afterSunset = marked;
  MoveOn(WizardPage::name);
  return {};
}

Reply DateWizard::TakeName(const std::string& name) {
  if (page_ != WizardPage::name) return {};
  if (std::string problem = DateNameProblem(name, language_); !problem.empty()) {
    return Reply::Refused(std::move(problem));
  }
  values_.name = name;
  MoveOn(WizardPage::notes);
  return {};
}

void DateWizard::TakeNotes(const std::string& notes, DateKind kind) {
  if (page_ != WizardPage::notes) return;
  values_.notes = notes;
  values_.kind = kind;
  // Confirm follows the notes page on a first pass and on a revisit alike, so MoveOn is not
  // needed.
  page_ = WizardPage::confirm;
}

void DateWizard::Cancel() {
  // The flag stays set once a page has been revisited, so the page is tested as well. Without
  // that, "Cancel" on the confirm page would lead back to itself and the wizard could not be left
  // that way.
  const bool revisiting =
      returnToConfirm_ &&
      (page_ == WizardPage::date || page_ == WizardPage::name || page_ == WizardPage::notes);
  page_ = revisiting ? WizardPage::confirm : WizardPage::ended;
}

void DateWizard::Revisit(WizardPage page) {
  if (page_ != WizardPage::confirm) return;
  // Only pages whose command leads back to confirm are let through.
  if (page != WizardPage::date && page != WizardPage::name && page != WizardPage::notes) return;
  returnToConfirm_ = true;
  page_ = page;
}

bool DateWizard::WouldReplaceAnotherDate() const {
  if (!store_->HasFileOfName(values_.name)) return false;
  // PathOfName is dereferenced only after a file of that name was found. Editing Mom.hdate under
  // "Mom" gives false; renaming it to "Dad" while Dad.hdate exists gives true.
  return !originalFile_ || *originalFile_ != *store_->PathOfName(values_.name);
}

// Until SaveDate succeeds, a refusal or question leaves the confirm page open and the store as it
// was. After that the date counts as saved, and later failures are only gathered in the reply's
// text.
Reply DateWizard::Finish(bool replaceConfirmed) {
  if (page_ != WizardPage::confirm) return {};
  // An edited date reaches the confirm page without passing TakeName, so its name is checked here
  // too.
  if (std::string problem = DateNameProblem(values_.name, language_); !problem.empty()) {
    return Reply::Refused(std::move(problem));
  }
  if (!replaceConfirmed && WouldReplaceAnotherDate()) {
    return Reply::AskReplace(Filled(TrFormat(language_,
                                             "Another date is already saved under the name "
                                             "\"%s\". Replace it with this one?"),
                                    values_.name));
  }
  std::error_code error;
  // SaveDate takes neither the kind nor the sunset mark; both are stored under the name further
  // down.
  if (!store_->SaveDate(values_.date, values_.name, values_.notes, &error)) {
    return Reply::Refused(Filled(TrFormat(language_, "The date could not be saved as \"%s\": %s."),
                                 values_.name + ".hdate", Reason(error, language_)));
  }
  // Set before the remaining steps, so that Stored tells the views to refresh even when one of
  // those fails.
  stored_ = true;
  page_ = WizardPage::ended;
  // The old file goes only now that the date is safe under its new file name.
  const fs::path saved = *store_->PathOfName(values_.name);
  // False for an added date and for an edit that keeps its file, so the file just written is not
  // deleted below.
  const bool renamed = originalFile_ && *originalFile_ != saved;
  // A kind left over from a replaced date is overwritten too; an unchanged one costs no write.
  std::string trouble;
  if (store_->KindOf(values_.name) != values_.kind &&
      !store_->SetKind(values_.name, values_.kind)) {
    trouble = Filled(TrFormat(language_, "its kind (%s) could not be stored in the settings"),
                     std::string(Tr(language_, DateKindName(values_.kind))));
  }
  // So is a mark left over from a replaced date, or the renamed date's own.
  if (store_->IsAfterSunset(values_.name) != values_.afterSunset &&
      !store_->SetAfterSunset(values_.name, values_.afterSunset)) {
    // The pieces carry no full stop, since they are joined into one sentence: "saved as Mom.hdate,
    // but its kind ... , and its mark ...".
    if (!trouble.empty()) trouble += Tr(language_, ", and ");
    trouble += Tr(language_, "its mark \"after sunset\" could not be stored in the settings");
  }
  if (renamed && !store_->DeleteDateFile(*originalFile_, &error)) {
    if (!trouble.empty()) trouble += Tr(language_, ", and ");
    trouble += Filled(TrFormat(language_, "its old file %s could not be deleted: %s"),
                      originalFile_->filename().string(), Reason(error, language_));
  }
  if (!trouble.empty()) {
    // Saved, so the wizard ends; what was left undone is told all the same.
    return Reply::Done(Filled(TrFormat(language_, "The date was saved as %s, but %s."),
                              saved.filename().string(), trouble));
  }
  return {};
}

Reply DateWizard::ConfirmDelete() {
  if (page_ != WizardPage::remove || !originalFile_) return {};
  std::error_code error;
  // A failed delete changes neither the page nor stored_, so "Delete" can be tried again.
  if (!store_->DeleteDateFile(*originalFile_, &error)) {
    return Reply::Refused(Filled(TrFormat(language_, "%s could not be deleted: %s."),
                                 originalFile_->filename().string(), Reason(error, language_)));
  }
  stored_ = true;
  page_ = WizardPage::ended;
  return {};
}

}  // namespace orelin
