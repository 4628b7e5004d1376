/*
 * Opens a view, closes it with or without an exit animation, and finds the sprites, textures and
 * curves it shows. OpenView links the view to a parent or pushes it on the view stack;
 * CloseViewAin ends in CloseView, which undoes that link, closes the sub-views and destroys the
 * object. closed_ makes the teardown run once, and exitMaskUp_ tells whether the view still has to
 * lower the touch mask. The picture setters share one path (name check, cache, load, retain,
 * assign), and what they retain stays in assetCache until it is released or the view closes.
 */
#include "ui/BaseViewLogic.h"

#include <algorithm>

#include "boot/res/AtlasAsset.h"
#include "core/EventManager.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "ui/AudioManager.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"
#include "ui/UserCurve.h"
#include "ui/ViewManager.h"

namespace Orv {
namespace {
// Searches from the start again after each cut, so repeated markers go too: "Shop(Clone)(Clone)"
// becomes "Shop".
std::string WithoutClone(std::string name) {
  static constexpr std::string_view kClone = "(Clone)";
  for (size_t at = name.find(kClone); at != std::string::npos; at = name.find(kClone))
    name.erase(at, kClone.size());
  return name;
}
}  // namespace

// ---------------------------------------------------------------- life cycle

void BaseViewLogic::OpenView(engine::GameObject* parent, BaseViewLogic* parentLogic) {
  // A sub-view needs both arguments; a parent object alone still makes a top-level view on the
  // stack. If the view is already in the parent's list, parentViewLogic is left as it was.
  if (parent && parentLogic) {
    isView = false;
    auto& list = parentLogic->subViewLogicList;
    if (std::find(list.begin(), list.end(), engine::Handle<BaseViewLogic>(this)) == list.end()) {
      list.emplace_back(this);
      parentViewLogic = parentLogic;
    }
  } else {
    isView = true;
    ViewManager::Instance().PushViewLogic(this);
  }
  AddEventListener(EventManager::EVENT_SET_LOCALIZATION, engine::Bind(this, &BaseViewLogic::SetLocalization));
  if (isPop) DispatchEvent(EventManager::EVENT_SHOW_POP, gameObject().name());
  OnEnter();
  // Comes after OnEnter, so the first fill can use what OnEnter has built, such as cells or
  // default data.
  SetLocalization(0, {});
}

void BaseViewLogic::RecordClose() {
  ViewManager& vm = ViewManager::Instance();
  vm.LastCloseViewData = viewData;
  vm.LastCloseViewName = WithoutClone(gameObject().name());
  engine::GameObject* parent = gameObject().parent();
  vm.LastCloseViewLayer = parent ? parent->name() : std::string();
}

void BaseViewLogic::OnExit() { RecordClose(); }

void BaseViewLogic::CloseView(bool isFromParent) {
  // A view is torn down once: a direct close during its exit animation must not repeat the count,
  // the events and the stack change when the animation's completion arrives.
  if (closed_) return;
  // Set before the hooks and events below run, so a close they trigger on this same view returns
  // at the check above.
  closed_ = true;
  const std::string name = gameObject().name();
  // Done here as well as in the base OnExit, so an override that leaves out the base call still
  // leaves a record.
  RecordClose();
  isPlayAnimation = true;
  OnExit();
  if (auto* counter = dynamic_cast<IBaseViewCounter*>(this)) {
    ViewManager::Instance().SetOpenViewIdx(-1);
    counter->CloseCountCallBack();
  }
  if (isPop) DispatchEvent(EventManager::EVENT_SHOW_POP, name);
  std::vector<engine::Handle<BaseViewLogic>> subs;
  // Emptying the member list first keeps the loop steady if closing a sub-view changes it. The
  // last attached closes first, and passing true skips the removal from the parent's list.
  subs.swap(subViewLogicList);
  for (size_t i = subs.size(); i-- > 0;)
    if (BaseViewLogic* sub = subs[i].Get()) sub->CloseView(true);
  if (!isFromParent) {
    if (BaseViewLogic* parent = parentViewLogic.Get()) {
      auto& list = parent->subViewLogicList;
      std::erase(list, engine::Handle<BaseViewLogic>(this));
    }
  }
  Clear();
  ReleaseAllAssets();
  if (isView) ViewManager::Instance().PopViewLogic(this);
  if (resLoader) resLoader->Dispose();
  EventManager::Instance().DispatchEvent(EventManager::EVENT_CLOSE_VIEW, name);
  TimeManager::Instance().ClearSchedule(this);
  // The object lives until the end of the frame. The completion in CloseViewAin relies on this: it
  // still writes exitMaskUp_ after CloseView returns.
  engine::Destroy(&gameObject());
  if (isView) {
    ViewManager::Instance().ReleaseUnusedAssets();
    AudioManager::Instance().Clear();
  }
}

void BaseViewLogic::CloseViewAin() { CloseViewAin({}, false); }

void BaseViewLogic::CloseViewAin(engine::Action onComplete, bool isFromParent) {
  auto* anim = dynamic_cast<IBaseViewAnimation*>(this);
  // Without an exit animation the teardown finishes within this call; OnBeforeHide is not run and
  // no mask goes up.
  if (!anim) {
    OnAfterHide();
    CloseView(isFromParent);
    return;
  }
  ViewManager& vm = ViewManager::Instance();
  // The mask blocks touches while the view leaves. The flag records who must lower it: the
  // completion below or, failing that, OnDestroy.
  vm.SetTouchMaskVisible(true);
  exitMaskUp_ = true;
  OnBeforeHide();
  isPlayAnimation = true;
  EventManager::Instance().DispatchEvent(EventManager::EVENT_CLOSE_VIEW_ANI_START, gameObject().name());
  // The mask falls last, so touches stay blocked through the teardown and onComplete. Clearing the
  // flag keeps OnDestroy from lowering the mask a second time.
  anim->ExitAnimation(engine::Action::Owned(this, "BaseViewLogic.ExitDone", [this, onComplete, isFromParent] {
    OnAfterHide();
    CloseView(isFromParent);
    onComplete();
    exitMaskUp_ = false;
    ViewManager::Instance().SetTouchMaskVisible(false);
  }));
}

void BaseViewLogic::OnDestroy() {
  isPlayAnimation = false;
  // A view destroyed in the middle of its exit animation never sees the completion that drops the
  // mask it raised; without this the whole screen would stay blocked.
  if (exitMaskUp_) {
    exitMaskUp_ = false;
    if (ViewManager::Exists()) ViewManager::Instance().SetTouchMaskVisible(false);
  }
}

bool BaseViewLogic::OnBackPressed() {
  if (!isBackPressed) return false;
  // While a motion or the teardown is under way nothing closes, yet the key still counts as used.
  if (!isPlayAnimation) BackKeyClose();
  return true;
}

void BaseViewLogic::SetViewVisible(bool visible) {
  gameObject().SetActive(visible);
  isHide = !visible;
}

void BaseViewLogic::SetParentLogic(BaseViewLogic* parent) {
  // A null parent leaves the present link alone. Unlike OpenView, this sets parentViewLogic even
  // when the view is already listed, and it does not touch isView.
  if (!parent) return;
  auto& list = parent->subViewLogicList;
  if (std::find(list.begin(), list.end(), engine::Handle<BaseViewLogic>(this)) == list.end()) list.emplace_back(this);
  parentViewLogic = parent;
}

void BaseViewLogic::ShowView(const std::string& viewName) {
  ViewManager::Instance().ShowView(viewName, nullptr, ViewManager::ViewLayer::NORMAL, false, {});
}

// ---------------------------------------------------------------- assets

void BaseViewLogic::RetainAsset(const ViewAsset& asset) {
  // A repeated asset is stored once, so a single ReleaseAsset lets go of it however often it was
  // retained.
  if (asset.empty()) return;
  if (std::find(assetCache.begin(), assetCache.end(), asset) == assetCache.end()) assetCache.push_back(asset);
}

void BaseViewLogic::ReleaseAsset(const ViewAsset& asset) { std::erase(assetCache, asset); }

// Strips the folders and the last extension: "ui/icons/coin.png" gives "coin". A name without a
// slash comes back whole, so "coin.png" keeps its extension.
std::string BaseViewLogic::BareName(const std::string& name) {
  if (name.find('/') == std::string::npos) return name;
  std::string file = name.substr(name.rfind('/') + 1);
  size_t dot = file.rfind('.');
  return dot == std::string::npos ? file : file.substr(0, dot);
}

ResLoader& BaseViewLogic::EnsureLoader() {
  if (!resLoader) resLoader = std::make_unique<ResLoader>();
  return *resLoader;
}

const AtlasAsset* BaseViewLogic::LoadSpriteAtlas(const std::string& path) {
  const AtlasAsset* atlas = Load<AtlasAsset>(path);
  RetainAsset(atlas);
  return atlas;
}

const engine::Texture2D* BaseViewLogic::LoadTexture(const std::string& path) {
  const engine::Texture2D* tex = Load<engine::Texture2D>(path);
  RetainAsset(tex);
  return tex;
}

engine::Sprite BaseViewLogic::GetSpriteFromCache(const std::string& spriteName) const {
  for (const ViewAsset& a : assetCache)
    if (a.kind() == ViewAsset::Kind::Sprite && a.sprite().name() == spriteName) return a.sprite();
  return {};
}

engine::Sprite BaseViewLogic::FindAtlasSprite(const std::string& spriteName, const std::string& atlasPath,
                                              bool useCache) {
  // The cache matches by sprite name alone, so a sprite of the same name from another atlas is a
  // hit unless useCache is false.
  if (useCache)
    if (engine::Sprite cached = GetSpriteFromCache(spriteName)) return cached;
  const AtlasAsset* atlas = LoadSpriteAtlas(atlasPath);
  if (!atlas) return {};
  // The atlas registers the sprite under the name asked for, which is the renaming the cache relies on.
  engine::Sprite sprite = atlas->GetSprite(spriteName);
  RetainAsset(sprite);
  return sprite;
}

engine::Sprite BaseViewLogic::FindTextureSprite(const std::string& spritePath, bool useCache) {
  if (useCache)
    if (engine::Sprite cached = GetSpriteFromCache(spritePath)) return cached;
  const engine::Texture2D* tex = LoadTexture(spritePath);
  if (!tex) return {};
  // Wraps the whole picture as one sprite: a 200 by 100 texture gets the rectangle 0, 0, 200, 100
  // and a centred pivot. It is registered under the full path, which is the name the cache and the
  // setters compare on the next request.
  engine::SpriteInfo info;
  info.width = tex->width;
  info.height = tex->height;
  info.pivot = {0.5f, 0.5f};
  info.texture = BareName(spritePath);
  info.textureRect = engine::Rect{0, 0, static_cast<float>(tex->width), static_cast<float>(tex->height)};
  engine::SpriteCatalog::Register(spritePath, info);
  engine::Sprite sprite(spritePath);
  RetainAsset(sprite);
  return sprite;
}

engine::Sprite BaseViewLogic::SetImageSprite(engine::Image* target, const std::string& spriteName,
                                             const std::string& atlasPath, bool useCache) {
  if (!target) return {};
  // A target already showing this name is left alone, its size included. If the lookup below
  // fails, the old picture stays.
  if (target->sprite && target->sprite.name() == spriteName) return target->sprite;
  engine::Sprite sprite = FindAtlasSprite(spriteName, atlasPath, useCache);
  if (!sprite) return {};
  target->sprite = {};
  target->sprite = sprite;
  target->SetNativeSize();
  return sprite;
}

engine::Sprite BaseViewLogic::SetImageTexture(engine::Image* target, const std::string& spritePath, bool useCache) {
  if (!target) return {};
  if (target->sprite && target->sprite.name() == spritePath) return target->sprite;
  engine::Sprite sprite = FindTextureSprite(spritePath, useCache);
  if (!sprite) return {};
  target->sprite = {};
  target->sprite = sprite;
  target->SetNativeSize();
  return sprite;
}

engine::Sprite BaseViewLogic::SetSpriteRenderSprite(engine::SpriteRenderer* target, const std::string& spriteName,
                                                    const std::string& atlasPath, bool useCache) {
  if (!target) return {};
  if (target->sprite && target->sprite.name() == spriteName) return target->sprite;
  engine::Sprite sprite = FindAtlasSprite(spriteName, atlasPath, useCache);
  if (!sprite) {
    engine::Debug::LogError("not found sprite : " + spriteName);
    return {};
  }
  target->sprite = {};
  target->sprite = sprite;
  return sprite;
}

engine::Sprite BaseViewLogic::SetSpriteRenderTexture(engine::SpriteRenderer* target, const std::string& spritePath,
                                                     bool useCache) {
  if (!target) return {};
  if (target->sprite && target->sprite.name() == spritePath) return target->sprite;
  engine::Sprite sprite = FindTextureSprite(spritePath, useCache);
  if (!sprite) return {};
  target->sprite = {};
  target->sprite = sprite;
  return sprite;
}

// ---------------------------------------------------------------- curves and clones

engine::AnimationCurve BaseViewLogic::UserCurve(const std::string& name) {
  if (engine::GameObject* child = gameObject().Find(name))
    if (auto* holder = child->GetComponent<::Orv::UserCurve>()) return holder->curve;
  if (engine::GameObject* tpl = Load<engine::GameObject>(name)) {
    engine::GameObject& inst = engine::Instantiate(*tpl);
    auto* holder = inst.GetComponent<::Orv::UserCurve>();
    // A template with a usable curve is kept as a child under the requested name, so the next call
    // finds it in the view without a load. Otherwise the instance goes at once and the curve
    // returned is empty.
    if (holder && holder->curve.length() > 0) {
      inst.SetParent(&gameObject(), false);
      inst.set_name(name);
      return holder->curve;
    }
    engine::DestroyImmediate(&inst);
  }
  return {};
}

engine::GameObject* BaseViewLogic::CloneGamemObject(const engine::GameObject& original, engine::Transform* parent,
                                                    engine::Vector3 localPosition) {
  engine::GameObject& copy = engine::Instantiate(original, parent, false);
  copy.transform().set_localPosition(localPosition);
  copy.transform().set_localScale(engine::Vector3::one());
  return &copy;
}

}  // namespace Orv
