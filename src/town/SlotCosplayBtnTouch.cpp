#include "town/SlotCosplayBtnTouch.h"

#include <algorithm>
#include <cmath>

#include "core/CustomEvent.h"
#include "core/Display.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "engine/app/Screen.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "home/MainUIButtonLogic.h"
#include "home/MainUIViewLogic.h"
#include "skins/CosplayChoose_PreviewOwn.h"
#include "skins/CosplayChoseViewLogic.h"
#include "skins/CosplayDataModel.h"
#include "story/VxStoryManager.h"
#include "story/tutorial/GuideManager.h"
#include "tasks/panel/Glinting.h"
#include "town/ITownSlotItem.h"
#include "town/TownCamera.h"
#include "town/TownSlotHandles.h"
#include "town/TownSlotManager.h"

namespace {
SlotManagerMode Mode() { return TownSlotManager::Instance().getCosplayMode(); }
}  // namespace

void SlotCosplayBtnTouch::initData() {
  isSelected = false;
  slot_item = StoryDataManager::GetInstance().GetSlotById(slotID);
  if (!m_resLoader) m_resLoader = std::make_unique<ResLoader>();
  UpdateIcon();
}

void SlotCosplayBtnTouch::OnDestroy() {
  if (m_resLoader) m_resLoader->ReleaseAllRes();
}

std::string SlotCosplayBtnTouch::ToTaskIcon(int32_t slotId) const {
  if (slotId >= 2901 && slotId <= 2916) return clearSprite;
  const auto* rows = StoryDataManager::GetInstance().GetCosplayListBySlotId(slotId);
  return rows && rows->size() > 2 ? boxSprite : starSprite;
}

void SlotCosplayBtnTouch::UpdateIcon() {
  if (engine::GameObject* g = toTaskObj.Get()) g->SetActive(false);
  if (engine::GameObject* g = cosplayObj.Get()) g->SetActive(false);
  if (Mode() == SlotManagerMode::SMM_TOTASK) {
    if (engine::GameObject* g = toTaskObj.Get()) g->SetActive(true);
    if (engine::SpriteRenderer* r = spriteToTask.Get()) {
      const engine::Sprite icon(ToTaskIcon(slotID));
      r->sprite = icon;
      if (icon.IsKnown()) r->set_size(icon.size() / 100.0f);
    }
    return;
  }
  if (engine::GameObject* g = cosplayObj.Get()) g->SetActive(true);
  if (slot_item) {
    const std::string name = IconFileNamePre + std::to_string(static_cast<int>(slot_item->slotType));
    if (m_resLoader->LoadSync<engine::Sprite>(name))
      if (engine::SpriteRenderer* r = spriteRender.Get()) {
        r->sprite = {};
        r->sprite = engine::Sprite(name);
      }
  }
  const CosplayDataModel& skins = *ObjectManager::GetInstance().cosplayDataModel;
  bool waiting = false;
  if (const std::vector<int32_t>* owned = skins.GetSlotCosplayIds(slotID))
    for (int id : *owned)
      if (!skins.GetCosplayAnimState(slotID, id)) waiting = true;
  if (engine::SpriteRenderer* bg = spriteBG.Get()) bg->sprite = engine::Sprite(waiting ? newcosplaySprite : normalSprite);
}

void SlotCosplayBtnTouch::LateUpdate() {
  engine::Transform& t = transform();
  // A place set by anyone else (the slot manager showing the button again) is its new rest.
  if (!moved_ || t.localPosition() != placed_) rest_ = t.localPosition();
  engine::Camera* cam = TownCamera::Instance().m_camera();
  engine::Transform* parent = t.parent();
  if (!cam || !parent || engine::Screen::height() <= 0) return;
  t.set_localPosition(rest_);
  const float halfH = cam->orthographicSize;
  const float halfW = halfH * static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
  const engine::Vector3 eye = cam->transform().position();
  const engine::Vector3 at = t.position();
  engine::Vector3 shift{0, 0, 0};
  if (std::fabs(at.x - eye.x) <= halfW && std::fabs(at.y - eye.y) <= halfH) {
    bool any = false;
    engine::Bounds box;
    for (engine::SpriteRenderer* r : gameObject().GetComponentsInChildren<engine::SpriteRenderer>(false)) {
      if (!r->enabled()) continue;
      const engine::Bounds b = r->bounds();
      if (b.size().x <= 0 || b.size().y <= 0) continue;  // nothing drawn
      if (!any) {
        box = b;
        any = true;
      }
      box.Encapsulate(b.min());
      box.Encapsulate(b.max());
    }
    // Design pixels to world units at the view's current zoom (the view is 2 halfH high).
    const float margin = kEdgeMargin * 2 * halfH / static_cast<float>(std::max(1, Orv::Display::DesignHeight));
    auto inside = [](float lo, float hi, float roomLo, float roomHi) {
      if (hi - lo >= roomHi - roomLo) return 0.0f;
      if (hi > roomHi) return roomHi - hi;
      if (lo < roomLo) return roomLo - lo;
      return 0.0f;
    };
    if (any) {
      shift.x = inside(box.min().x, box.max().x, eye.x - halfW + margin, eye.x + halfW - margin);
      shift.y = inside(box.min().y, box.max().y, eye.y - halfH + margin, eye.y + halfH - margin);
      ClearOfHomeButtons(*cam, box, margin, eye.x - halfW + margin, eye.x + halfW - margin, shift);
    }
  }
  if (shift.x != 0 || shift.y != 0) t.set_position(at + shift);
  placed_ = t.localPosition();
  moved_ = true;
}

void SlotCosplayBtnTouch::ClearOfHomeButtons(const engine::Camera& cam, const engine::Bounds& box, float margin,
                                             float roomLeft, float roomRight, engine::Vector3& shift) {
  const engine::Vector3 size = box.size();
  float x0 = box.min().x + shift.x, y0 = box.min().y + shift.y;
  for (const engine::Rect& area : MainUIViewLogic::ButtonScreenAreas()) {
    const engine::Vector3 lo = cam.ScreenToWorldPoint({area.xMin(), area.yMin(), 0});
    const engine::Vector3 hi = cam.ScreenToWorldPoint({area.xMax(), area.yMax(), 0});
    if (x0 >= hi.x || x0 + size.x <= lo.x || y0 >= hi.y || y0 + size.y <= lo.y) continue;
    const float up = hi.y + margin - y0;
    const float left = lo.x - margin - (x0 + size.x), right = hi.x + margin - x0;
    float side = std::fabs(left) <= right ? left : right;
    if (x0 + side < roomLeft || x0 + size.x + side > roomRight) side = side == left ? right : left;
    if (x0 + side < roomLeft || x0 + size.x + side > roomRight || up <= std::fabs(side)) {
      y0 += up;
      shift.y += up;
    } else {
      x0 += side;
      shift.x += side;
    }
  }
}

void SlotCosplayBtnTouch::OnTouchDown() {
  const SlotManagerMode m = Mode();
  if (m != SlotManagerMode::SMM_COSPLAY && m != SlotManagerMode::SMM_TOTASK) return;
  if (VxStoryManager::Instance().isStorying || GuideManager::Instance().IsPlayGuide() || isAnimation) return;
  isSelected = true;
}

void SlotCosplayBtnTouch::OnTouchUp() {
  if (!isSelected) return;
  isSelected = false;
  if (MainUIButtonLogic::IsMutipleTouch()) return;
  engine::tween::DOKill(transform(), true);
  isAnimation = true;
  const engine::Vector3 s = transform().localScale();
  const engine::Handle<SlotCosplayBtnTouch> self(this);
  engine::tween::Sequence& seq = engine::tween::NewSequence();
  seq.Append(engine::tween::DOScale(transform(), engine::Vector3{s.x * 1.1f, s.y * 1.1f, s.z * 1.1f}, 0.1f));
  seq.AppendCallback([self] {
    if (SlotCosplayBtnTouch* me = self.Get()) me->AtPopTop();
  });
  seq.Append(engine::tween::DOScale(transform(), s, 0.1f));
  seq.AppendCallback([self] {
    if (SlotCosplayBtnTouch* me = self.Get()) me->AtPopEnd();
  });
  seq.SetLink(&gameObject());
}

void SlotCosplayBtnTouch::AtPopTop() {
  if (Mode() != SlotManagerMode::SMM_TOTASK) return;
  Glinting::taskID = taskID;
  Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::SLOTCOSPLAY_TOTASK);
}

void SlotCosplayBtnTouch::AtPopEnd() {
  isAnimation = false;
  if (Mode() != SlotManagerMode::SMM_COSPLAY) return;
  // The slot's handler may ask for a preview of the first owned skin not yet revealed (10000); a slot
  // without handler answers 0.
  int answer = 0;
  if (slot_item) {
    const HandleArg v = TownSlotSpecialHandle::ExecuteHandleRetT(slotID, HandleKind::Int, HandleArgs{0, 0, 0});
    if (const int* n = std::get_if<int>(&v)) answer = *n;
  }
  auto data = std::make_shared<CosplayChoose_PreviewOwn>();
  data->isFocus = false;
  data->slotId = slotID;
  data->openType = 3;
  data->previewCosplayId = answer == 10000 ? 10000 : -1;
  data->isClickPreview = true;
  CosplayChoseViewLogic::Open(data);
}
