/*
 * Runs the dice board screen: it stacks the map pages, rolls or asks for a step count, walks the
 * token and, once the period is over, offers the converted dice as a claim. The model commits each
 * move before the animation starts, so the walk only replays a saved result and can be cut short
 * at any point. Map cells and screen talk through events: the screen announces a walk, cells enter
 * themselves in mWalkGridList, and each step comes back as a token position. Delayed steps carry
 * walkSerial_ and do nothing once it has changed. Every way out of a walk must restore touch and
 * bring the shown cell level with the saved one.
 */
#include "minigames/diceboard/RichmanViewLogic.h"

#include <algorithm>

#include "core/CustomEvent.h"
#include "core/Display.h"
#include "core/EventManager.h"
#include "core/IItemVO.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/UserEventType.h"
#include "engine/text/Strings.h"
#include "engine/tween/Tweens.h"
#include "home/MainUIViewLogic.h"
#include "home/MainUIViewSubCell.h"
#include "home/RewardType.h"
#include "home/TopUIViewLogic.h"
#include "level/StarLackAlertViewLogic.h"
#include "minigames/diceboard/RichmanDiceViewLogic.h"
#include "minigames/diceboard/RichmanGiftViewLogic.h"
#include "minigames/diceboard/RichmanHelpViewLogic.h"
#include "minigames/diceboard/RichmanItemLogic.h"
#include "minigames/diceboard/RichmanMapCellLogic.h"
#include "minigames/diceboard/RichmanMapVO.h"
#include "minigames/diceboard/RichmanModel.h"
#include "minigames/diceboard/RichmanPlayerCellLogic.h"
#include "minigames/diceboard/RichmanRewardVO.h"
#include "platform/InfoReportSource.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "restaurantevents/EventParams.h"
#include "shop/OfferViewSupport.h"
#include "ui/FitScreen.h"
#include "ui/GlimmerixUITools.h"
#include "ui/TipViewData.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"

namespace {

using RichmanLayer = Orv::ViewManager::ViewLayer;

// Both helpers skip empty handles, so a prefab without one of these nodes does not break the
// screen.
void RichmanViewText(const engine::Handle<engine::Text>& h, const std::string& text) {
  if (engine::Text* t = h.Get()) t->text = text;
}

template <class T>
void RichmanViewShow(const engine::Handle<T>& h, bool on) {
  if (T* c = h.Get()) {
    if constexpr (std::is_same_v<T, engine::GameObject>) c->SetActive(on);
    else c->gameObject().SetActive(on);
  }
}

bool RichmanViewShowing(ActivityStatus s) { return s == ActivityStatus::SHOW || s == ActivityStatus::REWARD; }

std::vector<ItemVO> RichmanViewRewardOf(const std::string& text) { return RichmanModel::ParseRewardText(text); }

}  // namespace

// ---------------------------------------------------------------- opening and building

void RichmanViewLogic::OnEnter() {
  Data = GetViewData<RichmanViewData>();
  if (!Data) Data = std::make_shared<RichmanViewData>();
  mModel = ObjectManager::GetInstance().richmanModel.get();
  mModel->ResetPassStageAutoPopIdx();
  // A walk cut off earlier is not resumed: the token opens on its saved cell.
  mModel->SetGirdOldIdx(mModel->GetGirdIdx(false));
  // Only state 2 is reported as "1"; other ways of opening are sent as "2". The cell is sent
  // 1-based.
  mModel->EventDotRichman(1, {Data->state == 2 ? "1" : "2", "1", std::to_string(mModel->GetOwnGeneralItemCount()),
                              std::to_string(mModel->GetGirdIdx(false) + 1)});
  // The listeners come before the board is built, because cells report the token's place by event
  // when they are drawn.
  AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &RichmanViewLogic::_OnUpdateTime));
  AddEventListener(UserEventType::RICHMAN_PALYER_UPDATE_POS, engine::Bind(this, &RichmanViewLogic::_OnEventPlayerPos));
  AddEventListener(static_cast<int>(CustomEvent::EventTypeVal::CloseTaskView), engine::Bind(this, &RichmanViewLogic::CloseSelf));
  _InitView();
  if (mModel->GetStatus(true) == ActivityStatus::PLAYING) mModel->CheckGuideRichman(true);
  // These two entries are taken off again in OnExit; each push needs its pop.
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), {}), true);
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
}

void RichmanViewLogic::SetLocalization(int, const engine::EventData&) {
  RichmanViewText(LabTitle, LocalizedLang::GetUIValueByKey("Richman_title"));
  RichmanViewText(LabNumTitle, LocalizedLang::GetUIValueByKey("Richman_text2"));
  RichmanViewText(EndLabInfo, LocalizedLang::GetUIValueByKey("Richman_End_text"));
  RichmanViewText(EndBtnClamLab, LocalizedLang::GetUIValueByKey("Richman_End_claim"));
}

void RichmanViewLogic::_InitView() {
  // The top area shifts down by the safe height while its backgrounds grow by the same amount, so
  // no gap opens above. With 44, TopNode moves down 44, both backgrounds get 44 taller and the
  // list's header row grows by 44 as well.
  if (const float top = Orv::FitScreen::GetTopSafeArea(); top > 0) mSafeDisTopHeight = top;
  if (mSafeDisTopHeight > 0) {
    if (engine::RectTransform* t = TopNode.Get()) {
      engine::Vector2 p = t->anchoredPosition();
      t->set_anchoredPosition({p.x, p.y - mSafeDisTopHeight});
    }
    for (const auto* bg : {&ImgTopBg1, &ImgTopBg2})
      if (engine::RectTransform* t = bg->Get()) t->set_sizeDelta({t->sizeDelta().x, t->sizeDelta().y + mSafeDisTopHeight});
    for (const auto* flag : {&TopEffectFlags1, &TopEffectFlags2})
      if (engine::Transform* t = flag->Get()) {
        engine::Vector3 p = t->localPosition();
        t->set_localPosition({p.x, p.y - mSafeDisTopHeight, p.z});
      }
  }
  for (const auto* icon : {&ImgPlayIcon2, &ImgPlayIcon2_glow})
    if (engine::Image* img = icon->Get()) {
      if (const engine::Sprite* s = Load<engine::Sprite>("ui_richman_playIcon2")) img->sprite = *s;
      img->SetNativeSize();
    }
  // Stays false until the delayed build at the end of this method turns it on.
  sForceUpdate = false;
  RichmanViewShow(ImgPlayerGrid, false);
  RichmanViewShow(EffectLight, false);
  RichmanViewShow(DiceAnim, false);
  _UpdateCountTimeShow();
  _UpdateDiceNum();
  // Once the play time is over the map is hidden, so no pages are built; the count-down update
  // above has already set up the end panel.
  if (RichmanViewShowing(mModel->GetStatus(true))) return;
  if (engine::Image* img = ImgPlayIcon1.Get()) {
    if (const engine::Sprite* s = Load<engine::Sprite>("ui_richman_playIcon1")) img->sprite = *s;
    img->SetNativeSize();
  }
  Orv::BaseTableView* table = MapTableView.Get();
  if (!table) return;
  StaticDataManager& tables = StaticDataManager::GetInstance();
  const bool guide = mModel->CheckGuideRichman(false);
  mRows = std::make_shared<Orv::BaseTableView::RowList>();
  auto entry = [this](int type, float height) {
    auto row = std::make_shared<RichmanItemDataVO>();
    row->type = Orv::TableItemClass::Of<RichmanItemLogic>();
    row->cellType = type;
    row->size = {kPageWidth, height};
    mRows->push_back(row);
    return row;
  };
  entry(1, kHeaderHeight + mSafeDisTopHeight);
  // Rows are listed from top to bottom, so the last page goes in first and page 0 ends up just
  // above the footer. The path therefore climbs upward.
  for (int page = kPages - 1; page >= 0; --page) {
    auto row = entry(0, kPageHeight);
    // Pages point into the static tables and copy nothing. All share one layout list and differ by
    // rewardIdx.
    row->mapVoList = &tables.RichmanMapDataList.list;
    row->rewardVoList = &tables.RichmanRewardDataList.list;
    row->rewardIdx = page;
    row->isGuide = guide;
  }
  entry(2, kFooterHeight);
  table->openViewLogic(*this);
  table->addItemType<RichmanItemLogic>();
  table->reloadData(mRows, false);
  float content = 0;
  for (const auto& r : *mRows) content += r->size.y;
  // This is the farthest scroll offset. It must be known before _GetCurrentPlayerHeight runs,
  // which clamps against it.
  mScrollContentHeight = content - static_cast<float>(Orv::Display::DesignScreenHeight);
  // The offset counts from the top and the player's height from the bottom. With a range of 5000,
  // a token at height 1200 gives 3800, and a token at the very bottom gives 5000.
  SetContentY(mScrollContentHeight - _GetCurrentPlayerHeight(mModel->GetGirdIdx(false)));
  // The pages get their rows now but are redrawn after a short delay, once sForceUpdate allows it.
  OfferViewSupport::After(*this, kBuildDelay, "RichmanView.Build", [this] {
    sForceUpdate = true;
    if (Orv::BaseTableView* t = MapTableView.Get())
      for (Orv::BaseTableItem* item : t->GetAllTableItemList())
        if (auto* page = dynamic_cast<RichmanItemLogic*>(item)) page->ForceUpdateItem();
  });
}

void RichmanViewLogic::SetContentY(float y) {
  engine::RectTransform* content = MapTableViewContent.Get();
  if (!content) return;
  content->set_anchoredPosition({content->anchoredPosition().x, y});
  // The list is told about the scroll by hand, so that it builds the pages now in view.
  if (Orv::BaseTableView* table = MapTableView.Get()) table->onEventScroll();
}

// Converts a path index to a height above the bottom of the map. With 30 cells to a page, index 34
// is layout row 4 on page 1; if that row's mapId starts with 5, the height is 3.5 rows plus one
// page.
float RichmanViewLogic::_GetCurrentPlayerHeight(int idx) const {
  const auto& map = StaticDataManager::GetInstance().RichmanMapDataList.list;
  float height = 0;
  if (!map.empty() && idx >= 0) {
    const RichmanMapVO& row = map[static_cast<size_t>(idx % RichmanItemLogic::kPathCells) % map.size()];
    const std::vector<std::string> parts = engine::Strings::Split(row.mapId, ',');
    // A missing or unreadable row number counts as the bottom row. That row lies half a row below
    // zero on page 0, which the clamp lifts to 0.
    const int r = parts.empty() ? 1 : EventParams::Int(parts[0], 1);
    height = static_cast<float>(r - 1) * kRowHeight - kRowHeight / 2 +
             static_cast<float>(idx / RichmanItemLogic::kPathCells) * kPageHeight;
  }
  // The inner maximum keeps the upper bound from falling below the lower one when the content is
  // shorter than the screen.
  return std::clamp(height, 0.0f, std::max(0.0f, mScrollContentHeight));
}

// ---------------------------------------------------------------- count-down and counters

void RichmanViewLogic::_OnUpdateTime(int, const engine::EventData&) { _UpdateCountTimeShow(); }

void RichmanViewLogic::_UpdateCountTimeShow() {
  // An empty text leaves the last shown count-down in place.
  if (const std::string shown = mModel->GetCountDownShow(); !shown.empty()) RichmanViewText(CountDownTimeText, shown);
  const ActivityStatus s = mModel->GetStatus(true);
  if (RichmanViewShowing(s)) {
    RichmanViewShow(MapView, false);
    RichmanViewShow(BottomNode, false);
    RichmanViewShow(ShowNodeEnd, true);
    // The end panel is filled once; later timer ticks only repeat the visibility changes. The flag
    // also makes the close button claim the reward.
    if (mIsOver) return;
    mIsOver = true;
    const ItemVO item = mModel->GetOverConversionItemData();
    if (engine::Image* icon = EndAwardIcon.Get()) {
      std::string sprite;
      if (item.id == 1001) sprite = "common_gold_big_new";
      else if (const IItemVO* row = ObjectManager::GetInstance().itemDataModel->GetIItemVOById(item.id)) sprite = row->icon;
      // Without a sprite name or a loaded sprite, the icon keeps the picture it had.
      if (const engine::Sprite* sp = sprite.empty() ? nullptr : Load<engine::Sprite>(sprite)) icon->sprite = *sp;
      icon->SetNativeSize();
    }
    RichmanViewText(EndAwardLab, std::to_string(item.num));
  } else if (s == ActivityStatus::PLAYING) {
    RichmanViewShow(MapView, true);
    RichmanViewShow(BottomNode, true);
    RichmanViewShow(ShowNodeEnd, false);
  }
}

void RichmanViewLogic::_UpdateDiceNum() {
  RichmanViewText(LabNum, std::to_string(mModel->GetOwnGeneralItemCount()));
  RichmanViewText(LabGoldNum, std::to_string(mModel->GetDiceGoldCount()));
}

// ---------------------------------------------------------------- dice

bool RichmanViewLogic::_DiceNotEnough(bool isGold) {
  // True means the roll may go ahead, contrary to what the name suggests. The destination is
  // tested first, so a finished board shows its tip instead of asking for more dice.
  if (mModel->GetGirdIdx(false) >= RichmanModel::RewardCount() - 1) {
    Orv::ViewManager::Instance().ShowView<Orv::TipViewLogic>(
        std::make_shared<Orv::TipViewData>(LocalizedLang::GetUIValueByKey("Richman_text1"), 2.0f), RichmanLayer::POP);
    return false;
  }
  if (isGold) {
    if (mModel->GetDiceGoldCount() > 0) return true;
    // Missing gold dice lead to the gift screen, missing general dice to the alert below.
    OnClickShop();
    return false;
  }
  if (mModel->GetOwnGeneralItemCount() > 0) return true;
  auto lack = std::make_shared<StarLackAlertViewData>();
  lack->imgNotEnoughIconType = 5;
  Orv::ViewManager::Instance().ShowView<StarLackAlertViewLogic>(lack, RichmanLayer::NORMAL, true);
  return false;
}

void RichmanViewLogic::OnClickDiceGeneral() {
  // The walk test comes first, so a click during a walk opens no pop-up either.
  if (walkRunning_ || !_DiceNotEnough(false)) return;
  // The result is fixed before the dice animation, which only displays it. Nothing is saved or
  // spent until _PlayWalkGridAnim commits the move.
  const int steps = mModel->GetRandomStepCount(mModel->GetGirdIdx(false));
  if (steps < 1) return;
  // walkRunning_ is still false while the dice tumble, so the touch mask is what keeps a second
  // click from starting another roll.
  Orv::ViewManager::Instance().SetTouchMaskVisible(true);
  engine::Animation* anim = DiceAnim.Get();
  const engine::AnimationClip* clip = anim ? anim->GetClip(kDiceClip) : nullptr;
  // Without the clip there is no length to wait for, so the walk starts directly.
  if (!clip) {
    _PlayWalkGridAnim(false, steps);
    return;
  }
  anim->gameObject().SetActive(true);
  anim->Play(kDiceClip);
  // The rolled face is set while the clip is still meant to be running, so the dice come to rest
  // on the right number.
  OfferViewSupport::After(*this, kDiceFaceDelay, "RichmanView.DiceFace", [this, steps] {
    if (engine::Image* face = DiceImg.Get()) {
      if (const engine::Sprite* s = Load<engine::Sprite>("ui_richman_dice" + std::to_string(steps))) face->sprite = *s;
      face->SetNativeSize();
    }
  });
  OfferViewSupport::After(*this, clip->length, "RichmanView.DiceDone", [this, steps] {
    RichmanViewShow(DiceAnim, false);
    _PlayWalkGridAnim(false, steps);
  });
}

void RichmanViewLogic::OnClickDiceGold() {
  if (walkRunning_ || !_DiceNotEnough(true)) return;
  auto data = std::make_shared<RichmanDiceViewData>();
  // The choice arrives from another screen, possibly after this one is gone, so the callback holds
  // a handle and checks it.
  const engine::Handle<RichmanViewLogic> self(this);
  data->callBack = [self](int chosen) {
    // Values outside 1 to 6 are dropped without spending a die.
    if (RichmanViewLogic* view = self.Get(); view && chosen >= 1 && chosen <= 6) view->_PlayWalkGridAnim(true, chosen);
  };
  Orv::ViewManager::Instance().ShowView<RichmanDiceViewLogic>(data, RichmanLayer::NORMAL, true);
}

// ---------------------------------------------------------------- the walk

void RichmanViewLogic::_PlayWalkGridAnim(bool isGold, int walkCount) {
  if (walkCount < 1) return;
  Orv::ViewManager& vm = Orv::ViewManager::Instance();
  // Pairs with the opposite calls in FinishWalk and OnExit; leaving a walk without them would keep
  // the screen blocked.
  vm.SetCanTouchMaskOff(false);
  vm.SetTouchMaskVisible(true);
  mWalkGridList.clear();
  // Start and scroll height are read before the commit, because afterwards GetGirdIdx(false)
  // already returns the target.
  const int start = mModel->GetGirdIdx(false);
  const float startHeight = _GetCurrentPlayerHeight(start);
  const RichmanModel::Move move = mModel->CommitMove(walkCount, isGold);
  _UpdateDiceNum();
  // Each walk gets its own number, and callbacks compare it to tell whether they still belong to
  // the current walk.
  const int serial = ++walkSerial_;
  walkTarget_ = move.target;
  walkReward_ = move.rewardList;
  if (move.steps < 1) {
    // ReleaseWalk returns at once unless a walk is running, so the flag is set just to let it give
    // touch back.
    walkRunning_ = true;
    ReleaseWalk();
    return;
  }
  walkRunning_ = true;
  // However the walk goes, touch comes back after its length and a second.
  const float length = kScrollSeconds + kBuildDelay + static_cast<float>(move.steps) * kStepSeconds;
  // The number check keeps the time-out of an earlier walk from ending a later one.
  OfferViewSupport::After(*this, length + 1.0f, "RichmanView.WalkTimeOut", [this, serial] {
    if (walkRunning_ && walkSerial_ == serial) ReleaseWalk();
  });
  // The move is captured by value, since this runs after the scroll, when the method has long
  // returned.
  auto steps = [this, serial, move] {
    if (walkSerial_ != serial) return;
    // Cells must enter themselves in mWalkGridList while this event is being handled; the list is
    // sorted and read right after it.
    DispatchEvent(UserEventType::RICHMAN_PALYER_WALK_ANIM,
                  engine::EventData::List{move.start, move.steps, static_cast<const engine::Object*>(this)});
    // Cells can arrive in any order across pages, so they are put in path order by row Id. Cells
    // that no longer exist sort as 0 and are skipped below.
    std::stable_sort(mWalkGridList.begin(), mWalkGridList.end(), [](const auto& a, const auto& b) {
      const RichmanMapCellLogic* x = a.cellLogic.Get();
      const RichmanMapCellLogic* y = b.cellLogic.Get();
      return (x ? x->RowId() : 0) < (y ? y->RowId() : 0);
    });
    std::vector<engine::Handle<RichmanMapCellLogic>> ahead;
    for (const RichmanViewWalkAnimData& w : mWalkGridList) {
      RichmanMapCellLogic* cell = w.cellLogic.Get();
      if (!cell) continue;
      // Redrawing the start cell with the position flag on places the token there before the first
      // jump.
      if (w.isStartGird) cell->InitRichmanMapData(cell->Data, true, false);
      else ahead.push_back(w.cellLogic);
    }
    // The list builds only the pages in view: a walk whose landing cell is not among them ends at once.
    RichmanMapCellLogic* last = ahead.empty() ? nullptr : ahead.back().Get();
    // Row Ids start at 1 and the target at 0: target 7 needs a last cell with Id 8.
    if (!last || last->RowId() - 1 != move.target) {
      ReleaseWalk();
      return;
    }
    for (size_t k = 0; k < ahead.size(); ++k) {
      const bool isLast = k + 1 == ahead.size();
      const engine::Handle<RichmanMapCellLogic> cell = ahead[k];
      // Steps are scheduled up front, one kStepSeconds apart, the first without delay. A
      // three-cell walk starts its steps at 0, 1 and 2 times that length.
      OfferViewSupport::After(*this, static_cast<float>(k) * kStepSeconds, "RichmanView.Step", [this, serial, cell, isLast] {
        RichmanMapCellLogic* c = cell.Get();
        if (!c || walkSerial_ != serial) return;
        // Only the last step carries items, so passed cells open no reward screen.
        c->UpdatePlayerGrid(isLast, isLast ? walkReward_ : std::vector<ItemVO>{});
      });
    }
  };
  engine::RectTransform* content = MapTableViewContent.Get();
  if (!content) {
    steps();
    return;
  }
  const engine::Handle<engine::RectTransform> c(content);
  // Scrolls to the start cell first. Each frame also updates the list, so the pages around the
  // token are built by the time the steps ask for their cells.
  engine::tween::To([c] { return c.Get() ? c.Get()->anchoredPosition().y : 0.0f; },
                    [this, c](float y) {
                      if (!c.Get()) return;
                      c.Get()->set_anchoredPosition({c.Get()->anchoredPosition().x, y});
                      if (Orv::BaseTableView* table = MapTableView.Get()) table->onEventScroll();
                    },
                    mScrollContentHeight - startHeight, kScrollSeconds)
      .SetTarget(content)
      .OnComplete(engine::Action::Owned(this, "RichmanView.Scrolled", steps));
}

void RichmanViewLogic::_OnEventPlayerPos(int, const engine::EventData& data) {
  const auto& list = data.AsList();
  // The event must hold, in this order, the animation flag, the last-step flag, the anchor, the
  // cell and the reward text. Any other length is ignored, and so is a missing anchor.
  if (list.size() != 5) return;
  auto* anchor = list[2].As<engine::Transform>();
  if (!anchor) return;
  _UpdatePlayerPos(list[0].AsBool(), list[1].AsBool(), anchor, list[3].As<RichmanMapCellLogic>(),
                   RichmanViewRewardOf(list[4].AsString()));
}

// The token is a child of the scrolled content, so places are given in the content's own space and
// stay right while it scrolls.
engine::Vector3 RichmanViewLogic::ContentPoint(engine::Transform& anchor) const {
  engine::RectTransform* content = MapTableViewContent.Get();
  if (!content) return anchor.position();
  return content->transform().InverseTransformPoint(anchor.position());
}

// Creates the token on first need and returns the same one afterwards. The result is null when the
// content, the template or its token component is missing, so callers must check.
RichmanPlayerCellLogic* RichmanViewLogic::EnsurePlayer() {
  if (RichmanPlayerCellLogic* p = mPlayer.Get()) return p;
  engine::RectTransform* content = MapTableViewContent.Get();
  const engine::GameObject* tpl = GameObjPlayer.Get();
  if (!content || !tpl) return nullptr;
  engine::GameObject& obj = engine::Instantiate(*tpl, &content->transform(), false);
  obj.SetActive(true);
  obj.transform().set_localPosition({0, 0, 0});
  obj.transform().set_localScale({1, 1, 1});
  // Marker and light move under the content too, so the point worked out for the token fits them
  // without another conversion.
  for (engine::Component* c : {static_cast<engine::Component*>(ImgPlayerGrid.Get()), static_cast<engine::Component*>(EffectLight.Get())})
    if (c) c->transform().SetParent(&content->transform(), false);
  auto* player = obj.GetComponent<RichmanPlayerCellLogic>();
  if (player) player->InitPlayerUI();
  mPlayer = engine::Handle<RichmanPlayerCellLogic>(player);
  return player;
}

void RichmanViewLogic::_UpdatePlayerGrid(engine::Vector3 point) {
  engine::Image* grid = ImgPlayerGrid.Get();
  if (!grid) return;
  grid->gameObject().SetActive(true);
  grid->transform().set_localPosition(point);
  // Asks for the shown cell, not the saved one. On a walk to the destination the special marker
  // therefore appears only when the token arrives.
  const bool end = mModel->GetGirdIdx(true) >= RichmanModel::RewardCount() - 1;
  if (const engine::Sprite* s = Load<engine::Sprite>(end ? "ui_richman_over2" : "ui_richman_state2")) grid->sprite = *s;
  grid->SetNativeSize();
}

void RichmanViewLogic::_UpdatePlayerPos(bool isAnim, bool isLast, engine::Transform* anchor, RichmanMapCellLogic* cell,
                                        const std::vector<ItemVO>& rewardList) {
  const engine::Vector3 point = ContentPoint(*anchor);
  RichmanPlayerCellLogic* player = EnsurePlayer();
  if (!player) return;
  const engine::Vector3 target{point.x, point.y - kTokenDrop, point.z};
  if (!isAnim) {
    _UpdatePlayerGrid(point);
    if (engine::ParticleSystem* light = EffectLight.Get()) light->transform().set_localPosition(point);
    // A jump still under way would carry the token off the place set on the next line.
    engine::tween::DOKill(player->transform());
    player->transform().set_localPosition(target);
    return;
  }
  const int serial = walkSerial_;
  const engine::Handle<RichmanMapCellLogic> landed(cell);
  const engine::Handle<RichmanPlayerCellLogic> token(player);
  // One step runs as three timers: the jump after kBuildDelay, the old marker hidden 0.2 seconds
  // later, and the landing one kStepSeconds after the jump began.
  OfferViewSupport::After(*this, kBuildDelay, "RichmanView.Jump", [this, serial, token, target] {
    if (walkSerial_ != serial) return;
    if (RichmanPlayerCellLogic* p = token.Get()) p->PlayMoveAnim(target);
  });
  OfferViewSupport::After(*this, kBuildDelay + 0.2f, "RichmanView.GridOff", [this, serial] {
    if (walkSerial_ == serial) RichmanViewShow(ImgPlayerGrid, false);
  });
  OfferViewSupport::After(*this, kBuildDelay + kStepSeconds, "RichmanView.Landed", [this, serial, landed, point, isLast, rewardList] {
    if (walkSerial_ != serial) return;
    // The shown cell moves up by one per landing: a walk from 4 to 6 goes 4, 5, 6. It must happen
    // before the cell and marker are redrawn, since the marker is chosen from this index.
    mModel->SetGirdOldIdx(mModel->GetGirdIdx(true) + 1);
    RichmanMapCellLogic* c = landed.Get();
    // The position flag is off here, because the token already stands on this cell.
    if (c) c->InitRichmanMapData(c->Data, false, false);
    _UpdatePlayerGrid(point);
    if (engine::ParticleSystem* light = EffectLight.Get()) {
      light->gameObject().SetActive(true);
      light->transform().set_localPosition(point);
      light->Play();
    }
    // The marker and light are placed first, as ending the walk changes the number and may open
    // the reward screen.
    if (isLast) FinishWalk(c, rewardList);
  });
}

void RichmanViewLogic::FinishWalk(RichmanMapCellLogic* landing, const std::vector<ItemVO>& rewardList) {
  walkRunning_ = false;
  // Retires the timers still waiting, including this walk's time-out.
  ++walkSerial_;
  mModel->SetGirdOldIdx(mModel->GetGirdIdx(false));
  Orv::ViewManager& vm = Orv::ViewManager::Instance();
  vm.SetCanTouchMaskOff(true);
  vm.SetTouchMaskVisible(false);
  // The landing cell may be gone or may never have been built. The row is then looked up by the
  // target index stored when the move was committed.
  const RichmanRewardVO* row = landing && landing->Data && landing->Data->rewardVo ? &*landing->Data->rewardVo : nullptr;
  if (!row) {
    const auto& rows = StaticDataManager::GetInstance().RichmanRewardDataList.list;
    if (walkTarget_ >= 0 && walkTarget_ < static_cast<int>(rows.size())) row = &rows[walkTarget_];
  }
  // The items were added by the move; they are passed on for display only.
  if (RichmanPlayerCellLogic* player = EnsurePlayer()) player->PlayFaceAnim(row, &rewardList);
}

void RichmanViewLogic::ReleaseWalk() {
  // The time-out and a failed step can both end up here, and only the first call may finish the
  // walk.
  if (!walkRunning_) return;
  ++walkSerial_;
  // Has to come before the redraw, so that cells draw themselves for the final position and not
  // for the middle of the walk.
  mModel->SetGirdOldIdx(mModel->GetGirdIdx(false));
  // The landing cell comes into view and every built page redraws: the landing cell places the token.
  SetContentY(mScrollContentHeight - _GetCurrentPlayerHeight(walkTarget_));
  RichmanMapCellLogic* landing = nullptr;
  if (Orv::BaseTableView* table = MapTableView.Get())
    for (Orv::BaseTableItem* item : table->GetAllTableItemList())
      if (auto* page = dynamic_cast<RichmanItemLogic*>(item)) {
        page->ForceUpdateItem();
        // mGridDic is searched by path index. If no built page holds the target, landing stays
        // null and FinishWalk uses the table instead.
        if (auto it = page->mGridDic.find(walkTarget_); it != page->mGridDic.end()) landing = it->second.Get();
      }
  FinishWalk(landing, walkReward_);
}

// ---------------------------------------------------------------- bars, pop-ups, end and closing

void RichmanViewLogic::BottomNodeAni(bool show) {
  engine::GameObject* bar = BottomNode.Get();
  if (bar) {
    // The resting position is taken once, before the first move. Reading it again while the bar is
    // lowered would make it sink further each time.
    if (!bottomRemembered) {
      bottomOriginVec3 = bar->transform().position();
      bottomRemembered = true;
    }
    engine::tween::DOKill(bar->transform());
    engine::tween::DOMoveY(bar->transform(), show ? bottomOriginVec3.y : bottomOriginVec3.y - kBottomDrop, 0.2f);
  }
  // Counts are refreshed even without a bar, since the gift screen may have changed them.
  _UpdateDiceNum();
}

void RichmanViewLogic::OnClickShop() {
  auto data = std::make_shared<RichmanGiftViewData>();
  // The bar drops while the gift screen is open, and this callback brings it back up.
  data->closeCall = engine::Action::Owned(this, "RichmanView.GiftClosed", [this] { BottomNodeAni(true); });
  Orv::ViewManager::Instance().ShowView<RichmanGiftViewLogic>(data, RichmanLayer::NORMAL, true);
  BottomNodeAni(false);
}

void RichmanViewLogic::OnClickHelp() { Orv::ViewManager::Instance().ShowView<RichmanHelpViewLogic>(nullptr, RichmanLayer::NORMAL, true); }

void RichmanViewLogic::OnClickEndClamReward() {
  const ItemVO item = mModel->GetOverConversionItemData();
  ItemDataModel& items = *ObjectManager::GetInstance().itemDataModel;
  // Without a valid conversion nothing is added, but the activity is still stopped and the screen
  // closed.
  if (item.id > 0 && item.num > 0) {
    items.ChangeItemNum(item.id, item.num, EItemChgReason::None, false);
    items.GetItem(item.id, item.num, EItemChgReason::None, InfoReportSource::RichMan);
    engine::Transform* from = EndAwardIcon.Get() ? &EndAwardIcon.Get()->transform() : nullptr;
    // Only these two items get a reward view; others are added without one.
    if (item.id == 1001) items.OpenRewardView(ItemVO(1001, item.num), nullptr, from, nullptr, RewardType::SingCoin2, {1});
    else if (item.id == 1004) items.OpenRewardView(ItemVO(1004, item.num), nullptr, from, nullptr, RewardType::SingMoney, {1});
  }
  // Comes last because the item depends on the period's parameters and remaining dice.
  mModel->StopActivity("", false);
  CloseViewAin();
}

void RichmanViewLogic::OnClickCloseRichman() {
  // After the end, closing counts as claiming, so the converted dice are not lost to a tap on the
  // close button.
  if (mIsOver) {
    OnClickEndClamReward();
    return;
  }
  CloseViewAin();
}

void RichmanViewLogic::CloseSelf(int, const engine::EventData&) {
  // Set before closing, because OnExit reads it to report how the screen was left.
  mIsGoStageClose = true;
  CloseView();
}

void RichmanViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::DoEnterPopUIAnimation(ContentBg.Get() ? &ContentBg.Get()->gameObject() : nullptr,
                                               GrayBg.Get() ? &GrayBg.Get()->gameObject() : nullptr, nullptr, std::move(onComplete), 1.0f);
}

void RichmanViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, std::move(onComplete), true);
}

void RichmanViewLogic::CloseCountCallBack() { DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW); }

void RichmanViewLogic::OnExit() {
  if (walkRunning_) {
    // Closed during a walk (a level started from a pop-up): the move is saved, touch must come back.
    walkRunning_ = false;
    ++walkSerial_;
    Orv::ViewManager::Instance().SetCanTouchMaskOff(true);
    Orv::ViewManager::Instance().SetTouchMaskVisible(false);
    // The move stays valid; only its animation is dropped, and the shown cell jumps to the saved
    // one.
    mModel->SetGirdOldIdx(mModel->GetGirdIdx(false));
  }
  sForceUpdate = false;
  TopUIViewLogic::PopSub(&gameObject());
  MainUIViewLogic::PopSub(&gameObject());
  mModel->EventDotRichman(2, {mIsGoStageClose ? "1" : "2", std::to_string(mModel->GetOwnGeneralItemCount())});
  Orv::BaseViewLogic::OnExit();
}
