/*
 * Shows which item is missing and offers a jump into the main-line level. OnEnter copies the kind
 * from the view data, UpdateImgIcon turns it into texts and a sprite through KindOf, and the click
 * handlers either just close the pop-up or close it and start the level. askedTopBar pairs the
 * push in OnEnter with the pop in OnExit.
 */
#include "level/StarLackAlertViewLogic.h"

#include "boot/UILOGO2Logic.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "home/MainPopManager.h"
#include "home/TopUIViewLogic.h"
#include "player/GameDataModel.h"
#include "player/LocalizedLang.h"
#include "ui/GlimmerixUITools.h"
#include "ui/ViewManager.h"

StarLackAlertViewLogic::Kind StarLackAlertViewLogic::KindOf(int type) {
  // Kinds below 1 fold into 0, so -3 gives the star texts and keeps the layout's icon. A kind
  // above 5 has empty keys and an empty icon name with keepIcon false, which clears the icon.
  switch (type < 1 ? 0 : type) {
    case 0:
      return {"StarNotEnough_Title", "StarNotEnough_Content", "", true, false};
    case 1:
      return {"Exchange_Insufficient_title", "Exchange_Insufficient_content", "NotEnough_Leaf", false, false};
    case 2:
      return {"title_notenough", "collect_vowels", "NotEnough_dining_car", false, true};
    case 3:
      return {"EasterTokens_title1", "EasterTokens_title2", "notenough_easter_eggs", false, false};
    case 4:
      return {"Pizza_Tokens_title1", "Pizza_Tokens_title2", "ui_takeaway_help2", false, true};
    case 5:
      return {"Richman_remind_title", "Richman_remind_test", "ui_richman_playIcon1", false, true};
    default:
      return {"", "", "", false, false};
  }
}

void StarLackAlertViewLogic::OnEnter() {
  Data = GetViewData<StarLackAlertViewData>();
  if (!Data) Data = std::make_shared<StarLackAlertViewData>();
  imgNotEnoughIconType = Data->imgNotEnoughIconType;
  UpdateImgIcon();
  if (engine::Image* img = CompleteImg.Get())
    SetSprite(img, std::string("complete_") + GameConst::LanguageName(GameConst::GetLanguage()), false);
  if (engine::Text* t = ConfirmButtonLb.Get()) t->text = LocalizedLang::GetUIValueByKey("NotEnough_Button_PlayNow");
  // Opened below the top bar's layer (the pizza and dice screens), the pop-up's dim would leave the bar
  // bright over it, so it asks the bar for nothing; on the bar's layer or above, it dims the bar with the
  // screen and leaves it alone.
  askedTopBar = BelowTheTopBar();
  if (askedTopBar) TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), {}), false);
}

bool StarLackAlertViewLogic::BelowTheTopBar() const {
  using Layer = Orv::ViewManager::ViewLayer;
  // With no manager there are no layers to compare, and the bar is left alone.
  if (!Orv::ViewManager::Exists()) return false;
  // These three layers count as below the bar. The pop-up belongs to one when its transform is a
  // descendant of that layer's host; a layer without a host is passed over.
  for (Layer layer : {Layer::BACKGROUND, Layer::NORMAL, Layer::DIALOG})
    if (const engine::GameObject* host = Orv::ViewManager::Instance().LayerHost(layer);
        host && transform().IsChildOf(host->transform()))
      return true;
  return false;
}

void StarLackAlertViewLogic::OnExit() {
  // Pops only what OnEnter pushed; clearing the flag keeps a second exit from popping again.
  if (askedTopBar) TopUIViewLogic::PopSub(&gameObject());
  askedTopBar = false;
  Orv::BaseViewLogic::OnExit();
}

void StarLackAlertViewLogic::SetSprite(engine::Image* img, const std::string& name, bool nativeSize) {
  if (!img) return;
  // Made on first use, then kept for later sprites.
  if (!resLoader) resLoader = std::make_unique<ResLoader>();
  const engine::Sprite* s = name.empty() ? nullptr : resLoader->LoadSync<engine::Sprite>(name);
  // A name that is empty or yields no sprite clears the image instead of leaving the previous
  // picture.
  img->sprite = s ? *s : engine::Sprite{};
  if (s && nativeSize) img->SetNativeSize();
}

void StarLackAlertViewLogic::UpdateImgIcon() {
  const Kind k = KindOf(imgNotEnoughIconType);
  // The Easter keys are fixed language keys, whose text key is their own name.
  auto text = [](const std::string& key) { return LocalizedLang::GetUIValueByKey(key); };
  // For kind 9 both keys are empty, so neither label changes.
  if (engine::Text* t = TitleLb.Get(); t && !k.title.empty()) t->text = text(k.title);
  if (engine::Text* t = ContentLb.Get(); t && !k.content.empty()) t->text = text(k.content);
  if (!k.keepIcon) SetSprite(ImgIcon.Get(), k.icon, k.nativeSize);
}

void StarLackAlertViewLogic::OnClickClose() { CloseViewAin(); }

void StarLackAlertViewLogic::OnClickGotoLevel() {
  // The callback runs first, while the pop-up is still open and Data still held.
  if (Data && Data->goLevelDotCallBack) Data->goLevelDotCallBack();
  MainPopManager& pops = MainPopManager::Instance();
  pops.ExitUpdatePopList();
  pops.currentSceneType = CurrentSceneType::None;
  CloseViewAin();
  Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::CloseTaskView);
  // The level starts from a callback handed to the logo. It captures nothing of this view and
  // fetches the data model when it runs, so it does not depend on the pop-up closed above.
  UILOGO2Logic::Show(std::make_unique<ResLoader>(),
                     engine::Action::Forever([] { ObjectManager::GetInstance().gameDataModel->DoPlayStageLogic(); },
                                             "StarLackAlertViewLogic.PlayLevel"),
                     {});
}

void StarLackAlertViewLogic::EnterAnimation(engine::Action done) {
  Orv::GlimmerixUITools::DoEnterPopUIAnimation(ContentBg.Get() ? &ContentBg->gameObject() : nullptr,
                                               GrayBg.Get() ? &GrayBg->gameObject() : nullptr, nullptr, std::move(done));
}

void StarLackAlertViewLogic::ExitAnimation(engine::Action done) {
  Orv::GlimmerixUITools::DoExitPopUIAnimation(ContentBg.Get() ? &ContentBg->gameObject() : nullptr,
                                              GrayBg.Get() ? &GrayBg->gameObject() : nullptr, std::move(done), true);
}
