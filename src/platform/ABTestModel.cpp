/*
 * Loads, changes and saves the player's experiment groups through one table of keys and two field
 * lookups, so the experiments share the same steps. InitModel fills the fields from the stored
 * items and has to run before the early groups can be read or changed. After that, SetValue and
 * SetTag update the field first, then save and report in the same call. The early groups take a
 * separate path: one dictionary, written back whole as a single JSON text.
 */
#include "platform/ABTestModel.h"

#include <nlohmann/json.hpp>

#include "core/CallTrace.h"
#include "engine/json/Json.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"
#include "platform/ABTestManager.h"
#include "platform/AnalyticInit.h"

namespace {
using M = ABTestModel;
// Indexed by the ABExp number, so the rows must stay in the enum's order; a swapped pair would
// still compile and mix up two experiments' keys. A row has a tag key exactly when TagField
// answers a field for that experiment.
constexpr ABExpInfo kInfo[kABExpCount] = {
    {"cosplay", M::cosplayABTestKey, M::cosplayABTestTagKey, M::CosplayABTestServerKey, "CosplayTestConfig",
     "CosplayTest", '|', "g_cosplay_test"},
    {"condition", M::conditionABTestKey, M::conditionABTestTagKey, M::ConditionABTestServerKey, "ConditonTestConfig",
     "ConditonTest", '|', "g_condition_test"},
    {"next", M::nextABTestKey, nullptr, M::NextABTestServerKey, "NextOpen", "NextOpenTest", '|', "g_functionNext_test"},
    {"task event", M::taskEventABTestKey, nullptr, M::TaskEventABTestServerKey, "TaskEventTestConfig", "TaskEventTest",
     '|', "g_eventTask_test"},
    {"activity", M::activityABTestKey, nullptr, M::ActivityABTestServerKey, "ActivityTestConfig", "ActivityTest", '|',
     "g_activity_test"},
    {"stage", M::StageABTestKey, M::StageABTestTagKey, M::StageABTestServerKey, "LevelTestOnline", "LevelGlobalTest",
     '|', "g_level_test"},
    {"local turntable", M::LocalTurntableABTestKey, M::LocalTurntableABTestTagKey, M::LocalTurntableABTestServerKey,
     "LocalTurntableTestConfig", "LocalTurntableTest", '|', "g_localTurntable_test"},
    {"shop 1", M::shopABTestKey, nullptr, M::ShopABTestServerKey, "ShopABTestConfig1", "ShopABTest1", ';',
     "g_shop_ABtest1"},
    {"shop 2", M::shopABTest2Key, nullptr, M::ShopABTest2ServerKey, "ShopABTestConfig2", "ShopABTest2", ';',
     "g_shop_ABtest2"},
    {"shop UI", M::ShopUIABTestKey, nullptr, M::ShopUIABTestServerKey, "ShopUITestConfig", "ShopUITest", '|',
     "g_user_shopui_test"},
    {"challenge", M::ChallengeABTestKey, nullptr, M::ChallengeABTestServerKey, "ChallengeTestConfig", "LocalChallenge",
     ';', "g_user_challenge"},
    {"incentive adverts", M::IncentivesADABTestKey, nullptr, M::IncentivesADABTestServerKey, "IncentivesADTestConfig",
     "IncentivesADTest", '|', "g_user_IncentivesAD_test"},
    {"activity reward", M::ActivityRewardABTestKey, nullptr, M::ActivityRewardABTestServerKey,
     "ActivityRewardABTestConfig", "ActivityRewardABTest", '|', "g_user_ActivityReward_test"},
};

// The order in which the loading step reads the stored values (challenge before shop UI).
constexpr ABExp kLoadOrder[] = {ABExp::Cosplay, ABExp::Condition,     ABExp::Next,           ABExp::TaskEvent,
                                ABExp::Activity, ABExp::Stage,        ABExp::LocalTurntable, ABExp::Shop1,
                                ABExp::Shop2,    ABExp::Challenge,    ABExp::ShopUI,         ABExp::IncentivesAD,
                                ABExp::ActivityReward};
}  // namespace

// The index is not range-checked: `e` must be one of the declared enumerators.
const ABExpInfo& ABExpOf(ABExp e) { return kInfo[static_cast<size_t>(e)]; }

// The switch has no default, which lets a compiler warn when a new enumerator lacks a case.
std::string& ABTestModel::ValueField(ABExp e) {
  switch (e) {
    case ABExp::Cosplay: return cosplayABTestConfig;
    case ABExp::Condition: return conditionABTestConfig;
    case ABExp::Next: return nextABTestConfig;
    case ABExp::TaskEvent: return taskEventABTestConfig;
    case ABExp::Activity: return activityABTestConfig;
    case ABExp::Stage: return StageABTestConfig;
    case ABExp::LocalTurntable: return localTurntableABTestConfig;
    case ABExp::Shop1: return shopABTestConfig;
    case ABExp::Shop2: return shopABTest2Config;
    case ABExp::ShopUI: return ShopUIABTestConfig;
    case ABExp::Challenge: return ChallengeABTestConfig;
    case ABExp::IncentivesAD: return IncentivesADABTestConfig;
    case ABExp::ActivityReward: return ActivityRewardABTestConfig;
  }
  // Reached only with a number outside the enum.
  return cosplayABTestConfig;
}

// Null means that the experiment keeps no group number. InitModel checks only the tag key before
// it dereferences this result, so a new tag key in the table needs a case here too.
int32_t* ABTestModel::TagField(ABExp e) {
  switch (e) {
    case ABExp::Cosplay: return &cosplayABTestTag;
    case ABExp::Condition: return &conditionABTestTag;
    case ABExp::Stage: return &stageABTestTag;
    case ABExp::LocalTurntable: return &localTurntableABTestTag;
    default: return nullptr;
  }
}

// The cast lets the const reader share the switch in ValueField; nothing is changed through it.
const std::string& ABTestModel::Value(ABExp e) const { return const_cast<ABTestModel*>(this)->ValueField(e); }

int32_t ABTestModel::Tag(ABExp e) const {
  const int32_t* tag = const_cast<ABTestModel*>(this)->TagField(e);
  return tag ? *tag : 0;
}

// The group number is left as it was, so for the four experiments that have one, Tag can differ
// from the forced text.
void ABTestModel::ForceValue(ABExp e, const std::string& value) { ValueField(e) = value; }

void ABTestModel::InitModel() {
  Orv::CallTrace::Record("ABTestModel.InitModel");
  // Clearing first means that a second run keeps no group from the earlier one when its stored
  // item is missing or empty.
  for (int i = 0; i < kABExpCount; ++i) {
    ValueField(static_cast<ABExp>(i)).clear();
    if (int32_t* tag = TagField(static_cast<ABExp>(i))) *tag = 0;
  }
  // Created before parsing, so a missing or unreadable text leaves an empty dictionary rather than
  // an absent one, and later saves still work.
  userABTestSubConfig.emplace();
  const std::optional<std::string> early = GetItem(userABTestKey);
  engine::json::Value parsed;
  if (early && !early->empty() && engine::json::TryParse(*early, parsed, "USER_ABTEST_KEY") && parsed.is_object()) {
    for (const auto& [name, list] : parsed.items()) {
      EarlyRecord record;
      // An element that is not a string becomes null but keeps its place: ["1", null] loads as a
      // record of two. An entry that is not an array gives an empty record.
      if (list.is_array())
        for (const auto& v : list) record.push_back(v.is_string() ? std::optional<std::string>(v.get<std::string>()) : std::nullopt);
      (*userABTestSubConfig)[name] = std::move(record);
    }
  }
  for (ABExp e : kLoadOrder) {
    const ABExpInfo& info = ABExpOf(e);
    const std::optional<std::string> stored = GetItem(info.localKey);
    // Written straight to the field, not through SetValue, which would save and report the value
    // again.
    if (stored && !stored->empty()) ValueField(e) = *stored;
    if (!info.tagKey) continue;
    const std::optional<std::string> tag = GetItem(info.tagKey);
    // The number comes from its own item and is not worked out again from the value.
    if (tag && !tag->empty()) *TagField(e) = engine::Strings::ToInt(*tag);
  }
  // Comes last because it works on the values loaded above.
  ABTestManager::Instance().UpdateDataConfigForABTest();
}

// The user property gets the text for experiments without a group number, and only the number for
// the others. With condition and "2;5", the text is saved whole, then SetTag stores 2 and reports
// 2 as g_condition_test.
void ABTestModel::SetValue(ABExp e, const std::string& value) {
  const ABExpInfo& info = ABExpOf(e);
  ValueField(e) = value;
  if (!info.tagKey) {
    AnalyticInit::OnUserSet(info.userProperty, value);
    SaveItem(info.localKey, value);
    return;
  }
  SaveItem(info.localKey, value);
  // This ";" divides the parts inside one value; the table's separator divides whole candidates
  // from each other.
  const std::vector<std::string> parts = engine::Strings::Split(value, ';');
  if (!parts.empty()) SetTag(e, engine::Strings::ToInt(parts[0]));
}

// Changes the number alone: the value text keeps its old first part. For the experiments without a
// number it does nothing.
void ABTestModel::SetTag(ABExp e, int32_t tag) {
  const ABExpInfo& info = ABExpOf(e);
  int32_t* field = TagField(e);
  if (!field) return;
  *field = tag;
  AnalyticInit::OnUserSet(info.userProperty, tag);
  SaveItem(info.tagKey, engine::NumberFormat::ToString(tag));
}

// No result means that the groups are not loaded or the name is unknown; a known name with an
// empty record answers an empty list. The caller gets a copy, so changes to it must come back
// through SaveUserABTestByKey.
std::optional<std::vector<std::optional<std::string>>> ABTestModel::GetValueABTestByKey(const std::string& key) const {
  if (!userABTestSubConfig) return std::nullopt;
  const EarlyRecord* r = userABTestSubConfig->get(key);
  if (!r) return std::nullopt;
  return *r;
}

void ABTestModel::SaveUserABTestByKey(const std::string& key, const std::vector<std::optional<std::string>>& value) {
  // Before InitModel the call is dropped. Saving then would replace the whole stored dictionary
  // with this one entry.
  if (!userABTestSubConfig) return;
  userABTestSubConfig->insert_or_assign(key, value);
  SaveUserABTestData();
}

void ABTestModel::SaveUserABTestData() {
  if (!userABTestSubConfig) return;
  engine::json::Value dic = engine::json::Value::object();
  for (const auto& [name, record] : *userABTestSubConfig) {
    engine::json::Value list = engine::json::Value::array();
    // A missing text is written as JSON null, not skipped, so that the later elements keep their
    // positions on the next load.
    for (const auto& v : record) list.push_back(v ? engine::json::Value(*v) : engine::json::Value(nullptr));
    dic[name] = std::move(list);
  }
  SaveItem(userABTestKey, engine::json::Dump(dic));
}
