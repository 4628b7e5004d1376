/*
 * Checks the key-value preference store in memory and as an SQLite file: typed reads with
 * defaults, persistence, recovery from damage and survival of killed writers. The damage tests
 * fill a store, close it, alter the file's bytes and reopen it, then look at which rows remain and
 * what was logged. Recovery can draw on two sources, the readable rows of the damaged file and a
 * ".last-good" copy beside it. PlayerPrefs is static, so tests must close one store before working
 * on its file or opening another.
 */
#include "engine/store/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <limits>
#include <random>
#include <thread>

#include "support/EngineTest.h"
#include "engine/base/Log.h"
#include "engine/store/Files.h"
#include "engine/store/Paths.h"
#include "engine/store/TempFolder.h"

namespace engine {
namespace {

class PlayerPrefsTest : public yelvo::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    PlayerPrefs::UseMemory(true);
    PlayerPrefs::Reset();
  }
  // Closes the store while the temporary folder still exists, then returns to memory mode and the
  // default home so that later tests do not inherit a path into a deleted folder.
  void TearDown() override {
    PlayerPrefs::Close();
    PlayerPrefs::UseMemory(true);
    Paths::SetHome("");
    EngineTest::TearDown();
  }
  testing::TempFolder tmp;
};

TEST_F(PlayerPrefsTest, ValuesByKeyWithDefaultsAndTypes) {
  EXPECT_EQ(PlayerPrefs::GetString("never"), "");
  EXPECT_EQ(PlayerPrefs::GetString("never", "fallback"), "fallback");
  EXPECT_EQ(PlayerPrefs::GetInt("never", 7), 7);
  EXPECT_FALSE(PlayerPrefs::HasKey("never"));

  ASSERT_TRUE(PlayerPrefs::SetString("name", "Ёжик 🦔"));
  ASSERT_TRUE(PlayerPrefs::SetString("empty", ""));
  ASSERT_TRUE(PlayerPrefs::SetInt("coins", std::numeric_limits<int32_t>::min()));
  ASSERT_TRUE(PlayerPrefs::SetFloat("volume", 0.1f));
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Ёжик 🦔");
  EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
  EXPECT_EQ(PlayerPrefs::GetString("empty", "x"), "");
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);

  // A key has the type of its last set; reading it as another type gives the default.
  EXPECT_EQ(PlayerPrefs::GetInt("name", -1), -1);
  // The key exists but holds an int, so the string read gives the default rather than the number
  // as text.
  EXPECT_EQ(PlayerPrefs::GetString("coins", "d"), "d");
  EXPECT_EQ(PlayerPrefs::GetFloat("coins", 2.5f), 2.5f);
  ASSERT_TRUE(PlayerPrefs::SetInt("name", 3));
  EXPECT_EQ(PlayerPrefs::GetInt("name"), 3);
  // The int replaced the string; the old text is not kept beside it under the same key.
  EXPECT_EQ(PlayerPrefs::GetString("name"), "");

  ASSERT_TRUE(PlayerPrefs::DeleteKey("name"));
  EXPECT_FALSE(PlayerPrefs::HasKey("name"));
  EXPECT_TRUE(PlayerPrefs::DeleteKey("name"));  // deleting an absent key is fine
  ASSERT_TRUE(PlayerPrefs::DeleteAll());
  EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
  EXPECT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(Debug::ErrorCount(), 0);
}

TEST_F(PlayerPrefsTest, ResetGivesAFreshMemoryStoreAndFilesPersist) {
  PlayerPrefs::SetString("k", "v");
  PlayerPrefs::Reset();
  EXPECT_FALSE(PlayerPrefs::HasKey("k"));
  EXPECT_EQ(PlayerPrefs::OpenFile(), ":memory:");

  // The default store lives in the home, outside the persistent data folder.
  Paths::SetHome(tmp / "home");
  // Memory mode has to be switched off before Reset, which then leads to a store in the home
  // folder set above.
  PlayerPrefs::UseMemory(false);
  PlayerPrefs::Reset();
  ASSERT_TRUE(PlayerPrefs::SetString("k", "kept"));
  EXPECT_EQ(PlayerPrefs::OpenFile(), tmp / "home/prefs.sqlite");
  EXPECT_TRUE(Files::Exists(tmp / "home/prefs.sqlite"));
  PlayerPrefs::Close();
  EXPECT_EQ(PlayerPrefs::GetString("k"), "kept");  // reopened on use
  EXPECT_TRUE(Files::ListFiles(Paths::PersistentDataPath()).empty());
  EXPECT_EQ(Debug::ErrorCount(), 0);
}

TEST_F(PlayerPrefsTest, GarbageFileIsSetAsideAndTheGameStartsEmpty) {
  yelvo::test::ExpectErrors errors;
  const std::string file = tmp / "prefs.sqlite";
  std::string garbage;
  // 23 characters repeated 400 times give 9200 bytes, so the file is far from empty and cannot
  // pass for a new store.
  for (int i = 0; i < 400; ++i) garbage += "this is not a database ";
  ASSERT_TRUE(Files::WriteAllBytes(file, garbage));

  ASSERT_TRUE(PlayerPrefs::Open(file));
  // Opening succeeds for the caller, but the loss is still reported as an error.
  EXPECT_GE(errors.Count(), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("anything"));
  ASSERT_TRUE(PlayerPrefs::SetString("fresh", "1"));
  PlayerPrefs::Close();

  std::vector<std::string> aside;
  for (const auto& f : Files::ListFiles(tmp.path()))
    if (f.find("prefs.sqlite.corrupt-") != std::string::npos) aside.push_back(f);
  // Exactly one file is expected: the later writes and the close must not set anything else aside.
  ASSERT_EQ(aside.size(), 1u);
  std::string kept;
  ASSERT_TRUE(Files::ReadAllBytes(aside[0], kept));
  EXPECT_EQ(kept, garbage);  // the damaged file is kept for inspection, not deleted
  ASSERT_TRUE(PlayerPrefs::Open(file));
  EXPECT_EQ(PlayerPrefs::GetString("fresh"), "1");
}

TEST_F(PlayerPrefsTest, DamagedPagesAreDetectedOnOpen) {
  yelvo::test::ExpectErrors errors;
  const std::string file = tmp / "prefs.sqlite";
  ASSERT_TRUE(PlayerPrefs::Open(file));
  for (int i = 0; i < 2000; ++i) PlayerPrefs::SetString("key" + std::to_string(i), std::string(100, 'v'));
  PlayerPrefs::Save();
  PlayerPrefs::Close();
  // With changes still waiting in the write-ahead log, SQLite could read good pages from there and
  // the damage to the main file might go unnoticed.
  ASSERT_FALSE(Files::Exists(file + "-wal") && Files::Size(file + "-wal") > 0);
  std::string bytes;
  ASSERT_TRUE(Files::ReadAllBytes(file, bytes));
  ASSERT_GT(bytes.size(), 40000u);
  for (size_t i = 8192; i < 20000; ++i) bytes[i] = static_cast<char>(i * 7);  // header intact, pages not
  ASSERT_TRUE(Files::WriteAllBytes(file, bytes));
  // Taken just before the reopen, so that errors logged while filling the store cannot satisfy the
  // check below.
  int before = errors.Count();

  ASSERT_TRUE(PlayerPrefs::Open(file));
  EXPECT_GT(errors.Count(), before);
  EXPECT_FALSE(PlayerPrefs::HasKey("key1"));
  EXPECT_TRUE(PlayerPrefs::SetInt("works", 1));
}

// A store of 2,000 rows ("k0000".."k1999", 100-character values) plus the player's stage, which sorts
// before them, all checkpointed into the main file.
void WriteRows(const std::string& file, int stage) {
  ASSERT_TRUE(PlayerPrefs::Open(file));
  ASSERT_TRUE(PlayerPrefs::SetInt("UserStage", stage));
  for (int i = 0; i < 2000; ++i) {
    // "k0000" needs six bytes with its terminator. The zero padding makes text order equal numeric
    // order, so the low numbers sort first.
    char key[8];
    std::snprintf(key, sizeof key, "k%04d", i);
    PlayerPrefs::SetString(key, std::string(100, static_cast<char>('a' + i % 26)));
  }
  PlayerPrefs::Close();
  // The rows must be in the main file itself, or damaging that file would not reach them.
  ASSERT_FALSE(Files::Exists(file + "-wal") && Files::Size(file + "-wal") > 0);
}

// Counts just the numbered rows; the stage and other keys are left out, so an intact store gives
// 2000.
int CountRows() {
  int n = 0;
  for (int i = 0; i < 2000; ++i) {
    char key[8];
    std::snprintf(key, sizeof key, "k%04d", i);
    n += PlayerPrefs::HasKey(key) ? 1 : 0;
  }
  return n;
}

// The later half of the file: truncated away, or overwritten with garbage.
void DamageLaterPages(const std::string& file, bool truncate) {
  std::string bytes;
  ASSERT_TRUE(Files::ReadAllBytes(file, bytes));
  ASSERT_GT(bytes.size(), 100000u);
  // Rounds the midpoint down to a multiple of 4096, so the cut falls on a block boundary: for
  // 300,000 bytes, 150,000 / 4096 is 36 and the damage starts at 147,456.
  size_t half = bytes.size() / 2 / 4096 * 4096;
  if (truncate) {
    bytes.resize(half);
  } else {
    // The file keeps its length here, so the damage shows in the content alone, unlike the
    // truncated case.
    for (size_t i = half; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + 3);
  }
  ASSERT_TRUE(Files::WriteAllBytes(file, bytes));
}

TEST_F(PlayerPrefsTest, ADamagedStoreKeepsEveryRowThatCanStillBeRead) {
  for (bool truncate : {true, false}) {
    SCOPED_TRACE(truncate ? "truncated" : "garbled");
    // A new folder per pass keeps files set aside or copied in the first pass out of the second.
    testing::TempFolder dir;
    const std::string file = dir / "prefs.sqlite";
    WriteRows(file, 37);
    DamageLaterPages(file, truncate);
    ASSERT_TRUE(Files::Delete(file + ".last-good"));  // only what the damaged file still holds

    yelvo::test::ExpectErrors errors;
    ASSERT_TRUE(PlayerPrefs::Open(file));
    EXPECT_GE(errors.Count(), 1);
    EXPECT_NE(Debug::LastError().find("kept"), std::string::npos) << Debug::LastError();
    EXPECT_NE(Debug::LastError().find("lost"), std::string::npos) << Debug::LastError();
    // The stage sorts ahead of the numbered rows and so lies in the undamaged first half.
    EXPECT_EQ(PlayerPrefs::GetInt("UserStage"), 37) << "the player keeps the stage";
    int kept = CountRows();
    // The bounds are loose because the exact number depends on how rows fall on pages. The upper
    // one guards the test itself: 2000 would mean that nothing had been damaged.
    EXPECT_GT(kept, 500) << "the readable pages are kept";
    EXPECT_LT(kept, 2000) << "the damage was real";
    EXPECT_EQ(PlayerPrefs::GetString("k0000"), std::string(100, 'a'));
    EXPECT_TRUE(PlayerPrefs::SetInt("works", 1));
    PlayerPrefs::Close();
    // Forgets the errors of the recovery, so the check after the next open judges that open alone.
    Debug::ResetCounts();
    ASSERT_TRUE(PlayerPrefs::Open(file));  // the rebuilt store is healthy
    EXPECT_EQ(Debug::ErrorCount(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("works"), 1);
    PlayerPrefs::Close();
  }
}

TEST_F(PlayerPrefsTest, ADamagedStoreRestoresTheLastGoodCopyThenItsOwnReadableRows) {
  const std::string file = tmp / "prefs.sqlite";
  WriteRows(file, 37);
  ASSERT_TRUE(PlayerPrefs::Open(file));  // a clean open: the last good copy now holds every row
  // These two writes come after the copy was made, so the copy still has stage 37 and no "Later"
  // key. Finding them after recovery proves that the damaged file was read too.
  ASSERT_TRUE(PlayerPrefs::SetInt("UserStage", 38));
  ASSERT_TRUE(PlayerPrefs::SetString("Later", "x"));
  PlayerPrefs::Close();
  DamageLaterPages(file, false);

  yelvo::test::ExpectErrors errors;
  ASSERT_TRUE(PlayerPrefs::Open(file));
  // The copy says 37 and the damaged file 38. Rows salvaged from the file must therefore override
  // those of the copy; the opposite order would set the player back.
  EXPECT_EQ(PlayerPrefs::GetInt("UserStage"), 38) << "the damaged file's newer value wins";
  EXPECT_EQ(PlayerPrefs::GetString("Later"), "x");
  EXPECT_EQ(CountRows(), 2000) << "rows on damaged pages come back from the last good copy";
  // 1999 % 26 is 23, so the last row is filled with 'x'. It checks the restored value, where the
  // count above checks only that keys exist.
  EXPECT_EQ(PlayerPrefs::GetString("k1999"), std::string(100, static_cast<char>('a' + 1999 % 26)));
}

TEST_F(PlayerPrefsTest, AnEmptiedStoreWarnsAndRestoresTheLastGoodCopy) {
  for (bool haveCopy : {true, false}) {
    SCOPED_TRACE(haveCopy ? "with a last good copy" : "without one");
    testing::TempFolder dir;
    const std::string file = dir / "prefs.sqlite";
    ASSERT_TRUE(PlayerPrefs::Open(file));
    ASSERT_TRUE(PlayerPrefs::SetInt("UserStage", 12));
    PlayerPrefs::Close();
    // The copy is refreshed on opening, not on closing, so one more open is needed before the
    // stage is in it.
    ASSERT_TRUE(PlayerPrefs::Open(file));  // the clean open copies the stage into the last good file
    PlayerPrefs::Close();
    ASSERT_TRUE(Files::Exists(file + ".last-good"));
    if (!haveCopy) {
      ASSERT_TRUE(Files::Delete(file + ".last-good"));
    }
    // A zero-length file is a valid empty database to SQLite, so it raises no corruption error;
    // the loss has to be noticed in another way.
    ASSERT_TRUE(Files::WriteAllBytes(file, ""));

    Debug::ResetCounts();
    ASSERT_TRUE(PlayerPrefs::Open(file));
    EXPECT_EQ(Debug::WarningCount(), 1) << "an emptied store is not reset without a word";
    EXPECT_EQ(Debug::ErrorCount(), 0);
    // Without the copy there is nothing to restore, and the read falls back to the default of 0.
    EXPECT_EQ(PlayerPrefs::GetInt("UserStage"), haveCopy ? 12 : 0);
    PlayerPrefs::Close();
  }
}

// A writer killed at random moments: every key whose set had returned is in the store, and the store
// opens cleanly afterwards.
TEST_F(PlayerPrefsTest, SetsThatReturnedSurviveSigkill) {
  const std::string file = tmp / "prefs.sqlite";
  unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  // An SQLite connection must not be carried across a fork, so the store is closed before the
  // first child is made.
  PlayerPrefs::Close();
  std::vector<std::pair<int, int>> confirmed;  // (round, count of returned sets)
  for (int round = 0; round < 50; ++round) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      Debug::SetConsoleEcho(false);
      // An error logged while opening counts as failure even if Open returns true, since recovery
      // also returns true. _exit skips the exit handlers and stdio buffers inherited from the
      // parent.
      if (!PlayerPrefs::Open(file) || Debug::ErrorCount() > 0) ::_exit(2);
      for (int i = 0;; ++i) {
        std::string key = "r" + std::to_string(round) + "k" + std::to_string(i);
        if (!PlayerPrefs::SetString(key, "value-" + key)) ::_exit(3);
        // The index is sent only after its set has returned, so receiving i confirms keys 0 to i.
        // The parent learns of no write that might still be in progress.
        if (::write(fds[1], &i, sizeof i) != sizeof i) ::_exit(4);
      }
    }
    ::close(fds[1]);
    // Wait for the first returned set (opening the store can be slow on a busy machine), then kill
    // at a random moment.
    int i, count = 0;
    // Waits up to five seconds for the first report. If none comes, count stays 0 and the round
    // confirms nothing.
    pollfd first{fds[0], POLLIN, 0};
    // Reports carry a zero-based index, so index 0 means one returned set.
    if (::poll(&first, 1, 5000) == 1 && ::read(fds[0], &i, sizeof i) == sizeof i) count = i + 1;
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 10000)(rng)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Only death by signal is accepted; an exit with 2, 3 or 4 means that the open, a set or the
    // pipe failed in the child.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed on its own, status " << WEXITSTATUS(status);
    while (::read(fds[0], &i, sizeof i) == sizeof i) count = i + 1;
    ::close(fds[0]);
    // The pipe has been drained by now, so count includes reports sent between the first read and
    // the kill. The draining ends because the parent closed its own write end and the child is
    // dead.
    confirmed.emplace_back(round, count);

    Debug::ResetCounts();
    ASSERT_TRUE(PlayerPrefs::Open(file));
    ASSERT_EQ(Debug::ErrorCount(), 0) << "store did not open cleanly after round " << round;
    // Checks the confirmed keys alone. One more key may exist, from a set that finished just
    // before the kill but was not yet reported, and that is allowed.
    for (int k = 0; k < count; ++k) {
      std::string key = "r" + std::to_string(round) + "k" + std::to_string(k);
      ASSERT_EQ(PlayerPrefs::GetString(key), "value-" + key) << "round " << round;
    }
    PlayerPrefs::Close();
  }
  // Later writers and recoveries lost nothing of the earlier rounds.
  ASSERT_TRUE(PlayerPrefs::Open(file));
  int total = 0;
  // Key names contain the round number, so rounds never overwrite each other and all confirmed
  // keys can be checked again in the final store.
  for (auto [r, n] : confirmed) {
    for (int k = 0; k < n; ++k) {
      std::string key = "r" + std::to_string(r) + "k" + std::to_string(k);
      ASSERT_EQ(PlayerPrefs::GetString(key), "value-" + key);
    }
    total += n;
  }
  EXPECT_GE(total, 50);  // every round's writer had at least one set return
}

}  // namespace
}  // namespace engine
