// The home screen's event icons: the open tests, the refresh walk and the placing of each icon.
#include <algorithm>
#include <initializer_list>

#include "activities/CommonDiamondGiftModel.h"
#include "activities/CommonGiftIconUIViewLogic.h"
#include "activities/CommonGoldGiftModel.h"
#include "activities/CommonMixtureGiftModel.h"
#include "activities/CommonPropGiftModel.h"
#include "activities/CommonStrategyGiftDiamondModel.h"
#include "activities/CommonStrategyGiftGoldModel.h"
#include "activities/FurnitureModel.h"
#include "activities/MailModel.h"
#include "activities/IceBreakerGiftModel.h"
#include "challenge/ChallengeLevelModel.h"
#include "core/ConditionCtrl.h"
#include "core/ObjectManager.h"
#include "engine/base/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "home/MainUIButtonLogic.h"
#include "home/MainUIViewLogic.h"
#include "minigames/diceboard/RichmanModel.h"
#include "minigames/slotmachine/SlotMachineModel.h"
#include "minigames/weekend/WeekendGoLevelModel.h"
#include "minigames/wheel/WheelModel.h"
#include "player/UserDataModel.h"
#include "restaurantevents/diningcar/DiningCarModel.h"
#include "restaurantevents/pizza/TakeawayModel.h"
#include "sceneevents/SceneEventModel.h"
#include "seasonevents/ExchangeModel.h"
#include "seasonevents/PuzzlePassModel.h"
#include "shop/PiggyBankModel.h"
#include "shop/UserADDataModel.h"
#include "skins/MoneyForSkinModel.h"
#include "story/VxStoryManager.h"
#include "town/TownMapCtrl.h"
#include "town/TownModel.h"

namespace {

using B = MainUIButtonType;

// Stands in for the size of commonModelList until BuildCommonModelList has filled it. It must
// agree with the cases 0 to 3 in CommonGiftModel and with the four pack types in IsMainButtonOpen.
constexpr int kCommonGiftModels = 4;

// A null model counts as closed, so its icon is put away and the model is never called.
bool GiftOpen(CommonActivityGiftBaseModel* gift) { return gift && gift->JudgeCommonGiftSysOpen(0); }

}  // namespace

// The position in this list ties a model to its icon: entry i belongs to the type i places after
// CommonGiftIconUIView_Right. A change of order has to be made in CommonGiftModel's switch as
// well. The pointers are borrowed from ObjectManager, and a null one keeps its place so that the
// entries after it don't move up.
void MainUIViewLogic::BuildCommonModelList() {
  const ObjectManager& m = ObjectManager::GetInstance();
  commonModelList = {m.commonGoldGiftModel.get(), m.commonDiamondGiftModel.get(), m.commonPropGiftModel.get(),
                     m.commonMixtureGiftModel.get()};
}

CommonActivityGiftBaseModel* MainUIViewLogic::CommonGiftModel(int i) const {
  // An index outside the list, negative ones included, falls through to the switch, which answers
  // null for everything but 0 to 3.
  if (i >= 0 && static_cast<size_t>(i) < commonModelList.size()) return commonModelList[static_cast<size_t>(i)];
  const ObjectManager& m = ObjectManager::GetInstance();
  switch (i) {  // before the screen has opened: the same four models in the same order
    case 0: return m.commonGoldGiftModel.get();
    case 1: return m.commonDiamondGiftModel.get();
    case 2: return m.commonPropGiftModel.get();
    case 3: return m.commonMixtureGiftModel.get();
    default: return nullptr;
  }
}

// Decides for UpdateMainUIButton whether an icon belongs on the screen at all. Only the gift icons
// get a null test on their model; the others are read directly, so ObjectManager must hold them
// before the first call made outside a story. A type without a case here stays closed, so a new
// icon needs its line in this switch before it can appear.
bool MainUIViewLogic::IsMainButtonOpen(MainUIButtonType type) const {
  if (VxStoryManager::Instance().isStorying) return false;  // every icon counts as closed during a story
  const ObjectManager& m = ObjectManager::GetInstance();
  switch (type) {
    case B::PuzzlePassIcon_Left: return m.puzzlePassModel->GetCountDownTime(0) > 0;
    case B::MoneyForSkinIconUIView_Left: return m.moneyForSkinModel->CheckOpen();
    case B::WheelPosition_Left: return m.wheelModel->judgeWheelIsOpen();
    case B::SlotMachineIcon_Left: return m.slotMachineModel->CheckOpen();
    case B::ExchangeIconView_Left: return m.exchangeModel->CheckOpen();
    case B::WeekendGoLevelIcon_Left:
      // Only the past-due section closes this icon; in every other section it stays up.
      return m.weekendGoLevelModel->GetCurActivitySection() != WeekendGoLevelSection::Section_pastDue;
    case B::DiningCarIconView_Left: return m.diningCarModel->CheckOpen();
    case B::ChallengeLevelIconView_Left: return m.challengeLevelModel->judgeChallengeLevelOpen();
    case B::TakeawayIconUIView_Left: return m.takeawayModel->CheckOpen();
    case B::RichmanIconUIView_Left: return m.richmanModel->CheckOpen();
    case B::PiggyBankIconUIView_Right: return m.piggyBankModel->judgePiggyBankOpen();
    case B::HotUpdate_position_Right: return isShowHotUpdateUI;
    case B::IceGiftIconUIView_Right: return m.specialGiftModel->GetIceGiftOpenState();
    case B::FurnitureGiftIconUIView_Right: return m.furnitureModel->JudgeFurnitureSysIsOpen();
    case B::MailBtn_position_Right: return !m.mailModel->getIMailVOList(true).empty();
    case B::CommonGiftIconUIView_Right:
    case B::CommonGiftIconUIView1_Right:
    case B::CommonGiftIconUIView2_Right:
    case B::CommonGiftIconUIView3_Right:
      // The distance from the first pack type is the model's index, so the four enum values must
      // follow each other without a gap. The type two places after the first gives 2, the prop
      // gift model.
      return GiftOpen(CommonGiftModel(static_cast<int>(type) - static_cast<int>(B::CommonGiftIconUIView_Right)));
    case B::BigEventIconUIView_Fixed: return m.sceneEventModel->userSceneEventVO.CurSceneEventRestID > 0;
    case B::UIMainMapBtn_Fixed: return m.townModel->IsUnLockMapByTownID(1);
    case B::FacebookFansBtn_Fixed: return !m.userDataModel->userDataVo.fbFansClaim && ConditionCtrl::GetConditionById(38);
    case B::ChallengeIconUIView_Fixed: return m.challengeLevelModel->ChallengeLevelIsOpen();
    case B::CommonStrategyGiftIconGoldUIView_Right: return GiftOpen(m.commonStrategyGiftGoldModel.get());
    case B::CommonStrategyGiftIconGemUIView_Right: return GiftOpen(m.commonStrategyGiftDiamondModel.get());
    case B::ExchangeDoubleIconView_Right: return m.exchangeModel->CheckDoubleLeafOpen();
    case B::ExchangeFurnitureIconView_Right: return m.exchangeModel->CheckFurnitureOpen();
    case B::ExchangeLeafGiftIconView_Right: return m.exchangeModel->CheckLeafGiftOpen();
    case B::NoAdsLimitedGiftIcon_Right: return m.userADDataModel->CanShowLimitedNoAdsIcon();
    default: return false;
  }
}

// Walks the icons, letting UpdateMainUIButton test, load, place or hide each one. It can be run
// again at any time: an icon already in place keeps its object and is only refreshed. OnEnterTown
// calls it on arrival and Apply whenever the controls as a whole are shown or hidden.
void MainUIViewLogic::CheckRightTopPopShow(bool isLocal) {
  // The piggy bank is refreshed only locally (entry, visibility changes), not by the activity list.
  if (isLocal) UpdateMainUIButton(B::PiggyBankIconUIView_Right);
  for (B t : {B::HotUpdate_position_Right, B::IceGiftIconUIView_Right, B::MailBtn_position_Right,
              B::ExchangeDoubleIconView_Right, B::ExchangeFurnitureIconView_Right, B::ExchangeLeafGiftIconView_Right,
              B::PuzzlePassIcon_Left, B::MoneyForSkinIconUIView_Left, B::WheelPosition_Left, B::SlotMachineIcon_Left,
              B::ExchangeIconView_Left, B::WeekendGoLevelIcon_Left, B::DiningCarIconView_Left,
              B::TakeawayIconUIView_Left, B::NoAdsLimitedGiftIcon_Right, B::RichmanIconUIView_Left})
    UpdateMainUIButton(t);
  // The pack and strategy icons are handed their models once loaded.
  const auto handModel = [this](B type, CommonActivityGiftBaseModel* model) {
    // The refresh goes first because it may be what creates the icon; a lookup made earlier would
    // miss it, and the icon would wait for its model until the next walk. A closed pack that was
    // never loaded has no map entry and is passed over.
    UpdateMainUIButton(type);
    auto it = systemButtonMap.find(type);
    if (engine::GameObject* icon = it != systemButtonMap.end() ? it->second.Get() : nullptr)
      if (auto* gift = icon->GetComponent<CommonGiftIconUIViewLogic>()) gift->SetData(model);
  };
  const int packs = commonModelList.empty() ? kCommonGiftModels : static_cast<int>(commonModelList.size());
  for (int i = 0; i < packs; ++i) handModel(static_cast<B>(static_cast<int>(B::CommonGiftIconUIView_Right) + i), CommonGiftModel(i));
  const ObjectManager& m = ObjectManager::GetInstance();
  handModel(B::CommonStrategyGiftIconGoldUIView_Right, m.commonStrategyGiftGoldModel.get());
  handModel(B::CommonStrategyGiftIconGemUIView_Right, m.commonStrategyGiftDiamondModel.get());
  UpdateMainUIButton(B::ChallengeLevelIconView_Left);
  // The skin button is part of the layout, not of systemButtonMap, so its condition and the story
  // test are applied here by hand.
  if (engine::GameObject* skin = CosplayBtnPosition.Get())
    skin->SetActive(ConditionCtrl::GetConditionById(3) && !VxStoryManager::Instance().isStorying);
  // The scene event's icon is refreshed too: the held event's screens open only through it.
  for (B t : {B::UIMainMapBtn_Fixed, B::FacebookFansBtn_Fixed, B::ChallengeIconUIView_Fixed, B::BigEventIconUIView_Fixed})
    UpdateMainUIButton(t);
  _UpdatePlayGameExchangeIcon();
}

// Brings one icon in line with its open test. If the icon can't be loaded now, ShowMainUIButton
// returns false and nothing is initialised; the next refresh tries again.
void MainUIViewLogic::UpdateMainUIButton(MainUIButtonType type) {
  const bool open = IsMainButtonOpen(type);
  if (open) {
    if (ShowMainUIButton(type, true)) {
      engine::GameObject* icon = systemButtonMap[type].Get();
      if (auto* logic = icon ? icon->GetComponent<MainUIButtonLogic>() : nullptr) {
        logic->following = true;
        // This runs at every refresh of an open icon, not just after loading, so an icon's init
        // must bear being called repeatedly.
        logic->init();
        // While a window has the buttons put away, a refresh places the icon but leaves it hidden: it
        // comes back with the others.
        icon->SetActive(m_SubVisible);
      } else {
        engine::Debug::LogError("MainUIViewLogic: the icon " + MainUIButtonAssetName(type) + " has no MainUIButtonLogic");
      }
    }
  } else {
    ShowMainUIButton(type, false);
  }
  FitSideColumns();
  // The map is told the result of the open test, not what is on the screen: an activity counts as
  // open even while its icon is hidden by a window or not yet loaded.
  TownMapCtrl::AddOpenActivity(static_cast<int>(type), open);
}

// Returns false only when an icon was to be shown and there is none to show. Hiding succeeds even
// for an icon that was never loaded. A hidden icon is kept, not destroyed, so showing it again
// reuses the same object.
bool MainUIViewLogic::ShowMainUIButton(MainUIButtonType type, bool show) {
  auto it = systemButtonMap.find(type);
  engine::GameObject* icon = it != systemButtonMap.end() ? it->second.Get() : nullptr;
  if (!show) {
    if (!icon) return true;
    engine::GameObject* cache = CacheObjectParent();
    // Switching the icon off would not be enough: FitSideColumns counts a column's children
    // whether active or not, and would go on reserving a cell for it.
    if (cache && icon->transform().parent() != &cache->transform()) icon->transform().SetParent(&cache->transform(), false);
    icon->SetActive(false);
    FitSideColumns();
    return true;
  }
  if (!icon) {
    // No new icon is loaded while the buttons are put away. Apply sets m_SubVisible before it
    // walks the icons, so one that opened meanwhile is loaded when the buttons return.
    if (!m_SubVisible || !LoadMainUIButton(type)) return false;
    icon = systemButtonMap[type].Get();
    if (!icon) return false;
  }
  engine::GameObject* parent = GetMainUIButtonParent(type);
  engine::Transform* target = parent ? &parent->transform() : nullptr;
  if (icon->transform().parent() != target) {
    icon->transform().SetParent(target, false);
    icon->transform().set_localScale(engine::Vector3::one());
  }
  // The same angle is set in LoadMainUIButton, so a change has to be made in both places.
  if (type == B::UIMainMapBtn_Fixed) icon->transform().set_localEulerAngles({0, 0, 90});
  // The enum value doubles as the sibling index, so renumbering MainUIButtonType can change the
  // order of the icons.
  const int place = static_cast<int>(type);
  if (icon->transform().GetSiblingIndex() != place) icon->transform().SetSiblingIndex(place);
  icon->SetActive(m_SubVisible);
  FitSideColumns();
  return true;
}

// Sizes each side column to its icons, trying scales from large to small and keeping the first
// that fits. A column without a grid of fixed row count is left as it is.
void MainUIViewLogic::FitSideColumns() {
  // The order left, right is also the index into columnRooms_.
  engine::GameObject* const columns[2] = {LeftLayouParent.Get(), RightLayouParent.Get()};
  for (size_t side = 0; side < 2; ++side) {
    engine::GameObject* column = columns[side];
    auto* grid = column ? column->GetComponent<engine::GridLayoutGroup>() : nullptr;
    engine::RectTransform* box = column ? column->rectTransform() : nullptr;
    if (!grid || !box || grid->constraint != engine::GridLayoutGroup::Constraint::FixedRowCount) continue;
    // The layout's box is the column's room on the screen; it is kept before the first fit changes it.
    ColumnRoom& room = columnRooms_[side];
    // Later fits start from these first values. Reading the box again would take an already fitted
    // size and pivot for the layout's own, and the errors would add up.
    if (!room.kept) room = {box->sizeDelta(), box->pivot(), true};
    // Every child of a column is a shown icon (hidden ones wait in the cache).
    const size_t shown = column->transform().childCount();
    // Every icon stays: when more run than the room holds at full size, the column shrinks until they all fit.
    const float padX = static_cast<float>(grid->padding.horizontal()), padY = static_cast<float>(grid->padding.vertical());
    const engine::Vector2 cell = grid->cellSize, gap = grid->spacing;
    // An empty column is treated as holding one icon, which keeps the width used as a divisor
    // below at one cell or more.
    const int wanted = static_cast<int>(std::max<size_t>(shown, 1));
    float scale = 1;
    int rows = 1, across = 1;
    // The scale falls from 1 to 0.05 in steps of 0.05. If even the last step doesn't fit, its
    // values are used.
    for (int step = 20; step >= 1; --step) {
      scale = static_cast<float>(step) / 20;
      // Dividing by the scale gives the room in the column's own units. The extra gap is added
      // because n rows have only n - 1 gaps, and 0.001 keeps an exact fit from being rounded down.
      // With height 500, no padding, cells of 100 and gaps of 10, scale 1 gives 510 / 110, so 4
      // rows; scale 0.9 gives 565.6 / 110, so 5.
      rows = std::max(1, static_cast<int>((room.size.y / scale - padY + gap.y + 0.001f) / (cell.y + gap.y)));
      // Division rounded up: 9 icons take 3 columns at 4 rows and 2 columns at 5 rows. In a room
      // 220 wide with the same cells, 3 columns need 320 and fail at 1 and 0.95; at 0.9, 2 columns
      // need 210 of 244 and the search ends.
      across = (wanted + rows - 1) / rows;
      if (padX + static_cast<float>(across) * cell.x + static_cast<float>(across - 1) * gap.x <= room.size.x / scale + 0.001f) break;
    }
    // The box takes in just the columns in use, its outer edge where the layout put it.
    const float width = padX + static_cast<float>(across) * cell.x + static_cast<float>(across - 1) * gap.x;
    const bool fromRight = static_cast<int>(grid->startCorner) % 2 == 1;
    const float outer = fromRight ? 1 - room.pivot.x : room.pivot.x;
    // Keeps the outer edge as far from the pivot as in the layout, although the drawn width has
    // changed. For a room of 220 with pivot 0.5 that distance is 110; drawn at 210 * 0.9 = 189,
    // the pivot becomes 0.58. On the right the share is measured from the other edge, hence the
    // mirroring on the next line.
    const float pivotX = outer * room.size.x / (width * scale);
    box->set_pivot({fromRight ? 1 - pivotX : pivotX, room.pivot.y});
    // The height is divided by the scale that is applied next, so the drawn height stays that of
    // the room.
    box->set_sizeDelta({width, room.size.y / scale});
    box->set_localScale({scale, scale, 1});
    // The grid must break its rows where the search did, or the icons would not match the width
    // just set.
    grid->constraintCount = rows;
  }
}

// Creates an icon once per type and enters it in systemButtonMap. When the layout is missing
// nothing is entered, so a later call tries the load again.
bool MainUIViewLogic::LoadMainUIButton(MainUIButtonType type) {
  if (systemButtonMap.count(type)) return true;
  const std::string asset = MainUIButtonAssetName(type);
  if (!resLoader) resLoader = std::make_unique<ResLoader>();
  const engine::GameObject* tpl = resLoader->LoadSync<engine::GameObject>(asset);
  if (!tpl) {
    engine::Debug::LogError("MainUIViewLogic: the icon layout " + asset + " is missing");
    return false;
  }
  engine::GameObject* parent = GetMainUIButtonParent(type);
  engine::GameObject& icon = engine::Instantiate(*tpl, parent ? &parent->transform() : nullptr, false);
  icon.set_name(asset);
  if (auto* logic = icon.GetComponent<MainUIButtonLogic>()) {
    // The icon borrows the screen's loader, so resLoader must not be replaced or released while
    // icons still use it.
    logic->loader = resLoader.get();
  } else {
    engine::Debug::LogError("MainUIViewLogic: the icon " + asset + " has no MainUIButtonLogic");
  }
  icon.transform().set_localPosition({0, 0, 0});
  icon.transform().set_localEulerAngles({0, 0, type == B::UIMainMapBtn_Fixed ? 90.0f : 0.0f});
  icon.transform().set_localScale(engine::Vector3::one());
  icon.transform().SetSiblingIndex(static_cast<int>(type));
  systemButtonMap[type] = engine::Handle<engine::GameObject>(&icon);
  return true;
}

// The side is read from the text of the type's name, not from its value, so a new type needs
// _Right or _Left in its name to land in a column. The rest are matched to a fixed place by asset
// name.
engine::GameObject* MainUIViewLogic::GetMainUIButtonParent(MainUIButtonType type) const {
  const std::string name = MainUIButtonTypeName(type);
  if (name.find("_Right") != std::string::npos) return RightLayouParent.Get();
  if (name.find("_Left") != std::string::npos) return LeftLayouParent.Get();
  return GetFixedButtonParent(MainUIButtonAssetName(type));
}

// Takes the first place whose object name contains the asset name, in the order of the children of
// FixedPlaces. Without a match the result is null and the icon is left without a parent.
engine::GameObject* MainUIViewLogic::GetFixedButtonParent(const std::string& assetName) const {
  for (const auto& place : fixedButtonParentList)
    if (engine::GameObject* go = place.Get(); go && go->name().find(assetName) != std::string::npos) return go;
  return nullptr;
}

engine::GameObject* MainUIViewLogic::CacheObjectParent() {
  // Looks for an existing cache object before creating one. Both calls must spell the name alike,
  // or the search would miss the object made here.
  if (!cacheObjectParent.Get()) {
    engine::GameObject* found = engine::GameObject::FindGlobal("CacheObjecParent");
    cacheObjectParent = engine::Handle<engine::GameObject>(found ? found : &engine::GameObject::Create("CacheObjecParent"));
  }
  return cacheObjectParent.Get();
}

void MainUIViewLogic::EventSideIconAlign(int, const engine::EventData& data) { AlignSideIcons(data.AsBool(false)); }

// Both columns take their height from one marker on the left side, so a missing marker or left
// column leaves the right one unmoved too. With the open marker at y = -100, the left column goes
// to (55, -100) and the right one to (-55, -93).
void MainUIViewLogic::AlignSideIcons(bool open) {
  engine::GameObject* marker = open ? IconLeftOpen.Get() : IconLeftClose.Get();
  engine::GameObject* left = LeftLayouParent.Get();
  engine::RectTransform* leftRect = left ? left->rectTransform() : nullptr;
  engine::RectTransform* markerRect = marker ? marker->rectTransform() : nullptr;
  if (!leftRect || !markerRect) return;
  const float y = markerRect->anchoredPosition().y;
  leftRect->set_anchoredPosition({open ? 55.0f : 54.0f, y});
  if (engine::GameObject* right = RightLayouParent.Get())
    if (engine::RectTransform* r = right->rectTransform()) r->set_anchoredPosition({-55.0f, y + 7});
}
