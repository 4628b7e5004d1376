#pragma once
// The dictionary pop-up: the words recorded in the level being played as chips wrapping into rows of
// 430 units; a chip opens the embedded lookup panel on its word. While open the letter wheel is
// blocked (BAN_OPERTION). Callers that want to know when it closes add to closeStarEffect, run once
// when the pop-up is closed with its close button.
#include <string>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "results/WordDictionaryItem.h"
#include "results/WordSearchViewLogic.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"

class WordDictionaryViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation {
 public:
  YELVO_PREFAB_PATH("Prefab/Results/WordDictionaryView")
  static inline std::vector<engine::Action> closeStarEffect;

  engine::Handle<engine::Image> ContentBg, GrayBg;
  engine::Handle<engine::Button> CloseBtn;
  engine::Handle<WordDictionaryItem> Item;
  engine::Handle<engine::GameObject> ItemParent;
  engine::Handle<WordSearchViewLogic> SearchViewLogic;
  engine::Handle<engine::Text> TitleText, NoWorldText;
  std::vector<engine::Handle<WordDictionaryItem>> ItemList;
  std::vector<std::string> WordList;

  // Row and place in the row of each chip from its x and width as the layout group placed them in one
  // line: r = trunc(x + w + 8 (i - 1)) / 430; then each chip's position in its row.
  struct ChipPlace {
    int row = 0, index = 0;
    engine::Vector2 pos;
  };
  static std::vector<ChipPlace> LayoutChips(const std::vector<float>& xs, const std::vector<float>& widths);
  // The words the chips show: the played line's recorded words, then those the running level found
  // that the record no longer holds (after a win the record has moved on to the next stage).
  static std::vector<std::string> ListedWords();

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  // The back key steps back as the close buttons do: a word's page first, then the list.
  void BackKeyClose() override { OnClickCloseBtn(); }
  void OnClickCloseBtn();
  void OnClickWord(const std::string& word);
  void RefreshItemsLayout();

  YELVO_FIELDS(WordDictionaryViewLogic, Orv::BaseViewLogic, ContentBg, GrayBg, CloseBtn, Item, ItemParent,
               SearchViewLogic, TitleText, NoWorldText)

 protected:
  void Awake() override;
};
