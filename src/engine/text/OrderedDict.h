#pragma once
// A dictionary that enumerates in C#'s Dictionary order, for every place where that order shows
// (saved records, texts built by walking a dictionary, "the first entry").
//
// C#'s Dictionary keeps its entries in an array and enumerates the array: a new key goes to the end,
// except that a removed entry's slot is put on a free list and the next new key takes the most
// recently freed slot (last in, first out). So after {a, b, c} remove b, remove a, add d, add e the
// order is d, e, c. Clear empties the array and the free list.
//
// Iterators stay valid across erase (even of the current entry, as C# allows since .NET Core 3.0);
// inserting may move entries, so references and iterators are invalidated by a new key.
#include <cstddef>
#include <functional>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class OrderedDict {
 public:
  using value_type = std::pair<const K, V>;

 private:
  struct Slot {
    std::optional<value_type> entry;
    int nextFree = -1;
  };

  template <bool Const>
  class Iter {
    using Dict = std::conditional_t<Const, const OrderedDict, OrderedDict>;

   public:
    using value_type = OrderedDict::value_type;
    using reference = std::conditional_t<Const, const value_type&, value_type&>;
    using pointer = std::conditional_t<Const, const value_type*, value_type*>;
    using difference_type = std::ptrdiff_t;
    using iterator_category = std::forward_iterator_tag;

    Iter() = default;
    Iter(Dict* d, size_t i) : d_(d), i_(i) { Skip(); }
    template <bool C = Const, class = std::enable_if_t<C>>
    Iter(const Iter<false>& o) : d_(o.d_), i_(o.i_) {}  // NOLINT: iterator to const_iterator

    reference operator*() const { return *d_->slots_[i_].entry; }
    pointer operator->() const { return &*d_->slots_[i_].entry; }
    Iter& operator++() {
      ++i_;
      Skip();
      return *this;
    }
    Iter operator++(int) {
      Iter t = *this;
      ++*this;
      return t;
    }
    bool operator==(const Iter& o) const { return i_ == o.i_; }
    bool operator!=(const Iter& o) const { return i_ != o.i_; }

   private:
    friend class OrderedDict;
    template <bool>
    friend class Iter;
    void Skip() {
      while (i_ < d_->slots_.size() && !d_->slots_[i_].entry) ++i_;
    }
    Dict* d_ = nullptr;
    size_t i_ = 0;
  };

 public:
  using iterator = Iter<false>;
  using const_iterator = Iter<true>;

  OrderedDict() = default;
  OrderedDict(const OrderedDict&) = default;
  OrderedDict(OrderedDict&&) noexcept = default;
  // Entries hold a const key, so assignment rebuilds rather than assigning element by element.
  OrderedDict& operator=(const OrderedDict& o) {
    if (this != &o) {
      OrderedDict copy(o);
      *this = std::move(copy);
    }
    return *this;
  }
  OrderedDict& operator=(OrderedDict&&) noexcept = default;
  OrderedDict(std::initializer_list<std::pair<K, V>> init) {
    for (auto& kv : init) insert_or_assign(kv.first, kv.second);
  }

  iterator begin() { return iterator(this, 0); }
  iterator end() { return iterator(this, slots_.size()); }
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, slots_.size()); }

  size_t size() const { return index_.size(); }
  bool empty() const { return index_.empty(); }

  iterator find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? end() : iterator(this, it->second);
  }
  const_iterator find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? end() : const_iterator(this, it->second);
  }
  bool contains(const K& key) const { return index_.count(key) != 0; }
  // Null when absent (C#'s TryGetValue).
  V* get(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &slots_[it->second].entry->second;
  }
  const V* get(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &slots_[it->second].entry->second;
  }

  // Adds a default value for a new key, like C#'s indexer does on assignment.
  V& operator[](const K& key) { return try_emplace(key).first->second; }

  // Adds when absent (C#'s TryAdd); returns the entry and whether it was added.
  template <class... Args>
  std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
    // One hash look-up: the index entry is made first and given its slot once the slot is filled.
    auto [it, added] = index_.try_emplace(key, size_t{0});
    if (!added) return {iterator(this, it->second), false};
    const bool reuse = freeList_ >= 0;
    const size_t slot = reuse ? static_cast<size_t>(freeList_) : slots_.size();
    try {
      if (!reuse) slots_.emplace_back();
      slots_[slot].entry.emplace(std::piecewise_construct, std::forward_as_tuple(key),
                                 std::forward_as_tuple(std::forward<Args>(args)...));
    } catch (...) {
      if (!reuse && slots_.size() > slot) slots_.pop_back();
      index_.erase(it);
      throw;
    }
    if (reuse) {
      freeList_ = slots_[slot].nextFree;
      slots_[slot].nextFree = -1;
    }
    it->second = slot;
    return {iterator(this, slot), true};
  }
  // C#'s `dict[key] = value`: an existing key keeps its place.
  template <class T>
  std::pair<iterator, bool> insert_or_assign(const K& key, T&& value) {
    auto r = try_emplace(key);
    r.first->second = std::forward<T>(value);
    return r;
  }

  // Returns the number of entries removed (0 or 1).
  size_t erase(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return 0;
    size_t slot = it->second;
    index_.erase(it);
    slots_[slot].entry.reset();
    slots_[slot].nextFree = freeList_;
    freeList_ = static_cast<int>(slot);
    return 1;
  }
  // Erases the entry at `pos` and returns the next one.
  iterator erase(const_iterator pos) {
    size_t i = pos.i_;
    erase(slots_[i].entry->first);
    return iterator(this, i + 1);
  }

  void clear() {
    slots_.clear();
    index_.clear();
    freeList_ = -1;
  }
  // Room for `n` entries without growing (for a dictionary about to be filled).
  void reserve(size_t n) {
    slots_.reserve(n);
    index_.reserve(n);
  }

  std::vector<K> Keys() const {
    std::vector<K> out;
    out.reserve(size());
    for (const auto& kv : *this) out.push_back(kv.first);
    return out;
  }

 private:
  std::vector<Slot> slots_;
  std::unordered_map<K, size_t, Hash, Eq> index_;
  int freeList_ = -1;
};

}  // namespace engine
