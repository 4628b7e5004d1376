// Camera curves: sampled at the story time inside their window (both ends included), only by a curve
// track, against hand-computed Hermite values; before the first key frame a curve holds its first value.
#include <nlohmann/json.hpp>

#include "engine/scene/Transform.h"
#include "story/StoryTest.h"
#include "story/engine/CinemaClipCurve.h"

namespace yelvo::test {
namespace {

class CinemaClipCurveTest : public StoryTest {
 protected:
  // Zoom keys (0, 0, out 3) and (2, 4, in 0); x from 1 to 3 and y from 10 to 20 over (1, 3), flat.
  static std::string Story(const std::string& track, float fireTime, float duration) {
    return R"({"duration": 10, "list": [{"Type": "CameraMoveGroup", "list": [{"Type": ")" + track +
           R"(", "list": [{"Type": "CinemaClipCurve", "fireTime": )" + std::to_string(fireTime) +
           R"(, "duration": )" + std::to_string(duration) + R"(, "curveData": [
             {"Type": "CameraSettingBehavior", "PropertyName": "orthographicSize", "PropertyType": 1,
              "Curve1": {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 3},
                                  {"time": 2, "value": 4, "inTangent": 0, "outTangent": 0}], "preWrapMode": 8}},
             {"Type": "Transform", "PropertyName": "localPosition", "PropertyType": 7,
              "Curve1": {"keys": [{"time": 1, "value": 1, "inTangent": 0, "outTangent": 0},
                                  {"time": 3, "value": 3, "inTangent": 0, "outTangent": 0}]},
              "Curve2": {"keys": [{"time": 1, "value": 10, "inTangent": 0, "outTangent": 0},
                                  {"time": 3, "value": 20, "inTangent": 0, "outTangent": 0}]}},
             {"Type": "Transform", "PropertyName": "", "Curve1": {"keys": [{"time": 0, "value": 99}]}},
             {"Type": "Rotation", "PropertyName": "x", "Curve1": {"keys": [{"time": 0, "value": 99}]}}]}]}]}]})";
  }
};

TEST_F(CinemaClipCurveTest, ACurveTrackSamplesTheCurvesAtTheStoryTime) {
  ASSERT_TRUE(Start(Parse(Story("CurveTrack", 0, 2))));
  struct Sample {
    float zoom;
    float x;
    float y;
  };
  // Hermite by hand: at 0.5 (s = 0.25) 0.140625·2·3 + 0.15625·4 = 1.46875; at 1.0 (s = 0.5) 0.125·2·3 + 0.5·4 = 2.75.
  // At 1.5 (s = 0.75) 0.046875·2·3 + 0.84375·4 = 3.65625. x and y hold their first values before time 1.
  const Sample expected[] = {{1.46875f, 1, 10}, {2.75f, 1, 10}, {3.65625f, 1.3125f, 11.5625f}, {4, 2, 15}};
  for (const Sample& s : expected) {
    Play(1, 0.5f);
    SCOPED_TRACE(engine_->runningTime);
    EXPECT_NEAR(camera_->cameraSize, s.zoom, 1e-5);
    EXPECT_NEAR(townCamera_->GetCameraScale(), s.zoom / 1.2f, 1e-5) << "the town camera's story zoom";
    EXPECT_NEAR(camera_->transform().position().x, s.x, 1e-5);
    EXPECT_NEAR(camera_->transform().position().y, s.y, 1e-5);
  }
  EXPECT_EQ(camera_->scaleCalls, 4);
  EXPECT_EQ(camera_->moveCalls, 4);  // the entries without a property name or of another type are inert
  Play(2, 0.5f);  // after the window the camera keeps the last values
  EXPECT_EQ(camera_->scaleCalls, 4);
  EXPECT_NEAR(camera_->cameraSize, 4, 1e-5);
}

TEST_F(CinemaClipCurveTest, TheCurvesAreNotShiftedByTheFireTime) {
  ASSERT_TRUE(Start(Parse(Story("CurveTrack", 1, 2))));
  Play(1, 0.5f);
  EXPECT_EQ(camera_->scaleCalls, 0);  // before the window
  Play(1, 0.5f);                      // 1.0: the curves' value at 1.0, not at 0
  EXPECT_NEAR(camera_->cameraSize, 2.75f, 1e-5);
}

TEST_F(CinemaClipCurveTest, ACurveOutsideACurveTrackIsNeverSampled) {
  ASSERT_TRUE(Start(Parse(Story("VxCurveTrack", 0, 2))));
  Play(6, 0.5f);
  EXPECT_EQ(camera_->scaleCalls, 0);
  EXPECT_EQ(camera_->moveCalls, 0);
}

TEST_F(CinemaClipCurveTest, TheGenericReaderGivesOneNumberAPairOrNothing) {
  ASSERT_TRUE(engine_->InitData(Parse(Story("CurveTrack", 0, 2)), true));
  auto* curve = dynamic_cast<CinemaClipCurve*>(engine_->GetTrackGroups()[0]->trackCache[0]->itemCache[0].get());
  ASSERT_NE(curve, nullptr);
  ASSERT_EQ(curve->curveData.size(), 4u);
  auto zoom = CinemaClipCurve::evaluate(curve->curveData[0], 1);
  ASSERT_TRUE(zoom);
  EXPECT_NEAR(zoom->first, 2.75f, 1e-5);
  EXPECT_FALSE(zoom->second);
  auto pair = CinemaClipCurve::evaluate(curve->curveData[1], 2);
  ASSERT_TRUE(pair && pair->second);
  EXPECT_NEAR(pair->first, 2, 1e-5);
  EXPECT_NEAR(*pair->second, 15, 1e-5);
  EXPECT_FALSE(CinemaClipCurve::evaluate(curve->curveData[2], 1));
}

}  // namespace
}  // namespace yelvo::test
