/*
 * Asks the player to confirm entering a challenge level and shows how their best score ranks
 * against the computed rivals. InitRankList brings the model's rival list up to date, then sorts a
 * copy and fills the list view from it. The player's own row also exists as a pinned copy, which
 * ScrollRectListener shows or hides as the list moves. Close and confirm run the callbacks from
 * the view data, so the opener decides what entering means.
 */
#include "challenge/EnterChallengeAlertViewLogic.h"

#include <algorithm>

#include "challenge/ChallengeLevelModel.h"
#include "challenge/ChallengePopSupport.h"
#include "challenge/ChallengeRankItemLogic.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Canvas.h"
#include "home/MainUIViewLogic.h"
#include "home/MainUIViewSubCell.h"
#include "player/LocalizedLang.h"
#include "player/UserDataModel.h"
#include "wordpuzzle/GameCsvData.h"

std::shared_ptr<EnterChallengeAlertViewData> EnterChallengeAlertViewLogic::DataForLevel(std::shared_ptr<GameCsvData> row,
                                                                                        engine::Action confirm) {
  auto data = std::make_shared<EnterChallengeAlertViewData>();
  data->title = LocalizedLang::GetUIValueByKey("Level") + " " + engine::NumberFormat::ToString(row ? row->level_id : 0);
  data->content = LocalizedLang::GetUIValueByKey("challenge_InLevel_des");
  data->btnStr = "-1";
  // The row is moved last because the title above still reads its level; a null row gives level 0
  // in the title and later no rank list.
  data->gameData = std::move(row);
  data->confirmCallback = std::move(confirm);
  return data;
}

void EnterChallengeAlertViewLogic::OnEnter() {
  Data = GetViewData<EnterChallengeAlertViewData>();
  if (!Data) Data = std::make_shared<EnterChallengeAlertViewData>();
  model = ObjectManager::GetInstance().challengeLevelModel.get();
  // Scrolling drives the pinned row; OnExit removes the listener again.
  if (engine::ScrollRect* s = ScrollArea.Get())
    s->onValueChanged.AddListener(engine::Callback<void(engine::Vector2)>::Owned(
        this, "EnterChallengeAlert.Scroll", [this](engine::Vector2) { ScrollRectListener(); }));
  // Only the home screen hides: the top bar keeps the request of the view beneath, so its counters stay
  // in sight while the player decides.
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
  InitRankList();
  updateView();
  // Reported after InitRankList, which sets the score and rank sent here.
  if (model) model->ChallengeAnalytic(0, 7, challengeScore, challengeRank);
}

void EnterChallengeAlertViewLogic::InitRankList() {
  if (!Data->gameData || !model) return;
  GameCsvData& row = *Data->gameData;
  // This points at the model's own list, so edits and the push_back below change what SaveRankList
  // stores.
  std::vector<ChallengeRankVO>* list = model->GetChallengeRobots(row.level_id, &row);
  if (!list) return;  // no rivals can be made for the level: an empty list
  const int64_t now = Orv::TimeManager::GetTimeStamp(true);
  const int32_t best = model->GetStageScore(row.level_id);
  UserDataModel* user = ObjectManager::GetInstance().userDataModel.get();
  // Writes the player's current name, head and best score into an entry, since a saved one may be
  // out of date. It also sets selfRankVo, which marks the player as found.
  auto asPlayer = [&](ChallengeRankVO& vo) {
    vo.userName = user ? user->UserName() : "";
    vo.headId = user ? user->CharacterID() : 0;
    vo.initialScore = vo.currentScore = best;
    challengeScore = best;
    selfRankVo = vo;
  };
  for (ChallengeRankVO& vo : *list) {
    if (vo.userId == -1)
      asPlayer(vo);
    else
      vo.currentScore = vo.ScoreAt(now);
  }
  // A player without a score gets no row. The first score adds one entry with userId -1 and saves
  // it; on later openings the loop above finds that entry, so it is not added twice.
  if (best > 0 && !selfRankVo) {
    ChallengeRankVO self;
    self.userId = -1;
    self.createTime = now;
    asPlayer(self);
    list->push_back(self);
    model->SaveRankList();
  }
  if (list->empty()) return;
  // The stored list keeps its creation order; the shown one is best first, equal scores in that order.
  shownList = *list;
  // Scores 50, 80, 50 in stored order become 80, 50, 50 with ranks 1, 2, 3: equal scores get
  // different ranks, and the stable sort keeps the earlier entry ahead.
  std::stable_sort(shownList.begin(), shownList.end(),
                   [](const ChallengeRankVO& a, const ChallengeRankVO& b) { return a.currentScore > b.currentScore; });
  for (size_t i = 0; i < shownList.size(); ++i) {
    shownList[i].rank = static_cast<int32_t>(i) + 1;
    if (shownList[i].userId == -1) {
      challengeRank = shownList[i].rank;
      // Copied again because the earlier copy was taken before the rank was known.
      selfRankVo = shownList[i];
    }
  }
  if (Orv::ListView* view = RankList.Get())
    view->UpdateList(shownList, engine::Handle<EnterChallengeAlertViewLogic>(this));
  if (ChallengeRankItemLogic* pinned = SelfRankItem.Get()) {
    // Hidden first, so the row stays out of sight when the player has no entry or ranks in the top
    // five.
    pinned->gameObject().SetActive(false);
    if (selfRankVo) {
      pinned->set_data(*selfRankVo);
      pinned->set_parentLogic(engine::Handle<EnterChallengeAlertViewLogic>(this));
      pinned->Init();
      // The layout is brought up to date at once, because the listener below compares the
      // positions of cells just created.
      engine::Canvas::ForceUpdateCanvases();
      ScrollRectListener();
    }
  }
}

void EnterChallengeAlertViewLogic::ScrollRectListener() {
  ChallengeRankItemLogic* pinned = SelfRankItem.Get();
  Orv::ListView* view = RankList.Get();
  // For ranks 1 to 5 the pinned row is left as InitRankList set it, hidden.
  if (!selfRankVo || !pinned || !view || (challengeRank >= 1 && challengeRank <= 5)) return;
  const std::vector<int> inView = view->getScreenFirstAndLastIndex();
  // Ranks start at 1 and list indexes at 0: rank 8 is index 7, which is in view for a range of 3
  // to 9.
  const int own = challengeRank - 1;
  bool show = true;
  if (inView.size() == 2 && own >= inView[0] && own <= inView[1])
    if (engine::GameObject* cell = view->GetItem(own))
      show = cell->transform().InverseTransformPoint(pinned->transform().position()).y > 0;
  pinned->gameObject().SetActive(show);
}

void EnterChallengeAlertViewLogic::updateView() {
  // An empty string keeps the text the layout already has, so an opener can fill in just some of
  // the fields.
  if (engine::Text* t = TitleText.Get(); t && !Data->title.empty()) t->text = Data->title;
  if (engine::Text* t = ContentText.Get(); t && !Data->content.empty()) t->text = Data->content;
  if (engine::Text* t = BtnText.Get(); t && !Data->btnStr.empty()) t->text = Data->btnStr;
  const bool v2 = model && model->challengeLevelVo.challengeVersion == 2;
  ChallengePopSupport::SetSprite(*this, TicketIcon.Get(), v2 ? "ui_challenge_new_ticket_small" : "ui_challenge_ticket_small",
                                 true);
}

void EnterChallengeAlertViewLogic::OnClickClose() {
  if (isPlayAnimation) return;
  if (Data->closeCallback) Data->closeCallback();
  CloseViewAin();
}

void EnterChallengeAlertViewLogic::OnClickConfirm() {
  if (isPlayAnimation) return;
  // The callback runs before the close begins, while the view and its data are still in place.
  if (Data->confirmCallback) Data->confirmCallback();
  CloseViewAin();
}

void EnterChallengeAlertViewLogic::OnExit() {
  if (engine::ScrollRect* s = ScrollArea.Get()) s->onValueChanged.RemoveAllListeners();
  // Takes back the request that hid the home screen, matched by the same game object that OnEnter
  // passed.
  MainUIViewLogic::PopSub(&gameObject());
  if (model) model->ChallengeAnalytic(1, 7);
  Orv::BaseViewLogic::OnExit();
}

void EnterChallengeAlertViewLogic::EnterAnimation(engine::Action onComplete) {
  ChallengePopSupport::Enter(ContentBg, GrayBg, std::move(onComplete));
}

void EnterChallengeAlertViewLogic::ExitAnimation(engine::Action onComplete) {
  ChallengePopSupport::Exit(ContentBg, GrayBg, std::move(onComplete));
}
