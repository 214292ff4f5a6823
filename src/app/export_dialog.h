#pragma once

#include "app/oriented_dialog.h"
#include "views/export_dialog.h"

class QCheckBox;
class QDateEdit;

namespace orelin {

// "Export to Calendar": the days to export and what to write, over the dialog's model. "Export"
// and "Undo All Exported Dates" take the values into the model and close with OK (the second
// also asking for the removal); "Cancel" closes and leaves the model as it was.
class ExportDialog : public OrientedDialog {
  Q_OBJECT

 public:
  ExportDialog(ExportDialogModel& model, QWidget* parent = nullptr);

  QDateEdit* DatePicker(int id) const;
  QCheckBox* CheckBox(int id) const;

 protected:
  QWidget* CreateControl(const TemplateItem& item) override;
  void OnLayoutApplied() override;

 private:
  void ShowModel();
  void TakeValues();

  ExportDialogModel& model_;
};

}  // namespace orelin
