// The dictionary: chip rows, the lookup address, the reply, the markup stripping, the cache and a
// look-up against the stand-in server.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "core/CallTrace.h"
#include "core/ObjectManager.h"
#include "player/GameDataModel.h"
#include "engine/app/Settings.h"
#include "engine/net/Net.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "results/ResultsTest.h"
#include "results/WordDictionaryItem.h"
#include "results/WordDictionaryViewLogic.h"
#include "results/WordSearchViewLogic.h"
#include "engine/text/Utf8.h"
#include "support/GameServerProcess.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace yelvo::test {
namespace {

using Search = WordSearchViewLogic;

TEST(WordLookup, ChipsWrapIntoRowsOf430) {
  // One line as the layout group placed it: widths 200, 200, 100, 150 (8 apart).
  const std::vector<float> w{200, 200, 100, 150};
  const std::vector<float> x{0, 208, 416, 524};
  const auto places = WordDictionaryViewLogic::LayoutChips(x, w);
  ASSERT_EQ(places.size(), 4u);
  EXPECT_EQ(places[0].row, 0);
  EXPECT_EQ(places[1].row, 0);
  EXPECT_EQ(places[1].pos, (engine::Vector2{208, 0}));
  EXPECT_EQ(places[2].row, 1);
  EXPECT_EQ(places[2].pos, (engine::Vector2{0, -50}));
  EXPECT_EQ(places[3].row, 1);
  EXPECT_EQ(places[3].index, 1);
  EXPECT_EQ(places[3].pos, (engine::Vector2{108, -50}));
}

TEST(WordLookup, ClearHtmlRemovesTagsAndNumericReferences) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"", ""},
               {"<b>bold</b> and <i>it</i>", "bold and it"},
               {"a&#160;b &amp; c", "a c"},  // greedy: up to the last ";" before the next ">"
               {"x&#39;y;z>w", "xz>w"},
               {"<xref>cat</xref><br/>", "cat"},
               {"click onclick=1 javascript:go", "click =1 go"},
               {"no\xC2\xA0" "break", "nobreak"},
               {"<SPAN class=q>Q</SPAN>", "Q"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(Search::ClearHtml(c.in), c.out);
  }
}

TEST(WordLookup, RepliesThatAreNotAnArrayAreNotDefinitions) {
  EXPECT_FALSE(Search::ParseReply("{\"message\":\"bad\"}"));
  EXPECT_FALSE(Search::ParseReply("not json"));
  const auto empty = Search::ParseReply("[]");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
  const auto one = Search::ParseReply(R"([{"partOfSpeech":"noun","text":"a <i>small</i> cat"},{"text":7}])");
  ASSERT_TRUE(one);
  ASSERT_EQ(one->size(), 2u);
  EXPECT_EQ((*one)[0].text, "a small cat");
  EXPECT_EQ((*one)[1].text, "");
}

class WordLookupTest : public ResultsTest {
 protected:
  WordDictionaryViewLogic* OpenDictionary() {
    engine::GameObject* go =
        Orv::ViewManager::Instance().ShowView<WordDictionaryViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, false);
    return go ? go->GetComponent<WordDictionaryViewLogic>() : nullptr;
  }
  // Records the words, opens the dictionary and taps the first of them: the lookup panel.
  WordSearchViewLogic* LookUpFirst(std::initializer_list<const char*> recorded) {
    auto& main = *ObjectManager::GetInstance().gameDataModel->gameDataVO;
    for (const char* w : recorded) main.AddDictionaryWord(w);
    WordDictionaryViewLogic* view = OpenDictionary();
    if (!view) return nullptr;
    std::string first = *recorded.begin();
    for (char& c : first) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    view->OnClickWord(first);
    return view->SearchViewLogic.Get();
  }
  // Points the look-up at the stand-in server, with the network reachable.
  static void UseStandIn(testsupport::GameServerProcess& server) {
    engine::Settings::Set("dictionary_url", server.Url("/dict"));
    engine::net::Net::SetReachabilityOverride(engine::net::NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  // Runs frames until the panel's request has ended (at most about 10 s).
  void AwaitReply(WordSearchViewLogic* panel) {
    for (int i = 0; i < 500 && panel->RequestRunning(); ++i) {
      engine::net::Net::WaitForActivity(20);
      Step(1);
    }
  }
  static bool Contains(const std::string& what) {
    for (const auto& c : Orv::CallTrace::Calls())
      if (c.find(what) != std::string::npos) return true;
    return false;
  }
};

TEST_F(WordLookupTest, TheAddressEncodesTheWordAndCarriesTheKey) {
  engine::Settings::Set("dictionary_url", "http://127.0.0.1:1/dict/");
  engine::Settings::Set("dictionary_key", "k&y");
  EXPECT_EQ(Search::LookupUrl("Ice Cream/é"),
            "http://127.0.0.1:1/dict/v4/word.json/ice%20cream%2F%C3%A9/definitions?limit=10&includeRelated=false&"
            "sourceDictionaries=wiktionary&useCanonical=false&includeTags=false&api_key=k%26y");
}

TEST_F(WordLookupTest, ACachedWordShowsWithoutARequest) {
  Level().m_wordDictionaryResultTab.insert_or_assign("CAT", std::vector<WordJsonData>{{"noun", "", "", "a cat"}});
  auto& main = *ObjectManager::GetInstance().gameDataModel->gameDataVO;
  main.AddDictionaryWord("cat");
  main.AddDictionaryWord("act");
  WordDictionaryViewLogic* view = OpenDictionary();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->WordList, (std::vector<std::string>{"CAT", "ACT"}));
  view->OnClickWord("CAT");
  WordSearchViewLogic* panel = view->SearchViewLogic.Get();
  EXPECT_FALSE(panel->RequestRunning());
  EXPECT_FALSE(panel->LoadingLogo->activeSelf());
  Step(5);
  EXPECT_EQ(panel->Word->text, "CAT");
  EXPECT_FALSE(panel->LastWordBtn->gameObject().activeSelf());
  EXPECT_TRUE(panel->NextWordBtn->gameObject().activeSelf());
  EXPECT_TRUE(Contains("{\"g_dictionary_click\":\"success\"}"));
}

// Long definitions wrap whole inside the panel: each line block is as tall as its wrapped text, the
// blocks stack without touching, the list scrolls in its window when it is taller, and the step buttons
// are pictures.
TEST_F(WordLookupTest, LongDefinitionsWrapWholeAndScrollInThePanel) {
  const std::string longText =
      "a small domesticated carnivorous mammal with soft fur, a short snout and retractable claws, kept as a pet "
      "or for catching mice, and many breeds of it are known";
  std::vector<WordJsonData> defs;
  for (int i = 0; i < 6; ++i) defs.push_back({i % 2 ? "verb" : "noun", "", "", longText});
  Level().m_wordDictionaryResultTab.insert_or_assign("CAT", defs);
  WordSearchViewLogic* panel = LookUpFirst({"cat", "act"});
  ASSERT_NE(panel, nullptr);
  Step(10);
  engine::RectTransform* list = panel->ItemParent->GetComponent<engine::RectTransform>();
  ASSERT_NE(list, nullptr);
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*list);
  std::vector<engine::Text*> blocks;
  for (size_t i = 0; i < list->childCount(); ++i) {
    engine::GameObject& child = list->GetChild(i)->gameObject();
    auto* t = child.GetComponent<engine::Text>();
    if (child.activeSelf() && t && t->text.find(".(") != std::string::npos) blocks.push_back(t);
  }
  ASSERT_EQ(blocks.size(), defs.size());
  float previousBottom = 1e9f;
  for (engine::Text* t : blocks) {
    auto& rt = *t->gameObject().GetComponent<engine::RectTransform>();
    engine::Vector3 c[4];
    rt.GetWorldCorners(c);
    EXPECT_GE(rt.rect().height + 0.5f, t->preferredHeight()) << t->text << ": the text is cut";
    EXPECT_GT(t->preferredHeight(), t->fontSize * 2.5f) << "the long text wraps onto several lines";
    EXPECT_LT(c[1].y, previousBottom) << t->text << ": touches the block above";
    previousBottom = c[0].y;
  }
  auto* scroll = panel->WordContent->GetComponent<engine::ScrollRect>();
  ASSERT_NE(scroll, nullptr) << "a long list scrolls in its window";
  EXPECT_EQ(scroll->content.Get(), list);
  EXPECT_TRUE(scroll->vertical);
  auto* window = panel->WordContent->GetComponent<engine::RectTransform>();
  EXPECT_GT(list->rect().height, window->rect().height) << "six long definitions are taller than the window";
  for (engine::Button* step : {panel->LastWordBtn.Get(), panel->NextWordBtn.Get()}) {
    const std::string picture = step->gameObject().GetComponent<engine::Image>()->sprite.name();
    EXPECT_NE(engine::SpriteCatalog::Find(picture), nullptr) << step->gameObject().name() << ": no picture";
  }
}

// The word page lies over the list under the pop-up's title row: one title and one × show (the page's own
// stay hidden), and that × takes the page away; the definitions' window ends in a fade at the page's
// foot (a line cut there reads as more below) and the list's end scrolls clear of it; the step buttons
// are buttons of the game's orange, not plain blue discs.
TEST_F(WordLookupTest, TheWordPageCoversTheListWithOneTitleOneCloseAndAFadingFoot) {
  std::vector<WordJsonData> defs(8, WordJsonData{"noun", "", "", "a member of the genus Canis that has been kept by people"});
  Level().m_wordDictionaryResultTab.insert_or_assign("DOG", defs);
  auto& main = *ObjectManager::GetInstance().gameDataModel->gameDataVO;
  main.AddDictionaryWord("dog");
  main.AddDictionaryWord("god");
  WordDictionaryViewLogic* view = OpenDictionary();
  ASSERT_NE(view, nullptr);
  view->OnClickWord("DOG");
  WordSearchViewLogic* page = view->SearchViewLogic.Get();
  Step(10);
  auto corners = [](engine::Component* c) {
    std::array<engine::Vector3, 4> out;
    c->gameObject().rectTransform()->GetWorldCorners(out.data());
    return out;
  };
  const auto panel = corners(view->ContentBg.Get()), sheet = corners(page);
  const auto title = corners(view->TitleText.Get()), close = corners(view->CloseBtn.Get());
  const auto ask = corners(view->NoWorldText.Get());
  EXPECT_GE(sheet[0].x, panel[0].x);
  EXPECT_LE(sheet[2].x, panel[2].x);
  EXPECT_GE(sheet[0].y, panel[0].y);
  EXPECT_LE(sheet[1].y, std::min(title[0].y, close[0].y) + 0.5f) << "under the title row";
  EXPECT_GE(sheet[1].y, ask[0].y + (ask[1].y - ask[0].y) * 0.9f) << "over the list and the line that asks for a tap";
  auto* paper = page->GetComponent<engine::Image>();
  ASSERT_NE(paper, nullptr);
  EXPECT_GE(paper->color.a, 1.0f) << "the list does not show through";
  EXPECT_TRUE(view->TitleText->gameObject().activeInHierarchy());
  EXPECT_TRUE(view->CloseBtn->gameObject().activeInHierarchy());
  EXPECT_FALSE(page->TitleText->gameObject().activeInHierarchy()) << "one title";
  EXPECT_FALSE(page->CloseBtn->gameObject().activeInHierarchy()) << "one close";
  EXPECT_EQ(page->TitleText->text, view->TitleText->text) << "both panels' titles are filled";
  // The definitions' window starts under the page's title row (the word and its step buttons), so a
  // scrolled list shows no cut line beside the word or under the arrows.
  const auto window = corners(page->WordContent->GetComponent<engine::RectTransform>());
  const float unit = page->transform().lossyScale().y;  // one layout unit in world units
  for (engine::Component* row : {static_cast<engine::Component*>(page->Word.Get()),
                                 static_cast<engine::Component*>(page->LastWordBtn.Get()),
                                 static_cast<engine::Component*>(page->NextWordBtn.Get())})
    EXPECT_LE(window[1].y, corners(row)[0].y - 4 * unit) << row->gameObject().name() << ": the window reaches into the title row";
  // The fades: over the window's head and foot, drawn after the list, in the page's colour, taking no taps;
  // the list's first line rests below the head's fade and its end scrolls up past the foot's.
  auto* list = page->ItemParent->GetComponent<engine::VerticalLayoutGroup>();
  ASSERT_NE(list, nullptr);
  for (const char* name : {"HeadFade", "FootFade"}) {
    SCOPED_TRACE(name);
    engine::Transform* fadeAt = page->transform().Find(name);
    ASSERT_NE(fadeAt, nullptr) << "a fade over the definitions' edge";
    auto* fade = fadeAt->gameObject().GetComponent<engine::Image>();
    ASSERT_NE(fade, nullptr);
    EXPECT_NE(engine::SpriteCatalog::Find(fade->sprite.name()), nullptr);
    EXPECT_FALSE(fade->raycastTarget);
    EXPECT_GT(fadeAt->GetSiblingIndex(), page->WordContent->transform().GetSiblingIndex());
    const auto edge = corners(fade);  // a flipped picture's corners come upside down
    const bool head = std::string(name) == "HeadFade";
    const float outer = head ? std::max(edge[0].y, edge[1].y) : std::min(edge[0].y, edge[1].y);
    EXPECT_NEAR(outer, head ? window[1].y : window[0].y, 0.5f) << "the fade ends at the window's edge";
    EXPECT_GE(static_cast<float>(head ? list->padding.top : list->padding.bottom), fade->rectTransform()->rect().height * 0.7f)
        << "a line of the list at rest lies under the fade";
  }
  // The step buttons: warm orange in their middle band, beside the chevron.
  for (engine::Button* step : {page->LastWordBtn.Get(), page->NextWordBtn.Get()}) {
    const engine::SpriteInfo* info = step->GetComponent<engine::Image>()->sprite.info();
    ASSERT_NE(info, nullptr);
    const auto picture = engine::Texture2D::FromFile(info->texture);
    ASSERT_NE(picture, nullptr);
    const engine::Color32 c = picture->GetPixel32(static_cast<int>(info->textureRect.x + info->textureRect.width * 0.2f),
                                                  static_cast<int>(info->textureRect.y + info->textureRect.height * 0.5f));
    EXPECT_GT(c.r, c.b + 80) << step->gameObject().name() << ": orange, not blue";
  }
  view->OnClickCloseBtn();
  EXPECT_FALSE(page->gameObject().activeSelf()) << "the × takes the page away";
  EXPECT_TRUE(view->gameObject().activeInHierarchy()) << "back to the list";
}

// The chips list from the panel's top left, under "Tap a word to see its meaning.", row under row inside
// the panel, each a pictured button as wide as its word.
TEST_F(WordLookupTest, TheChipsListUnderTheLineThatAsksForATapAsPicturedButtons) {
  auto& main = *ObjectManager::GetInstance().gameDataModel->gameDataVO;
  for (const char* w : {"dog", "god", "good", "goods", "doggo", "gods", "dogs", "sod", "nod", "snood", "don"})
    main.AddDictionaryWord(w);
  WordDictionaryViewLogic* view = OpenDictionary();
  ASSERT_NE(view, nullptr);
  StepSeconds(0.5f);
  engine::Vector3 panel[4], line[4];
  view->ContentBg->rectTransform()->GetWorldCorners(panel);
  view->NoWorldText->rectTransform()->GetWorldCorners(line);
  const float panelWidth = panel[2].x - panel[0].x;
  float firstLeft = 1e9f, lowestTop = 1e9f, previousTop = 1e9f;
  int rows = 0;
  for (auto& h : view->ItemList) {
    WordDictionaryItem* chip = h.Get();
    ASSERT_NE(chip, nullptr);
    SCOPED_TRACE(chip->WordText->text);
    engine::Vector3 c[4], back[4];
    chip->BackTransform->GetWorldCorners(back);
    dynamic_cast<engine::RectTransform&>(chip->transform()).GetWorldCorners(c);
    EXPECT_GE(back[0].x, panel[0].x);
    EXPECT_LE(back[2].x, panel[2].x);
    EXPECT_LE(back[1].y, line[0].y + 0.5f) << "under the line that asks for a tap";
    EXPECT_GE(back[0].y, panel[0].y);
    EXPECT_NEAR(back[0].x, c[0].x, 0.5f) << "the picture covers the chip";
    EXPECT_GE(chip->BackTransform->rect().width, chip->WordText->preferredWidth()) << "the word fits its chip";
    if (back[1].y < previousTop - 1e-4f) ++rows, lowestTop = back[1].y;
    previousTop = back[1].y;
    firstLeft = std::min(firstLeft, back[0].x);
    auto* image = chip->BackTransform->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_NE(engine::SpriteCatalog::Find(image->sprite.name()), nullptr) << "a pictured button";
  }
  EXPECT_LT(firstLeft - panel[0].x, panelWidth * 0.2f) << "the rows start at the panel's left";
  EXPECT_GE(rows, 2) << "eleven words wrap into rows";
  EXPECT_GT(lowestTop, line[0].y - (line[0].y - panel[0].y) * 0.6f) << "the rows start at the top, not the foot";
}

// The results' dictionary opens after the win moved the record on to the next stage (its words reset):
// the chips are the words the level found, and a tap looks one up.
TEST_F(WordLookupTest, AfterAWinTheChipsAreTheWordsTheLevelFound) {
  auto& main = *ObjectManager::GetInstance().gameDataModel->gameDataVO;
  main.AddDictionaryWord("tea");
  Level().m_wordDictionary = {"tea", "eat", "ate"};
  WordDictionaryViewLogic* view = OpenDictionary();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->WordList, (std::vector<std::string>{"TEA", "ATE", "EAT"})) << "the record's words first, once each";
  view->CloseView(false);

  main.restCacheData();  // the win: the next stage starts with no words
  ASSERT_TRUE(main.GetDictionaryList().empty());
  view = OpenDictionary();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->WordList, (std::vector<std::string>{"ATE", "EAT", "TEA"}));
  EXPECT_EQ(view->ItemList.size(), 3u) << "a chip per word";
}

TEST_F(WordLookupTest, LooksUpAWordAtTheStandInServerAndKeepsIt) {
  testsupport::GameServerProcess server;
  ASSERT_TRUE(server.Start()) << server.LastError();
  UseStandIn(server);
  WordSearchViewLogic* panel = LookUpFirst({"cat", "qzxv"});
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->RequestRunning());
  EXPECT_TRUE(panel->LoadingLogo->activeSelf());
  AwaitReply(panel);
  ASSERT_FALSE(panel->RequestRunning());
  const auto* cat = Level().m_wordDictionaryResultTab.get("CAT");
  ASSERT_NE(cat, nullptr);
  ASSERT_FALSE(cat->empty());
  EXPECT_EQ(cat->front().partOfSpeech, "noun");
  EXPECT_NE(cat->front().text.find("feline"), std::string::npos) << cat->front().text;
  EXPECT_EQ(server.Log().find(engine::Settings::GetString("dictionary_key")), std::string::npos);

  panel->OnClickNextWordBtn();
  AwaitReply(panel);
  const auto* unknown = Level().m_wordDictionaryResultTab.get("QZXV");
  ASSERT_NE(unknown, nullptr);
  EXPECT_TRUE(unknown->empty()) << "an unknown word is an empty array";
}

// The stand-in's definitions leave out name-calling (slurs, disparaging and obscene terms, the words for
// a woman as an unpleasant person) and examples of killing, and keep the word's other senses, a sense
// that only mentions a slur, and the definition whose example was dropped.
TEST_F(WordLookupTest, TheStandInLeavesOutNameCallingAndKeepsTheOtherSenses) {
  testsupport::GameServerProcess server;
  ASSERT_TRUE(server.Start()) << server.LastError();
  UseStandIn(server);
  const struct {
    const char* word;
    const char* leftOut;
    const char* kept;
  } cases[] = {
      {"dog", "unattractive unpleasant girl or woman", "domesticated"},  // under "unpleasant woman"
      {"cow", "a large unpleasant woman", "mature female"},
      {"boy", "offensive and disparaging term", "a youthful male person"},  // an ethnic slur
      {"rabble", "disparaging terms for the common people", "a disorderly crowd"},  // said by the gloss
      {"crap", "obscene terms for feces", "have a bowel movement"},               // an obscenity
      {"tie", "", "a slur over two notes"},
      {"stab", "killed him", "she felt a stab of excitement"},  // another sense's example stays
      {"knife", "knifed to death", "use a knife on"},            // the definition stays
  };
  WordSearchViewLogic* panel = LookUpFirst({"dog", "cow", "boy", "rabble", "crap", "tie", "stab", "knife"});
  ASSERT_NE(panel, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    if (&c != &cases[0]) panel->OnClickNextWordBtn();
    AwaitReply(panel);
    std::string upper = c.word;
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    const auto* defs = Level().m_wordDictionaryResultTab.get(upper);
    ASSERT_NE(defs, nullptr);
    bool kept = false;
    for (const WordJsonData& d : *defs) {
      if (*c.leftOut) {
        EXPECT_EQ(d.text.find(c.leftOut), std::string::npos) << d.text;
      }
      kept = kept || d.text.find(c.kept) != std::string::npos;
    }
    EXPECT_TRUE(kept) << c.kept;
  }
}

// The level packs accept inflected words (plurals, past forms, comparatives) that WordNet files under
// their base form: the stand-in answers them with the base form's senses.
TEST_F(WordLookupTest, TheStandInAnswersAnInflectedWordWithItsBaseForm) {
  testsupport::GameServerProcess server;
  ASSERT_TRUE(server.Start()) << server.LastError();
  UseStandIn(server);
  const struct {
    const char* word;
    const char* partOfSpeech;
    const char* text;
  } cases[] = {
      {"cats", "noun", "feline"},           // a plural
      {"arts", "noun", "human creativity"}, // a plural WordNet also holds as a word of its own
      {"buses", "noun", "many passengers"}, // "-es" after an s
      {"baked", "verb", "hot oven"},        // "-ed" after an e
      {"ran", "verb", "move fast"},         // an irregular past, from the exception list
      {"happier", "adjective", "joy"},      // a comparative, from the exception list
  };
  WordSearchViewLogic* panel = LookUpFirst({"cats", "arts", "buses", "baked", "ran", "happier"});
  ASSERT_NE(panel, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    if (&c != &cases[0]) panel->OnClickNextWordBtn();
    AwaitReply(panel);
    const auto* defs = Level().m_wordDictionaryResultTab.get(engine::Utf8::ToUpper(c.word));
    ASSERT_NE(defs, nullptr);
    const bool found = std::any_of(defs->begin(), defs->end(), [&](const WordJsonData& d) {
      return d.partOfSpeech == c.partOfSpeech && d.text.find(c.text) != std::string::npos;
    });
    EXPECT_TRUE(found) << defs->size() << " definitions, none a " << c.partOfSpeech << " with " << c.text;
  }
}

// Without network the panel shows its no-network state at once and sends nothing; the loading mark spins
// by its tween (kept in imgIcon) from the panel's opening on.
TEST_F(WordLookupTest, WithoutNetworkTheNoNetworkStateShowsAndNothingIsSent) {
  engine::net::Net::SetReachabilityOverride(engine::net::NetworkReachability::NotReachable);
  ObjectManager::GetInstance().gameDataModel->gameDataVO->AddDictionaryWord("dog");
  WordDictionaryViewLogic* view = OpenDictionary();
  ASSERT_NE(view, nullptr);
  Orv::CallTrace::Clear();
  view->OnClickWord("DOG");
  WordSearchViewLogic* panel = view->SearchViewLogic.Get();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->RequestRunning());
  EXPECT_TRUE(panel->NoWifi->activeSelf());
  EXPECT_FALSE(panel->WordContent->activeSelf());
  EXPECT_FALSE(Contains("g_dictionary_click")) << "no request, no report";
  EXPECT_EQ(Level().m_wordDictionaryResultTab.get("DOG"), nullptr);
  EXPECT_TRUE(panel->imgIcon.IsActive()) << "the spin runs";
  EXPECT_TRUE(panel->imgIcon.IsPlaying());
}

// Offline, each page still names its word, and its arrows lead where there are words to go to, page after
// page (the word and the arrows are not left from the page before).
TEST_F(WordLookupTest, WithoutNetworkEachPageNamesItsWordAndItsArrowsFollow) {
  engine::net::Net::SetReachabilityOverride(engine::net::NetworkReachability::NotReachable);
  for (const char* w : {"dog", "god", "cat"}) ObjectManager::GetInstance().gameDataModel->gameDataVO->AddDictionaryWord(w);
  WordDictionaryViewLogic* view = OpenDictionary();
  ASSERT_NE(view, nullptr);
  view->OnClickWord("DOG");
  WordSearchViewLogic* panel = view->SearchViewLogic.Get();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->WordList.size(), 3u);
  auto shown = [](const engine::Handle<engine::Button>& b) { return b.Get() && b->gameObject().activeSelf(); };
  struct Page {
    int step;  // -1 previous, 0 as opened, 1 next
    bool last, next;
  };
  for (const Page& p : {Page{0, false, true}, Page{1, true, true}, Page{1, true, false}, Page{-1, true, true}}) {
    if (p.step > 0) panel->OnClickNextWordBtn();
    if (p.step < 0) panel->OnClickLastWordBtn();
    Step(2);
    SCOPED_TRACE(panel->m_curWord);
    EXPECT_TRUE(panel->NoWifi->activeSelf());
    EXPECT_EQ(panel->Word->text, engine::Utf8::ToUpper(panel->m_curWord)) << "the page names its word";
    EXPECT_TRUE(panel->Word->gameObject().activeInHierarchy());
    EXPECT_EQ(shown(panel->LastWordBtn), p.last);
    EXPECT_EQ(shown(panel->NextWordBtn), p.next);
  }
}

TEST_F(WordLookupTest, AWrongKeyIsAFailureAndIsNotKept) {
  testsupport::GameServerProcess server;
  ASSERT_TRUE(server.Start()) << server.LastError();
  UseStandIn(server);
  engine::Settings::Set("dictionary_key", "wrong");
  ObjectManager::GetInstance().gameDataModel->gameDataVO->AddDictionaryWord("dog");
  WordDictionaryViewLogic* view = OpenDictionary();
  view->OnClickWord("DOG");
  WordSearchViewLogic* panel = view->SearchViewLogic.Get();
  AwaitReply(panel);
  EXPECT_TRUE(panel->NoWifi->activeSelf());
  EXPECT_EQ(Level().m_wordDictionaryResultTab.get("DOG"), nullptr);
  EXPECT_FALSE(Contains("{\"g_dictionary_click\":\"success\"}"));
}

}  // namespace
}  // namespace yelvo::test
