#pragma once

class QWidget;

namespace orelin {

class PersonalDateStore;

// "Import Events (CSV)...": asks for a CSV file, shows what importing it would do (the counts,
// the names kept, the rows left out), with a choice to replace the dates of the same name, and
// imports on "Import". Answers whether any date was saved.
bool ImportDatesFromCsv(PersonalDateStore& store, QWidget* parent);

// "Export Events (CSV)...": asks where to write, writes every date there, says how it went.
void ExportDatesToCsvFile(PersonalDateStore& store, QWidget* parent);

}  // namespace orelin
