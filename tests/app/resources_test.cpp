#include "app/resources.h"

#include <gtest/gtest.h>

#include <QRect>
#include <set>

#include "app/resource_ids.h"
#include "controls/image_resources.h"

namespace orelin {
namespace {

std::set<int> ControlIds(const DialogTemplate& dialog) {
  std::set<int> ids;
  for (const TemplateItem& item : dialog.items)
    ids.insert(item.id);
  return ids;
}

const TemplateItem& Item(const DialogTemplate& dialog, int id) {
  for (const TemplateItem& item : dialog.items) {
    if (item.id == id) return item;
  }
  throw std::out_of_range("no control " + std::to_string(id));
}

TEST(ResourcesTest, EveryTemplatePairHoldsTheSameControls) {
  const int pairs[][2] = {{res::kMainPortrait, res::kMainLandscape},
                          {res::kMainFullScreen, res::kMainLandscape},
                          {res::kAboutPortrait, res::kAboutLandscape},
                          {res::kSplash, res::kSplash}};
  for (const auto& pair : pairs) {
    const std::optional<DialogTemplate> portrait = LoadDialogTemplate(pair[0]);
    const std::optional<DialogTemplate> landscape = LoadDialogTemplate(pair[1]);
    ASSERT_TRUE(portrait && landscape) << pair[0] << "/" << pair[1];
    EXPECT_EQ(ControlIds(*portrait), ControlIds(*landscape)) << pair[0];
    EXPECT_EQ(ControlIds(*portrait).size(), portrait->items.size()) << "a number twice";
    if (pair[0] != pair[1]) {
      EXPECT_GT(portrait->size.height(), portrait->size.width()) << pair[0];
      EXPECT_GT(landscape->size.width(), landscape->size.height()) << pair[1];
    }
  }
  EXPECT_FALSE(LoadDialogTemplate(9999));
}

TEST(ResourcesTest, LandscapeMainTemplateHidesTheNavigationAndStacksTheViews) {
  const DialogTemplate landscape = *LoadDialogTemplate(res::kMainLandscape);
  const QRect dialog(QPoint(0, 0), landscape.size);
  for (int id :
       {res::kPreviousHagButton, res::kPreviousDayButton, res::kTodayButton, res::kNextDayButton,
        res::kNextHagButton, res::kReportButton, res::kJewishDateButton, res::kBackgroundPicture}) {
    EXPECT_FALSE(Item(landscape, id).rect.intersects(dialog)) << id;
  }
  int top = -1;
  for (int id : {res::kMainViewButton, res::kEventsViewButton, res::kTimesViewButton,
                 res::kNotesViewButton}) {
    const QRect rect = Item(landscape, id).rect;
    EXPECT_EQ(rect.x(), 139) << id;
    EXPECT_GT(rect.y(), top) << id;
    EXPECT_TRUE(dialog.contains(rect)) << id;
    top = rect.y();
  }
}

TEST(ResourcesTest, PortraitMainTemplatesKeepEveryControlInTheDialog) {
  for (int id : {res::kMainPortrait, res::kMainFullScreen}) {
    const DialogTemplate portrait = *LoadDialogTemplate(id);
    const QRect dialog(QPoint(0, 0), portrait.size);
    for (const TemplateItem& item : portrait.items) {
      if (item.id == res::kBackgroundPicture) continue;
      EXPECT_TRUE(dialog.contains(item.rect)) << id << ": " << item.id;
    }
  }
  // The background picture names an image that exists.
  const TemplateItem& background =
      Item(*LoadDialogTemplate(res::kMainPortrait), res::kBackgroundPicture);
  EXPECT_EQ(background.kind, ControlKind::staticBitmap);
  EXPECT_NE(FindImageResource(background.text.toInt()), nullptr);
}

TEST(ResourcesTest, MainMenuHasTwoPopupsOfCommands) {
  const std::optional<MenuResource> menu = LoadMenu(res::kMainMenu);
  ASSERT_TRUE(menu);
  ASSERT_EQ(menu->items.size(), 2u);
  EXPECT_EQ(menu->items[0].text, "Go To...");
  EXPECT_EQ(menu->items[1].text, "Calendar");
  std::vector<int> commands;
  std::function<void(const std::vector<MenuItem>&)> collect = [&](const auto& items) {
    for (const MenuItem& item : items) {
      if (item.command != 0) commands.push_back(item.command);
      collect(item.items);
    }
  };
  collect(menu->items);
  EXPECT_EQ(commands, (std::vector<int>{32837, 32831, 32832, 32833, 32834, 32836, 1069,
                                        1066,  1068,  1067,  32783, 32810, 32816, 32835,
                                        32792, 32815, 32781, 32782, 32814, 32786, 32789}));
  EXPECT_FALSE(LoadMenu(1));
}

TEST(ResourcesTest, StringTableHoldsTheMessagesOfTheWindow) {
  EXPECT_EQ(ResourceString(res::kStrAppName), "Orelin");
  EXPECT_EQ(ResourceString(res::kStrScreenSizeChange),
            "The screen size change will take place next time you run Orelin");
  EXPECT_EQ(ResourceString(res::kStrKeyDown), "Key %X down (%u)");
  EXPECT_TRUE(ResourceString(1).isEmpty());
}

TEST(ResourcesTest, ParserLeavesOutWhatItCannotRead) {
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
  EXPECT_EQ(item.text, "A&&B");
  EXPECT_EQ(item.rect, QRect(1, 2, 3, 4));
  EXPECT_TRUE(item.isDefault);
  EXPECT_FALSE(item.toggles);
  EXPECT_TRUE(ParseDialogTemplates("not json").empty());
  EXPECT_FALSE(ParseMenu("[]"));
}

}  // namespace
}  // namespace orelin
