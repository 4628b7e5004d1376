#pragma once
// The NPC stories away from the screen: the greeting, dialogue and quiz tables indexed for look-up,
// the player's progress (last finished dialogue stage per NPC, the pending quiz question, today's quiz
// answers), the switches of the three actions and the entry that opens the story pop-up. Progress is
// only local ("USER_NPC_STORY_KEY"); every change saves at once. Which NPCs finished a stage during this
// run is kept apart and never saved, so each NPC offers at most one stage per run.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/BaseModel.h"
#include "sceneevents/INPCStoryAnswerVO.h"
#include "sceneevents/INPCStoryDialogueVO.h"
#include "sceneevents/INPCStoryGreetVO.h"
#include "sceneevents/UserStoryVO.h"

class NPCStoryViewLogicData;

class NPCStoryModel : public Orv::BaseModel {
 public:
  static constexpr const char* kNoGreeting = "**:忘给这个npc配故事了";

  void InitModel() override;

  std::string userNPCStoryKey = "USER_NPC_STORY_KEY";
  UserStoryVO userNPCStoryVO;
  // Placed by a caller before ShowNPCStoryView; null opens with the default data.
  std::shared_ptr<NPCStoryViewLogicData> StoryViewData;
  std::map<int, bool> _NPCDialogStateDic;
  std::map<int, std::vector<INPCStoryGreetVO>> npcStoryGreetVODic;
  // character -> story -> stage -> lines; kept empty, the stage keys below serve every look-up.
  std::map<int, std::map<int, std::map<int, std::vector<INPCStoryDialogueVO>>>> npcStoryDialogueVODic;
  std::map<std::string, std::vector<INPCStoryDialogueVO>> npcStoryDialogueVODic2;
  std::map<int, INPCStoryAnswerVO> npcStoryAnswerVODic;
  // A value the debug console shows and sets; nothing else reads it.
  int TEST = 1;

  void SaveUserData();
  // Each builds its index from the table once, while the index is empty. A dialogue row whose story or
  // stage is below 1 could never be recorded as finished, so it is left out with an error naming it.
  void UpdateNPCStoryDialogue();
  void UpdateNPCStoryAnswer();
  void UpdateNPCStoryGreet();

  // "NpcStoryBtnConfig": dialogue, feeding, quiz; "0;1;1" when missing or not three pieces.
  static std::array<bool, 3> _NpcStoryBtnShow();
  std::string GetNpcRandomGreetStr(int characterID);
  // The lines of the NPC's next stage; null when the switch is off, the NPC finished a stage this run,
  // or it has no next stage.
  const std::vector<INPCStoryDialogueVO>* GetNPCStoryDialogueVO(int npcID);
  const std::vector<INPCStoryDialogueVO>* _GetStageStory(int npcID, int storyID, int stageID) const;
  static const std::vector<INPCStoryDialogueVO>* _GetNextStageStory(
      const std::map<int, std::map<int, std::vector<INPCStoryDialogueVO>>>& npcStory, int storyID, int stageID);
  void SaveNPCStoryDialog(int npcID, int storyID, int stageID);
  void SaveNpcDialogRecord(int npcID, bool dialoged);
  bool isNpcAlreadyDialog(int npcID) const;

  // The pending question, else a drawn one; question 1 when that id has no row; null only when the
  // table has neither.
  const INPCStoryAnswerVO* GetRandomAnswerVO();
  void SaveAnswerID(int id);
  void ResetAnswerID();
  int GetTodayAnswerNum() const;
  void AddTodayAnswerNum();
  // "QuizCount" less today's answers, never below 0; 0 without the constant.
  int GetCanAnswerNum() const;
  bool IsCanAnswerNPC(int characterID) const;

  // Character 3 with the recipes of cookbook ids 2 and 3.
  static std::shared_ptr<NPCStoryViewLogicData> _GetNPCStoryData();
  void ShowNPCStoryView(bool openEatView);

  void Debug_ClearNPCStoryData();
  void Debug_ClearNPCStoryAnswerNum();
};
