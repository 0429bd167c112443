// A folder's names in one block of bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace os {

// The names of a folder in one block of bytes, with where each lies in it: a
// listing of many names makes a few allocations, not one per name.
class NameList {
 public:
  // Where one name lies in the block.
  struct Span {
    uint32_t at, size;
  };
  class Iterator {
   public:
    Iterator(const NameList& list, std::size_t i) : list_(&list), i_(i) {}
    std::string_view operator*() const { return (*list_)[i_]; }
    Iterator& operator++() {
      list_->Prefetch(++i_ + kAhead);
      return *this;
    }
    bool operator!=(const Iterator& other) const { return i_ != other.i_; }

   private:
    const NameList* list_;
    std::size_t i_;
  };

  std::size_t size() const { return spans_.size(); }
  bool empty() const { return spans_.empty(); }
  std::string_view operator[](std::size_t i) const { return At(spans_[i]); }
  std::string_view At(Span span) const {
    return std::string_view(bytes_.data() + span.at, span.size);
  }
  Iterator begin() const { return Iterator(*this, 0); }
  Iterator end() const { return Iterator(*this, spans_.size()); }

  // The names lie in the order the system gave them, not in the list's: a walk over
  // the list asks for the bytes of the name kAhead places on early, so that it does
  // not wait for each one. Without it a run takes 2 to 7 % more time at 100,000
  // pictures and 20 to 32 % more at 1,000,000.
  static constexpr std::size_t kAhead = 8;
  void Prefetch(std::size_t i) const {
#if defined(__GNUC__)
    if (i < spans_.size()) __builtin_prefetch(bytes_.data() + spans_[i].at);
#endif
  }

  // Empties the list; its room stays for the next listing.
  void Clear();
  void Reserve(std::size_t names, std::size_t bytes);
  void Add(std::string_view name) {
    spans_.push_back({static_cast<uint32_t>(bytes_.size()), static_cast<uint32_t>(name.size())});
    bytes_.insert(bytes_.end(), name.data(), name.data() + name.size());
  }
  // Keeps the names for which keep(name) is true, in their order.
  template <class Keep>
  void Filter(Keep keep) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < spans_.size(); ++i) {
      Prefetch(i + kAhead);
      const Span span = spans_[i];
      if (keep(At(span))) spans_[kept++] = span;
    }
    spans_.resize(kept);
  }
  std::vector<std::string> ToVector() const;

  // Where the i-th name lies, and a name put in the i-th place: a sort reorders
  // the list by its spans, leaving the bytes where they are.
  Span SpanAt(std::size_t i) const { return spans_[i]; }
  void PutAt(std::size_t i, Span span) { spans_[i] = span; }
  // Makes the list `count` spans long (new ones empty) and returns their room: a sort
  // makes its items there, past the list's own, and cuts the list back after.
  Span* Resize(std::size_t count) {
    spans_.resize(count);
    return spans_.data();
  }

 private:
  std::vector<char> bytes_;
  std::vector<Span> spans_;
};

}  // namespace os
