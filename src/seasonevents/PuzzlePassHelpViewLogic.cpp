/*
 * Shows the pass's help pictures and texts, with the artwork chosen by season and language.
 * OnEnter secures the view data before SetPassPictures reads the season from it, while the texts
 * are set apart in SetLocalization. Opening and closing each play a clip and pass the completion
 * action on to the shared helper. Once the view's close callback runs, a global event announces
 * it.
 */
#include "seasonevents/PuzzlePassHelpViewLogic.h"

#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "player/LocalizedLang.h"
#include "seasonevents/PuzzlePassModel.h"
#include "shop/OfferViewSupport.h"
#include "ui/ViewManager.h"

namespace {

void HelpText(const engine::Handle<engine::Text>& h, const std::string& text) {
  if (engine::Text* t = h.Get()) t->text = text;
}

// Sets the picture only when its sprite exists; then the picture takes its native size either way.
void HelpPicture(Orv::BaseViewLogic& view, const engine::Handle<engine::Image>& h, const std::string& sprite) {
  engine::Image* img = h.Get();
  if (!img) return;
  if (const engine::Sprite* s = view.Load<engine::Sprite>(sprite)) img->sprite = *s;
  img->SetNativeSize();
}

PuzzlePassModel& HelpModel() { return *ObjectManager::GetInstance().puzzlePassModel; }

}  // namespace

void PuzzlePassHelpViewLogic::OnEnter() {
  Data = GetViewData<PuzzlePassHelpViewData>();
  // The default data stands for season 1, so the pictures of the layout stay.
  if (!Data) Data = std::make_shared<PuzzlePassHelpViewData>();
  HelpModel().PuzzlePassEventDot("g_pp_tips_open", 1);
  // The sprite name ends in the current language's name; if no such sprite loads, the image keeps
  // what the layout holds.
  if (engine::Image* img = CompleteImg.Get())
    if (const engine::Sprite* s = Load<engine::Sprite>(std::string("complete_") + GameConst::LanguageName(GameConst::GetLanguage())))
      img->sprite = *s;
  SetPassPictures();
}

void PuzzlePassHelpViewLogic::SetPassPictures() {
  const int p = Data->puzzlePassID;
  // Season 1 needs no loading, as its pictures are those already in the layout.
  if (p == 1) return;
  // For season 2 the base is "ui_puzzlepass2_helpview_image", and the suffixes 2 to 4 choose the
  // picture, giving "ui_puzzlepass2_helpview_image3" for the reward step. The icon follows a
  // pattern of its own.
  const std::string base = "ui_puzzlepass" + std::to_string(p) + "_helpview_image";
  HelpPicture(*this, puzzlePassIcon, "ui_puzzlepass" + std::to_string(p) + "_big_icon");
  HelpPicture(*this, listanceImage, base + "2");
  HelpPicture(*this, getRewardImage, base + "3");
  HelpPicture(*this, goldenPassImage, base + "4");
}

// Reads neither the event arguments nor Data, so it does not depend on OnEnter having run and can
// be repeated.
void PuzzlePassHelpViewLogic::SetLocalization(int, const engine::EventData&) {
  HelpText(CollectCoinsText, LocalizedLang::GetUIValueByKey("PuzzlePass_Tutorial_One"));
  HelpText(IncreaseListanceText, LocalizedLang::GetUIValueByKey("PuzzlePass_Tutorial_Two"));
  HelpText(GetRewardsText, LocalizedLang::GetUIValueByKey("PuzzlePass_Tutorial_Three"));
  HelpText(buyGolderPassText, LocalizedLang::GetUIValueByKey("PuzzlePass_Tutorial_Four"));
  HelpText(ClickText, LocalizedLang::GetUIValueByKey("Click_continue"));
}

void PuzzlePassHelpViewLogic::EnterAnimation(engine::Action onComplete) { OfferViewSupport::PlayClipThen(*this, anim.Get(), kBeginClip, true, std::move(onComplete)); }

void PuzzlePassHelpViewLogic::ExitAnimation(engine::Action onComplete) { OfferViewSupport::PlayClipThen(*this, anim.Get(), kOverClip, false, std::move(onComplete)); }

// Sent as an event, so this view needs no knowledge of who reacts to its closing.
void PuzzlePassHelpViewLogic::CloseCountCallBack() { Orv::EventManager::Instance().DispatchEvent(UserEventType::MAIN_POP_CLOSE_SHOW); }

void PuzzlePassHelpViewLogic::OnExit() {
  HelpModel().PuzzlePassEventDot("g_pp_tips_close", 1);
  Orv::BaseViewLogic::OnExit();
}
