/*
 * Runs one character of the town: it builds the model under its own object, adds the parts that
 * move it and carry its bubbles, and passes walking to Character2DController and clips to
 * CharacterAniPlayer. InitCharacter has to succeed first, because BuildCommon creates the
 * controller and the bubble anchor that most other methods look up through handles and skip when
 * missing. Bubbles are borrowed from the shared bubble layer: a Say method takes one, LateUpdate
 * places it over the anchor, and hiding it or its own end makes the figure forget it. Opacity runs
 * through one fade record that Update advances. Opacity and renderer state together decide whether
 * the figure counts as drawn, and so whether its bubbles show.
 */
#include "characters/Character.h"

#include <cmath>

#include "boot/res/ResLoader.h"
#include "characters/BubbleEmojiItemLogic.h"
#include "characters/BubbleItemLogic.h"
#include "characters/BubbleViewLogic.h"
#include "characters/Character2DController.h"
#include "characters/CharacterAniPlayer.h"
#include "characters/CharacterAvatar.h"
#include "characters/CharacterBubble.h"
#include "characters/CharacterEquip.h"
#include "characters/CharacterModel.h"
#include "characters/CharacterViewLogic.h"
#include "characters/ICharacterActionItem.h"
#include "engine/tween/Tweens.h"
#include "characters/ICharacterItem.h"
#include "characters/ModelTools.h"
#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "core/Tools.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/anim/Animation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "restaurant/NpcAiBase.h"
#include "restaurant/NpcRoleAiTable.h"
#include "sceneevents/SceneEventBubbleLogic.h"
#include "sceneevents/SceneEventManager.h"
#include "skins/BubbleDressupItemLogic.h"
#include "skins/RoleClothModel.h"
#include "story/VxStoryManager.h"
#include "story/tutorial/GuideManager.h"

namespace {
BubbleViewLogic* FigureBubbleLayer() { return VxStoryManager::Instance().Bubble(); }
CharacterViewLogic* FigureLayer() { return VxStoryManager::Instance().Character(); }
}  // namespace

Character2DController* CharacterBase::Character2D() const { return _character2D.Get(); }

Character::Character() : clips_(std::make_unique<CharacterAniPlayer>(*this, CharacterAniPlayer::Kind::Figure)) {
  // The clip player reaches the figure's own state through these four hooks. They capture this,
  // which holds because the figure owns the player.
  clips_->stopEquip = [this] {
    // The prop goes at once and the handle is emptied with it, so IsPlaying turns false before the
    // next clip is started.
    if (::CharacterEquip* equip = _equip.Get()) engine::DestroyImmediate(&equip->gameObject());
    _equip = {};
  };
  clips_->setBubbleOffset = [this](engine::Vector2 offset) { _offsetPos = offset; };
  clips_->sitBubbleOffset = [this] { return GetBubbleOffset(); };
  // Kept for MoveTo, which falls back on this speed when it is given none.
  clips_->recordMoveSpeed = [this](float speed) { _moveSpeed = speed; };
}

Character::~Character() = default;

// Tells whether the figure holds a prop; a clip that runs without one does not count.
bool Character::IsPlaying() const { return _equip.Get() != nullptr; }

CharacterBubble* Character::CharacterBubbleLogic() const { return _characterBubble.Get(); }

void Character::OnAwake() { clips_->FindAnimation(); }

void Character::OnEnable() {
  // A pooled figure taken back starts its default clip again.
  if (engine::Animation* ani = clips_->FindAnimation()) ani->Play();
}

void Character::OnDisable() { HoldBubblesWhileHidden(); }

void Character::HoldBubblesWhileHidden() {
  // OnDisable also comes when just the component is switched off, and then the figure may still be
  // in view. When the object itself is inactive LateUpdate no longer runs, so nothing else would
  // put its bubbles out of sight.
  if (gameObject().activeInHierarchy()) return;
  engine::Component* shown[] = {_bubbleItem.Get(), _bubbleEmojiItem.Get(), _bubbleAIItem.Get(), _sceneEventBubble.Get()};
  for (engine::Component* b : shown)
    if (b) BubbleViewLogic::SetWaiting(b->transform(), true);
}

void Character::InitCharacter(int32_t chaId, engine::Vector3 point, float angle) {
  m_chaData = StoryDataManager::GetInstance().GetCharacterById(chaId);
  // A missing row, or below a model that does not load, ends the set-up before BuildCommon. Such a
  // figure has no controller, anchor or collider, which is why later methods test their handles.
  if (!m_chaData) return;
  if (!RoleClothModel::CharacterCanChangeCloth(m_chaData)) {
    engine::GameObject* model = GetResloader().LoadSync<engine::GameObject>(m_chaData->resName);
    if (!model) {
      engine::Debug::LogError("加载模型出错！没有找到此模型资源:" + m_chaData->resName);
      return;
    }
    engine::GameObject& body = engine::Instantiate(*model, &transform(), false);
    body.transform().set_localPosition({0, 0, 0});
  } else {
    // Characters that can change clothes are assembled from parts instead of copied from one
    // model. If that yields nothing the set-up still goes on, and the figure has a controller and
    // an anchor but no body.
    CharacterAvatar builder;
    if (engine::GameObject* avatar = builder.BuildCharacter(GetResloader(), chaId, nullptr)) {
      avatar->transform().SetParent(&transform(), false);
      avatar->transform().set_localPosition({0, 0, 0});
      builder.JudgeNeedLight(false);
    }
  }
  BuildCommon(point, angle);
}

// Needs m_chaData set and the model already parented, since the renderer lists are gathered here
// once. Renderers added to the figure later are not in them and are not switched by
// SetRendererEnable.
void Character::BuildCommon(engine::Vector3 point, float angle) {
  Tilt();
  _character2D = engine::Handle<Character2DController>(&gameObject().AddComponent<Character2DController>());
  engine::GameObject& anchor = engine::GameObject::Create("bubblePos", &transform());
  _bubblePos = engine::Handle<engine::GameObject>(&anchor);
  CharacterBubble& bubble = anchor.AddComponent<CharacterBubble>();
  _characterBubble = engine::Handle<CharacterBubble>(&bubble);
  bubble.InitCharacterBubble(*this);
  _chaSkinnedMesh.clear();
  _chaMesh.clear();
  for (auto* r : gameObject().GetComponentsInChildren<engine::SkinnedMeshRenderer>()) _chaSkinnedMesh.emplace_back(r);
  for (auto* r : gameObject().GetComponentsInChildren<engine::MeshRenderer>()) _chaMesh.emplace_back(r);
  Character2DController& controller = *_character2D.Get();
  controller.SetXRotate(X_ROTATE);
  controller.SetPosition({point.x, point.y});
  controller.SetAngle(angle);
  SetOpa(1);
  // The figures' sorting layer lies over the town's pictures; within it figures sort by depth.
  Orv::Tools::AddSortingGroup(&gameObject(), "Character", 0);
  if (ObjectManager* objects = &ObjectManager::GetInstance(); objects->characterModel)
    if (const CharacterVO* saved = objects->characterModel->GetChaVOById(m_chaData->id)) {
      SetWaitAni(saved->waitId, false);
      SetWalkAni(saved->walkId);
    }
  if (m_chaData->chaType == CharacterType::Figure) {
    AddBoxCollider();
    // Story figures start with the row's own clips; only animals keep the saved ones.
    WaitAniName = m_chaData->waitAniName;
    WalkAniName = m_chaData->walkAniName;
  }
  ModelTools::SetModelSortingOrder(&transform(), 5);
  // Comes last, so that it starts from the waiting clip chosen above, whether saved or from the
  // row.
  PlayWait(false);
}

void Character::AddBoxCollider() {
  auto& box = gameObject().AddComponent<engine::BoxCollider>();
  const engine::Bounds b = GetBounds();
  // The margin keeps a flat mesh touchable: bounds of 1 by 2 by 0 give a box of 1.1 by 2.1 by 0.1.
  box.size = b.size() + engine::Vector3{0.1f, 0.1f, 0.1f};
  engine::Vector3 centre = b.center - transform().position();
  centre.z = 0;
  box.center = centre;
}

engine::Bounds Character::GetBounds() const {
  // The figure's own object first, then its descendants, active ones only.
  std::vector<engine::GameObject*> walk{&gameObject()};
  // Walks breadth first by index, because push_back may move the vector's storage. The first
  // renderer met decides the result; bounds are not merged. An inactive object is skipped before
  // its children are queued, which drops its whole branch. With no renderer found the bounds are
  // empty.
  for (size_t i = 0; i < walk.size(); ++i) {
    engine::GameObject* go = walk[i];
    if (!go->activeInHierarchy()) continue;
    if (auto* r = go->GetComponent<engine::SkinnedMeshRenderer>()) return r->bounds();
    if (auto* r = go->GetComponent<engine::MeshRenderer>()) return r->bounds();
    for (const auto& child : go->children()) walk.push_back(child.get());
  }
  return {};
}

void Character::Tilt() {
  // The tilt replaces the x rotation rather than adding to it, so a shown figure placed again keeps one
  // tilt; the facing (the controller's turn about the tilted y axis) stays.
  const Character2DController* c = _character2D.Get();
  // BuildCommon tilts the figure before it adds the controller, and the facing counts as 0 then.
  const float yaw = c ? c->GetAngle() : 0;
  transform().set_localRotation(engine::Quaternion::Euler(X_ROTATE, 0, 0) * engine::Quaternion::Euler(0, yaw, 0));
}

engine::Vector3 Character::GetCharacterPos() const {
  const engine::GameObject* anchor = _bubblePos.Get();
  return anchor ? anchor->transform().position() : engine::Vector3{};
}

engine::Transform* Character::GetCharacterPosTrans() const {
  // While an emoji bubble is up, the caller gets that bubble's transform, which lives in the
  // bubble layer and not under the figure. Otherwise it is the anchor, or null before the figure
  // is built.
  if (BubbleEmojiItemLogic* emoji = _bubbleEmojiItem.Get()) return &emoji->transform();
  engine::GameObject* anchor = _bubblePos.Get();
  return anchor ? &anchor->transform() : nullptr;
}

void Character::ResetTransform(engine::Vector3 point, float angle) {
  // Drops a running fade without calling its callback, so that the fade cannot change the opacity
  // set below in a later frame.
  opaTween_ = {};
  Tilt();
  if (Character2DController* c = _character2D.Get()) {
    c->SetXRotate(X_ROTATE);
    c->SetPosition({point.x, point.y});
    c->SetAngle(angle);
  }
  SetOpa(1);
}

void Character::ResetRotation() {
  Tilt();
  if (Character2DController* c = _character2D.Get()) {
    c->SetXRotate(X_ROTATE);
    c->ResetController();
  }
}

// Only x and y are passed on; the z of the point is ignored.
void Character::SetPosition(engine::Vector3 point) {
  if (Character2DController* c = _character2D.Get()) c->SetPosition({point.x, point.y});
}

engine::Vector3 Character::GetPosition() const {
  const Character2DController* c = _character2D.Get();
  return c ? c->GetPosition() : engine::Vector3{};
}

void Character::SetAngle(float angle) {
  Character2DController* c = _character2D.Get();
  if (!c) return;
  if (c->GetChaState() == Character2DState::ROTATING_MOVEING) c->StopMove();
  c->SetAngle(angle);
}

float Character::GetAngle() const {
  const Character2DController* c = _character2D.Get();
  return c ? c->GetAngle() : 0;
}

void Character::MoveTo(engine::Vector3 point, float speed, const engine::Action& endCall) {
  MoveTo(std::vector<engine::Vector3>{point}, speed, endCall);
}

void Character::MoveTo(const std::vector<engine::Vector3>& points, float speed, const engine::Action& endCall) {
  Character2DController* c = _character2D.Get();
  if (!c) return;
  // A walk without a speed of its own takes the last walk's; a figure that never walked takes the
  // controller's default, so that it arrives and calls back.
  if (speed <= 0) speed = _moveSpeed > 0 ? _moveSpeed : kFallbackMoveSpeed;
  c->SetSpeed(speed);
  c->MoveTo(points, endCall);
}

void Character::AngleTo(float angle, const engine::Action& endCall) {
  if (Character2DController* c = _character2D.Get()) {
    c->AngleTo(angle, endCall);
  } else if (endCall) {
    // Without a controller the turn counts as done at once, so a step chained on endCall still
    // follows.
    endCall();
  }
}

void Character::AngleTo_Speed(float angle, float speed, const engine::Action& endCall, Character2DState state) {
  if (Character2DController* c = _character2D.Get()) c->AngleTo_Speed(angle, speed, endCall, state);
}

void Character::AngleTo_Ease(float angle, float time, int32_t ease, const engine::Action& endCall) {
  if (Character2DController* c = _character2D.Get())
    c->AngleTo_Ease(angle, time, static_cast<engine::tween::Ease>(ease), endCall);
}

void Character::StopMove() {
  if (Character2DController* c = _character2D.Get()) c->StopMove();
}

// ---- bubbles: at most one at a time, each forgotten when it goes away by itself.

void Character::SayBubble(const std::string& dialogId, bool isLeft, float time, bool isKey) {
  // Must come before the key is stored, because HideBubble inside it clears bubbleKey.
  ClearBubble();
  bubbleKey = dialogId;
  BubbleViewLogic* layer = FigureBubbleLayer();
  BubbleItemLogic* bubble = layer ? layer->CreateBubble() : nullptr;
  if (!bubble) return;
  _bubbleItem = engine::Handle<BubbleItemLogic>(bubble);
  bubble->SetString(dialogId, isLeft, isKey);
  // The bubble calls this when it has gone away by itself. Bubbles are pooled rather than
  // destroyed, so a handle kept here would stay valid and might later point at a bubble that
  // another character is using.
  bubble->ShowBubble(true, time, {}, engine::Action::Owned(this, "Character.ForgetBubble", [this] {
                       _bubbleItem = {};
                       bubbleKey.clear();
                     }));
  // A figure that speaks while inactive gets no LateUpdate, so its new bubble is put out of sight
  // here.
  HoldBubblesWhileHidden();
}

void Character::SayAIBubble(const std::string& dialogId, bool isLeft, float time, bool isKey) {
  ClearBubble();
  BubbleViewLogic* layer = FigureBubbleLayer();
  BubbleAIItemLogic* bubble = layer ? layer->CreateAIBubble() : nullptr;
  if (!bubble) return;
  _bubbleAIItem = engine::Handle<BubbleAIItemLogic>(bubble);
  bubble->SetString(dialogId, isLeft, isKey);
  bubble->ShowBubble(true, time, {},
                     engine::Action::Owned(this, "Character.ForgetAIBubble", [this] { _bubbleAIItem = {}; }));
  HoldBubblesWhileHidden();
}

void Character::SayEmojiBubble(const std::string& imgName, bool canClick, float time, const engine::Action& callback,
                               bool isRecipe, float iconScale) {
  ClearBubble();
  BubbleViewLogic* layer = FigureBubbleLayer();
  BubbleEmojiItemLogic* bubble = layer ? layer->CreateEmojiBubble() : nullptr;
  if (!bubble) return;
  _bubbleEmojiItem = engine::Handle<BubbleEmojiItemLogic>(bubble);
  // A pooled bubble may still carry the flag of its last speaker, so it is cleared before the
  // reset and raised again only for a figure whose AI is a guest's.
  bubble->IsGuest = false;
  bubble->BubbleReset();
  if (const NpcAiBase* npc = GetNpcAi(); npc && npc->ChaAiType == CharacterAiType::Guest) bubble->IsGuest = true;
  bubble->SetBubbleInfo(imgName, canClick, callback, isRecipe, iconScale);
  bubble->ShowBubble(true, time, {},
                     engine::Action::Owned(this, "Character.ForgetEmojiBubble", [this] { _bubbleEmojiItem = {}; }));
  HoldBubblesWhileHidden();
}

SceneEventBubbleLogic* Character::ShowEventBubble(const SceneEventBubbleData& _data) {
  ClearBubble();
  BubbleViewLogic* layer = FigureBubbleLayer();
  SceneEventBubbleLogic* bubble = layer ? layer->CreateSceneBubble() : nullptr;
  if (!bubble) return nullptr;
  _sceneEventBubble = engine::Handle<SceneEventBubbleLogic>(bubble);
  bubble->SetData(_data);
  bubble->Character = engine::Handle<CharacterBase>(this);
  HoldBubblesWhileHidden();
  return bubble;
}

void Character::HideBubble() {
  if (BubbleItemLogic* b = _bubbleItem.Get()) b->HideBubble(false, {});
  // Forgotten at once, even if the bubble takes time to disappear, so FollowBubbles stops placing
  // it from here on.
  _bubbleItem = {};
  bubbleKey.clear();
}

void Character::HideEmojiBubble() {
  if (BubbleEmojiItemLogic* b = _bubbleEmojiItem.Get()) b->HideBubble(false, {});
  _bubbleEmojiItem = {};
}

void Character::HideAIBubble() {
  if (BubbleAIItemLogic* b = _bubbleAIItem.Get()) b->HideBubble(false, {});
  _bubbleAIItem = {};
}

void Character::HideEventBubble() {
  if (SceneEventBubbleLogic* b = _sceneEventBubble.Get()) b->HideBubble(false);
  _sceneEventBubble = {};
}

// Lets go of the bubble without hiding it; HideEventBubble does both.
void Character::ClearEventBubble() { _sceneEventBubble = {}; }

void Character::SetEventBubbleActive(bool isShow) {
  SceneEventBubbleLogic* b = _sceneEventBubble.Get();
  if (!b) return;
  if (b->gameObject().activeSelf() != isShow) b->gameObject().SetActive(isShow);
  // Runs even when the active state is unchanged, since parking leaves a bubble at scale 0 in x
  // and y.
  b->transform().set_localScale({1, 1, 1});
}

void Character::ClearBubble() {
  HideBubble();
  HideEmojiBubble();
  HideAIBubble();
  HideEventBubble();
}

engine::GameObject* Character::GetSayBubble() const {
  BubbleItemLogic* b = _bubbleItem.Get();
  return b ? &b->gameObject() : nullptr;
}

engine::GameObject* Character::GetEmojiBubble() const {
  BubbleEmojiItemLogic* b = _bubbleEmojiItem.Get();
  return b ? &b->gameObject() : nullptr;
}

engine::GameObject* Character::GetSayAIBubble() const {
  BubbleAIItemLogic* b = _bubbleAIItem.Get();
  return b ? &b->gameObject() : nullptr;
}

engine::Vector2 Character::GetBubbleOffset() const {
  const float a = GetAngle();
  // The bubble shifts according to the facing: 90 degrees gives (-10, -18) and 270 gives (10,
  // -18). An angle outside 0 to 360, or 360 itself, gets no sideways shift.
  const float x = (a >= 0 && a < 180) ? -10.0f : (a >= 180 && a < 360) ? 10.0f : 0.0f;
  return {x, -18};
}

// ---- per frame

void Character::Update() {
  if (!opaTween_.running) return;
  opaTween_.elapsed += engine::Time::deltaTime();
  // A fade from 1 to 0 over 2 seconds has t = 0.25 after half a second, and so opacity 0.75. A
  // length of 0 goes straight to the end and avoids the division.
  const float t = opaTween_.seconds > 0 ? std::min(1.0f, opaTween_.elapsed / opaTween_.seconds) : 1.0f;
  ApplyOpacity(opaTween_.from + (opaTween_.to - opaTween_.from) * t);
  if (t < 1) return;
  // The record is closed and the callback moved out before it is called, so a callback that starts
  // another fade does not have it wiped on return.
  opaTween_.running = false;
  engine::Action done = std::move(opaTween_.done);
  opaTween_.done = {};
  if (done) done();
}

void Character::LateUpdate() {
  // Placed here and not in Update, so that the bubbles follow the position the figure has reached
  // in this frame.
  FollowBubbles();
  if (isNPC) TestVisibility();
}

void Character::FollowBubbles() {
  engine::GameObject* anchor = _bubblePos.Get();
  if (!anchor) return;
  // The anchor's place in the town is converted to the bubble layer's space, then shifted by the
  // offset the clip player has set.
  const engine::Vector2 ui = SceneEventManager::Instance().ConvertUIPosition(anchor->transform().position()) + _offsetPos;
  _curBubblePos = {ui.x, ui.y, 0};
  engine::Component* shown[] = {_bubbleItem.Get(), _bubbleEmojiItem.Get(), _bubbleAIItem.Get(), _sceneEventBubble.Get()};
  BubbleViewLogic* layer = FigureBubbleLayer();
  const bool drawn = IsDrawn();
  for (engine::Component* b : shown) {
    if (!b) continue;
    if (!drawn) {
      // Place is skipped for a figure that is not drawn, so its bubble takes no room from those of
      // other speakers.
      BubbleViewLogic::SetWaiting(b->transform(), true);
      continue;
    }
    // Kept on the screen and off the bubbles placed before it (the layer's rule).
    const engine::Vector3 at = layer ? layer->Place(b->transform(), _curBubblePos) : _curBubblePos;
    if (b->transform().localPosition() != at) b->transform().set_localPosition(at);
  }
  // The dress-up side gets the plain point over the figure, not the one Place may have moved, and
  // is told about hidden figures too.
  if (CharacterBubble* bubble = _characterBubble.Get()) bubble->UpdatePos(_curBubblePos, drawn);
}

bool Character::IsDrawn() const {
  // The cheap tests come first. A figure whose renderers SetRendererEnable has switched off counts
  // as not drawn, so an NPC outside the camera's view keeps its bubbles hidden.
  if (!gameObject().activeInHierarchy() || opa_ < kSeenOpacity || !m_CurRendererEnable) return false;
  // What its renderers draw: a story's fade item sets their alpha without the figure's own opacity, and a
  // story that ends before the fade is through leaves the figure see-through at opacity 1.
  for (const engine::Renderer* r : GetModelRenderer())
    if (r->isActiveAndEnabled() && r->DrawColor().a >= kSeenOpacity) return true;
  return false;
}

void Character::TestVisibility() {
  const engine::Vector3 p = transform().position();
  // The limit is on the squared distance, so it means 0.1 units. A step of 0.05 (0.0025 squared)
  // is skipped, but the stored position stays, so small steps add up until the test runs.
  if (p == _CurCharacterPos || (p - _CurCharacterPos).SqrMagnitude() < 0.01f) return;
  _CurCharacterPos = p;
  if (CharacterViewLogic* layer = FigureLayer()) SetRendererEnable(layer->IsPointInFrustum(GetModelRenderer()));
}

// ---- clips

void Character::PlayAni(const ICharacterActionItem* item, float time, float delayTime, const engine::Action& endCall,
                        bool isWait, engine::WrapMode wrapMode) {
  clips_->PlayAni(item, time, delayTime, endCall, isWait, wrapMode);
}

void Character::PlayAni(const std::string& aniName, float time, float delayTime, const engine::Action& endCall,
                        bool isWait, engine::WrapMode wrapMode) {
  clips_->PlayAni(aniName, time, delayTime, endCall, isWait, wrapMode);
}

void Character::PlayAniEvent(const ICharacterActionItem* item, float fadeLen, engine::WrapMode wrapMode,
                             const engine::Action& endCall) {
  clips_->PlayAniEvent(item, fadeLen, wrapMode, endCall);
}

void Character::PlayAniGroup(const ActionList& items, float speed, int32_t PlayType, const engine::Action& endCall,
                             bool isWait) {
  clips_->PlayAniGroup(items, speed, PlayType, endCall, isWait);
}

void Character::PlayWait(bool isChange) { clips_->PlayWait(isChange); }

void Character::StopAni() { clips_->StopAni(); }

void Character::PlayWalk(float speed) { clips_->PlayWalk(speed); }

void Character::PlaySitWait() { clips_->PlaySitWait(); }

ChaAniState Character::GetAniState() const { return clips_->GetAniState(); }

void Character::CrossFadeAnimation(int32_t actionId, float speed, float TargetWeight, int32_t playMode,
                                   int32_t wrapMode, float playTime, const engine::Action& endCall) {
  clips_->CrossFadeAnimation(actionId, speed, TargetWeight, playMode, static_cast<engine::WrapMode>(wrapMode), playTime,
                             endCall);
}

// ---- opacity and renderers

void Character::ApplyOpacity(float opa) {
  // The fades start from opa_ and IsDrawn tests it, so an alpha set on the renderers by other code
  // does not show up in it.
  opa_ = opa;
  opacity = opa;
  ModelTools::SetRendererAlpha(gameObject(), opa);
}

void Character::StartOpacityTween(float from, float to, float seconds, const engine::Action& done) {
  // Replaces a fade that is still running, whose callback is then not called. The start value is
  // applied at once, so no frame shows the old opacity.
  opaTween_ = {true, from, to, seconds, 0, done};
  ApplyOpacity(from);
  // With no length the fade ends inside this call: the final opacity is set and done has run
  // before the method returns.
  if (seconds <= 0) Update();
}

void Character::SetOpa(float opa) {
  opaTween_ = {};
  ApplyOpacity(opa);
  if (CharacterViewLogic* layer = FigureLayer()) layer->SetCameraShadowOpa(opa);
}

void Character::SetOpa_Tween(float opa, float timer) {
  // Starts from the present opacity and fades the camera's shadow alongside, which FadeIn and
  // FadeOut do not do.
  StartOpacityTween(opa_, opa, timer, {});
  if (CharacterViewLogic* layer = FigureLayer()) layer->SetCameraShadowOpa_tween(opa, timer);
}

void Character::BerforOnDestroy() {
  // Whoever waits for the fade still gets the callback when the figure goes. The record is emptied
  // first, so the callback cannot run a second time from Update.
  engine::Action done = std::move(opaTween_.done);
  opaTween_ = {};
  if (done) done();
}

void Character::FadeOut(float duration, const engine::Action& action) { StartOpacityTween(opa_, 0, duration, action); }

// Starts from 0 whatever the present opacity, while FadeOut starts from where the figure is.
void Character::FadeIn(float duration, const engine::Action& action) { StartOpacityTween(0, 1, duration, action); }

void Character::SetRendererEnable(bool _enable) {
  // Compares with the last value set here, not with the renderers, so repeating a value does not
  // undo what other code has switched in between.
  if (_enable == m_CurRendererEnable) return;
  m_CurRendererEnable = _enable;
  for (const auto& r : _chaSkinnedMesh)
    if (auto* p = r.Get(); p && p->enabled() != _enable) p->set_enabled(_enable);
  for (const auto& r : _chaMesh)
    if (auto* p = r.Get(); p && p->enabled() != _enable) p->set_enabled(_enable);
  // The prop has renderers of its own that are not in the two lists, so it is told separately.
  if (CharacterBase* prop = CharacterEquip()) prop->SetRendererEnable(_enable);
  // Objects on "Character" cast the projected shadow, so a hidden figure casts none.
  Orv::Tools::changeLayer(&transform(), _enable ? "Character" : "TownView", "TownView");
}

// ---- AI

void Character::ClearState() {
  ClearBubble();
  PlayWait(false);
}

void Character::AddAI(CharacterAiType type, const CharacterActionVo& vo, bool isPlayWelcome) {
  if (Character2DController* c = _character2D.Get()) c->SetIsAI(true);
  CharacterBase::AddAI(type, vo, isPlayWelcome);
}

void Character::RemoveAI() {
  // The AI goes first and the controller is released after it, so the walk is stopped and the pose
  // reset with no AI left to act on them.
  CharacterBase::RemoveAI();
  ReleaseController();
}

void Character::ReleaseController() {
  if (Character2DController* c = _character2D.Get()) {
    c->SetIsAI(false);
    c->StopMove();
    ClearState();
  }
}

// Lighter than RemoveAI: the walk ends and the waiting pose starts, but the controller keeps its
// AI flag and the bubbles stay.
void Character::StopAI() {
  CharacterBase::StopAI();
  if (Character2DController* c = _character2D.Get()) c->StopMove();
  PlayWait(false);
}

void Character::AddNpcAI(CharacterAiType type, const CharacterActionVo*) {
  if (Character2DController* c = _character2D.Get()) c->SetIsAI(true);
  NpcRoleAiTable::Instance().Add(type, gameObject());
}

void Character::RemoveNpcAI() {
  CharacterBase::RemoveNpcAI();
  ReleaseController();
}

void Character::CloseSelf() {
  StopAni();
  // Bubbles hang under the bubble layer, not under the figure, so destroying the figure would not
  // take them along. With the handles emptied, the ClearBubble reached through RemoveAI finds
  // nothing left to hide.
  if (BubbleItemLogic* b = _bubbleItem.Get()) b->HideBubble(false, {});
  if (BubbleEmojiItemLogic* b = _bubbleEmojiItem.Get()) b->HideBubble(false, {});
  if (BubbleAIItemLogic* b = _bubbleAIItem.Get()) b->HideBubble(false, {});
  if (SceneEventBubbleLogic* b = _sceneEventBubble.Get()) b->HideBubble(false);
  _bubbleItem = {};
  _bubbleEmojiItem = {};
  _bubbleAIItem = {};
  _sceneEventBubble = {};
  RemoveAI();
  engine::Destroy(&gameObject());
}

// ---- dress-up icon and touch

void Character::ShowDressIcon_ClothesIcon() {
  if (CharacterBubble* b = _characterBubble.Get()) b->ShowDressupBubble();
}

void Character::ShowDressIcon() {
  CharacterBubble* b = _characterBubble.Get();
  // Changes the state of an icon that already exists; ShowDressIcon_ClothesIcon is the call that
  // asks for one.
  if (BubbleDressupItemLogic* dress = b ? b->DressupBubbleItem.Get() : nullptr) dress->SetState(BubbleDressup_State::DEFAULT);
}

void Character::HideDressIcon() {
  CharacterBubble* b = _characterBubble.Get();
  if (BubbleDressupItemLogic* dress = b ? b->DressupBubbleItem.Get() : nullptr) dress->SetState(BubbleDressup_State::NONE);
}

void Character::RemoveDressIcon() {
  CharacterBubble* b = _characterBubble.Get();
  if (!b) return;
  // The icon goes back to its pool, and a missing one is ignored there. The handle is then
  // emptied, because the same object can be handed to another character.
  if (BubbleViewLogic* layer = FigureBubbleLayer()) layer->CollectDressupBubble(b->DressupBubbleItem.Get());
  b->DressupBubbleItem = {};
}

void Character::OnTouchUp() {
  if (GuideManager::Instance().IsPlayGuide()) return;
  CharacterBubble* b = _characterBubble.Get();
  BubbleDressupItemLogic* dress = b ? b->DressupBubbleItem.Get() : nullptr;
  if (!dress) return;
  // A tap toggles the icon: the first opens dressing and stops the character's AI, the next closes
  // it and lets the AI run again. In the NONE state, set by HideDressIcon, a tap does nothing.
  if (dress->State == BubbleDressup_State::DEFAULT) {
    dress->SetState(BubbleDressup_State::DRESSUP);
    b->StopCharacterAI();
  } else if (dress->State == BubbleDressup_State::DRESSUP) {
    dress->SetState(BubbleDressup_State::DEFAULT);
    b->PlayCharacterAI();
  }
}
