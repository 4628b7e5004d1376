#pragma once
// The recipe details (layout "CookBookDetailsView"), opened from a book cell over the book: the recipe
// read-only, its name, source and hint or description, one ingredient cell per ingredient, the collect
// button (closes the book and sends the player to the recipe's source one second later) and, for a
// special recipe, the buy button (buys it and its missing ingredients with diamonds, plays the check
// marks, closes both screens and one second later starts the completion). The one-second follow-ups
// run on timers of the recipe manager, so they outlive the closed screen. Reports "g_compose_open" and
// "g_compose_close".
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/TopViewSubCell.h"
#include "restaurant/CookBookVO.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/ViewData.h"

class ICookBookVO;
#include "restaurant/cookbook/CookBookItemLogic.h"
#include "restaurant/cookbook/CookBookFoodItemLogic.h"

class CookBookDetailsViewData : public Orv::ViewData {
 public:
  CookBookVO cookBookVO;
  int32_t IsNew = 0;
};

class CookBookDetailsViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation {
  YELVO_PREFAB_PATH("Prefab/CookBook/CookBookDetailsView")

 public:
  static constexpr float kFollowUp = 1;
  static const std::vector<TopUIInfoType> TopSub;

  engine::Handle<engine::Image> GrayBg, viewBg, nameBg, moneyIocn;
  engine::Handle<engine::Button> closeBtn, collectBigButton, buyButton;
  engine::Handle<engine::Text> nameTextQuality, sourceText, describeText, CollectText, BuyButtonText, moneyText, NoteText;
  engine::Handle<engine::Transform> foodListParent;
  engine::Handle<engine::GameObject> describeParent, FoodItemGo;
  engine::Handle<CookBookItemLogic> CookBookItem;
  engine::Handle<engine::Animation> UIViewAnim;
  std::string ShowAnimClip, HideAnimClip;

  std::shared_ptr<CookBookDetailsViewData> Data;
  const ICookBookVO* cookbookConfig = nullptr;
  std::vector<engine::Handle<CookBookFoodItemLogic>> foodItemLogicList;
  int m_CloseType = 1;
  int m_IsNew = 0;
  bool closing = false;

  // The record the screen shows, as the model has it now (null once gone).
  CookBookVO* Record() const;

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void InitView();
  void UpdateView();
  void UpdateButton();
  void PlayCollectAnim();
  void OnConfirmBuy();
  void OnCollectClick();
  void OnCloseClick();
  void OnClickEmpty();
  void StartStoryEvent(int tag, const engine::EventData& data);
  void CookBookUpdateEvent(int, const engine::EventData&) { UpdateView(); }
  void OnMoneyNotEnoughLogic();
  void OnBuyComplete();
  void OnCollectComplete();
  // What follows the closing of a purchase or a jump (the screen is gone by then).
  static void OnBuyCompleteNow();
  static void OnCollectCompleteNow(int32_t source);
  void OnDispose();
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void ShowAlertView(const std::string& title, const std::string& content, int iconItemId, const std::string& btnStr,
                     engine::Action callback);
  void OnConfirmRecharge();
  void AnalyticDetails(bool open);
  // 2 not owned, 0 collected, 1 made.
  static int ComposeType(CookBookStatus status);

  YELVO_FIELDS(CookBookDetailsViewLogic, Orv::BaseViewLogic, GrayBg, viewBg, nameBg, moneyIocn, closeBtn, collectBigButton,
               buyButton, nameTextQuality, sourceText, describeText, CollectText, BuyButtonText, moneyText, NoteText,
               foodListParent, describeParent, FoodItemGo, CookBookItem, UIViewAnim, ShowAnimClip, HideAnimClip)

 private:
  void Close(int closeType);
  float PlayClip(const std::string& clip);
  void ClearFoodItemList();
};
