#include <gtest/gtest.h>

#include "core/CustomEvent.h"
#include "core/GameConst.h"
#include "engine/scene/Layout.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Image.h"
#include "level/LevelScreenTest.h"
#include "support/SpritePixels.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "ui/FxEffectManager.h"
#include "ui/ParticlePlayHelper.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace yelvo::test {
namespace {
using Ev = CustomEvent::EventTypeVal;

class ComboBarTest : public LevelScreenTest {
 protected:
  ComboViewLogic& Bar() { return *view->ComboView(); }
  std::string Label() { return Bar().ComboBarLab->text; }
  float Fill() { return Bar().ComboBar->fillAmount(); }
  Orv::GameDataVO& Record() {
    return *ObjectManager::GetInstance().gameDataModel->GetGameDataVO(GameCSVType::MainLine);
  }
};

TEST_F(ComboBarTest, TheBarShowsTheCountLessOneUpToTheTarget) {
  StartLevel("cat", 3, "5");
  ASSERT_NE(view->ComboView(), nullptr);
  struct Case {
    int combo;
    const char* label;
    float fill;
  } cases[] = {{1, "0/5", 0}, {3, "2/5", 0.4f}, {6, "5/5", 1}, {9, "5/5", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.combo);
    Bar().UpdateView(c.combo, true, false);
    Step(30);  // past the 0.5 s fill animation
    EXPECT_EQ(Label(), c.label);
    EXPECT_FLOAT_EQ(Fill(), c.fill);
  }
}

// Each build dresses the bar's label its own way: the main build's white label on the bar in a wide dark
// brown outline, the word game's smaller one beside the bar in a thin brown outline over its shadow.
TEST_F(ComboBarTest, EachBuildDressesTheLabelItsOwnWay) {
  struct Case {
    GameConstType build;
    engine::Vector2 at;
    int fontSize;
    bool shadowed;
    engine::Color rim;
    engine::Vector2 rimWidth;
  } cases[] = {{GameConstType::MAIN, {0, -53}, 22, false, {0x5A / 255.0f, 0x3A / 255.0f, 0x1E / 255.0f, 1}, {2, 2}},
               {GameConstType::SUB, {295, -47}, 18, true, {122 / 255.0f, 59 / 255.0f, 56 / 255.0f, 1}, {1, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.build == GameConstType::MAIN ? "main" : "word game");
    GameConst::GAME_TYPE = c.build;
    engine::GameObject* bar = engine::Layout::Instantiate("Prefab/Game/Combo/ComboView", &view->transform());
    ASSERT_NE(bar, nullptr);
    engine::Text* lab = bar->GetComponent<ComboViewLogic>()->ComboBarLab.Get();
    ASSERT_NE(lab, nullptr);
    EXPECT_EQ(lab->rectTransform()->anchoredPosition(), c.at);
    EXPECT_EQ(lab->fontSize, c.fontSize);
    engine::Outline* outline = lab->gameObject().GetComponent<engine::Outline>();
    engine::Shadow* shadow = nullptr;
    for (engine::Shadow* s : lab->gameObject().GetComponents<engine::Shadow>())
      if (!dynamic_cast<engine::Outline*>(s)) shadow = s;
    ASSERT_NE(shadow, nullptr) << "the layout gives the label a shadow";
    EXPECT_EQ(shadow->enabled(), c.shadowed);
    ASSERT_NE(outline, nullptr);
    EXPECT_TRUE(outline->enabled());
    EXPECT_EQ(outline->effectColor, c.rim);
    EXPECT_EQ(outline->effectDistance, c.rimWidth);
    engine::DestroyImmediate(bar);
  }
}

// The main build's white label stands on the bar: on its light fill, on its grey part and on its dark
// track, the label or its drawn edge stands out (a large-text contrast of at least 3).
TEST_F(ComboBarTest, TheMainBuildsLabelReadsOnTheFillTheGreyAndTheTrack) {
  GameConst::GAME_TYPE = GameConstType::MAIN;
  engine::GameObject* bar = engine::Layout::Instantiate("Prefab/Game/Combo/ComboView", &view->transform());
  ASSERT_NE(bar, nullptr);
  ComboViewLogic& logic = *bar->GetComponent<ComboViewLogic>();
  ASSERT_TRUE(logic.ComboBarLab.Get() && logic.ComboBar.Get() && logic.ComboBarGray.Get());
  engine::GameObject* track = bar->FindDeep("ComboBarBg");
  ASSERT_NE(track, nullptr);
  const engine::Text& lab = *logic.ComboBarLab;
  const struct {
    const char* name;
    engine::Color ground;
  } grounds[] = {{"on the fill", logic.ComboBar->color},
                 {"on the grey", logic.ComboBarGray->color},
                 {"on the track", track->GetComponent<engine::Image>()->color}};
  for (const auto& g : grounds) {
    SCOPED_TRACE(g.name);
    EXPECT_GE(LabelContrast(lab, g.ground), 3.0f);
  }
  engine::DestroyImmediate(bar);
}

TEST_F(ComboBarTest, AnUnchangedValueIsDrawnAgainOnlyWhileItIsZero) {
  StartLevel("cat", 3, "5");
  Bar().UpdateView(3, true, false);
  EXPECT_TRUE(Bar().canBarAnim);
  Step(30);
  Bar().UpdateView(3, true, false);
  EXPECT_FALSE(Bar().canBarAnim) << "same value: not redrawn";
  Bar().UpdateView(1, false, false);
  Bar().ComboBar->set_fillAmount(0.7f);
  Bar().UpdateView(1, false, false);
  EXPECT_FLOAT_EQ(Fill(), 0) << "value 0 is drawn again";
}

TEST_F(ComboBarTest, AZeroTargetDrawsAnEmptyBarInsteadOfDividing) {
  StartLevel("cat", 3, "0");
  ASSERT_EQ(Board()->m_maxCombo, 0);
  Bar().UpdateView(4, false, false);
  EXPECT_EQ(Label(), "0/0");
  EXPECT_FLOAT_EQ(Fill(), 0);
  EXPECT_FLOAT_EQ(ComboViewLogic::Share(3, 0), 0);
  Record().commboCount = 1;
  Bar().UpdateGrayBar(4);
  EXPECT_FLOAT_EQ(Bar().ComboBarGray->fillAmount(), 0);
}

TEST_F(ComboBarTest, MarkersFollowAShallowDip) {
  struct Case {
    int combo, maxCombo;
    float x, y;
  } cases[] = {{5, 10, 250 - 22 - 7, -23 + 29 / 25.0f}, {10, 10, 500 - 22 - 7, -18}, {2, 0, -29, -18}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.combo);
    const engine::Vector2 at = ComboViewLogic::MarkerPosition(500, 44, c.combo, c.maxCombo);
    EXPECT_FLOAT_EQ(at.x, c.x);
    EXPECT_FLOAT_EQ(at.y, std::min(-18.0f, c.y));
  }
}

TEST_F(ComboBarTest, TheComboBoxMarkerOpensOncePerLevel) {
  // The level screen's delayed opening sets the bar up (InitComboStar) once the level is running.
  Record().HasShowCollectPanel = true;
  Listen({static_cast<int>(Ev::ComboBox_Open), static_cast<int>(Ev::UPDATE_COMBO_VIEW)});
  StartLevel("cat", 4, "3");
  ASSERT_TRUE(Bar().initCombo);
  ASSERT_NE(Bar().ComboBox.Get(), nullptr);
  EXPECT_EQ(Bar().boxOpenCombo, 3);
  EXPECT_TRUE(Bar().ComboBox->activeSelf());
  EXPECT_EQ(events, std::vector<std::string>{"15:"});
  events.clear();
  Bar().InitComboStar();
  EXPECT_TRUE(events.empty()) << "set up once per level";
  // The box opens one word after its combo: nothing at 3, once at 4.
  Board()->BiggestCombo = 3;
  Board()->m_comboCount = 3;
  Bar().CheckReward();
  EXPECT_TRUE(events.empty()) << "not at the box's own combo";
  EXPECT_FALSE(Record().openWordBox);
  Board()->BiggestCombo = 4;
  Board()->m_comboCount = 4;
  for (int i = 0; i < 2; ++i) {
    Bar().CheckReward();
  }
  EXPECT_EQ(std::count(events.begin(), events.end(), "21:"), 1);
  EXPECT_TRUE(Record().openWordBox);
}

TEST_F(ComboBarTest, TheNormalComboRewardIsRaisedOnceAfterTheBoardCompletesIt) {
  StartLevel("cat", 3, "3");
  Listen({static_cast<int>(Ev::FinishNormalCombo)});
  Bar().InitComboStar();
  Board()->BiggestCombo = 4;
  Bar().CheckReward();
  EXPECT_TRUE(events.empty()) << "the board has not reported the combo complete";
  Board()->NormalComboComplete = true;
  Bar().CheckReward();
  Bar().CheckReward();
  EXPECT_EQ(events, std::vector<std::string>{"76:"});
}

TEST_F(ComboBarTest, AFullBarFromANewComboShowsTheBannerOnce) {
  StartLevel("cat", 3, "2");
  Listen({static_cast<int>(Ev::DogComboFinish)});
  Bar().InitComboStar();
  Bar().UpdateView(3, true, true);
  Step(30);
  EXPECT_TRUE(Bar().success);
  EXPECT_EQ(events, std::vector<std::string>{"61:"});
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sound_combo_win"), sounds.end());
  Bar().targetCombo = 0;
  Bar().UpdateView(3, true, true);
  Step(30);
  EXPECT_EQ(events.size(), 1u) << "once per level";
}

// The full bar keeps its streamers for the rest of the level: they are a picture of their own drawn
// untinted around the bar, not a tinted disc over its middle and its count.
TEST_F(ComboBarTest, AFullBarHoldsStreamersDrawnAroundIt) {
  StartLevel("cat", 3, "2");
  Orv::FxEffectManager::Instance().PreLoadFx(view->resLoader.get(), "effect_combo_caidai_1", 1, FxEffectType::InGame);
  Bar().InitComboStar();
  Bar().UpdateView(3, true, true);
  Step(30);
  const auto played = Bar().ComboBar->gameObject().GetComponentsInChildren<Orv::ParticlePlayHelper>();
  ASSERT_EQ(played.size(), 1u);
  const engine::Image* picture = played[0]->gameObject().GetComponent<engine::Image>();
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->sprite.IsKnown()) << picture->sprite.name();
  EXPECT_NE(picture->sprite.name(), "ui_loading_circle") << "streamers, not a disc";
  EXPECT_EQ(picture->color, engine::Color::white());
  EXPECT_GE(played[0]->gameObject().rectTransform()->rect().width, Bar().ComboBar->rectTransform()->rect().width)
      << "around the bar, not over its middle";
}

// What flies across the board (the combo's trail to its tip, coins, food, the dining car's letters, the
// rocket, the tile and step trails) draws a spark in its colour: a flat disc read as a ball of colour.
TEST_F(ComboBarTest, EveryFlyingTrailOfTheLevelDrawsASpark) {
  StartLevel("cat", 3, "2");
  for (const char* trail : {"effect_YelvoRestaurant_combo_chuxian_tuowei", "effect_jinbici_tuowei", "effect_cancheshouji_tuowei",
                            "effect_shucaishouji_tuowei", "effect_daoju_huojian_1", "Effect_ui_qieyewanfa_tuowei",
                            "Effect_LimitStepCount_lizituowei_1"}) {
    SCOPED_TRACE(trail);
    Orv::FxEffectManager& fx = Orv::FxEffectManager::Instance();
    fx.PreLoadFx(view->resLoader.get(), trail, 1, FxEffectType::InGame);
    engine::GameObject* played = fx.PlayFxAtTarget(trail, &view->transform(), 1, FxEffectType::InGame);
    ASSERT_NE(played, nullptr);
    const engine::Image* picture = played->GetComponent<engine::Image>();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->sprite.IsKnown()) << picture->sprite.name();
    EXPECT_NE(picture->sprite.name(), "ui_loading_circle") << "a spark, not a disc";
  }
}

TEST_F(ComboBarTest, TheBubbleSaysUsePropAfterALostRun) {
  StartLevel("cat", 3, "5");
  Board()->m_comboCount = 1;
  Board()->BiggestCombo = 3;
  Bar().UpdateComboBubble(2, false);
  EXPECT_EQ(Bar().ComboInfoLab->text, "USE PROP ");
  Board()->m_comboCount = 3;
  Bar().UpdateComboBubble(2, false);
  EXPECT_EQ(Bar().ComboInfoLab->text, "COMBO x 2");
  EXPECT_TRUE(Bar().ComboInfoLayer->gameObject().activeSelf());
}

}  // namespace
}  // namespace yelvo::test
