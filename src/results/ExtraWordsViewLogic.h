#pragma once
// The extra-word list pop-up of the level screen: the extra words found in the level (the line being
// played; the main line when its record is missing), the main line's box progress (count "/" target)
// and the next box's amount in a bubble shown while the box icon is held. Read-only; while open the
// level screen's input is banned (BAN_OPERTION). A screen-sized 2D collider on the view's object makes
// a tap anywhere reach OnMouseDown, which hides the bubble.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "results/ExtraWordsViewData.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"

namespace engine {
class PolygonCollider2D;
}

class ExtraWordsViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation {
 public:
  YELVO_PREFAB_PATH("Prefab/Results/ExtraWordsView")

  engine::Handle<engine::Text> titleText, progressText, extraWordContent, noExtraWordText, BoxRewardValue;
  engine::Handle<engine::Image> GrayBg, ContentBg;
  engine::Handle<engine::Button> closeBtn;
  engine::Handle<engine::Slider> progressBar;
  engine::Handle<engine::GameObject> Content, BoxBubble;
  std::shared_ptr<ExtraWordsViewData> Data;

  // The words as the pop-up's single text shows them: each upper-cased and followed by five spaces.
  static std::string WordsText(const std::vector<std::string>& words);

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void OnClickClose();
  void OnGiftDown();
  void OnGiftUp();
  void OnHideBubble();
  // A tap on the view's collider.
  void OnMouseDown();
  void Update() override;

  YELVO_FIELDS(ExtraWordsViewLogic, Orv::BaseViewLogic, titleText, progressText, extraWordContent, noExtraWordText,
               BoxRewardValue, GrayBg, ContentBg, closeBtn, progressBar, Content, BoxBubble)

 private:
  void InitView();
  // Destroys the close button, the bar and the two texts as the pop-up goes.
  void ClearUp();
  void AddTapArea();
  void PlaceTapArea(engine::PolygonCollider2D& area);
};
