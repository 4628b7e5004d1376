#pragma once
// The results screen after a won level (main build). It shows the rewards as a grid of cells, moves the
// star box bar one win on (opening the box when it fills), and its main button flies the currencies
// to the top bar and leads to the next level or home. It grants on entry only the coins and easter
// eggs the board has not granted already (the board's end animation grants the stage's win reward,
// StageLogicData::GrantWinReward) and the cook books.
//
// Collecting raises PLAY_COLLECT_ANIM with an action; the top bar runs it while its star, coin, money
// (and booming) nodes are readable (TopUIViewLogic::CollectTargets), and the action hands them to
// PlayCollectAnimFinish. Without an answer within
// kCollectAnswerSeconds the screen goes on to its finishing steps without the flight.
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "challenge/ChallengeUISuccess.h"
#include "results/IStarBoxVO.h"
#include "engine/anim/Animation.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "results/SettlementElementLogic.h"
#include "results/SuccessViewData.h"
#include "home/MainUIButtonLogic.h"
#include "ui/BaseViewLogic.h"

class SuccessOpenBoxViewLogic;
class ExchangeSettlementViewLogic;

class SuccessViewLogic : public Orv::BaseViewLogic {
 public:
  YELVO_PREFAB_PATH("Prefab/Results/SuccessView")

  enum class BTNType : int { Collect = 0, Next_Hide = 1, Next_Normal = 2 };
  static constexpr int kOutfitPlaceholderId = -31286457;
  static constexpr float kCollectAnswerSeconds = 2.0f;
  static constexpr float kProgressTime = 0.5f;
  static constexpr float kBoxBarDelay = 1.1f;
  static constexpr float kCoinFlightTime = 0.7f;  // one reward's curve to its top-bar counter
  static inline bool isSuccessView = false;
  // Prefs "SuccessView_TapNext": next-level presses since the last home press.
  static constexpr const char* kTapNextKey = "SuccessView_TapNext";

  engine::Handle<engine::Button> HomeBtn, WordBtn, CommonButton;
  engine::Handle<engine::GameObject> Infos, Content, CharacterArea, Main_p, StarEffectParent;
  engine::Handle<engine::Image> goodJobImg, ContentBg, BoxProgress, BoxComplete;
  engine::Handle<engine::Text> collectTxt, BoxProgressText;
  // The banner's title, under it the line naming the main-line level just won; the home button's label.
  engine::Handle<engine::Text> titleText, levelText, homeTxt;
  // The character that cheers on a main-line result, placed under Main_p.
  static constexpr const char* kMainCharacter = "SuccessView_Woman";
  static constexpr int32_t kHeroineId = 89;  // the character of that bust
  // The challenge figure: cheering with at least one medal won, else the other one.
  static constexpr const char* kChallengeWinCharacter = "challenge_success_alice";
  static constexpr const char* kChallengeLoseCharacter = "challenge_shibai_alice";
  engine::Handle<engine::Animation> Animation;
  engine::Handle<engine::GameObject> CoinEffectModel, MoneyEffectModel, StarEffectModel;
  engine::Handle<engine::GameObject> ExchangeEffectNode, EnergyBg, OpenBoxNode, BoxProgressNode, BoxIcon,
      RewardBubble, PigContent;
  engine::Handle<SettlementElementLogic> SettlementElement;

  BTNType btnType = BTNType::Collect;
  bool clickHome = false;
  bool hasWatchAd = false;
  std::shared_ptr<SuccessViewData> Data;
  std::vector<std::pair<engine::Handle<SettlementElementLogic>, float>> collectDic;
  std::optional<ItemVO> exchangeItem;
  engine::Handle<ExchangeSettlementViewLogic> exchangeCounter;
  std::optional<IStarBoxVO> coinRewardBoxConfig;
  engine::Handle<SuccessOpenBoxViewLogic> m_OpenBoxViewLogic;
  float starProgress = 0, endProgress = 0, progressTime = kProgressTime, curProgressTime = 0;
  bool canProgress = false;
  // Cells whose count-up runs when the panel is shown.
  std::vector<engine::Handle<SettlementElementLogic>> takeAwayAction;

  // Where the grid puts its entries: content y, whether the main button moves, and per entry its
  // local position, row number and whether it is the outfit tile.
  struct GridSlot {
    engine::Vector3 pos;
    int row = 1;
    bool outfit = false;
  };
  struct Grid {
    int totalRows = 0;
    float contentY = 0;
    bool moveButton = false;
    std::vector<GridSlot> slots;
  };
  // rewards: the list after SpecialHandle; outfit: whether an outfit tile comes first.
  static Grid LayoutGrid(const std::vector<ItemVO>& rewards, bool outfit);
  // The row of the saved box id; past the table's end the last row, before its start the first.
  static std::optional<IStarBoxVO> BoxRow(int boxId);
  // The coins a box pays (the first valid entry's count); 0 without one.
  static int BoxCoins(const IStarBoxVO& row);

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  bool OnBackPressed() override;

  void OnClickCollect();
  void OnClickHome();
  void OnClickWordBtn();
  void OnClickDoubleBtn();
  void OnClickConfirmReward();
  void OnClickBoxIcon();
  bool ShowWordBtn() const;
  // The top bar's answer to PLAY_COLLECT_ANIM: star, gold and money icon parents (and more).
  void PlayCollectAnimFinish(const std::vector<engine::GameObject*>& nodes);
  SettlementElementLogic* CreateRewardItem(engine::Transform& parent, const ItemVO& item);
  // The exchange counter from its template under ExchangeEffectNode, once: counts up the n pieces (twice
  // n while the double-collect offer pays, which adds the second n) and hands the count to the model.
  void CreateExchangeCounter(int n);
  void AddTakeAwayAction(SettlementElementLogic* cell);
  void CheckBoxProgress();

  YELVO_FIELDS(SuccessViewLogic, Orv::BaseViewLogic, HomeBtn, WordBtn, CommonButton, Infos, Content, CharacterArea,
               Main_p, StarEffectParent, goodJobImg, ContentBg, BoxProgress, BoxComplete, collectTxt, BoxProgressText,
               Animation, CoinEffectModel, MoneyEffectModel, StarEffectModel, ExchangeEffectNode, EnergyBg, OpenBoxNode,
               BoxProgressNode, BoxIcon, RewardBubble, PigContent, SettlementElement, titleText, levelText,
               homeTxt)

  // The challenge panel ("ChallengeUI_Success") under the level screen's challenge panel: score and medals.
  void UpdateChallengeView();
  engine::Handle<ChallengeUISuccess> m_ChallengeUISuccess;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void PlaceCharacter();
  // Dresses the heroine's bust in what she wears: each layer of the bust layout shows the bust picture
  // ("results_bust_<character>_<cloth>") of the worn cloth of its types (a suit before a top), and a
  // layer whose cloth has no such picture, or that she does not wear, is hidden.
  void DressBust(engine::GameObject& bust);
  // The language's title "MainLb_<language>" under the title area, named "MainLb" at (-5, 387); its
  // idle clip follows once the default clip has played.
  void PlaceTitle();
  void PlaceChallengeCharacter();
  void SpecialHandle();
  void dataLogic();
  void UpdateView();
  void CreateClothTile(const std::string& icon, int totalRows, engine::Vector3 pos);
  void SetBar(float fill);
  void ShowPanel();
  void OpenBox();
  void JudgeHomeGuide();
  void Collect();
  void ShowCollectInterstitial();
  void PlacePiggyBankIcon();
  // The piggy-bank icon placed on this screen (hidden as the rewards fly, its logic dropped on exit).
  engine::Handle<MainUIButtonLogic> PiggyBankIcon;
  void FlyCells(std::vector<SettlementElementLogic*> cells, engine::GameObject* star, engine::GameObject* gold,
                engine::GameObject* money);
  void Finish(int itemId, int left);
  void Leave();
  // Queues the home pop-ups a won level may have earned (each feature's own condition decides).
  void CheckMainPoPPanel();
  void After(float seconds, const char* key, std::function<void()> fn);
  // The box view's end clip; hides the box node at hideAt (none when negative), shows the panel at panelAt.
  void PlayBoxEnd(float hideAt, float panelAt);

  bool collecting_ = false;
  bool answered_ = false;
  bool finished_ = false;
  bool boxClaimed_ = false;
};
