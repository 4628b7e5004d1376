/*
 * Hangs an anchor over a figure's head and uses it to show, move and give back one dress-up
 * bubble, halting or restarting the figure's AI around it. InitCharacterBubble has to run first:
 * it sets ParentLogic, and without a live parent the show, stop and play calls return at once.
 * ShowDressupBubble fills DressupBubbleItem, which UpdatePos then moves, PlayCharacterAI reads for
 * slot and point, and OnDestroy empties.
 */
#include "characters/CharacterBubble.h"

#include <algorithm>
#include <vector>

#include "characters/BubbleViewLogic.h"
#include "characters/CharacterBase.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "restaurant/INPCEmploySlotVO.h"
#include "restaurant/INpcItem.h"
#include "restaurant/NpcAiBase.h"
#include "skins/BubbleDressupItemLogic.h"
#include "story/VxStoryManager.h"

void CharacterBubble::InitCharacterBubble(CharacterBase& parent) {
  ParentLogic = engine::Handle<CharacterBase>(&parent);
  gameObject().set_name("bubblePos");
  transform().SetParent(&parent.transform(), false);
  transform().set_localPosition({0, 0, 0});
  bubbleType = CharacterBubbleType::NONE;
  // Renderer tops are world heights; the anchor's height is the figure's own, so it is measured from
  // where the figure stands (the same for a figure built at the origin, and right for one placed already).
  const float base = parent.transform().position().y;
  // Starts from the anchor's own 0, so a figure without renderers gets its anchor at kHeadRoom.
  // For a figure standing at y 3 with a renderer centred at 3.8 and extent 0.9, the top is 4.7 - 3
  // = 1.7 and the anchor ends at 1.8.
  float height = transform().localPosition().y;
  std::vector<const engine::GameObject*> walk{&parent.gameObject()};
  while (!walk.empty()) {
    const engine::GameObject* go = walk.back();
    walk.pop_back();
    engine::Renderer* parts[] = {go->GetComponent<engine::SkinnedMeshRenderer>(), go->GetComponent<engine::MeshRenderer>()};
    for (engine::Renderer* r : parts) {
      if (!r) continue;
      const engine::Bounds b = r->bounds();
      height = std::max(height, b.center.y + b.extents.y - base);
    }
    for (size_t i = go->childCount(); i-- > 0;) walk.push_back(go->GetChild(i));
  }
  transform().set_localPosition({0, height + kHeadRoom, 0});
}

void CharacterBubble::ShowDressupBubble(const BubbleDressupItemData*) {
  CharacterBase* cha = ParentLogic.Get();
  if (!cha || DressupBubbleItem.Get() || !StaticDataManager::Instance().IsDressupChaId(cha->ChaId)) return;
  BubbleViewLogic* view = VxStoryManager::Instance().Bubble();
  if (!view) return;
  BubbleDressupItemData data;
  data.ChaID = cha->ChaId;
  // The callback is stored with the bubble and may run after the anchor is gone, so it holds a
  // handle instead of `this` and looks up the anchor and its parent again when called.
  const engine::Handle<CharacterBubble> self(this);
  data.DressCallBack = [self] {
    CharacterBubble* anchor = self.Get();
    if (!anchor || !anchor->ParentLogic.Get()) return;
    if (BubbleDressupItemLogic* bubble = anchor->DressupBubbleItem.Get()) bubble->SetState(BubbleDressup_State::DEFAULT);
    anchor->PlayCharacterAI();
  };
  BubbleDressupItemLogic* bubble = view->CreateDressupBubble(data);
  if (!bubble) return;
  // Set once the bubble exists: a failed creation leaves type and handle untouched, so a later
  // call can try again.
  bubbleType = CharacterBubbleType::DRESS_UP;
  DressupBubbleItem = bubble;
}

void CharacterBubble::UpdatePos(engine::Vector3 curBubblePos, bool figureDrawn) {
  BubbleDressupItemLogic* bubble = DressupBubbleItem.Get();
  if (!bubble) return;
  if (!figureDrawn) {
    BubbleViewLogic::SetWaiting(bubble->transform(), true);
    return;
  }
  // Placed after the character's own bubble: a hanger over a speaking figure stands above its line.
  BubbleViewLogic* layer = VxStoryManager::Instance().Bubble();
  const engine::Vector3 at =
      layer && bubble->gameObject().activeInHierarchy() ? layer->Place(bubble->transform(), curBubblePos) : curBubblePos;
  if (bubble->transform().localPosition() != at) bubble->transform().set_localPosition(at);
}

void CharacterBubble::OnDestroy() {
  BubbleDressupItemLogic* bubble = DressupBubbleItem.Get();
  DressupBubbleItem = {};
  // Without a story manager there is no layer to take the bubble back, so Exists is asked before
  // Instance.
  if (!bubble || !VxStoryManager::Exists()) return;
  if (BubbleViewLogic* layer = VxStoryManager::Instance().Bubble()) layer->CollectDressupBubble(bubble);
}

void CharacterBubble::StopCharacterAI() {
  CharacterBase* cha = ParentLogic.Get();
  if (!cha) return;
  if (StoryDataManager::Instance().GetNpcMapItemByChaID(cha->ChaId))
    cha->RemoveNpcAI();
  else
    cha->StopAI();
  cha->SetAngle(180);
}

void CharacterBubble::PlayCharacterAI() {
  CharacterBase* cha = ParentLogic.Get();
  if (!cha) return;
  StoryDataManager& story = StoryDataManager::Instance();
  BubbleDressupItemLogic* bubble = DressupBubbleItem.Get();
  const INPCEmploySlotVO* slot = bubble ? bubble->Data.NpcEmploySlotVO : nullptr;
  const INpcItem* row = story.GetNpcMapItemByChaID(cha->ChaId);
  // The row found by character wins and the bubble's slot id is the fallback; with neither, the
  // figure resumes its plain AI.
  if (!row && slot) row = story.NpcMap.GetItem(slot->Id);
  if (!row) {
    cha->PlayAI();
    return;
  }
  const int32_t npcId = row->id;
  cha->AddNpcAI(static_cast<CharacterAiType>(row->occupationType), nullptr);
  // The bubble's slot comes before the table's. Without either, RangeID is passed as 0, and so is
  // the point when there is no bubble.
  const INPCEmploySlotVO* area = slot ? slot : StaticDataManager::Instance().GetNpcItemSlotData(npcId);
  if (NpcAiBase* ai = cha->GetNpcAi()) ai->Init(row, bubble ? bubble->_pointID : 0, area ? area->RangeID : 0);
}
