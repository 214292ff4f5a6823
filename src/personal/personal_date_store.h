#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "calendar/civil_date_time.h"
#include "calendar/hebrew_calendar.h"
#include "personal/anniversary.h"
#include "personal/hdate_codec.h"
#include "settings/registry_store.h"

namespace orelin {

// One of the user's own dates (a birthday, a yahrzeit, ...); it recurs every Hebrew year on
// its Hebrew day and month.
struct PersonalDate {
  CivilDateTime date;            // as stored in the file
  std::uint8_t hebrewDay = 0;    // 1-30, of `date`
  std::uint8_t hebrewMonth = 0;  // 1-13, of `date`
  std::uint16_t hebrewYear = 0;  // anno mundi, of `date`
  std::string name;              // UTF-8; also the file's name
  std::string notes;             // UTF-8; may be empty
  std::string fileName;          // the file's own name ("Mom.hdate"), which may differ from `name`
  DateKind kind = DateKind::other;
  // Whether the event fell after sunset, when the Hebrew day of the next civil day had begun;
  // the Hebrew fields above then hold that day's.
  bool afterSunset = false;
  friend bool operator==(const PersonalDate&, const PersonalDate&) = default;
};

// The Hebrew date of a personal date: that of its civil day, or of the next civil day for an
// event after sunset. Every use of a personal date's Hebrew day goes through it, so the mark is
// never missed. Nothing when the calendar cannot convert it.
std::optional<HebrewDate> PersonalHebrewDate(CivilDateTime date, bool afterSunset);
// Sets the Hebrew fields of `date` to its PersonalHebrewDate; false, the fields left as they
// were, when the calendar cannot convert it.
bool FillHebrewDay(PersonalDate& date);

// The longest file name the file systems of the desktop take, in bytes.
inline constexpr std::size_t kMaxFileNameBytes = 255;

// Whether the name's file name (with ".hdate") would pass that limit.
bool IsDateNameTooLong(std::string_view name);

// Whether a name can be the file name of a date: not empty, "." or "..", no "/", "\" or NUL
// (each would leave the folder or is no file name), not too long, and well-formed UTF-8.
bool IsAcceptableDateName(std::string_view name);

// Whether a date can be kept: valid, and in a year the Hebrew calendar covers (the Hebrew day
// it stands for, after sunset that of the next civil day, too).
bool IsStorableDate(CivilDateTime date, bool afterSunset = false);

// A date to save with its kind and mark (PersonalDateStore::SaveDates).
struct DateToSave {
  CivilDateTime date;
  std::string name;
  std::string notes;
  DateKind kind = DateKind::other;
  bool afterSunset = false;
};

// The personal dates: one .hdate file per date in a folder (the user's documents folder), read
// into a list in file-name order. The list is loaded on first need and reloaded after every save
// and delete.
class PersonalDateStore {
 public:
  static constexpr std::string_view kExtension = ".hdate";
  // The section of the settings database that keeps the kind of each date, one value per file
  // name ("Mother.hdate"): the .hdate byte form has no room for it.
  static constexpr std::string_view kKindSection = "DateKinds";
  // Beside it, the dates marked "after sunset", by file name (value 1); no value means before
  // sunset, as for every file written before the mark existed.
  static constexpr std::string_view kAfterSunsetSection = "DatesAfterSunset";

  // The folder need not exist; without it the list is empty and nothing can be saved. Without
  // a settings database every date is of kind "other" and no kind can be set.
  explicit PersonalDateStore(std::filesystem::path folderPath, RegistryStore* kinds = nullptr);

  const std::filesystem::path& FolderPath() const { return folderPath_; }
  const std::vector<PersonalDate>& Dates() const { return dates_; }
  bool IsLoaded() const { return isLoaded_; }

  // Why the last load could not list the folder (it exists but cannot be read); empty when it
  // could, or when there is no folder at all. The list is then empty or short, not the truth.
  std::error_code FolderError() const { return folderError_; }

  // LoadAll unless the list is loaded.
  void EnsureLoaded();
  // Rereads every *.hdate file of the folder; a file that cannot be read is left out.
  void LoadAll();

  // Reads one file; nothing when it cannot be opened, is not exactly a .hdate file, or holds a
  // date that cannot be kept (see IsStorableDate).
  static std::optional<HdateContent> ReadDateFile(const std::filesystem::path& path);

  // The .hdate files of the folder itself (not of its subfolders), readable or not, in
  // file-name order.
  std::vector<std::filesystem::path> DateFiles() const;

  // Writes the file of `name` (replacing one of the same name) and reloads the list. False, with
  // nothing written, for a name or date that cannot be kept or when writing fails; the file
  // replaced is then left as it was. `error`, when given, then says why the file could not be
  // written (it stays clear for a name or date that cannot be kept).
  bool SaveDate(CivilDateTime date, const std::string& name, const std::string& notes,
                std::error_code* error = nullptr);

  // Saves each date as SaveDate does, with its kind and after-sunset mark, and reloads the list
  // once at the end rather than after each. Stops at the first date that cannot be saved and
  // answers its index, `error` saying why where the system said; -1 when every date was saved.
  std::ptrdiff_t SaveDates(std::span<const DateToSave> dates, std::error_code* error = nullptr);

  // Deletes that file (never a folder) and its kind, and reloads the list; answers whether a file
  // was deleted, and `error`, when given, why not.
  bool DeleteDateFile(const std::filesystem::path& path, std::error_code* error = nullptr);

  // The kind of the date of a name; "other" when none is stored.
  DateKind KindOf(std::string_view name) const;
  // The kind stored for a file of the folder by its own name ("Mom.hdate").
  DateKind KindOfFile(const std::string& fileName) const;
  // Stores the kind of the date of a name (a date of that name need not exist yet) and reloads
  // the list; false when it cannot be stored.
  bool SetKind(std::string_view name, DateKind kind);
  // Gives the kind and the after-sunset mark of one name to another (a date saved under a new
  // name) and forgets them for the old; false, with nothing changed, when they cannot be stored.
  bool RenameKind(std::string_view from, std::string_view to);

  // Whether the date of a name, or of a file by its own name, is marked after sunset.
  bool IsAfterSunset(std::string_view name) const;
  bool IsFileAfterSunset(const std::string& fileName) const;
  // Marks the date of a name after sunset or not (a date of that name need not exist yet) and
  // reloads the list; false when it cannot be stored.
  bool SetAfterSunset(std::string_view name, bool afterSunset);

  // The first date from list position `position` on whose anniversary (AnniversaryIn, by its
  // kind) is the Hebrew day of `day`; `position` then points past it. Nothing when none is left,
  // or when there is no Hebrew day (the calendar's answer for a day it cannot convert). Start at
  // 0 and call again until nothing is answered.
  const PersonalDate* FindNextOnDay(const std::optional<HebrewDate>& day, std::size_t& position);

  // The file of a name in the folder; nothing for a name that IsAcceptableDateName refuses.
  std::optional<std::filesystem::path> PathOfName(std::string_view name) const;
  // A file of the folder by its own name ("Mom.hdate"), as the list gives it; nothing for a
  // name that is no date file's name or would leave the folder.
  std::optional<std::filesystem::path> PathOfFileName(std::string_view fileName) const;
  // Whether the file of a name is there, readable or not: saving under the name would replace
  // it.
  bool HasFileOfName(std::string_view name) const;

 private:
  // The Hebrew day, month and year of every date read; drops those the calendar cannot convert.
  void FillHebrewDates();
  // The list after the kind of a file was stored.
  void UpdateKindInList(const std::string& fileName, DateKind kind);
  bool ForgetKindOfFile(const std::string& fileName);
  bool ForgetMarkOfFile(const std::string& fileName);

  std::filesystem::path folderPath_;
  RegistryStore* kinds_;
  std::vector<PersonalDate> dates_;
  bool isLoaded_ = false;
  std::error_code folderError_;
};

// While it lives, every civil-to-Hebrew conversion makes sure the store is loaded; afterwards
// no store is asked.
class ScopedEnsureLoadedHook {
 public:
  explicit ScopedEnsureLoadedHook(PersonalDateStore& store);
  ~ScopedEnsureLoadedHook();
  ScopedEnsureLoadedHook(const ScopedEnsureLoadedHook&) = delete;
  ScopedEnsureLoadedHook& operator=(const ScopedEnsureLoadedHook&) = delete;
};

}  // namespace orelin
