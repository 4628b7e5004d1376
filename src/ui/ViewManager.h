#pragma once
// The one service through which every screen, pop-up and sub-view opens. It builds the UI layers under
// the main canvas, loads a view's layout by name and instantiates it into a layer, keeps the stack of
// open top-level views and applies the cover rule after every change, counts the open counted views
// that hold back the home pop-up queue, keeps the asset count table, owns the full-screen touch mask
// (one flag: a single hide removes it whatever number of shows came before) and routes the back key to
// the topmost view that wants it.
//
// InitViewManager runs once per scene start; the stack, the count, the switches and the last-closed
// record live as long as the instance. Main thread only; reached through Instance()/GetInstance().
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Callback.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "ui/BaseViewLogic.h"
#include "ui/ViewAsset.h"
#include "ui/ViewData.h"

namespace Orv {

class ViewManager {
 public:
  enum class ViewLayer : int { BACKGROUND = 0, NORMAL = 1, DIALOG = 2, POP = 3, MESSAGE = 4, GAME = 5, Guide = 6 };

  static ViewManager& Instance();
  static ViewManager& GetInstance() { return Instance(); }
  static bool Exists();

  // Builds the canvas children (the layers and the touch mask) and hides the mask.
  void InitViewManager(engine::Canvas* canvas, engine::GameObject* gameLayer);

  // Opens a top-level view of class T from T's layout. Null when nothing opened. onComplete runs only
  // after an enter animation.
  template <class T>
  engine::GameObject* ShowView(std::shared_ptr<ViewData> data = nullptr, ViewLayer layer = ViewLayer::NORMAL,
                               bool animate = false, engine::Action onComplete = {});
  engine::GameObject* ShowView(const std::string& viewName, std::shared_ptr<ViewData> data = nullptr,
                               ViewLayer layer = ViewLayer::NORMAL, bool animate = false,
                               engine::Action onComplete = {});
  // Opens a sub-view of class T under `parent` (a top-level view when parentLogic is null).
  template <class T>
  engine::GameObject* ShowItem(std::shared_ptr<ViewData> data, engine::GameObject* parent, BaseViewLogic* parentLogic,
                               bool animate = false, engine::Action onComplete = {});
  engine::GameObject* ShowItem(const std::string& prefabPath, std::shared_ptr<ViewData> data,
                               engine::GameObject* parent, BaseViewLogic* parentLogic, bool animate = false,
                               engine::Action onComplete = {});

  // With the exit animation when isAin; nothing when the object or its view is missing.
  void CloseView(engine::GameObject* viewObj, bool isAin);
  // Closes every stacked view at once: no exit animations, no completion callbacks.
  void CloseAllView();

  void PushViewLogic(BaseViewLogic* view);
  void PopViewLogic(BaseViewLogic* view);
  const std::vector<engine::Handle<BaseViewLogic>>& GetViewLogicList() const { return viewLogicList; }
  // Walks the stack from the top: everything down to and including the first full-scene view is
  // shown (unless hidden with isHide); below it only background views stay active.
  void ResetViewListState();
  // Called after each run of the cover rule (every change of the stack), while its owner lives.
  void AddViewListListener(engine::Action listener);
  // A window stands over the view: an open, active view on the message layer (a question), or one pushed
  // after it on its own layer or a higher one. Toasts never cover.
  bool IsCovered(const BaseViewLogic& view) const;

  int GetOpenViewIdx() const { return openViewIdx; }
  // Adds delta, never going below 0.
  void SetOpenViewIdx(int delta);

  void SetTouchMaskVisible(bool isVisible);
  bool GetTouchMaskVisible() const;
  // The full-screen blocker itself (null before InitViewManager).
  engine::GameObject* GetTouchMaskObject() const { return touchMask.Get(); }
  void SetCanTouchMaskOff(bool on) { canTouchMaskOff = on; }
  void SetBackPressedActive(bool on) { backPressedActive = on; }
  // The back key is dropped while the touch mask is up; a wait behind the mask that the key may end
  // (it hides the mask and answers true) names itself here, and the key then goes on as usual.
  void SetBackKeyOverTouchMask(std::function<bool()> endsTheWait) { backKeyOverTouchMask = std::move(endsTheWait); }
  void OnBackPressed();

  void RetainAsset(const ViewAsset& asset);
  void RetainAssetList(const std::vector<ViewAsset>& assets);
  void ReleaseAsset(const ViewAsset& asset);
  void ReleaseAssetList(const std::vector<ViewAsset>& assets);
  void ReleaseUnusedAssets();
  void CollectStaticAssets();
  bool IsStaticAsset(const ViewAsset& asset) const;
  // -1 when the table does not hold the asset.
  int AssetCount(const ViewAsset& asset) const;

  void OpenLastView();
  void CreateMaskTownBackImage();
  void DeleteMaskTownBackImage();

  // The host object of a layer (null for GAME without a game layer, Guide without a tutorial layer).
  engine::GameObject* LayerHost(ViewLayer layer) const;

  engine::Handle<engine::Canvas> canvas;
  engine::Handle<engine::GameObject> backGround, normal, pop, dialog, message;
  engine::Handle<engine::GameObject> touchMask;
  engine::Handle<engine::GameObject> gameLayer;
  std::vector<engine::Handle<BaseViewLogic>> viewLogicList;  // bottom first
  std::vector<engine::Action> viewListListeners;
  std::vector<std::pair<ViewAsset, int>> assetCache;
  std::vector<ViewAsset> staticAssetCache;
  bool canTouchMaskOff = true;
  bool backPressedActive = true;
  bool touchMaskActive = false;
  std::function<bool()> backKeyOverTouchMask;
  std::shared_ptr<ViewData> LastCloseViewData;
  std::string LastCloseViewLayer;
  std::string LastCloseViewName;
  int openViewIdx = 0;
  engine::Handle<engine::GameObject> MaskTownBackImage;

  static constexpr const char* kPanelTemplate = "Prefab/UserTivra/PanelStretchStretch";
  static constexpr const char* kBackImageTemplate = "Prefab/UserTivra/BackImage";
  static constexpr const char* kTouchMaskTemplate = "Prefab/UserTivra/TouchMaskPanel";

 private:
  // The generic ShowView after the prefab path: the debug story runner may refuse the view.
  engine::GameObject* ShowViewChecked(const std::string& viewName, std::shared_ptr<ViewData> data, ViewLayer layer,
                                      bool animate, engine::Action onComplete);
  // The view layout of that name (the asset tables map it to its file) through the loader; null when
  // there is none.
  static engine::GameObject* LoadViewPrefab(ResLoader& loader, const std::string& name);
  void AddViewToLayer(engine::GameObject& instance, ViewLayer layer);
  // Offers the key to the host's active direct children carrying a view, topmost first.
  bool SendKeyEvent(engine::GameObject* host);
  engine::GameObject* MakeLayer(const char* templatePath, const std::string& name);
  // Runs the enter animation of a just-opened view, or OnAfterShow at once; true when animating.
  bool StartShow(BaseViewLogic& view, const std::string& viewName, bool animate, engine::Action onComplete,
                 bool announce);
};

template <class T>
engine::GameObject* ViewManager::ShowView(std::shared_ptr<ViewData> data, ViewLayer layer, bool animate,
                                          engine::Action onComplete) {
  const PrefabPath* path = T::GetPrefabPath();
  if (!path) {
    engine::Debug::LogError("not found prefab path");
    return nullptr;
  }
  return ShowViewChecked(path->filePath, std::move(data), layer, animate, std::move(onComplete));
}

template <class T>
engine::GameObject* ViewManager::ShowItem(std::shared_ptr<ViewData> data, engine::GameObject* parent,
                                          BaseViewLogic* parentLogic, bool animate, engine::Action onComplete) {
  const PrefabPath* path = T::GetPrefabPath();
  if (!path) {
    engine::Debug::LogError("not found prefab path");
    return nullptr;
  }
  return ShowItem(path->filePath, std::move(data), parent, parentLogic, animate, std::move(onComplete));
}

}  // namespace Orv
