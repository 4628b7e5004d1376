// The reveal effects of the lightning and finger boosters: laser beams from the lightning button to the
// cells the board filled hidden, and the rocket from the finger button to the picked cell.
#include <cmath>

#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tweens.h"
#include "level/GameUIViewLogic.h"
#include "ui/FxEffectManager.h"
#include "ui/ParticlePlayHelper.h"
#include "ui/SwitchImageTools.h"
#include "wordpuzzle/GeneralLetter.h"

namespace {
using Ev = CustomEvent::EventTypeVal;
constexpr const char* kLaserFx = "Laser_1";
constexpr const char* kRocketFx = "effect_daoju_huojian_1";

}  // namespace

// Depth is ignored: the angle comes from x and y alone. With the button at (0, 0) and the cell at
// (1, 1), dx and dy are both -1, atan2(1, 1) gives 45 degrees, and the beam turned by -45 has its
// up axis on the cell. A cell straight above gives 0.
float GameUIViewLogic::GetAngle(const engine::Transform& cell, const engine::Transform& beam) {
  const engine::Vector3 b = beam.position();
  const engine::Vector3 c = cell.position();
  const float dx = b.x - c.x, dy = b.y - c.y;
  // Signed angle from (dx, dy) to straight down (0, -1), counter-clockwise positive; the beam turns by
  // minus this angle, so its up axis points from the button at the cell.
  return std::atan2(dx * -1 - dy * 0, dx * 0 + dy * -1) * 57.29578f;
}

// Payload entries that are not game objects are dropped, and with none left the routine is not
// started.
void GameUIViewLogic::ShowLaserFx(int, const engine::EventData& data) {
  std::vector<engine::Handle<engine::RectTransform>> cells;
  for (const engine::EventData& e : data.AsList())
    if (auto* o = dynamic_cast<engine::GameObject*>(e.AsObject())) cells.emplace_back(o->rectTransform());
  if (!cells.empty()) StartRoutine(ShowLaser(std::move(cells)));
}

// The list is taken by value because the routine outlives the event call that started it; a
// reference would dangle after the first wait.
engine::Routine GameUIViewLogic::ShowLaser(std::vector<engine::Handle<engine::RectTransform>> cells) {
  for (size_t k = 0; k < cells.size(); ++k) {
    // The waits add up, since each cell waits k * 0.03 s after the one before: cells 1, 2 and 3
    // follow the first at 0.03, 0.09 and 0.18 s.
    if (k > 0) co_await engine::WaitForSeconds(static_cast<float>(k) * 0.03f);
    // Both handles are resolved again after the wait, as either object can be destroyed while the
    // routine sleeps.
    engine::RectTransform* cell = cells[k].Get();
    engine::GameObject* button = Shandian.Get();
    if (!cell || !button) continue;
    engine::GameObject* beam =
        Orv::FxEffectManager::Instance().PlayFxAtTarget(kLaserFx, &button->transform(), 0.6f, FxEffectType::InGame);
    if (beam) {
      // This must come before GetAngle, which reads the beam's own position as the start of the
      // line.
      if (auto* r = beam->rectTransform()) r->set_anchoredPosition({0, 0});
      const float angle = GetAngle(*cell, beam->transform());
      beam->transform().set_localRotation(engine::Quaternion::AngleAxis(-angle, {0, 0, 1}));
      if (auto* flip = beam->GetComponent<Orv::SwitchImageTools>()) flip->lastHide = true;
      // Measured in the button's local space, so that the length is in the button's units and not
      // in world units.
      const engine::Vector3 local = button->transform().InverseTransformPoint(cell->position());
      const float d = std::sqrt(local.x * local.x + local.y * local.y);
      if (auto* r = beam->rectTransform()) r->set_sizeDelta({101, BeamLength(d)});
    }
    // Without a beam the cell is still revealed: the board filled it hidden and nothing else shows it.
    if (auto* letter = cell->gameObject().GetComponent<GeneralLetter>()) letter->PlayLaserBtnFx(static_cast<int>(k));
  }
}

// The offsets go upwards first and then to the right, whichever side the target is on, because dx
// is absolute. With p and button at (0, 0) and t at (-4, 10), dx is 4 and dy 10, and the points
// are (0, 0), (0, 2), (-0.4, 5), (-1, 7.5), (-1.9, 8.75), (-3.2, 10) and (-4, 10).
std::vector<engine::Vector3> GameUIViewLogic::RocketPath(engine::Vector3 p, engine::Vector3 button, engine::Vector3 t) {
  const float dx = std::fabs(button.x - t.x);
  const float dy = std::fabs(button.y - t.y);
  const engine::Vector3 up{0, 1, 0}, right{1, 0, 0};
  const engine::Vector3 m = (p + t) * 0.5f;
  // Built from the unshifted m, so the sideways offsets do not pile up from point to point.
  const engine::Vector3 mt = (m + t) * 0.5f;
  return {p,
          p + up * (0.2f * dy),
          m + right * (0.4f * dx),
          mt + right * (0.5f * dx),
          (mt + t) * 0.5f + right * (0.4f * dx),
          t + right * (0.2f * dx),
          t};
}

void GameUIViewLogic::FlyRocketToLetter(int, const engine::EventData& data) {
  const engine::EventData::List& xyz = data.AsList();
  if (xyz.size() < 3) return;
  const engine::Vector3 target{xyz[0].AsFloat(), xyz[1].AsFloat(), xyz[2].AsFloat()};
  engine::GameObject* button = Shouzhi.Get();
  if (!button) return;
  GameButtonLogic* w = BoosterWidget(EItemID::Finger);
  if (engine::GameObject* fx = w ? w->Effect.Get() : nullptr) {
    fx->SetActive(true);
    if (auto* p = fx->GetComponent<Orv::ParticlePlayHelper>()) p->PlayEffect(fx->transform());
  }
  const engine::Vector3 from = button->transform().position();
  engine::GameObject* rocket = Orv::FxEffectManager::Instance().PlayFxAtPosition(
      kRocketFx, &transform(), from + engine::Vector3{-0.5f, 0.5f, 0}, {1, 1, 1}, 1.0f, FxEffectType::InGame, true);
  if (!rocket) return;
  engine::Transform& rt = rocket->transform();
  rt.set_rotation(engine::Quaternion::identity());
  // The callbacks below keep this handle and not the raw pointer, since the rocket may be
  // destroyed before they run.
  const engine::Handle<engine::GameObject> h(rocket);
  const auto arrive = engine::Action::Owned(this, "GameUIViewLogic.RocketArrived", [h] {
    if (engine::GameObject* r = h.Get()) r->SetActive(false);
    Orv::EventManager::Instance().DispatchEvent(Ev::OnChallengeScoreFly);
  });
  // Less than one unit apart sideways, the curve would hardly bulge, so the rocket flies straight
  // and is not turned.
  if (std::fabs(from.x - target.x) < 1) {
    engine::tween::DOMove(rt, target, 1).SetEase(engine::tween::Ease::InSine).SetLink(rocket).OnComplete(arrive);
  } else {
    const engine::Vector3 icon = w && w->BtnIcon.Get() ? w->BtnIcon->transform().position() : from;
    myPath = RocketPath(icon, from, target);
    engine::tween::DORotate(rt, {0, 0, 90}, 1).SetDelay(0.4f).SetLink(rocket);
    engine::tween::DOPath(rt, myPath, 1, engine::tween::PathType::Linear, engine::tween::PathMode::Full3D, 10)
        .SetEase(engine::tween::Ease::InSine)
        .SetLink(rocket)
        .OnComplete(arrive);
  }
  // The scale runs beside the one-second flight: 0.3 to 1.5 by 0.2 s, down to 1.2 by 0.8 s, then
  // the delayed call shrinks it to 0.5 by 1.0 s, when it arrives. Changing one duration means
  // changing the others.
  rt.set_localScale({0.3f, 0.3f, 0.3f});
  engine::tween::DOScale(rt, 1.5f, 0.2f).SetLink(rocket);
  engine::tween::DOScale(rt, 1.2f, 0.6f).SetDelay(0.2f).SetLink(rocket);
  engine::tween::DelayedCall(0.8f, engine::Action::Owned(this, "GameUIViewLogic.RocketSound", [this, h] {
                               Play("sound_button_rocket_3");
                               if (engine::GameObject* r = h.Get())
                                 engine::tween::DOScale(r->transform(), 0.5f, 0.2f).SetLink(r);
                             }),
                             false);
}
