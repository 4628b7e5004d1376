/*
 * Draws one level row of the season pass and carries out the taps on it. UpdateView binds the cell
 * to a row of the model's list, then RefreshAll reads the player's level and permit once and
 * paints the line, both tracks and both reward cells from them. A claim marks the row, tells the
 * other cells by event, stores the claim in the model and then grants the reward. Claim flags live
 * on the shared row object, so two cells bound to the same row agree. Skins lead to the chooser,
 * which hides the pass view until it is closed.
 */
#include "seasonevents/PuzzlePassItemLogic.h"

#include <nlohmann/json.hpp>

#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "engine/scene/GameObject.h"
#include "home/RewardType.h"
#include "platform/InfoReportSource.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "seasonevents/IPuzzlePassVO.h"
#include "seasonevents/ProsperityAwardItemLogic.h"
#include "seasonevents/PuzzlePassModel.h"
#include "seasonevents/PuzzlePassTableData.h"
#include "seasonevents/PuzzlePassViewLogic.h"
#include "shop/OfferViewSupport.h"
#include "skins/CosplayChoose_GardenActivity.h"
#include "skins/CosplayChoseViewLogic.h"
#include "town/TownModel.h"
#include "town/TownSlotManager.h"
#include "ui/BaseTableView.h"
#include "ui/CurveMoveList.h"
#include "ui/ViewManager.h"

namespace {

constexpr int kPassCoinId = 1001;
constexpr int kPassGemId = 1004;
// Plain rewards with an id below this fly to the coin counter; this id and higher ones fly to the
// prop counter.
constexpr int kPassPropIdFrom = 2000;

// Dereferences the model without a test, so the cells need it to exist before they enter.
PuzzlePassModel& PassCellModel() { return *ObjectManager::GetInstance().puzzlePassModel; }

void PassCellShow(const engine::Handle<engine::GameObject>& h, bool on) {
  if (engine::GameObject* g = h.Get()) g->SetActive(on);
}

// The widgets of one track, so both tracks run through the same steps.
struct PassTrack {
  engine::Handle<engine::GameObject> node, unlock, lock, lockBtn, reward, claim, check, preview, lockIcon;
  engine::Handle<engine::CanvasGroup> content;
  engine::Handle<engine::Animation> lockAnim;
  engine::Handle<ProsperityAwardItemLogic>* cell;
};

// Serves both the claim (unlock true) and the preview (unlock false). Hiding the pass view here is
// paired with the close callback, where OnCloseCosplayEvent shows it again; without that callback
// the view would stay hidden.
void PassCellOpenChooser(int slot, int previewId, bool unlock) {
  auto data = std::make_shared<CosplayChoose_GardenActivity>();
  data->slotId = slot;
  data->unlock = unlock;
  data->isFocus = true;
  data->previewCosplayId = previewId;
  if (unlock) data->switchMapSource = static_cast<int>(SwitchMapSource::PuzzlePass);
  data->closeCallBack = [](int) { PassCellModel().OnCloseCosplayEvent(); };
  CosplayChoseViewLogic::Open(data, static_cast<int>(Orv::ViewManager::ViewLayer::NORMAL));
  PassCellModel().SetPuzzlePassVis(false);
}

}  // namespace

// Pastes the track name onto the member names: prefix free gives freeNode, freeLockBtn and so on.
// The initialiser is positional, so its order must match the fields of PassTrack, and a widget
// added there needs a member with the same ending on both tracks.
#define YELVO_PASS_TRACK(prefix, content_, cellField)                                                                   \
  PassTrack {                                                                                                           \
    prefix##Node, prefix##UnlockNode, prefix##LockNode, prefix##LockBtn, prefix##RewardNode, prefix##ClaimBtnNode,      \
        prefix##CheckIcon, prefix##PreviewBtn, prefix##LockIcon, content_, prefix##LockIconAnim, &cellField            \
  }

void PuzzlePassItemLogic::OnEnter() {
  // Cells are reused and may enter more than once; the flag keeps each listener registered a
  // single time.
  if (!listening_) {
    listening_ = true;
    AddEventListener(UserEventType::UPDATE_PUZZLE_PASS_ITEM_SHOW, engine::Bind(this, &PuzzlePassItemLogic::OnItemShow));
    AddEventListener(UserEventType::UPDATE_PUZZLE_PASS_ITEM_SIBLINGINDEX,
                     engine::Bind(this, &PuzzlePassItemLogic::OnSiblingIndex));
  }
  const int passId = PassCellModel().GetPuzzlePassId();
  // The first season keeps the line background of the prefab; pass 2 loads
  // "ui_puzzlepass2_vertical_progress_bg", and a missing sprite leaves the old one.
  if (passId != 1) {
    if (engine::Image* bg = progressBg.Get())
      if (const engine::Sprite* s = Load<engine::Sprite>("ui_puzzlepass" + std::to_string(passId) + "_vertical_progress_bg"))
        bg->sprite = *s;
  }
}

void PuzzlePassItemLogic::SetLocalization(int, const engine::EventData&) {
  const std::string claim = LocalizedLang::GetUIValueByKey("Claim_sign");
  if (engine::Text* t = freeClaimBtnText.Get()) t->text = claim;
  if (engine::Text* t = golenClaimBtnText.Get()) t->text = claim;
}

void PuzzlePassItemLogic::SetPuzzlePassViewLogic(Orv::BaseViewLogic* viewLogic) {
  puzzlePassViewLogic = dynamic_cast<PuzzlePassViewLogic*>(viewLogic);
  const bool second = PassCellModel().GetPuzzlePassId() == 2;
  // Entry 1 is lit for pass 2 and the remaining entries for the other passes. With two entries,
  // pass 3 shows entry 0 and hides entry 1.
  for (size_t i = 0; i < goldenAwardBgEffectList.size(); ++i) PassCellShow(goldenAwardBgEffectList[i], (i == 1) == second);
}

// A cell that was never handed its view finds it through its table's parent. Null is a normal
// answer, and callers then leave out the flight of the reward.
PuzzlePassViewLogic* PuzzlePassItemLogic::PassView() const {
  if (PuzzlePassViewLogic* view = puzzlePassViewLogic.Get()) return view;
  Orv::BaseViewLogic* table = parentViewLogic.Get();
  return table ? dynamic_cast<PuzzlePassViewLogic*>(table->parentViewLogic.Get()) : nullptr;
}

void PuzzlePassItemLogic::updateView(int, const std::shared_ptr<Orv::TableCellData>& data) { UpdateView(data); }

void PuzzlePassItemLogic::UpdateView(const std::shared_ptr<Orv::TableCellData>& data) {
  auto* row = dynamic_cast<PuzzlePassTableData*>(data.get());
  // Data of another type or without a row leaves the cell showing what it had.
  if (!row || !row->puzzlePassVO) return;
  puzzlePassVo = row->puzzlePassVO;
  isLastOne = row->isLastOne;
  isBigRewardShow = row->isBigRewardShow;
  itemShowLevel = puzzlePassVo->level;
  // Sent after itemShowLevel is set, because OnSiblingIndex places the cell by that level. The
  // event also reaches the other listening cells, so the order is redone for them too.
  Orv::EventManager::Instance().DispatchEvent(UserEventType::UPDATE_PUZZLE_PASS_ITEM_SIBLINGINDEX);
  RefreshAll();
}

void PuzzlePassItemLogic::RefreshAll() {
  if (!puzzlePassVo) return;
  PuzzlePassModel& model = PassCellModel();
  // RefreshTrack and RefreshLevelPart work from these two cached values, so they are read before
  // the parts are drawn.
  curUserLevel = model.GetUserCurPuzzlePassLevel();
  isGotPermit = model.JudgeIsGetPuzzlePassPermit();
  RefreshLevelPart();
  RefreshTrack(false);
  RefreshTrack(true);
  RefreshRewardCell(false);
  RefreshRewardCell(true);
}

void PuzzlePassItemLogic::RefreshLevelPart() {
  if (engine::Text* t = levelText.Get()) t->text = std::to_string(itemShowLevel);
  Orv::SliderAnimation* line = progressAnimation.Get();
  if (!line) return;
  line->gameObject().SetActive(!isLastOne);
  // The segment leads on to the next level, so it is full once the player is past this one: at
  // level 5, row 4 is full and row 5 is empty. The last row has no segment.
  line->SetSliderValue(itemShowLevel < curUserLevel ? 1.0f : 0.0f);
}

// Paints one track from a blank state: everything that depends on the state is switched off, then
// the locked, claimable or claimed look is switched on. A track without any reward is hidden as a
// whole.
void PuzzlePassItemLogic::RefreshTrack(bool golden) {
  if (!puzzlePassVo) return;
  const PassTrack t = golden ? YELVO_PASS_TRACK(golden, goldenContentNode, goldenRewardItemLogic)
                             : YELVO_PASS_TRACK(free, freeContentNode, freeRewardItemLogic);
  const bool hasItem = golden ? puzzlePassVo->GetGoldenItemReward().has_value() : puzzlePassVo->GetFreeItemReward().has_value();
  const std::optional<AMoreRewardData>& special =
      golden ? puzzlePassVo->GetGoldenSpecialReward() : puzzlePassVo->GetFreeSpecialReward();
  if (!hasItem && !special) {
    PassCellShow(t.node, false);
    return;
  }
  PassCellShow(t.node, true);
  // The cell may have shown another row before, with its lock moved, turned or scaled; the icon
  // goes back to its rest pose first.
  if (engine::GameObject* icon = t.lockIcon.Get()) {
    icon->transform().set_localPosition({0, 0, 0});
    icon->transform().set_localEulerAngles({0, 0, 0});
    icon->transform().set_localScale(engine::Vector3::one());
  }
  for (const auto* h : {&t.claim, &t.check, &t.lock, &t.lockBtn, &t.unlock}) PassCellShow(*h, false);
  if (engine::Animation* a = t.lockAnim.Get()) a->gameObject().SetActive(false);
  if (engine::CanvasGroup* g = t.content.Get()) g->alpha = 1;
  const bool claimed = (golden ? puzzlePassVo->goldenRewardClaimStatus : puzzlePassVo->freeRewardClaimStatus) == 1;
  // A special reward can be previewed while it is locked as well as while it waits to be claimed;
  // the button goes once it is claimed.
  PassCellShow(t.preview, special.has_value() && !claimed);
  // The free track needs the level, the golden one the level and the permit. At level 5 without
  // the permit, row 3 is open on the free side and locked on the golden side.
  const bool locked = curUserLevel < itemShowLevel || (golden && !isGotPermit);
  if (locked) {
    PassCellShow(t.lock, true);
    PassCellShow(t.lockBtn, true);
    if (engine::Animation* a = t.lockAnim.Get()) a->gameObject().SetActive(true);
  } else {
    PassCellShow(t.unlock, true);
    if (claimed) {
      if (engine::CanvasGroup* g = t.content.Get()) g->alpha = cliamNodeAlpha;
      PassCellShow(t.check, true);
    } else {
      PassCellShow(t.claim, true);
    }
  }
  // The big-reward slot keeps the unlocked look even when the row is locked; the lock button set
  // above stays on.
  if (isBigRewardShow) {
    PassCellShow(t.unlock, true);
    PassCellShow(t.lock, false);
  }
}

// Creates the reward cell on first use and feeds the same one new data afterwards, so a reused row
// does not pile up children. The handle is stored for the claim, which flies a copy of this cell.
void PuzzlePassItemLogic::RefreshRewardCell(bool golden) {
  if (!puzzlePassVo) return;
  const std::optional<ItemVO>& item = golden ? puzzlePassVo->GetGoldenItemReward() : puzzlePassVo->GetFreeItemReward();
  const std::optional<AMoreRewardData>& special =
      golden ? puzzlePassVo->GetGoldenSpecialReward() : puzzlePassVo->GetFreeSpecialReward();
  if (!item && !special) return;
  engine::Handle<ProsperityAwardItemLogic>& handle = golden ? goldenRewardItemLogic : freeRewardItemLogic;
  ProsperityAwardItemLogic* cell = handle.Get();
  if (!cell) {
    engine::GameObject* parent = (golden ? goldenRewardNode : freeRewardNode).Get();
    cell = ProsperityAwardItemLogic::CreateAwardItem(item, special, parent ? &parent->transform() : nullptr, this, true);
    if (!cell) return;
    handle = cell;
    cell->SetSpecialBgAndNameShow(false);
  } else {
    cell->SetCosplayUseBigImage(true);
    cell->InitView(item, special, this);
  }
  // Special icons are drawn at 80 percent in the list rows; the big-reward slot does not shrink
  // them.
  if (!isBigRewardShow) cell->SetSpecialIconScale({0.8f, 0.8f, 0.8f});
}

// Plays the clip on both tracks and runs the callback once, timed by the length of the free
// track's clip. A track that is inactive or lacks the clip is not played.
void PuzzlePassItemLogic::PlayFreeAndGoldenNodeAnim(bool isShowOrHide, engine::Action callback) {
  const char* clip = isShowOrHide ? kShowClip : kHideClip;
  for (const auto* h : {&freeNodeAnim, &goldenNodeAnim})
    if (engine::Animation* a = h->Get(); a && a->GetClip(clip) && a->gameObject().activeInHierarchy()) a->Play(clip);
  engine::Animation* free = freeNodeAnim.Get();
  const engine::AnimationClip* c = free ? free->GetClip(clip) : nullptr;
  if (!callback) return;
  if (!c) {
    // Without the clip the swap happens at once, so the slot never keeps a stale row.
    callback();
    return;
  }
  OfferViewSupport::After(*this, c->length, "PuzzlePassItem.NodeClip", [callback] { callback(); });
}

// ---------------------------------------------------------------- taps

void PuzzlePassItemLogic::OnClickCliamBtn(bool golden) {
  if (!puzzlePassVo) return;
  (golden ? puzzlePassVo->goldenRewardClaimStatus : puzzlePassVo->freeRewardClaimStatus) = 1;
  // The flag is already set on the row, so cells that redraw on this event see the claim. The
  // number names the part: 1 the free track, 2 the golden one, 3 the whole row.
  Orv::EventManager::Instance().DispatchEvent(UserEventType::UPDATE_PUZZLE_PASS_ITEM_SHOW, golden ? 2 : 1);
  PuzzlePassModel& model = PassCellModel();
  // Levels count from 1 and the claim list from 0: claiming level 1 writes entry 0.
  model.SetRewardGetStatus(puzzlePassVo->level - 1, golden);
  _claimRewardAni(golden);
  engine::json::Value dot = engine::json::Value::object();
  dot["g_claim_num"] = golden ? puzzlePassVo->reward_number_p : puzzlePassVo->reward_number_n;
  dot["g_claim_type"] = golden ? 2 : 1;
  dot["g_claim_id"] = puzzlePassVo->level;
  // Sent after the claim is stored, so the list of open rewards the model adds to the event no
  // longer counts this one.
  model.PuzzlePassEventDot(dot);
}

// Grants the reward first and shows it afterwards. Without a pass view or a reward cell the item
// is still given, just without the flight.
void PuzzlePassItemLogic::_claimRewardAni(bool golden) {
  const std::optional<ItemVO>& item = golden ? puzzlePassVo->GetGoldenItemReward() : puzzlePassVo->GetFreeItemReward();
  const std::optional<AMoreRewardData>& special =
      golden ? puzzlePassVo->GetGoldenSpecialReward() : puzzlePassVo->GetFreeSpecialReward();
  ProsperityAwardItemLogic* cell = (golden ? goldenRewardItemLogic : freeRewardItemLogic).Get();
  PuzzlePassModel& model = PassCellModel();
  if (item) {
    ItemDataModel& items = *ObjectManager::GetInstance().itemDataModel;
    items.ChangeItemNum(item->id, item->num, EItemChgReason::None, true);
    items.GetItem(item->id, item->num, EItemChgReason::None,
                  model.GetPuzzlePassId() == 2 ? InfoReportSource::PuzzlePass2 : InfoReportSource::PuzzlePass);
    PuzzlePassViewLogic* view = PassView();
    engine::GameObject* coinEnd = view ? view->coinEndPosNode.Get() : nullptr;
    engine::GameObject* propEnd = view ? view->propEndPosNode.Get() : nullptr;
    if (view && cell && (item->id == kPassCoinId || item->id == kPassGemId) && coinEnd) {
      engine::GameObject& target = engine::Instantiate(*coinEnd, view->transform().parent(), false);
      // The copy hangs under another parent and does not keep its world position, so the position
      // is set by hand.
      target.transform().set_position(coinEnd->transform().position());
      const engine::Handle<engine::GameObject> targetH(&target);
      items.OpenRewardView(
          *item, [targetH] { if (engine::GameObject* t = targetH.Get()) engine::Destroy(t); }, &cell->transform(),
          &target.transform(), item->id == kPassGemId ? RewardType::SingMoney : RewardType::SingleCoin, {1});
    } else if (view && cell) {
      // Other items fly as a copy of the reward cell, so the row keeps its own cell.
      engine::GameObject* end = item->id < kPassPropIdFrom ? coinEnd : propEnd;
      engine::GameObject& copy = engine::Instantiate(cell->gameObject(), &view->transform(), false);
      copy.transform().set_position(cell->transform().position());
      if (end) {
        Orv::CurveMoveList::GetEntity().StartMove(
            0.8f, 0.1f, {0, copy.transform().position().y, 0}, end->transform().position(), {&copy.transform()},
            Orv::CurveMove::TransformAction::Owned(&copy.transform(), "PuzzlePassItem.Landed",
                                                   [](engine::Transform* landed) {
                                                     if (landed) engine::Destroy(&landed->gameObject());
                                                   }),
            {}, true);
      } else {
        // With no counter to fly to, the copy is removed at once, or it would stay on top of the
        // view.
        engine::Destroy(&copy);
      }
    }
  }
  if (special && special->reward_Type == EMoreRewardType::CosPlay) {
    // A skin is saved to its slot before the chooser opens. The previewed number is raised by
    // ownNumber here, while the plain preview passes it unchanged.
    TownSlotManager::Instance().CreateCmdAndSaveStatuSaveCosplay(special->reward_id, special->reward_num, -1, true);
    PassCellOpenChooser(special->reward_id, special->reward_num + CosplayChoseViewData::ownNumber, true);
  }
}

void PuzzlePassItemLogic::OnClickLockTipBtn(bool golden) {
  // The permit may have been bought since the last refresh, so it is read again.
  isGotPermit = PassCellModel().JudgeIsGetPuzzlePassPermit();
  // A golden reward without the permit gets the "Lock" tip; the free track, and the golden one
  // with the permit, get the "Unlock" tip.
  const bool unlockTip = !golden || isGotPermit;
  engine::Animation* a = (unlockTip ? freeLockIconAnim : goldenLockIconAnim).Get();
  if (a) {
    a->Rewind();
    a->Play();
  }
  PuzzlePassViewLogic::ShowTip(unlockTip ? "PuzzlePass_TapTip_Unlock" : "PuzzlePass_TapTip_Lock");
}

void PuzzlePassItemLogic::OnCLickPreviewBtn(bool golden) {
  if (!puzzlePassVo) return;
  const std::optional<AMoreRewardData>& special =
      golden ? puzzlePassVo->GetGoldenSpecialReward() : puzzlePassVo->GetFreeSpecialReward();
  if (!special || special->reward_Type != EMoreRewardType::CosPlay) return;
  PuzzlePassModel& model = PassCellModel();
  model.PuzzlePassEventDot("g_pp_preview_open", 0);
  // Tells OnCloseCosplayEvent that the chooser was opened for a preview, so a closing event is
  // reported; a claim leaves the flag alone.
  model.singlePreviewEvent = true;
  PassCellOpenChooser(special->reward_id, special->reward_num, false);
}

// ---------------------------------------------------------------- events

void PuzzlePassItemLogic::OnItemShow(int, const engine::EventData& data) {
  // Part 3 redraws the whole row, 1 and 2 just their own track, and other numbers are ignored. The
  // event names no level, so each bound cell redraws.
  if (!puzzlePassVo) return;
  const int part = data.AsInt();
  if (part == 3) {
    RefreshAll();
    return;
  }
  if (part != 1 && part != 2) return;
  PuzzlePassModel& model = PassCellModel();
  // RefreshTrack trusts the cached level and permit, so both are renewed first.
  curUserLevel = model.GetUserCurPuzzlePassLevel();
  isGotPermit = model.JudgeIsGetPuzzlePassPermit();
  RefreshTrack(part == 2);
}

void PuzzlePassItemLogic::OnSiblingIndex(int, const engine::EventData&) {
  Orv::BaseViewLogic* table = parentViewLogic.Get();
  // Cells that do not sit in a table, such as the big-reward slot, are not reordered. The cast of
  // a null parent gives null and ends here too.
  if (!dynamic_cast<Orv::BaseTableView*>(table)) return;
  auto* view = dynamic_cast<PuzzlePassViewLogic*>(table->parentViewLogic.Get());
  if (!view) return;
  transform().SetSiblingIndex(view->GetCellItemSiblingIndex(itemShowLevel));
}

#undef YELVO_PASS_TRACK
