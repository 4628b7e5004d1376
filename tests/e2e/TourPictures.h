#pragma once
// What the tours share at each stop: the frame drawn offscreen at the design size, kept as a picture
// ($YELVO_TOUR_DIR, else the test's own home; $YELVO_TOUR_SMALL_DIR gets a copy at a third of the size),
// and the findings of ScreenChecks held against the tour's list of known ones.
#include <memory>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "e2e/ScreenChecks.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"

namespace yelvo::test {

// A finding a tour knows of and lets pass for now, with its reason. A finding matches an entry when it
// is of that kind and its line contains the entry's text, on whichever screen.
struct KnownFinding {
  const char* kind;
  const char* contains;
  const char* reason;
};

// The stop drawn offscreen at the design size (two frames, as on screen: a render texture filled by a
// camera drawn after the UI shows its picture from the frame before); null without a renderer, and
// under the sanitizers, where SDL's software renderer (not instrumented) reads unmapped memory when a
// fresh offscreen renderer draws a render texture: there the stops are checked without pictures.
std::unique_ptr<engine::SdlRenderer> DrawTourStop();
// The drawn frame as "<screen>.png" in the tour's folder (`home`/tour without $YELVO_TOUR_DIR).
void SaveTourPicture(engine::SdlRenderer& renderer, const std::string& screen, const std::string& home);
void SaveTourPicture(const engine::Texture2D& frame, const std::string& screen, const std::string& home);
// The picture at 1/`by` of its size, each pixel the mean of its square.
engine::Texture2D ReducedPicture(const engine::Texture2D& full, int by);

// The findings (screen, finding) that no known entry names, as "screen: line"; the entries that
// matched one join `met`.
std::vector<std::string> UnknownFindings(const std::vector<std::pair<std::string, ScreenFinding>>& found,
                                         std::span<const KnownFinding> known, std::set<const KnownFinding*>& met);
// Names each known entry that the whole tour met nowhere, to be taken out.
void ReportKnownNotMet(std::span<const KnownFinding> known, const std::set<const KnownFinding*>& met, const char* tour);

}  // namespace yelvo::test
