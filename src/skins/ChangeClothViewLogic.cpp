/*
 * Runs the dress-up screen around one working outfit, m_curViewRoleClothDic, which starts as a
 * copy of the character's saved clothes. Tapping an entry changes that copy and the figure on the
 * stage, while the model learns of it when the player saves. InitData and UpdateCurRoleData choose
 * the characters to page through and sort the clothes into tab lists; InitView then needs that
 * outfit to build the figure. Buying, resetting and paging all end by redrawing the list from the
 * model's unlock state. Characters whose clothes were saved are collected and their town figures
 * are re-dressed on closing. Analytics events are sent along the way.
 */
#include "skins/ChangeClothViewLogic.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "characters/CharacterAvatar.h"
#include "characters/CharacterBase.h"
#include "characters/CharacterViewLogic.h"
#include "characters/ICharacterItem.h"
#include "core/Display.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/Tools.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "home/MainUIViewLogic.h"
#include "home/MainUIViewSubCell.h"
#include "home/RedPointConditionType.h"
#include "home/TopUIViewLogic.h"
#include "platform/AnalyticInit.h"
#include "platform/InfoReportSource.h"
#include "platform/SDKManager.h"
#include "player/EItemChgReason.h"
#include "player/EItemID.h"
#include "player/GameCSVType.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "restaurant/INpcItem.h"
#include "restaurant/NpcModel.h"
#include "shop/ShopViewLogic.h"
#include "skins/ChangeClothItemLogic.h"
#include "skins/ChangeClothSaveTipsViewLogic.h"
#include "skins/ChangeClothSpace.h"
#include "skins/ClothConfigVO.h"
#include "skins/ClothConst.h"
#include "skins/IClothViewConfig.h"
#include "skins/RoleClothModel.h"
#include "skins/RoleClothVO.h"
#include "story/VxStoryManager.h"
#include "story/tutorial/GuideManager.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"

namespace {

using Outfit = ChangeClothViewLogic::Outfit;

RoleClothModel& ChangeClothModel() { return *ObjectManager::GetInstance().roleClothModel; }

// Writes one member per clothing part, named by prefix and suffix, with 0 for a part the outfit
// lacks. With the prefix "g_open" and an outfit that has no suit, "g_open_suit" is 0, so the event
// has the same members whatever is worn.
void ChangeClothOutfitMembers(engine::json::Value& params, const std::string& prefix, const Outfit& outfit) {
  static constexpr std::pair<const char*, EClothType> kMembers[] = {
      {"_head", EClothType::Hair},         {"_cloth", EClothType::Top},       {"_leg", EClothType::Bottom},
      {"_shoes", EClothType::Shoes},       {"_suit", EClothType::Suit},       {"_glasses", EClothType::Glasses},
      {"_necklace", EClothType::Necklace}, {"_eardrop", EClothType::EarRing},
  };
  for (const auto& [suffix, type] : kMembers) {
    auto it = outfit.find(type);
    params[prefix + suffix] = it == outfit.end() ? 0 : it->second;
  }
}

// A deep copy through the saved form, so the screen never holds the stored map itself.
Outfit ChangeClothCopy(const Outfit& outfit) { return RoleClothVO::OutfitFromJson(RoleClothVO::OutfitToJson(outfit)); }

// The order has to match clothTypeBtnList as InitData fills it, because UpdateClothTypeRedPoint
// pairs buttons and types by index. The types are also the keys of m_RoleShowClothList, where
// Glasses stands for every adornment.
constexpr EClothType kChangeClothTabs[] = {EClothType::Hair, EClothType::Top, EClothType::Bottom,
                                           EClothType::Suit, EClothType::Shoes, EClothType::Glasses};

int ChangeClothItemCount(int item) {
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  return items ? items->GetItemNum(item) : 0;
}

// The balance is not checked here: both callers compare it with the price first. A price of zero
// or less charges nothing and reports nothing.
void ChangeClothCharge(int item, int num) {
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  if (!items || num <= 0) return;
  items->ChangeItemNum(item, -num, EItemChgReason::None, true);
  items->UseItem(item, num, EItemChgReason::None, InfoReportSource::BuyRoleCloth, 0);
}

void ChangeClothOpenShop() {
  auto data = std::make_shared<ShopViewData>();
  data->enterWay = EnterShopViewWay::MoneyNotEnough;
  Orv::ViewManager::Instance().ShowView<ShopViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL);
}

}  // namespace

std::shared_ptr<engine::RenderTexture> ChangeClothViewLogic::RoleRenderTexture;
const std::vector<std::pair<TopUIInfoType, int>> ChangeClothViewLogic::TopSubAddArr{{TopUIInfoType::MONEY, 0}};

// ---- static entry points

bool ChangeClothViewLogic::HaveHotClothRes(int32_t chaId) {
  // Character 89 can be shown before the downloaded tables are in; anyone else has to wait for
  // them.
  return chaId == 89 || StaticDataManager::Instance().IsLoadFinish(false);
}

// Checks the request in order: unlocked, resources present, character able to change clothes, and
// not too soon after the last opening. ShowTime is written after all of these, so a refused
// request does not delay the next one. Character 89 needs no unlock.
void ChangeClothViewLogic::ShowChangeClothView(int32_t chaID, int32_t ClickFrom,
                                               const std::vector<std::vector<int32_t>>& onlyPreviewClothList,
                                               const std::vector<std::vector<int32_t>>& showPreviewClothList,
                                               bool showSaveBtn) {
  if (chaID != 89) {
    const NpcModel* npcs = ObjectManager::GetInstance().npcModel.get();
    const INpcItem* npc = npcs ? npcs->GetNpcByCharacterId(chaID) : nullptr;
    if (!npc || !npcs->IsUnlock(npc->id)) {
      engine::Debug::Log("qvo--该角色未解锁-不能换装:[" + std::to_string(chaID) + "]");
      return;
    }
  }
  if (!HaveHotClothRes(chaID)) {
    engine::Debug::LogError("qvo--热更未完成-不应该出现该角色[换装界面]:" + std::to_string(chaID));
    return;
  }
  if (!RoleClothModel::CharacterCanChangeCloth(chaID)) return;
  const int64_t now = Orv::TimeManager::GetTimeStamp(true);
  // Both times are whole numbers, so the half means that at least one full unit has to pass: after
  // opening at 100, a call at 100 is refused (100.5 < 100 fails) and one at 101 goes through. This
  // keeps a double tap from opening the screen twice.
  if (!(static_cast<double>(ShowTime) + 0.5 < static_cast<double>(now))) return;
  ShowTime = now;
  auto data = std::make_shared<ChangeClothViewData>();
  data->CharacterID = chaID;
  data->ClickFrom = ClickFrom;
  // Entries that fail IsPair are dropped here, since InitData reads elements 0 and 1 of each one
  // as character and cloth.
  for (const auto& pair : onlyPreviewClothList)
    if (IsPair(pair)) data->OnlyPreviewClothList.push_back(pair);
  for (const auto& pair : showPreviewClothList)
    if (IsPair(pair)) data->ShowPreviewClothList.push_back(pair);
  data->ShowSaveBtn = showSaveBtn;
  // A copy, so later changes to the view's own data do not alter the recorded request.
  lastShow() = *data;
  Orv::ViewManager::Instance().ShowView<ChangeClothViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, false);
}

std::optional<ChangeClothViewData>& ChangeClothViewLogic::lastShow() {
  static std::optional<ChangeClothViewData> last;
  return last;
}

void ChangeClothViewLogic::ResetStatics() {
  // A zero time also lets the next opening pass the interval check straight away.
  ShowTime = 0;
  lastShow().reset();
}

// The three numbers mean something different for each action: for "g_click" they are character,
// cloth and unlock flag, for "g_switch" direction, old and new character. An unknown action, or
// "g_close" without an outfit, gives an empty object without even the action name, because that
// name is written by `put`. A null outfit counts as an empty one elsewhere, so its parts are
// reported as 0.
std::string ChangeClothViewLogic::AnalyEventParams(const std::string& action, int32_t int1, int32_t int2, int32_t int3,
                                                   const Outfit* outfit) {
  engine::json::Value params = engine::json::Value::object();
  const Outfit none;
  const Outfit& worn = outfit ? *outfit : none;
  auto put = [&params, &action](std::initializer_list<std::pair<const char*, int32_t>> members) {
    params["action"] = action;
    for (const auto& [name, value] : members) params[name] = value;
  };
  if (action == "g_open") {
    put({{"g_open_type", int1}, {"g_open_npc", int2}});
    ChangeClothOutfitMembers(params, "g_open", worn);
  } else if (action == "g_label") {
    put({{"g_label_before", int1}, {"g_label_after", int2}});
  } else if (action == "g_click") {
    put({{"g_click_npc", int1}, {"g_click_clothe", int2}, {"g_cloth_unlock", int3}});
  } else if (action == "g_switch") {
    put({{"g_switch_type", int1}, {"g_switch_before", int2}, {"g_switch_after", int3}});
    ChangeClothOutfitMembers(params, "g_switch", worn);
  } else if (action == "g_confirm") {
    put({{"g_confirm_npc", int1}, {"g_confirm_result", int2}});
    ChangeClothOutfitMembers(params, "g_confirm", worn);
  } else if (action == "g_close") {
    if (outfit) {
      put({{"g_close_npc", int1}});
      ChangeClothOutfitMembers(params, "g_close", worn);
    }
  } else if (action == "g_unlock") {
    put({{"g_unlock_npc", int1}, {"g_unlock_cloth", int2}, {"g_unlock_type", int3}});
  } else if (action == "g_preUnlock") {
    put({{"g_preUnlock_npc", int1}, {"g_preUnlock_cloth", int2}});
  }
  return engine::json::Dump(params);
}

// Needs no open view, so the reward callback can report an unlock after the screen is gone. Any
// action other than the two named here is sent with empty parameters.
void ChangeClothViewLogic::AnalyEvent_2(const std::string& action, int32_t int1, int32_t int2, int32_t int3) {
  const bool known = action == "g_unlock" || action == "g_preUnlock";
  AnalyticInit::OnEvent("g_changeCloth", known ? AnalyEventParams(action, int1, int2, int3, nullptr) : "{}");
}

// Fills in what the caller does not pass, namely the shown character and the working outfit, so it
// has to run while those still hold the state to report. OnClickNextRole therefore calls it after
// the switch and passes the old character itself.
void ChangeClothViewLogic::AnalyEvent(const std::string& action, int32_t int1, int32_t int2) {
  std::string params = "{}";
  if (action == "g_open") {
    params = AnalyEventParams(action, Data->ClickFrom, ShowCharacterID, 0, &m_curViewRoleClothDic);
  } else if (action == "g_label") {
    params = AnalyEventParams(action, int1, int2, 0, nullptr);
  } else if (action == "g_click") {
    params = AnalyEventParams(action, ShowCharacterID, int1,
                              ChangeClothModel().IsUnlockOfCloth(ShowCharacterID, int1) ? 1 : 0, nullptr);
  } else if (action == "g_switch") {
    params = AnalyEventParams(action, int1, int2, ShowCharacterID, &m_curViewRoleClothDic);
  } else if (action == "g_confirm") {
    params = AnalyEventParams(action, ShowCharacterID, int1, 0, &m_curViewRoleClothDic);
  } else if (action == "g_close") {
    const ICharacterItem* row = StoryDataManager::Instance().GetCharacterById(ShowCharacterID);
    // Closing reports the saved clothes and not the try-on, so an outfit that was tried but not
    // saved does not show up as worn.
    const Outfit saved = ChangeClothModel().GetRoleCurWearCloth(row);
    params = AnalyEventParams(action, ShowCharacterID, 0, 0, row ? &saved : nullptr);
  }
  AnalyticInit::OnEvent("g_changeCloth", params);
}

bool ChangeClothViewLogic::StageReached(const ClothConfigVO& c) {
  GameDataModel* games = ObjectManager::GetInstance().gameDataModel.get();
  const Orv::GameDataVO* main = games ? games->GetGameDataVO(GameCSVType::MainLine) : nullptr;
  // The comparison is strict: a cloth with condition 20 is reached at stage 21, not at 20. Without
  // main-line data nothing counts as reached.
  return main && main->stage > c.sourceCondition;
}

// ---- entering and leaving

void ChangeClothViewLogic::OnEnter() {
  Data = GetViewData<ChangeClothViewData>();
  if (!Data) Data = std::make_shared<ChangeClothViewData>();
  // InitData comes first because the steps after it read its results: InitView dresses the figure
  // in the working outfit, UpdateArrowBtn needs the character list, and the opening event reports
  // both character and outfit.
  InitData();
  InitView();
  UpdateBg();
  UpdateArrowBtn();
  AnalyEvent("g_open", 0, 0);
  EClothType first = EClothType::Hair;
  // The guide wins over a previewed cloth when the first tab is chosen. This has to be decided
  // before OnClickClothType, whose list refresh clears ShowClothGuide.
  if (ShowClothGuide) {
    first = EClothType::Top;
  } else if (!m_ShowPreviewClothList.empty()) {
    first = static_cast<EClothType>(m_ShowPreviewClothList.front()->clothType);
  }
  OnClickClothType(static_cast<int>(first));
  // Comes after the tab is opened and applies what the caller asked for; in preview-only mode the
  // buttons stay hidden whatever the flag says.
  ShowSaveBtn(Data->ShowSaveBtn);
  UpdateClothTypeRedPoint();
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), TopSub), false);
  engine::EventData::List added;
  for (const auto& [type, n] : TopSubAddArr) added.push_back(engine::EventData::List{static_cast<int>(type), n});
  Orv::EventManager& bus = Orv::EventManager::Instance();
  bus.DispatchEvent(UserEventType::TOP_ADD_SUB_UPDATE, added);
  bus.DispatchEvent(UserEventType::GAME_STATUS, true);
}

void ChangeClothViewLogic::OnExit() {
  // Takes back what OnEnter pushed and announced, keyed by the same game object. The stage is
  // destroyed with the screen, and the next entry makes a new one, while the render texture is
  // kept.
  MainUIViewLogic::PopSub(&gameObject());
  TopUIViewLogic::PopSub(&gameObject());
  Orv::EventManager::Instance().DispatchEvent(UserEventType::GAME_STATUS, false);
  if (ChangeClothSpace* stage = m_ChangeClothSpace.Get()) stage->DisableChangeCloth();
  m_ChangeClothSpace = {};
}

void ChangeClothViewLogic::CloseCountCallBack() {
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW);
}

bool ChangeClothViewLogic::OnBackPressed() {
  if (!isBackPressed) return false;
  OnClickClose();
  return true;
}

void ChangeClothViewLogic::InitData() {
  // The order is fixed: the first five buttons stand for single clothing types and the last for
  // all adornments. Both OnClickClothType and UpdateClothTypeRedPoint rely on these positions.
  clothTypeBtnList = {btnHair, btnCoat, btnPants, btnSuit, btnShoes, btnAdorn};
  StaticDataManager& tables = StaticDataManager::Instance();
  m_clothViewConfigList.clear();
  // Before the tables are loaded the list stays empty here, and character 89 is added below, so
  // the screen still has someone to show.
  if (tables.IsLoadFinish(false)) {
    const NpcModel* npcs = ObjectManager::GetInstance().npcModel.get();
    for (const IClothViewConfig& row : tables.ClothViewConfigMap.list) {
      const INpcItem* npc = npcs ? npcs->GetNpcByCharacterId(row.characterID) : nullptr;
      if (npc && npcs->IsUnlock(npc->id)) m_clothViewConfigList.push_back(&row);
    }
  }
  const bool has89 = std::any_of(m_clothViewConfigList.begin(), m_clothViewConfigList.end(),
                                 [](const IClothViewConfig* r) { return r->characterID == 89; });
  if (!has89)
    if (const IClothViewConfig* heroine = tables.ClothViewConfigMap.GetItem(89)) m_clothViewConfigList.push_back(heroine);
  // Being stable, the sort keeps table order among equal `order` values, and an added 89 comes
  // after rows with the same value.
  if (m_clothViewConfigList.size() > 1)
    std::stable_sort(m_clothViewConfigList.begin(), m_clothViewConfigList.end(),
                     [](const IClothViewConfig* a, const IClothViewConfig* b) { return a->order < b->order; });
  GuideManager& guides = GuideManager::Instance();
  ShowClothGuide = guides.IsPlayGuide() && guides.GuideID == 55;
  m_OnlyPreviewClothList.clear();
  for (const auto& pair : Data->OnlyPreviewClothList)
    if (IsPair(pair)) m_OnlyPreviewClothList.emplace_back(pair[0], pair[1]);
  // A preview is limited to the requested character: with at most one row in the list, both arrows
  // stay hidden and OnClickNextRole returns at once.
  if (IsOnlyPreView()) {
    m_clothViewConfigList.clear();
    if (const IClothViewConfig* row = tables.ClothViewConfigMap.GetItem(Data->CharacterID)) m_clothViewConfigList.push_back(row);
    ShowClothGuide = false;
  }
  // Pairs are resolved to table rows once; a pair that names no known cloth is dropped.
  m_ShowPreviewClothList.clear();
  for (const auto& pair : Data->ShowPreviewClothList)
    if (IsPair(pair))
      if (const ClothConfigVO* row = ChangeClothModel().GetClothBy_ChaID_ClothID(pair[0], pair[1]))
        m_ShowPreviewClothList.push_back(row);
  // Last, because it reads both preview lists filled above.
  UpdateCurRoleData(Data->CharacterID);
}

// Makes chaID the shown character and replaces the working outfit and the tab lists, so any
// unsaved try-on of the previous character is lost. It touches neither the stage nor the widgets;
// the caller refreshes those afterwards.
void ChangeClothViewLogic::UpdateCurRoleData(int32_t chaID) {
  RoleClothModel& model = ChangeClothModel();
  ShowCharacterID = chaID;
  m_CharacterItem = StoryDataManager::Instance().GetCharacterById(chaID);
  m_curViewRoleClothDic = ChangeClothCopy(model.GetRoleCurWearCloth(m_CharacterItem));
  m_RoleShowClothList.clear();
  for (EClothType t : kChangeClothTabs) m_RoleShowClothList[t] = {};
  // Collected before the previewed clothes are put on, so it holds the ids of the saved outfit
  // plus those offered for preview. In preview-only mode these are the clothes that get listed.
  std::vector<int32_t> allowed;
  for (const auto& [type, id] : m_curViewRoleClothDic) allowed.push_back(id);
  for (const auto& [cha, id] : m_OnlyPreviewClothList)
    if (cha == chaID) allowed.push_back(id);
  for (const ClothConfigVO* row : m_ShowPreviewClothList) {
    if (row->characterID != chaID) continue;
    auto it = m_curViewRoleClothDic.find(static_cast<EClothType>(row->clothType));
    // A previewed cloth replaces a part the outfit already has and does not add a new one: with no
    // glasses worn, previewed glasses are left out of the outfit.
    if (it != m_curViewRoleClothDic.end()) it->second = row->id;
  }
  const bool loaded = StaticDataManager::Instance().IsLoadFinish(false);
  for (const ClothConfigVO& row : model.AllCloth()) {
    if (row.characterID != chaID) continue;
    // Clothes that need a download are left out until the tables are loaded.
    if (!loaded && row.needDownload == 1) continue;
    if (IsOnlyPreView()) {
      // Outside preview-only mode, a cloth of source 5 is listed once it is unlocked; before that
      // the player does not see it at all.
      if (std::find(allowed.begin(), allowed.end(), row.id) == allowed.end()) continue;
    } else if (row.sourceType == 5 && !model.IsUnlockOfCloth(row.characterID, row.id)) {
      continue;
    }
    // Types 1 to 5 each have their own list and any other value goes under Glasses, the list that
    // the adornment tab reads.
    const EClothType type = row.clothType >= 1 && row.clothType <= 5 ? static_cast<EClothType>(row.clothType)
                                                                     : EClothType::Glasses;
    m_RoleShowClothList[type].push_back(&row);
  }
}

void ChangeClothViewLogic::InitView() {
  // A stage that is already present is reused, and a new one is given the plain template name so
  // that this search can find it later.
  engine::GameObject* stageObject = engine::GameObject::FindGlobal("ChangeClothSpace");
  if (!stageObject)
    if (engine::GameObject* templ = Load<engine::GameObject>("ChangeClothSpace")) {
      stageObject = &engine::Instantiate(*templ);
      stageObject->set_name("ChangeClothSpace");
    }
  m_ChangeClothSpace = stageObject ? stageObject->GetComponent<ChangeClothSpace>() : nullptr;
  if (!RoleRenderTexture) {
    // Kept for the life of the app; it belongs to no scene, so nothing saves or lists it.
    RoleRenderTexture = std::make_shared<engine::RenderTexture>(1080, 2272, 6);
    RoleRenderTexture->format = engine::RenderTextureFormat::ARGB32;
    RoleRenderTexture->name = "RCCRenderTarget";
  }
  if (ChangeClothSpace* stage = m_ChangeClothSpace.Get()) {
    if (engine::RawImage* raw = RoleRawImage.Get()) raw->texture = RoleRenderTexture;
    // The stage is enabled before the build because enabling resets its round counter, and the
    // build then starts a clip loop with the raised number.
    stage->EnableChangeCloth(RoleRenderTexture);
    if (!resLoader) resLoader = std::make_unique<ResLoader>();
    stage->BuildCharacter(*resLoader, ShowCharacterID, &m_curViewRoleClothDic);
  }
  if (engine::Text* name = lbNpcName.Get())
    name->set_text(m_CharacterItem ? LocalizedLang::GetStoryValueByKey(m_CharacterItem->gameName) : "");
  if (engine::Image* picture = bg.Get()) {
    const engine::RectTransform* rt = dynamic_cast<const engine::RectTransform*>(&picture->transform());
    const float scale = BackgroundScale(Orv::Display::DesignScreenWidth, Orv::Display::DesignScreenHeight,
                                        picture->preferredWidth(), picture->preferredHeight(), rt ? rt->pivot().y : 0.5f);
    picture->transform().set_localScale({scale, scale, 1});
  }
  engine::Debug::Log("qvo--dddddd:" + std::to_string(Orv::Display::DesignScreenWidth) + ":" +
                     std::to_string(Orv::Display::DesignScreenHeight));
  // The position is set first, since the height is worked out from the local position that
  // results. With a local y of -135 and a design height of 1280 the panel becomes -135 + 640 - 100
  // = 405 high.
  if (engine::RectTransform* panel = bottomBg.Get()) {
    // 1.35 world units below the screen's centre (the view's root sits on it, wherever the camera is).
    const engine::Vector3 centre = transform().position();
    panel->set_position({centre.x, centre.y - 1.35f, centre.z});
    const float height = panel->localPosition().y + static_cast<float>(Orv::Display::DesignScreenHeight) / 2 - 100;
    panel->set_sizeDelta({panel->rect().width, height});
  }
}

// Above a width of 640 the fixed steps depend on the width ratio, otherwise on height bands.
// Whatever matches neither falls through to the pivot rule: a ratio of 1 or more, a picture
// without width on a wide screen, or a narrow one with a height below 1136 or from 1600 up.
float ChangeClothViewLogic::BackgroundScale(int designWidth, int designHeight, float preferredWidth,
                                            float preferredHeight, float pivotY) {
  if (designWidth > 640 && preferredWidth > 0) {
    const float r = static_cast<float>(designWidth) / preferredWidth;
    // Takes the first step strictly above the ratio, so the picture ends up slightly wider than
    // the screen: 768 / 1000 = 0.768 gives 0.8, which makes it 800 wide.
    for (float step : {0.75f, 0.8f, 0.85f, 0.9f, 0.95f, 1.0f})
      if (step > r) return step;
  } else if (designWidth <= 640) {
    const int h = designHeight;
    if (h >= 1136 && h <= 1199) return 0.75f;
    if (h >= 1200 && h <= 1299) return 0.8f;
    if (h >= 1300 && h <= 1399) return 0.85f;
    if (h >= 1400 && h <= 1449) return 0.88f;
    if (h >= 1450 && h <= 1499) return 0.91f;
    if (h > 1499 && h < 1600) return 0.97f;
  }
  // The pivot rule: the part above the pivot reaches the top of the screen; a background narrower than
  // the screen is scaled up further, uniformly, until it covers the width.
  float scale = 1;
  // For a 640 x 1700 screen and a 600 x 1600 picture with its pivot in the middle, 800 lies above
  // the pivot but 850 is needed, giving 1.0625. That makes the width 637.5, still short of 640, so
  // the width rule raises the scale to about 1.067. This path does not shrink a picture: its
  // result is at least 1.
  const float above = (1 - pivotY) * preferredHeight;
  const int half = designHeight / 2;
  if (above > 0 && above < static_cast<float>(half)) scale = static_cast<float>(half) / above;
  if (preferredWidth > 0 && preferredWidth * scale < static_cast<float>(designWidth))
    scale = static_cast<float>(designWidth) / preferredWidth;
  return scale;
}

void ChangeClothViewLogic::UpdateBg() {
  const IClothViewConfig* row = StaticDataManager::Instance().ClothViewConfigMap.GetItem(ShowCharacterID);
  if (!row) return;
  ChangeClothItemLogic::SetSprite(*this, bg.Get(), row->gender != 0 ? "ui_tex_chgCloth_bg" : "ui_tex_chgCloth_bg2");
}

void ChangeClothViewLogic::UpdateArrowBtn() {
  // Stays -1 when the shown character is not in the list, and both arrows are then hidden.
  int index = -1;
  for (size_t i = 0; i < m_clothViewConfigList.size(); ++i)
    if (m_clothViewConfigList[i]->characterID == ShowCharacterID) index = static_cast<int>(i);
  const int count = static_cast<int>(m_clothViewConfigList.size());
  // An arrow carries the red point when a character that way has a new level cloth, so that the
  // clothes a level gave someone else are found from the page the screen opens on.
  auto newThatWay = [&](int from, int to) {
    // The range excludes `to` and is clipped to the list. With four characters and the second one
    // shown (index 1), the left arrow looks at 0 and the right one at 2 and 3.
    for (int i = std::max(from, 0); i < std::min(to, count); ++i)
      if (HasNewLevelClothOfCharacter(m_clothViewConfigList[static_cast<size_t>(i)]->characterID)) return true;
    return false;
  };
  auto show = [](engine::GameObject* arrow, bool shown, bool dot) {
    if (!arrow) return;
    arrow->SetActive(shown);
    if (engine::Transform* point = arrow->transform().Find("redPoint")) point->gameObject().SetActive(shown && dot);
  };
  show(btnLast.Get(), index > 0, newThatWay(0, index));
  show(btnNext.Get(), index >= 0 && index < count - 1, newThatWay(index + 1, count));
}

bool ChangeClothViewLogic::HasNewLevelClothOfCharacter(int32_t chaID) const {
  // Goes through the whole cloth table, because m_RoleShowClothList holds the clothes of the shown
  // character alone. The download condition is the same as in UpdateCurRoleData, so a point does
  // not lead to a cloth that the list would leave out.
  RoleClothModel& model = ChangeClothModel();
  const bool loaded = StaticDataManager::Instance().IsLoadFinish(false);
  for (const ClothConfigVO& row : model.AllCloth())
    if (row.characterID == chaID && (loaded || row.needDownload != 1) && model.IsNewLevelCloth(row)) return true;
  return false;
}

// ---- tabs and the list

void ChangeClothViewLogic::OnClickClothType(int type) {
  // A tap on the open tab does nothing, so code that needs the same tab redrawn has to call
  // RefreshScrollViews or change CurTapType first, as OnClickNextRole does.
  if (type == static_cast<int>(CurTapType) || !IsEClothType(type)) return;
  const int old = static_cast<int>(CurTapType);
  CurTapType = static_cast<EClothType>(type);
  AnalyEvent("g_label", old, type);
  static constexpr EClothType kButtonTypes[] = {EClothType::Hair, EClothType::Top, EClothType::Bottom,
                                                EClothType::Suit, EClothType::Shoes};
  for (size_t i = 0; i < clothTypeBtnList.size(); ++i) {
    engine::GameObject* button = clothTypeBtnList[i].Get();
    if (!button) continue;
    // The sixth button is lit for any adornment type, since CurTapType may be a necklace or
    // earrings after an item tap and not just Glasses.
    const bool selected = i < 5 ? CurTapType == kButtonTypes[i] : ClothConst::IsAdorn(CurTapType);
    SetTabLook(*button, selected);
  }
  RefreshScrollViews();
}

// Moves the red point along with the raised look but does not decide whether it shows;
// UpdateClothTypeRedPoint does that.
void ChangeClothViewLogic::SetTabLook(engine::GameObject& button, bool selected) {
  ChangeClothItemLogic::SetSprite(*this, button.GetComponent<engine::Image>(),
                                  selected ? "ui_tex_chgCloth_clothType_bg2" : "ui_tex_chgCloth_clothType_bg1");
  if (engine::Transform* icon = button.transform().Find("icon")) {
    icon->set_localPosition(selected ? engine::Vector3{0, 4, 0} : engine::Vector3{0, 0, 0});
    if (auto* image = icon->gameObject().GetComponent<engine::Image>()) {
      image->color.a = selected ? 1.0f : 0.5f;
      image->SetNativeSize();
    }
  }
  if (engine::Transform* dot = button.transform().Find("redPoint"))
    dot->set_localPosition(selected ? engine::Vector3{36, 57, 0} : engine::Vector3{36, 35, 0});
}

// Redraws the open tab from the model and the working outfit, so it has to be called after either
// of them changes. The order is worked out afresh each time on a copy, and a cloth that has just
// been unlocked moves up among the owned ones.
void ChangeClothViewLogic::RefreshScrollViews() {
  RoleClothModel& model = ChangeClothModel();
  const EClothType key = ClothConst::IsAdorn(CurTapType) ? EClothType::Glasses : CurTapType;
  std::vector<const ClothConfigVO*> list;
  if (auto it = m_RoleShowClothList.find(key); it != m_RoleShowClothList.end()) list = it->second;
  if (list.size() > 1) {
    // The unlock state is read once per cloth and kept beside it, so the comparisons work with a
    // fixed value. Unlocked clothes come first, and within each group the lower `order` does.
    std::vector<std::pair<bool, const ClothConfigVO*>> keyed;
    for (const ClothConfigVO* c : list) keyed.emplace_back(model.IsUnlockOfCloth(c->characterID, c->id), c);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
      if (a.first != b.first) return a.first;
      return a.second->order < b.second->order;
    });
    for (size_t i = 0; i < list.size(); ++i) list[i] = keyed[i].second;
  }
  engine::GameObject* templ = ClothItemRoot.Get();
  engine::GameObject* content = itemContent.Get();
  // Entries are made when the list outgrows those already there and are then reused. After a tab
  // with 8 clothes, one with 5 refreshes the first five and switches the other three off.
  while (templ && content && clothItemLogicList.size() < list.size()) {
    engine::GameObject& made = engine::Instantiate(*templ, &content->transform());
    made.set_name("ClothItem" + std::to_string(clothItemLogicList.size()));
    clothItemLogicList.emplace_back(made.GetComponent<ChangeClothItemLogic>());
  }
  for (size_t i = 0; i < clothItemLogicList.size(); ++i) {
    ChangeClothItemLogic* item = clothItemLogicList[i].Get();
    if (!item) continue;
    item->gameObject().SetActive(i < list.size());
    if (i < list.size()) item->RefreshItem(*list[i], *this, m_curViewRoleClothDic);
  }
  // The tutorial finds its target by name, so the inner object of the second entry is renamed. The
  // flag is cleared below whether or not that worked, which limits this to the first refresh after
  // opening.
  if (ShowClothGuide && list.size() >= 2)
    if (ChangeClothItemLogic* second = clothItemLogicList[1].Get())
      if (engine::Transform* target = second->transform().Find("_")) target->gameObject().set_name("GUIDE_CHANGE_CLOTH");
  ShowClothGuide = false;
}

std::vector<ChangeClothItemLogic*> ChangeClothViewLogic::ActiveItems() const {
  // Entries kept for longer lists are switched off, so this gives the ones in use by the current
  // tab.
  std::vector<ChangeClothItemLogic*> out;
  for (const auto& h : clothItemLogicList)
    if (ChangeClothItemLogic* item = h.Get(); item && item->gameObject().activeSelf()) out.push_back(item);
  return out;
}

// ---- trying on

void ChangeClothViewLogic::OnClickClothItem(const ClothConfigVO& c) {
  // All adornments share one tab, while SwitchRoleCloth writes to the slot named by CurTapType.
  // Without this line a tapped necklace would land in whichever adornment slot was used last.
  if (ClothConst::IsAdorn(static_cast<EClothType>(c.clothType))) CurTapType = static_cast<EClothType>(c.clothType);
  if (SwitchRoleCloth(c)) {
    AnalyEvent("g_click", c.id, 0);
    RefreshScrollViews();
    ShowSaveBtn(true);
  }
  // Runs even when the switch was refused, so the points are brought up to date after any tap.
  UpdateClothTypeRedPoint();
}

// Puts the cloth on in the working outfit and then on the stage figure. A suit takes the place of
// top and bottom, so the two forms exclude each other. Returns false, with the outfit untouched,
// when there is no character or when the default part needed to replace a suit is missing.
bool ChangeClothViewLogic::SwitchRoleCloth(const ClothConfigVO& c) {
  if (!m_CharacterItem) return false;
  const Outfit defaults = m_CharacterItem->GetClothData();
  // Read before the outfit changes, because the branches below need to know whether a suit was
  // worn before this tap.
  const bool suitOn = m_curViewRoleClothDic.count(EClothType::Suit) > 0;
  if (suitOn && CurTapType == EClothType::Top && !defaults.count(EClothType::Bottom)) {
    engine::Debug::LogError("qvo--view-没有默认下衣:" + std::to_string(ShowCharacterID));
    return false;
  }
  if (suitOn && CurTapType == EClothType::Bottom && !defaults.count(EClothType::Top)) {
    engine::Debug::LogError("qvo--view-没有默认上衣:" + std::to_string(ShowCharacterID));
    return false;
  }
  // With suit 30 on and top 12 chosen, the outfit becomes top 12 plus the character's default
  // bottom, without the suit. With a suit chosen instead, top and bottom are both taken off. The
  // default lookups below cannot fail, since the checks above have already returned if the entry
  // was missing.
  m_curViewRoleClothDic[CurTapType] = c.id;
  if (CurTapType == EClothType::Suit) {
    PutOffViewCloth(EClothType::Top);
    PutOffViewCloth(EClothType::Bottom);
  } else if (CurTapType == EClothType::Top && suitOn) {
    PutOffViewCloth(EClothType::Suit);
    m_curViewRoleClothDic[EClothType::Bottom] = defaults.at(EClothType::Bottom);
  } else if (CurTapType == EClothType::Bottom && suitOn) {
    PutOffViewCloth(EClothType::Suit);
    m_curViewRoleClothDic[EClothType::Top] = defaults.at(EClothType::Top);
  }
  ChangeClothSpace* stage = m_ChangeClothSpace.Get();
  engine::GameObject* avatar = stage ? stage->GetCharacterObject() : nullptr;
  auto* mesh = avatar ? avatar->GetComponentInChildren<engine::SkinnedMeshRenderer>(true) : nullptr;
  // A body is re-dressed when its object name starts with "cm_". With any other figure, or no
  // stage at all, the working outfit has still changed and the method returns true.
  if (mesh && mesh->gameObject().name().rfind("cm_", 0) == 0) {
    if (!resLoader) resLoader = std::make_unique<ResLoader>();
    // The re-dress replaces the body's combined renderer, so only its object is used past this line.
    engine::GameObject& body = mesh->gameObject();
    CharacterAvatar dresser;
    dresser.SwitchCloth(resLoader.get(), body, ShowCharacterID, &m_curViewRoleClothDic);
    dresser.JudgeNeedLight(true);
    // The builder hangs adornments on the town's layer, which the stage camera does not draw: the stage
    // figure goes back onto the figures' layer whole, or a try-on would take its glasses off the stage.
    Orv::Tools::changeLayer(&body.transform(), "Character");
  }
  return true;
}

// ---- buying from an entry

void ChangeClothViewLogic::OnClickBuyCloth(const ClothConfigVO& c) {
  // Source 1 is paid with an item, 3 by watching a video, and 4 with an item once its stage is
  // reached. Other sources are turned away here, as is a cloth the character already owns.
  RoleClothModel& model = ChangeClothModel();
  // Only a cloth still to be paid acts: an owned cloth is not charged again, a level cloth is never sold.
  const bool payable = c.sourceType == 1 || c.sourceType == 3 || (c.sourceType == 4 && StageReached(c));
  if (!payable || model.IsUnlockOfCloth(c.characterID, c.id)) return;
  if (c.sourceType == 3) {
    SDKManager& sdk = SDKManager::Instance();
    if (!sdk.IsRewardVideoReady()) {
      Orv::ViewManager::Instance().ShowView<Orv::TipViewLogic>(
          std::make_shared<Orv::TipViewData>(LocalizedLang::GetUIValueByKey(LangTypeKey::Tip_NoADFill), 2.0f),
          Orv::ViewManager::ViewLayer::POP);
      return;
    }
    // The reward can arrive after the screen has closed, so the callback holds a handle and copied
    // numbers, not `this` or a reference to the cloth. The unlock goes through the model in either
    // case; just the redraw depends on the view still being there.
    const engine::Handle<ChangeClothViewLogic> self(this);
    const int32_t cha = c.characterID, id = c.id, type = c.clothType;
    sdk.ShowRewardVdeo("24", engine::Action::Forever([self, cha, id, type] {
                         ChangeClothModel().UnlockRothCloth(cha, id);
                         if (ChangeClothViewLogic* view = self.Get()) {
                           view->CurTapType = static_cast<EClothType>(type);
                           view->RefreshScrollViews();
                         }
                         AnalyEvent_2("g_unlock", cha, id, 3);
                       }, "ChangeCloth.VideoUnlock"));
    return;
  }
  // A cloth whose price cannot be read is neither charged nor unlocked.
  if (!c.HasValidPrice()) return;
  const ItemVO& price = c.GetPrice();
  if (ChangeClothItemCount(price.id) >= price.num) {
    ChangeClothCharge(price.id, price.num);
    model.UnlockRothCloth(ShowCharacterID, c.id);
    // An adornment may be bought while another adornment type is current, so the type is set to
    // that of the bought cloth before the redraw.
    CurTapType = static_cast<EClothType>(c.clothType);
    RefreshScrollViews();
    AnalyEvent_2("g_unlock", c.characterID, c.id, c.sourceType == 4 ? 4 : 2);
  } else {
    engine::Debug::Log("qvo--钱不够:[" + std::to_string(price.id) + "|" + std::to_string(price.num) + "]");
    ChangeClothOpenShop();
  }
}

// ---- paging, reset, save

void ChangeClothViewLogic::OnClickNextRole(bool isNext) {
  // Paging does not wrap around: at either end, or when the shown character is not in the list,
  // the call is refused and nothing changes.
  if (m_clothViewConfigList.size() < 2) return;
  int index = -1;
  for (size_t i = 0; i < m_clothViewConfigList.size(); ++i)
    if (m_clothViewConfigList[i]->characterID == ShowCharacterID) index = static_cast<int>(i);
  const int target = index + (isNext ? 1 : -1);
  if (index < 0 || target < 0 || target >= static_cast<int>(m_clothViewConfigList.size())) {
    engine::Debug::LogError("qvo--角色超限:" + std::to_string(target));
    return;
  }
  // Kept for the event at the end, because UpdateCurRoleData overwrites ShowCharacterID.
  const int32_t old = ShowCharacterID;
  UpdateCurRoleData(m_clothViewConfigList[static_cast<size_t>(target)]->characterID);
  if (ChangeClothSpace* stage = m_ChangeClothSpace.Get()) {
    if (!resLoader) resLoader = std::make_unique<ResLoader>();
    stage->BuildCharacter(*resLoader, ShowCharacterID, nullptr);
  }
  if (engine::Text* name = lbNpcName.Get())
    name->set_text(m_CharacterItem ? LocalizedLang::GetStoryValueByKey(m_CharacterItem->gameName) : "");
  // Any type other than Hair would do here: it keeps OnClickClothType from returning early when
  // the hair tab was already open, so the new character's list is drawn.
  CurTapType = EClothType::Necklace;
  OnClickClothType(static_cast<int>(EClothType::Hair));
  // The tabs' red points follow the character now shown, not the one paged away from.
  UpdateClothTypeRedPoint();
  UpdateArrowBtn();
  UpdateBg();
  ShowSaveBtn(false);
  AnalyEvent("g_switch", isNext ? 1 : 2, old);
}

bool ChangeClothViewLogic::IsUserWearingOfTryOn() const {
  // Equal sizes plus a match for each tried part mean that the two outfits are the same. Without
  // the size check, a saved outfit with one extra part, such as glasses, would pass as equal.
  const Outfit saved = ChangeClothModel().GetRoleCurWearCloth(m_CharacterItem);
  if (saved.size() != m_curViewRoleClothDic.size()) return false;
  for (const auto& [type, id] : m_curViewRoleClothDic) {
    auto it = saved.find(type);
    if (it == saved.end() || it->second != id) return false;
  }
  return true;
}

void ChangeClothViewLogic::OnClickResetCloth() {
  if (IsUserWearingOfTryOn()) return;
  // The working outfit is replaced before the list is redrawn, since the entries are refreshed
  // against it. The figure is rebuilt from scratch and not switched part by part.
  m_curViewRoleClothDic = ChangeClothCopy(ChangeClothModel().GetRoleCurWearCloth(m_CharacterItem));
  if (ChangeClothSpace* stage = m_ChangeClothSpace.Get()) {
    if (!resLoader) resLoader = std::make_unique<ResLoader>();
    stage->BuildCharacter(*resLoader, ShowCharacterID, nullptr);
  }
  RefreshScrollViews();
  ShowSaveBtn(false);
}

void ChangeClothViewLogic::OnClickSaveCloth() {
  // Sorts the clothes that are worn but not owned by what they still need, and stops at the first
  // obstacle: a video, then a stage, then too little to pay. Nothing is written to the model or
  // charged before all three are clear, so a refused save leaves the saved outfit as it was.
  if (IsUserWearingOfTryOn()) return;
  RoleClothModel& model = ChangeClothModel();
  std::vector<const ClothConfigVO*> buy, level, video;
  std::map<int, int> totals;  // item -> the sum of the prices in it
  for (const auto& [type, id] : m_curViewRoleClothDic) {
    if (model.IsUnlockOfCloth(ShowCharacterID, id)) continue;
    const ClothConfigVO* c = model.GetClothBy_ChaID_ClothID(ShowCharacterID, id);
    if (!c) continue;
    // A cloth of source 4 changes sides with progress: once its stage is reached it is bought like
    // source 1, before that it counts as locked by level. An unowned cloth of source 5 goes into
    // none of the lists and is dealt with while saving.
    const bool toBuy = c->sourceType == 1 || (c->sourceType == 4 && StageReached(*c));
    if (toBuy && !c->HasValidPrice()) return;  // a price that cannot be read cannot be paid: nothing is saved
    if (toBuy) {
      buy.push_back(c);
      // Summed per item because two prices can each be affordable and still be too much together:
      // with 60 in hand, clothes at 30 and 50 both pass alone, but their total of 80 does not.
      totals[c->GetPrice().id] += c->GetPrice().num;
    } else if (c->sourceType == 2 || c->sourceType == 4) {
      level.push_back(c);
    } else if (c->sourceType == 3) {
      video.push_back(c);
    }
  }
  const engine::Handle<ChangeClothViewLogic> self(this);
  auto openTips = [](int kind, std::vector<const ClothConfigVO*> clothes, engine::Action callback) {
    auto data = std::make_shared<ChangeClothSaveTipsViewData>();
    data->EnoughType = kind;
    data->lockCloths = std::move(clothes);
    data->CloseChangeClothView = std::move(callback);
    Orv::ViewManager::Instance().ShowView<ChangeClothSaveTipsViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
  };
  if (!video.empty()) {
    // One video unlocks one cloth, so the dialog gets just the first. If several are needed, the
    // next save attempt brings up the next one.
    openTips(1, {video.front()}, engine::Action::Forever([self] {
               if (ChangeClothViewLogic* view = self.Get()) view->RefreshScrollViews();
             }, "ChangeCloth.TipsRefresh"));
    // The reported result is not the dialog kind: 1 stands for saved, 2 for a missing stage, 3 for
    // too little to pay and 4 for a video.
    AnalyEvent("g_confirm", 4, 0);
    return;
  }
  if (!level.empty()) {
    openTips(2, level, engine::Action::Forever([self] {
               if (ChangeClothViewLogic* view = self.Get()) view->OnClickClose();
             }, "ChangeCloth.TipsClose"));
    AnalyEvent("g_confirm", 2, 0);
    return;
  }
  // Each price is checked and paid in its own item; when any item falls short the dialog lists every
  // cloth to buy.
  const bool short_ = std::any_of(buy.begin(), buy.end(), [&totals](const ClothConfigVO* c) {
    return ChangeClothItemCount(c->GetPrice().id) < totals[c->GetPrice().id];
  });
  if (short_) {
    openTips(3, buy, engine::Action::Forever([] {}, "ChangeCloth.TipsNothing"));
    AnalyEvent("g_confirm", 3, 0);
    return;
  }
  // The totals were checked above, so these charges together stay within what the player has.
  for (const ClothConfigVO* c : buy) {
    model.SwitchCloth(m_CharacterItem, static_cast<EClothType>(c->clothType), c->id);
    ChangeClothCharge(c->GetPrice().id, c->GetPrice().num);
    AnalyEvent_2("g_unlock", ShowCharacterID, c->id, c->sourceType == 4 ? 4 : 2);
  }
  // Taken after the purchases, so for a part that was just bought it already holds the new cloth.
  const Outfit saved = model.GetRoleCurWearCloth(m_CharacterItem);
  for (const auto& [type, id] : m_curViewRoleClothDic) {
    // Bought clothes were put on in the loop above and are not switched a second time.
    if (std::any_of(buy.begin(), buy.end(), [&](const ClothConfigVO* c) { return c->id == id; })) continue;
    const ClothConfigVO* c = model.GetClothBy_ChaID_ClothID(ShowCharacterID, id);
    if (c && c->sourceType == 5 && !model.IsUnlockOfCloth(ShowCharacterID, id)) {
      // A cloth that only comes from outside this screen is not unlocked by saving: the saved one stays.
      auto kept = saved.find(type);
      if (kept != saved.end()) model.SwitchCloth(m_CharacterItem, type, kept->second);
      continue;
    }
    model.SwitchCloth(m_CharacterItem, type, id);
  }
  if (!buy.empty()) RefreshScrollViews();
  // Each character is noted once, however often it is saved, and SwitchTownCharacterCloth goes
  // through the list on closing.
  if (std::find(ChangeClothChaIDs.begin(), ChangeClothChaIDs.end(), ShowCharacterID) == ChangeClothChaIDs.end())
    ChangeClothChaIDs.push_back(ShowCharacterID);
  AnalyEvent("g_confirm", 1, 0);
  ShowSaveBtn(false);
  if (ChangeClothSpace* stage = m_ChangeClothSpace.Get()) stage->ShowChangeClothSaveEffect();
  model.SaveClothFirebaseEvent();
}

void ChangeClothViewLogic::ShowSaveBtn(bool active) {
  // Reset and save appear together, and preview-only mode keeps both hidden even when a try-on
  // asks for them.
  const bool on = active && !IsOnlyPreView();
  if (engine::GameObject* reset = btnReset.Get()) reset->SetActive(on);
  if (engine::GameObject* save = btnSaveChangeCloth.Get()) save->SetActive(on);
}

void ChangeClothViewLogic::UpdateClothTypeRedPoint() {
  // Buttons and types are paired by index, and the loop stops at the end of the shorter list.
  for (size_t i = 0; i < clothTypeBtnList.size() && i < std::size(kChangeClothTabs); ++i) {
    engine::GameObject* button = clothTypeBtnList[i].Get();
    engine::Transform* dot = button ? button->transform().Find("redPoint") : nullptr;
    if (dot) dot->gameObject().SetActive(HasNewLevelClothByClothTpye(kChangeClothTabs[i]));
  }
}

bool ChangeClothViewLogic::HasNewLevelClothByClothTpye(EClothType clothType) const {
  // Looks at the lists built for the shown character, so a cloth left out there, for instance
  // because it is not downloaded yet, raises no point on its tab.
  auto it = m_RoleShowClothList.find(clothType);
  if (it == m_RoleShowClothList.end()) return false;
  RoleClothModel& model = ChangeClothModel();
  return std::any_of(it->second.begin(), it->second.end(), [&model](const ClothConfigVO* c) { return model.IsNewLevelCloth(*c); });
}

// ---- closing

void ChangeClothViewLogic::SwitchTownCharacterCloth() {
  CharacterViewLogic* view = VxStoryManager::Instance().Character();
  if (!view) return;
  for (int32_t id : ChangeClothChaIDs) {
    // The same id may belong to a story figure, a town NPC or both, so both lookups are tried and
    // a missing one is skipped.
    for (CharacterBase* figure : {view->GetCharacterById(id), view->GetNpcCharacterById(id)}) {
      if (!figure) continue;
      auto* mesh = figure->gameObject().GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
      if (!mesh || mesh->gameObject().name().rfind("cm_", 0) != 0) continue;
      CharacterAvatar dresser;
      // The null outfit means the saved clothes, which is why this works after a save without the
      // working outfit. The figure's own loader is used because the figure stays in town once this
      // screen is gone.
      dresser.SwitchCloth(&figure->GetResloader(), mesh->gameObject(), id, nullptr);
      dresser.JudgeNeedLight(false);
    }
  }
}

void ChangeClothViewLogic::OnClickClose() {
  // The town figures are re-dressed before the screen closes, so the player comes back to them in
  // the saved clothes.
  SwitchTownCharacterCloth();
  if (engine::RawImage* raw = RoleRawImage.Get()) raw->texture = nullptr;
  // Sent before CloseView, because it reads the shown character from this view.
  AnalyEvent("g_close", 0, 0);
  CloseView(false);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::RED_POINT,
                                              static_cast<int>(RedPointConditionType::Condition_ChangeClothBtn));
}
