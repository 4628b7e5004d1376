/*
 * Keeps one bubble in step with the slot or figure it belongs to: its frame, its place on the
 * canvas and the behaviour of the character under it. SetData comes first, choosing hire or
 * dress-up mode and dropping the former character; UpdateView then reads the slot's state from the
 * employ model, takes hold of the NPC serving there and places the bubble. Update follows the
 * moving town and forces the dress-up state to NONE while the task manager is not at STOP.
 * Character, _pointID and scaleY link the steps: SetCharacter fills them, _UpdatePos places by
 * them and PlayCharacterAI restarts the work from them.
 */
#include "restaurant/BubbleHireItemLogic.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "characters/BubbleViewLogic.h"
#include "characters/CharacterBase.h"
#include "characters/CharacterViewLogic.h"
#include "core/Display.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "restaurant/CharacterHireManager.h"
#include "restaurant/INPCEmploySlotVO.h"
#include "restaurant/INpcItem.h"
#include "restaurant/NPCEmployModel.h"
#include "restaurant/NpcAiBase.h"
#include "restaurant/employ/SilhouetteItem.h"
#include "sceneevents/SceneEventManager.h"
#include "skins/ChangeClothViewLogic.h"
#include "story/VxStoryManager.h"
#include "story/events/StoryCamera.h"
#include "story/tutorial/GuideManager.h"
#include "tasks/taskline/TownTaskManager.h"
#include "ui/GlimmerixTools.h"
#include "town/ITownMapPathPoint.h"
#include "town/TownSlotManager.h"
#include "engine/base/Singleton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/text/NumberFormat.h"

namespace tw = engine::tween;

namespace {
NPCEmployModel* HireBubbleModel() { return ObjectManager::GetInstance().npcEmployModel.get(); }
const INpcItem* HireBubbleNpcRow(int npcId) { return StoryDataManager::GetInstance().NpcMap.GetItem(npcId); }
// A handle that no longer resolves is skipped, so a part absent from the layout does not stop the
// others from switching.
void HireBubbleShow(const engine::Handle<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}
template <class T>
void HireBubbleShowComp(const engine::Handle<T>& c, bool on) {
  if (T* t = c.Get()) t->gameObject().SetActive(on);
}
}  // namespace

// Without view data, Data keeps its defaults until SetData fills it. The camera is kept for its
// orthographicSize, which _UpdatePos divides by.
void BubbleHireItemLogic::OnEnter() {
  if (auto opened = GetViewData<BubbleHireItemData>()) Data = *opened;
  AddEventListener(UserEventType::END_STORY, engine::Bind(this, &BubbleHireItemLogic::onStoryEnd));
  _camera = VxStoryManager::Instance().GetCameraSelf();
}

// Character is emptied before anything else because _UpdatePos prefers it to the way point: a
// figure left from an earlier use would pull this bubble to its own position.
void BubbleHireItemLogic::SetData(const BubbleHireItemData& data) {
  Data = data;
  Character = {};
  if (Data.BubbleType == 0) {
    HireBubbleShow(npcGameObj, true);
    HireBubbleShow(DressupGameObj, false);
    // Just the opening look; UpdateView sets the frame again from the slot's stored state.
    SetHireState(HireBubbleState::LOCK);
    EnterAnimation({});
  } else {
    HireBubbleShow(npcGameObj, false);
    HireBubbleShow(DressupGameObj, true);
    SetCharacter(Data.ChaId);
  }
}

// A sprite that fails to load leaves the former picture in place and logs a warning.
void BubbleHireItemLogic::SetSprite(engine::Image* image, const std::string& name) {
  if (!image) return;
  if (const engine::Sprite* s = Load<engine::Sprite>(name)) image->sprite = *s;
  else engine::Debug::LogWarning("BubbleHireItem: no sprite \"" + name + "\"");
}

// Maps the stored slot state to a frame. Unlocked with npcID 12 gives NORMAL, unlocked with npcID
// 0 gives UNLOCK, and a slot not unlocked gives LOCK. An unlocked slot without NPC that was not
// yet seen goes through the unlock clip first.
void BubbleHireItemLogic::UpdateView() {
  const INPCEmploySlotVO* slot = Data.NpcEmploySlotVO;
  NPCEmployModel* model = HireBubbleModel();
  if (!slot || !model) return;
  // The slot's Id doubles as the id of its way point. Without that point there is nowhere to
  // stand, so the bubble is hidden and the rest is skipped.
  const ITownMapPathPoint* point = StoryDataManager::GetInstance().GetTownMapPathPointByID(slot->Id);
  if (point) _initBubblePos = point->Point;
  // Activation has to precede _UpdatePos, which asks the bubble layer for a free place only while
  // this object is active in the hierarchy.
  gameObject().SetActive(point != nullptr);
  if (!point) return;
  const NpcEmploySlotStateVO state = model->GetOneNpcSlotStateVO(slot->Id);
  if (state.unlock && state.npcID > 0) {
    SetHireState(HireBubbleState::NORMAL);
    const INpcItem* row = HireBubbleNpcRow(state.npcID);
    // Without a row the frame still turns NORMAL, but the portrait and Character stay as they
    // were.
    if (row) {
      SetSprite(head.Get(), row->PicPortrait);
      SetCharacter(row->CharacterID);
    }
    _UpdatePos();
    return;
  }
  // The NPC whose id equals the slot's id lends its portrait to the silhouette; if there is none,
  // the slot's own shadow picture is used.
  const INpcItem* own = HireBubbleNpcRow(slot->Id);
  if (SilhouetteItem* s = silhouetteItem.Get()) s->InitData(own ? own->PicPortrait : slot->shadow, nullptr, nullptr);
  const HireBubbleState target = state.unlock ? HireBubbleState::UNLOCK : HireBubbleState::LOCK;
  _UpdatePos();
  if (!state.unlock || state.see) {
    SetHireState(target);
    return;
  }
  // `state` is a local copy, so the mark goes on the stored entry. It is set before the clip
  // starts: an UpdateView during the clip then finds the slot seen and shows the add sign at once
  // instead of starting a second clip.
  if (NpcEmploySlotStateVO* saved = model->userNPCEmployVO.NpcSlotStatusVODic.get(slot->Id)) saved->see = true;
  // Blocks OnClick until the second timer in PlayUnloackAniamtion lowers it.
  isUnLockAni = true;
  model->SaveUserData();
  model->UploadUserDataServer();
  PlayUnloackAniamtion(engine::Action::Owned(this, "BubbleHireItemLogic.Unlocked",
                                             [this] { SetHireState(HireBubbleState::UNLOCK); }));
}

// Each state has its own set of three frame images: UNLOCK loads "ui_hire_unlock_3" for the
// background, "_1" for the lower part and "_2" for the upper. Portrait and silhouette exclude each
// other, the portrait showing in NORMAL only.
void BubbleHireItemLogic::SetHireState(HireBubbleState s) {
  hireState = s;
  HireBubbleShowComp(head, s == HireBubbleState::NORMAL);
  HireBubbleShow(lockObj, s == HireBubbleState::LOCK);
  HireBubbleShow(addObj, s == HireBubbleState::UNLOCK);
  const char* kind = s == HireBubbleState::NORMAL ? "normal" : s == HireBubbleState::UNLOCK ? "unlock" : "lock";
  const std::string base = std::string("ui_hire_") + kind + "_";
  SetSprite(ui_hire_lock_bg.Get(), base + "3");
  SetSprite(ui_hire_lock_down.Get(), base + "1");
  SetSprite(ui_hire_lock_up.Get(), base + "2");
  HireBubbleShowComp(silhouetteImg, s != HireBubbleState::NORMAL);
}

// NPC bodies are searched before the other figures, and the branch taken decides how the character
// is halted. When neither search finds the id, Character, _pointID and scaleY keep their values.
void BubbleHireItemLogic::SetCharacter(int chaId) {
  CharacterViewLogic* layer = VxStoryManager::Instance().Character();
  if (!layer) return;
  if (CharacterBase* body = layer->GetNpcCharacterById(chaId)) {
    Character = body;
    // Read before StopCharacterAI removes the AI that knows it; PlayCharacterAI later hands this
    // point to the new AI.
    if (NpcAiBase* ai = body->GetNpcAi()) _pointID = ai->CurPointID();
    StopCharacterAI(true);
  } else if (CharacterBase* figure = layer->GetCharacterById(chaId)) {
    Character = figure;
    StopCharacterAI(false);
  } else {
    return;
  }
  engine::Transform& t = Character->transform();
  if (t.childCount() == 0) return;
  // The mesh on the first child supplies the height that _UpdatePos scales its offset by. With no
  // child or no such mesh, scaleY keeps its last value.
  if (auto* mesh = t.GetChild(0)->gameObject().GetComponent<engine::SkinnedMeshRenderer>()) {
    const engine::Vector3 size = mesh->bounds().size();
    scaleY = size.y;
    engine::Debug::Log("x: " + engine::NumberFormat::ToString(size.x) + ",y: " + engine::NumberFormat::ToString(size.y));
  }
}

namespace {
// The faces of the skin and task buttons the town shows over its slots, in the space of `holder` (the
// bubbles' holder). They are drawn in the town, not on the window, so the bubble layer does not see them.
std::vector<engine::Rect> SkinButtonFaces(const engine::Transform* holder) {
  std::vector<engine::Rect> out;
  const engine::RectTransform* room = holder ? holder->gameObject().rectTransform() : nullptr;
  ::StoryCamera* story = VxStoryManager::Exists() ? VxStoryManager::Instance().GetStoryCamera() : nullptr;
  const engine::Camera* town = story ? story->GetComponent<engine::Camera>() : nullptr;
  // Lacking the holder's rect, the story camera or the town slot manager, the list stays empty and
  // the bubble is placed without regard to skin buttons.
  if (!room || !town || !engine::Singleton<TownSlotManager>::Exists()) return out;
  const engine::Canvas* canvas = holder->gameObject().GetComponentInParent<engine::Canvas>();
  const engine::Camera* ui = canvas ? canvas->rootCanvas()->worldCamera.Get() : nullptr;
  // Goes through the screen: the town camera projects the world point, then the canvas's camera
  // brings it into the holder's rectangle. Using one camera for both steps would misplace the
  // faces, since the buttons belong to the town and the bubbles to the canvas.
  const auto local = [&](engine::Vector3 world) {
    const engine::Vector3 screen = town->WorldToScreenPoint(world);
    engine::Vector2 p{0, 0};
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*room, {screen.x, screen.y}, ui, p);
    return p;
  };
  for (auto& [id, data] : TownSlotManager::Instance().GetCurTownMapParts()) {
    engine::GameObject* btn = data.cosplayPosImageTran.Get();
    // Hidden buttons take no room, so neither they nor their disabled renderers add a face.
    if (!btn || !btn->activeInHierarchy()) continue;
    for (engine::Renderer* r : btn->GetComponentsInChildren<engine::Renderer>()) {
      if (!r->enabled() || !r->gameObject().activeInHierarchy()) continue;
      const engine::Bounds b = r->bounds();
      const engine::Vector2 a = local(b.min()), c = local(b.max());
      // The projected corners may arrive in either order, so the smaller coordinates become the
      // origin. Corners (120, 40) and (80, 90) give x 80, y 40, width 40, height 50.
      const engine::Rect face{std::min(a.x, c.x), std::min(a.y, c.y), std::abs(c.x - a.x), std::abs(c.y - a.y)};
      if (face.width > 0 && face.height > 0) out.push_back(face);
    }
  }
  return out;
}
}  // namespace

// Stands the bubble at its character, raised by an offset, or at the slot's way point when it has
// none. In both cases the bubble layer may shift the result.
void BubbleHireItemLogic::_UpdatePos() {
  CharacterBase* c = Character.Get();
  const engine::Vector3 from = c ? c->transform().localPosition() : _initBubblePos;
  // Stored before the offset and the layer's shift, because FollowTown compares it with a freshly
  // converted position; storing the final place would make that test differ on nearly every frame.
  _curBubblePos = SceneEventManager::Instance().ConvertUIPosition(from);
  engine::RectTransform* rect = gameObject().rectTransform();
  if (!rect) return;
  // Placed by the bubble layer: a spot near the screen's edge stays whole on the screen, clear of the
  // buttons drawn over the town (the top bar's counters, the view's close button), and two spots close
  // together stand side by side, not one over the other. None stands over a skin button the town shows.
  BubbleViewLogic* layer = VxStoryManager::Exists() ? VxStoryManager::Instance().Bubble() : nullptr;
  // Remembered so that FollowTown notices when a button appears, vanishes or moves.
  _skinFaces = SkinButtonFaces(transform().parent());
  const auto place = [&](engine::Vector2 p) -> engine::Vector2 {
    if (!layer || !gameObject().activeInHierarchy()) return p;
    const engine::Vector3 at = layer->Place(transform(), {p.x, p.y, 0}, true, _skinFaces);
    return {at.x, at.y};
  };
  if (!c) {
    // A bubble without character stands at its slot's way point.
    rect->set_anchoredPosition(place(_curBubblePos));
    return;
  }
  if (rect->anchoredPosition() == _curBubblePos) return;
  const engine::Camera* cam = _camera.Get();
  const float size = cam ? cam->orthographicSize : 5.0f;
  // A taller character lifts the bubble more and a wider camera view less. With scaleY 2, MaxScale
  // 1 and size 5 the offset is 470 * 2 / 5 = 188; at size 10 it is 94. Size 5 also stands in when
  // there is no camera.
  offsetY.y = initOffsetY * scaleY * Orv::Display::MaxScale / size;
  engine::Debug::Log("offsetY.y :" + engine::NumberFormat::ToString(offsetY.y) + "-orthographicSize:" + engine::NumberFormat::ToString(size) +
                     "-MaxScale:" + engine::NumberFormat::ToString(Orv::Display::MaxScale));
  rect->set_anchoredPosition(place({_curBubblePos.x + offsetY.x, _curBubblePos.y + offsetY.y}));
}

// Chains two one-shot timers, the wait before the clip and the clip's length, and runs `callback`
// after the second.
void BubbleHireItemLogic::PlayUnloackAniamtion(engine::Action callback) {
  engine::Debug::Log("播放解锁动画！");
  Orv::TimeManager& timers = Orv::TimeManager::Instance();
  timers.Schedule(this, Orv::ScheduleAction::Owned(this, "BubbleHireItemLogic.Unlock", [this, callback](float) {
    // Has to come before the second Schedule: both timers belong to this bubble, so clearing
    // afterwards would drop the new one too.
    Orv::TimeManager::Instance().ClearSchedule(this);
    if (engine::GameObject* lock = lockObj.Get())
      if (auto* anim = lock->GetComponent<engine::Animation>()) anim->Play();
    Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, "BubbleHireItemLogic.UnlockEnd", [this, callback](float) {
      isUnLockAni = false;
      callback();
      // Runs after the callback, so a timer that the callback scheduled under this bubble would be
      // dropped as well.
      Orv::TimeManager::Instance().ClearSchedule(this);
    }), kUnlockLength, 1, -1);
  }), kUnlockDelay, 1, -1);
}

// Reads the slot's state from the model at the moment of the tap, not from hireState. The event
// carries the bubble itself, so listeners can reach its slot through Data.
void BubbleHireItemLogic::OnClick() {
  const INPCEmploySlotVO* slot = Data.NpcEmploySlotVO;
  NPCEmployModel* model = HireBubbleModel();
  if (!slot || !model || isUnLockAni) return;
  const NpcEmploySlotStateVO state = model->GetOneNpcSlotStateVO(slot->Id);
  if (!state.unlock || !state.see) return;
  Orv::EventManager::Instance().DispatchEvent(UserEventType::NPC_HIRE_BOOK_EVENT, engine::EventData(this));
}

// Sends the held character back to work. A null row means "find it yourself": from the slot if
// there is one, otherwise the character's own AI simply resumes.
void BubbleHireItemLogic::PlayCharacterAI(const INpcItem* row) {
  CharacterBase* c = Character.Get();
  if (!c) return;
  const INPCEmploySlotVO* slot = Data.NpcEmploySlotVO;
  if (!row) {
    if (!slot) {
      c->PlayAI();
      return;
    }
    // The slot's NPC: the one serving in it, else the one of the slot's own id.
    NPCEmployModel* model = HireBubbleModel();
    const int serving = model ? model->GetOneNpcSlotStateVO(slot->Id).npcID : -1;
    // With slot 5 served by NPC 12 this takes row 12; with npcID 0, or -1 for a missing model, it
    // takes row 5.
    row = HireBubbleNpcRow(serving > 0 ? serving : slot->Id);
    if (!row) {
      c->PlayAI();
      return;
    }
  }
  c->AddNpcAI(static_cast<CharacterAiType>(row->occupationType), nullptr);
  NpcAiBase* ai = c->GetNpcAi();
  if (!ai) return;
  // The range comes from this bubble's slot, else from the slot data found for the NPC, and stays
  // 0 if both are absent.
  int range = 0;
  if (slot) range = slot->RangeID;
  else if (const INPCEmploySlotVO* of = StaticDataManager::GetInstance().GetNpcItemSlotData(row->id)) range = of->RangeID;
  // Starting from _pointID resumes the NPC at the point where it was halted.
  ai->Init(row, _pointID, range);
}

// For an NPC the role AI is taken off entirely, so PlayCharacterAI has to add and initialise a new
// one; another figure's AI is only stopped.
void BubbleHireItemLogic::StopCharacterAI(bool isNpc) {
  CharacterBase* c = Character.Get();
  if (!c) return;
  if (isNpc) c->RemoveNpcAI();
  else c->StopAI();
  c->SetAngle(180);
}

// Scale and opacity are zeroed first so the icon grows and fades in from nothing, even if it was
// fully visible a moment ago.
void BubbleHireItemLogic::PopIn(engine::GameObject* icon) {
  if (!icon) return;
  icon->transform().set_localScale({0, 0, 0});
  tw::DOScale(icon->transform(), 1, kStepTime);
  Orv::GlimmerixTools::SetUIOpacity(icon, 0);
  Orv::GlimmerixTools::UIDOFade(icon, 1, kStepTime, tw::Ease::OutQuad);
}

void BubbleHireItemLogic::SetState(BubbleState s) {
  // Update requests NONE on each frame while a task is under way; this test keeps those repeats
  // from clearing timers and switching icons again.
  if (s == Data.state) return;
  Data.state = s;
  Orv::TimeManager& timers = Orv::TimeManager::Instance();
  switch (s) {
    case BubbleState::NONE:
      // Also drops a pending return to DEFAULT, which would otherwise bring the icon back.
      timers.ClearSchedule(this);
      HireBubbleShow(yiJiaIcon, false);
      HireBubbleShow(yifuIcon, false);
      break;
    case BubbleState::CAN_DRESS_UP: {
      HireBubbleShow(yiJiaIcon, false);
      HireBubbleShow(yifuIcon, true);
      if (CharacterBase* c = Character.Get())
        if (NpcAiBase* ai = c->GetNpcAi()) _pointID = ai->CurPointID();
      StopCharacterAI(true);
      PopIn(yifuIcon.Get());
      // Naming this character as the one showing clothes makes the manager return the previous one
      // to its small icon.
      if (CharacterBase* c = Character.Get()) CharacterHireManager::Instance().SetShowClothingChaId(c->ChaId);
      // The automatic return is scheduled only with GuideID below 0, so a guide can keep the
      // clothes icon up. A DressUpDuration under 1 turns the return off.
      if (GuideManager::Instance().GuideID < 0 && DressUpDuration >= 1 && Data.state == BubbleState::CAN_DRESS_UP)
        timers.Schedule(this, Orv::ScheduleAction::Owned(this, "BubbleHireItemLogic.DressBack", [this](float) {
          SetState(BubbleState::DEFAULT);
        }), DressUpDuration, 1, -1);
      break;
    }
    case BubbleState::DEFAULT: {
      HireBubbleShow(yiJiaIcon, true);
      HireBubbleShow(yifuIcon, false);
      if (Data.ChaId == kHeroineId)
        if (engine::GameObject* icon = yiJiaIcon.Get()) icon->set_name("yijia_icon0");
      // The row may be null for a character that is no NPC; PlayCharacterAI then falls back to the
      // slot or to the character's own AI.
      if (CharacterBase* c = Character.Get()) PlayCharacterAI(StoryDataManager::GetInstance().GetNpcMapItemByChaID(c->ChaId));
      PopIn(yiJiaIcon.Get());
      // Cancels the return timer when DEFAULT was reached another way, such as the end of a story.
      timers.ClearSchedule(this);
      break;
    }
  }
}

// Works in two taps: the first turns DEFAULT into CAN_DRESS_UP, the next one runs the callback and
// opens the clothes view. Taps during a story are ignored.
void BubbleHireItemLogic::OnDressup() {
  if (VxStoryManager::Instance().IsStorying()) return;
  if (Data.state == BubbleState::DEFAULT) {
    SetState(BubbleState::CAN_DRESS_UP);
    return;
  }
  if (Data.DressCallBack) Data.DressCallBack();
  int chaId = Data.ChaId;
  // A negative id, the default in Data, is replaced by that of the character under the bubble.
  if (chaId < 0)
    if (CharacterBase* c = Character.Get()) chaId = c->ChaId;
  ChangeClothViewLogic::ShowChangeClothView(chaId, 2);
}

// Brings the icon back from NONE as well. If the task manager is still not at STOP, the next
// Update sets NONE again.
void BubbleHireItemLogic::onStoryEnd(int, const engine::EventData&) {
  if (Data.state != BubbleState::DEFAULT) SetState(BubbleState::DEFAULT);
}
void BubbleHireItemLogic::onCloseCoplayViewBack(int, const engine::EventData&) {
  if (Data.state != BubbleState::DEFAULT) SetState(BubbleState::DEFAULT);
}
void BubbleHireItemLogic::onOpenCoplayView(int, const engine::EventData&) {
  if (Data.state != BubbleState::NONE) SetState(BubbleState::NONE);
}

void BubbleHireItemLogic::FollowTown() {
  if (Data.BubbleType != 0 || !Data.NpcEmploySlotVO || !gameObject().activeInHierarchy()) return;
  CharacterBase* c = Character.Get();
  // Must use the same source point and conversion as _UpdatePos, or the comparison below would see
  // movement where there is none.
  const engine::Vector2 at = SceneEventManager::Instance().ConvertUIPosition(c ? c->transform().localPosition() : _initBubblePos);
  // Placed again too when the town shows or hides a skin button (skin mode, the task buttons).
  if (at != _curBubblePos || SkinButtonFaces(transform().parent()) != _skinFaces) _UpdatePos();
}

void BubbleHireItemLogic::Update() {
  FollowTown();
  if (TownTaskManager::Instance().taskState != TaskState::STOP) SetState(BubbleState::NONE);
  if (Data.state == BubbleState::CAN_DRESS_UP)
    if (engine::GameObject* icon = qiehuanIcon.Get()) {
      engine::Vector3 e = icon->transform().localEulerAngles();
      // The step is per frame, not per second: at 60 frames a second the icon turns 120 degrees a
      // second, a full turn in 3 s.
      e.z += 2;
      icon->transform().set_localEulerAngles(e);
    }
}

engine::GameObject* BubbleHireItemLogic::IconNode() const {
  engine::GameObject* icon = gameObject().Find("bubbleIcon");
  return icon ? icon->Find("bubbleIconNode") : nullptr;
}

// The node may hold several graphics, each faded by a tween of its own: the fade starts when the scale ends
// and the sequence waits its length.
void BubbleHireItemLogic::EnterAnimation(engine::Action onComplete) {
  // Both start values are set before the motion is built, so the bubble does not flash at full
  // size first.
  Orv::GlimmerixTools::SetUIOpacity(IconNode(), 0);
  transform().set_localScale({0, 0, 0});
  Motion(1, std::move(onComplete));
}

void BubbleHireItemLogic::ExitAnimation(engine::Action onComplete) { Motion(0, std::move(onComplete)); }

// With kStepTime 0.3 the scale runs from 0 to 0.3 s, the fade from 0.3 to 0.6 s, and onComplete
// follows at 0.6 s. Entering passes 1, leaving passes 0.
void BubbleHireItemLogic::Motion(float to, engine::Action onComplete) {
  tw::Sequence& s = tw::NewSequence();
  s.Append(tw::DOScale(transform(), to, kStepTime));
  s.AppendCallback(engine::Action::Owned(this, "BubbleHireItemLogic.Fade", [this, to] {
    Orv::GlimmerixTools::UIDOFade(IconNode(), to, kStepTime, tw::Ease::Linear);
  }));
  s.AppendInterval(kStepTime);
  // An empty action, as SetData passes, adds no step.
  if (onComplete) s.AppendCallback(std::move(onComplete));
  // Ties the sequence to the bubble's object, since the fade callback reaches back into this
  // bubble.
  s.SetLink(&gameObject());
}
