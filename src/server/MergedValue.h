#pragma once
// One data key's value while newer values are merged into it one after another: the same text as
// ServerKey::MergeValue gives when each newer value is merged into the text before it, but the value is
// read once and each newer value costs what it carries, not what the value already holds. The server
// applies an upload's entries this way (thousands of one-photo entries against a full photo list read,
// merged and wrote the whole list for each; a "slots" value of a megabyte took some fifty milliseconds an
// entry). ServerKey's single merges are this class's too, so the two can never disagree.
//
// Values are compact JSON texts ("null" or "" for none).
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class MergedValue {
 public:
  // Merge: ServerKey::MergeValue's rule (the accumulate rule for accumulate keys, the newer value for the
  // others). Accumulate: ServerKey::GetIncrementalData's, for any key.
  enum class Rule { Merge, Accumulate };

  MergedValue(std::string_view key, std::string older, Rule rule = Rule::Merge);

  // Merges `newer` in; `clipped` (when given) is set where the rule sets it (a count held at the end of
  // its range, a full list or object, a "slots" value at its byte bound).
  void Merge(const std::string& newer, bool* clipped = nullptr);
  std::string Text() const;
  // The length of Text(), known without writing it.
  size_t Size() const;

 private:
  enum class Kind { Replace, Other, Counts, Skins, Slots, List };
  // A slot's text: kept as it came until a newer text is first folded into it, then as the items of the
  // union in their order (the older text's repeats kept, its empty items dropped, as the fold does).
  struct Slot {
    std::string raw;
    bool split = false;
    std::deque<std::string> items;  // a deque: the set's views into it stay valid as it grows
    std::unordered_set<std::string_view> seen;
    size_t size = 0;  // the text written as JSON, quotes included
  };
  struct Member {
    std::string name;
    int64_t count = 0;  // "items" and "skins"
    std::unique_ptr<Slot> slot;  // "slots" only
  };
  // What one "slots" merge changed, to put back when the merged value passes its byte bound.
  struct SlotUndo {
    size_t member;
    bool wasRaw;
    std::string raw;
    size_t items;
    size_t size;
  };

  using Json = nlohmann::ordered_json;
  bool HasForm(const Json& v) const;
  void Build(const Json& older);
  void Apply(const Json& newer, bool* clipped);
  void AddMember(std::string name, int64_t count, std::string text);
  void FoldIntoSlot(size_t member, const std::string& text, std::vector<SlotUndo>& undo);
  void Undo(std::vector<SlotUndo>& undo, size_t members, size_t size);

  Kind kind_;
  std::string text_;         // the value as a text: the whole value until the structure below holds it
  bool structured_ = false;  // the members or ids below hold the value
  bool normalized_ = false;  // a merge took effect: the value is the structure's text, no longer text_
  bool frozen_ = false;      // the older value is not JSON: it stays as it is
  bool formless_ = false;    // the older value has not its key's form: it stays (see Merge)
  bool rewritten_ = false;   // ... as the library writes it
  std::vector<Member> members_;
  std::unordered_map<std::string, size_t> places_;
  std::vector<int64_t> ids_;
  std::unordered_set<int64_t> seenIds_;
  size_t size_ = 0;  // the structure's text length
};
