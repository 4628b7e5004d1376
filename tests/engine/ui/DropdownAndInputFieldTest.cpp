// The drop-down (caption, opened list, choosing, clamping) and the text field (focus, typed text by
// content type and limit, Backspace, Return and losing focus), from a layout and driven by taps.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Layout.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTestScene.h"

namespace {
using namespace engine;

// A drop-down at (0, 300) whose list opens below it, items 40 high from (0, 240) down; a text field
// at (0, -300).
constexpr const char* kPanel = R"({"name": "Panel", "children": [
  {"name": "Choice", "rect": {"pos": [0, 300], "size": [300, 50]},
   "components": [{"type": "Image"}, {"type": "Dropdown", "fields": {
       "template": {"ref": "Choice/Template", "comp": "RectTransform"},
       "captionText": {"ref": "Choice/Label", "comp": "Text"},
       "itemText": {"ref": "Choice/Template/Content/Item/Item Label", "comp": "Text"},
       "options": [{"text": "up"}, {"text": "down"}, {"text": "left"}]}}],
   "children": [
     {"name": "Label", "components": [{"type": "Text", "fields": {"raycastTarget": false}}]},
     {"name": "Template", "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 1], "pos": [0, 0],
                                   "size": [300, 160]},
      "components": [{"type": "Image"}],
      "children": [{"name": "Content", "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                                                 "size": [300, 160]},
                    "components": [{"type": "VerticalLayoutGroup", "fields": {"childControlHeight": false,
                                                                              "childForceExpandHeight": false}}],
                    "children": [{"name": "Item", "rect": {"size": [300, 40]},
                                  "components": [{"type": "Image"}, {"type": "Toggle"}],
                                  "children": [{"name": "Item Label",
                                                "components": [{"type": "Text", "fields": {"raycastTarget": false}}]}]}]}]}]},
  {"name": "Field", "rect": {"pos": [0, -300], "size": [300, 50]},
   "components": [{"type": "Image"}, {"type": "InputField", "fields": {
       "textComponent": {"ref": "Field/Text", "comp": "Text"},
       "placeholder": {"ref": "Field/Placeholder", "comp": "Text"}, "contentType": 2, "characterLimit": 4}}],
   "children": [
     {"name": "Text", "components": [{"type": "Text", "fields": {"raycastTarget": false}}]},
     {"name": "Placeholder", "components": [{"type": "Text", "fields": {"text": "angle", "raycastTarget": false}}]}]}]})";

// Builds the panel above under a camera canvas for each test and drives it as a user would. Tap,
// Type and Key feed input through the event system and run frames, and the tests then read the
// components and the texts they show. SetUp makes the canvas and the event system before the
// panel, then runs one frame so that the components are ready when a test starts. The members
// point into the scene and are set again by each SetUp.
class DropdownAndInputFieldTest : public yelvo::test::UiTestScene {
 protected:
  void SetUp() override {
    UiTestScene::SetUp();
    canvas = &MakeCanvas(&MakeUiCamera());
    MakeEventSystem();
    // The loaded object serves as a template; the tests work on the copy that Instantiate places
    // under the canvas.
    GameObject* t = Layout::LoadFromText(kPanel, "Test/DropdownPanel");
    ASSERT_NE(t, nullptr);
    panel = &Instantiate(*t, &canvas->transform());
    choice = panel->Find("Choice")->GetComponent<Dropdown>();
    field = panel->Find("Field")->GetComponent<InputField>();
    // A failed ASSERT in SetUp keeps the test body from running, so the tests can use both
    // pointers without checking them.
    ASSERT_TRUE(choice && field);
    Step(1, kDt);
  }
  std::string Caption() const { return panel->Find("Choice/Label")->GetComponent<Text>()->text; }
  // The text is queued first and taken up by the frame that follows; without the Step a test would
  // read the state from before the input.
  void Type(const std::string& text) {
    Input::QueueText(text);
    Step(1, kDt);
  }
  void Key(KeyCode k) {
    Input::QueueKey(k);
    Step(1, kDt);
  }
  Canvas* canvas = nullptr;
  GameObject* panel = nullptr;
  Dropdown* choice = nullptr;
  InputField* field = nullptr;
};

TEST_F(DropdownAndInputFieldTest, TheDropDownOpensItsListAndAClickedItemBecomesTheValue) {
  std::vector<int> changes;
  choice->onValueChanged.AddListener([&](int v) { changes.push_back(v); });
  EXPECT_EQ(Caption(), "up");
  EXPECT_FALSE(panel->Find("Choice/Template")->activeSelf()) << "the template stays hidden";

  Tap({0, 300});
  ASSERT_TRUE(choice->IsExpanded());
  // There is one item per option, all made from the single Item in the template.
  ASSERT_EQ(choice->shownItems().size(), 3u);
  std::vector<std::string> labels;
  for (const auto& item : choice->shownItems()) labels.push_back(item->GetComponentInChildren<Text>()->text);
  EXPECT_EQ(labels, (std::vector<std::string>{"up", "down", "left"}));
  EXPECT_TRUE(choice->shownItems()[0]->GetComponent<Toggle>()->isOn()) << "the chosen option is marked";

  Tap({0, 195});  // the second item
  EXPECT_FALSE(choice->IsExpanded());
  EXPECT_EQ(choice->value(), 1);
  EXPECT_EQ(Caption(), "down");
  // The listener hears of the choice once, with the new index.
  EXPECT_EQ(changes, std::vector<int>{1});

  // The first tap opens the list again and the second closes it. The value stays 1, so no further
  // change is reported.
  Tap({0, 300});
  Tap({0, 300});
  EXPECT_FALSE(choice->IsExpanded()) << "a second click closes the list unchosen";
  EXPECT_EQ(changes, std::vector<int>{1});
  // IsExpanded is false as soon as the list is closed, but the list object is looked for only
  // after one more frame.
  Step(1, kDt);
  EXPECT_EQ(panel->Find("Choice/Dropdown List"), nullptr) << "the closed list is gone";
}

// An index past the end falls back to the last option: 5 with two options gives 1. A negative
// index gives 0, and with no options at all the value is 0 and the caption empty.
TEST_F(DropdownAndInputFieldTest, TheDropDownsValueStaysWithinItsOptions) {
  struct Case {
    std::vector<std::string> options;
    int set;
    int value;
    const char* caption;
  };
  for (const Case& c : {Case{{"a", "b"}, 5, 1, "b"}, Case{{"a", "b"}, -2, 0, "a"}, Case{{}, 3, 0, ""}}) {
    // The three set values differ, so the number in a failure message is enough to tell the case.
    SCOPED_TRACE(c.set);
    // The panel brings three options of its own, which must go first or they would count towards
    // the range.
    choice->ClearOptions();
    choice->AddOptions(c.options);
    choice->set_value(c.set);
    EXPECT_EQ(choice->value(), c.value);
    EXPECT_EQ(Caption(), c.caption);
  }
}

TEST_F(DropdownAndInputFieldTest, TheFieldTakesTypedTextByItsContentTypeUntilReturn) {
  std::vector<std::string> changes, ends;
  field->onValueChanged.AddListener([&](std::string t) { changes.push_back(t); });
  field->onEndEdit.AddListener([&](std::string t) { ends.push_back(t); });
  const Text* placeholder = panel->Find("Field/Placeholder")->GetComponent<Text>();
  EXPECT_TRUE(placeholder->enabled());

  // This text is dropped, not kept for later: once the field has the focus, the next input gives
  // -45 without a trace of 12.
  Type("12");
  EXPECT_EQ(field->text(), "") << "nothing is typed into an unfocused field";
  Tap({0, -300});
  EXPECT_TRUE(field->isFocused());
  // The characters are filtered one by one, so the letter and the dot drop out and the digit
  // between them stays.
  Type("-4a5.");
  EXPECT_EQ(field->text(), "-45") << "an integer field takes a leading minus and digits only";
  EXPECT_FALSE(placeholder->enabled());
  // Three characters are already there, so only the 6 fits under the limit of four; the rest is
  // cut and not swapped in.
  Type("6789");
  EXPECT_EQ(field->text(), "-456") << "four characters at most";
  Key(KeyCode::Backspace);
  EXPECT_EQ(field->text(), "-45");
  Key(KeyCode::Return);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends, std::vector<std::string>{"-45"});
  // A change is reported once per typed batch, not per character, and the Return that ends the
  // edit adds none.
  EXPECT_EQ(changes, (std::vector<std::string>{"-45", "-456", "-45"}));

  Tap({0, -300});
  Tap({200, 0});  // elsewhere: the selection leaves the field
  EXPECT_FALSE(field->isFocused());
  // Losing the focus ends the edit just as Return does, so onEndEdit has now fired twice.
  EXPECT_EQ(ends.size(), 2u);
  field->set_text("");
  EXPECT_TRUE(placeholder->enabled());
}

TEST_F(DropdownAndInputFieldTest, APasswordFieldShowsOneStarPerCharacterAndKeepsTheText) {
  // The panel sets up an integer field with a limit of four; both are lifted here so that letters
  // are taken. A limit of 0 means no limit, not an empty field.
  field->contentType = InputField::ContentType::Standard;
  field->characterLimit = 0;
  field->password = true;
  Tap({0, -300});
  // In UTF-8 this text is five bytes but four characters, which is what tells the two ways of
  // counting apart.
  Type("pä5s");
  EXPECT_EQ(field->text(), "pä5s");
  EXPECT_EQ(panel->Find("Field/Text")->GetComponent<Text>()->text, "****|") << "one star per character, not per byte, then the caret";
  // Backspace takes away a whole character, so one star goes.
  Key(KeyCode::Backspace);
  EXPECT_EQ(panel->Find("Field/Text")->GetComponent<Text>()->text, "***|");
}

TEST_F(DropdownAndInputFieldTest, AFocusedFieldShowsACaretAfterItsTextAndLosesItWithTheFocus) {
  // What the field's text shows at each step: a caret "|" marks the focus, at the end where typing goes.
  field->contentType = InputField::ContentType::Standard;
  field->characterLimit = 0;
  const Text* shown = panel->Find("Field/Text")->GetComponent<Text>();
  // Inside this test the name Step means this struct and hides the fixture's method, so frames run
  // through Tap, Type and Key.
  struct Step {
    // The actions capture the fixture, which a plain function pointer could not hold.
    std::function<void()> act;
    const char* what;
    std::string expected;
    bool focused;
  };
  // The rows build on each other and cannot be reordered: each starts from the text and focus the
  // row before left behind. set_text shows at once, with the caret, though its row runs no frame.
  // The last row hides the three letters of Oak behind three stars.
  const std::vector<Step> steps = {
      {[] {}, "unfocused, empty", "", false},
      {[&] { Tap({0, -300}); }, "tapped", "|", true},
      {[&] { Type("Pip"); }, "typed", "Pip|", true},
      {[&] { Key(KeyCode::Backspace); }, "backspace", "Pi|", true},
      {[&] { Key(KeyCode::Return); }, "return ends the edit", "Pi", false},
      {[&] { Tap({0, -300}); }, "tapped again", "Pi|", true},
      {[&] { field->set_text("Oak"); }, "set while focused", "Oak|", true},
      {[&] { Tap({200, 0}); }, "tapped elsewhere", "Oak", false},
      {[&] { field->password = true; Tap({0, -300}); }, "a password field", "***|", true},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(shown->text, s.expected) << s.what;
    EXPECT_EQ(field->isFocused(), s.focused) << s.what;
  }
  // At this point the label shows stars and a caret, while text() still returns the plain value.
  EXPECT_EQ(field->text(), "Oak") << "the caret is never part of the text";
}

}  // namespace
