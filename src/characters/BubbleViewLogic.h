#pragma once
// The view that holds everything town characters say over the town (layout "Prefab/Story/BubbleView",
// opened once by the story manager's set-up on the NORMAL layer, reached through VxStoryManager::Bubble).
//
// Six kinds of bubble, each with its layout, its holder and its pool:
//   speech     BubbleItemLogic        "BubbleItem"        TextParent     BubbleItemPool
//   AI line    BubbleAIItemLogic      "BubbleAIItem"      TextParent     BubbleAIItemPool
//   emoji      BubbleEmojiItemLogic   "BubbleEmojiItem"   EmojiParent    EmojiImagePool
//   scene      SceneEventBubbleLogic  "SceneEventBubble"  EmojiParent    SceneBubblePool
//   hire       BubbleHireItemLogic    "BubbleHireItem"    HireParent     BubbleHirePool
//   dress-up   BubbleDressupItemLogic "BubbleDressupItem" DressupParent  BubbleDressupPool
// The holders are drawn in sibling order ("Pool", "EmojiParent", "TextParent", "HireParent",
// "DressupParent"), so dress-up bubbles are on top. Bubbles are never destroyed while the view lives: a
// take pops the kind's pool (the bubble parked last) or makes a new one from the layout under its holder,
// a park deactivates the bubble, puts it under "Pool" at scale (0, 0, 1) and pushes it. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/BaseViewLogic.h"

class BubbleAIItemLogic;
class BubbleDressupItemData;
class BubbleDressupItemLogic;
class BubbleEmojiItemLogic;
class BubbleHireItemLogic;
class BubbleItemLogic;
class SceneEventBubbleLogic;

class BubbleViewLogic : public Orv::BaseViewLogic {
 public:
  YELVO_PREFAB_PATH("Prefab/Story/BubbleView")

  static constexpr const char* kHolders[] = {"Pool", "EmojiParent", "TextParent", "HireParent", "DressupParent"};

  engine::Handle<engine::GameObject> poolGo, EmojiParent, TextParent, HireParent, DressupParent;

  // Stacks: the back is handed out first.
  std::vector<engine::Handle<BubbleItemLogic>> BubbleItemPool;
  std::vector<engine::Handle<BubbleAIItemLogic>> BubbleAIItemPool;
  std::vector<engine::Handle<BubbleEmojiItemLogic>> EmojiImagePool;
  std::vector<engine::Handle<SceneEventBubbleLogic>> SceneBubblePool;
  std::vector<engine::Handle<BubbleHireItemLogic>> BubbleHirePool;
  std::vector<engine::Handle<BubbleDressupItemLogic>> BubbleDressupPool;

  // Makes any holder the layout lacks (a view on a plain object has none), in drawing order.
  void OnEnter() override;
  void OnDestroy() override;
  // Destroys "Pool", "EmojiParent" and "TextParent" with their bubbles and empties the pools.
  void OnExit() override;

  // Takes: null only when the kind's layout cannot be opened. Virtual so that a test may hand out its own.
  virtual BubbleItemLogic* CreateBubble();
  virtual BubbleAIItemLogic* CreateAIBubble();
  virtual BubbleEmojiItemLogic* CreateEmojiBubble();
  virtual SceneEventBubbleLogic* CreateSceneBubble();
  virtual BubbleHireItemLogic* CreateHireBubble();
  virtual BubbleDressupItemLogic* CreateDressupBubble(const BubbleDressupItemData& data);

  // Parks: nothing for a missing bubble, or for one already parked (handing one object to two takers
  // would let two characters fight over it).
  void CollectBubble(BubbleItemLogic* bubble);
  void CollectAIBubble(BubbleAIItemLogic* bubble);
  void CollectEmojiBubble(BubbleEmojiItemLogic* bubble);
  void CollectSceneBubble(SceneEventBubbleLogic* bubble);
  // With isAni the hire bubble plays its exit animation first and is parked when it ends.
  void CollectHireBubble(BubbleHireItemLogic* bubble, bool isAni);
  virtual void CollectDressupBubble(BubbleDressupItemLogic* bubble);

  // The challenge map covers the town from the background layer, below this one: while the challenge
  // scene is shown the bubbles are not drawn and take no taps (they keep their places and timers).
  void Update() override;

  // Where a shown bubble stands this frame, given `at`, its point over its speaker in the holders'
  // space. Its face (its layout's top parts: the background, the icon) is measured at full size. The
  // screen is the window (WindowIn), which reaches past the layer's own foot. The bubble stays at its
  // speaker: while the point is on the screen its face may only slide sideways, as far as keeps the
  // point kTailInset inside the face (its tail, when it has one, is drawn back over the point), to stay
  // kScreenMargin inside the screen's edges (and inside them still at the size its show motion swells it
  // to) and off the bubbles placed before it in this frame, the staff spots' bubbles and the buttons drawn over the bubbles (the home screen's icons, the top bar),
  // kBubbleGap apart. Where no such place is free the bubble waits out of sight and takes no taps
  // (Waits) until one is; a point off the screen takes the bubble wholly past that edge with its speaker.
  // Characters place their bubbles after all other work of the frame, in a fixed order, so the same
  // scene gives the same places in every frame.
  static constexpr float kScreenMargin = 8, kBubbleGap = 8, kTailInset = 24;
  // How far the show and hide motions of a text or emoji bubble swell it past full size, about its point;
  // the window's edges hold a face at this size.
  static constexpr float kShowPeak = 1.05f;
  // A button larger than this share of the screen is a pop-up's backdrop, not one a bubble keeps off;
  // off the others a bubble keeps kButtonGap more than off another bubble, so the two never read as one.
  static constexpr float kBackdropShare = 0.5f, kButtonGap = 8;
  // With `holdsASpot` (a staff spot's bubble, which has no speaker's line to stay by) the face may slide
  // sideways as far as it takes to clear the bubbles placed before it; it waits only where no place on
  // its row of the screen is free. `keepOff` are more faces (in the holder's space) it keeps clear of, as
  // of a button drawn over it; the bubbles placed after it do not.
  engine::Vector3 Place(engine::Transform& bubble, engine::Vector3 at, bool holdsASpot = false,
                        const std::vector<engine::Rect>& keepOff = {});
  // A bubble that stands on its own spot of the town (a scene event's marker): it is not moved, never
  // waits, and the bubbles placed after it in this frame keep off it as off one Place put there.
  void Stand(engine::Transform& bubble, engine::Vector3 at);
  // The window (the root canvas's rect) in the holder's space; the holder's own rect when there is none.
  static engine::Rect WindowIn(const engine::Transform& holder);
  // The face's extent around the bubble's own point, at full size, in the holders' space.
  static engine::Rect FaceExtent(engine::Transform& bubble);
  // The buttons that take taps over the bubbles (drawn after this layer), in the holder's space; not the
  // buttons of a window whose backdrop covers the bubbles (under its mask they stay by their speakers).
  std::vector<engine::Rect> ButtonsOver(const engine::Transform& holder) const;
  // Whether the bubble waits out of sight for room by its speaker (the last Place found none).
  static bool Waits(const engine::Transform& bubble);
  // Makes the bubble wait out of sight, taking no taps, or shows it again; the speaker's next Place
  // decides afresh (a hidden speaker places nothing, so its bubbles wait until it is shown).
  static void SetWaiting(engine::Transform& bubble, bool waiting);
  // The faces of the staff spots' bubbles now shown, in the holder's space.
  std::vector<engine::Rect> HireFacesIn(const engine::Transform& holder) const;
  // The staff spots' bubbles now in sight, each as the area of the screen it draws on at full size
  // (pixels, origin at the bottom left): the marks the town draws under them keep off these.
  std::vector<engine::Rect> HireScreenAreas() const;
  // Every bubble of the layer now in sight (the guests' and the cast's talk and emoji bubbles, the staff
  // spots' and the dress-up ones), as HireScreenAreas has them: what a toast over the town keeps off.
  std::vector<engine::Rect> ShownScreenAreas() const;
  // The area of the screen a bubble of the layer (or one standing on its own spot) draws on at full size
  // (pixels, origin at the bottom left); none when it draws nothing.
  static std::optional<engine::Rect> FullSizeScreenArea(engine::Transform& bubble);

  YELVO_FIELDS(BubbleViewLogic, Orv::BaseViewLogic, poolGo, EmojiParent, TextParent, HireParent, DressupParent)

 private:
  bool hiddenUnderAView_ = false;  // under the challenge map or the title
  // Starts a frame's placing once: the buttons over the bubbles and the staff spots' bubbles.
  void BeginFrame(const engine::Transform& holder);
  std::vector<engine::Rect> placed_;  // the faces placed in frame placedFrame_
  std::vector<engine::Rect> hireFaces_;  // the staff spots' bubbles in that frame
  int64_t placedFrame_ = -1;
  std::map<const engine::Transform*, engine::Vector2> tailRest_;  // each tail's place in its layout
  // The bubbles placed in frame placedFrame_ with their slides: the show and hide motions change their size
  // after the characters have placed them, so their tails are drawn back again once the motions have run.
  std::vector<std::pair<engine::Handle<engine::GameObject>, float>> slid_;
  std::string tailsHook_;
  // Draws the bubble's tail `dx` back from the bubble's point (at its present size), so that a face slid by dx keeps it over
  // the speaker; 0 puts it back where its layout has it.
  void SlideTail(engine::Transform& bubble, float dx);
  template <class T>
  T* Take(std::vector<engine::Handle<T>>& pool, engine::GameObject* holder, std::shared_ptr<Orv::ViewData> data);
  template <class T>
  void Park(std::vector<engine::Handle<T>>& pool, T* bubble);
};
