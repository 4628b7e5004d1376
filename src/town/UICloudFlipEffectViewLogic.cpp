/*
 * Covers the screen with clouds, lets the caller change what is behind them, and uncovers it
 * again. Show passes the callbacks through the view data; after the covering clip the action runs
 * and receives an uncover function. Calling that function is what starts the second clip, so an
 * action that waits for a load can hold the clouds shut. Input is blocked from the start of the
 * first clip to the end of the second.
 */
#include "town/UICloudFlipEffectViewLogic.h"

#include <algorithm>

#include "core/ComponentUtil.h"
#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "engine/anim/AnimationClip.h"
#include "engine/base/Log.h"
#include "core/Display.h"
#include "home/MainUIViewLogic.h"
#include "home/TopUIViewLogic.h"
#include "ui/ViewManager.h"

engine::Handle<UICloudFlipEffectViewLogic> UICloudFlipEffectViewLogic::mUILogic;

void UICloudFlipEffectViewLogic::Show(std::function<void(std::function<void()>)> action,
                                      std::function<void()> actionFinish) {
  auto data = std::make_shared<UICloudFlipEffectViewData>();
  data->mCallBack = action;
  data->mCallBackFinish = actionFinish;
  if (Orv::ViewManager::Instance().ShowView<UICloudFlipEffectViewLogic>(data, Orv::ViewManager::ViewLayer::DIALOG, true))
    return;
  // Without the clouds the switch still happens, uncovered: a caller waiting for its callbacks (a
  // task's town switch, a story on another map) would otherwise wait for ever.
  engine::Debug::LogError("UICloudFlipEffectViewLogic: the cloud transition did not open; switching without it");
  // Stands in for the closing animation, so the action can call its argument as usual and
  // actionFinish still follows it.
  auto uncover = [actionFinish] {
    if (actionFinish) actionFinish();
  };
  // With no action nobody would call uncover, so it is called here.
  if (action) action(uncover);
  else uncover();
}

void UICloudFlipEffectViewLogic::OnEnter() {
  Data = std::dynamic_pointer_cast<UICloudFlipEffectViewData>(viewData);
  if (!Data) Data = std::make_shared<UICloudFlipEffectViewData>();
  mCallBack = Data->mCallBack;
  mCallBackFinish = Data->mCallBackFinish;
  mUILogic = this;
  RefreshUI();
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), TopUIViewLogic::EmptySubList), false);
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
}

void UICloudFlipEffectViewLogic::RefreshUI() {
  _AdjustSize();
  _PlayAnimIn();
}

void UICloudFlipEffectViewLogic::_AdjustSize() {
  // The larger ratio wins so that the clouds fill both directions: a 750 by 1334 design gives
  // 1.172 and 1.174, and the scale becomes 1.174.
  const float s = std::max(static_cast<float>(Orv::Display::DesignScreenWidth) / 640.0f, static_cast<float>(Orv::Display::DesignScreenHeight) / 1136.0f);
  gameObject().transform().set_localScale({s, s, 1});
}

void UICloudFlipEffectViewLogic::_PlayAnimIn() {
  Orv::ComponentUtil::EnbaleEventSystem(false);
  Orv::ViewManager::Instance().SetBackPressedActive(false);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::POLYGONTOUCH_IGNORE_CLICK, true);
  engine::Animation* anim = mAnim.Get();
  engine::AnimationClip* clip = anim ? anim->GetClip(kBeginClip) : nullptr;
  if (!clip) {
    engine::Debug::LogError("UICloudFlipEffectViewLogic: no clip " + std::string(kBeginClip));
    return;
  }
  anim->Play(kBeginClip);
  Schedule(Orv::ScheduleAction::Owned(this, "UICloudFlipEffectViewLogic.Covered",
                                      [this](float) {
                                        if (!mCallBack) return;
                                        // A copy is called, because the action may uncover at once
                                        // and _PlayAnimOut then clears mCallBack, which would
                                        // destroy the function while it runs.
                                        auto cb = mCallBack;
                                        // The caller may keep this function for a long time; the
                                        // handle turns a call after the view has gone into
                                        // nothing.
                                        cb([h = engine::Handle<UICloudFlipEffectViewLogic>(this)] {
                                          if (auto* v = h.Get()) v->_PlayAnimOut();
                                        });
                                      }),
           clip->length, 0, 0);
}

void UICloudFlipEffectViewLogic::_PlayAnimOut() {
  mCallBack = nullptr;
  engine::Animation* anim = mAnim.Get();
  engine::AnimationClip* clip = anim ? anim->GetClip(kOverClip) : nullptr;
  if (!clip) {
    engine::Debug::LogError("UICloudFlipEffectViewLogic: no clip " + std::string(kOverClip));
    return;
  }
  // The bar entries come off before the finish callback, so that callback already finds the bars
  // without this view's empty ones.
  TopUIViewLogic::PopSub(&gameObject());
  MainUIViewLogic::PopSub(&gameObject());
  if (mCallBackFinish) {
    // Taken out of the member before the call, so a repeated uncover cannot run it twice. The
    // explicit null is needed because a moved-from std::function is not guaranteed to be empty.
    auto finish = std::move(mCallBackFinish);
    mCallBackFinish = nullptr;
    finish();
  }
  anim->Play(kOverClip);
  Schedule(Orv::ScheduleAction::Owned(this, "UICloudFlipEffectViewLogic.Uncovered",
                                      [this](float) {
                                        // Input and the back key return only when the clouds have
                                        // gone, right before the view closes.
                                        Orv::ComponentUtil::EnbaleEventSystem(true);
                                        Orv::ViewManager::Instance().SetBackPressedActive(true);
                                        CloseView();
                                      }),
           clip->length, 0, 0);
}
