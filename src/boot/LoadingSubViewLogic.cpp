/*
 * Scales the background to the screen when the view opens, then runs the closing sequence once the
 * loading queue is empty. LoadFinish opens the next screens and schedules StartLeave, which plays
 * the logo's animation; its end starts the background's, and the completion of that schedules
 * CloseSelf. Each step starts the next, and a missing logo or background is skipped, so the view
 * still gets to close.
 */
#include "boot/LoadingSubViewLogic.h"

#include <algorithm>
#include <memory>

#include "core/ObjectManager.h"
#include "engine/app/Screen.h"
#include "engine/ui/Canvas.h"
#include "home/TopUIViewLogic.h"
#include "player/GameCSVType.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "results/UILevelMainLogic.h"
#include "ui/AudioManager.h"
#include "ui/ViewManager.h"

namespace {
using EntryListener = engine::Callback<void(engine::skeletal::TrackEntry&)>;
}  // namespace

// The two quotients are reciprocals, so the result is never below 1. For a 1280 x 1136 screen k is
// max(2, 1) = 2: a canvas scale of 1 gives max(2, 0.5) = 2, and a scale of 4 gives max(0.5, 2) = 2
// as well. A scale of zero or less counts as 1.
float LoadingSubViewLogic::CoverScale(float screenWidth, float screenHeight, float canvasScale) {
  const float k = std::max(screenWidth / 640.0f, screenHeight / 1136.0f);
  const float c = canvasScale > 0 ? canvasScale : 1.0f;
  return std::max(k / c, c / k);
}

void LoadingSubViewLogic::OnEnter() {
  LoadingViewLogic::OnEnter();
  if (auto* bg = BgSpine.Get()) {
    const engine::Canvas* canvas = bg->gameObject().GetComponentInParent<engine::Canvas>();
    const float s = CoverScale(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()),
                               canvas ? canvas->scaleFactor() : 1.0f);
    bg->transform().set_localScale(engine::Vector3(s, s, 1));
  }
}

void LoadingSubViewLogic::LoadFinish() {
  GameDataModel* game = ObjectManager::GetInstance().gameDataModel.get();
  Orv::GameDataVO* progress = game ? game->GetGameDataVO(GameCSVType::MainLine) : nullptr;
  auto& vm = Orv::ViewManager::Instance();
  // A missing model or record leads to the level menu; a non-null progress implies that game is
  // set.
  if (progress && progress->stage == 1)
    game->DoPlayStageLogic();
  else
    vm.ShowView<UILevelMainLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false);
  vm.ShowView<TopUIViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, false);
  // The screens open beneath: the loading screen keeps the top of the view stack (so the cover rule
  // leaves it shown) and of its layer until it has left.
  std::erase(vm.viewLogicList, engine::Handle<Orv::BaseViewLogic>(this));
  vm.viewLogicList.emplace_back(this);
  vm.ResetViewListState();
  transform().SetAsLastSibling();
  Schedule(engine::Bind(this, &LoadingSubViewLogic::StartLeave), kLeaveDelay, 1, -1);
}

void LoadingSubViewLogic::StartLeave(float) {
  auto* logo = LogoSpine.Get();
  if (!logo) {
    PlayBackgroundOver();
    return;
  }
  auto entry = logo->state().SetAnimation(0, "over", false);
  // The entry leaves its track once played through, so its end is the end of the logo's motion.
  entry->TrackEnd = entry->AnimationEnd();
  // The next step hangs on End, not Complete, which is why TrackEnd has to be set above: without
  // it a non-looping entry would stay on its track and End would not come.
  entry->End += EntryListener::Owned(this, "LoadingSubViewLogic.LogoOver",
                                     [this](engine::skeletal::TrackEntry&) { PlayBackgroundOver(); });
}

void LoadingSubViewLogic::PlayBackgroundOver() {
  auto* bg = BgSpine.Get();
  if (bg) {
    bgOver_ = bg->state().SetAnimation(1, "over", false);
    bgOver_->Complete += engine::Bind(this, &LoadingSubViewLogic::OnBackgroundOver);
  }
  Orv::AudioManager::Instance().PlayEffect("sound_loading_over");
  SetProbarVisble(false);
  if (engine::Text* v = Version.Get()) v->gameObject().SetActive(false);
  if (engine::Text* e = Explain.Get()) e->gameObject().SetActive(false);
  // Without a background there is no completion to wait for.
  if (!bg) Schedule(engine::Bind(this, &LoadingSubViewLogic::CloseSelf), kCloseDelay, 1, -1);
}

void LoadingSubViewLogic::OnBackgroundOver(engine::skeletal::TrackEntry& entry) {
  // Unsubscribed first, so this entry can schedule the close only once.
  entry.Complete -= engine::Bind(this, &LoadingSubViewLogic::OnBackgroundOver);
  bgOver_.reset();
  Schedule(engine::Bind(this, &LoadingSubViewLogic::CloseSelf), kCloseDelay, 1, -1);
}

void LoadingSubViewLogic::CloseSelf(float) { CloseView(); }
