#pragma once
// Files compiled into the program: window descriptions, pictures, styles.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cq {

// Path (relative to the resources folder, for example "forms/TForm2.json")
// and contents of every embedded file.
std::span<const std::pair<std::string_view, std::string_view>> embeddedResources();

// Contents of one embedded file; throws DescriptionError when it is missing.
std::string_view resource(std::string_view path);
bool hasResource(std::string_view path);
// The path as the embedded table holds it, which lives as long as the
// program; none for a path that is not embedded.
std::optional<std::string_view> embeddedPath(std::string_view path);
// Those of the paths that are embedded, as the table holds them: kept by a
// helper thread, they point into no caller's string.
std::vector<std::string_view> embeddedPaths(const std::vector<std::string_view>& paths);
// Whether `text` is the embedded file's own contents (its very buffer), not
// other text under the same name.
bool IsEmbeddedText(std::string_view path, std::string_view text);

}  // namespace cq
