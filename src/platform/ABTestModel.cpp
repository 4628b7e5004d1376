#include "platform/ABTestModel.h"

#include <nlohmann/json.hpp>

#include "core/CallTrace.h"
#include "engine/json/Json.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"
#include "platform/ABTestManager.h"
#include "platform/AnalyticInit.h"

namespace {
constexpr ABExpInfo kInfo[kABExpCount] = {
    {"cosplay", "USER_ABTEST_MAIN_VALUE", "COSPLAY_ABTEST_KEY", "COSPLAY_ABTEST_SERVER_KEY", "CosplayTestConfig",
     "CosplayTest", '|', "g_cosplay_test"},
    {"condition", "CONDITION_ABTEST_KEY", "CONDITION_ABTEST_TAG_KEY", "CONDITION_ABTEST_SERVER_KEY",
     "ConditonTestConfig", "ConditonTest", '|', "g_condition_test"},
    {"next", "NEXT_ABTEST_KEY", nullptr, "NEXT_ABTEST_SERVER_KEY", "NextOpen", "NextOpenTest", '|',
     "g_functionNext_test"},
    {"task event", "TASK_EVENT_ABTEST_KEY", nullptr, "TASK_EVENT_ABTEST_SERVER_KEY", "TaskEventTestConfig",
     "TaskEventTest", '|', "g_eventTask_test"},
    {"activity", "ACTIVITY_ABTEST_KEY", nullptr, "ACTIVITY_ABTEST_SERVER_KEY", "ActivityTestConfig", "ActivityTest",
     '|', "g_activity_test"},
    {"stage", "STAGE_ABTEST_KEY", "STAGE_ABTEST_TAG_KEY", "STAGE_ABTEST_SERVER_KEY", "LevelTestOnline",
     "LevelGlobalTest", '|', "g_level_test"},
    {"local turntable", "LOCALTURNTABLE_ABTEST_KEY", "LOCALTURNTABLE_ABTEST_TAG_KEY",
     "LOCALTURNTABLE_ABTEST_SERVER_KEY", "LocalTurntableTestConfig", "LocalTurntableTest", '|',
     "g_localTurntable_test"},
    {"shop 1", "SHOP_ABTEST_KEY", nullptr, "SHOP_ABTEST_SERVER_KEY", "ShopABTestConfig1", "ShopABTest1", ';',
     "g_shop_ABtest1"},
    {"shop 2", "SHOP_ABTEST_TWO_KEY", nullptr, "SHOP_ABTEST_TWO_SERVER_KEY", "ShopABTestConfig2", "ShopABTest2", ';',
     "g_shop_ABtest2"},
    {"shop UI", "SHOP_UI_ABTEST_KEY", nullptr, "SHOP_UI_ABTEST_SERVER_KEY", "ShopUITestConfig", "ShopUITest", '|',
     "g_user_shopui_test"},
    {"challenge", "CHALLENGE_ABTEST_KEY", nullptr, "CHALLENGE_ABTEST_SERVER_KEY", "ChallengeTestConfig",
     "LocalChallenge", ';', "g_user_challenge"},
    {"incentive adverts", "INCENTIVES_AD_ABTEST_KEY", nullptr, "INCENTIVES_AD_ABTEST_SERVER_KEY",
     "IncentivesADTestConfig", "IncentivesADTest", '|', "g_user_IncentivesAD_test"},
    {"activity reward", "ACTIVITY_REWARD_ABTEST_KEY", nullptr, "ACTIVITY_REWARD_ABTEST_SERVER_KEY",
     "ActivityRewardABTestConfig", "ActivityRewardABTest", '|', "g_user_ActivityReward_test"},
};

// The order in which the loading step reads the stored values (challenge before shop UI).
constexpr ABExp kLoadOrder[] = {ABExp::Cosplay, ABExp::Condition,     ABExp::Next,           ABExp::TaskEvent,
                                ABExp::Activity, ABExp::Stage,        ABExp::LocalTurntable, ABExp::Shop1,
                                ABExp::Shop2,    ABExp::Challenge,    ABExp::ShopUI,         ABExp::IncentivesAD,
                                ABExp::ActivityReward};
}  // namespace

const ABExpInfo& ABExpOf(ABExp e) { return kInfo[static_cast<size_t>(e)]; }

void ABTestModel::InitModel() {
  Orv::CallTrace::Record("ABTestModel.InitModel");
  values_.fill("");
  tags_.fill(0);
  userABTestSubConfig.emplace();
  const std::optional<std::string> early = GetItem(userABTestKey);
  engine::json::Value parsed;
  if (early && !early->empty() && engine::json::TryParse(*early, parsed, "USER_ABTEST_KEY") && parsed.is_object()) {
    for (const auto& [name, list] : parsed.items()) {
      EarlyRecord record;
      if (list.is_array())
        for (const auto& v : list) record.push_back(v.is_string() ? std::optional<std::string>(v.get<std::string>()) : std::nullopt);
      (*userABTestSubConfig)[name] = std::move(record);
    }
  }
  for (ABExp e : kLoadOrder) {
    const ABExpInfo& info = ABExpOf(e);
    const std::optional<std::string> stored = GetItem(info.localKey);
    if (stored && !stored->empty()) values_[Index(e)] = *stored;
    if (!info.tagKey) continue;
    const std::optional<std::string> tag = GetItem(info.tagKey);
    if (tag && !tag->empty()) tags_[Index(e)] = engine::Strings::ToInt(*tag);
  }
  ABTestManager::Instance().UpdateDataConfigForABTest();
}

void ABTestModel::SetValue(ABExp e, const std::string& value) {
  const ABExpInfo& info = ABExpOf(e);
  values_[Index(e)] = value;
  if (!info.tagKey) {
    AnalyticInit::OnUserSet(info.userProperty, value);
    SaveItem(info.localKey, value);
    return;
  }
  SaveItem(info.localKey, value);
  const std::vector<std::string> parts = engine::Strings::Split(value, ';');
  if (!parts.empty()) SetTag(e, engine::Strings::ToInt(parts[0]));
}

void ABTestModel::SetTag(ABExp e, int32_t tag) {
  const ABExpInfo& info = ABExpOf(e);
  if (!info.tagKey) return;
  tags_[Index(e)] = tag;
  AnalyticInit::OnUserSet(info.userProperty, tag);
  SaveItem(info.tagKey, engine::NumberFormat::ToString(tag));
}

std::optional<std::vector<std::optional<std::string>>> ABTestModel::GetValueABTestByKey(const std::string& key) const {
  if (!userABTestSubConfig) return std::nullopt;
  const EarlyRecord* r = userABTestSubConfig->get(key);
  if (!r) return std::nullopt;
  return *r;
}

void ABTestModel::SaveUserABTestByKey(const std::string& key, const std::vector<std::optional<std::string>>& value) {
  if (!userABTestSubConfig) return;
  userABTestSubConfig->insert_or_assign(key, value);
  SaveUserABTestData();
}

void ABTestModel::SaveUserABTestData() {
  if (!userABTestSubConfig) return;
  engine::json::Value dic = engine::json::Value::object();
  for (const auto& [name, record] : *userABTestSubConfig) {
    engine::json::Value list = engine::json::Value::array();
    for (const auto& v : record) list.push_back(v ? engine::json::Value(*v) : engine::json::Value(nullptr));
    dic[name] = std::move(list);
  }
  SaveItem(userABTestKey, engine::json::Dump(dic));
}
