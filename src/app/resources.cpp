/*
 * Turns the program's embedded JSON into dialog templates, menus and strings. Templates and
 * strings are read on first use and kept as written, while a menu file is read again at each
 * LoadMenu call. The Load functions and ResourceString pass texts through WindowText on each call,
 * so the stored tables stay untranslated. Parsing is lenient: a missing optional value becomes
 * empty, zero or false, and an entry lacking something essential is left out without stopping the
 * rest.
 */
#include "app/resources.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <map>

#include "app/window_language.h"

namespace orelin {
namespace {

// Names must match exactly, including case. An unknown or missing kind gives nothing, and
// ParseItem then drops the control.
std::optional<ControlKind> KindFromName(const QString& name) {
  static const std::map<QString, ControlKind> kinds = {
      {QStringLiteral("push-button"), ControlKind::pushButton},
      {QStringLiteral("date-picker"), ControlKind::datePicker},
      {QStringLiteral("list-view"), ControlKind::listView},
      {QStringLiteral("static-text"), ControlKind::staticText},
      {QStringLiteral("static-bitmap"), ControlKind::staticBitmap},
      {QStringLiteral("check-box"), ControlKind::checkBox},
      {QStringLiteral("radio-button"), ControlKind::radioButton},
      {QStringLiteral("combo-box"), ControlKind::comboBox},
      {QStringLiteral("group-box"), ControlKind::groupBox},
      {QStringLiteral("edit-box"), ControlKind::editBox},
      {QStringLiteral("number-field"), ControlKind::numberField},
      {QStringLiteral("slider"), ControlKind::slider},
      {QStringLiteral("tree"), ControlKind::tree},
      {QStringLiteral("report-list"), ControlKind::reportList},
      {QStringLiteral("progress-bar"), ControlKind::progressBar},
  };
  const auto found = kinds.find(name);
  return found != kinds.end() ? std::optional(found->second) : std::nullopt;
}

std::optional<TemplateItem> ParseItem(const QJsonObject& object) {
  const std::optional<ControlKind> kind = KindFromName(object.value("kind").toString());
  const QJsonArray rect = object.value("rect").toArray();
  // A known kind, a rectangle of four entries and a numeric id are required; everything read below
  // is optional.
  if (!kind || rect.size() != 4 || !object.value("id").isDouble()) return std::nullopt;
  TemplateItem item;
  item.id = ControlId{object.value("id").toInt()};
  item.kind = *kind;
  item.text = object.value("text").toString();
  item.name = object.value("name").toString();
  // The four numbers are left, top, width and height: [7, 10, 50, 14] covers columns 7 to 56 and
  // rows 10 to 23.
  item.rect = QRect(rect[0].toInt(), rect[1].toInt(), rect[2].toInt(), rect[3].toInt());
  // Each flag can only switch its field on, so order and repeats do not matter, and an unknown
  // flag changes nothing.
  for (const QJsonValue& value : object.value("flags").toArray()) {
    const QString flag = value.toString();
    item.isDefault |= flag == QLatin1String("default");
    item.toggles |= flag == QLatin1String("toggle");
    item.disabled |= flag == QLatin1String("disabled");
    item.hidden |= flag == QLatin1String("hidden");
    item.centered |= flag == QLatin1String("center");
    item.startsGroup |= flag == QLatin1String("group");
    item.checkBoxes |= flag == QLatin1String("check-boxes");
    item.alwaysShowSelection |= flag == QLatin1String("show-selection-always");
  }
  // A missing or negative length becomes 0, which means no limit.
  item.maxLength = std::max(0, object.value("max-length").toInt());
  // "number": {"integer": true, "range": [0, 240]}
  const QJsonObject number = object.value("number").toObject();
  const QJsonArray range = number.value("range").toArray();
  // Without a range of exactly two numbers there is no rule at all, even if "integer" is given.
  // The example above yields a rule of true, 0 and 240.
  if (range.size() == 2 && range[0].isDouble() && range[1].isDouble()) {
    item.number =
        NumberRule{number.value("integer").toBool(), range[0].toDouble(), range[1].toDouble()};
  }
  // A heading that is not a string is kept as an empty one, so the columns after it stay in their
  // places.
  for (const QJsonValue& heading : object.value("columns").toArray())
    item.columns.push_back(heading.toString());
  return item;
}

// Calls itself for the entries of a popup and stops where "items" is missing or empty. No entry is
// dropped: one that is not an object becomes an item with no text and command 0.
std::vector<MenuItem> ParseMenuItems(const QJsonArray& array) {
  std::vector<MenuItem> items;
  for (const QJsonValue& value : array) {
    const QJsonObject object = value.toObject();
    MenuItem item;
    item.separator = object.value("separator").toBool();
    item.text = object.value("text").toString();
    item.command = object.value("command").toInt();
    item.items = ParseMenuItems(object.value("items").toArray());
    items.push_back(std::move(item));
  }
  return items;
}

// A file that cannot be opened reads as empty bytes. These parse to an empty document, so the
// callers end up with no templates, no menu or no strings rather than an error.
QByteArray ReadResource(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The texts of a template in the window's language; a picture's text is its number.
DialogTemplate InWindowLanguage(DialogTemplate dialog) {
  // The template was passed by value, so these changes do not reach the shared one in
  // AllTemplates.
  dialog.caption = WindowText(dialog.caption);
  for (TemplateItem& item : dialog.items) {
    if (item.kind != ControlKind::staticBitmap) item.text = WindowText(item.text);
    for (QString& heading : item.columns)
      heading = WindowText(heading);
  }
  return dialog;
}

// Works in place, unlike the template version, because LoadMenu has just parsed the menu and
// shares it with nobody.
void ToWindowLanguage(std::vector<MenuItem>& items) {
  for (MenuItem& item : items) {
    item.text = WindowText(item.text);
    ToWindowLanguage(item.items);
  }
}

// Every template of the program, read once.
const std::map<TemplateId, DialogTemplate>& AllTemplates() {
  // A function-local static is initialised once, even if several threads arrive together, and
  // being const it can be read by reference afterwards.
  static const std::map<TemplateId, DialogTemplate> templates = [] {
    std::map<TemplateId, DialogTemplate> all;
    const QDir folder(QStringLiteral(":/dialogs"));
    for (const QString& name : folder.entryList({QStringLiteral("*.json")}, QDir::Files)) {
      // emplace keeps the template already stored under a number, so a repeat of that number in a
      // later entry or file is ignored.
      for (DialogTemplate& dialog : ParseDialogTemplates(ReadResource(folder.filePath(name))))
        all.emplace(dialog.id, std::move(dialog));
    }
    return all;
  }();
  return templates;
}

}  // namespace

std::vector<DialogTemplate> ParseDialogTemplates(const QByteArray& json) {
  std::vector<DialogTemplate> templates;
  const QJsonArray array = QJsonDocument::fromJson(json).object().value("templates").toArray();
  for (const QJsonValue& value : array) {
    const QJsonObject object = value.toObject();
    const QJsonArray size = object.value("size").toArray();
    // An entry without a numeric id or a two-part size is passed over, and the ones after it are
    // still read.
    if (!object.value("id").isDouble() || size.size() != 2) continue;
    DialogTemplate dialog;
    dialog.id = TemplateId{object.value("id").toInt()};
    dialog.caption = object.value("caption").toString();
    dialog.size = QSize(size[0].toInt(), size[1].toInt());
    const QJsonObject font = object.value("font").toObject();
    dialog.fontFamily = font.value("family").toString();
    // Missing or negative points become 0, which stands for the default size.
    dialog.fontPoints = std::max(0.0, font.value("points").toDouble());
    for (const QJsonValue& control : object.value("controls").toArray()) {
      // A control that does not parse is left out, while its template stays.
      if (std::optional<TemplateItem> item = ParseItem(control.toObject()))
        dialog.items.push_back(std::move(*item));
    }
    templates.push_back(std::move(dialog));
  }
  return templates;
}

std::optional<MenuResource> ParseMenu(const QByteArray& json) {
  const QJsonObject object = QJsonDocument::fromJson(json).object();
  // Input that is not valid JSON gives an empty object, so it is turned away here too.
  if (!object.value("id").isDouble()) return std::nullopt;
  return MenuResource{object.value("id").toInt(), ParseMenuItems(object.value("items").toArray())};
}

std::optional<DialogTemplate> LoadDialogTemplate(TemplateId id) {
  const auto& templates = AllTemplates();
  const auto found = templates.find(id);
  if (found == templates.end()) return std::nullopt;
  // The caller gets its own translated copy and may change it freely.
  return InWindowLanguage(found->second);
}

std::optional<MenuResource> LoadMenu(int id) {
  // The number is the file name: menu 12 is read from ":/menus/12.json".
  std::optional<MenuResource> menu =
      ParseMenu(ReadResource(QStringLiteral(":/menus/%1.json").arg(id)));
  if (menu) ToWindowLanguage(menu->items);
  return menu;
}

QString ResourceString(int id) {
  static const std::map<int, QString> strings = [] {
    std::map<int, QString> table;
    const QJsonDocument document =
        QJsonDocument::fromJson(ReadResource(QStringLiteral(":/strings.json")));
    for (const QJsonValue& value : document.object().value("strings").toArray()) {
      const QJsonObject entry = value.toObject();
      // The first text under a number wins, and an entry without a number goes under 0.
      table.emplace(entry.value("id").toInt(), entry.value("text").toString());
    }
    return table;
  }();
  const auto found = strings.find(id);
  // Translated at each call, since the table keeps the texts as the file has them.
  return found != strings.end() ? WindowText(found->second) : QString();
}

}  // namespace orelin
