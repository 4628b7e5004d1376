/*
 * Sets up a complete small UI world for each test and drives it frame by frame. A zip of test
 * layouts and silent sounds is written once per process; SetUp mounts it, registers its entries by
 * name beside the real data, then builds the canvas and starts the view manager on it. Tests
 * advance everything through Step. They observe behaviour through two records: the static Trace,
 * written by the test views, and the fixture's own `events`, filled by Listen.
 */
#include "ui/UiTest.h"

#include <cstring>
#include <filesystem>

#include "boot/res/AssetDatas.h"
#include "boot/res/AssetTableBuilder.h"
#include "boot/res/ResType.h"
#include "core/EventManager.h"
#include "core/TimeManager.h"
#include "engine/app/Application.h"
#include "ui/AudioManager.h"
#include "engine/app/Screen.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/store/Paths.h"
#include "engine/ui/CanvasScaler.h"
#include "support/UiCanvas.h"
#include "ui/GlimmerixUITools.h"
#include "ui/ViewRegistry.h"

namespace yelvo::test {

std::vector<std::string>& Trace() {
  static std::vector<std::string> trace;  // test-only recorder, cleared by the fixture
  return trace;
}

// The name is recorded before the animation starts. `onComplete` is passed on and not called here,
// so the helper decides when the opening counts as finished. The tag tells apart several pop-ups
// in one trace.
void TestPopViewLogic::EnterAnimation(engine::Action onComplete) {
  Trace().push_back(tag + ".EnterAnimation");
  Orv::GlimmerixUITools::DoEnterPopUIAnimation(panel.Get(), black.Get(), nullptr, std::move(onComplete));
}

void TestPopViewLogic::ExitAnimation(engine::Action onComplete) {
  Trace().push_back(tag + ".ExitAnimation");
  Orv::GlimmerixUITools::DoExitPopUIAnimation(panel.Get(), black.Get(), std::move(onComplete));
}

// The view index is read at the moment of the call and stored in the text, so a test can check
// what the manager reported while the view was closing.
void TestPopViewLogic::CloseCountCallBack() {
  Trace().push_back(tag + ".CloseCountCallBack(" + std::to_string(Orv::ViewManager::Instance().GetOpenViewIdx()) +
                    ")");
}

namespace {
// A silent mono 16-bit WAV of the given length (the clip length comes from its header).
std::string SilentWav(float seconds) {
  const uint32_t rate = 8000;
  const uint32_t samples = static_cast<uint32_t>(seconds * static_cast<float>(rate));
  const uint32_t data = samples * 2;
  std::string w = "RIFF";
  // Both helpers append the number in the machine's own byte order, which matches WAV on
  // little-endian hosts.
  auto u32 = [&](uint32_t v) { w.append(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { w.append(reinterpret_cast<const char*>(&v), 2); };
  // The RIFF size leaves out the first 8 bytes of the file, hence 36 for the rest of the header;
  // one second gives 16036.
  u32(36 + data);
  w += "WAVEfmt ";
  u32(16);
  // Format 1 is uncompressed PCM, followed by one channel. The byte rate and the block size below
  // both follow from 2 bytes per sample.
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  w += "data";
  u32(data);
  w.append(data, '\0');
  return w;
}

// The component type has to match a name given to RegisterTestViews, here and in the pop-up
// layout.
const char* kPlainLayout = R"({
  "name": "TestPlainView", "layer": "UI",
  "components": [{"type": "TestPlainViewLogic", "fields": {"isBackPressed": true}}],
  "children": [{"name": "Panel", "components": [{"type": "Image", "fields": {"color": "#3060A0FF"}}]}]
})";

// A phone-style pop-up: a dimmed backdrop, a panel with a title and an OK button that closes it.
const char* kPopLayout = R"({
  "name": "TestPopView", "layer": "UI",
  "components": [{"type": "TestPopViewLogic", "fields": {
    "isFullScene": false, "isPop": true, "isBackPressed": true,
    "panel": {"ref": "Panel"}, "black": {"ref": "Black"}, "okBtn": {"ref": "Panel/OkBtn", "comp": "AniButton"}}}],
  "children": [
    {"name": "Black", "components": [{"type": "Image", "fields": {"color": "#000000FF"}}]},
    {"name": "Panel",
     "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "pos": [0, 0], "size": [480, 400]},
     "components": [{"type": "Image", "fields": {"color": "#E03020FF"}}],
     "children": [
       {"name": "Title", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 80]},
        "components": [{"type": "Text", "fields": {"text": "Notice", "fontSize": 36, "alignment": 4}}]},
       {"name": "OkBtn",
        "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "pos": [0, 30], "size": [220, 80]},
        "components": [
          {"type": "Image", "fields": {"sprite": "ui_btn_round", "color": "#52B848FF"}},
          {"type": "AniButton", "fields": {"onClick": [{"target": "", "comp": "TestPopViewLogic", "method": "CloseViewAin"}]}}],
        "children": [{"name": "Label", "components": [{"type": "Text", "fields": {"text": "OK", "fontSize": 32, "alignment": 4}}]}]}
     ]}
  ]
})";

// A root without any component, so the loaded object carries no view logic.
const char* kNoViewLayout = R"({"name": "TestNoView", "layer": "UI"})";

// Not a view either: it checks that an object's curve data comes through loading, with keys rising
// from 0 to 2 over one second.
const char* kCurveLayout = R"({"name": "TestCurve", "transform": {},
  "components": [{"type": "UserCurve", "fields": {"curveName": "bounce",
    "curve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 2}]}}}]})";

std::string BundleFile() {
  // The initialiser runs on the first call only; later tests reuse the same file and path.
  static const std::string file = [] {
    // The process id keeps test processes running side by side from writing to the same file.
    std::string f = (std::filesystem::temp_directory_path() /
                     ("yelvo-ui-test-" + std::to_string(::getpid()) + ".zip"))
                        .string();
    // These paths must agree with the ones SetUp composes from the asset names, such as
    // "Prefab/Test/" + "TestCurve" + ".json".
    std::vector<std::pair<std::string, std::string>> entries = {
        {"Prefab/Test/TestPlainView.json", kPlainLayout},
        {"Prefab/Test/TestPopView.json", kPopLayout},
        {"Prefab/Test/TestNoView.json", kNoViewLayout},
        {"Prefab/Test/TestCurve.json", kCurveLayout},
        {"Audio/Test/sfx_a.wav", SilentWav(1.0f)},
        {"Audio/Test/sfx_b.wav", SilentWav(1.0f)},
        {"Audio/Test/sfx_c.wav", SilentWav(1.0f)},
        {"Audio/Test/sfx_d.wav", SilentWav(1.0f)},
        {"Audio/Test/duck.wav", SilentWav(1.0f)},
        {"Audio/Test/music_a.wav", SilentWav(4.0f)},
        {"Audio/Test/music_b.wav", SilentWav(2.0f)},
    };
    engine::Bundle::Write(f, entries);
    return f;
  }();
  return file;
}

void RegisterTestViews() {
  Orv::RegisterView<TestPlainViewLogic>("TestPlainViewLogic");
  Orv::RegisterView<TestPopViewLogic>("TestPopViewLogic");
}
}  // namespace

void UiTest::SetUp() {
  CoreTest::SetUp();
  RegisterTestViews();
  Trace().clear();
  // Fixed before the canvas is built, so layouts and pointer positions in tests can rely on a 640
  // x 1136 screen.
  engine::Screen::SetSize(640, 1136);

  // The bundle is searched before the data folder; its entries join the tables of data/.
  engine::Assets::Mount(engine::Bundle::Open(BundleFile()));
  auto built = AssetTableBuilder::BuildResourcesWrap(engine::Paths::DataDir());
  auto group = std::make_unique<AssetDataGroup>(built.table);
  for (const char* name : {"TestPlainView", "TestPopView", "TestNoView", "TestCurve"})
    group->AddAssetData(name, ResType::Internal, {}, std::string("Prefab/Test/") + name + ".json");
  for (const char* name : {"sfx_a", "sfx_b", "sfx_c", "sfx_d", "duck", "music_a", "music_b"})
    group->AddAssetData(name, ResType::Internal, {}, std::string("Audio/Test/") + name + ".wav");
  // Has to follow the last AddAssetData and come before the group is moved away on the next line.
  group->refreshDictionary();
  AssetDatas::GetInstance().AddAssetDataGroup(std::move(group));

  const UiSpace space = CreateMainUiSpace();
  uiCamera = space.camera;
  canvas = space.canvas;
  uiCamera->clearFlags = engine::CameraClearFlags::SolidColor;
  uiCamera->backgroundColor = {0.1f, 0.1f, 0.1f, 1};
  gameLayer = &engine::GameObject::Create("GameRoot");
  // Comes last because it takes both the canvas and the game layer created above.
  vm().InitViewManager(canvas, gameLayer);
}

// Runs n separate frames of dt each, so Step(4, 0.125f) is not the same as one frame of 0.5 s.
// Within a frame, timers and audio advance before the engine ticks, all by the same dt.
void UiTest::Step(int n, float dt) {
  for (int i = 0; i < n; ++i) {
    Orv::TimeManager::Instance().Update(dt);
    Orv::AudioManager::Instance().Update(dt);
    engine::Application::Get().Tick(dt);
  }
}

void UiTest::TearDown() {
  // Anything recorded during the base tear-down stays in the static list until the next SetUp
  // clears it.
  Trace().clear();
  CoreTest::TearDown();
}

// Each event is stored as its tag and data, joined by a colon. The listeners capture the fixture,
// so they must not be called after it is gone.
void UiTest::Listen(std::initializer_list<int> tags) {
  for (int tag : tags) {
    Orv::EventManager::Instance().AddEventListener(
        tag, Orv::EventListener::Forever(
                 [this](int t, const engine::EventData& d) { events.push_back(std::to_string(t) + ":" + d.ToString()); },
                 "UiTest.Listen"));
  }
}

}  // namespace yelvo::test
