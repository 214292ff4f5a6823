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

// The number of a control in its template, a type of its own so that no template's or
// command's number or picture is taken for one; ControlId{} is no control.
enum class ControlId : int {};

// The control `step` places after `first`: one of a run of cells.
constexpr ControlId ControlAfter(ControlId first, int step) {
  return ControlId{static_cast<int>(first) + step};
}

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
inline constexpr ControlId kDatePicker{1001};
inline constexpr ControlId kTimesList{1003};
inline constexpr ControlId kPreviousDayButton{1004};
inline constexpr ControlId kNextDayButton{1005};
inline constexpr ControlId kTodayButton{1006};
inline constexpr ControlId kReportButton{1007};
inline constexpr ControlId kJewishDateButton{1008};
inline constexpr ControlId kNextHagButton{1009};
inline constexpr ControlId kPreviousHagButton{1010};
inline constexpr ControlId kEventsList{1033};
inline constexpr ControlId kNotesList{1034};
inline constexpr ControlId kMainList{1035};
inline constexpr ControlId kHebrewDateButton{1059};
inline constexpr ControlId kEventsViewButton{1066};
inline constexpr ControlId kNotesViewButton{1067};
inline constexpr ControlId kTimesViewButton{1068};
inline constexpr ControlId kMainViewButton{1069};
inline constexpr ControlId kBackgroundPicture{1070};
// Controls of the export dialog.
inline constexpr ControlId kExportCancel{1120};
inline constexpr ControlId kExportPersonalDates{1134};
inline constexpr ControlId kExportHolidays{1135};
inline constexpr ControlId kExportShabbats{1136};
inline constexpr ControlId kExportFullLengthYomTov{1137};
inline constexpr ControlId kExportEndDate{1138};
inline constexpr ControlId kExportButton{1139};
inline constexpr ControlId kExportStartDate{1140};
inline constexpr ControlId kExportUndoButton{1143};
inline constexpr ControlId kExportReminder{1145};
inline constexpr ControlId kExportAllDays{1167};
inline constexpr ControlId kExportNote{1168};
inline constexpr ControlId kExportFromLabel{1171};
inline constexpr ControlId kExportToLabel{1172};
inline constexpr ControlId kExportToFile{1411};
inline constexpr ControlId kExportToServer{1412};
inline constexpr ControlId kExportServerButton{1413};
inline constexpr ControlId kExportCandleItems{1414};
inline constexpr ControlId kExportReminderEvening{1415};

// Controls of "Calendar Server".
inline constexpr ControlId kServerUrl{1401};
inline constexpr ControlId kServerUser{1402};
inline constexpr ControlId kServerPassword{1403};
inline constexpr ControlId kServerTest{1404};
inline constexpr ControlId kServerCalendars{1405};
inline constexpr ControlId kServerPasswordPlace{1406};
inline constexpr ControlId kServerOk{1407};
inline constexpr ControlId kServerCancel{1408};

// The one button of the About box and of the splash.
inline constexpr ControlId kWholeDialogButton{1056};

// Controls of "Please Wait...".
inline constexpr ControlId kProgressBar{1030};
inline constexpr ControlId kPleaseWaitText{1141};
inline constexpr ControlId kExportProgressCancel{1120};

// Controls of "Pick a date". The day cells are 1073-1108 (cells 0-35) and 1112-1117 (36-41).
inline constexpr ControlId kPickerDateField{1111};
inline constexpr ControlId kPickerCaption{1124};
inline constexpr ControlId kPickerPreviousMonth{1062};
inline constexpr ControlId kPickerMonthButton{1064};
inline constexpr ControlId kPickerNextMonth{1063};
inline constexpr ControlId kPickerYearField{1060};
inline constexpr ControlId kPickerNextYear{1067};
inline constexpr ControlId kPickerGoToYear{1119};
inline constexpr ControlId kPickerPreviousYear{1110};
inline constexpr ControlId kPickerToday{1006};
inline constexpr ControlId kPickerCancel{1120};
inline constexpr ControlId kPickerDone{1118};
inline constexpr ControlId kPickerAfterSunset{1126};  // shown only for a personal date
inline constexpr ControlId kPickerFirstCells{1073};   // cells 0-35
inline constexpr ControlId kPickerLastCells{1112};    // cells 36-41
// Weekday headings, Sunday to Saturday.
inline constexpr ControlId kPickerHeadings[] = {ControlId{1061}, ControlId{1068}, ControlId{1069},
                                                ControlId{1070}, ControlId{1071}, ControlId{1109},
                                                ControlId{1072}};

// Controls of the year report and of the Omer calendar.
inline constexpr ControlId kReportFindLabel{1018};
inline constexpr ControlId kReportFindText{1015};
inline constexpr ControlId kReportFind{1016};
inline constexpr ControlId kReportPrint{1017};
inline constexpr ControlId kReportHagimOnly{1013};
inline constexpr ControlId kReportParashiotOnly{1014};
inline constexpr ControlId kReportList{1152};  // the Omer calendar's list too

// The buttons that end a child dialog: "Next", "Done", "OK" and "Cancel".
inline constexpr ControlId kNextButton{1063};
inline constexpr ControlId kCancelButton{1064};

// Controls of the Options dialog ("OK" is 1156) and of Minhagim Settings.
inline constexpr ControlId kOptionsOk{1156};
inline constexpr ControlId kTextExample{1154};
inline constexpr ControlId kMoreButton{1043};
inline constexpr ControlId kRestoreDefaultsButton{1160};
inline constexpr ControlId kFontSizeSlider{1153};
// The check boxes of Options.
inline constexpr ControlId kZoneDatabaseClockBox{1155};
inline constexpr ControlId kSideBySideBox{1194};
// The daily learning schedules of Options: a heading and a list of ticks.
inline constexpr ControlId kLearningHeading{1195};
inline constexpr ControlId kLearningList{1196};
// Options' "Kinds of Day Items": its button, and the page's two lists of ticks with their headings.
inline constexpr ControlId kKindsButton{1320};
inline constexpr ControlId kViewKindsHeading{1321};
inline constexpr ControlId kViewKindsList{1322};
inline constexpr ControlId kExportKindsHeading{1323};
inline constexpr ControlId kExportKindsList{1324};
inline constexpr ControlId kSplashScreenBox{1157};
inline constexpr ControlId kAnimationsBox{1158};
inline constexpr ControlId kFullScreenBox{1159};
inline constexpr ControlId kSecondsBox{1160};
inline constexpr ControlId kHour24Box{1161};
// The language list of Options: the desktop's, then every language by its own name.
inline constexpr ControlId kLanguageBox{1191};
// The minutes fields of Minhagim Settings.
inline constexpr ControlId kShemaBeginBox{1038};
inline constexpr ControlId kShemaEndBox{1024};
inline constexpr ControlId kShaharitEndBox{1026};
inline constexpr ControlId kMinhaBeginBox{1027};
inline constexpr ControlId kMinhaEndBox{1028};
inline constexpr ControlId kMusafBeginBox{1029};
inline constexpr ControlId kMusafEndBox{1030};
inline constexpr ControlId kCandleLightingBox{1032};
inline constexpr ControlId kYomTovEndBox{1041};
// The rule of the end of Shabbat and Yom Tov: the minutes above, the sun's depression in its
// own box, or 72 minutes.
inline constexpr ControlId kEndByMinutesRadio{1280};
inline constexpr ControlId kEndByDegreesRadio{1281};
inline constexpr ControlId kEndBySeventyTwoRadio{1282};
inline constexpr ControlId kYomTovEndDegreesBox{1283};
// Controls of Advance Settings: the minutes fields, the radio pairs, the Diaspora box, the
// opinions' times to tick for the Times view and the elevation box.
inline constexpr ControlId kDawnBeginBox{1050};
inline constexpr ControlId kDuskBeginBox{1033};
inline constexpr ControlId kCivilDawnRadio{1044};
inline constexpr ControlId kSunriseMinusRadio{1045};
inline constexpr ControlId kCivilDuskRadio{1046};
inline constexpr ControlId kSunsetPlusRadio{1047};
inline constexpr ControlId kHourFromDawnRadio{1049};
inline constexpr ControlId kHourFromSunriseRadio{1048};
inline constexpr ControlId kDiasporaCheckBox{1052};
inline constexpr ControlId kZmanimList{1261};
inline constexpr ControlId kElevationCheckBox{1262};
// The customs of Kiddush Levana and of Hanukkah's candles.
inline constexpr ControlId kLevanaSevenDaysCheckBox{1264};
inline constexpr ControlId kLevanaFifteenDaysCheckBox{1265};
inline constexpr ControlId kHanukkahAtSunsetCheckBox{1266};

// Controls of the wizard's pages and of the chooser.
inline constexpr ControlId kGuideText{1125};  // the page's words to the user
inline constexpr ControlId kEventTextBox{1120};
inline constexpr ControlId kNewDateButton{1121};
inline constexpr ControlId kNewNameButton{1122};
inline constexpr ControlId kSummaryButton{1123};
inline constexpr ControlId kComingYearsText{1129};  // the confirm page's next anniversaries
inline constexpr ControlId kNewNotesButton{1124};
inline constexpr ControlId kDeleteQuestion{1057};
inline constexpr ControlId kDeletePicture{1195};
inline constexpr ControlId kDateFileList{1126};
// The kind radio buttons of the notes page.
inline constexpr ControlId kBirthdayKind{1127};
inline constexpr ControlId kYahrzeitKind{1128};
inline constexpr ControlId kOtherKind{1130};

// Controls of Enter Location: the typed fields.
inline constexpr ControlId kCityNameBox{1037};
inline constexpr ControlId kLatitudeBox{1022};
inline constexpr ControlId kLongitudeBox{1023};

// Controls of Set City.
inline constexpr ControlId kCityTree{1129};
inline constexpr ControlId kAddCityButton{1131};
inline constexpr ControlId kCitySearch{1134};
inline constexpr ControlId kDeleteCityButton{1135};
inline constexpr ControlId kZoneTree{1132};
inline constexpr ControlId kCountryTree{1133};

// Controls of the month view.
inline constexpr ControlId kMonthGrid{1300};
inline constexpr ControlId kMonthPrevious{1301};
inline constexpr ControlId kMonthNext{1302};
inline constexpr ControlId kMonthCountLabel{1303};
inline constexpr ControlId kMonthPrintCount{1304};  // how many months Print and Preview take
inline constexpr ControlId kMonthPrint{1305};
inline constexpr ControlId kMonthPreview{1306};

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
