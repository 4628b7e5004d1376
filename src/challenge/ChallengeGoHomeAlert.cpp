/*
 * Asks whether to leave a challenge game for the challenge map. Staying just closes the alert,
 * while quitting also reports the game, shows the logo view and hands it the steps that switch to
 * the map. The flag isCloseGame links the quit click to OnAfterHide, which announces the closed
 * game only in that case.
 */
#include "challenge/ChallengeGoHomeAlert.h"

#include "boot/UILOGO2Logic.h"
#include "boot/res/ResLoader.h"
#include "challenge/ChallengeLevelModel.h"
#include "challenge/ChallengePopSupport.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/NumberFormat.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "platform/AnalyticInit.h"
#include "player/LocalizedLang.h"
#include "wordpuzzle/PlaneLogicData.h"
#include "wordpuzzle/StageLogicData.h"

void ChallengeGoHomeAlert::OnEnter() {
  const ChallengeLevelModel* model = ObjectManager::GetInstance().challengeLevelModel.get();
  // The ticket shows only for challenge version 2; without a model it is hidden.
  if (engine::Image* icon = TicketIcon.Get())
    icon->gameObject().SetActive(model && model->challengeLevelVo.challengeVersion == 2);
}

void ChallengeGoHomeAlert::SetLocalization(int, const engine::EventData&) {
  if (engine::Text* t = TitleText.Get()) t->text = LocalizedLang::GetUIValueByKey("challenge_gohome_title");
  if (engine::Text* t = ContentText.Get()) t->text = LocalizedLang::GetUIValueByKey("challenge_gohome_content");
  if (engine::Text* t = QuitText.Get()) t->text = LocalizedLang::GetUIValueByKey("challenge_gohome_quit");
  if (engine::Text* t = StayText.Get()) t->text = LocalizedLang::GetUIValueByKey("challenge_gohome_stay");
}

void ChallengeGoHomeAlert::OnClickStay() { CloseViewAin(); }

void ChallengeGoHomeAlert::OnClickQuit() {
  // A second click while the alert is closing would otherwise upload the game result and start the
  // transition twice.
  if (isCloseGame) return;
  // Set before CloseViewAin, so that OnAfterHide sees it however soon it runs.
  isCloseGame = true;
  CloseViewAin();
  if (const auto& stage = GameViewLogicData::Instance().m_stageData)
    if (stage->m_NowPlaneData) stage->m_NowPlaneData->UploadGameOverData(false);
  // Read before the reset below, so the event carries the count reached so far: a stored 3 sends
  // {"home":1,"NextTime":3}, and the next count starts from 0.
  const int nextTime = engine::PlayerPrefs::GetInt(kTapNextKey, 0);
  AnalyticInit::OnEvent("FunctionNext", "{\"home\":1,\"NextTime\":" + engine::NumberFormat::ToString(nextTime) + "}");
  engine::PlayerPrefs::SetInt(kTapNextKey, 0);
  // The action captures nothing, so it does not depend on this alert still existing when the logo
  // view runs it.
  UILOGO2Logic::Show(std::make_unique<ResLoader>(), engine::Action::Forever([] {
                       // The game type and scene are set before the events go out, so listeners
                       // that read them find the new values.
                       GameViewLogicData::Instance().m_gameCsvType = GameCSVType::MainLine;
                       GameConst::GAME_SCENE = GameSceneType::ChallengeScene;
                       auto& bus = Orv::EventManager::Instance();
                       // isDelay, isUpdata: the bus carries no records.
                       bus.DispatchEvent(UserEventType::MAIN_AUTO_POP_SHOW, engine::EventData::List{false, true});
                       bus.DispatchEvent(UserEventType::POLYGONTOUCH_IGNORE_CLICK, false);
                       bus.DispatchEvent(UserEventType::STAGE_TO_HOMESCENE_END, 1);
                       if (ChallengeLevelModel* m = ObjectManager::GetInstance().challengeLevelModel.get())
                         m->OpenChallengeView(false);
                     }, "ChallengeGoHomeAlert.MapCovered"),
                     {});
}

void ChallengeGoHomeAlert::OnAfterHide() {
  if (isCloseGame) Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::CLOSE_GAME);
}

void ChallengeGoHomeAlert::EnterAnimation(engine::Action onComplete) {
  ChallengePopSupport::Enter(ContentBg, GrayBg, std::move(onComplete));
}

void ChallengeGoHomeAlert::ExitAnimation(engine::Action onComplete) {
  ChallengePopSupport::Exit(ContentBg, GrayBg, std::move(onComplete));
}
