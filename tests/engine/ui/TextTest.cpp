// Text measured with DejaVu through SDL_ttf: plausible sizes, wrapping, rich-text tags kept whole.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "engine/text/Utf8.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"

namespace {
using namespace engine;

class TextTest : public yelvo::test::UiTestScene {
 protected:
  void SetUp() override {
    UiTestScene::SetUp();
    canvas = &MakeCanvas(&MakeUiCamera());
  }
  Text& MakeText(const std::string& s, int size, Vector2 box = {1000, 1000}) {
    Text& t = MakeRect("T", canvas->gameObject(), {0, 0}, box).AddComponent<Text>();
    t.text = s;
    t.fontSize = size;
    return t;
  }
  Canvas* canvas = nullptr;
};

TEST_F(TextTest, PreferredSizesArePlausible) {
  Text& t = MakeText("Hello", 20);
  float w = t.preferredWidth(), h = t.preferredHeight();
  // DejaVu Sans is about 0.55 to 0.65 em per lower-case letter; a line is about 1.16 em.
  EXPECT_GT(w, 45);
  EXPECT_LT(w, 75);
  EXPECT_GT(h, 20);
  EXPECT_LT(h, 28);
  Text& big = MakeText("Hello", 40);
  EXPECT_NEAR(big.preferredWidth() / w, 2.0f, 0.15f);
  Text& wide = MakeText("WWWWW", 20);
  Text& narrow = MakeText("iiiii", 20);
  EXPECT_GT(wide.preferredWidth(), 2 * narrow.preferredWidth());
  EXPECT_EQ(MakeText("", 20).preferredWidth(), 0.0f);
  Text& two = MakeText("Hello\nworld", 20);
  EXPECT_NEAR(two.preferredHeight(), 2 * h, 0.5f);
  EXPECT_EQ(two.lineCount(), 2);
}

TEST_F(TextTest, WrapsAtWordsToTheRectangleWidth) {
  Text& one = MakeText("aaa", 24);
  float word = one.preferredWidth();
  Text& t = MakeText("aaa aaa aaa", 24, {word * 2.5f, 500});
  EXPECT_EQ(t.lineCount(), 2);  // "aaa aaa" fits, the third word goes below
  EXPECT_NEAR(t.preferredHeight(), 2 * one.preferredHeight(), 0.5f);
  EXPECT_GT(t.preferredWidth(), word * 2.5f);  // unwrapped it would be one long line
  t.horizontalOverflow = HorizontalWrapMode::Overflow;
  EXPECT_EQ(t.lineCount(), 1);
  // A word longer than the line breaks between letters.
  Text& longWord = MakeText("abcdefghijklmnop", 24, {word, 500});
  EXPECT_GE(longWord.lineCount(), 4);
  for (const TextLine& l : longWord.GetLayout().lines) EXPECT_LE(l.width, word + 0.01f);
}

// Trailing spaces of a wrapping text take no room: "DAB" and "DAB" followed by spaces sit at the same place
// when centred or right-aligned, on the last line and before a line feed; unwrapped, the spaces count.
TEST_F(TextTest, TrailingSpacesOfAWrappingTextDoNotPushItsLinesAside) {
  for (TextAnchor anchor : {TextAnchor::MiddleCenter, TextAnchor::UpperRight}) {
    Text& bare = MakeText("DAB", 30, {480, 380});
    bare.alignment = anchor;
    const float x = bare.GetLayout().runs[0].rect.x;
    for (const char* padded : {"DAB     ", "DAB     \nDAB     "}) {
      SCOPED_TRACE(padded);
      Text& t = MakeText(padded, 30, {480, 380});
      t.alignment = anchor;
      for (const TextRun& run : t.GetLayout().runs) EXPECT_NEAR(run.rect.x, x, 0.01f);
    }
  }
  Text& unwrapped = MakeText("DAB     ", 30, {480, 380});
  unwrapped.horizontalOverflow = HorizontalWrapMode::Overflow;
  EXPECT_GT(unwrapped.GetLayout().lines[0].width, MakeText("DAB", 30).GetLayout().lines[0].width);
}

// An address longer than the line breaks after a "/" or "." of it, not in the middle of a name; between
// its parts ("/", "?", "&") rather than inside a dotted name (an app's package) when the line holds one; a
// long word without such a mark still breaks between letters.
TEST_F(TextTest, ALongAddressBreaksAfterItsSlashOrDotNotInsideAName) {
  const struct {
    const char* address;
    const char* firstLine;
    const char* roomAfter;  // what else the line has room for
  } cases[] = {{"fans.yelvo.example/our.town", "fans.yelvo.example/", "yel"},
               {"yelvo.example/privacy-and-terms", "yelvo.example/", "yel"},
               {"yelvo.example/app?id=com.tessel.yelvo", "yelvo.example/app?", "id=com.tess"},
               {"yelvo.example/app/page?id=com.tessel.yelvo", "yelvo.example/app/page?", "id=com.te"},
               {"fans.yelvo.example.our.town", "fans.yelvo.example.", "o"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    const float width = MakeText(std::string(c.firstLine) + c.roomAfter, 24).preferredWidth();
    Text& t = MakeText(c.address, 24, {width, 500});
    const TextLayout& layout = t.GetLayout();
    ASSERT_GE(layout.lines.size(), 2u);
    std::string first;
    for (int r = layout.lines[0].firstRun; r < layout.lines[0].firstRun + layout.lines[0].runCount; ++r)
      first += layout.runs[static_cast<size_t>(r)].text;
    EXPECT_EQ(first, c.firstLine);
    for (const TextLine& l : layout.lines) EXPECT_LE(l.width, width + 0.01f);
    std::string all;
    for (const TextRun& run : layout.runs) all += run.text;
    EXPECT_EQ(all, c.address) << "nothing lost at the breaks";
  }
}

// A rectangle sized to a line's own preferred width holds the line whole: the wrap does not push its last
// word down for the few units by which the words measured one by one run over the line measured whole.
TEST_F(TextTest, ALineInARectangleOfItsOwnPreferredWidthStaysWhole) {
  for (const char* s : {"Opens with the tasks of day 1", "No video right now. Try again later.", "Tap a word to see its meaning.",
                        "Finish town tasks to unlock this story.", "AVAVAV Wave To Yvonne"}) {
    for (int size : {24, 30}) {
      SCOPED_TRACE(std::string(s) + " at " + std::to_string(size));
      Text& measured = MakeText(s, size);
      Text& boxed = MakeText(s, size, {measured.preferredWidth(), 500});
      EXPECT_EQ(boxed.lineCount(), 1);
      for (const TextLine& l : boxed.GetLayout().lines) EXPECT_LE(l.width, measured.preferredWidth() + 0.01f);
    }
  }
}

TEST_F(TextTest, RichTextTagsDoNotCountAndChangeRuns) {
  Text& plain = MakeText("Hello", 20);
  Text& coloured = MakeText("<color=#ff0000>Hello</color>", 20);
  EXPECT_FLOAT_EQ(coloured.preferredWidth(), plain.preferredWidth());
  Text& sized = MakeText("a<size=40>b</size>c", 20);
  Text& same = MakeText("abc", 20);
  EXPECT_GT(sized.preferredWidth(), same.preferredWidth());
  EXPECT_GT(sized.preferredHeight(), same.preferredHeight());
  const TextLayout& l = sized.GetLayout();
  ASSERT_EQ(l.runs.size(), 3u);
  EXPECT_EQ(l.runs[1].text, "b");
  EXPECT_EQ(l.runs[1].fontSize, 40);
  const TextLayout& c = coloured.GetLayout();
  ASSERT_EQ(c.runs.size(), 1u);
  EXPECT_TRUE(c.runs[0].hasColor);
  EXPECT_EQ(c.runs[0].color, (Color{1, 0, 0, 1}));
  Text& raw = MakeText("<color=#ff0000>Hello</color>", 20);
  raw.supportRichText = false;
  EXPECT_GT(raw.preferredWidth(), 2 * plain.preferredWidth());
}

TEST_F(TextTest, TruncatesToTheHeightAndBestFitShrinks) {
  Text& probe = MakeText("x", 20);
  float line = probe.preferredHeight();
  Text& t = MakeText("one\ntwo\nthree", 20, {400, line * 1.5f});
  EXPECT_EQ(t.lineCount(), 1);
  EXPECT_TRUE(t.GetLayout().truncated);
  t.verticalOverflow = VerticalWrapMode::Overflow;
  EXPECT_EQ(t.lineCount(), 3);
  Text& fit = MakeText("A fairly long line of text", 40, {200, 60});
  fit.resizeTextForBestFit = true;
  fit.resizeTextMinSize = 8;
  fit.resizeTextMaxSize = 40;
  const TextLayout& l = fit.GetLayout();
  EXPECT_LT(l.fontSize, 40);
  EXPECT_GE(l.fontSize, 8);
  EXPECT_LE(l.height, 60.01f);
  EXPECT_FALSE(l.truncated);
}

// Found by fuzzing: "<b>x<material=" revealed whole became "<b>x<material=</b>", and the appended closing
// tag completed the stray text into a material tag (the bold never closed, "<material=" vanished).
TEST(RichTextTest, RevealedPrefixesShowTheSameTextAsTheWhole) {
  const char* texts[] = {
      "<b>x<material=",
      "<b>ab<material=cd</b>e",
      "<color=red>a<material=1</color>b",
      "a<material=x><b>b</b></material>c",
      "<size=20><<b>>x</b></size>",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    const std::string whole = RichText::StripTags(text);
    const int length = RichText::VisibleLength(text);
    for (int n = 0; n <= length; ++n) {
      SCOPED_TRACE(n);
      const std::string prefix = RichText::VisiblePrefix(text, n);
      EXPECT_EQ(RichText::StripTags(prefix), Utf8::Substring(whole, 0, static_cast<size_t>(n))) << prefix;
    }
  }
  EXPECT_EQ(RichText::VisiblePrefix("<b>x<material=", 20), "<b>x<material=</b>");
  EXPECT_EQ(RichText::StripTags("<b>x<material=</b>"), "x<material=");
}

// A text typed out shows the start of its whole layout: the shown runs are the whole runs' beginnings in
// the same places, for a centred wrapping text with tags, at a break, inside a tag and at the end.
TEST_F(TextTest, VisibleCharactersShowTheStartOfTheWholeLayout) {
  const std::string s = "Long ago, this little <color=#FF0000>island</color> was full of life and light.";
  const size_t total = 56;  // characters without tags
  Text& t = MakeText(s, 24, {300, 200});
  t.alignment = TextAnchor::MiddleCenter;
  const TextLayout whole = t.GetLayout();
  ASSERT_GE(whole.lines.size(), 2u);
  for (int visible : {0, 1, 9, 10, 22, 25, 28, 41, 45, 55, static_cast<int>(total), 500}) {
    t.visibleCharacters = visible;
    const TextLayout& shown = t.GetLayout();
    EXPECT_EQ(shown.lines.size(), whole.lines.size()) << visible;
    std::string drawn;
    for (size_t r = 0; r < shown.runs.size(); ++r) {
      ASSERT_LT(r, whole.runs.size());
      const TextRun& a = shown.runs[r];
      const TextRun& b = whole.runs[r];
      EXPECT_EQ(a.line, b.line) << visible;
      EXPECT_EQ(b.text.compare(0, a.text.size(), a.text), 0) << visible << ": '" << a.text << "'";
      EXPECT_NEAR(a.rect.x, b.rect.x, 1e-3f) << visible;
      EXPECT_NEAR(a.rect.y, b.rect.y, 1e-3f) << visible;
      EXPECT_LE(a.rect.width, b.rect.width + 1e-3f) << visible;
      drawn += a.text;
    }
    // The letters shown are the letters of the first `visible` characters.
    std::string plain;
    for (const RichTextSpan& sp : RichText::Parse(s, RichTextStyle{})) plain += sp.text;
    const std::string expected = Utf8::Substring(plain, 0, std::min<size_t>(static_cast<size_t>(visible), total));
    auto letters = [](const std::string& x) {
      std::string out;
      for (char c : x)
        if (c != ' ') out += c;
      return out;
    };
    EXPECT_EQ(letters(drawn), letters(expected)) << visible;
  }
  t.visibleCharacters = -1;
  EXPECT_EQ(t.GetLayout().runs.size(), whole.runs.size());
}

TEST_F(TextTest, AlignmentPlacesLinesInTheRectangle) {
  struct Case {
    TextAnchor anchor;
    float left;  // of the line, from the rectangle's left edge, as a share of the free width
    float top;   // of the block, from the top, as a share of the free height
  } cases[] = {{TextAnchor::UpperLeft, 0, 0},     {TextAnchor::MiddleCenter, 0.5f, 0.5f},
               {TextAnchor::LowerRight, 1, 1},    {TextAnchor::UpperCenter, 0.5f, 0}};
  for (const Case& c : cases) {
    Text& t = MakeText("Hi", 20, {300, 100});
    t.alignment = c.anchor;
    const TextLayout& l = t.GetLayout();
    ASSERT_EQ(l.lines.size(), 1u);
    Rect box = t.rectTransform()->rect();
    float freeW = box.width - l.lines[0].width, freeH = box.height - l.lines[0].height;
    EXPECT_NEAR(l.runs[0].rect.x - box.xMin(), freeW * c.left, 1e-3f);
    EXPECT_NEAR(box.yMax() - l.lines[0].top, freeH * c.top, 1e-3f);
  }
}

TEST(RichTextTest, PrefixesKeepTagsWhole) {
  struct Case {
    const char* text;
    int count;
    const char* prefix;
  } cases[] = {
      {"<color=#f00>ab</color>c", 0, ""},
      {"<color=#f00>ab</color>c", 1, "<color=#f00>a</color>"},
      {"<color=#f00>ab</color>c", 2, "<color=#f00>ab</color>"},
      {"<color=#f00>ab</color>c", 3, "<color=#f00>ab</color>c"},
      {"x<size=30><b>yz</b></size>", 2, "x<size=30><b>y</b></size>"},
      {"a</b>c", 2, "a<"},  // a closing tag with nothing open is text
      {"日本<color=red>語</color>", 3, "日本<color=red>語</color>"},
  };
  for (const Case& c : cases) EXPECT_EQ(RichText::VisiblePrefix(c.text, c.count), c.prefix) << c.text << " " << c.count;
  EXPECT_EQ(RichText::VisibleLength("<color=#f00>ab</color>c"), 3);
  EXPECT_EQ(RichText::StripTags("<b>bold</b> <i>it</i> <size=x>bad</size>"), "bold it <size=x>bad</size>");
  Color col;
  EXPECT_TRUE(RichText::ParseColor("#00ff0080", col));
  EXPECT_NEAR(col.a, 128 / 255.0f, 1e-6f);
  EXPECT_FALSE(RichText::ParseColor("#12345", col));
  EXPECT_FALSE(RichText::ParseColor("nocolour", col));
}

TEST(FontLibraryTest, MeasuresWithDejaVuWithoutAWindow) {
  int w10 = FontLibrary::MeasureWidth("Arial", 10, false, false, "Sample text");
  int w20 = FontLibrary::MeasureWidth("Arial", 20, false, false, "Sample text");
  int bold = FontLibrary::MeasureWidth("Arial", 20, true, false, "Sample text");
  EXPECT_GT(w10, 0);
  EXPECT_NEAR(static_cast<float>(w20) / static_cast<float>(w10), 2.0f, 0.2f);
  EXPECT_GT(bold, w20);
  FontLibrary::Metrics m = FontLibrary::GetMetrics("Arial", 20, false, false);
  EXPECT_GE(m.lineSkip, 22);
  EXPECT_LE(m.lineSkip, 25);
  EXPECT_NE(FontLibrary::FilePath("Arial", false, false).find("DejaVuSans.ttf"), std::string::npos);
}

TEST(FontLibraryTest, RepeatedMeasuresKeepEachStyleApartAndFollowARegisteredFile) {
  struct Ask {
    const char* font;
    int size;
    bool bold, italic;
  };
  const Ask asks[] = {{"Arial", 20, false, false}, {"Arial", 20, true, false}, {"Arial", 20, false, true},
                      {"Arial", 10, false, false}, {"Other", 20, false, false}};
  std::vector<int> first, firstSkip;
  for (const Ask& a : asks) {
    first.push_back(FontLibrary::MeasureWidth(a.font, a.size, a.bold, a.italic, "Sample text"));
    firstSkip.push_back(FontLibrary::GetMetrics(a.font, a.size, a.bold, a.italic).lineSkip);
  }
  EXPECT_NE(first[0], first[1]);
  EXPECT_NE(first[0], first[3]);
  EXPECT_NE(firstSkip[0], firstSkip[3]);
  for (int round = 0; round < 3; ++round)
    for (size_t i = std::size(asks); i-- > 0;) {
      const Ask& a = asks[i];
      EXPECT_EQ(FontLibrary::MeasureWidth(a.font, a.size, a.bold, a.italic, "Sample text"), first[i]) << i;
      EXPECT_EQ(FontLibrary::GetMetrics(a.font, a.size, a.bold, a.italic).lineSkip, firstSkip[i]) << i;
    }
  // A clock's text, new each frame, past the cache's bound: earlier measures stay right.
  for (int t = 0; t < 50100; ++t) FontLibrary::MeasureWidth("Arial", 20, false, false, "time:" + std::to_string(t));
  EXPECT_EQ(FontLibrary::MeasureWidth("Arial", 20, false, false, "Sample text"), first[0]);

  EXPECT_EQ(FontLibrary::MeasureWidth("CondensedForTest", 20, false, false, "Sample text"), first[0]);
  FontLibrary::RegisterFont("CondensedForTest", "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf");
  const int condensed = FontLibrary::MeasureWidth("CondensedForTest", 20, false, false, "Sample text");
  EXPECT_LT(condensed, first[0]);
  FontLibrary::RegisterFont("CondensedForTest", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
  EXPECT_EQ(FontLibrary::MeasureWidth("CondensedForTest", 20, false, false, "Sample text"), first[1]);
}

}  // namespace
