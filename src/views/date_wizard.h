#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/civil_date_time.h"
#include "personal/personal_date_store.h"
#include "platform/language.h"
#include "platform/texts.h"
#include "views/coming_years.h"
#include "views/reply.h"

namespace orelin {

// What the wizard edits: a personal date's civil date, name (also its file name), notes and
// kind (which decides the day of its anniversary in the years after).
struct WizardValues {
  CivilDateTime date;
  std::string name;
  std::string notes;
  DateKind kind = DateKind::other;
  bool afterSunset = false;  // the event fell after sunset: the next civil day's Hebrew date
  friend bool operator==(const WizardValues&, const WizardValues&) = default;
};

// The name an added date starts with (in the wizard's language).
inline constexpr std::string_view kNewDateName = N_("Type the name of the event here");
// The name box takes at most this many characters.
inline constexpr int kMaxDateNameCharacters = 200;

// Why a name cannot be a date's name (and so its file name), as the name page tells it (in
// `language`); empty when the name will do.
std::string DateNameProblem(std::string_view name, Language language = Language::english);

// The text of the confirm and delete pages: "NAME\nis on\nShabbat, Tishri 1, 5761\n(DATE)";
// in Hebrew with the Hebrew date in Hebrew letters.
std::string DateSummary(const WizardValues& values, const ShortDateFormat& shortDate,
                        Language language = Language::english);

// A .hdate file of the documents folder as the chooser lists it.
struct DateFileEntry {
  std::filesystem::path path;
  std::optional<WizardValues> content;  // nothing when the file cannot be read as a date

  std::string FileName() const { return path.filename().string(); }
  // "Mom (Heshvan 5, 5784)" or "broken.hdate (cannot be read)"; in Hebrew with the Hebrew date
  // in Hebrew letters.
  std::string ChooserLine(Language language = Language::english) const;
};

// The files the chooser offers: the .hdate files of the documents folder itself, readable or
// not, in file-name order. Subfolders are not looked into, since a date saved from there would
// land in the folder itself as a second copy.
std::vector<DateFileEntry> ListDateFiles(const PersonalDateStore& store);

// The pages of the personal-date wizard. An added date passes welcome, date, name, notes (with
// the kind) and
// confirm; on the confirm page "New Date", "New Name" and "New Notes" revisit one page and come
// back. An edited date starts on the confirm page; a deleted one on the delete page.
enum class WizardPage { welcome, date, name, notes, confirm, remove, ended };

// The wizard's page sequence and the commands of its pages, on the store it is given. Nothing
// is written before "Done" on the confirm page (or "Delete" on the delete page); a save or
// delete that fails keeps the page open and says why. A page's command answers a Reply: refused
// keeps the page, and askReplace (from Finish: the name belongs to another date) is answered by
// calling Finish again. Its texts are written in the language it was opened with.
class DateWizard {
 public:
  // "Add Event": from the welcome page, with the shown date, the name "Type the name of the
  // event here" and empty notes.
  static DateWizard ForAdd(PersonalDateStore& store, CivilDateTime shownDate,
                           Language language = Language::english);
  // "Edit Event" on a chosen file: from the confirm page with its values, the payload. Refused,
  // without a wizard, when the file cannot be read.
  static ReplyWith<std::optional<DateWizard>> ForEdit(PersonalDateStore& store,
                                                      const DateFileEntry& file,
                                                      Language language = Language::english);
  // "Delete Event" on a chosen file, readable or not: the delete page.
  static DateWizard ForDelete(PersonalDateStore& store, const DateFileEntry& file,
                              Language language = Language::english);

  WizardPage Page() const { return page_; }
  bool HasEnded() const { return page_ == WizardPage::ended; }
  // Whether a date was saved or deleted: the day views must then be composed again.
  bool Stored() const { return stored_; }
  const WizardValues& Values() const { return values_; }
  // The summary of the confirm or delete page; a file that cannot be read is named instead.
  std::string Summary(const ShortDateFormat& shortDate = {}) const;
  // The last page's look ahead: the date's next anniversaries from `today` by its kind, as
  // ComingYearLines writes them.
  std::vector<std::string> ComingYears(CivilDateTime today,
                                       const ShortDateFormat& shortDate = {}) const;

  // "Next" on the welcome page.
  void Next();
  // "Done" on the date picker: the picked date.
  // Without `afterSunset` the date keeps the mark it has.
  Reply TakeDate(CivilDateTime date, std::optional<bool> afterSunset = std::nullopt);
  // "Next" on the name page: the typed name, checked before it is taken.
  Reply TakeName(const std::string& name);
  // "Next" on the notes page, which also asks the date's kind.
  void TakeNotes(const std::string& notes, DateKind kind);
  // "Cancel" on any page: on a page revisited from the confirm page, back there unchanged;
  // elsewhere the wizard ends and nothing is saved.
  void Cancel();
  // "New Date", "New Name" or "New Notes" on the confirm page.
  void Revisit(WizardPage page);
  // "Done" on the confirm page. A name whose file holds another date is only replaced when
  // `replaceConfirmed`. An edited date that changed its file name leaves its old file only
  // after the new one is saved.
  Reply Finish(bool replaceConfirmed = false);
  // "Delete" on the delete page.
  Reply ConfirmDelete();

 private:
  DateWizard(PersonalDateStore& store, WizardPage page, WizardValues values,
             std::optional<std::filesystem::path> originalFile, Language language);
  // Where a page that was left goes: back to the confirm page when it was revisited from there,
  // else on to `next`.
  void MoveOn(WizardPage next);
  // Whether saving under the current name would replace a file other than the one edited.
  bool WouldReplaceAnotherDate() const;

  PersonalDateStore* store_;
  WizardPage page_;
  WizardValues values_;
  std::optional<std::filesystem::path> originalFile_;  // the file edited or deleted
  Language language_;
  bool unreadable_ = false;  // the file cannot be read as a date
  bool returnToConfirm_ = false;
  bool stored_ = false;
};

}  // namespace orelin
