#pragma once

#include "app/oriented_dialog.h"
#include "views/city_dialogs.h"

class QCloseEvent;
class QTreeWidget;
class QTreeWidgetItem;

namespace orelin {

// "Enter Location" for a new city: name, coordinates, a zone and a country. Only OK (or the
// window's close box) takes the typed values, and only then may a city be added.
class EnterLocationDialog : public OrientedDialog {
  Q_OBJECT

 public:
  EnterLocationDialog(EnterLocationModel model, QWidget* parent = nullptr);

  const EnterLocationModel& Model() const { return model_; }
  void done(int result) override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void FillTrees();

  EnterLocationModel model_;
};

// "Set City": every city by country with a search field above; a selected city shows its
// details; OK makes it current, HERE adds a city, Delete removes one of the user's own.
class SetCityDialog : public OrientedDialog {
  Q_OBJECT

 public:
  SetCityDialog(RegistryStore& store, CivilDateTime date, const MinhagSettings& minhag,
                int fontTenths, QWidget* parent = nullptr);

  const SetCityModel& Model() const { return model_; }
  QTreeWidget* Tree() const;
  // The tree again, with the cities that match the search field.
  void FillTree();
  // HERE: Enter Location with the selected city's values.
  void AddCity();
  void DeleteSelectedCity();
  void done(int result) override;

 protected:
  void OnLayoutApplied() override;

 private:
  void OnSelection(QTreeWidgetItem* item);

  RegistryStore& store_;
  SetCityModel model_;
  int fontTenths_;
  bool treeReady_ = false;
};

}  // namespace orelin
