/*
 * Decodes, edits, packs, captures and encodes RGBA pictures through SDL. Loading from a file or
 * the data pack ends in FromBytes, and saving goes through EncodeToPNG. Rows are stored from the
 * top while callers count from the bottom, so pixel access and ReadPixels flip y. SetPixel, Fill
 * and ReadPixels leave `version` alone, which lets a caller make many changes and then call
 * Apply() once; PackTextures raises it itself.
 */
#include "engine/render/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/RenderBackend.h"
#include "engine/store/Files.h"
#include "engine/store/Paths.h"

namespace engine {
namespace {
// Written as !(v > 0) so that NaN gives 0 too, before the cast. 0.5 becomes 127.5 and rounds to
// 128.
uint8_t Channel(float v) {
  if (!(v > 0)) return 0;
  if (v >= 1) return 255;
  return static_cast<uint8_t>(std::lround(v * 255.0f));
}

// An SDL stream that appends to a string, for PNG bytes in memory.
Sint64 StringSize(SDL_RWops* rw) { return static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size()); }
// Any seek answers with the current end, as bytes can only be appended; an encoder using this
// stream has to write front to back.
Sint64 StringSeek(SDL_RWops* rw, Sint64, int) { return StringSize(rw); }
size_t StringRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
// SDL expects the number of objects written, not of bytes, hence n and not size * n.
size_t StringWrite(SDL_RWops* rw, const void* p, size_t size, size_t n) {
  static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(p), size * n);
  return n;
}
// Frees the stream alone; the string belongs to EncodeToPNG's caller side and outlives it.
int StringClose(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

// "ui/btn.green.png" gives "btn.green". A leading dot is kept, so ".png" does not become an empty
// name.
std::string StemOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.resize(dot);
  return name;
}
}  // namespace

Color32 Color32::From(const Color& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// Negative sizes become 0. Version 1 counts the cleared pixels as a first change, above the 0 of a
// plain Texture.
Texture2D::Texture2D(int w, int h, std::string n) : Texture(std::max(w, 0), std::max(h, 0), std::move(n)) {
  pixels.assign(static_cast<size_t>(width) * height * 4, 0);
  version = 1;
}

std::shared_ptr<Texture2D> Texture2D::FromBytes(const std::string& bytes, const std::string& name) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes SDL_image close the stream, on failure as well. The stream reads `bytes` in place,
  // and empty input gives no stream at all, which ends in the error below.
  SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!loaded) {
    Debug::LogError("Texture2D: '" + name + "' is not a picture (" + IMG_GetError() + ")");
    return nullptr;
  }
  // RGBA32 means the byte order R, G, B, A in memory on any platform, which is the layout of
  // `pixels`.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    Debug::LogError("Texture2D: cannot convert '" + name + "' (" + SDL_GetError() + ")");
    return nullptr;
  }
  auto t = std::make_shared<Texture2D>(rgba->w, rgba->h, name);
  SDL_LockSurface(rgba);
  // Copied row by row because a surface's pitch may be larger than w * 4.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&t->pixels[static_cast<size_t>(y) * rgba->w * 4], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return t;
}

std::shared_ptr<Texture2D> Texture2D::FromFile(const std::string& file) {
  std::string bytes;
  if (!Files::ReadAllBytes(file, bytes)) {
    Debug::LogWarning("Texture2D: no picture file '" + file + "'");
    return nullptr;
  }
  return FromBytes(bytes, StemOf(file));
}

bool Texture2D::Exists(const std::string& path) {
  return !path.empty() && Files::Exists(Paths::DataDir() + "/" + path + ".png");
}

std::shared_ptr<Texture2D> Texture2D::Load(const std::string& path) {
  std::string bytes;
  if (path.empty() || !Files::ReadAllBytes(Paths::DataDir() + "/" + path + ".png", bytes)) {
    Debug::LogWarning("Texture2D: no picture '" + path + "' in the data pack");
    return nullptr;
  }
  return FromBytes(bytes, StemOf(path));
}

// The size check matters because `pixels` may be empty while width and height are set. With width
// 10 and height 4, pixel (0, 0) lies in stored row 3, at byte 120.
Color32 Texture2D::GetPixel32(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height || pixels.size() < static_cast<size_t>(width) * height * 4)
    return {0, 0, 0, 0};
  const uint8_t* p = &pixels[(static_cast<size_t>(height - 1 - y) * width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Texture2D::SetPixel(int x, int y, Color32 c) {
  if (x < 0 || y < 0 || x >= width || y >= height || pixels.size() < static_cast<size_t>(width) * height * 4) return;
  uint8_t* p = &pixels[(static_cast<size_t>(height - 1 - y) * width + x) * 4];
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

// Placement is tried on local sizes first, so a failure leaves this picture as it was. The list
// must not contain this picture, whose pixels are cleared before the copying starts.
std::vector<Rect> Texture2D::PackTextures(const std::vector<const Texture2D*>& textures, int padding, int maximumAtlasSize) {
  padding = std::max(padding, 0);
  int w = std::max(width, 1), h = std::max(height, 1);
  // Shelves: left to right, a new shelf above the tallest picture of the one before.
  auto place = [&](int edgeW, int edgeH, std::vector<std::pair<int, int>>& at) {
    at.clear();
    int x = 0, y = 0, shelf = 0;
    for (const Texture2D* t : textures) {
      if (!t || t->width <= 0 || t->height <= 0) {
        at.emplace_back(0, 0);
        continue;
      }
      // With edge 100 and padding 2, pictures 60 x 20, 30 x 40 and 50 x 10 land at (0, 0), (62, 0)
      // and (0, 42): the third would reach 144, so it opens a shelf above the 40 high one.
      if (x > 0 && x + t->width > edgeW) {
        x = 0;
        y += shelf + padding;
        shelf = 0;
      }
      // Still needed after a new shelf was opened: the picture alone may be wider than the edge.
      if (x + t->width > edgeW || y + t->height > edgeH) return false;
      at.emplace_back(x, y);
      x += t->width + padding;
      shelf = std::max(shelf, t->height);
    }
    return true;
  };
  std::vector<std::pair<int, int>> at;
  while (!place(w, h, at)) {
    if (w >= maximumAtlasSize && h >= maximumAtlasSize) {
      Debug::LogError("Texture2D.PackTextures: the pictures do not fit in " + std::to_string(maximumAtlasSize) + " x " +
                      std::to_string(maximumAtlasSize));
      return {};
    }
    // Doubles the shorter edge, width first when equal: 64 x 64, 128 x 64, 128 x 128.
    if (w <= h) w = std::min(w * 2, maximumAtlasSize);
    else h = std::min(h * 2, maximumAtlasSize);
  }
  width = w;
  height = h;
  pixels.assign(static_cast<size_t>(width) * height * 4, 0);
  std::vector<Rect> rects;
  for (size_t i = 0; i < textures.size(); ++i) {
    const Texture2D* t = textures[i];
    if (!t || t->width <= 0 || t->height <= 0) {
      rects.push_back({});
      continue;
    }
    const auto [px, py] = at[i];
    for (int y = 0; y < t->height; ++y)
      for (int x = 0; x < t->width; ++x) SetPixel(px + x, py + y, t->GetPixel32(x, y));
    rects.push_back({static_cast<float>(px) / width, static_cast<float>(py) / height, static_cast<float>(t->width) / width,
                     static_cast<float>(t->height) / height});
  }
  ++version;
  return rects;
}

// The resize gives pixels to a picture that had a size but none yet.
void Texture2D::Fill(Color32 c) {
  pixels.resize(static_cast<size_t>(width) * height * 4);
  for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
    pixels[i] = c.r;
    pixels[i + 1] = c.g;
    pixels[i + 2] = c.b;
    pixels[i + 3] = c.a;
  }
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
  RenderBackend* backend = RenderBackend::current();
  if (!backend) {
    Debug::LogWarning("Texture2D::ReadPixels: no renderer; the picture is left as it was");
    return;
  }
  auto target = RenderBackend::activeTarget();
  int srcW = target ? target->width : backend->ScreenWidth();
  int srcH = target ? target->height : backend->ScreenHeight();
  int x = static_cast<int>(source.x), y = static_cast<int>(source.y);
  int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
  // Clip to both the source and this picture.
  if (x < 0) { w += x; destX -= x; x = 0; }
  // Cutting the source moves the destination by the same amount: y = -3, h = 10, destY = 0 become
  // y = 0, h = 7, destY = 3.
  if (y < 0) { h += y; destY -= y; y = 0; }
  if (destX < 0 || destY < 0) return;
  w = std::min({w, srcW - x, width - destX});
  h = std::min({h, srcH - y, height - destY});
  if (w <= 0 || h <= 0) return;
  // Read into a separate buffer, so a failed read leaves the picture untouched.
  std::vector<uint8_t> rows;
  // The game counts rows from the bottom, the renderer from the top.
  if (!backend->ReadPixels(target.get(), x, srcH - y - h, w, h, rows) || rows.size() < static_cast<size_t>(w) * h * 4) {
    Debug::LogWarning("Texture2D::ReadPixels: the renderer could not read the pixels");
    return;
  }
  pixels.resize(static_cast<size_t>(width) * height * 4);
  // For height 100, destY 10 and h 20 this is 70: stored rows 70 to 89 are rows 10 to 29 from the
  // bottom.
  int topRow = height - destY - h;  // destination rows from the top
  for (int r = 0; r < h; ++r)
    std::memcpy(&pixels[(static_cast<size_t>(topRow + r) * width + destX) * 4], &rows[static_cast<size_t>(r) * w * 4],
                static_cast<size_t>(w) * 4);
}

std::string Texture2D::EncodeToPNG(const Texture& t) {
  std::string out;
  if (t.width <= 0 || t.height <= 0 || t.pixels.size() < static_cast<size_t>(t.width) * t.height * 4) return out;
  // The surface borrows the pixels without copying, so freeing it leaves them in place; the cast
  // is there because SDL takes a non-const pointer.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(t.pixels.data()), t.width, t.height, 32,
                                                      t.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return out;
  if (SDL_RWops* rw = SDL_AllocRW()) {
    rw->size = StringSize;
    rw->seek = StringSeek;
    rw->read = StringRead;
    rw->write = StringWrite;
    rw->close = StringClose;
    rw->hidden.unknown.data1 = &out;
    // The 1 closes the stream, which frees it through StringClose. Partial output is dropped so
    // that empty can mean failure.
    if (IMG_SavePNG_RW(s, rw, 1) != 0) out.clear();
  }
  SDL_FreeSurface(s);
  return out;
}

bool Texture2D::SavePNG(const Texture& t, const std::string& file) {
  std::string bytes = EncodeToPNG(t);
  // Stops before the write, so a failed encoding does not replace an existing file.
  if (bytes.empty()) {
    Debug::LogError("Texture2D: cannot encode '" + t.name + "' as PNG");
    return false;
  }
  return Files::WriteAllBytes(file, bytes);
}

}  // namespace engine
