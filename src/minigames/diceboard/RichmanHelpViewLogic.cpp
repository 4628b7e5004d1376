/*
 * Fills the help page with the picture and texts for the current language, reports the opening
 * with the board's state, and plays one clip on the way in and another on the way out. Both clips
 * go through one routine, which calls the view's completion callback once the clip's length has
 * passed.
 */
#include "minigames/diceboard/RichmanHelpViewLogic.h"

#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "minigames/diceboard/RichmanModel.h"
#include "player/LocalizedLang.h"
#include "shop/OfferViewSupport.h"
#include "ui/ViewManager.h"

void RichmanHelpViewLogic::OnEnter() {
  // Without a sprite for this language, the picture already on the image stays.
  if (engine::Image* img = CompleteImg.Get())
    if (const engine::Sprite* s = Load<engine::Sprite>(std::string("complete_") + GameConst::LanguageName(GameConst::GetLanguage())))
      img->sprite = *s;
  RichmanModel& board = *ObjectManager::GetInstance().richmanModel;
  // The board position is sent counted from 1, so index 0 goes out as "1".
  board.EventDotRichman(1, {"1", "2", std::to_string(board.GetOwnGeneralItemCount()), std::to_string(board.GetGirdIdx(false) + 1)});
}

void RichmanHelpViewLogic::SetLocalization(int, const engine::EventData&) {
  const std::pair<const engine::Handle<engine::Text>*, const char*> texts[] = {
      {&lbTitle, "Piggy_CourseTitle"},   {&lbCompleteLevel, "Guide_Star1"}, {&lbIcon1, "Richman_help_title1"},
      {&lbIcon2, "Richman_help_title2"}, {&lbReward, "Guide_leafs1"},       {&lbLetsGo, "Guide_Star4"},
      {&lbClick, "Click_continue"}};
  for (const auto& [h, key] : texts)
    if (engine::Text* t = h->Get()) t->text = LocalizedLang::GetUIValueByKey(key);
}

void RichmanHelpViewLogic::PlayClipThen(const char* clip, bool mask, engine::Action onComplete) {
  engine::Animation* a = anim.Get();
  const engine::AnimationClip* c = a ? a->GetClip(clip) : nullptr;
  // The clip name is captured as a bare pointer and read after the delay, so callers must pass
  // text that outlives it, as the two class constants do.
  auto done = [this, onComplete, mask, clip] {
    if (onComplete) onComplete();
    if (mask) Orv::ViewManager::Instance().SetTouchMaskVisible(false);
    if (std::string(clip) == kBeginClip) mIsPlayAnim = false;
  };
  if (!c) {
    done();
    return;
  }
  if (mask) Orv::ViewManager::Instance().SetTouchMaskVisible(true);
  a->Play(clip);
  OfferViewSupport::After(*this, c->length, clip, done);
}

void RichmanHelpViewLogic::EnterAnimation(engine::Action onComplete) { PlayClipThen(kBeginClip, true, std::move(onComplete)); }

void RichmanHelpViewLogic::ExitAnimation(engine::Action onComplete) { PlayClipThen(kOverClip, false, std::move(onComplete)); }

void RichmanHelpViewLogic::OnClickClose() {
  if (mIsPlayAnim) return;
  CloseViewAin();
}
