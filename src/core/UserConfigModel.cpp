/*
 * Loads and saves the remote pairs as one JSON text; clearing first means unreadable text leaves
 * no pairs from before.
 */
#include "core/UserConfigModel.h"

void UserConfigModel::InitModel() {
  userConstantConfig.clear();
  remoteConstantConfig.clear();
  auto stored = GetItem(userConstantConfigKey);
  if (!stored || stored->empty()) return;
  if (auto dic = DicFromJson<std::string, std::string>(*stored)) remoteConstantConfig = std::move(*dic);
}

void UserConfigModel::SaveUserConstantConfigData() {
  SaveItem(userConstantConfigKey, DicToJson(remoteConstantConfig));
}
