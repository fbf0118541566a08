#pragma once
// A window description's values as the loader reads them: JSON's kinds,
// kept in one block that is read where it lies, without parsing. The
// program's own descriptions are put in this form when it is built
// (tools/description_compiler.cpp); a description given as text is parsed
// and encoded when it is loaded.
#include <cstdint>
#include <iterator>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors.h"

namespace cq {

// A value of another kind than the one asked for ("visible": "yes"), or a
// key that is not there.
class DescriptionValueError : public DescriptionError {
 public:
  using DescriptionError::DescriptionError;
};

// The block of a parsed description; throws DescriptionError for a value
// JSON has but a description cannot hold (binary data).
std::string EncodeDescription(const nlohmann::json& description);

struct DescriptionItem;

class DescriptionNode {
 public:
  enum class Kind : std::uint8_t { Null, Boolean, Integer, Float, String, Array, Object };

  // The outermost value of a block made by EncodeDescription, which must
  // outlive every node read from it. A block that is none (its mark, its
  // size, or a position in it that leads outside it) throws
  // DescriptionError, its message led by the description's name; a block
  // let in is read without further checks.
  static DescriptionNode Root(std::string_view block, std::string_view name);
  static DescriptionNode Root(std::string&& block, std::string_view name) = delete;

  Kind kind() const;
  bool isObject() const { return kind() == Kind::Object; }
  bool isArray() const { return kind() == Kind::Array; }
  bool isString() const { return kind() == Kind::String; }
  // The entries of an object or array; 0 for any other value.
  std::size_t size() const;

  // Objects. A key that is not there throws.
  bool contains(std::string_view key) const;
  DescriptionNode operator[](std::string_view key) const;
  template <typename T>
  T value(std::string_view key, T otherwise) const {
    const std::optional<DescriptionNode> found = find(key);
    return found ? found->get<T>() : otherwise;
  }

  // Arrays. An index past the end throws.
  DescriptionNode operator[](std::size_t index) const;
  DescriptionNode operator[](int index) const { return (*this)[static_cast<std::size_t>(index)]; }

  // The value as T: std::string, std::string_view, int, bool or a list of
  // texts; another kind throws.
  template <typename T>
  T get() const;

  class ArrayIterator;
  // An array's elements; anything else throws.
  ArrayIterator begin() const;
  ArrayIterator end() const;

  // An object's keys and values, in the order of the keys; anything else
  // throws.
  std::vector<DescriptionItem> items() const;

 private:
  DescriptionNode(const unsigned char* words, const char* texts, std::uint32_t at)
      : words_(words), texts_(texts), at_(at) {}
  std::uint32_t word(std::uint32_t index) const;
  std::uint32_t header() const { return word(at_); }
  std::uint32_t count() const { return header() >> 3; }
  void expect(Kind kind, const char* what) const;
  std::string_view text(std::uint32_t offset, std::uint32_t length) const {
    return std::string_view(texts_ + offset, length);
  }
  std::string_view keyAt(std::uint32_t entry) const;
  DescriptionNode valueAt(std::uint32_t entry) const;
  // The key's value in an object; none for a missing key or another kind.
  std::optional<DescriptionNode> find(std::string_view key) const;

  const unsigned char* words_;
  const char* texts_;
  std::uint32_t at_;
};

// Holds the list it walks: a node costs three words.
class DescriptionNode::ArrayIterator {
 public:
  using value_type = DescriptionNode;
  using difference_type = std::ptrdiff_t;
  ArrayIterator(DescriptionNode array, std::size_t index) : array_(array), index_(index) {}
  DescriptionNode operator*() const { return array_[index_]; }
  ArrayIterator& operator++() {
    ++index_;
    return *this;
  }
  ArrayIterator operator++(int) {
    ArrayIterator was = *this;
    ++index_;
    return was;
  }
  bool operator==(const ArrayIterator& other) const { return index_ == other.index_; }

 private:
  DescriptionNode array_;
  std::size_t index_;
};

struct DescriptionItem {
  std::string_view key;
  DescriptionNode value;
};

template <>
std::string DescriptionNode::get<std::string>() const;
template <>
std::string_view DescriptionNode::get<std::string_view>() const;
template <>
int DescriptionNode::get<int>() const;
template <>
bool DescriptionNode::get<bool>() const;
template <>
std::vector<std::string> DescriptionNode::get<std::vector<std::string>>() const;

}  // namespace cq
