/*
 * Covers a set of small helpers: string splitting and digests, files and folders, property
 * setters, pointer events, delayed calls, greying and text lookup. The first three groups are
 * plain tests, while the rest run on PointerUtilitiesTest, which builds a canvas and an event
 * system. There, a test places its objects under root, steps frames or taps at a point, and reads
 * the outcome from counters, from the components or from the shared EventProbe log.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/EventPenetration.h"
#include "core/EventTriggerListener.h"
#include "core/FileExplore.h"
#include "core/NimbraTools.h"
#include "core/OrvStringExtensions.h"
#include "core/OrvTesselUIExtensions.h"
#include "core/SetPropertyUtilityExt.h"
#include "core/StringTools.h"
#include "core/Utils.h"
#include "engine/render/Material.h"
#include "engine/ui/Text.h"
#include "engine/ui/EventProbe.h"
#include "engine/ui/UiTestScene.h"

namespace yelvo::test {
namespace {

using Orv::StringTools;

// Empty pieces are skipped when splitting, and blank or absent text gives an empty list. That
// differs from a piece that is not a number, which gives no list at all and logs an error.
TEST(StringToolsTest, SplitsAndDigests) {
  EXPECT_EQ(StringTools::SplitInt("1,,2", ','), (std::vector<int>{1, 2}));
  EXPECT_EQ(StringTools::SplitInt("   ", ','), std::vector<int>{});
  EXPECT_EQ(StringTools::SplitInt(std::nullopt, ','), std::vector<int>{});
  EXPECT_EQ(StringTools::SplitFloat("0.5;;2", ';'), (std::vector<float>{0.5f, 2.0f}));
  {
    ExpectErrors errors;
    EXPECT_FALSE(StringTools::SplitInt("1,x,3", ',')) << "no partial list";
    EXPECT_EQ(errors.Count(), 1);
  }
  EXPECT_TRUE(StringTools::isNull(std::string(" \t")));
  EXPECT_FALSE(StringTools::isNull(std::string(" a")));
  EXPECT_EQ(StringTools::SplitString(",a,,b,", ','), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(StringTools::Md5(std::string()), "") << "not the digest of no bytes";
  EXPECT_EQ(StringTools::Md5(std::string("abc")), "900150983cd24fb0d6963f7d28e17f72");
  // The comparison ignores the case of the hex digits.
  EXPECT_TRUE(StringTools::VerifyMd5Hash("abc", "900150983CD24FB0D6963F7D28E17F72"));
  EXPECT_FALSE(StringTools::VerifyMd5Hash("abd", "900150983cd24fb0d6963f7d28e17f72"));
}

TEST(FileExploreTest, FilesAndFolders) {
  const std::string dir = (std::filesystem::temp_directory_path() / ("yelvo-files-" + std::to_string(::getpid()))).string();
  // Clears what an earlier process with the same id may have left behind, since the next check
  // needs the folder to be missing.
  std::filesystem::remove_all(dir);
  // A missing folder gives no value, which is not the same as the empty list of an empty folder.
  EXPECT_FALSE(Orv::FileExplore::getFiles(dir, true));
  ASSERT_TRUE(Orv::FileExplore::createDir(dir));
  ASSERT_TRUE(Orv::FileExplore::SaveFile(dir + "/a.txt", "one"));
  ASSERT_TRUE(Orv::FileExplore::SaveFile(dir + "/a.txt", "two"));
  // The second save replaced the content and did not append to it.
  EXPECT_EQ(Orv::FileExplore::ReadFile(dir + "/a.txt"), "two");
  EXPECT_FALSE(Orv::FileExplore::ReadFile(dir + "/none.txt"));
  std::filesystem::create_directories(dir + "/sub");
  ASSERT_TRUE(Orv::FileExplore::SaveFile(dir + "/sub/b.txt", "b"));
  // With true the search goes into subfolders and finds a.txt and sub/b.txt; with false it finds
  // a.txt alone.
  EXPECT_EQ(Orv::FileExplore::getFiles(dir, true)->size(), 2u);
  EXPECT_EQ(Orv::FileExplore::getFiles(dir, false)->size(), 1u);
  EXPECT_EQ(Orv::FileExplore::GetDirs(dir, false)->size(), 1u);
  // Calling createDir on an existing folder deletes what is in it, so it must not be used merely
  // to make sure that a folder exists.
  ASSERT_TRUE(Orv::FileExplore::createDir(dir));
  EXPECT_TRUE(Orv::FileExplore::isDirExist(dir));
  EXPECT_TRUE(Orv::FileExplore::getFiles(dir, true)->empty()) << "an existing folder ends up empty";
  EXPECT_TRUE(Orv::FileExplore::deleteDir(dir));
  EXPECT_FALSE(Orv::FileExplore::isDirExist(dir));
}

// The setters compare first and store only a different value. The result tells the caller whether
// anything changed, and two null pointers count as equal.
TEST(SetPropertyUtilityExtTest, StoresOnlyChanges) {
  engine::Color c{1, 0, 0, 1};
  EXPECT_FALSE(Orv::SetPropertyUtilityExt::SetColor(c, {1, 0, 0, 1}));
  EXPECT_TRUE(Orv::SetPropertyUtilityExt::SetColor(c, {1, 0, 0, 0.5f}));
  EXPECT_EQ(c.a, 0.5f);
  std::shared_ptr<int> held, none;
  auto value = std::make_shared<int>(3);
  EXPECT_FALSE(Orv::SetPropertyUtilityExt::SetClass(held, none));
  EXPECT_TRUE(Orv::SetPropertyUtilityExt::SetClass(held, value));
  EXPECT_FALSE(Orv::SetPropertyUtilityExt::SetClass(held, value));
}

class PointerUtilitiesTest : public UiTestScene {
 protected:
  void SetUp() override {
    UiTestScene::SetUp();
    // The log is shared by all probes and outlives a test, so it starts empty here.
    EventProbe::Log().clear();
    engine::Canvas& canvas = MakeCanvas(nullptr);
    MakeEventSystem();
    root = &canvas.gameObject();
  }
  // Parent for the test's images; set anew in SetUp for each test.
  engine::GameObject* root = nullptr;
};

TEST_F(PointerUtilitiesTest, APenetratingCoverPassesEachEventOnceToWhatLiesBeneath) {
  engine::Image& below = MakeImage("Below", *root, {0, 0}, {200, 200});
  below.gameObject().AddComponent<EventProbe>();
  // Made after Below and larger, so it lies on top and takes the pointer first. Cover reaches 200
  // from the centre and Below only 100, which is why a tap at 150, 150 hits the cover alone.
  engine::Image& cover = MakeImage("Cover", *root, {0, 0}, {400, 400});
  int callbacks = 0;
  auto& pass = cover.gameObject().AddComponent<Orv::EventPenetration>();
  pass.CallBack = engine::Action::Forever([&] { ++callbacks; }, "count");
  Step(1, kDt);
  Tap({0, 0});
  Tap({0, 0});
  EXPECT_EQ(EventProbe::Log(), (std::vector<std::string>{"Below:Down", "Below:Up", "Below:Click", "Below:Down",
                                                         "Below:Up", "Below:Click"}));
  // Two taps pass on six events but run the callback twice: once per tap, not per event.
  EXPECT_EQ(callbacks, 2);
  EventProbe::Log().clear();
  Tap({150, 150});  // only the cover is hit there
  EXPECT_EQ(EventProbe::Log(), (std::vector<std::string>{"Below:Down", "Below:Up", "Below:Click"}))
      << "the object that got the last passed event still gets the next ones";
}

TEST_F(PointerUtilitiesTest, TheListenerCallsOnlyTheFieldsThatAreSet) {
  engine::Image& button = MakeImage("Button", *root, {0, 0}, {200, 200});
  Orv::EventTriggerListener* listener = Orv::EventTriggerListener::Add(button.gameObject());
  // A second Add returns the listener already on the object, so handlers set earlier are kept.
  EXPECT_EQ(Orv::EventTriggerListener::Add(button.gameObject()), listener);
  int clicks = 0;
  listener->onClick = engine::Action::Forever([&] { ++clicks; }, "click");
  Step(1, kDt);
  // The tap also presses and releases the button, and the fields for those are unset, so they must
  // be passed over.
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
  int downs = 0;
  listener->onDown = engine::Action::Forever([&] { ++downs; }, "down");
  Tap({0, 0});
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(clicks, 2);
}

TEST_F(PointerUtilitiesTest, DelayedCallsDieWithTheirOwner) {
  engine::GameObject& owner = engine::GameObject::Create("Owner");
  engine::GameObject& gone = engine::GameObject::Create("Gone");
  int ran = 0, dropped = 0;
  // The call returns the id it was given, here 7, and the overload below takes a string id.
  EXPECT_EQ(Orv::NimbraTools::NimbraTimeOut(7, 0.5f, [&] { ++ran; }, owner), 7);
  Orv::NimbraTools::NimbraTimeOut(std::string("x"), 0.5f, [&] { ++dropped; }, gone);
  // The owner goes before the half second is over, so its call must be dropped.
  engine::DestroyImmediate(&gone);
  // Twenty steps of 0.05 make one second, well past the delay of 0.5.
  Step(20, 0.05f);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(dropped, 0);
  Step(20, 0.05f);
  EXPECT_EQ(ran, 1) << "once";
}

TEST_F(PointerUtilitiesTest, GreyingReachesActiveGraphicsOnly) {
  engine::GameObject& panel = MakeRect("Panel", *root, {0, 0}, {100, 100});
  engine::Image& a = MakeImage("A", panel, {0, 0}, {10, 10});
  engine::Image& b = MakeImage("B", panel, {0, 0}, {10, 10});
  // Inactive graphics are skipped, so B keeps its default material.
  b.gameObject().SetActive(false);
  auto grey = Orv::Utils::uiGreyMat();
  ASSERT_NE(grey, nullptr);
  EXPECT_EQ(Orv::Utils::uiGreyMat(), grey) << "made once";
  Orv::Utils::SetUIDrey(&panel, true, grey);
  EXPECT_EQ(a.material(), grey);
  EXPECT_FALSE(b.HasCustomMaterial());
  // Switching grey off removes the custom material altogether.
  Orv::Utils::SetUIDrey(&panel, false, grey);
  EXPECT_FALSE(a.HasCustomMaterial());
}

// With no texts loaded the key itself is the answer, and placeholders are still filled in. The
// label version returns the label it was given, so calls can be chained, and a null label comes
// back as null.
TEST_F(PointerUtilitiesTest, LanguageExtensionsAnswerTheKeyWithoutTexts) {
  EXPECT_EQ(Orv::OrvStringExtensions::Language("Hello", "en"), "Hello");
  EXPECT_EQ(Orv::OrvStringExtensions::Language("{0} and {1}", "en", {"a", "b"}), "a and b");
  engine::Text& label = MakeRect("Label", *root, {0, 0}, {10, 10}).AddComponent<engine::Text>();
  EXPECT_EQ(Orv::OrvTesselUIExtensions::Language(&label, "Hi", "en"), &label);
  EXPECT_EQ(label.text, "Hi");
  EXPECT_EQ(Orv::OrvTesselUIExtensions::Language(nullptr, "Hi", "en"), nullptr);
}

}  // namespace
}  // namespace yelvo::test
