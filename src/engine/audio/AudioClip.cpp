/*
 * Builds clips from encoded WAV or Ogg Vorbis bytes, reading rate, channels and length straight
 * from the headers. The loading functions end in Make, which parses the bytes and keeps them
 * encoded; MixerChunk decodes them later, once a device is open, and then drops them. Failures
 * still yield a clip, marked missing and silent. A process-wide table lists the live clips and the
 * problems already logged.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "engine/base/Log.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/store/Files.h"

namespace engine {
namespace {

// live holds plain pointers that own nothing: Blank adds each clip and the destructor takes it
// out, so no entry outlives its clip.
struct ClipTables {
  std::vector<const AudioClip*> live;
  std::set<std::string> missingLogged;
};

ClipTables& Tables() {
  static ClipTables t;  // clips may outlive an engine reset; the missing-log does not
  return t;
}

// Reads four bytes, lowest first: 44 AC 00 00 (hex) gives 44100. The casts to unsigned char stop
// bytes of 0x80 and up from being sign-extended into the higher bits. The caller must have checked
// that at + 4 is within the string.
uint32_t U32(const std::string& b, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
uint16_t U16(const std::string& b, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

struct Format {
  int frequency = 0;
  int channels = 0;
  int64_t samples = 0;
};

// Walks the chunks after the 12-byte RIFF header until it meets "data". With a 16-byte "fmt "
// chunk first, the walk goes from 12 to 36 and the sound data starts at 44. "fmt " has to come
// before "data", because the block size is needed to turn bytes into samples; other chunks are
// stepped over.
bool ReadWav(const std::string& b, Format& f) {
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return false;
  size_t at = 12;
  int blockAlign = 0;
  bool haveFmt = false;
  while (at + 8 <= b.size()) {
    std::string id = b.substr(at, 4);
    uint64_t size = U32(b, at + 4);
    size_t body = at + 8;
    if (id == "fmt " && size >= 16 && body + 16 <= b.size()) {
      f.channels = U16(b, body + 2);
      f.frequency = static_cast<int>(U32(b, body + 4));
      blockAlign = U16(b, body + 12);
      haveFmt = true;
    } else if (id == "data" && haveFmt) {
      if (blockAlign <= 0 || f.frequency <= 0) return false;
      // A truncated file plays what it holds.
      uint64_t avail = std::min<uint64_t>(size, b.size() - body);
      // A sample here covers all channels at once: 176400 bytes with a block size of 4 are 44100
      // samples. A partial block at the end is dropped by the division.
      f.samples = static_cast<int64_t>(avail / static_cast<uint64_t>(blockAlign));
      return true;
    }
    // Chunks are padded to an even length, and the padding is not part of size: a 5-byte chunk
    // takes up 6.
    at = body + size + (size & 1);
  }
  return false;
}

bool ReadOgg(const std::string& b, Format& f) {
  if (b.size() < 58 || b.compare(0, 4, "OggS") != 0) return false;
  // The identification header sits in the first page: 0x01 "vorbis", version, channels, rate.
  size_t id = b.find("\x01vorbis", 0, 7);
  // The last test keeps the reads below in bounds: the rate occupies bytes id + 12 to id + 15.
  if (id == std::string::npos || id > 512 || id + 16 > b.size()) return false;
  // The 7-byte signature and the 4-byte version put the channel count at offset 11.
  f.channels = static_cast<unsigned char>(b[id + 11]);
  f.frequency = static_cast<int>(U32(b, id + 12));
  if (f.frequency <= 0 || f.channels <= 0) return false;
  // The last page's granule position is the stream's length in samples.
  for (size_t at = b.rfind("OggS"); at != std::string::npos && at > 0; at = b.rfind("OggS", at - 1)) {
    // The granule position ends at byte 14 of a page header, hence the bound. The version byte
    // after "OggS" must be 0, which weeds out most chance matches inside packet data.
    if (at + 14 > b.size() || b[at + 4] != 0) continue;
    uint64_t granule = static_cast<uint64_t>(U32(b, at + 6)) | static_cast<uint64_t>(U32(b, at + 10)) << 32;
    if (granule == ~uint64_t{0}) continue;  // a page where no packet ends
    f.samples = static_cast<int64_t>(granule);
    return true;
  }
  return false;
}

// "Sound/button_click.OGG" becomes "button_click". Only the two sound extensions are cut, so
// "boss.v2" stays whole, and so does a name that starts with its only dot, such as ".wav".
std::string BaseName(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  std::string n = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = n.rfind('.');
  if (dot != std::string::npos && dot > 0) {
    std::string ext = n.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == "ogg" || ext == "wav") n.resize(dot);
  }
  return n;
}

// The data pack has no sound for many names the game asks for, so a missing sound is a warning;
// bytes that are there but unreadable are an error.
void LogOnce(const std::string& key, const std::string& message, bool error) {
  // One set serves all messages; callers add prefixes such as "bad:" so that an unreadable clip
  // and a missing one with the same path are each reported.
  if (!Tables().missingLogged.insert(key).second) return;
  if (error) Debug::LogError(message);
  else Debug::LogWarning(message);
}
}  // namespace

// Both Make and Silent create their clips here, which is what keeps the live list complete and in
// order of creation.
std::shared_ptr<AudioClip> AudioClip::Blank(const std::string& name, const std::string& origin) {
  std::shared_ptr<AudioClip> c(new AudioClip());
  c->name_ = name;
  c->path_ = origin;
  Tables().live.push_back(c.get());
  return c;
}

std::shared_ptr<AudioClip> AudioClip::Make(const std::string& name, std::string bytes, const std::string& origin) {
  auto c = Blank(name, origin);
  if (bytes.empty()) {
    // Nothing is logged here: Load, FromBytes and a failed read in LoadFile report the problem
    // before they call Make.
    c->missing_ = true;
    return c;
  }
  Format f;
  if (!ReadWav(bytes, f) && !ReadOgg(bytes, f)) {
    LogOnce("bad:" + origin, "AudioClip: '" + origin + "' is neither WAV nor Ogg Vorbis; it plays silent", true);
    c->missing_ = true;
    return c;
  }
  c->frequency_ = f.frequency;
  c->channels_ = f.channels;
  c->samples_ = f.samples;
  // Both readers reject a rate of 0, so the division is defined: 66150 samples at 44100 Hz last
  // 1.5 seconds.
  c->length_ = static_cast<float>(static_cast<double>(f.samples) / f.frequency);
  c->bytes_ = std::move(bytes);
  return c;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  if (!path.empty() && Assets::Exists("audio", path))
    if (auto c = Assets::Load<AudioClip>("audio", path)) return c;
  LogOnce(path, "AudioClip: no sound '" + path + "' (.ogg or .wav); it plays silent", false);
  // This fallback makes a new clip on each call; only the log message is limited to once per path.
  return Make(BaseName(path), {}, path);
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& file, const std::string& name) {
  std::string bytes;
  if (!Files::ReadAllBytes(file, bytes)) LogOnce(file, "AudioClip: no sound file '" + file + "'; it plays silent", false);
  return Make(name.empty() ? BaseName(file) : name, std::move(bytes), file);
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(const std::string& name, std::string bytes, const std::string& origin) {
  const std::string& o = origin.empty() ? name : origin;
  if (bytes.empty()) LogOnce("bytes:" + o, "AudioClip: '" + o + "' has no bytes; it plays silent", true);
  return Make(name, std::move(bytes), o);
}

// Half a second gives 22050 samples. A negative or NaN length becomes 0. The clip has no bytes, so
// MixerChunk returns null for it, yet it is not flagged missing.
std::shared_ptr<AudioClip> AudioClip::Silent(const std::string& name, float seconds) {
  auto c = Blank(name, name);
  c->frequency_ = 44100;
  c->channels_ = 1;
  c->length_ = seconds > 0 ? seconds : 0;
  c->samples_ = static_cast<int64_t>(static_cast<double>(c->length_) * 44100.0);
  return c;
}

bool AudioClip::Exists(const std::string& path) { return !path.empty() && Assets::Exists("audio", path); }

std::vector<const AudioClip*> AudioClip::LiveClips() { return Tables().live; }

AudioClip::~AudioClip() {
  auto& live = Tables().live;
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
  if (chunk_) Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk_));  // safe after the mixer closed too
}

void* AudioClip::MixerChunk() {
  // Returns the cached chunk, or null when there is nothing to decode or decoding failed before. A
  // closed device is not recorded as a failure, so a later call with the device open tries again.
  if (chunk_ || decodeFailed_ || bytes_.empty() || !AudioDevice::IsOpen()) return chunk_;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
  // The 1 makes the mixer free rw, whether or not decoding works.
  chunk_ = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk_) {
    decodeFailed_ = true;
    Debug::LogWarning("AudioClip: the mixer cannot decode '" + name_ + "' (" + Mix_GetError() + "); it plays silent");
  } else {
    // The chunk has its own decoded samples by now. Swapping with an empty string releases the
    // memory, which clear() need not do.
    std::string().swap(bytes_);
  }
  return chunk_;
}

void AudioClip::ResetLoadState() { Tables().missingLogged.clear(); }

}  // namespace engine
