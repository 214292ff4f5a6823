#pragma once

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

#include "views/control_ids.h"
#include "views/number_text.h"

namespace orelin {

// The kinds of control a dialog template can hold. A picture is a static bitmap whose text is
// the number of its image.
enum class ControlKind {
  pushButton,
  datePicker,
  listView,
  staticText,
  staticBitmap,
  checkBox,
  radioButton,
  comboBox,  // a list that drops down, one choice shown
  groupBox,
  editBox,
  numberField,
  slider,
  tree,
  reportList,
  progressBar,
};

// One control of a template: its number, kind, text and rectangle in dialog units.
struct TemplateItem {
  ControlId id{};
  ControlKind kind = ControlKind::staticText;
  QString text;
  // What a screen reader calls a control that has no text and no label beside it.
  QString name;
  QRect rect;
  bool isDefault = false;  // the dialog's default push button
  bool toggles = false;    // a push button that stays in when clicked
  bool disabled = false;   // shown greyed; the dialog may enable it
  bool hidden = false;     // not shown until the dialog shows it
  bool centered = false;   // static text centred in its rectangle
  // A radio button that starts a new group; the radio buttons up to the next such one are
  // exclusive among themselves.
  bool startsGroup = false;
  int maxLength = 0;  // of an edit box's text; 0 for no limit
  // The numbers an edit box, a number field or a slider takes (a slider ignores `integer`).
  std::optional<NumberRule> number;
  // A report list's column headings, left to right; blanks at the end of a heading widen its
  // column, which is sized to the heading.
  std::vector<QString> columns;
  bool checkBoxes = false;           // a report list with a check box in front of every row
  bool alwaysShowSelection = false;  // the selected row stays marked without the focus
};

struct DialogTemplate {
  TemplateId id{};
  QString caption;
  QSize size;  // dialog units
  // The dialog's own font ("Courier New", "System"); empty for the screen font. Faces that are
  // missing give way to one of much their width.
  QString fontFamily;
  double fontPoints = 0.0;  // 0 for the screen font's 8 points
  std::vector<TemplateItem> items;
};

struct MenuItem {
  QString text;
  int command = 0;  // 0 for a popup or a separator
  bool separator = false;
  std::vector<MenuItem> items;  // the entries of a popup
};

struct MenuResource {
  int id = 0;
  std::vector<MenuItem> items;
};

// The templates of one dialog file (resources/dialogs/*.json); entries that do not parse are
// left out.
std::vector<DialogTemplate> ParseDialogTemplates(const QByteArray& json);
std::optional<MenuResource> ParseMenu(const QByteArray& json);

// The program's own resources by number; nothing when there is no such number.
std::optional<DialogTemplate> LoadDialogTemplate(TemplateId id);
std::optional<MenuResource> LoadMenu(int id);
// Empty for an unknown number.
QString ResourceString(int id);

}  // namespace orelin
