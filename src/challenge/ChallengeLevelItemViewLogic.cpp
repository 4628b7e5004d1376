/*
 * Fills one recycled list cell with the levels of its page. Init sizes the background, hands each
 * icon its level and the map, and then has the map put the cells in order. It runs again for every
 * page the cell takes over, so it sets each state both ways.
 */
#include "challenge/ChallengeLevelItemViewLogic.h"

#include <algorithm>

#include "challenge/ChallengeMapSupport.h"
#include "core/Display.h"
#include "engine/scene/GameObject.h"

void ChallengeLevelItemViewLogic::Init() {
  ChallengeLevelViewLogic* map = parentLogic().Get();
  // The tree effect belongs to the cell, not to the page, and is made only once however often the
  // cell is reused.
  if (!TreeEffectGo.Get() && map) {
    engine::GameObject* parent = EffectParent.Get();
    if (engine::GameObject* fx = ChallengeMapSupport::MakeEffect(map, "ChallengeTree_Effect", parent ? &parent->transform() : nullptr))
      TreeEffectGo = engine::Handle<engine::GameObject>(fx);
  }
  const ChallengePageItemData& page = data();
  if (page.pageList.empty() || !map) return;
  // The page is never narrower than 640: a design width of 600 gives 640, one of 720 stays 720.
  const float w = static_cast<float>(std::max(Orv::Display::DesignScreenWidth, 640));
  if (engine::RectTransform* bg = LevelItemBg.Get()) {
    const bool first = page.PageIndex == 0;
    bg->set_sizeDelta({w, first ? kFirstPageHeight : kPageHeight});
    bg->set_anchoredPosition({0, first ? 0 : kPageShift});
  }
  for (size_t i = 0; i < IconViewLogics.size(); ++i) {
    ChallengeIconViewLogic* icon = IconViewLogics[i].Get();
    if (!icon) continue;
    // A page of 5 levels uses icons 0 to 4 and switches the rest off.
    if (i >= page.pageList.size()) {
      icon->gameObject().SetActive(false);
      continue;
    }
    icon->gameObject().SetActive(true);
    // Level and map must be set before the icon's Init, which returns without drawing when either
    // is missing.
    icon->data = page.pageList[i];
    icon->parentLogic = engine::Handle<ChallengeLevelViewLogic>(map);
    icon->Init();
  }
  gameObject().set_name("ChallengeLevelItemView_" + std::to_string(page.PageIndex));
  map->ResetItemIndex();
}

void ChallengeLevelItemViewLogic::OnDestroy() {
  if (engine::GameObject* fx = TreeEffectGo.Get()) engine::Destroy(fx);
}
