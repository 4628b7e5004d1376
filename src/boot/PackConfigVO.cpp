#include "boot/PackConfigVO.h"

#include "boot/PackConfigCheckVO.h"
#include "engine/assets/Assets.h"
#include "engine/json/Json.h"

namespace {
constexpr const char* kAsset = "pack_bundle_config";

// Both records come from the one built-in resource (never downloaded), unloaded after reading.
template <class T>
T LoadPackRecord() {
  T record;
  auto text = engine::Assets::ReadTextOnce(kAsset);
  if (!text) return record;
  T parsed;
  if (engine::json::FromJsonOverwrite(*text, parsed)) record = parsed;
  return record;
}
}  // namespace

PackConfigVO PackConfigVO::Load() { return LoadPackRecord<PackConfigVO>(); }

PackConfigCheckVO PackConfigCheckVO::Load() { return LoadPackRecord<PackConfigCheckVO>(); }
