/*
 * Turns a slot's stored local points into world positions through its anchor, and matches object
 * names against the anchors' names.
 */
#include "town/SlotMonoList.h"

namespace {
engine::Vector3 ToWorld(const engine::Handle<engine::GameObject>& anchor, engine::Vector3 local) {
  engine::GameObject* go = anchor.Get();
  // Without an anchor the local point is returned unchanged.
  return go ? go->transform().TransformPoint(local) : local;
}
}  // namespace

engine::Vector3 SlotMonoData::ConverLocalToWold_Camera() const { return ToWorld(slotPosTran, cameraLocalPosition); }

engine::Vector3 SlotMonoData::ConverLocalToWold_CosplayImg() const {
  return ToWorld(slotPosTran, cosplayImgLocalPosition);
}

bool SlotMonoList::isContainsSlot(const std::string& name) const {
  if (SlotMonoDataList.empty() || name.empty()) return false;
  for (const SlotMonoData& d : SlotMonoDataList) {
    const engine::GameObject* go = d.slotPosTran.Get();
    if (!go) continue;
    const std::string& n = go->name();
    // An anchor named "pos_12" is searched for as "12", so "house12" matches it.
    if (name.find(n.size() > 4 ? n.substr(4) : std::string()) != std::string::npos) return true;
  }
  return false;
}
