// The level editor's panel over the pack's layout: opened, entered again and closed by the level
// screen's hook, each button's event and payload, the message and loading timers, the trace arrows,
// the closing game while it listens, and its letter records. Nothing in the pack opens it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "boot/res/ResMgr.h"
#include "core/CoreTest.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "core/TimeManager.h"
#include "boot/res/ResLoader.h"
#include "debug/editor/EditLetter.h"
#include "debug/editor/EditLevelEventType.h"
#include "engine/ui/Button.h"
#include "core/StaticDataManager.h"
#include "wordpuzzle/CrossTools.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/LetterBase.h"
#include "debug/editor/EditLevelViewLogic.h"
#include "debug/editor/EditParam.h"
#include "debug/editor/EditWordParam.h"
#include "debug/editor/LetterData.h"
#include "debug/editor/RotateParam.h"
#include "debug/options/DebugConsole.h"
#include "engine/app/Screen.h"
#include "engine/scene/GameObject.h"
#include "level/GameUIViewLogic.h"
#include "support/UiCanvas.h"
#include "ui/ViewData.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/LetterConfigData.h"

namespace yelvo::test {
namespace {

using Ev = EditLevelEventType;

// One recorded event. The defaulted equality compares tag and payload, so comparing two vectors
// also checks the number and order of events.
struct Raised {
  int tag;
  engine::EventData data;
  bool operator==(const Raised&) const = default;
};

// Opens the editor's panel from the pack's own layout on a test canvas and records the editor
// events it raises. Tests clear the record before the action they look at, because opening the
// panel already raises an event.
class EditLevelViewTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    engine::Screen::SetSize(640, 1136);
    ResMgr::Instance().Init();
    GameConst::InitPackConfigData();
    // The canvas has to exist before InitViewManager, which is given it as the place for views.
    space_ = CreateMainUiSpace();
    Orv::ViewManager::Instance().InitViewManager(space_.canvas, nullptr);
    // Both ends are included, so ids 1000000 to 1000037 give 38 recorders.
    for (int tag = kEditLevelEventFirst; tag <= kEditLevelEventLast; ++tag)
      Orv::EventManager::Instance().AddEventListener(
          tag, Orv::EventListener::Forever([this](int t, const engine::EventData& d) { raised.push_back({t, d}); },
                                           "EditLevelViewTest.Record"));
  }
  // Goes through the level screen's hook, as a click would, and gives the panel two steps to come
  // up. The reference is into the panel, so it must not be used once the panel has closed.
  EditLevelViewLogic& Open(int type) {
    GameUIViewLogic::ClickEditLevel(type);
    Step(2);
    engine::GameObject* panel = GameUIViewLogic::EditView.Get();
    EXPECT_NE(panel, nullptr);
    return *panel->GetComponent<EditLevelViewLogic>();
  }
  static int Tag(Ev e) { return static_cast<int>(e); }
  // Frames with the game's scheduler, which the scene entry advances in the game.
  static void Frames(int n, float dt) {
    // Both clocks get the same dt. Step alone would not advance TimeManager, and timers scheduled
    // there would stand still.
    for (int i = 0; i < n; ++i) {
      Step(1, dt);
      Orv::TimeManager::Instance().Update(dt);
    }
  }
  UiSpace space_;
  std::vector<Raised> raised;
};

TEST_F(EditLevelViewTest, TheLevelScreensHookOpensEntersAgainAndClosesThePanel) {
  // Shown first, so that finding it hidden after the panel opens proves something.
  DebugConsole::ShowPanel();
  EditLevelViewLogic& view = Open(static_cast<int>(EditLevelType::Rotate));
  engine::GameObject* panel = GameUIViewLogic::EditView.Get();
  // The type passed to the hook travels as the view's data and again as the payload of
  // EL_FillWords, here 1 for Rotate.
  EXPECT_EQ(*Orv::UnboxViewData<int>(view.viewData), 1);
  EXPECT_EQ(raised, (std::vector<Raised>{{Tag(Ev::EL_FillWords), 1}}));
  EXPECT_FALSE(DebugConsole::IsPanelShown()) << "the console steps aside";
  EXPECT_EQ(Orv::ViewManager::Instance().GetViewLogicList().back().Get(), &view);

  raised.clear();
  GameUIViewLogic::ClickEditLevel(static_cast<int>(EditLevelType::CollectItem));
  EXPECT_EQ(GameUIViewLogic::EditView.Get(), panel) << "the open panel is entered again";
  EXPECT_EQ(*Orv::UnboxViewData<int>(view.viewData), 4);
  EXPECT_EQ(raised, (std::vector<Raised>{{Tag(Ev::EL_FillWords), 4}}));

  raised.clear();
  // Type 0 closes the panel instead of entering it, and raises none of the editor's events.
  GameUIViewLogic::ClickEditLevel(0);
  Step(1);
  EXPECT_EQ(GameUIViewLogic::EditView.Get(), nullptr);
  EXPECT_TRUE(raised.empty());
  for (const auto& v : Orv::ViewManager::Instance().GetViewLogicList())
    EXPECT_EQ(dynamic_cast<EditLevelViewLogic*>(v.Get()), nullptr) << "closed at once";
  GameUIViewLogic::ClickEditLevel(0);  // nothing open: nothing happens
}

// Each button's handler raises its event with its payload; the panel's state before and after.
TEST_F(EditLevelViewTest, EachHandlerRaisesItsEventWithItsPayload) {
  // All the cases below share this one panel. Its inputs are filled once here, and the expected
  // payloads are built from the same values.
  EditLevelViewLogic& view = Open(1);
  view.WordList = {"cat", "act"};
  view.WordsDropDown->AddOptions(view.WordList);
  // Position 1 is the second word, so each payload that carries a word has "act".
  view.WordsDropDown->set_value(1);
  view.TriggerWordList = {"tac"};
  view.AngleInput->set_text("45");
  view.RotateDirToggle->set_isOn(true);
  view.MoveToggle->set_isOn(true);

  // Expected when the rotation is shown: the angle from the input and the direction toggle as
  // IsClick, without a trigger word.
  RotateParam rotate;
  rotate.Angle = 45;
  rotate.IsClick = true;
  // Copied before the trigger is set, because showing sends no trigger word and saving does.
  RotateParam rotateSaved = rotate;
  rotateSaved.TriggerValue = "tac";
  // Saving a move sends the trigger word alone, with no angle or direction.
  EditParam moveSaved;
  moveSaved.TriggerValue = "tac";
  EditWordParam word;
  word.Word = "act";
  word.IsMove = true;

  struct Case {
    const char* name;
    EditLevelType before;
    std::function<void(EditLevelViewLogic&)> act;
    std::vector<Raised> expected;
    EditLevelType after;
  };
  using T = EditLevelType;
  // Each row sets the edit type, acts, and names the events and the type afterwards. Choosing
  // rotate or move first clears the selection and then announces the type, so order counts. Saving
  // a rotation or a move returns the type to None, while showing and cancelling keep it. The
  // payloads 0 to 3 of the arrow buttons are the EditMoveDir numbers.
  const std::vector<Case> cases = {
      {"rotate", T::None, [](auto& v) { v.OnClickRotateBtn(); },
       {{Tag(Ev::EL_TileEnableSelected), {}}, {Tag(Ev::EL_SetEditType), 1}}, T::Rotate},
      {"move", T::None, [](auto& v) { v.OnClickMoveBtn(); },
       {{Tag(Ev::EL_TileEnableSelected), {}}, {Tag(Ev::EL_SetEditType), 2}}, T::Move},
      {"centre", T::Move, [](auto& v) { v.OnClickChooseCenterBtn(); }, {{Tag(Ev::EL_SelectedRotateCenter), {}}}, T::Move},
      {"up", T::Move, [](auto& v) { v.OnClickUpBtn(); }, {{Tag(Ev::EL_MoveLetters), 0}}, T::Move},
      {"down", T::Move, [](auto& v) { v.OnClickDownBtn(); }, {{Tag(Ev::EL_MoveLetters), 1}}, T::Move},
      {"left", T::Move, [](auto& v) { v.OnClickLeftBtn(); }, {{Tag(Ev::EL_MoveLetters), 2}}, T::Move},
      {"right", T::Move, [](auto& v) { v.OnClickRightBtn(); }, {{Tag(Ev::EL_MoveLetters), 3}}, T::Move},
      {"show none", T::None, [](auto& v) { v.OnClickShowBtn(); }, {}, T::None},
      {"show rotate", T::Rotate, [](auto& v) { v.OnClickShowBtn(); }, {{Tag(Ev::EL_ShowAnim), rotate.ToEventData()}},
       T::Rotate},
      {"show move", T::Move, [](auto& v) { v.OnClickShowBtn(); }, {{Tag(Ev::EL_ShowAnim), {}}}, T::Move},
      {"show many boards", T::MulLevel, [](auto& v) { v.OnClickShowBtn(); }, {}, T::MulLevel},
      {"save rotate", T::Rotate, [](auto& v) { v.OnClickSaveBtn(); }, {{Tag(Ev::EL_SaveWord), rotateSaved.ToEventData()}},
       T::None},
      {"save move", T::Move, [](auto& v) { v.OnClickSaveBtn(); }, {{Tag(Ev::EL_SaveWord), moveSaved.ToEventData()}},
       T::None},
      {"save none", T::None, [](auto& v) { v.OnClickSaveBtn(); }, {}, T::None},
      {"cancel", T::Move, [](auto& v) { v.OnClickCancelBtn(); }, {{Tag(Ev::EL_CancelEdit), {}}}, T::Move},
      {"delete all", T::Rotate, [](auto& v) { v.OnClickDeleteAll(); }, {{Tag(Ev::EL_DeleteAll), {}}}, T::Rotate},
      {"save level", T::Rotate, [](auto& v) { v.OnClickSaveLevelBtn(); }, {{Tag(Ev::EL_SaveEditLevel), {}}}, T::Rotate},
      {"clear word", T::None, [](auto& v) { v.OnClickClearWord(); }, {{Tag(Ev::EL_ClearWord), word.ToEventData()}}, T::None},
      {"show word", T::None, [](auto& v) { v.OnClickShowWordBtn(); }, {{Tag(Ev::EL_ShowWord), word.ToEventData()}}, T::None},
      {"adjust: the move toggle", T::None, [](auto& v) { v.OnClickAdjustBtn(); }, {{Tag(Ev::EL_AdjustWord), "act"}},
       T::Move},
      {"adjust: the rotate toggle wins", T::None,
       [](auto& v) {
         // MoveToggle is still on from the setup, so both toggles are on at the click and the
         // result shows which is preferred.
         v.RotateToggle->set_isOn(true);
         v.OnClickAdjustBtn();
         // Put back at once, since later rows use the same panel and expect this toggle off.
         v.RotateToggle->set_isOn(false);
       },
       {{Tag(Ev::EL_AdjustWord), "act"}}, T::Rotate},
      {"adjust: neither toggle keeps the type", T::MulLevel,
       [](auto& v) {
         // With both toggles off the word is still announced for adjusting; only the type stays as
         // it was.
         v.MoveToggle->set_isOn(false);
         v.OnClickAdjustBtn();
         v.MoveToggle->set_isOn(true);
       },
       {{Tag(Ev::EL_AdjustWord), "act"}}, T::MulLevel},
      {"trigger word", T::Rotate, [](auto& v) { v.OnClickSaveTriggerWordBtn(); }, {}, T::Rotate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view.Type = c.before;
    view.MoveTranceText->set_text("↑→");
    // The record is emptied for each row, otherwise the events of earlier rows would be compared
    // again.
    raised.clear();
    c.act(view);
    EXPECT_EQ(raised, c.expected);
    EXPECT_EQ(view.Type, c.after);
  }
  // Sends the saved parameters through the event payload and back, so a member dropped on the way
  // would be noticed.
  const RotateParam back = RotateParam::FromEventData(rotateSaved.ToEventData());
  EXPECT_EQ(back.TriggerValue, "tac");
  EXPECT_EQ(back.Angle, 45);
  EXPECT_TRUE(back.IsClick);
}

// The edge cases of the payloads: an angle that is no number, a trigger past the list, no words.
TEST_F(EditLevelViewTest, PayloadsFallBackWhenTheirInputsAreMissing) {
  EditLevelViewLogic& view = Open(1);
  // A lone minus sign is what the field holds while a negative number is being typed.
  view.AngleInput->set_text("-");
  view.Type = EditLevelType::Rotate;
  raised.clear();
  view.OnClickSaveBtn();
  ASSERT_EQ(raised.size(), 1u);
  const RotateParam saved = RotateParam::FromEventData(raised[0].data);
  EXPECT_EQ(saved.Angle, 0) << "an angle that does not parse is 0";
  // The missing word is an empty optional, which a reader of the payload can tell from an empty
  // string.
  EXPECT_FALSE(saved.TriggerValue.has_value()) << "no trigger word at the drop-down's value";

  raised.clear();
  view.OnClickClearWord();
  view.OnClickAdjustBtn();
  EXPECT_TRUE(raised.empty()) << "without words neither clears nor adjusts";
  // Unlike clearing and adjusting, showing still raises its event without words, and the payload's
  // word is then empty.
  view.OnClickShowWordBtn();
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_EQ(EditWordParam::FromEventData(raised[0].data).Word, "");
}

TEST_F(EditLevelViewTest, TheMessageLastsTwoSecondsAndTheLoadingCoverTen) {
  EditLevelViewLogic& view = Open(1);
  const engine::Text& msg = *view.MsgText.Get();
  engine::GameObject& cover = *view.Loading.Get();
  EXPECT_FALSE(cover.activeSelf());
  view.ShowMsg("first");
  // That is 1.5 seconds, so the first message is still up when the second replaces it.
  Frames(10, 0.15f);
  view.ShowMsg("second");  // a new message has its own two seconds
  // The second message is 1.8 seconds old here and the first would be 3.3, so a timer left from
  // the first would already have blanked the text.
  Frames(12, 0.15f);
  EXPECT_EQ(msg.text, "second");
  // Makes 15 frames, or 2.25 seconds, for the second message. The margin above two seconds covers
  // the first advance, which a new timer skips.
  Frames(3, 0.15f);
  EXPECT_EQ(msg.text, "");

  view.ShowLoading(engine::EventData("reading"));
  EXPECT_TRUE(cover.activeSelf());
  EXPECT_EQ(view.LoadingText->text, "reading");
  // 95 frames of 0.1 s are 9.5 seconds, just short of the ten; the next ten frames bring it to
  // 10.5 and past the limit even with the skipped first advance.
  Frames(95, 0.1f);
  EXPECT_TRUE(cover.activeSelf());
  Frames(10, 0.1f);
  EXPECT_FALSE(cover.activeSelf());
}

// The panel hears its messages and the closing game only after InitListeners, which the game never calls.
TEST_F(EditLevelViewTest, TheClosingGameClosesThePanelOnlyWhileItListens) {
  EditLevelViewLogic& view = Open(2);
  const int closeGame = static_cast<int>(CustomEvent::EventTypeVal::CLOSE_GAME);
  // Sent before InitListeners, to show that neither the closing game nor a message reaches the
  // panel yet.
  Orv::EventManager::Instance().DispatchEvent(closeGame);
  Orv::EventManager::Instance().DispatchEvent(Tag(Ev::EL_MsgAlert), engine::EventData("unheard"));
  // Gives a close the chance to take effect, so that the panel's survival means something.
  Step(1);
  ASSERT_NE(GameUIViewLogic::EditView.Get(), nullptr) << "dormant: nothing listens";
  EXPECT_EQ(view.MsgText->text, "");

  // Connects the panel's events and its buttons; everything checked from here on depends on it.
  view.InitListeners();
  Orv::EventManager::Instance().DispatchEvent(Tag(Ev::EL_MsgAlert), engine::EventData("heard"));
  EXPECT_EQ(view.MsgText->text, "heard");
  view.WordList = {"cat"};
  view.WordsDropDown->AddOptions(view.WordList);
  EXPECT_TRUE(view.FindDropDownItem("cat"));
  // Empties both the word list and the drop-down filled just above, so "cat" is found in neither.
  Orv::EventManager::Instance().DispatchEvent(Tag(Ev::EL_RefreshWords));
  EXPECT_TRUE(view.WordList.empty());
  EXPECT_FALSE(view.FindDropDownItem("cat"));
  raised.clear();
  view.RotateBtn->onClick.Invoke();
  // The two events of choosing rotate: clearing the selection, then setting the type.
  EXPECT_EQ(raised.size(), 2u) << "the buttons are bound";
  Orv::EventManager::Instance().DispatchEvent(closeGame);
  Step(1);
  EXPECT_EQ(GameUIViewLogic::EditView.Get(), nullptr);
}

TEST_F(EditLevelViewTest, TheTraceShowsEachDirectionAsAnArrow) {
  using D = EditMoveDir;
  EXPECT_EQ(EditLevelViewLogic::GetTrace({}), "");
  // One arrow for each step in order; equal neighbours such as the two Rights are not merged.
  EXPECT_EQ(EditLevelViewLogic::GetTrace({D::Up, D::Right, D::Right, D::Down, D::Left}), "↑→→↓←");
}

TEST(EditLetterDataTest, TheTraceFindsItsLoopAndGoesBackToTheSolvedCell) {
  struct Case {
    std::vector<std::pair<int, int>> steps;  // (row, column) after the start (0, 0)
    // The position in the trace of the earlier visit to the cell it ends on, or -1 when there is
    // none. The start counts as position 0. In the last case the trace is (0,0), (0,1), (1,1),
    // (1,2), (1,1): it ends on (1,1), first visited at 2.
    int loop;
  };
  for (const Case& c : {Case{{}, -1}, Case{{{0, 1}, {1, 1}}, -1}, Case{{{0, 1}, {0, 0}}, 0},
                        Case{{{0, 1}, {1, 1}, {0, 1}, {0, 0}}, 0}, Case{{{0, 1}, {1, 1}, {1, 2}, {1, 1}}, 2}}) {
    SCOPED_TRACE(c.steps.size());
    LetterData letter(0, 0, "a", {});
    for (auto [row, column] : c.steps) letter.AddTrace(row, column);
    EXPECT_EQ(letter.CheckRemoveCircleTrace(), c.loop);
  }
  engine::OrderedDict<std::string, int32_t> words;
  words["cat"] = 0;
  words["tea"] = 2;
  // The constructor takes row then column while LetterPoint takes column then row, so row 3 and
  // column 2 become LetterPoint(2, 3).
  LetterData letter(3, 2, "t", words);
  EXPECT_EQ(letter.LetterTrace, (std::vector<LetterPoint>{LetterPoint(2, 3)}));
  LetterConfigData solved;
  solved.RightColumn = 4;
  solved.RightRow = 1;
  // Adds a second point, so that ClearTrace has a step to drop and not just a start to replace.
  letter.AddTrace(3, 3);
  letter.ClearTrace(solved);
  // What remains is one point, built from the solved RightColumn and RightRow, not the cell the
  // letter was made with.
  EXPECT_EQ(letter.LetterTrace, (std::vector<LetterPoint>{LetterPoint(4, 1)}));
  // An edited position is only held until it is saved: Row stays 3 here and becomes 5 after
  // SaveEditPosition.
  letter.SetEditPosition(1, 5, 6);
  EXPECT_EQ(letter.Row, 3);
  letter.SaveEditPosition();
  EXPECT_EQ(letter.Row, 5);
  EXPECT_EQ(letter.Column, 6);

  engine::OrderedDict<std::string, int32_t> asked;
  asked["dog"] = 0;
  asked["tea"] = 0;
  asked["cat"] = 0;
  // The letter belongs to "cat" and "tea". In the asked map "dog" is passed over and "tea" comes
  // before "cat", so "tea" wins, whereas GetFirstWord follows the letter's own map and gives
  // "cat".
  EXPECT_EQ(letter.GetWord(asked), "tea") << "the asked map's order decides";
  EXPECT_EQ(letter.GetWord({}), std::nullopt);
  EXPECT_EQ(letter.GetFirstWord(), "cat");
  EXPECT_EQ(LetterData(0, 0, "x", {}).GetFirstWord(), std::nullopt);
}

// The editor's handle on a board letter: a tap reports it, the frame is red for a centre and yellow
// otherwise, a several-items mark goes after three seconds, and the glyph comes through the cell's loader.
TEST_F(EditLevelViewTest, TheEditorsLetterSelectsMarksAndShowsTheBoardsGlyph) {
  // Prepares the static data and the stage style, from which the glyph names checked at the end
  // take their colour.
  StaticDataManager::GetInstance().LoadAllStaticData();
  CrossTools::InitLetterNumberTap();
  CrossTools::InitMainColor();
  GameCsvData level;
  level.level_id = 1;
  CrossTools::InitCurStageStyle(level);
  // The expected glyph name is built from this colour, so an empty one would weaken that check.
  ASSERT_FALSE(CrossTools::GetColor().empty());
  // The cell is built by hand with the child names the handle expects. InitLetter is passed no
  // images; the asserts after it show that it picked up these two.
  engine::GameObject& cell = engine::GameObject::Create("Cell", &space_.canvas->transform(), true);
  engine::GameObject& content = engine::GameObject::Create("Content", &cell.transform(), true);
  engine::Image& glyph = engine::GameObject::Create("Letter", &content.transform(), true).AddComponent<engine::Image>();
  engine::Image& frame =
      engine::GameObject::Create("EditLetter_Selected", &cell.transform(), true).AddComponent<engine::Image>();
  EditLetter& letter = cell.AddComponent<EditLetter>();
  int taps = 0;
  // Compares addresses, so a tap counts only if the callback is handed this very letter.
  letter.InitLetter([&](EditLetter& l) { taps += &l == &letter; });
  ASSERT_EQ(letter.LetterImg.Get(), &glyph);
  ASSERT_EQ(letter.SelectedEffect.Get(), &frame);
  ASSERT_NE(glyph.gameObject().GetComponent<engine::Button>(), nullptr) << "the glyph is made tappable";
  glyph.gameObject().GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_EQ(taps, 1);

  letter.SelectedLetter(true);
  EXPECT_TRUE(frame.gameObject().activeSelf());
  EXPECT_EQ(frame.color, (engine::Color{1, 0, 0, 1}));
  letter.SelectedLetter(false);
  // Red has no green at all, so this tells the two colours apart without fixing the exact shade of
  // yellow.
  EXPECT_GT(frame.color.g, 0.8f) << "yellow";
  letter.UnSelect();
  EXPECT_FALSE(frame.gameObject().activeSelf());
  letter.MultipleItems();
  // 2.8 seconds, so the mark must still show; four more frames make 3.2 and pass the three
  // seconds.
  Frames(28, 0.1f);
  EXPECT_TRUE(frame.gameObject().activeSelf());
  Frames(4, 0.1f);
  EXPECT_FALSE(frame.gameObject().activeSelf());

  {
    ExpectErrors quiet;
    std::vector<std::string> lines;
    const uint64_t id = engine::Debug::AddListener([&](const std::string& m, const std::string&, engine::LogType) { lines.push_back(m); });
    // The cell has no LetterBase yet, so showing a letter logs this one line and goes no further.
    letter.ShowLetter("a");
    // The listener writes to a local vector, so it is removed before that vector goes out of
    // scope.
    engine::Debug::RemoveListener(id);
    EXPECT_EQ(lines, std::vector<std::string>{"LetterBase is null!!!"});
  }
  LetterBase& board = cell.AddComponent<LetterBase>();
  ResLoader loader;
  // The loader is a local that the board points to; the cell is destroyed further down, while the
  // loader still exists.
  board.resLoader = &loader;
  letter.ShowLetter("a");
  EXPECT_EQ(glyph.sprite.name(), LetterBase::GlyphName("a"));
  // The name is the stage colour, then "_en_", then the letter's number, which is 1 for a.
  EXPECT_EQ(glyph.sprite.name(), CrossTools::GetColor() + "_en_1") << "the pack's glyph of a";
  EXPECT_EQ(glyph.color, (engine::Color{1, 1, 1, 1}));

  letter.MultipleItems();
  engine::DestroyImmediate(&cell);
  // Four seconds go by, more than the mark's three, so a timer that outlived the letter would come
  // due here.
  Frames(40, 0.1f);  // its timer went with it
}

// Dormant by design: no layout of the pack binds the level screen's drop-down or opens the panel.
TEST(EditLevelDormancyTest, NoLayoutOfThePackReachesTheEditor) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(YELVO_SOURCE_DIR) + "/data/Prefab")) {
    // The editor's own layout is left out, since it is the one expected to name the editor's
    // logic.
    if (entry.path().extension() != ".json" || entry.path().stem() == "EditLevelView") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    SCOPED_TRACE(entry.path().string());
    // Searches the raw text, so a name counts wherever in the layout it stands, whether as a
    // handler, an object or a component.
    EXPECT_EQ(text.str().find("OnSelectEditLevelType"), std::string::npos);
    EXPECT_EQ(text.str().find("EditLevelDropDown"), std::string::npos);
    EXPECT_EQ(text.str().find("EditLevelViewLogic"), std::string::npos);
  }
}

}  // namespace
}  // namespace yelvo::test
