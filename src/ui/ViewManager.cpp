/*
 * Instantiates layouts under layer hosts and keeps what the views share: the stack, the asset
 * counts and the touch mask. InitViewManager has to come first, because the hosts it makes are
 * where later views are parented and where the back key is offered. An opening view gets its
 * loader and data before OpenView, then either animates in or is reported as shown. Pushing or
 * popping a view recomputes which stacked views are active and then calls the listeners. Objects
 * are held through handles that read null once the object is gone, so pointers are fetched anew at
 * each use.
 */
#include "ui/ViewManager.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "engine/base/Singleton.h"
#include "engine/render/LayerMask.h"
#include "engine/scene/Layout.h"
#include "engine/text/Utf8.h"
#include "platform/TestAdvertPanel.h"
#include "player/UserDataModel.h"
#include "story/tutorial/GuideManager.h"
#include "story/VxStoryAutoRun.h"
#include "ui/FitScreen.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/TipViewLogic.h"

namespace Orv {
namespace {
// The profile's "first story still due" flag (true for a new player, as the profile starts).
template <class Model>
bool IsFirstStoryDue(const Model& profile) {
  // Decided at compile time for each Model: a profile type without the field counts as due. This
  // has to stay a template, since outside one the discarded branch would still have to compile.
  if constexpr (requires { profile.userDataVo.isPlayFirstStory; }) {
    return profile.userDataVo.isPlayFirstStory;
  } else {
    return true;
  }
}
}  // namespace

ViewManager& ViewManager::Instance() { return engine::Singleton<ViewManager>::Instance(); }

bool ViewManager::Exists() { return engine::Singleton<ViewManager>::Exists(); }

// ---------------------------------------------------------------- layers

engine::GameObject* ViewManager::MakeLayer(const char* templatePath, const std::string& name) {
  engine::Canvas* c = canvas.Get();
  engine::GameObject* tpl = engine::Layout::Load(templatePath);
  if (!c || !tpl) {
    engine::Debug::LogError(std::string("ViewManager: cannot make layer ") + name + " from " + templatePath);
    return nullptr;
  }
  engine::GameObject& layer = engine::Instantiate(*tpl, &c->transform(), false);
  layer.set_name(name);
  return &layer;
}

void ViewManager::InitViewManager(engine::Canvas* mainCanvas, engine::GameObject* gameLayerObj) {
  canvas = mainCanvas;
  gameLayer = gameLayerObj;
  if (GameConst::GAME_TYPE == GameConstType::SUB) MakeLayer(kBackImageTemplate, "Back");
  // Passes a null layer through, so a layer that could not be made leaves its handle empty and the
  // remaining layers are still built.
  auto fitted = [](engine::GameObject* layer) {
    if (!layer) return layer;
    auto& fit = layer->AddComponent<FitScreen>();
    fit.DoUp = true;
    fit.DoBottom = true;
    return layer;
  };
  backGround = fitted(MakeLayer(kPanelTemplate, "BackGroundLayer"));
  normal = fitted(MakeLayer(kPanelTemplate, "NormalLayer"));
  dialog = MakeLayer(kPanelTemplate, "DialogLayer");
  pop = fitted(MakeLayer(kPanelTemplate, "PopLayer"));
  message = MakeLayer(kPanelTemplate, "MessageLayer");
  touchMask = MakeLayer(kTouchMaskTemplate, "TouchMaskLayer");
  SetTouchMaskVisible(false);
}

// The Guide host is read from GuideManager on every call, so its result can change between calls
// without InitViewManager running again.
engine::GameObject* ViewManager::LayerHost(ViewLayer layer) const {
  switch (layer) {
    case ViewLayer::BACKGROUND: return backGround.Get();
    case ViewLayer::NORMAL: return normal.Get();
    case ViewLayer::DIALOG: return dialog.Get();
    case ViewLayer::POP: return pop.Get();
    case ViewLayer::MESSAGE: return message.Get();
    case ViewLayer::GAME: return gameLayer.Get();
    case ViewLayer::Guide: return GuideManager::Instance().mGuideLayer.Get();
  }
  return nullptr;
}

// An out-of-range value or an absent host leaves the instance under the parent it already has.
// Guide views also have their whole subtree moved to engine layer 13.
void ViewManager::AddViewToLayer(engine::GameObject& instance, ViewLayer layer) {
  const int value = static_cast<int>(layer);
  if (value < 0 || value > static_cast<int>(ViewLayer::Guide)) {
    engine::Debug::LogWarning("Invalid ViewLayer");
    return;
  }
  engine::GameObject* host = LayerHost(layer);
  if (layer == ViewLayer::Guide) {
    if (!host) return;
    instance.SetParent(host, false);
    engine::SetLayerRecursively(instance, 13);
    return;
  }
  if (host) instance.SetParent(host, false);
}

// ---------------------------------------------------------------- opening

engine::GameObject* ViewManager::LoadViewPrefab(ResLoader& loader, const std::string& name) {
  return loader.LoadSync<engine::GameObject>(name);
}

// A view that does not implement IBaseViewAnimation takes the immediate path even when animate is
// true, and onComplete is then dropped.
bool ViewManager::StartShow(BaseViewLogic& view, const std::string& viewName, bool animate, engine::Action onComplete,
                            bool announce) {
  auto* anim = animate ? dynamic_cast<IBaseViewAnimation*>(&view) : nullptr;
  if (!anim) {
    view.OnAfterShow();
    return false;
  }
  view.OnBeforeShow();
  // Set before EnterAnimation starts: if the animation finished at once, its callback would clear
  // the flag first and a later set would leave it stuck on.
  view.isPlayAnimation = true;
  BaseViewLogic* v = &view;
  // The view owns this action because the lambda holds a raw pointer to it. The flag drops last,
  // so the event's listeners and onComplete still see the view as animating.
  anim->EnterAnimation(engine::Action::Owned(v, "ViewManager.EnterDone", [v, viewName, onComplete, announce] {
    v->OnAfterShow();
    if (announce && GuideManager::Instance().mIsOpenGuide)
      EventManager::Instance().DispatchEvent(EventManager::EVENT_SHOW_VIEW_ANI_END, viewName);
    onComplete();
    v->isPlayAnimation = false;
  }));
  return true;
}

engine::GameObject* ViewManager::ShowViewChecked(const std::string& viewName, std::shared_ptr<ViewData> data,
                                                 ViewLayer layer, bool animate, engine::Action onComplete) {
  // Exists is asked first, so Instance is not called when there is no runner. The ShowView
  // overload that takes a name does not pass through this check.
  if (VxStoryAutoRun::Exists() && VxStoryAutoRun::Instance().GetIsRun() &&
      !VxStoryAutoRun::Instance().IsOpenAllowView(viewName)) {
    engine::Debug::Log("已开启自动跑剧情,暂不打开：" + viewName + "页面！");
    return nullptr;
  }
  return ShowView(viewName, std::move(data), layer, animate, std::move(onComplete));
}

engine::GameObject* ViewManager::ShowView(const std::string& viewName, std::shared_ptr<ViewData> data,
                                          ViewLayer layer, bool animate, engine::Action onComplete) {
  // One loader per view: it moves into the view on success, and on an early return the unique_ptr
  // frees it.
  auto loader = std::make_unique<ResLoader>();
  engine::GameObject* tpl = LoadViewPrefab(*loader, viewName);
  if (!tpl) {
    engine::Debug::LogError("load prefab " + viewName + " fail");
    return nullptr;
  }
  // Made under its layer's host from the start, as a view is shown: a canvas of its own then wakes up
  // nested and keeps the layout's place, instead of placing itself as a screen's root canvas first.
  engine::GameObject* host = LayerHost(layer);
  engine::GameObject& instance = engine::Instantiate(*tpl, host ? &host->transform() : nullptr, false);
  auto* view = instance.GetComponent<BaseViewLogic>();
  if (!view) {
    engine::Debug::LogWarning("not found view logic " + instance.name());
    engine::DestroyImmediate(&instance);
    return nullptr;
  }
  // Counted before OpenView, so whatever runs during opening already sees the raised count.
  if (dynamic_cast<IBaseViewCounter*>(view)) SetOpenViewIdx(1);
  // The instance is usually under its host already; this call still reports an invalid layer and
  // gives Guide views their engine layer.
  AddViewToLayer(instance, layer);
  // Loader and data go in ahead of OpenView so that the view has both while it opens.
  view->resLoader = std::move(loader);
  view->viewData = std::move(data);
  view->OpenView(nullptr, nullptr);
  EventManager::Instance().DispatchEvent(EventManager::EVENT_SHOW_VIEW, viewName);
  if (StartShow(*view, viewName, animate, std::move(onComplete), true)) return &instance;
  // Without an enter animation the end event is still sent while the guide is open, but from a
  // scheduled callback rather than inside this call. The view owns that callback.
  if (GuideManager::Instance().mIsOpenGuide) {
    TimeManager::Instance().Schedule(
        view,
        ScheduleAction::Owned(view, "ViewManager.AnnounceShown",
                              [viewName](float) {
                                EventManager::Instance().DispatchEvent(EventManager::EVENT_SHOW_VIEW_ANI_END,
                                                                       viewName);
                              }),
        0.1f, 1, -1);
  }
  return &instance;
}

// Unlike ShowView, this neither raises the open-view count nor sends show events. The parent is
// tested before anything is loaded.
engine::GameObject* ViewManager::ShowItem(const std::string& prefabPath, std::shared_ptr<ViewData> data,
                                          engine::GameObject* parent, BaseViewLogic* parentLogic, bool animate,
                                          engine::Action onComplete) {
  if (!parent) return nullptr;
  auto loader = std::make_unique<ResLoader>();
  engine::GameObject* tpl = LoadViewPrefab(*loader, prefabPath);
  if (!tpl) {
    engine::Debug::LogError("load prefab " + prefabPath + " fail");
    return nullptr;
  }
  engine::GameObject& instance = engine::Instantiate(*tpl, &parent->transform(), false);
  auto* view = instance.GetComponent<BaseViewLogic>();
  if (!view) {
    engine::DestroyImmediate(&instance);
    return nullptr;
  }
  view->viewData = std::move(data);
  view->resLoader = std::move(loader);
  view->OpenView(parent, parentLogic);
  StartShow(*view, prefabPath, animate, std::move(onComplete), false);
  return &instance;
}

// ---------------------------------------------------------------- closing

void ViewManager::CloseView(engine::GameObject* viewObj, bool isAin) {
  if (!viewObj) return;
  auto* view = viewObj->GetComponent<BaseViewLogic>();
  if (!view) return;
  if (isAin) {
    view->CloseViewAin();
  } else {
    view->CloseView(false);
  }
}

void ViewManager::CloseAllView() {
  // Works on a copy because closing a view can change viewLogicList during the walk. Each handle
  // is read again before its call, as closing one view may destroy another.
  std::vector<engine::Handle<BaseViewLogic>> copy;
  for (const auto& h : viewLogicList)
    if (h.Get()) copy.push_back(h);
  for (const auto& h : copy)
    if (BaseViewLogic* v = h.Get()) v->CloseView(false);
}

// ---------------------------------------------------------------- the view stack

void ViewManager::PushViewLogic(BaseViewLogic* view) {
  if (!view) return;
  viewLogicList.emplace_back(view);
  ResetViewListState();
}

void ViewManager::PopViewLogic(BaseViewLogic* view) {
  // Removes every entry for the view. For a view that is not on the stack only the cover rule and
  // the listeners run.
  std::erase(viewLogicList, engine::Handle<BaseViewLogic>(view));
  ResetViewListState();
}

void ViewManager::ResetViewListState() {
  // Entries whose object is gone (destroyed without closing) are dropped on the way.
  std::erase_if(viewLogicList, [](const engine::Handle<BaseViewLogic>& h) { return !h.Get(); });
  bool covered = false;
  // For a stack, bottom first, of background A, plain B, full-scene C and plain D: D and C are
  // shown, C sets covered, B is switched off and A stays on.
  for (size_t i = viewLogicList.size(); i-- > 0;) {
    BaseViewLogic* v = viewLogicList[i].Get();
    if (!v) continue;
    if (!covered) {
      v->gameObject().SetActive(!v->isHide);
      // coverHeld suspends the covering, so the views beneath a full-scene view stay shown while
      // it is set.
      covered = v->isFullScene && !v->coverHeld;
    } else {
      v->gameObject().SetActive(v->isBackground);
    }
  }
  std::erase_if(viewListListeners, [](const engine::Action& a) { return !a.OwnerAlive(); });
  // Iterates over a copy because a listener may add another listener or change the stack, and
  // either would modify the vector during the loop.
  const std::vector<engine::Action> listeners = viewListListeners;
  for (const engine::Action& a : listeners) a();
}

void ViewManager::AddViewListListener(engine::Action listener) { viewListListeners.push_back(std::move(listener)); }

bool ViewManager::IsCovered(const BaseViewLogic& view) const {
  // The layer whose host holds the view directly; -1 for a sub-view or an unparented view.
  const auto layerOf = [this](const BaseViewLogic& v) {
    const engine::GameObject* host = v.gameObject().parent();
    for (int l = static_cast<int>(ViewLayer::Guide); l >= 0; --l)
      if (host && host == LayerHost(static_cast<ViewLayer>(l))) return l;
    return -1;
  };
  // A view on DIALOG (2) is covered by a later one on POP (3) but not by a later one on NORMAL
  // (1). A sub-view gets -1, so any later view that passes the filter covers it. If the view is
  // not on the stack, above stays false and only the message layer counts.
  const int mine = layerOf(view);
  const int question = static_cast<int>(ViewLayer::MESSAGE);
  bool above = false;  // past the view on the stack
  for (const auto& h : viewLogicList) {
    const BaseViewLogic* v = h.Get();
    if (v == &view) {
      above = true;
      continue;
    }
    if (!v || v->IsClosed() || !v->gameObject().activeInHierarchy() || dynamic_cast<const TipViewLogic*>(v)) continue;
    const int layer = layerOf(*v);
    if (layer == question || (above && layer >= mine)) return true;
  }
  return false;
}

// At a count of 0, a delta of -1 leaves 0, so surplus decrements do not build up a debt.
void ViewManager::SetOpenViewIdx(int delta) { openViewIdx = std::max(0, openViewIdx + delta); }

// ---------------------------------------------------------------- touch mask and back key

void ViewManager::SetTouchMaskVisible(bool isVisible) {
  // While hiding is disallowed, a hide request changes neither the object nor the flag; showing is
  // always accepted.
  if (!isVisible && !canTouchMaskOff) return;
  if (engine::GameObject* mask = touchMask.Get()) mask->SetActive(isVisible);
  touchMaskActive = isVisible;
}

bool ViewManager::GetTouchMaskVisible() const {
  engine::GameObject* mask = touchMask.Get();
  return mask && mask->activeSelf();
}

bool ViewManager::SendKeyEvent(engine::GameObject* host) {
  if (!host) return false;
  // Children are copied as handles because a view's OnBackPressed may close it and alter the
  // host's child list. The reverse walk asks the last sibling first.
  std::vector<engine::Handle<engine::GameObject>> children;
  for (const auto& c : host->children()) children.emplace_back(c.get());
  for (size_t i = children.size(); i-- > 0;) {
    engine::GameObject* child = children[i].Get();
    if (!child || !child->activeSelf()) continue;
    auto* view = child->GetComponent<BaseViewLogic>();
    if (view && view->OnBackPressed()) return true;
  }
  return false;
}

void ViewManager::OnBackPressed() {
  if (!backPressedActive) return;
  if (TestAdvertPanel::Showing()) return;  // a running advert holds the back key, as its window does on a phone
  // The flag is read again after the callback runs: the key goes on only if the callback answers
  // true and the mask is really down. With no callback set, a raised mask drops the key.
  if (touchMaskActive && !(backKeyOverTouchMask && backKeyOverTouchMask() && !touchMaskActive)) return;
  engine::Canvas* c = canvas.Get();
  // The canvas comes first, for views parented directly to it. Hosts are asked in this order until
  // one view takes the key; null hosts are skipped in SendKeyEvent.
  engine::GameObject* hosts[] = {c ? &c->gameObject() : nullptr, message.Get(), dialog.Get(),
                                 pop.Get(), normal.Get(), backGround.Get()};
  for (engine::GameObject* host : hosts)
    if (SendKeyEvent(host)) return;
}

// ---------------------------------------------------------------- asset counts

void ViewManager::RetainAsset(const ViewAsset& asset) {
  if (asset.empty() || IsStaticAsset(asset)) return;
  for (auto& [a, n] : assetCache) {
    if (a == asset) {
      ++n;
      return;
    }
  }
  assetCache.emplace_back(asset, 1);
}

void ViewManager::RetainAssetList(const std::vector<ViewAsset>& assets) {
  for (const ViewAsset& a : assets) RetainAsset(a);
}

// Two retains and two releases leave the entry at 0, and AssetCount gives 0. Only
// ReleaseUnusedAssets drops it, after which AssetCount gives -1. An unknown asset is ignored.
void ViewManager::ReleaseAsset(const ViewAsset& asset) {
  for (auto& [a, n] : assetCache) {
    if (a == asset) {
      if (n > 0) --n;
      return;
    }
  }
}

void ViewManager::ReleaseAssetList(const std::vector<ViewAsset>& assets) {
  for (const ViewAsset& a : assets) ReleaseAsset(a);
}

void ViewManager::ReleaseUnusedAssets() {
  std::erase_if(assetCache, [](const auto& e) { return e.second == 0; });
}

void ViewManager::CollectStaticAssets() {
  // The engine stand-in keeps no list of every picture it holds, so the static list holds what the
  // count table does not: here, nothing beyond a fresh start.
  staticAssetCache.clear();
}

bool ViewManager::IsStaticAsset(const ViewAsset& asset) const {
  return std::find(staticAssetCache.begin(), staticAssetCache.end(), asset) != staticAssetCache.end();
}

int ViewManager::AssetCount(const ViewAsset& asset) const {
  for (const auto& [a, n] : assetCache)
    if (a == asset) return n;
  return -1;
}

// ---------------------------------------------------------------- last view, town backdrop

void ViewManager::OpenLastView() {
  if (LastCloseViewName.empty()) return;
  std::string layerName = LastCloseViewLayer;
  // Turns a layer object's name into a table key: "NormalLayer" becomes "Normal", then "NORMAL". A
  // name that matches no entry opens in BACKGROUND.
  for (size_t at = layerName.find("Layer"); at != std::string::npos; at = layerName.find("Layer"))
    layerName.erase(at, 5);
  layerName = engine::Utf8::ToUpper(layerName);
  static const std::pair<const char*, ViewLayer> kNames[] = {
      {"BACKGROUND", ViewLayer::BACKGROUND}, {"NORMAL", ViewLayer::NORMAL}, {"DIALOG", ViewLayer::DIALOG},
      {"POP", ViewLayer::POP},               {"MESSAGE", ViewLayer::MESSAGE}, {"GAME", ViewLayer::GAME},
      {"Guide", ViewLayer::Guide}};
  ViewLayer layer = ViewLayer::BACKGROUND;
  for (const auto& [n, l] : kNames)
    if (layerName == n) layer = l;
  ShowView(LastCloseViewName, LastCloseViewData, layer, false, {});
}

void ViewManager::CreateMaskTownBackImage() {
  if (!IsFirstStoryDue(*ObjectManager::GetInstance().userDataModel)) return;
  engine::Canvas* c = canvas.Get();
  engine::GameObject* tpl = engine::Layout::Load(kBackImageTemplate);
  if (!c || !tpl) return;
  engine::GameObject& img = engine::Instantiate(*tpl, &c->transform(), false);
  img.set_name("MaskTownBackImage");
  // Placed after its siblings on the canvas so that it lies over the layers made earlier.
  img.SetAsLastSibling();
  MaskTownBackImage = &img;
}

void ViewManager::DeleteMaskTownBackImage() {
  if (engine::GameObject* img = MaskTownBackImage.Get()) engine::Destroy(img);
  // Clearing the handle makes a repeated delete do nothing.
  MaskTownBackImage = nullptr;
}

}  // namespace Orv
