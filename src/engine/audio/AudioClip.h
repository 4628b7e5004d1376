#pragma once
// A sound asset: its name (the file name without folder and extension), its length, and the encoded
// bytes the mixer decodes when a sound device is open. The length is read from the file's own
// header, so timing is the same with a device and without one.
//
// Clips are shared: sources hold them by shared_ptr. Load() goes through the asset layer (kind
// "audio": mounted bundles first, then the data folder), which caches one clip per path. A clip that cannot be found or read is still a clip: silent, of
// length 0, flagged missing, and its path is logged once (until the engine is reset): a missing
// file as a warning (the data pack lacks many of the game's sounds), unreadable bytes as an error.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  // Sound asset by path without extension ("Sound/button_click" → Sound/button_click.ogg or .wav,
  // the ogg first). Never null.
  static std::shared_ptr<AudioClip> Load(const std::string& path);
  // A sound from a file on disk (downloaded assets, bundles extracted by the asset layer).
  static std::shared_ptr<AudioClip> LoadFile(const std::string& file, const std::string& name);
  // A sound from encoded bytes (WAV or Ogg Vorbis); bad bytes give a silent clip and an error.
  // `origin` is what path() answers (the asset path); the name by default.
  static std::shared_ptr<AudioClip> FromBytes(const std::string& name, std::string bytes, const std::string& origin = {});
  // A silent clip of the given length, for tests and generated sounds.
  static std::shared_ptr<AudioClip> Silent(const std::string& name, float seconds);
  // True when the asset layer has <path>.ogg or .wav.
  static bool Exists(const std::string& path);

  // Every clip alive now, oldest first (the game's debug listing counts them).
  static std::vector<const AudioClip*> LiveClips();

  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  // What it was loaded by: the data-pack path, the file, or the name given.
  const std::string& path() const { return path_; }
  float length() const { return length_; }
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  int64_t samples() const { return samples_; }
  bool isMissing() const { return missing_; }

  // The decoded sound for the mixer (a Mix_Chunk), made on first use while a device is open; null
  // without a device or for a silent clip.
  void* MixerChunk();

  // Forgets which paths were logged as missing (engine reset).
  static void ResetLoadState();

 private:
  AudioClip() = default;
  static std::shared_ptr<AudioClip> Make(const std::string& name, std::string bytes, const std::string& origin);
  static std::shared_ptr<AudioClip> Blank(const std::string& name, const std::string& origin);

  std::string name_;
  std::string path_;
  float length_ = 0;
  int frequency_ = 0;
  int channels_ = 0;
  int64_t samples_ = 0;
  bool missing_ = false;
  std::string bytes_;  // kept until decoded by the mixer
  void* chunk_ = nullptr;
  bool decodeFailed_ = false;
};

}  // namespace engine
