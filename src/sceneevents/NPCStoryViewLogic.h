#pragma once
// The story pop-up of one town NPC: name, portrait, a greeting and up to three actions (dialogue,
// feeding, the daily quiz), each run in a sub-view made from one of the pop-up's templates and placed
// inside it; the pop-up returns to its buttons when the sub-view hands back. A counted pop-up: the home
// pop-up queue waits while it is open. At close it tells the restaurant which action the NPC still
// offers (NPC_STORY_CLOSE_BUBBLE), so the NPC shows that bubble.
#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/TopViewSubCell.h"
#include "restaurant/NpcManager.h"  // NpcBubbleType
#include "sceneevents/INPCStoryDialogueVO.h"
#include "sceneevents/NPCStoryViewLogicData.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"

class NPCStoryAnswerViewLogic;

// The payload of NPC_STORY_CLOSE_BUBBLE: the NPC row id (not the character id) and its bubble; on the bus
// as the list [npcID, bubbleType].
struct NpcBubbleData {
  int npcID = 1;
  NpcBubbleType bubbleType = NpcBubbleType::Bubble_None;
};

class NPCStoryViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
 public:
  YELVO_PREFAB_PATH("Prefab/NPCStory/NPCStoryView")

  // The top-bar items while the pop-up is open, and the add-button states sent with them.
  static const std::vector<TopUIInfoType> TopSub;
  static const std::vector<std::pair<TopUIInfoType, int>> TopSubAddArr;

  enum class NpcStoryState : int {
    StoryState_Choose = 0,
    StoryState_Dialog = 1,
    StoryState_Eat = 2,
    StoryState_Answer = 3,
    StoryState_No_Eat = 4,
    StoryState_No_Answer = 5,
  };

  std::shared_ptr<NPCStoryViewLogicData> Data;
  engine::Handle<engine::Image> ContentBg, GrayBg;
  engine::Handle<engine::Text> lbName;
  engine::Handle<engine::Image> spNpc;
  engine::Handle<engine::Text> lbContent;
  engine::Handle<engine::GameObject> btnDialogue, btnEat, btnAnswer;
  engine::Handle<engine::Text> lbDialogue, lbEat, lbAnswer;
  engine::Handle<engine::Transform> _StoryViewParent;
  std::vector<INPCStoryDialogueVO> npcDialogueVOList;
  int canAnswerNum = 0;
  engine::Handle<NPCStoryAnswerViewLogic> _npcStoryAnswerLogic;
  bool Eating = false;
  engine::Handle<engine::GameObject> _ContentBg, _Btns;
  // 0 dialogue, 1 feeding, 2 quiz, 3 tips.
  std::vector<engine::Handle<engine::GameObject>> _NpcStoryViewList;
  NpcStoryState _npcStoryState = NpcStoryState::StoryState_Choose;

  void OnEnter() override;
  void OnExit() override;
  void InitData();
  void InitView();
  void _UpdateDialogData();
  void _UpdateDialogView();
  void _UpdateBtnLbAnswer();
  void UpdateText();

  void OnClickDialogue();
  void OnClickEat();
  void OnClickAnswer();
  void OnClickClose();
  void ChangeNpcStoryState(NpcStoryState state);

  bool _canDialog() const;
  bool _canEat() const;
  bool _canQuiz() const;
  void JudgeHideNpcButtle();
  void JudgeHideNpcButtle_Dialog();
  void JudgeHideNpcButtle_Answer();

  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;
  // A two-second toast of the key's UI text in the POP layer.
  static void TipsView(const std::string& tipsKey);
  // "g_level_id", "g_task_id" and "g_energy_num" first, then the event's own parameters (a JSON object's
  // text, or "" for none), sent through the analytics.
  static void SendNpcStoryEvent(const std::string& event);

  YELVO_FIELDS(NPCStoryViewLogic, Orv::BaseViewLogic, ContentBg, GrayBg, lbName, spNpc, lbContent, btnDialogue, btnEat,
               btnAnswer, lbDialogue, lbEat, lbAnswer, _StoryViewParent, _ContentBg, _Btns, _NpcStoryViewList)

 private:
  // Makes the sub-view of that template under _StoryViewParent and opens it with the data.
  template <class Logic>
  Logic* OpenSubView(size_t templateIndex, std::shared_ptr<Orv::ViewData> data);
  void ReturnToChoose();
  void CloseSelf();
  bool closing_ = false;
};
