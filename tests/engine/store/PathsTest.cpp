/*
 * Checks how the home and data folders are resolved: a path set in code wins over the environment,
 * which wins over the fallbacks. Each block sets its variables through EnvVar guards that restore
 * them at the closing brace, so the blocks do not affect one another. The overrides are static
 * state without such a guard and are cleared by passing an empty string.
 */
#include "engine/store/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/store/Files.h"
#include "engine/store/TempFolder.h"

namespace engine {
namespace {

// Sets an environment variable for one test and puts the old value back.
class EnvVar {
 public:
  // A null value unsets the variable. The old value is copied into a string because a later setenv
  // may invalidate the pointer from getenv.
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~EnvVar() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive the guard; string literals do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(Paths, HomeFollowsOverrideThenEnvironmentThenXdgThenHome) {
  testing::TempFolder tmp;
  Paths::SetHome("");
  {
    EnvVar yelvo("YELVO_HOME", nullptr), xdg("XDG_DATA_HOME", nullptr), home("HOME", tmp.path().c_str());
    EXPECT_EQ(Paths::Home(), tmp / ".local/share/yelvo");
    EXPECT_TRUE(Files::DirectoryExists(tmp / ".local/share/yelvo"));
  }
  {
    // The trailing slash must not produce a double slash in the joined path.
    std::string xdgDir = tmp / "xdg/";
    EnvVar yelvo("YELVO_HOME", nullptr), xdg("XDG_DATA_HOME", xdgDir.c_str());
    EXPECT_EQ(Paths::Home(), tmp / "xdg/yelvo");
  }
  {
    EnvVar yelvo("YELVO_HOME", nullptr), xdg("XDG_DATA_HOME", "relative/ignored"), home("HOME", tmp.path().c_str());
    EXPECT_EQ(Paths::Home(), tmp / ".local/share/yelvo");
  }
  {
    std::string own = tmp / "own";
    EnvVar yelvo("YELVO_HOME", own.c_str()), xdg("XDG_DATA_HOME", "/should/not/be/used");
    EXPECT_EQ(Paths::Home(), own);
    Paths::SetHome(tmp / "set/");
    EXPECT_EQ(Paths::Home(), tmp / "set");
    EXPECT_EQ(Paths::PrefsFile(), tmp / "set/prefs.sqlite");
    EXPECT_EQ(Paths::PersistentDataPath(), tmp / "set/files");
    EXPECT_TRUE(Files::DirectoryExists(tmp / "set/files"));
    EXPECT_EQ(Paths::DownloadPath(), tmp / "set/files/DownLoad");
    // Clearing the override brings the environment back into effect, with no cached result of the
    // earlier override.
    Paths::SetHome("");
    EXPECT_EQ(Paths::Home(), own);
  }
}

TEST(Paths, DataDirFollowsOverrideThenEnvironment) {
  Paths::SetDataDir("");
  {
    EnvVar data("YELVO_DATA_DIR", "/opt/pack/");
    EXPECT_EQ(Paths::DataDir(), "/opt/pack");
    EXPECT_EQ(Paths::StreamingAssetsPath(), "/opt/pack/StreamingAssets");
    Paths::SetDataDir("/tmp/other");
    EXPECT_EQ(Paths::DataDir(), "/tmp/other");
    Paths::SetDataDir("");
  }
  {
    EnvVar data("YELVO_DATA_DIR", nullptr);
    EXPECT_EQ(Paths::DataDir(), std::string(YELVO_DEFAULT_DATA_DIR));
  }
}

}  // namespace
}  // namespace engine
