#pragma once
// One letter button of the letter wheel: wraps a node made from the level screen's letter template
// ("bg", "letter1", "letter2", "letter1Text" children), places it on the wheel's circle, switches its
// normal and selected looks and spins it when a multi-board stage changes boards. Holds no game rules;
// the level screen creates, pools and drives it. Main thread only.
#include <optional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "wordpuzzle/ComboRewardVo.h"

class ResLoader;
class LineImage;

class LetterObject {
 public:
  engine::Handle<engine::Image> bg;
  engine::Handle<engine::Image> letter1;
  engine::Handle<engine::Image> letter2;
  engine::Handle<engine::Text> letter1Text;
  engine::Handle<engine::GameObject> m_Obj;
  ResLoader* resLoader = nullptr;  // the level screen's loader, which outlives its letters
  float m_Angle = 0;
  int m_index = 0;
  int m_posIndex = 0;
  float m_Radius = 0;
  std::optional<ComboRewardVo> m_RewarVo;
  engine::Handle<::LineImage> LineImage;

  // The character exactly as written in the stage row (the tutorial's finger path compares it).
  std::string Name() const;
  engine::GameObject* Obj() const { return m_Obj.Get(); }

  engine::GameObject* InitLetter(engine::GameObject& node, const std::string& letter, int colorNum = 0);
  void UpdateView(const std::string& letter, int colorNum = 0);
  void initView(engine::Transform& parent, int index, int count, float angle, float radius);
  void SetOn(bool on);
  void SetActive(bool on);
  void PlayRotateEffect(int index);

  // Radius factor and scale of a wheel of `count` letters.
  struct Placement {
    float radiusFactor;
    float scale;
  };
  static Placement PlacementFor(int count);
  // Where letter `index` of a wheel with that step stands: letter 0 at the top, the rest clockwise.
  static engine::Vector2 PositionOnCircle(int index, float angle, float radius);

  // The sprite names of the styled wheel art in the current style and language.
  static std::string WheelBgSpriteName();
  static std::string GlyphSpriteName(const std::string& letter);
  // The language part of styled art names ("us" reads as "en").
  static std::string ArtLanguageName();

  static constexpr engine::Color kLetterTint{153.0f / 255.0f, 91.0f / 255.0f, 67.0f / 255.0f, 1.0f};
  static constexpr float kSpinAngle = -1080.0f;
  static constexpr float kSpinTime = 1.0f;

 private:
  void LoadSprite(engine::Image* img, const std::string& name);
};
