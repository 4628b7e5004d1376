/*
 * Fills the shop by cloning a hidden card template once per offer, and gives each card a pointer
 * back to this view so that a hire can close it. Opening adds an entry to the top bar and to the
 * home screen under this view's game object, and OnExit removes both by the same object. The enter
 * and exit motions move the same content and grey panels.
 */
#include "restaurant/employ/NpcEmployNpcSlotShopViewLogic.h"

#include "engine/scene/GameObject.h"
#include "home/MainUIViewLogic.h"
#include "home/MainUIViewSubCell.h"
#include "home/TopUIViewLogic.h"
#include "platform/AnalyticInit.h"
#include "player/LocalizedLang.h"
#include "restaurant/employ/NpcEmployNewShopViewLogic.h"
#include "restaurant/employ/NpcEmployNpcSlotShowItemLogic.h"
#include "ui/GlimmerixUITools.h"
#include "ui/ViewManager.h"

namespace {
const std::vector<TopUIInfoType> kSlotShopTopSub = {TopUIInfoType::COIN, TopUIInfoType::MONEY};
engine::GameObject* SlotShopGo(const engine::Handle<engine::Image>& i) { return i.Get() ? &i->gameObject() : nullptr; }
}  // namespace

void NpcEmployNpcSlotShopViewLogic::OnEnter() {
  Data = GetViewData<NpcEmployNpcSlotShopViewData>();
  // Without view data an empty set stands in, so the offer list is empty and the note shows.
  if (!Data) Data = std::make_shared<NpcEmployNpcSlotShopViewData>();
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), kSlotShopTopSub), false);
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
  engine::GameObject* model = itemModel.Get();
  engine::Transform* content = Content.Get();
  if (model) model->SetActive(false);
  // A missing template or parent counts as no offers, so the loop below can dereference both.
  const bool none = Data->npcShopVOList.empty() || !model || !content;
  if (engine::Text* t = noHasText.Get()) {
    t->gameObject().SetActive(none);
    if (none) LocalizedLang::SetUITextLocalization(t, "NPC_EMPLOY_SHOP_noNpc");
  }
  if (!none) {
    for (size_t i = 0; i < Data->npcShopVOList.size(); ++i) {
      engine::GameObject* copy = CloneGamemObject(*model, content, {0, 0, 0});
      if (!copy) continue;
      // The copy is made from the template switched off above, so it has to be switched on itself.
      copy->SetActive(true);
      auto* card = copy->GetComponent<NpcEmployNpcSlotShowItemLogic>();
      if (!card) continue;
      // The index is the offer's place in the list, so a skipped card leaves a gap in the
      // numbering.
      card->SetData(Data->npcShopVOList[i], Data->npcSlotID, static_cast<int>(i), this);
      cards.emplace_back(card);
    }
  }
  AnalyticInit::OnEvent("g_NPCEmployee", NpcEmployNewShopViewLogic::OpenEventJson());
}

void NpcEmployNpcSlotShopViewLogic::SetLocalization(int, const engine::EventData&) {
  LocalizedLang::SetUITextLocalization(lbTitle.Get(), "NPC_EMPLOY_TITLE");
}

void NpcEmployNpcSlotShopViewLogic::OnClickClose() { CloseViewAin(); }

void NpcEmployNpcSlotShopViewLogic::OnExit() {
  TopUIViewLogic::PopSub(&gameObject());
  MainUIViewLogic::PopSub(&gameObject());
  Orv::BaseViewLogic::OnExit();
}

void NpcEmployNpcSlotShopViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::DoEnterPopUIAnimation(SlotShopGo(ContentBg), SlotShopGo(GrayBg), nullptr, std::move(onComplete));
}

void NpcEmployNpcSlotShopViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::DoExitPopUIAnimation(SlotShopGo(ContentBg), SlotShopGo(GrayBg), std::move(onComplete), true);
}
