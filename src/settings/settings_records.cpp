#include "settings/settings_records.h"

namespace orelin {

void DisplayOptions::Load(const RegistryStore& store) {
  RestoreDefaults();
  ReadFields(store, kSection, kDisplayOptionFields, *this);
}

bool DisplayOptions::Save(RegistryStore& store) const {
  return WriteFields(store, kSection, kDisplayOptionFields, *this);
}

void MinhagSettings::Load(const RegistryStore& store) {
  RestoreDefaults();
  ReadFields(store, kSection, kMinhagFields, *this);
}

bool MinhagSettings::Save(RegistryStore& store) const {
  return WriteFields(store, kSection, kMinhagFields, *this);
}

}  // namespace orelin
