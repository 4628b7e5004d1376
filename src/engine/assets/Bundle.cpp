/*
 * Opens zip archives for reading by entry name and writes new ones, both through libzip. Open
 * copies the entry names into a set once; Size and Read check that set first and touch the archive
 * only for a name it holds. They share one archive handle, so both take the mutex around it. Write
 * stands apart: it builds a temporary file next to the target and moves it into place at the end.
 */
#include "engine/assets/Bundle.h"

#include <zip.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/store/Files.h"

namespace engine {

std::shared_ptr<Bundle> Bundle::Open(const std::string& file) {
  int err = 0;
  zip_t* za = zip_open(file.c_str(), ZIP_RDONLY, &err);
  if (!za) {
    zip_error_t ze;
    zip_error_init_with_code(&ze, err);
    Debug::LogError("Bundle: cannot open " + file + ": " + zip_error_strerror(&ze));
    zip_error_fini(&ze);
    return nullptr;
  }
  std::shared_ptr<Bundle> b(new Bundle());
  b->file_ = file;
  b->archive_ = za;
  zip_int64_t n = zip_get_num_entries(za, 0);
  for (zip_int64_t i = 0; i < n; ++i) {
    const char* name = zip_get_name(za, static_cast<zip_uint64_t>(i), 0);
    if (!name) continue;
    std::string s(name);
    // Folder entries such as "Config/" end in a slash and are left out, so Contains answers false
    // for them.
    if (!s.empty() && s.back() != '/') b->names_.insert(std::move(s));
  }
  return b;
}

bool Bundle::Write(const std::string& file, const std::vector<std::pair<std::string, std::string>>& entries) {
  std::string tmp = file + ".zip-tmp~";
  Files::Delete(tmp);
  int err = 0;
  zip_t* za = zip_open(tmp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  if (!za) {
    Debug::LogError("Bundle: cannot create " + file);
    return false;
  }
  for (const auto& [name, bytes] : entries) {
    // libzip reads the buffer at zip_close; `entries` outlives that call.
    zip_source_t* src = zip_source_buffer(za, bytes.data(), bytes.size(), 0);
    if (!src || zip_file_add(za, name.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
      // zip_file_add takes over src only when it succeeds; after a failure the source still has to
      // be freed here.
      if (src) zip_source_free(src);
      Debug::LogError("Bundle: cannot add " + name + " to " + file + ": " + zip_strerror(za));
      zip_discard(za);
      Files::Delete(tmp);
      return false;
    }
  }
  if (zip_close(za) != 0) {
    Debug::LogError("Bundle: cannot write " + file + ": " + zip_strerror(za));
    // A failed zip_close leaves the handle open, so it must still be discarded.
    zip_discard(za);
    Files::Delete(tmp);
    return false;
  }
  if (entries.empty()) {
    // libzip writes no file for an empty archive; an empty zip is just its end record.
    static const char kEmptyZip[22] = {'P', 'K', 5, 6};
    if (!Files::WriteAllBytes(tmp, std::string_view(kEmptyZip, sizeof kEmptyZip))) return false;
  }
  return Files::Move(tmp, file, true);
}

Bundle::~Bundle() {
  if (archive_) zip_discard(archive_);
}

// Needs no lock: names_ is filled in Open before the bundle is handed out and does not change
// afterwards.
bool Bundle::Contains(const std::string& name) const { return names_.count(name) != 0; }

int64_t Bundle::Size(const std::string& name) const {
  if (!Contains(name)) return -1;
  std::lock_guard lock(mutex_);
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat(archive_, name.c_str(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return -1;
  return static_cast<int64_t>(st.size);
}

bool Bundle::Read(const std::string& name, std::string& out) const {
  out.clear();
  if (!Contains(name)) return false;
  std::lock_guard lock(mutex_);
  zip_stat_t st;
  zip_stat_init(&st);
  zip_file_t* f = zip_fopen(archive_, name.c_str(), 0);
  if (!f) {
    Debug::LogError("Bundle: cannot read " + name + " in " + file_ + ": " + zip_strerror(archive_));
    return false;
  }
  // The size only saves regrowing the string; the loop below reads until the data ends, whatever
  // size is recorded.
  if (zip_stat(archive_, name.c_str(), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) {
    out.reserve(static_cast<size_t>(st.size));
  }
  char buf[64 * 1024];
  zip_int64_t got;
  while ((got = zip_fread(f, buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(got));
  // zip_fread gives 0 at the end and a negative value on error. A failed read empties out, so the
  // caller never gets half an entry.
  bool ok = got == 0;
  if (!ok) Debug::LogError("Bundle: damaged entry " + name + " in " + file_ + ": " + zip_file_strerror(f));
  zip_fclose(f);
  if (!ok) out.clear();
  return ok;
}

std::vector<std::string> Bundle::Names() const {
  std::vector<std::string> v(names_.begin(), names_.end());
  std::sort(v.begin(), v.end());
  return v;
}

}  // namespace engine
