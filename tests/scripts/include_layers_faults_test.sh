#!/usr/bin/env bash
# The include-direction check finds each fault in a small tree of its own:
# a fault written as a relative include or in angle brackets, and a model
# that reaches page or control code through a helper of its folder.
set -euo pipefail
check="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

tree() {  # name, then "path|line" pairs: a clean tree plus the fault
  local root="$work/$1"
  shift
  mkdir -p "$root"/{platform,app,calc/conductor,ui_qt/{fonts,style,tools,widgets,view,services}}
  printf '#include "platform/units.h"\n' >"$root/calc/conductor/pdn_model.h"
  printf '#include "calc/conductor/pdn_model.h"\n#include "platform/checked_math.h"\n' \
    >"$root/calc/conductor/pdn_model.cpp"
  touch "$root/platform/units.h" "$root/platform/checked_math.h" "$root/platform/controls.h" \
    "$root/app/calculator_page.h" "$root/ui_qt/view/form_view.h" "$root/ui_qt/front_end.h"
  local pair
  for pair in "$@"; do
    mkdir -p "$(dirname "$root/${pair%%|*}")"
    printf '%s\n' "${pair#*|}" >>"$root/${pair%%|*}"
  done
  echo "$root"
}

failed=0
expect() {  # verdict (passed|refused), what the output names, tree
  local verdict="$1" names="$2" root="$3" output status=0
  output="$(bash "$check" "$root" 2>&1)" || status=$?
  if [ "$verdict" = passed ] && [ "$status" -ne 0 ]; then
    echo "FAILED: $(basename "$root") refused:"; echo "$output"; failed=1
  elif [ "$verdict" = refused ] && { [ "$status" -eq 0 ] || ! grep -qF -- "$names" <<<"$output"; }; then
    echo "FAILED: $(basename "$root") not refused for \"$names\":"; echo "$output"; failed=1
  fi
}

expect passed "" "$(tree clean 'ui_qt/view/a.cpp|#include "form_view.h"' 'calc/conductor/pdn_model.h|#include <cmath>' \
  'calc/conductor/pdn_page.cpp|#include "app/calculator_page.h"')"
expect refused "src/ui_qt/fonts may not include view" \
  "$(tree relative_up_in_front_end 'ui_qt/fonts/a.cpp|#include "../view/form_view.h"')"
expect refused "src/platform may not include ui_qt/" \
  "$(tree relative_out_of_core 'platform/a.h|#include "../ui_qt/front_end.h"')"
expect refused "src/app may not include ui_qt/" \
  "$(tree in_angle_brackets 'app/a.cpp|#include <ui_qt/view/form_view.h>' 'app/b.cpp|#include <vector>')"
expect refused "src/ui_qt/view may not include the top of ui_qt" \
  "$(tree relative_to_the_top 'ui_qt/view/b.cpp|#include "../front_end.h"')"
expect refused "model code may not include platform/controls.h" \
  "$(tree model_with_controls 'calc/conductor/pdn_model.cpp|#include "platform/controls.h"')"
expect refused "pdn_text.h (reached from calc/conductor/pdn_model" \
  "$(tree model_through_a_helper 'calc/conductor/pdn_model.h|#include "pdn_text.h"' \
    'calc/conductor/pdn_text.h|#include "app/calculator_page.h"')"
expect refused "model code may not include page code" \
  "$(tree model_with_its_page 'calc/conductor/pdn_model.cpp|#include "pdn_page.h"' \
    'calc/conductor/pdn_page.h|')"

[ "$failed" -ne 0 ] || echo "passed"
exit "$failed"
