/*
 * Runs the pass screen: level list, big-reward slot, progress bar, buy buttons and count-down,
 * drawn from PuzzlePassModel. OnEnter first draws the bar from the count recorded earlier; once
 * the enter animation is over, _upgradeAniLogic spends collected items and moves the bar to the
 * current count. After a level gain the bar fills, _sliderAniEndCall switches to the next row, and
 * _upgradeAniLogic runs again for the leftover. While the bar moves, progressNumChange makes
 * Update rewrite the count text. The view keeps a pointer to the model, set in OnEnter, so the
 * model must outlive it.
 */
#include "seasonevents/PuzzlePassViewLogic.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "boot/UILOGO2Logic.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Time.h"
#include "engine/text/Strings.h"
#include "home/MainPopManager.h"
#include "home/MainUIViewLogic.h"
#include "home/MainUIViewSubCell.h"
#include "home/RedPointConditionType.h"
#include "home/TopUIViewLogic.h"
#include "player/GameDataModel.h"
#include "player/LocalizedLang.h"
#include "seasonevents/IPuzzlePassVO.h"
#include "seasonevents/PuzzlePassBuyLevelViewLogic.h"
#include "seasonevents/PuzzlePassBuyPermitViewLogic.h"
#include "seasonevents/PuzzlePassHelpViewLogic.h"
#include "seasonevents/PuzzlePassItemLogic.h"
#include "seasonevents/PuzzlePassModel.h"
#include "shop/OfferViewSupport.h"
#include "ui/GlimmerixUITools.h"
#include "ui/TipViewLogic.h"
#include "ui/ViewManager.h"

namespace {

constexpr const char* kPassProgressUpgradeClip = "puzzlePassProgressNode1_ani";
constexpr const char* kPassProgressFillClip = "puzzlePassProgressNode2_ani";
constexpr float kPassTopLevelDrop = 40;
const engine::Color kPassCountDownRed{1, 0, 0, 1};

// A handle without an object is skipped, so a season's layout can leave a label out.
void PassViewText(const engine::Handle<engine::Text>& h, const std::string& text) {
  if (engine::Text* t = h.Get()) t->text = text;
}

void PassViewClip(const engine::Handle<engine::Animation>& h, const char* clip) {
  engine::Animation* a = h.Get();
  if (a && a->GetClip(clip)) a->Play(clip);
}

void PassViewMask(bool on) { Orv::ViewManager::Instance().SetTouchMaskVisible(on); }

}  // namespace

const std::vector<std::pair<TopUIInfoType, int>> PuzzlePassViewLogic::topUIInfoTypeData = {{TopUIInfoType::COIN, 0},
                                                                                           {TopUIInfoType::MONEY, 0}};

void PuzzlePassViewLogic::OnEnter() {
  Data = GetViewData<PuzzlePassViewData>();
  // A view opened without a parameter gets openType 0, so the code below can read Data without a
  // null test.
  if (!Data) Data = std::make_shared<PuzzlePassViewData>();
  AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &PuzzlePassViewLogic::OnUpdateTimer));

  puzzlePassModel = ObjectManager::GetInstance().puzzlePassModel.get();
  showPuzzlePassList = puzzlePassModel->GetPuzzlePassVOList();
  // One row object serves the slot for as long as the view is open; _updateBigRewardShow only
  // swaps its puzzlePassVO. It has to exist before that call, which writes to it unchecked.
  bigRewardTableData = std::make_shared<PuzzlePassTableData>();
  bigRewardTableData->isBigRewardShow = true;
  bigRewardTableData->isLastOne = true;
  bigRewardTableData->size = {kCellWidth, kCellHeight};
  if (PuzzlePassItemLogic* slot = BigRewardItemLogic.Get()) {
    slot->SetPuzzlePassViewLogic(this);
    slot->OpenView(&gameObject(), this);
  }

  InitTableView();
  InitProgressHeader();
  _updateGetPassShow();
  UpdateTopLevelState();
  UpdateCountDown();
  // Scrolling comes before the slot is filled, because the slot's row is chosen from the list's
  // scroll position.
  ScrollToLevel();
  _updateBigRewardShow();
  if (Orv::AniButton* b = GetPassBtn.Get()) b->SetLightNum(-1);

  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), {TopUIInfoType::COIN, TopUIInfoType::MONEY}), true);
  engine::EventData::List added;
  for (const auto& [type, amount] : topUIInfoTypeData) added.push_back(engine::EventData::List{static_cast<int>(type), amount});
  DispatchEvent(UserEventType::TOP_ADD_SUB_UPDATE, added);
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));

  engine::json::Value dot = engine::json::Value::object();
  dot["g_pp_open"] = Data->openType;
  if (puzzlePassModel->GetPuzzlePassId() == 2) dot["g_pp_exp"] = puzzlePassModel->GetPuzzlePassCollectItemNum();
  puzzlePassModel->PuzzlePassEventDot(dot);
}

// The golden label depends on the permit, so it is set through _updateGetPassShow and not from a
// fixed key here. TitleKey is virtual, which gives each season its own title.
void PuzzlePassViewLogic::SetLocalization(int, const engine::EventData&) {
  PassViewText(TitleText, LocalizedLang::GetUIValueByKey(TitleKey()));
  PassViewText(BuyOneLevelText, LocalizedLang::GetUIValueByKey("PuzzlePass_OneLevel"));
  PassViewText(BuyAllLevelText, LocalizedLang::GetUIValueByKey("PuzzlePass_AllLevel"));
  PassViewText(EnterLevelText, LocalizedLang::GetUIValueByKey("PuzzlePass_Enter"));
  PassViewText(FreeText, LocalizedLang::GetUIValueByKey("PuzzlePass_Free"));
  _updateGetPassShow();
}

void PuzzlePassViewLogic::InitTableView() {
  Orv::BaseTableView* table = TableView.Get();
  // The empty list has to stop here: the unsigned size() - 1 below would wrap round to a huge
  // count.
  if (!table || showPuzzlePassList.empty()) return;
  table->openViewLogic(*this);
  table->addItemType<PuzzlePassItemLogic>();
  tableViewList = std::make_shared<Orv::BaseTableView::RowList>();
  // The last row is never a list cell: it shows only in the big-reward slot.
  const size_t cells = showPuzzlePassList.size() - 1;
  for (size_t i = 0; i < cells; ++i) {
    auto row = std::make_shared<PuzzlePassTableData>();
    row->type = Orv::TableItemClass::Of<PuzzlePassItemLogic>();
    row->size = {kCellWidth, kCellHeight};
    row->puzzlePassVO = showPuzzlePassList[i];
    // With 31 rows there are 30 cells, and index 29 is the one marked last. A single row gives no
    // cells at all.
    row->isLastOne = i + 1 == cells;
    tableViewList->push_back(row);
  }
  table->reloadData(tableViewList, false);
}

void PuzzlePassViewLogic::InitProgressHeader() {
  IPuzzlePassVO* next = puzzlePassModel->GetNextPuzzlePassVO(-1);
  Orv::SliderAnimation* bar = progressNode.Get();
  if (next) {
    // Draws the recorded count, not the current one, so that the entry animation has a distance to
    // fill. With 4 recorded and 10 needed the text is "4/10" and the bar stands at 0.4; a row that
    // needs 0 counts as full.
    const int shown = puzzlePassModel->GetSurplusCollectItemNum();
    PassViewText(progressText, std::to_string(shown) + "/" + std::to_string(next->exp));
    if (bar) bar->SetSliderValue(next->exp > 0 ? static_cast<float>(shown) / static_cast<float>(next->exp) : 1.0f);
  } else {
    PassViewText(progressText, LocalizedLang::GetUIValueByKey("PuzzlePass_FullLevel"));
    if (bar) bar->SetSliderValue(1);
    next = puzzlePassModel->GetMaxPazzlePassLevelVO();
  }
  const std::string level = next ? std::to_string(next->level) : std::string();
  PassViewText(nextLevelText, level);
  PassViewText(nextLevelTextCopy, level);
}

void PuzzlePassViewLogic::UpdateTopLevelState() {
  // Runs on entry and again when an animation reaches the top level. The flag keeps the block from
  // dropping another 40 units on a second call.
  if (topLevelShown_ || !puzzlePassModel->JudgeIsMaxLevel()) return;
  topLevelShown_ = true;
  for (const auto* label : {&BuyOneLevelText, &BuyAllLevelText})
    if (engine::Text* t = label->Get(); t && t->transform().parent()) t->transform().parent()->gameObject().SetActive(false);
  if (engine::Animation* block = progressNodeAnim.Get()) {
    engine::Vector3 p = block->transform().localPosition();
    p.y -= kPassTopLevelDrop;
    block->transform().set_localPosition(p);
  }
}

void PuzzlePassViewLogic::ScrollToLevel() {
  Orv::BaseTableView* table = TableView.Get();
  if (!table || showPuzzlePassList.size() < 2) return;
  // The highest cell index is the row count minus 2, since the last row has no cell. With levels
  // numbered from 1, level 5 scrolls to index 5, the cell of level 6; at the top the index is held
  // to the last cell.
  const int last = static_cast<int>(showPuzzlePassList.size()) - 2;
  table->scrollToCellByIndex(std::min(puzzlePassModel->GetUserCurPuzzlePassLevel(), last), {0, 0});
}

// Opens the help once per saved record. OnClickHelpBtn is virtual, so the season's own help
// appears; it returns no handle, so the view is looked up in the open list and kept for OnExit to
// close. The record is taken by reference because the flag must reach the model before
// SaveUserData.
void PuzzlePassViewLogic::_autoPopHelpView() {
  UserPuzzlePassDataVO& record = puzzlePassModel->userPuzzlePassDataVO;
  if (record.isHadJudgePuzlePassView) return;
  OnClickHelpBtn();
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (auto* help = dynamic_cast<PuzzlePassHelpViewLogic*>(h.Get())) autoHelp_ = help;
  record.isHadJudgePuzlePassView = true;
  puzzlePassModel->SaveUserData();
}

void PuzzlePassViewLogic::_updateGetPassShow() {
  // SetLocalization calls this too, and the model pointer is only assigned in OnEnter; the test
  // covers a call that comes earlier.
  if (!puzzlePassModel) return;
  const bool permit = puzzlePassModel->JudgeIsGetPuzzlePassPermit();
  if (Orv::AniButton* b = GetPassBtn.Get()) b->set_interactable(!permit);
  PassViewText(GoldenPassText, LocalizedLang::GetUIValueByKey(permit ? "PuzzlePass_Gold" : "PuzzlePass_GetPass"));
  PassViewClip(goldenPassIconAnim, permit ? "GoldenPassIcon_idle2_ani" : "GoldenPassIcon_idle1_ani");
}

// ---------------------------------------------------------------- progress animation

void PuzzlePassViewLogic::_upgradeAniLogic(bool canUpgrade) {
  // With canUpgrade true the level has already been raised, and the short circuit skips the
  // spending. Example: 15 items, 10 needed now and 12 for the next level. The bar runs to 1, the
  // text becomes "0/12", and the second pass fills to 5/12 with the 5 left over. A gain of several
  // levels still fills the bar only once, then shows the row after the new level.
  const bool upgraded = canUpgrade || puzzlePassModel->PuzzlePassUpgradeLogic();
  // Has to follow the spending: the next opening draws its header from this count and compares it
  // with the current one.
  puzzlePassModel->SetSurplusCollectItemNum();
  IPuzzlePassVO* next = puzzlePassModel->GetNextPuzzlePassVO(-1);
  Orv::SliderAnimation* bar = progressNode.Get();
  progressNumChange = true;
  PassViewMask(true);
  if (upgraded) {
    PassViewClip(progressNodeAnim, kPassProgressUpgradeClip);
    IPuzzlePassVO* shown = next ? next : puzzlePassModel->GetMaxPazzlePassLevelVO();
    // Only this label changes at the start of the clip; nextLevelTextCopy keeps the old level
    // until _sliderAniEndCall.
    PassViewText(nextLevelText, shown ? std::to_string(shown->level) : std::string());
    const engine::Action end = engine::Action::Owned(this, "PuzzlePassView.Upgraded", [this] {
      // The mask is lowered before _sliderAniEndCall, which may raise it again for the leftover
      // fill. In the other order this line would unlock the screen in the middle of that fill.
      PassViewMask(false);
      _sliderAniEndCall();
    });
    if (bar) bar->PlayAnim(1, kTweenSeconds, end);
    else end();
  } else {
    // A count of 0 means the fill stands alone. After an upgrade it is already 1, so the fill clip
    // does not play on top of the upgrade clip.
    if (progressAniTimes == 0) PassViewClip(progressNodeAnim, kPassProgressFillClip);
    const float target = next && next->exp > 0
                             ? static_cast<float>(puzzlePassModel->GetPuzzlePassCollectItemNum()) / static_cast<float>(next->exp)
                             : 1.0f;
    // No tween is started when there is no next level, no bar or no distance to cover. Its
    // completion would normally clear the flag, the counter and the mask, so this path clears them
    // itself.
    if (!next || !bar || bar->GetSliderValue() == target) {
      progressNumChange = false;
      progressAniTimes = 0;
      PassViewMask(false);
      return;
    }
    bar->PlayAnim(target, kTweenSeconds, engine::Action::Owned(this, "PuzzlePassView.Filled", [this] {
                    FollowProgressText();
                    progressNumChange = false;
                    progressAniTimes = 0;
                    PassViewMask(false);
                  }));
  }
  ++progressAniTimes;
}

void PuzzlePassViewLogic::_sliderAniEndCall() {
  FollowProgressText();
  // Must be off before the full-level label is written: FollowProgressText finds no "/" in that
  // label and would replace it with "0/0" on the next Update.
  progressNumChange = false;
  IPuzzlePassVO* next = puzzlePassModel->GetNextPuzzlePassVO(-1);
  Orv::SliderAnimation* bar = progressNode.Get();
  if (next) {
    PassViewText(nextLevelTextCopy, std::to_string(next->level));
    if (bar) bar->SetSliderValue(0);
    // The new need has to be in the text before the next fill, because FollowProgressText reads it
    // back from behind the slash.
    PassViewText(progressText, "0/" + std::to_string(next->exp));
    // The cells show the new level before the leftover fills the new bar.
    DispatchEvent(UserEventType::UPDATE_PUZZLE_PASS_ITEM_SHOW, 3);
    // The leftover is handled by a fresh pass, which also spends again if the items now buy
    // another level, as can happen after a bought level.
    _upgradeAniLogic(false);
    return;
  }
  IPuzzlePassVO* last = puzzlePassModel->GetMaxPazzlePassLevelVO();
  PassViewText(nextLevelTextCopy, last ? std::to_string(last->level) : std::string());
  if (bar) bar->SetSliderValue(1);
  PassViewText(progressText, LocalizedLang::GetUIValueByKey("PuzzlePass_FullLevel"));
  UpdateTopLevelState();
  DispatchEvent(UserEventType::UPDATE_PUZZLE_PASS_ITEM_SHOW, 3);
}

// Derives the count from the bar's position, with the label itself as the store of the needed
// number. With "0/10" and the bar at 0.32 it shows ceil(3.2) = 4.
void PuzzlePassViewLogic::FollowProgressText() {
  engine::Text* t = progressText.Get();
  Orv::SliderAnimation* bar = progressNode.Get();
  if (!t || !bar) return;
  const size_t slash = t->text.find('/');
  int32_t needed = 0;
  if (slash == std::string::npos || !engine::Strings::TryParse(t->text.substr(slash + 1), needed)) needed = 0;
  // The small subtraction absorbs float error: a product of 3.00005 stays 3 and is not rounded up
  // to 4.
  const int shown = static_cast<int>(std::ceil(bar->GetSliderValue() * static_cast<float>(needed) - 1e-4f));
  t->text = std::to_string(shown) + "/" + std::to_string(needed);
}

void PuzzlePassViewLogic::Update() {
  if (progressNumChange) FollowProgressText();
}

void PuzzlePassViewLogic::_enterViewProgressAni() {
  if (puzzlePassModel->JudgeIsMaxLevel()) return;
  // Equal counts mean the header already shows the current state. At the top level the header is
  // full as well, so neither case raises the mask.
  if (puzzlePassModel->GetSurplusCollectItemNum() == puzzlePassModel->GetPuzzlePassCollectItemNum()) return;
  _upgradeAniLogic(false);
}

// Call it after the level has been raised: true only plays the gain and does not change the level
// itself.
void PuzzlePassViewLogic::BuyLevelCompleteUpdateShow() { _upgradeAniLogic(true); }

void PuzzlePassViewLogic::BuyPermitCompleteUpdateShow() {
  _updateGetPassShow();
  DispatchEvent(UserEventType::UPDATE_PUZZLE_PASS_ITEM_SHOW, 3);
}

// ---------------------------------------------------------------- list and big-reward slot

std::vector<PuzzlePassItemLogic*> PuzzlePassViewLogic::ListCells() const {
  std::vector<PuzzlePassItemLogic*> out;
  if (Orv::BaseTableView* table = TableView.Get())
    for (Orv::BaseTableItem* cell : table->GetAllTableItemList())
      if (auto* item = dynamic_cast<PuzzlePassItemLogic*>(cell)) out.push_back(item);
  return out;
}

// Gives a cell's place by level among the cells the table holds now, whatever order the table
// lists them in. Cells showing 7, 5 and 6 put level 6 at 1. A level without a cell also gives 0,
// the same as the lowest one.
int PuzzlePassViewLogic::GetCellItemSiblingIndex(int level) const {
  std::vector<int> levels;
  for (PuzzlePassItemLogic* cell : ListCells()) levels.push_back(cell->itemShowLevel);
  std::sort(levels.begin(), levels.end());
  const auto at = std::find(levels.begin(), levels.end(), level);
  return at == levels.end() ? 0 : static_cast<int>(at - levels.begin());
}

int PuzzlePassViewLogic::GetTableViewBottomLevel() const {
  Orv::BaseTableView* table = TableView.Get();
  engine::RectTransform* content = TableViewContent.Get();
  auto* rect = table ? dynamic_cast<engine::RectTransform*>(&table->transform()) : nullptr;
  if (!rect || !content) return 0;
  // The lower edge of the visible area, measured from the top of the content. With cells 200 high,
  // a view of 900 and content moved by 150, 1050 / 200 = 5.25 gives 6, so a partly visible cell
  // counts. The clamp keeps the result within the list when it is pulled past either end.
  const float bottom = rect->rect().height + content->localPosition().y;
  const int cells = tableViewList ? static_cast<int>(tableViewList->size()) : 0;
  return std::clamp(static_cast<int>(std::ceil(bottom / kCellHeight - 1e-4f)), 0, cells);
}

void PuzzlePassViewLogic::_updateBigRewardShow() {
  PuzzlePassItemLogic* slot = BigRewardItemLogic.Get();
  IPuzzlePassVO* row = puzzlePassModel->GetNextBigRewardVO(GetTableViewBottomLevel());
  // Scrolling calls this again and again; leaving early for an unchanged row keeps the swap
  // animation from restarting.
  if (!slot || !row || row->level == lastTimeBigRewardLevel) return;
  const bool first = lastTimeBigRewardLevel == 0;
  lastTimeBigRewardLevel = row->level;
  // Set before the hide animation starts. The completion reads the shared object, so if another
  // row is chosen meanwhile, the latest one is shown.
  bigRewardTableData->puzzlePassVO = row;
  // Level 0 stands for an empty slot, which is filled at once; later rows hide the old reward,
  // update and then show the new one.
  if (first) {
    slot->UpdateView(bigRewardTableData);
    return;
  }
  slot->PlayFreeAndGoldenNodeAnim(false, engine::Action::Owned(this, "PuzzlePassView.BigRewardSwap", [this] {
                                    PuzzlePassItemLogic* s = BigRewardItemLogic.Get();
                                    if (!s) return;
                                    s->UpdateView(bigRewardTableData);
                                    s->PlayFreeAndGoldenNodeAnim(true, {});
                                  }));
}

void PuzzlePassViewLogic::OnScrollListener(engine::Vector2) { _updateBigRewardShow(); }

// ---------------------------------------------------------------- count-down

void PuzzlePassViewLogic::UpdateCountDown() {
  // This value makes the model check its status first, so a timer tick here can be the call that
  // ends the season. The result is then 0, which still gets drawn, in red.
  const int64_t remaining = puzzlePassModel->GetCountDownTime(ActivityStatus::DEFAULE_PARAM);
  if (remaining < 0) return;
  engine::Text* t = countDownTimeText.Get();
  if (!t) return;
  t->text = Orv::TimeManager::GetTimeFormatString2(remaining);
  if (remaining <= kRedCountDown) t->color = kPassCountDownRed;
}

void PuzzlePassViewLogic::OnUpdateTimer(int, const engine::EventData&) { UpdateCountDown(); }

// ---------------------------------------------------------------- buttons

void PuzzlePassViewLogic::OnClickClose() { CloseViewAin(); }

void PuzzlePassViewLogic::OnClickHelpBtn() {
  Orv::ViewManager::Instance().ShowView<PuzzlePassHelpViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, true);
}

void PuzzlePassViewLogic::OnClickBuyLevelBtn(int oneOrAll) {
  // 1 selects the one-level product and any other value the top-level one, the same split as the
  // model's BuyLevelLogic.
  const ShopVO* product = oneOrAll == 1 ? puzzlePassModel->GetBuyOneLevelProduct() : puzzlePassModel->GetBuyAllLevelProduct();
  if (!product) {
    NoNetWordTips();
    return;
  }
  auto data = std::make_shared<PuzzlePassBuyLevelViewData>();
  data->puzzlePassViewLogic = this;
  data->oneOrAllLevel = oneOrAll;
  data->showProductInfo = *product;
  Orv::ViewManager::Instance().ShowView<PuzzlePassBuyLevelViewLogic>(data, Orv::ViewManager::ViewLayer::POP, true);
}

// Shared by the season views, which differ only in the pop-up they open with it. Null means the
// tip has already been shown, so callers just do nothing.
std::shared_ptr<PuzzlePassBuyPermitViewData> PuzzlePassViewLogic::PermitViewData() {
  const ShopVO* product = puzzlePassModel->GetPermitProduct();
  if (!product) {
    NoNetWordTips();
    return nullptr;
  }
  auto data = std::make_shared<PuzzlePassBuyPermitViewData>();
  data->puzzlePassViewLogic = this;
  data->permitPro = *product;
  return data;
}

void PuzzlePassViewLogic::OnClickBuyPermitBtn() {
  if (auto data = PermitViewData())
    Orv::ViewManager::Instance().ShowView<PuzzlePassBuyPermitViewLogic>(data, Orv::ViewManager::ViewLayer::POP, true);
}

void PuzzlePassViewLogic::OnClickEnterLevelBtn() {
  MainPopManager& queue = MainPopManager::Instance();
  queue.ExitUpdatePopList();
  queue.SetCurrentSceneType(CurrentSceneType::None);
  // The view closes right after this, so the action captures nothing of it and fetches the model
  // when it runs. The pop-up queue is stopped beforehand, while the home screen is being left.
  UILOGO2Logic::Show(std::make_unique<ResLoader>(),
                     engine::Action::Forever([] { ObjectManager::GetInstance().gameDataModel->DoPlayStageLogic(); },
                                             "PuzzlePassView.EnterLevel"),
                     {});
  CloseViewAin();
}

void PuzzlePassViewLogic::OnClickCurLevelBtn() { ShowTip("PuzzlePass_ExpTips"); }

void PuzzlePassViewLogic::NoNetWordTips() { ShowTip("NO_NETWORK_TIPS"); }

void PuzzlePassViewLogic::ShowTip(const std::string& key) {
  Orv::ViewManager::Instance().ShowView<Orv::TipViewLogic>(
      std::make_shared<Orv::TipViewData>(LocalizedLang::GetUIValueByKey(key), 2.0f), Orv::ViewManager::ViewLayer::POP);
}

// ---------------------------------------------------------------- animations and exit

void PuzzlePassViewLogic::EnterAnimation(engine::Action onComplete) {
  // The caller's completion runs first, and may be empty. The progress animation then starts ahead
  // of the help, which opens above it.
  Orv::GlimmerixUITools::EnterPopUp(ContentBg, GrayBg, engine::Action::Owned(this, "PuzzlePassView.Entered", [this, onComplete] {
                                      if (onComplete) onComplete();
                                      // The enter motion drops the touch mask after this completion; the
                                      // tweens start a frame later so the mask they raise stays up.
                                      OfferViewSupport::After(*this, 0, "PuzzlePassView.EntryProgress", [this] {
                                        _enterViewProgressAni();
                                        _autoPopHelpView();
                                      });
                                    }));
}

void PuzzlePassViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::ExitPopUp(ContentBg, GrayBg, std::move(onComplete), true);
}

void PuzzlePassViewLogic::CloseCountCallBack() { Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW); }

void PuzzlePassViewLogic::OnExit() {
  // The help this view opened by itself explains a screen that is gone.
  if (Orv::BaseViewLogic* help = autoHelp_.Get(); help && !help->IsClosed()) help->CloseView();
  // Both removals use the same game object that OnEnter pushed with, which is how the entries are
  // matched.
  TopUIViewLogic::PopSub(&gameObject());
  MainUIViewLogic::PopSub(&gameObject());
  RemoveEventListener(UserEventType::UPDATE_TIMER);
  // Rewards may have been claimed or levels gained while the screen was open, so the icon's red
  // point is evaluated again.
  Orv::EventManager::Instance().DispatchEvent(UserEventType::RED_POINT,
                                              static_cast<int>(RedPointConditionType::Condition_PuzzlePassBtn));
  if (puzzlePassModel) puzzlePassModel->PuzzlePassEventDot("g_pp_close", Data ? Data->openType : 0);
  Orv::BaseViewLogic::OnExit();
}
