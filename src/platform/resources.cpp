#include "platform/resources.h"

#include "platform/errors.h"

namespace cq {

bool hasResource(std::string_view path) { return embeddedPath(path).has_value(); }

std::optional<std::string_view> embeddedPath(std::string_view path) {
  for (const auto& [name, data] : embeddedResources())
    if (name == path) return name;
  return std::nullopt;
}

std::vector<std::string_view> embeddedPaths(const std::vector<std::string_view>& paths) {
  std::vector<std::string_view> embedded;
  for (std::string_view path : paths)
    if (auto own = embeddedPath(path)) embedded.push_back(*own);
  return embedded;
}

bool IsEmbeddedText(std::string_view path, std::string_view text) {
  for (const auto& [name, data] : embeddedResources())
    if (name == path) return data.data() == text.data() && data.size() == text.size();
  return false;
}

std::string_view resource(std::string_view path) {
  for (const auto& [name, data] : embeddedResources())
    if (name == path) return data;
  throw DescriptionError("missing resource: " + std::string(path));
}

}  // namespace cq
