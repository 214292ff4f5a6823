#pragma once

// The numbers by which the program names its dialog templates, controls, commands, menus,
// strings and pictures; the files in resources/ use the same numbers.
namespace orelin::res {

// Dialog templates.
inline constexpr int kMainPortrait = 102;
inline constexpr int kMainFullScreen = 121;
inline constexpr int kMainLandscape = 127;
inline constexpr int kAboutPortrait = 104;
inline constexpr int kAboutLandscape = 132;
inline constexpr int kSplash = 110;

// Menus.
inline constexpr int kMainMenu = 136;

// Controls of the main dialog.
inline constexpr int kDatePicker = 1001;
inline constexpr int kTimesList = 1003;
inline constexpr int kPreviousDayButton = 1004;
inline constexpr int kNextDayButton = 1005;
inline constexpr int kTodayButton = 1006;
inline constexpr int kReportButton = 1007;
inline constexpr int kJewishDateButton = 1008;
inline constexpr int kNextHagButton = 1009;
inline constexpr int kPreviousHagButton = 1010;
inline constexpr int kEventsList = 1033;
inline constexpr int kNotesList = 1034;
inline constexpr int kMainList = 1035;
inline constexpr int kHebrewDateButton = 1059;
inline constexpr int kEventsViewButton = 1066;
inline constexpr int kNotesViewButton = 1067;
inline constexpr int kTimesViewButton = 1068;
inline constexpr int kMainViewButton = 1069;
inline constexpr int kBackgroundPicture = 1070;
// The one button of the About box and of the splash.
inline constexpr int kWholeDialogButton = 1056;

// Menu commands; the "Select View" items carry the numbers of the view buttons.
inline constexpr int kCmdSetCity = 32781;
inline constexpr int kCmdSetMinhagim = 32782;
inline constexpr int kCmdAddEvent = 32783;
inline constexpr int kCmdAbout = 32786;
inline constexpr int kCmdExit = 32789;
inline constexpr int kCmdExport = 32792;
inline constexpr int kCmdEditEvent = 32810;
inline constexpr int kCmdOptions = 32814;
inline constexpr int kCmdOmer = 32815;
inline constexpr int kCmdDeleteEvent = 32816;
inline constexpr int kCmdNextDay = 32831;
inline constexpr int kCmdPreviousDay = 32832;
inline constexpr int kCmdNextEvent = 32833;
inline constexpr int kCmdPreviousEvent = 32834;
inline constexpr int kCmdReport = 32835;
inline constexpr int kCmdJewishDate = 32836;
inline constexpr int kCmdToday = 32837;

// Strings.
inline constexpr int kStrAppName = 200;
inline constexpr int kStrVersion = 201;
inline constexpr int kStrNoteCaption = 202;
inline constexpr int kStrScreenSizeChange = 203;
inline constexpr int kStrKeyDown = 204;
inline constexpr int kStrKeyUp = 205;

// Pictures (see controls/image_resources.h for their sizes).
inline constexpr int kAppIcon = 128;
inline constexpr int kNextHagBitmap = 149;
inline constexpr int kPreviousHagBitmap = 151;
inline constexpr int kNextDayBitmap = 152;
inline constexpr int kPreviousDayBitmap = 153;
inline constexpr int kNextDayLitBitmap = 154;
inline constexpr int kNextHagLitBitmap = 155;
inline constexpr int kNextDayPressedBitmap = 156;
inline constexpr int kNextHagPressedBitmap = 158;
inline constexpr int kTodayFirstFrame = 159;  // 159-168: ten frames
inline constexpr int kPreviousHagLitBitmap = 169;
inline constexpr int kPreviousDayLitBitmap = 170;
inline constexpr int kReportBitmap = 171;
inline constexpr int kJewishDateBitmap = 173;
inline constexpr int kJewishDateFirstFrame = 174;  // 174-176
inline constexpr int kBackgroundBitmap = 178;
inline constexpr int kNotesIcon = 180;
inline constexpr int kTimesIcon = 181;
inline constexpr int kEventsIcon = 182;
inline constexpr int kNoNotesIcon = 191;
inline constexpr int kMainViewIcon = 192;
inline constexpr int kNotTodayBrightBitmap = 195;
inline constexpr int kNotTodayCalmBitmap = 196;
inline constexpr int kSplashBitmap = 197;

}  // namespace orelin::res
