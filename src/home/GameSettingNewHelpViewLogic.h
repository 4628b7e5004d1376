/*
 * Declares a pop-up that holds handles to the parts its methods fill, and page addresses that are
 * constants picked between at click time.
 */
#pragma once
// The about page of the main settings: the app version in its text, and the privacy and terms pages
// (one address for iPhones, another for every other platform). Counted.
#include <string>

#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/IBaseViewCounter.h"

// The animation base brings the enter and exit overrides; the counter base brings
// CloseCountCallBack, which announces the close as an event.
class GameSettingNewHelpViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation, public Orv::IBaseViewCounter {
  YELVO_PREFAB_PATH("Prefab/Home/GameSettingNewHelpView")

 public:
  // Each page has an iPhone address and a general one, so moving a page means editing both of its
  // constants.
  static constexpr const char* kPrivacyIos = "https://yelvo.example/ios/privacy";
  static constexpr const char* kPrivacy = "https://yelvo.example/privacy.html";
  static constexpr const char* kTermsIos = "https://yelvo.example/ios/terms";
  static constexpr const char* kTerms = "https://yelvo.example/terms.html";

  engine::Handle<engine::Image> GrayBg, ContentBg;
  engine::Handle<engine::Text> titleText, privacyText, termsText, bodyText;
  engine::Handle<engine::ScrollRect> scroll;
  // content takes the height of the text; that height is compared with viewport to decide whether
  // scrolling is clamped.
  engine::Handle<engine::RectTransform> content, viewport;

  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;
  void CloseCountCallBack() override;
  void OnClickClose();
  void OnClickPrivacy();
  void onClickTermsService();

  YELVO_FIELDS(GameSettingNewHelpViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, titleText, privacyText, termsText, bodyText,
               scroll, content, viewport)
};
