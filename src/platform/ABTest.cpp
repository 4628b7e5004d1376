/*
 * Settles four experiment groups and loads the task table that follows from them. Init takes each
 * experiment in turn: a stored record wins, otherwise GetValuesByKey fetches the configuration
 * text and GetRandomValue picks a group from it, and the result is saved so that the next Init
 * reads it back instead of drawing again. Results live in static members shared by the whole
 * program. The task table is loaded last because its name comes from the task experiment.
 */
#include "platform/ABTest.h"

#include <algorithm>

#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "engine/base/Random.h"
#include "engine/base/Singleton.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"
#include "platform/ABTestManager.h"
#include "platform/ABTestModel.h"
#include "platform/AnalyticInit.h"
#include "seasonevents/SignInModel.h"
#include "tasks/taskline/ITownTaskVO.h"

namespace {
using engine::Strings::Split;
using Record = std::vector<std::optional<std::string>>;

std::optional<Record> Stored(const char* key) {
  ABTestModel* m = ABTest::abTestModel();
  if (!m) return std::nullopt;
  std::optional<Record> r = m->GetValueABTestByKey(key);
  if (!r || r->size() < 2) return std::nullopt;  // a short record is drawn again
  return r;
}

// Without a model the draw lives only in the static members, and a later Init draws again.
void Save(const char* key, Record value) {
  if (ABTestModel* m = ABTest::abTestModel()) m->SaveUserABTestByKey(key, value);
}
}  // namespace

// The pointer is borrowed from ObjectManager, and null means that ObjectManager does not exist yet
// or holds no model.
ABTestModel* ABTest::abTestModel() {
  if (!engine::Singleton<ObjectManager>::Exists()) return nullptr;
  return ObjectManager::GetInstance().abTestModel.get();
}

std::optional<std::vector<std::string>> ABTest::GetRandomValue(const std::string& key, const std::string& value,
                                                               std::string& groupName) {
  groupName.clear();
  if (value.empty() || key.empty()) return std::nullopt;
  const std::vector<std::string> parts = Split(value, '|');
  // A text without "|" has a default part but no groups, and gives no result even for an inactive
  // test.
  if (parts.size() == 1) return std::nullopt;
  if (!ABTestManager::IsActiveAbTestByKey(key)) {
    groupName = "default";
    return Split(parts[0], ';');
  }
  weightList.clear();
  for (size_t i = 1; i < parts.size(); ++i) {
    const std::vector<std::string> named = Split(parts[i], '#');
    if (named.size() < 2) continue;
    const std::vector<std::string> pieces = Split(named[1], ';');
    if (pieces.size() < 2) continue;
    int32_t weight = 0;
    if (!engine::Strings::TryParse(pieces[0], weight)) continue;  // a weight that is no integer: not a group
    // Widened to 64 bits before multiplying, since a large 32-bit weight times 99 would overflow.
    // A higher weight improves the odds without deciding the pick: weight 2 with draw 30 scores 60
    // and loses to weight 1 with draw 80.
    const int64_t score = int64_t{weight} * engine::Random::Range(1, 100);
    // At most two values are kept, so "A#2;5;20;7" yields 5 and 20.
    std::vector<std::string> values = pieces.size() >= 3 ? std::vector<std::string>{pieces[1], pieces[2]}
                                                         : std::vector<std::string>{pieces[1]};
    weightList.push_back({std::move(values), {named[0], score}});
  }
  // No group left: no winner.
  if (weightList.empty()) return std::nullopt;
  // The sort has to be stable, or equal scores could come out in another order than the
  // configuration's.
  std::stable_sort(weightList.begin(), weightList.end(),
                   [](const Weighted& a, const Weighted& b) { return a.group.second > b.group.second; });
  groupName = weightList.front().group.first;
  return weightList.front().values;
}

std::optional<std::vector<std::string>> ABTest::GetValuesByKey(const std::string& key, std::string& groupName) {
  const std::optional<std::string> value = StaticDataManager::GetInstance().getConfigConstant(key);
  // A missing constant also clears the name, so the caller cannot mistake an older group for this
  // result.
  if (!value) {
    groupName.clear();
    return std::nullopt;
  }
  return GetRandomValue(key, *value, groupName);
}

void ABTest::Init() {
  randomReady = true;
  weightList.clear();
  if (engine::Singleton<ObjectManager>::Exists()) ObjectManager::GetInstance().signInModel->RemoveEnterLevel();

  if (auto r = Stored(SignInLevel)) {
    signInLevel = engine::Strings::ToInt((*r)[0].value_or(""));
    signLevelTag = (*r)[1].value_or("");
  } else {
    std::string group;
    const auto drawn = GetValuesByKey(SignInLevel, group);
    // This experiment reads the second value, so a group with one value is neither used nor saved;
    // the sign-in type below reads the first.
    if (drawn && drawn->size() >= 2) {
      signInLevel = engine::Strings::ToInt((*drawn)[1]);
      signLevelTag = group;
      Save(SignInLevel, {(*drawn)[1], group});
    }
  }

  if (auto r = Stored(SignInType)) {
    signInType = engine::Strings::ToInt((*r)[0].value_or(""));
    signTypeTag = (*r)[1].value_or("");
  } else {
    std::string group;
    const auto drawn = GetValuesByKey(SignInType, group);
    if (drawn && !drawn->empty()) {
      signInType = engine::Strings::ToInt((*drawn)[0]);
      signTypeTag = group;
      Save(SignInType, {(*drawn)[0], group});
    }
  }

  std::vector<std::string> levelValues;
  if (auto r = Stored(LevelTest)) {
    stageTag = (*r)[1].value_or("");
    levelValues = Split((*r)[0].value_or(""), ';');
  } else {
    std::string group;
    if (auto drawn = GetValuesByKey(LevelTest, group)) levelValues = std::move(*drawn);
    stageTag = group;
  }
  AnalyticInit::OnUserSet("g_user_stage_type", stageTag);
  // The level files keep their names whatever the group's values say.
  if (levelValues.size() >= 2) Save(LevelTest, {stageName() + ";" + gamePlayName(), stageTag});

  if (auto r = Stored(TaskTest)) {
    taskName = (*r)[0].value_or("");
    taskTag = (*r)[1].value_or("");
  } else {
    std::string group;
    const auto drawn = GetValuesByKey(TaskTest, group);
    if (drawn && !drawn->empty()) {
      if (GameConst::GAME_TYPE == GameConstType::SUB) {
        taskName = (*drawn)[0];
        taskTag = group;
      } else {
        taskName = "Task";
      }
      // An empty tag is saved as an absent second element, not left out: the record keeps its
      // length of two, which Stored demands, and reads back as an empty tag.
      Save(TaskTest, {taskName, taskTag.empty() ? std::optional<std::string>() : std::optional<std::string>(taskTag)});
    }
  }

  auto& tasks = StaticDataManager::GetInstance().TaskMap;
  tasks.list.clear();
  tasks.InitMap();
  StaticDataManager::GetInstance().LoadStaticList(taskName, tasks);
}

// Clears only the static members. Records already saved in the model stay, so an Init after this
// restores the same groups from them.
void ABTest::Reset() {
  signInLevel = 0;
  signInType = 0;
  taskName.clear();
  stageTag.clear();
  taskTag.clear();
  signLevelTag.clear();
  signTypeTag.clear();
  weightList.clear();
  randomReady = false;
}
