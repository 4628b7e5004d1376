// The help pop-ups of the events and offers, on their layouts with the pack's texts: each speaks of
// its own event. Several share text keys, so a line worded for one screen ("Earn stars by winning
// levels.") turns up on all the others.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "core/StaticDataManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "player/LocalizedLang.h"
#include "ui/UiTest.h"

namespace yelvo::test {
namespace {

std::string Lower(const std::string& s) {
  std::string out;
  for (char ch : s) out += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return out;
}

class EventHelpTextsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ExpectErrors quiet;
    StaticDataManager::GetInstance().LoadAllStaticData();
    LocalizedLang::InitLocalizationLang();
  }
  // The texts the pop-up shows once its entry is over.
  std::vector<std::string> ShownTexts(const std::string& layout) {
    ExpectErrors quiet;  // the help views' sounds and analytics have no device here
    engine::GameObject* go = vm().ShowView(layout, nullptr, Orv::ViewManager::ViewLayer::POP, true);
    std::vector<std::string> out;
    if (!go) return out;
    Step(12);
    for (engine::Text* t : go->GetComponentsInChildren<engine::Text>(false))
      if (!t->text.empty()) out.push_back(t->text);
    return out;
  }
};

TEST_F(EventHelpTextsTest, EachHelpSpeaksOfItsOwnEvent) {
  struct Case {
    const char* layout;
    std::vector<const char*> foreign;  // words of other screens, never this help's
  } cases[] = {
      {"RichmanHelpView", {"star", "leaves", "leaf", "Top players"}},
      {"WeekendGoLeveHelpView", {"star", "leaves", "dice", "Top players"}},
      {"DiningHelpView", {"star", "Top players", "leaves", "dice"}},
      {"TakeawayHelpView", {"star", "Top players", "leaves", "dice"}},
      {"ExchangeHelpView", {"star", "Top players", "dice"}},
      {"ChallengeHelpView", {"star", "Top players", "leaves", "dice"}},
      {"MoneyForSkinHelpView", {"Here are your", "Top players", "leaves", "dice"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    const std::vector<std::string> texts = ShownTexts(c.layout);
    EXPECT_GE(texts.size(), 3u);
    for (const std::string& text : texts) {
      for (const char* word : c.foreign)
        EXPECT_EQ(Lower(text).find(Lower(word)), std::string::npos) << "\"" << text << "\" belongs to another screen";
      EXPECT_EQ(text.find('_'), std::string::npos) << "\"" << text << "\" is a bare text key";
    }
    for (const auto& h : vm().GetViewLogicList())
      if (h.Get()) h->CloseViewAin();
    Step(24);
  }
}

// The pizza, ice-cream and dice road helps, as a player reads them: every caption on one plain colour of
// the panel (a lighter band ending across a line cuts it in two), the pizza's three captions starting at
// one height under their pictures, each step's bold line above the line that explains it, "Let's go!" on a
// button face, a tap on it, on "Tap to continue" or beside the panel closing the help, and no "done"
// stamp, which belongs to finished offers and not to a page of how-to.
TEST_F(EventHelpTextsTest, TheEventHelpsReadCleanlyAndGoOnFromATap) {
  struct Case {
    const char* layout;
    const char* panel;
    std::vector<const char*> captions;
    bool lined;        // captions side by side under pictures, starting at one height
    const char* head;  // the picture heading the page (none: a title heads it)
    const char* letsGo;
    const char* tapToContinue;
    std::vector<std::pair<const char*, const char*>> headed;  // a step's bold line and the line under it
  } cases[] = {
      {"TakeawayHelpView", "Content", {"Content/Step1/BeatLevelsText", "Content/Step2/EarnStarsText", "Content/Step3/CompleteTasksText"}, true,
       nullptr, "Content/LetsGoText", "Content/ClickText", {}},
      {"DiningHelpView", "ContentBg", {"ContentBg/Row1/InfoLab1", "ContentBg/Row2/InfoLab2", "ContentBg/Row3/InfoLab3"}, false,
       "ContentBg/Truck", "ContentBg/LetsGoText", "ContentBg/ClickText", {}},
      {"RichmanHelpView", "ContentBg",
       {"ContentBg/step1/lbCompleteLevel", "ContentBg/step1/lbIcon1", "ContentBg/step2/lbReward", "ContentBg/step2/lbIcon2"}, false,
       nullptr, "ContentBg/lbLetsGo", "ContentBg/lbClick",
       {{"ContentBg/step1/lbCompleteLevel", "ContentBg/step1/lbIcon1"}, {"ContentBg/step2/lbReward", "ContentBg/step2/lbIcon2"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    ExpectErrors quiet;
    engine::GameObject* go = vm().ShowView(c.layout, nullptr, Orv::ViewManager::ViewLayer::POP, true);
    ASSERT_NE(go, nullptr);
    Step(12);
    for (const engine::Image* img : go->GetComponentsInChildren<engine::Image>(false))
      EXPECT_NE(img->sprite.name().rfind("complete_", 0), 0u) << img->gameObject().name() << " stamps the help done";

    const engine::Transform* panelNode = go->transform().Find(c.panel);
    ASSERT_NE(panelNode, nullptr);
    const engine::Image* panel = panelNode->gameObject().GetComponent<engine::Image>();
    ASSERT_TRUE(panel && panel->sprite.IsKnown());
    const engine::SpriteInfo* info = panel->sprite.info();
    const auto picture = engine::Texture2D::FromFile(info->texture);
    ASSERT_NE(picture, nullptr) << info->texture;
    const engine::RectTransform* panelRect = panelNode->gameObject().rectTransform();
    const engine::Vector2 panelSize = panelRect->sizeDelta();
    // The panel picture's colour under a point of the panel, given from the panel's centre.
    auto under = [&](engine::Vector2 local) {
      const float u = (local.x / panelSize.x + 0.5f) * info->textureRect.width;
      const float v = (local.y / panelSize.y + 0.5f) * info->textureRect.height;
      return picture->GetPixel32(static_cast<int>(info->textureRect.x + u), static_cast<int>(info->textureRect.y + v));
    };
    std::vector<float> tops;
    for (const char* path : c.captions) {
      SCOPED_TRACE(path);
      const engine::Transform* node = go->transform().Find(path);
      ASSERT_NE(node, nullptr);
      const engine::Text* caption = node->gameObject().GetComponent<engine::Text>();
      ASSERT_NE(caption, nullptr);
      engine::Vector3 corners[4];
      node->gameObject().rectTransform()->GetWorldCorners(corners);
      const engine::Vector3 low = panelNode->InverseTransformPoint(corners[0]);
      const engine::Vector3 high = panelNode->InverseTransformPoint(corners[2]);
      tops.push_back(high.y);
      if (c.lined) {
        const auto a = static_cast<int>(caption->alignment);
        EXPECT_LE(a, static_cast<int>(engine::TextAnchor::UpperRight)) << "a caption starts at its box's top";
      }
      const engine::Color32 first = under({low.x, low.y});
      int widest = 0;
      for (int i = 0; i <= 8; ++i)
        for (int j = 0; j <= 8; ++j) {
          const engine::Color32 p = under({low.x + (high.x - low.x) * i / 8, low.y + (high.y - low.y) * j / 8});
          widest = std::max(widest, std::abs(p.r - first.r) + std::abs(p.g - first.g) + std::abs(p.b - first.b));
        }
      EXPECT_LE(widest, 12) << "the panel changes colour behind the caption";
    }
    if (c.lined) {
      for (float top : tops) EXPECT_NEAR(top, tops.front(), 1.0f) << "the captions start at one height";
    }
    if (c.head) {
      const engine::Transform* head = go->transform().Find(c.head);
      ASSERT_NE(head, nullptr);
      ASSERT_TRUE(head->gameObject().activeInHierarchy());
      engine::Vector3 corners[4];
      head->gameObject().rectTransform()->GetWorldCorners(corners);
      const engine::Vector3 low = panelNode->InverseTransformPoint(corners[0]);
      const engine::Vector3 high = panelNode->InverseTransformPoint(corners[2]);
      EXPECT_NEAR((low.x + high.x) / 2, 0.0f, 1.0f) << "the head picture is centred on the panel";
      for (float top : tops) EXPECT_GE(low.y, top - 0.5f) << "and stands over the lines";
    }

    for (const auto& [bold, body] : c.headed) {
      const engine::Transform* b = go->transform().Find(bold);
      const engine::Transform* t = go->transform().Find(body);
      ASSERT_TRUE(b && t) << bold << ", " << body;
      EXPECT_GT(b->position().y, t->position().y) << bold << " stands under " << body;
    }

    // "Let's go!" stands on a button face.
    const engine::Transform* letsGo = go->transform().Find(c.letsGo);
    const engine::Transform* tapToContinue = go->transform().Find(c.tapToContinue);
    ASSERT_TRUE(letsGo && tapToContinue);
    engine::Canvas* root = go->GetComponentInParent<engine::Canvas>()->rootCanvas();
    if (!root->gameObject().GetComponent<engine::GraphicRaycaster>()) root->gameObject().AddComponent<engine::GraphicRaycaster>();
    engine::EventSystem* system = engine::EventSystem::current();
    if (!system) system = &engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    engine::Camera* cam = root->worldCamera.Get();
    const engine::Vector2 onLetsGo = engine::RectTransformUtility::WorldToScreenPoint(cam, letsGo->position());
    bool face = false;
    for (const engine::Image* img : go->GetComponentsInChildren<engine::Image>(false)) {
      const engine::RectTransform* r = img->gameObject().rectTransform();
      if (img == panel || !img->sprite || r->sizeDelta().x * r->sizeDelta().y > panelSize.x * panelSize.y / 4) continue;
      if (engine::RectTransformUtility::RectangleContainsScreenPoint(*r, onLetsGo, cam)) face = true;
    }
    EXPECT_TRUE(face) << "\"Let's go!\" is bare text, not a button";

    // Each tap, on the help as it has come in, closes it.
    engine::Vector3 corners[4];
    panelRect->GetWorldCorners(corners);
    const engine::Vector2 panelLow = engine::RectTransformUtility::WorldToScreenPoint(cam, corners[0]);
    const std::pair<const char*, engine::Vector2> taps[] = {
        {"\"Let's go!\"", onLetsGo},
        {"\"Tap to continue\"", engine::RectTransformUtility::WorldToScreenPoint(cam, tapToContinue->position())},
        {"beside the panel", {panelLow.x / 2, panelLow.y / 2}},
    };
    for (const auto& [where, at] : taps) {
      SCOPED_TRACE(where);
      if (!go) {
        go = vm().ShowView(c.layout, nullptr, Orv::ViewManager::ViewLayer::POP, true);
        ASSERT_NE(go, nullptr);
        Step(12);
      }
      engine::PointerEventData tap(system);
      tap.position = at;
      std::vector<engine::RaycastResult> hits;
      system->RaycastAll(tap, hits);
      ASSERT_FALSE(hits.empty());
      engine::ExecuteEvents::ExecuteHierarchy<engine::IPointerClickHandler>(hits[0].gameObject.Get(), tap,
                                                                            engine::ExecuteEvents::pointerClickHandler);
      Step(24);
      bool open = false;
      for (const auto& h : vm().GetViewLogicList())
        if (h.Get() && &h->gameObject() == go) open = true;
      EXPECT_FALSE(open) << "a tap on " << where << " leaves the help open";
      for (const auto& h : vm().GetViewLogicList())
        if (h.Get()) h->CloseViewAin();
      Step(24);
      go = nullptr;
    }
  }
}

// The colour most of a picture is drawn in (opaque pixels, in steps of 32 per channel).
engine::Color32 MainColour(const engine::Sprite& sprite) {
  const engine::SpriteInfo* info = sprite.info();
  if (!info) return {};
  const auto picture = engine::Texture2D::FromFile(info->texture);
  if (!picture) return {};
  std::map<int, int> counts;
  for (int y = 0; y < static_cast<int>(info->textureRect.height); ++y)
    for (int x = 0; x < static_cast<int>(info->textureRect.width); ++x) {
      const engine::Color32 p = picture->GetPixel32(static_cast<int>(info->textureRect.x) + x, static_cast<int>(info->textureRect.y) + y);
      if (p.a > 200) ++counts[(p.r / 32) << 16 | (p.g / 32) << 8 | (p.b / 32)];
    }
  if (counts.empty()) return {};
  const int key = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
  return engine::Color32{static_cast<uint8_t>((key >> 16) * 32), static_cast<uint8_t>((key >> 8 & 255) * 32),
                         static_cast<uint8_t>((key & 255) * 32), 255};
}

// The pizza help's three steps, each picture showing what its caption says: the won level, the pizzas
// it earns (drawn as the pizza the screen counts) and their delivery (the screen's car).
TEST_F(EventHelpTextsTest, ThePizzaHelpsPicturesShowWhatTheirCaptionsSay) {
  ExpectErrors quiet;
  engine::GameObject* go = vm().ShowView("TakeawayHelpView", nullptr, Orv::ViewManager::ViewLayer::POP, true);
  ASSERT_NE(go, nullptr);
  Step(12);
  auto picture = [&](const char* step) {
    const engine::Transform* node = go->transform().Find(std::string("Content/") + step + "/pic");
    const engine::Image* image = node ? node->gameObject().GetComponent<engine::Image>() : nullptr;
    return image ? MainColour(image->sprite) : engine::Color32{};
  };
  const engine::Color32 pizza = MainColour(engine::Sprite("ui_takeaway_pizza"));
  const engine::Color32 car = MainColour(engine::Sprite("ui_takeaway_car"));
  ASSERT_NE(pizza, car);
  struct Case {
    const char* step;
    const char* caption;
    bool isPizza, isCar;
  } cases[] = {{"Step1", "Win levels", false, false},
               {"Step2", "Each won level earns you pizzas.", true, false},
               {"Step3", "Deliver them for rewards and boxes!", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    const engine::Transform* caption = go->transform().Find(std::string("Content/") + c.step);
    ASSERT_NE(caption, nullptr);
    const engine::Text* text = caption->GetComponentInChildren<engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, c.caption);
    const engine::Color32 shown = picture(c.step);
    EXPECT_EQ(shown == pizza, c.isPizza) << (c.isPizza ? "no pizza over it" : "a pizza over it");
    EXPECT_EQ(shown == car, c.isCar) << (c.isCar ? "no car over it" : "a car over it");
  }
  for (const auto& h : vm().GetViewLogicList())
    if (h.Get()) h->CloseViewAin();
  Step(24);
}

// A page of how-to, as it stands once it has come in: its title names what the page explains, and no
// "done" stamp stands anywhere on it (the stamp marks finished orders and owned looks, not rules).
TEST_F(EventHelpTextsTest, EachHelpIsTitledForItsScreenAndStampsNothingDone) {
  struct Case {
    const char* layout;
    const char* title;  // the text the page shows at its top; null: its title is tested with its screen
  } cases[] = {
      {"MoneyForSkinHelpView", "Decoration Shop"}, {"PuzzlePassHelpView", "How it works"},
      {"RichmanHelpView", nullptr},                {"WeekendGoLeveHelpView", nullptr},
      {"PiggyBankHelpView", nullptr},              {"ExchangeHelpView", nullptr},
      {"StarObtainView", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    ExpectErrors quiet;
    engine::GameObject* go = vm().ShowView(c.layout, nullptr, Orv::ViewManager::ViewLayer::POP, true);
    ASSERT_NE(go, nullptr);
    Step(12);
    for (const engine::Image* img : go->GetComponentsInChildren<engine::Image>(false))
      EXPECT_NE(img->sprite.name().rfind("complete_", 0), 0u) << img->gameObject().name() << " stamps the help done";
    const engine::Text* top = nullptr;
    float topY = -1e9f;
    for (const engine::Text* t : go->GetComponentsInChildren<engine::Text>(false)) {
      if (t->text.empty()) continue;
      const float y = t->gameObject().transform().position().y;
      if (y > topY) {
        top = t;
        topY = y;
      }
    }
    ASSERT_NE(top, nullptr) << "the page shows no text";
    if (c.title) {
      EXPECT_EQ(top->text, c.title);
    }
    for (const auto& h : vm().GetViewLogicList())
      if (h.Get()) h->CloseViewAin();
    Step(24);
  }
}

}  // namespace
}  // namespace yelvo::test
