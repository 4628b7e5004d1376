/*
 * Runs the story pop-up as a small state machine. ChangeNpcStoryState hides the choice buttons and
 * opens one sub-view from a template; the closeCall placed in that sub-view's data leads back to
 * the Choose state and, after a dialogue or quiz, refreshes the matching button. OnEnter pushes
 * the pop-up onto the main and top UI, and OnExit pops it from both, then announces which bubble
 * the NPC gets. The _can checks decide that bubble as well as whether the pop-up closes by itself
 * after a dialogue or quiz.
 */
#include "sceneevents/NPCStoryViewLogic.h"

#include <nlohmann/json.hpp>

#include "boot/res/SpriteSearch.h"
#include "characters/ICharacterItem.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "core/UserEventType.h"
#include "engine/json/Json.h"
#include "home/MainUIViewLogic.h"
#include "home/TopUIViewLogic.h"
#include "platform/AnalyticInit.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "player/LangTypeKey.h"
#include "player/LocalizedLang.h"
#include "restaurant/INpcItem.h"
#include "restaurant/NpcModel.h"
#include "sceneevents/NPCStoryAnswerViewLogic.h"
#include "sceneevents/NPCStoryDialogueViewLogic.h"
#include "sceneevents/NPCStoryEatViewLogic.h"
#include "sceneevents/NPCStoryModel.h"
#include "sceneevents/NPCStoryTipsViewLogic.h"
#include "tasks/taskline/TownTaskModel.h"
#include "ui/GlimmerixUITools.h"
#include "ui/TipViewData.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"

const std::vector<TopUIInfoType> NPCStoryViewLogic::TopSub = {TopUIInfoType::COIN, TopUIInfoType::MONEY};
const std::vector<std::pair<TopUIInfoType, int>> NPCStoryViewLogic::TopSubAddArr = {{TopUIInfoType::COIN, 0},
                                                                                     {TopUIInfoType::MONEY, 0}};

namespace {
// Null when the manager holds no story model; the callers in this file test for it.
NPCStoryModel* NpcStoryModelOf() { return ObjectManager::GetInstance().npcStoryModel.get(); }

void NpcStoryShow(const engine::Handle<engine::GameObject>& h, bool on) {
  if (engine::GameObject* o = h.Get()) o->SetActive(on);
}
}  // namespace

// A model that is absent does not stop the event: the level is then sent as 0, the task as -1 and
// the energy as 0. The task is the first one in progress, and -1 also stands for none.
void NPCStoryViewLogic::SendNpcStoryEvent(const std::string& event) {
  engine::json::Value p = engine::json::Value::object();
  GameDataModel* game = ObjectManager::GetInstance().gameDataModel.get();
  const Orv::GameDataVO* line = game ? game->GetGameDataVO(GameCSVType::MainLine) : nullptr;
  p["g_level_id"] = line ? line->stage : 0;
  TownTaskModel* tasks = ObjectManager::GetInstance().townTaskModel.get();
  const std::vector<int32_t> doing = tasks ? tasks->GetDoingTaskList() : std::vector<int32_t>{};
  p["g_task_id"] = doing.empty() ? -1 : doing.front();
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  p["g_energy_num"] = items ? items->GetItemNum(1012) : 0;
  AnalyticInit::OnEvent(event, engine::json::Dump(p));
}

void NPCStoryViewLogic::OnEnter() {
  Orv::BaseViewLogic::OnEnter();
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), TopSub), false);
  engine::EventData::List added;
  // The event carries a list of [type, state] pairs, one for each entry of TopSubAddArr.
  for (const auto& [type, state] : TopSubAddArr) added.push_back(engine::EventData::List{static_cast<int>(type), state});
  Orv::EventManager::Instance().DispatchEvent(UserEventType::TOP_ADD_SUB_UPDATE, added);
  // InitData must come first, because InitView reads Data without testing it.
  InitData();
  InitView();
  SendNpcStoryEvent("g_interface_open");
}

void NPCStoryViewLogic::InitData() {
  Data = GetViewData<NPCStoryViewLogicData>();
  if (!Data) Data = std::make_shared<NPCStoryViewLogicData>();
  _UpdateDialogData();
  // Emptying the dish list is how the feeding switch takes effect: the button, OnClickEat and
  // _canEat test the list, not the switch.
  if (!NPCStoryModel::_NpcStoryBtnShow()[1]) Data->cookbookVOList.clear();
}

void NPCStoryViewLogic::InitView() {
  if (ICharacterItem* cha = StoryDataManager::GetInstance().GetCharacterById(Data->_characterID)) {
    if (engine::Text* name = lbName.Get()) name->set_text(LocalizedLang::GetStoryValueByKey(cha->gameName));
    if (engine::Image* portrait = spNpc.Get(); portrait && !cha->potraitName.empty()) {
      if (const auto atlas = SpriteSearch::GetSpriteDepend(cha->potraitName)) {
        SetImageSprite(portrait, cha->potraitName, *atlas);
        // The native size is that of the sprite just set, so this has to follow SetImageSprite.
        portrait->SetNativeSize();
        portrait->transform().set_localScale({1, 1, 1});
      }
    }
  }
  if (engine::Text* greet = lbContent.Get())
    if (NPCStoryModel* m = NpcStoryModelOf()) greet->set_text(m->GetNpcRandomGreetStr(Data->_characterID));
  _UpdateDialogView();
  NpcStoryShow(btnEat, !Data->orderState && !Data->cookbookVOList.empty());
  _UpdateBtnLbAnswer();
  UpdateText();
}

void NPCStoryViewLogic::_UpdateDialogData() {
  NPCStoryModel* m = NpcStoryModelOf();
  const std::vector<INPCStoryDialogueVO>* lines = m && Data ? m->GetNPCStoryDialogueVO(Data->_characterID) : nullptr;
  // The lines are copied, so the list keeps the stage offered at this moment, even when the
  // model's progress moves on, until this method runs again.
  npcDialogueVOList = lines ? *lines : std::vector<INPCStoryDialogueVO>{};
}

void NPCStoryViewLogic::_UpdateDialogView() {
  NpcStoryShow(btnDialogue, !npcDialogueVOList.empty());
  // The button takes its label from the Options of the stage's first line.
  if (!npcDialogueVOList.empty())
    LocalizedLang::SetNpcStoryDialogTextLocalization(lbDialogue.Get(), npcDialogueVOList.front().Options);
}

void NPCStoryViewLogic::_UpdateBtnLbAnswer() {
  NPCStoryModel* m = NpcStoryModelOf();
  const bool quizzable = m && Data && m->IsCanAnswerNPC(Data->_characterID);
  // The count is refreshed before the early return, because OnClickAnswer relies on it whether or
  // not the button is shown.
  canAnswerNum = m ? m->GetCanAnswerNum() : 0;
  if (!quizzable) {
    NpcStoryShow(btnAnswer, false);
    return;
  }
  NpcStoryShow(btnAnswer, canAnswerNum > 0);
  if (engine::Text* label = lbAnswer.Get())
    label->set_text(LocalizedLang::GetUIValueByKey(LangTypeKey::NPCStory_BTN_ANSWER, std::to_string(canAnswerNum)));
}

void NPCStoryViewLogic::UpdateText() { LocalizedLang::SetUITextLocalization(lbEat.Get(), "NPCStory_BTN_EAT"); }

void NPCStoryViewLogic::OnClickDialogue() { ChangeNpcStoryState(NpcStoryState::StoryState_Dialog); }

void NPCStoryViewLogic::OnClickEat() {
  // The same test decides whether btnEat is shown, but it is needed again:
  // NPCStoryModel::ShowNPCStoryView calls this method without a button press. Without dishes the
  // tips sub-view opens instead.
  const bool can = Data && !Data->orderState && !Data->cookbookVOList.empty();
  ChangeNpcStoryState(can ? NpcStoryState::StoryState_Eat : NpcStoryState::StoryState_No_Eat);
}

void NPCStoryViewLogic::OnClickAnswer() {
  // With no answers left the click leads to the tips sub-view, and no quiz event is sent.
  if (canAnswerNum < 1) {
    ChangeNpcStoryState(NpcStoryState::StoryState_No_Answer);
    return;
  }
  SendNpcStoryEvent("g_quiz_click");
  ChangeNpcStoryState(NpcStoryState::StoryState_Answer);
}

void NPCStoryViewLogic::OnClickClose() {
  // An open quiz gets its _GiveReward call before the pop-up goes. The handle is emptied on the
  // return to Choose, so a quiz that was already left is not asked again. CloseSelf alone does not
  // make this call.
  if (NPCStoryAnswerViewLogic* quiz = _npcStoryAnswerLogic.Get()) quiz->_GiveReward();
  CloseSelf();
}

void NPCStoryViewLogic::CloseSelf() {
  // Feeding, the sub-views' checks and the close button may each ask; the exit runs once.
  if (IsClosed() || closing_) return;
  // Set before CloseViewAin, so a further request made during the exit is turned away even while
  // IsClosed is still false.
  closing_ = true;
  CloseViewAin();
}

// Logic must be the component on the chosen template: index 0 holds the dialogue, 1 feeding, 2 the
// quiz and 3 the tips. Null is returned, with an error logged, when the template, the parent or
// the component is missing.
template <class Logic>
Logic* NPCStoryViewLogic::OpenSubView(size_t templateIndex, std::shared_ptr<Orv::ViewData> data) {
  engine::GameObject* tpl = templateIndex < _NpcStoryViewList.size() ? _NpcStoryViewList[templateIndex].Get() : nullptr;
  engine::Transform* parent = _StoryViewParent.Get();
  if (!tpl || !parent) {
    engine::Debug::LogError("NPCStoryView: sub-view template " + std::to_string(templateIndex) + " is missing");
    return nullptr;
  }
  engine::GameObject& made = engine::Instantiate(*tpl, parent);
  made.SetActive(true);
  Logic* logic = made.GetComponent<Logic>();
  if (!logic) {
    engine::Debug::LogError("NPCStoryView: sub-view template " + std::to_string(templateIndex) + " has no view logic");
    engine::Destroy(&made);
    return nullptr;
  }
  // The sub-view reads its data on entering, so the data must be in place before OpenView.
  logic->viewData = std::move(data);
  logic->OpenView(&parent->gameObject(), this);
  return logic;
}

void NPCStoryViewLogic::ReturnToChoose() { ChangeNpcStoryState(NpcStoryState::StoryState_Choose); }

void NPCStoryViewLogic::ChangeNpcStoryState(NpcStoryState state) {
  // Asking for the current state does nothing, so a repeated click does not create a second copy
  // of the sub-view.
  if (state == _npcStoryState) return;
  _npcStoryState = state;
  const bool choose = state == NpcStoryState::StoryState_Choose;
  NpcStoryShow(_ContentBg, choose);
  NpcStoryShow(_Btns, choose);
  const int cha = Data ? Data->_characterID : 3;
  switch (state) {
    // Dropping the handle here keeps OnClickClose from reaching a quiz the player has already
    // left.
    case NpcStoryState::StoryState_Choose: _npcStoryAnswerLogic = {}; break;
    case NpcStoryState::StoryState_Dialog: {
      auto d = std::make_shared<NPCStoryDialogueViewLogicData>();
      d->characterID = cha;
      d->dailogueVOList = npcDialogueVOList;
      // The data is refreshed before the view that reads it. Once the stage is recorded for this
      // run the model returns null, the list becomes empty and the dialogue button disappears.
      d->closeCall = engine::Action::Owned(this, "NPCStoryViewLogic.DialogueBack", [this] {
        ReturnToChoose();
        _UpdateDialogData();
        _UpdateDialogView();
      });
      d->storyViewLogic = engine::Handle<NPCStoryViewLogic>(this);
      OpenSubView<NPCStoryDialogueViewLogic>(0, d);
      break;
    }
    case NpcStoryState::StoryState_Eat: {
      auto d = std::make_shared<NPCStoryEatViewLogicData>();
      d->characterID = cha;
      d->cookbookVOList = Data->cookbookVOList;
      d->closeCall = engine::Action::Owned(this, "NPCStoryViewLogic.EatBack", [this] { ReturnToChoose(); });
      // closeViewCall is a plain std::function and can run after a delay, so it holds a handle and
      // tests it instead of capturing this.
      engine::Handle<NPCStoryViewLogic> self(this);
      d->closeViewCall = [self](bool eat) {
        if (NPCStoryViewLogic* v = self.Get()) {
          // Eating has to be set before the close: OnExit picks the bubble through _canEat, which
          // would otherwise still offer feeding.
          v->Eating = eat;
          v->CloseSelf();
        }
      };
      d->storyViewLogic = self;
      OpenSubView<NPCStoryEatViewLogic>(1, d);
      break;
    }
    case NpcStoryState::StoryState_Answer: {
      auto d = std::make_shared<NPCStoryAnswerViewLogicData>();
      d->npcCharacterID = cha;
      // The count is read again after the return, so the label shows the answers left and the
      // button hides when the last one is used.
      d->closeCall = engine::Action::Owned(this, "NPCStoryViewLogic.QuizBack", [this] {
        ReturnToChoose();
        _UpdateBtnLbAnswer();
      });
      d->storyViewLogic = engine::Handle<NPCStoryViewLogic>(this);
      if (auto* quiz = OpenSubView<NPCStoryAnswerViewLogic>(2, d)) _npcStoryAnswerLogic = engine::Handle<NPCStoryAnswerViewLogic>(quiz);
      break;
    }
    case NpcStoryState::StoryState_No_Eat:
    case NpcStoryState::StoryState_No_Answer: {
      auto d = std::make_shared<NPCStoryTipsViewLogicData>();
      d->tipsKey = state == NpcStoryState::StoryState_No_Eat ? "NPCStory_NO_Order" : "NPCStory_NO_Quiz";
      d->closeCall = engine::Action::Owned(this, "NPCStoryViewLogic.TipsBack", [this] { ReturnToChoose(); });
      OpenSubView<NPCStoryTipsViewLogic>(3, d);
      break;
    }
  }
}

// This tests the copied list, so the result is only as recent as the last _UpdateDialogData.
bool NPCStoryViewLogic::_canDialog() const { return !npcDialogueVOList.empty(); }

bool NPCStoryViewLogic::_canEat() const {
  return Data && !Data->orderState && !Eating && !Data->cookbookVOList.empty();
}

bool NPCStoryViewLogic::_canQuiz() const {
  // Asks the model afresh instead of using canAnswerNum, so answers given since the button was
  // last updated count.
  NPCStoryModel* m = NpcStoryModelOf();
  return m && Data && m->IsCanAnswerNPC(Data->_characterID) && m->GetCanAnswerNum() > 0;
}

void NPCStoryViewLogic::JudgeHideNpcButtle() {
  NpcModel* npcs = ObjectManager::GetInstance().npcModel.get();
  const INpcItem* row = npcs && Data ? npcs->GetNpcByCharacterId(Data->_characterID) : nullptr;
  if (!row) return;
  // Feeding comes before the quiz and the quiz before dialogue: an NPC just fed, with a quiz
  // answer left and lines to say, gets Bubble_Answer. When nothing applies Bubble_None is still
  // sent; only a missing NPC row sends no event.
  NpcBubbleType type = NpcBubbleType::Bubble_None;
  if (_canEat()) type = NpcBubbleType::Bubble_Eat;
  else if (_canQuiz()) type = NpcBubbleType::Bubble_Answer;
  else if (_canDialog()) type = NpcBubbleType::Bubble_Dialog;
  Orv::EventManager::Instance().DispatchEvent(UserEventType::NPC_STORY_CLOSE_BUBBLE,
                                              engine::EventData::List{row->id, static_cast<int>(type)});
}

void NPCStoryViewLogic::JudgeHideNpcButtle_Dialog() {
  // Dialogue is left out of this test because npcDialogueVOList still holds the opened stage until
  // the dialogue's closeCall refreshes it.
  if (!_canEat() && !_canQuiz()) CloseSelf();
}

void NPCStoryViewLogic::JudgeHideNpcButtle_Answer() {
  // After a quiz all three actions count, so lines still on offer keep the pop-up open.
  if (!_canDialog() && !_canEat() && !_canQuiz()) CloseSelf();
}

void NPCStoryViewLogic::OnExit() {
  Orv::BaseViewLogic::OnExit();
  // Both pops name the game object that OnEnter pushed, so the two methods must keep using the
  // same one.
  MainUIViewLogic::PopSub(&gameObject());
  TopUIViewLogic::PopSub(&gameObject());
  JudgeHideNpcButtle();
}

void NPCStoryViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::EnterPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void NPCStoryViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, std::move(onComplete), true);
}

void NPCStoryViewLogic::CloseCountCallBack() {
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW);
}

// Takes a text key, not the text itself. The tip opens through the view manager on the POP layer
// and is no sub-view, so _npcStoryState does not change.
void NPCStoryViewLogic::TipsView(const std::string& tipsKey) {
  Orv::ViewManager::Instance().ShowView<Orv::TipViewLogic>(
      std::make_shared<Orv::TipViewData>(LocalizedLang::GetUIValueByKey(tipsKey), 2.0f), Orv::ViewManager::ViewLayer::POP);
}
