#pragma once

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

namespace orelin {

// The kinds of control a dialog template can hold.
enum class ControlKind { pushButton, datePicker, listView, staticText, staticBitmap };

// One control of a template: its number, kind, text and rectangle in dialog units.
struct TemplateItem {
  int id = 0;
  ControlKind kind = ControlKind::staticText;
  QString text;
  QRect rect;
  bool isDefault = false;  // the dialog's default push button
  bool toggles = false;    // a push button that stays in when clicked
};

struct DialogTemplate {
  int id = 0;
  QString caption;
  QSize size;  // dialog units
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
std::optional<DialogTemplate> LoadDialogTemplate(int id);
std::optional<MenuResource> LoadMenu(int id);
// Empty for an unknown number.
QString ResourceString(int id);

}  // namespace orelin
