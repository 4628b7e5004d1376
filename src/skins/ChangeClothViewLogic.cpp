#include "skins/ChangeClothViewLogic.h"

#include <nlohmann/json.hpp>

#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "platform/AnalyticInit.h"
#include "restaurant/INpcItem.h"
#include "restaurant/NpcModel.h"
#include "skins/EClothType.h"
#include "skins/RoleClothModel.h"

namespace {

bool ChangeClothIsPair(const std::vector<int32_t>& pair) { return pair.size() == 2; }

void ChangeClothOutfitMembers(engine::json::Value& params, const std::string& prefix,
                              const std::map<EClothType, int32_t>& outfit) {
  static constexpr std::pair<const char*, EClothType> kMembers[] = {
      {"_head", EClothType::Hair},        {"_cloth", EClothType::Top},       {"_leg", EClothType::Bottom},
      {"_shoes", EClothType::Shoes},      {"_suit", EClothType::Suit},       {"_glasses", EClothType::Glasses},
      {"_necklace", EClothType::Necklace}, {"_eardrop", EClothType::EarRing},
  };
  for (const auto& [suffix, type] : kMembers) {
    auto it = outfit.find(type);
    params[prefix + suffix] = it == outfit.end() ? 0 : it->second;
  }
}

}  // namespace

bool ChangeClothViewLogic::HaveHotClothRes(int32_t chaId) {
  return chaId == 89 || StaticDataManager::Instance().IsLoadFinish(false);
}

void ChangeClothViewLogic::ShowChangeClothView(int32_t chaID, int32_t ClickFrom,
                                               const std::vector<std::vector<int32_t>>& onlyPreviewClothList,
                                               const std::vector<std::vector<int32_t>>& showPreviewClothList,
                                               bool showSaveBtn) {
  if (chaID != 89) {
    const NpcModel* npcs = ObjectManager::GetInstance().npcModel.get();
    const INpcItem* npc = npcs ? npcs->GetNpcByCharacterId(chaID) : nullptr;
    if (!npc || !npcs->IsUnlock(npc->id)) {
      engine::Debug::Log("qvo--该角色未解锁-不能换装:[" + std::to_string(chaID) + "]");
      return;
    }
  }
  if (!HaveHotClothRes(chaID)) {
    engine::Debug::LogError("qvo--热更未完成-不应该出现该角色[换装界面]:" + std::to_string(chaID));
    return;
  }
  if (!RoleClothModel::CharacterCanChangeCloth(chaID)) return;
  const int64_t now = Orv::TimeManager::GetTimeStamp(true);
  if (!(static_cast<double>(ShowTime) + 0.5 < static_cast<double>(now))) return;
  ShowTime = now;
  ChangeClothViewData data;
  data.CharacterID = chaID;
  data.ClickFrom = ClickFrom;
  for (const auto& pair : onlyPreviewClothList)
    if (ChangeClothIsPair(pair)) data.OnlyPreviewClothList.push_back(pair);
  for (const auto& pair : showPreviewClothList)
    if (ChangeClothIsPair(pair)) data.ShowPreviewClothList.push_back(pair);
  data.ShowSaveBtn = showSaveBtn;
  lastShow() = data;
}

std::optional<ChangeClothViewData>& ChangeClothViewLogic::lastShow() {
  static std::optional<ChangeClothViewData> last;
  return last;
}

void ChangeClothViewLogic::ResetStatics() {
  ShowTime = 0;
  lastShow().reset();
}

std::string ChangeClothViewLogic::AnalyEventParams(const std::string& action, int32_t int1, int32_t int2,
                                                   int32_t int3, const std::map<EClothType, int32_t>* outfit) {
  engine::json::Value params = engine::json::Value::object();
  const std::map<EClothType, int32_t> none;
  const std::map<EClothType, int32_t>& worn = outfit ? *outfit : none;
  auto put = [&params, &action](std::initializer_list<std::pair<const char*, int32_t>> members) {
    params["action"] = action;
    for (const auto& [name, value] : members) params[name] = value;
  };
  if (action == "g_open") {
    put({{"g_open_type", int1}, {"g_open_npc", int2}});
    ChangeClothOutfitMembers(params, "g_open", worn);
  } else if (action == "g_label") {
    put({{"g_label_before", int1}, {"g_label_after", int2}});
  } else if (action == "g_click") {
    put({{"g_click_npc", int1}, {"g_click_clothe", int2}, {"g_cloth_unlock", int3}});
  } else if (action == "g_switch") {
    put({{"g_switch_type", int1}, {"g_switch_before", int2}, {"g_switch_after", int3}});
    ChangeClothOutfitMembers(params, "g_switch", worn);
  } else if (action == "g_confirm") {
    put({{"g_confirm_npc", int1}, {"g_confirm_result", int2}});
    ChangeClothOutfitMembers(params, "g_confirm", worn);
  } else if (action == "g_close") {
    if (outfit) {
      put({{"g_close_npc", int1}});
      ChangeClothOutfitMembers(params, "g_close", worn);
    }
  } else if (action == "g_unlock") {
    put({{"g_unlock_npc", int1}, {"g_unlock_cloth", int2}, {"g_unlock_type", int3}});
  } else if (action == "g_preUnlock") {
    put({{"g_preUnlock_npc", int1}, {"g_preUnlock_cloth", int2}});
  }
  return engine::json::Dump(params);
}

void ChangeClothViewLogic::AnalyEvent_2(const std::string& action, int32_t int1, int32_t int2, int32_t int3) {
  const bool known = action == "g_unlock" || action == "g_preUnlock";
  AnalyticInit::OnEvent("g_changeCloth", known ? AnalyEventParams(action, int1, int2, int3, nullptr) : "{}");
}
