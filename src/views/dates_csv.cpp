/*
 * Writes the personal dates to a CSV file, and brings dates from one into the store in two stages.
 * Open reads the file and plans a step for each date against the store, so that Summary and
 * CanReplace can describe the outcome before anything is saved. SetReplace makes the plan anew,
 * and Import plans once more before applying it. The store is held by pointer and must outlive the
 * import.
 */
#include "views/dates_csv.h"

#include <array>

#include "platform/texts.h"

namespace orelin {
namespace {

// The action's numeric value is the index, and the callers read 0 as add, 1 as keep and 2 as
// replace. Two adds and one keep give {2, 1, 0}. Reordering ImportAction would swap the reported
// numbers, and a fourth action would need a larger array.
std::array<std::size_t, 3> Counts(const std::vector<ImportStep>& plan) {
  std::array<std::size_t, 3> counts{};
  for (const ImportStep& step : plan)
    ++counts[static_cast<std::size_t>(step.action)];
  return counts;
}

}  // namespace

Reply ExportDatesToCsv(PersonalDateStore& store, const std::filesystem::path& file,
                       Language language) {
  store.LoadAll();
  // Checked before writing, so an unreadable folder is not exported as an empty table.
  if (const std::error_code error = store.FolderError()) {
    return Reply::Refused(Filled(TrFormat(language, "the folder %s cannot be read: %s"),
                                 store.FolderPath().string(), error.message()));
  }
  if (const std::error_code error = WriteDatesCsvFile(file, store.Dates())) {
    return Reply::Refused(
        Filled(TrFormat(language, "could not write %s: %s"), file.string(), error.message()));
  }
  std::string notice = Filled(TrFormat(language, "wrote %s dates to %s"),
                              std::to_string(store.Dates().size()), file.string());
  // With 12 date files and 10 loaded dates, 2 are reported as unread; zero adds no line.
  if (const std::size_t unread = store.DateFiles().size() - store.Dates().size()) {
    notice += "\n" + Filled(TrFormat(language, "%s date files cannot be read and are not in %s"),
                            std::to_string(unread), file.string());
  }
  return Reply::Done(notice);
}

ReplyWith<std::optional<DatesImport>> DatesImport::Open(PersonalDateStore& store,
                                                        const std::filesystem::path& file,
                                                        Language language) {
  ReplyWith<std::optional<DatesImport>> opened;
  CsvDates csv = ReadDateCsvFile(file, language);
  if (csv.fatal) {
    const CsvRowProblem& problem = csv.problems.front();
    // The cast assigns only the Reply part, so the payload stays empty and no import is handed
    // out.
    static_cast<Reply&>(opened) = Reply::Refused(
        problem.line == 0
            ? problem.reason
            : Filled(TrFormat(language, "%s, line %s: %s; nothing was imported"),
                     '"' + file.string() + '"', std::to_string(problem.line), problem.reason));
    return opened;
  }
  opened.payload = DatesImport(store, std::move(csv), language);
  return opened;
}

DatesImport::DatesImport(PersonalDateStore& store, CsvDates csv, Language language)
    : store_(&store), csv_(std::move(csv)), language_(language) {
  // Plans from the member csv_, since the parameter has been moved from by now.
  plan_ = PlanDateImport(csv_.dates, *store_, replace_);
}

bool DatesImport::CanReplace() const {
  for (const ImportStep& step : plan_) {
    // Counts steps planned as keep or as replace, so the choice is still offered after
    // SetReplace(true).
    if (step.action != ImportAction::add && !step.same) return true;
  }
  return false;
}

void DatesImport::SetReplace(bool replace) {
  replace_ = replace;
  plan_ = PlanDateImport(csv_.dates, *store_, replace_);
}

std::string DatesImport::Summary() const {
  const std::array<std::size_t, 3> counts = Counts(plan_);
  std::string text =
      Filled(TrFormat(language_, "%s to add, %s to keep, %s to replace"), std::to_string(counts[0]),
             std::to_string(counts[1]), std::to_string(counts[2]));
  for (const ImportStep& step : plan_) {
    // Dates identical to the stored ones are in the keep count but not named: two kept with one
    // identical gives "2 to keep" and one "kept:" line.
    if (step.action == ImportAction::keep && !step.same) {
      text += "\n" + Filled(TrFormat(language_, "kept: '%s' (a date of that name is there)"),
                            step.date.name);
    }
  }
  for (const CsvRowProblem& problem : csv_.problems) {
    text += "\n" + Filled(TrFormat(language_, "line %s is left out: %s"),
                          std::to_string(problem.line), problem.reason);
  }
  return text;
}

Reply DatesImport::Import() {
  // The store may have changed since the summary was shown, so the steps and final counts go by
  // its present state.
  plan_ = PlanDateImport(csv_.dates, *store_, replace_);
  std::error_code error;
  const std::ptrdiff_t failed = ApplyDateImport(plan_, *store_, &error);
  // A negative result means no step failed; otherwise it is the index of the failing step. The
  // steps before it are not undone.
  if (failed >= 0) {
    const CsvDate& date = plan_[static_cast<std::size_t>(failed)].date;
    return Reply::Refused(Filled(
        TrFormat(language_, "could not save '%s' (line %s): %s; %s"), date.name,
        std::to_string(date.line),
        error ? error.message() : std::string(Tr(language_, "the settings database refused it")),
        Tr(language_, "the dates before it were saved")));
  }
  const std::array<std::size_t, 3> counts = Counts(plan_);
  return Reply::Done(Filled(TrFormat(language_, "%s added, %s kept, %s replaced"),
                            std::to_string(counts[0]), std::to_string(counts[1]),
                            std::to_string(counts[2])));
}

}  // namespace orelin
