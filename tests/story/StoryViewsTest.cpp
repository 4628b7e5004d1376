// The cut-scene screen on its layouts: the dialog's line wrapping by measured widths, the portraits in
// their slots (speaker and listeners, slide in and out, a full side), the name plate over the speaker's
// side, the letterbox overlay on the story events, and the dialog drawn offscreen at known pixels.
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "boot/res/ResMgr.h"
#include "characters/BubbleItemLogic.h"
#include "characters/BubbleViewLogic.h"
#include "characters/CharacterViewLogic.h"
#include "core/CoreTest.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/app/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "player/LocalizedLang.h"
#include "player/UserDataModel.h"
#include "story/IPotraitItem.h"
#include "story/VxStoryManager.h"
#include "story/events/DialogEvents.h"
#include "tasks/album/IAlbumPhotoVO.h"
#include "story/views/DialogViewLogic.h"
#include "story/views/PotraitContainer.h"
#include "story/views/PotraitImageLogic.h"
#include "story/views/StoryTools.h"
#include "story/views/StoryViewLogic.h"
#include "support/UiCanvas.h"
#include "ui/NoDrawingImage.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

using Layer = Orv::ViewManager::ViewLayer;
// These are character ids, a different set from the portrait row ids given to GetPotraitById. The
// heroine is character 89 but speaks with portrait row 1, while the grandpa is character 1 and
// speaks with row 3, so an id of one kind must not be passed where the other is expected.
constexpr int32_t kHeroine = 89;
constexpr int32_t kGrandpa = 1;
constexpr int32_t kTilly = 3;

// Holds an opened dialog view on a main UI canvas, which the tests drive through its own methods
// or through story events. Time moves only when a test steps it, so a check placed straight after
// a call sees what that call did by itself, before a tween has advanced.
class StoryViewsTest : public CoreTest {
 protected:
  // The order matters: resources, tables and language are loaded and the view manager has its
  // canvas before ShowView builds the dialog from them. The ASSERTs are fatal, and gtest skips a
  // test's body after a fatal failure in SetUp, so the tests use dialog_ and its portrait
  // container without checking them again.
  void SetUp() override {
    CoreTest::SetUp();
    engine::Screen::SetSize(640, 1136);
    ResMgr::Instance().Init();
    GameConst::InitPackConfigData();
    StaticDataManager::GetInstance().LoadAllStaticData();
    LocalizedLang::InitLocalizationLang();
    ObjectManager::Instance().userDataModel->set_UserName("Mara");
    space_ = CreateMainUiSpace();
    Orv::ViewManager::Instance().InitViewManager(space_.canvas, nullptr);
    engine::GameObject* go = Orv::ViewManager::Instance().ShowView<DialogViewLogic>(nullptr, Layer::DIALOG);
    ASSERT_NE(go, nullptr);
    dialog_ = go->GetComponent<DialogViewLogic>();
    ASSERT_NE(dialog_, nullptr);
    ASSERT_NE(dialog_->potrait.Get(), nullptr);
    // The dialog was opened here directly, so the story manager is handed its object. Tests that
    // go through the manager or through a story event then look at the same dialog as dialog_.
    VxStoryManager::Instance().mDialog = go;
  }
  // Advances the game's time manager and the engine by the same dt, so waits counted on either
  // clock stay in step. With the default of 0.1 s, Frames(7) is 0.7 s; the frame counts in the
  // tests are chosen from the delays and tween lengths on that scale.
  static void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) {
      Orv::TimeManager::Instance().Update(dt);
      Step(1, dt);
    }
  }
  PotraitContainer& Portraits() { return *dialog_->potrait.Get(); }
  // The position is relative to the anchor in the parent, so a portrait and the picture inside it
  // have separate x values. The cast to a reference throws when the component does not sit on a
  // RectTransform, which fails the test instead of reading a wrong position.
  static float X(const engine::Component& c) {
    return dynamic_cast<const engine::RectTransform&>(c.transform()).anchoredPosition().x;
  }
  // Splits at line breaks the way getline does: "a\nb" gives two rows, an empty text gives none,
  // and a break at the very end adds no empty row.
  static std::vector<std::string> Rows(const std::string& text) {
    std::vector<std::string> rows;
    std::stringstream in(text);
    for (std::string row; std::getline(in, row);) rows.push_back(row);
    return rows;
  }
  // Measures with the dialog's own text element, so font and size are those the line is shown
  // with. The element's text is put back afterwards; the wrapping test later checks that it is
  // still empty, which would fail if this helper left its sample there.
  float Width(const std::string& s) {
    engine::Text& t = *dialog_->dialog_desc.Get();
    const std::string kept = t.text;
    t.text = s;
    const float w = t.preferredWidth();
    t.text = kept;
    return w;
  }

  UiSpace space_;
  // Owned by the view's game object, not by the fixture.
  DialogViewLogic* dialog_ = nullptr;
};

// Checks three properties of the wrapped text instead of fixed strings: only spaces turn into
// breaks, no row of several words runs over the limit, and no row is broken too early. It
// therefore holds for whatever font and row width the layout has.
TEST_F(StoryViewsTest, LinesBreakAtSpacesWhereTheMeasuredRowIsFull) {
  // The row limit comes from the layout; with a limit near zero the width checks below would say
  // nothing about real lines.
  ASSERT_GT(dialog_->maxWidth, 100);
  // Two hundred letters without a space give the wrapping no place to break, so the word stays
  // whole on its row even though it is wider than the row.
  const std::string longWord(200, 'w');
  struct Case {
    const char* name;
    std::string line;
    int rows;  // -1: more than one
  };
  const Case cases[] = {
      {"short", "Hello there.", 1},
      {"long", "The old restaurant by the pier has waited for someone to open its doors again, and the "
               "whole island hopes you are the one who will bring it back to life this summer.", -1},
      {"a word wider than the row", longWord, 1},
      {"a wide word among others", "Look " + longWord + " here and there", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string out = dialog_->WrapMeasured(c.line);
    // Fatal on purpose: the loop below indexes both strings with the same i and would read past
    // the end of the shorter one.
    ASSERT_EQ(out.size(), c.line.size()) << "a break replaces one space";
    for (size_t i = 0; i < out.size(); ++i) {
      if (out[i] != c.line[i]) {
        EXPECT_EQ(out[i], '\n');
        EXPECT_EQ(c.line[i], ' ');
      }
    }
    const auto rows = Rows(out);
    if (c.rows > 0) {
      EXPECT_EQ(static_cast<int>(rows.size()), c.rows) << out;
    } else {
      EXPECT_GT(rows.size(), 1u) << out;
    }
    for (size_t r = 0; r < rows.size(); ++r) {
      // A row of one word is exempt from the limit, since it may be wider than the row and has no
      // space to break at.
      const bool oneWord = rows[r].find(' ') == std::string::npos;
      if (!oneWord) {
        // Only the character that filled the row may reach the limit.
        EXPECT_LT(Width(rows[r].substr(0, rows[r].size() - 1)), dialog_->maxWidth) << rows[r];
      }
      // Greedy: the next row's first word would not have fitted on this one.
      if (r + 1 < rows.size()) {
        // When the next row is a single word, find returns npos and substr then takes the whole
        // row, so no separate case is needed.
        const std::string next = rows[r + 1].substr(0, rows[r + 1].find(' '));
        // With a limit of 400, a row of 350 that the next word would bring to 410 was rightly
        // ended; one that it would bring to 390 was broken too early and fails here.
        EXPECT_GE(Width(rows[r] + " " + next), dialog_->maxWidth) << rows[r] << " | " << next;
      }
    }
  }
  EXPECT_EQ(dialog_->dialog_desc->text, "") << "the measuring leaves the element as it was";
  // A word whose last letter fills the row keeps the row: the space after it is the break.
  const std::string run = "Lo " + std::string(200, 'm');
  // Counts how many leading characters stay below the limit. If the loop stops at 40, the first 40
  // characters fit and the 41st is the one that reaches the limit.
  size_t full = 0;
  while (full < run.size() && Width(run.substr(0, full + 1)) < dialog_->maxWidth) ++full;
  // More than 3 means the row fills up among the m's and not within the leading "Lo ".
  ASSERT_GT(full, 3u);
  // The loop ended because the width was reached, not because the text ran out, so there is a
  // filling character to include in the next step.
  ASSERT_LT(full, run.size());
  // One character more than fits, so the row ends exactly with the letter that reaches the limit.
  // The expected result has no break after "Lo": the word stays, and the space behind it becomes
  // the break.
  const std::string filled = run.substr(0, full + 1);
  EXPECT_EQ(dialog_->WrapMeasured(filled + " next"), filled + "\nnext");
}

// The same English sentence is used under both languages, so a different result can only come from
// the language setting. The setting is a global; the second half tests English and leaves it at
// English as well.
TEST_F(StoryViewsTest, JapaneseIsLeftToTheTextElement) {
  // Long enough to need a break in English. A short line would come back unchanged under both
  // languages, and the inequality below would fail.
  const std::string line = "The old restaurant by the pier has waited for someone to open its doors again, for a long "
                           "long time.";
  GameConst::GAME_LANGUAGE = LANGUAGE_ENUM::ja;
  EXPECT_EQ(dialog_->WarpDisposeNew(line), line);
  dialog_->SetLocalization(0, {});
  // Here the line comes without inserted breaks, so the element has to wrap it itself.
  EXPECT_EQ(dialog_->dialog_desc->horizontalOverflow, engine::HorizontalWrapMode::Wrap);
  GameConst::GAME_LANGUAGE = LANGUAGE_ENUM::en;
  EXPECT_NE(dialog_->WarpDisposeNew(line), line);
  dialog_->SetLocalization(0, {});
  // In English the breaks are already in the text, so the element must not add its own; overflow
  // mode keeps the measured rows as they are.
  EXPECT_EQ(dialog_->dialog_desc->horizontalOverflow, engine::HorizontalWrapMode::Overflow);
}

// Puts both characters on the left and lets the one added second speak, so that brightness, scale,
// shift and drawing order must all change in favour of a portrait that did not come first.
TEST_F(StoryViewsTest, TheSecondOfTwoOnASideSpeaksInFrontBrightAndShifted) {
  dialog_->StartDialog({});
  dialog_->CreatePortrait(kHeroine, PortraitLocation::LEFT, {});
  dialog_->CreatePortrait(kGrandpa, PortraitLocation::LEFT, {});
  // The list keeps the order of creation: index 0 is the heroine, index 1 the grandpa.
  const auto left = Portraits().GetLeftPotraitList();
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0]->pictureName, "heroine_smile") << "a new portrait shows its character's picture";
  EXPECT_FLOAT_EQ(X(*left[0]), -800) << "portraits start outside";
  const IPotraitItem* oren = StoryDataManager::Instance().GetPotraitById(3);
  ASSERT_NE(oren, nullptr);
  // The fourth argument names the line's thought picture, and -1 means none. The portrait row
  // passed second replaces the picture the portrait was created with, which the check for
  // "oren_smile" confirms.
  dialog_->PlayDialog(kGrandpa, oren, "story_1_001", -1, false, false, {});
  // One second covers the slide in and also the 0.35 s by which a listener starts later at the
  // first line.
  Frames(10);
  engine::Image& speaker = *left[1]->potraitImage.Get();
  engine::Image& listener = *left[0]->potraitImage.Get();
  EXPECT_NEAR(speaker.color.r, 1.0f, 1e-3);
  EXPECT_NEAR(speaker.transform().localScale().x, 0.82f, 1e-3);
  // The shift is on the picture inside the portrait. The portraits themselves both end at x 0 in
  // their slots, as checked below, so slide and shift are two separate movements.
  EXPECT_NEAR(X(speaker), -95, 1e-3);
  EXPECT_NEAR(listener.color.r, 0.5f, 1e-3);
  EXPECT_NEAR(listener.transform().localScale().x, 0.68f, 1e-3);
  EXPECT_NEAR(X(listener), 0, 1e-3) << "a listener keeps its x";
  EXPECT_NEAR(X(*left[0]), 0, 1e-3);
  EXPECT_NEAR(X(*left[1]), 0, 1e-3);
  // From the portrait up to its slot and on to the holder of the slots. UI children are drawn in
  // order, the last one on top, so it is the slot that has to become the last child; moving the
  // portrait within its own slot would not bring it in front of its neighbour.
  engine::Transform* slots = left[1]->transform().parent()->parent();
  EXPECT_EQ(slots->GetChild(slots->childCount() - 1), left[1]->transform().parent())
      << "the speaker's slot draws in front";
  EXPECT_EQ(left[1]->pictureName, "oren_smile");
  EXPECT_EQ(Portraits().GetCurPotraitDir(), PortraitLocation::LEFT);
}

// Follows one portrait per side through a whole dialog: the speaker enters first, the listener
// after its delay, a single removal leaves the other alone, and the end of the dialog takes the
// rest.
TEST_F(StoryViewsTest, ListenersFollowTheFirstLineLaterAndLeaveStaggered) {
  dialog_->StartDialog({});
  dialog_->CreatePortrait(kHeroine, PortraitLocation::LEFT, {});
  dialog_->CreatePortrait(kGrandpa, PortraitLocation::RIGHT, {});
  PotraitImageLogic* heroine = Portraits().GetLeftPotraitList().at(0);
  PotraitImageLogic* grandpa = Portraits().GetRightPotraitList().at(0);
  dialog_->PlayDialog(kHeroine, StoryDataManager::Instance().GetPotraitById(1), "story_1_001", -1, false, false, {});
  // 0.3 s, just short of the listener's 0.35 s wait, while the speaker is already on its way.
  Frames(3);
  EXPECT_GT(X(*heroine), -800) << "the speaker slides in at once";
  EXPECT_FLOAT_EQ(X(*grandpa), -800) << "a listener waits 0.35 s at the dialog's first line";
  Frames(10);
  EXPECT_NEAR(X(*heroine), 0, 1e-3);
  EXPECT_NEAR(X(*grandpa), 0, 1e-3);
  EXPECT_NEAR(X(*heroine->potraitImage.Get()), 0, 1e-3) << "alone on its side the speaker's picture stays";

  // The portrait may destroy its object once it has slid out, which would leave the raw pointer
  // dangling. The handle yields null in that case, so the check accepts both a destroyed and a
  // closed portrait.
  engine::Handle<PotraitImageLogic> closing(grandpa);
  dialog_->RemovePotrait(kGrandpa);
  // The side's list drops the portrait within the call, although its object still lives on for the
  // slide out.
  EXPECT_TRUE(Portraits().GetRightPotraitList().empty());
  Frames(7);
  EXPECT_TRUE(!closing.Get() || closing->IsClosed()) << "a removed portrait slides out and closes itself";
  EXPECT_FALSE(heroine->IsClosed());
  EXPECT_TRUE(heroine->isCur) << "removing a listener leaves the speaker";

  // As above, the raw pointer may no longer be used once the dialog has finished and its portraits
  // have left.
  engine::Handle<PotraitImageLogic> speaker(heroine);
  dialog_->FinishDialog({});
  Frames(7);
  EXPECT_TRUE(!speaker.Get() || speaker->IsClosed()) << "every portrait leaves with the dialog";
}

// A side has two slots. The third portrait is refused and reported, and the two that are there
// stay.
TEST_F(StoryViewsTest, AFullSideRefusesAPortraitWithAnError) {
  dialog_->StartDialog({});
  dialog_->CreatePortrait(kHeroine, PortraitLocation::RIGHT, {});
  dialog_->CreatePortrait(kGrandpa, PortraitLocation::RIGHT, {});
  // Created after the two accepted portraits, so the single error counted belongs to the third.
  ExpectErrors errors;
  dialog_->CreatePortrait(kTilly, PortraitLocation::RIGHT, {});
  EXPECT_EQ(errors.Count(), 1);
  EXPECT_EQ(Portraits().GetRightPotraitList().size(), 2u);
  dialog_->StartDialog({});
  EXPECT_TRUE(Portraits().GetRightPotraitList().empty()) << "the next dialog starts with empty slots";
  // No frame has run since StartDialog, so the old portraits left their slots in the call itself
  // and not after a slide out.
  EXPECT_EQ(dialog_->potrait->RightContainer[0]->childCount(), 0u);
}

// The closing fades the box's background out over 0.5 s before the box hides; a dialog started meanwhile
// takes the box back at once, and the fade no longer touches it.
TEST_F(StoryViewsTest, TheBoxFadesOutWhenTheDialogCloses) {
  ASSERT_NE(dialog_->dialog.Get(), nullptr);
  ASSERT_NE(dialog_->dialog_bg.Get(), nullptr);
  // The first round lets the fade run to its end, the second starts a new dialog in the middle of
  // it.
  for (bool startAgain : {false, true}) {
    SCOPED_TRACE(startAgain);
    dialog_->StartDialog({});
    dialog_->PlayDialog(kHeroine, StoryDataManager::Instance().GetPotraitById(1), "story_1_001", -1, false, false, {});
    Frames(1);
    ASSERT_TRUE(dialog_->dialog->activeSelf());
    // With the last flag of PlayDialog false the box is fully opaque after one frame; with true,
    // as in the next test, it fades in.
    ASSERT_FLOAT_EQ(dialog_->dialog_bg->color.a, 1);
    dialog_->FinishDialog({});
    Frames(3);  // 0.3 s
    EXPECT_TRUE(dialog_->dialog->activeSelf()) << "still fading";
    // After 0.3 s of 0.5 s a straight fade would stand near 0.4. The wide bounds only ask that the
    // fade is under way and leave its curve open.
    EXPECT_GT(dialog_->dialog_bg->color.a, 0.1f);
    EXPECT_LT(dialog_->dialog_bg->color.a, 0.9f);
    if (startAgain) {
      dialog_->StartDialog({});
      dialog_->PlayDialog(kHeroine, StoryDataManager::Instance().GetPotraitById(1), "story_1_002", -1, false, false, {});
    }
    // This brings the time since FinishDialog to 0.7 s, past the end of the old fade. If the new
    // dialog had not cancelled it, the box would be hidden by now or its alpha below 1.
    Frames(4);
    EXPECT_EQ(dialog_->dialog->activeSelf(), startAgain);
    if (startAgain) {
      EXPECT_FLOAT_EQ(dialog_->dialog_bg->color.a, 1);
      dialog_->FinishDialog({});
      Frames(8);
    }
  }
}

// The name plate, its label and the line are drawn over the box: whatever the box's fade, they are
// never more opaque than it (a skip mid-line, a dialog closing, a box fading in for a new speaker).
TEST_F(StoryViewsTest, TheNameTagAndTheLineFadeWithTheBox) {
  struct Case {
    const char* name;
    std::function<void(DialogViewLogic&)> close;
  };
  const Case cases[] = {
      {"skip", [](DialogViewLogic& d) { d.OnClickSkip(); }},
      {"finish", [](DialogViewLogic& d) { d.FinishDialog({}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialog_->StartDialog({});
    dialog_->PlayDialog(kHeroine, StoryDataManager::Instance().GetPotraitById(1), "story_1_001", -1, false, true, {});
    // Compares with the box's alpha as it is at that moment, for the plate, its label and the
    // line. The extra trace names the moment, since the same four values are read three times in a
    // case.
    const auto sameAsTheBox = [&](const char* when) {
      SCOPED_TRACE(when);
      const float box = dialog_->dialog_bg->color.a;
      EXPECT_FLOAT_EQ(dialog_->name_bg->color.a, box);
      EXPECT_FLOAT_EQ(dialog_->cha_name->color.a, box);
      EXPECT_FLOAT_EQ(dialog_->dialog_desc->color.a, box);
    };
    Frames(2);  // the box is fading in
    // The bounds make sure the comparison happens in the middle of the fade. At 0 or 1 the alphas
    // could agree even if the parts did not follow the box.
    ASSERT_GT(dialog_->dialog_bg->color.a, 0.05f);
    ASSERT_LT(dialog_->dialog_bg->color.a, 0.95f);
    sameAsTheBox("fading in");
    Frames(6);
    ASSERT_FLOAT_EQ(dialog_->dialog_bg->color.a, 1);
    sameAsTheBox("shown");
    c.close(*dialog_);
    Frames(3);
    ASSERT_GT(dialog_->dialog_bg->color.a, 0.1f);
    ASSERT_LT(dialog_->dialog_bg->color.a, 0.9f);
    sameAsTheBox("fading out");
    // Lets the fade out finish, so the next case begins with a hidden box and its fade in is a
    // real one.
    Frames(8);
  }
}

// Checks the plate for a speaker on either side within one dialog, so the second line must also
// move it away from the first speaker.
TEST_F(StoryViewsTest, TheNamePlateSitsOverTheSpeakersSide) {
  dialog_->StartDialog({});
  dialog_->CreatePortrait(kHeroine, PortraitLocation::LEFT, {});
  dialog_->CreatePortrait(kGrandpa, PortraitLocation::RIGHT, {});
  // The slot positions are read from the layout, so only the offset of 55 is fixed here.
  const float leftSlot = X(*dialog_->potrait->LeftContainer[0].Get());
  const float rightSlot = X(*dialog_->potrait->RightContainer[0].Get());
  dialog_->PlayDialog(kHeroine, StoryDataManager::Instance().GetPotraitById(1), "story_1_001", -1, false, false, {});
  // The offsets mirror each other: slots at -200 and 200 would put the plate at -145 and 145. No
  // frame runs before these checks, so the plate is placed by PlayDialog at once and does not
  // slide.
  EXPECT_FLOAT_EQ(X(*dialog_->name_bg.Get()), leftSlot + 55);
  dialog_->PlayDialog(kGrandpa, StoryDataManager::Instance().GetPotraitById(3), "story_1_002", -1, false, false, {});
  EXPECT_FLOAT_EQ(X(*dialog_->name_bg.Get()), rightSlot - 55);
  Frames(1);
  EXPECT_EQ(dialog_->cha_name->text, dialog_->chaNameText);
  EXPECT_FALSE(dialog_->chaNameText.empty());
}

// A story that completes an area ends under the area's pop-up, which holds the rest of the ending until
// it closes: the story's Skip has nothing left to skip and leaves with the story, not with the bars.
TEST_F(StoryViewsTest, TheSkipButtonLeavesWhenTheStoryEndsUnderTheAreaPopUp) {
  // The overlay view must be open, as it is the one that answers START_STORY and brings the Skip
  // button.
  ASSERT_NE(Orv::ViewManager::Instance().ShowView<StoryViewLogic>(nullptr, Layer::DIALOG), nullptr);
  VxStoryManager& stories = VxStoryManager::Instance();
  stories.isStorying = true;
  Orv::EventManager::Instance().DispatchEvent(UserEventType::START_STORY, {});
  // 1.4 s: the bars come in and the button follows a second later.
  Frames(14);
  ASSERT_TRUE(dialog_->skipShown);
  // The story manager is a singleton, so its hook is saved here and put back before the test ends.
  const auto kept = stories.showAreaComplete;
  std::function<void()> heldEnding;
  // Stands in for a pop-up that stays open: it takes the remaining steps of the ending and does
  // not run them. The lambda writes to a local by reference, another reason why it must not stay
  // installed after this test.
  stories.showAreaComplete = [&](int, std::function<void()> steps) { heldEnding = std::move(steps); };
  stories.EndStoryFun(false);
  Frames(30);
  EXPECT_TRUE(static_cast<bool>(heldEnding)) << "the area pop-up holds the ending";
  EXPECT_FALSE(dialog_->skipShown) << "Skip over the area pop-up";
  EXPECT_FALSE(dialog_->skipBtn->activeSelf());
  stories.showAreaComplete = kept;
  // Closing the pop-up runs the held steps. The button must stay away through them too, not only
  // while the pop-up was open.
  if (heldEnding) heldEnding();
  Frames(10);
  EXPECT_FALSE(dialog_->skipShown);
}

// Walks the overlay through both of its uses: a story's start and end, then bars shown on demand
// outside a story. Positions are compared with the hidden ones, and the frame counts fall on
// either side of each delay.
TEST_F(StoryViewsTest, TheOverlaysBarsFollowTheStoryAndBringTheSkipButton) {
  engine::GameObject* go = Orv::ViewManager::Instance().ShowView<StoryViewLogic>(nullptr, Layer::DIALOG);
  ASSERT_NE(go, nullptr);
  StoryViewLogic& view = *go->GetComponent<StoryViewLogic>();
  auto y = [](const engine::Handle<engine::Image>& bar) {
    return dynamic_cast<engine::RectTransform&>(bar->transform()).anchoredPosition().y;
  };
  // The hidden place of the top bar is taken from the layout. Shown, it stands 84 lower and the
  // bottom bar 84 higher, so both move towards the middle.
  const float topHidden = y(view.top_block);
  EXPECT_FLOAT_EQ(y(view.bottom_block), 0);
  EXPECT_FALSE(view.RunTimer->gameObject().activeSelf());
  // Set before the event is sent, because listeners run inside DispatchEvent and must already see
  // a running story.
  VxStoryManager::Instance().isStorying = true;
  Orv::EventManager::Instance().DispatchEvent(UserEventType::START_STORY, {});
  Frames(3);
  EXPECT_FLOAT_EQ(y(view.top_block), topHidden - 84);
  EXPECT_FLOAT_EQ(y(view.bottom_block), 84);
  EXPECT_FALSE(dialog_->skipShown) << "the skip button comes a second after the bars";
  // 1.4 s since the start, past the second that the button waits after the bars.
  Frames(11);
  EXPECT_TRUE(dialog_->skipShown);
  EXPECT_TRUE(dialog_->skipBtn->activeSelf());

  VxStoryManager::Instance().isStorying = false;
  Orv::EventManager::Instance().DispatchEvent(UserEventType::END_STORY, {});
  Frames(2);
  EXPECT_FLOAT_EQ(y(view.top_block), topHidden - 84) << "the bars wait 0.2 s before they leave";
  // 0.6 s since the end of the story: the wait of 0.2 s is over and the bars are back at their
  // hidden places.
  Frames(4);
  EXPECT_FLOAT_EQ(y(view.top_block), topHidden);
  EXPECT_FLOAT_EQ(y(view.bottom_block), 0);
  EXPECT_FALSE(dialog_->skipShown);

  // Outside a story the bars show on demand and hide after a slot build.
  Orv::EventManager::Instance().DispatchEvent(UserEventType::SHOW_BLACK_BLOCK, {});
  Frames(3);
  EXPECT_FLOAT_EQ(y(view.bottom_block), 84);
  // The flag is up while the bars are shown on demand and is cleared again when they have gone.
  EXPECT_TRUE(view.isDispatchMainEvent);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::SLOT_UNLOCK_COMPLETE, {});
  // 1.4 s, just short of the 1.5 s wait; the 6 frames that follow bring it to 2 s, enough for the
  // wait and the slide out.
  Frames(14);
  EXPECT_FLOAT_EQ(y(view.bottom_block), 84) << "1.5 s pass before the bars go";
  Frames(6);
  EXPECT_FLOAT_EQ(y(view.bottom_block), 0);
  EXPECT_FALSE(view.isDispatchMainEvent);
}

// The event carries only a picture name, so the type has to come from the album row with the same
// PicName. The row is added by the test to make that type known.
TEST_F(StoryViewsTest, AStoryPhotoIsShownAsItsAlbumRowsType) {
  IAlbumPhotoVO photo;
  photo.PhotoID = 9002;
  photo.PicName = "heroine_smile";
  photo.Type = 1;  // shown in the album's reveal only: the dialog's own picture stays hidden
  StaticDataManager::Instance().AlbumPhotoMap.list.push_back(photo);
  // Called after the row was added, so that the lookup map is built from a list that contains it.
  StaticDataManager::Instance().AlbumPhotoMap.InitMap();
  auto event = std::make_shared<VxAddPhotoEvent>();
  event->photoName = "heroine_smile";
  event->Trigger();
  // The name is noted even though the dialog's own picture is not shown.
  EXPECT_EQ(dialog_->photoName, "heroine_smile");
  EXPECT_FALSE(dialog_->Photo->gameObject().activeSelf());
}

// Follows a photo from the flash to its removal. Two orders matter: taps are blocked until the
// flash is over, and the end action runs only after the reveal has closed.
TEST_F(StoryViewsTest, APhotoFlashesInWithItsRevealAndClosesItBeforeItsEndAction) {
  int ended = 0;
  // The 0.6 is the darkness the backdrop reaches, the sixth argument asks for the flash, and the
  // last one is the action to run once the photo has gone.
  dialog_->ShowPhoto("heroine_smile", 0.6f, 0, 1, false, true, engine::Action::Forever([&] { ++ended; }));
  EXPECT_TRUE(Orv::ViewManager::Instance().touchMaskActive) << "no taps while the flash plays";
  EXPECT_TRUE(dialog_->PhotoNode->activeSelf());
  EXPECT_FLOAT_EQ(dialog_->Photo->color.a, 0);
  Frames(6);
  EXPECT_FLOAT_EQ(dialog_->Photo->color.a, 1) << "the picture comes up after the flash";
  EXPECT_NEAR(dialog_->photoBg->color.a, 0.6f, 1e-4);
  EXPECT_TRUE(static_cast<bool>(dialog_->closePhotoAction)) << "with the album's reveal";
  EXPECT_TRUE(Orv::ViewManager::Instance().touchMaskActive);
  // 1.7 s since the start. At 0.6 s the picture was already visible but taps were still blocked,
  // so the block outlasts the picture's appearance.
  Frames(11);
  EXPECT_FALSE(Orv::ViewManager::Instance().touchMaskActive);
  dialog_->RemovePhoto();
  EXPECT_EQ(ended, 0) << "the reveal closes first";
  EXPECT_FALSE(dialog_->PhotoNode->activeSelf());
  Frames(5);
  EXPECT_EQ(ended, 1);
  // The end action here could be invoked again and again, so the count staying at 1 shows that the
  // view lets go of it after the first removal.
  dialog_->RemovePhoto();
  EXPECT_EQ(ended, 1);
}

// A line's thought picture puffs in over its speaker, pulses while it lasts and fades out cloud by cloud
// at the next line without one; the bubble is made once per portrait.
TEST_F(StoryViewsTest, ASpeakersThoughtBubblePuffsInPulsesAndFadesOut) {
  dialog_->StartDialog({});
  dialog_->CreatePortrait(kHeroine, PortraitLocation::LEFT, {});
  PotraitImageLogic* heroine = Portraits().GetLeftPotraitList().at(0);
  const IPotraitItem* smile = StoryDataManager::Instance().GetPotraitById(1);
  dialog_->PlayDialog(kHeroine, smile, "story_1_001", 1, false, false, {});
  DialogImagineItemLogic* bubble = heroine->_imagineItemLogic.Get();
  ASSERT_NE(bubble, nullptr);
  // As a child of the portrait the bubble moves along with it.
  EXPECT_EQ(bubble->gameObject().transform().parent(), &heroine->gameObject().transform());
  EXPECT_EQ(bubble->imagineName, "imagine_restaurant");
  // Fatal, because the helpers below index the clouds 0 to 2.
  ASSERT_EQ(bubble->CloundList.size(), 3u);
  EXPECT_TRUE(bubble->ImagineSprite->sprite.IsKnown()) << "the picture comes from the imagine atlas";
  EXPECT_EQ(bubble->ImagineSprite->sprite.name(), "imagine_restaurant");
  EXPECT_EQ(bubble->State(), DialogImagineState::PLAY_IN);
  auto scale = [&](int k) { return bubble->CloundList[k]->transform().localScale().x; };
  auto alpha = [&](int k) { return bubble->CloundList[k]->color.a; };
  Frames(8);
  EXPECT_EQ(bubble->State(), DialogImagineState::WAIT);
  EXPECT_FLOAT_EQ(alpha(2), 1);
  Frames(4);
  EXPECT_GT(scale(0), 1.0f) << "pulsing";

  // Same speaker and portrait, but -1 for the thought picture: that alone starts the fade out,
  // within the call.
  dialog_->PlayDialog(kHeroine, smile, "story_1_002", -1, false, false, {});
  EXPECT_EQ(bubble->State(), DialogImagineState::PLAY_OUT);
  Frames(2, 0.1f);  // 0.2 s: the first cloud has faded, the last has not begun
  EXPECT_FLOAT_EQ(alpha(0), 0);
  EXPECT_FLOAT_EQ(alpha(2), 1);
  Frames(3);
  EXPECT_EQ(bubble->State(), DialogImagineState::HIDE);
  // The clouds end at scale 0, so the next puff in starts from nothing.
  for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(scale(k), 0) << k;

  // The counter is a running total, so the check looks at the difference.
  const int errors = engine::Debug::ErrorCount();
  // An unknown id is reported and leaves the bubble as it was, here hidden.
  heroine->PLayImagine(99);
  EXPECT_EQ(engine::Debug::ErrorCount(), errors + 1) << "an imagine id without row";
  EXPECT_EQ(bubble->State(), DialogImagineState::HIDE);
  heroine->PLayImagine(1);
  EXPECT_EQ(heroine->_imagineItemLogic.Get(), bubble) << "made once and reused";
  EXPECT_EQ(bubble->State(), DialogImagineState::PLAY_IN);
}

// The bubble view's layout holds its bubbles' parents in drawing order (parked bubbles hidden), and a story
// bubble is a speech bubble over its speaker, under the text holder.
TEST_F(StoryViewsTest, TheBubbleViewHoldsItsParentsInOrderAndShowsStoryBubbles) {
  engine::GameObject* go = Orv::ViewManager::Instance().ShowView<BubbleViewLogic>(nullptr, Layer::NORMAL);
  ASSERT_NE(go, nullptr);
  BubbleViewLogic* view = go->GetComponent<BubbleViewLogic>();
  ASSERT_NE(view, nullptr);
  std::vector<std::string> order;
  for (size_t i = 0; i < go->childCount(); ++i) order.push_back(go->GetChild(i)->name());
  EXPECT_EQ(order, (std::vector<std::string>{"Pool", "EmojiParent", "TextParent", "HireParent", "DressupParent"}));
  ASSERT_NE(view->TextParent.Get(), nullptr);
  EXPECT_EQ(view->TextParent->name(), "TextParent");
  EXPECT_FALSE(view->poolGo->activeSelf());

  VxStoryManager& story = VxStoryManager::Instance();
  // The story manager finds the speaker through its character view and the place for the bubble
  // through its bubble view, so both must be set before CreateBubble.
  engine::GameObject& characters = engine::GameObject::Create("CharacterView");
  story.mCharacter = &characters;
  characters.AddComponent<CharacterViewLogic>().CreateCharacter(kGrandpa, {0, 0, 0}, 0, "Grandpa Oren");
  story.mBubble = go;
  story.CreateBubble(kGrandpa, "story_1_002", false, 2);
  story.CreateBubble(77, "story_1_003", true, 2);  // no such character: nothing
  // Was a record of the request; the view now shows the bubble itself.
  ASSERT_EQ(view->TextParent->childCount(), 1u);
  engine::GameObject* bubble = view->TextParent->GetChild(0);
  EXPECT_TRUE(bubble->activeSelf());
  ASSERT_NE(bubble->GetComponent<BubbleItemLogic>(), nullptr);
  // The expected text goes through the same parser as the bubble's, so the check does not depend
  // on the wording in the tables.
  EXPECT_EQ(bubble->GetComponent<BubbleItemLogic>()->bubbleText->text, StoryTools::ParseDialogText("story_1_002"));
}

// The reveal's own click area (an invisible hit image with a button) is switched off, with or without the
// flash, so a tap reaches the backdrop, whose button stays on.
TEST_F(StoryViewsTest, ThePhotoRevealsOwnClickAreaIsSwitchedOff) {
  for (bool flash : {false, true}) {
    SCOPED_TRACE(flash ? "with flash" : "without flash");
    // Created under the photo node before ShowPhoto, so it is already in place when the photo is
    // shown. A fresh one is made for each round, because the previous one has been switched off.
    engine::GameObject& area = engine::GameObject::Create("RevealClick", &dialog_->PhotoNode->transform());
    area.AddComponent<Orv::NoDrawingImage>();
    engine::Button& areaButton = area.AddComponent<engine::Button>();
    dialog_->ShowPhoto("heroine_smile", 0.6f, 0, 1, false, flash, {});
    Frames(6);
    EXPECT_FALSE(areaButton.enabled());
    // The backdrop has a button too, so switching off every button found would break closing by a
    // tap.
    engine::Button* backdrop = dialog_->photoBg->gameObject().GetComponent<engine::Button>();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_TRUE(backdrop->enabled());
    Frames(11);
    dialog_->RemovePhoto();
    Frames(5);
    // The photo node outlives the round, so the area is removed by hand and the next round again
    // has just one.
    engine::DestroyImmediate(&area);
  }
}

// The first lines of a dialog drawn at the design size: bars, the box with its name plate and typed
// line, a portrait on each side (the speaker bright, the listener dimmed) and the skip button.
TEST_F(StoryViewsTest, ADialogPausedOnALineIsOnScreen) {
  // The same size as the screen set in SetUp, so a layout unit is one pixel and the points below
  // are design coordinates.
  auto renderer = engine::SdlRenderer::Offscreen(640, 1136);
  ASSERT_NE(renderer, nullptr);
  space_.camera->clearFlags = engine::CameraClearFlags::SolidColor;
  // Green 0.62 gives about 158 of 255, above the 140 expected at the scene's pixel and well above
  // the 100 that the skip button must stay under.
  space_.camera->backgroundColor = {0.36f, 0.62f, 0.34f, 1};
  dialog_->StartDialog({});
  dialog_->CreatePortrait(kHeroine, PortraitLocation::LEFT, {});
  dialog_->CreatePortrait(kGrandpa, PortraitLocation::RIGHT, {});
  dialog_->PlayDialog(kHeroine, StoryDataManager::Instance().GetPotraitById(1), "story_1_001", -1, false, true, {});
  dialog_->ShowSkipButton(true);
  // Three seconds let the fades, slides and typing end; the WAIT state confirms that the whole
  // line is out.
  Frames(30);
  ASSERT_EQ(dialog_->GetProgress(), DialogProgress::WAIT);
  EXPECT_FALSE(dialog_->dialog_desc->text.empty());
  // Brings the layouts up to date with the last changes, so that the frame is not drawn from old
  // positions.
  engine::Canvas::ForceUpdateCanvases();
  renderer->RenderFrame();
  std::shared_ptr<engine::Texture2D> frame = renderer->CaptureFrame();
  ASSERT_NE(frame, nullptr);
  // Rows counted from the top of the screen (the frame's own rows start at the bottom).
  if (const char* out = std::getenv("YELVO_STORY_SHOT")) std::ofstream(out, std::ios::binary) << frame->EncodeToPNG();
  // Turns a row counted from the top into the frame's own: y 20 reads row 1115, and y 0 would read
  // 1135, the last one.
  auto px = [&](int x, int y) { return frame->GetPixel32(x, 1135 - y); };
  for (int y : {20, 1120}) {
    SCOPED_TRACE(y);
    EXPECT_LT(px(320, y).g, 20) << "a black bar";
  }
  const engine::Color32 box = px(50, 1010);
  EXPECT_GT(box.r, 240);
  EXPECT_GT(box.b, 200) << "the cream box";
  const engine::Color32 plate = px(320 - 95, 850);
  EXPECT_GT(plate.r, 200);
  // The box has more than 200 of blue, so a value under 120 tells the plate from the box behind
  // it.
  EXPECT_LT(plate.b, 120) << "the orange name plate over the left speaker";
  const engine::Color32 speaker = px(170, 652);
  EXPECT_GT(speaker.r, 230) << "the speaking heroine's face, bright";
  const engine::Color32 listener = px(470, 692);
  // Dimmed to half, even a full 255 comes out near 128, so 140 leaves a small margin.
  EXPECT_LT(listener.r, 140) << "the listening grandpa, dimmed";
  // More red than blue shows that the point still lies on the portrait and not on a black or grey
  // area.
  EXPECT_GT(listener.r, listener.b);
  const engine::Color32 skip = px(495, 128);
  EXPECT_LT(skip.g, 100) << "the dark skip button over the green scene";
  const engine::Color32 scene = px(320, 400);
  EXPECT_GT(scene.g, 140) << "the scene shows between the bars";
  renderer.reset();
}

}  // namespace
}  // namespace yelvo::test
