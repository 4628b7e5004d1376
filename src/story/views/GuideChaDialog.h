#pragma once
// The tutorial's speech boxes. A box (GuideChaDialog) carries four variants of itself, two for each
// build (a text box and one with a got-it button), and a tap hint; it shows the variant its kind asks
// for, fades it in and pops its parts in. A variant (GuideDialog) picks the text of its key for the
// build, lays the text out by its width and pops in its head, text and button one after another.
#include <functional>
#include <string>

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TextAnchor.h"

class GuideDialog : public engine::Component {
 public:
  // A guide text key's variant for the build: K + "_A" when the texts have it; else, in the main build,
  // K + "_M" (in a challenge level, "Guide_6_007_2" and "Guide_6_008" keys take K + "_M_S" for the
  // step-limit group 1 and K + "_M_T" otherwise), in the word-game-only build K + "_S". A key none of
  // whose variants has a text shows the variant's key.
  using Lookup = std::function<std::string(const std::string&)>;  // the key itself when missing
  static std::string TextFor(const std::string& key, const Lookup& uiText);

  // The shown text's box for a text `width` wide unwrapped: in the word-game-only build at most 521
  // wide (height kept); in the main build a text of 408 or more keeps its box, left-aligned, a shorter
  // one is centred in a box 60 high (width kept).
  struct TextBox {
    engine::Vector2 size{};
    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
  };
  static constexpr float kWordGameMaxWidth = 521, kMainLeftFrom = 408, kMainCentredHeight = 60;
  static TextBox SizeFor(float width, bool mainBuild, TextBox now);

  // Resolves the key's text for the build, lays it out and shows it; a got-it button becomes a target
  // the tutorial's touch mask lets through, with its caption.
  void SetText(const std::string& key);
  std::string text() const;
  // Pops the head (0.2 s), then the text (0.4 s), then the button (0.4 s) in from scale 0; `callback`
  // runs once: as the button starts, or when the last part present has popped, or at once without
  // parts. The arrow (when asked for) grows in 0.4 s after the button has popped. Delays run on the
  // tween clock and end with the variant.
  void PlayShowAnim(engine::Action callback);
  void OnGotoClick();
  void UpdateSize() {}

  engine::Handle<engine::GameObject> textObj, textObjCopy, GotItBtn, HeadTransform, TextTransform, BtnTransform,
      EffectJiantouWu;
  bool IsShowArrow = false;
  engine::Action ShowCallback;
  static constexpr float kHeadPop = 0.2f, kTextPop = 0.4f, kBtnPop = 0.4f, kArrowPop = 0.3f, kArrowDelay = 0.4f;

 protected:
  void OnDestroy() override;

 private:
  void PopFrom(int part, int run);
  void After(float seconds, engine::Action then);
  void RunShowCallback();
  int run_ = 0;  // raised by every show: the steps of an older show do nothing

  YELVO_FIELDS(GuideDialog, engine::Component, textObj, textObjCopy, GotItBtn, HeadTransform, TextTransform,
               BtnTransform, EffectJiantouWu)
};

class GuideChaDialog : public engine::Component {
 public:
  static constexpr const char* kName = "GuideChaDialog";
  static constexpr float kFadeIn = 0.1f, kHide = 0.1667f;
  static constexpr float kBoxWidth = 420, kBoxHeight = 100;
  // A variant with the got-it button: a 52-unit text over a 44-unit button, each 10 units inside the rims.
  static constexpr float kBtnBoxHeight = 116;
  engine::Handle<engine::GameObject> TextDialog, BtnDialog, MainDialog, MainBtnDialog, TapText, Dialog;

  // The variant a box kind shows in a build: "BtnDialog" / "TextDialog" in the word-game-only build,
  // "MainBtnDialog" / "MainDialog" in the main build; whether the tap hint shows with it.
  struct Choice {
    const char* variant;
    bool tapHint;
  };
  static Choice VariantFor(int chaType, bool mainBuild);

  void Show(int chaType, engine::Vector3 vec, const std::string& key, bool showArrow, engine::Action endAct);
  // Fades the variant out and shrinks it (0.1667 s), then runs `endAct`.
  void Hide(engine::Action endAct);
  GuideDialog* Shown() const;

  // A box with its four variants and the tap hint under `parent`, copied from the layout kLayout; a pack
  // without a usable one gets the same box built here (logged once).
  static constexpr const char* kLayout = "Prefab/Guide/GuideChaDialog";
  static GuideChaDialog& Create(engine::Transform* parent);
  // The box built without the layout.
  static GuideChaDialog& Build(engine::Transform* parent);

  YELVO_FIELDS(GuideChaDialog, engine::Component, TextDialog, BtnDialog, MainDialog, MainBtnDialog, TapText)
};
