#pragma once
// The level screen's HUD over the boards: the letter wheel and the feedback around the wheel's preview
// (the wheel letters on their circle for the current board, the swipe with its hit test, walk-back,
// slide sounds, line segments and preview, the release that sends a word of three or more letters as
// ADDWORDTOGAME then CheckWordAlpha, the shuffle, lock and ban; the board's answers: letter flights,
// extra, wrong and repeated words), and its frame (GameUIViewLogicFrame.cpp): the stage label, the
// extra-word counter, the settings and back buttons, the exit animation, the mascot and hint-button
// machines and the multi-board HUD. Boosters, combo bar, goals basket and challenge panel come later.
//
// Opened by the board view on the NORMAL layer before the boards exist; everything runs on the main
// thread, in Update and in bus callbacks. Bus dispatch is synchronous: the board answers a word inside
// the release step, before the selection is cleared, so the feedback still reads the released word's
// preview.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/StateMachine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "level/ComboTipLogic.h"
#include "level/ComboViewLogic.h"
#include "level/GameButtonLogic.h"
#include "home/TopViewSubCell.h"
#include "level/GameUIViewData.h"
#include "level/UICollectItemsPanel.h"
#include "level/UIElement.h"
#include "challenge/ChallengeUI.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "player/EItemID.h"
#include "player/GameDataVO.h"
#include "ui/BaseViewLogic.h"
#include "ui/PrefabPath.h"
#include "wordpuzzle/FanMap.h"
#include "ui/UIAutoScrollNumber.h"
#include "wordpuzzle/ComboRewardWordVo.h"
#include "wordpuzzle/GamePlayCsvData.h"
#include "wordpuzzle/LetterObject.h"
#include "wordpuzzle/StageLogicData.h"

class ChallengeUI;
class GameCsvData;
class GameLetterElement;
class LetterFly2PlaneData;
class PlayKeyFxData;
class SpecialGiftModel;
class WheelModel;

class GameUIViewLogic : public Orv::BaseViewLogic {
  YELVO_PREFAB_PATH("Prefab/Game/GameUIView")

 public:
  // ---- set in the layout
  engine::Handle<engine::RectTransform> LetterPanelBg;
  engine::Handle<engine::RectTransform> LetterPanel;
  engine::Handle<engine::RectTransform> MouseImage;
  engine::Handle<engine::GameObject> Preview;
  engine::Handle<engine::Text> PreviewText;
  engine::Handle<engine::GameObject> TouchLetter;  // letter template (inactive)
  engine::Handle<engine::Text> PreviewLetter;      // flying label template (inactive)
  engine::Handle<engine::Image> WindowImage;  // frame of the board window
  engine::Handle<engine::Image> WindowImg;    // window art replaced in challenge levels
  engine::Handle<engine::Image> WindowLeft;
  engine::Handle<engine::Image> WindowRight;
  engine::Handle<engine::Text> ExtraWordCount;
  engine::Handle<engine::Animation> ExtraWordBtnAnim;
  engine::Handle<engine::GameObject> Shandian;  // lightning booster button
  engine::Handle<GameButtonLogic> m_shandianBtnLogic;  // Shandian's widget, taken at entry
  engine::Handle<engine::GameObject> Shouzhi;   // finger booster button
  engine::Handle<engine::GameObject> Tishi;     // hint booster button
  engine::Handle<engine::GameObject> highComboFx;
  engine::Handle<engine::GameObject> middleComboFx;
  engine::Handle<engine::GameObject> lowComboFx;
  float radius = 130;

  // ---- wheel state
  bool TouchStart = false;
  engine::Vector2 Pointer{};
  engine::Vector2 MousePointer{};
  std::vector<int> LetterList;
  std::vector<LetterObject*> LetterObjects;  // wheel order; owned by ownedLetters_
  std::vector<LetterObject*> letterPools;
  std::shared_ptr<GamePlayCsvData> m_comboPlayData;
  bool DisableDraw = false;
  bool IsErrorAnimation = false;
  engine::Handle<engine::GameObject> LineImageCache;
  std::shared_ptr<StageLogicData> m_stageData;
  std::shared_ptr<GameUIViewData> Data;  // the view data, or a new empty one
  bool isDrawingLetter = false;
  std::unordered_map<const LetterObject*, engine::Vector3> LettersPosList;
  float m_angle = 0;
  std::unordered_map<const LetterObject*, std::string> letterAudioTab;
  std::vector<engine::Handle<engine::Text>> m_flyLetterCache;
  engine::Vector3 m_localPreviewPos{};
  bool isExitUI = false;
  bool m_isLock = false;

  // Sounds go through here (the audio manager by default); tests listen in.
  std::function<void(const std::string&)> playSound;
  // The board's wrong-word counter is reset when a booster is nudged; the level view wires it to the
  // current board (Plane.PropContinueErrorTimes = 0).
  std::function<void()> resetPropContinueErrorTimes;

  void OnEnter() override;
  void OnExit() override;
  // Ten hidden copies of the flying-letter template under TopUI at the template's position, kept in
  // m_flyLetterCache.
  void AddCacheLetters();
  // A challenge level's window: the blue frame lower down, the challenge backdrop and side pieces.
  void UpdateWindowBg();
  // The swipe-line template "LineImage" with the style's line picture; each wheel letter gets a copy.
  void LoadLineImageCache();
  void Update() override;

  // ---- the wheel
  void UpdateData(int tag, const engine::EventData& data);
  void CreateAllLetter(const std::vector<std::string>& letters);
  LetterObject* CreateLetter(const std::string& letter);
  void RecoveryWordRes();
  void UpdateUIView(const GameCsvData& row);
  void InitByRecord(const std::shared_ptr<GamePlayCsvData>& row);
  int GetTouchLetter();
  // The hit test at a screen point (still only while a touch is down: a mouse alone selects nothing).
  int GetTouchLetterAt(engine::Vector2 screen);
  void OnPointerEnter(int index);
  void SetUILetter();
  void SetDraw();
  std::string GetWord() const;
  void SetPreviewText(const std::string& text);
  void ClearLetterPanel(int tag = 0, const engine::EventData& data = {});
  void LockUI(int tag, const engine::EventData& data);
  void UnLockUI(int tag, const engine::EventData& data);
  void BanOpertion(int tag, const engine::EventData& data);
  void DoRefreshEffect();
  void SwitchPanel_UIAnimatin();
  engine::Camera* GetLocalCamera();
  static bool judgeScreenRange(engine::Vector2 screenPoint);
  // A released word that costs a challenge step: not filled on the current board, not a known extra.
  bool CostsChallengeStep(const std::string& word) const;

  // ---- feedback
  void UILetterFly2PlaneLetter(int tag, const engine::EventData& data);
  void FlyWord(const LetterFly2PlaneData& data);
  void PlayExistWordAni(int tag, const engine::EventData& data);
  void PlayErrorWordAni(int tag, const engine::EventData& data);
  engine::Text* CreateTextLb(const std::string& text, engine::Transform& parent, engine::Vector3 pos);
  void HideComboScreenFx();
  void DestroyFlyLetter(engine::GameObject*) {}
  // The booster button a wrong-word nudge picks for these counts (a random one when all are 0).
  static int ChooseNudgedBooster(int lightning, int finger, int hint);

  // ---- play-type hooks and idle offers (GameUIViewLogicPlayTypes.cpp)
  // The anchor of the combo box's coins: the small keys of a released word gather there.
  engine::Handle<engine::Transform> ComboboxCoinParent;
  SpecialGiftModel* giftModel = nullptr;
  WheelModel* wheelModel = nullptr;
  float lastSpecialGiftTime = 0;  // seconds since the scene was loaded
  float lastTouchTime = 0;
  int gameIdleTime = 0;
  static constexpr float kKeyFlyTime = 0.3f;
  static constexpr float kBigKeyTime = 0.5f;
  static constexpr float kUnlockTime = 1.3f;
  // Registers the key effect; called when the screen opens.
  void InitPlayTypeHooks();
  // Opening: takes the gift and wheel models, starts both offers' clocks, resets the wheel's wrong-word
  // count and reads its idle time.
  void StartOfferClocks();
  // The keys of a trigger word fly off and merge into a big key, which opens the locks (PlayKeyFx).
  void PlayKeyFx(int tag, const engine::EventData& data);
  // The per-frame offer checks, before the wheel's input.
  void CheckIdleOffers();
  void CheckIceGiftOffer();
  void CheckGameWheelOffer();

  static constexpr float kLetterPopTime = 0.5f;
  static constexpr float kShuffleTime = 0.5f;
  static constexpr float kPreviewShakeTime = 0.34f;
  static constexpr int kFlyLabelPool = 10;
  static constexpr int kMinWordLength = 3;
  static constexpr const char* kExtraWordFx = "effect_ewaici_chuxian";
  static constexpr const char* kExtraWordAnim = "ExtraWordAnim";

  // ---- the frame: stage label, counters, settings and back buttons, exit, mascot and hint button,
  // multi-board HUD (GameUIViewLogicFrame.cpp)
  engine::Handle<engine::Text> LevelNumLab;
  engine::Handle<engine::Text> levelLb;
  engine::Handle<engine::GameObject> Set;
  engine::Handle<engine::GameObject> BackBtn;
  engine::Handle<engine::GameObject> Shuaxin;   // shuffle button
  engine::Handle<engine::GameObject> Xingxing;  // extra-word button
  engine::Handle<engine::GameObject> Dog;       // the mascot
  engine::Handle<engine::GameObject> MaskUI;
  engine::Handle<engine::Text> LevelFinishText;  // its parent is the sub-level counter
  engine::Handle<::FanMap> FanMap;                // the fan level's disc of boards
  engine::Handle<engine::RawImage> CubeMap;       // the cube level's map picture

  Orv::GameDataVO* curGameVO = nullptr;
  Orv::GameDataVO* m_mainLineGameVO = nullptr;
  std::shared_ptr<GameCsvData> gameConfig;
  int curStage = 0;
  bool isFirstStage = false;
  bool dogAnim = false;
  std::unique_ptr<StateMachine> m_dogStateMachine;
  std::unique_ptr<StateMachine> m_tishiStateMachine;
  // The settings pop-ups come with their own views; the requests go through here.
  std::function<void()> openSettings;

  // The screen's enter and exit clips (by name) on its own animation player; without them the screen
  // keeps these lengths.
  engine::Handle<engine::Animation> UIAnimation;
  std::string EnterAnim, ExitAnim;
  static constexpr float kEnterAnimLength = 0.5f;
  static constexpr float kExitAnimLength = 0.5f;
  // Plays the clip on UIAnimation; its length, or `fallback` without the clip.
  float PlayScreenClip(const std::string& clip, float fallback);
  static constexpr float kExitLetterScaleTime = 0.3f;
  static constexpr float kCaptionMoveTime = 0.3f;

  void EnterFrame();
  void ExitFrame();
  void UpdateFrame();
  void DelayedOpening(float elapsed);
  bool OnBackPressed() override;
  void DoCloseView();
  void OnClickBack();
  void PlayExitAnim(int tag, const engine::EventData& data);
  void OnCloseGame(int tag, const engine::EventData& data);
  void PlayLevelEndAinm(int tag, const engine::EventData& data);
  void UpdateExtraWordInfo(int tag, const engine::EventData& data);
  void UpdateStageLbView(int stage);
  void EnterStage(int tag, const engine::EventData& data);
  void ShowUISlider(int tag, const engine::EventData& data);
  // ---- mascot and hint button
  void OnFillLetter(int tag, const engine::EventData& data);
  void ChangeDogAnim(int tag, const engine::EventData& data);
  void ShakeTishiBtn(int tag, const engine::EventData& data);
  // ---- multi-board HUD
  void InitMultipleLevelUI();
  void ShowCurLevelInfo(int tag, const engine::EventData& data);
  void ShowLevelText(int tag, const engine::EventData& data);
  void SwitchPanel_UIAnimatin(int tag, const engine::EventData& data);
  void SetLevelCounter(int left, int total);
  // ---- the fan map (payloads: the number of fans, a fan index, or seconds for the turn)
  void ShowFanMap(int tag, const engine::EventData& data);
  // Shows the cube map with the picture of a raw image given as the payload (an object cannot carry a
  // bare texture on the bus) and makes it the flying letters' target.
  void ShowCubeMap(int tag, const engine::EventData& data);
  void ShowFanTile(int tag, const engine::EventData& data);
  void UIFanRotate(int tag, const engine::EventData& data);
  void ShowOneFanTile(int tag, const engine::EventData& data);
  void FinishOneFanTile(int tag, const engine::EventData& data);
  void SetTargetFan(int tag, const engine::EventData& data);
  // 360 / N degrees: one board's share of the fan.
  float FanStep() const;
  // The stage label: "57" for a one-board stage, "57-3" with the boards left counted down.
  std::string StageLabel() const;
  // Hides the "Level" caption; the stage label then stands alone in the middle of the title pill.
  void HideLevelCaption();

  YELVO_FIELDS(GameUIViewLogic, Orv::BaseViewLogic, LetterPanelBg, LetterPanel, MouseImage, Preview, PreviewText,
               TouchLetter, PreviewLetter, WindowImage, WindowImg, WindowLeft, WindowRight, ExtraWordCount,
               ExtraWordBtnAnim, Shandian, Shouzhi, Tishi, highComboFx, middleComboFx, lowComboFx, radius, LevelNumLab, levelLb, Set, BackBtn, Shuaxin, Xingxing,
               Dog, MaskUI, LevelFinishText, FanMap, CubeMap, comboUi, boosterUi, goalsUi, challengeUi, sideUi,
               EditLevelDropDown, UIAnimation, EnterAnim, ExitAnim)

  // ---- combo bar, combo rewards and recovery, combo tips (GameUIViewLogicCombo.cpp,
  // GameUIViewLogicComboTips.cpp). The layout objects sit in one record so that the level screen's
  // field list stays short.
  struct ComboParts {
    engine::Handle<ComboViewLogic> ComboView;
    engine::Handle<engine::GameObject> ComboBtn;  // carries a GameButtonLogic
    engine::Handle<engine::GameObject> ComboFullCoin;
    engine::Handle<engine::Image> ComboFullRewardImg;
    engine::Handle<engine::Text> ComboFullRewardLab;
    engine::Handle<engine::GameObject> ComboboxCoinParent;
    engine::Handle<engine::Transform> GoldIcon;
    engine::Handle<engine::GameObject> ClearComboEffect;
    engine::Handle<ComboTipLogic> ComboTip;
    engine::Handle<engine::RectTransform> ComoboTipsTraceEffect;
    engine::Handle<engine::Transform> ComboScreenEffectParent;
    YELVO_RECORD(ComboParts, ComboView, ComboBtn, ComboFullCoin, ComboFullRewardImg, ComboFullRewardLab,
                 ComboboxCoinParent, GoldIcon, ClearComboEffect, ComboTip, ComoboTipsTraceEffect,
                 ComboScreenEffectParent)
  };
  ComboParts comboUi;
  bool comboFreeRecovery = false;
  engine::Vector2 comboTracePos{0, 440};
  // The combo-box sequence's rewards: paid once per opening, whatever the visuals manage.
  bool comboBoxPaid = false;
  void RegisterComboListeners();
  ComboViewLogic* ComboView() const { return comboUi.ComboView.Get(); }
  void InitComboView(int tag, const engine::EventData& data);
  void UpdateCombo(int tag = 0, const engine::EventData& data = {});
  void UpdateComboBtnView();
  void OnUpdateComboBtn(int tag, const engine::EventData& data);
  void onClickCombo();
  void DoClickCombo();
  void ClearComboBar(int tag, const engine::EventData& data);
  void OpenComboBox(int tag, const engine::EventData& data);
  void FinishNormalCombo(int tag, const engine::EventData& data);
  void ComboFinish(int tag, const engine::EventData& data);
  void CreateGlodLetter(const ComboRewardVo& reward);
  // Flies a copy of the combo bar's reward icon from the bar to a world point in 1 s, then runs `done`.
  void ComboRewarAni(engine::Vector3 world, engine::Action done);
  // A new image "rewardIcon" under `parent` showing that sprite at its own size, where `source` is.
  engine::GameObject* createReward(const std::string& spriteName, const engine::Image& source, engine::Transform& parent);
  void OnRightWord(int tag, const engine::EventData& data);
  void ComboRward(int tag, const engine::EventData& data);
  void DogComboFinish(int tag, const engine::EventData& data);
  // After the enter clip: the combo button by the record, later (once the mascot is happy) the bar's count
  // and its stars.
  void OnComboScreenEntered();
  void OnComboBarEntered();
  // The combo box's add-item event: nothing raises it and the level screen has nothing to do on it.
  void ComboBoxAddItem(int, const engine::EventData&) {}
  // Pays the opened box's reward into the inventory (once per opening).
  void PayComboBoxReward(const ComboRewardVo& reward, const ComboRewardVo& config);
  // The box's last step: a filled (or empty) gold word pays, is filed as finished and its coins fly to
  // the coin counter; a pending one hands the coins to the board.
  void LandComboBoxCoins(const std::vector<engine::Handle<engine::GameObject>>& flying, const ComboRewardWordVo& gold,
                         const ComboRewardVo& config, bool nullWord, int32_t mainStage);
  // combo tips
  void UpdateComboTips(int tag, const engine::EventData& data);
  void ShowComboTip(int comboCount);
  void ComboTipSMoveEffect(float dt = 0);
  void CreateScreenFx(engine::Handle<engine::GameObject>& slot, const std::string& templateName);
  // The tint of the screen effects for a colour style; none for an unknown style.
  static std::optional<engine::Color> ComboFxTint(const std::string& style);

  // ---- boosters, their effects and the free buttons (GameUIViewLogicBoosters.cpp,
  // GameUIViewLogicBoosterFx.cpp, GameUIViewLogicButtons.cpp)
  struct BoosterParts {
    engine::Handle<engine::GameObject> Shuaxin;
    engine::Handle<engine::GameObject> Xingxing;
    engine::Handle<engine::GameObject> ADBtn;
    engine::Handle<engine::GameObject> WheelBtn;
    engine::Handle<engine::Text> ADCountLb;
    engine::Handle<engine::Text> ADRewardLb;
    YELVO_RECORD(BoosterParts, Shuaxin, Xingxing, ADBtn, WheelBtn, ADCountLb, ADRewardLb)
  };
  BoosterParts boosterUi;
  float lastClickLightTime = 0, lastClickHintTime = 0, lastClickFingerTime = 0;
  std::vector<engine::Vector3> myPath;
  engine::Handle<engine::GameObject> buyLightingView;
  void RegisterBoosterListeners();
  void RefreshBoostersForBoard();
  GameButtonLogic* BoosterWidget(EItemID id) const;
  void onClickLightning();
  void onClickHint();
  void onClickFinger();
  void _lightningLogic();
  void UpdateShandianBtnView();
  // The top bar's answer to PLAY_COLLECT_ANIM: its element 1, the coin counter, is where coins fly.
  void GetCoinTransform(const std::vector<engine::GameObject*>& targets);
  void UpdateTishiBtnView();
  void UpdateShouzhiBtnView();
  void RefreshTimeLimitedProps(int tag, const engine::EventData& data);
  void OnItemChange(int tag, const engine::EventData& data);
  void OnUpdateFingerBtn(int tag, const engine::EventData& data);
  void UpdateADItemView(int tag = 0, const engine::EventData& data = {});
  void WheelUseItem(int tag, const engine::EventData& data);
  void AutoPressLighting(int tag, const engine::EventData& data);
  void DoAutoPressLighting(float dt);
  void onCoinNotEnoughLogic();
  void onMoneyNotEnoughLogic();
  void showNoADFill();
  void ShowBuyPropView(engine::Action confirm, engine::Action close, int price);
  // The boosters' shared rules: stock first, then the price in coins; a price of 0 is free.
  enum class Payment { Stock, Coins, Lacking };
  static Payment PayBooster(EItemID id);
  static bool PayCoins(int price);
  // effects
  void ShowLaserFx(int tag, const engine::EventData& data);
  engine::Routine ShowLaser(std::vector<engine::Handle<engine::RectTransform>> cells);
  static float GetAngle(const engine::Transform& cell, const engine::Transform& beam);
  // The beam's height for a cell at this distance from the lightning button.
  static float BeamLength(float distance) { return distance - 55 + (distance / -100) * 5; }
  void FlyRocketToLetter(int tag, const engine::EventData& data);
  static std::vector<engine::Vector3> RocketPath(engine::Vector3 icon, engine::Vector3 button, engine::Vector3 target);
  // free buttons
  void onClickExtraWord();
  void onClickADBtn();
  void ShowAD();
  void UpdateADBtnView(int tag = 0, const engine::EventData& data = {});
  void ShowGameWheel(int tag, const engine::EventData& data);
  static int AdvertCoinReward();


  // ---- goals: the goals panel and basket, collected element flights, wheel-letter icons
  // (GameUIViewLogicGoals.cpp). The layout objects sit in the record goalsUi.
  struct GoalParts {
    engine::Handle<engine::GameObject> Basket;
    engine::Handle<engine::Text> BasketText;
    engine::Handle<engine::GameObject> ChipImg;
    engine::Handle<engine::GameObject> CookFood;
    engine::Handle<engine::GameObject> CookBook;
    engine::Handle<engine::GameObject> CookbookFinshObj;
    engine::Handle<engine::Transform> ChipLogo;
    engine::Handle<engine::Transform> CookParent;
    engine::Handle<engine::Transform> ExchangeTarget;
    engine::Handle<engine::Animation> ExchangeItemPanelAnim;
    engine::Handle<engine::Text> ExchangeCount;
    engine::Handle<engine::Button> ExchangeBtn;
    engine::Handle<engine::Image> ExchangeItemImg;
    engine::Handle<engine::Button> CreamBtn;
    YELVO_RECORD(GoalParts, Basket, BasketText, ChipImg, CookFood, CookBook, CookbookFinshObj, ChipLogo, CookParent,
                 ExchangeTarget, ExchangeItemPanelAnim, ExchangeCount, ExchangeBtn, ExchangeItemImg, CreamBtn)
  };
  GoalParts goalsUi;
  engine::Handle<UICollectItemsPanel> CollectItemsPanel;  // made by the goals panel
  int m_ChipCount = 0, m_FoodCount = 0, m_CookbookCount = 0;  // need totals of the current board
  bool m_exchangeOpen = false;
  bool addComboWord = false;            // the combo reward of the combo-word elements was granted
  bool playComboBoxCoinAudio = false;   // their coin sound was played
  static constexpr const char* kGoalsPanel = "PanelectItemsPanel";
  static constexpr const char* kGoalsPanelHard = "PanelectItemsPanelHard";
  void RegisterGoalListeners();
  // The goals of the level's main stage row: the four collection rows, then the combo extra-word goal.
  std::vector<ElementInfoVo> GatherGoalElements() const;
  void UpdateUICollectItem(int tag = 0, const engine::EventData& data = {});
  void UpdateBasket(int itemId, int count);
  void AddElement(int key, const engine::EventData& element);
  engine::GameObject* AddElementFx(engine::GameObject& obj, int itemId);
  engine::Vector3 GetItemTargetPos(int itemId) const;
  void GetTargetScale(engine::GameObject& obj, int itemId);
  // The bonus time (challenge group 2) or steps of a challenge item; 1 for other items.
  static int ChallengeBonus(int itemId);
  void ShowCreamCollectLetterFx(int tag, const engine::EventData& data);
  UIElement* CreateElement(LetterObject& letterObj);
  void FlyGoals();
  void LandElement(const engine::Handle<GameLetterElement>& element, int itemId, bool recipe);
  void CollectExchangeItem();
  void SetExchangeActive(float dt = 0);
  void AutoHideExchangePanel(float dt = 0);

  // ---- side features (GameUIViewLogicSide.cpp): the dictionary, dining-car, exchange and lucky-wheel
  // buttons, the full-combo reward preview, "g_level_start" and the debug overlay.
  struct SideParts {
    engine::Handle<engine::Button> WordTabBtn;  // its parent is what shows or hides
    engine::Handle<engine::GameObject> WordDictionaryBtnMask;
    engine::Handle<engine::GameObject> Heap;  // the full-combo preview's pile, once the combo is complete
    YELVO_RECORD(SideParts, WordTabBtn, WordDictionaryBtnMask, Heap)
  };
  SideParts sideUi;
  // Opening: the dictionary button, the full-combo preview and (debug builds) the overlay.
  void EnterSideFeatures();
  // Once the enter animation has played (main line only): the exchange panel and the dining-car button.
  void SetupExchangeAndCream();
  // The exit animation hides the side buttons and closes the exchange panel; closing drops the overlay.
  void ExitSideFeatures();
  void CloseSideFeatures();
  // Whether the dictionary button may show: English, not stage 1, and (at opening) words found already.
  bool DictionaryAllowed() const;
  void ShowWordDictionary(int tag, const engine::EventData& data);
  void RefreshMainFullComboReward();
  void OnClickCreamBtn();
  void OnClickWordBtn();
  void OnClickWheel();
  // The debug overlay's labels for this pass (debug builds, once the stage row is known).
  void DrawDebugOverlay();
  // The parameters of "g_level_start" as compact JSON; newStage must still be set for "new".
  std::string EnterGameDataJson() const;
  void UploadEnterGameData();
  // The exchange panel opens or closes; open, it closes by itself after kExchangeAutoHide. The button is
  // locked for kExchangeLock after each click.
  static constexpr float kExchangeAutoHide = 2.5f;
  static constexpr float kExchangeLock = 0.5f;
  void CallClickExchangeBtn();
  // While a swipe is drawn or the current board is won the side buttons do nothing.
  bool SideButtonsBlocked() const;

  // ---- the in-level settings pop-up (GameUIViewLogicSettings.cpp)
  bool isClickBackHome = false;  // the player left for home from the settings pop-up
  void OpenStageSetting();

  // ---- challenge panel (GameUIViewLogicChallenge.cpp): score counter and medal bar, step or time
  // limit, item icons, cook bubble and waiters, the end-of-level score flight. Built only in challenge
  // levels; its listeners are added in every level and find no panel elsewhere.
  struct ChallengeParts {
    engine::Handle<engine::Transform> TopUI;  // the panel's parent (the screen's root without one)
    engine::Handle<engine::GameObject> NormalDesk;
    engine::Handle<engine::GameObject> CookBook;
    engine::Handle<engine::GameObject> Basket;
    YELVO_RECORD(ChallengeParts, TopUI, NormalDesk, CookBook, Basket)
  };
  struct ChallengeSpineData {
    std::string SpineName;
    engine::Vector2 AnchorPosition{};
    engine::Vector3 Scale{1, 1, 1};
    float ComplimentLength = 1.5f;
  };
  ChallengeParts challengeUi;
  engine::Handle<ChallengeUI> m_challengeUI;
  std::vector<ChallengeSpineData> m_challengeSpineList;
  std::vector<int> validWaiterList;
  int curWaiterIndex = -1;
  engine::Handle<engine::GameObject> curWaiterSpine;
  std::unordered_map<int, engine::Handle<engine::GameObject>> spineCacheTab;
  bool isThumbsUp = false;
  std::vector<engine::Handle<engine::GameObject>> challengItems;
  std::vector<engine::Handle<engine::GameObject>> medalList;
  std::vector<int32_t> medalScoreList;
  int32_t biggestScore = 0;
  int medalScoreIndex = 0;
  float curPercent = 0, starBarPercent = 0, targetPercent = 0, curBarAnimTime = 0;
  static constexpr float barAnimTime = 0.5f;
  bool canBarAnim = false;
  engine::Handle<engine::GameObject> MedalBarEffect;
  engine::Handle<Orv::UIAutoScrollNumber> m_autoScrollNumber;
  bool isHideStep = false;
  bool canShowTime = true;
  bool canUpdateChallengeTime = false;
  std::vector<engine::Vector3> path_1, path_2, path_3;
  static constexpr float kWaiterIdleDelay = 0.03f;
  static constexpr float kCookBubbleDelay = 1.0f;
  static constexpr float kWaiterLeaveTime = 0.5f;
  void AddChallengeEvent();
  void RemoveChallengeEvent();
  bool IsChallengeLevel() const;
  void SwitchChallengeState();
  void InitChallengeSpineData();
  void LoadNextWaiterSpine();
  void ShowCookBookAnim(float dt = 0);
  // A waiter leaves: with a score after its compliment, without one at once.
  void PlaySpineAndCookAim(bool withScore);
  void OnRefreshCookbook(int tag, const engine::EventData& data);
  void UpdateChallengeScore(int tag = 0, const engine::EventData& data = {});
  // The per-frame work of a challenge level: the bar animation with its medals, the time limit.
  void UpdateChallengeTime(float dt);
  void SetMedalStar();
  void UpdateChallengeStep(int tag = 0, const engine::EventData& data = {});
  void OnCollectItem();
  void PlayChallengeScoreAnim(int tag = 0, const engine::EventData& data = {});
  void HideChallengeUI();
  // A medal's place on the bar's shallow arc for its score.
  static engine::Vector2 MedalPosition(int32_t score, int32_t biggest);
  // "1:30" for 90 s.
  static std::string ChallengeTimeText(int seconds);
  // The bar's share for a score: score / biggest, at most 1; without medal scores the first score fills it.
  static float ChallengeBarTarget(int32_t score, int32_t biggest);
  // ---- the level editor's hooks (GameUIViewLogicEditor.cpp). The editor stays dormant: no layout
  // binds EditLevelDropDown to OnSelectEditLevelType and InitEditLevelListener is empty and never
  // called, so nothing opens the panel in any build mode.
  engine::Handle<engine::Dropdown> EditLevelDropDown;
  std::vector<std::string> m_editLevelTypeList{"选择编辑类型", "编辑移动旋转", "编辑多关卡", "编辑元素收集"};
  static engine::Handle<engine::GameObject> EditView;  // the editor's panel while it is open
  // The top bar while the level screen is open: the coin counter, announced as the pair (COIN, 1).
  static inline const std::vector<TopUIInfoType> TopSub{TopUIInfoType::COIN};
  static inline const std::vector<std::pair<TopUIInfoType, int>> topUIInfoTypeData{{TopUIInfoType::COIN, 1}};
  void OnSelectEditLevelType();
  // 0 closes the panel at once; another type opens it (or enters it again with the new type), then
  // raises EL_FillWords with the type.
  static void ClickEditLevel(int type);
  void InitEditLevelListener() {}

  // A one-shot timer owned by the screen (cleared with its other timers).
  void Later(std::function<void()> fn, float seconds, const std::string& key);

 private:
  // Plays a sound effect through the hook when a test set one, else the audio manager; `muteOthers`
  // turns the other sounds down by that percentage while it plays.
  void Play(const std::string& sound, float muteOthers = 0);
  void Release();
  void PressIfInside(engine::Vector2 screen);
  void TakeLettersAlong(const std::vector<engine::Vector2>& path);
  void LandLetter(int index, int count, bool isExtra, engine::Text* label, engine::GameObject* fx,
                  const LetterFly2PlaneData& data);
  void NudgeBooster();
  void ReturnLabel(engine::Text* label);
  engine::Transform& Root() { return transform(); }

  std::vector<std::unique_ptr<LetterObject>> ownedLetters_;
  engine::Handle<engine::Camera> camera_;
  // The preview frame's shake animation, looked up on first use and kept.
  engine::Handle<engine::Animation> m_previewAnim;
};
