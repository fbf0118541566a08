#pragma once
// Files compiled into the program: pictures and styles, and the window
// descriptions encoded (their texts are not carried).
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/description_node.h"

namespace cq {

// Path (relative to the resources folder, for example "pictures/logo.svg")
// and contents of every embedded file.
std::span<const std::pair<std::string_view, std::string_view>> embeddedResources();

// Contents of one embedded file; throws DescriptionError when it is missing.
std::string_view resource(std::string_view path);
bool hasResource(std::string_view path);

// The window descriptions (forms/...), encoded when the program was built,
// by the paths of their texts.
std::span<const std::pair<std::string_view, std::string_view>> compiledDescriptions();
// One of them by its path; throws DescriptionError when it is missing or
// its block is refused (DescriptionNode::Root).
DescriptionNode descriptionResource(std::string_view path);

}  // namespace cq
