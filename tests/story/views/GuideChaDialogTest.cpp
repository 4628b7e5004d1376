// The tutorial's speech boxes: the variant a box shows by kind and build, the text key's variant by
// build, level and group, the text's box by its width, the order its parts pop in, and hiding several
// boxes at once (also while the next guide's box comes up).
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "story/tutorial/GuideTestSupport.h"
#include "UiCanvas.h"
#include "core/GameConst.h"
#include "engine/app/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/ABTestManager.h"
#include "story/tutorial/GuideOverlays.h"
#include "story/views/GuideChaDialog.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace yelvo::test {
namespace {

// Restores the build, the level type and the challenge group a case switched.
class BuildAndLevel {
 public:
  // Only the build is captured here. The level type and the group are not read, so the destructor
  // can't bring back whatever they were before; it sets fixed values for them.
  BuildAndLevel() : build_(GameConst::GAME_TYPE) {}
  ~BuildAndLevel() {
    // The build returns to its value at construction, while the group goes to 0 and the level type
    // to the main line. A test that starts from another level or group would not get it back.
    GameConst::GAME_TYPE = build_;
    ABTestManager::SetChallengeABTestTag(0);
    GameViewLogicData::Instance().SetGameCsvType(GameCSVType::MainLine);
  }
  // The defaults are written too: Set(build) on its own also puts the level type back to the main
  // line and the group to 0, so nothing from an earlier Set carries over.
  static void Set(GameConstType build, GameCSVType level = GameCSVType::MainLine, int group = 0) {
    GameConst::GAME_TYPE = build;
    GameViewLogicData::Instance().SetGameCsvType(level);
    ABTestManager::SetChallengeABTestTag(group);
  }

 private:
  GameConstType build_;
};

TEST(GuideDialogTextTest, TheChallengeKeysAndTheFallbacksOfEachBuild) {
  // No text stands under a bare key, each carries a suffix. In the second challenge key _S and _T
  // follow _M and tell the groups apart, while in Guide_6_008_S and Tip_S the _S stands directly
  // after the key and belongs to the word-game build.
  const std::map<std::string, std::string> texts{{"Guide_6_007_2_M_S", "steps"}, {"Guide_6_007_2_M_T", "time"},
                                                 {"Guide_6_008_A", "for all"},    {"Guide_6_008_S", "word game"},
                                                 {"Tip_S", "word tip"}};
  // A miss gives the key back unchanged. A wanted value that looks like a key, such as Tip_M,
  // therefore shows which variant was left when no text was found.
  const auto lookup = [&](const std::string& k) {
    auto it = texts.find(k);
    return it == texts.end() ? k : it->second;
  };
  // Traced for Guide_6_007_2 in the main build: in a challenge, group 1 leads to Guide_6_007_2_M_S
  // and so to "steps", group 0 to Guide_6_007_2_M_T and so to "time"; on the main line the group
  // is ignored and the key ends at _M.
  struct Case {
    const char* name;
    const char* key;
    GameConstType build;
    GameCSVType level;
    int group;
    const char* want;
  } cases[] = {
      {"the second challenge key, step group", "Guide_6_007_2", GameConstType::MAIN, GameCSVType::Challenge, 1, "steps"},
      {"the second challenge key, any other group", "Guide_6_007_2", GameConstType::MAIN, GameCSVType::Challenge, 0, "time"},
      {"the second challenge key on the main line", "Guide_6_007_2", GameConstType::MAIN, GameCSVType::MainLine, 1,
       "Guide_6_007_2_M"},
      {"a key holding a challenge key", "Guide_6_007_2b", GameConstType::MAIN, GameCSVType::Challenge, 2,
       "Guide_6_007_2b_M_T"},
      {"the all-builds text wins in a challenge", "Guide_6_008", GameConstType::MAIN, GameCSVType::Challenge, 1, "for all"},
      {"the word-game build has no challenge variants", "Guide_6_007_2", GameConstType::SUB, GameCSVType::Challenge, 1,
       "Guide_6_007_2_S"},
      {"the word-game build's text", "Tip", GameConstType::SUB, GameCSVType::MainLine, 0, "word tip"},
      {"the main build misses the word-game text", "Tip", GameConstType::MAIN, GameCSVType::MainLine, 0, "Tip_M"},
  };
  // Declared outside the loop, so the globals are put back once, after the last case. Each case
  // sets all three values itself and doesn't depend on the one before it.
  BuildAndLevel restore;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildAndLevel::Set(c.build, c.level, c.group);
    EXPECT_EQ(GuideDialog::TextFor(c.key, lookup), c.want);
  }
}

TEST(GuideDialogTextTest, TheTextBoxFollowsTheTextsWidthByBuild) {
  using A = engine::TextAnchor;
  // The box as it stands before the text is measured. The word-game cases change its width and
  // keep the height of 96; the main-build cases keep the width of 392 and change the height or the
  // alignment.
  const GuideDialog::TextBox now{{392, 96}, A::UpperLeft};
  struct Case {
    const char* name;
    float width;
    bool main;
    engine::Vector2 size;
    A alignment;
  } cases[] = {
      {"word game: a short text keeps its own width", 300, false, {300, 96}, A::UpperLeft},
      {"word game: 521 fits", 521, false, {521, 96}, A::UpperLeft},
      {"word game: a wide text is clipped to 521", 700, false, {521, 96}, A::UpperLeft},
      {"main: 408 and wider keeps the box, left-aligned", 408, true, {392, 96}, A::MiddleLeft},
      {"main: a wide text", 900, true, {392, 96}, A::MiddleLeft},
      {"main: just under 408 is centred, 60 high", 407.9f, true, {392, 60}, A::MiddleCenter},
      {"main: an empty text", 0, true, {392, 60}, A::MiddleCenter},
  };
  // The cases sit on both sides of each limit. In the word game 300 gives 300 wide, 521 still fits
  // and 700 is cut to 521. In the main build 408 keeps {392, 96}, while 407.9 gives {392, 60}
  // centred; the limit compared is 408, not the box's own 392.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GuideDialog::TextBox got = GuideDialog::SizeFor(c.width, c.main, now);
    EXPECT_EQ(got.size, c.size);
    EXPECT_EQ(got.alignment, c.alignment);
  }
}

TEST(GuideDialogTextTest, EachKindShowsItsVariantOfTheBuild) {
  struct Case {
    int type;
    bool main;
    const char* variant;
    bool tapHint;
  } cases[] = {
      {0, false, "TextDialog", false},  {1, false, "BtnDialog", false},    {2, false, "TextDialog", false},
      {0, true, "MainDialog", false},   {1, true, "MainBtnDialog", false}, {2, true, "MainDialog", true},
  };
  // Kinds 0 and 2 share a variant in both builds, and what sets them apart is the tap hint, which
  // kind 2 gets in the main build alone. The variant is a C string, so its characters are compared
  // and not its address.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.variant) + (c.main ? " main" : " word"));
    const GuideChaDialog::Choice got = GuideChaDialog::VariantFor(c.type, c.main);
    EXPECT_STREQ(got.variant, c.variant);
    EXPECT_EQ(got.tapHint, c.tapHint);
  }
}

// These cases drive the dialogue view directly, with no guide behind it: boxes are shown and
// hidden by hand and the frames stepped with known times, so each pop, fade and ready call can be
// placed on a clock.
class GuideChaDialogTest : public GuideTest {
 protected:
  // The order counts: the base builds the models, the screen gets its size before the canvas is
  // made, the view manager receives that canvas, and then Start runs InitCamera and InitView.
  // Start gets no rows and no scripts, which leaves the manager active with nothing to play.
  void SetUp() override {
    GuideTest::SetUp();
    engine::Screen::SetSize(640, 1136);
    const UiSpace space = CreateMainUiSpace();
    Orv::ViewManager::Instance().InitViewManager(space.canvas, &engine::GameObject::Create("GameRoot"));
    Start({}, {});
    Step(2);
  }
  // The pointer is dereferenced unchecked, so this may be called only after SetUp has started the
  // manager.
  DialogueViewLogic& Speech() { return *Guide().DialogueView(); }
  // A part that isn't there gives -1 rather than 0. Otherwise a missing part would pass for one
  // that is still waiting at scale 0.
  static float ScaleOf(const engine::Handle<engine::GameObject>& h) { return h.Get() ? h->transform().localScale().x : -1; }
  // As a member it is built before SetUp and destroyed with the fixture, after TearDown, so a
  // build set in a test body stays in force for the whole case and is undone even when an ASSERT
  // leaves the body early.
  BuildAndLevel restore;
};

TEST_F(GuideChaDialogTest, ABoxShowsTheVariantOfItsKindAtItsOffsetAndFadesIn) {
  BuildAndLevel::Set(GameConstType::MAIN);
  bool ready = false;
  // The callback writes to a local by reference, so the box must not report after this test body
  // has returned; the steps below run until it has.
  Speech().ShowDialogue(2, {0, -300, 0}, "guide_swipe_first_word", false, false, engine::Action::Forever([&] { ready = true; }));
  ASSERT_EQ(Speech().ChaDialog.size(), 1u);
  auto* box = Speech().ChaDialog.front()->GetComponent<GuideChaDialog>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Dialog.Get(), box->MainDialog.Get());
  EXPECT_TRUE(box->MainDialog->activeSelf());
  EXPECT_FALSE(box->TextDialog->activeSelf());
  EXPECT_FALSE(box->BtnDialog->activeSelf());
  EXPECT_FALSE(box->MainBtnDialog->activeSelf());
  EXPECT_TRUE(box->TapText->activeSelf()) << "the tap hint of the main build's top-button kind";
  EXPECT_EQ(box->MainDialog->transform().localPosition(), (engine::Vector3{0, -300, 0}));
  // The expected text has no-break spaces between the letters, which keep the list from being
  // split at a line end. Plain spaces here would make the comparison fail.
  EXPECT_EQ(Speech().shownText, "Swipe the letters C,\u00a0A,\u00a0T to make your first word!");
  auto* group = box->MainDialog->GetComponent<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  // Read before any frame has run: the box starts out transparent and does not flash up at full
  // alpha first.
  EXPECT_FLOAT_EQ(group->alpha, 0);
  // Two frames of 0.05 s make the 0.1 s of the fade. The ten further frames below bring the total
  // to 0.6 s, when the box reports that it is ready; the end of the fade alone is not enough.
  Step(2, 0.05f);
  EXPECT_FLOAT_EQ(group->alpha, 1) << "faded in over 0.1 s";
  EXPECT_FALSE(ready);
  Step(10, 0.05f);
  EXPECT_TRUE(ready);
  // The main build's text box by the measured text: the long line left-aligned in its box, a short one
  // centred in a box 60 high.
  auto label = [](GuideChaDialog& b) { return b.Shown()->textObj->GetComponent<engine::Text>(); };
  EXPECT_EQ(label(*box)->alignment, engine::TextAnchor::MiddleLeft);
  EXPECT_GT(label(*box)->rectTransform()->sizeDelta().y, 60);
  // The first box is not cleared, so the new one is taken from the back of the list. "ok" has no
  // text of its own, and its key with the build's suffix, "ok_M", is what gets measured and shown.
  Speech().ShowDialogue(0, {}, "ok", false, false, {});
  auto* shortBox = Speech().ChaDialog.back()->GetComponent<GuideChaDialog>();
  EXPECT_EQ(label(*shortBox)->text, "ok_M");
  EXPECT_EQ(label(*shortBox)->alignment, engine::TextAnchor::MiddleCenter);
  EXPECT_EQ(label(*shortBox)->rectTransform()->sizeDelta().y, 60);
}

TEST_F(GuideChaDialogTest, ThePartsPopInOneAfterAnotherAndTheArrowLast) {
  BuildAndLevel::Set(GameConstType::SUB);
  struct Case {
    const char* name;
    bool arrow;
  } cases[] = {{"with the arrow", true}, {"without the arrow", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the box of the case before, so that its animation doesn't run on beside the new one.
    Speech().ClearDialogue();
    int readyAt = -1;
    int step = 0;
    // The callback reads the loop's counter while a frame runs, so readyAt is the number of that
    // frame. 0 would mean ready during the call itself, and -1 that no report came.
    Speech().ShowDialogue(1, {}, "guide_hello", c.arrow, false, engine::Action::Forever([&] { readyAt = step; }));
    GuideDialog* d = Speech().ChaDialog.back()->GetComponent<GuideChaDialog>()->Shown();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->BtnTransform.Get()) << "the button variant";
    EXPECT_EQ(d->gameObject().name(), "BtnDialog");
    // Each 0.05 s: head, text, button and arrow scales.
    std::vector<std::array<float, 4>> seen;
    // Forty frames of 0.05 s cover 2 s, beyond the arrow's end at 1.7 s. The scales are taken
    // after each frame, so entry 0 belongs to frame 1.
    for (step = 1; step <= 40; ++step) {
      Step(1, 0.05f);
      seen.push_back({ScaleOf(d->HeadTransform), ScaleOf(d->TextTransform), ScaleOf(d->BtnTransform),
                      ScaleOf(d->EffectJiantouWu)});
    }
    // The first frame, counted from 1, at which a part has reached a scale: entry 3 is frame 4, or
    // 0.2 s. It gives -1 if the part doesn't get there in the 40 frames.
    auto firstAt = [&](int part, float atLeast) {
      for (size_t i = 0; i < seen.size(); ++i)
        if (seen[i][part] >= atLeast) return static_cast<int>(i) + 1;
      return -1;
    };
    // The last frame at which a part still has scale 0, or 0 if it had none. A part that starts
    // after frame 12 gives at least 12.
    auto lastZero = [&](int part) {
      int at = 0;
      for (size_t i = 0; i < seen.size(); ++i)
        if (seen[i][part] == 0) at = static_cast<int>(i) + 1;
      return at;
    };
    // In frames of 0.05 s the chain is head until 4, text until 12, button until 20. The starts
    // are checked as lower bounds, since a part may still read 0 on the frame its turn begins,
    // while the ends must match exactly.
    EXPECT_EQ(firstAt(0, 1), 4) << "the head in 0.2 s";
    EXPECT_GE(lastZero(1), 4) << "the text waits for the head";
    EXPECT_EQ(firstAt(1, 1), 12) << "the text in the next 0.4 s";
    EXPECT_GE(lastZero(2), 12) << "the button waits for the text";
    EXPECT_EQ(firstAt(2, 1), 20) << "the button in the next 0.4 s";
    // The box is ready at 0.6 s, with the text fully shown. It waits neither for the button, full
    // at frame 20, nor for the arrow, full at frame 34.
    EXPECT_EQ(readyAt, 12) << "ready as the button starts";
    // The button is full at frame 20; 0.4 s more is 8 frames, so the arrow is still at 0 on frame
    // 28, and its growth of 0.3 s takes 6 frames to 34. Without the arrow its scale reads 0 on all
    // 40.
    if (c.arrow) {
      EXPECT_GE(lastZero(3), 28) << "the arrow 0.4 s after the button";
      EXPECT_EQ(firstAt(3, 1), 34) << "grown in 0.3 s";
    } else {
      EXPECT_EQ(lastZero(3), 40) << "no arrow";
    }
    EXPECT_EQ(d->text(), "guide_hello_S") << "a key without texts shows the build variant's key";
  }
}

TEST_F(GuideChaDialogTest, AVariantWithoutPartsIsReadyAtOnce) {
  // The component is added to an empty object with none of its parts assigned, so there is nothing
  // to animate and the ready call has to come from PlayShowAnim itself. A box that waited here
  // would hold up whoever waits for it.
  engine::GameObject& go = engine::GameObject::Create("Bare", &Speech().gameObject().transform(), true);
  GuideDialog& d = go.AddComponent<GuideDialog>();
  // A counter and not a flag, so that a second report during the ten later frames would show.
  int ready = 0;
  d.PlayShowAnim(engine::Action::Forever([&] { ++ready; }));
  EXPECT_EQ(ready, 1);
  Step(10);
  EXPECT_EQ(ready, 1) << "once";
}

TEST_F(GuideChaDialogTest, HidingRemovesEveryBoxOnceTheFirstHasGoneAndSparesABoxShownMeanwhile) {
  int ended = 0;
  // With no box to fade, the end call must still come, and within the call itself, since no frame
  // is stepped before the check.
  Speech().HideDialogue(engine::Action::Forever([&] { ++ended; }));
  EXPECT_EQ(ended, 1) << "no box: at once";

  Speech().ShowDialogue(0, {0, 100, 0}, "a", false, false, {});
  // The sixth argument is the one that differs from the first box, and it puts this box under the
  // guide layer. Hiding has to reach boxes on both parents.
  Speech().ShowDialogue(0, {0, -100, 0}, "b", false, true, {});
  Step(10);
  ASSERT_EQ(Speech().ChaDialog.size(), 2u);
  // Handles are copied out because the list changes during the hiding. They read as null once
  // their object is destroyed, where a plain pointer would dangle.
  engine::Handle<engine::GameObject> first = Speech().ChaDialog[0], second = Speech().ChaDialog[1];
  EXPECT_EQ(second->parent(), Guide().mGuideLayer.Get()) << "the second changed layer";
  Speech().HideDialogue(engine::Action::Forever([&] { ++ended; }));
  // 0.1 s into a fade of 0.1667 s: both old boxes still exist and the end call has not come again.
  Step(1, 0.1f);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(first.Get() && second.Get());
  // The next guide's box comes up while the old ones fade.
  bool nextReady = false;
  Speech().ShowDialogue(0, {}, "c", false, false, engine::Action::Forever([&] { nextReady = true; }));
  // Now 0.2 s in, past the fade. Two boxes were hidden but the count rises by one, from 1 to 2.
  // The removal of the objects is checked one frame later.
  Step(1, 0.1f);
  EXPECT_EQ(ended, 2) << "once, after the first box's 0.1667 s";
  Step(1);
  EXPECT_FALSE(first.Get());
  EXPECT_FALSE(second.Get());
  ASSERT_EQ(Speech().ChaDialog.size(), 1u) << "the box shown meanwhile stays";
  Step(8);
  EXPECT_TRUE(nextReady) << "and reports that it is ready";
  EXPECT_EQ(Speech().shownKey, "c");
}

// The pack's speech box is a layout; the box built in code (used when the layout is missing) must match it
// part for part, or a pack without the layout would lay its guides out differently.
TEST_F(GuideChaDialogTest, ThePacksBoxLayoutMatchesTheBoxBuiltWithoutIt) {
  // Set up before Create, so that an error logged while the pack's layout is loaded is counted.
  // Without this check a missing layout could go unnoticed and the comparison would be of two
  // boxes built in code.
  LogCounter errors(engine::LogType::Error);
  GuideChaDialog& fromPack = GuideChaDialog::Create(&Speech().gameObject().transform());
  EXPECT_EQ(errors.count, 0) << "the pack has the layout";
  GuideChaDialog& built = GuideChaDialog::Build(&Speech().gameObject().transform());
  // The lists are compared entry by entry, so the order of siblings matters too. The path of the
  // root is empty, which leaves the names of the two roots out of the comparison.
  EXPECT_EQ(DescribeTree(fromPack.gameObject()), DescribeTree(built.gameObject()));
  for (GuideChaDialog* box : {&fromPack, &built}) {
    SCOPED_TRACE(box == &built ? "built" : "from the pack");
    for (const auto& v : {box->TextDialog, box->BtnDialog, box->MainDialog, box->MainBtnDialog}) {
      ASSERT_NE(v.Get(), nullptr);
      auto* dialog = v->GetComponent<GuideDialog>();
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->textObj->transform().parent(), &dialog->TextTransform->transform());
      EXPECT_NE(dialog->EffectJiantouWu.Get(), nullptr);
      // Both sides are booleans, so this checks both directions: the two button variants must have
      // the button bound, and the two others must not.
      EXPECT_EQ(dialog->GotItBtn.Get() != nullptr, v.Get() == box->BtnDialog.Get() || v.Get() == box->MainBtnDialog.Get());
    }
  }
}

// With a got-it button, the text and the button both stand inside the panel with room to spare at its
// upper and lower rims, in the pack's box and in the box built without it.
TEST_F(GuideChaDialogTest, TheGotItVariantsHoldTheirTextAndButtonInsideTheirRims) {
  GuideChaDialog& fromPack = GuideChaDialog::Create(&Speech().gameObject().transform());
  GuideChaDialog& built = GuideChaDialog::Build(&Speech().gameObject().transform());
  for (GuideChaDialog* box : {&fromPack, &built}) {
    SCOPED_TRACE(box == &built ? "built" : "from the pack");
    for (const auto& v : {box->BtnDialog, box->MainBtnDialog}) {
      ASSERT_NE(v.Get(), nullptr);
      SCOPED_TRACE(v->name());
      auto* dialog = v->GetComponent<GuideDialog>();
      ASSERT_NE(dialog, nullptr);
      // Positions are taken from the panel's centre, so it reaches from -half to half. For a panel
      // 200 high, a text 100 high at y 30 ends at 80 and leaves 20 above it; a button 50 high at y
      // -60 ends at -85 and leaves 15 below.
      const float half = v->rectTransform()->sizeDelta().y / 2;
      const engine::RectTransform* text = dialog->TextTransform->rectTransform();
      const engine::RectTransform* btn = dialog->GotItBtn->rectTransform();
      const float textTop = text->anchoredPosition().y + text->sizeDelta().y / 2;
      const float btnBottom = btn->anchoredPosition().y - btn->sizeDelta().y / 2;
      EXPECT_GE(half - textTop, 8) << "the text against the upper rim";
      EXPECT_GE(btnBottom + half, 8) << "the button against the lower rim";
      // With half at 100 the arrow's y may be at most -116; the added 1 allows for a small overlap
      // with the rim.
      EXPECT_LE(dialog->EffectJiantouWu->rectTransform()->anchoredPosition().y + 17, -half + 1)
          << "the arrow hangs under the panel";
    }
  }
}

// The first level's boxes name the letters to swipe: wherever the box breaks its lines, the list of
// letters ("C, A, T") stays on one line and no word is cut.
TEST_F(GuideChaDialogTest, TheFirstLevelsBoxesKeepTheirListOfLettersOnOneLine) {
  BuildAndLevel::Set(GameConstType::MAIN);
  for (const char* key : {"guide_swipe_first_word", "guide_swipe_second_word"}) {
    SCOPED_TRACE(key);
    Speech().ShowDialogue(0, {}, key, false, false, {});
    Step(12, 0.05f);
    auto* box = Speech().ChaDialog.back()->GetComponent<GuideChaDialog>();
    ASSERT_NE(box, nullptr);
    const engine::Text* label = box->Shown()->textObj->GetComponent<engine::Text>();
    ASSERT_NE(label, nullptr);
    const engine::TextLayout& layout = label->GetLayout();
    // The loop below looks at line ends other than the last, so a text on a single line would pass
    // without anything being checked.
    ASSERT_GT(layout.lines.size(), 1u) << "the text takes two lines in its box";
    std::vector<std::string> lines(layout.lines.size());
    // Puts the lines together again from their runs, as a line may consist of several. The checked
    // access throws on a line index outside the layout instead of writing past the vector.
    for (const engine::TextRun& run : layout.runs) lines.at(static_cast<size_t>(run.line)) += run.text;
    std::string all;
    for (const std::string& l : lines) all += l + "|";
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
      const std::string& l = lines[i];
      // "Swipe the letters C," matches: a comma, a capital before it, a space before that. "OK,"
      // doesn't, as the capital follows another letter. The size test lets a line of just "C,"
      // count without reading before its start. The cast is needed because isupper is undefined
      // for negative values.
      const bool endsInList = l.size() >= 2 && l.back() == ',' && std::isupper(static_cast<unsigned char>(l[l.size() - 2])) &&
                              (l.size() == 2 || l[l.size() - 3] == ' ');
      EXPECT_FALSE(endsInList) << "line " << i << " ends inside the list of letters: " << all;
    }
    EXPECT_FALSE(layout.truncated) << all;
  }
}

}  // namespace
}  // namespace yelvo::test
