/*
 * Checks that a layout written as JSON text becomes a template tree, and that copies of it are
 * wired to their own parts. The text goes through the loader, which gives back a template even
 * when parts of it are faulty and keeps the error messages under the layout's name. Instantiating
 * the template gives the objects on which references, rects and method bindings are then examined.
 * Probe is the component the texts name, so it has to be registered before any of them is loaded.
 * The last test loads by path through a replaceable text source and a cache, both shared by the
 * whole program, and puts them back when done.
 */
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "Probe.h"
#include "engine/scene/Layout.h"
#include "engine/scene/RectTransform.h"

using namespace engine;
using yelvo::test::EngineTest;
using yelvo::test::Probe;

namespace {

// The references on the root name objects declared further down, by path from the root. The two
// onPoke entries differ on purpose: PokeWith has no "arg" and receives what the caller passes,
// while SetActive has a fixed false. Btn starts inactive, so lookups and calls must reach inactive
// objects too.
constexpr const char* kPanel = R"({
  "name": "Panel",
  "layer": 5,
  "components": [{"type": "Probe", "fields": {
      "label": "root",
      "other": {"ref": "Box/Btn"},
      "peer": {"ref": "Box/Btn", "comp": "Probe"},
      "marks": [{"ref": "Box"}, {"ref": "Box/Btn"}],
      "onPoke": [{"target": "Box/Btn", "comp": "Probe", "method": "PokeWith"},
                 {"target": "Box", "method": "SetActive", "arg": false}]}}],
  "children": [
    {"name": "Box", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 120], "pos": [0, 10]},
     "children": [
       {"name": "Btn", "active": false, "rect": {"size": [200, 80]},
        "components": [{"type": "Probe", "fields": {"label": "btn", "hits": 3}}]}]}
  ]
})";

class LayoutTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    yelvo::test::RegisterProbe();
  }
};

TEST_F(LayoutTest, ReferencesLandInTheCopy) {
  GameObject* tpl = Layout::LoadFromText(kPanel, "Test/Panel");
  ASSERT_NE(tpl, nullptr);
  EXPECT_TRUE(Layout::ErrorsOf("Test/Panel").empty());
  // Two copies are made because a reference still pointing into the template, or into the other
  // copy, would look right by name and show only when pointers are compared.
  GameObject& a = Instantiate(*tpl);
  GameObject& b = Instantiate(*tpl);
  for (GameObject* copy : {&a, &b}) {
    Probe* p = copy->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    GameObject* btn = copy->Find("Box/Btn");
    ASSERT_NE(btn, nullptr);
    EXPECT_EQ(p->label, "root");
    EXPECT_EQ(p->other.Get(), btn);
    EXPECT_EQ(p->peer.Get(), btn->GetComponent<Probe>());
    ASSERT_EQ(p->marks.size(), 2u);
    // The same kind of "ref" entry gives a transform here and a game object in other: the type of
    // the field decides what the path resolves to.
    EXPECT_EQ(p->marks[0].Get(), &copy->Find("Box")->transform());
    EXPECT_EQ(btn->GetComponent<Probe>()->hits, 3);
    EXPECT_FALSE(btn->activeSelf());
    EXPECT_EQ(copy->layer(), 5);
  }
  EXPECT_NE(a.GetComponent<Probe>()->other.Get(), b.GetComponent<Probe>()->other.Get());
}

TEST_F(LayoutTest, RectsAndMethodBindingsApply) {
  GameObject* tpl = Layout::LoadFromText(kPanel, "Test/Panel");
  GameObject& copy = Instantiate(*tpl);
  copy.rectTransform()->Stretch();  // stretch-full is also the default for a root without a rect
  RectTransform* box = copy.Find("Box")->rectTransform();
  EXPECT_EQ(box->anchorMax(), (Vector2{1, 0}));
  EXPECT_EQ(box->sizeDelta(), (Vector2{0, 120}));
  EXPECT_EQ(box->anchoredPosition(), (Vector2{0, 10}));
  // Fire passes 7. PokeWith adds it to the 3 hits from the layout, giving 10, though Btn is
  // inactive, and SetActive ignores it in favour of its fixed false.
  copy.GetComponent<Probe>()->Fire();
  EXPECT_EQ(copy.Find("Box/Btn")->GetComponent<Probe>()->hits, 10) << "dynamic argument 7 added to 3";
  EXPECT_FALSE(copy.Find("Box")->activeSelf()) << "fixed argument false";
}

TEST_F(LayoutTest, ErrorsNameTheLayoutAndPathAndTheRestStillLoads) {
  struct Case {
    const char* text;
    const char* mustMention;
  } cases[] = {
      {R"({"name":"R","components":[{"type":"Nope"}]})", "unknown component type 'Nope' at R"},
      {R"({"name":"R","components":[{"type":"Probe","fields":{"bogus":1}}]})", "unknown field 'bogus'"},
      {R"({"name":"R","components":[{"type":"Probe","fields":{"hits":"x"}}]})", "wrong kind"},
      {R"({"name":"R","components":[{"type":"Probe","fields":{"other":{"ref":"Gone"}}}]})", "missing object 'Gone'"},
      {R"({"name":"R","components":[{"type":"Probe","fields":{"onPoke":[{"target":"","comp":"Probe","method":"Nah"}]}}]})",
       "unknown method Probe.Nah"},
      {R"({"name":"R","children":[{"name":"C","colour":1}]})", "unknown key 'colour' at R/C"},
      {R"([1,2)", "not a valid layout"},
  };
  for (const Case& c : cases) {
    yelvo::test::ExpectErrors quiet;
    GameObject* g = Layout::LoadFromText(c.text, "Bad/One");
    // Every case loads under the same name, yet the first message must belong to the current text,
    // so a new load replaces the errors of the one before.
    const auto& errs = Layout::ErrorsOf("Bad/One");
    ASSERT_FALSE(errs.empty()) << c.text;
    EXPECT_NE(errs[0].find("Layout 'Bad/One'"), std::string::npos) << errs[0];
    EXPECT_NE(errs[0].find(c.mustMention), std::string::npos) << errs[0];
    // Text that cannot be parsed is the one case with no demand on the returned pointer; the
    // others must still give a tree. The std::string makes this a comparison of characters rather
    // than of pointers.
    if (std::string(c.mustMention) != "not a valid layout") {
      EXPECT_NE(g, nullptr) << c.text;
    }
  }
}

TEST_F(LayoutTest, LoadByPathIsCachedAndNestedLayoutsCopyIn) {
  std::map<std::string, std::string> files = {
      {"Prefab/Inner", R"({"name":"Inner","components":[{"type":"Probe","fields":{"label":"inner"}}]})"},
      {"Prefab/Outer", R"({"name":"Outer","children":[{"layout":"Prefab/Inner","name":"Slot"}],
        "components":[{"type":"Probe","fields":{"peer":{"ref":"Slot","comp":"Probe"}}}]})"},
  };
  int reads = 0;
  // The source captures local variables by reference, so it must be taken out again before this
  // test returns. Returning false tells the loader that there is no such layout.
  Layout::SetTextSource([&](const std::string& p, std::string& out) {
    ++reads;
    auto it = files.find(p);
    if (it == files.end()) return false;
    out = it->second;
    return true;
  });
  GameObject* outer = Layout::Instantiate("Prefab/Outer");
  ASSERT_NE(outer, nullptr);
  // The nested entry's own name, Slot, replaces the Inner of the layout it copies in.
  GameObject* slot = outer->Find("Slot");
  ASSERT_NE(slot, nullptr);
  // The outer layout's reference reaches a component that came with the nested one, so nested
  // layouts are in place before references are resolved.
  EXPECT_EQ(outer->GetComponent<Probe>()->peer.Get(), slot->GetComponent<Probe>());
  EXPECT_EQ(slot->GetComponent<Probe>()->label, "inner");
  int before = reads;
  Layout::Instantiate("Prefab/Outer");
  EXPECT_EQ(reads, before) << "second instantiation uses the cached template";
  yelvo::test::ExpectErrors quiet;
  EXPECT_EQ(Layout::Instantiate("Prefab/Missing"), nullptr);
  EXPECT_EQ(quiet.Count(), 1);
  // Both calls undo program-wide state: the source refers to this test's locals, and the cache
  // holds templates built from its texts.
  Layout::SetTextSource(nullptr);
  Layout::ClearCache();
}

}  // namespace
