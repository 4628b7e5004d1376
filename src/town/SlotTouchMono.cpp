/*
 * Handles touches on a town slot, its link animations and its glinting. A press sets isSelected;
 * from there UpdateView times a long press that shows a ring and then opens the skin chooser,
 * while a release before that counts as a tap and plays the punch or sends the click event.
 * ResetStatus ends both paths. Linked objects are hung under the punched collider for the
 * animation, and LinkEntiys remembers where they belong. Glinting swaps the renderers' materials
 * and moves one shader value a step on each Update.
 */
#include "town/SlotTouchMono.h"

#include <algorithm>

#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "core/StoryDataManager.h"
#include "core/TimeManager.h"
#include "core/CustomEvent.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "skins/CosplayChoose_PreviewOwn.h"
#include "skins/CosplayChoseViewLogic.h"
#include "skins/CosplayPressViewLogic.h"
#include "story/VxStoryManager.h"
#include "story/tutorial/GuideManager.h"
#include "town/TownModel.h"
#include "town/TownSlotHandles.h"
#include "town/TownSlotManager.h"
#include "town/TownSlotVO.h"
#include "ui/AudioManager.h"
#include "ui/ViewManager.h"

namespace {
constexpr float kGlintTop = 1.3f;
constexpr float kGlintBottom = 1.0f;
const char* const kGlintProperty = "_MaxDark";

// Exists is asked first, so Instance is reached only when there is a story manager.
bool Storying() { return VxStoryManager::Exists() && VxStoryManager::Instance().isStorying; }
bool GuidePlaying() { return GuideManager::Instance().IsPlayGuide(); }

// The slot's special handler decides whether a two-skin slot may open the chooser by long press and which
// skin the chooser previews; a slot without handler answers false and 0.
bool HandlerAllowsLongPress(int slotId) {
  const HandleArg a = TownSlotSpecialHandle::ExecuteHandleRetT(slotId, HandleKind::Bool, {HandleArg(false)});
  const bool* b = std::get_if<bool>(&a);
  return b && *b;
}
int HandlerChooserPreview(int slotId) {
  const HandleArg a = TownSlotSpecialHandle::ExecuteHandleRetT(slotId, HandleKind::Int, {HandleArg(0), HandleArg(0), HandleArg(0)});
  const int* i = std::get_if<int>(&a);
  return i ? *i : 0;
}
}  // namespace

// Takes down an object's parent, local position and local scale. It must be built before the
// object is moved, or Reset would return it to the wrong place.
SlotTouchMono::LinkEntiy::LinkEntiy(engine::GameObject* go) : target(go) {
  if (!go) return;
  engine::Transform* p = go->transform().parent();
  panret = p ? &p->gameObject() : nullptr;
  postion = go->transform().localPosition();
  scal = go->transform().localScale();
}

void SlotTouchMono::LinkEntiy::Reset() {
  engine::GameObject* go = target.Get();
  if (!go) return;
  engine::GameObject* parent = panret.Get();
  // The parent goes first: keeping the world pose rewrites the local values, so the stored
  // position and scale have to be written afterwards.
  go->transform().SetParent(parent ? &parent->transform() : nullptr, true);
  go->transform().set_localPosition(postion);
  go->transform().set_localScale(scal);
}

TownSlotVO* SlotTouchMono::GetSlotDataById(int slotId) {
  TownModel* model = ObjectManager::GetInstance().townModel.get();
  return model ? model->GetSlotVOById(slotId) : nullptr;
}

bool SlotTouchMono::ModeAllowsTouch() const {
  const SlotManagerMode m = TownSlotManager::Instance()._slotMode;
  return m == SlotManagerMode::SMM_NORMAL || m == SlotManagerMode::SMM_TOTASK;
}

void SlotTouchMono::initData() {
  isMoved = false;
  isSelected = false;
  m_time_interval = 0;
  UpdateView();
  slot_item = StoryDataManager::GetInstance().GetSlotById(slotID);
  InitSpriteRender();
}

void SlotTouchMono::InitSpriteRender(bool includeInactive) {
  // The renderers are gathered once and kept. The materials read below are therefore those from
  // before the first glint, which is what PlayStopGlinting needs to put back.
  if (!curAllSR_.empty()) return;
  curAllSR_.clear();
  meshRenderers_.clear();
  for (engine::SpriteRenderer* r : gameObject().GetComponentsInChildren<engine::SpriteRenderer>(includeInactive))
    curAllSR_.emplace_back(r);
  for (engine::MeshRenderer* r : gameObject().GetComponentsInChildren<engine::MeshRenderer>(includeInactive))
    meshRenderers_.emplace_back(r);
  if (!curAllSR_.empty()) {
    // Only the first sprite's material is kept, and it later goes back to every sprite of the
    // slot.
    defualSpriteMat = curAllSR_.front().Get()->sharedMaterial;
    spriteMatGathered_ = true;
  }
  meshMats.clear();
  // Runs parallel to meshRenderers_: entry i is the material of renderer i, so the two lists must
  // be filled together.
  for (auto& m : meshRenderers_) meshMats.push_back(m.Get()->sharedMaterial);
}

void SlotTouchMono::OnTouchDown() {
  if (!ModeAllowsTouch() || Storying() || !slot_item || isAnimation) return;
  TownSlotVO* vo = GetSlotDataById(slotID);
  if (!vo) {
    engine::Debug::LogError("未找到 slotID: " + std::to_string(slotID) + " !!");
    return;
  }
  // An unbuilt slot isn't selected, so its release does nothing.
  isSelected = vo->BuildStatus != SlotBuildStatus::SBS_UNBUILD;
}

void SlotTouchMono::OnTouchMove() {
  // Moving ends the long press through UpdateView but leaves isSelected set, so the release still
  // plays the tap.
  if (isSelected) isMoved = true;
}

void SlotTouchMono::ResetStatus() {
  isMoved = false;
  isSelected = false;
  m_time_interval = 0;
  UpdateView();
}

// One step of the long press. It goes on only while a slot in the SBS_COSPLAYED state is held
// without moving; anything else takes the ring away.
void SlotTouchMono::UpdateView() {
  const TownSlotVO* vo = isSelected ? GetSlotDataById(slotID) : nullptr;
  if (!ModeAllowsTouch() || !isSelected || isMoved || !vo || vo->BuildStatus != SlotBuildStatus::SBS_COSPLAYED) {
    CleanPressView();
    return;
  }
  // With exactly two skins the slot's handler has the say; with three or more it isn't asked.
  if (cosplayCount == 2 && !HandlerAllowsLongPress(slotID)) return;
  // The chooser lists the skins after the slot's first (built) look: a slot with no other skin has
  // nothing to choose, so its long press shows no ring and opens no empty chooser.
  if (cosplayCount < 2) {
    CleanPressView();
    return;
  }
  if (m_time_interval > PRESS_START_TIME) {
    // The timer first measures the wait before the ring. Once that has passed it restarts from 0,
    // so the ring fills from its beginning. While a ring is up it is left to grow.
    if (!m_pressViewLogic) m_time_interval = 0;
    CreatePressView();
  }
  // Counts at double speed: half a second of holding adds 1.0.
  m_time_interval += 2 * engine::Time::deltaTime();
  // Without a ring the progress is 0, so the chooser can't open before the ring has been shown.
  if (UpdatePressView(m_time_interval) >= 1) {
    // Reset before the chooser opens: showing its first look rebuilds this slot, this touch with it.
    ResetStatus();
    OpenChoseViewLogic();
  }
}

void SlotTouchMono::CreatePressView() {
  // One ring at a time: a call while one is up changes nothing.
  if (m_pressViewLogic || !GetUICamera()) return;
  Orv::AudioManager::Instance().PlayEffect("sound_main_jianzao_xuanzhong");
  const bool guide = GuidePlaying();
  engine::Camera* cam = uiCamera.Get();
  // During a guide the touch point is converted with the guide's camera, if it has one, and the
  // ring opens on the Guide layer instead of POP.
  if (guide)
    if (engine::GameObject* g = GuideManager::Instance().GuideCamera.Get())
      if (engine::Camera* gc = g->GetComponent<engine::Camera>()) cam = gc;
  const engine::Vector2 p = engine::Input::mousePosition();
  CosplayPressViewData data;
  data.pos = cam->ScreenToWorldPoint({p.x, p.y, 0});
  m_pressViewLogic = CosplayPressViewLogic::Open(
      data, static_cast<int>(guide ? Orv::ViewManager::ViewLayer::Guide : Orv::ViewManager::ViewLayer::POP));
}

void SlotTouchMono::CleanPressView() {
  CosplayPressViewLogic* ring = m_pressViewLogic.Get();
  // The handle is emptied before the close, so a call coming back in during CloseView finds no
  // ring to close twice.
  m_pressViewLogic.Reset();
  if (!ring) return;
  Orv::CallTrace::Record("CosplayPressViewLogic.Close");
  ring->CloseView(false);
}

float SlotTouchMono::UpdatePressView(float time) {
  CosplayPressViewLogic* ring = m_pressViewLogic.Get();
  return ring ? ring->UpdatePro(time) : 0;
}

void SlotTouchMono::OpenChoseViewLogic() {
  if (!slot_item) return;
  const int answer = HandlerChooserPreview(slotID);
  TownSlotManager::Instance().unLockSlotCompleteData.SetValue(-1, -1, BuildSlotOpenSource::DEFAULT);
  auto data = std::make_shared<CosplayChoose_PreviewOwn>();
  data->isFocus = true;
  data->slotId = slotID;
  data->openType = 2;
  data->previewCosplayId = answer == 10000 ? 10000 : -1;
  data->isClickPreview = true;
  CosplayChoseViewLogic::Open(std::move(data), static_cast<int>(Orv::ViewManager::ViewLayer::NORMAL));
  Orv::EventManager::Instance().DispatchEvent(Orv::EventManager::EVENT_CLICK_BUTTON, std::string("openCosplayChoseView"));
}

void SlotTouchMono::OnTouchUp() {
  // The tap is played before the reset, which clears isSelected. A long press that opened the
  // chooser has already reset it, so letting go afterwards isn't taken for a tap.
  if (isSelected) PlayLinkActionAnim();
  ResetStatus();
}

void SlotTouchMono::PlayLinkActionAnim() {
  if (!slot_item) return;
  // With a click effect the slot animates and sends no CLICK_SLOT_EVENT from here; with 0 it only
  // sends the event. The link table must be fetched before PlayScalByTransName reads it.
  if (slot_item->clickEffect != 0) {
    SetLinkActionDic();
    engine::PolygonCollider2D* coll = currentClickColl.Get();
    PlayScalByTransName(coll ? &coll->gameObject() : nullptr, true);
    playSingleScalAnim();
  } else {
    Orv::EventManager::Instance().DispatchEvent(UserEventType::CLICK_SLOT_EVENT, slotID);
  }
}

void SlotTouchMono::SetLinkActionDic() {
  linkActionDic = TownSlotManager::Instance().GetLinkActionSlot(slot_item ? slot_item->linkDic : std::nullopt);
  if (!linkActionDic || linkActionDic->empty()) return;
  // Earlier records are dropped without putting their objects back (the timers do that).
  if (!LinkEntiys) LinkEntiys = std::make_unique<std::vector<LinkEntiy>>();
  LinkEntiys->clear();
}

// Hangs the objects linked to the target's name under the target, so that they scale along with
// its punch. With restore a timer gives each its old parent back; without it they stay there until
// OnEnd.
void SlotTouchMono::PlayScalByTransName(engine::GameObject* target, bool restore) {
  if (!linkActionDic || linkActionDic->empty() || !target) return;
  for (const auto& [names, objects] : *linkActionDic) {
    if (std::find(names.begin(), names.end(), target->name()) == names.end()) continue;
    for (engine::GameObject* raw : objects) {
      engine::Handle<engine::GameObject> obj(raw);
      if (!obj.Get()) continue;
      // Recorded while the object is still under its own parent, since the next lines move it.
      if (LinkEntiys) LinkEntiys->emplace_back(raw);
      engine::Transform* p = raw->transform().parent();
      engine::Handle<engine::GameObject> parent(p ? &p->gameObject() : nullptr);
      raw->transform().SetParent(&target->transform(), true);
      if (!restore) continue;
      // The 0.4 equals the punch's length in PlayScalAnim; change the two together. The handles
      // cover objects or parents destroyed in the meantime, and a lost parent puts the object at
      // the root.
      Orv::TimeManager::Instance().Schedule(
          this,
          Orv::ScheduleAction::Owned(this, "SlotTouchMono.Restore." + raw->name(),
                                     [obj, parent](float) {
                                       engine::GameObject* o = obj.Get();
                                       if (!o) return;
                                       engine::GameObject* back = parent.Get();
                                       o->transform().SetParent(back ? &back->transform() : nullptr, true);
                                     }),
          0.4f, 1, -1);
    }
  }
}

void SlotTouchMono::playSingleScalAnim() {
  engine::PolygonCollider2D* coll = currentClickColl.Get();
  if (!coll) return;
  // Set only once a collider is known, because the punch's end is what clears it. Until then
  // OnTouchDown refuses presses.
  isAnimation = true;
  Orv::EventManager::Instance().DispatchEvent(Orv::EventManager::EVENT_CLICK_BUTTON, std::string("SlotBuildType"));
  engine::Handle<SlotTouchMono> self(this);
  PlayScalAnim(&coll->gameObject(), scalNum, [self] {
    if (SlotTouchMono* s = self.Get()) s->isAnimation = false;
  });
}

void SlotTouchMono::PlayScalAnim(engine::GameObject* target, float amplitude, std::function<void()> end) {
  if (!target) return;
  engine::tween::DOPunchScale(target->transform(), {amplitude, amplitude, amplitude}, 0.4f, 1, 10)
      .SetLink(target)
      .OnComplete([end] {
        if (end) end();
      });
}

void SlotTouchMono::PlayAllScalAnim(const std::vector<engine::PolygonCollider2D*>& colliders) {
  // Also drops any press in progress and looks the slot up again, which SetLinkActionDic needs for
  // its link table.
  initData();
  SetLinkActionDic();
  for (engine::PolygonCollider2D* c : colliders) {
    if (!c) continue;
    // Each collider reports its own end: three colliders send COSPLAY_PREVIEW_OVER three times.
    PlayScalAnim(&c->gameObject(), scalNum, [] {
      Orv::EventManager::Instance().DispatchEvent(static_cast<int>(CustomEvent::EventTypeVal::COSPLAY_PREVIEW_OVER));
    });
    PlayScalByTransName(&c->gameObject(), false);
  }
}

void SlotTouchMono::PlayStopGlinting(bool play) {
  // An inactive slot is left as it is, both when starting and when stopping.
  if (!gameObject().activeInHierarchy()) return;
  InitSpriteRender();
  if (curAllSR_.empty()) return;
  if (play) {
    // The glinting material is shared, so one value written to it in GlintStep shows on all the
    // sprites that carry it.
    const auto mat = TownSlotManager::Instance().GetGlintingMat();
    for (auto& r : curAllSR_)
      if (engine::SpriteRenderer* sr = r.Get()) sr->sharedMaterial = mat;
    StartGlinting();
    return;
  }
  // A sprite that drew with the default material gets it back too (none is a material here).
  if (spriteMatGathered_)
    for (auto& r : curAllSR_)
      if (engine::SpriteRenderer* sr = r.Get()) sr->sharedMaterial = defualSpriteMat;
  for (size_t i = 0; i < meshRenderers_.size() && i < meshMats.size(); ++i)
    if (engine::MeshRenderer* mr = meshRenderers_[i].Get()) mr->sharedMaterial = meshMats[i];
  glinting = false;
}

void SlotTouchMono::PlayAllGlinting(bool play) {
  if (!gameObject().activeInHierarchy()) return;
  InitSpriteRender();
  if (curAllSR_.empty()) return;
  const auto mat = TownSlotManager::Instance().GetGlintingMat();
  for (auto& r : curAllSR_)
    if (engine::SpriteRenderer* sr = r.Get()) sr->sharedMaterial = mat;
  if (play) StartGlinting();
}

void SlotTouchMono::StartGlinting() {
  glinting = true;
  glintFirstStep_ = true;
  glintStep = 0.017f;
  // The first step runs at once, so the start value is in place without waiting for the next
  // Update.
  GlintStep();
}

void SlotTouchMono::GlintStep() {
  const auto mat = TownSlotManager::Instance().GetGlintingMat();
  if (glintFirstStep_) {
    glintFirstStep_ = false;
    if (mat) mat->SetFloat(kGlintProperty, kGlintTop);
    ChangeMeshMat(kGlintProperty, kGlintTop);
  }
  // The value runs down from 1.3 by 0.017 a call: 1.283, 1.266 and so on. The eighteenth step
  // gives about 0.994, at or below 1.0, so the sign flips and the next call gives about 1.011. The
  // overshoot stays under one step, so the value is back in range before the next test and doesn't
  // flip twice.
  const float value = (mat ? mat->GetFloat(kGlintProperty) : kGlintTop) - glintStep;
  if (value >= kGlintTop || value <= kGlintBottom) glintStep = -glintStep;
  if (mat) mat->SetFloat(kGlintProperty, value);
  ChangeMeshMat(kGlintProperty, value);
}

void SlotTouchMono::ChangeMeshMat(const std::string& property, float value) {
  // Meshes don't carry the shared glinting material, so the value is written to each renderer's
  // own.
  for (auto& m : meshRenderers_)
    if (engine::MeshRenderer* mr = m.Get()) mr->material()->SetFloat(property, value);
}

void SlotTouchMono::Update() {
  if (glinting) GlintStep();
}

void SlotTouchMono::OnEnd() {
  // The timers go first, so none can move an object again after Reset has put it back. Reset also
  // restores local position and scale, which the timers don't.
  Orv::TimeManager::Instance().ClearSchedule(this);
  CleanPressView();
  if (LinkEntiys)
    for (LinkEntiy& e : *LinkEntiys) e.Reset();
  LinkEntiys.reset();
}
