#include "engine/store/Files.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "engine/base/Log.h"
#include "engine/store/TempFolder.h"

namespace engine {
namespace {

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::ResetCounts();
    Debug::SetConsoleEcho(false);
  }
  void TearDown() override { Debug::SetConsoleEcho(true); }
  testing::TempFolder tmp;
};

TEST_F(FilesTest, WriteAndReadWholeFilesWithOptionalBom) {
  const std::string path = tmp / "a.txt";
  ASSERT_TRUE(Files::WriteAllText(path, "ёж\n"));
  std::string raw;
  ASSERT_TRUE(Files::ReadAllBytes(path, raw));
  EXPECT_EQ(raw, "ёж\n");

  ASSERT_TRUE(Files::WriteAllText(path, "ёж", Files::Bom::Yes));
  ASSERT_TRUE(Files::ReadAllBytes(path, raw));
  EXPECT_EQ(raw, "\xEF\xBB\xBFёж");
  std::string text;
  ASSERT_TRUE(Files::ReadAllText(path, text));
  EXPECT_EQ(text, "ёж");
  EXPECT_EQ(Files::Size(path), 7);

  std::string binary("\0\x01\xFF", 3);
  ASSERT_TRUE(Files::WriteAllBytes(path, binary));
  ASSERT_TRUE(Files::ReadAllBytes(path, raw));
  EXPECT_EQ(raw, binary);
  EXPECT_FALSE(Files::Exists(path + ".tmp~"));  // no temporary left after a completed write

  ASSERT_TRUE(Files::AppendAllText(tmp / "log.txt", "a\n"));
  ASSERT_TRUE(Files::AppendAllText(tmp / "log.txt", "b\n"));
  ASSERT_TRUE(Files::ReadAllText(tmp / "log.txt", text));
  EXPECT_EQ(text, "a\nb\n");
  EXPECT_EQ(Debug::ErrorCount(), 0);
}

// Regular files are read at their stat size, files of unknown size to their end: both must give every
// byte, whatever the size against the read chunk.
TEST_F(FilesTest, ReadsWholeFilesOfKnownAndUnknownSize) {
  std::mt19937 rng(7);
  for (size_t size : {size_t{0}, size_t{1}, size_t{16 * 1024}, size_t{100'003}}) {
    SCOPED_TRACE(size);
    std::string bytes(size, '\0');
    for (auto& c : bytes) c = static_cast<char>(rng());
    const std::string path = tmp / "f.bin";
    ASSERT_TRUE(Files::WriteAllBytes(path, bytes));
    std::string out = "left over";
    ASSERT_TRUE(Files::ReadAllBytes(path, out));
    EXPECT_EQ(out, bytes);

    // A pipe has no size: read in growing chunks until the writer closes it.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    std::thread writer([&] {
      std::string_view rest = bytes;
      while (!rest.empty()) {
        ssize_t n = ::write(fds[1], rest.data(), std::min<size_t>(rest.size(), 4096));
        if (n <= 0) break;
        rest.remove_prefix(static_cast<size_t>(n));
      }
      ::close(fds[1]);
    });
    out = "left over";
    const bool ok = Files::ReadAllBytes("/proc/self/fd/" + std::to_string(fds[0]), out);
    writer.join();
    ::close(fds[0]);
    ASSERT_TRUE(ok);
    EXPECT_EQ(out, bytes);
  }
  std::string status;
  ASSERT_TRUE(Files::ReadAllText("/proc/self/status", status));  // stat size 0
  EXPECT_NE(status.find("Pid:"), std::string::npos);
  EXPECT_EQ(Debug::ErrorCount(), 0);
}

TEST_F(FilesTest, MissingIsQuietOtherFailuresAreLogged) {
  std::string out = "x";
  EXPECT_FALSE(Files::ReadAllBytes(tmp / "none", out));
  EXPECT_EQ(out, "");
  EXPECT_FALSE(Files::Exists(tmp / "none"));
  EXPECT_EQ(Files::Size(tmp / "none"), -1);
  EXPECT_TRUE(Files::Delete(tmp / "none"));
  EXPECT_EQ(Debug::ErrorCount(), 0);

  EXPECT_FALSE(Files::WriteAllText(tmp / "no/such/folder/x.txt", "x"));  // parents are not created
  EXPECT_FALSE(Files::ReadAllBytes(tmp.path(), out));                   // a folder
  EXPECT_FALSE(Files::Copy(tmp / "none", tmp / "b"));
  EXPECT_EQ(Debug::ErrorCount(), 3);
}

TEST_F(FilesTest, CopyMoveDeleteAndFolders) {
  ASSERT_TRUE(Files::WriteAllText(tmp / "a", "one"));
  ASSERT_TRUE(Files::WriteAllText(tmp / "b", "two"));
  EXPECT_FALSE(Files::Copy(tmp / "a", tmp / "b", false));
  ASSERT_TRUE(Files::Copy(tmp / "a", tmp / "b"));
  std::string s;
  ASSERT_TRUE(Files::ReadAllText(tmp / "b", s));
  EXPECT_EQ(s, "one");
  ASSERT_TRUE(Files::Move(tmp / "b", tmp / "c"));
  EXPECT_FALSE(Files::Exists(tmp / "b"));
  EXPECT_TRUE(Files::Exists(tmp / "c"));
  ASSERT_TRUE(Files::Delete(tmp / "c"));
  EXPECT_FALSE(Files::Exists(tmp / "c"));

  ASSERT_TRUE(Files::CreateDirectory(tmp / "x/y/z"));
  EXPECT_TRUE(Files::CreateDirectory(tmp / "x/y"));  // already there
  EXPECT_FALSE(Files::CreateDirectory(tmp / "a"));   // a file is in the way
  ASSERT_TRUE(Files::WriteAllText(tmp / "x/y/z/deep.txt", "d"));
  ASSERT_TRUE(Files::WriteAllText(tmp / "x/top.txt", "t"));
  EXPECT_EQ(Files::ListFiles(tmp / "x"),
            (std::vector<std::string>{tmp / "x/top.txt", tmp / "x/y/z/deep.txt"}));
  EXPECT_EQ(Files::ListFiles(tmp / "x", false), (std::vector<std::string>{tmp / "x/top.txt"}));
  EXPECT_EQ(Files::ListDirectories(tmp / "x", true), (std::vector<std::string>{tmp / "x/y", tmp / "x/y/z"}));
  EXPECT_TRUE(Files::ListFiles(tmp / "none").empty());
  ASSERT_TRUE(Files::DeleteDirectory(tmp / "x"));
  EXPECT_FALSE(Files::DirectoryExists(tmp / "x"));
}

// One generation of the file: its number, then a body long enough that a kill lands mid-write.
std::string Generation(int k) {
  return "gen=" + std::to_string(k) + "\n" + std::string(40000 + (k % 5) * 30000, static_cast<char>('a' + k % 26)) +
         "\nend\n";
}

int GenerationOf(const std::string& content) {
  if (content.rfind("gen=", 0) != 0) return -1;
  int k = std::atoi(content.c_str() + 4);
  return content == Generation(k) ? k : -1;
}

// A writer killed at random moments leaves the file whole: the last generation whose write returned,
// or the one being written.
TEST_F(FilesTest, AtomicWriteSurvivesSigkill) {
  const std::string path = tmp / "state.txt";
  ASSERT_TRUE(Files::WriteAllBytes(path, Generation(0)));
  unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  int last = 0;
  for (int round = 0; round < 50; ++round) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      for (int k = last + 1;; ++k) {
        if (!Files::WriteAllBytes(path, Generation(k))) ::_exit(2);
        if (::write(fds[1], &k, sizeof k) != sizeof k) ::_exit(3);
      }
    }
    ::close(fds[1]);
    // Let one write land first, so that every round kills a writer that is really running (on a
    // slow disk a fixed sleep could end before the first write), then kill at a random moment.
    int k, reported = last;
    pollfd first{fds[0], POLLIN, 0};
    if (::poll(&first, 1, 5000) == 1 && ::read(fds[0], &k, sizeof k) == sizeof k) reported = k;
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 5000)(rng)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed on its own, status " << status;
    while (::read(fds[0], &k, sizeof k) == sizeof k) reported = k;
    ::close(fds[0]);

    std::string content;
    ASSERT_TRUE(Files::ReadAllBytes(path, content));
    int gen = GenerationOf(content);
    ASSERT_NE(gen, -1) << "torn file in round " << round;
    ASSERT_TRUE(gen == reported || gen == reported + 1) << "round " << round << ": file has " << gen
                                                        << ", last returned write " << reported;
    last = gen;
  }
  EXPECT_GE(last, 50);  // every round's writer completed at least one write
}

}  // namespace
}  // namespace engine
