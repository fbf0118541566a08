// Build-time program: encodes the window descriptions (description_node.h)
// into a C++ source, so that the program parses none of them at start.
//   description_compiler OUT.cpp BASE_DIR FILE...
// A description that is not sound JSON fails the build, naming the file.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "platform/description_node.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string CharArray(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size() * 5);
  char cell[8];
  for (unsigned char b : bytes) {
    std::snprintf(cell, sizeof cell, "'\\x%02x',", b);
    out += cell;
  }
  return out;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUT.cpp BASE_DIR FILE...\n", argv[0]);
    return 2;
  }
  const std::filesystem::path base(argv[2]);
  std::ostringstream arrays, table;
  for (int i = 3; i < argc; ++i) {
    const std::string file = argv[i];
    std::string block;
    try {
      block = cq::EncodeDescription(nlohmann::json::parse(ReadFile(file)));
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s: %s\n", file.c_str(), e.what());
      return 1;
    }
    const std::string name = std::filesystem::path(file).lexically_relative(base).generic_string();
    arrays << "const char d" << i << "[] = {" << CharArray(block) << "0};\n";
    table << "    {\"" << name << "\", std::string_view(d" << i << ", " << block.size() << ")},\n";
  }
  // Written whole beside it, then put in its place: a failed write leaves
  // no half source behind.
  const std::string written = std::string(argv[1]) + ".tmp";
  std::ofstream out(written, std::ios::binary | std::ios::trunc);
  out << "// Generated: the window descriptions, encoded.\n#include \"platform/resources.h\"\n"
      << "namespace cq {\nnamespace {\n"
      << arrays.str() << "const std::pair<std::string_view, std::string_view> kTable[] = {\n"
      << table.str() << "    {\"\", std::string_view()}};\n}  // namespace\n"
      << "std::span<const std::pair<std::string_view, std::string_view>> compiledDescriptions() {\n"
      << "  return {kTable, std::size(kTable) - 1};\n}\n}  // namespace cq\n";
  out.close();
  if (!out) {
    std::fprintf(stderr, "%s: cannot write\n", written.c_str());
    return 1;
  }
  std::filesystem::rename(written, argv[1]);
  return 0;
}
