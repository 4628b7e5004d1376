/*
 * Sorts the player into tags by install source, play, spending, stage results and decoration
 * purchases. The results are four strings in one shared UserTagVO: sourceTag, switchTag,
 * passStageTag and cosplayTag. Events and callers feed counters in that record, thresholds from
 * the config constants turn them into a tag, and a change is saved and reported to analytics.
 * Changes of switchTag go through switchUserTag, which also refreshes what depends on the tag.
 * InitModel replaces the whole record, so it belongs before the other calls.
 */
#include "platform/UserTagModel.h"

#include <nlohmann/json.hpp>

#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "shop/ShopDataMode.h"
#include "core/SerializableDataList.h"
#include "core/StaticDataManager.h"
#include "engine/app/Settings.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/json/Json.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"
#include "platform/AnalyticInit.h"
#include "platform/Decimal.h"
#include "platform/IUserTagNoVideo.h"
#include "platform/SDKManager.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "skins/CosplayDataModel.h"
#include "server/ServerManager.h"

namespace {
// The position in this table is the number of the UserTag value, so the order must match the enum:
// "fish" stands at index 5 and is UserTag 5. A name put in the middle would shift all those after
// it.
constexpr const char* kNames[] = {"natural",      "valueless",     "potential",     "encourage",     "interstitial",
                                  "fish",         "dolphin",       "whale",         "lowCompetence", "midCompetence",
                                  "highCompetence", "cosplayMiserly", "cosplayOrdinary", "cosplayGenerous"};

std::optional<std::string> Constant(const std::string& key) {
  return StaticDataManager::GetInstance().getConfigConstant(key);
}

// Two numbers "a;b"; none when the text has not exactly two parts that are numbers.
std::optional<std::pair<double, double>> Pair(const std::string& text) {
  const std::vector<std::string> parts = engine::Strings::Split(text, ';');
  if (parts.size() != 2) return std::nullopt;
  double a = 0, b = 0;
  if (!engine::Strings::TryParse(engine::Strings::Trim(parts[0]), a) || !engine::Strings::TryParse(engine::Strings::Trim(parts[1]), b))
    return std::nullopt;
  return std::make_pair(a, b);
}

// Arrays, numbers and broken text all give none, so callers can look up keys without testing the
// type again.
std::optional<engine::json::Value> Object(const std::string& text) {
  engine::json::Value v;
  if (!engine::json::TryParseQuiet(text, v) || !v.is_object()) return std::nullopt;
  return v;
}

// Gives 0 without main line data, which keeps a player below every positive level threshold.
int MainStage() {
  GameDataModel* level = ObjectManager::GetInstance().gameDataModel.get();
  Orv::GameDataVO* main = level ? level->GetGameDataVO(GameCSVType::MainLine) : nullptr;
  return main ? main->stage : 0;
}

bool OneOf(const std::string& s, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (s == n) return true;
  return false;
}
}  // namespace

bool UserTagModel::IsTagName(const std::string& name) { return TagFromName(name).has_value(); }

std::string UserTagModel::TagName(UserTag tag) {
  // The cast makes a negative value huge, so the range test catches it as well and the table is
  // never read outside its bounds.
  const auto i = static_cast<size_t>(tag);
  return tag == UserTag::None || i >= std::size(kNames) ? std::string() : std::string(kNames[i]);
}

std::optional<UserTag> UserTagModel::TagFromName(const std::string& name) {
  for (size_t i = 0; i < std::size(kNames); ++i)
    if (name == kNames[i]) return static_cast<UserTag>(i);
  return std::nullopt;
}

std::optional<UserTag> UserTagModel::ParseUserTag(const std::string& text) {
  for (size_t i = 0; i < std::size(kNames); ++i)
    if (text == kNames[i]) return static_cast<UserTag>(i);
  // Numbers are accepted as well as names: "5" gives fish and "-1" passes, while "14" is refused
  // because the 14 names end at index 13.
  int32_t n = 0;
  if (engine::Strings::TryParse(text, n) && n >= -1 && n < static_cast<int32_t>(std::size(kNames)))
    return static_cast<UserTag>(n);
  return std::nullopt;
}

// Makes the record on first use, so methods called before InitModel have one to work on.
UserTagVO& UserTagModel::Vo() {
  if (!userTagVO) userTagVO = std::make_shared<UserTagVO>();
  return *userTagVO;
}

void UserTagModel::InitModel() {
  Orv::CallTrace::Record("UserTagModel.InitModel");
  userTagVO = std::make_shared<UserTagVO>();
  // An absent or empty save keeps the defaults silently; a save that is not an object keeps them
  // too, but is logged.
  if (auto saved = GetItem(userTagKey); saved && !saved->empty() && !Object(*saved)) {
    engine::Debug::LogError("UserTagModel: the saved tags are not a JSON object; the defaults are used");
  } else if (saved && !saved->empty()) {
    userTagVO->FromJsonOverwrite(*saved);
  }
  // InitModel can run again, but the listeners are added once; a second VIDEO_SUCCESS listener
  // would count each video twice.
  if (!listening_) {
    listening_ = true;
    Orv::EventManager::Instance().AddEventListener(Orv::EventManager::EVENT_VIDEO_SUCCESS, engine::Bind(this, &UserTagModel::VideoSuccess));
    Orv::EventManager::Instance().AddEventListener(Orv::EventManager::EVENT_UPDATE_MAIL_ID, engine::Bind(this, &UserTagModel::UpdateMailID));
  }
}

void UserTagModel::SaveUserPBData() {
  // Without a key nothing is written and the tags live in memory only.
  if (!userTagKey.empty()) SaveItem(userTagKey, Vo().ToJson());
}

std::string UserTagModel::GetUserTag() const {
  if (!userTagVO) return "natural";
  // A switched tag outranks the source tag. With source "potential" and switch "natural" the
  // answer is "potential"; once the switch tag is "fish" it is "fish".
  if (userTagVO->switchTag.empty() || userTagVO->switchTag == "natural") return userTagVO->sourceTag;
  return userTagVO->switchTag;
}

void UserTagModel::SwitchUserTagEvent(int touchType, const std::string& fromTagStr) {
  const UserTagVO& vo = Vo();
  // The number picks which of the four tags changed; it is not the touch type that AddTag takes.
  // The new value is read from the record, so callers must store it before they call this.
  const std::string* after = touchType == 1 ? &vo.sourceTag : touchType == 2 ? &vo.switchTag
                             : touchType == 3 ? &vo.passStageTag : touchType == 4 ? &vo.cosplayTag : nullptr;
  if (!after) return;
  engine::json::Value d = engine::json::Value::object();
  d["g_userTag_type"] = touchType;
  d["g_userTag_before"] = fromTagStr;
  d["g_userTag_after"] = *after;
  AnalyticInit::OnEvent("g_userTag", engine::json::Dump(d));
}

bool UserTagModel::judgHightPriceUser(const std::string& campaign) {
  if (campaign.empty()) return false;
  const std::string lower = engine::Utf8::ToLower(campaign);
  for (const std::string& word : engine::Strings::Split(Constant("AppsFlyerKeyWord").value_or(""), '|')) {
    const std::string w = engine::Utf8::ToLower(word);
    // Upper and lower case are the same and a part of the campaign is enough: with "gold|vip", the
    // campaign "Summer_VIP" matches. Empty words are skipped because an empty string is found in
    // every text.
    if (!w.empty() && lower.find(w) != std::string::npos) return true;
  }
  return false;
}

void UserTagModel::setOneLinkUserTag() {
  Orv::CallTrace::Record("UserTagModel.setOneLinkUserTag");
  UserTagVO& vo = Vo();
  // Once conversion data has been used, later calls change nothing.
  if (vo.setOnelink) return;
  Orv::AnalyticManager* m = SDKManager::Instance().analyticManager.get();
  const std::string data = m ? m->GetOneLinkConversionData() : "";
  engine::Debug::Log("qvo--userTag:oneLink:" + data);
  // Empty or unreadable data goes on to the "natural" report below, which leaves setOnelink unset,
  // so data that arrives later is still used.
  if (std::optional<engine::json::Value> d = data.empty() ? std::nullopt : Object(data)) {
    const AFConversionVO conversion{engine::json::GetString(*d, "media_source"), engine::json::GetString(*d, "campaign"),
                                    engine::json::GetString(*d, "campaign_id")};
    const std::string& campaign = conversion.campaign;
    std::string tag = "natural";
    // No campaign means "natural", one with a keyword "potential", and another one "valueless".
    if (!campaign.empty()) tag = judgHightPriceUser(campaign) ? "potential" : "valueless";
    vo.setOnelink = true;
    // Only a source tag that is still "natural" is replaced, so one found earlier stays.
    if (vo.sourceTag == "natural") vo.sourceTag = tag;
    SaveUserPBData();
    AnalyticInit::OnUserSet("g_user_source_tag", tag);
    SwitchUserTagEvent(1, "");
    OnEventOneLinkData(conversion, data);
    return;
  }
  // This flag is shared with setDeepLinkUserTag: whichever runs first without data reports
  // "natural", and the other does not repeat it.
  if (vo.setUserPropertySourceTag) return;
  AnalyticInit::OnUserSet("g_user_source_tag", std::string("natural"));
  vo.setUserPropertySourceTag = true;
  vo.sourceTag = "natural";
  SaveUserPBData();
  SwitchUserTagEvent(1, "");
}

void UserTagModel::OnEventOneLinkData(const AFConversionVO& afconversionVO, const std::string& oneLinkConversionDataStr) {
  engine::json::Value e = engine::json::Value::object();
  e["g_appsFlyer_source"] = afconversionVO.campaign;
  e["g_appsFlyer_platform"] = afconversionVO.media_source;
  e["g_appsFlyer_data"] = oneLinkConversionDataStr;
  const std::string text = engine::json::Dump(e);
  AnalyticInit::OnEvent("g_appsFlyer", text);
  engine::Debug::Log("g_appsFlyer " + text);
}

void UserTagModel::setDeepLinkUserTag() {
  UserTagVO& vo = Vo();
  if (vo.setDeeplink) return;
  Orv::AnalyticManager* m = SDKManager::Instance().analyticManager.get();
  const std::string link = m ? m->GetDeeplink() : "";
  if (link.empty()) {
    if (vo.setUserPropertySourceTag) return;
    AnalyticInit::OnUserSet("g_user_source_tag", std::string("natural"));
    vo.setUserPropertySourceTag = true;
    SaveUserPBData();
    SwitchUserTagEvent(1, "");
    return;
  }
  std::string name;
  // The tag is the dot-separated part that starts with "ut": "x.utpotential.y" gives "potential".
  // With several such parts the last one counts.
  for (const std::string& part : engine::Strings::Split(link, '.'))
    if (part.rfind("ut", 0) == 0) name = engine::Strings::Replace(part, "ut", "");
  // A link without a known tag leaves setDeeplink unset, so a later link is still looked at.
  if (!IsTagName(name)) return;
  vo.setDeeplink = true;
  if (vo.sourceTag == "natural") vo.sourceTag = name;
  SaveUserPBData();
  AnalyticInit::OnUserSet("g_user_source_tag", name);
  SwitchUserTagEvent(1, "");
}

void UserTagModel::AddTag(int touchType) {
  Orv::CallTrace::Record("UserTagModel.AddTag(" + std::to_string(touchType) + ")");
  UserTagVO& vo = Vo();
  const std::string current = GetUserTag();
  // Purchases are settled in this block alone: they depend on the amount and not on the stage
  // reached, which the other two touch types need.
  if (touchType == static_cast<int>(UserTagTouchType::IAP)) {
    if (vo.userAmount <= 0) {
      engine::Debug::Log("qvo--userTag:付费金额:[" + engine::NumberFormat::ToString(vo.userAmount) + "]");
      return;
    }
    // The pack leaves "userAmount" out on purpose (any value of it switches the spending tags on), so
    // its absence is no fault to log and report at every purchase.
    const std::optional<std::string> bands = StaticDataManager::GetInstance().FindConfigConstant("userAmount");
    if (!bands) {
      engine::Debug::Log("qvo--userTag:无付费金额配置");
      return;
    }
    double low = 5, high = 10;
    const std::vector<std::string> parts = engine::Strings::Split(*bands, ';');
    // Each upper bound is exclusive: with "20;100", 15 is fish, 20 is dolphin and 100 is whale. A
    // value without exactly two parts keeps 5 and 10.
    if (parts.size() == 2) {
      double a = 0;
      const bool ok = engine::Strings::TryParse(engine::Strings::Trim(parts[0]), a);
      low = ok ? a : 0;
      if (ok) high = engine::Strings::ToDouble(engine::Strings::Trim(parts[1]), 0);
    }
    const std::string target = vo.userAmount < low ? "fish" : vo.userAmount < high ? "dolphin" : "whale";
    // Spending tags only move up. Fish is reached from the non-spending tags, dolphin also from
    // fish, and whale from anything except whale itself.
    const bool allowed =
        target == "fish"      ? OneOf(current, {"natural", "valueless", "potential", "encourage", "interstitial"})
        : target == "dolphin" ? OneOf(current, {"natural", "valueless", "potential", "encourage", "interstitial", "fish"})
                              : current != "whale";
    if (!allowed) {
      engine::Debug::Log("qvo--当前用户标签[" + current + "]:不能转" + target);
      return;
    }
    switchUserTag(target, true);
    return;
  }
  if (touchType != 0 && touchType != 1) return;
  const std::optional<std::string> levels = Constant("conversionLevel");
  engine::Debug::Log("qvo--userTag:levelConfig:" + levels.value_or(""));
  if (!levels) return;
  const std::vector<std::string> parts = engine::Strings::Split(*levels, ';');
  // The source tag picks its own level: with "10;5;3" a "valueless" player needs 5. Other source
  // tags take index 3, which skips the parsing and leaves n at 0, so no level is needed.
  const size_t index = vo.sourceTag == "natural" ? 0 : vo.sourceTag == "valueless" ? 1 : vo.sourceTag == "potential" ? 2 : 3;
  int32_t n = 0;
  if (index < 3) {
    // A constant with too few parts or parts that are no numbers switches the rule off.
    if (parts.size() < 3 || !engine::Strings::TryParse(engine::Strings::Trim(parts[index]), n)) {
      engine::Debug::LogWarning("UserTagModel: \"conversionLevel\" is not three whole numbers; no tag changes");
      return;
    }
  }
  const int s = MainStage();
  if (s < n) {
    engine::Debug::Log("qvo--用户标签:关卡还没到[" + std::to_string(n) + "关]");
    return;
  }
  if (touchType == static_cast<int>(UserTagTouchType::STAGE)) {
    // The stage just passed is s - 1. With n = 5, a player at stage 5 already has videos counted
    // below, but this rule starts at stage 6.
    if (s - 1 < n) {
      engine::Debug::Log("qvo--用户标签:通[" + std::to_string(n) + "关]才可以");
      return;
    }
    if (!OneOf(current, {"natural", "valueless", "potential", "encourage"})) {
      engine::Debug::Log("qvo--当前用户标签[" + current + "]:不能转interstitial");
      return;
    }
    const IUserTagNoVideo* match = nullptr;
    for (const IUserTagNoVideo& row : StaticDataManager::GetInstance().UserTagNoVideoList.list) {
      // Stopping here relies on the rows being sorted by rising level; in an unsorted list a later
      // match would be missed.
      if (row.level > s - 1) break;
      if (row.level == s - 1) {
        match = &row;
        break;
      }
    }
    if (!match) return;
    // With enough videos the tag stays and the count runs on; with too few the count restarts and
    // the tag changes. For a row with level 10 and videoNums 3, a player at stage 11 with 2 videos
    // becomes "interstitial".
    if (vo.sectionVideoNum >= match->videoNums) {
      SaveUserPBData();
      return;
    }
    vo.sectionVideoNum = 0;
    switchUserTag("interstitial", true);
    return;
  }
  if (OneOf(current, {"natural", "valueless", "potential", "interstitial"})) {
    // videoNum counts the videos since the last tag switch, because switchUserTag sets it to 0;
    // sectionVideoNum is the count the stage rule above checks.
    ++vo.videoNum;
    ++vo.sectionVideoNum;
    int32_t needed = 0;
    const std::optional<std::string> enc = Constant("encourageNums");
    // With "encourageNums" at 3, the third video since the last switch makes the tag "encourage".
    // Without a readable number the counts are only saved.
    if (enc && engine::Strings::TryParse(engine::Strings::Trim(*enc), needed) && vo.videoNum >= needed) {
      switchUserTag("encourage", true);
    } else {
      SaveUserPBData();
    }
  } else if (current == "encourage") {
    // Still counted for an encouraged player, since the stage rule can turn that tag into
    // "interstitial".
    ++vo.sectionVideoNum;
    SaveUserPBData();
  } else {
    engine::Debug::Log("qvo--当前用户标签[" + current + "]:不能转encourage");
  }
}

void UserTagModel::switchUserTag(const std::string& utIn, bool uploadToServer) {
  UserTagVO& vo = Vo();
  // An unchanged tag ends here, so videoNum is not reset and nothing is reported or uploaded.
  if (utIn == vo.switchTag) {
    engine::Debug::Log("qvo--userTag:switchUserTag:不需要转换标签:" + utIn);
    return;
  }
  const std::string old = vo.switchTag;
  // An unknown name becomes "natural" and is not stored as it came.
  const std::string ut = IsTagName(utIn) ? utIn : "natural";
  // Stored before the steps below, because they work from the record: SwitchUserTagEvent reads its
  // new value there.
  vo.switchTag = ut;
  vo.videoNum = 0;
  SaveUserPBData();
  // The decoration reward rows follow the player's tag.
  if (engine::Singleton<ObjectManager>::Exists())
    if (CosplayDataModel* skins = ObjectManager::GetInstance().cosplayDataModel.get())
      skins->cosplayRewardDataVO.SwitchCosplayRewardVOByUserTag();
  AnalyticInit::OnUserSet("g_user_conversion_tag", ut);
  SwitchUserTagEvent(2, old == "natural" ? "" : old);
  if (ShopDataMode* shop = ObjectManager::GetInstance().shopDataModel.get()) shop->ResetReload();
  // False when the tag came from the server, which need not get it back.
  if (uploadToServer) UploadUserTagToServer(false);
}

void UserTagModel::UploadUserTagToServer(bool isLogin) {
  const UserTagVO& vo = Vo();
  const std::string conversion = vo.switchTag == "natural" || vo.switchTag.empty() ? "" : vo.switchTag;
  // The order is fixed: LogicCheckUserTag reads the same four places by index. A "natural" switch
  // tag goes out as an empty string, which is no tag name and is skipped on reading.
  engine::json::Value labels = engine::json::Value::array({vo.sourceTag, conversion, vo.passStageTag, vo.cosplayTag});
  engine::Debug::Log("qvo--uT:上传用户标签[" + vo.sourceTag + ", " + conversion + "]");
  ServerManager::Instance().UpdateDataToServer("labels", engine::json::Dump(labels), !isLogin);
}

void UserTagModel::AddTagAmount(const std::string& dataJson) {
  const std::optional<engine::json::Value> data = Object(dataJson);
  if (!data || !data->contains("amount")) return;
  const auto& raw = (*data)["amount"];
  // The amount may be a JSON string or a number; both pass through the decimal parser, so "4.99"
  // becomes 4990000 micros and then 4.99.
  const std::optional<Orv::Decimal> amount =
      Orv::Decimal::Parse(raw.is_string() ? raw.get<std::string>() : engine::json::Dump(raw));
  if (!amount) return;
  const double value = static_cast<double>(amount->micros) / 1e6;
  // The amount replaces the stored one and is not added to it. An equal or smaller one changes
  // nothing, so a repeated message does not run the purchase rule again.
  if (value <= Vo().userAmount) return;
  Vo().userAmount = value;
  SaveUserPBData();
  AddTag(static_cast<int>(UserTagTouchType::IAP));
}

void UserTagModel::LogicCheckUserTag(const std::string& dataJson) {
  engine::Debug::Log("qvo--userTag:LogicUserTag");
  const std::optional<engine::json::Value> data = Object(dataJson);
  if (!data) {
    engine::Debug::LogWarning("UserTagModel: the login reply is not a JSON object; the tags stay");
    return;
  }
  // A server without labels gets the local ones.
  if (!data->contains("labels")) {
    UploadUserTagToServer(true);
    return;
  }
  UserTagVO& vo = Vo();
  // Local tags win: the server's are taken only while both the source and the switch tag are still
  // "natural".
  if (vo.sourceTag != "natural" || vo.switchTag != "natural") {
    engine::Debug::Log("qvo--userTag:登录:不需要用服务器标签:[来源:" + vo.sourceTag + "  转换:" + vo.switchTag + "]");
    return;
  }
  const auto& labels = (*data)["labels"];
  if (!labels.is_array() || labels.empty()) return;
  auto item = [&](size_t i) {
    // A missing or non-text entry gives an empty string, which fails IsTagName, so a short array
    // fills only the tags it carries.
    return i < labels.size() && labels[i].is_string() ? labels[i].get<std::string>() : std::string();
  };
  if (IsTagName(item(0))) {
    vo.sourceTag = item(0);
    AnalyticInit::OnUserSet("g_user_source_tag", vo.sourceTag);
    SwitchUserTagEvent(1, "");
  }
  if (IsTagName(item(1))) switchUserTag(item(1), false);
  if (IsTagName(item(2))) {
    vo.passStageTag = item(2);
    AnalyticInit::OnUserSet("g_user_level_tag", vo.passStageTag);
    SwitchUserTagEvent(3, "");
  }
  if (IsTagName(item(3))) {
    vo.cosplayTag = item(3);
    AnalyticInit::OnUserSet("g_user_cosplay_tag", vo.cosplayTag);
    SwitchUserTagEvent(4, "");
  }
  // Needed even after switchUserTag has saved, because the stage and decoration tags are set after
  // it.
  SaveUserPBData();
}

void UserTagModel::AddTag_PassStage(bool isFastPassLevel, bool addPassStageNum) {
  Orv::CallTrace::Record(std::string("UserTagModel.AddTag_PassStage(") + (isFastPassLevel ? "True" : "False") + "," +
                         (addPassStageNum ? "True" : "False") + ")");
  const std::optional<std::string> constant = Constant("UserTagPassStage");
  if (!constant) return;
  const std::optional<std::pair<double, double>> bands = Pair(*constant);
  if (!bands) {
    engine::Debug::LogWarning("UserTagModel: \"UserTagPassStage\" is not two numbers; no tag changes");
    return;
  }
  UserTagVO& vo = Vo();
  // With both flags false nothing is counted and the tag is only worked out again, as
  // SyncPassStageTagPassStageNum needs.
  if (addPassStageNum) ++vo.passStageTag_passNum;
  if (isFastPassLevel) ++vo.passStageTag_fastPassNum;
  // Keeps the division below from a zero divisor.
  if (vo.passStageTag_passNum < 1) return;
  // The share of fast passes picks the tag: with "0.3;0.7", 2 fast out of 5 is 0.4 and gives
  // "midCompetence".
  const float r = static_cast<float>(vo.passStageTag_fastPassNum) / static_cast<float>(vo.passStageTag_passNum);
  const std::string tag = r < bands->first ? "lowCompetence" : r < bands->second ? "midCompetence" : "highCompetence";
  if (tag != vo.passStageTag) {
    const std::string old = vo.passStageTag;
    vo.passStageTag = tag;
    SwitchUserTagEvent(3, old);
    AnalyticInit::OnUserSet("g_user_level_tag", tag);
  }
  SaveUserPBData();
  // The fast count goes first and the total second; SyncPassStageTagPassStageNum reads them in
  // this order.
  ServerManager::Instance().SaveServerItem(
      UserTagPassStageKey_PassNum,
      engine::json::Dump(engine::json::Value::array({vo.passStageTag_fastPassNum, vo.passStageTag_passNum})));
}

void UserTagModel::SyncPassStageTagPassStageNum() {
  const std::optional<std::string> item = ServerManager::Instance().GetServerItem(UserTagPassStageKey_PassNum);
  if (!item) return;
  engine::json::Value v;
  if (!engine::json::TryParseQuiet(*item, v) || !v.is_array() || v.size() < 2 || !v[0].is_number_integer() ||
      !v[1].is_number_integer())
    return;
  const int fast = v[0].get<int>(), pass = v[1].get<int>();
  // The server's pair is taken only when its total is larger, so newer local progress is not set
  // back. Both counts are replaced together to keep the ratio consistent.
  if (pass <= Vo().passStageTag_passNum) return;
  Vo().passStageTag_fastPassNum = fast;
  Vo().passStageTag_passNum = pass;
  AddTag_PassStage(false, false);
}

void UserTagModel::AddTag_Cosplay(int qualifyingSlots) {
  const std::optional<std::string> constant = Constant("UserTagCosplay");
  if (!constant) return;
  const std::optional<std::pair<double, double>> bands = Pair(*constant);
  if (!bands) return;
  UserTagVO& vo = Vo();
  // Purchases per qualifying slot, or 0 without slots. With "1;2", 3 purchases over 2 slots are
  // 1.5 and give "cosplayOrdinary".
  const double r = qualifyingSlots > 0 ? static_cast<double>(vo.cosplayTag_buyNum) / qualifyingSlots : 0;
  const std::string tag = r < bands->first ? "cosplayMiserly" : r < bands->second ? "cosplayOrdinary" : "cosplayGenerous";
  if (tag == vo.cosplayTag) return;
  const std::string old = vo.cosplayTag;
  vo.cosplayTag = tag;
  SwitchUserTagEvent(4, old);
  AnalyticInit::OnUserSet("g_user_cosplay_tag", tag);
  SaveUserPBData();
}

void UserTagModel::AddBuyCosplayCount(int useCoinNum, int qualifyingSlots) {
  // A skin that cost nothing does not count as a purchase.
  if (useCoinNum <= 0) return;
  ++Vo().cosplayTag_buyNum;
  AddTag_Cosplay(qualifyingSlots);
}

void UserTagModel::VideoSuccess(int, const engine::EventData&) { AddTag(static_cast<int>(UserTagTouchType::VIDEO)); }

std::string UserTagModel::SupportMailFor(const std::string& tag) {
  const std::string base = engine::Settings::GetString("support_mail");
  // A missing special address falls back to the general one, so a spender does not end up with an
  // empty address because of it.
  if (tag == "fish" || tag == "dolphin") return engine::Settings::GetString("support_mail_spender", base);
  if (tag == "whale") return engine::Settings::GetString("support_mail_whale", base);
  return base;
}

// The tag is read when the event arrives, so a later tag switch reaches the address with the next
// such event.
void UserTagModel::UpdateMailID(int, const engine::EventData&) {
  if (NativeManager* native = SDKManager::Instance().nativeManager.get())
    native->config.supportMail = SupportMailFor(GetUserTag());
}
