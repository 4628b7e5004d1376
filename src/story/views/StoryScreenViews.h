#pragma once
// The views the screen items of a story play on: the curtain (black curtain and iris transitions) on
// the POP layer, the UI animations shown over a story on the DIALOG layer, and the story's effects in
// the town on the GAME layer. The story manager's set-up places one of each (PlaceStoryScreenViews);
// the items reach the live one through Current() and do nothing when there is none. Each call is
// noted in Orv::CallTrace ("CurtainViewLogic.PlayCurtain 0", "AnimationViewLogic.PlayAnimation <name>",
// "EffectViewLogic.CreateEffect <name>").
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MathTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"

enum class CurtainType : int { BLACK_BG = 0, DOFADE = 1 };

class CurtainViewLogic : public Orv::BaseViewLogic {
 public:
  YELVO_PREFAB_PATH("Prefab/Story/CurtainView")
  static CurtainViewLogic* Current();
  static constexpr float kOpenSize = 1500;

  engine::Handle<engine::Image> black_bg;  // the iris: its material's "_Center" and "_Silder"
  engine::Handle<engine::Text> title;
  engine::Handle<engine::Image> curtain;  // the black fade
  std::string sliderText = "_Silder";

  // The black fade: BLACK_BG darkens over 0.9 s, raises END_STORY_PLAY_CURTAIN, waits 0.4 s and clears
  // over 0.5 s; DOFADE fades the story's characters out and raises the event 0.7 s in. Nothing (and no
  // event) without the curtain image.
  void PlayCurtain(CurtainType type);
  // The iris: closes from `scope` onto the scene point over firstTime, shows the caption for
  // waitTime, opens back to `scope` over secondTime; then, with an end call, hides and calls it once.
  // Without one the view stays shown, open at `scope`.
  void PlayCurtain(float firstTime, float waitTime, float secondTime, const std::string& text,
                   engine::Vector3 position, float scope, std::function<void()> endCall);
  // Open fully, centred, hidden.
  void InitCurtain();
  // A story's end takes down an iris left shown without an end call: its image takes taps, and it
  // must not hold the town after the story. A black fade still running is left to finish.
  void CloseLeftIris();
  // A story's end hands the town back: a black fade still clearing over it finishes, seen but no longer
  // taking the taps meant for the home behind it. The next transition takes taps again.
  void LetTapsThrough();
  bool IrisLeftShown() const { return irisLeftShown_; }
  void OnEnter() override;
  // The story's own views never take the back key.
  bool OnBackPressed() override { return false; }
  // What the iris material is given (also kept when the image has no material of its own).
  float Silder() const { return silder_; }
  engine::Vector2 Center() const { return center_; }

  YELVO_FIELDS(CurtainViewLogic, Orv::BaseViewLogic, black_bg, title, curtain, sliderText)

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetSilder(float size);
  void SetCenter(engine::Vector2 center);
  void ShowSelf(bool on);
  void CoverScreen();
  // The iris takes taps while it closes, waits and opens; once open and left shown it lets them through.
  void SetIrisTakesTaps(bool takes);
  void SetFadeTakesTaps(bool takes);
  float silder_ = kOpenSize;
  bool irisLeftShown_ = false;
  engine::Vector2 center_{};
};

class AnimationViewLogic : public Orv::BaseViewLogic {
 public:
  YELVO_PREFAB_PATH("Prefab/Story/AnimationView")
  static AnimationViewLogic* Current();
  // A new object of the named animation under this view, made the current one (the earlier one goes);
  // null when the name has no animation. Its template is the layout of that name (under
  // "Prefab/Story/"); a name without a layout gets a bare stand-in (with its moving part "tranform").
  engine::GameObject* CreateAniObj(const std::string& name);
  // Without a current animation makes the named one current; then the current one, whatever its name,
  // comes to the view's place. endAction is never called: the animation stays until RemoveAnimation.
  void PlayAnimation(const std::string& name, std::function<void()> endAction);
  void RemoveAnimation();
  bool OnBackPressed() override { return false; }
  const std::string& ShownName() const { return shownName_; }
  engine::GameObject* ShownObject() const { return shown_.Get(); }
  // Which names have an animation; all of them by default.
  std::function<bool(const std::string&)> hasAnimation;
  YELVO_NO_FIELDS(AnimationViewLogic, Orv::BaseViewLogic)

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Handle<engine::GameObject> shown_;
  std::string shownName_;
};

class EffectViewLogic : public Orv::BaseViewLogic {
 public:
  YELVO_PREFAB_PATH("Prefab/Story/EffectView")
  static EffectViewLogic* Current();
  // By the "StoryEffect" row of the id (text): one object per id while it plays.
  engine::GameObject* CreateEffect(const std::string& effectId, engine::Vector2 pos);
  // By template name: kept under name + count (count restarts at 0 when nothing is kept), at (x, y, -10).
  engine::GameObject* CreateEffect(const std::string& name, engine::Vector3 position, engine::Vector3 angle);
  // The named template (layouts under "Prefab/Effect/", "Prefab/Story/" or "Prefab/Town/"); null with an error when
  // there is none.
  engine::GameObject* CreateEffectNew(const std::string& name);
  void RemoveEffect(int effectId);
  bool OnBackPressed() override { return false; }
  // Drops one gone or finished effect per frame (finished: no particle system alive and no animation
  // playing under it).
  void Update() override;
  // The kept effects in the order they were made: key and object.
  std::vector<std::pair<std::string, engine::Handle<engine::GameObject>>> m_effectDic;
  int count = 1;
  YELVO_NO_FIELDS(EffectViewLogic, Orv::BaseViewLogic)

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::GameObject* Held(const std::string& key) const;
  void Place(engine::GameObject& obj, engine::Vector3 local);
};

// Opens the curtain (POP layer, hidden), animation (DIALOG layer) and effect (GAME layer) views once;
// each is a plain object with its component when its layout cannot be loaded.
void PlaceStoryScreenViews();
