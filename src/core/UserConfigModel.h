#pragma once
// The configuration constants store. `userConstantConfig` is what every lookup reads; it is rebuilt
// on every run from the shipped table, then the remote pairs on top. Only the remote pairs are saved
// ("USER_CONSTANT_CONFIG_DATA", dictionary form {"keys":[…],"values":[…]}), so a table value shipped
// with a later version takes effect unless the server overrides that very name.
#include <string>

#include "core/BaseModel.h"
#include "engine/text/OrderedDict.h"

class UserConfigModel : public Orv::BaseModel {
 public:
  std::string userConstantConfigKey = "USER_CONSTANT_CONFIG_DATA";
  engine::OrderedDict<std::string, std::string> userConstantConfig;
  // The remote pairs received so far (this run and earlier ones).
  engine::OrderedDict<std::string, std::string> remoteConstantConfig;

  // Empties the store and reads the saved remote pairs.
  void InitModel() override;
  // Writes the remote pairs.
  void SaveUserConstantConfigData();
};
