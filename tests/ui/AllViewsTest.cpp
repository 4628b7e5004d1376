#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "boot/res/AssetDatas.h"
#include "boot/res/ResAssetKinds.h"
#include "core/Display.h"
#include "engine/app/Screen.h"
#include "engine/base/Singleton.h"
#include "engine/assets/Assets.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Layout.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "platform/SDKManager.h"
#include "support/FilmMark.h"
#include "ui/FitScreen.h"
#include "ui/UiTest.h"
#include "ui/ViewRegistry.h"

namespace yelvo::test {
namespace {
using Layer = Orv::ViewManager::ViewLayer;

// Collects the reference fields of a component that are not set to a live object.
class MissingRefs final : public engine::NullFieldVisitor {
 public:
  explicit MissingRefs(const std::vector<std::string>& optional) : optional_(optional) {}
  void Ref(const char* name, engine::HandleBase& h, const engine::RefType&) override {
    if (!h.IsAlive() && std::find(optional_.begin(), optional_.end(), name) == optional_.end()) missing.push_back(name);
  }
  std::vector<std::string> missing;

 private:
  const std::vector<std::string>& optional_;
};

class AllViewsTest : public UiTest {};

TEST_F(AllViewsTest, EveryLayoutOfTheDataPackLoadsCleanly) {
  int checked = 0;
  for (const std::string& path : engine::Assets::List("Prefab")) {
    SCOPED_TRACE(path);
    ExpectErrors errors;
    EXPECT_NE(engine::Layout::Load(path), nullptr);
    EXPECT_TRUE(engine::Layout::ErrorsOf(path).empty()) << ::testing::PrintToString(engine::Layout::ErrorsOf(path));
    EXPECT_EQ(errors.Count(), 0);
    ++checked;
  }
  EXPECT_GE(checked, 5);
}

TEST_F(AllViewsTest, EveryRegisteredViewOpensShowsAndClosesOnItsLayout) {
  int opened = 0;
  for (const Orv::ViewTypeInfo& info : Orv::ViewRegistry::All()) {
    if (info.prefabName.empty()) continue;
    SCOPED_TRACE(info.name);
    ExpectErrors errors;
    const AssetData* entry = AssetDatas::GetInstance().GetAssetData(info.prefabName);
    ASSERT_NE(entry, nullptr) << "the asset tables do not list the layout " << info.prefabName;
    engine::GameObject* go = vm().ShowView(info.prefabName, nullptr, Layer::POP, true);
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(engine::Layout::ErrorsOf(ResAssetKinds::StripExtension(entry->mAssetPath)).empty());
    auto* view = go->GetComponent<Orv::BaseViewLogic>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->typeInfo()->name, info.name) << "the layout's root carries its view component";
    MissingRefs refs(info.optionalRefs);
    view->typeInfo()->visit(*view, refs);
    EXPECT_TRUE(refs.missing.empty()) << "unset reference " << (refs.missing.empty() ? "" : refs.missing[0]);
    const engine::Handle<engine::GameObject> alive(go);
    Step(12);
    // A view that ends itself (the flying number closes once it has landed) is already gone here.
    if (alive.Get()) {
      EXPECT_FALSE(view->isPlayAnimation);
      view->CloseViewAin();
    }
    // The longest exit (the recipe book's: the book closes for 0.5 s, then its panel's clip) is over.
    Step(12);
    // The town view's entry sets the story manager up, which opens the character layer for good (as in
    // the game, where the town view never closes); it is the one view that may outlive its opener.
    for (const auto& left : vm().GetViewLogicList())
      if (left.Get() && left->typeInfo()->name == "CharacterViewLogic") left->CloseViewAin();
    Step(2);
    EXPECT_TRUE(vm().GetViewLogicList().empty());
    EXPECT_FALSE(vm().touchMaskActive);
    // The ice-breaker offer opened without a running offer says why it closes as it opens.
    EXPECT_EQ(errors.Count(), info.name == "IceGiftViewLogic" ? 1 : 0);
    ++opened;
  }
  EXPECT_GE(opened, 2);
}

// The back key on the panels the home screen and the first levels open: those that close by it close
// as their close button does; the reward screen keeps it (it reaches nothing below it).
TEST_F(AllViewsTest, TheBackKeyClosesTheHomesPanelsAsTheirCloseButtonDoes) {
  struct BackCase {
    const char* layout;
    bool closes;
    // The pass opens its help over itself the first time: the first press closes the help, the next the pass.
    int presses = 1;
  };
  const BackCase cases[] = {
      {"TaskView", true},           {"ExtraWordsView", true},      {"WordDictionaryView", true},
      {"CookBookView", true},       {"ChangeClothView", true},     {"NpcEmployNpcSlotView", true},
      {"GameSettingNewView", true}, {"MainMenuCatalogView", true}, {"SlotMachineView", true},
      {"RichmanView", true},        {"PushNoticeView", true},      {"WheelView", true},
      {"UIGameWheelView", true},    {"ShopView", true},            {"CommonReceiveRewardsView", false},
      {"MailView", true},           {"PuzzlePassView", true, 2},   {"PuzzlePassView2", true},
      {"PuzzlePassView3", true},    {"ThirdLoginView", true},      {"FiveStarView", true},
      {"ChangeCharacterInfoView", true}, {"SceneEventView", true},
      // The offers, event windows, notices, pass windows and account windows the home's queue and icons open.
      {"FacebookLoginView", true},      {"FacebookLogoutView", true},      {"FacebookFansView", true},
      {"GameNoticeView", true},         {"SceneEventStartView", true},
      {"PuzzlePassHelpView", true},     {"PuzzlePassBuyLevelView", true},  {"PuzzlePassBuyPermitView", true},
      {"PuzzlePassBuyPermitView2", true}, {"PuzzlePassBuyPermitView3", true},
      {"MoneyForSkinView", true},
      {"CosplayView", true},
  };
  for (const BackCase& c : cases) {
    SCOPED_TRACE(c.layout);
    engine::GameObject* go = vm().ShowView(c.layout, nullptr, Layer::NORMAL, true);
    ASSERT_NE(go, nullptr);
    const engine::Handle<engine::GameObject> alive(go);
    Step(25);  // past the entry animation and touch mask, during which the key is swallowed
    ASSERT_TRUE(alive.Get()) << "the view stays open by itself";
    for (int press = 1; press < c.presses; ++press) {
      vm().OnBackPressed();
      Step(12);
      ASSERT_TRUE(alive.Get() && go->activeInHierarchy()) << "the window over it takes the key first";
    }
    vm().OnBackPressed();
    Step(12);
    EXPECT_EQ(!alive.Get() || !go->activeInHierarchy(), c.closes);
    for (const auto& left : vm().GetViewLogicList())
      if (left.Get()) left->CloseView(false);
    Step(2);
  }
}

// A help or other window opened from a window takes the back key first, as its own close or cancel
// does: the window under it stays open until the next press. (The piggy bank's and the garden's helps,
// whose windows need their event running, are checked with those windows.)
TEST_F(AllViewsTest, TheBackKeyClosesAWindowOpenedFromAWindowBeforeTheWindowUnderIt) {
  struct SubCase {
    const char* opener;
    Layer openerLayer;
    const char* sub;
    Layer subLayer;
  };
  const SubCase cases[] = {
      {"GameSettingNewView", Layer::POP, "DesktopLoginView", Layer::POP},
      {"MainMenuCatalogView", Layer::POP, "DesktopLoginView", Layer::POP},
      {"GameSettingNewView", Layer::POP, "GameSettingNewHelpView", Layer::POP},
      {"GameSettingNewView", Layer::POP, "FacebookLogoutView", Layer::POP},
      {"GameSettingNewView", Layer::POP, "FacebookLoginFailView", Layer::POP},
      {"GameSettingNewView", Layer::POP, "ThirdLoginView", Layer::POP},
      {"MainMenuCatalogView", Layer::POP, "FacebookLoginView", Layer::POP},
      {"MainMenuCatalogView", Layer::POP, "FacebookFansView", Layer::POP},
      {"DiningCarView", Layer::NORMAL, "DiningHelpView", Layer::POP},
      {"DiningCarView", Layer::NORMAL, "StarLackAlertView", Layer::POP},
      {"PuzzlePassView", Layer::POP, "PuzzlePassHelpView", Layer::POP},
      {"MoneyForSkinView", Layer::NORMAL, "MoneyForSkinHelpView", Layer::POP},
      {"NoviceExchangeView", Layer::NORMAL, "ExchangeHelpView", Layer::POP},
      {"ChallengeLevelView", Layer::NORMAL, "ChallengeHelpView", Layer::POP},
      {"RichmanView", Layer::NORMAL, "RichmanHelpView", Layer::NORMAL},
      {"SlotMachineView", Layer::POP, "SlotMachineHelpView", Layer::POP},
      {"TakeawayView", Layer::NORMAL, "TakeawayHelpView", Layer::POP},
  };
  for (const SubCase& c : cases) {
    SCOPED_TRACE(std::string(c.opener) + " > " + c.sub);
    ExpectErrors quiet;
    engine::GameObject* opener = vm().ShowView(c.opener, nullptr, c.openerLayer, true);
    ASSERT_NE(opener, nullptr);
    const engine::Handle<engine::GameObject> openerAlive(opener);
    Step(25);
    engine::GameObject* sub = vm().ShowView(c.sub, nullptr, c.subLayer, true);
    ASSERT_NE(sub, nullptr);
    const engine::Handle<engine::GameObject> subAlive(sub);
    Step(25);  // past both entry animations and their touch masks
    EXPECT_TRUE(subAlive.Get() && openerAlive.Get()) << "both windows stay open by themselves";
    if (subAlive.Get() && openerAlive.Get()) {
      vm().OnBackPressed();
      Step(25);
      EXPECT_TRUE(!subAlive.Get() || !sub->activeInHierarchy()) << "the window on top closes first";
      EXPECT_TRUE(openerAlive.Get() && opener->activeInHierarchy()) << "the window under it stays";
    }
    for (const auto& left : vm().GetViewLogicList())
      if (left.Get()) left->CloseView(false);
    Step(2);
  }
}

// The object's path below its layout's root ("Bar/SetNodePos/SetNode").
std::string PathIn(const engine::GameObject& root, const engine::GameObject& go) {
  std::string path = go.name();
  for (const engine::Transform* t = go.transform().parent(); t && &t->gameObject() != &root; t = t->parent())
    path = t->gameObject().name() + "/" + path;
  return path;
}

// Every picture a layout names is one the asset tables list and the data pack holds (a missing one
// draws nothing: the button or badge shows as a bare tinted box).
TEST_F(AllViewsTest, EveryPictureALayoutNamesIsInTheDataPack) {
  int pictures = 0;
  for (const std::string& path : engine::Assets::List("Prefab")) {
    ExpectErrors quiet;
    const engine::GameObject* root = engine::Layout::Load(path);
    if (!root) continue;  // reported by the loading test above
    for (const engine::Image* image : root->GetComponentsInChildren<engine::Image>(true)) {
      if (!image->sprite) continue;
      SCOPED_TRACE(path + ": " + PathIn(*root, image->gameObject()) + " " + image->sprite.name());
      EXPECT_TRUE(image->sprite.IsKnown());
      EXPECT_GT(image->sprite.size().x, 0);
      ++pictures;
    }
  }
  EXPECT_GT(pictures, 100);
}

// A button whose only writing is one mark that is no word, number or arrow ("*", "=", "#", "~") stood
// in for a picture no player can read: such buttons show a drawn glyph instead. A "?" reads as help,
// so only a help button carries one (the random-name and word-meaning buttons once did). The debug
// tools' layouts are not the game's.
TEST_F(AllViewsTest, NoButtonOfTheGameShowsABareMarkForItsPicture) {
  const std::string placeholders = "*=#~^@&|_";
  int buttons = 0;
  for (const std::string& path : engine::Assets::List("Prefab")) {
    if (path.find("/Debug/") != std::string::npos) continue;
    ExpectErrors quiet;
    const engine::GameObject* root = engine::Layout::Load(path);
    if (!root) continue;
    for (const engine::Button* button : root->GetComponentsInChildren<engine::Button>(true)) {
      const auto texts = button->gameObject().GetComponentsInChildren<engine::Text>(true);
      ++buttons;
      if (texts.size() != 1 || texts[0]->text.size() != 1) continue;
      const char mark = texts[0]->text[0];
      const std::string name = button->gameObject().name();
      SCOPED_TRACE(path + ": " + PathIn(*root, button->gameObject()) + " shows \"" + texts[0]->text + "\"");
      EXPECT_EQ(placeholders.find(mark), std::string::npos);
      if (mark == '?') {
        EXPECT_NE(name.find("elp"), std::string::npos) << "a \"?\" on a button that is not a help button";
      }
    }
  }
  EXPECT_GT(buttons, 100);
}

// The buttons that show a drawn glyph: the picture centred across the button and inside it (above the
// on/off bar of a switch button), the button's own box unchanged, and no text left over it.
TEST_F(AllViewsTest, TheGlyphButtonsShowTheirPictures) {
  const struct {
    const char* layout;
    const char* button;
    const char* sprite;
  } cases[] = {
      {"Prefab/Home/TopUIView", "Bar/SetNodePos/SetNode", "ui_common_setting"},
      {"Prefab/Home/TopUIView", "Bar/SetNodePos/MenuNodePos/MenuNode", "ui_common_menu"},
      {"Prefab/Home/CharacterNameView", "Panel/RandomBtn", "ui_common_random"},
      {"Prefab/Home/ChangeCharacterInfoView", "ContentBg/RandomBtn", "ui_common_random"},
      {"Prefab/Results/SuccessView", "Infos2/WordBtn", "ui_common_dictionary"},
      {"Prefab/Home/GameSettingView", "ContentBg/EditBtn", "ui_common_pencil"},
      {"Prefab/Home/GameSettingView", "ContentBg/NoticeBtn", "ui_common_bell"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.layout) + ": " + c.button);
    const engine::GameObject* root = engine::Layout::Load(c.layout);
    ASSERT_NE(root, nullptr);
    const engine::Transform* button = root->transform().Find(c.button);
    ASSERT_NE(button, nullptr);
    EXPECT_NE(button->gameObject().GetComponent<engine::Button>(), nullptr) << "still the button the view binds";
    EXPECT_TRUE(button->gameObject().GetComponentsInChildren<engine::Text>(true).empty());
    const engine::Transform* icon = button->Find("Icon");
    ASSERT_NE(icon, nullptr);
    const auto* image = icon->gameObject().GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->sprite.name(), c.sprite);
    EXPECT_TRUE(image->sprite.IsKnown());
    EXPECT_FALSE(image->raycastTarget) << "taps reach the button";
    const auto* box = icon->gameObject().rectTransform();
    ASSERT_NE(box, nullptr);
    const engine::Vector2 at = box->anchoredPosition(), size = box->sizeDelta();
    const engine::Vector2 outer = button->gameObject().rectTransform()->sizeDelta();
    EXPECT_EQ(at.x, 0) << "centred across";
    EXPECT_LE(std::abs(at.y) + size.y / 2, outer.y / 2) << "inside the button";
    EXPECT_GE(size.x, 32) << "large enough to read on a phone";
    EXPECT_LE(size.x, outer.x);
  }
}

// The pop-up drawn offscreen at the design size: the panel in the middle, the dimmed backdrop around
// it and the OK button near its bottom edge.
TEST_F(AllViewsTest, APopUpOpenedThroughTheViewManagerIsOnScreen) {
  auto renderer = engine::SdlRenderer::Offscreen(640, 1136);
  ASSERT_NE(renderer, nullptr);
  vm().ShowView(kPop, nullptr, Layer::POP, true);
  Step(12);
  engine::Canvas::ForceUpdateCanvases();
  renderer->RenderFrame();
  std::shared_ptr<engine::Texture2D> frame = renderer->CaptureFrame();
  ASSERT_NE(frame, nullptr);
  const engine::Color32 middle = frame->GetPixel32(320, 568);
  EXPECT_GT(middle.r, 200);
  EXPECT_LT(middle.g, 80);
  const engine::Color32 outside = frame->GetPixel32(40, 100);
  EXPECT_LT(outside.r, 40) << "the backdrop dims the scene";
  const engine::Color32 button = frame->GetPixel32(240, 438);
  EXPECT_GT(button.g, button.r);
  EXPECT_GT(button.g, 120);
  renderer.reset();
}

// ---------------------------------------------------------------- scroll lists

// Every scroll list of the data pack takes a drag that starts anywhere inside its window: between its
// rows, beside them, and while it has no rows at all. A window with nothing that takes a press lets the
// press through to the panel or backdrop under it, and neither the finger nor the wheel moves the list
// (the shop once, and every list built the same way).
TEST_F(AllViewsTest, EveryScrollListTakesADragThatStartsAnywhereInItsWindow) {
  canvas->gameObject().AddComponent<engine::GraphicRaycaster>();
  engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  engine::EventSystem* events = engine::EventSystem::current();
  ASSERT_NE(events, nullptr);
  engine::Transform* layer = &vm().LayerHost(Layer::POP)->transform();
  const engine::Camera* cam = canvas->rootCanvas()->eventCamera();
  std::vector<std::string> stuck;
  int lists = 0;
  for (const std::string& path : engine::Assets::List("Prefab")) {
    if (path.find("/Debug/") != std::string::npos || path.find("/Test/") != std::string::npos) continue;
    ExpectErrors quiet;
    engine::GameObject* root = engine::Layout::Instantiate(path, layer);
    if (!root) continue;
    Step(1);
    for (engine::ScrollRect* list : root->GetComponentsInChildren<engine::ScrollRect>(true)) {
      ++lists;
      // Shown as its view shows it: every object above it switched on for the check, then back. Twice,
      // for the views that hide a part as they wake (the dictionary's definitions until they arrive).
      std::vector<engine::GameObject*> switched;
      for (int pass = 0; pass < 2; ++pass) {
        for (engine::GameObject* g = &list->gameObject(); g; g = g->parent())
          if (!g->activeSelf()) {
            g->SetActive(true);
            switched.push_back(g);
          }
        Step(1);
      }
      engine::Canvas::ForceUpdateCanvases();
      engine::Vector3 corners[4];
      list->viewRect()->GetWorldCorners(corners);
      const engine::Vector2 lo = engine::RectTransformUtility::WorldToScreenPoint(cam, corners[0]);
      const engine::Vector2 hi = engine::RectTransformUtility::WorldToScreenPoint(cam, corners[2]);
      // Presses spread over its window, inset from its edges; those off the screen are left out (a row
      // cell alone on the layer stands half above it).
      int missed = 0, pressedIn = 0;
      std::string pressed;
      for (const float fx : {0.15f, 0.5f, 0.85f})
        for (const float fy : {0.15f, 0.5f, 0.85f}) {
          const engine::Vector2 at{lo.x + (hi.x - lo.x) * fx, lo.y + (hi.y - lo.y) * fy};
          if (at.x < 0 || at.y < 0 || at.x > engine::Screen::width() || at.y > engine::Screen::height()) continue;
          ++pressedIn;
          engine::PointerEventData probe(events);
          probe.position = at;
          std::vector<engine::RaycastResult> hits;
          events->RaycastAll(probe, hits);
          // The nearest object of the list's own that takes the press (a bar the view draws over the
          // list, as the dice road's, covers that part by design), and the first object from it up that
          // handles drags: the list, or a list of its own rows.
          engine::GameObject* own = nullptr;
          for (const engine::RaycastResult& hit : hits)
            if (engine::GameObject* g = hit.gameObject.Get(); g && g->transform().IsChildOf(list->transform())) {
              own = g;
              break;
            }
          engine::GameObject* dragged = engine::ExecuteEvents::GetEventHandler<engine::IDragHandler>(own);
          if (!dragged || !dragged->GetComponent<engine::ScrollRect>()) {
            ++missed;
            engine::GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.Get();
            pressed = top ? PathIn(*root, *top) : std::string("nothing");
          }
        }
      EXPECT_GT(pressedIn, 0) << path << ": " << PathIn(*root, list->gameObject()) << " lies off the screen";
      if (missed > 0)
        stuck.push_back(path + ": " + PathIn(*root, list->gameObject()) + ", " + std::to_string(missed) + " of " +
                        std::to_string(pressedIn) + " (pressed " + pressed + ")");
      for (engine::GameObject* g : switched) g->SetActive(false);
    }
    engine::Destroy(root);
    Step(1);
  }
  EXPECT_GE(lists, 30);
  EXPECT_TRUE(stuck.empty()) << stuck.size() << " lists missed drags:\n" << ::testing::PrintToString(stuck);
}

// ---------------------------------------------------------------- full-screen backdrops

// A screen the views are opened on: its size in pixels and its safe-area margins (in the units the
// desktop bridge reports them), as a phone of that shape would have.
struct ScreenCase {
  const char* name;
  int width, height;
  float top, bottom;
};
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

// Every image a view stretches over its whole layer (the dims, masks, black backs, the film) covers the
// whole screen, though BackGround, Normal and Pop stop short of the screen's bottom by the advert banner
// (and of both edges by the safe area): the views' own layouts keep those margins.
class FullScreenBackdropsTest : public UiTest, public ::testing::WithParamInterface<ScreenCase> {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    const ScreenCase& c = GetParam();
    engine::Screen::SetSize(c.width, c.height);
    engine::Screen::SetSafeArea({0, c.bottom, static_cast<float>(c.width), c.height - c.top - c.bottom});
    Orv::Display::Init(640, 1136);
    // The native side answers once per process; a fresh facade stands for a fresh process here.
    engine::Singleton<::SDKManager>::Destroy();
    Orv::FitScreen::ResetSafeArea();
    Step(1);  // the layers fit themselves and the canvas scales to the screen
    engine::Canvas::ForceUpdateCanvases();
  }

  // Where a rectangle lies on the screen, in pixels.
  static engine::Rect OnScreen(const engine::RectTransform& rt) {
    const engine::Camera* cam = engine::Canvas::Of(rt.gameObject())->rootCanvas()->eventCamera();
    engine::Vector3 corners[4];
    rt.GetWorldCorners(corners);
    const engine::Vector2 lo = engine::RectTransformUtility::WorldToScreenPoint(cam, corners[0]);
    const engine::Vector2 hi = engine::RectTransformUtility::WorldToScreenPoint(cam, corners[2]);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
  static bool Same(const engine::Rect& a, const engine::Rect& b) {
    return std::abs(a.xMin() - b.xMin()) < 0.5f && std::abs(a.yMin() - b.yMin()) < 0.5f &&
           std::abs(a.xMax() - b.xMax()) < 0.5f && std::abs(a.yMax() - b.yMax()) < 0.5f;
  }
  static std::string PathOf(const engine::GameObject& go, const engine::GameObject& root) {
    std::string path = go.name();
    for (const engine::GameObject* p = go.parent(); p && p != &root; p = p->parent()) path = p->name() + "/" + path;
    return path;
  }
};

TEST_P(FullScreenBackdropsTest, EveryViewsStretchedImagesCoverTheWholeScreen) {
  const ScreenCase& c = GetParam();
  const engine::Rect screen{0, 0, static_cast<float>(c.width), static_cast<float>(c.height)};
  const engine::Canvas& root = *canvas;
  const float units = root.scaleFactor();  // pixels per canvas unit
  engine::GameObject* pop = vm().LayerHost(Layer::POP);
  ASSERT_NE(pop, nullptr);
  const engine::Rect layer = OnScreen(*pop->rectTransform());
  // The layer itself keeps its margins, so the views' buttons keep clear of the banner and the notch.
  EXPECT_GE(layer.yMin(), 40 * units - 0.5f);
  EXPECT_LE(layer.yMax(), screen.yMax() + 0.5f);

  std::vector<std::string> shortfalls;
  int backdrops = 0;
  for (const Orv::ViewTypeInfo& info : Orv::ViewRegistry::All()) {
    // The test bundle's own views stand in for the framework's cases, not for the game's screens.
    if (info.prefabName.empty() || info.name.starts_with("Test")) continue;
    SCOPED_TRACE(info.name);
    engine::GameObject* go = vm().ShowView(info.prefabName, nullptr, Layer::POP, false);
    ASSERT_NE(go, nullptr);
    // Before the view's first frame its images are where its layout puts them: those that fill the
    // layer are its full-screen ones (shown later or not, all of them), and so are those already pushed
    // out to the screen's edges as the view was made (a backdrop fitted when it wakes).
    const auto fillsTheScreen = [&](const engine::Rect& at) {
      return at.xMin() <= 0.5f && at.yMin() <= 0.5f && at.xMax() >= screen.xMax() - 0.5f && at.yMax() >= screen.yMax() - 0.5f;
    };
    std::vector<engine::Handle<engine::GameObject>> full;
    for (engine::Graphic* g : go->GetComponentsInChildren<engine::Graphic>(true)) {
      const auto* rt = g->gameObject().rectTransform();
      if (!rt || !(Same(OnScreen(*rt), layer) || fillsTheScreen(OnScreen(*rt)))) continue;
      g->gameObject().SetActive(true);
      if (g->gameObject().activeInHierarchy()) full.emplace_back(&g->gameObject());
    }
    const engine::Handle<engine::GameObject> alive(go);
    Step(12);  // past the entry motions (a panel that grows from half its size)
    engine::Canvas::ForceUpdateCanvases();
    for (const auto& h : full) {
      // A view that ends itself without data (a few do) is gone here, and so are its images.
      const engine::GameObject* image = alive.Get() ? h.Get() : nullptr;
      if (!image) continue;
      ++backdrops;
      const engine::Rect at = OnScreen(*image->rectTransform());
      if (!fillsTheScreen(at))
        shortfalls.push_back(info.name + ": " + PathOf(*image, *go) + " from y " + std::to_string(at.yMin()) + " to " +
                             std::to_string(at.yMax()));
    }
    if (alive.Get())
      if (auto* view = go->GetComponent<Orv::BaseViewLogic>()) view->CloseView(false);
    for (const auto& left : vm().GetViewLogicList())
      if (left.Get()) left->CloseView(false);
    Step(1);
  }
  EXPECT_GE(backdrops, 100);
  EXPECT_TRUE(shortfalls.empty()) << shortfalls.size() << " images stop short of the screen's edges, e.g.:\n"
                                  << ::testing::PrintToString(std::vector<std::string>(
                                         shortfalls.begin(), shortfalls.begin() + std::min<size_t>(shortfalls.size(), 12)));
}

INSTANTIATE_TEST_SUITE_P(Screens, FullScreenBackdropsTest,
                         ::testing::Values(ScreenCase{"Window507x900", 507, 900, 0, 0},
                                           ScreenCase{"Phone1080x1920", 1080, 1920, 0, 0},
                                           ScreenCase{"NotchedPhone1080x2400", 1080, 2400, 90, 60},
                                           ScreenCase{"Wide1920x1080", 1920, 1080, 0, 0}),
                         [](const ::testing::TestParamInfo<ScreenCase>& p) { return std::string(p.param.name); });

// Every button that plays a video carries the pack's one film mark at the left of its face, inside the
// face, with its words (as the English pack writes them) right of the mark and on the face, as the
// lucky wheel's and the bonus words' video buttons do.
TEST_F(AllViewsTest, EveryButtonThatPlaysAVideoShowsTheFilmMarkBesideItsWords) {
  struct VideoButton {
    const char* layout;
    const char* button;
    std::vector<std::pair<const char*, const char*>> words;
  };
  const VideoButton cases[] = {
      {"TaskView_openbox_node", "VideoDoubleBtn", {{"VideoDoubleBtnLab", "Double it!"}, {"videoAdLab", "Watch"}}},
      {"CommonReceiveRewardsView", "doubleNode/videoBtn", {{"videoBtnLab", "Double it!"}, {"videoAdLab", "Watch"}}},
      {"TakeawayView", "ContentBg/ShowNodeRun/DetailsNode/ShowNode2/VideoButton", {{"AdLab", "Watch"}, {"VideoLab", "Arrive now"}}},
      {"TakeawayShopView", "ContentBg/CellNode/VideoNode/BtnVideo", {{"VideoLabAD", "Watch"}}},
      {"SceneEventView", "ContentBg/Items/SceneEventItem1/btnVideo",
       {{"lbBtnVideoAD", "Watch"}, {"lbBtnVideoFree", "Free"}, {"lbBtnVideoFreeNum", "10"}}},
      {"Prefab/Task/EventTaskItem", "eventTaskItem/SceneEventItem/btnVideo",
       {{"lbBtnVideoAD", "Watch"}, {"lbBtnVideoFree", "Free"}, {"lbBtnVideoFreeNum", "10"}}},
      {"Prefab/Richman/RichmanGiftItem", "btnVideo", {{"lbAD", "Watch"}, {"lbVideoNum", "3"}}},
      {"SignInView", "contentNode/receive_video", {{"videoTxt", "Double it!"}, {"DoubleRewardNum", "+100"}}},
      {"ChallengeTicketBuyView", "ContentBg/VideoBtn", {{"VideoText", "Free"}, {"CountText", "3"}}},
      {"SettlementView", "viewBg/contentNode/ButtonNode/AdButton", {{"AdAwardNum", "25"}}},
  };
  for (const VideoButton& c : cases) {
    SCOPED_TRACE(std::string(c.layout) + ": " + c.button);
    ExpectErrors quiet;
    // A list cell's layout (named by its path) is laid on the canvas as its list lays it.
    const bool cell = std::string(c.layout).rfind("Prefab/", 0) == 0;
    engine::GameObject* go = cell ? engine::Layout::Instantiate(c.layout, &canvas->transform())
                                  : vm().ShowView(c.layout, nullptr, Layer::POP, true);
    ASSERT_NE(go, nullptr);
    Step(12);
    engine::Transform* at = go->transform().Find(c.button);
    ASSERT_NE(at, nullptr);
    engine::GameObject& button = at->gameObject();
    for (engine::Transform* t = at; t && t != &go->transform(); t = t->parent()) t->gameObject().SetActive(true);
    ASSERT_NE(button.GetComponent<engine::Button>(), nullptr) << "not a button";
    const engine::Image* mark = nullptr;
    for (const engine::Image* image : button.GetComponentsInChildren<engine::Image>())
      if (&image->gameObject() != &button && image->sprite.name() == "ui_common_video") mark = image;
    ASSERT_NE(mark, nullptr) << "no film mark on the video button";
    engine::Vector3 face[4], film[4];
    button.transform().rectTransform()->GetWorldCorners(face);
    mark->rectTransform()->GetWorldCorners(film);
    ExpectFilmMarkInsideFace(film, face);
    int labels = 0;
    for (engine::Text* t : button.GetComponentsInChildren<engine::Text>(true)) {
      const auto word = std::find_if(c.words.begin(), c.words.end(), [t](const auto& w) { return t->gameObject().name() == w.first; });
      ASSERT_NE(word, c.words.end()) << "an unlisted label " << t->gameObject().name();
      t->set_text(word->second);
      SCOPED_TRACE(t->gameObject().name() + " \"" + t->text + "\"");
      ExpectWordsRightOfFilmMark(*t, film, face);
      ++labels;
    }
    EXPECT_EQ(labels, static_cast<int>(c.words.size()));
    if (cell) engine::DestroyImmediate(go);
    for (const auto& left : vm().GetViewLogicList())
      if (left.Get()) left->CloseView(false);
    Step(2);
  }
}
}  // namespace
}  // namespace yelvo::test
