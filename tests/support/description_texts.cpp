/*
 * Finds every JSON window description under the resources folder's forms tree and reads one back.
 * Each listed path is relative to that folder and uses forward slashes, so it can be passed
 * straight to DescriptionText.
 */
#include "support/description_texts.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace cq::test {

namespace {

namespace fs = std::filesystem;

// The source tree's resources folder, to which the paths are relative.
fs::path Base() { return CIRQUET_RESOURCE_SOURCE_DIR; }

}  // namespace

std::vector<std::string> DescriptionTextPaths() {
  const fs::path base = Base();
  std::vector<std::string> paths;
  for (const auto& entry : fs::recursive_directory_iterator(base / "forms"))
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      paths.push_back(entry.path().lexically_relative(base).generic_string());
  // The directory iterator's order is unspecified, so sorting keeps the list the same from run to
  // run.
  std::sort(paths.begin(), paths.end());
  return paths;
}

std::string DescriptionText(std::string_view path) {
  const fs::path file = Base() / path;
  // Binary mode reads the bytes as stored, with no line-ending translation.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace cq::test
