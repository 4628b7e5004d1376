/*
 * Indexes the story tables for look-up and keeps the player's progress as one JSON text that is
 * written whole on each save. InitModel loads the progress and then builds the indexes; the
 * dialogue and quiz look-ups call their builder again, so an index still empty at that point gets
 * another try. The saved position and this run's lock are written by separate calls, and
 * GetNPCStoryDialogueVO reads both to choose what the NPC offers next. Look-ups return pointers
 * into this model's maps, not copies.
 */
#include "sceneevents/NPCStoryModel.h"

#include <nlohmann/json.hpp>

#include "core/CallTrace.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/json/Json.h"
#include "engine/text/Strings.h"
#include "restaurant/ICookBookVO.h"
#include "restaurant/INpcItem.h"
#include "sceneevents/INpcStoryAnswerLangVO.h"
#include "sceneevents/INpcStoryDialogLangVO.h"
#include "sceneevents/INpcStoryGreetLangVO.h"
#include "sceneevents/ISceneEventVO.h"
#include "sceneevents/NPCStoryViewLogic.h"
#include "sceneevents/NPCStoryViewLogicData.h"
#include "ui/ViewManager.h"

namespace {
// AddTodayAnswerNum and GetTodayAnswerNum both go through this, so the days they compare are made
// the same way.
int NpcStoryToday() { return engine::Strings::ToInt(Orv::TimeManager::GetTodayDayID()); }
}  // namespace

// ---- rows and record ----

const std::vector<ItemVO>& INPCStoryDialogueVO::getReward() const {
  // The text is parsed on the first call and kept in _reward; a row without reward text is never
  // parsed. The returned reference points into the row, so it must not outlive it.
  if (Rewards.empty()) return _reward;
  if (_reward.empty()) _reward = ISceneEventVO::ParseRewards(Rewards);
  return _reward;
}

// Character 3, story 2, stage 1 gives "3_2_1". The separators matter: without them story 1 stage
// 12 and story 11 stage 2 would share a key.
std::string INPCStoryDialogueVO::StageKey(int characterID, int storyID, int stageID) {
  return std::to_string(characterID) + "_" + std::to_string(storyID) + "_" + std::to_string(stageID);
}

std::string INPCStoryDialogueVO::StageKey() const { return StageKey(CharacterID, StoryID, StoryStage); }

const std::vector<ItemVO>& INPCStoryAnswerVO::getReward() const {
  if (Reward.empty()) return _reward;
  if (_reward.empty()) _reward = ISceneEventVO::ParseRewards(Reward);
  return _reward;
}

std::string UserStoryVO::ToJson() const {
  engine::json::Value o = engine::json::Value::object();
  engine::json::Value dic = engine::json::Value::object();
  // JSON object keys are strings, so the NPC id is written as text and parsed back to a number on
  // loading.
  for (const auto& [npc, entry] : npcCompleteDialogueDic) dic[std::to_string(npc)] = entry;
  o["npcCompleteDialogueDic"] = std::move(dic);
  o["answerID"] = answerID;
  o["todayAnswerNum"] = todayAnswerNum;
  return engine::json::Dump(o);
}

namespace {
// Fills a local list first, so one element that is not an integer leaves out untouched.
bool NpcStoryIntList(const engine::json::Value& v, std::vector<int32_t>& out) {
  if (!v.is_array()) return false;
  std::vector<int32_t> list;
  for (const auto& e : v) {
    if (!e.is_number_integer()) return false;
    list.push_back(e.get<int32_t>());
  }
  out = std::move(list);
  return true;
}
}  // namespace

// False means the text is not JSON or not an object, and then no member has changed. Otherwise
// each member is judged alone: a missing or malformed one keeps its value while the others are
// still taken.
bool UserStoryVO::FromJsonOverwrite(const std::string& text) {
  engine::json::Value o;
  if (!engine::json::TryParse(text, o, "USER_NPC_STORY_KEY")) return false;
  if (!o.is_object()) {
    engine::Debug::LogError("UserStoryVO: the saved text of USER_NPC_STORY_KEY is not an object");
    return false;
  }
  auto warn = [](const char* member) {
    engine::Debug::LogWarning(std::string("UserStoryVO: USER_NPC_STORY_KEY member ") + member +
                              " has the wrong form and is kept as it was");
  };
  if (o.contains("npcCompleteDialogueDic")) {
    const engine::json::Value& d = o["npcCompleteDialogueDic"];
    if (!d.is_object()) warn("npcCompleteDialogueDic");
    else {
      // The new map replaces the old one whole, so NPCs absent from the text disappear. A bad
      // entry is skipped alone: {"3":[1,2],"4":"x"} loads NPC 3 and drops NPC 4.
      std::map<int32_t, std::vector<int32_t>> dic;
      for (auto it = d.begin(); it != d.end(); ++it) {
        int32_t npc = 0;
        std::vector<int32_t> entry;
        if (!engine::Strings::TryParse(it.key(), npc) || !NpcStoryIntList(it.value(), entry)) {
          warn("npcCompleteDialogueDic");
          continue;
        }
        dic[npc] = std::move(entry);
      }
      npcCompleteDialogueDic = std::move(dic);
    }
  }
  if (o.contains("answerID")) {
    if (o["answerID"].is_number_integer()) answerID = o["answerID"].get<int32_t>();
    else warn("answerID");
  }
  if (o.contains("todayAnswerNum") && !NpcStoryIntList(o["todayAnswerNum"], todayAnswerNum)) warn("todayAnswerNum");
  return true;
}

// ---- model ----

void NPCStoryModel::InitModel() {
  Orv::CallTrace::Record("NPCStoryModel.InitModel");
  // Starting from defaults means a missing, empty or unreadable save gives fresh progress.
  // _NPCDialogStateDic is not reset here.
  userNPCStoryVO = UserStoryVO();
  const std::optional<std::string> saved = GetItem(userNPCStoryKey);
  if (saved && !saved->empty()) {
    UserStoryVO read;
    if (read.FromJsonOverwrite(*saved)) userNPCStoryVO = std::move(read);
  }
  UpdateNPCStoryDialogue();
  UpdateNPCStoryAnswer();
  UpdateNPCStoryGreet();
}

void NPCStoryModel::SaveUserData() { SaveItem(userNPCStoryKey, userNPCStoryVO.ToJson()); }

void NPCStoryModel::UpdateNPCStoryDialogue() {
  if (!npcStoryDialogueVODic2.empty()) return;
  for (const INPCStoryDialogueVO& row : StaticDataManager::GetInstance().NPCStoryDislogueList.list) {
    if (row.StoryID < 1 || row.StoryStage < 1) {
      // Finishing such a stage could not be recorded: it would pay again at every opening.
      engine::Debug::LogError("NpcStory: row " + std::to_string(row.ID) + " has story " + std::to_string(row.StoryID) +
                              " stage " + std::to_string(row.StoryStage) +
                              "; stories and stages count from 1, the row is left out");
      continue;
    }
    // Rows that share a key are appended in table order, and that is the order of the stage's
    // lines.
    npcStoryDialogueVODic2[row.StageKey()].push_back(row);
  }
}

void NPCStoryModel::UpdateNPCStoryAnswer() {
  if (!npcStoryAnswerVODic.empty()) return;
  // Should an ID occur twice in the table, the later row wins.
  for (const INPCStoryAnswerVO& row : StaticDataManager::GetInstance().NPCStoryAnswerList.list)
    npcStoryAnswerVODic[row.ID] = row;
}

void NPCStoryModel::UpdateNPCStoryGreet() {
  if (!npcStoryGreetVODic.empty()) return;
  for (const INPCStoryGreetVO& row : StaticDataManager::GetInstance().NPCStoryGreetList.list)
    npcStoryGreetVODic[row.CharacterID].push_back(row);
}

std::array<bool, 3> NPCStoryModel::_NpcStoryBtnShow() {
  const std::string value = StaticDataManager::GetInstance().getConfigConstant("NpcStoryBtnConfig").value_or("0;1;1");
  std::vector<std::string> pieces = engine::Strings::Split(value, ';');
  // Only a piece that is exactly "1" switches its action on: "1;0;1" allows dialogue and quiz but
  // not feeding.
  if (pieces.size() != 3) pieces = {"0", "1", "1"};
  return {pieces[0] == "1", pieces[1] == "1", pieces[2] == "1"};
}

std::string NPCStoryModel::GetNpcRandomGreetStr(int characterID) {
  auto it = npcStoryGreetVODic.find(characterID);
  if (it == npcStoryGreetVODic.end() || it->second.empty()) return kNoGreeting;
  // Range is used here with its upper end excluded: 3 greetings give index 0, 1 or 2.
  const int n = static_cast<int>(it->second.size());
  return it->second[static_cast<size_t>(engine::Random::Range(0, n))].key;
}

const std::vector<INPCStoryDialogueVO>* NPCStoryModel::GetNPCStoryDialogueVO(int npcID) {
  if (!_NpcStoryBtnShow()[0]) return nullptr;
  UpdateNPCStoryDialogue();
  if (isNpcAlreadyDialog(npcID)) return nullptr;
  auto it = userNPCStoryVO.npcCompleteDialogueDic.find(npcID);
  // An NPC without a usable pair is set to {0, 0} and saved, so this look-up can write the
  // progress. The reads of done[0] and done[1] below depend on the pair having two elements.
  if (it == userNPCStoryVO.npcCompleteDialogueDic.end() || it->second.size() != 2) SaveNPCStoryDialog(npcID, 0, 0);
  const std::vector<int32_t>& done = userNPCStoryVO.npcCompleteDialogueDic[npcID];
  // The next stage of the current story comes first, then stage 1 of the next story. After {1, 3}
  // it tries story 1 stage 4, then story 2 stage 1. A new NPC at {0, 0} finds nothing in story 0,
  // whose rows are not indexed, and starts with story 1 stage 1.
  if (const auto* next = _GetStageStory(npcID, done[0], done[1] + 1)) return next;
  return _GetStageStory(npcID, done[0] + 1, 1);
}

const std::vector<INPCStoryDialogueVO>* NPCStoryModel::_GetStageStory(int npcID, int storyID, int stageID) const {
  auto it = npcStoryDialogueVODic2.find(INPCStoryDialogueVO::StageKey(npcID, storyID, stageID));
  return it == npcStoryDialogueVODic2.end() ? nullptr : &it->second;
}

const std::vector<INPCStoryDialogueVO>* NPCStoryModel::_GetNextStageStory(
    const std::map<int, std::map<int, std::vector<INPCStoryDialogueVO>>>& npcStory, int storyID, int stageID) {
  auto story = npcStory.find(storyID);
  if (story == npcStory.end()) return nullptr;
  auto stage = story->second.find(stageID);
  return stage == story->second.end() ? nullptr : &stage->second;
}

void NPCStoryModel::SaveNPCStoryDialog(int npcID, int storyID, int stageID) {
  // The new pair is stored without comparing it to the old, so passing a lower stage moves the NPC
  // back.
  userNPCStoryVO.npcCompleteDialogueDic[npcID] = {storyID, stageID};
  SaveUserData();
}

void NPCStoryModel::SaveNpcDialogRecord(int npcID, bool dialoged) { _NPCDialogStateDic[npcID] = dialoged; }

bool NPCStoryModel::isNpcAlreadyDialog(int npcID) const {
  auto it = _NPCDialogStateDic.find(npcID);
  return it != _NPCDialogStateDic.end() && it->second;
}

const INPCStoryAnswerVO* NPCStoryModel::GetRandomAnswerVO() {
  UpdateNPCStoryAnswer();
  const int n = static_cast<int>(npcStoryAnswerVODic.size());
  // The draw is an id from 1 to the number of questions, not a position in the map, so reaching
  // every question takes ids without gaps. A pending id above 0 replaces the draw. The drawn id is
  // not stored here; it becomes pending through SaveAnswerID.
  int k = engine::Random::Range(1, n + 1);
  if (userNPCStoryVO.answerID > 0) k = userNPCStoryVO.answerID;
  auto it = npcStoryAnswerVODic.find(k);
  if (it == npcStoryAnswerVODic.end()) it = npcStoryAnswerVODic.find(1);
  if (it == npcStoryAnswerVODic.end()) {
    // Without a question 1 the fallback has nothing to show; the first question by id serves.
    if (npcStoryAnswerVODic.empty()) return nullptr;
    engine::Debug::LogError("QuestionBank: no question " + std::to_string(k) + " and no question 1; question " +
                            std::to_string(npcStoryAnswerVODic.begin()->first) + " is shown");
    it = npcStoryAnswerVODic.begin();
  }
  return &it->second;
}

void NPCStoryModel::SaveAnswerID(int id) {
  userNPCStoryVO.answerID = id;
  SaveUserData();
}

// -1 is not above 0, so the next GetRandomAnswerVO draws again.
void NPCStoryModel::ResetAnswerID() { SaveAnswerID(-1); }

int NPCStoryModel::GetTodayAnswerNum() const {
  const std::vector<int32_t>& v = userNPCStoryVO.todayAnswerNum;
  // The pair is [day, count]. A pair from another day reads as 0 and stays stored until
  // AddTodayAnswerNum replaces it with {today, 1}.
  return v.size() == 2 && v[0] == NpcStoryToday() ? v[1] : 0;
}

void NPCStoryModel::AddTodayAnswerNum() {
  const int today = NpcStoryToday();
  std::vector<int32_t>& v = userNPCStoryVO.todayAnswerNum;
  if (v.size() == 2 && v[0] == today) ++v[1];
  else v = {today, 1};
  SaveUserData();
}

int NPCStoryModel::GetCanAnswerNum() const {
  const std::optional<std::string> limit = StaticDataManager::GetInstance().getConfigConstant("QuizCount");
  if (!limit) return 0;
  // A "QuizCount" of 3 with 2 answers today leaves 1.
  const int left = engine::Strings::ToInt(*limit) - GetTodayAnswerNum();
  return left < 0 ? 0 : left;
}

bool NPCStoryModel::IsCanAnswerNPC(int characterID) const {
  if (!_NpcStoryBtnShow()[2]) return false;
  // The character's first row decides; later rows for the same character are not looked at.
  for (const INpcItem& row : StoryDataManager::GetInstance().NpcMap.list)
    if (row.CharacterID == characterID) return row.IsCanQuiz();
  return false;
}

std::shared_ptr<NPCStoryViewLogicData> NPCStoryModel::_GetNPCStoryData() {
  auto data = std::make_shared<NPCStoryViewLogicData>();
  data->_characterID = 3;
  StaticDataManager& tables = StaticDataManager::GetInstance();
  // An id without a row is skipped, so the list can be shorter than two or empty.
  for (int cookBookId : {2, 3})
    if (const ICookBookVO* row = tables.GetICookBookVOByCookBookId(cookBookId)) data->cookbookVOList.push_back(row);
  return data;
}

void NPCStoryModel::ShowNPCStoryView(bool openEatView) {
  // StoryViewData is not cleared after use, so later calls open with it again until a caller
  // replaces it or sets it to null.
  std::shared_ptr<NPCStoryViewLogicData> data = StoryViewData ? StoryViewData : _GetNPCStoryData();
  engine::GameObject* view =
      Orv::ViewManager::Instance().ShowView<NPCStoryViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
  if (!openEatView || !view) return;
  if (NPCStoryViewLogic* logic = view->GetComponent<NPCStoryViewLogic>()) logic->OnClickEat();
}

void NPCStoryModel::Debug_ClearNPCStoryData() {
  // This run's lock in _NPCDialogStateDic stays, so an NPC that finished a stage this run still
  // offers nothing until the next run.
  userNPCStoryVO.npcCompleteDialogueDic.clear();
  SaveUserData();
}

void NPCStoryModel::Debug_ClearNPCStoryAnswerNum() {
  userNPCStoryVO.todayAnswerNum.clear();
  SaveUserData();
}
