#pragma once
// The quiz sub-view of the NPC story pop-up: one question (the pending one, else a drawn one), saved as
// pending the moment it shows; an answer counts for the day at once and shows the result panel, whose
// button claims. A right answer is paid by the claim, or by the pop-up's close when that comes first;
// the quiz's own close pays nothing. The claim and the pop-up's close also send "g_quiz_result", once,
// an unanswered question counting as wrong; the quiz's own close sends none.
#include <memory>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/ui/Text.h"
#include "home/TopViewSubCell.h"
#include "sceneevents/INPCStoryAnswerVO.h"
#include "ui/BaseViewLogic.h"
#include "ui/ViewData.h"

class NPCStoryViewLogic;

class NPCStoryAnswerViewLogicData : public Orv::ViewData {
 public:
  int npcCharacterID = 1;
  engine::Action closeCall;
  engine::Handle<NPCStoryViewLogic> storyViewLogic;
};

class NPCStoryAnswerViewLogic : public Orv::BaseViewLogic {
 public:
  // The pop-up's top-bar items; not pushed by the sub-view.
  static const std::vector<TopUIInfoType>& TopSub;
  enum class QuestionState : int { State_Answer = 0, State_Result = 1 };

  INPCStoryAnswerVO npcAnswerVO;
  int npcCharacterID = 1;
  std::shared_ptr<NPCStoryAnswerViewLogicData> Data;
  QuestionState questState = QuestionState::State_Answer;
  bool answerIsRight = false;
  engine::Handle<engine::Text> answerStr;
  std::vector<engine::Handle<engine::GameObject>> btnAnswerList;
  std::vector<engine::Handle<engine::Text>> lbBtnAnswerList;
  engine::Handle<engine::GameObject> questNode, resultNode;
  engine::Handle<engine::Text> lbRight, lbWrong;
  engine::Handle<engine::GameObject> _RightNode;
  engine::Handle<engine::GameObject> _RewardNode, _RewardNode_Coin, _RewardNode_Money, _RewardNode_Prosper;
  std::vector<engine::Handle<engine::Text>> _lbRewardNumList;  // coins, diamonds, prosperity

  void PreData(std::shared_ptr<NPCStoryAnswerViewLogicData> data) { viewData = std::move(data); }
  void OnEnter() override;
  void OnExit() override;
  void InitData();
  void InitView();
  void OnClickAnswer(int index);
  void _InitAnswerRight();
  // [coins, diamonds, prosperity] of the question's reward.
  std::vector<int> _GetRewardList() const;
  void _GiveReward();
  void JudgeClaimReward() { _GiveReward(); }
  void QuizStrState(bool isQuest);
  void _Event();
  void OnClickClose() { _CloseView(); }
  void _CloseView();
  bool Settled() const { return settled_; }

  YELVO_FIELDS(NPCStoryAnswerViewLogic, Orv::BaseViewLogic, answerStr, btnAnswerList, lbBtnAnswerList, questNode,
               resultNode, lbRight, lbWrong, _RightNode, _RewardNode, _RewardNode_Coin, _RewardNode_Money,
               _RewardNode_Prosper, _lbRewardNumList)

 private:
  bool settled_ = false;  // the question was settled: paid when answered right, and its result reported
};
