#pragma once
// The view of one board square: a background tile, the letter glyph (hidden until the square is filled),
// a question mark, a glare frame and the particle effects that filling, boosters, hints and the special
// play types play on it. The cell knows no words and no rules; the board and the play types decide.
//
// Pooled (ResCacheManager makes it from the layout "GeneralLetter" and runs initView once). Every sprite
// is a styled art name (CrossTools::GetColor() + part + language), loaded through the cell's loader.
// Delayed steps are scheduler timers owned by the cell, so destroying the cell or clearing its timers
// cancels them. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "boot/res/ResBase.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "wordpuzzle/GamePlayType.h"
#include "wordpuzzle/LetterConfigData.h"

class GameLetterElement;
class RotateLetterConfigData;
class RotatingItem;

// The elements on one cell; the board keeps the same list object for the cell's solved square.
using LetterElementList = std::vector<engine::Handle<GameLetterElement>>;

class LetterBase : public ResBase {
 public:
  using OverCallback = std::function<void()>;
  using RotateOverCallback = std::function<void(RotatingItem*)>;
  // The lifetime that keeps an effect until it is recycled.
  static constexpr float kHeldFx = 2147483648.0f;

  int32_t ID = 0;
  int32_t Index = 0;
  LetterConfigData ConfigData;
  bool IsFill = false;
  engine::Handle<engine::Image> letterImg;
  engine::Handle<engine::Image> WenhaoImg;
  engine::Handle<engine::Transform> Content;
  engine::Handle<engine::Image> BackImage;
  engine::Handle<engine::Image> Glare_Effect;
  engine::Handle<engine::GameObject> CubeFlyingFx;
  std::shared_ptr<LetterElementList> Elements = std::make_shared<LetterElementList>();
  engine::Handle<engine::GameObject> TileFx;
  engine::Handle<engine::GameObject> LockFx;
  engine::Handle<engine::GameObject> LitterKey;
  engine::Handle<engine::GameObject> lastFx;
  bool m_isHalf = false;
  bool ShowCreamFx = false;  // the dining-car letter signal was raised (once per cell)
  RotateOverCallback OnRotateOverDel;

  void initView() override;
  // Puts `fx` (a child of Content, such as a locked word's key) right above the tile, so that the
  // letter and the "?" are drawn over it.
  void HangUnderLetter(engine::Transform& fx) const;
  virtual void SetLetter(bool isHide, bool needTileFill, bool showCreamFx) {
    (void)isHide, (void)needTileFill, (void)showCreamFx;
  }
  virtual void ResetLetter() {}
  virtual void FilledMoveAnimation(const LetterConfigData& animationData, engine::Vector3 targetLocalPos,
                                   OverCallback onOver);
  virtual void FilledRotateAnimation(const RotateLetterConfigData& animationData, engine::Transform& centerTarget,
                                     OverCallback onOver);

  void ShowLetter(bool showCreamFx);
  void SetHalfAlpha(bool isHalf);
  void InitMaterial();
  void RemoveMaterial();
  void PlayFillFx();
  void PlayExistAnim(float delayTime);
  void PlayLaserBtnFx(int index);
  void PlayRocketFx();
  void PlayLightBtnFx();
  void PlayTriggerCoinWordStarFx(engine::Vector3 targetPos);
  void PlayItemsScaleAnim(float delay);
  void PlayLetterBgScaleAnim(float delay);
  void PlayLastWordAnim(float delay);
  void GlareLetter();
  void RemoveElement(GameLetterElement* element, GamePlayType gpt);
  void ClearScaleAnim();
  // Orbits `target` by `angle` degrees (clockwise on screen when isClock) with the cell's RotatingItem,
  // the letter kept upright by a StaticItem on Content. The orbit overshoots by at most one frame's step.
  void RotateAroundTarget(engine::Transform& target, float angle, bool isClock, RotateOverCallback onOver);
  // Moves the cell with its MovingItem in 0.5 s.
  void MoveToTarget(engine::Vector3 targetPos, bool isLocal, OverCallback onOver);
  void FlyToPosition(float time, engine::Vector3 target) { (void)time, (void)target; }

  // Styled art names of the current style and language.
  static std::string ArtName(const std::string& part);
  static std::string GlyphName(const std::string& letter);
  // Hands a pooled effect back (when it is still there) and forgets it.
  static void RecycleFx(engine::Handle<engine::GameObject>& fx);

  YELVO_FIELDS(LetterBase, ResBase, CubeFlyingFx)

 protected:
  void OnDestroy() override;
  // Takes a pooled effect on this cell for `life` seconds; null when the pool has none of that name.
  engine::GameObject* PlayFx(const std::string& name, float life);
  engine::Sprite LoadArt(const std::string& name) const;
  // A one-shot timer owned by the cell.
  void After(float seconds, const std::string& key, std::function<void()> fn);
  void OnRotateOver(RotatingItem* item);
};
