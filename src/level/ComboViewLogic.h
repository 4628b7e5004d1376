#pragma once
// The combo bar of the level screen: how far the run of consecutive right words has come towards the
// level's combo target, the reward markers along it (the combo box, and stars in the word-game-only
// build), the bubble over it, and the detection of reward points, which it announces on the bus
// (FinishNormalCombo, ComboBox_Open, DogComboFinish). It owns no rules: the counters are the board's
// (PlaneLogicData) and the saved record's (GameDataVO). A sub-view inside the level screen's layout; its
// timers are its own and end with it. Main thread only.
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/ItemVO.h"
#include "ui/BaseViewLogic.h"
#include "ui/SwitchImageTools.h"
#include "ui/ViewData.h"
#include "wordpuzzle/GamePlayCsvData.h"

namespace Orv {
class GameDataVO;
}
class PlaneLogicData;

class ComboViewData : public Orv::ViewData {};

class ComboViewLogic : public Orv::BaseViewLogic {
 public:
  static constexpr int kBoxItem = 1008;   // ComboExtraWord
  static constexpr int kStarItem = 1006;  // ComboStar

  // ---- set in the layout
  engine::Handle<engine::GameObject> comboTipLogic;
  engine::Handle<engine::GameObject> ComboSuccess;
  engine::Handle<engine::Image> ComboBar;
  engine::Handle<engine::Text> ComboBarLab;
  engine::Handle<engine::Image> ComboInfoLayer;
  std::string ShowComboCountAnim = "ShowComboCountAnim";
  std::string HideComboCountAnim = "HideComboCountAnim";
  engine::Handle<engine::Text> ComboInfoLab;
  engine::Handle<engine::Image> ComboRewardIcon;
  engine::Handle<engine::Transform> CollectItemParent;
  engine::Handle<engine::Image> ComboStarLogo;
  engine::Handle<engine::Image> ComboBarGray;
  engine::Handle<engine::GameObject> ComboBarFillEffect;
  engine::Handle<engine::GameObject> ComboBarClearEffect;
  engine::Handle<engine::GameObject> ComboBarFullEffect;
  engine::Handle<Orv::SwitchImageTools> ComboBarAddEffect;
  engine::Handle<engine::GameObject> ComboTextImage;
  float animTime = 0.5f;
  engine::Color comboColor{162 / 255.0f, 91 / 255.0f, 65 / 255.0f, 1};
  engine::Color itemColor{212 / 255.0f, 71 / 255.0f, 20 / 255.0f, 1};

  // ---- state
  std::shared_ptr<ComboViewData> Data;
  std::shared_ptr<GamePlayCsvData> m_comboPlayData;
  bool IsShowingSuccess = false;
  bool success = false;
  float lastRewardCombo = 0;
  int boxOpenCombo = -1;
  int normalFinishCombo = 0;
  bool normalReward = false;
  std::vector<std::pair<int, engine::Handle<engine::Image>>> m_collectItemTab;  // insertion order
  std::map<int32_t, ItemVO> m_collectItemDataTab;
  bool initCombo = false;
  engine::Handle<engine::GameObject> ComboBox;
  engine::Handle<engine::GameObject> box_Info;
  int targetCombo = 0;
  bool canBarAnim = false;
  float targetValue = 0, orignValue = 0, curTime = 0;
  bool newCombo = false;
  std::vector<int> hideStarList;
  int comboStar = 0;
  bool isUIExit = false;

  void Awake() override;
  void OnEnter() override;
  void Update() override;

  void initData(std::shared_ptr<GamePlayCsvData> row);
  void InitComboStar();
  void UpdateView(int combo, bool isAnim, bool isNewCombo);
  bool UpdateBar(int value, bool isAnim, bool isNewCombo);
  void UpdateComboBubble(int combo, bool clear);
  void UpdateGrayBar(int comboCount);
  int UpdateComboCount(int value);
  void HideComboCount();
  void HideComboCountLayer(float dt = 0);
  void OnClickComboBox();
  void HideUI();
  void CheckReward();
  void CreateComboBox(engine::Image& image, engine::GameObject& marker, int combo, const Orv::GameDataVO& record);
  static void FitInto(engine::Image& box, const engine::Image& marker);

  // The bar's share for a value: 0 when the level has no combo target (a broken row or no board), never
  // a division by zero.
  static float Share(int value, int maxCombo);
  // Where the marker of combo c stands on a bar `barWidth` wide for a marker `markerWidth` wide.
  static engine::Vector2 MarkerPosition(float barWidth, float markerWidth, int combo, int maxCombo);

  // Sounds go through here (the audio manager by default); tests listen in.
  std::function<void(const std::string&)> playSound;

  YELVO_FIELDS(ComboViewLogic, Orv::BaseViewLogic, comboTipLogic, ComboSuccess, ComboBar, ComboBarLab, ComboInfoLayer,
               ShowComboCountAnim, HideComboCountAnim, ComboInfoLab, ComboRewardIcon, CollectItemParent,
               ComboStarLogo, ComboBarGray, ComboBarFillEffect, ComboBarClearEffect, ComboBarFullEffect,
               ComboBarAddEffect, ComboTextImage, animTime, comboColor, itemColor)

 private:
  // The end block shows the picture of the row's reward item, untinted; a gold letter's flight copies it.
  void ShowRewardPicture(const GamePlayCsvData& row);
  void Play(const std::string& sound);
  void After(float seconds, const char* key, std::function<void()> fn);
  void ShowBubble();
  void FlyStar(int combo);
  Orv::GameDataVO* Record() const;
  std::shared_ptr<PlaneLogicData> Current() const;
  std::shared_ptr<PlaneLogicData> Main() const;
  void SetAddFill(float v);
};
