/*
 * Gives experiments their group values, applies the data changes that belong to them and keeps
 * four of them in step with the server. Draw fills an empty value from the remote configuration or
 * a local constant, and Apply calls Draw and then loads the tables the group names. Values are
 * held by the ABTestModel, with a few members standing in while there is no model. An empty value
 * means throughout that no group is known.
 */
#include "platform/ABTestManager.h"

#include "core/ConditionCtrl.h"
#include "core/IConfigConstant.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Singleton.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"
#include "platform/SDKManager.h"
#include "results/IStarBoxVO.h"
#include "server/ServerManager.h"
#include "tasks/taskline/ITownTaskVO.h"

namespace {
using engine::Strings::Split;

// Applying, syncing and saving all loop over this one list, so an experiment added here joins all
// three.
constexpr ABExp kSynchronised[] = {ABExp::ShopUI, ABExp::IncentivesAD, ABExp::ActivityReward, ABExp::Challenge};

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
}  // namespace

ABTestManager& ABTestManager::Instance() { return engine::Singleton<ABTestManager>::Instance(); }

ABTestModel* ABTestManager::Model() {
  if (!engine::Singleton<ObjectManager>::Exists()) return nullptr;
  return ObjectManager::GetInstance().abTestModel.get();
}

std::string ABTestManager::Value(ABExp e) const {
  const ABTestModel* m = Model();
  return m ? m->Value(e) : std::string();
}

void ABTestManager::SetValue(ABExp e, const std::string& value) {
  if (ABTestModel* m = Model()) m->SetValue(e, value);
}

// A value already present is kept, which makes repeated calls harmless. The local constant is
// tried only when the remote configuration has no entry at all; an entry with an empty text still
// counts as found.
std::string ABTestManager::Draw(ABExp e) {
  const ABExpInfo& info = ABExpOf(e);
  if (Value(e).empty()) {
    const auto& remote = SDKManager::Instance().gameConfig;
    if (const auto it = remote.find(info.remoteKey); it != remote.end()) {
      SetValue(e, it->second);  // taken whole: the remote side already chose the group
    } else {
      const std::optional<std::string> local = StaticDataManager::GetInstance().getConfigConstant(info.localConstant);
      if (local && !local->empty()) {
        const std::vector<std::string> candidates = Split(*local, info.separator);
        // The upper bound is exclusive: three candidates give an index from 0 to 2, each split
        // part being one candidate.
        SetValue(e, candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(candidates.size())))]);
      }
    }
  }
  // The two task event numbers are members outside the model, so they are parsed again on every
  // call, also when the value was settled earlier.
  if (e == ABExp::TaskEvent) ParseTaskEvent();
  return Value(e);
}

// "2;1" sets event group 2 and task group 1, while "3" sets the event group and leaves the task
// group as it was.
void ABTestManager::ParseTaskEvent() {
  const std::string value = Value(ABExp::TaskEvent);
  if (value.empty()) return;
  const std::vector<std::string> parts = Split(value, ';');
  mEventClassify = engine::Strings::ToInt(parts[0]);
  if (parts.size() > 1) mTaskClassify = engine::Strings::ToInt(parts[1]);
}

void ABTestManager::Apply(ABExp e) {
  // These two leave before Draw, so applying them never picks a group.
  if (e == ABExp::Cosplay || e == ABExp::Stage) return;
  const std::string value = Draw(e);
  // The task event goes on even when empty, because ApplyTaskEvent works from the member numbers
  // and not from this text.
  if (value.empty() && e != ABExp::TaskEvent) return;
  if (!value.empty()) engine::Debug::Log(std::string("ABTest ") + ABExpOf(e).name + " group: " + value);
  const std::vector<std::string> parts = Split(value, ';');
  switch (e) {
    case ABExp::Condition:
      if (parts.size() >= 2 && parts[0] != "0" && StartsWith(parts[1], "Condition"))
        ConditionCtrl::ReloadDataForABTest(parts[1]);
      break;
    case ABExp::LocalTurntable:
      if (parts[0] == "0") break;
      // Fewer than three parts is no complete group: nothing changes.
      if (parts.size() < 3) break;
      // Set before the table name is checked, so the condition changes even if the third part
      // names no "CoinBox" table.
      mWheelCondation = parts[1];
      if (StartsWith(parts[2], "CoinBox"))
        StaticDataManager::GetInstance().LoadStaticList(parts[2], StaticDataManager::GetInstance().StarBoxMap);
      break;
    case ABExp::TaskEvent:
      ApplyTaskEvent();
      break;
    default:
      break;
  }
}

// Uses the task group as an index into the "|" list: with group 1, "0;TaskA|1;TaskB" selects
// "1;TaskB" and loads TaskB into TaskMap. An index past the end changes nothing.
void ABTestManager::ApplyTaskEvent() {
  engine::Debug::Log("ABTest task event: event group " + engine::NumberFormat::ToString(mEventClassify));
  const std::string costs = StaticDataManager::GetInstance().getConfigConstant("TaskCostTest").value_or("");
  if (costs.empty()) return;
  const std::vector<std::string> entries = Split(costs, '|');
  // A negative task group names no entry: nothing changes.
  if (mTaskClassify < 0 || static_cast<size_t>(mTaskClassify) >= entries.size()) return;
  // Recorded before the checks below, so it names the chosen entry even when that entry loads no
  // table.
  mTaskTestConfig = entries[static_cast<size_t>(mTaskClassify)];
  engine::Debug::Log("ABTest task event: task entry " + mTaskTestConfig);
  const std::vector<std::string> entry = Split(mTaskTestConfig, ';');
  if (entry.size() < 2 || entry[0] == "0") return;
  StoryDataManager::GetInstance().LoadStoryStaticDataByPath(entry[1], StaticDataManager::GetInstance().TaskMap);
}

std::optional<std::string> ABTestManager::FromServer(ABExp e) const {
  return ServerManager::Instance().GetServerItem(ABExpOf(e).serverKey);
}

void ABTestManager::SaveToServer(ABExp e, const std::string& abTest) {
  ServerManager::Instance().SaveServerItem(ABExpOf(e).serverKey, abTest);
}

int ABTestManager::NumberOr(ABExp e, int whenEmpty) const {
  const std::string value = Value(e);
  return value.empty() ? whenEmpty : engine::Strings::ToInt(value);
}

int ABTestManager::GetConditionABTestTag() const { return Model() ? Model()->Tag(ABExp::Condition) : 0; }
int ABTestManager::GetStageABTestTag() const { return Model() ? Model()->Tag(ABExp::Stage) : 0; }
int ABTestManager::GetLocalTurntableABTestTag() const { return Model() ? Model()->Tag(ABExp::LocalTurntable) : 0; }
int ABTestManager::GetCosplayABTestTag() { return Model() ? Model()->Tag(ABExp::Cosplay) : 0; }
std::string ABTestManager::GetEventABTestValue() const { return engine::NumberFormat::ToString(int64_t{mEventClassify}); }
std::string ABTestManager::GetTaskABTestValue() const { return engine::NumberFormat::ToString(int64_t{mTaskClassify}); }

// Once a model exists it alone decides, and an empty value reads as 0; the member answers only
// without a model.
int ABTestManager::ChallengeABTestTag() {
  const ABTestModel* m = Model();
  if (!m) return challengeTag;
  const std::string& value = m->Value(ABExp::Challenge);
  return value.empty() ? 0 : engine::Strings::ToInt(value);
}

// Writes both places, so ChallengeABTestTag returns the new tag with or without a model.
void ABTestManager::SetChallengeABTestTag(int tag) {
  challengeTag = tag;
  if (ABTestModel* m = Model()) m->ForceValue(ABExp::Challenge, engine::NumberFormat::ToString(int64_t{tag}));
}

bool ABTestManager::GetNextState() {
  const ABTestModel* m = Model();
  if (!m) return nextState;
  return m->Value(ABExp::Next) == "1";
}

int ABTestManager::IncentivesADABTestTag() {
  const ABTestModel* m = Model();
  // Unlike the challenge tag, an empty value here falls back to the member and not to 0.
  if (!m || m->Value(ABExp::IncentivesAD).empty()) return incentivesADTag;
  return engine::Strings::ToInt(m->Value(ABExp::IncentivesAD));
}

void ABTestManager::UpdateDataConfigForABTest() {
  for (ABExp e : kSynchronised) Apply(e);
}

// The server wins where both sides have a value: server "2" against local "1" stores "2" and
// applies it. A value known only locally is sent up, and with both empty nothing happens.
void ABTestManager::SyncServerABTest() {
  ABTestManager& self = Instance();
  for (ABExp e : kSynchronised) {
    const std::string server = self.FromServer(e).value_or("");
    const std::string local = self.Value(e);
    if (!server.empty()) {
      if (server == local) continue;
      // Stored before Apply, because Apply runs Draw, which would pick a fresh group for an
      // experiment still empty here.
      self.SetValue(e, server);
      self.Apply(e);
    } else if (!local.empty()) {
      self.SaveToServer(e, local);
    }
  }
}

// Works in the other direction from SyncServerABTest: local values replace differing server ones,
// and an empty local value never overwrites the server's.
void ABTestManager::SaveABTestToServer() {
  ABTestManager& self = Instance();
  for (ABExp e : kSynchronised) {
    const std::string local = self.Value(e);
    if (!local.empty() && local != self.FromServer(e).value_or("")) self.SaveToServer(e, local);
  }
}

// The first row with the key decides. An unknown key counts as inactive, which makes
// ABTest::GetRandomValue answer with the default values.
bool ABTestManager::IsActiveAbTestByKey(const std::string& key) {
  for (const IConfigConstant& row : StaticDataManager::GetInstance().configConstant.list)
    if (row.key == key) return row.status;
  return false;
}
