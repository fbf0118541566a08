/*
 * Reads the About window's version line from the caption of a single label in the TForm2 form
 * description, searching its tree of controls depth first.
 */
#include "windows/about_version.h"

#include <optional>

#include "platform/errors.h"
#include "platform/resources.h"

namespace cq {

namespace {

constexpr std::string_view kVersionLabel = "Label6";

std::optional<DescriptionNode> findControl(const DescriptionNode& parent, std::string_view name) {
  if (!parent.contains("controls")) return std::nullopt;
  for (const DescriptionNode control : parent["controls"]) {
    if (control.value("name", std::string_view()) == name) return control;
    // Nested controls are searched before the next sibling, so the first match in depth-first
    // order wins.
    if (const std::optional<DescriptionNode> inner = findControl(control, name)) return inner;
  }
  return std::nullopt;
}

}  // namespace

std::string AboutVersionLine() {
  const std::optional<DescriptionNode> label = findControl(descriptionResource("forms/TForm2.json"), kVersionLabel);
  // A missing label, or one without a caption, throws DescriptionError instead of returning an
  // empty line.
  if (!label || !label->contains("caption")) throw DescriptionError("no version line in the About window");
  return (*label)["caption"].get<std::string>();
}

}  // namespace cq
