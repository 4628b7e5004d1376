#include "server/MergedValue.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/json/Json.h"
#include "server/ServerKey.h"
#include "server/ServerKeyForms.h"

namespace {

using namespace ServerKey::forms;

size_t Digits(int64_t v) {
  char buf[24];
  return static_cast<size_t>(std::to_chars(buf, buf + sizeof buf, v).ptr - buf);
}

// The length of a text written as a JSON string, quotes included (the JSON library's escapes: the short
// ones, \u00XX for the other control characters, everything else as it is).
size_t QuotedSize(std::string_view s) {
  size_t n = 2;
  for (const char c : s) {
    switch (c) {
      case '"': case '\\': case '\b': case '\f': case '\n': case '\r': case '\t':
        n += 2;
        break;
      default:
        n += static_cast<unsigned char>(c) < 0x20 ? 6 : 1;
    }
  }
  return n;
}

// Each non-empty item of a comma list, in order.
template <class F>
void ForEachItem(std::string_view text, F f) {
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) f(text.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace

MergedValue::MergedValue(std::string_view key, std::string older, Rule rule) : text_(std::move(older)) {
  const bool accumulate = rule == Rule::Accumulate || ServerKey::GetChangeType(key) == ServerKey::kAccumulate;
  if (!accumulate)
    kind_ = Kind::Replace;
  else if (key == ServerKey::GoodsData)
    kind_ = Kind::Counts;
  else if (key == ServerKey::Skins)
    kind_ = Kind::Skins;
  else if (key == ServerKey::UnlockSlotData)
    kind_ = Kind::Slots;
  else if (key == ServerKey::PhotoData || key == ServerKey::UnlockCharacterData || key == ServerKey::GuideData)
    kind_ = Kind::List;
  else
    kind_ = Kind::Other;
}

bool MergedValue::HasForm(const Json& v) const {
  switch (kind_) {
    case Kind::Counts:
    case Kind::Skins:
      return IsCountObject(v);
    case Kind::Slots:
      return IsTextObject(v);
    case Kind::List:
      return IsIntArray(v);
    default:
      return false;
  }
}

void MergedValue::Merge(const std::string& newer, bool* clipped) {
  if (kind_ == Kind::Replace) {
    text_ = newer;
    return;
  }
  if (frozen_) return;
  if (formless_) {
    // An older value of another form is kept; a newer value that is not JSON leaves it as the library
    // writes it.
    if (!rewritten_ && !IsNone(newer) && !Parse(newer)) {
      text_ = engine::json::Dump(*Parse(text_));
      rewritten_ = true;
    }
    return;
  }
  if (!structured_) {
    // The value as a text: none takes the newer value as it came; an older value that cannot be read, or
    // that has not its key's form, is kept as it is from now on.
    if (IsNone(text_)) {
      text_ = IsNone(newer) ? "null" : newer;
      return;
    }
    if (IsNone(newer)) return;
    const auto o = Parse(text_);
    if (!o) {
      frozen_ = true;
      return;
    }
    const auto n = Parse(newer);
    if (!n || kind_ == Kind::Other || !HasForm(*n)) {
      // A newer value that cannot be merged in leaves the older one as the library writes it.
      if (!n || (kind_ != Kind::Other && HasForm(*o))) text_ = engine::json::Dump(*o);
      else if (kind_ != Kind::Other) formless_ = true;
      return;
    }
    if (!HasForm(*o)) {
      formless_ = true;
      return;
    }
    Build(*o);
    structured_ = true;
    Apply(*n, clipped);
    return;
  }
  if (IsNone(newer)) return;
  const auto n = Parse(newer);
  if (!n || !HasForm(*n)) {
    normalized_ = true;
    return;
  }
  Apply(*n, clipped);
}

void MergedValue::Build(const Json& older) {
  size_ = 2;
  if (kind_ == Kind::List) {
    for (const auto& id : older) {
      const int64_t v = id.get<int64_t>();
      if (!seenIds_.insert(v).second) continue;
      size_ += (ids_.empty() ? 0 : 1) + Digits(v);
      ids_.push_back(v);
    }
    return;
  }
  members_.reserve(older.size());
  for (auto it = older.begin(); it != older.end(); ++it)
    if (kind_ == Kind::Slots)
      AddMember(it.key(), 0, it.value().get<std::string>());
    else
      AddMember(it.key(), it.value().get<int64_t>(), {});
}

void MergedValue::AddMember(std::string name, int64_t count, std::string text) {
  Member m;
  m.name = std::move(name);
  m.count = count;
  size_t valueSize = Digits(count);
  if (kind_ == Kind::Slots) {
    m.slot = std::make_unique<Slot>();
    m.slot->size = valueSize = QuotedSize(text);
    m.slot->raw = std::move(text);
  }
  size_ += (members_.empty() ? 0 : 1) + m.name.size() + 3 + valueSize;
  places_.emplace(m.name, members_.size());
  members_.push_back(std::move(m));
}

void MergedValue::Apply(const Json& newer, bool* clipped) {
  if (kind_ == Kind::List) {
    // The union in first-seen order, at most kMaxListLength ids.
    for (const auto& id : newer) {
      const int64_t v = id.get<int64_t>();
      if (seenIds_.count(v)) continue;
      if (ids_.size() == ServerKey::kMaxListLength) {
        if (clipped) *clipped = true;
        break;
      }
      seenIds_.insert(v);
      size_ += (ids_.empty() ? 0 : 1) + Digits(v);
      ids_.push_back(v);
    }
    normalized_ = true;
    return;
  }
  // The members both hold are combined in place, new ones appended up to kMaxListLength members.
  const size_t membersBefore = members_.size(), sizeBefore = size_;
  std::vector<SlotUndo> undo;
  for (auto it = newer.begin(); it != newer.end(); ++it) {
    const auto have = places_.find(it.key());
    if (have == places_.end()) {
      if (members_.size() >= ServerKey::kMaxListLength) {
        if (clipped) *clipped = true;
      } else if (kind_ == Kind::Slots) {
        AddMember(it.key(), 0, it.value().get<std::string>());
      } else {
        AddMember(it.key(), it.value().get<int64_t>(), {});
      }
      continue;
    }
    if (kind_ == Kind::Slots) {
      FoldIntoSlot(have->second, it.value().get_ref<const std::string&>(), undo);
      continue;
    }
    int64_t& count = members_[have->second].count;
    const int64_t add = it.value().get<int64_t>();
    const size_t oldSize = Digits(count);
    count = kind_ == Kind::Counts ? SaturatingAdd(count, add, clipped) : add;
    size_ = size_ - oldSize + Digits(count);
  }
  // The slots' unions have no count of their own: a merge that would take the value past
  // kMaxMergedBytes is dropped whole.
  if (kind_ == Kind::Slots && size_ > ServerKey::kMaxMergedBytes) {
    if (clipped) *clipped = true;
    Undo(undo, membersBefore, sizeBefore);
    return;
  }
  normalized_ = true;
}

void MergedValue::FoldIntoSlot(size_t member, const std::string& text, std::vector<SlotUndo>& undo) {
  Slot& s = *members_[member].slot;
  SlotUndo u{member, !s.split, {}, s.items.size(), s.size};
  if (!s.split) {
    u.raw = std::move(s.raw);
    s.raw.clear();
    s.split = true;
    s.size = 2;
    ForEachItem(u.raw, [&s](std::string_view item) {
      s.size += (s.items.empty() ? 0 : 1) + QuotedSize(item) - 2;
      s.items.emplace_back(item);
      s.seen.insert(s.items.back());
    });
  }
  ForEachItem(text, [&s](std::string_view item) {
    if (s.seen.count(item)) return;
    s.size += (s.items.empty() ? 0 : 1) + QuotedSize(item) - 2;
    s.items.emplace_back(item);
    s.seen.insert(s.items.back());
  });
  size_ = size_ - u.size + s.size;
  undo.push_back(std::move(u));
}

void MergedValue::Undo(std::vector<SlotUndo>& undo, size_t members, size_t size) {
  for (auto u = undo.rbegin(); u != undo.rend(); ++u) {
    Slot& s = *members_[u->member].slot;
    if (u->wasRaw) {
      s.items.clear();
      s.seen.clear();
      s.split = false;
      s.raw = std::move(u->raw);
    } else {
      while (s.items.size() > u->items) {
        s.seen.erase(s.items.back());
        s.items.pop_back();
      }
    }
    s.size = u->size;
  }
  while (members_.size() > members) {
    places_.erase(members_.back().name);
    members_.pop_back();
  }
  size_ = size;
}

size_t MergedValue::Size() const { return structured_ && normalized_ ? size_ : text_.size(); }

std::string MergedValue::Text() const {
  if (!structured_ || !normalized_) return text_;
  std::string out;
  out.reserve(size_);
  if (kind_ == Kind::List) {
    out += '[';
    for (size_t i = 0; i < ids_.size(); ++i) (out += i ? "," : "") += std::to_string(ids_[i]);
    return out += ']';
  }
  out += '{';
  for (size_t i = 0; i < members_.size(); ++i) {
    const Member& m = members_[i];
    // Member names are integers: nothing in them is escaped.
    ((out += i ? ",\"" : "\"") += m.name) += "\":";
    if (kind_ != Kind::Slots) {
      out += std::to_string(m.count);
    } else if (!m.slot->split) {
      out += Json(m.slot->raw).dump();
    } else {
      std::string joined;
      for (size_t k = 0; k < m.slot->items.size(); ++k) (joined += k ? "," : "") += m.slot->items[k];
      out += Json(joined).dump();
    }
  }
  return out += '}';
}
