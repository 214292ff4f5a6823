#pragma once

#include <QMessageBox>

class QPushButton;
class QWidget;

namespace orelin {

class DatesImport;
class PersonalDateStore;

// The question an import asks before it saves anything: what importing the file would do (the
// counts, the names kept, the rows left out), Import and Cancel, and the choice to replace the
// dates of the same name when the file has any.
class ImportQuestion {
 public:
  ImportQuestion(DatesImport& import, QWidget* parent);
  QMessageBox& Box() { return box_; }
  // Shows the question; whether the user chose Import.
  bool Ask();

 private:
  QMessageBox box_;
  QPushButton* accept_;
};

// "Import Events (CSV)...": asks for a CSV file, asks the ImportQuestion and imports on
// "Import". Answers whether any date was saved.
bool ImportDatesFromCsv(PersonalDateStore& store, QWidget* parent);

// "Export Events (CSV)...": asks where to write, writes every date there, says how it went.
void ExportDatesToCsvFile(PersonalDateStore& store, QWidget* parent);

}  // namespace orelin
