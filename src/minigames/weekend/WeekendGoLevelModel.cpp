/*
 * Turns the event's text parameters into one saved record and answers the views' questions from
 * that record and the game clock. InitModel loads the record, InitNewActivityData fills in section
 * times, rewards and goals for a new period, and ClearOldActivityData blanks it. No running
 * section is stored: GetCurActivitySection derives it from the saved times on each call, and level
 * counting and the pop-up test for section 1 depend on it. The Section... helpers map section 2 or
 * 3 to its fields, and the methods that change the record through them finish with SaveUserPBData.
 */
#include "minigames/weekend/WeekendGoLevelModel.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "activities/ActivityTypeID.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/text/Strings.h"
#include "minigames/weekend/WeekendGOLevelActivityData.h"
#include "platform/AnalyticInit.h"
#include "player/ItemDataModel.h"
#include "restaurantevents/EventParams.h"

namespace {

// Gives 0 when the item model does not exist, so an analytic event can still be sent.
int WeekendItemCount(int id) {
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  return items ? items->GetItemNum(id) : 0;
}

void WeekendAnalytic(const engine::json::Value& params) {
  AnalyticInit::OnEvent("g_weekendActivity", engine::json::Dump(params));
}

}  // namespace

void WeekendGoLevelModel::InitData() {
  activityTypeId = ActivityTypeText(ActivityTypeID::WEEKEND_GO_LEVEL);
  isCycleActivity = true;
}

void WeekendGoLevelModel::InitModel() {
  ActivityBaseDataModel::InitModel();
  // The blank record comes first, so an empty or unreadable save leaves zeros and not the values
  // of an earlier load.
  userWeekendGoLevelVO = WeekendGoLevelVO();
  const std::string saved = GetItem(userWeekendGolevelKey).value_or("");
  if (saved.empty()) return;
  // Read into a separate object: a read that fails halfway then cannot leave a mix of old and new
  // fields in the live record.
  WeekendGoLevelVO read;
  if (read.FromJsonOverwrite(saved)) {
    userWeekendGoLevelVO = std::move(read);
  } else {
    // Nothing is written here, so the unreadable text stays in storage until the next save
    // replaces it.
    engine::Debug::LogError("WeekendGoLevelModel: the saved record " + userWeekendGolevelKey +
                            " is not readable; a new record is started");
  }
}

// Without a parameter object the record keeps its former times and goals and nothing is saved.
void WeekendGoLevelModel::InitNewActivityData() {
  const auto& params = activityDataVo.parameters;
  if (!params || !params->is_object()) return;
  WeekendGOLevelActivityData config;
  // A key that is absent leaves the config's own default in place; a key that is present replaces
  // it, even with an empty text.
  const auto take = [&](const char* key, std::string& field) {
    if (params->contains(key)) field = EventParams::Text(activityDataVo, key);
  };
  take("duration", config.duration);
  take("stageParam1", config.stageParam1);
  take("stageParam2_1", config.stageParam2_1);
  take("stageParam2_2", config.stageParam2_2);
  take("stageParam2_3", config.stageParam2_3);
  take("stageParam3_1", config.stageParam3_1);
  take("stageParam3_2", config.stageParam3_2);
  take("stageParam3_3", config.stageParam3_3);

  // The three lengths are whole seconds (64-bit); a missing or unreadable one makes its section empty
  // rather than leaving the event without an end.
  int64_t lengths[3] = {0, 0, 0};
  const std::vector<std::string> fields = engine::Strings::Split(config.duration, ';');
  for (size_t i = 0; i < 3 && i < fields.size(); ++i)
    if (!engine::Strings::TryParse(engine::Strings::Trim(fields[i]), lengths[i])) {
      engine::Debug::LogError("WeekendGoLevelModel: duration \"" + config.duration + "\" has no whole number of seconds "
                              "for section " + std::to_string(i + 1) + "; it lasts 0");
      // Whatever the failed parse left is dropped. With length 0 the section starts and ends at
      // the same second, so GetCurActivitySection can never match it.
      lengths[i] = 0;
    }
  if (fields.size() < 3)
    engine::Debug::LogError("WeekendGoLevelModel: duration \"" + config.duration + "\" gives fewer than three sections");
  // Each start is the previous start plus a length: begin 1000 with "3600;7200;7200" gives 4600
  // for section 2, 11800 for section 3 and 19000 for the end. Counts, claims and flags are not
  // touched here; ClearOldActivityData resets those.
  WeekendGoLevelVO& r = userWeekendGoLevelVO;
  r.activityTime_start_S1 = activityDataVo.beginTime;
  r.activityTime_start_S2 = r.activityTime_start_S1 + lengths[0];
  r.activityTime_start_S3 = r.activityTime_start_S2 + lengths[1];
  r.activityTime_end = r.activityTime_start_S3 + lengths[2];
  r.preHotRewardList = GetItemVOList(config.stageParam1);
  r.FristSectionConfigList = {GetASetionData(config.stageParam2_1), GetASetionData(config.stageParam2_2),
                              GetASetionData(config.stageParam2_3)};
  r.SecondSectionConfigList = {GetASetionData(config.stageParam3_1), GetASetionData(config.stageParam3_2),
                               GetASetionData(config.stageParam3_3)};
  SaveUserPBData();
}

void WeekendGoLevelModel::ClearOldActivityData() {
  ActivityBaseDataModel::ClearOldActivityData();
  // With all times back at 0 the clock falls in no section, so the event reads as not running
  // until new times are set.
  userWeekendGoLevelVO = WeekendGoLevelVO();
  SaveUserPBData();
}

void WeekendGoLevelModel::ActivityStartAnalytic_cycle() {
  engine::json::Value p = engine::json::Value::object();
  p["weekendActivity_start"] = 1;
  p["weekendActivity_start_coin_num"] = WeekendItemCount(1001);
  p["weekendActivity_start_diamonds_num"] = WeekendItemCount(1004);
  WeekendAnalytic(p);
}

// Has to run before ClearOldActivityData, which zeroes both counts; the schedule sent is their
// sum, levels won beyond the last goal included.
void WeekendGoLevelModel::ActivityEndAnalytic_cycle() {
  engine::json::Value p = engine::json::Value::object();
  p["weekendActivity_end"] = 1;
  p["weekendActivity_end_coin_num"] = WeekendItemCount(1001);
  p["weekendActivity_end_diamonds_num"] = WeekendItemCount(1004);
  p["weekendActivity_end_schedule"] =
      userWeekendGoLevelVO.FristSectionPassStage + userWeekendGoLevelVO.SecondSectionPassStage;
  WeekendAnalytic(p);
}

void WeekendGoLevelModel::SaveUserPBData() {
  ActivityBaseDataModel::SaveUserPBData();
  // The base's data is saved in any case; the record is skipped only when it has no key to be
  // stored under.
  if (!userWeekendGolevelKey.empty()) SaveItem(userWeekendGolevelKey, userWeekendGoLevelVO.ToJson());
}

WeekendGoLevelSection WeekendGoLevelModel::GetCurActivitySection() const {
  using S = WeekendGoLevelSection;
  const int64_t now = Orv::TimeManager::GetTimeStamp(true);
  if (!StaticDataManager::GetInstance().IsLoadFinish()) return S::Section_pastDue;
  const WeekendGoLevelVO& r = userWeekendGoLevelVO;
  // Each section includes its first second and excludes its last bound, so at the exact moment of
  // activityTime_start_S2 section 2 runs and section 1 does not.
  if (r.activityTime_start_S1 <= now && now < r.activityTime_start_S2) return S::Section_1;
  if (r.activityTime_start_S2 <= now && now < r.activityTime_start_S3) return S::Section_2;
  if (r.activityTime_start_S3 <= now && now < r.activityTime_end) return S::Section_3;
  return S::Section_pastDue;
}

void WeekendGoLevelModel::AddWeekendGoLevelNum() {
  // In the warm-up or outside the period there is no counter, so the won level is neither counted
  // nor saved.
  int32_t* count = SectionPassStage(static_cast<int32_t>(GetCurActivitySection()));
  if (!count) return;
  ++*count;
  SaveUserPBData();
}

// Mind the names: the "Frist" fields belong to section 2 and the "Second" fields to section 3,
// since the warm-up is section 1 and has no goals.
const std::vector<ASectionData>* WeekendGoLevelModel::SectionGoals(int32_t section) const {
  if (section == 2) return &userWeekendGoLevelVO.FristSectionConfigList;
  if (section == 3) return &userWeekendGoLevelVO.SecondSectionConfigList;
  return nullptr;
}

// Points into the live record. The main view holds this pointer while open and so sees claims
// added by RecordClaimRewardIndex; a direct write through it must be followed by SaveUserPBData.
std::vector<int32_t>* WeekendGoLevelModel::SectionClaims(int32_t section) {
  if (section == 2) return &userWeekendGoLevelVO.FristSectionClaimList;
  if (section == 3) return &userWeekendGoLevelVO.SecondSectionClaimList;
  return nullptr;
}

const std::vector<int32_t>* WeekendGoLevelModel::SectionClaims(int32_t section) const {
  // The cast only reuses the lookup above; the list goes back as const, so nothing is changed
  // through it.
  return const_cast<WeekendGoLevelModel*>(this)->SectionClaims(section);
}

int32_t* WeekendGoLevelModel::SectionPassStage(int32_t section) {
  if (section == 2) return &userWeekendGoLevelVO.FristSectionPassStage;
  if (section == 3) return &userWeekendGoLevelVO.SecondSectionPassStage;
  return nullptr;
}

int32_t WeekendGoLevelModel::SectionSeeStage(int32_t section) const {
  if (section == 2) return userWeekendGoLevelVO.FristSectionSeeStage;
  if (section == 3) return userWeekendGoLevelVO.SecondSectionSeeStage;
  return 0;
}

int64_t WeekendGoLevelModel::SectionEndTime(int32_t section) const {
  switch (section) {
    case 1: return userWeekendGoLevelVO.activityTime_start_S2;
    case 2: return userWeekendGoLevelVO.activityTime_start_S3;
    case 3: return userWeekendGoLevelVO.activityTime_end;
    default: return 0;
  }
}

// Claims hold positions in the goal list, not level counts. With goals at 3, 6 and 10 levels, 7
// won and claims {0}, the answer is 1; once 1 is claimed too it is -1, as 10 is not reached.
int32_t WeekendGoLevelModel::GetUnClaimSectionReward(int32_t section) const {
  const std::vector<ASectionData>* goals = SectionGoals(section);
  if (!goals) return -1;
  // Dereferenced without a test because SectionClaims knows the same two sections as SectionGoals,
  // which has just returned a list.
  const std::vector<int32_t>& claims = *SectionClaims(section);
  const int32_t passed =
      section == 2 ? userWeekendGoLevelVO.FristSectionPassStage : userWeekendGoLevelVO.SecondSectionPassStage;
  for (int32_t i = 0; i < static_cast<int32_t>(goals->size()); ++i)
    if (std::find(claims.begin(), claims.end(), i) == claims.end() && (*goals)[i].stage <= passed) return i;
  return -1;
}

bool WeekendGoLevelModel::CanPopWeekendGoLevelSectionView(int32_t section) const {
  const WeekendGoLevelVO& r = userWeekendGoLevelVO;
  switch (section) {
    case 1: {
      const int32_t running = static_cast<int32_t>(GetCurActivitySection());
      // During the warm-up, having been shown is enough to stop the pop-up. Once a counting
      // section runs, the hand-out flag is needed too, so a player who saw the warm-up gets the
      // view once more for the reward.
      if (running == 2 || running == 3) return !(r.AutoPopSection_1 && r.AutoPopSection_1_Claim);
      return !r.AutoPopSection_1;
    }
    case 2: return !r.AutoPopSection_2;
    case 3: return !r.AutoPopSection_3;
    default: return false;
  }
}

void WeekendGoLevelModel::RecordPopSectionView(int32_t section, bool saveSection1Claim) {
  WeekendGoLevelVO& r = userWeekendGoLevelVO;
  switch (section) {
    case 1:
      // Returns only when both flags stand: a view already shown must still be able to record the
      // hand-out later. The flags are only ever raised here, so passing false never takes a
      // hand-out back.
      if (r.AutoPopSection_1 && r.AutoPopSection_1_Claim) return;
      r.AutoPopSection_1 = true;
      if (saveSection1Claim) r.AutoPopSection_1_Claim = true;
      break;
    case 2:
      if (r.AutoPopSection_2) return;
      r.AutoPopSection_2 = true;
      break;
    case 3:
      if (r.AutoPopSection_3) return;
      r.AutoPopSection_3 = true;
      break;
    default: return;
  }
  SaveUserPBData();
}

// The main view stores the count it ends on, and its next opening starts the ruler from there.
// That count may be lower than the levels won, as the view stops at an unclaimed goal.
void WeekendGoLevelModel::RecordSectionSee(int32_t section, int32_t stage) {
  if (section == 2) userWeekendGoLevelVO.FristSectionSeeStage = stage;
  else if (section == 3) userWeekendGoLevelVO.SecondSectionSeeStage = stage;
  else return;
  SaveUserPBData();
}

// Pass an index just obtained from GetUnClaimSectionReward and record it once: the main view takes
// the list's size as the next goal's position, so a duplicate would make it skip one.
void WeekendGoLevelModel::RecordClaimRewardIndex(int32_t section, int32_t index) {
  std::vector<int32_t>* claims = SectionClaims(section);
  if (!claims) return;
  claims->push_back(index);
  SaveUserPBData();
}

// "1001;50|1004;5" gives two items, 50 of 1001 and 5 of 1004. Empty entries, as from a trailing
// "|", are passed over without a log line.
std::vector<ItemVO> WeekendGoLevelModel::GetItemVOList(std::string_view text) {
  std::vector<ItemVO> out;
  for (const std::string& entry : engine::Strings::Split(text, '|')) {
    const std::vector<std::string> parts = engine::Strings::Split(entry, ';');
    if (parts.size() != 2) {
      if (!entry.empty())
        engine::Debug::LogError("WeekendGoLevelModel: reward entry \"" + entry + "\" of \"" + std::string(text) +
                                "\" is not id;count; left out");
      continue;
    }
    out.emplace_back(EventParams::Int(parts[0]), EventParams::Int(parts[1]));
  }
  return out;
}

// The comma is the outer separator because the reward list uses "|" and ";" itself:
// "5,1001;100|1004;2" is a goal of 5 levels with two rewards.
ASectionData WeekendGoLevelModel::GetASetionData(std::string_view text) {
  ASectionData goal;
  const std::vector<std::string> parts = engine::Strings::Split(text, ',');
  if (parts.size() != 2) {
    engine::Debug::LogError("WeekendGoLevelModel: goal \"" + std::string(text) +
                            "\" is not levels,rewards; a goal of 1 level without reward is used");
    // The main view marks a reached goal without rewards as claimed and opens no chest for it.
    return goal;
  }
  goal.stage = EventParams::Int(parts[0]);
  goal.rewardList = GetItemVOList(parts[1]);
  return goal;
}

// The section keeps running on its saved times, so counting starts again from 0 and each section's
// view is due to pop up once more.
void WeekendGoLevelModel::Debug_ClearWeekGoLevelData() {
  WeekendGoLevelVO& r = userWeekendGoLevelVO;
  r.FristSectionPassStage = r.SecondSectionPassStage = 0;
  r.FristSectionSeeStage = r.SecondSectionSeeStage = 0;
  r.FristSectionClaimList = {};
  r.SecondSectionClaimList = {};
  r.AutoPopSection_1 = r.AutoPopSection_2 = r.AutoPopSection_3 = r.AutoPopSection_1_Claim = false;
  SaveUserPBData();
}
