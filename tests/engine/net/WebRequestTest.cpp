/*
 * Runs web requests end to end against a local server and checks results, flags, error texts,
 * completions and files on disk. The usual path is to create a request, set it up, send it, and
 * then pump the driver with RunToEnd or StepUntil, because transfers advance and completions run
 * only while Net::Step is called. DownloadTest adds a scratch folder for bodies that go to a file.
 * Console echo, environment variables and the refusal hook belong to the whole process, so tests
 * that change them set them back for those that follow.
 */
#include "engine/net/WebRequest.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/net/Net.h"
#include "NetTestSupport.h"
#include "support/SealedMachine.h"

namespace {

using engine::net::Net;
using engine::net::WebRequest;
using engine::net::WebRequestResult;
using nettest::RunToEnd;
using nettest::StepUntil;
namespace fs = std::filesystem;

// Gives 768 bytes, 0 to 255 three times over. The zero bytes would cut the body short wherever it
// were handled as a C string.
std::vector<uint8_t> AllByteValues() {
  std::vector<uint8_t> v;
  for (int round = 0; round < 3; ++round) {
    for (int b = 0; b < 256; ++b) v.push_back(static_cast<uint8_t>(b));
  }
  return v;
}

// Must match what the server's /bytes sends: byte i is i % 251, so index 250 holds 250 and index
// 251 holds 0 again. As 251 is prime, a lost or repeated block of 4096 bytes shifts the values
// (4096 % 251 is 80) and shows up in the comparison.
std::string Pattern(size_t n) {
  std::string s(n, '\0');
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>(i % 251);
  return s;
}

// A missing file and an empty one both read as an empty string, so a test that expects no content
// needs Files() to prove that the file exists.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Opening the stream drops any earlier content, and its destructor flushes the text, so the file
// is complete on return.
void WriteFile(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}

// Adds nothing to the base, but the separate name makes these tests a suite of their own, with its
// own server start and stop.
class WebRequestTest : public nettest::ServerTest {};

struct RoundTripCase {
  const char* name;
  const char* method;
  std::vector<uint8_t> body;
  const char* contentType;          // set by the caller, or null
  const char* expectedContentType;  // what the server saw
};

TEST_F(WebRequestTest, RoundTripCarriesMethodBodyAndHeadersBothWays) {
  const std::vector<RoundTripCase> cases = {
      {"get", "GET", {}, nullptr, ""},
      {"post of every byte value", "POST", AllByteValues(), "application/x-test", "application/x-test"},
      {"post without a type", "POST", {'a', 'b'}, nullptr, "application/octet-stream"},
      {"empty post", "POST", {}, "text/plain", "text/plain"},
      {"put", "PUT", {'x'}, "text/plain", "text/plain"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = WebRequest::Create(Url("/echo?a=1&b=two"), c.method);
    // An empty POST still hands over its zero-length body, while the GET case never touches the
    // upload side.
    if (!c.body.empty() || std::string(c.method) == "POST") r->SetUploadData(c.body);
    if (c.contentType) r->SetRequestHeader("Content-Type", c.contentType);
    r->SetRequestHeader("X-Token", "first");
    r->SetRequestHeader("x-token", "second");  // replaces, whatever the case
    ASSERT_TRUE(r->Send());
    ASSERT_TRUE(RunToEnd(*r));

    EXPECT_EQ(r->Result(), WebRequestResult::Success) << r->Error() << " / " << r->ErrorDetail();
    EXPECT_FALSE(r->IsNetworkError());
    EXPECT_FALSE(r->IsHttpError());
    EXPECT_EQ(r->Error(), "");
    EXPECT_EQ(r->ResponseCode(), 200);
    EXPECT_EQ(r->Data(), c.body);
    EXPECT_EQ(r->DownloadedBytes(), c.body.size());
    EXPECT_EQ(r->UploadedBytes(), c.body.size());
    // Both progress values must read 1 even where nothing was carried, as in the GET case with 0
    // of 0 bytes.
    EXPECT_EQ(r->UploadProgress(), 1.0f);
    EXPECT_EQ(r->DownloadProgress(), 1.0f);
    // Response headers ignore case; the echo names every request header it received.
    EXPECT_EQ(r->GetResponseHeader("x-echo-method"), c.method);
    EXPECT_EQ(r->GetResponseHeader("X-ECHO-TARGET"), "/echo?a=1&b=two");
    EXPECT_EQ(r->GetResponseHeader("X-Echo-x-token"), "second");
    // An absent header reads as an empty string, which is how the GET case shows that no content
    // type was sent.
    EXPECT_EQ(r->GetResponseHeader("X-Echo-content-type"), c.expectedContentType);
    EXPECT_EQ(r->GetResponseHeader("X-Echo-expect"), "");  // no 100-continue round trip
    EXPECT_EQ(r->GetResponseHeader("Content-Length"), std::to_string(c.body.size()));
    EXPECT_EQ(r->GetResponseHeader("No-Such-Header"), "");
  }
}

TEST_F(WebRequestTest, CompletionRunsOnceFromStepAndTheDriverKeepsTheRequest) {
  int calls = 0;
  std::vector<std::string> bodies;
  // A weak pointer lets the test see when the request is released without keeping it alive itself.
  std::weak_ptr<WebRequest> watch;
  {
    auto r = WebRequest::Post(Url("/echo"), std::string_view("one"));
    watch = r;
    ASSERT_TRUE(r->Send([&](WebRequest& done) {
      ++calls;
      bodies.push_back(done.Text());
      EXPECT_TRUE(done.IsDone());
    }));
    // The echo is muted only around the call that is expected to be refused.
    engine::Debug::SetConsoleEcho(false);
    EXPECT_FALSE(r->Send());  // a second send is refused and changes nothing
    engine::Debug::SetConsoleEcho(true);
  }
  EXPECT_EQ(calls, 0);  // never from Send itself
  EXPECT_FALSE(watch.expired());
  EXPECT_EQ(Net::PendingCount(), 1);
  ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
  // Further steps would raise the count above 1 if the completion could run again.
  for (int i = 0; i < 5; ++i) Net::Step();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(bodies, std::vector<std::string>{"one"});
  EXPECT_TRUE(watch.expired());  // released once its completion ran
  EXPECT_EQ(Net::PendingCount(), 0);
}

TEST_F(WebRequestTest, ParallelRequestsAllComplete) {
  std::vector<std::shared_ptr<WebRequest>> requests;
  std::vector<std::string> seen;
  for (int i = 0; i < 6; ++i) {
    // The text behind the view lives only until the end of this statement, before the request is
    // sent.
    auto r = WebRequest::Post(Url("/echo"), std::string_view(std::to_string(i)));
    r->Send([&](WebRequest& done) { seen.push_back(done.Text()); });
    requests.push_back(r);
  }
  ASSERT_TRUE(StepUntil([&] { return seen.size() == 6; }));
  // Parallel transfers may finish in any order, so the bodies are sorted before they are compared.
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
}

TEST_F(WebRequestTest, CompletionThatThrowsIsLoggedAndTheDriverGoesOn) {
  engine::Debug::SetConsoleEcho(false);
  // The count below must hold this test's error alone.
  engine::Debug::ResetCounts();
  auto bad = WebRequest::Get(Url("/health"));
  bad->Send([](WebRequest&) { throw std::runtime_error("boom"); });
  bool secondRan = false;
  auto good = WebRequest::Get(Url("/health"));
  // A second request shows that the exception stayed within the first one's completion and the
  // driver kept serving others.
  good->Send([&](WebRequest&) { secondRan = true; });
  // Either request may finish first, so the wait covers both.
  ASSERT_TRUE(StepUntil([&] { return secondRan && bad->IsDone(); }));
  EXPECT_EQ(engine::Debug::ErrorCount(), 1);
  EXPECT_NE(engine::Debug::LastError().find("boom"), std::string::npos);
  engine::Debug::SetConsoleEcho(true);
}

TEST_F(WebRequestTest, SetUpAfterSendIsIgnored) {
  engine::Debug::SetConsoleEcho(false);
  auto r = WebRequest::Post(Url("/echo"), std::string_view("original"));
  r->Send();
  // The transfer reads the body in place; replacing it now must not reach the wire.
  r->SetUploadData({'n', 'e', 'w'});
  r->SetRequestHeader("X-Late", "1");
  ASSERT_TRUE(RunToEnd(*r));
  engine::Debug::SetConsoleEcho(true);
  EXPECT_EQ(r->Text(), "original");
  EXPECT_EQ(r->GetResponseHeader("X-Echo-x-late"), "");
}

TEST_F(WebRequestTest, StallPastTheTimeOutIsANetworkTimeOut) {
  auto r = WebRequest::Get(Url("/stall?seconds=8"));
  r->SetTimeout(1);
  bool completed = false;
  r->Send([&](WebRequest&) { completed = true; });
  // The server would answer after 8 s and this loop gives up after 6, so ending in time proves
  // that the request's own limit of 1 stopped it.
  ASSERT_TRUE(RunToEnd(*r, 6.0)) << "the time-out did not end the request";
  EXPECT_TRUE(completed);
  EXPECT_EQ(r->Result(), WebRequestResult::ConnectionError);
  EXPECT_TRUE(r->IsNetworkError());
  EXPECT_TRUE(r->IsTimeout());
  EXPECT_FALSE(r->IsHttpError());
  EXPECT_FALSE(r->IsAborted());
  EXPECT_EQ(r->Error(), "Request timeout");
  EXPECT_FALSE(r->ErrorDetail().empty());
  // Zero means that no HTTP status was ever received.
  EXPECT_EQ(r->ResponseCode(), 0);
}

TEST_F(WebRequestTest, ZeroTimeOutMeansNoLimit) {
  auto r = WebRequest::Get(Url("/stall?seconds=0.3"));
  // Zero must not be taken as a limit that has already run out; the 0.3 s stall would expose that.
  r->SetTimeout(0);
  r->Send();
  ASSERT_TRUE(RunToEnd(*r));
  EXPECT_EQ(r->Result(), WebRequestResult::Success) << r->Error();
  EXPECT_EQ(r->Text(), "stalled\n");
}

TEST_F(WebRequestTest, AbortEndsAtOnceAndCompletesAtTheNextStep) {
  auto r = WebRequest::Get(Url("/stall?seconds=20"));
  int calls = 0;
  r->Send([&](WebRequest& done) {
    ++calls;
    EXPECT_TRUE(done.IsAborted());
  });
  // A few steps get the transfer under way, so that Abort meets a running request and not one
  // merely queued. The 20 s stall keeps it from finishing first.
  for (int i = 0; i < 5; ++i) {
    Net::WaitForActivity(10);
    Net::Step();
  }
  ASSERT_FALSE(r->IsDone());
  r->Abort();
  // The state changes inside Abort, but the completion waits for the next Step, which is why calls
  // is still 0 below.
  EXPECT_TRUE(r->IsDone());
  EXPECT_TRUE(r->IsAborted());
  EXPECT_TRUE(r->IsNetworkError());
  EXPECT_FALSE(r->IsTimeout());
  EXPECT_EQ(r->Error(), "Request aborted");
  EXPECT_EQ(calls, 0);
  Net::Step();
  EXPECT_EQ(calls, 1);
  r->Abort();  // no effect once done
  Net::Step();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Net::PendingCount(), 0);
}

TEST_F(WebRequestTest, AbortBeforeSendCompletesAsAborted) {
  auto r = WebRequest::Get(Url("/health"));
  r->Abort();
  int calls = 0;
  // Send returns false here and yet the completion is delivered at the next step, so a caller that
  // waits for its callback is not left hanging. A second Send on a request already in flight
  // differs: its refusal brings no completion.
  EXPECT_FALSE(r->Send([&](WebRequest&) { ++calls; }));
  Net::Step();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(r->IsAborted());
  EXPECT_EQ(r->ResponseCode(), 0);
}

TEST_F(WebRequestTest, DisposeDropsTheCompletion) {
  auto r = WebRequest::Get(Url("/stall?seconds=20"));
  int calls = 0;
  r->Send([&](WebRequest&) { ++calls; });
  Net::Step();
  // Like Abort, this marks the request as aborted and takes it from the driver, but its completion
  // never runs. The steps that follow would bring out a late one.
  r->Dispose();
  for (int i = 0; i < 3; ++i) Net::Step();
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(r->IsAborted());
  EXPECT_EQ(Net::PendingCount(), 0);
}

TEST_F(WebRequestTest, HttpErrorKeepsStatusTextAndBody) {
  // An answer with an error status is still an answer: the status line becomes the error text, and
  // the body stays readable.
  struct Case {
    const char* path;
    long code;
    const char* error;
    const char* body;
  };
  const Case cases[] = {
      {"/no/such/endpoint", 404, "HTTP/1.1 404 Not Found", ""},
      {"/assets/a/..%2fsecret", 400, "HTTP/1.1 400 Bad Request", "bad asset path\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    auto r = WebRequest::Get(Url(c.path));
    r->Send();
    ASSERT_TRUE(RunToEnd(*r));
    EXPECT_EQ(r->Result(), WebRequestResult::ProtocolError);
    // The two flags exclude each other here: an HTTP error means the server was reached, a network
    // error that no usable answer came.
    EXPECT_TRUE(r->IsHttpError());
    EXPECT_FALSE(r->IsNetworkError());
    EXPECT_EQ(r->ResponseCode(), c.code);
    EXPECT_EQ(r->Error(), c.error);
    EXPECT_EQ(r->Text(), c.body);
  }
}

TEST_F(WebRequestTest, NetworkErrorsHaveFixedTexts) {
  const int closedPort = testsupport::GameServerProcess::FreePort();
  ASSERT_GT(closedPort, 0);
  struct Case {
    std::string url;
    const char* error;
  };
  const Case cases[] = {
      {"http://127.0.0.1:" + std::to_string(closedPort) + "/health", "Cannot connect to destination host"},
      {std::string(testsupport::ClosedServerUrl()) + "/health", "Cannot connect to destination host"},  // $YELVO_CLOSED_HOSTS
      {"nosuchscheme://127.0.0.1/", "Unsupported protocol"},
      {"http://", "Malformed URL"},
  };
  // The addresses fail for different reasons: nobody accepts the connection, the scheme is
  // unknown, or the host is absent. All must end alike, with a completion, ConnectionError and
  // status 0; only the text tells them apart.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    auto r = WebRequest::Get(c.url);
    bool completed = false;
    r->Send([&](WebRequest&) { completed = true; });
    ASSERT_TRUE(RunToEnd(*r));
    EXPECT_TRUE(completed);
    EXPECT_EQ(r->Result(), WebRequestResult::ConnectionError);
    EXPECT_TRUE(r->IsNetworkError());
    EXPECT_FALSE(r->IsHttpError());
    EXPECT_EQ(r->Error(), c.error);
    EXPECT_EQ(r->ResponseCode(), 0);
  }
}

// The test programs' closed address fails without a socket: its completion runs at the very next step,
// however loaded the machine is.
TEST_F(WebRequestTest, TheClosedAddressFailsAtTheNextStep) {
  ASSERT_TRUE(Net::IsClosed(std::string(testsupport::ClosedServerUrl()) + "/api"));
  EXPECT_FALSE(Net::IsClosed("http://127.0.0.1:1/api"));
  auto r = WebRequest::Get(std::string(testsupport::ClosedServerUrl()) + "/api/user/login");
  int completed = 0;
  // Send reports true although the request is bound to fail; the failure arrives through the
  // completion, as for any other request.
  EXPECT_TRUE(r->Send([&](WebRequest&) { ++completed; }));
  EXPECT_EQ(completed, 0) << "never inside Send";
  Net::Step();
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(r->Result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(Net::PendingCount(), 0);
}

// Gives each test an empty folder of its own. The process id in its name keeps test programs that
// run at the same time apart.
class DownloadTest : public nettest::ServerTest {
 protected:
  void SetUp() override {
    // A failed assertion in the base returns only from the base's SetUp, so the folder is still
    // made; gtest then skips the test body and runs TearDown.
    nettest::ServerTest::SetUp();
    dir_ = fs::temp_directory_path() / ("yelvo-download-" + std::to_string(::getpid()));
    // A run that ended before its TearDown may have left a folder under the same process id.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    fs::remove_all(dir_);
    nettest::ServerTest::TearDown();
  }
  // Nothing but the target may remain: a leftover temporary file would pile up in the data folder.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    // Paths are listed relative to the scratch folder and sorted, since directory iteration has no
    // fixed order. Empty folders do not appear.
    for (const auto& e : fs::recursive_directory_iterator(dir_)) {
      if (e.is_regular_file()) names.push_back(fs::relative(e.path(), dir_).string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path dir_;
};

TEST_F(DownloadTest, SuccessReplacesTheFileFailureLeavesIt) {
  struct Case {
    const char* name;
    std::string path;
    int timeout;
    bool success;
    std::string expected;  // the file afterwards
  };
  const Case cases[] = {
      {"large body", "/bytes?n=3000017", 0, true, Pattern(3000017)},
      {"empty body", "/bytes?n=0", 0, true, ""},
      {"http error", "/no/such/file", 0, false, "old content"},
      {"time-out", "/stall?seconds=8", 1, false, "old content"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path target = dir_ / "files" / "bundle.zip";
    fs::create_directories(target.parent_path());
    // Every case starts from the same old text, so a success must replace it and a failure must
    // leave it whole. With the empty body the target ends at zero length and does not keep its old
    // text.
    WriteFile(target, "old content");
    auto r = WebRequest::Get(Url(c.path));
    r->SetDownloadFile(target.string());
    r->SetTimeout(c.timeout);
    r->Send();
    ASSERT_TRUE(RunToEnd(*r));
    EXPECT_EQ(r->Result() == WebRequestResult::Success, c.success) << r->Error();
    // A body sent to a file is not kept in memory as well, whether the download succeeds or fails;
    // the byte count below still covers it.
    EXPECT_TRUE(r->Data().empty());
    EXPECT_EQ(ReadFile(target), c.expected);
    EXPECT_EQ(Files(), std::vector<std::string>{"files/bundle.zip"});
    if (c.success) {
      EXPECT_EQ(r->DownloadedBytes(), c.expected.size());
      EXPECT_EQ(r->DownloadProgress(), 1.0f);
    }
  }
}

TEST_F(DownloadTest, ABodyBeyondItsLimitEndsTheDownloadAndKeepsNothing) {
  struct Case {
    const char* name;
    uint64_t limit;
    size_t bytes;
    bool success;
  };
  // The limit is inclusive: 1000 bytes pass a limit of 1000 and 1001 do not. A limit of 0 switches
  // the check off.
  const Case cases[] = {
      {"exactly the limit", 1000, 1000, true},
      {"one byte over", 1000, 1001, false},
      {"far over", 1000, 3000017, false},
      {"no limit", 0, 3000017, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path target = dir_ / "files" / "part.bin";
    fs::create_directories(target.parent_path());
    WriteFile(target, "old content");
    auto r = WebRequest::Get(Url("/bytes?n=" + std::to_string(c.bytes)));
    r->SetDownloadFile(target.string());
    r->SetMaxDownloadBytes(c.limit);
    r->Send();
    ASSERT_TRUE(RunToEnd(*r));
    EXPECT_EQ(r->Result() == WebRequestResult::Success, c.success) << r->Error();
    EXPECT_EQ(r->IsOverSizeLimit(), !c.success);
    EXPECT_EQ(ReadFile(target), c.success ? Pattern(c.bytes) : "old content");
    EXPECT_EQ(Files(), std::vector<std::string>{"files/part.bin"}) << "no partial file is left beside it";
    if (!c.success) {
      // Going over the limit counts as a network error, although the server answered properly.
      EXPECT_TRUE(r->IsNetworkError());
      EXPECT_EQ(r->Error(), "Download exceeds its size limit");
      // The count stops at the limit: for the body of 1001 bytes it is at most 1000.
      EXPECT_LE(r->DownloadedBytes(), c.limit);
    }
  }
  // The limit holds for bodies kept in memory too.
  auto r = WebRequest::Get(Url("/bytes?n=5000"));
  r->SetMaxDownloadBytes(4096);
  r->Send();
  ASSERT_TRUE(RunToEnd(*r));
  EXPECT_TRUE(r->IsOverSizeLimit());
  // Some of the 5000 bytes may remain in memory after the failure, but never more than the limit.
  EXPECT_LE(r->Data().size(), 4096u);
}

TEST_F(DownloadTest, MissingFolderIsCreated) {
  // Neither a nor b exists yet, so more than one level has to be made.
  const fs::path target = dir_ / "a" / "b" / "c.bin";
  auto r = WebRequest::Get(Url("/bytes?n=10"));
  r->SetDownloadFile(target.string());
  r->Send();
  ASSERT_TRUE(RunToEnd(*r));
  EXPECT_EQ(r->Result(), WebRequestResult::Success) << r->Error();
  EXPECT_EQ(ReadFile(target), Pattern(10));
}

TEST_F(DownloadTest, UnwritableTargetIsADataError) {
  WriteFile(dir_ / "plain-file", "x");
  // This makes creating the folder fail for every user, where a permission bit would not stop
  // root.
  const fs::path target = dir_ / "plain-file" / "inside.bin";  // a file stands where the folder would be
  auto r = WebRequest::Get(Url("/bytes?n=1000"));
  r->SetDownloadFile(target.string());
  r->Send();
  ASSERT_TRUE(RunToEnd(*r));
  EXPECT_EQ(r->Result(), WebRequestResult::DataProcessingError);
  EXPECT_TRUE(r->IsNetworkError());  // callers that test the two flags must not take it for a success
  EXPECT_EQ(r->Error(), "Failed to write downloaded data");
  // The file in the way must survive, with no temporary file beside it.
  EXPECT_EQ(Files(), std::vector<std::string>{"plain-file"});
}

TEST_F(WebRequestTest, ResetDropsRequestsInFlightWithoutCompletions) {
  auto r = WebRequest::Get(Url("/stall?seconds=20"));
  int calls = 0;
  r->Send([&](WebRequest&) { ++calls; });
  Net::Step();
  // A reset ends running requests as Dispose does: they are marked as aborted and their
  // completions are dropped.
  engine::ResetEngine();
  EXPECT_TRUE(r->IsAborted());
  EXPECT_EQ(Net::PendingCount(), 0);
  // The driver comes back on the next send.
  bool after = false;
  // Net::Register is not called again after the reset; sending is enough to bring the driver back.
  auto next = WebRequest::Get(Url("/health"));
  next->Send([&](WebRequest& done) { after = done.Result() == WebRequestResult::Success; });
  ASSERT_TRUE(StepUntil([&] { return after; }));
  EXPECT_EQ(calls, 0);
}

TEST_F(WebRequestTest, ReachabilityOverrideWinsAndResets) {
  using engine::net::NetworkReachability;
  Net::SetReachabilityOverride(NetworkReachability::NotReachable);
  EXPECT_EQ(Net::InternetReachability(), NetworkReachability::NotReachable);
  Net::SetReachabilityOverride(NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_EQ(Net::InternetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
  ::setenv("YELVO_NETWORK", "none", 1);
  // The reset clears the override, which still said carrier network, so the value read next can
  // only come from the environment variable.
  engine::ResetEngine();
  EXPECT_EQ(Net::InternetReachability(), NetworkReachability::NotReachable);
  ::unsetenv("YELVO_NETWORK");
}

// Needs neither server nor engine, so it is a plain test without a fixture.
TEST(NetAuthority, NormalisesHostAndPort) {
  struct Case {
    const char* url;
    const char* authority;
  };
  for (const Case& c : std::vector<Case>{
           {"http://127.0.0.1:8640/api/login", "127.0.0.1:8640"},
           {"http://5f0c3a@127.0.0.1:8640/errors/1", "127.0.0.1:8640"},
           {"http://LocalHost:8640", "127.0.0.1:8640"},
           {"http://example.test/dict?x=1", "example.test:80"},
           {"https://example.test#top", "example.test:443"},
           {"127.0.0.1:8640", "127.0.0.1:8640"},
           {"http:///nohost", ""},
       }) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(Net::Authority(c.url), c.authority);
  }
}

// A refused address is never contacted: the request fails at once and the hook hears of it.
TEST_F(WebRequestTest, ARefusedHostFailsAtOnceAndIsReported) {
  std::vector<std::string> reported;
  // The hook captures a local vector by reference, so the previous one is kept here and put back
  // before the test ends.
  auto previous = Net::SetRefusalHook([&](const std::string& url) { reported.push_back(url); });
  const char* before = std::getenv("YELVO_REFUSED_HOSTS");
  // Copied, because the pointer from getenv may no longer be valid once setenv changes the
  // variable.
  const std::string saved = before ? before : "";
  ::setenv("YELVO_REFUSED_HOSTS", ("10.0.0.1:80, " + Net::Authority(Url("/"))).c_str(), 1);
  std::optional<WebRequestResult> result;
  // The server is running, so only the list can make this fail. Its address stands second, after a
  // comma and a space, so entries must be split and trimmed.
  auto refused = WebRequest::Get(Url("/health"));
  refused->Send([&](WebRequest& done) { result = done.Result(); });
  ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
  EXPECT_EQ(*result, WebRequestResult::ConnectionError);
  EXPECT_EQ(refused->Error(), "Refused address");
  // The hook is called once and receives the full URL, not just the host and port that were
  // matched.
  EXPECT_EQ(reported, std::vector<std::string>{Url("/health")});
  ::setenv("YELVO_REFUSED_HOSTS", saved.c_str(), 1);
  Net::SetRefusalHook(std::move(previous));
  // No engine reset comes between the change and this request, so the list must be read anew and
  // not kept from before.
  auto again = WebRequest::Get(Url("/health"));
  again->Send();
  ASSERT_TRUE(RunToEnd(*again));
  EXPECT_EQ(again->Result(), WebRequestResult::Success) << "the address is free again";
}

}  // namespace
