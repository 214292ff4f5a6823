#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "personal/date_csv.h"
#include "personal/personal_date_store.h"
#include "platform/language.h"
#include "views/reply.h"

namespace orelin {

// "Export Events": every personal date into a CSV file for a spreadsheet, written whole or not
// at all. Done with a notice of how many dates were written (and how many files could not be
// read), or refused with why.
Reply ExportDatesToCsv(PersonalDateStore& store, const std::filesystem::path& file,
                       Language language);

// "Import Events": the dates of a CSV file, shown before anything is saved. Rows that cannot be
// taken are named with their lines and left out; a date whose name is there already is kept
// unless the user asks to replace such dates.
class DatesImport {
 public:
  // Reads the file; refused with why when it cannot be read or is no table of dates.
  static ReplyWith<std::optional<DatesImport>> Open(PersonalDateStore& store,
                                                    const std::filesystem::path& file,
                                                    Language language);

  // What Import would do, for the user to confirm: the counts, the names kept and the rows left
  // out with their lines.
  std::string Summary() const;
  // Whether some date of the file differs from one of the same name already there, so that
  // replacing is a choice to offer.
  bool CanReplace() const;
  void SetReplace(bool replace);
  bool Replaces() const { return replace_; }
  const std::vector<ImportStep>& Plan() const { return plan_; }

  // Saves the dates; done with what was done, or refused with the date that could not be
  // saved and why.
  Reply Import();

 private:
  DatesImport(PersonalDateStore& store, CsvDates csv, Language language);

  PersonalDateStore* store_;
  CsvDates csv_;
  Language language_;
  bool replace_ = false;
  std::vector<ImportStep> plan_;
};

}  // namespace orelin
