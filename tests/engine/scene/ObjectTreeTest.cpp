/*
 * Checks the object tree and the geometry that hangs on it: lookup by path, active state, sibling
 * order, re-parenting, world matrices, Euler angles and anchored rects. The fixture builds one
 * small tree with an inactive branch, and the tests walk it, switch parts on and off or hang
 * further objects on it. Positions are set through local values and read back as world values, so
 * each expected number combines the ancestors' changes. The rotation tests need no scene and work
 * on quaternions alone.
 */
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "Probe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"

using namespace engine;
using yelvo::test::EngineTest;

namespace {

class ObjectTreeTest : public EngineTest {
 protected:
  // Root ─ A ─ A1
  //      │   └ A2 (inactive) ─ Deep
  //      └ B
  void SetUp() override {
    EngineTest::SetUp();
    root = &GameObject::Create("Root");
    a = &GameObject::Create("A", &root->transform());
    GameObject::Create("A1", &a->transform());
    a2 = &GameObject::Create("A2", &a->transform());
    GameObject::Create("Deep", &a2->transform());
    GameObject::Create("B", &root->transform());
    // Done last, so that Deep keeps its own active flag and is inactive only through its parent.
    // Several tests rely on that difference.
    a2->SetActive(false);
  }
  GameObject* root = nullptr;
  GameObject* a = nullptr;
  GameObject* a2 = nullptr;
};

TEST_F(ObjectTreeTest, FindWalksPathsAmongChildrenIncludingInactive) {
  struct Case {
    const char* path;
    const char* expect;  // null: not found
  } cases[] = {
      {"A", "A"}, {"A/A1", "A1"}, {"A/A2/Deep", "Deep"}, {"B", "B"}, {"A1", nullptr}, {"A/Missing", nullptr}, {"", nullptr},
  };
  for (const Case& c : cases) {
    GameObject* g = root->Find(c.path);
    if (c.expect) {
      ASSERT_NE(g, nullptr) << c.path;
      EXPECT_EQ(g->name(), c.expect) << c.path;
    } else {
      EXPECT_EQ(g, nullptr) << c.path;
    }
  }
  // FindDeep takes a bare name and searches every level, inactive branches included.
  EXPECT_EQ(root->FindDeep("Deep")->name(), "Deep");
}

TEST_F(ObjectTreeTest, GlobalFindSeesActiveObjectsOnly) {
  EXPECT_NE(GameObject::FindGlobal("A1"), nullptr);
  EXPECT_EQ(GameObject::FindGlobal("Deep"), nullptr);  // under the inactive A2
  // The global search accepts a bare name or a path that begins at a root object.
  EXPECT_NE(GameObject::FindGlobal("Root/A/A1"), nullptr);
  EXPECT_EQ(GameObject::FindGlobal("Root/A/A2"), nullptr);
  a2->SetActive(true);
  EXPECT_NE(GameObject::FindGlobal("Deep"), nullptr);
}

TEST_F(ObjectTreeTest, ActiveInHierarchyFollowsAncestors) {
  GameObject* deep = root->Find("A/A2/Deep");
  EXPECT_TRUE(deep->activeSelf());
  EXPECT_FALSE(deep->activeInHierarchy());
  a2->SetActive(true);
  EXPECT_TRUE(deep->activeInHierarchy());
  // Switching off an ancestor changes the effective state of everything below it but leaves the
  // own flags alone, so A2 comes back active once the root does.
  root->SetActive(false);
  EXPECT_FALSE(deep->activeInHierarchy());
  EXPECT_TRUE(a2->activeSelf());
}

TEST_F(ObjectTreeTest, SiblingIndexMovesWithinParent) {
  GameObject* b = root->Find("B");
  EXPECT_EQ(b->GetSiblingIndex(), 1);
  b->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0), b);
  // Moving B to the front pushed A from place 0 to place 1.
  EXPECT_EQ(a->GetSiblingIndex(), 1);
  b->SetSiblingIndex(99);  // clamps to the last place
  EXPECT_EQ(root->GetChild(1), b);
}

TEST_F(ObjectTreeTest, SetParentKeepsWorldPositionWhenAsked) {
  GameObject& mover = GameObject::Create("Mover");
  mover.transform().set_position({5, 0, 0});
  a->transform().set_position({2, 0, 0});
  a->transform().set_localScale({2, 2, 2});
  // With true the local values are recomputed so that the world ones stay. A sits at 2 with scale
  // 2, so world 5 becomes local (5 - 2) / 2 = 1.5, and the local scale halves to keep the world
  // scale at 1.
  mover.SetParent(a, true);
  EXPECT_FLOAT_EQ(mover.transform().position().x, 5);
  EXPECT_FLOAT_EQ(mover.transform().localPosition().x, 1.5f);
  EXPECT_FLOAT_EQ(mover.transform().lossyScale().x, 1);
  GameObject& other = GameObject::Create("Other");
  other.transform().set_localPosition({1, 0, 0});
  // With false the local position is kept and the world one changes: 2 + 1 * 2 = 4.
  other.SetParent(a, false);
  EXPECT_FLOAT_EQ(other.transform().position().x, 4);
}

// World matrices are kept between changes: every kind of change, of any ancestor, shows in the next read.
TEST_F(ObjectTreeTest, AKeptWorldMatrixFollowsEveryChangeAboveIt) {
  GameObject& top = GameObject::Create("Top");
  GameObject& mid = GameObject::Create("Mid", &top.transform());
  GameObject& leaf = GameObject::Create("Leaf", &mid.transform());
  leaf.transform().set_localPosition({1, 0, 0});
  // The leaf's own origin is sent through its world matrix, so x() is its world x. It asks for the
  // matrix on each call, and a stale one would show as the previous number.
  auto x = [&] { return leaf.transform().localToWorldMatrix().MultiplyPoint({0, 0, 0}).x; };
  EXPECT_FLOAT_EQ(x(), 1);
  EXPECT_FLOAT_EQ(x(), 1) << "read twice, kept";
  top.transform().set_localPosition({10, 0, 0});
  EXPECT_FLOAT_EQ(x(), 11) << "the grandparent moved";
  mid.transform().set_localScale({3, 3, 3});
  // The leaf's local 1 is tripled by its parent and added to the grandparent's 10, giving 13.
  EXPECT_FLOAT_EQ(x(), 13) << "the parent scaled";
  mid.transform().set_localEulerAngles({0, 0, 90});
  // The offset of 3 along x now points along y, leaving the grandparent's 10. The tolerance is for
  // the rounding in a quarter turn.
  EXPECT_NEAR(x(), 10, 1e-4f) << "the parent turned";
  GameObject& other = GameObject::Create("Other");
  other.transform().set_localPosition({-5, 0, 0});
  leaf.SetParent(&other, false);
  // The local position 1 is kept and the new parent stands at -5, so the old ancestors' move,
  // scale and turn must drop out.
  EXPECT_FLOAT_EQ(x(), -4) << "moved under another parent";
  other.transform().Rotate({0, 0, 180}, engine::Space::Self);
  EXPECT_NEAR(x(), -6, 1e-4f) << "the new parent turned in place";
}

TEST_F(ObjectTreeTest, ParentingUnderOwnDescendantIsRefused) {
  yelvo::test::ExpectErrors quiet;
  // A1 is a child of A, so accepting this would close a loop in the tree. The call changes nothing
  // and logs one error.
  a->SetParent(root->Find("A/A1"));
  EXPECT_EQ(a->parent(), root);
  EXPECT_EQ(quiet.Count(), 1);
}

TEST(EulerConvention, FaceTurnedAboutYFacesPlusX) {
  // A face looking up after Euler (270, 0, 0) faces -z; a world turn of (0, -90, 0) brings it to +x.
  Quaternion q = Quaternion::Euler(270, 0, 0);
  Vector3 n = q * Vector3::up();
  EXPECT_NEAR(n.z, -1, 1e-5);
  // The factor on the right acts first: the face is tipped towards -z, then the left factor turns
  // it about the world's y axis.
  Quaternion turned = Quaternion::Euler(0, -90, 0) * q;
  Vector3 m = turned * Vector3::up();
  EXPECT_NEAR(m.x, 1, 1e-5);
  EXPECT_NEAR(m.y, 0, 1e-5);
  EXPECT_NEAR(m.z, 0, 1e-5);
}

TEST(EulerConvention, AnglesReadBackInZeroTo360) {
  struct Case {
    Vector3 in, out;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 0}},       {{-90, 0, 0}, {270, 0, 0}},  {{0, -90, 0}, {0, 270, 0}},
      {{10, 20, 30}, {10, 20, 30}}, {{0, 0, -45}, {0, 0, 315}},  {{30, 400, 0}, {30, 40, 0}},
  };
  for (const Case& c : cases) {
    // Angles are compared after a trip through a quaternion, which does not remember full turns:
    // 400 comes back as 40, and -90 as 270.
    Vector3 e = Quaternion::Euler(c.in).eulerAngles();
    EXPECT_NEAR(e.x, c.out.x, 1e-3) << c.in.x << "," << c.in.y << "," << c.in.z;
    EXPECT_NEAR(e.y, c.out.y, 1e-3) << c.in.x << "," << c.in.y << "," << c.in.z;
    EXPECT_NEAR(e.z, c.out.z, 1e-3) << c.in.x << "," << c.in.y << "," << c.in.z;
  }
  // z is applied first, then x, then y.
  Vector3 v = Quaternion::Euler(90, 90, 0) * Vector3{0, 0, 1};
  // Turning about x first takes +z to -y, which the turn about y leaves alone. In the other order
  // +z would go to +x and y would be 0.
  EXPECT_NEAR(v.y, -1, 1e-5);
  Vector3 w = Quaternion::Euler(0, 90, 90) * Vector3{1, 0, 0};
  // Turning about z first takes +x to +y, which the turn about y then leaves alone. In the other
  // order y would be 0.
  EXPECT_NEAR(w.y, 1, 1e-5);
}

TEST_F(ObjectTreeTest, RectTransformPlacesByAnchorsAndPivot) {
  GameObject& canvas = GameObject::Create("Canvas", nullptr, true);
  canvas.rectTransform()->set_sizeDelta({640, 1136});
  struct Case {
    Vector2 aMin, aMax, pivot, pos, size;
    // The rect is measured from the pivot, the local position from the parent's pivot. For the
    // top-left case the corner lies at (-320, 568), and the offset (20, -20) gives (-300, 548);
    // the rect's y is -100 because it hangs below its pivot.
    Rect rect;
    Vector3 local;
  } cases[] = {
      // centred 100x50
      {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}, {0, 0, 0}},
      // stretched full with 10 px insets
      {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -20}, {-310, -558, 620, 1116}, {0, 0, 0}},
      // top-left corner, pivot at its top-left, 20 px in
      {{0, 1}, {0, 1}, {0, 1}, {20, -20}, {100, 100}, {0, -100, 100, 100}, {-300, 548, 0}},
      // bottom strip
      {{0, 0}, {1, 0}, {.5f, 0}, {0, 10}, {0, 80}, {-320, 0, 640, 80}, {0, -558, 0}},
  };
  for (const Case& c : cases) {
    GameObject& g = GameObject::Create("R", &canvas.transform(), true);
    RectTransform& rt = *g.rectTransform();
    rt.set_anchorMin(c.aMin);
    rt.set_anchorMax(c.aMax);
    rt.set_pivot(c.pivot);
    rt.set_anchoredPosition(c.pos);
    rt.set_sizeDelta(c.size);
    EXPECT_EQ(rt.rect(), c.rect);
    EXPECT_EQ(rt.localPosition(), c.local);
    // Writing the local position back gives the same anchored position.
    rt.set_localPosition(rt.localPosition());
    EXPECT_EQ(rt.anchoredPosition(), c.pos);
  }
}

TEST_F(ObjectTreeTest, SizeWithCurrentAnchorsAccountsForStretch) {
  GameObject& canvas = GameObject::Create("Canvas", nullptr, true);
  canvas.rectTransform()->set_sizeDelta({640, 1136});
  GameObject& g = GameObject::Create("R", &canvas.transform(), true);
  RectTransform& rt = *g.rectTransform();
  rt.set_anchorMin({0, 0});
  rt.set_anchorMax({1, 0.5f});
  // The size delta is what remains after the anchored span is taken off. The anchors cover 640 by
  // 568 of the canvas, so asking for 600 by 500 stores -40 and -68.
  rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 600);
  rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 500);
  EXPECT_EQ(rt.sizeDelta(), (Vector2{-40, -68}));
  EXPECT_EQ(rt.rect().size(), (Vector2{600, 500}));
}

}  // namespace

namespace {
TEST_F(ObjectTreeTest, ComponentLooksUpSiblingsChildrenAndParents) {
  GameObject* deep = root->Find("A/A2/Deep");
  auto& top = root->AddComponent<yelvo::test::Probe>();
  auto& low = deep->AddComponent<yelvo::test::Probe>();
  // The upward search starts with the component's own object, so low finds itself. A has no probe
  // of its own, so the next line goes on to the root.
  EXPECT_EQ(low.GetComponentInParent<yelvo::test::Probe>(), &low);
  EXPECT_EQ(a->transform().GetComponentInParent<yelvo::test::Probe>(), &top);
  EXPECT_EQ(a->transform().GetComponentInChildren<yelvo::test::Probe>(), nullptr) << "Deep is inactive";
  EXPECT_EQ(a->transform().GetComponentInChildren<yelvo::test::Probe>(true), &low);
  EXPECT_EQ(top.GetComponent<Transform>(), &root->transform());
}
}  // namespace
