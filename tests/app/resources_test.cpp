/*
 * Checks the dialog templates, menus, pictures and strings that the app loads by number, and the
 * parser behind the templates. Most tests load a resource through the app's own functions and
 * compare it with fixed numbers, texts and rectangles, so a change in the resource data shows up
 * here. Two helpers read a loaded template: one collects its control numbers, the other finds one
 * control and throws when it is absent. The parser test feeds small JSON texts directly and so
 * needs none of the app's own resources.
 */
#include "app/resources.h"

#include <gtest/gtest.h>

#include <QRect>
#include <set>

#include "app/resource_ids.h"
#include "controls/image_resources.h"
#include "support/printed_ids.h"

namespace orelin {
namespace {

// A set drops duplicates, so its size falls below the number of items when two controls share a
// number. The pair test uses that to find a number given twice.
std::set<ControlId> ControlIds(const DialogTemplate& dialog) {
  std::set<ControlId> ids;
  for (const TemplateItem& item : dialog.items)
    ids.insert(item.id);
  return ids;
}

// Searches in template order and returns the first match. An absent number throws instead of
// returning a null, so GoogleTest reports the test as failed and names the control.
const TemplateItem& Item(const DialogTemplate& dialog, ControlId id) {
  for (const TemplateItem& item : dialog.items) {
    if (item.id == id) return item;
  }
  throw std::out_of_range("no control " + std::to_string(static_cast<int>(id)));
}

TEST(ResourcesTest, EveryTemplatePairHoldsTheSameControls) {
  // The landscape main template appears twice because both the upright and the full-screen main
  // templates are held against it. The splash has one template for both shapes and is paired with
  // itself, so for it only the check for repeated numbers tells anything.
  const TemplateId pairs[][2] = {{res::kMainPortrait, res::kMainLandscape},
                                 {res::kMainFullScreen, res::kMainLandscape},
                                 {res::kAboutPortrait, res::kAboutLandscape},
                                 {res::kSplash, res::kSplash},
                                 {res::kProgressPortrait, res::kProgressLandscape},
                                 {res::kExportProgressPortrait, res::kExportProgressLandscape},
                                 {res::kDatePickerPortrait, res::kDatePickerLandscape},
                                 {res::kReportPortrait, res::kReportLandscape},
                                 {res::kOmerPortrait, res::kOmerLandscape}};
  for (const auto& pair : pairs) {
    const std::optional<DialogTemplate> portrait = LoadDialogTemplate(pair[0]);
    const std::optional<DialogTemplate> landscape = LoadDialogTemplate(pair[1]);
    // Both optionals are dereferenced below, so a template that fails to load has to end the test
    // here.
    ASSERT_TRUE(portrait && landscape) << pair[0] << "/" << pair[1];
    EXPECT_EQ(ControlIds(*portrait), ControlIds(*landscape)) << pair[0];
    EXPECT_EQ(ControlIds(*portrait).size(), portrait->items.size()) << "a number twice";
    // A template paired with itself cannot be both taller than wide and wider than tall, so the
    // shape is tested only for true pairs.
    if (pair[0] != pair[1]) {
      EXPECT_GT(portrait->size.height(), portrait->size.width()) << pair[0];
      EXPECT_GT(landscape->size.width(), landscape->size.height()) << pair[1];
    }
  }
  EXPECT_FALSE(LoadDialogTemplate(TemplateId{9999}));
}

TEST(ResourcesTest, LandscapeMainTemplateKeepsTheNavigationAndStacksTheViews) {
  const DialogTemplate landscape = *LoadDialogTemplate(res::kMainLandscape);
  const QRect dialog(QPoint(0, 0), landscape.size);
  // In landscape the background picture is still among the controls, as the pair test demands, but
  // its rectangle lies wholly outside the dialog and so out of sight.
  EXPECT_FALSE(Item(landscape, res::kBackgroundPicture).rect.intersects(dialog));
  // A maximised window on a desktop is wider than tall: it must still move between days.
  const QRect lists = Item(landscape, res::kMainList).rect;
  for (ControlId id :
       {res::kPreviousHagButton, res::kPreviousDayButton, res::kTodayButton, res::kNextDayButton,
        res::kNextHagButton, res::kReportButton, res::kJewishDateButton}) {
    const QRect rect = Item(landscape, id).rect;
    EXPECT_TRUE(dialog.contains(rect)) << id;
    EXPECT_FALSE(rect.intersects(lists)) << id;
  }
  // Starts above any valid position, so the first button passes at y = 0 or lower down. Each later
  // button must then lie strictly below the one before it, in the order of the list.
  int top = -1;
  for (ControlId id : {res::kMainViewButton, res::kEventsViewButton, res::kTimesViewButton,
                       res::kNotesViewButton}) {
    const QRect rect = Item(landscape, id).rect;
    EXPECT_EQ(rect.x(), 139) << id;
    EXPECT_GT(rect.y(), top) << id;
    EXPECT_TRUE(dialog.contains(rect)) << id;
    top = rect.y();
  }
}

TEST(ResourcesTest, PortraitMainTemplatesKeepEveryControlInTheDialog) {
  for (TemplateId id : {res::kMainPortrait, res::kMainFullScreen}) {
    const DialogTemplate portrait = *LoadDialogTemplate(id);
    const QRect dialog(QPoint(0, 0), portrait.size);
    for (const TemplateItem& item : portrait.items) {
      // The picture is the one control allowed to reach past the dialog's edge.
      if (item.id == res::kBackgroundPicture) continue;
      EXPECT_TRUE(dialog.contains(item.rect)) << id << ": " << item.id;
    }
  }
  // The background picture names an image that exists.
  const TemplateItem& background =
      Item(*LoadDialogTemplate(res::kMainPortrait), res::kBackgroundPicture);
  EXPECT_EQ(background.kind, ControlKind::staticBitmap);
  // A bitmap control has no caption: its text holds the number of its picture, which is converted
  // here before the lookup.
  EXPECT_NE(FindImageResource(PictureId{background.text.toInt()}), nullptr);
}

TEST(ResourcesTest, MainMenuHasTwoPopupsOfCommands) {
  const std::optional<MenuResource> menu = LoadMenu(res::kMainMenu);
  ASSERT_TRUE(menu);
  ASSERT_EQ(menu->items.size(), 2u);
  EXPECT_EQ(menu->items[0].text, "Go To...");
  EXPECT_EQ(menu->items[1].text, "Calendar");
  std::vector<int> commands;
  // A std::function, not a plain lambda variable with auto, because the body calls itself by name
  // to walk the nested menus.
  std::function<void(const std::vector<MenuItem>&)> collect = [&](const auto& items) {
    for (const MenuItem& item : items) {
      // Items with command 0 add nothing to the list, yet their children are still walked on the
      // next line. The walk goes depth first, so the expected numbers below stand in the order a
      // user reads the menu.
      if (item.command != 0) commands.push_back(item.command);
      collect(item.items);
    }
  };
  collect(menu->items);
  EXPECT_EQ(commands, (std::vector<int>{32837, 32831, 32832, 32833, 32834, 32836, 32838, 1069,
                                        1066,  1068,  1067,  32783, 32810, 32816, 32839, 32840,
                                        32835, 32792, 32815, 32781, 32782, 32814, 32786, 32789}));
  EXPECT_FALSE(LoadMenu(1));
}

TEST(ResourcesTest, EveryPictureOfATemplateExistsAndEveryOtherControlIsInItsDialog) {
  for (TemplateId id :
       {res::kProgressPortrait, res::kProgressLandscape, res::kExportProgressPortrait,
        res::kExportProgressLandscape, res::kDatePickerPortrait, res::kDatePickerLandscape,
        res::kReportPortrait, res::kReportLandscape, res::kOmerPortrait, res::kOmerLandscape}) {
    const DialogTemplate dialog = *LoadDialogTemplate(id);
    const QRect area(QPoint(0, 0), dialog.size);
    for (const TemplateItem& item : dialog.items) {
      // Only bitmap controls may lie outside the dialog; for them the test asks that the picture
      // exists, and for every other kind that the rectangle is inside.
      if (item.kind == ControlKind::staticBitmap) {
        // A template without the picture puts it out of sight.
        EXPECT_NE(FindImageResource(PictureId{item.text.toInt()}), nullptr)
            << id << ": " << item.id;
      } else {
        EXPECT_TRUE(area.contains(item.rect)) << id << ": " << item.id;
      }
    }
  }
  // The Omer calendar lists in "Courier New" 8; the report and Options speak in the program's
  // face, as every other screen.
  EXPECT_EQ(LoadDialogTemplate(res::kOmerLandscape)->fontFamily, "Courier New");
  EXPECT_EQ(LoadDialogTemplate(res::kOmerLandscape)->fontPoints, 8.0);
  for (TemplateId id :
       {res::kReportPortrait, res::kReportLandscape, res::kOptionsPortrait, res::kOptionsLandscape})
    EXPECT_EQ(LoadDialogTemplate(id)->fontFamily, "") << id;
}

TEST(ResourcesTest, MonthMenusHaveVeAdarOnlyInALeapYear) {
  const std::optional<MenuResource> leap = LoadMenu(res::kLeapYearMonthMenu);
  const std::optional<MenuResource> common = LoadMenu(res::kCommonYearMonthMenu);
  ASSERT_TRUE(leap && common);
  ASSERT_EQ(leap->items.size(), 13u);
  ASSERT_EQ(common->items.size(), 12u);
  // The commands of the leap year's menu must run on without a gap from the first month's, so item
  // 6, VeAdar, has the first command plus 6.
  for (std::size_t i = 0; i < 13; ++i) {
    EXPECT_EQ(leap->items[i].command, res::kCmdFirstMonth + static_cast<int>(i));
  }
  EXPECT_EQ(leap->items[6].text, "VeAdar");
  EXPECT_EQ(common->items[5].text, "Adar");
  // Without VeAdar, Nisan moves up to position 6, the place VeAdar has in the leap year's menu.
  // Position alone therefore does not tell the month; the command does.
  EXPECT_EQ(common->items[6].text, "Nisan");
  EXPECT_EQ(common->items[6].command, 32804);
}

TEST(ResourcesTest, StringTableHoldsTheMessagesOfTheWindow) {
  EXPECT_EQ(ResourceString(res::kStrAppName), "Orelin");
  EXPECT_EQ(ResourceString(res::kStrScreenSizeChange),
            "The screen size change will take place next time you run Orelin");
  // The placeholders are part of the stored text and must come through the loader unfilled.
  EXPECT_EQ(ResourceString(res::kStrKeyDown), "Key %X down (%u)");
  // A number that is not in the table gives an empty string, not an error.
  EXPECT_TRUE(ResourceString(1).isEmpty());
}

TEST(ResourcesTest, ParserLeavesOutWhatItCannotRead) {
  // Of the three templates only number 1 has both an id and a size. Of its four controls only
  // number 5 stays: 6 has an unknown kind, 7 has three numbers in its rectangle instead of four,
  // and the last has no id.
  const QByteArray json = R"({"templates": [
      {"id": 1, "size": [10, 20], "controls": [
        {"id": 5, "kind": "push-button", "text": "A&&B", "rect": [1, 2, 3, 4], "flags": ["default"]},
        {"id": 6, "kind": "no-such-kind", "rect": [1, 2, 3, 4]},
        {"id": 7, "kind": "list-view", "rect": [1, 2, 3]},
        {"kind": "list-view", "rect": [1, 2, 3, 4]}]},
      {"id": 2},
      {"size": [1, 1]}]})";
  const std::vector<DialogTemplate> templates = ParseDialogTemplates(json);
  ASSERT_EQ(templates.size(), 1u);
  ASSERT_EQ(templates[0].items.size(), 1u);
  const TemplateItem& item = templates[0].items[0];
  // The doubled ampersand, which stands for a literal one in a caption, is kept as written; the
  // parser does not collapse it.
  EXPECT_EQ(item.text, "A&&B");
  EXPECT_EQ(item.rect, QRect(1, 2, 3, 4));
  EXPECT_TRUE(item.isDefault);
  EXPECT_FALSE(item.toggles);
  EXPECT_TRUE(ParseDialogTemplates("not json").empty());

  // The control kinds and styles of the later dialogs.
  const QByteArray kinds = R"({"templates": [
      {"id": 3, "size": [10, 20], "font": {"family": "Courier New", "points": 8}, "controls": [
        {"id": 1, "kind": "check-box", "text": "Hagim Only", "rect": [0, 0, 5, 5],
         "flags": ["disabled"]},
        {"id": 2, "kind": "radio-button", "rect": [0, 0, 5, 5], "flags": ["group"]},
        {"id": 3, "kind": "edit-box", "rect": [0, 0, 5, 5], "max-length": 256},
        {"id": 4, "kind": "edit-box", "rect": [0, 0, 5, 5],
         "number": {"integer": true, "range": [0, 240]}},
        {"id": 5, "kind": "report-list", "rect": [0, 0, 5, 5], "columns": ["Date  ", "Hag"],
         "flags": ["check-boxes", "show-selection-always", "hidden"]},
        {"id": 6, "kind": "static-text", "rect": [0, 0, 5, 5], "flags": ["center"]},
        {"id": 7, "kind": "slider", "rect": [0, 0, 5, 5], "number": {"range": [40, 200]}},
        {"id": 8, "kind": "number-field", "rect": [0, 0, 5, 5], "number": {"range": [1]}}]}]})";
  const std::vector<DialogTemplate> parsed = ParseDialogTemplates(kinds);
  ASSERT_EQ(parsed.size(), 1u);
  const DialogTemplate& dialog = parsed[0];
  EXPECT_EQ(dialog.fontFamily, "Courier New");
  EXPECT_EQ(dialog.fontPoints, 8.0);
  ASSERT_EQ(dialog.items.size(), 8u);
  EXPECT_EQ(dialog.items[0].kind, ControlKind::checkBox);
  EXPECT_TRUE(dialog.items[0].disabled);
  EXPECT_TRUE(dialog.items[1].startsGroup);
  EXPECT_EQ(dialog.items[2].maxLength, 256);
  // An edit box without a "number" entry has no numeric limits at all, which differs from having
  // limits of zero.
  EXPECT_FALSE(dialog.items[2].number);
  ASSERT_TRUE(dialog.items[3].number);
  EXPECT_TRUE(dialog.items[3].number->integer);
  EXPECT_EQ(dialog.items[3].number->maximum, 240.0);
  // Column titles keep their trailing spaces: "Date  " is not trimmed.
  EXPECT_EQ(dialog.items[4].columns, (std::vector<QString>{"Date  ", "Hag"}));
  EXPECT_TRUE(dialog.items[4].checkBoxes && dialog.items[4].alwaysShowSelection);
  EXPECT_TRUE(dialog.items[4].hidden);
  EXPECT_TRUE(dialog.items[5].centered);
  EXPECT_EQ(dialog.items[6].number->minimum, 40.0);
  EXPECT_FALSE(dialog.items[7].number) << "a range needs both bounds";
  // A menu must be a JSON object; a valid text whose top level is an array is refused too.
  EXPECT_FALSE(ParseMenu("[]"));
}

}  // namespace
}  // namespace orelin
