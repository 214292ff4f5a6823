/*
 * Binds the address, user name and password fields to a model held by reference: the constructor
 * copies the model's strings into the fields, and TakeValues copies them back before a connection
 * test or a save. Test fills the list with the calendars the account offers, and a click on one
 * puts its address into the field, from where the next TakeValues carries it to the model. Cancel
 * closes without taking the fields, though values taken by an earlier test stay in the model.
 */
#include "app/calendar_server_dialog.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "app/form_replies.h"
#include "app/resource_ids.h"

namespace orelin {
namespace {

// A file's path as a shell writes it (~/ for the home folder), kept in its own order inside a
// right-to-left sentence: isolated (U+2066 ... U+2069), its slashes stay where they are.
QString PathText(const std::filesystem::path& file) {
  QString text = QString::fromStdString(file.string());
  // The slash is part of the prefix: with the home /home/ab, a file in /home/abc keeps its full
  // path, while /home/ab/x becomes ~/x.
  const QString home = QDir::homePath() + QLatin1Char('/');
  if (text.startsWith(home)) text = QStringLiteral("~/") + text.mid(home.size());
  return QChar(0x2066) + text + QChar(0x2069);
}

}  // namespace

CalendarServerDialog::CalendarServerDialog(CalendarServerDialogModel& model,
                                           RegistryStore& registry, QWidget* parent)
    : OrientedDialog(res::kServerPortrait, res::kServerLandscape, parent),
      model_(model),
      registry_(registry) {
  CreateControls();
  const std::pair<ControlId, const std::string*> fields[] = {
      {res::kServerUrl, &model_.url},
      {res::kServerUser, &model_.user},
      {res::kServerPassword, &model_.password}};
  for (const auto& [id, value] : fields) {
    if (QLineEdit* field = Field(id)) {
      field->setText(QString::fromStdString(*value));
      // A long address shows its beginning, where the scheme and the host are.
      field->setCursorPosition(0);
    }
  }
  if (QLineEdit* password = Field(res::kServerPassword)) {
    password->setEchoMode(QLineEdit::Password);
  }
  if (auto* place = ControlAs<QLabel>(res::kServerPasswordPlace)) {
    place->setWordWrap(true);
    place->setText(model_.KeepsInSecretStore()
                       ? tr("The password is kept in the desktop's secret store.")
                       : tr("No secret store runs on this desktop: the password is kept in %1, "
                            "readable only by you.")
                             .arg(PathText(model_.NetrcFile())));
  }
  if (auto* button = ControlAs<QPushButton>(res::kServerTest)) {
    connect(button, &QPushButton::clicked, this, &CalendarServerDialog::Test);
  }
  if (QListWidget* list = Calendars()) {
    connect(list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
      // Test stores the address under Qt::UserRole. The lines it adds for a failure or an empty
      // account have none, so a click on them leaves the field alone.
      const QString url = item->data(Qt::UserRole).toString();
      if (QLineEdit* field = Field(res::kServerUrl); field && !url.isEmpty()) {
        field->setText(url);
        field->setCursorPosition(0);
      }
    });
  }
  if (auto* button = ControlAs<QPushButton>(res::kServerOk)) {
    connect(button, &QPushButton::clicked, this, [this] {
      // Save is handed only the registry, so the fields must have reached the model first.
      TakeValues();
      // A reply that closes may still say where the password went instead of where the dialog
      // said; MayClose shows it.
      if (MayClose(*this, model_.Save(registry_))) accept();
    });
  }
  if (auto* button = ControlAs<QPushButton>(res::kServerCancel)) {
    connect(button, &QPushButton::clicked, this, &QDialog::reject);
  }
  resize(DefaultSize());
}

QLineEdit* CalendarServerDialog::Field(ControlId id) const {
  return ControlAs<QLineEdit>(id);
}

QListWidget* CalendarServerDialog::Calendars() const {
  return ControlAs<QListWidget>(res::kServerCalendars);
}

void CalendarServerDialog::Test() {
  TakeValues();
  QListWidget* list = Calendars();
  if (!list) return;
  list->clear();
  // The call below hands back the finished listing, so the window waits for it. Qt stacks override
  // cursors: this one needs its restore before the failure branch can return.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const DavCalendarListing listing = model_.Test();
  QApplication::restoreOverrideCursor();
  if (!listing) {
    // A failure shows its reason as the single line of the list, in place of the calendars.
    list->addItem(QString::fromStdString(listing.Reason()));
    return;
  }
  if (listing->empty()) list->addItem(tr("No calendars found."));
  for (const DavCalendar& calendar : *listing) {
    auto* item = new QListWidgetItem(QString::fromStdString(calendar.name), list);
    item->setData(Qt::UserRole, QString::fromStdString(calendar.url));
    item->setToolTip(QString::fromStdString(calendar.url));
  }
}

void CalendarServerDialog::TakeValues() {
  const std::pair<ControlId, std::string*> fields[] = {{res::kServerUrl, &model_.url},
                                                       {res::kServerUser, &model_.user},
                                                       {res::kServerPassword, &model_.password}};
  for (const auto& [id, value] : fields) {
    if (QLineEdit* field = Field(id)) *value = field->text().trimmed().toStdString();
  }
  // The loop has stored the password trimmed like the other fields; this stores it again as typed,
  // since spaces at its ends can belong to it.
  if (QLineEdit* password = Field(res::kServerPassword)) {
    model_.password = password->text().toStdString();
  }
}

}  // namespace orelin
