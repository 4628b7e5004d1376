/*
 * Turns a tour stop into a PNG and sorts the findings gathered on the way. A renderer from
 * DrawTourStop goes to SaveTourPicture, which captures its frame and writes it in full, plus a
 * reduced copy when a folder for that is set. Separately, UnknownFindings fills a set of matched
 * entries that ReportKnownNotMet reads once the tour is over.
 */
#include "e2e/TourPictures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/store/Files.h"

namespace yelvo::test {

std::unique_ptr<engine::SdlRenderer> DrawTourStop() {
#if defined(__SANITIZE_ADDRESS__)
  return nullptr;
#else
  auto renderer = engine::SdlRenderer::Offscreen(640, 1136);
  if (!renderer) return nullptr;
  renderer->RenderFrame();
  renderer->RenderFrame();
  return renderer;
#endif
}

void SaveTourPicture(engine::SdlRenderer& renderer, const std::string& screen, const std::string& home) {
  // With no captured frame nothing is written and the test does not fail here.
  if (std::shared_ptr<engine::Texture2D> frame = renderer.CaptureFrame()) SaveTourPicture(*frame, screen, home);
}

void SaveTourPicture(const engine::Texture2D& frame, const std::string& screen, const std::string& home) {
  const char* dir = std::getenv("YELVO_TOUR_DIR");
  // A variable set to an empty string counts as unset.
  const std::filesystem::path folder = dir && *dir ? std::filesystem::path(dir) : std::filesystem::path(home) / "tour";
  std::filesystem::create_directories(folder);
  // A failed write ends only this function, before the small copy; the calling test runs on.
  ASSERT_TRUE(engine::Files::WriteAllBytes((folder / (screen + ".png")).string(), frame.EncodeToPNG()));
  if (const char* small = std::getenv("YELVO_TOUR_SMALL_DIR"); small && *small) {
    std::filesystem::create_directories(small);
    engine::Files::WriteAllBytes((std::filesystem::path(small) / (screen + ".png")).string(), ReducedPicture(frame, 3).EncodeToPNG());
  }
}

engine::Texture2D ReducedPicture(const engine::Texture2D& full, int by) {
  // Whole squares only, `by` at least 1: 640x1136 by 3 gives 213x378, dropping the last column and
  // the last two rows.
  const int w = full.width / by, h = full.height / by;
  engine::Texture2D out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int sum[4] = {0, 0, 0, 0};
      for (int dy = 0; dy < by; ++dy)
        for (int dx = 0; dx < by; ++dx) {
          const engine::Color32 c = full.GetPixel32(x * by + dx, y * by + dy);
          sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, sum[3] += c.a;
        }
      // The mean rounds down and stays within a byte: for 3, at most 9 * 255 / 9 = 255.
      const int n = by * by;
      out.SetPixel(x, y, engine::Color32{static_cast<uint8_t>(sum[0] / n), static_cast<uint8_t>(sum[1] / n),
                                         static_cast<uint8_t>(sum[2] / n), static_cast<uint8_t>(sum[3] / n)});
    }
  return out;
}

std::vector<std::string> UnknownFindings(const std::vector<std::pair<std::string, ScreenFinding>>& found,
                                         std::span<const KnownFinding> known, std::set<const KnownFinding*>& met) {
  std::vector<std::string> out;
  for (const auto& [screen, f] : found) {
    const KnownFinding* match = nullptr;
    // No early exit: when several entries fit, the last one in the list is the match and alone
    // joins `met`.
    for (const KnownFinding& k : known)
      if (f.kind == k.kind && f.Line().find(k.contains) != std::string::npos) match = &k;
    if (match) met.insert(match);
    else out.push_back(screen + ": " + f.Line());
  }
  return out;
}

// Entries are compared by address, so `known` must be the same array UnknownFindings was given,
// not a copy. Leftovers are only printed, never failed.
void ReportKnownNotMet(std::span<const KnownFinding> known, const std::set<const KnownFinding*>& met, const char* tour) {
  for (const KnownFinding& k : known)
    if (!met.count(&k))
      std::printf("%s: the known finding \"%s | %s\" (%s) no longer shows; take it out of the list\n", tour, k.kind, k.contains,
                  k.reason);
}

}  // namespace yelvo::test
