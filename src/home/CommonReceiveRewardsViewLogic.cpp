/*
 * Presents received rewards on a full screen and, for newly gained skins, leads on to their reveal
 * in the town. OnEnter books the rewards, builds the cells at zero scale and records in awardList
 * where each belongs; StarAnim later flies them there. Claiming, directly or after a doubling
 * video, goes through onClickClamBack, which closes the screen and hands copies of its data to
 * RunSkinFlow. While that flow runs, MainPopManager's CanPop stays off until EndSkinFlow turns it
 * on again. What OnEnter changes outside the screen, such as the canvas order and the pushed
 * sub-views, OnExit puts back.
 */
#include "home/CommonReceiveRewardsViewLogic.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollRect.h"
#include "home/HomeViewParts.h"
#include "home/MainPopEventData.h"
#include "home/MainPopManager.h"
#include "home/MainUIViewLogic.h"
#include "home/RewardMotion.h"
#include "home/TopUIViewLogic.h"
#include "platform/SDKManager.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "server/ServerManager.h"
#include "skins/CosplayChoose_GardenActivity.h"
#include "skins/CosplayChoseViewLogic.h"
#include "skins/CosplayDataModel.h"
#include "town/ITownMapArea.h"
#include "town/ITownSlotItem.h"
#include "town/TownCamera.h"
#include "town/TownMapCtrl.h"
#include "town/TownSlotManager.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"

namespace tw = engine::tween;
using Self = CommonReceiveRewardsViewLogic;

// Static, hence shared by all instances of the screen. OnEnter clears it before any cell is built,
// so StarAnim does not work through the cells of an earlier opening.
Self::AwardList Self::awardList;
const std::vector<TopUIInfoType> Self::TopSub = {TopUIInfoType::COIN, TopUIInfoType::STAR, TopUIInfoType::MONEY};

namespace {
// The slot to focus when the gained slots lead to no known area.
constexpr int kDefaultSlot = 1131;
void Raise(UserEventType tag, const engine::EventData& data = {}) { Orv::EventManager::Instance().DispatchEvent(tag, data); }
// The purchase event as its JSON text: the selling views and the piggy bank read the product and the
// outcome from it.
engine::EventData PayPayload(const std::shared_ptr<PayEventData>& pay) {
  return pay ? engine::EventData(pay->ToJson()) : engine::EventData();
}
ItemDataModel* Items() { return ObjectManager::GetInstance().itemDataModel.get(); }
// Adds the CanvasGroup when the object has none, so a button can be faded without preparing its
// prefab. Gives null only for a null component.
engine::CanvasGroup* GroupOf(engine::Component* c) {
  if (!c) return nullptr;
  auto* g = c->gameObject().GetComponent<engine::CanvasGroup>();
  return g ? g : &c->gameObject().AddComponent<engine::CanvasGroup>();
}
engine::Vector2 SizeOf(const engine::Transform& t) {
  const auto* r = dynamic_cast<const engine::RectTransform*>(&t);
  if (!r) return {};
  const engine::Rect rc = r->rect();
  return {rc.width, rc.height};
}
// Flight targets are kept at z 0, whatever depth the panel or scroll content has.
engine::Vector3 Flat(engine::Vector3 v) {
  v.z = 0;
  return v;
}
float LocalY(const engine::Handle<engine::RectTransform>& h) { return h.Get() ? h->localPosition().y : 0; }
void SetLocalY(engine::Transform* t, float y) {
  if (!t) return;
  engine::Vector3 p = t->localPosition();
  p.y = y;
  t->set_localPosition(p);
}
}  // namespace

// The order matters: purchase flags are settled before the rewards are booked, the booking fills
// slotDic, and the video check decides which buttons StarAnim will fade in. The cells come last,
// just before the animation starts.
void Self::OnEnter() {
  const bool english = GameConst::GetLanguage(false) == LANGUAGE_ENUM::en;
  HomeViewParts::Show(SucceedImg.Get(), english);
  HomeViewParts::Show(SucceedText, !english);
  if (!english) LocalizedLang::SetUITextLocalization(SucceedText.Get(), "UI_Succeed");
  HomeViewParts::Show(doubleNode.Get(), false);
  Data = GetViewData<CommonReceiveRewardsViewData>();
  if (!Data) Data = std::make_shared<CommonReceiveRewardsViewData>();
  if (engine::GameObject* c = engine::GameObject::FindGlobal("Canvas"))
    if (auto* canvasComp = c->GetComponent<engine::Canvas>()) {
      // Keeps the old sorting order in canvasOrder before raising it to 11; OnExit writes it back.
      canvasOrder = canvasComp->sortingOrder;
      canvasComp->sortingOrder = 11;
    }
  // An offset added to the button's present height, not a new position; 0 leaves the layout alone.
  if (Data->alterBtnClamPosY != 0)
    if (engine::Button* b = btnClam.Get()) SetLocalY(&b->transform(), b->transform().localPosition().y + Data->alterBtnClamPosY);
  HomeViewParts::Show(ScrollView, false);
  if (Data->completePayData) {
    Raise(UserEventType::OPEN_RECEIVE_REWARD, PayPayload(Data->completePayData));
    shopInfo = Data->completePayData->shopVO;
    // For these two shop types the skin is booked without a town command and without the reveal.
    // This has to happen before _UpdateItemExtendData and the claim read the two flags.
    if (shopInfo.type == 11 || shopInfo.type == 9) {
      Data->isGOUnLockSlot = false;
      Data->isCreateSlotCmd = false;
    }
  }
  // This entry and the MainUIViewLogic one below are keyed by this view's object; OnExit pops both
  // with the same key.
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), TopSub), false);
  DispatchEvent(UserEventType::TOP_ADD_SUB_UPDATE,
                engine::EventData::List{engine::EventData::List{static_cast<int>(TopUIInfoType::COIN), 0},
                                        engine::EventData::List{static_cast<int>(TopUIInfoType::MONEY), 0}});
  Raise(UserEventType::SHOP_EFFECT_ACTIVE_EVENT, false);
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
  awardList.clear();
  // The two cases exclude each other: with isAddReward the item counts may change, while isHaveDot
  // alone calls GetItem with the RichMan source and leaves ChangeItemNum out.
  if (Data->isAddReward) {
    _UpdateItemData();
  } else if (Data->isHaveDot) {
    if (ItemDataModel* items = Items())
      for (const ItemVO& i : Data->rewardList) items->GetItem(i.id, i.num, EItemChgReason::None, InfoReportSource::RichMan);
  }
  if (Data->isAddExtendReward) _UpdateItemExtendData();
  if (Data->checkVideoDouble) _CheckVideoDoubleState();
  // Title and claim button start transparent, and StarAnim fades them in.
  if (engine::Image* t = imgTitle.Get()) t->color.a = 0;
  if (engine::CanvasGroup* g = GroupOf(btnClam.Get())) g->alpha = 0;
  // One screen mixes typed and plain rewards only when both lists have entries; otherwise
  // UpdateView chooses a layout by count.
  if (!Data->rewardList.empty() && !Data->itemRewardList.empty())
    _UpdateAllRewardView();
  else
    UpdateView();
  StartRoutine(StarAnim());
}

void Self::SetLocalization(int, const engine::EventData&) {
  LocalizedLang::SetUITextLocalization(textBtnClam.Get(), "Claim_sign");
  LocalizedLang::SetUITextLocalization(claimBtnLab.Get(), "Claim_sign");
  LocalizedLang::SetUITextLocalization(videoBtnLab.Get(), "Spin_Doublereward");
  LocalizedLang::SetUITextLocalization(videoAdLab.Get(), "AD");
}

// Books the plain rewards, but only when changeReward is set. Item 1011 is left out of the count
// change here, yet still passes through GetItem when the data names a source.
void Self::_UpdateItemData() {
  if (!Data->changeReward || Data->rewardList.empty()) return;
  ItemDataModel* items = Items();
  if (!items) return;
  for (const ItemVO& i : Data->rewardList) {
    if (i.id != 1011) items->ChangeItemNum(i.id, i.num, EItemChgReason::None, true);
    if (Data->from != InfoReportSource::None) items->GetItem(i.id, i.num, EItemChgReason::None, Data->from);
  }
}

// Books the skins among the typed rewards. slotDic keeps the first new skin of each slot, while
// each new skin gets its own saved command. With (12, 1), (12, 3) and (15, 2), all new, it holds
// (12, 1) and (15, 2), and last is 15.
void Self::_UpdateItemExtendData() {
  if (!Data->changeReward || Data->itemRewardList.empty()) return;
  CosplayDataModel* cosplay = ObjectManager::GetInstance().cosplayDataModel.get();
  std::optional<int> last;
  for (const ItemRewardVO& r : Data->itemRewardList) {
    if (r.itemType != ItemRewardType::Cosplay) continue;
    // Created at the first skin, even one that is skipped below, so slotDic may exist and be
    // empty. Its readers check for both cases.
    if (!slotDic) slotDic.emplace();
    // A skin that is no longer locked is already the player's and gets no command or reveal.
    // Without a cosplay model, no skin is skipped.
    if (cosplay && !cosplay->isCosplayLock(r.id, r.itemValue)) continue;
    const bool known = std::any_of(slotDic->begin(), slotDic->end(), [&](const auto& e) { return e.first == r.id; });
    if (!known) slotDic->emplace_back(r.id, r.itemValue);
    last = r.id;
    TownSlotManager::Instance().CreateCmdAndSaveStatuSaveCosplay(r.id, r.itemValue, -1, Data->isCreateSlotCmd);
  }
  if (last && Data->isCreateSlotCmd) TownMapCtrl::Instance().GOOpenTownMapAreaBySlotID(*last, false);
  // Sent once after the loop, so one call covers all the skins saved above.
  ServerManager::Instance().SendServerVoToServer();
}

// Offers the video only when a clip is ready and the whole reward is a single plain item with id
// 1004. m_HaveVideoDouble then makes StarAnim fade in the video and claim buttons instead of
// btnClam.
void Self::_CheckVideoDoubleState() {
  if (!SDKManager::Instance().IsRewardVideoReady()) return;
  if (Data->rewardList.size() + Data->itemRewardList.size() != 1) return;
  ItemVO only;
  if (!Data->rewardList.empty()) {
    only = Data->rewardList.front();
  } else {
    if (Data->itemRewardList.front().itemType != ItemRewardType::None) return;
    only = Data->itemRewardList.front();
  }
  if (only.id != 1004) return;
  // Keeps the id and amount, so _DoubleRewardUpdate can grant the same again after the video.
  m_DoubleGemItem = ItemVO(only.id, only.num);
  HomeViewParts::Show(doubleNode.Get(), true);
  m_HaveVideoDouble = true;
  if (engine::CanvasGroup* g = GroupOf(videoBtn.Get())) g->alpha = 0;
  if (engine::CanvasGroup* g = GroupOf(claimBtn.Get())) g->alpha = 0;
}

// Clones the cell prefab under the parent and fills it. Returns null when the prefab or its logic
// component is missing; the layout methods then stop, and the rewards after that one get no cell.
CommonReceiveRewardsItemLogic* Self::CreateRewardItem(engine::Transform& parent, const ItemVO& item, const ItemRewardVO* reward) {
  const engine::GameObject* prefab = m_Item.Get();
  if (!prefab) return nullptr;
  engine::GameObject& cell = engine::Instantiate(*prefab, &parent);
  cell.SetActive(true);
  cell.transform().set_localScale(engine::Vector3::one());
  cell.transform().set_localPosition(engine::Vector3::zero());
  auto* logic = cell.GetComponent<CommonReceiveRewardsItemLogic>();
  if (logic) logic->UpdateView(item, reward);
  return logic;
}

void Self::AddRewardPosList(CommonReceiveRewardsItemLogic* cell, engine::Vector3 position) {
  if (cell) awardList.emplace_back(cell, position);
}

// Puts typed rewards ahead of plain ones, sorted by type and then by id, and splits them into rows
// of up to four that do not mix the two kinds. Five typed and two plain entries give rows of 4, 1
// and 2. The stable sort keeps equal entries in the order given.
std::vector<std::vector<ItemRewardVO>> Self::MixedRows(const std::vector<ItemRewardVO>& typed, const std::vector<ItemVO>& plain) {
  std::vector<ItemRewardVO> all = typed;
  for (const ItemVO& i : plain) all.emplace_back(i.id, i.num);
  std::stable_sort(all.begin(), all.end(), [](const ItemRewardVO& a, const ItemRewardVO& b) {
    const bool ta = a.itemType != ItemRewardType::None, tb = b.itemType != ItemRewardType::None;
    if (ta != tb) return ta;
    if (a.itemType != b.itemType) return a.itemType < b.itemType;
    return a.id < b.id;
  });
  std::vector<std::vector<ItemRewardVO>> rows;
  for (const ItemRewardVO& e : all) {
    const bool typedEntry = e.itemType != ItemRewardType::None;
    if (rows.empty() || rows.back().size() >= 4 || (rows.back().back().itemType != ItemRewardType::None) != typedEntry)
      rows.emplace_back();
    rows.back().push_back(e);
  }
  return rows;
}

// Centres up to oneRowNum cells in the first row and the rest in a second one. With n 3, oneRowNum
// 2, sx 120 and sy 160, the targets are (-60, 0), (60, 0) and (0, -160). A single row sits at -38
// instead of 0.
std::vector<engine::Vector2> Self::PanelTargets(int n, int oneRowNum, float sx, float sy) {
  std::vector<engine::Vector2> out;
  const float firstY = n <= oneRowNum ? -38.0f : 0.0f;
  for (int i = 0; i < n; ++i) {
    if (i < oneRowNum)
      out.push_back({sx * (static_cast<float>(i) + 0.5f - static_cast<float>(std::min(n, oneRowNum)) / 2), firstY});
    else
      out.push_back({sx * (static_cast<float>(i - oneRowNum) - static_cast<float>(n - oneRowNum - 1) / 2), firstY - sy});
  }
  return out;
}

// Sets the visible height and the content height, and allows scrolling only when the content is
// taller. Shorter content is shifted towards the middle: 180 in a view of 540 puts it at 30 - 180
// = -150. Content of equal height is not moved.
void Self::SetScrollFrame(float viewHeight, float contentHeight) {
  SetLocalY(ScrollView.Get(), 0);
  SetLocalY(beijing_light.Get(), 20);
  if (engine::RectTransform* view = ScrollView.Get()) view->set_sizeDelta({view->sizeDelta().x, viewHeight});
  engine::RectTransform* content = ScrollViewContent.Get();
  if (content) content->set_sizeDelta({content->sizeDelta().x, contentHeight});
  if (ScrollView.Get())
    if (auto* scroll = ScrollView->gameObject().GetComponent<engine::ScrollRect>()) scroll->vertical = contentHeight > viewHeight;
  if (content && viewHeight > contentHeight) SetLocalY(content, 30 + (contentHeight - viewHeight) / 2);
}

void Self::_UpdateAllRewardView() {
  const auto rows = MixedRows(Data->itemRewardList, Data->rewardList);
  HomeViewParts::Show(panelRewards, false);
  HomeViewParts::Show(ScrollView, true);
  engine::RectTransform* content = ScrollViewContent.Get();
  if (!content) return;
  bool first = true;
  for (size_t r = 0; r < rows.size(); ++r) {
    const int k = static_cast<int>(rows[r].size());
    for (int m = 0; m < k; ++m) {
      const ItemRewardVO& e = rows[r][m];
      CommonReceiveRewardsItemLogic* cell = CreateRewardItem(*content, e, &e);
      if (!cell) return;
      // The frame is set with the first cell, before any target is computed. SetScrollFrame may
      // move the content, and TransformPoint below would otherwise give world positions for its
      // old place.
      if (first) {
        SetScrollFrame(540, static_cast<float>(rows.size()) * 180);
        first = false;
      }
      const float W = SizeOf(*ScrollView).x, H = SizeOf(*ScrollView).y, w = SizeOf(cell->transform()).x;
      // Parks the cell below the visible area at zero scale, where it waits for StarAnim.
      cell->transform().set_localPosition({W / 2, -(180 + H / 2), 0});
      cell->transform().set_localScale(engine::Vector3::zero());
      // Centres the row with a pitch of w - 5. For W 600, w 125 and two cells, the pitch is 120
      // and x becomes 180 + 60 = 240 and then 360. Rows are 180 apart, so y is -90, -270 and so
      // on.
      const float x = (W - (w - 5) * static_cast<float>(k)) / 2 + (static_cast<float>(m) + 0.5f) * (w - 5);
      const float y = (0.5f - static_cast<float>(r + 1)) * 180;
      AddRewardPosList(cell, Flat(content->TransformPoint({x, y, 0})));
    }
  }
}

// Reached when at most one of the two lists has entries. Typed rewards go by count: one sits in
// the centre, up to 5 leave two in the upper row, up to 10 leave five there, and 11 or more go to
// the scroll list. Plain rewards keep two in the upper row whatever their number, so seven are
// split into 2 and 5.
void Self::UpdateView() {
  const size_t typed = Data->itemRewardList.size();
  if (typed == 1) {
    if (!panelRewards.Get()) return;
    const ItemRewardVO& e = Data->itemRewardList.front();
    if (CommonReceiveRewardsItemLogic* cell = CreateRewardItem(*panelRewards, e, &e)) {
      cell->transform().set_localScale(engine::Vector3::zero());
      AddRewardPosList(cell, Flat(panelRewards->TransformPoint({0, 0, 0})));
    }
  } else if (typed >= 2 && typed <= 5) {
    _UpdateRewardPanel(2, nullptr, &Data->itemRewardList);
  } else if (typed >= 6 && typed <= 10) {
    _UpdateRewardPanel(5, nullptr, &Data->itemRewardList);
  } else if (typed >= 11) {
    _UpdateRewardList();
  } else if (!Data->rewardList.empty()) {
    _UpdateRewardPanel(2, &Data->rewardList, nullptr);
  }
}

// Lays out one of the two lists on the fixed panel; typed wins when given, and otherwise plain
// must not be null.
void Self::_UpdateRewardPanel(int oneRowNum, const std::vector<ItemVO>* plain, const std::vector<ItemRewardVO>* typed) {
  engine::RectTransform* panel = panelRewards.Get();
  if (!panel) return;
  const int n = static_cast<int>(typed ? typed->size() : plain->size());
  // Taken before the light may be moved below, so all cells take off from the same point, one unit
  // under the light's first position.
  const engine::Vector3 start =
      (beijing_light.Get() ? beijing_light->position() : panel->position()) - engine::Vector3(0, 1, 0);
  for (int i = 0; i < n; ++i) {
    const ItemVO& item = typed ? static_cast<const ItemVO&>((*typed)[i]) : (*plain)[i];
    CommonReceiveRewardsItemLogic* cell = CreateRewardItem(*panel, item, typed ? &(*typed)[i] : nullptr);
    if (!cell) return;
    const engine::Vector2 size = SizeOf(cell->transform());
    // Typed cells use a fixed pitch. Plain ones take it from the size of the cell just created,
    // which is why the targets are worked out inside the loop.
    const float sx = typed ? 120.0f : size.x + 30, sy = typed ? 160.0f : size.y + 50;
    // A second row needs the light lower, between the rows. The flag makes the move happen once
    // instead of for each cell; with the panel at y 0 and sx 120, the light goes to -40.
    if (n > oneRowNum && !m_MoveEffectPos) {
      m_MoveEffectPos = true;
      SetLocalY(beijing_light.Get(), LocalY(panelRewards) - sx / 2 + 20);
    }
    const engine::Vector2 target = PanelTargets(n, oneRowNum, sx, sy)[i];
    cell->transform().set_position(start);
    cell->transform().set_localScale(engine::Vector3::zero());
    AddRewardPosList(cell, Flat(panel->TransformPoint({target.x, target.y, 0})));
  }
}

void Self::_UpdateRewardList() {
  HomeViewParts::Show(panelRewards, false);
  HomeViewParts::Show(ScrollView, true);
  engine::RectTransform* content = ScrollViewContent.Get();
  if (!content) return;
  const int n = static_cast<int>(Data->itemRewardList.size());
  // Rounds up to full rows of five: 11 rewards need 3 rows. Three rows of 150 just fill the 450
  // high frame, so scrolling starts with the 16th reward.
  const int rows = (n + 4) / 5;
  for (int j = 0; j < n; ++j) {
    const ItemRewardVO& e = Data->itemRewardList[j];
    CommonReceiveRewardsItemLogic* cell = CreateRewardItem(*content, e, &e);
    if (!cell) return;
    if (j == 0) SetScrollFrame(450, 150.0f * static_cast<float>(rows));
    const float W = SizeOf(*ScrollView).x, H = SizeOf(*ScrollView).y;
    cell->transform().set_localPosition({W / 2, -(150 + H / 2), 0});
    cell->transform().set_localScale(engine::Vector3::zero());
    // Position within the grid of 120 by 150: for j 7 and W 600, the column is 2 and the row is 1,
    // giving x 300 and y -225.
    const float x = (W - 5 * 120) / 2 + (static_cast<float>(j % 5) + 0.5f) * 120;
    const float y = -(static_cast<float>(j / 5) + 0.5f) * 150;
    AddRewardPosList(cell, Flat(content->TransformPoint({x, y, 0})));
  }
}

// Brings the screen to life in steps: the title after 0.1 seconds, then the buttons, the light and
// the cells after another 0.15. Handles are looked up again after each wait, since objects may
// have gone in the meantime.
engine::Routine Self::StarAnim() {
  co_await engine::WaitForSeconds(0.1f);
  if (engine::Image* t = imgTitle.Get()) tw::DOFade(*t, 1, 0.3f);
  co_await engine::WaitForSeconds(0.15f);
  if (m_HaveVideoDouble) {
    if (engine::CanvasGroup* g = GroupOf(videoBtn.Get())) tw::DOFade(*g, 1, 0.5f);
    if (engine::CanvasGroup* g = GroupOf(claimBtn.Get())) tw::DOFade(*g, 1, 0.5f);
  } else if (engine::CanvasGroup* g = GroupOf(btnClam.Get())) {
    tw::DOFade(*g, 1, 0.5f);
  }
  HomeViewParts::Show(beijing_light, true);
  for (auto& [cell, target] : awardList) {
    CommonReceiveRewardsItemLogic* c = cell.Get();
    // A cell destroyed during the waits is skipped, and the others still fly.
    if (!c) continue;
    RewardMotion::Jump(c->transform(), target, 0.6f, 0.5f).SetEase(tw::Ease::InOutSine);
    tw::DOScale(c->transform(), engine::Vector3::one(), 0.3f);
  }
}

void Self::_SetBtnDisable() {
  for (engine::Button* b : {btnClam.Get(), videoBtn.Get(), claimBtn.Get()})
    if (b) b->set_interactable(false);
}

// Single way out for the claim buttons and the doubling video. IsClosed and the disabled buttons
// keep a second tap from starting the skin flow twice.
void Self::onClickClamBack() {
  if (IsClosed()) return;
  _SetBtnDisable();
  if (Data->completePayData) Raise(UserEventType::UPDATE_SHOP_SHOW_LIST_EVENT, PayPayload(Data->completePayData));
  const bool skins = slotDic && !slotDic->empty();
  // Held before CloseView, so events raised while the screen closes find the pop-ups already
  // blocked. EndSkinFlow releases them.
  if (skins) MainPopManager::Instance().CanPop = false;
  // Everything the skin flow needs is copied before CloseView, because members of this view should
  // not be read once it is closed.
  const std::shared_ptr<CommonReceiveRewardsViewData> data = Data;
  const int focus = data->isMoreCreate ? GetFocusSlotID() : data->centerSpecialId;
  const auto slots = slotDic.value_or(std::vector<std::pair<int, int>>{});
  CloseView(false);
  if (!skins) return;
  RunSkinFlow(data, slots, focus);
}

// Common end of the skin flow. CanPop goes on before the action and the event, so a pop-up that
// either of them asks for is no longer held back.
void Self::EndSkinFlow(const engine::Action& action) {
  MainPopManager::Instance().CanPop = true;
  if (action) action();
  Raise(UserEventType::MAIN_POP_CLOSE_SHOW);
}

// Continues after the screen has closed, working from its arguments alone. Without isGOUnLockSlot
// it ends at once; with isMoreCreate it shows the skins one by one; otherwise it focuses one slot
// and opens the skin chooser. Each way has to reach EndSkinFlow, or CanPop would stay off.
void Self::RunSkinFlow(std::shared_ptr<CommonReceiveRewardsViewData> data, std::vector<std::pair<int, int>> slots,
                       int focusSlot) {
  if (!data->isGOUnLockSlot) {
    EndSkinFlow(data->cosplayCallBack);
    return;
  }
  if (data->isMoreCreate) {
    TownCamera& camera = TownCamera::Instance();
    // The reveal shows the town from afar and flies to the looks; when the home comes back, the town
    // is back where the player left it (in the same town), not zoomed out with locked plots behind the
    // home's buttons.
    const bool inTown = camera.m_camera() != nullptr;  // the detached stand-in has no place to keep
    // Place, scale and town are read before the camera is zoomed out to 0.1, since they are what
    // the end callback returns to.
    const engine::Vector3 place = inTown ? camera.transform().position() : engine::Vector3{};
    const float scale = camera.GetCameraScale();
    const int town = TownMapCtrl::GetCurTownMapID();
    camera.SetCameraScale(0.1f);
    TownSlotManager::SlotSkinSet set;
    for (const auto& [slot, skin] : slots) set.try_emplace(slot, skin);
    // The screen is closed already, so the town has no view of ours to close.
    TownSlotManager::Instance().OnebyOneShowSlotAnim(
        set, 0.3f, [inTown, place, scale, town](const TownSlotManager::EndCall& restore) {
          if (inTown && TownMapCtrl::GetCurTownMapID() == town) TownCamera::Instance().MoveCamera({place.x, place.y}, scale, 0.5f, {});
          // The town's own restore step is passed on as the action, so it runs after CanPop is on
          // and before the closing event.
          EndSkinFlow(engine::Action::Forever(restore, "ReceiveRewards.Restore"));
        }, {}, nullptr);
    return;
  }
  // Picks the skin to show: the one gained for the focused slot, or 1 when that slot is not among
  // them. A positive cosplayId overrides both.
  int skin = 1;
  for (const auto& [slot, s] : slots)
    if (slot == focusSlot) skin = s;
  if (data->cosplayId > 0) skin = data->cosplayId;
  // With isCreateSlotCmd the commands were already created when the rewards were booked and just
  // need playing; otherwise a preview command is made for this skin.
  if (data->isCreateSlotCmd)
    TownSlotManager::Instance().PlaySlotAllCmd(focusSlot, {});
  else
    TownSlotManager::Instance().CreateSlotPreviewCmdAndPlay(focusSlot, skin, {}, false);
  std::shared_ptr<CosplayChoseViewData> chooser;
  if (data->isGardenActivity) {
    auto garden = std::make_shared<CosplayChoose_GardenActivity>();
    garden->unlock = true;
    // The garden chooser takes the skin with 10000 added, so skin 3 is previewed as 10003, while
    // the ordinary chooser takes the plain number.
    garden->previewCosplayId = skin + 10000;
    chooser = garden;
  } else {
    chooser = std::make_shared<CosplayChoseViewData>();
    chooser->selectCosplayIndex = skin;
  }
  chooser->isFocus = true;
  chooser->slotId = focusSlot;
  // The chooser's close: the queue stays held two more seconds, on a timer of an object of its own.
  const engine::Action done = data->cosplayCallBack;
  // Captures just the callback, as this view is long closed when the chooser ends. The holder
  // object owns the timer and is destroyed through a handle after EndSkinFlow, in case it has
  // already gone by then.
  chooser->closeCallBack = [done](int) {
    MainPopManager::Instance().CanPop = false;
    engine::GameObject& holder = engine::GameObject::Create("ReceiveRewardsSkinWait");
    const engine::Handle<engine::GameObject> h(&holder);
    Orv::TimeManager::Instance().Schedule(&holder, Orv::ScheduleAction::Owned(&holder, "ReceiveRewards.SkinWait", [h, done](float) {
                                            EndSkinFlow(done);
                                            if (engine::GameObject* o = h.Get()) engine::Destroy(o);
                                          }),
                                          2, 1, -1);
  };
  CosplayChoseViewLogic::Open(chooser, static_cast<int>(Orv::ViewManager::ViewLayer::NORMAL));
}

// Chooses one slot to stand for all gained skins. A single slot is used directly; among several,
// the first one with an area id of 1 or more decides, and its area's entry slot is returned. Later
// slots are not tried when that area cannot be found.
int Self::GetFocusSlotID() const {
  if (!slotDic || slotDic->empty()) return kDefaultSlot;
  if (slotDic->size() == 1) return slotDic->front().first;
  for (const auto& [slot, skin] : *slotDic) {
    const ITownSlotItem* row = StoryDataManager::GetInstance().GetSlotById(slot);
    if (!row || row->aiAreaID < 1) continue;
    const ITownMapArea* area = TownMapCtrl::GetTownMapAreaByAiAreaID(row->aiAreaID);
    return area ? area->enterAreaPosSlotID : kDefaultSlot;
  }
  return kDefaultSlot;
}

void Self::OnClickDouble() {
  SDKManager& sdk = SDKManager::Instance();
  // Asked again although the button appears only with a clip ready, because the clip may have gone
  // since the screen opened.
  if (!sdk.IsRewardVideoReady()) {
    Orv::TipViewLogic::ShowNoAdFill();
    if (ItemDataModel* items = Items()) items->SaveSignInNoReady();
    return;
  }
  sdk.ShowRewardVdeo(std::to_string(Data->videoScene),
                     engine::Action::Owned(this, "ReceiveRewards.VideoDone", [this] { _DoubleRewardUpdate(); }), engine::Action{});
}

// Adds the kept amount once more, so 20 already booked become 40 in total, and shows the gain at
// the panel. It then leaves through the ordinary claim path.
void Self::_DoubleRewardUpdate() {
  if (m_DoubleGemItem)
    if (ItemDataModel* items = Items()) {
      items->ChangeItemNum(m_DoubleGemItem->id, m_DoubleGemItem->num, EItemChgReason::None, false);
      items->OpenRewardView(ItemVO(m_DoubleGemItem->id, m_DoubleGemItem->num), nullptr,
                            panelRewards.Get() ? &panelRewards->transform() : nullptr, nullptr, RewardType::SingMoney, {1});
    }
  onClickClamBack();
}

// Undoes the outside changes of OnEnter. The opener's callback comes after the canvas order and
// both sub-views are restored, so a screen it opens does not build on this one's state.
void Self::OnExit() {
  if (Data->productBuyType != ProductBuyType::NONE) {
    MainPopEventData pop;
    pop.isDelay = false;
    Raise(UserEventType::MAIN_AUTO_POP_SHOW, pop.ToEventData());
  }
  if (engine::Canvas* c = Orv::ViewManager::Instance().canvas.Get()) c->sortingOrder = canvasOrder;
  Raise(UserEventType::SHOP_EFFECT_ACTIVE_EVENT, true);
  Raise(UserEventType::CLOSE_RECEIVE_REWARD, PayPayload(Data->completePayData));
  MainUIViewLogic::PopSub(&gameObject());
  TopUIViewLogic::PopSub(&gameObject());
  if (Data->callBack) Data->callBack();
  Orv::BaseViewLogic::OnExit();
}

// Raises the same event as EndSkinFlow, but without touching CanPop, so a running skin flow keeps
// its hold.
void Self::CloseCountCallBack() { Raise(UserEventType::MAIN_POP_CLOSE_SHOW); }
