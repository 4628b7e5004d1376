#pragma once
// One theme cell of the decoration shop (or the closing "more" cell): its title, background, progress
// or "Complete", the lock and grey look of a closed theme, its skin cells in two columns while expanded,
// and the whole-theme preview on the town. Also the shop's analytics event "g_newExchange".
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "skins/MoneyForSkinViewData.h"
#include "ui/BaseViewLogic.h"

class MoneyForSkinSecondItemLogic;

class MoneyForSkinItemLogic : public Orv::BaseViewLogic {
 public:
  static constexpr int mFirstCreatCount = 6;
  static constexpr float kCellHeight = 150;      // the theme's own row
  static constexpr float kSkinCellHeight = 210;  // one row of two skin cells
  static constexpr float kSkinCellWidth = 250;

  engine::Handle<engine::GameObject> contentNode, moreNode, lockNode, progressNode, completeNode, previewBtn, sweep,
      hideBtn;
  engine::Handle<engine::RectTransform> secondContent;  // the skin cells' area
  engine::Handle<engine::Image> bgImg;
  engine::Handle<engine::Text> titleText, moreText, lockText, progressText, completeText;
  engine::Handle<engine::Image> progressFill;

  std::shared_ptr<MoneyForSkinItemData> Data;
  bool mIsUnLock = false;
  bool mIsDisplay = false;
  bool mIsGuide = false;
  bool mIsSetSecondSize = false;
  std::vector<engine::Handle<MoneyForSkinSecondItemLogic>> mSecondItemList;

  // "g_newExchange" of a report kind: 1 theme open, 2 theme close (value1 the theme), 3 and 4 preview open
  // and close (value1 the theme, value2 the text), 5 buy tapped (value2 the skin text), 6 the buy result
  // (the parameters given in data); another kind sends nothing.
  static void EventDotMoneyForSkinItem(int kind, int value1, const std::string& value2,
                                       const std::vector<std::pair<std::string, int>>& data = {});

  void InitItemData(std::shared_ptr<MoneyForSkinItemData> data, bool guide);
  // The cell's height as laid out now (with its skin area while expanded).
  float Height() const;
  float SkinAreaHeight() const;
  void OnClickCellUI();
  void OnClickUI_Display();
  void OnClickUI_Hide();
  void OnClickPreview();
  // Makes skin cells up to `count` (all when below 0) and places them; `shown` makes them visible.
  void CreateSecondItems(int count, bool shown);
  // Gives every skin cell back to the shop's pool and collapses.
  void ReturnSecondItems();
  MoneyForSkinSecondItemLogic* SecondItem(size_t i) const;

  YELVO_FIELDS(MoneyForSkinItemLogic, Orv::BaseViewLogic, contentNode, moreNode, lockNode, progressNode, completeNode,
               previewBtn, sweep, hideBtn, secondContent, bgImg, titleText, moreText, lockText, progressText,
               completeText, progressFill)
};
