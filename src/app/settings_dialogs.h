#pragma once

#include <QTimer>

#include "app/oriented_dialog.h"
#include "views/settings_dialogs.h"

class QCloseEvent;

namespace orelin {

// "Options": the main screen's font size with an example that follows the slider, and the
// display flags and the language. OK (and the window's close box) saves them; CANCEL and
// Escape save nothing.
class OptionsDialog : public OrientedDialog {
  Q_OBJECT

 public:
  OptionsDialog(RegistryStore& store, QWidget* parent = nullptr);

  const DisplayOptions& Options() const { return model_.Options(); }
  // One tick of the example's timer: the example takes the slider's size when it changed.
  void ExampleTick();
  int ExampleSize() const { return exampleSize_; }
  // "Kinds of Day Items...": opens the page and takes its kinds when it closes with OK.
  void OpenKinds();

  void done(int result) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void OnLayoutApplied() override;

 private:
  RegistryStore& store_;
  OptionsModel model_;
  QTimer exampleTimer_;
  int exampleSize_ = 0;
};

// "Kinds of Day Items", opened from Options: the kinds the day views show and those the export
// carries, one list of ticks each. Only OK (or the window's close box) hands them back.
class ItemKindsDialog : public OrientedDialog {
  Q_OBJECT

 public:
  ItemKindsDialog(ItemKindsModel model, QWidget* parent = nullptr);

  const ItemKindsModel& Model() const { return model_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // The ticks of both lists as the model has them.
  void ShowTicks();

  ItemKindsModel model_;
};

// "Advance Settings": dawn, dusk, the Hebrew hour and the Diaspora flag. Only OK (or the
// window's close box) hands the six values back.
class AdvancedSettingsDialog : public OrientedDialog {
  Q_OBJECT

 public:
  AdvancedSettingsDialog(AdvancedSettingsModel model, QWidget* parent = nullptr);

  const AdvancedSettingsModel& Model() const { return model_; }
  void done(int result) override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowRadios();

  AdvancedSettingsModel model_;
};

// "Minhagim Settings": the customs of the day times. OK (or the window's close box) checks
// every field and saves every value; Cancel and Escape save nothing.
class MinhagSettingsDialog : public OrientedDialog {
  Q_OBJECT

 public:
  MinhagSettingsDialog(RegistryStore& store, QWidget* parent = nullptr);

  const MinhagSettings& Settings() const { return model_.Settings(); }
  // "More": opens Advance Settings and takes its values when it closes with OK.
  void OpenAdvanced();
  void done(int result) override;

 protected:
  QWidget* CreateControl(const TemplateItem& item) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowFields();
  void ShowEndRule();
  // The typed text of every box, the degrees' too.
  FieldTexts Typed() const;

  RegistryStore& store_;
  MinhagSettingsModel model_;
};

}  // namespace orelin
