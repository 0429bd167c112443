// The listing order: one comparison of names, and the sort that puts a POSIX
// folder's listing in the same order.
#include "os/listing_order.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "text/utf8.h"

namespace os {

// Upper-cased code points compared as numbers; an invalid byte is kInvalidByte +
// byte, after every code point. ASCII prefixes of 8 to 16 bytes, as nearly every
// picture's: their first and last eight bytes, upper-cased and turned first byte
// highest, compare as numbers.
int CompareInListingOrder(std::string_view a, std::string_view b, std::size_t chars) {
  if (chars >= 8 && chars <= 16 && a.size() >= chars && b.size() >= chars) {
    uint64_t x[2], y[2];
    std::memcpy(&x[0], a.data(), 8);
    std::memcpy(&y[0], b.data(), 8);
    std::memcpy(&x[1], a.data() + chars - 8, 8);
    std::memcpy(&y[1], b.data() + chars - 8, 8);
    if (((x[0] | y[0] | x[1] | y[1]) & 0x8080808080808080u) == 0) {
      const unsigned drop = 8 * static_cast<unsigned>(16 - chars);  // bytes read twice
      for (int w = 0; w < 2; ++w) {
        uint64_t p = text::FirstByteHighest(text::UpperAsciiWord(x[w]));
        uint64_t q = text::FirstByteHighest(text::UpperAsciiWord(y[w]));
        if (w == 1) {
          if (drop >= 64) return 0;  // eight bytes: the first word held them all
          p <<= drop;
          q <<= drop;
        }
        if (p != q) return p < q ? -1 : 1;
      }
      return 0;
    }
  }
  std::size_t i = 0, j = 0;
  for (std::size_t n = 0; n < chars; ++n) {
    if (i >= a.size() || j >= b.size()) return int(i < a.size()) - int(j < b.size());
    const char32_t x = text::Upper(text::Decode(a, i)), y = text::Upper(text::Decode(b, j));
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

namespace {

// Appends the order key of a name that is not all ASCII: its upper-cased
// characters in UTF-8, whose bytes compare as the code points do. An invalid byte
// b counts as the character past the last code point, 0x110000 + b, in the same
// four-byte form. (An ASCII name's key is the name upper-cased, read in place.)
void AppendOrderKey(std::string& keys, std::string_view name) {
  for (std::size_t at = 0; at < name.size();) {
    const char32_t c = text::Upper(text::Decode(name, at));
    if (text::IsInvalidByte(c)) {
      text::AppendFourBytes(keys, c);
    } else {
      text::Append(keys, c);
    }
  }
}

// A name being put in order: eight bytes of its key from where the sort has
// reached (`from`, the same for all names being compared), first byte highest,
// 0 past the key's end; where the name lies in the list's bytes; and `rest`: an
// ASCII name's size (its key is the name itself, upper-cased as it is read), or
// kOwnKey and where the name's own key lies in the keys text.
struct SortItem {
  uint64_t head;
  uint32_t at;
  uint32_t rest;
};
constexpr uint32_t kOwnKey = 0x80000000;

// The order keys of a list's names. A key's bytes are never 0 (no name holds a
// 0 byte, and no character upper-cases to U+0000), so a 0 read past a key's end
// puts a shorter key first, as comparing keys does. The keys text holds, for each
// name that is not all ASCII, the name's size and its key's size (four bytes
// each), then the key's bytes.
class OrderKeys {
 public:
  explicit OrderKeys(const NameList& names) : names_(names) {}

  SortItem Item(NameList::Span span) {
    const std::string_view name = names_.At(span);
    SortItem item{0, span.at, span.size};
    if (!text::IsAscii(name)) {
      const std::size_t keyAt = keys_.size();
      if (keyAt >= kOwnKey) throw std::length_error("the names' order keys");
      keys_.append(8, '\0');
      AppendOrderKey(keys_, name);
      const uint32_t sizes[2] = {span.size, static_cast<uint32_t>(keys_.size() - keyAt - 8)};
      std::memcpy(&keys_[keyAt], sizes, 8);
      item.rest = kOwnKey | static_cast<uint32_t>(keyAt);
    }
    item.head = Head(item, 0);
    return item;
  }

  NameList::Span SpanOf(const SortItem& item) const {
    if (IsAsciiName(item)) return {item.at, item.rest};
    NameList::Span span{item.at, 0};
    std::memcpy(&span.size, keys_.data() + (item.rest & ~kOwnKey), 4);
    return span;
  }

  // The key's bytes, as they lie (an ASCII name's not upper-cased yet).
  std::string_view Key(const SortItem& item) const {
    if (IsAsciiName(item)) return names_.At({item.at, item.rest});
    const char* const sizes = keys_.data() + (item.rest & ~kOwnKey);
    uint32_t size;
    std::memcpy(&size, sizes + 4, 4);
    return std::string_view(sizes + 8, size);
  }

  // The key's eight bytes from `from`.
  uint64_t Head(const SortItem& item, std::size_t from) const {
    const std::string_view key = Key(item);
    uint64_t word = 0;
    if (from + 8 <= key.size()) {
      std::memcpy(&word, key.data() + from, 8);  // one load
    } else if (from < key.size()) {
      std::memcpy(&word, key.data() + from, key.size() - from);
    }
    return text::FirstByteHighest(IsAsciiName(item) ? text::UpperAsciiWord(word) : word);
  }

  // The key's byte at `at`; 0 past its end.
  unsigned char Byte(const SortItem& item, std::size_t at) const {
    const std::string_view key = Key(item);
    if (at >= key.size()) return 0;
    const unsigned char byte = static_cast<unsigned char>(key[at]);
    return IsAsciiName(item) ? text::AsciiUpper(byte) : byte;
  }

  // Names of equal keys (equal but for letter case) in a fixed order: by their bytes.
  bool BytesBefore(const SortItem& a, const SortItem& b) const {
    return names_.At(SpanOf(a)) < names_.At(SpanOf(b));
  }

  // Whether a's key comes before b's, both agreeing before `from` and their heads
  // holding their bytes from `from` on; ties by bytes.
  bool Before(const SortItem& a, const SortItem& b, std::size_t from) const {
    if (a.head != b.head) return a.head < b.head;
    if ((a.head & 0xFF) != 0) {  // neither key has ended yet
      for (std::size_t at = from + 8;; ++at) {
        const unsigned char ka = Byte(a, at), kb = Byte(b, at);
        if (ka != kb) return ka < kb;
        if (ka == 0) break;
      }
    }
    return BytesBefore(a, b);
  }

 private:
  static bool IsAsciiName(const SortItem& item) { return (item.rest & kOwnKey) == 0; }

  const NameList& names_;
  std::string keys_;
};

// Below this many names, a group is put in order by comparisons.
constexpr std::size_t kSmallGroup = 32;

// Puts `items` in the order of their keys (ties by bytes), in time linear in the
// keys' bytes that decide the order: a most-significant-byte-first radix sort. A
// group of names agreeing in their first `depth` key bytes is spread over 256
// buckets by its next byte that differs among them (an American flag sort, in
// place), each bucket a group of its own; bucket 0 holds keys that have ended,
// all equal, so put in order by their bytes. Small groups are sorted by
// comparisons. Groups wait on a list instead of the call stack: a key may be a
// thousand bytes long. Against std::sort of the same items a whole run takes 16 to
// 19 % more time at 100,000 pictures and 28 to 33 % more at 1,000,000.
void SortByKeys(SortItem* const items, std::size_t count, const OrderKeys& keys) {
  struct Group {
    std::size_t first, count, depth, from;  // the heads hold the key bytes from `from` on
  };
  std::vector<Group> groups = {{0, count, 0, 0}};
  while (!groups.empty()) {
    Group group = groups.back();
    groups.pop_back();
    SortItem* const first = items + group.first;
    SortItem* const last = first + group.count;
    if (group.count < kSmallGroup) {
      std::sort(first, last, [&](const SortItem& a, const SortItem& b) {
        return keys.Before(a, b, group.from);
      });
      continue;
    }
    if (group.depth == group.from + 8) {  // past the heads: the next eight bytes
      group.from = group.depth;
      for (SortItem* item = first; item < last; ++item) item->head = keys.Head(*item, group.from);
    }
    // The heads agree above the first bit where the lowest and highest differ; the
    // byte holding it spreads the group, over the buckets from the lowest's to the
    // highest's (ten for digits), not all 256.
    uint64_t lowest = first->head, highest = first->head;
    for (const SortItem* item = first + 1; item < last; ++item) {
      lowest = std::min(lowest, item->head);
      highest = std::max(highest, item->head);
    }
    if (lowest == highest) {
      if ((first->head & 0xFF) == 0) {  // the keys ended within the heads: all equal
        std::sort(first, last,
                  [&](const SortItem& a, const SortItem& b) { return keys.BytesBefore(a, b); });
      } else {
        groups.push_back({group.first, group.count, group.from + 8, group.from});
      }
      continue;
    }
    const std::size_t byte = static_cast<std::size_t>(__builtin_clzll(lowest ^ highest)) / 8;
    const int shift = 56 - 8 * static_cast<int>(byte);
    auto bucketOf = [shift](uint64_t head) {
      return static_cast<std::size_t>(head >> shift) & 0xFF;
    };
    const std::size_t low = bucketOf(lowest), high = bucketOf(highest);
    std::size_t next[256], end[256];
    std::fill(next + low, next + high + 1, 0);
    for (const SortItem* item = first; item < last; ++item) ++next[bucketOf(item->head)];
    for (std::size_t b = low, at = 0; b <= high; ++b) {
      at += next[b];
      end[b] = at;
      next[b] = at - next[b];
    }
    for (std::size_t b = low; b <= high; ++b) {  // each item swapped straight into its bucket
      while (next[b] < end[b]) {
        SortItem item = first[next[b]];
        for (std::size_t to = bucketOf(item.head); to != b; to = bucketOf(item.head)) {
          std::swap(item, first[next[to]++]);
        }
        first[next[b]++] = item;
      }
    }
    const std::size_t depth = group.from + byte + 1;
    for (std::size_t b = low, at = 0; b <= high; at = end[b++]) {
      const std::size_t count = end[b] - at;
      if (count < 2) continue;
      if (b == 0) {
        std::sort(first + at, first + end[b],
                  [&](const SortItem& a, const SortItem& c) { return keys.BytesBefore(a, c); });
      } else {
        groups.push_back({group.first + at, count, depth, group.from});
      }
    }
  }
}

}  // namespace

// The sort's 16-byte items are made in the spans' own room, doubled, so that a
// listing fills one array rather than two (8 MB less at a million names, which a
// run sorting both its folders at once needs); they are copied in and out with
// memcpy, which may change what type the room holds.
void PutInListingOrder(NameList& names) {
  const std::size_t count = names.size();
  if (count < 2) return;
  OrderKeys keys(names);
  static_assert(sizeof(SortItem) == 2 * sizeof(NameList::Span));
  static_assert(alignof(SortItem) <= alignof(std::max_align_t));
  NameList::Span* const spans = names.Resize(2 * count);
  SortItem* const items = reinterpret_cast<SortItem*>(spans);
  // Back to front: item i covers spans 2i and 2i + 1, read already.
  for (std::size_t i = count; i-- > 0;) {
    const SortItem item = keys.Item(spans[i]);
    std::memcpy(static_cast<void*>(items + i), &item, sizeof item);
  }
  SortByKeys(items, count, keys);
  // Front to back: span i lies in item i / 2, read already.
  for (std::size_t i = 0; i < count; ++i) {
    SortItem item;
    std::memcpy(&item, static_cast<const void*>(items + i), sizeof item);
    const NameList::Span span = keys.SpanOf(item);
    std::memcpy(static_cast<void*>(spans + i), &span, sizeof span);
  }
  names.Resize(count);
}

}  // namespace os
