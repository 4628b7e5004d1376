#pragma once
// The decoration shop pop-up: one cell per theme in the model's order and a closing "more" cell, stacked
// under a 45-unit head band in a scrolling list; a theme expands behind the touch mask with its skin cells
// dropping in pairs, the others collapse. Skin cells come from a pool the shop owns and go back to it when
// a theme collapses. A counted pop-up; it keeps nothing between openings.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "skins/MoneyForSkinViewData.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"

class MoneyForSkinItemLogic;

class MoneyForSkinViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
 public:
  YELVO_PREFAB_PATH("Prefab/Skins/MoneyForSkinView")
  static constexpr float mScrollTopHeadHeight = 45;
  static constexpr float kExpandRoom = 500;
  static constexpr int kCollapseAll = -100;

  engine::Handle<engine::Image> GrayBg, ContentBg;
  engine::Handle<engine::Text> TitleLb;
  engine::Handle<engine::ScrollRect> scrollView;
  engine::Handle<engine::RectTransform> content;
  engine::Handle<engine::GameObject> itemTemplate, secondItemTemplate;
  // The collapse-all button, shown only while a theme is open.
  engine::Handle<engine::GameObject> hideAllBtn;

  std::shared_ptr<MoneyForSkinViewData> Data;
  std::vector<engine::Handle<MoneyForSkinItemLogic>> mItemLogicList;
  std::string mCompleteNumStr;
  bool mHaveGuide = false;
  std::shared_ptr<engine::Material> grayMaterial;
  // True while a theme's opening plays (the touch mask is up).
  bool expanding = false;

  // Opens the shop in the NORMAL layer with that state.
  static void Show(int state);
  // The "g_newExchange" of the shop itself: open (value1, value2, value3) and close (the close kind), each
  // followed by the level, the first task and the coin, star and diamond counts.
  static void EventDotShop(bool open, int value1, int value2 = 0, const std::string& value3 = "");

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void OnClickUIClose(int kind);
  // The back key (the layout sets isBackPressed) closes the shop as its close button does.
  void BackKeyClose() override { OnClickUIClose(1); }
  void OnClickUIHelp();
  void OnClickUIHide();
  engine::GameObject* GetObject(engine::Transform* parent);
  void ReturnToPool(engine::GameObject& cell);
  size_t PoolSize() const { return pool_.size(); }
  // Stacks the cells; the content is as tall as they are plus the head band and `extra`.
  void UpdateLayout(float extra);
  void OnDisableHide(int tag, const engine::EventData& data);
  void OnPreviewCloseMainUI(int tag, const engine::EventData& data);
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;
  MoneyForSkinItemLogic* Item(size_t i) const;

  YELVO_FIELDS(MoneyForSkinViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, TitleLb, scrollView, content, itemTemplate,
               secondItemTemplate, hideAllBtn)

 private:
  void BuildList();
  void Expand(int index);
  void After(float seconds, const char* key, std::function<void()> next);
  void FinishExpand(int index);
  std::vector<engine::Handle<engine::GameObject>> pool_;
  bool pushed_ = false;
  bool closing_ = false;
};
