/*
 * Runs one quiz question through two states, using the same answer buttons for both. OnEnter
 * copies a question and shows it; the first OnClickAnswer judges it and turns the view into the
 * result panel, and the next click pays and closes. questState decides which of the two a click
 * means, while settled_ keeps payment and report to a single run whether the claim or
 * JudgeClaimReward gets there first.
 */
#include "sceneevents/NPCStoryAnswerViewLogic.h"

#include <nlohmann/json.hpp>

#include "core/ObjectManager.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "home/RewardType.h"
#include "platform/AnalyticInit.h"
#include "platform/InfoReportSource.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "sceneevents/NPCStoryModel.h"
#include "sceneevents/NPCStoryViewLogic.h"

// A sub-view keeps the pop-up's bar: its list is the pop-up's and is never pushed.
const std::vector<TopUIInfoType>& NPCStoryAnswerViewLogic::TopSub = NPCStoryViewLogic::TopSub;

namespace {
void NpcQuizShow(const engine::Handle<engine::GameObject>& h, bool on) {
  if (engine::GameObject* o = h.Get()) o->SetActive(on);
}
}  // namespace

void NPCStoryAnswerViewLogic::OnEnter() {
  Orv::BaseViewLogic::OnEnter();
  InitData();
  InitView();
}

void NPCStoryAnswerViewLogic::InitData() {
  NPCStoryModel* m = ObjectManager::GetInstance().npcStoryModel.get();
  const INPCStoryAnswerVO* q = m ? m->GetRandomAnswerVO() : nullptr;
  // The row is copied, so the view keeps its own question. With no model or no question a blank
  // one stands in, and its empty answer keys hide the answer buttons.
  npcAnswerVO = q ? *q : INPCStoryAnswerVO();
  Data = GetViewData<NPCStoryAnswerViewLogicData>();
  if (!Data) Data = std::make_shared<NPCStoryAnswerViewLogicData>();
  npcCharacterID = Data->npcCharacterID;
  if (m && q) m->SaveAnswerID(npcAnswerVO.ID);
  engine::Debug::Log("NPCStoryAnswerView: question " + std::to_string(npcAnswerVO.ID) + ", right answer " +
                     std::to_string(npcAnswerVO.RightAnswer));
}

void NPCStoryAnswerViewLogic::InitView() {
  QuizStrState(true);
  LocalizedLang::SetNpcStoryAnswerTextLocalization(answerStr.Get(), npcAnswerVO.Question);
  // An empty key hides its button and leaves the label as it was: with only Answer3 empty, two
  // buttons remain.
  const std::string* keys[] = {&npcAnswerVO.Answer1, &npcAnswerVO.Answer2, &npcAnswerVO.Answer3};
  for (size_t i = 0; i < 3; ++i) {
    if (i < btnAnswerList.size()) NpcQuizShow(btnAnswerList[i], !keys[i]->empty());
    if (i < lbBtnAnswerList.size() && !keys[i]->empty())
      LocalizedLang::SetNpcStoryAnswerTextLocalization(lbBtnAnswerList[i].Get(), *keys[i]);
  }
}

void NPCStoryAnswerViewLogic::OnClickAnswer(int index) {
  // In the result state the click is the claim, whichever index it brings. Payment has to come
  // before the close, because _CloseView pays nothing.
  if (questState == QuestionState::State_Result) {
    _GiveReward();
    _CloseView();
    return;
  }
  questState = QuestionState::State_Result;
  // index is compared with RightAnswer as it stands, so the buttons must number the answers the
  // way the table does.
  answerIsRight = index == npcAnswerVO.RightAnswer;
  if (NPCStoryModel* m = ObjectManager::GetInstance().npcStoryModel.get()) {
    // The pending question is cleared and the day's count raised on answering, not on claiming, so
    // leaving the result panel unclaimed does not bring the question back as pending.
    m->ResetAnswerID();
    m->AddTodayAnswerNum();
  }
  QuizStrState(false);
  NpcQuizShow(_RightNode, answerIsRight);
  if (engine::Text* w = lbWrong.Get()) w->gameObject().SetActive(!answerIsRight);
  LocalizedLang::SetNpcStoryAnswerTextLocalization(lbRight.Get(), npcAnswerVO.RightContent);
  LocalizedLang::SetNpcStoryAnswerTextLocalization(lbWrong.Get(), npcAnswerVO.WrongContent);
  _InitAnswerRight();
  // The first button is kept as the claim button, so the loop starts at 1. It is switched on
  // explicitly because an empty Answer1 would have hidden it.
  for (size_t i = 1; i < btnAnswerList.size() && i < 3; ++i) NpcQuizShow(btnAnswerList[i], false);
  if (!btnAnswerList.empty()) NpcQuizShow(btnAnswerList[0], true);
  if (!lbBtnAnswerList.empty())
    LocalizedLang::SetUITextLocalization(lbBtnAnswerList[0].Get(),
                                         answerIsRight ? "NPCStory_Quiz_Right" : "NPCStory_Quiz_Wrong");
}

void NPCStoryAnswerViewLogic::_InitAnswerRight() {
  if (!answerIsRight) {
    NpcQuizShow(_RewardNode, false);
    return;
  }
  const std::vector<int> r = _GetRewardList();
  // The sum covers just the three kinds that have an icon. A reward made of other ids hides the
  // panel, yet _GiveReward still pays it.
  if (r[0] + r[1] + r[2] < 1) {
    NpcQuizShow(_RewardNode, false);
    return;
  }
  NpcQuizShow(_RewardNode, true);
  NpcQuizShow(_RewardNode_Coin, r[0] > 0);
  NpcQuizShow(_RewardNode_Money, r[1] > 0);
  NpcQuizShow(_RewardNode_Prosper, r[2] > 0);
  // The numbers follow the order of _GetRewardList; a kind with 0 gets "x0", but its node was
  // hidden above.
  for (size_t i = 0; i < 3 && i < _lbRewardNumList.size(); ++i)
    if (engine::Text* t = _lbRewardNumList[i].Get()) t->set_text("x" + std::to_string(r[i]));
}

std::vector<int> NPCStoryAnswerViewLogic::_GetRewardList() const {
  std::vector<int> out(3, 0);
  // Repeated ids add up: "1001,50|1001,30|1011,5" gives 80, 0, 5.
  for (const ItemVO& i : npcAnswerVO.getReward()) {
    if (i.id == 1001) out[0] += i.num;
    else if (i.id == 1004) out[1] += i.num;
    else if (i.id == 1011) out[2] += i.num;
  }
  return out;
}

void NPCStoryAnswerViewLogic::_GiveReward() {
  // Settled once: a right answer pays, and right, wrong or unanswered the result is reported (a question
  // left unanswered counts as wrong).
  if (settled_) return;
  // Set before anything is paid, so a further call made during the payment returns at once.
  settled_ = true;
  if (answerIsRight) {
    ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
    for (const ItemVO& item : npcAnswerVO.getReward()) {
      if (!items) break;
      items->GetItem(item.id, item.num, EItemChgReason::None, InfoReportSource::UINpcStoryAnswer);
      items->ChangeItemNum(item.id, item.num, EItemChgReason::None, false);
      // Coins and diamonds also get a reward flight from their icon, or with a null start when the
      // icon is gone; other items are credited without one.
      if (item.id == 1004)
        items->OpenRewardViewDirect(ItemVO(item.id, item.num), nullptr,
                                    _RewardNode_Money.Get() ? &_RewardNode_Money->transform() : nullptr, nullptr,
                                    RewardType::SingMoney, false, {1});
      else if (item.id == 1001)
        items->OpenRewardViewDirect(ItemVO(item.id, item.num), nullptr,
                                    _RewardNode_Coin.Get() ? &_RewardNode_Coin->transform() : nullptr, nullptr,
                                    RewardType::SingleCoin, false, {1});
    }
  }
  _Event();
}

void NPCStoryAnswerViewLogic::QuizStrState(bool isQuest) {
  NpcQuizShow(questNode, isQuest);
  NpcQuizShow(resultNode, !isQuest);
}

void NPCStoryAnswerViewLogic::_Event() {
  engine::json::Value p = engine::json::Value::object();
  p["g_quiz_questionID"] = npcAnswerVO.ID;
  // 2 covers a wrong answer and no answer alike, since answerIsRight starts out false.
  p["g_quiz_result"] = answerIsRight ? 1 : 2;
  AnalyticInit::OnEvent("g_quiz_result", engine::json::Dump(p));
}

void NPCStoryAnswerViewLogic::_CloseView() {
  // Only the claim pays: this close leaves an unclaimed reward behind.
  if (Data && Data->closeCall) Data->closeCall();
  CloseView();
}

void NPCStoryAnswerViewLogic::OnExit() {
  Orv::BaseViewLogic::OnExit();
  if (!Data) return;
  // The pop-up may be gone or already closed when its sub-view exits, so it is told only while
  // still open.
  if (NPCStoryViewLogic* popUp = Data->storyViewLogic.Get(); popUp && !popUp->IsClosed())
    popUp->JudgeHideNpcButtle_Answer();
}
