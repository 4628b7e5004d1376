/*
 * Keeps a column of icons in step with the activity models: an open type has its icon loaded on
 * first need, placed in the column and animated, while a closed one has its icon parked, inactive,
 * under a cache object. LoadMainUIRightButton runs a fixed list of types through
 * UpdateMainUIButton, which asks IsMainButtonOpen and passes the answer to ShowMainUIButton. They
 * share systemButtonMap, where a type has an entry only once its layout has loaded.
 */
#include "challenge/ChallengeMapSideIcons.h"

#include <string>

#include "activities/CommonDiamondGiftModel.h"
#include "activities/CommonGiftIconUIViewLogic.h"
#include "activities/CommonGoldGiftModel.h"
#include "activities/CommonMixtureGiftModel.h"
#include "activities/CommonPropGiftModel.h"
#include "activities/FurnitureModel.h"
#include "activities/IceBreakerGiftModel.h"
#include "activities/MailModel.h"
#include "boot/res/ResLoader.h"
#include "core/ObjectManager.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Strings.h"
#include "home/MainUIButtonLogic.h"
#include "shop/PiggyBankModel.h"
#include "shop/UserADDataModel.h"
#include "story/VxStoryManager.h"

namespace {

using SideB = MainUIButtonType;

bool SideGiftOpen(CommonActivityGiftBaseModel* gift) { return gift && gift->JudgeCommonGiftSysOpen(0); }

}  // namespace

// The loader is borrowed and must outlive this object; with a null one an open icon is logged and
// left out.
ChallengeMapSideIcons::ChallengeMapSideIcons(int v, engine::Handle<engine::GameObject> rightLayouParent, ResLoader* l)
    : version(v), RightLayouParent(rightLayouParent), loader(l) {}

ChallengeMapSideIcons::~ChallengeMapSideIcons() = default;

void ChallengeMapSideIcons::LoadMainUIRightButton() {
  // The parking object comes first, because the loops below may already have to move a closed icon
  // there. One of that name in the scene is reused before a new one is made.
  if (!cacheObjectParent.Get()) {
    engine::GameObject* found = engine::GameObject::FindGlobal("CacheObjecParent");
    cacheObjectParent = engine::Handle<engine::GameObject>(found ? found : &engine::GameObject::Create("CacheObjecParent"));
  }
  const ObjectManager& m = ObjectManager::GetInstance();
  commonModelList = {m.commonGoldGiftModel.get(), m.commonDiamondGiftModel.get(), m.commonPropGiftModel.get(),
                     m.commonMixtureGiftModel.get()};
  if (version == 2) {
    for (SideB t : {SideB::PiggyBankIconUIView_Right, SideB::FurnitureGiftIconUIView_Right, SideB::MailBtn_position_Right,
                    SideB::IceGiftIconUIView_Right, SideB::NoAdsLimitedGiftIcon_Right})
      UpdateMainUIButton(t);
  } else {
    for (SideB t : {SideB::PiggyBankIconUIView_Right, SideB::FurnitureGiftIconUIView_Right, SideB::MailBtn_position_Right})
      UpdateMainUIButton(t);
  }
  // Entry i of commonModelList belongs to the type of value 100 + i: for i = 2, "102" parses back
  // to 102 and that icon gets the prop gift. Enum values, list order and this bound have to change
  // together.
  for (int i = 0; i < 4; ++i) {
    int number = 0;
    engine::Strings::TryParse(std::to_string(100 + i), number);
    const auto type = static_cast<SideB>(number);
    UpdateMainUIButton(type);
    auto it = systemButtonMap.find(type);
    engine::GameObject* icon = it != systemButtonMap.end() ? it->second.Get() : nullptr;
    // SetData follows the update because the update is what creates the icon; a closed type that
    // was never loaded has no entry and is skipped.
    if (auto* gift = icon ? icon->GetComponent<CommonGiftIconUIViewLogic>() : nullptr) gift->SetData(commonModelList[i]);
  }
}

bool ChallengeMapSideIcons::IsMainButtonOpen(MainUIButtonType type) const {
  const bool story = VxStoryManager::Instance().isStorying;
  // This closes the whole column, so the `v1 && story` tests below matter only for version 1.
  if (version == 2 && story) return false;
  const ObjectManager& m = ObjectManager::GetInstance();
  const bool v1 = version != 2;
  switch (type) {
    case SideB::PiggyBankIconUIView_Right: return m.piggyBankModel->judgePiggyBankOpen() && !(v1 && story);
    case SideB::IceGiftIconUIView_Right: return !v1 && m.specialGiftModel->GetIceGiftOpenState();
    case SideB::FurnitureGiftIconUIView_Right: return m.furnitureModel->JudgeFurnitureSysIsOpen() && !(v1 && story);
    case SideB::MailBtn_position_Right: return !m.mailModel->getIMailVOList(true).empty() && !(v1 && story);
    // In version 1 the prop pack is the only one of the four gifts that can open, whatever the
    // other models say.
    case SideB::CommonGiftIconUIView_Right: return !v1 && SideGiftOpen(m.commonGoldGiftModel.get());
    case SideB::CommonGiftIconUIView1_Right: return !v1 && SideGiftOpen(m.commonDiamondGiftModel.get());
    case SideB::CommonGiftIconUIView2_Right: return SideGiftOpen(m.commonPropGiftModel.get()) && !(v1 && story);
    case SideB::CommonGiftIconUIView3_Right: return !v1 && SideGiftOpen(m.commonMixtureGiftModel.get());
    case SideB::NoAdsLimitedGiftIcon_Right: return !v1 && m.userADDataModel->CanShowLimitedNoAdsIcon();
    default: return false;
  }
}

void ChallengeMapSideIcons::UpdateMainUIButton(MainUIButtonType type) {
  if (!IsMainButtonOpen(type)) {
    ShowMainUIButton(type, false);
    return;
  }
  ShowMainUIButton(type, true);
  // Looked up only now, since the call above may have created the entry; it is still absent if the
  // layout failed to load.
  auto it = systemButtonMap.find(type);
  engine::GameObject* icon = it != systemButtonMap.end() ? it->second.Get() : nullptr;
  if (!icon) return;
  if (auto* logic = icon->GetComponent<MainUIButtonLogic>()) {
    logic->init();
    logic->PlayAim(true);
  } else {
    engine::Debug::LogError("Challenge map: the icon " + MainUIButtonTypeName(type) + " has no MainUIButtonLogic");
  }
  icon->SetActive(true);
}

void ChallengeMapSideIcons::ShowMainUIButton(MainUIButtonType type, bool show) {
  auto it = systemButtonMap.find(type);
  engine::GameObject* icon = it != systemButtonMap.end() ? it->second.Get() : nullptr;
  // Hiding never loads anything. Without a cache object the icon stays under its parent and is
  // only deactivated.
  if (!show) {
    if (!icon) return;
    engine::GameObject* cache = cacheObjectParent.Get();
    if (cache && icon->transform().parent() != &cache->transform()) icon->transform().SetParent(&cache->transform(), false);
    icon->SetActive(false);
    return;
  }
  // An entry whose handle has become empty counts as not loaded, so the layout is loaded again and
  // the entry replaced.
  if (!icon) {
    if (!LoadMainUIButton(type)) return;
    icon = systemButtonMap[type].Get();
    if (!icon) return;
  }
  engine::GameObject* column = RightLayouParent.Get();
  engine::Transform* target = column ? &column->transform() : nullptr;
  if (icon->transform().parent() != target) {
    icon->transform().SetParent(target, false);
    icon->transform().set_localScale({1, 1, 1});
  }
  // The enum's numeric value doubles as the requested sibling index, so renumbering
  // MainUIButtonType can reorder the column.
  const int place = static_cast<int>(type);
  if (icon->transform().GetSiblingIndex() != place) icon->transform().SetSiblingIndex(place);
  if (!icon->activeSelf()) icon->SetActive(true);
}

bool ChallengeMapSideIcons::LoadMainUIButton(MainUIButtonType type) {
  const std::string asset = MainUIButtonAssetName(type);
  const engine::GameObject* tpl = loader ? loader->LoadSync<engine::GameObject>(asset) : nullptr;
  if (!tpl) {
    engine::Debug::LogError("Challenge map: the icon layout " + asset + " is missing; the icon is left out");
    return false;
  }
  engine::GameObject* column = RightLayouParent.Get();
  const bool right = MainUIButtonTypeName(type).find("_Right") != std::string::npos;
  engine::GameObject& icon = engine::Instantiate(*tpl, right && column ? &column->transform() : nullptr, false);
  icon.set_name(asset);
  // The logic gets its loader here, before UpdateMainUIButton calls init() on it.
  if (auto* logic = icon.GetComponent<MainUIButtonLogic>())
    logic->loader = loader;
  else
    engine::Debug::LogError("Challenge map: the icon " + MainUIButtonTypeName(type) + " has no MainUIButtonLogic");
  icon.transform().set_localPosition({0, 0, 0});
  icon.transform().set_localEulerAngles({0, 0, 0});
  icon.transform().set_localScale({1, 1, 1});
  icon.transform().SetSiblingIndex(static_cast<int>(type));
  systemButtonMap[type] = engine::Handle<engine::GameObject>(&icon);
  return true;
}

// Only clips are played; nothing is loaded or moved. The open state is asked again, so an icon
// whose activity has closed gets no clip.
void ChallengeMapSideIcons::ShowMainUIButton(bool show) {
  for (const auto& [type, h] : systemButtonMap) {
    engine::GameObject* icon = h.Get();
    if (!icon || !IsMainButtonOpen(type)) continue;
    if (auto* logic = icon->GetComponent<MainUIButtonLogic>()) logic->PlayAim(show);
  }
}

// Parked icons go too, since the map holds them as well. The destructor destroys no icons, so this
// has to run while the handles are still held; the cache object itself stays.
void ChallengeMapSideIcons::ClearRightButton() {
  for (auto& [type, h] : systemButtonMap)
    if (engine::GameObject* icon = h.Get()) engine::Destroy(icon);
  systemButtonMap.clear();
}
