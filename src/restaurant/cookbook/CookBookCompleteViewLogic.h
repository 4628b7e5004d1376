#pragma once
// The completion screen (layout "CookBookCompleteView"): celebrates a recipe being made. The completion
// flow opens it in POP without an opening animation; the recipe is made when its opening clip ends. The
// claim plays the closing clips and hands out the fly step with COOK_BOOK_COMPLETE_COLLECTION (the home
// screen's recipe button answers with its icon as the target); after the flight a closing story plays
// (39 before the menu board exists, else 40; 390 after recipe 8, 434 after recipe 10), the screen
// closes and the story's end releases the completion lock. A counted view: its closing lets the home
// pop-up queue go on. Every path that closes the screen without that story releases the lock at once.
#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "restaurant/CookBookVO.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewCounter.h"
#include "ui/ViewData.h"

class ICookBookVO;

class CookBookCompleteViewData : public Orv::ViewData {
 public:
  CookBookVO cookBookVO;
};

class CookBookCompleteViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/CookBook/CookBookCompleteView")

 public:
  static constexpr float kFlight = 1;
  static constexpr float kAfterFlight = 1.1f;
  static constexpr float kClaimFade = 0.3f;

  engine::Handle<engine::Image> GrayBg, material_1, material_2, material_3, cookbookIcon;
  engine::Handle<engine::Button> ClaimBtn;
  engine::Handle<engine::GameObject> cookbookGo;
  engine::Handle<engine::Text> NameText;  // the recipe's name under the banner's "Recipe made!"
  engine::Handle<engine::Animation> UIViewAnim, MaterialAnim, LightAnim, BravoAnim;
  std::string ViewBegin, ViewOver, MaterialMove, LightClip, BravoBegin, BravoIdle, BravoOver;

  std::shared_ptr<CookBookCompleteViewData> Data;
  const ICookBookVO* m_CookbookConfig = nullptr;
  bool mIsPlayAni = false;
  bool mIsExit = false;
  // The closing story has been asked to start; its end releases the lock instead of the closing.
  bool storyStarted = false;

  void OnEnter() override;
  void OnExit() override;
  bool OnBackPressed() override;
  void InitView();
  void InitData();
  void PlayEnterAnimation();
  void PlayExitAnimation();
  void OnClimClick();
  // datas: [a component at the flight's target, an object to hide]; complete is called after the flight.
  void PlayFlyAnimation(const engine::EventData::List& datas, engine::Action complete);
  void CloseCountCallBack() override;
  // The story after a completion: 39 before the menu board exists, 40 after, 390 / 434 after recipes 8 / 10.
  static int32_t ClosingStoryId();
  void AnalyticCompose();

  YELVO_FIELDS(CookBookCompleteViewLogic, Orv::BaseViewLogic, GrayBg, material_1, material_2, material_3, cookbookIcon,
               ClaimBtn, cookbookGo, NameText, UIViewAnim, MaterialAnim, LightAnim, BravoAnim, ViewBegin, ViewOver, MaterialMove,
               LightClip, BravoBegin, BravoIdle, BravoOver)

 private:
  float ClipLength(engine::Animation* anim, const std::string& clip) const;
  void After(float seconds, const char* key, std::function<void()> step);
};
