/*
 * Looks up embedded files and build-time encoded descriptions by their exact path. Get turns a
 * failed lookup into DescriptionError "missing resource: <path>".
 */
#include "platform/resources.h"

#include <optional>

#include "platform/errors.h"

namespace cq {

namespace {

using Table = std::span<const std::pair<std::string_view, std::string_view>>;

std::optional<std::string_view> Find(Table table, std::string_view path) {
  // A linear scan; if a name appears twice, the first entry wins.
  for (const auto& [name, data] : table)
    if (name == path) return data;
  return std::nullopt;
}

std::string_view Get(Table table, std::string_view path) {
  if (const auto found = Find(table, path)) return *found;
  throw DescriptionError("missing resource: " + std::string(path));
}

}  // namespace

bool hasResource(std::string_view path) { return Find(embeddedResources(), path).has_value(); }

std::string_view resource(std::string_view path) { return Get(embeddedResources(), path); }

DescriptionNode descriptionResource(std::string_view path) {
  // The block is wrapped together with its path, so errors raised from the node can name the
  // description.
  return DescriptionNode::Root(Get(compiledDescriptions(), path), path);
}

}  // namespace cq
