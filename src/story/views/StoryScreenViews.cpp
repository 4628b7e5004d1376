/*
 * Runs three story views: a curtain that fades or closes an iris over the scene, a holder for one
 * UI animation at a time, and a holder for effects that drops them once they finish. Each view
 * registers itself in a file-level handle in Awake and gives it up in OnDestroy, and
 * PlaceStoryScreenViews uses that handle to avoid placing a view twice. Curtain plays are tween
 * sequences targeted at the view, so a new play first kills the running one, and their callbacks
 * reach the view through a handle. Animations and effects are built from layouts looked up by name
 * in the story's folders.
 */
#include "story/views/StoryScreenViews.h"

#include <memory>

#include "characters/CharacterBase.h"
#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "core/IStoryEffectItem.h"
#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "core/UserEventType.h"
#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/text/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpotlightShader.h"
#include "engine/scene/Layout.h"
#include "engine/render/LayerMask.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "story/VxStoryManager.h"
#include "story/VxStoryModel.h"
#include "story/views/StoryTools.h"
#include "ui/ViewManager.h"

namespace {

engine::Handle<CurtainViewLogic> g_curtain;
engine::Handle<AnimationViewLogic> g_animation;
engine::Handle<EffectViewLogic> g_effect;

// Trims the six decimals of std::to_string for the trace: 0.9 gives "0.900000" and then "0.9",
// while 10 gives "10.000000", "10." and then "10". The point stops the trim, so zeros of the whole
// part survive.
std::string Num(float v) {
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

void Show(engine::Component* c, bool on) {
  if (c) c->gameObject().SetActive(on);
}

void SetAlpha(engine::Image* image, float a) {
  if (!image) return;
  image->color.a = a;
}

// A story layout by name under the folders the story's art lives in; null (quietly) when none has it.
engine::GameObject* FindTemplate(const std::string& name, std::initializer_list<const char*> folders) {
  if (name.empty()) return nullptr;
  // The folders are tried in order and the first layout that loads wins; one that exists but fails
  // to load falls through to the next folder.
  for (const char* folder : folders) {
    const std::string path = std::string(folder) + name;
    // Asked before loading, with and without the extension, so that a miss stays quiet and the
    // caller decides whether to log it.
    if (engine::Assets::Exists("text", path + ".json") || engine::Assets::Exists("text", path))
      if (engine::GameObject* tpl = engine::Layout::Load(path)) return tpl;
  }
  return nullptr;
}

// The town's rendering set-up for an effect: its layer, drawn over the town, played once.
void PrepareEffect(engine::GameObject& obj) {
  const int layer = engine::LayerMask::NameToLayer("TownView");
  std::vector<engine::Transform*> stack{&obj.transform()};
  // Walks the object and its descendants with an explicit stack; the visiting order does not
  // matter, since each node gets the same settings.
  while (!stack.empty()) {
    engine::Transform* t = stack.back();
    stack.pop_back();
    // A negative index means the layer name is unknown; the objects then keep the layer they have.
    if (layer >= 0) t->gameObject().set_layer(layer);
    for (const auto& c : t->gameObject().components()) {
      if (auto* r = dynamic_cast<engine::Renderer*>(c.get())) r->sortingOrder = 100;
      // A looping system would stay alive, Finished would never report true, and Update would
      // never remove the effect.
      if (auto* p = dynamic_cast<engine::ParticleSystem*>(c.get())) p->loop = false;
    }
    for (const auto& child : t->gameObject().children()) stack.push_back(&child->transform());
  }
}

// True once no particle system is alive and no animation plays. An object with neither counts as
// finished at once, so Update may remove it the first time it looks.
bool Finished(const engine::GameObject& obj) {
  std::vector<engine::ParticleSystem*> systems;
  obj.GetComponentsInChildren(systems, false);
  for (const engine::ParticleSystem* p : systems)
    if (p->IsAlive(false)) return false;
  std::vector<engine::Animation*> animations;
  obj.GetComponentsInChildren(animations, false);
  for (const engine::Animation* a : animations)
    if (a->isPlaying()) return false;
  return true;
}

template <class T>
void PlaceView(engine::GameObject* layer, const char* name, bool hidden) {
  // Current() is filled by the view's Awake, so calling this again while the view lives does
  // nothing.
  if (T::Current() || !layer) return;
  // Placed, not opened: they stay off the view stack, so they never count as an open view, take the
  // back key or wait in the pop-up queue.
  engine::GameObject* opened = nullptr;
  // A layout counts only if it carries the view component; otherwise a bare object with just that
  // component is made.
  if (engine::GameObject* tpl = FindTemplate(name, {"Prefab/Story/"}); tpl && tpl->GetComponent<T>()) {
    opened = &engine::Instantiate(*tpl, &layer->transform(), false);
    opened->set_name(name);
    opened->SetActive(true);
  } else {
    opened = &engine::GameObject::Create(name, &layer->transform(), true);
    opened->AddComponent<T>();
  }
  // Called by hand, because the view does not go through ViewManager's opening.
  if (auto* view = opened->GetComponent<T>()) view->OnEnter();
  if (hidden) opened->SetActive(false);
}

}  // namespace

// ---- curtain

CurtainViewLogic* CurtainViewLogic::Current() { return g_curtain.Get(); }
void CurtainViewLogic::Awake() { g_curtain = engine::Handle<CurtainViewLogic>(this); }
void CurtainViewLogic::OnDestroy() {
  // Compared first, so that an older view destroyed late does not wipe the handle of a newer one.
  if (g_curtain.Get() == this) g_curtain = {};
  engine::tween::Kill(*this);
  Orv::BaseViewLogic::OnDestroy();
}

void CurtainViewLogic::OnEnter() {
  InitCurtain();
  Show(curtain.Get(), false);
}

void CurtainViewLogic::SetSilder(float size) {
  silder_ = size;
  // The size goes to the material property named by sliderText, or to "_Silder" when that is
  // empty. The value is remembered even when there is no image.
  if (engine::Image* bg = black_bg.Get()) bg->material()->SetFloat(sliderText.empty() ? "_Silder" : sliderText, size);
}

void CurtainViewLogic::SetCenter(engine::Vector2 center) {
  center_ = center;
  if (engine::Image* bg = black_bg.Get()) bg->material()->SetVector("_Center", {center.x, center.y, 0, 0});
}

void CurtainViewLogic::ShowSelf(bool on) {
  // Measured again at each showing, so a screen or layer whose size changed while the view was
  // hidden is still covered.
  if (on) CoverScreen();
  gameObject().SetActive(on);
}

void CurtainViewLogic::CoverScreen() {
  // The pop-up layer stops short of the banner strip and the safe area; a transition covers the whole
  // screen, so the view takes the root canvas's rectangle in its parent's space.
  engine::RectTransform* rt = gameObject().rectTransform();
  const engine::GameObject* parent = gameObject().parent();
  const engine::RectTransform* parentRt = parent ? parent->rectTransform() : nullptr;
  const engine::Canvas* canvas = parent ? parent->GetComponentInParent<engine::Canvas>() : nullptr;
  const engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
  const engine::RectTransform* rootRt = root ? root->gameObject().rectTransform() : nullptr;
  // With the root canvas as direct parent the rectangle is left as the layout has it; the same
  // happens when a rect or canvas is not found.
  if (!rt || !parentRt || !rootRt || rootRt == parentRt) return;
  engine::Vector3 corners[4];
  rootRt->GetWorldCorners(corners);
  const engine::Matrix4x4 toParent = parent->transform().worldToLocalMatrix();
  // Corner 0 is the lower left and corner 2 the upper right, both turned into the parent's space
  // so that they compare with its rect.
  const engine::Vector3 lo = toParent.MultiplyPoint(corners[0]), hi = toParent.MultiplyPoint(corners[2]);
  const engine::Rect area = parentRt->rect();
  rt->set_anchorMin({0, 0});
  rt->set_anchorMax({1, 1});
  // With the anchors stretched, offsets are distances from the parent's edges. If the parent spans
  // y from -900 to 860 and the root from -960 to 960, the offsets are -60 below and 100 above, so
  // the view reaches past its parent on both sides.
  rt->set_offsetMin({lo.x - area.xMin(), lo.y - area.yMin()});
  rt->set_offsetMax({hi.x - area.xMax(), hi.y - area.yMax()});
}

void CurtainViewLogic::SetIrisTakesTaps(bool takes) {
  if (engine::Image* bg = black_bg.Get()) bg->raycastTarget = takes;
}

void CurtainViewLogic::SetFadeTakesTaps(bool takes) {
  if (engine::Image* black = curtain.Get()) black->raycastTarget = takes;
}

// Hides nothing and stops no tween. The next fade makes both images take taps again, the next iris
// only its own.
void CurtainViewLogic::LetTapsThrough() {
  SetIrisTakesTaps(false);
  SetFadeTakesTaps(false);
}

void CurtainViewLogic::InitCurtain() {
  // The iris material is this view's own, so an opening here never shapes another image; the
  // renderer draws its opening from "_Center" and "_Silder".
  if (engine::Image* bg = black_bg.Get()) {
    // Copied from the current material before the shader is changed, so other users of that
    // material keep theirs.
    auto own = std::make_shared<engine::Material>(*bg->material());
    own->set_shader(engine::Shader::Register(engine::spotlight::kIrisShader));
    bg->set_material(own);
  }
  irisLeftShown_ = false;
  SetIrisTakesTaps(true);
  SetFadeTakesTaps(true);
  // Must follow the material swap above, since size and centre are written into whichever material
  // the image has now.
  SetSilder(kOpenSize);
  SetCenter({0, 0});
  Show(title.Get(), false);
  ShowSelf(false);
}

void CurtainViewLogic::CloseLeftIris() {
  // Set only by an iris play without an end call; a fade or an iris that hides itself is left to
  // run.
  if (!irisLeftShown_) return;
  // The iris may still be moving; without this its tween would go on writing the size after the
  // reset.
  engine::tween::Kill(*this);
  InitCurtain();
}

// Plays a timed curtain and raises END_STORY_PLAY_CURTAIN on the way. DOFADE fades the story's
// characters and leaves the black image clear; the other types fade the screen to black and back.
// Without a black image it returns early, and the event is not raised.
void CurtainViewLogic::PlayCurtain(CurtainType type) {
  Orv::CallTrace::Record("CurtainViewLogic.PlayCurtain " + std::to_string(static_cast<int>(type)));
  engine::Image* black = curtain.Get();
  if (!black) return;
  irisLeftShown_ = false;
  std::vector<int32_t> characters;
  // A copy of the ids, left empty when there is no story model; DOFADE then just waits and raises
  // the event.
  if (VxStoryModel* model = ObjectManager::GetInstance().vxStoryModel.get()) characters = model->CharacterIDList;
  ShowSelf(true);
  Show(black, true);
  Show(title.Get(), false);
  SetAlpha(black, 0);
  SetIrisTakesTaps(true);
  SetFadeTakesTaps(true);
  // Stops the earlier play, whose hide step would otherwise switch the view off in the middle of
  // this one.
  engine::tween::Kill(*this);
  const engine::Handle<CurtainViewLogic> self(this);
  auto raise = [] { Orv::EventManager::Instance().DispatchEvent(UserEventType::END_STORY_PLAY_CURTAIN); };
  // Goes through the handle, because the callback runs later, when the view may be gone.
  auto hide = [self] {
    if (CurtainViewLogic* view = self.Get()) {
      Show(view->curtain.Get(), false);
      view->ShowSelf(false);
    }
  };
  auto& seq = engine::tween::NewSequence();
  // The target is what lets Kill(*this) find the sequence; the link ties it to the object's life.
  seq.SetTarget(this).SetLink(&gameObject());
  if (type == CurtainType::DOFADE) {
    for (int32_t id : characters) {
      CharacterBase* cha = VxStoryManager::Instance().GetCharacter(id, "", CharacterUseType::NONE);
      if (!cha) continue;
      cha->SetOpa_Tween(0, 0.9f);
    }
    // The event comes at 0.7 s, before the characters' 0.9 s are over. It is raised before the
    // view hides.
    seq.InsertCallback(0.7f, [raise, hide] {
      raise();
      hide();
    });
    return;
  }
  const engine::Handle<engine::Image> img(black);
  auto fadeTo = [img](float to, float seconds) -> engine::tween::Tween& {
    // The tween reads and writes the alpha through the handle, so an image that goes midway reads
    // as 0 and is no longer written.
    return engine::tween::To([img] { return img.Get() ? img->color.a : 0.0f; },
                             [img](float a) { SetAlpha(img.Get(), a); }, to, seconds);
  };
  seq.Append(fadeTo(1, 0.9f));
  // Raised at 0.9 s, when the screen is fully black, so a scene change made on the event is
  // covered. Black holds for 0.4 s and clears in 0.5 s, and the view hides at 1.8 s.
  seq.AppendCallback(raise);
  seq.AppendInterval(0.4f);
  seq.Append(fadeTo(0, 0.5f));
  seq.AppendCallback(hide);
}

// Closes the iris from scope to 0, shows the text for waitTime, then opens back to scope. With
// times 0.5, 1 and 0.5 the text shows from 0.5 s to 1.5 s and the iris is open again at 2 s. An
// end call decides what follows: with one the view hides and calls it, without one the view stays
// shown until CloseLeftIris or another play.
void CurtainViewLogic::PlayCurtain(float firstTime, float waitTime, float secondTime, const std::string& text,
                                   engine::Vector3 position, float scope, std::function<void()> endCall) {
  Orv::CallTrace::Record("CurtainViewLogic.PlayCurtain " + Num(firstTime) + " " + Num(waitTime) + " " +
                         Num(secondTime) + " " + text + " " + Num(position.x) + "," + Num(position.y) + " " +
                         Num(scope));
  ShowSelf(true);
  // The opening's centre: the scene point as the story camera sees it, on the UI canvas.
  engine::Vector2 center{};
  engine::GameObject* canvasObj = engine::GameObject::FindGlobal("Canvas");
  engine::GameObject* uiCameraObj = engine::GameObject::FindGlobal("UICamera");
  const engine::Camera* storyCamera = VxStoryManager::Instance().GetCameraSelf();
  const engine::Camera* uiCamera = uiCameraObj ? uiCameraObj->GetComponent<engine::Camera>() : nullptr;
  // If the canvas or the story camera is missing, or the point lies outside the canvas, the centre
  // stays at (0, 0).
  if (canvasObj && canvasObj->rectTransform() && storyCamera) {
    const engine::RectTransform& rect = *canvasObj->rectTransform();
    // Two cameras take part: the story camera turns the scene point into a screen point, and the
    // UI camera turns that into a point on the canvas.
    const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(storyCamera, position);
    engine::Vector2 local{};
    if (engine::RectTransformUtility::RectangleContainsScreenPoint(rect, screen, uiCamera) &&
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, uiCamera, local))
      center = local;
  }
  SetCenter(center);
  engine::tween::Kill(*this);
  // Tells CloseLeftIris that this play will not hide the view itself.
  irisLeftShown_ = !endCall;
  SetIrisTakesTaps(true);
  // Set at once, so the size left by an earlier play does not show until the first tween step.
  SetSilder(scope);
  const engine::Handle<CurtainViewLogic> self(this);
  auto size = [self](float from, float to, float seconds) -> engine::tween::Tween& {
    // Getter and setter share this value, and it has to outlive the function. Starting from an
    // explicit number lets the second tween begin at 0 without reading the view.
    auto value = std::make_shared<float>(from);
    return engine::tween::To([value] { return *value; },
                             [self, value](float v) {
                               *value = v;
                               if (CurtainViewLogic* view = self.Get()) view->SetSilder(v);
                             },
                             to, seconds);
  };
  auto& seq = engine::tween::NewSequence();
  seq.SetTarget(this).SetLink(&gameObject());
  seq.Append(size(scope, 0, firstTime));
  seq.AppendCallback([self, text] {
    CurtainViewLogic* view = self.Get();
    if (!view) return;
    if (engine::Text* caption = view->title.Get()) {
      caption->text = StoryTools::ParseDialogText(text);
      Show(caption, true);
    }
  });
  seq.AppendInterval(waitTime);
  seq.AppendCallback([self] {
    if (CurtainViewLogic* view = self.Get()) Show(view->title.Get(), false);
  });
  seq.Append(size(0, scope, secondTime));
  // Open again and left shown, the iris no longer stands between the player and the story's next line.
  if (!endCall)
    seq.AppendCallback([self] {
      if (CurtainViewLogic* view = self.Get()) view->SetIrisTakesTaps(false);
    });
  if (endCall)
    seq.AppendCallback([self, endCall] {
      if (CurtainViewLogic* view = self.Get()) {
        Show(view->title.Get(), false);
        view->ShowSelf(false);
      }
      // Called after the view is hidden, so a curtain started from inside the end call is not
      // switched off by this one.
      endCall();
    });
}

// ---- UI animations

AnimationViewLogic* AnimationViewLogic::Current() { return g_animation.Get(); }
void AnimationViewLogic::Awake() { g_animation = engine::Handle<AnimationViewLogic>(this); }
void AnimationViewLogic::OnDestroy() {
  if (g_animation.Get() == this) g_animation = {};
  Orv::BaseViewLogic::OnDestroy();
}

engine::GameObject* AnimationViewLogic::CreateAniObj(const std::string& name) {
  // hasAnimation is an optional filter; when it is unset every non-empty name passes. A refused
  // name returns before RemoveAnimation, so the current animation stays.
  if (name.empty() || (hasAnimation && !hasAnimation(name))) return nullptr;
  // The earlier animation goes: nothing else could remove it once it is no longer the current one.
  RemoveAnimation();
  engine::GameObject* obj = nullptr;
  if (engine::GameObject* tpl = FindTemplate(name, {"Prefab/Story/"})) {
    obj = &engine::Instantiate(*tpl, &transform(), false);
    obj->set_name(name);
    obj->SetActive(true);
  } else {
    obj = &engine::GameObject::Create(name, &transform(), true);
    // Without a layout an object with this one empty child is made, so an accepted name still
    // yields an object.
    engine::GameObject::Create("tranform", &obj->transform(), true);
  }
  // Held as a handle, so an animation destroyed elsewhere reads as null and PlayAnimation makes a
  // new one.
  shown_ = engine::Handle<engine::GameObject>(obj);
  shownName_ = name;
  return obj;
}

void AnimationViewLogic::PlayAnimation(const std::string& name, std::function<void()> endAction) {
  (void)endAction;  // never called: the animation stays until RemoveAnimation
  Orv::CallTrace::Record("AnimationViewLogic.PlayAnimation " + name);
  engine::GameObject* obj = shown_.Get();
  // The name matters only when nothing is shown; to switch to another animation, call
  // RemoveAnimation or CreateAniObj first.
  if (!obj) obj = CreateAniObj(name);
  if (!obj) {
    engine::Debug::LogError("没有动画: " + name);
    return;
  }
  // The current animation, whatever its name, comes to the view's place.
  obj->transform().set_position(transform().position());
  obj->transform().set_localScale({1, 1, 1});
  obj->SetParent(&gameObject(), true);
}

void AnimationViewLogic::RemoveAnimation() {
  if (engine::GameObject* obj = shown_.Get()) {
    Orv::CallTrace::Record("AnimationViewLogic.RemoveAnimation " + shownName_);
    engine::DestroyImmediate(obj);
  }
  // Cleared even when the object was already gone, so calling this with nothing shown does no
  // harm.
  shown_ = {};
  shownName_.clear();
}

// ---- effects

EffectViewLogic* EffectViewLogic::Current() { return g_effect.Get(); }
void EffectViewLogic::Awake() { g_effect = engine::Handle<EffectViewLogic>(this); }
void EffectViewLogic::OnDestroy() {
  if (g_effect.Get() == this) g_effect = {};
  Orv::BaseViewLogic::OnDestroy();
}

// Null means either an unknown key or an entry whose object has been destroyed, so callers treat
// both as not held.
engine::GameObject* EffectViewLogic::Held(const std::string& key) const {
  for (const auto& [k, obj] : m_effectDic)
    if (k == key) return obj.Get();
  return nullptr;
}

void EffectViewLogic::Place(engine::GameObject& obj, engine::Vector3 local) {
  // Parented first, because the position that follows is local to this view.
  obj.SetParent(&gameObject(), false);
  obj.transform().set_localPosition(local);
  PrepareEffect(obj);
}

namespace {
void LogMissingEffect(const std::string& name) {
  engine::Debug::LogError("TaskStory:[EffectViewLogic]没有找到特效[" + name + "]资源！");
}
}  // namespace

// Returns an active copy without a parent; callers pass it to Place, which also sets its layer and
// drawing order. A name found in several folders is taken from the first of them.
engine::GameObject* EffectViewLogic::CreateEffectNew(const std::string& name) {
  engine::GameObject* tpl = FindTemplate(name, {"Prefab/Effect/", "Prefab/Story/", "Prefab/Town/"});
  if (!tpl) {
    LogMissingEffect(name);
    return nullptr;
  }
  engine::GameObject& obj = engine::Instantiate(*tpl, nullptr, false);
  obj.SetActive(true);
  return &obj;
}

engine::GameObject* EffectViewLogic::CreateEffect(const std::string& effectId, engine::Vector2 pos) {
  Orv::CallTrace::Record("EffectViewLogic.CreateEffect " + effectId);
  // An effect still held under this id is returned as it is, and the new position is not applied.
  if (engine::GameObject* held = Held(effectId)) return held;
  const IStoryEffectItem* row = StoryDataManager::Instance().GetStoryEffectById(engine::Strings::ToInt(effectId));
  if (!row) {
    engine::Debug::LogWarning("特效ID无效: " + effectId);
    return nullptr;
  }
  engine::GameObject* obj = CreateEffectNew(row->effectPath);
  if (!obj) return nullptr;
  Place(*obj, {pos.x, pos.y, -18});
  // The key is the id's text as given. RemoveEffect builds its key from a number, so an effect
  // created as "7" is found by RemoveEffect(7).
  m_effectDic.emplace_back(effectId, engine::Handle<engine::GameObject>(obj));
  return obj;
}

engine::GameObject* EffectViewLogic::CreateEffect(const std::string& name, engine::Vector3 position,
                                                  engine::Vector3 angle) {
  Orv::CallTrace::Record("EffectViewLogic.CreateEffect " + name + " " + Num(position.x) + "," + Num(position.y));
  engine::Debug::Log("TaskStory:[播放特效]：" + name);
  engine::GameObject* obj = CreateEffectNew(name);
  if (!obj) {
    // Logged a second time, after this call's own "播放特效" line: a story log read from there on still
    // shows the miss.
    LogMissingEffect(name);
    return nullptr;
  }
  // Numbering restarts only when nothing is held, so two held effects of one name do not share a
  // key.
  if (m_effectDic.empty()) count = 0;
  Place(*obj, {position.x, position.y, -10});
  obj->transform().set_localScale({1, 1, 1});
  obj->transform().set_localEulerAngles(angle);
  // Each call makes a new copy: the first two "Rain" effects get "Rain0" and "Rain1". Such keys do
  // not match the plain number RemoveEffect looks for, so these effects leave through Update.
  const std::string key = name + std::to_string(count);
  obj->set_name(key);
  m_effectDic.emplace_back(key, engine::Handle<engine::GameObject>(obj));
  ++count;
  return obj;
}

void EffectViewLogic::RemoveEffect(int effectId) {
  const std::string key = std::to_string(effectId);
  for (auto it = m_effectDic.begin(); it != m_effectDic.end(); ++it) {
    if (it->first != key) continue;
    if (engine::GameObject* obj = it->second.Get()) engine::Destroy(obj);
    m_effectDic.erase(it);
    // Erasing has made the iterator unusable, so the search ends here, with one entry removed per
    // call.
    return;
  }
}

// Removes at most one entry per call and stops, as the erase ends the walk. Three effects that
// finish together are therefore gone after three updates.
void EffectViewLogic::Update() {
  for (auto it = m_effectDic.begin(); it != m_effectDic.end(); ++it) {
    engine::GameObject* obj = it->second.Get();
    // The object was destroyed elsewhere; only its entry is left to drop.
    if (!obj) {
      m_effectDic.erase(it);
      return;
    }
    if (Finished(*obj)) {
      engine::Destroy(obj);
      m_effectDic.erase(it);
      return;
    }
  }
}

// ---- placement

void PlaceStoryScreenViews() {
  Orv::ViewManager& views = Orv::ViewManager::Instance();
  // Only the curtain starts inactive, since ShowSelf switches it on for each play. The effect view
  // stays active because its Update is what clears finished effects. A view whose layer is missing
  // is not placed, and a later call can still place it.
  PlaceView<CurtainViewLogic>(views.pop.Get(), "CurtainView", true);
  PlaceView<AnimationViewLogic>(views.dialog.Get(), "AnimationView", false);
  PlaceView<EffectViewLogic>(views.gameLayer.Get(), "EffectView", false);
}
