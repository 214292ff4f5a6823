#include "settings/settings_records.h"

namespace orelin {

std::vector<std::string_view> DisplayOptions::Load(const RegistryStore& store) {
  RestoreDefaults();
  return ReadFields(store, kSection, kDisplayOptionFields, *this);
}

bool DisplayOptions::Save(RegistryStore& store) const {
  return WriteFields(store, kSection, kDisplayOptionFields, *this);
}

bool DisplayOptions::SaveChanges(RegistryStore& store, const DisplayOptions& before) const {
  return WriteFields(store, kSection, kDisplayOptionFields, *this, &before);
}

std::vector<std::string_view> MinhagSettings::Load(const RegistryStore& store) {
  RestoreDefaults();
  return ReadFields(store, kSection, kMinhagFields, *this);
}

bool MinhagSettings::Save(RegistryStore& store) const {
  return WriteFields(store, kSection, kMinhagFields, *this);
}

bool MinhagSettings::SaveChanges(RegistryStore& store, const MinhagSettings& before) const {
  return WriteFields(store, kSection, kMinhagFields, *this, &before);
}

bool MinhagSettings::SaveDiaspora(RegistryStore& store, std::int32_t isDiaspora) {
  return store.WriteInt(kSection, kDiasporaField, isDiaspora);
}

}  // namespace orelin
