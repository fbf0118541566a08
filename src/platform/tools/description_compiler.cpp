// Build-time program: encodes the window descriptions (description_node.h)
// so that the program parses none of them at start. Each FILE's block is
// written to OUT_DIR under FILE's path relative to BASE_DIR, for the
// resource embedder to compile in.
//   description_compiler OUT_DIR BASE_DIR FILE...
// A description that is not sound JSON fails the build, naming the file.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/description_node.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Written whole beside it, then put in its place: a failed write leaves no
// half block behind that the build would take as up to date.
bool WriteWhole(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  fs::path written = path;
  written += ".tmp";
  std::ofstream out(written, std::ios::binary | std::ios::trunc);
  out << bytes;
  out.close();
  if (!out) return false;
  fs::rename(written, path);
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUT_DIR BASE_DIR FILE...\n", argv[0]);
    return 2;
  }
  const fs::path outDir(argv[1]);
  const fs::path base(argv[2]);
  for (int i = 3; i < argc; ++i) {
    const std::string file = argv[i];
    std::string block;
    try {
      block = cq::EncodeDescription(nlohmann::json::parse(ReadFile(file)));
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s: %s\n", file.c_str(), e.what());
      return 1;
    }
    const fs::path target = outDir / fs::path(file).lexically_relative(base);
    if (!WriteWhole(target, block)) {
      std::fprintf(stderr, "%s: cannot write\n", target.string().c_str());
      return 1;
    }
  }
  return 0;
}
