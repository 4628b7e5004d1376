#pragma once
// The entry pop-up of a challenge level: its title and text, the ticket price on the confirm button and,
// with the level row, the rank list: the level's six rivals with their scores grown by the hour and the
// player once a best score exists, best first, with the player's own row pinned at the foot of the list
// while that row is out of sight below (from place 6 on). What confirm does is the opener's callback.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "challenge/ChallengeRankItemLogic.h"
#include "challenge/ChallengeRankVO.h"
#include "engine/scene/Callback.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/ListView.h"
#include "ui/PrefabPath.h"
#include "ui/ViewData.h"

class ChallengeLevelModel;
class GameCsvData;

class EnterChallengeAlertViewData : public Orv::ViewData {
 public:
  std::string title, content, btnStr;
  std::shared_ptr<GameCsvData> gameData;
  engine::Action confirmCallback, closeCallback;
};

class EnterChallengeAlertViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation {
  YELVO_PREFAB_PATH("Prefab/Challenge/EnterChallengeAlertView")

 public:
  engine::Handle<engine::Transform> GrayBg, ContentBg;
  engine::Handle<engine::Button> CloseBtn, ConfirmBtn;
  engine::Handle<engine::Text> TitleText, ContentText, BtnText;
  engine::Handle<engine::Image> TicketIcon;
  engine::Handle<Orv::ListView> RankList;
  engine::Handle<ChallengeRankItemLogic> SelfRankItem;
  engine::Handle<engine::ScrollRect> ScrollArea;
  std::shared_ptr<EnterChallengeAlertViewData> Data;
  std::optional<ChallengeRankVO> selfRankVo;
  int challengeScore = 0;
  int challengeRank = 0;
  // The list as shown: best first, places from 1.
  std::vector<ChallengeRankVO> shownList;
  ChallengeLevelModel* model = nullptr;

  // The data the version-2 map opens the pop-up with for a level row.
  static std::shared_ptr<EnterChallengeAlertViewData> DataForLevel(std::shared_ptr<GameCsvData> row,
                                                                    engine::Action confirm);

  void OnEnter() override;
  void OnExit() override;
  void InitRankList();
  void updateView();
  // Shows the pinned own row while the player's row is out of sight below it.
  void ScrollRectListener();
  void OnClickClose();
  void OnClickConfirm();
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;

  YELVO_FIELDS(EnterChallengeAlertViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, CloseBtn, ConfirmBtn, TitleText,
               ContentText, BtnText, TicketIcon, RankList, SelfRankItem, ScrollArea)
};
