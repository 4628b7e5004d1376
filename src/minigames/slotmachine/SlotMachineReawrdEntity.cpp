/*
 * Pays out the model's last result and shows it on a panel of up to three cells. CalculationReward
 * groups the rewards in rewardImgDic, each entry holding a cell index k and a value v, then places
 * the cells and books everything before any animation. While show is set, FerUpdate reveals the
 * panel and later starts Fly; each flight reports to FlyFinish, and the last one hides the panel
 * and runs the follow-up callbacks. rewardCount is first the next unused cell index and then the
 * number of flights still out. Init has to run first, since it makes the cells.
 */
#include "minigames/slotmachine/SlotMachineReawrdEntity.h"

#include <memory>

#include "activities/GiftViewSupport.h"
#include "core/ObjectManager.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "home/RewardType.h"
#include "minigames/slotmachine/SlotMachineModel.h"
#include "minigames/slotmachine/SlotMachineRewardItem.h"
#include "minigames/slotmachine/SlotMachineRewardVO.h"
#include "minigames/slotmachine/SlotMachineTurnItemEntity.h"
#include "player/EItemID.h"
#include "player/ItemDataModel.h"
#include "skins/ChangeClothViewLogic.h"
#include "skins/CosplayChoose_GardenActivity.h"
#include "skins/CosplayChoseViewLogic.h"
#include "skins/RoleClothModel.h"
#include "town/TownModel.h"
#include "town/TownSlotManager.h"
#include "ui/CurveMoveList.h"
#include "ui/ViewManager.h"

namespace {

bool SlotPanelIsItem(const SlotMachineRewardVO& r) { return r.type == SlotMachineRewardType::Currency; }

void SlotPanelShow(const engine::Handle<engine::GameObject>& h, bool on) {
  if (engine::GameObject* g = h.Get()) g->SetActive(on);
}

}  // namespace

void SlotMachineReawrdEntity::Init() {
  SlotMachineRewardItem* first = rewradMain.Get();
  if (!first) return;
  mainList = {first};
  for (int i = 1; i < 3; ++i) {
    engine::GameObject& copy = engine::Instantiate(first->gameObject(), &transform());
    // A copy without the component is left out, so mainList can be shorter than three; that is why
    // cell indices are checked against its size.
    if (auto* cell = copy.GetComponent<SlotMachineRewardItem>()) mainList.push_back(cell);
  }
  for (SlotMachineRewardItem* cell : mainList) {
    cell->transform().SetParent(&transform(), false);
    cell->transform().set_localScale({1, 1, 1});
  }
}

// Currency is matched by itemId and the rest by id, as SetRewardData keys them. Several currency
// rows can share a key; the first is returned, which is enough since the callers only ask for its
// type.
SlotMachineRewardVO* SlotMachineReawrdEntity::ByKey(int32_t key) const {
  for (SlotMachineRewardVO* r : rewardList)
    if ((SlotPanelIsItem(*r) ? r->itemId : r->id) == key) return r;
  return nullptr;
}

std::string SlotMachineReawrdEntity::RewardSprite(const SlotMachineRewardVO& reward) {
  // Items show a heap here; skins and clothes the same picture as on the reels.
  if (reward.type == SlotMachineRewardType::Currency)
    return reward.itemId == static_cast<int>(EItemID::Coin) ? coinHeap : diamondHeap;
  return SlotMachineTurnItemEntity::SymbolSprite(reward);
}

void SlotMachineReawrdEntity::CalculationReward() {
  SlotMachineModel* model = ObjectManager::GetInstance().slotMachineModel.get();
  if (!model || model->resultRewardlist.empty()) return;
  rewardList = model->resultRewardlist;
  level = model->resultLevel;
  rewardImgDic.clear();
  rewardCount = 0;
  switch (level) {
    case SlotMachineRewardLevel::ONE:
      for (size_t i = 0; i < rewardList.size(); ++i) SetRewardData(*rewardList[i], static_cast<int32_t>(i));
      break;
    case SlotMachineRewardLevel::THERR:
      // Three equal symbols are the front reward entered three times under one key, so they take
      // one cell and index 0.
      for (int i = 0; i < 3; ++i) SetRewardData(*rewardList.front(), 0);
      break;
    case SlotMachineRewardLevel::TWO:
      for (int i = 0; i < 2; ++i) SetRewardData(*rewardList.front(), 0);
      break;
  }
  SetPostion();
  GiveReward();
}

void SlotMachineReawrdEntity::SetRewardData(SlotMachineRewardVO& reward, int32_t idx) {
  const bool item = SlotPanelIsItem(reward);
  const int32_t key = item ? reward.itemId : reward.id;
  auto it = rewardImgDic.find(key);
  // A new key takes the next cell; a known one keeps its own. Coin, skin, coin gives the coin k 0
  // and the skin k 1, and rewardCount ends at 2.
  if (it == rewardImgDic.end()) it = rewardImgDic.insert_or_assign(key, TKV{rewardCount++, 0}).first;
  TKV& entry = it->second;
  SlotMachineRewardItem* cell =
      entry.k < static_cast<int32_t>(mainList.size()) ? mainList[static_cast<size_t>(entry.k)] : nullptr;
  if (cell)
    if (engine::Image* img = cell->rewardImg.Get()) {
      const std::string sprite = RewardSprite(reward);
      if (!sprite.empty()) GiftViewSupport::SetSprite(this, img, sprite);
      img->SetNativeSize();
    }
  if (item) {
    // Different rewards of one currency add up: 50 and 100 show x150. A pair or three equal
    // symbols multiply instead: a num of 5 becomes 25 after the second call and 125 after the
    // third.
    entry.v = level == SlotMachineRewardLevel::ONE ? entry.v + reward.num : reward.num * (entry.v == 0 ? 1 : entry.v);
    if (cell) {
      if (engine::Text* t = cell->rewardNum.Get()) {
        t->gameObject().SetActive(true);
        t->text = "x" + std::to_string(entry.v);
        t->transform().set_localPosition(kAmountPos);
      }
      // Cells are used again for later results, so the chip parts a skin may have switched on are
      // switched off here.
      SlotPanelShow(cell->cosplayBg, false);
      SlotPanelShow(cell->cosplayNum, false);
    }
  } else {
    // For a skin or clothing v is no amount but the index into rewardList, by which GiveReward
    // finds the prize.
    entry.v = idx;
    if (cell) {
      if (engine::Text* t = cell->rewardNum.Get()) t->gameObject().SetActive(false);
      if (engine::GameObject* n = cell->cosplayNum.Get()) {
        n->SetActive(true);
        n->transform().set_localPosition(kAmountPos);
      }
      if (engine::GameObject* bg = cell->cosplayBg.Get()) {
        bg->SetActive(true);
        bg->transform().set_localPosition({0, 0, 0});
      }
    }
  }
}

void SlotMachineReawrdEntity::SetPostion() {
  const float spacing = rewardCount >= 3 ? ditance3 : rewardCount == 2 ? ditance2 : 0;
  const float itemScale = rewardCount >= 3 ? 0.8f : 1.0f;
  size_t n = 0;
  for (const auto& [key, entry] : rewardImgDic) {
    ++n;
    if (entry.k >= static_cast<int32_t>(mainList.size())) continue;
    SlotMachineRewardItem* cell = mainList[static_cast<size_t>(entry.k)];
    // Three cells land at -ditance3, 0 and ditance3; a single one has spacing 0 and stays at 0. Of
    // two, the first lands at -ditance2, but the second would land at 0, so the next line moves
    // the last entry to ditance2.
    float x = static_cast<float>(entry.k) * spacing - spacing;
    if (rewardCount == 2 && n == rewardImgDic.size()) x = ditance2;
    cell->transform().set_localPosition({x, 0, 0});
    const SlotMachineRewardVO* r = ByKey(key);
    const float s = r && SlotPanelIsItem(*r) ? itemScale : 1.0f;
    if (engine::Image* img = cell->rewardImg.Get()) img->transform().set_localScale({s, s, 1});
  }
}

// Runs after the grouping because it needs the final amounts in v. A prize is booked once per
// entry, not once per symbol.
void SlotMachineReawrdEntity::GiveReward() {
  cosplayEnoughVo = nullptr;
  cosplayEnoughList.clear();
  isHasCosplay = false;
  // Each skin or piece of clothing in a three-different result earns 1 chip and a pair earns 2;
  // three equal symbols pass -1 in place of a count.
  const int32_t chips = level == SlotMachineRewardLevel::ONE ? 1 : level == SlotMachineRewardLevel::TWO ? 2 : -1;
  ObjectManager& models = ObjectManager::GetInstance();
  SlotMachineModel* model = models.slotMachineModel.get();
  for (const auto& [key, entry] : rewardImgDic) {
    SlotMachineRewardVO* r = ByKey(key);
    if (!r || !model) continue;
    if (SlotPanelIsItem(*r)) {
      model->SaveTotalValue(0, entry.v, true);
      if (models.itemDataModel) models.itemDataModel->ChangeItemNum(key, entry.v, EItemChgReason::None, false);
      continue;
    }
    // Set for a chip win whether or not it completes the prize, because FlyFinish uses it to
    // refresh the preview counts.
    isHasCosplay = true;
    if (entry.v < 0 || entry.v >= static_cast<int32_t>(rewardList.size())) continue;
    SlotMachineRewardVO& prize = *rewardList[static_cast<size_t>(entry.v)];
    if (model->SaveCosplayNum(prize, chips)) {
      // Every completed prize is unlocked; only the last one's screen opens.
      cosplayEnoughList.push_back(&prize);
      cosplayEnoughVo = &prize;
      model->SaveTotalValue(0, 240, true);
    }
  }
}

void SlotMachineReawrdEntity::MaskClick() {
  // The mask rests parked off to the side; shown, it covers the whole machine, so that no button (the
  // close button least of all: the spin is already paid) takes a tap before the win has been shown.
  SlotPanelShow(topDownRewardMask, true);
  if (engine::GameObject* mask = topDownRewardMask.Get()) mask->transform().set_localPosition({0, 0, 0});
}

void SlotMachineReawrdEntity::FerUpdate(float dt) {
  if (!show) return;
  time += dt;
  if (time > 1.8f) {
    // Cleared before Fly so that the next frame does not start the flights again.
    show = false;
    Fly();
  } else if (time > 0.5f) {
    transform().set_localPosition({0, 0, 0});
    gameObject().SetActive(true);
    MaskClick();
    for (const auto& [key, entry] : rewardImgDic)
      if (entry.k < static_cast<int32_t>(mainList.size())) mainList[static_cast<size_t>(entry.k)]->gameObject().SetActive(true);
  }
  rotationVec.z = -100 * dt;
  for (SlotMachineRewardItem* cell : mainList)
    if (engine::GameObject* e = cell->effect.Get()) {
      engine::Vector3 r = e->transform().localEulerAngles();
      r.z += rotationVec.z;
      e->transform().set_localEulerAngles(r);
    }
}

void SlotMachineReawrdEntity::Fly() {
  ObjectManager& models = ObjectManager::GetInstance();
  const int32_t flights = rewardCount;
  if (flights == 0) {
    // With no entries one finish is still run, so the panel hides and the follow-up callbacks
    // come.
    rewardCount = 1;
    FlyFinish(nullptr);
    return;
  }
  for (const auto& [key, entry] : rewardImgDic) {
    if (entry.k >= static_cast<int32_t>(mainList.size())) {
      // An entry without a cell has nothing to fly but is counted in rewardCount, so it reports at
      // once; otherwise the last finish would never come.
      FlyFinish(nullptr);
      continue;
    }
    SlotMachineRewardItem* cell = mainList[static_cast<size_t>(entry.k)];
    const SlotMachineRewardVO* r = ByKey(key);
    if (r && SlotPanelIsItem(*r) && models.itemDataModel) {
      const RewardType kind = key == static_cast<int>(EItemID::Coin) ? RewardType::HeapCoin : RewardType::HeapMoney;
      // The callback may come after the panel is gone, hence the handle. The amount itself was
      // booked in GiveReward.
      engine::Handle<SlotMachineReawrdEntity> self(this);
      models.itemDataModel->OpenRewardView(ItemVO(key, entry.v), [self] { if (self) self->FlyFinish(nullptr); },
                                           &cell->transform(), nullptr, kind, {engine::EventData(1)});
      cell->gameObject().SetActive(false);
    } else {
      flyList = {cell};
      // The cell flies above every layer, under the view canvas, and comes back to the panel on landing.
      if (engine::Canvas* canvas = Orv::ViewManager::Instance().canvas.Get())
        cell->transform().SetParent(&canvas->transform(), true);
      engine::Transform* end = cosplayPos.Get() ? &cosplayPos->transform() : nullptr;
      const engine::Vector3 start = cell->transform().position();
      const engine::Vector3 to = end ? end->position() : start;
      engine::Handle<SlotMachineReawrdEntity> self(this);
      engine::Handle<SlotMachineRewardItem> flown(cell);
      Orv::CurveMoveList::GetEntity().StartMove(
          0.6f, 0, (to - start) / 3.0f, to, {&cell->transform()},
          Orv::CurveMove::TransformAction::Owned(&transform(), "SlotMachineReward.Landed",
                                                 [self, flown](engine::Transform*) {
                                                   if (self) self->FlyFinish(flown.Get());
                                                 }),
          Orv::CurveMove::TransformAction::Owned(&transform(), "SlotMachineReward.FlyStart",
                                                 [self, flown](engine::Transform*) {
                                                   if (self) self->FlyStart(flown.Get());
                                                 }),
          false);
    }
  }
  // The panel is the ground its cells stand on: when every cell has flown off it fades with them rather
  // than stand as an empty banner over the reels until the last one lands.
  bool kept = false;
  // Currency cells were switched off and flown ones moved under the canvas; a cell counts as kept
  // only when it is still active on the panel, as happens to a flown one without a canvas.
  for (SlotMachineRewardItem* cell : mainList)
    kept = kept || (cell->gameObject().activeSelf() && cell->transform().parent() == &transform());
  if (engine::Image* ground = GetComponent<engine::Image>(); ground && !kept) {
    // The alpha is recorded only on the first fade, since a second one would record a ground
    // already faded.
    if (!groundFaded_) groundAlpha_ = ground->color.a;
    groundFaded_ = true;
    engine::tween::DOFade(*ground, 0, kGroundFade).SetLink(&gameObject());
  }
}

void SlotMachineReawrdEntity::FlyStart(SlotMachineRewardItem* cell) {
  if (!cell) return;
  engine::tween::DOScale(cell->transform(), 0.5f, 0.5f).SetLink(&cell->gameObject());
}

void SlotMachineReawrdEntity::FlyFinish(SlotMachineRewardItem* cell) {
  if (cell) cell->transform().SetParent(&transform(), false);
  // With three flights out, before reads 3, 2 and 1, and only the last passes the test.
  const int32_t before = rewardCount--;
  if (before >= 2) return;
  // Hide resets time, show and rewardCount, so it goes ahead of the callbacks: a payout begun
  // inside one would otherwise be wiped. It leaves the prize fields alone, which are still read
  // below.
  Hide();
  if (isHasCosplay && updatePreviewNum) updatePreviewNum();
  // A completed prize takes precedence: the close callback runs and tenAction is not called.
  if (cosplayEnoughVo) {
    for (SlotMachineRewardVO* prize : cosplayEnoughList) GoUpdateCosplay(*prize, prize == cosplayEnoughVo);
    if (onClickClose) onClickClose();
  } else if (tenAction) {
    tenAction();
  }
}

void SlotMachineReawrdEntity::Hide() {
  gameObject().SetActive(false);
  if (engine::Image* ground = GetComponent<engine::Image>()) {
    // The fade has to end before the alpha is restored, or it would go on lowering the restored
    // value.
    engine::tween::Kill(*ground);
    if (groundFaded_) ground->color.a = groundAlpha_;
    groundFaded_ = false;
  }
  SlotPanelShow(topDownRewardMask, false);
  for (SlotMachineRewardItem* cell : mainList) {
    cell->gameObject().SetActive(false);
    // Undoes the halving by FlyStart, so the cell is full size for the next result.
    cell->transform().set_localScale({1, 1, 1});
  }
  time = 0;
  show = false;
  rewardCount = 0;
  if (resetEffectData) resetEffectData();
}

void SlotMachineReawrdEntity::GoUpdateCosplay(SlotMachineRewardVO& reward, bool openScreen) {
  if (reward.type == SlotMachineRewardType::Cosplay) {
    TownSlotManager::Instance().CreateCmdAndSaveStatuSaveCosplay(reward.itemId, reward.num, -1, true);
    if (!openScreen) return;
    auto data = std::make_shared<CosplayChoose_GardenActivity>();
    data->isFocus = true;
    data->slotId = reward.itemId;
    data->unlock = true;
    data->switchMapSource = static_cast<int>(SwitchMapSource::PuzzlePass);
    // The chooser gets the skin number raised by 10000, so num 7 goes in as 10007; the preview
    // cell passes the plain number.
    data->previewCosplayId = 10000 + reward.num;
    CosplayChoseViewLogic::Open(data, static_cast<int>(Orv::ViewManager::ViewLayer::NORMAL));
  } else if (reward.type == SlotMachineRewardType::Character) {
    if (RoleClothModel* clothes = ObjectManager::GetInstance().roleClothModel.get())
      clothes->UnlockRothCloth(reward.itemId, reward.num);
    if (openScreen) ChangeClothViewLogic::ShowChangeClothView(reward.itemId, 5, {}, {{reward.itemId, reward.num}}, true);
  }
}
