#pragma once
// The recipe book (layout "CookBookView"): the shown recipes of one tab (normal or special) as pages of
// nine cells flipped sideways, the two tab buttons, the title and the animated book. The home screen
// opens it in NORMAL with its opening animation; it refills on COOK_BOOK_UPDATE and closes on
// COOK_BOOK_CLOSE_VIEW (a purchase or a jump from the details) and on any story start. Each opening
// starts on the normal tab with the reveal delay armed. Reports "g_recipe_open" and "g_recipe_close".
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/skeletal/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/TopViewSubCell.h"
#include "restaurant/CookBookVO.h"
#include "ui/BaseViewLogic.h"
#include "ui/FlipPageListView.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/ViewData.h"

class CookBookViewData : public Orv::ViewData {};

class CookBookViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation {
  YELVO_PREFAB_PATH("Prefab/CookBook/CookBookView")

 public:
  static constexpr int kPageSize = 9;
  static constexpr float kRevealDelay = 0.7f;
  static const std::vector<TopUIInfoType> TopSub;
  // The delay before the first page fills and plays its reveal; armed at each opening, used once.
  static float ShowListDelay;

  engine::Handle<engine::Image> GrayBg, viewBg;
  engine::Handle<engine::Text> titleText;
  engine::Handle<engine::GameObject> decorateNode;
  engine::Handle<Orv::FlipPageListView> PageItemScrollView;
  engine::Handle<engine::Transform> ponitParent;
  engine::Handle<engine::Button> BtnNormal, BtnSpecial;
  engine::Handle<engine::GameObject> BtnNormalSelect, BtnSpecialSelect;
  engine::Handle<engine::Animation> UIViewAnim;
  std::string ShowAnimClip, HideAnimClip;
  engine::Handle<engine::skeletal::SkeletonGraphic> TarvoBook;

  std::shared_ptr<CookBookViewData> Data;
  int m_CurTabType = 1;
  int m_CloseType = 1;
  int m_RedpointType = 0;
  bool closing = false;  // reported and closing: later reasons change nothing
  // The pages of the last fill (nine records each).
  std::vector<std::vector<CookBookVO>> pages;

  void OnEnter() override;
  void OnExit() override;
  void InitView();
  void UpdateBtnState();
  void OnBtnNormalClick();
  void OnBtnSpecialClick();
  void UpdateList(int tag, const engine::EventData& data);
  void CloseCookBookView(int tag, const engine::EventData& data);
  void OnCloseClick();
  void OnClickEmpty();
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void AnalyticCookMain(bool open);
  // Pages of nine out of a tab's list, in order.
  static std::vector<std::vector<CookBookVO>> CutPages(const std::vector<CookBookVO*>& list);

  YELVO_FIELDS(CookBookViewLogic, Orv::BaseViewLogic, GrayBg, viewBg, titleText, decorateNode, PageItemScrollView,
               ponitParent, BtnNormal, BtnSpecial, BtnNormalSelect, BtnSpecialSelect, UIViewAnim, ShowAnimClip,
               HideAnimClip, TarvoBook)

 private:
  void Close(int closeType);
  void ClearUp();
  void After(float seconds, const char* key, std::function<void()> step);
};
