/*
 * Runs the dining-car event: it starts or takes over a period, collects letters, trades them for
 * the pieces customers want and counts the customers served. Customers are saved as one JSON
 * record, while progress, letters and box states are server items tagged with the period's id, so
 * a change of id must rewrite them. Settings are parsed on first use and dropped when a new period
 * comes. A composing round changes letters, customers and progress together and then saves them;
 * served customers stay seated until they are replaced in a separate step.
 */
#include "restaurantevents/diningcar/DiningCarModel.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "activities/GiftViewSupport.h"
#include "core/ConditionCtrl.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Singleton.h"
#include "platform/AnalyticInit.h"
#include "platform/InfoReportSource.h"
#include "player/ItemDataModel.h"
#include "restaurantevents/EventParams.h"
#include "restaurantevents/diningcar/DiningCarViewLogic.h"
#include "restaurantevents/diningcar/IIcecreamVO.h"
#include "platform/ABTestManager.h"
#include "seasonevents/ExchangeModel.h"
#include "server/ServerManager.h"
#include "town/SimplePolygonTouchMono.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/CrossTools.h"

namespace {

using DiningJson = nlohmann::ordered_json;

// The per-language cost keys a row carries, beside "StageConfig" for English and the rest.
struct DiningStageColumn {
  // The parameter name and the row member holding the same text. One table serves both directions:
  // copying a row into a local period's parameters and finding a row's text by key. A new language
  // needs its entry here to take part in either.
  const char* key;
  std::string IIcecreamVO::*member;
};
const DiningStageColumn kDiningStageColumns[] = {
    {"StageConfig", &IIcecreamVO::StageConfig},         {"StageConfig_de", &IIcecreamVO::StageConfig_de},
    {"StageConfig_fr", &IIcecreamVO::StageConfig_fr},   {"StageConfig_ja", &IIcecreamVO::StageConfig_ja},
    {"StageConfig_es", &IIcecreamVO::StageConfig_es},   {"StageConfig_pt", &IIcecreamVO::StageConfig_pt},
    {"StageConfig_ru", &IIcecreamVO::StageConfig_ru},   {"StageConfig_it", &IIcecreamVO::StageConfig_it},
    {"StageConfig_idn", &IIcecreamVO::StageConfig_idn}, {"StageConfig_da", &IIcecreamVO::StageConfig_da},
    {"StageConfig_pl", &IIcecreamVO::StageConfig_pl},   {"StageConfig_cs", &IIcecreamVO::StageConfig_cs},
    {"StageConfig_no", &IIcecreamVO::StageConfig_no},   {"StageConfig_sv", &IIcecreamVO::StageConfig_sv},
};

std::string DiningRowStageText(const IIcecreamVO& row, const std::string& key) {
  for (const DiningStageColumn& c : kDiningStageColumns)
    if (key == c.key) return row.*c.member;
  // A language without a column ends here, and GetIceCreamNeedDic then falls back to the plain
  // "StageConfig".
  return "";
}

std::string DiningLangCode() { return GameConst::LanguageName(GameConst::GetLanguage()); }

int32_t DiningStage() { return GiftViewSupport::GiftDotLevel(); }

std::vector<int32_t> DiningJsonInts(const DiningJson& object, const char* key) {
  std::vector<int32_t> out;
  const auto it = object.find(key);
  if (it == object.end() || !it->is_array()) return out;
  // An element that is not an integer becomes 0 instead of being skipped, because the want lists
  // are matched by position and a gap would shift the later entries.
  for (const auto& v : *it) out.push_back(v.is_number_integer() ? v.get<int32_t>() : 0);
  return out;
}

int32_t DiningJsonInt(const DiningJson& object, const char* key) {
  const auto it = object.find(key);
  return it != object.end() && it->is_number_integer() ? it->get<int32_t>() : 0;
}

// Pairs "index,value" of a server item; `fields` already without the period id.
void DiningReadPairs(const std::vector<std::string>& fields, engine::OrderedDict<int32_t, int32_t>& out) {
  for (const std::string& field : fields) {
    const auto parts = EventParams::Split(field, ',');
    // A field that is not two whole numbers is passed over without touching the rest; if an index
    // occurs twice, the later value wins.
    if (parts.size() < 2) continue;
    const auto key = EventParams::TryInt(parts[0]);
    const auto value = EventParams::TryInt(parts[1]);
    if (key && value) out.insert_or_assign(*key, *value);
  }
}

// A pair item: "i,v;…" (without an id) for any period, else "<id>;i,v;…" for the held one.
void DiningReadPairItem(const ActivityDataVO& period, const std::string& stored,
                        engine::OrderedDict<int32_t, int32_t>& out) {
  // Cleared first, so an empty item or one from another period leaves no entries behind from an
  // earlier reading.
  out.clear();
  if (stored.empty()) return;
  const auto parts = EventParams::Split(stored, ';');
  // A comma in the first part shows that no id leads the item: "0,3;2,1" is read for whatever
  // period is held, while "A;0,3;2,1" counts only when A is the held id.
  if (parts[0].find(',') != std::string_view::npos) {
    DiningReadPairs(std::vector<std::string>(parts.begin(), parts.end()), out);
    return;
  }
  DiningReadPairs(EventParams::PeriodFields(period, stored), out);
}

std::string DiningPairItem(const ActivityDataVO& period, const engine::OrderedDict<int32_t, int32_t>& pairs) {
  // Without a period or without pairs the item is written as an empty text, not as a bare id;
  // DiningReadPairItem reads that back as no pairs.
  if (period.activitySoleId.empty() || pairs.empty()) return "";
  std::string value = period.activitySoleId;
  for (const auto& [key, v] : pairs) value += ";" + std::to_string(key) + "," + std::to_string(v);
  return value;
}

std::optional<int64_t> DiningIdNumber(const std::string& id) { return ActivityVO::IdNumber(id); }

}  // namespace

// The order in which the elements rank. DiningFlyRank turns it into a position, U being 0 and O
// being 4, and OnekeyCompose uses that to choose each seat's finishing piece.
const std::vector<IceCreamElement> DiningCarModel::IceCreamFlyList = {
    IceCreamElement::element_U, IceCreamElement::element_E, IceCreamElement::element_A, IceCreamElement::element_I,
    IceCreamElement::element_O};

// ---- customers

bool DiningCarNpcData::WantMet(size_t i) const {
  // A want missing from either list counts as 0, and a want below 1 is met from the start. Needing
  // 3 with 2 delivered is unmet; needing 3 with 3 delivered is met.
  const int32_t wanted = i < needNumList.size() ? needNumList[i] : 0;
  const int32_t delivered = i < haveNumList.size() ? haveNumList[i] : 0;
  return wanted < 1 || delivered >= wanted;
}

bool DiningCarNpcData::AllMet() const {
  // A customer without any wants counts as fully met, so ReplaceServedCustomers draws a new one
  // for that seat.
  for (size_t i = 0; i < needList.size(); ++i)
    if (!WantMet(i)) return false;
  return true;
}

std::string DiningCarModelDataVO::ToJson() const {
  DiningJson npcs = DiningJson::object();
  // JSON object keys are texts, so the seat number is written as one, and FromJson turns it back
  // with TryInt.
  for (const auto& [seat, n] : mNpcDic)
    npcs[std::to_string(seat)] = {{"nameId", n.nameId},
                                  {"needList", n.needList},
                                  {"needNumList", n.needNumList},
                                  {"haveNumList", n.haveNumList}};
  DiningJson out = {{"mNpcDic", npcs}, {"mNpcShowList", mNpcShowList}, {"mForceDisable", mForceDisable}};
  return out.dump();
}

std::optional<DiningCarModelDataVO> DiningCarModelDataVO::FromJson(const std::string& text) {
  // The last argument turns exceptions off: broken text gives a discarded value, which fails the
  // object test below like any other wrong type.
  const DiningJson json = DiningJson::parse(text, nullptr, false);
  if (!json.is_object()) {
    engine::Debug::LogError("DiningCarModel: the save KEY_DINING_CAR_DATA is not a record; starting without customers");
    return std::nullopt;
  }
  DiningCarModelDataVO vo;
  if (const auto npcs = json.find("mNpcDic"); npcs != json.end() && npcs->is_object())
    for (const auto& [key, n] : npcs->items()) {
      // One bad customer costs only its own seat; the others in the save are still read.
      const auto seat = EventParams::TryInt(key);
      if (!seat || !n.is_object()) {
        engine::Debug::LogError("DiningCarModel: the save KEY_DINING_CAR_DATA holds a customer \"" + key +
                                "\" that is not one; left out");
        continue;
      }
      DiningCarNpcData npc;
      npc.nameId = DiningJsonInt(n, "nameId");
      npc.needList = DiningJsonInts(n, "needList");
      npc.needNumList = DiningJsonInts(n, "needNumList");
      npc.haveNumList = DiningJsonInts(n, "haveNumList");
      // The lists go together; a short one would make a want without a count.
      const size_t wants = npc.needList.size();
      npc.needNumList.resize(wants, 0);
      npc.haveNumList.resize(wants, 0);
      vo.mNpcDic.insert_or_assign(*seat, std::move(npc));
    }
  vo.mNpcShowList = DiningJsonInts(json, "mNpcShowList");
  vo.mForceDisable = DiningJsonInt(json, "mForceDisable");
  return vo;
}

// ---- period and status

DiningCarModel::DiningCarModel() { ClearCaches(); }

DiningCarModel::~DiningCarModel() {
  // The bus may already be gone at shutdown, so it is asked for only while it exists. The two
  // removals have to mirror the two registrations in InitModel, otherwise a listener bound to a
  // destroyed model would stay behind.
  if (!listening_ || !engine::Singleton<Orv::EventManager>::Exists()) return;
  auto& bus = Orv::EventManager::Instance();
  bus.RemoveEventListener(CustomEvent::EventTypeVal::UploadCollectLetter, engine::Bind(this, &DiningCarModel::OnCollectLetter));
  bus.RemoveEventListener(UserEventType::SCENE_CLICK_EVENT, engine::Bind(this, &DiningCarModel::OnSceneClick));
}

void DiningCarModel::InitData() {
  activityTypeId = ActivityTypeText(ActivityTypeID::DINING_CAR);
  saveLocalMarkKey = "LocalActivityMark_dinner";
}

void DiningCarModel::InitModel() {
  // UpdateNpcData draws from this list, so it is filled before the base start-up and the
  // replacement below, either of which may need customers.
  m_NpcNameList = StaticDataManager::GetInstance().ActivityNPCNameList.list;
  ActivityBaseDataModel::InitModel();
  const std::string stored = GetItem(saveDataKey).value_or("");
  if (!stored.empty()) {
    // A record that cannot be read leaves modelDataVO as it was. Letters and boxes are still
    // loaded, since they come from server items and not from this record.
    if (auto record = DiningCarModelDataVO::FromJson(stored)) modelDataVO = std::move(*record);
    ReadOwnData();
    ReadBoxState();
    // A customer served while the screen closed before its replacement is replaced now.
    ReplaceServedCustomers(false);
  }
  // InitModel may run more than once; without this flag the handlers would be added again and one
  // collected letter could count twice.
  if (!listening_) {
    auto& bus = Orv::EventManager::Instance();
    bus.AddEventListener(CustomEvent::EventTypeVal::UploadCollectLetter, engine::Bind(this, &DiningCarModel::OnCollectLetter));
    bus.AddEventListener(UserEventType::SCENE_CLICK_EVENT, engine::Bind(this, &DiningCarModel::OnSceneClick));
    listening_ = true;
  }
}

ActivityStatus DiningCarModel::GetStatus(bool) {
  // The base status is asked for only once the condition holds. A failed condition also overwrites
  // the stored activityStatus, so code reading that field sees the event as closed too.
  if (!ConditionCtrl::GetConditionById(kCondition)) {
    activityStatus = ActivityStatus::NONE;
    return activityStatus;
  }
  return ActivityBaseDataModel::GetStatus(true);
}

bool DiningCarModel::CheckOpen() {
  if (ExchangeModel* exchange = ObjectManager::GetInstance().exchangeModel.get()) {
    const int32_t state = exchange->GetStatus();
    // The exchange event closes the dining car while it runs or shows, except in activity group 3.
    if ((state == 1 || state == 2) && ABTestManager::GetActivityTag() != 3) return false;
  }
  if (!ConditionCtrl::GetConditionById(kCondition)) return false;
  // This query can start the event: with no local mark set, the table's first row becomes the held
  // period before the status is read. The letter and scene-click handlers come through here as
  // well.
  if (GetOpenLocalMark() == 0) _InitLocalActivityData(0);
  const ActivityStatus s = GetStatus(true);
  return s == ActivityStatus::PLAYING || s == ActivityStatus::SHOW || s == ActivityStatus::REWARD;
}

void DiningCarModel::UpdateLocalMarkData(bool) {
  // The event runs in the activity group 2 only, which keeps its mark across days.
}

void DiningCarModel::SaveCurrentLocalMark() {
  if (HoldsPeriod() && GetOpenLocalMark() == 0) SetOpenLocalMark(1);
}

void DiningCarModel::_InitLocalActivityData(size_t row) {
  if (GetOpenLocalMark() != 0) return;
  const auto& rows = StaticDataManager::GetInstance().IcecreamDataList.list;
  if (row >= rows.size()) return;
  const IIcecreamVO& r = rows[row];
  // The text is run|show in seconds. "3600|600" ends the run at now + 3600 and the show at now +
  // 4200. Negative or unreadable parts count as 0, and a missing show part is logged but does not
  // stop the start.
  const auto times = EventParams::Split(r.durationTime, '|');
  const int64_t dur = std::max<int32_t>(0, EventParams::Int(times[0]));
  const int64_t show = times.size() > 1 ? std::max<int32_t>(0, EventParams::Int(times[1])) : 0;
  if (times.size() < 2)
    engine::Debug::LogError("DiningCarModel: the table Icecream row " + std::to_string(row) + " has durationTime \"" +
                            r.durationTime + "\", not run|show seconds");
  const int64_t now = Orv::TimeManager::GetTimeStamp(true);
  // The row is repacked under the parameter names the getters read, so they need not know whether
  // the period came from the table or from the server.
  auto params = std::make_shared<DiningJson>(DiningJson{{"levellimit", r.levellimit},
                                                        {"FoodConfig", r.FoodConfig},
                                                        {"FoodReward", r.FoodReward},
                                                        {"WordLetter", r.WordLetter},
                                                        {"OrderReward", r.OrderReward}});
  for (const DiningStageColumn& c : kDiningStageColumns) (*params)[c.key] = r.*c.member;
  ActivityVO record;
  record.id = std::to_string(r.icecreamID);
  record.activityId = activityTypeId.empty() ? ActivityTypeText(ActivityTypeID::DINING_CAR) : activityTypeId;
  record.show = 1;
  record.countdown = 1;
  record.beginTime = now;
  record.endTime = now + dur;
  record.showTime = now + dur + show;
  record.parameters = std::move(params);
  SetNewActivityData(record);
  // From here on the mark check at the top turns further calls away, so the local period is not
  // started a second time while the mark stands.
  SetOpenLocalMark(1);
}

void DiningCarModel::InitNewActivityData(const ActivityVO& record) {
  const auto newId = DiningIdNumber(record.id);
  // With no local mark set, a period numbered as a server one is refused, and whatever was held is
  // cleared. An id that is not a number passes this test.
  if (GetOpenLocalMark() == 0 && newId && *newId >= kServerPeriodMinId) {
    ClearOldActivityData();
    return;
  }
  engine::Debug::Log("DiningCarModel: period \"" + activityDataVo.activitySoleId + "\" → \"" + record.id + "\"");
  const auto heldId = DiningIdNumber(activityDataVo.activitySoleId);
  if (HoldsPeriod() && heldId && *heldId <= kLocalPeriodMaxId) {
    // A server period during the local one extends it; the customers, letters and boxes stay. Its items
    // are rewritten under the new id, or progress, letters and boxes would read as another period's.
    ActivityDataVO& held = activityDataVo;
    // The times can only grow: a record that ends earlier than the held period does not shorten
    // it.
    held.endTime = std::max(held.endTime, record.endTime);
    held.showTime = std::max(held.showTime, record.showTime);
    if (newId != heldId) {
      // Read while the old id still stands. With "A;7" stored, changing the id to B first would
      // make the item read as another period's, and the 7 would be lost as 0.
      const int32_t progress = GetDiningCarProgressNum();
      held.activitySoleId = record.id;
      SetDiningCarProgressNum(progress);
      SaveOwnData();
      SaveBoxState();
    }
    return;
  }
  // Taken before the old period is cleared, so the carry-over below does not depend on what the
  // clearing leaves in the item.
  const std::string oldProgress = ServerText(saveProgressKey);
  ClearOldActivityData();
  InitCommonDataCoverage(record);
  // Has to follow the new parameters being taken over: the getters parse again only when their
  // caches are empty, and would otherwise go on serving the old period's settings.
  ClearCaches();
  modelDataVO = DiningCarModelDataVO();
  m_Data.clear();
  m_BoxStateDic.clear();
  m_CollectLetterDic.clear();
  // The list of customers already shown was just reset, so the three seats get different customers
  // as long as the table has at least three. Nothing is saved per seat.
  for (int32_t seat = 1; seat <= 3; ++seat) UpdateNpcData(seat, false);
  // The progress carries over from an item without an id or of the same id.
  int32_t progress = 0;
  if (!oldProgress.empty()) {
    const auto parts = EventParams::Split(oldProgress, ';');
    // "7" carries over as 7; "A;7" does so only if the new period is A, and otherwise progress
    // starts at 0. The text is compared with the record's id here because the former period is
    // already cleared.
    if (parts.size() == 1) progress = EventParams::Int(parts[0]);
    else if (parts[0] == record.id) progress = EventParams::Int(parts[1]);
  }
  SetDiningCarProgressNum(progress);
  ReadOwnData();
  ReadBoxState();
  EventDotDiningCarMethon(1);
}

void DiningCarModel::ClearOldActivityData() {
  // The end is reported only if a period was really held. InitNewActivityData comes through here
  // before reporting a start, so a replaced period ends before the next begins.
  if (HoldsPeriod()) EventDotDiningCarMethon(2);
  ActivityBaseDataModel::ClearOldActivityData();
  modelDataVO = DiningCarModelDataVO();
}

void DiningCarModel::ClearOldServerData() {
  // All three items are emptied first and sent to the server with one update afterwards; the
  // copies of letters and boxes in memory go with them.
  for (const std::string* key : {&saveProgressKey, &saveOwnItemKey, &saveBoxStateKey}) SaveServerText(*key, "");
  m_Data.clear();
  m_BoxStateDic.clear();
  ServerManager::Instance().UpdateServerItemToServer();
}

void DiningCarModel::SaveUserPBData() {
  ActivityBaseDataModel::SaveUserPBData();
  // This record holds the customers alone. Letters, boxes and progress are saved separately, so a
  // change to both needs both saves, as at the end of OnekeyCompose.
  SaveItem(saveDataKey, modelDataVO.ToJson());
}

void DiningCarModel::ClearCaches() {
  // An empty list, a missing reward, a limit below 1 and an empty language each mean "not parsed
  // yet" to the getters, so resetting them is what makes the next call read the parameters again.
  foodRewardList.clear();
  foodConfigList.clear();
  orderRewardItem.reset();
  levellimit = 0;
  stageConfigList.clear();
  m_NowLang.clear();
  // The letter cost of one piece per element, in force until a configured stage band replaces it:
  // one piece of element 0 takes 2 letters, one of element 1 takes 1.
  IceCreamNeetElementDic = {{0, 2}, {1, 1}, {2, 1}, {3, 2}, {4, 2}};
}

// ---- server items

std::string DiningCarModel::ServerText(const std::string& key) const {
  return ServerManager::Instance().GetServerItem(key).value_or("");
}

void DiningCarModel::SaveServerText(const std::string& key, const std::string& value) {
  ServerManager::Instance().SaveServerItem(key, value);
}

int32_t DiningCarModel::GetDiningCarProgressNum() const {
  const std::string stored = ServerText(saveProgressKey);
  if (stored.empty()) return 0;
  const auto parts = EventParams::Split(stored, ';');
  // A bare number without an id counts for any period; SetDiningCarProgressNum writes the id in
  // front, so that form is gone after the next save.
  if (parts.size() == 1) return EventParams::Int(parts[0]);
  return EventParams::PeriodInt(activityDataVo, stored);
}

void DiningCarModel::SetDiningCarProgressNum(int32_t num) {
  if (!HoldsPeriod()) return;
  SaveServerText(saveProgressKey, EventParams::PeriodItem(activityDataVo, std::to_string(num)));
}

bool DiningCarModel::AddOwnDataByIdx(int32_t idx, int32_t addNum) {
  if (idx < 0 || idx > static_cast<int32_t>(IceCreamElement::element_U)) return false;
  // Added in 64 bits and then clamped, so a full count stays at INT32_MAX instead of overflowing,
  // and taking 5 from 2 leaves 0.
  const int64_t sum = static_cast<int64_t>(GetOwnDataByIdx(idx)) + addNum;
  m_Data.insert_or_assign(idx, static_cast<int32_t>(std::clamp<int64_t>(sum, 0, INT32_MAX)));
  SaveOwnData();
  return true;
}

int32_t DiningCarModel::GetOwnDataByIdx(int32_t idx) const {
  const int32_t* n = m_Data.get(idx);
  return n ? *n : 0;
}

void DiningCarModel::ReadOwnData() { DiningReadPairItem(activityDataVo, ServerText(saveOwnItemKey), m_Data); }
void DiningCarModel::SaveOwnData() { SaveServerText(saveOwnItemKey, DiningPairItem(activityDataVo, m_Data)); }
void DiningCarModel::ReadBoxState() { DiningReadPairItem(activityDataVo, ServerText(saveBoxStateKey), m_BoxStateDic); }
void DiningCarModel::SaveBoxState() { SaveServerText(saveBoxStateKey, DiningPairItem(activityDataVo, m_BoxStateDic)); }

void DiningCarModel::SetDiningCarBoxState(int32_t key, int32_t value) {
  m_BoxStateDic.insert_or_assign(key, value);
  SaveBoxState();
}

void DiningCarModel::ResetDiningCarBoxState() {
  m_BoxStateDic.clear();
  SaveBoxState();
  // Takes off one full cycle instead of setting 0, so customers served beyond the last box count
  // towards the next round: 23 with a cycle of 20 leaves 3.
  SetDiningCarProgressNum(GetDiningCarProgressNum() - GetFoodCycleMax());
}

std::string DiningCarModel::GetNpcPeopleName(int32_t id) const {
  for (const ActivityNPCNameVO& row : m_NpcNameList)
    if (row.id == id) return row.name;
  return "";
}

// ---- automatic pop-up

bool DiningCarModel::CheckAutoPopIdx() {
  const int32_t limit = GetLevelLimit();
  // The whole-number division is above 0 once the counter reaches the limit: with limit 3, an
  // index of 2 gives 0 and 5 gives 1.
  return m_autoPopIdx / (limit < 2 ? 1 : limit) > 0;
}

// ---- configuration

std::string DiningCarModel::GetParametersByKey(const std::string& key) const {
  return EventParams::Text(activityDataVo, key);
}

const std::vector<int32_t>& DiningCarModel::GetFoodConfigList() {
  // An empty list is also the sign that nothing was parsed, so a period without this setting is
  // looked up again on each call.
  if (foodConfigList.empty()) {
    const std::string text = GetParametersByKey("FoodConfig");
    if (!text.empty()) foodConfigList = EventParams::Ints(text, ';');
  }
  return foodConfigList;
}

int32_t DiningCarModel::GetFoodCycleMax() {
  const auto& list = GetFoodConfigList();
  int32_t most = 1;
  // Only the first three entries count: "5;10;20;40" gives 20. Starting from 1 keeps the cycle
  // positive when nothing is configured.
  for (size_t i = 0; i < list.size() && i < 3; ++i) most = std::max(most, list[i]);
  return most;
}

const std::vector<std::vector<ItemRewardVO>>& DiningCarModel::GetFoodRewardList() {
  if (foodRewardList.empty()) {
    const std::string text = GetParametersByKey("FoodReward");
    if (!text.empty())
      for (std::string_view row : EventParams::Split(text, ';'))
        foodRewardList.push_back(EventParams::Rewards(row, "DiningCarModel \"FoodReward\""));
  }
  return foodRewardList;
}

const std::optional<ItemVO>& DiningCarModel::GetItemReward() {
  if (!orderRewardItem) {
    const std::string text = GetParametersByKey("OrderReward");
    if (!text.empty()) {
      const auto parts = EventParams::Split(text, '|');
      const std::string_view id = parts[0];
      const std::string_view count = parts.size() > 1 ? parts[1] : std::string_view();
      // The two halves fall back separately: "1001" alone gives a count of 2, and "x|5" gives item
      // 1001 with a count of 5. Without the setting there is no reward, and OnekeyCompose pays
      // nothing.
      orderRewardItem = ItemVO(id.empty() ? 1001 : EventParams::Int(id, 1001), count.empty() ? 2 : EventParams::Int(count, 2));
    }
  }
  return orderRewardItem;
}

int32_t DiningCarModel::GetLevelLimit() {
  if (levellimit < 1) levellimit = EventParams::Int(GetParametersByKey("levellimit"));
  return std::max(1, levellimit);
}

// ---- letters

const engine::OrderedDict<std::string, DiningCarCollectLetterConfigData>& DiningCarModel::_GetMultilingualWordLetter() {
  // Reads "language,id|id;language,id|id" into the letter table. The first entry for a language
  // wins, so the period's own letters are not replaced by the table's. With `onlyLang` set, other
  // languages are skipped and the search ends at the first match.
  const auto addEntries = [this](const std::string& text, const std::string& onlyLang, const char* source) {
    if (text.empty()) return;
    for (std::string_view entry : EventParams::Split(text, ';')) {
      const auto parts = EventParams::Split(entry, ',');
      if (parts.size() != 2) {
        engine::Debug::LogError(std::string("DiningCarModel: ") + source + " \"WordLetter\" has an entry \"" +
                                std::string(entry) + "\" that is not language,letters; left out");
        continue;
      }
      const std::string lang(parts[0]);
      if (m_CollectLetterDic.contains(lang) || (!onlyLang.empty() && lang != onlyLang)) continue;
      DiningCarCollectLetterConfigData config;
      config.lang = lang;
      for (std::string_view id : EventParams::Split(parts[1], '|')) config.letterIdList.emplace_back(id);
      m_CollectLetterDic.insert_or_assign(lang, std::move(config));
      if (!onlyLang.empty()) return;
    }
  };
  if (m_CollectLetterDic.empty()) addEntries(GetParametersByKey("WordLetter"), "", "the period's");
  const std::string lang = DiningLangCode();
  // The current language is checked on each call, so a language change during a period is filled
  // in from the table's first row when the period does not carry it.
  if (!m_CollectLetterDic.contains(lang)) {
    const auto& rows = StaticDataManager::GetInstance().IcecreamDataList.list;
    if (!rows.empty()) addEntries(rows[0].WordLetter, lang, "the table Icecream's");
    if (!m_CollectLetterDic.contains(lang)) engine::Debug::Log("DiningCarModel: no letters for the language " + lang);
  }
  return m_CollectLetterDic;
}

std::vector<std::string> DiningCarModel::GetWordLetterIdList() {
  const auto* config = _GetMultilingualWordLetter().get(DiningLangCode());
  return config ? config->letterIdList : std::vector<std::string>{};
}

std::vector<std::string> DiningCarModel::GetWordLetterIconNameList() {
  std::vector<std::string> out;
  const std::string lang = DiningLangCode();
  for (const std::string& id : GetWordLetterIdList()) out.push_back("ui_dining_car_letter_" + id + "_" + lang);
  return out;
}

std::vector<std::string> DiningCarModel::GetWordLetterKeyList() {
  std::vector<std::string> out;
  for (const std::string& id : GetWordLetterIdList()) {
    const auto glyph = EventParams::TryInt(id);
    // An id that is not a number gives an empty text instead of being left out, which keeps this
    // list in step with GetWordLetterIdList.
    out.push_back(glyph ? CrossTools::GetLetterTextById(*glyph) : "");
  }
  return out;
}

void DiningCarModel::OnCollectLetter(int, const engine::EventData& data) {
  if (!CheckOpen()) return;
  // The event's number is the element index; AddOwnDataByIdx ignores one outside its range and
  // saves the item at once.
  AddOwnDataByIdx(data.AsInt(), 1);
}

void DiningCarModel::OnSceneClick(int, const engine::EventData& data) {
  if (!CheckOpen()) return;
  const auto* touch = data.As<SimplePolygonTouchMono>();
  // The click event reaches this handler for other touch objects too, so both the cast and the
  // object's type are checked before the screen opens.
  if (!touch || touch->MonoType != SimplePolygonTouchMonoType::DiningCar) return;
  auto view = std::make_shared<DiningCarViewData>();
  view->state = 3;
  Orv::ViewManager::Instance().ShowView<DiningCarViewLogic>(view, Orv::ViewManager::ViewLayer::NORMAL, true);
}

// ---- costs

const engine::OrderedDict<int32_t, int32_t>& DiningCarModel::GetIceCreamNeedDic(bool isUpdata) {
  const std::string lang = DiningLangCode();
  bool parse = false;
  // A new language forces parsing whatever `isUpdata` says. In the same language, false returns
  // the costs as last worked out, while true chooses the band again and parses only if no bands
  // are held.
  if (lang != m_NowLang) {
    m_NowLang = lang;
    parse = true;
  } else if (!isUpdata) {
    return IceCreamNeetElementDic;
  } else {
    parse = stageConfigList.empty();
  }
  if (parse) {
    const std::string key = lang == "en" ? "StageConfig" : "StageConfig_" + lang;
    std::string text = GetParametersByKey(key);
    if (text.empty()) {
      const auto& rows = StaticDataManager::GetInstance().IcecreamDataList.list;
      if (!rows.empty()) text = DiningRowStageText(rows[0], key);
      // A copy is changed and swapped in, so other holders of the shared parameters object do not
      // see it change.
      if (!text.empty() && activityDataVo.parameters) {
        // Kept with the period, so the next reading finds it there.
        auto params = std::make_shared<DiningJson>(*activityDataVo.parameters);
        (*params)[key] = text;
        activityDataVo.parameters = std::move(params);
      }
    }
    if (text.empty()) {
      engine::Debug::Log("DiningCarModel: no \"" + key + "\"; the costs of \"StageConfig\" serve");
      text = GetParametersByKey("StageConfig");
    }
    if (!text.empty()) {
      // Cleared only when there is text to replace it, so bands parsed earlier stay in use if no
      // setting is found.
      stageConfigList.clear();
      for (std::string_view band : EventParams::Split(text, ';')) {
        const auto parts = EventParams::Split(band, ',');
        DiningCarStageConfigData config;
        // A band is costs, then stages: "2|1|1|2|2,1|50" gives the five costs for stages 1 to 50.
        // A band without stages is kept but is passed over below.
        config.needNumList = EventParams::Ints(parts[0], '|');
        if (parts.size() > 1 && !parts[1].empty()) config.stageLimitList = EventParams::Ints(parts[1], '|');
        stageConfigList.push_back(std::move(config));
      }
    }
  }
  const int32_t stage = DiningStage();
  for (const DiningCarStageConfigData& band : stageConfigList) {
    const auto& limits = band.stageLimitList;
    if (limits.empty()) continue;
    // One limit means from that stage upwards, two mean a range with both ends included. The first
    // fitting band wins, and if none fits the costs stay as they were.
    const bool fits = limits.size() == 1 ? stage >= limits[0] : limits[0] <= stage && stage <= limits[1];
    if (!fits) continue;
    for (size_t i = 0; i < band.needNumList.size(); ++i)
      IceCreamNeetElementDic.insert_or_assign(static_cast<int32_t>(i), std::max(1, band.needNumList[i]));
    break;
  }
  return IceCreamNeetElementDic;
}

// ---- customers and composing

DiningCarNpcData DiningCarModel::UpdateNpcData(int32_t idx, bool needSave) {
  std::vector<int32_t>& shown = modelDataVO.mNpcShowList;
  std::vector<int32_t> candidates;
  for (const ActivityNPCNameVO& row : m_NpcNameList)
    if (std::find(shown.begin(), shown.end(), row.id) == shown.end()) candidates.push_back(row.id);
  // Once every customer in the table has been shown, the record of shown ones is emptied and the
  // whole table is open to the draw again.
  if (candidates.empty()) {
    shown.clear();
    for (const ActivityNPCNameVO& row : m_NpcNameList) candidates.push_back(row.id);
  }
  DiningCarNpcData npc;
  if (!candidates.empty()) {
    npc.nameId = candidates[engine::Random::Range(0, static_cast<int32_t>(candidates.size()))];
    shown.push_back(npc.nameId);
  }
  // The upper bound of Range is left out, as its use for an index just above shows: 1 to 3 wants
  // here, and 1 to 3 pieces for each below.
  const int32_t kinds = engine::Random::Range(1, 4);
  std::vector<int32_t> pool = {0, 1, 2, 3, 4};
  for (int32_t k = 0; k < kinds; ++k) {
    const int32_t i = engine::Random::Range(0, static_cast<int32_t>(pool.size()));
    const int32_t pieces = engine::Random::Range(1, 4);
    npc.needList.push_back(pool[i]);
    npc.needNumList.push_back(pieces);
    npc.haveNumList.push_back(0);
    // A drawn element leaves the pool, so a customer does not want the same one twice. Three wants
    // at most cannot exhaust the five elements.
    pool.erase(pool.begin() + i);
  }
  modelDataVO.mNpcDic.insert_or_assign(idx, npc);
  if (needSave) SaveUserPBData();
  return npc;
}

void DiningCarModel::ReplaceServedCustomers(bool emptySeats) {
  for (int32_t seat = 1; seat <= 3; ++seat) {
    const DiningCarNpcData* npc = modelDataVO.mNpcDic.get(seat);
    // A served customer is replaced in either case; a seat without one is filled only when
    // `emptySeats` asks for it.
    if (npc ? npc->AllMet() : emptySeats) UpdateNpcData(seat, true);
  }
}

bool DiningCarModel::IsCheckCompose() {
  // Asked with true so the costs follow the present stage; the following OnekeyCompose asks with
  // false and charges these same costs while the language stays the same.
  const auto& cost = GetIceCreamNeedDic(true);
  for (int32_t seat = 3; seat >= 1; --seat) {
    const DiningCarNpcData* npc = modelDataVO.mNpcDic.get(seat);
    if (!npc) continue;
    for (size_t i = 0; i < npc->needList.size(); ++i) {
      if (npc->WantMet(i)) continue;
      const int32_t* owned = m_Data.get(npc->needList[i]);
      const int32_t* each = cost.get(npc->needList[i]);
      // True as soon as one piece of one open want can be paid in full: 3 letters at a cost of 2
      // are enough, 1 letter is not.
      if (owned && *owned / std::max(1, each ? *each : 1) >= 1) return true;
    }
  }
  return false;
}

namespace {
size_t DiningFlyRank(int32_t element) {
  const auto& order = DiningCarModel::IceCreamFlyList;
  for (size_t i = 0; i < order.size(); ++i)
    if (static_cast<int32_t>(order[i]) == element) return i;
  // An element outside the list ranks after all the listed ones.
  return order.size();
}
}  // namespace

DiningCarComposeReturenData DiningCarModel::OnekeyCompose() {
  const auto& cost = GetIceCreamNeedDic(false);
  DiningCarComposeReturenData result;
  int32_t served = 0;
  // Seats share one stock of letters and are supplied from 3 down to 1, so when letters run short
  // the lower seats go without.
  for (int32_t seat = 3; seat >= 1; --seat) {
    DiningCarNpcData* npc = modelDataVO.mNpcDic.get(seat);
    // A customer already served waits for its replacement; serving it again would pay it twice.
    if (!npc || npc->AllMet()) continue;
    std::optional<int32_t> finishing;
    for (size_t i = 0; i < npc->needList.size(); ++i) {
      if (npc->WantMet(i)) continue;
      const int32_t element = npc->needList[i];
      int32_t* owned = m_Data.get(element);
      if (!owned) continue;
      const int32_t* eachPtr = cost.get(element);
      const int32_t each = std::max(1, eachPtr ? *eachPtr : 1);
      const int32_t affordable = *owned / each;
      if (affordable < 1) continue;
      // Deliveries are grouped by element over all seats: one entry per element, holding each seat
      // and want it went to. Several pieces for one want still make a single delivery.
      auto entry = std::find_if(result.npcList.begin(), result.npcList.end(),
                                [element](const DiningCarComposeData& d) { return d.itemId == element; });
      if (entry == result.npcList.end()) {
        result.npcList.push_back(DiningCarComposeData{element, {}});
        entry = result.npcList.end() - 1;
      }
      entry->npcList.push_back(DiningCarComposeNpcData{seat, static_cast<int32_t>(i)});
      // Takes what is missing or what can be paid, whichever is less. Needing 3 with 1 delivered,
      // and owning 5 at a cost of 2, gives min(2, 2) = 2 pieces and leaves 1 letter.
      const int32_t pieces = std::min(npc->needNumList[i] - npc->haveNumList[i], affordable);
      npc->haveNumList[i] += pieces;
      *owned -= each * pieces;
      // Keeps the delivered want whose element ranks last in IceCreamFlyList. The seat gets a
      // finishing entry even if the customer still lacks something.
      if (!finishing || DiningFlyRank(element) > DiningFlyRank(npc->needList[*finishing]))
        finishing = static_cast<int32_t>(i);
    }
    if (finishing) result.npcFinishDic.insert_or_assign(seat, *finishing);
    if (!npc->AllMet()) continue;
    ++served;
    if (const auto& reward = GetItemReward()) {
      if (ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get()) {
        items->ChangeItemNum(reward->id, reward->num, EItemChgReason::None, false);
        items->GetItem(reward->id, reward->num, EItemChgReason::None, InfoReportSource::DiningCar);
      }
    }
    EventDotDiningCarMethon(4, 1);
  }
  // Nothing was delivered, so no letters or customers have changed and there is nothing to save.
  if (result.Empty()) return DiningCarComposeReturenData();
  // Progress grows by the customers completed in this round, not by pieces: two served at once add
  // 2. Partial deliveries change only the customers' and letters' saves.
  if (served > 0) SetDiningCarProgressNum(GetDiningCarProgressNum() + served);
  SaveUserPBData();
  SaveOwnData();
  return result;
}

// ---- analytics

void DiningCarModel::EventDotDiningCarMethon(int dotType, int uiType, int dotValue1, int) {
  ObjectManager& models = ObjectManager::GetInstance();
  // The model is reached through ObjectManager and may be missing there, as may the item model;
  // the values read from them are then reported as 0.
  DiningCarModel* self = models.diningCarModel.get();
  ItemDataModel* items = models.itemDataModel.get();
  const int32_t level = DiningStage();
  const int32_t task = GiftViewSupport::GiftDotTask();
  const int32_t coins = items ? items->GetItemNum(1001) : 0;
  const int32_t gems = items ? items->GetItemNum(1004) : 0;
  DiningJson params = DiningJson::object();
  switch (dotType) {
    case 1:
      params = {{"IcecreamActivity_start", 1}, {"IcecreamActivity_start_level_id", level},
                {"IcecreamActivity_start_task_id", task}, {"IcecreamActivity_start_coin_num", coins},
                {"IcecreamActivity_start_diamonds_num", gems}};
      break;
    case 2:
      params = {{"IcecreamActivity_end", 1}, {"IcecreamActivity_end_levelid", level},
                {"IcecreamActivity_end_task_id", task}, {"IcecreamActivity_end_coin_num", coins},
                {"IcecreamActivity_end_diamonds_num", gems}};
      break;
    // What `uiType` means depends on the kind of report: the way in for 3, a reward for 4, a make
    // value for 5. The last parameter is not used.
    case 3:
      params = {{"IcecreamActivity_interface_open_id", uiType},
                {"IcecreamActivity_interface_open_way", dotValue1},
                {"IcecreamActivity_interface_open_schedule", self ? self->GetDiningCarProgressNum() : 0}};
      break;
    case 4: params = {{"IcecreamActivity_reward_id", uiType}}; break;
    case 5: params = {{"IcecreamActivity_make_icecream", uiType}}; break;
    case 6: params = {{"IcecreamActivity_enter_level", 1}}; break;
    // An unknown kind leaves before the send, so no event with empty parameters goes out.
    default: return;
  }
  AnalyticInit::OnEvent("g_IcecreamActivity", params.dump());
}
