/*
 * Shows the staff book of one slot: who works there now and the offers for the slot's occupation.
 * OnEnter reads the slot's state from the model and sets up the card or the empty note, then
 * schedules InitShopItem to fill the offer list a little later. The enter and exit motions play
 * clips on the card and the book and report their end by a timer, not by an event from the clip.
 */
#include "restaurant/employ/NpcEmployBooksViewLogic.h"

#include <algorithm>

#include "characters/ICharacterItem.h"
#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "core/TimeManager.h"
#include "engine/anim/AnimationClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "player/LocalizedLang.h"
#include "restaurant/INPCEmploySlotVO.h"
#include "restaurant/INpcItem.h"
#include "restaurant/NPCEmployModel.h"
#include "restaurant/employ/NpcEmployNewShopItemLogic.h"
#include "skins/ChangeClothViewLogic.h"

namespace {
// Gives a default state when the model or the slot is missing, so callers need no null checks of
// their own.
NpcEmploySlotStateVO BookSlotState(const INPCEmploySlotVO* slot) {
  NPCEmployModel* model = ObjectManager::GetInstance().npcEmployModel.get();
  return model && slot ? model->GetOneNpcSlotStateVO(slot->Id) : NpcEmploySlotStateVO{};
}
void BookShow(const engine::Handle<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}
// An empty name asks for the default clip, the one Play() without a name starts. A missing
// animation or clip counts as 0.
float BookClipLength(engine::Animation* anim, const std::string& name) {
  if (!anim) return 0;
  if (name.empty()) {
    auto clip = anim->defaultClip();
    return clip ? clip->length : 0;
  }
  const engine::AnimationClip* clip = anim->GetClip(name);
  return clip ? clip->length : 0;
}
engine::Animation* BookAnim(const engine::Handle<engine::GameObject>& go) {
  return go.Get() ? go->GetComponent<engine::Animation>() : nullptr;
}
}  // namespace

void NpcEmployBooksViewLogic::OnEnter() {
  Data = GetViewData<NpcEmployBookViewData>();
  if (!Data) Data = std::make_shared<NpcEmployBookViewData>();
  const NpcEmploySlotStateVO state = BookSlotState(Data->NpcEmploySlotVO);
  // A negative npcID shows the empty note and a positive one the card with the dress-up button; 0
  // shows neither.
  BookShow(employNull, state.npcID < 0);
  BookShow(employCard, state.npcID > 0);
  if (engine::Button* b = DreassUpBtn.Get()) b->gameObject().SetActive(state.npcID > 0);
  if (state.npcID > 0) {
    if (const INpcItem* row = StoryDataManager::GetInstance().NpcMap.GetItem(state.npcID)) {
      if (engine::Image* bg = headBg.Get())
        if (const engine::Sprite* s = Load<engine::Sprite>(row->PicPortrait + "_bg")) bg->sprite = *s;
      if (engine::Image* h = Head.Get())
        if (const engine::Sprite* s = Load<engine::Sprite>(row->PicPortrait)) h->sprite = *s;
      if (const ICharacterItem* cha = StoryDataManager::GetInstance().GetCharacterById(row->CharacterID))
        LocalizedLang::SetUITextLocalization(ChaName.Get(), cha->chaName, false);
      LocalizedLang::SetUITextLocalization(ChaPro.Get(), "NPC_EMPLOY_OCC_NAME_" + std::to_string(row->occupationType));
    }
  }
  LocalizedLang::SetUITextLocalization(NullHireText.Get(), "Not hire get");
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, "NpcEmployBooksViewLogic.List", [this](float) {
    InitShopItem();
  }), kListDelay, 1, -1);
}

// Moves unlocked staff to the front and keeps the order within both groups: locked A, owned B,
// locked C, owned D becomes B, D, A, C. A plain partition could shuffle them.
std::vector<INPCEmployShopVO> NpcEmployBooksViewLogic::OwnedFirst(std::vector<INPCEmployShopVO> offers) {
  std::stable_partition(offers.begin(), offers.end(), [](const INPCEmployShopVO& o) { return o.isNpcUnlock(); });
  return offers;
}

void NpcEmployBooksViewLogic::InitShopItem() {
  NPCEmployModel* model = ObjectManager::GetInstance().npcEmployModel.get();
  const INPCEmploySlotVO* slot = Data ? Data->NpcEmploySlotVO : nullptr;
  Orv::ListView* list = scrollView.Get();
  // This runs from a timer, so model, slot and list are checked here again; if one is missing, the
  // list stays as it is.
  if (!model || !slot || !list) return;
  const std::vector<INPCEmployShopVO> offers = OwnedFirst(model->GetOccupationNpcList(slot->Occupation));
  // With three or more offers the row is aligned left and its pivot moved to the left edge, so it
  // extends to the right from the first card. One or two offers keep the alignment set in the
  // layout.
  if (offers.size() > 2)
    if (engine::LayoutGroup* content = list->_content.Get()) {
      content->childAlignment = engine::TextAnchor::LowerLeft;
      if (engine::RectTransform* rect = content->gameObject().rectTransform()) rect->set_pivot({0, 0.5f});
    }
  list->UpdateList(NpcEmployNewShopItemLogic::Cards(offers, slot->Id), engine::Handle<Orv::BaseViewLogic>(this));
}

void NpcEmployBooksViewLogic::OnDressup() {
  // The state is read again at the press, so the dress-up view opens for whoever holds the slot
  // now, not for the one shown at opening.
  const NpcEmploySlotStateVO state = BookSlotState(Data ? Data->NpcEmploySlotVO : nullptr);
  if (state.npcID <= 0) return;
  if (const INpcItem* row = StoryDataManager::GetInstance().NpcMap.GetItem(state.npcID))
    ChangeClothViewLogic::ShowChangeClothView(row->CharacterID, 3, {}, {}, false);
}

void NpcEmployBooksViewLogic::EnterAnimation(engine::Action onComplete) {
  engine::Animation* card = BookAnim(employCard);
  engine::Animation* book = BookAnim(bookContainer);
  if (card && employCard->activeInHierarchy()) card->Play(kCardClip);
  if (book) book->Play();
  // The longer clip decides: a card of 0.4 s and a book of 0.6 s finish after 0.6 s. An inactive
  // card is not played and counts as 0, so it cannot hold the end back.
  const float length = std::max(card && employCard->activeInHierarchy() ? BookClipLength(card, kCardClip) : 0.0f,
                                BookClipLength(book, ""));
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, "NpcEmployBooksViewLogic.Shown", [onComplete](float) {
    onComplete();
  }), length, 1, -1);
}

void NpcEmployBooksViewLogic::ExitAnimation(engine::Action onComplete) {
  if (engine::Animation* book = BookAnim(bookContainer)) book->Play(kOverClip);
  // The end comes after the fixed kExitLength even when there is no book animation, so the closing
  // always goes on.
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, "NpcEmployBooksViewLogic.Over", [onComplete](float) {
    onComplete();
  }), kExitLength, 1, -1);
}
