// Encoded window descriptions: they read back as the JSON they came from,
// a value of the wrong kind fails, a block that is not sound is refused, and
// the program's own are in step with their texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/description_node.h"
#include "platform/resources.h"
#include "support/description_texts.h"

namespace cq {
namespace {

using nlohmann::json;
using Kind = DescriptionNode::Kind;

// Reads an encoded node back into JSON through the node's own interface;
// integers within int's range.
json Decoded(const DescriptionNode& node) {
  // Recurses by kind, so containers rebuild their elements and entries through this same switch;
  // an Integer outside int's range fails inside get<int> and never reaches nlohmann's wider number
  // types.
  switch (node.kind()) {
    case Kind::Null: return nullptr;
    case Kind::Boolean: return node.get<bool>();
    case Kind::Integer: return node.get<int>();
    case Kind::String: return node.get<std::string>();
    case Kind::Array: {
      json out = json::array();
      // Each element comes from the node's own iteration, so this also checks begin and end on
      // lists, including the nested [1, [2]] and the empty [].
      for (const DescriptionNode element : node) out.push_back(Decoded(element));
      return out;
    }
    case Kind::Object: {
      json out = json::object();
      // Keys are views into the block, so each is copied into a std::string before it indexes the
      // JSON object.
      for (const auto& [key, value] : node.items()) out[std::string(key)] = Decoded(value);
      return out;
    }
    // None of the documents decoded here holds a fraction, so a Float falls through to the throw
    // below instead of being read.
    case Kind::Float: break;
  }
  throw std::logic_error("no number with a fraction expected here");
}

TEST(DescriptionNode, ReadsBackEveryKindOfValue) {
  // The document covers every kind that Decoded handles: escapes with a NUL, an empty text, both
  // ends of int's range in "bounds", an empty list and object, and objects nested in lists nested
  // in objects.
  const json text = json::parse(R"({
    "name": "Form1", "visible": false, "enabled": true, "nothing": null,
    "escaped": "Tab\there \"quoted\" \u00b0C \u0000 end", "empty": "",
    "bounds": [592, -8, 0, 2147483647, -2147483648], "items": ["Imperial", "Metric"], "none": [], "bare": {},
    "font": {"name": "Verdana", "height": -11, "bold": true},
    "controls": [{"type": "Label", "name": "L"}, {"type": "Edit", "name": "E", "controls": [[1, [2]], {}]}]
  })");
  const std::string block = EncodeDescription(text);
  const DescriptionNode root = DescriptionNode::Root(block, "test");
  // nlohmann's json compares objects by key and not by order, so this equality holds whatever
  // order the block stores keys in.
  EXPECT_EQ(Decoded(root), text);

  // The root object has 12 keys, from "name" to "controls", and size counts entries the same way.
  EXPECT_EQ(root.size(), text.size());
  EXPECT_EQ(root["escaped"].get<std::string>().size(), text["escaped"].get<std::string>().size()) << "the NUL is kept";
  EXPECT_EQ(root["bounds"][0].get<int>(), 592);
  // -2147483648 is the lowest int, and 2147483647 at index 3 the highest; both read back exactly.
  EXPECT_EQ(root["bounds"][4].get<int>(), -2147483648);
  EXPECT_EQ(root["items"].get<std::vector<std::string>>(), (std::vector<std::string>{"Imperial", "Metric"}));
  EXPECT_EQ(root["none"].size(), 0u);
  EXPECT_EQ(root["name"].size(), 0u) << "a text has no entries";
  // The default is used only when the key is absent; AValueOfAnotherKindOrAMissingEntryFails shows
  // that a present key of the wrong kind still throws.
  EXPECT_EQ(root.value("missing", 7), 7);
  EXPECT_EQ(root["font"].value("height", 0), -11);
  EXPECT_EQ(root.value("name", std::string()), "Form1");
  EXPECT_TRUE(root.contains("nothing"));
  EXPECT_FALSE(root["name"].contains("name")) << "a text has no keys";
  // Keys come in their order, whatever the text's.
  std::vector<std::string_view> keys;
  for (const auto& item : root["font"].items()) keys.push_back(item.key);
  // The text gave "name", "height", "bold", but the node yields them sorted bytewise, so no caller
  // can rely on the order a description was written in.
  EXPECT_EQ(keys, (std::vector<std::string_view>{"bold", "height", "name"}));
}

TEST(DescriptionNode, NumbersBeyondAnIntOrWithAFractionAreNoInt) {
  // 2147483648 and -2147483649 lie one past each end of int; 18446744073709551615 is the largest
  // unsigned 64-bit value.
  const std::string block = EncodeDescription(json::parse(R"([2147483648, -2147483649, 1.5, 18446744073709551615])"));
  const DescriptionNode root = DescriptionNode::Root(block, "test");
  // One past the largest int is still encoded as an Integer, so the range check happens in
  // get<int> and not when encoding.
  EXPECT_EQ(root[0].kind(), Kind::Integer);
  EXPECT_EQ(root[2].kind(), Kind::Float);
  EXPECT_EQ(root[3].kind(), Kind::Float) << "beyond the signed range";
  // All four fail with the same error type, whether the number is an Integer out of range or a
  // Float.
  for (int i = 0; i < 4; ++i) EXPECT_THROW(root[i].get<int>(), DescriptionValueError) << i;
}

TEST(DescriptionNode, AValueOfAnotherKindOrAMissingEntryFails) {
  const std::string block = EncodeDescription(json::parse(R"({"visible": "yes", "items": [1], "height": true})"));
  const DescriptionNode root = DescriptionNode::Root(block, "test");
  try {
    root["visible"].get<bool>();
    ADD_FAILURE() << "a text read as a boolean";
  } catch (const DescriptionValueError& e) {
    // The message names the kind wanted first and the kind found second.
    EXPECT_STREQ(e.what(), "a boolean is wanted, not a text");
  }
  // A boolean is not read as 1 or 0 through get<int>.
  EXPECT_THROW(root["height"].get<int>(), DescriptionValueError);
  EXPECT_THROW(root.value("visible", false), DescriptionValueError) << "a default stands in only for a missing key";
  EXPECT_THROW(root["items"].get<std::vector<std::string>>(), DescriptionValueError);
  // "items" has one element, so index 1 is past its end and throws instead of yielding a null
  // node.
  EXPECT_THROW(root["items"][1], DescriptionValueError);
  // Unlike value, operator[] with a missing key throws.
  EXPECT_THROW(root["none"], DescriptionValueError);
  EXPECT_THROW(root[0], DescriptionValueError) << "an object is not a list";
  EXPECT_THROW(root["visible"]["x"], DescriptionValueError) << "a text is not an object";
  // items and begin check the kind before anything else, so iterating a text fails before any
  // entry is read.
  EXPECT_THROW(root["visible"].items(), DescriptionValueError);
  EXPECT_THROW(root["visible"].begin(), DescriptionValueError);
}

// The block with its node word `index` replaced.
std::string WithWord(std::string block, std::size_t index, std::uint32_t value) {
  // Writes value little-endian over four bytes after the 12-byte header: index 3 with value 17
  // sets bytes 24 to 27 to 17, 0, 0, 0.
  for (std::size_t byte = 0; byte < 4; ++byte) block[12 + 4 * index + byte] = static_cast<char>(value >> (8 * byte));
  return block;
}

// A block that is none, or one whose positions lead outside it, is refused
// whole, under the name it was given, before any read can stray.
TEST(DescriptionNode, OnlyASoundEncodedBlockIsRead) {
  // Words: 0 the object, 1-3 and 4-6 its keys ("items", "name") with their
  // values' positions (7, 15); 7 the list, 8-9 its elements' (10, 12);
  // 10-11 "a", 12-14 the 1, 15-16 "F". Texts: "itemsanameF".
  const std::string block = EncodeDescription(json::parse(R"({"name": "F", "items": ["a", 1]})"));
  // 12 header bytes, 17 words of 4 bytes and the 11 bytes of the texts make 91; if the encoding
  // changed, the word indexes used below would point at other fields.
  ASSERT_EQ(block.size(), 12u + 4 * 17 + 11) << "the cases below follow this layout";
  // The untouched block must read, so each refusal below comes from the one word or byte that case
  // changes.
  EXPECT_EQ(DescriptionNode::Root(block, "test")["items"][1].get<int>(), 1);

  // A node header keeps the kind in its low three bits and a count above them; header(Kind::Array,
  // 1u << 28) puts 2^28 in the count, which after the shift by 3 still fits in 32 bits.
  const auto header = [](Kind kind, std::uint32_t count) { return static_cast<std::uint32_t>(kind) | count << 3; };
  // Each case changes one thing: words 0, 7 and 12 are the headers of the object, the list and the
  // 1, words 3 and 6 value positions, words 8 and 9 element positions, words 2 and 10 the lengths
  // of a key and of "a", and words 11 and 16 where "a" and "F" lie among the 11 text bytes.
  const std::pair<const char*, std::string> cases[] = {
      {"empty", std::string()},
      {"a text", R"({"name": "F"})"},
      {"a byte short", block.substr(0, block.size() - 1)},
      {"a byte over", block + "x"},
      {"another mark", "CQD0" + block.substr(4)},
      {"an element past the words", WithWord(block, 8, 1000)},
      {"a value one past the words", WithWord(block, 3, 17)},
      {"an element inside another value", WithWord(block, 8, 11)},
      {"a list that is its own element", WithWord(block, 9, 7)},
      {"a value that is the outermost object", WithWord(block, 6, 0)},
      {"a text starting past the texts", WithWord(block, 11, 11)},
      {"a text whose end wraps around", WithWord(block, 16, 0xFFFFFFFF)},
      {"a text longer than the texts", WithWord(block, 10, header(Kind::String, 12))},
      {"a key longer than the texts", WithWord(block, 2, 12)},
      {"an object with more entries than words", WithWord(block, 0, header(Kind::Object, 100))},
      {"a list with more elements than words", WithWord(block, 7, header(Kind::Array, 1u << 28))},
      {"a value of no kind", WithWord(block, 12, 7)},
      {"more than the outermost value", WithWord(block, 0, header(Kind::Null, 0))},
  };
  // Every case must fail while Root checks the block, so no broken block survives to be read node
  // by node.
  for (const auto& [what, bad] : cases) {
    try {
      DescriptionNode::Root(bad, "test");
      ADD_FAILURE() << what << " is read";
    } catch (const DescriptionError& e) {
      // The prefix is the name handed to Root, so a refused block tells which description it came
      // from.
      EXPECT_TRUE(std::string(e.what()).starts_with("test: ")) << what << ": " << e.what();
    }
  }
}

// The build encodes the descriptions; what it embedded is what their texts
// in the source tree say now, one block for each text and no other.
TEST(DescriptionNode, EveryEmbeddedDescriptionIsEncodedFromItsText) {
  // Only the paths of the compiled blocks are collected, then sorted, so the order the build
  // emitted them in does not matter.
  std::vector<std::string> encoded;
  for (const auto& [path, block] : compiledDescriptions()) encoded.emplace_back(path);
  std::sort(encoded.begin(), encoded.end());
  const std::vector<std::string> texts = test::DescriptionTextPaths();
  // An empty list of texts would let an empty set of compiled blocks pass the equality below.
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(encoded, texts);
  for (const std::string& path : texts) {
    // Each text is encoded afresh, so a stale block fails even while its path is still present.
    const std::string expected = EncodeDescription(json::parse(test::DescriptionText(path)));
    // A linear search by name for each text; the path equality above already ensures each name
    // appears.
    for (const auto& [name, block] : compiledDescriptions())
      if (name == path) {
        EXPECT_EQ(block, expected) << path;
      }
  }
  // The window's description is reachable through descriptionResource as an object even though, as
  // the loop below requires, its JSON text is not embedded.
  EXPECT_TRUE(descriptionResource("forms/TForm1.json").isObject());
  for (const auto& [path, data] : embeddedResources())
    EXPECT_FALSE(path.starts_with("forms/")) << path << ": a description's text is carried";
}

}  // namespace
}  // namespace cq
