#pragma once
// What the screen tour checks on every screen it reaches, from the scene as it is drawn now:
//  - a drawn text that shows nothing (its view fills it from a text key, or it is a bare label);
//  - a text that does not fit its rectangle, measured by the engine's own text layout (lines dropped,
//    or a line wider than the rectangle where the text may not wrap), and a text whose letters a mask
//    above it cuts off (other than a scroll list's window, which cuts its rows by design);
//  - a bare text key on screen: a text showing the key it was to be looked up by, or a word that reads
//    as a text key ("Shop_Off") which no text table holds;
//  - a sprite drawn without its picture: as the renderer of the drawn frame counts them (no catalog
//    entry, no file, or a file that does not decode), else as the catalog and the files foretell;
//  - a button a tap can reach that lies off the screen, under another button, across one or so close to
//    one that the two read as one;
//  - what a least form draws in place of the real thing: the stand-in shape under a skeleton the pack
//    does not have, a bare block of colour with nothing on it, and the stand-in texts of screens still
//    to come;
//  - a word or counter its own box cuts (the box keeps "112" of "1123" and drops the rest of the word);
//  - a bar whose drawn fill differs from the "a/b" it shows beside it (drawn full at 1/10);
//  - a list or carousel that draws no cell while its rows are there to show;
//  - what follows the town on screen (its bubbles, its figures) drawn over a full-screen view;
//  - a count-down or a day count of more than a year;
//  - a plain block of colour where the layout the object came from names a picture.
// And the checks of what a player's own road meets (the first-run tour's; the screen tour's prepared
// screens do not run them yet):
//  - a button face drawn as a blank light block (nothing on it in the drawn frame), or a plain block
//    where its layout names a picture;
//  - a shop card whose items differ from its product's (an item missing, one more, another count, or
//    another item's picture);
//  - a board cell under a button of another view or of the level's own bar.
// Each finding is one line "kind | object path | detail"; the tour prefixes the screen's name.
#include <string>
#include <vector>

namespace engine {
class Graphic;
class SdlRenderer;
class Texture2D;
}

namespace yelvo::test {

struct ScreenFinding {
  std::string kind;  // "empty text", "text overflow", "text cut", "bare key", "missing picture",
                     // "button off screen", "button under button", "buttons overlap", "buttons touch",
                     // "placeholder", "word cut by its box", "bar mismatch", "empty list",
                     // "town over view", "count beyond a year", "colour for picture",
                     // "blank button face", "shop card", "board cell covered"
  std::string path;  // the object's path from its scene root
  std::string detail;
  std::string Line() const { return kind + " | " + path + " | " + detail; }
};

class ScreenChecks {
 public:
  // Every check over the scene as laid out now (the caller runs the layout pass first); `drawn`, the
  // renderer that has just drawn it, when there is one.
  static std::vector<ScreenFinding> Run(const engine::SdlRenderer* drawn = nullptr);

  static std::vector<ScreenFinding> EmptyTexts();
  static std::vector<ScreenFinding> TextOverflows();
  static std::vector<ScreenFinding> CutTexts();
  static std::vector<ScreenFinding> BareKeys();
  static std::vector<ScreenFinding> MissingPictures(const engine::SdlRenderer* drawn);
  static std::vector<ScreenFinding> ButtonPlacement();
  static std::vector<ScreenFinding> Placeholders();
  static std::vector<ScreenFinding> WordsCutByTheirBox();
  static std::vector<ScreenFinding> BarMismatches();
  static std::vector<ScreenFinding> EmptyLists();
  static std::vector<ScreenFinding> TownOverViews();
  static std::vector<ScreenFinding> CountsBeyondAYear();
  static std::vector<ScreenFinding> ColourForPictures();

  // The checks of a player's road, over the scene as laid out now; `frame`, the frame just drawn (the
  // face check needs it).
  static std::vector<ScreenFinding> RoadChecks(const engine::Texture2D* frame);
  // Whether a player sees the graphic now: active, enabled, not faded out, some of it on screen and
  // inside every mask above it.
  static bool Seen(const engine::Graphic& g);
  // The count a label shows: its digits ("x2" → 2, "+1" → 1, "1,200" → 1200); -1 without any.
  static long CountIn(const std::string& shown);
  static std::vector<ScreenFinding> BlankButtonFaces(const engine::Texture2D& frame);
  static std::vector<ScreenFinding> ShopCards();
  static std::vector<ScreenFinding> CoveredBoardCells();
};

}  // namespace yelvo::test
