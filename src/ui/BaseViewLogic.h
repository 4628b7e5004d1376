#pragma once
// Base of every screen, pop-up, sub-view and list cell. A scene component with the event-bus and timer
// ownership of EventTarget: everything the view registered goes when it closes.
//
// Life cycle (the view manager drives the opening): instantiated from its layout, OpenView (attach as a
// top-level view on the view stack or as a sub-view of a parent view, register for language changes,
// OnEnter, SetLocalization(0)), shown (OnBeforeShow, enter animation, OnAfterShow), hidden and shown by
// SetViewVisible or the cover rule, closed (CloseViewAin with the exit animation, or CloseView at once)
// and destroyed at the end of that frame. Sub-views close with their parent, before the parent's own
// listeners and assets go.
//
// A view class names its layout with YELVO_PREFAB_PATH and implements IBaseViewAnimation for enter and
// exit motions and IBaseViewCounter to be counted while open. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "boot/res/ResLoader.h"
#include "core/EventTarget.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/scene/Callback.h"
#include "engine/scene/GameObject.h"
#include "ui/PrefabPath.h"
#include "ui/ViewAsset.h"
#include "ui/ViewData.h"

class AtlasAsset;
namespace engine {
class Image;
class SpriteRenderer;
class Texture2D;
}  // namespace engine

namespace Orv {

class BaseViewLogic : public EventTarget {
 public:
  // The base names no layout; view classes declare theirs with YELVO_PREFAB_PATH.
  static const PrefabPath* GetPrefabPath() { return nullptr; }

  // ---- set per view in its layout
  bool isBackground = false;   // stays active while covered by a full-scene view
  bool isShowBanner = false;   // carried; the framework does not read it
  bool isAutoRelease = true;   // carried; the framework does not read it
  bool isFullScene = true;     // hides the views below it on the view stack
  bool isPop = false;          // EVENT_SHOW_POP when it opens and when it closes
  bool isBackPressed = false;  // the base back-key handling closes the view

  // ---- set by the framework
  bool isView = false;  // a top-level view on the view stack (false for a sub-view)
  bool isHide = false;  // hidden with SetViewVisible; the cover rule keeps it inactive
  // A full-scene view still coming in unseen (a pop-up that opened by itself in the player's first moment
  // of it) leaves the views beneath it up until it is seen: the player is still at work on them.
  bool coverHeld = false;
  std::unique_ptr<ResLoader> resLoader;
  std::shared_ptr<ViewData> viewData;
  engine::Handle<BaseViewLogic> parentViewLogic;
  std::vector<ViewAsset> assetCache;
  std::vector<engine::Handle<BaseViewLogic>> subViewLogicList;
  bool isPlayAnimation = false;  // an enter or exit animation or the teardown is under way

  // ---- life cycle
  // Attaches the view (a sub-view when both are given) and runs the opening hooks.
  void OpenView(engine::GameObject* parent, BaseViewLogic* parentLogic);
  // Tears the view down at once.
  virtual void CloseView(bool isFromParent = false);
  virtual void OnEnter() {}
  virtual void OnExit();
  // The language-change listener (tag EVENT_SET_LOCALIZATION) and the first fill (tag 0, no data).
  virtual void SetLocalization(int tag, const engine::EventData& data) {
    (void)tag;
    (void)data;
  }
  // True when the key was used; the base closes views with isBackPressed (BackKeyClose, unless a motion
  // plays) and leaves the key to others for the rest.
  virtual bool OnBackPressed();
  // The close the base back-key handling runs: the exit animation. A view whose own close button does
  // more (runs its callbacks, hands something out) runs that instead.
  virtual void BackKeyClose() { CloseViewAin(); }
  virtual void OnBeforeShow() {}
  virtual void OnAfterShow() {}
  virtual void OnBeforeHide() {}
  virtual void OnAfterHide() {}

  // Closes with the exit animation when the view has one; onComplete belongs to the animation and
  // is not called by a close without one.
  void CloseViewAin();
  void CloseViewAin(engine::Action onComplete, bool isFromParent);

  void SetViewVisible(bool visible);
  void SetParentLogic(BaseViewLogic* parent);
  // Opens another view by layout name in NORMAL, without animation and without data.
  void ShowView(const std::string& viewName);

  // ---- assets
  void RetainAsset(const ViewAsset& asset);
  void ReleaseAsset(const ViewAsset& asset);
  void ReleaseAllAssets() { assetCache.clear(); }
  // Through the view's own loader (made on first use); a name with folders loads by its bare file name.
  template <class T>
  T* Load(const std::string& name) {
    return EnsureLoader().LoadSync<T>(BareName(name));
  }
  const AtlasAsset* LoadSpriteAtlas(const std::string& path);
  const engine::Texture2D* LoadTexture(const std::string& path);
  // The first sprite of that name in the asset list; none when there is none.
  engine::Sprite GetSpriteFromCache(const std::string& spriteName) const;
  engine::Sprite SetImageSprite(engine::Image* target, const std::string& spriteName, const std::string& atlasPath,
                                bool useCache = true);
  engine::Sprite SetImageTexture(engine::Image* target, const std::string& spritePath, bool useCache = true);
  engine::Sprite SetSpriteRenderSprite(engine::SpriteRenderer* target, const std::string& spriteName,
                                       const std::string& atlasPath, bool useCache = true);
  engine::Sprite SetSpriteRenderTexture(engine::SpriteRenderer* target, const std::string& spritePath,
                                        bool useCache = true);

  // A curve stored with the view (a child carrying a UserCurve of that name) or in a curve template.
  engine::AnimationCurve UserCurve(const std::string& name);
  // A copy of the template under `parent` at `localPosition`, scale 1.
  engine::GameObject* CloneGamemObject(const engine::GameObject& original, engine::Transform* parent,
                                       engine::Vector3 localPosition);

  // Data of the view's own class, or null (views then make a default one).
  template <class T>
  std::shared_ptr<T> GetViewData() const {
    return std::dynamic_pointer_cast<T>(viewData);
  }
  // Whether the teardown has run (a second one does nothing).
  bool IsClosed() const { return closed_; }
  // Whether its exit animation is playing: it is going away and takes no press.
  bool IsLeaving() const { return exitMaskUp_; }

  YELVO_FIELDS(BaseViewLogic, EventTarget, isBackground, isShowBanner, isAutoRelease, isFullScene, isPop,
               isBackPressed)

 protected:
  void OnDestroy() override;

 private:
  static std::string BareName(const std::string& name);
  ResLoader& EnsureLoader();
  void RecordClose();
  // Finds or loads the sprite: the cache, then the atlas (or picture); retains what it loads.
  engine::Sprite FindAtlasSprite(const std::string& spriteName, const std::string& atlasPath, bool useCache);
  engine::Sprite FindTextureSprite(const std::string& spritePath, bool useCache);

  bool closed_ = false;
  bool exitMaskUp_ = false;  // the exit animation raised the touch mask and has not dropped it yet
};

}  // namespace Orv
