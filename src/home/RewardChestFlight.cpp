/*
 * Flies the rewards of the chest view to their counters one after another and then gives the
 * screen back. Start creates a host object and runs a coroutine, which takes the cells from the
 * chest view's static list, blocks touches and hands each cell to HandleCell. Plain items are
 * granted and then animated; skins open the skin chooser instead. Each finished cell lowers one
 * shared countdown, and the cell that brings it to 0 calls Finish, which lifts the touch mask and
 * destroys the host.
 */
#include "home/RewardChestFlight.h"

#include <string>

#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Tweens.h"
#include "home/FlyTargetAnswer.h"
#include "home/MainPopManager.h"
#include "home/RewardMotion.h"
#include "home/TaskView_openbox_nodeLogic.h"
#include "player/ItemDataModel.h"
#include "results/UILevelMainLogic.h"
#include "skins/CosplayChoose_PreviewOwn.h"
#include "skins/CosplayChoseViewLogic.h"
#include "skins/CosplayDataModel.h"
#include "story/VxStoryManager.h"
#include "tasks/panel/TaskViewLogic.h"
#include "town/TownSlotManager.h"
#include "ui/CurveMoveList.h"
#include "ui/GlimmerixTools.h"
#include "ui/ViewManager.h"

namespace tw = engine::tween;
using Chest = TaskView_openbox_nodeLogic;

namespace {
// Gives the cell's skin reward, or null for a plain item, for a type of None and for a cell
// without an item, since dynamic_cast of null is null.
const ItemRewardVO* SkinOf(const AwardItemLogic& cell) {
  const auto* r = dynamic_cast<const ItemRewardVO*>(cell.ItemVo.get());
  return r && r->itemType != ItemRewardType::None ? r : nullptr;
}
void Raise(UserEventType tag, const engine::EventData& data = {}) { Orv::EventManager::Instance().DispatchEvent(tag, data); }
}  // namespace

RewardChestFlight& RewardChestFlight::Start(bool taskGift, bool closeShowView) {
  engine::GameObject& host = engine::GameObject::Create("RewardChestFlight");
  // The touch mask is lifted by this object, so it has to survive a scene change during the
  // flight.
  engine::DontDestroyOnLoad(host);
  auto& flight = host.AddComponent<RewardChestFlight>();
  flight.taskGift = taskGift;
  flight.closeShowView = closeShowView;
  // Started last, because the routine reads both flags.
  flight.StartRoutine(flight.Run());
  return flight;
}

void Chest::ResetData(bool closeShowView) { RewardChestFlight::Start(true, closeShowView); }
void Chest::PlayFlyRwardData(bool closeShowView) { RewardChestFlight::Start(false, closeShowView); }

engine::Routine RewardChestFlight::Run() {
  loader = std::make_unique<ResLoader>();
  engine::Transform* root = Orv::ViewManager::Instance().canvas.Get() ? &Orv::ViewManager::Instance().canvas->transform() : nullptr;
  for (auto& [cell, target] : Chest::awardList) {
    AwardItemLogic* c = cell.Get();
    if (!c) continue;
    // Under the canvas a cell no longer goes away with the chest view if that view is destroyed
    // during the flight.
    if (root) c->transform().SetParent(root, true);
    engine::Sprite sprite;
    if (!c->spriteName.empty())
      if (const engine::Sprite* s = loader->LoadSync<engine::Sprite>(c->spriteName)) sprite = *s;
    c->SetSprite(sprite);
    cells.emplace_back(c);
  }
  for (const char* trail : {kCoinTrail, kDiamondTrail, kPropTrail}) loader->LoadSync<engine::GameObject>(trail);
  // Counts the cells still alive, not the list's entries: 5 entries with 2 dead cells give 3.
  countdown = static_cast<int>(cells.size());
  // From here on every path has to reach Finish, or the screen stays blocked.
  Orv::ViewManager::Instance().SetTouchMaskVisible(true);
  co_await engine::WaitForSeconds(0.1f);
  if (cells.empty()) {
    // Nothing will ever land: end as a finished flight does.
    Finish(taskGift, closeShowView);
    co_return;
  }
  // Skins wait if at least one plain item flies too. For an item and two skins, the item starts at
  // 0.3 s, the skins are handled at 0.5 s and 0.7 s, and their choosers open 1.3 s later, at 1.8 s
  // and 2.0 s.
  skinDelay = false;
  if (!Chest::isUseOutData)
    for (const auto& c : cells)
      if (c.Get() && !SkinOf(*c.Get())) skinDelay = true;
  co_await engine::WaitForSeconds(0.2f);
  for (size_t i = 0; i < cells.size(); ++i) {
    // A cell that vanished while waiting is still counted down, or the countdown would stop above
    // 0.
    if (AwardItemLogic* c = cells[i].Get())
      HandleCell(*c);
    else
      EndFlyCell(nullptr, "");
    if (i + 1 < cells.size()) co_await engine::WaitForSeconds(0.2f);
  }
}

void RewardChestFlight::HandleCell(AwardItemLogic& cell) {
  ItemVO& item = *cell.ItemVo;
  const engine::Handle<RewardChestFlight> self(this);
  const engine::Handle<AwardItemLogic> cellH(&cell);
  if (const ItemRewardVO* skin = SkinOf(cell)) {
    // Copied out of the cell, because the delayed call below needs the slot when the cell may be
    // gone.
    const int slot = skin->id, skinId = skin->itemValue;
    if (Chest::isUseOutData) {
      CosplayDataModel* cosplay = ObjectManager::GetInstance().cosplayDataModel.get();
      // A locked slot opens nothing, but its cell is counted down all the same.
      if (!cosplay || !cosplay->isSlotLock(slot)) {
        TownSlotManager::Instance().CreateSlotPreviewCmdAndPlay(slot, skinId, {}, false);
        OpenSkinChooser(slot, skinId, -1);
      }
      ShowFlyLastViewCosplay(&cell, --countdown, closeShowView);
    } else if (!skinDelay) {
      OpenSkinChooser(slot, 0, 10000);
      ShowFlyLastViewCosplay(&cell, --countdown, closeShowView);
    } else {
      // The action captures a raw `this`, so both it and the tween are tied to the flight; the
      // cell is held by handle and may be gone by then.
      tw::DelayedCall(1.3f, engine::Action::Owned(this, "RewardChestFlight.Skin", [this, cellH, slot] {
                        OpenSkinChooser(slot, 0, 10000);
                        ShowFlyLastViewCosplay(cellH.Get(), --countdown, closeShowView);
                      }),
                      false)
          .SetLink(&gameObject());
    }
    return;
  }
  // The gain is booked before the animation starts; landing just announces it. Skins have returned
  // above and are not granted here.
  if (ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get())
    items->GetItem(item.id, item.num, Chest::reasonTagStatic, Chest::reportTagStatic);
  if (ItemVO::GetItemType(item.id) == EItemType::Currency) {
    // The icons are static and kept between cells, so the counters are asked again only when one
    // of the three is gone. They are read right below, so the answer has to come during the
    // dispatch.
    if (!Chest::goldIcon.Get() || !Chest::moneyIcon.Get() || !Chest::boomingGameIcon.Get())
      Raise(UserEventType::PLAY_COLLECT_ANIM, engine::Action::Forever([] { PlayCollectCoinAnim(FlyTargetAnswer::Current()); }));
    if (item.id == 1001) {
      // Hidden, not destroyed: the reward view starts from its transform, and EndFlyCell still
      // needs its item.
      Orv::GlimmerixTools::SetUIOpacity(&cell.gameObject(), 0);
      if (ItemDataModel* items = ObjectManager::GetInstance().itemDataModel.get())
        items->OpenRewardView(ItemVO(item.id, item.num), [self, cellH] {
          if (RewardChestFlight* f = self.Get()) f->EndFlyCell(cellH.Get(), kCoinTrail);
        }, &cell.transform(), nullptr, RewardType::SingleCoin, {1});
      return;
    }
    if (item.id == 1011)
      FlyTo(cell, Chest::boomingGameIcon.Get(), {-1, 1, 0}, kPropTrail);
    else
      FlyTo(cell, Chest::moneyIcon.Get(), {-1, 1, 0}, kDiamondTrail);
    return;
  }
  // Emptied first so that an unanswered event leaves no target, not the one of an earlier item.
  Chest::playGameIcon = {};
  Raise(UserEventType::SIGNIN_PROP_FLY, engine::Action::Forever([] {
          const auto& answer = FlyTargetAnswer::Current();
          if (!answer.empty()) {
            PlayPropFlyAnim(answer.front());
          } else if (engine::Transform* t = UILevelMainLogic::FlyTarget()) {
            PlayPropFlyAnim(&t->gameObject());
          }
        }));
  FlyTo(cell, Chest::playGameIcon.Get(), {-1, -1, 0}, kPropTrail);
}

void RewardChestFlight::FlyTo(AwardItemLogic& cell, engine::GameObject* target, engine::Vector3 bend, const char* trail) {
  if (!target) {
    // Nobody told the flight where this counter is: the gain counts at once, without a flight.
    EndFlyCell(&cell, "");
    return;
  }
  AddTrail(cell, trail);
  const engine::Handle<RewardChestFlight> self(this);
  const engine::Handle<AwardItemLogic> cellH(&cell);
  const engine::Handle<engine::GameObject> targetH(target);
  const std::string trailName = trail;
  // The bend shifts a point off the cell's start: from (0, 0, 0) a bend of (-1, 1, 0) gives (-1,
  // 1, 0). The callback holds handles, since flight, cell and target can each be gone on landing.
  Orv::CurveMoveList::GetEntity().StartMove(
      0.6f, 0.05f, cell.transform().position() + bend, target->transform().position(), {&cell.transform()},
      Orv::CurveMove::TransformAction::Forever([self, cellH, targetH, trailName](engine::Transform*) {
        if (engine::GameObject* t = targetH.Get()) RewardMotion::Bounce(t->transform());
        if (RewardChestFlight* f = self.Get()) f->EndFlyCell(cellH.Get(), trailName);
      }),
      {}, false);
  PlayScaleAni(cell);
}

void RewardChestFlight::AddTrail(AwardItemLogic& cell, const char* trail) {
  if (const engine::GameObject* fx = loader ? loader->LoadSync<engine::GameObject>(trail) : nullptr) {
    engine::GameObject& copy = engine::Instantiate(*fx, &cell.transform());
    copy.transform().set_localPosition(engine::Vector3::zero());
    copy.SetActive(true);
  }
}

void RewardChestFlight::PlayCollectCoinAnim(const std::vector<engine::GameObject*>& nodes) {
  // The answer is read by position, so any other count is ignored and the icons stay as they were.
  // Entry 0 is not used.
  if (nodes.size() != 4) return;
  auto find = [](engine::GameObject* under, const char* name) -> engine::GameObject* {
    return under ? under->FindDeep(name) : nullptr;
  };
  Chest::goldIcon = find(nodes[1], "GoldIcon");
  Chest::moneyIcon = find(nodes[2], "MoneyIcon");
  Chest::boomingGameIcon = find(nodes[3], "BoomingIcon");
}

void RewardChestFlight::PlayPropFlyAnim(engine::GameObject* target) { Chest::playGameIcon = target; }

void RewardChestFlight::PlayScaleAni(AwardItemLogic& cell) {
  tw::DOScale(cell.transform(), engine::Vector3(0.6f, 0.6f, 1), 0.7f);
}

void RewardChestFlight::OpenSkinChooser(int slotId, int selectIndex, int previewId) {
  auto data = std::make_shared<CosplayChoose_PreviewOwn>();
  data->slotId = slotId;
  data->isFocus = true;
  data->selectCosplayIndex = selectIndex;
  data->previewCosplayId = previewId;
  CosplayChoseViewLogic::Open(std::move(data), static_cast<int>(Orv::ViewManager::ViewLayer::NORMAL));
}

// Has to be reached once per plain cell. With 3 cells the calls pass on 2, 1 and 0, in whatever
// order they land.
void RewardChestFlight::EndFlyCell(AwardItemLogic* cell, const std::string& trail) {
  if (taskGift)
    ShowTaskView(cell, --countdown, closeShowView, loader.get(), trail);
  else
    ShowFlyLastView(cell, --countdown, closeShowView, loader.get(), trail);
}

void RewardChestFlight::LandCell(AwardItemLogic* cell, ResLoader* resLoader, const std::string& trail) {
  // The id is read before the cell is destroyed. An empty trail name means no trail was attached,
  // so nothing is released.
  if (cell && cell->ItemVo) Raise(UserEventType::ITEM_UPDATE, cell->ItemVo->id);
  if (cell) engine::Destroy(&cell->gameObject());
  if (!trail.empty() && resLoader) resLoader->ReleaseRes(trail);
}

void RewardChestFlight::ShowTaskView(AwardItemLogic* cell, int left, bool closeShow, ResLoader* resLoader,
                                     const std::string& trail) {
  LandCell(cell, resLoader, trail);
  if (left <= 0 && !ended) Finish(true, closeShow);
}

void RewardChestFlight::ShowFlyLastView(AwardItemLogic* cell, int left, bool closeShow, ResLoader* resLoader,
                                        const std::string& trail) {
  LandCell(cell, resLoader, trail);
  if (left <= 0 && !ended) Finish(false, closeShow);
}

// Skins end here in a task gift flight too, so if a skin is the last to finish, the task panel is
// not shown.
void RewardChestFlight::ShowFlyLastViewCosplay(AwardItemLogic* cell, int left, bool closeShow) {
  if (cell) engine::Destroy(&cell->gameObject());
  if (left <= 0 && !ended) Finish(false, closeShow);
}

void RewardChestFlight::Finish(bool withTaskPanel, bool closeShow) {
  // Set first, so that a late landing cannot end the flight twice.
  ended = true;
  // Captures just the flag, by value, so it can still run after the flight is destroyed.
  auto release = [closeShow] {
    Orv::ViewManager::Instance().SetTouchMaskVisible(false);
    MainPopManager::Instance().CanPop = true;
    if (closeShow) Raise(UserEventType::MAIN_POP_CLOSE_SHOW);
  };
  if (!withTaskPanel) {
    release();
    engine::Destroy(&gameObject());
    return;
  }
  // The task panel comes back a moment after the last landing, on unscaled time.
  const engine::Handle<engine::GameObject> host(&gameObject());
  // The touch mask stays up during these 0.3 s. The host is held by handle, so the mask is lifted
  // even if the object has gone.
  tw::DelayedCall(0.3f, engine::Action::Forever([release, host] {
                    // A story that began meanwhile (the area's story follows its gift) owns the screen: the
                    // panel would cover its dialogs, and the story's end gives the town back.
                    if (!VxStoryManager::Exists() || !VxStoryManager::Instance().isStorying) TaskViewLogic::Show();
                    release();
                    if (engine::GameObject* h = host.Get()) engine::Destroy(h);
                  }),
                  true);
}
