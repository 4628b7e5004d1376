#include "sceneevents/NPCStoryDialogueViewLogic.h"

#include <nlohmann/json.hpp>

#include "boot/res/SpriteSearch.h"
#include "characters/ICharacterItem.h"
#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "engine/json/Json.h"
#include "home/RewardType.h"
#include "platform/AnalyticInit.h"
#include "platform/InfoReportSource.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "sceneevents/NPCStoryModel.h"
#include "sceneevents/NPCStoryViewLogic.h"

// A sub-view keeps the pop-up's bar: its list is the pop-up's and is never pushed.
const std::vector<TopUIInfoType>& NPCStoryDialogueViewLogic::TopSub = NPCStoryViewLogic::TopSub;

void NPCStoryDialogueViewLogic::OnEnter() {
  Orv::BaseViewLogic::OnEnter();
  InitData();
  UpdateSingleDialogView();
}

void NPCStoryDialogueViewLogic::InitData() {
  Data = GetViewData<NPCStoryDialogueViewLogicData>();
  if (!Data) Data = std::make_shared<NPCStoryDialogueViewLogicData>();
  // The rows are copied from Data and the cursor restarts at 0, so each entry plays the stage from
  // its first line.
  singDialogList = Data->dailogueVOList;
  singDialogIndex = 0;
}

void NPCStoryDialogueViewLogic::UpdateSingleDialogView() {
  // An empty list or a cursor past the end leaves the view as it stands.
  if (singDialogIndex < 0 || singDialogIndex >= static_cast<int>(singDialogList.size())) return;
  const INPCStoryDialogueVO& line = singDialogList[static_cast<size_t>(singDialogIndex)];
  LocalizedLang::SetNpcStoryDialogTextLocalization(dialogStr.Get(), line.Story);
  const std::string* keys[] = {&line.Button1, &line.Button2, &line.Button3};
  for (size_t i = 0; i < 3; ++i) {
    if (i < btnAnswerList.size())
      if (engine::GameObject* b = btnAnswerList[i].Get()) b->SetActive(!keys[i]->empty());
    // The label of a hidden button keeps its old text, since an empty key is not looked up.
    if (i < lbBtnAnswerList.size() && !keys[i]->empty())
      LocalizedLang::SetNpcStoryDialogTextLocalization(lbBtnAnswerList[i].Get(), *keys[i]);
  }
}

void NPCStoryDialogueViewLogic::OnClickNext(int chooseIndex) {
  // Reported before the cursor moves, so the event names the line that was answered and not the
  // next one.
  _Event(chooseIndex);
  ++singDialogIndex;
  // With three lines the cursor runs 0, 1, 2; the reply that takes it to 3 pays instead of showing
  // a line.
  if (singDialogIndex >= static_cast<int>(singDialogList.size())) _GiveReward();
  else UpdateSingleDialogView();
}

void NPCStoryDialogueViewLogic::_Event(int chooseIndex) {
  if (singDialogIndex < 0 || singDialogIndex >= static_cast<int>(singDialogList.size())) return;
  const INPCStoryDialogueVO& line = singDialogList[static_cast<size_t>(singDialogIndex)];
  engine::json::Value p = engine::json::Value::object();
  p["g_npc_id"] = line.CharacterID;
  p["g_story_id"] = line.StoryID;
  p["g_story_stage"] = line.StoryStage;
  p["g_story_index"] = line.Index;
  p["g_options_index"] = chooseIndex;
  AnalyticInit::OnEvent("g_story_click", engine::json::Dump(p));
}

void NPCStoryDialogueViewLogic::_GiveReward() {
  // front() and back() below need at least one line.
  if (singDialogList.empty()) return;
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  // Only the last line's rewards are paid; rewards on earlier lines are not read. Without an item
  // model the loop ends, but the stage is still recorded.
  for (const ItemVO& item : singDialogList.back().getReward()) {
    if (!items) break;
    items->ChangeItemNum(item.id, item.num, EItemChgReason::None, false);
    items->GetItem(item.id, item.num, EItemChgReason::None, InfoReportSource::UINpcStoryDialog);
    // Just these two ids get a reward flight, started from _RewardNode; other items are credited
    // without one.
    if (item.id == 1004 || item.id == 1001)
      items->OpenRewardViewDirect(ItemVO(item.id, item.num), nullptr, _RewardNode.Get(), nullptr,
                                  item.id == 1004 ? RewardType::SingMoney : RewardType::SingleCoin, false, {1});
  }
  // The lines of a stage share character, story and stage, so the first one can stand for all of
  // them in the record.
  const INPCStoryDialogueVO& first = singDialogList.front();
  // The model leaves stages numbered below 1 out, so every stage offered here can be recorded.
  if (first.StoryID > 0 && first.StoryStage > 0)
    if (NPCStoryModel* m = ObjectManager::GetInstance().npcStoryModel.get()) {
      m->SaveNPCStoryDialog(first.CharacterID, first.StoryID, first.StoryStage);
      m->SaveNpcDialogRecord(first.CharacterID, true);
    }
  _CloseView();
}

void NPCStoryDialogueViewLogic::_CloseView() {
  // The callback runs before the view closes itself.
  if (Data && Data->closeCall) Data->closeCall();
  CloseView();
}

// Leaving early skips the payment, the record and closeCall, so the stage stays unfinished.
void NPCStoryDialogueViewLogic::OnClickClose() { CloseViewAin(); }

void NPCStoryDialogueViewLogic::OnExit() {
  Orv::BaseViewLogic::OnExit();
  if (!Data) return;
  // The handle can outlive the pop-up, and a closed pop-up needs no update of its buttons.
  if (NPCStoryViewLogic* popUp = Data->storyViewLogic.Get(); popUp && !popUp->IsClosed())
    popUp->JudgeHideNpcButtle_Dialog();
}

void NPCStoryDialogueViewLogic::InitNpc() {
  if (!Data) return;
  ICharacterItem* cha = StoryDataManager::GetInstance().GetCharacterById(Data->characterID);
  // An unknown character leaves the name and portrait untouched.
  if (!cha) return;
  if (engine::Text* name = lbName.Get()) name->set_text(LocalizedLang::GetStoryValueByKey(cha->gameName));
  if (engine::Image* portrait = spNpc.Get())
    if (const auto atlas = SpriteSearch::GetSpriteDepend(cha->potraitName)) {
      SetImageSprite(portrait, cha->potraitName, *atlas);
      // The native size comes from the sprite, so the sprite has to be assigned first.
      portrait->SetNativeSize();
    }
}
