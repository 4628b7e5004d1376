// The stand-in server as the game and the asset update see it: health, the asset tree, the
// request log, a clean stop, and the access of its files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "NetTestSupport.h"
#include "engine/net/Net.h"
#include "engine/net/WebRequest.h"
#include "support/GameServerProcess.h"
#include "support/KeySpoils.h"

namespace {

using engine::net::Net;
using engine::net::WebRequest;
using engine::net::WebRequestResult;
using nettest::RunToEnd;
using testsupport::GameServerProcess;
namespace fs = std::filesystem;

// Sends a request and drives it until it ends, whatever the status code. A request that does not
// end is recorded as a failure but still returned, so the caller's own checks run too.
std::shared_ptr<WebRequest> Fetch(const std::string& url) {
  auto r = WebRequest::Get(url);
  r->Send();
  EXPECT_TRUE(RunToEnd(*r)) << url;
  return r;
}

// Gives each test a folder named after the process id, holding an asset tree, a file just outside
// it, a link from inside to that file, and a settings file. The server is not started here, since
// each test needs its own options.
class GameServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetEngine();
    root_ = fs::temp_directory_path() / ("yelvo-gameserver-test-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left; the link below could not
    // be created over an old one.
    fs::remove_all(root_);
    fs::create_directories(root_ / "assets" / "sub");
    Write(root_ / "assets" / "sub" / "a.txt", "asset a");
    Write(root_ / "assets" / "project.manifest", "{}");
    Write(root_ / "secret.txt", "outside the tree");
    fs::create_symlink(root_ / "secret.txt", root_ / "assets" / "link.txt");
    Write(root_ / "data" / "settings.json", R"({"server_url":"http://127.0.0.1:1","cipher_key":"KEY-NOT-FOR-LOGS"})");
  }
  void TearDown() override {
    // The server goes first, as it may still be using the folder removed below.
    server_.Stop();
    engine::ResetEngine();
    fs::remove_all(root_);
  }
  static void Write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    // The stream is a temporary, so the file is flushed and closed by the end of the statement,
    // before a server can read it.
    std::ofstream(p, std::ios::binary) << text;
  }
  bool StartWithAssets() {
    GameServerProcess::Options o;
    o.assetsDir = (root_ / "assets").string();
    o.dataDir = (root_ / "data").string();
    o.extraArgs = {"--test-hooks"};  // /echo
    return server_.Start(o);
  }

  fs::path root_;
  GameServerProcess server_;
};

TEST_F(GameServerTest, HealthAnswers) {
  ASSERT_TRUE(server_.Start()) << server_.LastError();
  auto r = Fetch(server_.Url("/health"));
  EXPECT_EQ(r->ResponseCode(), 200);
  EXPECT_EQ(r->Text(), R"({"status":"ok"})");
  EXPECT_EQ(r->GetResponseHeader("Content-Type"), "application/json");
}

TEST_F(GameServerTest, AssetTreeServesFilesInsideItOnly) {
  ASSERT_TRUE(StartWithAssets()) << server_.LastError();
  struct Case {
    const char* path;
    long code;
    const char* body;  // checked when not null
  };
  // A path that is malformed or climbs gets 400, while a well-formed one that leads to no file of
  // the tree gets 404. The encoded one decodes to sub/../../secret.txt, which is the file beside
  // the assets folder.
  const Case cases[] = {
      {"/assets/sub/a.txt", 200, "asset a"},
      {"/assets/project.manifest", 200, "{}"},
      {"/assets/missing.txt", 404, nullptr},
      {"/assets/sub", 404, nullptr},                   // a folder is not a file
      {"/assets/sub/..%2f..%2fsecret.txt", 400, nullptr},  // decoded before the check
      {"/assets/sub//a.txt", 400, nullptr},
      {"/assets/link.txt", 404, nullptr},  // a link leading out of the tree
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    auto r = Fetch(server_.Url(c.path));
    EXPECT_EQ(r->ResponseCode(), c.code);
    if (c.body) {
      EXPECT_EQ(r->Text(), c.body);
    }
    // Checked for refusals as well, so an error page cannot carry the file's text either.
    EXPECT_EQ(r->Text().find("outside the tree"), std::string::npos);
  }
}

TEST_F(GameServerTest, WithoutAnAssetFolderNothingIsServed) {
  ASSERT_TRUE(server_.Start()) << server_.LastError();
  // The path that answers 200 when the tree is given.
  EXPECT_EQ(Fetch(server_.Url("/assets/sub/a.txt"))->ResponseCode(), 404);
}

TEST_F(GameServerTest, LogNamesRequestsButNoBodiesQueriesOrSettings) {
  ASSERT_TRUE(StartWithAssets()) << server_.LastError();
  // The query and the body carry distinct marks, so a leak found in the log shows which part it
  // came from.
  auto r = WebRequest::Post(server_.Url("/echo?api_key=QUERY-SECRET"), std::string_view("BODY-SECRET"));
  r->Send();
  ASSERT_TRUE(RunToEnd(*r));
  Fetch(server_.Url("/no/such/thing"));
  // The log is read once the server has exited, so both requests' lines are in it.
  EXPECT_EQ(server_.Stop(), 0);

  const std::string log = server_.Log();
  // The newline right after the status shows that nothing follows it, and the path stands without
  // its query.
  EXPECT_NE(log.find("POST /echo 200\n"), std::string::npos) << log;
  EXPECT_NE(log.find("GET /no/such/thing 404\n"), std::string::npos) << log;
  EXPECT_NE(log.find("2 settings"), std::string::npos) << log;  // it did read the file
  for (const char* secret : {"QUERY-SECRET", "BODY-SECRET", "KEY-NOT-FOR-LOGS"}) {
    EXPECT_EQ(log.find(secret), std::string::npos) << secret << " in\n" << log;
  }
}

TEST_F(GameServerTest, TermStopsAtOnceEvenWithARequestStalling) {
  GameServerProcess::Options o;
  o.extraArgs = {"--test-hooks"};  // /stall
  ASSERT_TRUE(server_.Start(o)) << server_.LastError();
  // Taken while the server runs; the file must still be there after the stop.
  const std::string dbPath = server_.ScratchDir() + "/server.sqlite";
  auto r = WebRequest::Get(server_.Url("/stall?seconds=30"));
  r->Send();
  // The request moves only when the network is stepped, so these rounds let it reach the server
  // and stall there before the stop.
  for (int i = 0; i < 10; ++i) {
    Net::WaitForActivity(10);
    Net::Step();
  }
  // Stop escalates to SIGKILL (and reports -1) when the server is not gone within 5 s.
  EXPECT_EQ(server_.Stop(), 0) << server_.Log();
  EXPECT_NE(server_.Log().find("stopped"), std::string::npos);
  EXPECT_TRUE(fs::exists(dbPath));
  // The server's exit must also end the client's side, long before the 30 seconds asked for.
  ASSERT_TRUE(RunToEnd(*r));
  EXPECT_FALSE(r->Result() == WebRequestResult::InProgress);
}

TEST_F(GameServerTest, BadArgumentsEndTheServerWithAMessage) {
  GameServerProcess::Options o;
  o.extraArgs = {"--bogus"};
  // A server that exits during start makes Start return false, and its own message is found in
  // LastError.
  EXPECT_FALSE(server_.Start(o));
  EXPECT_NE(server_.LastError().find("unknown argument: --bogus"), std::string::npos) << server_.LastError();
}

// Sessions and device ids are the owner's alone, as the store's key is.
TEST_F(GameServerTest, TheDefaultDatabaseIsTheOwnersAlone) {
  const char* home = std::getenv("XDG_DATA_HOME");
  // The test alters and finally deletes a folder under this path, so it goes no further unless the
  // variable is set and not empty.
  ASSERT_TRUE(home && *home);
  const fs::path folder = fs::path(home) / "yelvo-gameserver";
  fs::create_directories(folder);
  // Starting from 0755 shows that the server tightens a folder that already exists, not just one
  // it creates.
  fs::permissions(folder, fs::perms(0755));  // as an older server left it
  GameServerProcess::Options o;
  o.defaultDb = true;
  ASSERT_TRUE(server_.Start(o)) << server_.LastError();
  EXPECT_EQ(server_.Stop(), 0);
  struct Case {
    fs::path path;
    unsigned mode;
  };
  for (const Case& c : {Case{folder, 0700u}, Case{folder / "server.sqlite", 0600u}, Case{folder / "report_read.key", 0600u}}) {
    SCOPED_TRACE(c.path.string());
    struct stat st {};
    ASSERT_EQ(::stat(c.path.c_str(), &st), 0);
    // The mask drops the file type bits, which st_mode holds beside the permissions.
    EXPECT_EQ(st.st_mode & 0777, c.mode);
  }
  fs::remove_all(folder);
}

TEST_F(GameServerTest, AStoreKeyOthersMayReadIsRefusedAtStart) {
  GameServerProcess::Options o;
  o.storeDir = (root_ / "store").string();
  // The first start is there to create the key, which the test then opens to others; the second
  // start must refuse that same file.
  ASSERT_TRUE(server_.Start(o)) << server_.LastError();
  EXPECT_EQ(server_.Stop(), 0);
  const fs::path key = root_ / "store" / "store_key.pem";
  ASSERT_TRUE(fs::exists(key));
  fs::permissions(key, fs::perms(0644));
  EXPECT_FALSE(server_.Start(o)) << "a key others may read signs nothing";
  EXPECT_NE(server_.LastError().find("the store key " + key.string() + " may be read by others (mode 0644)"),
            std::string::npos)
      << server_.LastError();
  // The key is still at 0644: with the store off it no longer stops the server, and a store port
  // of 0 means none is open.
  o.extraArgs = {"--no-store"};
  EXPECT_TRUE(server_.Start(o)) << "the game server runs without its store: " << server_.LastError();
  EXPECT_EQ(server_.StorePort(), 0);
}

// A key file another user owns is refused whatever its mode: that user can read it, or put a key of their
// own in its place. Every key of the stand-ins: the store's, the report read key and the login's. Only
// root can give a file away, so the test runs only as root.
TEST_F(GameServerTest, AKeyFileAnotherUserOwnsIsRefusedAtStart) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a key file to another user";
  // A numeric owner needs no account on the machine. The expected message below spells the number
  // out, so the two change together.
  constexpr uid_t kStranger = 4242;
  struct Case {
    const char* name;
    const char* program;
    const char* file;  // in the program's scratch folder
    const char* refusal;
  };
  const Case cases[] = {
      {"the store key", "gameserver", "store/store_key.pem", "the store key "},
      {"the report read key", "gameserver", "report_read.key", "the report read key "},
      {"the login key", "loginserver", "login/login_key.pem", "the login key "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A server of its own for each case: the key is made by the first start and found again by the
    // later ones in the same scratch folder.
    GameServerProcess server;
    GameServerProcess::Options o;
    o.program = c.program;
    ASSERT_TRUE(server.Start(o)) << server.LastError();
    EXPECT_EQ(server.Stop(), 0);
    const std::string key = server.ScratchDir() + "/" + c.file;
    ASSERT_EQ(::chown(key.c_str(), kStranger, kStranger), 0) << key;
    // With the mode at 0600 the owner is the one thing left to object to, so the refusal cannot
    // come from the permissions.
    ASSERT_EQ(::chmod(key.c_str(), 0600), 0);
    EXPECT_FALSE(server.Start(o)) << "a key another user owns is refused";
    EXPECT_EQ(server.ExitCode(), 1);
    EXPECT_NE(server.LastError().find(std::string(c.refusal) + key + " is owned by another user (uid 4242"), std::string::npos)
        << server.LastError();
    // Only the owner changes back, which shows that the key's content was never the reason.
    ASSERT_EQ(::chown(key.c_str(), ::geteuid(), ::getegid()), 0);
    EXPECT_TRUE(server.Start(o)) << "its own again, it is taken: " << server.LastError();
  }
}

// The store's public key is what makes a receipt pay: a copy another user owns, or one others may change,
// is not trusted (the log says why) and every order is refused.
TEST_F(GameServerTest, AStorePublicKeyAnotherUserMayChangeIsNotTrusted) {
  // This server makes the key pair; the one under test runs without a store and is given just a
  // copy of the public half.
  GameServerProcess store;
  ASSERT_TRUE(store.Start()) << store.LastError();
  const fs::path copy = root_ / "trusted" / "store_public.pem";
  fs::create_directories(copy.parent_path());
  fs::copy_file(store.ScratchDir() + "/store/store_public.pem", copy);
  for (const testsupport::KeySpoil& c : testsupport::PublicKeySpoils()) {
    SCOPED_TRACE(c.name);
    // Some spoils may not be possible for the user running the test; those are passed over rather
    // than failed.
    if (!testsupport::CanSpoil(c)) continue;
    ASSERT_EQ(c.spoil(copy.c_str()), 0);
    GameServerProcess::Options o;
    o.extraArgs = {"--no-store", "--store-public-key", copy.string()};
    // Unlike a refused private key, a distrusted public key does not prevent the start: the server
    // runs, logs the reason and refuses orders.
    ASSERT_TRUE(server_.Start(o)) << server_.LastError();
    EXPECT_NE(server_.Log().find("pay: the store public key " + copy.string() + c.refusal), std::string::npos)
        << server_.Log();
    EXPECT_NE(server_.Log().find("; every order is refused"), std::string::npos);
    server_.Stop();
    // Mode and owner are put back so that the next spoil is the only thing wrong with the copy,
    // and so that the last start finds it in order.
    ASSERT_EQ(::chmod(copy.c_str(), 0644), 0);
    ASSERT_EQ(::chown(copy.c_str(), ::geteuid(), ::getegid()), 0);
  }
  GameServerProcess::Options o;
  o.extraArgs = {"--no-store", "--store-public-key", copy.string()};
  ASSERT_TRUE(server_.Start(o)) << server_.LastError();
  EXPECT_EQ(server_.Log().find("every order is refused"), std::string::npos) << "its owner's alone, it is trusted";
}

TEST_F(GameServerTest, TheEnginesTestRoutesAreServedOnlyWithTheTestHooks) {
  // The same three paths are asked both ways, so a 404 without the hooks means the route is
  // absent, not mistyped. Zero seconds lets the stall route answer at once.
  for (const bool hooks : {false, true}) {
    SCOPED_TRACE(hooks ? "with --test-hooks" : "without");
    GameServerProcess::Options o;
    if (hooks) o.extraArgs = {"--test-hooks"};
    ASSERT_TRUE(server_.Start(o)) << server_.LastError();
    for (const char* path : {"/echo", "/stall?seconds=0", "/bytes?n=3"})
      EXPECT_EQ(Fetch(server_.Url(path))->ResponseCode(), hooks ? 200 : 404) << path;
    // The same object is started again in the next round with other options, so this server has to
    // be gone first.
    server_.Stop();
  }
}

}  // namespace
