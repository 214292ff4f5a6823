#include "app/main_dialog.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QListWidget>
#include <QLocale>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <cmath>
#include <memory>
#include <numeric>

#include "app/about_dialog.h"
#include "app/calendar_day_views.h"
#include "app/calendar_server_dialog.h"
#include "app/city_dialogs.h"
#include "app/date_picker_dialog.h"
#include "app/date_wizard_dialog.h"
#include "app/dates_csv_dialog.h"
#include "app/dialog_controls.h"
#include "app/export_dialog.h"
#include "app/form_replies.h"
#include "app/month_dialog.h"
#include "app/omer_dialog.h"
#include "app/report_dialog.h"
#include "app/resource_ids.h"
#include "app/resources.h"
#include "app/settings_dialogs.h"
#include "app/window_language.h"
#include "controls/bitmap_button.h"
#include "controls/image_resources.h"
#include "controls/qt_colour.h"
#include "controls/textured_button.h"
#include "keyring/desktop_secret_store.h"
#include "platform/notifier.h"
#include "platform/texts.h"
#include "settings/settings_records.h"
#include "views/coming_years.h"
#include "views/day_navigation.h"

namespace orelin {
namespace {

// Each view with its button, its list and the icon of its button, in the order of kDayViews.
struct ViewControls {
  DayView view;
  ControlId button;
  ControlId list;
  PictureId icon;
};

constexpr std::array<ViewControls, kDayViewCount> kViews = {{
    {DayView::main, res::kMainViewButton, res::kMainList, res::kMainViewIcon},
    {DayView::eventsList, res::kEventsViewButton, res::kEventsList, res::kEventsIcon},
    {DayView::times, res::kTimesViewButton, res::kTimesList, res::kTimesIcon},
    {DayView::notes, res::kNotesViewButton, res::kNotesList, res::kNotesIcon},
}};

// The view's value is used as the index, so kViews must keep the order of the enumeration. A row
// out of place would give one view the button and the list of another.
const ViewControls& ViewOf(DayView view) {
  return kViews[static_cast<std::size_t>(view)];
}

const ViewControls* ViewOfButton(ControlId button) {
  for (const ViewControls& view : kViews) {
    if (view.button == button) return &view;
  }
  return nullptr;
}

// The navigation buttons and the pictures they start with (normal, pressed).
struct StartPicture {
  ControlId button;
  PictureId normal;
  PictureId pressed{};
};

constexpr std::array<StartPicture, 7> kStartPictures = {{
    {res::kTodayButton, res::kTodayFirstFrame},
    {res::kReportButton, res::kReportBitmap},
    {res::kJewishDateButton, res::kJewishDateBitmap},
    {res::kNextHagButton, res::kNextHagBitmap, res::kNextHagPressedBitmap},
    {res::kNextDayButton, res::kNextDayBitmap, res::kNextDayPressedBitmap},
    {res::kPreviousHagButton, res::kPreviousHagBitmap},
    {res::kPreviousDayButton, res::kPreviousDayBitmap},
}};

// The landscape template's parts, in dialog units: the column of view buttons, the date field,
// the Hebrew date's band and the navigation buttons under the lists. A window wider than the
// template gives them no more than they have at the default scale; the lists take the rest.
constexpr int kViewColumnUnits = 45;
constexpr int kDateFieldUnits = 13;
constexpr int kHebrewDateUnits = 23;
// The navigation's pictures a quarter smaller than at the default scale, still larger than
// the template drew them: a desktop's pointer needs less than a finger.
constexpr int kNavigationUnits = 15;

// `rect` moved and stretched as region `from` becomes `to`.
QRect MapRect(const QRect& rect, const QRect& from, const QRect& to) {
  if (from.width() <= 0 || from.height() <= 0) return rect;
  const auto x = [&](int value) {
    return to.left() + (value - from.left()) * to.width() / from.width();
  };
  const auto y = [&](int value) {
    return to.top() + (value - from.top()) * to.height() / from.height();
  };
  return QRect(QPoint(x(rect.left()), y(rect.top())),
               QPoint(x(rect.right() + 1) - 1, y(rect.bottom() + 1) - 1));
}

// Draws only the rows a list shows whole, and the first row however tall: the top of a row cut
// by the list's lower edge would show as a strip of stray marks over the buttons below.
class WholeRowsDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    const QRect shown = view ? view->viewport()->rect() : option.rect;
    if (option.rect.bottom() > shown.bottom() && option.rect.top() > shown.top()) return;
    QStyledItemDelegate::paint(painter, option, index);
  }
};

// How tall a list's rows stand when the list is `width` wide, each wrapped as the list wraps it.
int RowsHeightAt(const QListWidget& list, int width) {
  QStyleOptionViewItem option;
  option.initFrom(&list);
  option.font = list.font();
  option.fontMetrics = QFontMetrics(list.font());
  option.features = QStyleOptionViewItem::WrapText;
  option.decorationSize = list.iconSize();
  // The style wraps at the width of a valid rectangle; the height plays no part. The width
  // leaves out a scroll bar, so that rows that fit without one do not wrap with one.
  const int scrollBar = list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
  option.rect = QRect(0, 0, std::max(1, width - 2 * list.frameWidth() - scrollBar), 1);
  const QAbstractItemDelegate* delegate = list.itemDelegate();
  int height = 2 * list.frameWidth();
  for (int row = 0; row < list.count(); ++row)
    height += delegate->sizeHint(option, list.model()->index(row, 0)).height() + 2 * list.spacing();
  return height;
}

// Where a notes row keeps the file of the personal date it tells of.
constexpr int kDateFileRole = Qt::UserRole + 1;

// What a screen reader says of the picture buttons, and their tooltips: their pictures carry no
// text, and the template's ("<", "Hag >>>") reads badly aloud.
struct ButtonWords {
  ControlId button;
  const char* name;
  const char* description;
  const char* keys;  // the keys that do the same, for the tooltip
};

constexpr std::array<ButtonWords, 8> kButtonWords = {{
    {res::kPreviousHagButton, "Previous Hag", "Go back to the last holiday or Rosh Hodesh",
     "Alt+Page Up"},
    {res::kPreviousDayButton, "Previous Day", "Show the day before", "Left arrow"},
    {res::kTodayButton, "Today", "Show today's date", "Home"},
    {res::kNextDayButton, "Next Day", "Show the day after", "Right arrow"},
    {res::kNextHagButton, "Next Hag", "Go on to the next holiday or Rosh Hodesh", "Ctrl+F"},
    {res::kReportButton, "All Year Report", "The holidays of the whole Hebrew year", ""},
    {res::kJewishDateButton, "Jewish Date", "Pick a date from a month of the Hebrew calendar",
     "Ctrl+G"},
    {res::kHebrewDateButton, "Hebrew date", "The Hebrew date shown; click to pick another date",
     "Ctrl+G"},
}};

// The views' buttons, in the order of kViews.
constexpr std::array<const char*, kDayViewCount> kViewDescriptions = {
    "The coming Shabbat: its reading, candle lighting and its end",
    "The coming holidays and personal dates",
    "The times of the day in the current city",
    "The holiday's notes and the personal dates of the day",
};

// "Next Day" with "Right arrow" gives "Next Day (Right arrow)"; with empty keys, as for "All Year
// Report", the name stands alone.
QString TooltipOf(const char* name, const char* keys) {
  const QString text = QString::fromUtf8(name);
  return *keys ? QStringLiteral("%1 (%2)").arg(text, QString::fromUtf8(keys)) : text;
}

constexpr RgbColour kOrange{230, 130, 0};
constexpr RgbColour kSelectedOrange{255, 155, 0};

// The screen's command of each button; a control not listed has none.
struct CommandOfControl {
  ControlId control;
  MainCommand command;
};

constexpr std::array<CommandOfControl, 13> kCommandsOfControls = {{
    {res::kDatePicker, MainCommand::pickedDay},
    {res::kPreviousDayButton, MainCommand::previousDay},
    {res::kNextDayButton, MainCommand::nextDay},
    {res::kTodayButton, MainCommand::today},
    {res::kPreviousHagButton, MainCommand::previousHag},
    {res::kNextHagButton, MainCommand::nextHag},
    {res::kMainViewButton, MainCommand::selectView},
    {res::kEventsViewButton, MainCommand::selectView},
    {res::kTimesViewButton, MainCommand::selectView},
    {res::kNotesViewButton, MainCommand::selectView},
    {res::kHebrewDateButton, MainCommand::jewishDate},
    {res::kJewishDateButton, MainCommand::jewishDate},
    {res::kReportButton, MainCommand::report},
}};

std::optional<MainCommand> CommandOf(ControlId control) {
  for (const CommandOfControl& entry : kCommandsOfControls) {
    if (entry.control == control) return entry.command;
  }
  return std::nullopt;
}

// The items of "Select View" carry the numbers of the view buttons, and run what they run.
constexpr int ItemOfViewButton(ControlId button) {
  return static_cast<int>(button);
}

// The screen's command of each menu item; an item not listed has none yet.
struct CommandOfMenuItem {
  int item;
  MainCommand command;
};

constexpr std::array<CommandOfMenuItem, 20> kCommandsOfMenuItems = {{
    {res::kCmdPreviousDay, MainCommand::previousDay},
    {res::kCmdNextDay, MainCommand::nextDay},
    {res::kCmdToday, MainCommand::today},
    {res::kCmdPreviousEvent, MainCommand::previousHag},
    {res::kCmdNextEvent, MainCommand::nextHag},
    {res::kCmdJewishDate, MainCommand::jewishDate},
    {res::kCmdReport, MainCommand::report},
    {res::kCmdMonth, MainCommand::month},
    {res::kCmdOmer, MainCommand::omer},
    {res::kCmdExport, MainCommand::exportCalendar},
    {res::kCmdSetCity, MainCommand::setCity},
    {res::kCmdSetMinhagim, MainCommand::setMinhagim},
    {res::kCmdOptions, MainCommand::options},
    {res::kCmdAddEvent, MainCommand::addEvent},
    {res::kCmdEditEvent, MainCommand::editEvent},
    {res::kCmdDeleteEvent, MainCommand::deleteEvent},
    {res::kCmdImportEvents, MainCommand::importEvents},
    {res::kCmdExportEvents, MainCommand::exportEvents},
    {res::kCmdAbout, MainCommand::about},
    {res::kCmdExit, MainCommand::exit},
}};

std::optional<MainCommand> CommandOfItem(int item) {
  for (const CommandOfMenuItem& entry : kCommandsOfMenuItems) {
    if (entry.item == item) return entry.command;
  }
  if (CommandOf(ControlId{item}) == MainCommand::selectView) return MainCommand::selectView;
  return std::nullopt;
}

// The desktop's usual keys for the menu commands.
struct Shortcut {
  int command;
  QKeyCombination keys;
};

const std::array<Shortcut, 13> kShortcuts = {{
    {res::kCmdToday, Qt::CTRL | Qt::Key_T},
    {res::kCmdJewishDate, Qt::CTRL | Qt::Key_G},
    {res::kCmdNextEvent, Qt::CTRL | Qt::Key_F},
    {res::kCmdNextDay, Qt::ALT | Qt::Key_Right},
    {res::kCmdPreviousDay, Qt::ALT | Qt::Key_Left},
    {res::kCmdNextEvent, Qt::ALT | Qt::Key_PageDown},
    {res::kCmdPreviousEvent, Qt::ALT | Qt::Key_PageUp},
    {ItemOfViewButton(res::kMainViewButton), Qt::CTRL | Qt::Key_1},
    {ItemOfViewButton(res::kEventsViewButton), Qt::CTRL | Qt::Key_2},
    {ItemOfViewButton(res::kTimesViewButton), Qt::CTRL | Qt::Key_3},
    {ItemOfViewButton(res::kNotesViewButton), Qt::CTRL | Qt::Key_4},
    {res::kCmdExit, Qt::CTRL | Qt::Key_Q},
    {res::kCmdMonth, Qt::CTRL | Qt::Key_M},
}};

}  // namespace

MainDialog::MainDialog(const AppServices& services, TemplateId portraitTemplate, QWidget* parent)
    : OrientedDialog(portraitTemplate, res::kMainLandscape, parent),
      services_(services),
      builtLanguage_(services.registry ? WindowLanguage(*services.registry)
                                       : AppliedWindowLanguage()),
      screen_(CivilDateTime::Now()) {
  // The program's own window, not a dialog of another: normal to the window manager, in the
  // taskbar, with the buttons to minimise and maximise it.
  if (!parent) setWindowFlags(Qt::Window);
  CreateControls();
  InitDialog();
  resize(kTemplateSize);
}

QWidget* MainDialog::FirstFocus() const {
  // The list, where the day keys work, and not the date field, whose first part would show
  // selected.
  return List(screen_.SelectedView());
}

void MainDialog::SelectDayView(DayView view) {
  RunCommand(ViewOf(view).button);
}

void MainDialog::ShowAndRaise() {
  // Clears the minimised state alone, so a maximised window comes back maximised.
  setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  show();
  raise();
  activateWindow();
}

MainDialog::~MainDialog() = default;

QWidget* MainDialog::CreateControl(const TemplateItem& item) {
  if (item.id == res::kHebrewDateButton || ViewOfButton(item.id)) {
    return new TexturedButton;
  }
  if (item.kind == ControlKind::pushButton) {
    auto* button = new BitmapButton;
    button->setToolTip(item.text);
    return button;
  }
  if (item.kind == ControlKind::datePicker) {
    return new DateField(FirstCoveredDay(), LastCoveredDay());
  }
  if (item.kind == ControlKind::listView) {
    auto* list = new QListWidget;
    list->setItemDelegate(new WholeRowsDelegate(list));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setAutoFillBackground(true);
    return list;
  }
  return OrientedDialog::CreateControl(item);
}

QListWidget* MainDialog::List(DayView view) const {
  return ControlAs<QListWidget>(ViewOf(view).list);
}

QDateEdit* MainDialog::DatePicker() const {
  return ControlAs<QDateEdit>(res::kDatePicker);
}

TexturedButton* MainDialog::HebrewDateButton() const {
  return ControlAs<TexturedButton>(res::kHebrewDateButton);
}

TexturedButton* MainDialog::ViewButton(DayView view) const {
  return ControlAs<TexturedButton>(ViewOf(view).button);
}

BitmapButton* MainDialog::PictureButton(ControlId id) const {
  return ControlAs<BitmapButton>(id);
}

void MainDialog::InitDialog() {
  for (DayView view : {DayView::eventsList, DayView::times, DayView::notes}) {
    if (QListWidget* list = List(view)) list->hide();
  }
  for (const ViewControls& view : kViews) {
    if (TexturedButton* button = ViewButton(view.view)) {
      button->SetButtonIcon(view.icon, 32, 32);
      const QString name = QString::fromUtf8(NameOf(view.view).name);
      button->setToolTip(name);
      button->setAccessibleName(name);
      button->setAccessibleDescription(
          QString::fromUtf8(kViewDescriptions[static_cast<std::size_t>(view.view)]));
      // The handler keeps the button's number and goes through RunCommand, so that a click and a
      // menu item with the same command take one path.
      connect(button, &QAbstractButton::clicked, this,
              [this, id = view.button] { RunCommand(id); });
    }
    if (QListWidget* list = List(view.view)) {
      connect(list, &QListWidget::itemClicked, this,
              [this, v = view.view](QListWidgetItem* item) { OnListClicked(v, item); });
    }
  }
  if (TexturedButton* hebrewDate = HebrewDateButton()) {
    hebrewDate->SetTexture({.texture = BumpTexture, .tintPercent = 50, .textureColor = kOrange});
    connect(hebrewDate, &QAbstractButton::clicked, this,
            [this] { RunCommand(res::kHebrewDateButton); });
  }
  for (const StartPicture& start : kStartPictures) {
    if (BitmapButton* button = PictureButton(start.button)) {
      button->SetBitmaps(start.normal, start.pressed);
      connect(button, &QAbstractButton::clicked, this,
              [this, id = start.button] { RunCommand(id); });
    }
  }
  // Runs after the controls are created, because these tooltips replace the template's text that
  // CreateControl gave the picture buttons. The lookup is by QAbstractButton, as the Hebrew-date
  // button is of another class than the rest.
  for (const ButtonWords& words : kButtonWords) {
    if (auto* button = ControlAs<QAbstractButton>(words.button)) {
      button->setAccessibleName(QString::fromUtf8(words.name));
      button->setAccessibleDescription(QString::fromUtf8(words.description));
      button->setToolTip(TooltipOf(words.name, words.keys));
    }
  }
  if (QDateEdit* picker = DatePicker()) {
    // dateChanged is also emitted when the program calls setDate, not just when the user picks a
    // day. WriteBackAndRefresh therefore blocks the picker's signals while it writes.
    connect(picker, &QDateEdit::dateChanged, this, [this] { RunCommand(res::kDatePicker); });
    picker->setAccessibleName(QStringLiteral("Shown date"));
    picker->setAccessibleDescription(QStringLiteral("The civil date the window shows"));
  }
  for (const ViewControls& view : kViews) {
    if (QListWidget* list = List(view.view))
      list->setAccessibleName(QString::fromUtf8(NameOf(view.view).name));
  }
  // The day keys work wherever the focus is but in the date field, which keeps its arrows for
  // its own day, month and year: a list would take them to scroll sideways, a button to pass
  // the focus on.
  for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control != DatePicker()) control->installEventFilter(this);
  }
  setWindowIcon(ImageResourceIcon(res::kAppIcon));

  // The options must be read before the commands at the end of this method, whose refreshes and
  // layout use them.
  ApplyOptions();

  // Settings changed elsewhere (orelin-cli, another window) show at once, as the window's own
  // dialogs' do. A write comes as several changes of the database and its journal; one
  // refresh after they settle reads the whole of it.
  settingsSettle_.setSingleShot(true);
  // Each change starts the timer again, which puts the refresh off. Changes at 0, 20 and 40 ms
  // lead to one refresh, 50 ms after the last, at 90 ms.
  settingsSettle_.setInterval(50);
  connect(&settingsSettle_, &QTimer::timeout, this, &MainDialog::SettingsChanged);
  WatchSettings();
  // One shot is enough: RefreshViews starts the timer again each time it finds the settings busy,
  // so the tries go on every two seconds until one succeeds.
  settingsRetry_.setSingleShot(true);
  settingsRetry_.setInterval(2000);
  connect(&settingsRetry_, &QTimer::timeout, this, &MainDialog::RefreshViews);
  connect(&settingsWatcher_, &QFileSystemWatcher::directoryChanged, &settingsSettle_,
          qOverload<>(&QTimer::start));
  connect(&settingsWatcher_, &QFileSystemWatcher::fileChanged, &settingsSettle_,
          qOverload<>(&QTimer::start));

  // Dates added, changed or deleted elsewhere (orelin-cli, a file manager) show at once.
  WatchDocumentsFolder();
  connect(&documentsWatcher_, &QFileSystemWatcher::directoryChanged, this,
          &MainDialog::PersonalDatesChanged);
  connect(&documentsWatcher_, &QFileSystemWatcher::fileChanged, this,
          &MainDialog::PersonalDatesChanged);

  connect(&animationTimer_, &QTimer::timeout, this, &MainDialog::AnimationTick);
  animationTimer_.start(500);

  // The opening state is set through the same commands as a click, so the date field, the lists
  // and the look of the view buttons agree from the start.
  RunCommand(res::kTodayButton);
  RunCommand(res::kMainViewButton);
  BuildMenuBar();
}

void MainDialog::BuildMenuBar() {
  const std::optional<MenuResource> menu = LoadMenu(res::kMainMenu);
  if (!menu) return;
  auto* bar = new QMenuBar;
  // A std::function rather than a plain lambda, because it calls itself for submenus of any depth.
  // It captures itself by reference, which is sound since it is called only inside this method;
  // the actions' handlers keep a copy of their number instead.
  const std::function<void(QMenu*, const std::vector<MenuItem>&)> fill =
      [this, &fill](QMenu* popup, const std::vector<MenuItem>& items) {
        for (const MenuItem& item : items) {
          if (item.separator) {
            popup->addSeparator();
          } else if (!item.items.empty()) {
            fill(popup->addMenu(item.text), item.items);
          } else {
            QAction* action = popup->addAction(item.text);
            // Set once, when the menu is built, from the command table and from the stores the
            // window has. An item whose number has no command stays grey.
            action->setEnabled(IsCommandAvailable(item.command));
            QList<QKeySequence> keys;
            for (const Shortcut& shortcut : kShortcuts) {
              // Gathers all the keys of this item before setShortcuts, which replaces the action's
              // list rather than adding to it.
              if (shortcut.command == item.command) keys << QKeySequence(shortcut.keys);
            }
            action->setShortcuts(keys);
            connect(action, &QAction::triggered, this,
                    [this, command = item.command] { RunCommand(command); });
          }
        }
      };
  for (const MenuItem& popup : menu->items)
    fill(bar->addMenu(popup.text), popup.items);
  SetMenuBar(bar);
}

// The models learn only whether each store exists, not the store itself.
MainStores MainDialog::Stores() const {
  return {.settings = services_.registry != nullptr,
          .personalDates = services_.personalDates != nullptr};
}

bool MainDialog::IsCommandAvailable(int command) const {
  const std::optional<MainCommand> known = CommandOfItem(command);
  return known && orelin::IsCommandAvailable(*known, Stores());
}

bool MainDialog::RunCommand(ControlId control) {
  const std::optional<MainCommand> command = CommandOf(control);
  if (!command) return false;
  Run(*command, control);
  return true;
}

bool MainDialog::RunCommand(int menuItem) {
  const std::optional<MainCommand> command = CommandOfItem(menuItem);
  if (!command) return false;
  // An item of "Select View" names its view by the view button's number.
  Run(*command, ControlId{menuItem});
  return true;
}

void MainDialog::Run(MainCommand command, ControlId control) {
  switch (command) {
    case MainCommand::pickedDay:
      TakePickerDate();
      RefreshViews();
      return;
    case MainCommand::previousDay:
    case MainCommand::nextDay:
      TakePickerDate();
      screen_.StepDays(command == MainCommand::nextDay ? 1 : -1);
      WriteBackAndRefresh();
      return;
    case MainCommand::today:
      screen_.GoToToday(CivilDateTime::Now());
      WriteBackAndRefresh();
      return;
    case MainCommand::previousHag:
    case MainCommand::nextHag: {
      TakePickerDate();
      if (!services_.dayViews) return;
      const SearchDirection direction =
          command == MainCommand::nextHag ? SearchDirection::forward : SearchDirection::backward;
      DayViewSource& model = *services_.dayViews;
      screen_.StepToHag(direction,
                        [&model](CivilDateTime day) { return model.StopsHagSearch(day); });
      WriteBackAndRefresh();
      return;
    }
    case MainCommand::selectView:
      SelectView(control);
      return;
    case MainCommand::jewishDate:
      OpenDatePicker();
      return;
    case MainCommand::report:
      OpenReport();
      return;
    case MainCommand::month:
      OpenMonthView();
      return;
    case MainCommand::omer:
      OpenOmerCalendar();
      return;
    case MainCommand::setCity:
      OpenSetCity();
      return;
    case MainCommand::setMinhagim:
      OpenMinhagSettings();
      return;
    case MainCommand::options:
      OpenOptions();
      return;
    case MainCommand::addEvent:
    case MainCommand::editEvent:
    case MainCommand::deleteEvent:
      RunDateCommand(command);
      return;
    case MainCommand::importEvents:
      if (services_.personalDates && ImportDatesFromCsv(*services_.personalDates, this))
        PersonalDatesChanged();
      return;
    case MainCommand::exportEvents:
      if (services_.personalDates) ExportDatesToCsvFile(*services_.personalDates, this);
      return;
    case MainCommand::about: {
      AboutDialog about(this);
      about.exec();
      return;
    }
    case MainCommand::exit:
      accept();
      return;
    case MainCommand::exportCalendar:
      ExportToCalendar();
      return;
  }
}

void MainDialog::ExportToCalendar() {
  if (!services_.registry || !services_.personalDates) return;
  RegistryStore& registry = *services_.registry;
  DisplayOptions display;
  display.Load(registry);
  ExportDialogModel model = ExportSetUp(CivilDateTime::Now(), WindowLanguage(registry), display);
  ExportDialog dialog(model, this);
  DesktopSecretStore secrets;
  const auto openServer = [&registry, &secrets](QWidget* over) {
    CalendarServerDialogModel server(registry, &secrets, AppliedWindowLanguage());
    CalendarServerDialog serverDialog(server, registry, over);
    return serverDialog.exec() == QDialog::Accepted;
  };
  connect(&dialog, &ExportDialog::ServerRequested, &dialog, [&] { openServer(&dialog); });
  if (dialog.exec() != QDialog::Accepted) return;
  if (!model.removeExported) {
    // The form chosen is the settings' from now on: an export again writes the same items.
    const DisplayOptions before = display;
    WriteExportForm(model.options, display);
    display.SaveChanges(registry, before);
  }
  // Everything the worker needs is read here, on the event thread; while it runs, the window
  // is kept from the calendar and the personal dates (see RefreshViews).
  PersonalDateStore& personalDates = *services_.personalDates;
  ExportTarget target = ExportTarget::FileIn(personalDates.FolderPath());
  if (model.target == ExportTarget::Kind::calendarServer) {
    // A server not yet named, or without its password, is asked for first.
    CalendarServerDialogModel server(registry, &secrets, AppliedWindowLanguage());
    if (ServerMustBeAskedFirst(server.url, server.password)) {
      if (!openServer(this)) return;
      server = CalendarServerDialogModel(registry, &secrets, AppliedWindowLanguage());
    }
    target = ExportTarget::Server(server.Account());
  }
  personalDates.EnsureLoaded();
  const ExportSource source = ExportSourceOf(*services_.registry, AppliedWindowLanguage());
  ExportProgressDialog progress(model, this);
  runningExport_ = &progress;
  const ExportReply result = progress.Run([&](ProgressSink& sink) {
    return RunExportCommand(model, source, personalDates, target, &sink);
  });
  runningExport_ = nullptr;
  if (datesChangeWaits_) {
    PersonalDatesChanged();
  } else if (refreshWaits_) {
    RefreshViews();
  }
  datesChangeWaits_ = refreshWaits_ = false;
  // Closed meanwhile: the program is ending and the export stopped at the user's word.
  if (!isVisible()) return;
  ShowReply(this, result);
}

void MainDialog::OpenDatePicker() {
  // The picker starts from the shown date as it stands; the date field is not read first.
  DatePickerDialog picker(screen_.ShownDate(), SettingsCalendar(), this);
  if (picker.exec() == QDialog::Accepted) screen_.SetShownDate(picker.SelectedDate());
  // Runs after a cancel as well, so the field and the lists again follow the day screen_ holds.
  WriteBackAndRefresh();
}

void MainDialog::OpenReport() {
  TakePickerDate();
  const HebrewCalendar calendar = SettingsCalendar();
  // The shown day is always one the calendar covers.
  const std::optional<HebrewDate> shown = calendar.CivilToHebrew(screen_.ShownDate());
  if (!shown) return;
  ReportDialog report(*shown, calendar, options_.fontSize, this);
  report.exec();
  // However the report closes, the window goes to the year it listed.
  screen_.SetShownDate(report.ResultDate());
  WriteBackAndRefresh();
}

void MainDialog::OpenMonthView() {
  TakePickerDate();
  MonthSource source;
  if (services_.registry) source = MonthSourceOf(*services_.registry);
  source.personalDates = services_.personalDates.get();
  source.today = CivilDateTime::Now();
  MonthDialog month(screen_.ShownDate(), std::move(source), this, services_.registry.get(),
                    options_.fontSize);
  if (month.exec() == QDialog::Accepted && month.ChosenDay())
    screen_.SetShownDate(*month.ChosenDay());
  WriteBackAndRefresh();
}

void MainDialog::OpenOmerCalendar() {
  if (!services_.registry) return;
  TakePickerDate();
  const HebrewCalendar calendar = SettingsCalendar();
  const std::optional<HebrewDate> shown = calendar.CivilToHebrew(screen_.ShownDate());
  if (!shown) return;
  OmerDialog omer(*services_.registry, *shown, calendar, options_.fontSize, this);
  omer.exec();
}

void MainDialog::OpenSetCity() {
  if (!services_.registry) return;
  // The customs are read from the settings each time the dialog opens, so a change made since the
  // last time counts.
  MinhagSettings minhag;
  minhag.Load(*services_.registry);
  SetCityDialog dialog(*services_.registry, screen_.ShownDate(), minhag, options_.fontSize, this);
  dialog.exec();
  // The day views read the current city again, so only what the dialog stored lasts.
  WriteBackAndRefresh();
}

void MainDialog::OpenMinhagSettings() {
  if (!services_.registry) return;
  MinhagSettingsDialog dialog(*services_.registry, this);
  dialog.exec();
  WriteBackAndRefresh();
}

void MainDialog::OpenOptions() {
  if (!services_.registry) return;
  // Remembered from before the dialog opens. The settings watch can read options_ again while it
  // is open, and a comparison made afterwards would then find no change of the screen size.
  const bool fullScreenBefore = options_.fullScreen;
  OptionsDialog dialog(*services_.registry, this);
  if (dialog.exec() != Accepted) return;
  ApplyChangedOptions(fullScreenBefore);
  CloseForNewLanguage();
}

void MainDialog::RunDateCommand(MainCommand command) {
  if (!services_.personalDates) return;
  PersonalDateStore& store = *services_.personalDates;
  std::optional<DateWizard> wizard;
  if (command == MainCommand::addEvent) {
    TakePickerDate();
    wizard = DateWizard::ForAdd(store, screen_.ShownDate(), AppliedWindowLanguage());
  } else if (const std::optional<DateFileEntry> file = ChooseDateFile(store, this)) {
    if (command == MainCommand::deleteEvent) {
      wizard = DateWizard::ForDelete(store, *file, AppliedWindowLanguage());
    } else {
      ReplyWith<std::optional<DateWizard>> opened =
          DateWizard::ForEdit(store, *file, AppliedWindowLanguage());
      ShowReply(this, opened);
      wizard = std::move(opened.payload);
    }
  }
  if (wizard && RunDateWizard(*wizard, SettingsCalendar(), this)) WriteBackAndRefresh();
}

// Called again after each change, because the set of files may have changed and because Qt drops
// the watch on a file that was removed or replaced. The old file watches are all removed and the
// present files added. The folder's own watch is added just once.
void MainDialog::WatchDocumentsFolder() {
  if (!services_.personalDates) return;
  const QString folder = QString::fromStdString(services_.personalDates->FolderPath().string());
  if (!documentsWatcher_.directories().contains(folder)) documentsWatcher_.addPath(folder);
  // A file written in place (not replaced) changes no folder entry; its own watch sees it.
  QStringList files;
  for (const std::filesystem::path& file : services_.personalDates->DateFiles())
    files << QString::fromStdString(file.string());
  const QStringList watched = documentsWatcher_.files();
  // Qt warns when it is given an empty list, hence the two checks.
  if (!watched.isEmpty()) documentsWatcher_.removePaths(watched);
  if (!files.isEmpty()) documentsWatcher_.addPaths(files);
}

void MainDialog::WatchSettings() {
  if (!services_.registry) return;
  // The folder tells of the database being made; the file, of every write to it.
  const std::filesystem::path& file = services_.registry->File();
  const QString folder = QString::fromStdString(file.parent_path().string());
  if (!settingsWatcher_.directories().contains(folder)) settingsWatcher_.addPath(folder);
  const QString path = QString::fromStdString(file.string());
  // A path that does not exist cannot be watched, so a database not yet made is left out here. The
  // folder's watch reports its creation, and SettingsChanged then comes back to add it.
  if (!settingsWatcher_.files().contains(path) && std::filesystem::exists(file))
    settingsWatcher_.addPath(path);
}

void MainDialog::SettingsChanged() {
  WatchSettings();
  // The options, then the day views, which read the city and the customs at every refresh.
  ApplyOptions();
  CloseForNewLanguage();
}

void MainDialog::CloseForNewLanguage() {
  // The window closes only when nothing would be cut off: not during an export, not before it is
  // shown, and not under another modal dialog, whose loop still runs inside one of this window's
  // methods.
  if (!services_.registry || runningExport_ || !isVisible()) return;
  QWidget* modal = QApplication::activeModalWidget();
  if (modal && modal != this) return;
  // The controls are not translated in place; the window ends with a code of its own, which tells
  // this end apart from the user's exit.
  if (WindowLanguage(*services_.registry) != builtLanguage_) done(kLanguageChanged);
}

// The given date replaces the shown one, so the date field is not read first.
void MainDialog::ShowDay(CivilDateTime date, DayView view) {
  screen_.SetShownDate(date);
  WriteBackAndRefresh();
  SelectView(ViewOf(view).button);
}

// Built from the settings at each call, so a change between the diaspora's and Israel's schedule
// holds for the next command. Without a store the default of MinhagSettings decides.
HebrewCalendar MainDialog::SettingsCalendar() const {
  MinhagSettings minhag;
  if (services_.registry) minhag.Load(*services_.registry);
  return HebrewCalendar(ScheduleOfDiasporaFlag(minhag.isDiaspora));
}

void MainDialog::PersonalDatesChanged() {
  if (!services_.personalDates) return;
  if (runningExport_) {
    // The worker is using the same store, so reloading it now would change the dates under its
    // hands. ExportToCalendar makes up for the call when the worker has ended.
    datesChangeWaits_ = true;
    return;
  }
  services_.personalDates->LoadAll();
  // The watches are renewed after the load, so that files which have just appeared are watched for
  // changes inside them too.
  WatchDocumentsFolder();
  RefreshViews();
}

void MainDialog::TakePickerDate() {
  if (QDateEdit* picker = DatePicker()) {
    screen_.TakePickedDay(FromQDate(picker->date()));
  }
}

void MainDialog::WriteBackAndRefresh() {
  if (QDateEdit* picker = DatePicker()) {
    // Without the block, setDate would emit dateChanged, which runs the date field's command and
    // so refreshes the lists a second time.
    const QSignalBlocker quiet(picker);
    picker->setDate(ToQDate(screen_.ShownDate()));
  }
  RefreshViews();
}

void MainDialog::RefreshViews() {
  if (!services_.dayViews) return;
  if (runningExport_) {
    refreshWaits_ = true;
    return;
  }
  const WindowViews views = services_.dayViews->Compose(screen_.ShownDate(), options_);
  if (views.settingsBusy) {
    // The city and customs could not be read: times of the default city must not pass for the
    // user's. The caption stays as it was.
    for (const ViewControls& view : kViews) {
      QListWidget* list = List(view.view);
      if (!list) continue;
      list->clear();
      for (const ViewRow& row : views.lists[static_cast<std::size_t>(view.view)].rows)
        list->addItem(QString::fromStdString(row.text));
    }
    settingsRetry_.start();
    return;
  }
  settingsRetry_.stop();
  if (TexturedButton* hebrewDate = HebrewDateButton()) {
    const QString caption = QString::fromStdString(views.hebrewDateCaption);
    hebrewDate->setText(caption);
    // Read aloud as the date it shows, on one line and with one ampersand.
    hebrewDate->setAccessibleName(
        caption.simplified().replace(QStringLiteral("&&"), QStringLiteral("&")));
    // A wide window's band is as tall as its lines: a day of more or fewer lays it out anew.
    const int lines = static_cast<int>(caption.count(QLatin1Char('\n'))) + 1;
    if (lines != bandLines_ && AppliedTemplate() == res::kMainLandscape) {
      bandLines_ = lines;
      ApplyTemplate(AppliedTemplate());
    }
  }
  for (const ViewControls& view : kViews) {
    QListWidget* list = List(view.view);
    if (!list) continue;
    const ViewList& content = views.lists[static_cast<std::size_t>(view.view)];
    list->clear();
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, ToQColor(content.background));
    palette.setColor(QPalette::Window, ToQColor(content.background));
    palette.setColor(QPalette::Text, ToQColor(content.text));
    list->setPalette(palette);
    for (std::size_t i = 0; i < content.rows.size(); ++i) {
      const ViewRow& row = content.rows[i];
      auto* item = new QListWidgetItem(QString::fromStdString(row.text), list);
      item->setData(Qt::UserRole, row.dayCount);
      if (view.view == DayView::notes && i < views.notesDateFiles.size() &&
          !views.notesDateFiles[i].empty()) {
        item->setData(kDateFileRole, QString::fromStdString(views.notesDateFiles[i]));
        item->setToolTip(QStringLiteral("Coming years: click to list this date's anniversaries"));
      }
    }
  }
  if (TexturedButton* notes = ViewButton(DayView::notes))
    notes->SetButtonIcon(views.hasNotes ? res::kNotesIcon : res::kNoNotesIcon, 32, 32);
  // Side by side, the columns share the width by what they now hold.
  ArrangeViews();
}

// Finds the date by its file name in the loaded store. An empty answer means that there is nothing
// to list: no store, a row without a file, or a file no longer among the dates since the rows were
// made.
std::string MainDialog::ComingYearsOf(const std::string& dateFile) const {
  if (!services_.personalDates || dateFile.empty()) return {};
  for (const PersonalDate& date : services_.personalDates->Dates()) {
    if (date.fileName != dateFile) continue;
    const Language language = AppliedWindowLanguage();
    return ComingYearsText(
        date.name,
        ComingYearLines(
            date.kind, date.date, date.afterSunset, CivilDateTime::Now(), kNotesComingYears,
            [](CivilDateTime day) { return LocaleShortDate(day).toStdString(); }, language),
        language);
  }
  return {};
}

void MainDialog::OnListClicked(DayView view, QListWidgetItem* item) {
  // The text is made before the click is judged, because ClickOnList needs to know whether the row
  // has coming years to show.
  const std::string coming = item && view == DayView::notes
                                 ? ComingYearsOf(item->data(kDateFileRole).toString().toStdString())
                                 : std::string();
  // Stays empty when there is no item, which ClickOnList is told apart from a row whose day count
  // is 0.
  std::optional<ClickedRow> row;
  if (item) row = ClickedRow{item->data(Qt::UserRole).toInt(), !coming.empty()};
  switch (ClickOnList(view, row, Stores())) {
    case ListClick::showComingYears: {
      Reply reply = Reply::Done(coming);
      reply.caption = std::string(Tr(AppliedWindowLanguage(), "Coming years"));
      ShowReply(this, reply);
      return;
    }
    case ListClick::addEvent:
      RunCommand(res::kCmdAddEvent);
      return;
    case ListClick::jumpToDay:
      // row holds copies of the item's values. The refresh that follows clears the list and
      // deletes the item, so the item must not be read after it.
      screen_.JumpToEventRow(row->dayCount);
      WriteBackAndRefresh();
      return;
    case ListClick::nothing:
      return;
  }
}

void MainDialog::SelectView(ControlId viewButton) {
  const ViewControls* chosen = ViewOfButton(viewButton);
  if (!chosen) return;
  screen_.SelectView(chosen->view);
  for (const ViewControls& view : kViews) {
    const bool selected = view.button == viewButton;
    if (TexturedButton* button = ViewButton(view.view)) {
      if (selected) {
        button->SetTexture(
            {.texture = MetalTexture, .tintPercent = 17, .textureColor = kSelectedOrange});
      } else {
        button->SetTexture({.texture = BumpTexture, .tintPercent = 17, .textureColor = kOrange});
      }
      button->SetFlatLook(selected, Redraw::now);
    }
  }
  ArrangeViews();
}

void MainDialog::ArrangeViews() {
  const QRect client = ClientRect();
  const QSize templateSize = kTemplateSize;
  const bool sideBySide =
      ShowsViewsSideBySide({client.width(), client.height()},
                           {templateSize.width(), templateSize.height()}, options_.sideBySide);
  const std::vector<DayView> shown = ShownViews(screen_.SelectedView(), sideBySide);
  const int columns = static_cast<int>(shown.size());
  // Side by side, a list that would scroll takes the width the others can spare.
  const std::vector<int> widths =
      ShareColumnWidths(listArea_.width(), listArea_.height(), columns, [&](int column, int width) {
        const QListWidget* list = List(shown[static_cast<std::size_t>(column)]);
        return list && columns > 1 ? RowsHeightAt(*list, width) : 0;
      });
  for (const ViewControls& view : kViews) {
    QListWidget* list = List(view.view);
    if (!list) continue;
    const auto place = std::find(shown.begin(), shown.end(), view.view);
    const bool hadFocus = list->hasFocus() || focusWidget() == list;
    list->setVisible(place != shown.end());
    if (place == shown.end()) {
      // The focus goes with the view rather than on to the next control.
      if (hadFocus) {
        if (QListWidget* selected = List(screen_.SelectedView())) selected->setFocus();
      }
      continue;
    }
    // The columns across the template's place of the lists, the first where a line of text
    // begins.
    const auto column = place - shown.begin();
    const int left = std::accumulate(widths.begin(), widths.begin() + column, 0);
    const QRect logical(listArea_.left() + left, listArea_.top(), widths[column],
                        listArea_.height());
    list->setGeometry(QStyle::visualRect(layoutDirection(), listArea_, logical));
    // A column is narrower than the lines were written for: they wrap rather than hide their
    // ends past the column's edge.
    list->setWordWrap(columns > 1);
  }
}

// The options are read first, as the three calls after it use them: the font size, the
// side-by-side choice and the whole set for the day views.
void MainDialog::ApplyOptions() {
  options_ = services_.readOptions();
  ApplyListFonts();
  ArrangeViews();
  RefreshViews();
}

void MainDialog::ApplyListFonts() {
  for (const ViewControls& view : kViews) {
    QListWidget* list = List(view.view);
    if (!list) continue;
    const int tenths = ViewFontTenths(view.view, options_.fontSize, options_.fullScreen != 0);
    list->setFont(ListFont(QStringLiteral("Tahoma"), tenths, TextScale()));
  }
}

void MainDialog::FitWideLayout() {
  // Near the default scale the template's proportions stand, fingers' sizes and all.
  if (AppliedTemplate() != res::kMainLandscape || Scale() <= 1.25 * kDefaultScale) return;
  QListWidget* mainList = List(DayView::main);
  QWidget* dateField = DatePicker();
  QWidget* band = HebrewDateButton();
  if (!mainList || !dateField || !band) return;
  const QRect client = ClientRect();
  const Qt::LayoutDirection direction = layoutDirection();
  // Worked out left to right, as the template is drawn, and mirrored back at the end.
  const auto logical = [&](const QWidget* control) {
    return QStyle::visualRect(direction, client, control->geometry());
  };
  const double unit = kScreenPixelsPerUnit * kDefaultScale;
  const auto capped = [unit](int pixels, int units) {
    return std::min(pixels, static_cast<int>(std::lround(units * unit)));
  };
  const QRect oldList = logical(mainList);
  const QRect oldLeft(client.left(), client.top(), oldList.right() + 1 - client.left(),
                      client.height());
  const QRect oldColumn(oldLeft.right() + 1, client.top(), client.right() - oldLeft.right(),
                        client.height());
  const QRect oldNavigation(client.left(), oldList.bottom() + 1, oldLeft.width(),
                            client.bottom() - oldList.bottom());

  const int column = capped(oldColumn.width(), kViewColumnUnits);
  const int left = client.width() - column;
  // The date field as tall as its text asks, the band as its lines, each at most as at the
  // default scale.
  const QRect date(client.left(), client.top(), left,
                   capped(dateField->sizeHint().height(), kDateFieldUnits));
  const QFontMetrics bandText(band->font());
  const int bandLines =
      static_cast<int>(band->property("text").toString().count(QLatin1Char('\n'))) + 1;
  const QRect hebrew(
      client.left(), date.bottom() + 1, left,
      capped(bandLines * bandText.lineSpacing() + bandText.height() / 2, kHebrewDateUnits));
  const int navigation = capped(oldNavigation.height(), kNavigationUnits);
  const QRect newNavigation(client.left(), client.bottom() + 1 - navigation, left, navigation);
  const QRect list(client.left(), hebrew.bottom() + 1, left,
                   newNavigation.top() - hebrew.bottom() - 1);
  const QRect newColumn(client.left() + left, client.top(), column, client.height());

  const auto place = [&](QWidget* control, const QRect& rect) {
    control->setGeometry(QStyle::visualRect(direction, client, rect));
  };
  place(dateField, date);
  place(band, hebrew);
  for (const ViewControls& view : kViews) {
    if (QListWidget* shown = List(view.view)) place(shown, list);
    if (TexturedButton* button = ViewButton(view.view)) {
      place(button, MapRect(logical(button), oldColumn, newColumn));
      button->SetScale(kDefaultScale);
    }
  }
  for (const StartPicture& start : kStartPictures) {
    if (QWidget* button = Control(start.button))
      place(button, MapRect(logical(button), oldNavigation, newNavigation));
  }
}

void MainDialog::OnLayoutApplied() {
  FitWideLayout();
  // The template has put every list in the same place; side by side they share it.
  if (QListWidget* main = List(DayView::main)) listArea_ = main->geometry();
  ApplyListFonts();
  ArrangeViews();
}

void MainDialog::ApplyChangedOptions(bool fullScreenBefore) {
  ApplyOptions();
  // ApplyOptions has just renewed options_, so this compares the new choice with the one from
  // before the dialog. The template and the notice are for a real change of the screen size only.
  if (options_.fullScreen == fullScreenBefore) return;
  ApplyTemplate(options_.fullScreen ? res::kMainFullScreen : res::kMainPortrait);
  WriteBackAndRefresh();
  Notify(ResourceString(res::kStrScreenSizeChange).toStdString(),
         ResourceString(res::kStrNoteCaption).toStdString());
}

void MainDialog::AnimationTick() {
  const AnimationStep step =
      animation_.Tick({.shownDateIsToday = screen_.ShowsToday(CivilDateTime::Now()),
                       .animations = options_.animations});
  if (BitmapButton* today = PictureButton(res::kTodayButton)) {
    today->SetBitmaps(step.todayPicture);
    if (step.repaintToday) today->update();
  }
  if (BitmapButton* jewishDate = PictureButton(res::kJewishDateButton)) {
    jewishDate->SetBitmaps(step.jewishDatePicture);
    if (step.repaintJewishDate) jewishDate->update();
  }
  const auto setArrows = [this](ControlId backward, ControlId forward,
                                const ArrowPictures& pictures) {
    if (BitmapButton* button = PictureButton(backward)) button->SetBitmaps(pictures.backward);
    if (BitmapButton* button = PictureButton(forward))
      button->SetBitmaps(pictures.forward, pictures.forwardPressed);
  };
  if (step.hagArrows) setArrows(res::kPreviousHagButton, res::kNextHagButton, *step.hagArrows);
  if (step.dayArrows) setArrows(res::kPreviousDayButton, res::kNextDayButton, *step.dayArrows);
}

void MainDialog::done(int result) {
  // Asked before the window closes, so the worker ends at its next step. ExportToCalendar is still
  // waiting in Run at that moment and sees afterwards that the window is no longer visible.
  if (runningExport_) runningExport_->RequestStop();
  OrientedDialog::done(result);
}

bool MainDialog::RunKey(QKeyCombination keys) {
  // Arrows on the number pad carry KeypadModifier and count as plain ones. With Ctrl, Alt or Shift
  // the key is left alone, so Alt+Right still reaches the menu's shortcut.
  if (keys.keyboardModifiers() & ~Qt::KeypadModifier) return false;
  // The arrows point along the text: in a right-to-left layout the next day is to the left.
  const int forward = layoutDirection() == Qt::RightToLeft ? -1 : 1;
  switch (keys.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
      TakePickerDate();
      // Left to right, Right gives 1 and Left gives -1. Right to left, forward is -1, so Left
      // gives 1 and shows the next day.
      screen_.StepDays(keys.key() == Qt::Key_Right ? forward : -forward);
      break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      TakePickerDate();
      // The step goes by the calendar of the settings, which is why it is handed over here. Page
      // Down goes forward in both layouts.
      screen_.StepMonths(keys.key() == Qt::Key_PageDown ? 1 : -1, SettingsCalendar());
      break;
    case Qt::Key_Home:
      screen_.GoToToday(CivilDateTime::Now());
      break;
    default:
      return false;
  }
  WriteBackAndRefresh();
  return true;
}

// Sees a key before the control that has the focus. Answering true keeps the key from that
// control, so a list does not also scroll; a key RunKey does not know goes on as usual.
bool MainDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched != this &&
      RunKey(static_cast<QKeyEvent*>(event)->keyCombination())) {
    return true;
  }
  return OrientedDialog::eventFilter(watched, event);
}

void MainDialog::keyPressEvent(QKeyEvent* event) {
  // Escape would close the dialog, and with it the program.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  // Keys a control did not take (the date field keeps its own arrows).
  if (RunKey(event->keyCombination())) {
    event->accept();
    return;
  }
  OrientedDialog::keyPressEvent(event);
}

}  // namespace orelin
