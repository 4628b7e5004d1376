/*
 * Checks the static helpers that game code uses on scene objects: activation, layers, searching,
 * placement, tween chains, input switches, and reading fields by name from JSON or records. Most
 * tests build a small hierarchy, call one helper and read the result back from the transforms; the
 * tween tests also step the engine's clock by hand. The last tests share a fixture with a world
 * camera, a UI camera and a canvas, and check conversions between their coordinates and a capture
 * of one camera's picture. Null objects and failed lookups are expected to give null, zero or the
 * caller's default.
 */
#include <gtest/gtest.h>

#include "core/ComponentUtil.h"
#include "core/CoreTest.h"
#include "core/Display.h"
#include "core/ObjectTools.h"
#include "core/Tools.h"
#include "engine/app/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/store/Files.h"
#include "engine/ui/Canvas.h"
#include "story/VxStoryManager.h"
#include "support/UiCanvas.h"
#include "town/PolygonTouchMrg.h"
#include "ui/ViewManager.h"
#include "engine/ui/EventSystem.h"
#include "town/TouchManager.h"

namespace yelvo::test {
namespace {
using Orv::ComponentUtil;
using Orv::Tools;
using engine::GameObject;
using engine::Vector3;

class SceneUtilitiesTest : public CoreTest {};

// Holds one field each of the kinds integer, float, text and truth value, for the helpers that
// reach fields by name.
struct Row {
  int id = 0;
  float speed = 0;
  std::string name;
  bool on = false;
  YELVO_RECORD(Row, id, speed, name, on)
};

enum class MapPart { None = 0, R1 = 10 };

TEST_F(SceneUtilitiesTest, SetSelfActiveTouchesOnlyObjectsThatDiffer) {
  GameObject& go = GameObject::Create("A");
  // Counts activations, which shows whether SetSelfActive really switched the object or left it
  // alone.
  struct Probe : engine::Component {
    int enables = 0;
    void OnEnable() override { ++enables; }
  };
  Probe& probe = go.AddComponent<Probe>();
  ComponentUtil::SetSelfActive(&go, true);
  // The count of 1 comes from adding the component to an active object.
  EXPECT_EQ(probe.enables, 1) << "already active: untouched";
  ComponentUtil::SetSelfActive(&go, false);
  ComponentUtil::SetSelfActive(&go, true);
  EXPECT_EQ(probe.enables, 2);
  // The handle is taken while the object still lives; the frame stepped after Destroy lets the
  // removal happen before the handle is used.
  engine::Handle<GameObject> gone(&go);
  engine::Destroy(&go);
  Step(1);
  ComponentUtil::SetSelfActive(gone, false);  // destroyed: nothing
  ComponentUtil::SetSelfActive(static_cast<GameObject*>(nullptr), true);
}

TEST_F(SceneUtilitiesTest, ChangeLayerWalksTheHierarchyAndRefusesUnknownNames) {
  GameObject& root = GameObject::Create("Root");
  GameObject& mesh = GameObject::Create("Mesh", &root.transform());
  mesh.AddComponent<engine::MeshRenderer>();
  GameObject& deep = GameObject::Create("Deep", &mesh.transform());
  Tools::changeLayer(&root.transform(), "TownView");
  EXPECT_EQ(root.layer(), 8);
  EXPECT_EQ(deep.layer(), 8);
  // With two names the layer is chosen object by object: Mesh, which has a renderer, gets 11,
  // while Root above it and Deep below it have none and get 12.
  Tools::changeLayer(&root.transform(), "Character", "TownEffect");
  EXPECT_EQ(root.layer(), 12);
  EXPECT_EQ(mesh.layer(), 11);
  EXPECT_EQ(deep.layer(), 12);
  Orv::Display::isDebug = true;
  ExpectErrors quiet;
  Tools::changeLayer(&root.transform(), "NoSuchLayer");
  EXPECT_EQ(quiet.Count(), 1) << "logged once, for the root";
  // The refused name leaves the layer from the earlier call in place, so nothing below the root
  // was touched.
  EXPECT_EQ(mesh.layer(), 11);
}

TEST_F(SceneUtilitiesTest, FindPrefersTheParentThenAPathThenDepthFirst) {
  GameObject& root = GameObject::Create("PanelRoot");
  GameObject& a = GameObject::Create("A", &root.transform());
  GameObject& b = GameObject::Create("B", &a.transform());
  GameObject& btn = GameObject::Create("Btn", &b.transform());
  // A second "Btn", placed directly under the root and made after the deep one, so that the order
  // of the search decides which is found.
  GameObject::Create("Btn", &root.transform());
  // The last argument lets the parent itself be the answer, and there part of the name is enough.
  EXPECT_EQ(Tools::find("Root", &root, true), &root) << "a substring of the parent's name";
  EXPECT_EQ(Tools::find("A/B/Btn", &root, false), &btn);
  EXPECT_EQ(Tools::find("B", &root, false), &b);
  // A plain depth-first walk would reach A/B/Btn first; the direct child has to win over it.
  EXPECT_EQ(Tools::find("Btn", &root, false)->parent(), &root) << "a direct child first";
  EXPECT_EQ(Tools::find("Nothing", &root, true), nullptr);
}

TEST_F(SceneUtilitiesTest, RotateDiffNormalisesTheZAngle) {
  GameObject& go = GameObject::Create("Wheel");
  go.transform().set_localEulerAngles({0, 0, 270});
  // Both results fit 270 degrees being taken as -90 first: 360 + 90 = 450 one way, and -360 + 90 =
  // -270 the other way.
  EXPECT_NEAR(Tools::RotateDiffVTo360(&go.transform(), true), 450.0f, 1e-3f);
  EXPECT_NEAR(Tools::RotateDiffVTo360(&go.transform(), false), -270.0f, 1e-3f);
  EXPECT_FLOAT_EQ(Tools::RotateDiffVTo360(nullptr, true), 0.0f);
}

TEST_F(SceneUtilitiesTest, VectorsFromText) {
  struct Case {
    // Too few parts or one part that is no number give the zero vector as a whole, not a partly
    // filled one. Parts beyond the third are ignored.
    const char* text;
    Vector3 v3;
  } cases[] = {{"1,2", {}}, {"1,2,3,4", {1, 2, 3}}, {"1,x,3", {}}, {"-1.5,0,2", {-1.5f, 0, 2}}, {"", {}}};
  for (const Case& c : cases) EXPECT_EQ(Tools::GetVector3ByStr(c.text, ','), c.v3) << c.text;
  EXPECT_EQ(Tools::GetVector2ByStr("4|5", '|'), (engine::Vector2{4, 5}));
  EXPECT_EQ(Tools::GetVector2ByStr("4", '|'), (engine::Vector2{}));
}

TEST_F(SceneUtilitiesTest, PlacementHelpersAnswerTheirTransform) {
  GameObject& go = GameObject::Create("P");
  EXPECT_EQ(Tools::setLocalPosition(&go.transform(), 1, 2, 3), &go.transform());
  Tools::moveLocalPosition(&go.transform(), 1, 1, 1);
  // The move is added to the position set before: (1, 2, 3) plus (1, 1, 1) is (2, 3, 4).
  EXPECT_EQ(go.transform().localPosition(), (Vector3{2, 3, 4}));
  Tools::setScale(&go.transform(), 2, 2, 2);
  EXPECT_EQ(go.transform().localScale(), (Vector3{2, 2, 2}));
  EXPECT_EQ(Tools::movePosition(nullptr, 1, 1, 1), nullptr);
  auto* group = Tools::AddSortingGroup(&go, "Character", 7);
  // A second call reuses the group already on the object and only updates it, so the order goes
  // from 7 to 9 and no second component appears.
  EXPECT_EQ(Tools::AddSortingGroup(&go, "Character", 9), group);
  EXPECT_EQ(group->sortingOrder, 9);
}

TEST_F(SceneUtilitiesTest, ScaleChainFiresItsCallbackWhenTheLastStepBegins) {
  GameObject& go = GameObject::Create("S");
  float firedAt = -1, t = 0;
  ComponentUtil::SequenceScalAnim(&go.transform(), {{{1.2f, 1.2f, 1.2f}, 0.1f}, {{1, 1, 1}, 0.1f}},
                                  engine::Action::Forever([&] { firedAt = t; }), 2.0f);
  // Thirty steps of 0.01 s cover both tweens, 0.2 s together, with time to spare.
  for (int i = 0; i < 30; ++i) {
    Step(1, 0.01f);
    // The time moves on after the step, so a callback run inside Step notes the time at the start
    // of that frame. The tolerance of 0.015 leaves room for one such step.
    t += 0.01f;
  }
  // The first step lasts 0.1 s, so this is the moment the second one starts; a callback at the end
  // of the chain would come near 0.2.
  EXPECT_NEAR(firedAt, 0.1f, 0.015f);
  EXPECT_FLOAT_EQ(go.transform().localScale().x, 2.0f) << "steps scaled by the factor";
  ComponentUtil::SequenceScalAnim(&go.transform(), {}, {}, 1);  // nothing
}

TEST_F(SceneUtilitiesTest, MoveChainTakesOffsetsWhenRelative) {
  GameObject& go = GameObject::Create("M");
  go.transform().set_localPosition({1, 0, 0});
  ComponentUtil::SequenceMoveAnim(&go.transform(), {{{1, 0, 0}, 0.1f}, {{0, 2, 0}, 0.1f}},
                                  engine::tween::Ease::Linear, true, true, {});
  Step(30, 0.01f);
  // Each offset is added to where the previous step ended: (1, 0, 0) goes to (2, 0, 0) and then to
  // (2, 2, 0). Taken as absolute targets, the same steps would end at x = 0.
  EXPECT_NEAR(go.transform().localPosition().x, 2.0f, 1e-4f);
  EXPECT_NEAR(go.transform().localPosition().y, 2.0f, 1e-4f);
}

TEST_F(SceneUtilitiesTest, CreateSceneObjectPlacesTheCopyAtTheParentsOrigin) {
  GameObject& tpl = GameObject::Create("Tpl");
  tpl.transform().set_localPosition({5, 5, 5});
  tpl.transform().set_localScale({3, 3, 3});
  GameObject& parent = GameObject::Create("Parent");
  GameObject* copy = ComponentUtil::CreateSceneObject(tpl, &parent.transform());
  EXPECT_EQ(copy->parent(), &parent);
  // The template's own offset of 5 and scale of 3 must not carry over to the copy.
  EXPECT_EQ(copy->transform().localPosition(), (Vector3{}));
  EXPECT_EQ(copy->transform().localScale(), (Vector3{1, 1, 1}));
}

TEST_F(SceneUtilitiesTest, InputSwitches) {
  GameObject& es = GameObject::Create("EventSystem");
  auto& system = es.AddComponent<engine::EventSystem>();
  ComponentUtil::EnbaleEventSystem(false);
  EXPECT_FALSE(system.enabled());
  ComponentUtil::EnbaleEventSystem(true);
  EXPECT_TRUE(system.enabled());
  // The manager is switched off before anything here has asked for it, so the one made by this
  // call must come out disabled.
  ComponentUtil::EnableTouchManager(false);
  ASSERT_NE(TouchManager::Find(), nullptr) << "made on first access";
  EXPECT_FALSE(TouchManager::Find()->enabled());
}

TEST_F(SceneUtilitiesTest, MapPartDivisors) {
  struct Case {
    // The divisor changes at 110 and 1100, not at 100 and 1000: 109 still gives 10 and 1099 still
    // gives 100.
    int n, divisor;
  } cases[] = {{13, 10}, {109, 10}, {110, 100}, {208, 100}, {1099, 100}, {1100, 1000}};
  for (const Case& c : cases) EXPECT_EQ(ComponentUtil::GetMapPartNameBasicNum(c.n), c.divisor) << c.n;
}

TEST_F(SceneUtilitiesTest, EnumDescriptionsAreNewListsAndEmptyWithoutAny) {
  Orv::EnumDescriptions::Register(MapPart::R1, {{"R1_Part", 101}});
  auto d = ComponentUtil::GetEnumDescription(MapPart::R1);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].descripton, "R1_Part");
  EXPECT_EQ(d[0].num, 101);
  EXPECT_TRUE(ComponentUtil::GetEnumDescription(MapPart::None).empty());
  // A number that is no named member of the enum is answered like a member without descriptions,
  // with an empty list.
  EXPECT_TRUE(ComponentUtil::GetEnumDescription(static_cast<MapPart>(77)).empty());
}

TEST_F(SceneUtilitiesTest, ObjectValuesByKeyFallBackOnAnyFailure) {
  const std::string json = R"({"id":7,"speed":1.5,"name":"bee","on":true})";
  // The type of the default decides the type asked for, so 0, 0.0f and false request different
  // conversions.
  EXPECT_EQ(ComponentUtil::GetObjectValue(json, "id", 0), 7);
  EXPECT_FLOAT_EQ(ComponentUtil::GetObjectValue(json, "speed", 0.0f), 1.5f);
  EXPECT_EQ(ComponentUtil::GetObjectValue(json, "name", std::string("none")), "bee");
  EXPECT_TRUE(ComponentUtil::GetObjectValue(json, "on", false));
  EXPECT_EQ(ComponentUtil::GetObjectValue(json, "missing", -1), -1);
  EXPECT_EQ(ComponentUtil::GetObjectValue(json, "name", -1), -1) << "a value that does not convert";
  EXPECT_EQ(ComponentUtil::GetObjectValue("{broken", "id", -1), -1);
  EXPECT_EQ(ComponentUtil::GetObjectValue("", "id", -1), -1);
  Row row{3, 2.5f, "ant", false};
  // The same call also takes a record directly and finds the field by its registered name.
  EXPECT_EQ(ComponentUtil::GetObjectValue(row, "id", 0), 3);
}

TEST_F(SceneUtilitiesTest, ObjectValuesAreConvertedToTheAskedType) {
  const std::string json =
      R"({"count":"12","half":2.5,"odd":3.5,"on":true,"off":0,"speed":"1.25","flag":"True","id":7,"rate":0.5,)"
      R"("list":[1],"none":null,"big":4294967296})";
  EXPECT_EQ(ComponentUtil::GetObjectValue(json, "count", -1), 12) << "a number text";
  // Ties go to the even neighbour: 2.5 becomes 2, while 3.5 below becomes 4.
  EXPECT_EQ(ComponentUtil::GetObjectValue(json, "half", -1), 2) << "half to even";
  EXPECT_EQ(ComponentUtil::GetObjectValue(json, "odd", -1), 4);
  EXPECT_EQ(ComponentUtil::GetObjectValue(json, "on", -1), 1);
  // 4294967296 is 2 to the power of 32 and does not fit a 32-bit int, so the default comes back
  // instead of a cut-off number. With a 64-bit default the same value is returned whole.
  EXPECT_EQ(ComponentUtil::GetObjectValue(json, "big", -1), -1) << "out of range";
  EXPECT_EQ(ComponentUtil::GetObjectValue(json, "big", int64_t{-1}), int64_t{4294967296});
  EXPECT_FLOAT_EQ(ComponentUtil::GetObjectValue(json, "speed", 0.0f), 1.25f);
  EXPECT_DOUBLE_EQ(ComponentUtil::GetObjectValue(json, "id", 0.0), 7.0);
  EXPECT_FALSE(ComponentUtil::GetObjectValue(json, "off", true)) << "zero is false";
  EXPECT_TRUE(ComponentUtil::GetObjectValue(json, "rate", false));
  EXPECT_TRUE(ComponentUtil::GetObjectValue(json, "flag", false));
  // Asked twice with opposite defaults, since a single call could not tell a fallback from a real
  // conversion of "12".
  EXPECT_TRUE(ComponentUtil::GetObjectValue(json, "count", true)) << "a text that is no truth value: the default";
  EXPECT_FALSE(ComponentUtil::GetObjectValue(json, "count", false));
  EXPECT_EQ(ComponentUtil::GetObjectValue(json, "id", std::string("none")), "7");
  EXPECT_EQ(ComponentUtil::GetObjectValue(json, "half", std::string("none")), "2.5");
  // A truth value turns into text with a capital letter, the same spelling that "flag" is read
  // from above.
  EXPECT_EQ(ComponentUtil::GetObjectValue(json, "on", std::string("none")), "True");
  EXPECT_EQ(ComponentUtil::GetObjectValue(json, "list", std::string("none")), "none");
  // A key that is present but null counts as a failure too and gives the default.
  EXPECT_EQ(ComponentUtil::GetObjectValue(json, "none", 9), 9);
}

TEST_F(SceneUtilitiesTest, FieldsByName) {
  Row row{1, 0, "x", false};
  auto v = Orv::ObjectTools::GetObjectFieldValue(row, "name");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->AsString(), "x");
  EXPECT_FALSE(Orv::ObjectTools::GetObjectFieldValue(row, "nope"));
  // An integer is accepted for a float field and converted, whereas the text below is refused for
  // an integer field and leaves id at 1.
  EXPECT_TRUE(Orv::ObjectTools::SetObjectFieldValue(row, "speed", engine::EventData(4)));
  EXPECT_FLOAT_EQ(row.speed, 4.0f);
  EXPECT_FALSE(Orv::ObjectTools::SetObjectFieldValue(row, "id", engine::EventData("text")));
  EXPECT_FALSE(Orv::ObjectTools::SetObjectFieldValue(row, "nope", engine::EventData(1)));
  EXPECT_EQ(row.id, 1);
}

// A 64 x 64 screen: a world camera clearing to red, and the main canvas "Canvas" under "UICamera"
// (one canvas unit per screen pixel).
class CanvasPointsTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    engine::Screen::SetSize(64, 64);
    GameObject& w = GameObject::Create("World Camera");
    w.transform().set_position({0, 0, -10});
    world = &w.AddComponent<engine::Camera>();
    world->orthographic = true;
    // Half the height of the view in world units: two units fill the 64 pixels, which makes 32
    // pixels to a unit.
    world->orthographicSize = 1;
    world->clearFlags = engine::CameraClearFlags::SolidColor;
    world->backgroundColor = {1, 0, 0, 1};
    // The UI camera stands at x = 100, far outside the world camera's view of -1 to 1, so neither
    // camera sees the other's objects.
    ui = &CreateUiCamera(64, {100, 0, -10});
    ui->depth = 1;
    // Drawn after the world camera and clearing depth alone, it leaves the red background
    // standing.
    ui->clearFlags = engine::CameraClearFlags::Depth;
    canvas = &CreateUiCanvas(ui, {0, 0});
    // Brings the canvas layout up to date now, before a test converts points with it.
    engine::Canvas::ForceUpdateCanvases();
  }
  engine::Camera* world = nullptr;
  engine::Camera* ui = nullptr;
  engine::Canvas* canvas = nullptr;
};

TEST_F(CanvasPointsTest, ConvertUIPositionProjectsThroughBothCameras) {
  // One world unit right of the world camera's centre is three quarters across a 64-pixel screen.
  Vector3 p = Tools::ConvertUIPosition(world, {0.5f, 0, 0});
  // Half a unit at 32 pixels each is 16 pixels right of the centre, or screen x 48. The canvas
  // counts from its centre with one unit per pixel, so 16 remains.
  EXPECT_NEAR(p.x, 16.0f, 0.01f);
  EXPECT_NEAR(p.y, 0.0f, 0.01f);
  EXPECT_EQ(Tools::ConvertUIPosition(nullptr, {1, 1, 1}), (Vector3{}));
}

TEST_F(CanvasPointsTest, WorldPointToUIPointNeedsTheStoryAndTouchCamerasAndTheViewCanvas) {
  // With no cameras set the answer is the zero vector; the next check sets both cameras and still
  // gets zero, as the canvas is needed as well.
  EXPECT_EQ(ComponentUtil::WorldPointToUIPoint({0.5f, 0, 0}), (Vector3{}));
  ::VxStoryManager::Instance().mCamera = world;
  ::PolygonTouchMrg::Instance().uiCamea = ui;
  EXPECT_EQ(ComponentUtil::WorldPointToUIPoint({0.5f, 0, 0}), (Vector3{})) << "no view canvas yet";
  Orv::ViewManager::Instance().canvas = canvas;
  Vector3 p = ComponentUtil::WorldPointToUIPoint({0.5f, 0, 0});
  // The same 16 pixels from the centre, now as a world position: at one hundredth of a unit per
  // pixel they add 0.16 to the UI camera's x of 100.
  EXPECT_NEAR(p.x, 100.16f, 1e-3f) << "a world point on the canvas plane, seen by the UI camera";
  EXPECT_NEAR(p.y, 0.0f, 1e-3f);
}

TEST_F(CanvasPointsTest, CaptureScreenReadsTheCamerasPictureAndSavesIt) {
  // Held in a local until the test ends, as the capture needs a renderer to draw with.
  auto renderer = engine::SdlRenderer::Offscreen(64, 64);
  ASSERT_NE(renderer, nullptr);
  const std::string file = home_ + "-capture.png";
  auto picture = Tools::CaptureScreen(world, {0, 0, 8, 4}, file);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width, 8);
  EXPECT_EQ(picture->height, 4);
  // No object is in view, so the pixel shows the camera's solid red clear colour.
  EXPECT_EQ(picture->GetPixel32(3, 2), (engine::Color32{255, 0, 0, 255}));
  EXPECT_TRUE(engine::Files::Exists(file));
  EXPECT_EQ(world->targetTexture, nullptr) << "the camera is given back its screen";
  // The file's name puts it beside the home folder and not inside it, so the test deletes it
  // itself.
  std::remove(file.c_str());
}

}  // namespace
}  // namespace yelvo::test
