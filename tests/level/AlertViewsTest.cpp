#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "core/CallTrace.h"
#include "core/CustomEvent.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/Texture2D.h"
#include "home/MainPopManager.h"
#include "level/LevelScreenTest.h"
#include "level/StageADAlertViewLogic.h"
#include "level/StarLackAlertViewLogic.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

class AlertViewsTest : public LevelScreenTest {
 protected:
  // The lack alert of `kind` opened as its openers open it, with its enter animation; null when it did not open.
  static StarLackAlertViewLogic* OpenAlert(std::shared_ptr<StarLackAlertViewData> data,
                                           Orv::ViewManager::ViewLayer layer = Orv::ViewManager::ViewLayer::POP) {
    engine::GameObject* go = Orv::ViewManager::Instance().ShowView<StarLackAlertViewLogic>(data, layer, true);
    return go ? go->GetComponent<StarLackAlertViewLogic>() : nullptr;
  }
  static StarLackAlertViewLogic* OpenAlert(int kind) {
    auto data = std::make_shared<StarLackAlertViewData>();
    data->imgNotEnoughIconType = kind;
    return OpenAlert(data);
  }
};

TEST_F(AlertViewsTest, EachKindOfMissingItemHasItsTextsAndIcon) {
  struct Case {
    int kind;
    const char* title;
    const char* content;
    const char* icon;
    bool keepIcon, nativeSize;
  } cases[] = {{-1, "StarNotEnough_Title", "StarNotEnough_Content", "", true, false},
               {0, "StarNotEnough_Title", "StarNotEnough_Content", "", true, false},
               {1, "Exchange_Insufficient_title", "Exchange_Insufficient_content", "NotEnough_Leaf", false, false},
               {2, "title_notenough", "collect_vowels", "NotEnough_dining_car", false, true},
               {3, "EasterTokens_title1", "EasterTokens_title2", "notenough_easter_eggs", false, false},
               {4, "Pizza_Tokens_title1", "Pizza_Tokens_title2", "ui_takeaway_help2", false, true},
               {5, "Richman_remind_title", "Richman_remind_test", "ui_richman_playIcon1", false, true},
               {6, "", "", "", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const StarLackAlertViewLogic::Kind k = StarLackAlertViewLogic::KindOf(c.kind);
    EXPECT_EQ(k.title, c.title);
    EXPECT_EQ(k.content, c.content);
    EXPECT_EQ(k.icon, c.icon);
    EXPECT_EQ(k.keepIcon, c.keepIcon);
    EXPECT_EQ(k.nativeSize, c.nativeSize);
  }
}

// Every kind an opener uses reads as English: no bare key in the title, the content or the button.
TEST_F(AlertViewsTest, EachKindsAlertShowsItsEnglishTexts) {
  for (int kind = 0; kind <= 5; ++kind) {
    SCOPED_TRACE(kind);
    StarLackAlertViewLogic* alert = OpenAlert(kind);
    ASSERT_NE(alert, nullptr);
    Step(5);
    const StarLackAlertViewLogic::Kind k = StarLackAlertViewLogic::KindOf(kind);
    for (const auto& [label, key] : {std::pair{alert->TitleLb.Get(), k.title}, std::pair{alert->ContentLb.Get(), k.content},
                                     std::pair{alert->ConfirmButtonLb.Get(), std::string("NotEnough_Button_PlayNow")}}) {
      ASSERT_NE(label, nullptr) << key;
      EXPECT_FALSE(label->text.empty()) << key;
      EXPECT_NE(label->text, key);
    }
    // A title that starts on what is short goes on to name it ("Not enough pizzas", never a bare "Not enough").
    const std::string title = alert->TitleLb->text;
    if (title.rfind("Not enough", 0) == 0) {
      EXPECT_NE(title.find_first_not_of(" .!", 10), std::string::npos) << "\"" << title << "\" names what is lacking";
    }
    alert->OnClickClose();
    Step(60);
  }
}

// Accepting drops the home pop-ups, closes the feature views and plays the stage behind the logo.
TEST_F(AlertViewsTest, AcceptingTheLackAlertPlaysTheCurrentStage) {
  Listen({static_cast<int>(CustomEvent::EventTypeVal::CloseTaskView)});
  auto data = std::make_shared<StarLackAlertViewData>();
  data->imgNotEnoughIconType = 5;
  int dots = 0;
  data->goLevelDotCallBack = engine::Action::Forever([&dots] { ++dots; }, "AlertViewsTest.Dot");
  StarLackAlertViewLogic* alert = OpenAlert(data, Orv::ViewManager::ViewLayer::NORMAL);
  ASSERT_NE(alert, nullptr);
  Step(50);
  MainPopManager::Instance().currentSceneType = CurrentSceneType::MAIN;
  Orv::CallTrace::Clear();
  alert->OnClickGotoLevel();
  EXPECT_EQ(dots, 1);
  EXPECT_EQ(MainPopManager::Instance().currentSceneType, CurrentSceneType::None);
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("MainPopManager.ExitUpdatePopList").size(), 1u);
  EXPECT_EQ(events, (std::vector<std::string>{"80:"}));
  Step(150);
  EXPECT_TRUE(Orv::ViewManager::Instance().GetViewLogicList().empty() ||
              Orv::ViewManager::Instance().GetViewLogicList().back().Get() != alert);
}

// A refusal reads as one: the round cross stands on the panel's corner, the panel's picture is stretched
// about evenly both ways (a button picture pulled wide smears into a barrel), and no "done" stamp is shown.
TEST_F(AlertViewsTest, TheLackAlertClosesByTheCornerCrossOnAnEvenPanelWithoutADoneStamp) {
  for (int kind : {0, 2, 4, 5}) {
    SCOPED_TRACE(kind);
    StarLackAlertViewLogic* alert = OpenAlert(kind);
    ASSERT_NE(alert, nullptr);
    Step(50);
    const engine::Image* cross = alert->CloseBtn->GetComponent<engine::Image>();
    ASSERT_NE(cross, nullptr);
    EXPECT_EQ(cross->sprite.name(), "ui_common_close");
    EXPECT_EQ(cross->color, engine::Color::white());
    const engine::RectTransform* button = alert->CloseBtn->gameObject().rectTransform();
    const engine::RectTransform* panel = alert->ContentBg->gameObject().rectTransform();
    ASSERT_EQ(&button->parent()->gameObject(), &panel->gameObject());
    const engine::Vector3 at = button->localPosition();
    const engine::Vector2 half = panel->sizeDelta() * 0.5f;
    EXPECT_GT(at.x, 0.0f);
    EXPECT_GT(at.y, 0.0f);
    EXPECT_LE(at.x + button->sizeDelta().x * 0.25f, half.x) << "three quarters of the cross on the panel";
    EXPECT_LE(at.y + button->sizeDelta().y * 0.25f, half.y);
    const engine::Image* bg = alert->ContentBg.Get();
    ASSERT_TRUE(bg->sprite.IsKnown()) << bg->sprite.name();
    const engine::Vector2 picture = bg->sprite.size(), drawn = panel->sizeDelta();
    EXPECT_NEAR((drawn.x / picture.x) / (drawn.y / picture.y), 1.0f, 0.25f) << bg->sprite.name();
    for (const engine::Image* img : alert->gameObject().GetComponentsInChildren<engine::Image>(false))
      EXPECT_NE(img->sprite.name().rfind("complete_", 0), 0u) << img->gameObject().name() << " stamps the refusal done";
    alert->CloseBtn->onClick.Invoke();
    Step(50);
    const auto& open = Orv::ViewManager::Instance().GetViewLogicList();
    EXPECT_TRUE(std::none_of(open.begin(), open.end(), [alert](const auto& h) { return h.Get() == alert; }))
        << "the cross closes the alert";
  }
}

// Play now stands on the panel, a margin above its bottom edge, and close under the alert's words (no
// wide empty band between them), for every kind's words.
TEST_F(AlertViewsTest, TheLackAlertsPlayNowStandsInsideThePanelCloseUnderItsWords) {
  for (int kind : {0, 1, 2, 3, 4, 5}) {
    SCOPED_TRACE(kind);
    StarLackAlertViewLogic* alert = OpenAlert(kind);
    ASSERT_NE(alert, nullptr);
    Step(50);
    const engine::RectTransform* panel = alert->ContentBg->gameObject().rectTransform();
    const engine::RectTransform* button = alert->ConfirmButton->gameObject().rectTransform();
    const engine::Text* words = alert->ContentLb.Get();
    ASSERT_TRUE(panel && button && words);
    ASSERT_EQ(&button->parent()->gameObject(), &panel->gameObject());
    ASSERT_EQ(&words->rectTransform()->parent()->gameObject(), &panel->gameObject());
    const float panelBottom = -panel->sizeDelta().y / 2;
    const float buttonBottom = button->localPosition().y - button->sizeDelta().y / 2;
    const float buttonTop = buttonBottom + button->sizeDelta().y;
    const float wordsBottom = words->rectTransform()->localPosition().y - words->preferredHeight() / 2;
    EXPECT_GE(buttonBottom - panelBottom, 20.0f) << "Play now on the panel's bottom edge";
    EXPECT_GE(wordsBottom - buttonTop, 10.0f) << "Play now against the words";
    EXPECT_LE(wordsBottom - buttonTop, 70.0f) << "an empty band between the words and Play now";
    alert->CloseBtn->onClick.Invoke();
    Step(50);
  }
}

// Every kind an opener uses shows a picture of what is missing: a known sprite with a drawn shape on
// see-through ground, never the bare white box an image without a picture draws (the stars' kind keeps
// the layout's own picture, which must be one).
TEST_F(AlertViewsTest, EachOpenedKindShowsAPictureNotABareBox) {
  for (int kind : {0, 1, 2, 4, 5}) {
    SCOPED_TRACE(kind);
    StarLackAlertViewLogic* alert = OpenAlert(kind);
    ASSERT_NE(alert, nullptr);
    Step(50);
    const engine::Image* icon = alert->ImgIcon.Get();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->gameObject().activeInHierarchy());
    const std::string name = icon->sprite.name();
    EXPECT_FALSE(name.empty()) << "no picture: a bare white box";
    if (kind == 0) {
      EXPECT_EQ(name, "NotEnough_Star");
    }
    const engine::SpriteInfo* info = engine::SpriteCatalog::Find(name);
    const auto tex = info ? engine::Texture2D::FromFile(info->texture) : nullptr;
    ASSERT_NE(tex, nullptr) << name;
    int drawn = 0, clear = 0;
    for (int y = 0; y < tex->height; ++y)
      for (int x = 0; x < tex->width; ++x) (tex->GetPixel32(x, y).a < 32 ? clear : drawn) += 1;
    const int all = tex->width * tex->height;
    EXPECT_GT(drawn, all / 5) << name << ": little drawn";
    EXPECT_GT(clear, all / 20) << name << ": a filled block, no shape";
    alert->OnClickClose();
    Step(60);
  }
}

// The ice cream's lack picture: beside the van a cone with its scoop on it, the one ice cream in the picture
// (the van's roof sign stood apart from an empty cone and read as a scoop fallen off it). Nothing pale
// stands over the cone's rim (an outlined scoop there reads as a white scoop, an unfinished drawing). The
// pop-up names no letter, so the scoop is of every letter's ice cream alike: one letter's colour alone
// read as that letter being the one short.
TEST_F(AlertViewsTest, TheIceCreamsLackPictureShowsTheScoopOnItsConeBesideTheVan) {
  StarLackAlertViewLogic* alert = OpenAlert(2);
  ASSERT_NE(alert, nullptr);
  Step(50);
  const std::string name = alert->ImgIcon->sprite.name();
  EXPECT_EQ(name, "NotEnough_dining_car");
  const engine::SpriteInfo* info = engine::SpriteCatalog::Find(name);
  const auto tex = info ? engine::Texture2D::FromFile(info->texture) : nullptr;
  ASSERT_NE(tex, nullptr);
  // The van fills the left 150 columns; the cone stands in the rest.
  const int coneLeft = tex->width * 150 / 220;
  // The five letters' ice creams (A, E, I, O, U), told from the van's pink, white, blue and dark wheels and
  // the cone's brown.
  struct Flavour {
    char letter;
    int r, g, b;
  };
  const Flavour flavours[] = {{'A', 250, 170, 190}, {'E', 250, 230, 150}, {'I', 170, 220, 160},
                              {'O', 160, 200, 250}, {'U', 200, 160, 230}};
  const auto flavourOf = [&](engine::Color32 c) {
    for (int i = 0; i < 5; ++i)
      if (c.a >= 128 && std::abs(c.r - flavours[i].r) < 12 && std::abs(c.g - flavours[i].g) < 12 &&
          std::abs(c.b - flavours[i].b) < 12)
        return i;
    return -1;
  };
  int cone = 0, pale = 0, scoopOnVan = 0;
  int onCone[5] = {};
  for (int y = 0; y < tex->height; ++y)
    for (int x = 0; x < tex->width; ++x) {
      const engine::Color32 c = tex->GetPixel32(x, y);
      if (x < coneLeft) {
        scoopOnVan += flavourOf(c) == 1;  // the van's own pink and blue are of its body and window
        continue;
      }
      if (c.a < 128) continue;
      if (const int f = flavourOf(c); f >= 0) {
        ++onCone[f];
        continue;
      }
      const int hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
      (hi >= 180 && hi - lo < 40 ? pale : cone) += 1;
    }
  const int scoop = onCone[0] + onCone[1] + onCone[2] + onCone[3] + onCone[4];
  EXPECT_GT(cone, 500) << "the cone";
  EXPECT_GT(scoop, 1500) << "the scoop on the cone";
  for (int i = 0; i < 5; ++i) {
    EXPECT_GT(onCone[i] * 8, scoop) << flavours[i].letter << "'s ice cream in the scoop";
    EXPECT_LT(onCone[i] * 3, scoop) << flavours[i].letter << "'s ice cream makes most of the scoop";
  }
  EXPECT_EQ(scoopOnVan, 0) << "a scoop over the van, apart from the cone";
  EXPECT_EQ(pale, 0) << "a pale outline over the cone";
}

TEST_F(AlertViewsTest, TheAdvertAlertShowsItsRewardAndCallsBackOnConfirm) {
  auto data = std::make_shared<StageADAlertViewData>();
  data->rewardNum = 25;
  int sure = 0;
  data->SureCallback = engine::Action::Forever([&sure] { ++sure; }, "AlertViewsTest.Sure");
  engine::GameObject* go =
      Orv::ViewManager::Instance().ShowView<StageADAlertViewLogic>(data, Orv::ViewManager::ViewLayer::POP, true);
  ASSERT_NE(go, nullptr);
  auto* ad = go->GetComponent<StageADAlertViewLogic>();
  EXPECT_EQ(ad->RewardText->text, "+25");
  Step(50);
  ad->OnConfirm();
  EXPECT_EQ(sure, 1);
}

}  // namespace
}  // namespace yelvo::test
