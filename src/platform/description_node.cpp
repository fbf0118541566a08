#include "platform/description_node.h"

#include <bit>
#include <climits>
#include <cstring>
#include <nlohmann/json.hpp>

namespace cq {

// The block: "CQD1", the number of node words, the number of text bytes,
// the node words (little-endian), then the texts. A node is a header word,
// its kind in the low three bits and its count above them, followed by
//   Boolean: nothing (the count is the value);
//   Integer, Float: the 64 bits, low word first;
//   String: the text's offset (the count is its length);
//   Array: each element's word index;
//   Object: for each key, in order, its offset, its length and the value's
//   word index.
// The outermost value starts at word 0.

namespace {

constexpr char kMagic[4] = {'C', 'Q', 'D', '1'};
constexpr std::size_t kHeaderBytes = 12;

using Kind = DescriptionNode::Kind;

class Encoder {
 public:
  std::string block(const nlohmann::json& description) {
    encode(description);
    std::string out(kMagic, sizeof kMagic);
    putWord(out, static_cast<std::uint32_t>(words_.size()));
    putWord(out, static_cast<std::uint32_t>(texts_.size()));
    for (std::uint32_t w : words_) putWord(out, w);
    return out + texts_;
  }

 private:
  static void putWord(std::string& out, std::uint32_t w) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((w >> shift) & 0xFF));
  }
  static std::uint32_t header(Kind kind, std::size_t count) {
    if (count >= (std::size_t{1} << 29)) throw DescriptionError("a description value is too large");
    return static_cast<std::uint32_t>(kind) | static_cast<std::uint32_t>(count << 3);
  }
  std::uint32_t text(std::string_view s) {
    const auto at = static_cast<std::uint32_t>(texts_.size());
    texts_ += s;
    return at;
  }
  void put64(Kind kind, std::uint64_t bits) {
    words_.push_back(header(kind, 0));
    words_.push_back(static_cast<std::uint32_t>(bits));
    words_.push_back(static_cast<std::uint32_t>(bits >> 32));
  }
  std::uint32_t encode(const nlohmann::json& j) {
    using T = nlohmann::json::value_t;
    const auto at = static_cast<std::uint32_t>(words_.size());
    switch (j.type()) {
      case T::null: words_.push_back(header(Kind::Null, 0)); break;
      case T::boolean: words_.push_back(header(Kind::Boolean, j.get<bool>() ? 1 : 0)); break;
      case T::number_integer: put64(Kind::Integer, static_cast<std::uint64_t>(j.get<std::int64_t>())); break;
      case T::number_unsigned:
        if (j.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT64_MAX))
          put64(Kind::Integer, j.get<std::uint64_t>());
        else
          put64(Kind::Float, std::bit_cast<std::uint64_t>(j.get<double>()));
        break;
      case T::number_float: put64(Kind::Float, std::bit_cast<std::uint64_t>(j.get<double>())); break;
      case T::string: {
        const auto& s = j.get_ref<const std::string&>();
        words_.push_back(header(Kind::String, s.size()));
        words_.push_back(text(s));
        break;
      }
      case T::array: {
        words_.push_back(header(Kind::Array, j.size()));
        words_.resize(words_.size() + j.size());
        std::uint32_t slot = at + 1;
        for (const auto& element : j) {
          const std::uint32_t child = encode(element);
          words_[slot++] = child;
        }
        break;
      }
      case T::object: {
        words_.push_back(header(Kind::Object, j.size()));
        words_.resize(words_.size() + 3 * j.size());
        std::uint32_t slot = at + 1;
        for (const auto& [key, value] : j.items()) {
          words_[slot] = text(key);
          words_[slot + 1] = static_cast<std::uint32_t>(key.size());
          const std::uint32_t child = encode(value);
          words_[slot + 2] = child;
          slot += 3;
        }
        break;
      }
      default: throw DescriptionError("a description holds only JSON text values");
    }
    return at;
  }

  std::vector<std::uint32_t> words_;
  std::string texts_;
};

std::uint32_t ReadWord(const unsigned char* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

// The words a node takes, its header's among them; 0 for a kind there is
// none of.
std::uint64_t NodeWords(std::uint32_t header) {
  const std::uint64_t count = header >> 3;
  switch (static_cast<Kind>(header & 7)) {
    case Kind::Null:
    case Kind::Boolean: return 1;
    case Kind::Integer:
    case Kind::Float: return 3;
    case Kind::String: return 2;
    case Kind::Array: return 1 + count;
    case Kind::Object: return 1 + 3 * count;
  }
  return 0;
}

// Every position the reader follows, checked once against the block, so
// that no read leaves it. The encoder lays the values out in one order: a
// list or object, then each of its values whole, in the order of its slots.
// A walk in that order meets every value whole within the words, every text
// within the texts, and every slot holding where its value is; it ends on
// the last word. A position that points anywhere else (past the end, into
// another value, back at a parent) is a fault, so no read loops or strays.
class BlockCheck {
 public:
  BlockCheck(const unsigned char* words, std::uint32_t wordCount, std::uint64_t textBytes)
      : words_(words), wordCount_(wordCount), textBytes_(textBytes) {}

  // The fault, or nullptr for a sound block.
  const char* fault() const {
    // The lists and objects whose values the walk is still to meet.
    struct Open {
      std::uint32_t slot;
      std::uint32_t left;
      std::uint32_t stride;
    };
    std::vector<Open> open;
    std::uint32_t at = 0;
    for (;;) {
      if (at >= wordCount_) return "a value's position lies outside the block";
      const std::uint32_t head = word(at);
      const std::uint64_t size = NodeWords(head);
      const std::uint32_t count = head >> 3;
      if (size == 0) return "a value of no kind";
      if (at + size > wordCount_) return "a value runs past the block";
      switch (static_cast<Kind>(head & 7)) {
        case Kind::String:
          if (!isText(word(at + 1), count)) return "a text lies outside the block";
          break;
        case Kind::Object:
          for (std::uint32_t slot = at + 1; slot < at + size; slot += 3)
            if (!isText(word(slot), word(slot + 1))) return "a key lies outside the block";
          if (count > 0) open.push_back({at + 3, count, 3});
          break;
        case Kind::Array:
          if (count > 0) open.push_back({at + 1, count, 1});
          break;
        default: break;
      }
      at += static_cast<std::uint32_t>(size);
      while (!open.empty() && open.back().left == 0) open.pop_back();
      if (open.empty()) break;
      Open& parent = open.back();
      if (word(parent.slot) != at) return "a value is not where its position says";
      parent.slot += parent.stride;
      --parent.left;
    }
    return at == wordCount_ ? nullptr : "words lie outside the outermost value";
  }

 private:
  std::uint32_t word(std::uint32_t index) const { return ReadWord(words_ + 4 * std::size_t{index}); }
  bool isText(std::uint64_t offset, std::uint64_t length) const { return offset + length <= textBytes_; }

  const unsigned char* words_;
  std::uint32_t wordCount_;
  std::uint64_t textBytes_;
};

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::Null: return "null";
    case Kind::Boolean: return "a boolean";
    case Kind::Integer: return "an integer";
    case Kind::Float: return "a number";
    case Kind::String: return "a text";
    case Kind::Array: return "a list";
    case Kind::Object: return "an object";
  }
  return "a value";
}

}  // namespace

std::string EncodeDescription(const nlohmann::json& description) { return Encoder().block(description); }

DescriptionNode DescriptionNode::Root(std::string_view block, std::string_view name) {
  const auto refuse = [&](const char* fault) { throw DescriptionError(std::string(name) + ": " + fault); };
  const auto* bytes = reinterpret_cast<const unsigned char*>(block.data());
  if (block.size() < kHeaderBytes || std::memcmp(bytes, kMagic, sizeof kMagic) != 0)
    refuse("not an encoded description");
  const std::uint32_t words = ReadWord(bytes + 4);
  const std::uint64_t texts = ReadWord(bytes + 8);
  if (words == 0 || kHeaderBytes + 4 * std::uint64_t{words} + texts != block.size())
    refuse("an encoded description of the wrong size");
  if (const char* fault = BlockCheck(bytes + kHeaderBytes, words, texts).fault()) refuse(fault);
  return DescriptionNode(bytes + kHeaderBytes, block.data() + kHeaderBytes + 4 * std::size_t{words}, 0);
}

std::uint32_t DescriptionNode::word(std::uint32_t index) const { return ReadWord(words_ + 4 * std::size_t{index}); }

DescriptionNode::Kind DescriptionNode::kind() const { return static_cast<Kind>(header() & 7); }

std::size_t DescriptionNode::size() const { return isObject() || isArray() ? count() : 0; }

void DescriptionNode::expect(Kind wanted, const char* what) const {
  if (kind() != wanted)
    throw DescriptionValueError(std::string(what) + " is wanted, not " + KindName(kind()));
}

std::string_view DescriptionNode::keyAt(std::uint32_t entry) const {
  const std::uint32_t slot = at_ + 1 + 3 * entry;
  return text(word(slot), word(slot + 1));
}

DescriptionNode DescriptionNode::valueAt(std::uint32_t entry) const {
  return DescriptionNode(words_, texts_, word(at_ + 3 + 3 * entry));
}

std::optional<DescriptionNode> DescriptionNode::find(std::string_view key) const {
  if (!isObject()) return std::nullopt;
  for (std::uint32_t i = 0, n = count(); i < n; ++i)
    if (keyAt(i) == key) return valueAt(i);
  return std::nullopt;
}

bool DescriptionNode::contains(std::string_view key) const { return find(key).has_value(); }

DescriptionNode DescriptionNode::operator[](std::string_view key) const {
  expect(Kind::Object, "an object");
  if (const std::optional<DescriptionNode> found = find(key)) return *found;
  throw DescriptionValueError("no key \"" + std::string(key) + "\"");
}

DescriptionNode DescriptionNode::operator[](std::size_t index) const {
  expect(Kind::Array, "a list");
  if (index >= count()) throw DescriptionValueError("a list has no entry " + std::to_string(index));
  return DescriptionNode(words_, texts_, word(at_ + 1 + static_cast<std::uint32_t>(index)));
}

DescriptionNode::ArrayIterator DescriptionNode::begin() const {
  expect(Kind::Array, "a list");
  return ArrayIterator(*this, 0);
}

DescriptionNode::ArrayIterator DescriptionNode::end() const {
  expect(Kind::Array, "a list");
  return ArrayIterator(*this, count());
}

std::vector<DescriptionItem> DescriptionNode::items() const {
  expect(Kind::Object, "an object");
  std::vector<DescriptionItem> out;
  out.reserve(count());
  for (std::uint32_t i = 0, n = count(); i < n; ++i) out.push_back({keyAt(i), valueAt(i)});
  return out;
}

template <>
std::string_view DescriptionNode::get<std::string_view>() const {
  expect(Kind::String, "a text");
  return text(word(at_ + 1), count());
}

template <>
std::string DescriptionNode::get<std::string>() const {
  return std::string(get<std::string_view>());
}

template <>
int DescriptionNode::get<int>() const {
  expect(Kind::Integer, "an integer");
  const auto bits = std::uint64_t{word(at_ + 1)} | std::uint64_t{word(at_ + 2)} << 32;
  const auto value = static_cast<std::int64_t>(bits);
  if (value < INT_MIN || value > INT_MAX) throw DescriptionValueError(std::to_string(value) + " is out of range");
  return static_cast<int>(value);
}

template <>
bool DescriptionNode::get<bool>() const {
  expect(Kind::Boolean, "a boolean");
  return count() != 0;
}

template <>
std::vector<std::string> DescriptionNode::get<std::vector<std::string>>() const {
  std::vector<std::string> out;
  out.reserve(size());
  for (const DescriptionNode element : *this) out.push_back(element.get<std::string>());
  return out;
}

}  // namespace cq
