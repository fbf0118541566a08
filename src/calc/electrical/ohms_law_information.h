#pragma once
// The Information rows the Ohm's Law page and its tab parts all write,
// bound once by the page and handed to the parts.
#include "platform/controls.h"
#include "platform/form.h"

namespace cq {

struct OhmsLawInformation {
  Form& f;
  Label& totalCaption = f.label("Label55");
  Label& total = f.label("Label56");
  Label& currentCaption = f.label("Label319");
  Label& current = f.label("Label320");
};

}  // namespace cq
