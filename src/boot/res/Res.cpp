/*
 * Keeps the state, reference count and listener list that the resource kinds share. Storing Ready
 * through SetState and failing through OnResLoadFaild both end in NotifyResEvent, which gives the
 * result to the waiting listeners. Dependencies are looked up by name in ResMgr on each call, so
 * no pointers to them are kept here.
 */
#include "boot/res/Res.h"

#include "boot/res/ResMgr.h"
#include "engine/text/NumberFormat.h"

float Res::Progress() const {
  switch (mResState) {
    case ResState::Loading: return CalculateProgress();
    case ResState::Ready: return 1.0f;
    case ResState::Waiting: break;
  }
  return 0.0f;
}

void Res::Retain(const void*) { ++mRefCount; }
void Res::Release(const void*) { --mRefCount; }

void Res::RegisteResListener(const ResListener& listener) {
  if (!listener) return;
  // A Ready resource answers inside this call and the listener is not stored, so the caller must
  // be prepared for its handler to run before this returns.
  if (mResState == ResState::Ready) {
    listener(true, *this);
    return;
  }
  mResListener.push_back(listener);
}

void Res::UnRegisteResListener(const ResListener& listener) {
  for (auto it = mResListener.begin(); it != mResListener.end(); ++it) {
    if (*it == listener) {
      mResListener.erase(it);
      return;
    }
  }
}

bool Res::UnloadImage(bool) { return false; }

void Res::SetState(ResState state) {
  mResState = state;
  if (state == ResState::Ready) NotifyResEvent(true);
}

void Res::NotifyResEvent(bool success) {
  // The list is emptied before the calls: a listener that registers again (or unregisters) while being
  // told works on the next notification, never on this walk.
  std::vector<ResListener> listeners;
  listeners.swap(mResListener);
  // Keeps this object alive through the walk, even when a listener lets go of the last other
  // reference to it.
  auto keep = shared_from_this();
  for (auto& l : listeners) l(success, *this);
}

void Res::OnResLoadFaild() {
  // The state goes back first, so a listener that retries from its callback finds CheckLoadAble
  // true.
  mResState = ResState::Waiting;
  NotifyResEvent(false);
}

void Res::HoldDependRes() {
  const auto* deps = GetDependResList();
  if (!deps) return;
  for (auto it = deps->rbegin(); it != deps->rend(); ++it)
    if (auto r = ResMgr::Instance().FindLowered(*it)) r->Retain(this);
}

void Res::UnHoldDependRes() {
  const auto* deps = GetDependResList();
  if (!deps) return;
  for (auto it = deps->rbegin(); it != deps->rend(); ++it)
    if (auto r = ResMgr::Instance().FindLowered(*it)) r->Release(this);
}

bool Res::IsDependResLoadFinish() const {
  const auto* deps = GetDependResList();
  if (!deps || deps->empty()) return true;
  for (auto it = deps->rbegin(); it != deps->rend(); ++it) {
    auto r = ResMgr::Instance().FindLowered(*it);
    // A dependency that ResMgr does not find counts as unfinished, the same as one still loading.
    if (!r || r->State() != ResState::Ready) return false;
  }
  return true;
}

bool Res::ReleaseRes() {
  if (mResState == ResState::Loading) return false;
  if (mResState == ResState::Ready) {
    OnReleaseRes();
    mResListener.clear();
    mResState = ResState::Waiting;
  }
  return true;
}

void Res::OnReleaseRes() { mAsset.Unload(); }

engine::Routine Res::DoLoadAsync(std::function<void()> finishCallback) {
  finishCallback();
  co_return;
}

std::string Res::ToString() const {
  return "Name:" + mAssetName + "\t State:" + ResStateName(mResState) +
         "\t RefCount:" + engine::NumberFormat::ToString(mRefCount);
}
