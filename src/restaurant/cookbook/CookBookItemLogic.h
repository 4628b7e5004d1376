#pragma once
// One recipe cell (layout "CookBookItem"): the picture drawn by the recipe's state (an outline sketch
// while not owned, half opacity while collected, the wobbling "new" badge once made), the frame of a
// normal or special recipe, the quality badge and the "made" and "story" badges. On a book page it is
// a button that marks a new recipe seen and opens its details; the details screen and the purchase
// dialog show it read-only. It plays its part of the page's reveal wave (it starts its followers 0.06 s
// after its own clip). Sprites come through the parent view's loader.
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "restaurant/CookBookVO.h"
#include "ui/BaseViewLogic.h"
#include "ui/IListItem.h"

class ICookBookVO;

class CookBookItemData {};

class CookBookItemLogic : public engine::Component,
                          public Orv::IListItem<CookBookVO, engine::Handle<Orv::BaseViewLogic>> {
 public:
  static constexpr float kFollowerDelay = 0.06f;

  engine::Handle<engine::Button> clickNode;
  engine::Handle<engine::Image> qualityBg, cookBookIcon, newIcon, makeIcon, learnIcon, qualityIcon;
  engine::Handle<engine::GameObject> storyIcon;
  engine::Handle<engine::Text> StoryText, NewText;
  engine::Handle<engine::Animation> ItemAnim;
  std::string ShowClip, HideClip;

  bool IsOnlyShow = false;
  const ICookBookVO* configVO = nullptr;
  std::vector<engine::Handle<CookBookItemLogic>> nextList;
  bool isPlayNewAnim = false;
  float newPlayDelay = 0;
  // The picture's sprite name and opacity as last drawn (what a player sees of the state).
  std::string shownPicture;
  float shownOpacity = 1;
  bool hasLeader = false;  // another cell of the wave starts this one

  void Init() override { InitView(); }
  void InitView();
  void UpdateData();
  void OnClickCookBook();
  void SetAnimInit();
  void ClearNextList() { nextList.clear(); }
  void AddNextPlayItem(CookBookItemLogic* next);
  void ShowItem(float delay, engine::Action action);
  void HideItem(float delay, engine::Action action);
  void PlayNewAnim();

  YELVO_FIELDS(CookBookItemLogic, engine::Component, clickNode, qualityBg, cookBookIcon, newIcon, makeIcon, learnIcon,
               qualityIcon, storyIcon, StoryText, NewText, ItemAnim, ShowClip, HideClip)

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void DrawPicture(const CookBookVO& vo, const ICookBookVO& row, bool withNewBadge);
  void SetSprite(engine::Image* image, const std::string& name);
  void PlayClip(const std::string& clip, float delay, engine::Action action, bool resetAlpha);
};
