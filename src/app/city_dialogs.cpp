/*
 * Runs two forms over their models: one takes the data of a new city, the other searches, selects,
 * adds and deletes cities. Items for cities and table zones carry the number their selection
 * handler hands to the model, and the detail lines below carry the same number with kDetailBit
 * set, so a selection there still counts for the owner. Accept and reject both end in done, which
 * keeps the form open when the model's reply does not allow closing. The city form runs the
 * location form modally, passes its model on, and rebuilds its tree from its own model afterwards.
 */
#include "app/city_dialogs.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>

#include "app/dialog_controls.h"
#include "app/form_replies.h"
#include "app/resource_ids.h"
#include "app/window_language.h"
#include "views/visible_text.h"

namespace orelin {
namespace {

// Tree items carry the list index (cities) or the zone index; detail lines carry this bit too.
constexpr std::uint32_t kDetailBit = 0xF0000000;
// Items of the database's zones carry the zone's name instead.
constexpr int kZoneNameRole = Qt::UserRole + 1;

// Nested lines get the same number as their parent, so a line at any depth leads back to one
// owner: 5 is stored as 0xF0000005, and masking with ~kDetailBit gives 5 again. The four top bits
// are taken by the mark, so an index must stay below 0x10000000.
void AddLines(QTreeWidgetItem* parent, const std::vector<DetailLine>& lines, std::uint32_t data) {
  for (const DetailLine& line : lines) {
    auto* item = new QTreeWidgetItem(parent, {QString::fromStdString(line.text)});
    item->setData(0, Qt::UserRole, data | kDetailBit);
    AddLines(item, line.children, data);
  }
}

// An item without data also gives 0, which cannot be told from index 0; the zone handler therefore
// tests isValid before it asks.
std::uint32_t DataOf(const QTreeWidgetItem* item) {
  return item->data(0, Qt::UserRole).toUInt();
}

// The dialog is the context of the connection, so the action, which captures it, is not called
// once the dialog is gone. An id without a push button is passed over.
void ConnectButton(OrientedDialog& dialog, ControlId id, const std::function<void()>& action) {
  if (auto* button = dialog.ControlAs<QPushButton>(id)) {
    QObject::connect(button, &QPushButton::clicked, &dialog, action);
  }
}

}  // namespace

// The model is taken by value and belongs to the dialog; the caller reads the result through
// Model() while the dialog object still exists.
EnterLocationDialog::EnterLocationDialog(EnterLocationModel model, QWidget* parent)
    : OrientedDialog(res::kEnterLocationPortrait, res::kEnterLocationLandscape, parent),
      model_(std::move(model)) {
  CreateControls();
  const struct {
    ControlId box;
    std::string text;
  } fields[] = {{EnterLocationModel::kNameBox, model_.City().name},
                {EnterLocationModel::kLatitudeBox, model_.LatitudeText()},
                {EnterLocationModel::kLongitudeBox, model_.LongitudeText()}};
  for (const auto& [box, text] : fields) {
    if (auto* edit = ControlAs<QLineEdit>(box)) edit->setText(QString::fromStdString(text));
  }
  FillTrees();
  ConnectButton(*this, res::kNextButton, [this] { accept(); });
  ConnectButton(*this, res::kCancelButton, [this] { reject(); });
}

// Both trees are filled and their current items set before the selection signals are connected, so
// showing the city's zone and country does not write them back into the model.
void EnterLocationDialog::FillTrees() {
  if (auto* zones = ControlAs<QTreeWidget>(res::kZoneTree)) {
    for (const EnterLocationModel::ZoneItem& zone : model_.Zones()) {
      auto* item = new QTreeWidgetItem(zones, {QString::fromStdString(zone.label)});
      const auto index = static_cast<std::uint32_t>(zone.zoneIndex);
      item->setData(0, Qt::UserRole, index);
      AddLines(item, ZoneTransitionLines(zone.zoneIndex, model_.Date()), index);
      // This test and the one for database zones below exclude each other through
      // FollowsTableZone, so the city's zone is marked in one part of the tree only.
      if (zone.zoneIndex == model_.City().zoneIndex && model_.FollowsTableZone())
        zones->setCurrentItem(item);
    }
    // The database's zones below the table's, by region; an item of it carries its name.
    auto* database = new QTreeWidgetItem(zones, {ResourceString(res::kStrZoneDatabase)});
    // The heading and the region branches only group zones, so they cannot be selected.
    database->setFlags(database->flags() & ~Qt::ItemIsSelectable);
    for (const EnterLocationModel::ZoneRegion& region : EnterLocationModel::DatabaseZones()) {
      auto* branch = new QTreeWidgetItem(database, {QString::fromStdString(region.region)});
      branch->setFlags(branch->flags() & ~Qt::ItemIsSelectable);
      for (const std::string& name : region.zoneNames) {
        auto* item = new QTreeWidgetItem(branch, {QString::fromStdString(name)});
        item->setData(0, kZoneNameRole, QString::fromStdString(name));
        if (!model_.FollowsTableZone() && name == model_.City().zoneName)
          zones->setCurrentItem(item);
      }
    }
    if (zones->currentItem()) zones->scrollToItem(zones->currentItem());
    connect(zones, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
      if (!item) return;
      // A name marks a database zone. The heading and the region branches carry neither value, so
      // if one becomes current the model keeps its zone; a detail line is masked back to its
      // zone's index.
      if (const QVariant name = item->data(0, kZoneNameRole); name.isValid()) {
        model_.SelectZoneName(name.toString().toStdString());
      } else if (item->data(0, Qt::UserRole).isValid()) {
        model_.SelectZone(static_cast<std::int32_t>(DataOf(item) & ~kDetailBit));
      }
    });
  }
  if (auto* countries = ControlAs<QTreeWidget>(res::kCountryTree)) {
    for (const CountryItem& country : model_.Countries()) {
      auto* item = new QTreeWidgetItem(countries, {QString::fromStdString(country.shown)});
      // The item shows one text and carries another: the model is given the country as the city
      // record holds it, not as the tree shows it.
      item->setData(0, Qt::UserRole, QString::fromStdString(country.country));
      if (country.country == model_.City().country) countries->setCurrentItem(item);
    }
    if (countries->currentItem()) countries->scrollToItem(countries->currentItem());
    connect(countries, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
      if (item) model_.SelectCountry(item->data(0, Qt::UserRole).toString().toStdString());
    });
  }
}

void EnterLocationDialog::done(int result) {
  if (result == Accepted) {
    const std::vector<ControlId> boxes = {EnterLocationModel::kNameBox,
                                          EnterLocationModel::kLatitudeBox,
                                          EnterLocationModel::kLongitudeBox};
    // Returning without the base call keeps the dialog open with the typed texts in place. A
    // cancel does not come through here, so the model never sees those texts.
    if (!MayClose(*this, model_.Accept(TypedTexts(*this, boxes)))) return;
  }
  OrientedDialog::done(result);
}

void EnterLocationDialog::closeEvent(QCloseEvent* event) {
  // An accepted close event would let the window go even when done refuses; with the event
  // ignored, accept alone decides.
  event->ignore();
  accept();
}

SetCityDialog::SetCityDialog(RegistryStore& store, CivilDateTime date, const MinhagSettings& minhag,
                             int fontTenths, QWidget* parent)
    : OrientedDialog(res::kSetCityPortrait, res::kSetCityLandscape, parent),
      store_(store),
      model_(
          store, date, minhag, [](CivilDateTime day) { return LocaleShortDate(day).toStdString(); },
          AppliedWindowLanguage()),
      fontTenths_(fontTenths) {
  CreateControls();
  if (auto* search = ControlAs<QLineEdit>(res::kCitySearch)) {
    search->setPlaceholderText(ResourceString(res::kStrSearch));
    search->setClearButtonEnabled(true);
    connect(search, &QLineEdit::textChanged, this, [this] { FillTree(); });
  }
  if (QTreeWidget* tree = Tree()) {
    connect(tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { OnSelection(item); });
  }
  ConnectButton(*this, res::kAddCityButton, [this] { AddCity(); });
  ConnectButton(*this, res::kDeleteCityButton, [this] { DeleteSelectedCity(); });
  ConnectButton(*this, res::kNextButton, [this] { accept(); });
  ConnectButton(*this, res::kCancelButton, [this] { reject(); });
  FillTree();
}

QTreeWidget* SetCityDialog::Tree() const {
  return ControlAs<QTreeWidget>(res::kCityTree);
}

void SetCityDialog::OnLayoutApplied() {
  if (QTreeWidget* tree = Tree())
    tree->setFont(ListFont(QStringLiteral("Tahoma"), fontTenths_, TextScale()));
}

void SetCityDialog::FillTree() {
  QTreeWidget* tree = Tree();
  if (!tree) return;
  // Clearing the tree and setting its current item both emit currentItemChanged. With the flag
  // down OnSelection ignores them, so the model keeps its selected city through the rebuild.
  treeReady_ = false;
  const auto* search = ControlAs<QLineEdit>(res::kCitySearch);
  const std::string typed = search ? search->text().toStdString() : std::string();
  tree->clear();
  QTreeWidgetItem* selected = nullptr;
  for (const CountryBranch& branch : model_.Tree(typed)) {
    // Names the user typed show without their controls: U+202E would turn the rest round.
    auto* country = new QTreeWidgetItem(
        tree, {QString::fromStdString(WithVisibleControls(branch.shownCountry))});
    // This number does not tell a country from a city; OnSelection goes by the missing parent.
    country->setData(0, Qt::UserRole, 0u);
    for (const ListedCity& listed : branch.cities) {
      auto* city = new QTreeWidgetItem(
          country, {QString::fromStdString(WithVisibleControls(listed.shownName))});
      city->setData(0, Qt::UserRole, listed.listIndex);
      if (listed.listIndex == model_.SelectedIndex()) selected = city;
    }
    // While searching every match is in sight.
    if (!typed.empty()) country->setExpanded(true);
  }
  if (selected) {
    tree->setCurrentItem(selected);
    tree->scrollToItem(selected);
  }
  treeReady_ = true;
  // The signal was ignored above, so the selection is reported by hand, which adds the city's
  // details. When the search hides the selected city, nothing is reported and the model keeps it;
  // the delete button follows the model's index either way.
  if (selected) OnSelection(selected);
  if (auto* remove = ControlAs<QPushButton>(res::kDeleteCityButton))
    remove->setEnabled(SetCityModel::CanDelete(model_.SelectedIndex()));
}

void SetCityDialog::OnSelection(QTreeWidgetItem* item) {
  if (!treeReady_ || !item || !item->parent()) return;
  const std::uint32_t data = DataOf(item);
  const std::uint32_t index = data & ~kDetailBit;
  const auto lines = model_.SelectCity(index);
  if (!lines) return;
  // Details are added once, below the city item itself. For city 12 the data is 12 and equals the
  // index; on one of its detail lines the data is 0xF000000C, the index is 12 again, and nothing
  // is added. The child count stops a second set when the user comes back to the city.
  if (data == index && item->childCount() == 0) AddLines(item, *lines, index);
  if (auto* remove = ControlAs<QPushButton>(res::kDeleteCityButton))
    remove->setEnabled(SetCityModel::CanDelete(index));
}

void SetCityDialog::AddCity() {
  const std::optional<CityRecord> city = model_.SelectedCity();
  if (!city) return;
  EnterLocationDialog form(EnterLocationModel(store_, *city, model_.Date(),
                                              LocaleDecimalSeparator(), AppliedWindowLanguage()),
                           this);
  if (form.exec() != Accepted) return;
  // The form has closed but still exists on the stack, so its model can be read here. The tree is
  // filled again whatever the reply was.
  ShowReply(this, model_.AddCity(form.Model()));
  FillTree();
}

void SetCityDialog::DeleteSelectedCity() {
  const std::optional<CityRecord> city = model_.SelectedCity();
  // The button is disabled by the same test, but this method is public and can be called without
  // it.
  if (!city || !SetCityModel::CanDelete(model_.SelectedIndex())) return;
  const auto answer = QMessageBox::question(
      this, ResourceString(res::kStrAppName),
      ResourceString(res::kStrDeleteCity).arg(QString::fromStdString(city->name)));
  if (answer != QMessageBox::Yes) return;
  ShowReply(this, model_.DeleteCity(model_.SelectedIndex()));
  FillTree();
}

void SetCityDialog::done(int result) {
  // Only an accept asks the model; a reply that ShowReply answers with false leaves the dialog
  // open.
  if (result == Accepted && !ShowReply(this, model_.Accept())) return;
  OrientedDialog::done(result);
}

}  // namespace orelin
