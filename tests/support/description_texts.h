#pragma once
// The window descriptions' JSON texts, read where they are written: the
// program carries them only encoded (platform/resources.h).
#include <string>
#include <string_view>
#include <vector>

namespace cq::test {

// Every description's path as the program asks for it ("forms/TForm1.json"),
// sorted.
std::vector<std::string> DescriptionTextPaths();

// One description's text; throws std::runtime_error when it cannot be read.
std::string DescriptionText(std::string_view path);

}  // namespace cq::test
