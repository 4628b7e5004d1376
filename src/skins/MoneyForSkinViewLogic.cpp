/*
 * Runs the decoration shop pop-up from opening to close: it builds the list of theme cells, plays
 * a theme's expansion and reports opening and closing to analytics. OnEnter fills the list through
 * BuildList; after that a MONEY_FOR_SKIN_DISABLE_HIDE event reaches OnDisableHide, which folds the
 * open cells or hands an index to Expand. Expand is a chain of timed steps that ends in
 * FinishExpand, with expanding and the touch mask held meanwhile. The cells are stacked by hand,
 * so UpdateLayout has to follow a change in a cell's height.
 */
#include "skins/MoneyForSkinViewLogic.h"

#include <nlohmann/json.hpp>

#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "core/Utils.h"
#include "engine/json/Json.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "home/MainPopManager.h"
#include "home/MainUIViewLogic.h"
#include "home/TopUIViewLogic.h"
#include "platform/AnalyticInit.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "skins/MoneyForSkinHelpViewLogic.h"
#include "skins/MoneyForSkinItemLogic.h"
#include "skins/MoneyForSkinModel.h"
#include "skins/MoneyForSkinSecondItemLogic.h"
#include "story/tutorial/GuideManager.h"
#include "tasks/taskline/TownTaskModel.h"
#include "ui/GlimmerixUITools.h"
#include "ui/ViewManager.h"

namespace tw = engine::tween;

namespace {
// OnEnter uses this twice, for the pushed top-bar cell and for the update event, so both name the
// same three counters.
const std::vector<TopUIInfoType> kShopTopSub = {TopUIInfoType::COIN, TopUIInfoType::MONEY, TopUIInfoType::STAR};
constexpr int kShopPreviewCloseMainUI = static_cast<int>(CustomEvent::EventTypeVal::MoneyForSkinPreviewCloseMainUI);

// Gives 0 while the item model does not exist, so the analytics event still carries a number.
int ShopItemCount(int id) {
  ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get();
  return items ? items->GetItemNum(id) : 0;
}

// A zero or negative time sets the alpha at once, which the expansion uses to restore a cell or to
// start a drop from invisible. An object without a CanvasGroup is left as it is.
void ShopFade(engine::GameObject& o, float to, float seconds) {
  auto* group = o.GetComponent<engine::CanvasGroup>();
  if (!group) return;
  if (seconds <= 0) group->alpha = to;
  else tw::DOFade(*group, to, seconds).SetLink(&o);
}
}  // namespace

void MoneyForSkinViewLogic::Show(int state) {
  auto data = std::make_shared<MoneyForSkinViewData>();
  data->state = state;
  Orv::ViewManager::Instance().ShowView<MoneyForSkinViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
}

void MoneyForSkinViewLogic::EventDotShop(bool open, int value1, int value2, const std::string& value3) {
  engine::json::Value p = engine::json::Value::object();
  if (open) {
    p["newExchange_open"] = value1;
    p["newExchange_decorate_id"] = value2;
    p["newExchange_decorate_get"] = value3;
  } else {
    p["newExchange_close"] = value1;
  }
  GameDataModel* game = ObjectManager::GetInstance().gameDataModel.get();
  const Orv::GameDataVO* line = game ? game->GetGameDataVO(GameCSVType::MainLine) : nullptr;
  p["newExchange_level_id"] = line ? line->stage : 0;
  // -100 is sent when there is no task model or no received task; otherwise it is the key of the
  // first entry.
  int task = -100;
  if (TownTaskModel* tasks = ObjectManager::GetInstance().townTaskModel.get(); tasks && tasks->ReceiveTaskDic)
    if (!tasks->ReceiveTaskDic->empty()) task = tasks->ReceiveTaskDic->begin()->first;
  p["newExchange_task_id"] = task;
  p["newExchange_coin_num"] = ShopItemCount(1001);
  p["newExchange_start_num"] = ShopItemCount(1002);
  p["newExchange_diamonds_num"] = ShopItemCount(1004);
  AnalyticInit::OnEvent("g_newExchange", engine::json::Dump(p));
}

// Wraps a callback without arguments as a scheduled action owned by this view; the key names the
// step.
void MoneyForSkinViewLogic::After(float seconds, const char* key, std::function<void()> next) {
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, key, [next](float) { next(); }), seconds, 1,
                                        -1);
}

void MoneyForSkinViewLogic::OnEnter() {
  Data = GetViewData<MoneyForSkinViewData>();
  // An opening without data counts as state 0: no guide and no opening event.
  if (!Data) Data = std::make_shared<MoneyForSkinViewData>();
  mHaveGuide = Data->state == 1 && GuideManager::Instance().IsPlayGuide();
  grayMaterial = Orv::Utils::uiGreyMat();
  AddEventListener(UserEventType::MONEY_FOR_SKIN_DISABLE_HIDE, engine::Bind(this, &MoneyForSkinViewLogic::OnDisableHide));
  AddEventListener(kShopPreviewCloseMainUI, engine::Bind(this, &MoneyForSkinViewLogic::OnPreviewCloseMainUI));
  // The cells are handed grayMaterial and mHaveGuide while the list is built, so both have to be
  // set by now.
  BuildList();
  if (Data->state == 1 && mItemLogicList.size() > 1) {  // the themes and the "more" cell
    // Joins theme id and unlock count, such as "3|2;5|0" for two themes.
    std::string listed;
    for (const auto& h : mItemLogicList)
      if (MoneyForSkinItemLogic* cell = h.Get(); cell && cell->Data && !cell->Data->isMore)
        listed += (listed.empty() ? "" : ";") + std::to_string(cell->Data->dataVO.dataVO.id) + "|" +
                  std::to_string(cell->Data->dataVO.unLockCount);
    mCompleteNumStr = listed;
    EventDotShop(true, mHaveGuide ? 1 : 2, Item(0)->Data->dataVO.dataVO.id, listed);
  }
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), kShopTopSub), false);
  engine::EventData::List added;
  for (TopUIInfoType type : kShopTopSub) added.push_back(engine::EventData::List{static_cast<int>(type), 0});
  Orv::EventManager::Instance().DispatchEvent(UserEventType::TOP_ADD_SUB_UPDATE, added);
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
  // Tells OnExit that both sub-cells are in place and have to be popped.
  pushed_ = true;
}

void MoneyForSkinViewLogic::BuildList() {
  MoneyForSkinModel* model = ObjectManager::GetInstance().moneyForSkinModel.get();
  engine::RectTransform* area = content.Get();
  const engine::GameObject* tpl = itemTemplate.Get();
  if (!model || !area || !tpl) return;
  TownTaskModel* tasks = ObjectManager::GetInstance().townTaskModel.get();
  const int day = tasks ? tasks->GetTaskDay() : 0;
  std::vector<MoneyForSkinCellData> themes = model->GetAllCellDataList(model->GetConfigDataList());
  // Runs one step past the last theme: with 3 themes, i = 3 makes the closing cell, which has
  // isMore set and a default dataVO.
  for (size_t i = 0; i <= themes.size(); ++i) {
    engine::GameObject& cell = engine::Instantiate(*tpl, &area->transform());
    cell.SetActive(true);
    auto* logic = cell.GetComponent<MoneyForSkinItemLogic>();
    if (!logic) continue;
    auto d = std::make_shared<MoneyForSkinItemData>();
    d->mainViewLogic = this;
    d->parentContent = content;
    d->currentTaskDay = day;
    // The cell's position in mItemLogicList, the number that Item and Expand look up.
    d->idx = static_cast<int>(i);
    d->grayMaterial = grayMaterial;
    d->isMore = i == themes.size();
    if (!d->isMore) d->dataVO = std::move(themes[i]);
    logic->InitItemData(d, mHaveGuide);
    mItemLogicList.emplace_back(logic);
  }
  UpdateLayout(0);
}

// Also the range check for indices that arrive in events: a negative one cast to size_t becomes
// huge and yields null. Callers must expect null for a handle that no longer resolves, too.
MoneyForSkinItemLogic* MoneyForSkinViewLogic::Item(size_t i) const {
  return i < mItemLogicList.size() ? mItemLogicList[i].Get() : nullptr;
}

// Positions run downwards from the head band: cells of height 100 and 150 land at y -45 and -145,
// y ends at -295, and the content becomes 295 high plus extra.
void MoneyForSkinViewLogic::UpdateLayout(float extra) {
  engine::RectTransform* area = content.Get();
  if (!area) return;
  float y = -mScrollTopHeadHeight;
  for (const auto& h : mItemLogicList) {
    MoneyForSkinItemLogic* cell = h.Get();
    if (!cell) continue;
    if (auto* rt = cell->gameObject().GetComponent<engine::RectTransform>()) rt->set_anchoredPosition({0, y});
    y -= cell->Height();
  }
  // Only one theme is open at a time; the collapse-all button stands while there is one to fold.
  if (engine::GameObject* hideAll = hideAllBtn.Get()) {
    // Reads mIsDisplay, so a caller that opens or folds a theme has to update that flag before the
    // layout call.
    bool open = false;
    for (const auto& h : mItemLogicList)
      if (const MoneyForSkinItemLogic* cell = h.Get(); cell && cell->mIsDisplay) open = true;
    hideAll->SetActive(open);
  }
  const float height = -y + extra;
  area->set_sizeDelta({area->sizeDelta().x, height});
  const engine::ScrollRect* scroll = scrollView.Get();
  const auto* viewRect = scroll ? scroll->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  const float viewHeight = viewRect ? viewRect->sizeDelta().y : 0;
  // A list that no longer reaches the view's bottom at this scroll goes back to the top.
  if (area->anchoredPosition().y + viewHeight > height) area->set_anchoredPosition({area->anchoredPosition().x, 0});
}

// Takes the cell returned last, dropping handles whose object is gone, and clones the template
// when the pool runs out. A pooled cell comes back inactive, as ReturnToPool left it. Null means
// there is no template.
engine::GameObject* MoneyForSkinViewLogic::GetObject(engine::Transform* parent) {
  while (!pool_.empty()) {
    engine::GameObject* o = pool_.back().Get();
    pool_.pop_back();
    if (!o) continue;
    o->transform().SetParent(parent, false);
    return o;
  }
  const engine::GameObject* tpl = secondItemTemplate.Get();
  return tpl ? &engine::Instantiate(*tpl, parent) : nullptr;
}

// Moves the cell under the shop itself, so it no longer hangs below the theme cell that gave it
// up.
void MoneyForSkinViewLogic::ReturnToPool(engine::GameObject& cell) {
  cell.SetActive(false);
  cell.transform().SetParent(&transform(), false);
  pool_.emplace_back(&cell);
}

void MoneyForSkinViewLogic::OnDisableHide(int, const engine::EventData& data) {
  // kCollapseAll is -100, so it cannot clash with a list index.
  const int index = data.AsInt(kCollapseAll);
  if (index == kCollapseAll) {
    for (const auto& h : mItemLogicList)
      if (MoneyForSkinItemLogic* cell = h.Get()) cell->ReturnSecondItems();
    UpdateLayout(0);
    return;
  }
  Expand(index);
}

// The delayed steps capture the index and look the cell up again, as a raw pointer could be stale
// by then. A request made while another expansion runs is dropped, and so is an index outside the
// list.
void MoneyForSkinViewLogic::Expand(int index) {
  MoneyForSkinItemLogic* chosen = Item(static_cast<size_t>(index));
  if (!chosen || expanding) return;
  expanding = true;
  Orv::ViewManager::Instance().SetTouchMaskVisible(true);
  // The others fold before the layout below, so the chosen cell's position is worked out from
  // their heights after folding.
  for (size_t i = 0; i < mItemLogicList.size(); ++i)
    if (MoneyForSkinItemLogic* cell = Item(i); cell && static_cast<int>(i) != index && cell->mIsDisplay) cell->ReturnSecondItems();
  chosen->mIsDisplay = true;
  // The extra 500 units give the content room to scroll the chosen theme up before its skin cells
  // exist; FinishExpand takes them away again.
  UpdateLayout(kExpandRoom);
  engine::RectTransform* area = content.Get();
  const auto* rt = chosen->gameObject().GetComponent<engine::RectTransform>();
  // Scrolls the chosen cell to just below the head band: a cell at y -245 needs the content at 245
  // - 45 = 200, and the first cell, at -45, needs 0.
  if (area && rt) tw::DOAnchorPosY(*area, -rt->anchoredPosition().y - mScrollTopHeadHeight, 0.3f).SetLink(&area->gameObject());
  After(0.3f, "MoneyForSkinView.Grow", [this, index] {
    MoneyForSkinItemLogic* cell = Item(static_cast<size_t>(index));
    if (!cell) return;
    cell->CreateSecondItems(MoneyForSkinItemLogic::mFirstCreatCount, false);
    tw::DOScale(cell->transform(), 1.04f, 0.3f).SetLink(&cell->gameObject());
    for (size_t i = static_cast<size_t>(index) + 1; i < mItemLogicList.size(); ++i)
      if (MoneyForSkinItemLogic* below = Item(i)) {
        tw::DOScale(below->transform(), 0.8f, 0.3f).SetLink(&below->gameObject());
        ShopFade(below->gameObject(), 0, 0.3f);
      }
    if (cell->Data && cell->Data->dataVO.rewardList.empty()) {
      FinishExpand(index);  // nothing to drop in
      return;
    }
    After(0.4f, "MoneyForSkinView.Snap", [this, index] {
      // The 0.4 wait outlasts the 0.3 tweens of the grow step, which would otherwise go on
      // overwriting the scale and alpha restored here.
      for (size_t i = 0; i < mItemLogicList.size(); ++i)
        if (MoneyForSkinItemLogic* c = Item(i)) {
          c->transform().set_localScale({1, 1, 1});
          ShopFade(c->gameObject(), 1, 0);
        }
      After(0.1f, "MoneyForSkinView.Drop", [this, index] {
        MoneyForSkinItemLogic* c = Item(static_cast<size_t>(index));
        if (!c) return;
        const size_t shown = std::min<size_t>(c->mSecondItemList.size(), MoneyForSkinItemLogic::mFirstCreatCount);
        for (size_t k = 0; k < shown; ++k) {
          // k / 2 is an integer division, so the cells drop in pairs: k 0 and 1 after 0.001 s, 2
          // and 3 after 0.101 s.
          After(0.1f * static_cast<float>(k / 2) + 0.001f, "MoneyForSkinView.DropOne", [this, index, k] {
            MoneyForSkinItemLogic* owner = Item(static_cast<size_t>(index));
            MoneyForSkinSecondItemLogic* skin = owner ? owner->SecondItem(k) : nullptr;
            auto* srt = skin ? skin->gameObject().GetComponent<engine::RectTransform>() : nullptr;
            if (!srt) return;
            skin->gameObject().SetActive(true);
            // The resting place is read before the cell is moved: it starts 100 above, overshoots
            // to 10 below, and the Settle step brings it back.
            const engine::Vector2 at = srt->anchoredPosition();
            srt->set_anchoredPosition({at.x, at.y + 100});
            ShopFade(skin->gameObject(), 0, 0);
            ShopFade(skin->gameObject(), 1, 0.3f);
            tw::DOAnchorPosY(*srt, at.y - 10, 0.3f).SetLink(&skin->gameObject());
            After(0.3f, "MoneyForSkinView.Settle", [srt = engine::Handle<engine::RectTransform>(srt), at] {
              if (engine::RectTransform* r = srt.Get()) tw::DOAnchorPosY(*r, at.y, 0.2f).SetLink(&r->gameObject());
            });
          });
        }
        // The last pair's start plus 0.3 of drop and 0.2 of settling: for 4 cells 0.1 * 1 + 0.5 =
        // 0.6. The test for 0 also keeps the unsigned shown - 1 from wrapping round.
        const float last = shown == 0 ? 0 : 0.1f * static_cast<float>((shown - 1) / 2) + 0.5f;
        After(last + 0.001f, "MoneyForSkinView.Expanded", [this, index] { FinishExpand(index); });
      });
    });
  });
}

// Clears expanding and lowers the mask even when the cell is gone; otherwise the shop would stay
// blocked.
void MoneyForSkinViewLogic::FinishExpand(int index) {
  if (MoneyForSkinItemLogic* cell = Item(static_cast<size_t>(index))) {
    cell->CreateSecondItems(-1, true);
    // Covers the cells that had no drop step of their own as well as those already shown.
    for (const auto& h : cell->mSecondItemList)
      if (MoneyForSkinSecondItemLogic* s = h.Get()) s->gameObject().SetActive(true);
    if (engine::GameObject* hide = cell->hideBtn.Get()) hide->SetActive(true);
  }
  UpdateLayout(0);
  expanding = false;
  Orv::ViewManager::Instance().SetTouchMaskVisible(false);
}

// Shares closing_ with OnClickUIClose, so whichever comes first closes the view and the other does
// not close it again.
void MoneyForSkinViewLogic::OnPreviewCloseMainUI(int, const engine::EventData&) {
  MainPopManager::Instance().SetMarkPopState(false);
  if (!IsClosed() && !closing_) {
    closing_ = true;
    Orv::ViewManager::Instance().CloseView(&gameObject(), false);
  }
}

void MoneyForSkinViewLogic::OnClickUIClose(int kind) {
  EventDotShop(false, kind);
  if (closing_) return;
  closing_ = true;
  CloseViewAin();
}

void MoneyForSkinViewLogic::OnClickUIHelp() {
  Orv::ViewManager::Instance().ShowView<MoneyForSkinHelpViewLogic>(std::make_shared<MoneyForSkinHelpViewData>(),
                                                                  Orv::ViewManager::ViewLayer::POP, true);
}

// Goes through the event, so the button takes the same path through OnDisableHide as other
// senders.
void MoneyForSkinViewLogic::OnClickUIHide() {
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MONEY_FOR_SKIN_DISABLE_HIDE, kCollapseAll);
}

void MoneyForSkinViewLogic::SetLocalization(int, const engine::EventData&) {
  LocalizedLang::SetUITextLocalization(TitleLb.Get(), "Decoration_Shop_title");
}

void MoneyForSkinViewLogic::OnExit() {
  RemoveEventListener(UserEventType::MONEY_FOR_SKIN_DISABLE_HIDE);
  RemoveEventListener(kShopPreviewCloseMainUI);
  // Pooled cells belong to the shop, not to a theme cell, so they are destroyed here.
  for (const auto& h : pool_)
    if (engine::GameObject* o = h.Get()) engine::Destroy(o);
  pool_.clear();
  if (pushed_) {
    TopUIViewLogic::PopSub(&gameObject());
    MainUIViewLogic::PopSub(&gameObject());
    pushed_ = false;
  }
  // A view closed in mid-expansion has not been through FinishExpand, and the mask, which belongs
  // to the view manager, would stay up.
  if (expanding) Orv::ViewManager::Instance().SetTouchMaskVisible(false);
  Orv::BaseViewLogic::OnExit();
}

void MoneyForSkinViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::EnterPopUp(ContentBg, GrayBg, std::move(onComplete));
}

void MoneyForSkinViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, std::move(onComplete), true);
}

void MoneyForSkinViewLogic::CloseCountCallBack() {
  Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW);
}
