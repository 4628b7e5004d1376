// The stand-in server against requests a hostile player can send with the game's files in hand: bodies
// nested deep or too long, members of the wrong type and a look-alike session cookie, on every route that
// reads a body. Each is answered with its code and changes nothing in the database; the server lives on.
// Also: a flood of slow requests does not keep the health check from answering (the connection-level
// floods are HostileConnectionTest's); the error reports the game's client key writes cannot be read
// back with that key, nor can one sender's push out another's; logins make accounts no faster than their
// bound and leave one session per device; a decoded path writes no line of its own into a log; and a
// write the database did not keep is answered as a server fault.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/json/Json.h"
#include "engine/net/Net.h"
#include "engine/net/WebRequest.h"
#include "server/ServerWire.h"
#include "support/GameServerProcess.h"
#include "support/LoginStandIn.h"
#include "support/LoopbackClient.h"
#include "support/TimedAlone.h"

namespace {

using Json = nlohmann::ordered_json;
using engine::net::WebRequest;

// Steps the network until the request ends (the bound only ends a wait that would never end).
bool RunToEnd(WebRequest& r, double seconds = 60.0) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  r.Send();
  while (!r.IsDone()) {
    if (std::chrono::steady_clock::now() > until) return false;
    engine::net::Net::WaitForActivity(10);
    engine::net::Net::Step();
  }
  return true;
}

// `n` arrays nested around `inner`.
std::string Nested(size_t n, const std::string& inner = "1") { return std::string(n, '[') + inner + std::string(n, ']'); }

// Every row of every table, in order: equal texts mean an unchanged database.
std::string DatabaseText(const std::string& path) {
  sqlite3* db = nullptr;
  std::string out;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return "cannot open " + path;
  }
  std::vector<std::string> tables;
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &s, nullptr);
  while (sqlite3_step(s) == SQLITE_ROW) tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
  sqlite3_finalize(s);
  for (const std::string& table : tables) {
    out += "== " + table + "\n";
    sqlite3_prepare_v2(db, ("SELECT * FROM \"" + table + "\" ORDER BY rowid").c_str(), -1, &s, nullptr);
    while (s && sqlite3_step(s) == SQLITE_ROW) {
      for (int c = 0; c < sqlite3_column_count(s); ++c) {
        const unsigned char* t = sqlite3_column_text(s, c);
        out += (t ? reinterpret_cast<const char*>(t) : "NULL") + std::string("|");
      }
      out += "\n";
    }
    sqlite3_finalize(s);
  }
  sqlite3_close(db);
  return out;
}

struct Answer {
  int status = 0;  // HTTP
  int code = 0;    // the game API's code inside the answer; 0 for other answers
  Json data;       // its data
  std::string text;
  std::string setCookie;
};

// The answer of a finished request.
Answer Read(const WebRequest& r) {
  Answer a;
  a.status = static_cast<int>(r.ResponseCode());
  a.text = r.Text();
  a.setCookie = r.GetResponseHeader("Set-Cookie");
  if (const auto plain = ServerWire::DecipherBase64(a.text)) {
    const Json doc = Json::parse(*plain, nullptr, false);
    if (doc.is_object() && doc.contains("code") && doc["code"].is_number_integer()) a.code = doc["code"].get<int>();
    if (doc.is_object() && doc.contains("data")) a.data = doc["data"];
  }
  return a;
}

Answer SendRequest(const std::string& url, const std::string& body, const std::string& cookie = "",
                   const std::string& header = "", const std::string& value = "", std::string* retryAfter = nullptr) {
  auto r = WebRequest::Post(url, body, "text/plain");
  if (!cookie.empty()) r->SetRequestHeader("Cookie", cookie);
  if (!header.empty()) r->SetRequestHeader(header, value);
  r->SetTimeout(60);
  if (!RunToEnd(*r)) return {};
  if (retryAfter) *retryAfter = r->GetResponseHeader("Retry-After");
  return Read(*r);
}

// A game API call to `server` with a plain JSON text as the body (enciphered as the game does).
Answer GameCall(const testsupport::GameServerProcess& server, const std::string& path, const std::string& json,
                const std::string& cookie = "", std::string* retryAfter = nullptr) {
  return SendRequest(server.Url(path), json.empty() ? std::string() : ServerWire::Encipher(json), cookie, "", "",
                     retryAfter);
}

std::string CookieOf(const Answer& a) { return a.setCookie.substr(0, a.setCookie.find(';')); }

// The client key of the shipped "error_report_url" (its user part): what every copy of the game holds.
std::string ReportClientKey() {
  std::ifstream in(std::string(YELVO_SOURCE_DIR) + "/data/settings.json");
  const Json settings = Json::parse(in, nullptr, false);
  const std::string url = engine::json::GetString(settings, "error_report_url");
  const size_t scheme = url.find("://");
  return scheme == std::string::npos ? std::string() : url.substr(scheme + 3, url.find('@') - scheme - 3);
}

// One number a query of the database answers (-1 when it cannot be read).
int64_t DatabaseCount(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  int64_t n = -1;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
      n = sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
  }
  sqlite3_close(db);
  return n;
}

// "[e0,e1,…]" of `count` entries made by `entry`.
std::string Batch(int count, const std::function<std::string(int)>& entry) {
  std::string out = "[";
  for (int i = 0; i < count; ++i) out += (i ? "," : "") + entry(i);
  return out + "]";
}

class HostileRequestTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server_ = std::make_unique<testsupport::GameServerProcess>();
    testsupport::GameServerProcess::Options o;
    o.extraArgs = {"--test-hooks"};
    server_->Start(o);
  }
  static void TearDownTestSuite() { server_.reset(); }
  void SetUp() override {
    ASSERT_TRUE(server_->Running()) << server_->LastError();
  }

  static Answer Send(const std::string& url, const std::string& body, const std::string& cookie = "",
                     const std::string& header = "", const std::string& value = "") {
    return SendRequest(url, body, cookie, header, value);
  }
  static Answer Game(const std::string& path, const std::string& json, const std::string& cookie = "") {
    return GameCall(*server_, path, json, cookie);
  }
  // A new account's session cookie ("session=<token>").
  static std::string Session(const std::string& device) {
    const Answer a = Game("/api/user/login", Json{{"device", device}}.dump());
    EXPECT_EQ(a.code, 200) << a.text;
    return a.setCookie.substr(0, a.setCookie.find(';'));
  }
  static std::string ClientKey() { return ReportClientKey(); }
  // The save document of a device's account (the test hook's), without its account id.
  static Json Save(const std::string& device) {
    auto r = WebRequest::Get(server_->Url("/test/save?device=" + device));
    if (!RunToEnd(*r)) return {};
    Json save = Json::parse(r->Text(), nullptr, false);
    if (save.is_object()) save.erase("id");
    return save;
  }
  static bool Healthy() {
    auto r = WebRequest::Get(server_->Url("/health"));
    r->SetTimeout(20);
    return RunToEnd(*r) && r->ResponseCode() == 200;
  }

  static inline std::unique_ptr<testsupport::GameServerProcess> server_;
};

TEST_F(HostileRequestTest, EachHostileBodyIsAnsweredWithItsCodeAndChangesNothing) {
  const std::string cookie = Session("hostile-device-1");
  const std::string token = cookie.substr(cookie.find('=') + 1);
  const std::string reportKey = ClientKey();
  ASSERT_EQ(reportKey.size(), 32u);
  // A value nested deep enough to have ended the server when it was walked or written back, in a body
  // short enough to pass the size bound.
  const std::string deep = Nested(300000);
  const std::string deepUpload = "[[9,1,0,{\"menu\":" + Nested(300000, "{}") + "}]]";
  std::string ids;
  for (int i = 0; i < 600000; ++i) ids += "1,";
  const std::string longUpload = "[[9,3,0,{\"photos\":[" + ids + "1]}]]";  // above 1 MiB once enciphered
  // Ordered objects parse in time that grows with the square of their members: a wide one is refused unread.
  std::string wide = "{";
  for (int i = 0; i < 60000; ++i) wide += (i ? ",\"" : "\"") + std::to_string(i) + "\":1";
  wide += "}";
  const std::string huge = Nested(2000000);
  std::string wideReport = "{";
  for (int i = 0; i < 6000; ++i) wideReport += (i ? ",\"" : "\"") + std::to_string(i) + "\":1";
  wideReport += "}";
  const std::string hugeUpload = "[[9,6,0,{\"tasks\":{\"x\":\"" + std::string(2 << 20, 'a') + "\"}}]]";

  struct Case {
    const char* name;
    std::string path;
    std::string json;  // plain JSON of a game call (enciphered), or the raw body of another route
    std::string cookie;
    int status;  // HTTP
    int code;    // the game code; 0 for a route without one
  };
  const std::vector<Case> cases = {
      {"an upload nesting 300000 arrays", "/api/user", deepUpload, cookie, 200, 602},
      {"a messages upload nesting 300000 arrays", "/api/messages", deepUpload, cookie, 200, 602},
      {"a sign-in upload nesting 300000 arrays", "/api/user/signin", deepUpload, cookie, 200, 602},
      {"an activity list nesting 300000 arrays", "/api/activity", deep, cookie, 200, 602},
      {"a login nesting 300000 arrays", "/api/user/login", "{\"device\":\"d\",\"x\":" + deep + "}", "", 200, 602},
      {"a verification nesting 300000 arrays", "/api/pay", "{\"orderId\":" + deep + "}", cookie, 200, 602},
      {"a mail claim nesting 300000 arrays", "/api/mail/1", deep, cookie, 200, 602},
      {"an upload longer than a game body", "/api/user", longUpload, cookie, 200, 602},
      {"an upload longer than any request", "/api/user", hugeUpload, cookie, 413, 0},
      {"an upload of an object with 60000 members", "/api/user", "[[9,1,0,{\"items\":" + wide + "}]]", cookie, 200, 602},
      {"a login whose name is a number", "/api/user/login", R"({"device":"hostile-new-1","name":5})", "", 200, 602},
      {"a login whose avatar is a text", "/api/user/login", R"({"device":"hostile-new-2","avatar":"x"})", "", 200, 602},
      {"a login whose device is a number", "/api/user/login", R"({"device":7})", "", 200, 602},
      // a device id and a name are kept with the account: their length is bounded
      {"a login whose device is 129 bytes", "/api/user/login", Json{{"device", std::string(129, 'd')}}.dump(), "", 200, 602},
      {"a login whose device is 600 KB", "/api/user/login", Json{{"device", std::string(600000, 'd')}}.dump(), "", 200, 602},
      {"a login whose name is 65 characters", "/api/user/login",
       Json{{"device", "hostile-new-3"}, {"name", std::string(65, 'n')}}.dump(), "", 200, 602},
      {"a login whose name is 65 two-byte characters", "/api/user/login",
       Json{{"device", "hostile-new-4"}, {"name", [] { std::string n; for (int i = 0; i < 65; ++i) n += "\xc3\xa9"; return n; }()}}.dump(),
       "", 200, 602},
      {"an upload whose name is a number", "/api/user", R"([[9,5,0,{"name":5}]])", cookie, 200, 634},
      // the uploaded name is kept with the account as a login's is: bounded alike
      {"an upload whose name is 65 characters", "/api/user", Json::array({Json::array({9, 5, 0, {{"name", std::string(65, 'n')}}})}).dump(),
       cookie, 200, 634},
      {"an upload whose name is 500000 characters", "/api/user",
       Json::array({Json::array({9, 5, 0, {{"name", std::string(500000, 'n')}}})}).dump(), cookie, 200, 634},
      {"an upload count above the 64-bit range", "/api/user", R"([[9,1,0,{"items":{"1001":9223372036854775808}}]])",
       cookie, 200, 634},
      {"an upload that is an object", "/api/user", R"({"items":1})", cookie, 200, 602},
      {"a verification whose fields are numbers", "/api/pay", R"({"orderId":1,"productId":2,"token":3,"giftId":4})",
       cookie, 200, 602},
      {"a close whose flag is a text", "/api/activity/7022", R"({"closed":"1"})", cookie, 200, 602},
      {"a claim whose id is a text", "/api/mail/1", R"({"mailClaim":"1"})", cookie, 200, 602},
      {"an upload with a cookie named xsession", "/api/user", R"([[9,6,0,{"stage":99}]])", "x" + cookie, 200, 611},
      {"an upload with the token under another name", "/api/user", R"([[9,6,0,{"stage":99}]])",
       "a=1; sessionx=" + token, 200, 611},
      {"a report nesting 300000 arrays", "/errors/1", "{\"message\":" + deep + "}", "", 413, 0},
      {"a report nesting 30000 arrays", "/errors/1", "{\"message\":" + Nested(30000) + "}", "", 400, 0},
      {"a report longer than a report", "/errors/1", "{\"message\":\"" + std::string(100000, 'a') + "\"}", "", 413, 0},
      {"a report of 6000 members", "/errors/1", wideReport, "", 400, 0},
      {"a report that is an array", "/errors/1", "[1]", "", 400, 0},
      // 2,000,000 arrays (4 MB): above every listener's bound, on every route.
      {"a login of 2000000 arrays", "/api/user/login", huge, "", 413, 0},
      {"an upload of 2000000 arrays", "/api/user", huge, cookie, 413, 0},
      {"a messages upload of 2000000 arrays", "/api/messages", huge, cookie, 413, 0},
      {"a sign-in of 2000000 arrays", "/api/user/signin", huge, cookie, 413, 0},
      {"an activity list of 2000000 arrays", "/api/activity", huge, cookie, 413, 0},
      {"a close of 2000000 arrays", "/api/activity/7022", huge, cookie, 413, 0},
      {"a claim of 2000000 arrays", "/api/mail/1", huge, cookie, 413, 0},
      {"a verification of 2000000 arrays", "/api/pay", huge, cookie, 413, 0},
      {"a binding of 2000000 arrays", "/api/user/binding", huge, cookie, 413, 0},
      {"an unbinding of 2000000 arrays", "/api/user/unbinding", huge, cookie, 413, 0},
      {"a report of 2000000 arrays", "/errors/1", huge, "", 413, 0},
      {"a binding nesting 300000 arrays", "/api/user/binding", deep, cookie, 200, 602},
      {"an unbinding nesting 300000 arrays", "/api/user/unbinding", deepUpload, cookie, 200, 602},
      {"a close nesting 300000 arrays", "/api/activity/7022", deep, cookie, 200, 602},
      {"a login of an object with 60000 members", "/api/user/login", wide, "", 200, 602},
      {"a verification of an object with 60000 members", "/api/pay", wide, cookie, 200, 602},
      {"a claim of an object with 60000 members", "/api/mail/1", wide, cookie, 200, 602},
      {"a close of an object with 60000 members", "/api/activity/7022", wide, cookie, 200, 602},
      {"a binding of an object with 60000 members", "/api/user/binding", wide, cookie, 200, 602},
      // null, an array or a scalar where an object is read
      {"a login that is null", "/api/user/login", "null", "", 200, 602},
      {"a login that is an array", "/api/user/login", R"(["device"])", "", 200, 602},
      {"a login that is a text", "/api/user/login", R"("device")", "", 200, 602},
      {"a login whose device is empty", "/api/user/login", R"({"device":""})", "", 200, 602},
      {"a login whose device is null", "/api/user/login", R"({"device":null})", "", 200, 602},
      {"a verification that is an array", "/api/pay", R"(["orderId"])", cookie, 200, 602},
      {"a verification that is null", "/api/pay", "null", cookie, 200, 602},
      {"a claim that is an array", "/api/mail/1", "[1]", cookie, 200, 602},
      {"a close that is null", "/api/activity/7022", "null", cookie, 200, 602},
      {"a binding that is an array", "/api/user/binding", R"(["facebook"])", cookie, 200, 640},
      {"a binding whose id is a number", "/api/user/binding", R"({"facebook":5,"token":"t"})", cookie, 200, 640},
      {"an upload that is a number", "/api/user", "5", cookie, 200, 602},
      {"an activity list that is an object", "/api/activity", R"({"a":1})", cookie, 200, 602},
      {"an upload entry that is null", "/api/user", "[null]", cookie, 200, 634},
      {"an upload entry whose values are null", "/api/user", "[[9,6,0,null]]", cookie, 200, 634},
      {"an upload entry whose id is a text", "/api/user", R"([["9",6,0,{"stage":1}]])", cookie, 200, 634},
      {"an upload entry whose key is empty", "/api/user", R"([[9,6,0,{"":1}]])", cookie, 200, 634},
      {"an upload stage that is a fraction", "/api/user", R"([[9,6,0,{"stage":1.5}]])", cookie, 200, 634},
      {"an upload of items that are an array", "/api/user", R"([[9,1,0,{"items":[1]}]])", cookie, 200, 634},
      {"an upload of a slot that is a number", "/api/user", R"([[9,2,0,{"slots":{"1":5}}]])", cookie, 200, 634},
      {"an upload of prefs that are numbers", "/api/user", R"([[9,7,0,{"prefs":{"a":1}}]])", cookie, 200, 634},
      // ids at and beyond the ends of their range
      // 2^63 was read as -2^63 (and skipped as an old entry); 2^63-1 left the account no later id.
      {"an upload id of 2^63", "/api/user", R"([[9223372036854775808,6,0,{"stage":5}]])", cookie, 200, 634},
      {"an upload id of 2^63-1", "/api/user", R"([[9223372036854775807,6,0,{"stage":5}]])", cookie, 200, 634},
      {"an upload id above 2^53", "/api/user", R"([[9007199254740993,6,0,{"stage":5}]])", cookie, 200, 634},
      {"an upload id of -1", "/api/user", R"([[-1,6,0,{"stage":5}]])", cookie, 200, 200},
      {"a claim of mail -1", "/api/mail/-1", R"({"mailClaim":-1})", cookie, 200, 602},
      {"a claim of mail 2^63", "/api/mail/9223372036854775808", R"({"mailClaim":9223372036854775808})", cookie, 200,
       602},
      {"a claim of mail 2^64", "/api/mail/18446744073709551616", R"({"mailClaim":0})", cookie, 200, 602},
      {"a close of an activity nobody lists", "/api/activity/" + std::string(2000, '9'), R"({"closed":1})", cookie,
       200, 602},
      {"a close whose flag is 2^63", "/api/activity/7022", R"({"closed":9223372036854775808})", cookie, 200, 602},
  };
  const std::string db = server_->ScratchDir() + "/server.sqlite";
  const std::string before = DatabaseText(db);
  ASSERT_NE(before.find("== accounts"), std::string::npos) << before;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool game = c.path.rfind("/api/", 0) == 0;
    const Answer a = game ? Send(server_->Url(c.path), ServerWire::Encipher(c.json), c.cookie)
                          : Send(server_->Url(c.path), c.json, "", "X-Report-Key", reportKey);
    EXPECT_EQ(a.status, c.status) << a.text.substr(0, 200);
    EXPECT_EQ(a.code, c.code);
    EXPECT_TRUE(a.setCookie.empty()) << "no session is made";
    EXPECT_EQ(DatabaseText(db), before) << "the database is unchanged";
  }
  ASSERT_TRUE(Healthy()) << server_->Log().substr(server_->Log().size() > 3000 ? server_->Log().size() - 3000 : 0);
  EXPECT_TRUE(server_->Running());
  // The refusals took nothing from the real session: it still uploads.
  EXPECT_EQ(Game("/api/user", R"([[9,6,0,{"stage":99}]])", cookie).code, 200);
}

// The store's own listener holds its bodies to its bounds as well.
TEST_F(HostileRequestTest, TheStoreRefusesHostileBodiesAndSellsNothing) {
  const std::string store = server_->ScratchDir() + "/store/store.sqlite";
  const std::string before = DatabaseText(store);
  struct Case {
    const char* name;
    std::string body;
    int status;
  };
  const Case cases[] = {
      {"a sale nesting 5000 arrays", "{\"productId\":\"yelvo.shop.1\",\"buyer\":\"b\",\"x\":" + Nested(5000) + "}", 400},
      {"a sale longer than a store call", "{\"productId\":\"yelvo.shop.1\",\"buyer\":\"" + std::string(40000, 'b') + "\"}", 413},
      {"a sale whose product is a number", R"({"productId":1,"buyer":"b"})", 400},
      {"a sale of a withdrawn product", R"({"productId":"yelvo.shop.13","buyer":"b"})", 410},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Send(server_->StoreUrl("/store/purchase"), c.body).status, c.status);
  }
  EXPECT_EQ(DatabaseText(store), before);
  EXPECT_EQ(Send(server_->Url("/store/purchase"), R"({"productId":"yelvo.shop.1","buyer":"b"})").status, 404)
      << "the game server's listener sells nothing";
}

TEST_F(HostileRequestTest, ItemCountsStopAtTheEndOfTheirRange) {
  const std::string cookie = Session("hostile-device-counts");
  ASSERT_EQ(Game("/api/user", R"([[1,1,0,{"items":{"1001":9223372036854775807,"1002":-9223372036854775807}}]])", cookie).code,
            200);
  const Answer a = Game("/api/user", R"([[2,1,0,{"items":{"1001":1,"1002":-5}}]])", cookie);
  ASSERT_EQ(a.code, 200);
  auto r = WebRequest::Get(server_->Url("/test/save?device=hostile-device-counts"));
  ASSERT_TRUE(RunToEnd(*r));
  const Json save = Json::parse(r->Text(), nullptr, false);
  EXPECT_EQ(save["items"].value("1001", int64_t{0}), INT64_MAX) << "held, not wrapped";
  EXPECT_EQ(save["items"].value("1002", int64_t{0}), INT64_MIN);
  EXPECT_NE(server_->Log().find("\"items\" reached its limit"), std::string::npos) << "and logged";
}

// An id at the end of the 64-bit range would leave the account no later id (every later upload skipped
// while answered 200): it is refused, and the account's uploads go on.
TEST_F(HostileRequestTest, AnEntryIdAtTheEndOfTheRangeIsRefused) {
  const std::string cookie = Session("hostile-device-top-id");
  const Answer top = Game("/api/user", R"([[9223372036854775807,6,0,{"stage":5}]])", cookie);
  EXPECT_EQ(top.code, 634);
  EXPECT_EQ(top.data.value("errorId", int64_t{0}), INT64_MAX) << top.data.dump();
  const Answer next = Game("/api/user", R"([[1,6,0,{"stage":6}]])", cookie);
  ASSERT_EQ(next.code, 200);
  EXPECT_EQ(next.data.value("increment", int64_t{0}), 1);
  EXPECT_EQ(next.data.value("stage", 0), 6) << "the later upload is applied";
}

// A batch of many small entries against a large stored value: the value is read, merged and written once
// for the batch (each entry's merge read, merged and wrote the whole value: 25 s and 45 s for these,
// the database locked throughout), so the batch costs what it carries and another player's login,
// sent while the batch is applied, answers at once. The value is what merging entry by entry gives.
TEST_F(HostileRequestTest, ABatchCostsWhatItCarriesWhileAnotherPlayerLogsIn) {
  const testsupport::TimedAlone alone;
  std::string bigSlot;
  for (int i = 0; bigSlot.size() < 800000; ++i) bigSlot += (i ? ",s" : "s") + std::to_string(i);
  std::string added;
  for (int i = 0; i < 1000; ++i) added += ",n" + std::to_string(i);
  Json fullList = Json::array();
  for (int i = 0; i < 4096; ++i) fullList.push_back(i);
  struct Case {
    const char* name;
    std::string seed;  // the stored value's upload, entry 1
    int entries;       // entries 2.., each made by `entry`
    std::function<std::string(int)> entry;
    const char* key;
    Json expected;  // the key's value afterwards
  };
  const Case cases[] = {
      {"30,000 one-photo entries against a full photo list", Json::array({Json::array({1, 3, 0, {{"photos", fullList}}})}).dump(),
       30000, [](int i) { return "[" + std::to_string(i + 2) + ",3,0,{\"photos\":[" + std::to_string(i % 100) + "]}]"; },
       "photos", fullList},
      {"1,000 slot entries against a 0.8 MB slot value",
       Json::array({Json::array({1, 2, 0, {{"slots", {{"1", bigSlot}}}}})}).dump(), 1000,
       [](int i) { return "[" + std::to_string(i + 2) + ",2,0,{\"slots\":{\"1\":\"n" + std::to_string(i) + "\"}}]"; },
       "slots", Json{{"1", bigSlot + added}}},
  };
  int player = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string device = "hostile-batch-" + std::to_string(++player);
    const std::string cookie = Session(device);
    ASSERT_EQ(Game("/api/user", c.seed, cookie).code, 200);
    const std::string body = ServerWire::Encipher(Batch(c.entries, c.entry));
    ASSERT_LE(body.size(), size_t{1} << 20) << "a game body";

    using Clock = std::chrono::steady_clock;
    auto upload = WebRequest::Post(server_->Url("/api/user"), body, "text/plain");
    upload->SetRequestHeader("Cookie", cookie);
    upload->SetTimeout(120);
    const auto start = Clock::now();
    upload->Send();
    while (!upload->IsDone() && upload->UploadProgress() < 1.0f) {
      engine::net::Net::WaitForActivity(10);
      engine::net::Net::Step();
    }
    // Once the batch is all sent, another player logs in again and again until the batch is applied (the
    // first login may come before the batch takes the database).
    std::shared_ptr<WebRequest> login;
    Clock::time_point loginStart;
    double uploadSeconds = -1, loginSeconds = 0;
    int logins = 0;
    while (uploadSeconds < 0 || login) {
      if (!login && uploadSeconds < 0) {
        login = WebRequest::Post(server_->Url("/api/user/login"),
                                 ServerWire::Encipher(Json{{"device", device + "-other"}}.dump()), "text/plain");
        login->SetTimeout(120);
        loginStart = Clock::now();
        login->Send();
      }
      engine::net::Net::WaitForActivity(10);
      engine::net::Net::Step();
      if (upload->IsDone() && uploadSeconds < 0)
        uploadSeconds = std::chrono::duration<double>(Clock::now() - start).count();
      if (login && login->IsDone()) {
        loginSeconds = std::max(loginSeconds, std::chrono::duration<double>(Clock::now() - loginStart).count());
        EXPECT_EQ(Read(*login).code, 200);
        login.reset();
        ++logins;
      }
    }
    const Answer applied = Read(*upload);
    ASSERT_EQ(applied.code, 200) << applied.text.substr(0, 200);
    EXPECT_EQ(applied.data.value("increment", int64_t{0}), c.entries + 1);
    RecordProperty(std::string(c.key) + "_logins", logins);
    RecordProperty(std::string(c.key) + "_batch_ms", static_cast<int>(uploadSeconds * 1000));
    RecordProperty(std::string(c.key) + "_login_ms", static_cast<int>(loginSeconds * 1000));
    // Bounds for a loaded machine: the faults took tens of seconds. A sanitized server runs several times
    // slower, so its bounds are wider (still far below the faults').
#if defined(__SANITIZE_ADDRESS__)
    constexpr double kSlower = 4.0;
#else
    constexpr double kSlower = 1.0;
#endif
    EXPECT_LT(uploadSeconds, 10.0 * kSlower) << "the batch";
    EXPECT_LT(loginSeconds, 2.0 * kSlower) << "the slowest of another player's logins while the batch was applied";
    EXPECT_EQ(Save(device)[c.key], c.expected);
  }
}

// The entries of a batch leave the save that the same entries sent one upload each leave: counts at the
// ends of their range, slot texts with repeats, list repeats, names and portraits, a skipped repeat of an
// id, a gap, an empty pair and the entries arriving out of order.
TEST_F(HostileRequestTest, ABatchLeavesTheSaveItsEntriesLeaveOneByOne) {
  const std::vector<std::string> entries = {
      R"([1,1,0,{"items":{"1001":9223372036854775800,"1002":3}}])",
      R"([2,2,0,{"slots":{"4":"a,,a,b"},"skins":{"4":10}}])",
      R"([3,3,0,{"photos":[5,5,6],"characters":[1]}])",
      R"([4,1,0,{"items":{"1001":100,"1003":-4}}])",
      R"([4,6,0,{"stage":99}])",
      R"([6,2,0,{"slots":{"4":"b,c","5":"x,,x"},"skins":{"4":11,"6":1}}])",
      R"([7,5,0,{"name":"Ann","avatar":3}])",
      R"([8,6,0,{"":null}])",
      R"([9,3,0,{"photos":[6,7,5],"guides":[2,2]}])",
      R"([10,6,0,{"stage":4,"tasks":{"t":1}}])",
      R"([11,2,0,{"slots":{"5":"y","4":"a,d"}}])",
      R"([12,1,0,{"items":{"1002":-3}}])",
  };
  const std::string batchCookie = Session("hostile-batch-whole");
  // Out of order (the two entries of id 4 in theirs: the first of an id is the one applied).
  std::vector<std::string> shuffled(entries.begin() + 5, entries.end());
  shuffled.insert(shuffled.end(), entries.begin(), entries.begin() + 5);
  ASSERT_EQ(Game("/api/user", Batch(static_cast<int>(shuffled.size()), [&](int i) { return shuffled[i]; }), batchCookie).code,
            200);
  const std::string singleCookie = Session("hostile-batch-single");
  for (const std::string& entry : entries) ASSERT_EQ(Game("/api/user", "[" + entry + "]", singleCookie).code, 200) << entry;
  const Json batch = Save("hostile-batch-whole");
  ASSERT_EQ(batch.value("increment", 0), 12);
  EXPECT_EQ(batch, Save("hostile-batch-single"));
  EXPECT_EQ(batch["items"].value("1001", int64_t{0}), INT64_MAX) << batch.dump();
  EXPECT_EQ(batch["slots"], Json::parse(R"({"4":"a,a,b,c,d","5":"x,x,y"})"));
  EXPECT_EQ(batch.value("stage", 0), 4) << "the repeat of id 4 was skipped";
}

// A save holds kMaxSaveBytes at most (its keys and values): an entry that could take it past them is
// refused with 634 (the entries before it stay), so that no save document grows without end.
TEST_F(HostileRequestTest, ASaveStopsAtItsBound) {
  const std::string cookie = Session("hostile-device-large-save");
  const std::string text(900000, 'a');
  const auto entry = [&text](int id, const char* key) {
    return "[" + std::to_string(id) + ",6,0,{\"" + key + "\":{\"x\":\"" + text + "\"}}]";
  };
  ASSERT_EQ(Game("/api/user", "[" + entry(1, "tasks") + "]", cookie).code, 200);
  ASSERT_EQ(Game("/api/user", "[" + entry(2, "menu") + "]", cookie).code, 200);
  const std::string db = server_->ScratchDir() + "/server.sqlite";
  const std::string before = DatabaseText(db);
  const Answer third = Game("/api/user", "[" + entry(3, "openarea") + "]", cookie);
  EXPECT_EQ(third.code, 634);
  EXPECT_EQ(third.data.value("errorId", 0), 3);
  EXPECT_EQ(DatabaseText(db), before) << "the refused entry changed nothing";
  // In a batch, the entries before the one refused are applied.
  const Answer batch = Game("/api/user", "[[3,6,0,{\"stage\":7}]," + entry(4, "openarea") + "]", cookie);
  EXPECT_EQ(batch.code, 634);
  EXPECT_EQ(batch.data.value("errorId", 0), 4);
  const Json save = Save("hostile-device-large-save");
  EXPECT_EQ(save.value("stage", 0), 7);
  EXPECT_EQ(save.value("increment", 0), 3);
  EXPECT_FALSE(save.contains("openarea"));
  EXPECT_NE(server_->Log().find("would take the save past its"), std::string::npos);
}

TEST_F(HostileRequestTest, ReportsAreWrittenWithTheClientKeyAndReadOnlyWithTheServersKey) {
  const std::string clientKey = ClientKey();
  const std::string readKey = server_->ReportReadKey();
  ASSERT_EQ(readKey.size(), 32u);
  EXPECT_NE(readKey, clientKey);
  struct stat st {};
  ASSERT_EQ(::stat((server_->ScratchDir() + "/report_read.key").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 077, 0u) << "the read key is the owner's alone";

  const Answer stored = Send(server_->Url("/errors/1"), R"({"message":"hostile-report","debug":"yes","time":"x"})", "",
                             "X-Report-Key", clientKey);
  EXPECT_EQ(stored.status, 200) << "members of the wrong type are read as their defaults";
  EXPECT_EQ(Send(server_->Url("/errors/1"), R"({"message":"m"})", "", "X-Report-Key", readKey).status, 401)
      << "the read key does not write";
  const auto read = [](const std::string& key) {
    auto r = WebRequest::Get(server_->Url("/errors/1?key=" + key));
    RunToEnd(*r);
    return std::make_pair(static_cast<int>(r->ResponseCode()), r->Text());
  };
  EXPECT_EQ(read(clientKey).first, 401) << "the key every copy of the game holds cannot read the reports";
  const auto [status, text] = read(readKey);
  ASSERT_EQ(status, 200);
  EXPECT_NE(text.find("hostile-report"), std::string::npos);
  EXPECT_EQ(server_->Log().find(readKey), std::string::npos) << "the key is never logged";
}

// A server without its test hooks has no slow routes: a flood of them leaves the health check answering.
// A game body parses into some twenty times its text (a megabyte of empty objects, twenty): bodies that
// arrive together are read a few at a time, so a crowd of them cannot take the server's memory.
TEST_F(HostileRequestTest, BodiesThatSwellWhenReadAreReadAFewAtATime) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator keeps what is freed a while and pads what is held";
#endif
  std::string swelling = "[";
  while (swelling.size() < 700000) swelling += "{},";
  swelling += "{}]";
  const std::string body = ServerWire::Encipher(swelling);
  const long long before = server_->PeakMemory();
  ASSERT_GT(before, 0);
  std::vector<std::shared_ptr<WebRequest>> requests;
  for (int i = 0; i < 24; ++i) {
    requests.push_back(WebRequest::Post(server_->Url("/api/user/login"), body, "text/plain"));
    requests.back()->SetTimeout(60);
    requests.back()->Send();
  }
  for (auto& r : requests) {
    ASSERT_TRUE(RunToEnd(*r));
    EXPECT_EQ(r->ResponseCode(), 200) << "answered (a login that names no device: 602)";
  }
  const long long grown = server_->PeakMemory() - before;
  EXPECT_LT(grown, 160LL << 20) << "the bodies were all held at once: " << grown;
  EXPECT_TRUE(Healthy());
}

TEST(HostileFloodTest, AFloodOfSlowRequestsLeavesTheHealthCheckAnswering) {
  testsupport::GameServerProcess server;
  ASSERT_TRUE(server.Start()) << server.LastError();
  std::vector<std::shared_ptr<WebRequest>> flood;
  for (int i = 0; i < 32; ++i) {
    flood.push_back(WebRequest::Get(server.Url("/stall?seconds=25")));
    flood.back()->SetTimeout(40);
    flood.back()->Send();
  }
  for (const char* path : {"/echo", "/bytes?n=10"}) {
    auto r = WebRequest::Get(server.Url(path));
    ASSERT_TRUE(RunToEnd(*r));
    EXPECT_EQ(r->ResponseCode(), 404) << path << " is for tests only";
  }
  // Bounded below the stall's 25 s: a health check queued behind the flood would not come back in time.
  auto health = WebRequest::Get(server.Url("/health"));
  health->SetTimeout(15);
  ASSERT_TRUE(RunToEnd(*health, 30));
  EXPECT_EQ(health->ResponseCode(), 200) << health->Error();
  for (auto& r : flood) r->Abort();
  engine::net::Net::Step();
}

// A login at the bounds of its device id and name is taken; however often a device logs in, it holds one
// session (a login used to leave a row behind for good), and its older cookies are over.
TEST_F(HostileRequestTest, ALoginAtItsBoundsIsTakenAndADeviceHoldsOneSession) {
  std::string name;
  for (int i = 0; i < 64; ++i) name += "\xc3\xa9";
  const std::string device = std::string(120, 'b') + std::to_string(::getpid());
  ASSERT_LE(device.size(), 128u);
  std::vector<std::string> cookies;
  for (int i = 0; i < 5; ++i) {
    const Answer a = Game("/api/user/login", Json{{"device", device}, {"name", name}}.dump());
    ASSERT_EQ(a.code, 200) << a.text;
    cookies.push_back(CookieOf(a));
  }
  const std::string db = server_->ScratchDir() + "/server.sqlite";
  const std::string account = "(SELECT user_id FROM accounts WHERE device_id = '" + device + "')";
  EXPECT_EQ(DatabaseCount(db, "SELECT COUNT(*) FROM accounts WHERE device_id = '" + device + "'"), 1);
  EXPECT_EQ(DatabaseCount(db, "SELECT COUNT(*) FROM sessions WHERE user_id = " + account), 1);
  EXPECT_EQ(DatabaseCount(db, "SELECT COUNT(*) FROM session_devices WHERE device_id = '" + device + "'"), 1);
  for (size_t i = 0; i + 1 < cookies.size(); ++i)
    EXPECT_EQ(Game("/api/user", "[]", cookies[i]).code, 611) << "the older session " << i << " ended";
  EXPECT_EQ(Game("/api/user", "[]", cookies.back()).code, 200);
}

// Every device never seen makes an account: one client makes them no faster than the bound (a burst of
// 120, then one a second), a login beyond it is answered HTTP 429 with a Retry-After and makes nothing,
// and a device already known logs in as ever.
TEST(HostileFloodTest, NewAccountsComeNoFasterThanTheirBound) {
  testsupport::GameServerProcess server;
  ASSERT_TRUE(server.Start()) << server.LastError();
  ASSERT_EQ(GameCall(server, "/api/user/login", R"({"device":"known-device"})").code, 200);
  const auto begin = std::chrono::steady_clock::now();
  int made = 0, refused = 0;
  std::string retryAfter;
  for (int i = 0; i < 200; ++i) {
    std::string retry;
    const Answer a = GameCall(server, "/api/user/login", Json{{"device", "flood-" + std::to_string(i)}}.dump(), "", &retry);
    if (a.code == 200) ++made;
    if (a.status == 429) {
      ++refused;
      retryAfter = retry;
      EXPECT_EQ(GameCall(server, "/api/user/login", R"({"device":"known-device"})").code, 200)
          << "a known device logs in while new ones wait";
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  EXPECT_EQ(made + refused, 200);
  EXPECT_GT(refused, 0);
  EXPECT_LE(made, 119 + static_cast<int>(seconds) + 1) << "in " << seconds << " s";
  EXPECT_GE(std::atoi(retryAfter.c_str()), 1);
  EXPECT_EQ(DatabaseCount(server.ScratchDir() + "/server.sqlite", "SELECT COUNT(*) FROM accounts"), 1 + made)
      << "a refused login makes no account";
}

// The client key is in every copy of the game: a sender (the report's "device") keeps its newest hundred,
// posts no faster than its bound, brings no more new senders than theirs, and a full table makes room
// from the sender holding the most, never from another sender's newest ten. So no flood, under one sender
// or many made-up ones, pushes out the reports already kept of somebody else.
TEST(HostileReportTest, NoSendersFloodPushesOutAnothersReports) {
  testsupport::GameServerProcess server;
  ASSERT_TRUE(server.Start()) << server.LastError();
  const std::string key = ReportClientKey();
  std::string retryAfter;
  const auto post = [&](const std::string& sender, const std::string& message) {
    return SendRequest(server.Url("/errors/1"), Json{{"device", sender}, {"message", message}}.dump(), "", "X-Report-Key",
                       key, &retryAfter)
        .status;
  };
  for (int i = 0; i < 3; ++i) ASSERT_EQ(post("real-a", "real-a " + std::to_string(i)), 200);
  // One sender posts without end: it keeps its newest hundred and is slowed.
  // (On a slow machine the bound refills between posts, so the last post may be taken: the wait is read
  // from the last refusal.)
  int refused = 0;
  std::string refusedRetryAfter;
  for (int i = 0; i < 1100; ++i) {
    const int status = post("junk", "junk " + std::to_string(i));
    ASSERT_TRUE(status == 200 || status == 429) << status;
    if (status == 429) {
      ++refused;
      refusedRetryAfter = retryAfter;
    }
  }
  EXPECT_GT(refused, 0);
  EXPECT_GE(std::atoi(refusedRetryAfter.c_str()), 1);
  const std::string db = server.ScratchDir() + "/server.sqlite";
  EXPECT_EQ(DatabaseCount(db, "SELECT COUNT(*) FROM error_reports WHERE device = 'junk'"), 100);
  // Nine more senders of a hundred each fill the table: room comes from the largest, not from real-a.
  for (int b = 2; b <= 10; ++b)
    for (int i = 0; i < 100; ++i) ASSERT_EQ(post("junk-" + std::to_string(b), "junk"), 200) << b << " " << i;
  EXPECT_EQ(DatabaseCount(db, "SELECT COUNT(*) FROM error_reports"), 1000);
  // A new sender still reports into the full table.
  EXPECT_EQ(post("real-b", "real-b 0"), 200);
  // Senders made up one report each: a few come in, the rest are refused.
  refused = 0;
  for (int i = 0; i < 1100; ++i) refused += post("made-up-" + std::to_string(i), "made up") == 429;
  EXPECT_GT(refused, 1000);
  EXPECT_LE(DatabaseCount(db, "SELECT COUNT(*) FROM error_reports"), 1000);
  auto r = WebRequest::Get(server.Url("/errors/1?key=" + server.ReportReadKey()));
  ASSERT_TRUE(RunToEnd(*r));
  const Json list = Json::parse(r->Text(), nullptr, false);
  ASSERT_TRUE(list.is_array());
  std::vector<std::string> real;
  for (const Json& report : list)
    if (report.value("device", "").rfind("real-", 0) == 0) real.push_back(report.value("message", ""));
  EXPECT_EQ(real, (std::vector<std::string>{"real-a 0", "real-a 1", "real-a 2", "real-b 0"}));
  // A device text longer than a device id is refused, and stores nothing.
  EXPECT_EQ(post(std::string(129, 'd'), "long"), 400);
}

// Senders made up by the thousand, a few dozen addresses bringing their twenty new senders each, fill the
// table with one report a sender, so that no sender holds more than its protected ten: a new player's first
// report is still taken, the room coming from the address that brought the most.
TEST(HostileReportTest, AFloodOfMadeUpSendersGivesWayToANewPlayersFirstReport) {
  testsupport::GameServerProcess server;
  ASSERT_TRUE(server.Start()) << server.LastError();
  const testsupport::HeaderList key = {{"X-Report-Key", ReportClientKey()}};
  const auto post = [&](const std::string& from, const std::string& sender) {
    return testsupport::PostFrom(from, server.Port(), "/errors/1", Json{{"device", sender}, {"message", "m"}}.dump(), key)
        .status;
  };
  for (int client = 0; client < 50; ++client)
    for (int s = 0; s < 20; ++s)
      ASSERT_EQ(post(testsupport::LoopbackClient(10 + client), "made-up-" + std::to_string(client) + "-" + std::to_string(s)), 200)
          << client << " " << s;
  const std::string db = server.ScratchDir() + "/server.sqlite";
  ASSERT_EQ(DatabaseCount(db, "SELECT COUNT(*) FROM error_reports"), 1000);
  EXPECT_EQ(post("127.0.0.1", "new-player"), 200) << "the first report of a new player";
  EXPECT_EQ(DatabaseCount(db, "SELECT COUNT(*) FROM error_reports WHERE device = 'new-player'"), 1);
  EXPECT_EQ(DatabaseCount(db, "SELECT COUNT(*) FROM error_reports"), 1000);
  EXPECT_EQ(DatabaseCount(db, "SELECT COUNT(*) FROM error_reports WHERE device = 'made-up-0-0'"), 0)
      << "the oldest report of the first address that brought the most went";
}

// The request path is logged decoded: a "%0A" in it would have written a line of its own ("stopping on
// SIGTERM") into the log of any listener. Each listener writes it escaped.
TEST_F(HostileRequestTest, RequestPathsAreLoggedWithTheirControlCharactersEscaped) {
  testsupport::GameServerProcess login;
  ASSERT_TRUE(testsupport::StartLoginStandIn(login)) << login.LastError();
  struct Case {
    const char* listener;
    const testsupport::GameServerProcess* process;
    std::string url;
  };
  const std::string forged = "/health%0Astopping%20on%20SIGTERM%0D%1B%5B2J%5C";
  const Case cases[] = {
      {"the game's", server_.get(), server_->Url(forged)},
      {"the store's", server_.get(), server_->StoreUrl(forged)},
      {"the login stand-in's", &login, login.Url(forged)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.listener);
    auto r = WebRequest::Get(c.url);
    ASSERT_TRUE(RunToEnd(*r));
    EXPECT_EQ(r->ResponseCode(), 404);
    // The request's line is written once its answer has gone: wait for it rather than read too early.
    const std::string line = "GET /health\\x0astopping on SIGTERM\\x0d\\x1b[2J\\x5c 404";
    std::string log = c.process->Log();
    for (int i = 0; i < 200 && log.find(line) == std::string::npos; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
      log = c.process->Log();
    }
    EXPECT_EQ(log.find("\nstopping on SIGTERM"), std::string::npos) << log.substr(log.size() > 2000 ? log.size() - 2000 : 0);
    EXPECT_EQ(log.find('\x1b'), std::string::npos) << "no control sequence reaches the log";
    EXPECT_NE(log.find(line), std::string::npos) << log;
  }
}

// With the database's folder removed while the server runs, every write lands in a file nobody opens
// again: the requests that wrote are answered as a server fault (HTTP 500: the game keeps what it sent),
// not as kept, and the log says why.
TEST(HostileDatabaseTest, WritesTheDatabaseDidNotKeepAreNotAnsweredAsKept) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("yelvo-db-gone-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  testsupport::GameServerProcess server;
  testsupport::GameServerProcess::Options o;
  o.dbPath = (folder / "db" / "server.sqlite").string();
  o.extraArgs = {"--test-hooks"};
  ASSERT_TRUE(server.Start(o)) << server.LastError();
  ASSERT_EQ(SendRequest(server.Url("/test/activities"), R"({"7990":{"type":1022,"beginTime":"now-60","endTime":"now+600"}})").status,
            200);
  const Answer first = GameCall(server, "/api/user/login", R"({"device":"kept-device"})");
  ASSERT_EQ(first.code, 200);
  const std::string cookie = CookieOf(first);
  ASSERT_EQ(GameCall(server, "/api/user", R"([[1,6,0,{"stage":5}]])", cookie).code, 200);

  fs::remove_all(folder / "db");
  struct Case {
    const char* name;
    std::string path;
    std::string json;
    std::string cookie;
  };
  const Case cases[] = {
      {"an upload", "/api/user", R"([[2,6,0,{"stage":9}]])", cookie},
      {"a sign-in", "/api/user/signin", R"([[3,6,0,{"stage":9}]])", cookie},
      {"a login of the known device", "/api/user/login", R"({"device":"kept-device"})", ""},
      {"a login of a new device", "/api/user/login", R"({"device":"new-device"})", ""},
      {"a close of an activity", "/api/activity/7990", R"({"closed":1})", cookie},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Answer a = GameCall(server, c.path, c.json, c.cookie);
    EXPECT_EQ(a.status, 500) << a.text;
    EXPECT_TRUE(a.setCookie.empty()) << "no session is handed out";
  }
  EXPECT_EQ(SendRequest(server.Url("/errors/1"), R"({"device":"d","message":"m"})", "", "X-Report-Key", ReportClientKey()).status,
            500)
      << "nor is a report";
  EXPECT_NE(server.Log().find("was removed or replaced while the server ran; restart the server"), std::string::npos)
      << server.Log();
  EXPECT_EQ(server.Stop(), 0);
  fs::remove_all(folder);
}

// Runs `sql` on the database file of a running server, as another program on the machine may.
void ExecOn(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_busy_timeout(db, 10000);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(db);
}

// A statement that fails inside a request's transaction while the file stays as it was: the request is
// answered 500 and keeps none of its writes, not those before the failed one either, so the game sends
// it again and it is applied whole.
TEST(HostileDatabaseTest, ARequestWhoseStatementFailsKeepsNoneOfItsWrites) {
  testsupport::GameServerProcess server;
  ASSERT_TRUE(server.Start()) << server.LastError();
  const std::string db = server.ScratchDir() + "/server.sqlite";
  const Answer login = GameCall(server, "/api/user/login", R"({"device":"refused-write"})");
  ASSERT_EQ(login.code, 200);
  const std::string cookie = CookieOf(login);
  ASSERT_EQ(GameCall(server, "/api/user", R"([[1,6,0,{"stage":5}]])", cookie).code, 200);
  // The stage is written first, then the items, which the database refuses.
  ExecOn(db, "CREATE TRIGGER refuse_items BEFORE INSERT ON saves WHEN NEW.key = 'items'"
             " BEGIN SELECT RAISE(ABORT, 'refused'); END");
  const std::string batch = R"([[2,6,0,{"stage":9}],[3,1,0,{"items":{"1001":5}}]])";
  EXPECT_EQ(GameCall(server, "/api/user", batch, cookie).status, 500);
  EXPECT_EQ(DatabaseCount(db, "SELECT COUNT(*) FROM saves WHERE key = 'stage' AND value = '5'"), 1) << "the stage as it was";
  EXPECT_EQ(DatabaseCount(db, "SELECT increment FROM accounts WHERE device_id = 'refused-write'"), 1);
  ExecOn(db, "DROP TRIGGER refuse_items");
  EXPECT_EQ(GameCall(server, "/api/user", batch, cookie).code, 200) << "sent again, it is applied";
  EXPECT_EQ(DatabaseCount(db, "SELECT COUNT(*) FROM saves WHERE key = 'stage' AND value = '9'"), 1);
  EXPECT_EQ(DatabaseCount(db, "SELECT increment FROM accounts WHERE device_id = 'refused-write'"), 3);
}

// New accounts take the disk without end: past the size it was started with, the server makes no
// account for a device it has not seen (an answer the game logs as an error), and its players play on.
TEST(HostileDatabaseTest, ADatabasePastItsSizeTakesNoNewPlayerAndKeepsItsOwn) {
  testsupport::GameServerProcess server;
  testsupport::GameServerProcess::Options options;
  options.extraArgs = {"--max-db-mb", "1"};
  ASSERT_TRUE(server.Start(options)) << server.LastError();
  const std::string db = server.ScratchDir() + "/server.sqlite";
  const Answer known = GameCall(server, "/api/user/login", R"({"device":"known-player"})");
  ASSERT_EQ(known.code, 200);
  ExecOn(db, "CREATE TABLE filler (b BLOB); INSERT INTO filler VALUES (zeroblob(2 * 1024 * 1024))");
  const Answer stranger = GameCall(server, "/api/user/login", R"({"device":"new-player"})");
  EXPECT_EQ(stranger.status, 200);
  EXPECT_EQ(stranger.code, 507) << stranger.text;
  EXPECT_TRUE(stranger.setCookie.empty());
  EXPECT_EQ(DatabaseCount(db, "SELECT COUNT(*) FROM accounts WHERE device_id = 'new-player'"), 0);
  const Answer again = GameCall(server, "/api/user/login", R"({"device":"known-player"})");
  ASSERT_EQ(again.code, 200) << "a player the server has logs in";
  EXPECT_EQ(GameCall(server, "/api/user", R"([[1,6,0,{"stage":7}]])", CookieOf(again)).code, 200) << "and plays on";
  EXPECT_NE(server.Log().find("login: the database is past its 1 MiB; a new device gets no account"), std::string::npos);
}

}  // namespace
