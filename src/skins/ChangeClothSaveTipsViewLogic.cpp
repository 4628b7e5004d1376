/*
 * Shows the clothes that still need a video, a stage or a payment, and sends the player on to
 * whichever it is. EnoughType steers the whole dialog: the film mark, the text, the look of the
 * entries and what the Go button starts. OnEnter must run before OnClickGo, as it puts Data in
 * place. The Go button hands its follow-up to CloseViewAin instead of running it directly.
 */
#include "skins/ChangeClothSaveTipsViewLogic.h"

#include "boot/UILOGO2Logic.h"
#include "boot/res/ResLoader.h"
#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "engine/scene/GameObject.h"
#include "platform/SDKManager.h"
#include "player/GameDataModel.h"
#include "player/LocalizedLang.h"
#include "shop/ShopViewLogic.h"
#include "skins/ChangeClothItemLogic.h"
#include "skins/ChangeClothViewLogic.h"
#include "skins/ClothConfigVO.h"
#include "skins/RoleClothModel.h"
#include "ui/GlimmerixUITools.h"
#include "ui/ViewManager.h"

void ChangeClothSaveTipsViewLogic::OnEnter() {
  Data = GetViewData<ChangeClothSaveTipsViewData>();
  if (!Data) Data = std::make_shared<ChangeClothSaveTipsViewData>();
  if (engine::GameObject* film = goFilmMark.Get()) film->SetActive(Data->EnoughType == 1);
  SetLocalization(0, {});
  // The film mark and the words are set before this point, so they are right even when no entries
  // follow.
  if (Data->lockCloths.empty()) return;
  // The first cloth's character stands for the whole list; if it is unknown, no entry is made.
  if (!StoryDataManager::Instance().GetCharacterById(Data->lockCloths.front()->characterID)) return;
  ChangeClothItemLogic* templ = itemLogic.Get();
  engine::GameObject* root = itemRoot.Get();
  if (!templ || !root) return;
  for (const ClothConfigVO* c : Data->lockCloths) {
    engine::GameObject& made = engine::Instantiate(templ->gameObject(), &root->transform());
    made.SetActive(true);
    if (auto* entry = made.GetComponent<ChangeClothItemLogic>()) entry->ShowSaveTipsViewItem(*this, *c, Data->EnoughType);
  }
}

void ChangeClothSaveTipsViewLogic::SetLocalization(int, const engine::EventData&) {
  // Before Data is set, and for any kind other than 2 and 3, the advert text is used.
  const int kind = Data ? Data->EnoughType : 1;
  const char* key = kind == 2 ? "ClothViewConditionNotEnough_Level"
                  : kind == 3 ? "ClothViewConditionNotEnough_Money"
                              : "ClothViewConditionNotEnough_AD";
  LocalizedLang::SetUITextLocalization(lbContent.Get(), key);
  LocalizedLang::SetUITextLocalization(lbGo.Get(), "Go");
}

void ChangeClothSaveTipsViewLogic::EnterAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::DoEnterPopUIAnimation(ContentBg.Get(), GrayBg.Get(), nullptr, std::move(onComplete));
}

void ChangeClothSaveTipsViewLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::DoExitPopUIAnimation(ContentBg.Get(), GrayBg.Get(), std::move(onComplete), true);
}

void ChangeClothSaveTipsViewLogic::OnClickClose() { CloseViewAin(); }

void ChangeClothSaveTipsViewLogic::OnClickGo() {
  // The follow-up captures this shared copy and not the view, so it does not depend on the view
  // still existing when it runs.
  const std::shared_ptr<ChangeClothSaveTipsViewData> data = Data;
  const int kind = data->EnoughType;
  // For a stage or the shop this callback runs at once; for a video it waits until the reward has
  // been given.
  if ((kind == 2 || kind == 3) && data->CloseChangeClothView) data->CloseChangeClothView();
  CloseViewAin(engine::Action::Forever([data, kind] {
                 if (kind == 2) {
                   // The stage start is passed along as an action, and the game model is looked up
                   // only when that action runs.
                   UILOGO2Logic::Show(std::make_unique<ResLoader>(), engine::Action::Forever([] {
                                        if (GameDataModel* games = ObjectManager::GetInstance().gameDataModel.get())
                                          games->DoPlayStageLogic();
                                      }, "ChangeClothTips.PlayStage"),
                                      {});
                 } else if (kind == 3) {
                   auto shop = std::make_shared<ShopViewData>();
                   shop->enterWay = EnterShopViewWay::MoneyNotEnough;
                   Orv::ViewManager::Instance().ShowView<ShopViewLogic>(shop, Orv::ViewManager::ViewLayer::NORMAL);
                 } else if (kind == 1) {
                   SDKManager& sdk = SDKManager::Instance();
                   // With no cloth or no video ready, the player gets no further than the closed
                   // dialog.
                   if (data->lockCloths.empty() || !sdk.IsRewardVideoReady()) return;
                   // One video unlocks just the first cloth of the list: with three listed, the
                   // other two stay as they are. The ids are copied as plain numbers for the later
                   // reward callback.
                   const int32_t cha = data->lockCloths.front()->characterID, id = data->lockCloths.front()->id;
                   engine::Action refresh = data->CloseChangeClothView;
                   sdk.ShowRewardVdeo("24", engine::Action::Forever([cha, id, refresh] {
                                        // The unlock comes before the refresh, so whatever the
                                        // callback redraws can already find the cloth unlocked.
                                        ObjectManager::GetInstance().roleClothModel->UnlockRothCloth(cha, id);
                                        ChangeClothViewLogic::AnalyEvent_2("g_unlock", cha, id, 3);
                                        if (refresh) refresh();
                                      }, "ChangeClothTips.Video"));
                 }
               }, "ChangeClothTips.Go"),
               false);
}
