#pragma once
// Where the game keeps things on disk.
//
//   home            $YELVO_HOME, else $XDG_DATA_HOME/yelvo, else ~/.local/share/yelvo (tests: SetHome)
//   home/prefs.sqlite         the preference store (outside the persistent folder on purpose: the
//                             asset update writes into that folder and must never reach the store)
//   home/files                the persistent data folder (Unity's persistentDataPath)
//   home/files/DownLoad       where the asset update downloads before moving files into place
//   data dir        $YELVO_DATA_DIR, else the build's data/ folder (YELVO_DEFAULT_DATA_DIR): the
//                   built-in resources and settings.json, read-only at run time
//   data dir/StreamingAssets  the package's streaming folder
//
// Paths are returned without a trailing slash. Home() and PersistentDataPath() create their folder
// when it is missing; the others do not.
#include <string>

namespace engine {

class Paths {
 public:
  static std::string Home();
  // Overrides the home (tests point it at a temporary folder); "" returns to the environment's answer.
  static void SetHome(const std::string& dir);

  static std::string PersistentDataPath();
  static std::string DownloadPath();
  static std::string PrefsFile();

  static std::string DataDir();
  static void SetDataDir(const std::string& dir);  // "" returns to the environment's answer
  static std::string StreamingAssetsPath();
};

}  // namespace engine
