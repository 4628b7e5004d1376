#pragma once
// The component on every pooled effect instance: starts every particle system under it, counts its
// play time on scaled frame time and, once the time is reached, hides itself and calls OnPlayOver
// (the pool's return). It can also hide the edge parts of a cell frame (children named "…_left",
// "…_right", "…_up", "…_down") and stretch those parts to a wider cell.
#include <string>

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/MathTypes.h"
#include "ui/FxEffectType.h"

namespace engine {
class ParticleSystem;
}

namespace Orv {

class ParticlePlayHelper : public engine::Component {
 public:
  using PlayOver = engine::Callback<void(ParticlePlayHelper*)>;

  // Placed under `parent` (or left where it is without one) at local identity, then at `worldPos`
  // with local scale `scale`; shown and started only when isPlay.
  void PlayFx(engine::Transform* parent, engine::Vector3 worldPos, engine::Vector3 scale, float time, bool isPlay);
  // Under `target` at local identity, shown and started.
  void PlayFx(engine::Transform* target, float time);
  // Replaces OnPlayOver, restarts the count and the particle systems; the object stays as shown or hidden.
  void PlayEffect(float time, PlayOver callback);
  // Starts the particle system of `t`, then those of its children, depth first in child order.
  void PlayEffect(engine::Transform& t);
  // Hides at once and hands the instance back.
  void RecycleFx();
  // Hides the parts that face the neighbouring cells of a word: the first cell its "_right" ("_down"
  // vertically), the last its "_left" ("_up"), a middle cell both; other parts are shown unless onlyHide.
  void HideEdge(bool isHorizontal, bool firstEdge, bool lastEdge, bool onlyHide);
  // Fits the edge emitters of a frame to a cell stretched by scaleX (scaleY for vertical words).
  void SliceSize(bool isHorizontal, float scaleX, float scaleY);

  PlayOver OnPlayOver;
  FxEffectType FxType = FxEffectType::InGame;
  std::string FxName;
  bool m_canPlayFx = false;
  float m_curPlayTime = 0;
  float m_PlayTime = 0;
  engine::Vector3 fxPos;
  engine::Vector3 fxScale;

  YELVO_FIELDS(ParticlePlayHelper, engine::Component, FxType, FxName)

 protected:
  void Update() override;

 private:
  void StartPlay(float time);
  void Over();
};

}  // namespace Orv
