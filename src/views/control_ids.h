#pragma once

#include "platform/picture_id.h"

// The numbers by which the program names its dialog templates, controls, commands, menus,
// strings and pictures; the files in resources/ use the same numbers. One table for the screen
// models, which name the controls and commands they answer for, and for the window, which
// makes them; it includes only the pictures' number type, so no Qt.
namespace orelin {

// The number of a dialog template (resources/dialogs/), a type of its own so that no control's
// number or picture is taken for one; TemplateId{} is no template.
enum class TemplateId : int {};

}  // namespace orelin

namespace orelin::res {

// Dialog templates, as TemplateId.
inline constexpr TemplateId kMainPortrait{102};
inline constexpr TemplateId kMainFullScreen{121};
inline constexpr TemplateId kMainLandscape{127};
inline constexpr TemplateId kAboutPortrait{104};
inline constexpr TemplateId kAboutLandscape{132};
inline constexpr TemplateId kExportPortrait{118};
inline constexpr TemplateId kExportLandscape{135};
inline constexpr TemplateId kServerPortrait{170};
inline constexpr TemplateId kServerLandscape{171};
inline constexpr TemplateId kSplash{110};
inline constexpr TemplateId kProgressPortrait{107};
inline constexpr TemplateId kProgressLandscape{130};
inline constexpr TemplateId kExportProgressPortrait{152};
inline constexpr TemplateId kExportProgressLandscape{153};
inline constexpr TemplateId kDatePickerPortrait{112};
inline constexpr TemplateId kDatePickerLandscape{143};
inline constexpr TemplateId kReportPortrait{103};
inline constexpr TemplateId kReportLandscape{131};
inline constexpr TemplateId kOmerPortrait{120};
inline constexpr TemplateId kOmerLandscape{129};
inline constexpr TemplateId kOptionsPortrait{119};
inline constexpr TemplateId kOptionsLandscape{138};
inline constexpr TemplateId kMinhagPortrait{108};
inline constexpr TemplateId kMinhagLandscape{137};
inline constexpr TemplateId kAdvancedPortrait{109};
inline constexpr TemplateId kAdvancedLandscape{136};
inline constexpr TemplateId kSetCityPortrait{106};
inline constexpr TemplateId kSetCityLandscape{139};
inline constexpr TemplateId kEnterLocationPortrait{117};
inline constexpr TemplateId kEnterLocationLandscape{133};
inline constexpr TemplateId kWizardWelcomePortrait{113};
inline constexpr TemplateId kWizardWelcomeLandscape{140};
inline constexpr TemplateId kEventNamePortrait{114};
inline constexpr TemplateId kEventNameLandscape{146};
inline constexpr TemplateId kEventNotesPortrait{116};
inline constexpr TemplateId kEventNotesLandscape{145};
inline constexpr TemplateId kEventConfirmPortrait{115};
inline constexpr TemplateId kEventConfirmLandscape{141};
inline constexpr TemplateId kDeleteDatePortrait{122};
inline constexpr TemplateId kDeleteDateLandscape{134};
inline constexpr TemplateId kChooseDatePortrait{150};
inline constexpr TemplateId kChooseDateLandscape{151};
inline constexpr TemplateId kMonthPortrait{154};
inline constexpr TemplateId kMonthLandscape{155};
inline constexpr TemplateId kKindsPortrait{172};
inline constexpr TemplateId kKindsLandscape{173};

// Menus.
inline constexpr int kMainMenu = 136;
inline constexpr int kLeapYearMonthMenu = 184;    // 13 months, with VeAdar
inline constexpr int kCommonYearMonthMenu = 185;  // 12 months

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
// Controls of the export dialog.
inline constexpr int kExportCancel = 1120;
inline constexpr int kExportPersonalDates = 1134;
inline constexpr int kExportHolidays = 1135;
inline constexpr int kExportShabbats = 1136;
inline constexpr int kExportFullLengthYomTov = 1137;
inline constexpr int kExportEndDate = 1138;
inline constexpr int kExportButton = 1139;
inline constexpr int kExportStartDate = 1140;
inline constexpr int kExportUndoButton = 1143;
inline constexpr int kExportReminder = 1145;
inline constexpr int kExportAllDays = 1167;
inline constexpr int kExportNote = 1168;
inline constexpr int kExportFromLabel = 1171;
inline constexpr int kExportToLabel = 1172;
inline constexpr int kExportToFile = 1411;
inline constexpr int kExportToServer = 1412;
inline constexpr int kExportServerButton = 1413;
inline constexpr int kExportCandleItems = 1414;
inline constexpr int kExportReminderEvening = 1415;

// Controls of "Calendar Server".
inline constexpr int kServerUrl = 1401;
inline constexpr int kServerUser = 1402;
inline constexpr int kServerPassword = 1403;
inline constexpr int kServerTest = 1404;
inline constexpr int kServerCalendars = 1405;
inline constexpr int kServerPasswordPlace = 1406;
inline constexpr int kServerOk = 1407;
inline constexpr int kServerCancel = 1408;

// The one button of the About box and of the splash.
inline constexpr int kWholeDialogButton = 1056;

// Controls of "Please Wait...".
inline constexpr int kProgressBar = 1030;
inline constexpr int kPleaseWaitText = 1141;
inline constexpr int kExportProgressCancel = 1120;

// Controls of "Pick a date". The day cells are 1073-1108 (cells 0-35) and 1112-1117 (36-41).
inline constexpr int kPickerDateField = 1111;
inline constexpr int kPickerCaption = 1124;
inline constexpr int kPickerPreviousMonth = 1062;
inline constexpr int kPickerMonthButton = 1064;
inline constexpr int kPickerNextMonth = 1063;
inline constexpr int kPickerYearField = 1060;
inline constexpr int kPickerNextYear = 1067;
inline constexpr int kPickerGoToYear = 1119;
inline constexpr int kPickerPreviousYear = 1110;
inline constexpr int kPickerToday = 1006;
inline constexpr int kPickerCancel = 1120;
inline constexpr int kPickerDone = 1118;
inline constexpr int kPickerAfterSunset = 1126;  // shown only for a personal date
inline constexpr int kPickerFirstCells = 1073;   // cells 0-35
inline constexpr int kPickerLastCells = 1112;    // cells 36-41
// Weekday headings, Sunday to Saturday.
inline constexpr int kPickerHeadings[] = {1061, 1068, 1069, 1070, 1071, 1109, 1072};

// Controls of the year report and of the Omer calendar.
inline constexpr int kReportFindLabel = 1018;
inline constexpr int kReportFindText = 1015;
inline constexpr int kReportFind = 1016;
inline constexpr int kReportPrint = 1017;
inline constexpr int kReportHagimOnly = 1013;
inline constexpr int kReportParashiotOnly = 1014;
inline constexpr int kReportList = 1152;  // the Omer calendar's list too

// The buttons that end a child dialog: "Next", "Done", "OK" and "Cancel".
inline constexpr int kNextButton = 1063;
inline constexpr int kCancelButton = 1064;

// Controls of the Options dialog ("OK" is 1156) and of Minhagim Settings.
inline constexpr int kOptionsOk = 1156;
inline constexpr int kTextExample = 1154;
inline constexpr int kMoreButton = 1043;
inline constexpr int kRestoreDefaultsButton = 1160;
inline constexpr int kFontSizeSlider = 1153;
// The check boxes of Options.
inline constexpr int kZoneDatabaseClockBox = 1155;
inline constexpr int kSideBySideBox = 1194;
// The daily learning schedules of Options: a heading and a list of ticks.
inline constexpr int kLearningHeading = 1195;
inline constexpr int kLearningList = 1196;
// Options' "Kinds of Day Items": its button, and the page's two lists of ticks with their headings.
inline constexpr int kKindsButton = 1320;
inline constexpr int kViewKindsHeading = 1321;
inline constexpr int kViewKindsList = 1322;
inline constexpr int kExportKindsHeading = 1323;
inline constexpr int kExportKindsList = 1324;
inline constexpr int kSplashScreenBox = 1157;
inline constexpr int kAnimationsBox = 1158;
inline constexpr int kFullScreenBox = 1159;
inline constexpr int kSecondsBox = 1160;
inline constexpr int kHour24Box = 1161;
// The language list of Options: the desktop's, then every language by its own name.
inline constexpr int kLanguageBox = 1191;
// The minutes fields of Minhagim Settings.
inline constexpr int kShemaBeginBox = 1038;
inline constexpr int kShemaEndBox = 1024;
inline constexpr int kShaharitEndBox = 1026;
inline constexpr int kMinhaBeginBox = 1027;
inline constexpr int kMinhaEndBox = 1028;
inline constexpr int kMusafBeginBox = 1029;
inline constexpr int kMusafEndBox = 1030;
inline constexpr int kCandleLightingBox = 1032;
inline constexpr int kYomTovEndBox = 1041;
// The rule of the end of Shabbat and Yom Tov: the minutes above, the sun's depression in its
// own box, or 72 minutes.
inline constexpr int kEndByMinutesRadio = 1280;
inline constexpr int kEndByDegreesRadio = 1281;
inline constexpr int kEndBySeventyTwoRadio = 1282;
inline constexpr int kYomTovEndDegreesBox = 1283;
// Controls of Advance Settings: the minutes fields, the radio pairs, the Diaspora box, the
// opinions' times to tick for the Times view and the elevation box.
inline constexpr int kDawnBeginBox = 1050;
inline constexpr int kDuskBeginBox = 1033;
inline constexpr int kCivilDawnRadio = 1044;
inline constexpr int kSunriseMinusRadio = 1045;
inline constexpr int kCivilDuskRadio = 1046;
inline constexpr int kSunsetPlusRadio = 1047;
inline constexpr int kHourFromDawnRadio = 1049;
inline constexpr int kHourFromSunriseRadio = 1048;
inline constexpr int kDiasporaCheckBox = 1052;
inline constexpr int kZmanimList = 1261;
inline constexpr int kElevationCheckBox = 1262;
// The customs of Kiddush Levana and of Hanukkah's candles.
inline constexpr int kLevanaSevenDaysCheckBox = 1264;
inline constexpr int kLevanaFifteenDaysCheckBox = 1265;
inline constexpr int kHanukkahAtSunsetCheckBox = 1266;

// Controls of the wizard's pages and of the chooser.
inline constexpr int kGuideText = 1125;  // the page's words to the user
inline constexpr int kEventTextBox = 1120;
inline constexpr int kNewDateButton = 1121;
inline constexpr int kNewNameButton = 1122;
inline constexpr int kSummaryButton = 1123;
inline constexpr int kComingYearsText = 1129;  // the confirm page's next anniversaries
inline constexpr int kNewNotesButton = 1124;
inline constexpr int kDeleteQuestion = 1057;
inline constexpr int kDeletePicture = 1195;
inline constexpr int kDateFileList = 1126;
// The kind radio buttons of the notes page.
inline constexpr int kBirthdayKind = 1127;
inline constexpr int kYahrzeitKind = 1128;
inline constexpr int kOtherKind = 1130;

// Controls of Enter Location: the typed fields.
inline constexpr int kCityNameBox = 1037;
inline constexpr int kLatitudeBox = 1022;
inline constexpr int kLongitudeBox = 1023;

// Controls of Set City.
inline constexpr int kCityTree = 1129;
inline constexpr int kAddCityButton = 1131;
inline constexpr int kCitySearch = 1134;
inline constexpr int kDeleteCityButton = 1135;
inline constexpr int kZoneTree = 1132;
inline constexpr int kCountryTree = 1133;

// Controls of the month view.
inline constexpr int kMonthGrid = 1300;
inline constexpr int kMonthPrevious = 1301;
inline constexpr int kMonthNext = 1302;
inline constexpr int kMonthCountLabel = 1303;
inline constexpr int kMonthPrintCount = 1304;  // how many months Print and Preview take
inline constexpr int kMonthPrint = 1305;
inline constexpr int kMonthPreview = 1306;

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
inline constexpr int kCmdMonth = 32838;
inline constexpr int kCmdImportEvents = 32839;
inline constexpr int kCmdExportEvents = 32840;

// Strings.
inline constexpr int kStrAppName = 200;
inline constexpr int kStrVersion = 201;
inline constexpr int kStrNoteCaption = 202;
inline constexpr int kStrScreenSizeChange = 203;
inline constexpr int kStrKeyDown = 204;
inline constexpr int kStrKeyUp = 205;
inline constexpr int kStrSettingsBusy = 206;  // three lines of the main view
inline constexpr int kStrSettingsLocked = 207;
inline constexpr int kStrSettingsRetry = 208;
inline constexpr int kStrNoDates = 209;  // %1: the documents folder
inline constexpr int kStrZoneDatabase = 210;
inline constexpr int kStrSearch = 211;
inline constexpr int kStrDeleteCity = 212;  // %1: the city's name
inline constexpr int kStrReplace = 213;
inline constexpr int kStrCancel = 214;
inline constexpr int kStrImportEvents = 215;
inline constexpr int kStrExportEvents = 216;
inline constexpr int kStrCsvFiles = 217;
inline constexpr int kStrImport = 218;
inline constexpr int kStrReplaceSameNames = 219;

// The month menu of "Pick a date": 32797 Tishri ... 32809 Elul, VeAdar (32803) included.
inline constexpr int kCmdFirstMonth = 32797;
inline constexpr int kCmdLastMonth = 32809;

// Pictures (see controls/image_resources.h for their sizes), as PictureId.
inline constexpr PictureId kAppIcon{128};
inline constexpr PictureId kPleaseWaitTopPicture{132};
inline constexpr PictureId kPleaseWaitPicture{139};
inline constexpr PictureId kNextHagBitmap{149};
inline constexpr PictureId kPreviousHagBitmap{151};
inline constexpr PictureId kNextDayBitmap{152};
inline constexpr PictureId kPreviousDayBitmap{153};
inline constexpr PictureId kNextDayLitBitmap{154};
inline constexpr PictureId kNextHagLitBitmap{155};
inline constexpr PictureId kNextDayPressedBitmap{156};
inline constexpr PictureId kNextHagPressedBitmap{158};
inline constexpr PictureId kTodayFirstFrame{159};  // 159-168: ten frames
inline constexpr PictureId kPreviousHagLitBitmap{169};
inline constexpr PictureId kPreviousDayLitBitmap{170};
inline constexpr PictureId kReportBitmap{171};
inline constexpr PictureId kJewishDateBitmap{173};
inline constexpr PictureId kJewishDateFirstFrame{174};  // 174-176
inline constexpr PictureId kBackgroundBitmap{178};
inline constexpr PictureId kNotesIcon{180};
inline constexpr PictureId kTimesIcon{181};
inline constexpr PictureId kEventsIcon{182};
inline constexpr PictureId kDatePickerBackground{186};
inline constexpr PictureId kArrowLeftIcon{187};
inline constexpr PictureId kArrowRightIcon{188};
inline constexpr PictureId kArrowUpIcon{189};
inline constexpr PictureId kArrowDownIcon{190};
inline constexpr PictureId kNoNotesIcon{191};
inline constexpr PictureId kMainViewIcon{192};
inline constexpr PictureId kNotTodayBrightBitmap{195};
inline constexpr PictureId kNotTodayCalmBitmap{196};
inline constexpr PictureId kSplashBitmap{197};
inline constexpr PictureId kDeleteDateBitmap{198};
inline constexpr PictureId kDeleteIcon{199};

}  // namespace orelin::res
