#!/usr/bin/env bash
# The folders under src/ include one another one way only: each folder may
# include the folders listed for it and itself, nothing above. The
# composition root (program/) and the Qt front end sit on top; inside the
# front end its folders keep an order of their own.
set -euo pipefail
src="$1"
declare -A allowed=(
  [platform]="platform"
  [app]="platform app"
  [settings]="platform app settings"
  [options]="platform app options"
  [windows]="platform app windows"
  [calc]="platform app settings options calc"
)
failed=0
for folder in "${!allowed[@]}"; do
  while IFS= read -r line; do
    included="${line#*#include \"}"
    included="${included%%/*}"
    case " ${allowed[$folder]} " in
      *" $included "*) ;;
      *) echo "src/$folder may not include $included/: $line"; failed=1 ;;
    esac
  done < <(grep -rnE '^#include "(platform|app|settings|options|windows|calc|program|ui_qt)/' "$src/$folder" || true)
done
# The Qt front end's folders, likewise: the composition at the top of
# ui_qt/ (main.cpp, the front end, the services bundle) may include them all,
# and none of them includes the top or the composition root (program/).
declare -A allowed_in_ui=(
  [fonts]="fonts"
  [style]="style"
  [tools]="tools"
  [widgets]="widgets style fonts"
  [view]="view widgets style fonts"
  [services]="services view widgets style fonts"
)
for folder in "${!allowed_in_ui[@]}"; do
  [ -d "$src/ui_qt/$folder" ] || { echo "src/ui_qt/$folder is missing"; failed=1; continue; }
  while IFS= read -r line; do
    included="${line#*#include \"}"
    case "$included" in
      program/*) included="program" ;;
      ui_qt/*/*) included="${included#ui_qt/}"; included="${included%%/*}" ;;
      *) included="the top of ui_qt" ;;
    esac
    case " ${allowed_in_ui[$folder]} " in
      *" $included "*) ;;
      *) echo "src/ui_qt/$folder may not include $included: $line"; failed=1 ;;
    esac
  done < <(grep -rnE '^#include "(program|ui_qt)/' "$src/ui_qt/$folder" || true)
done
for file in "$src"/ui_qt/*; do
  [ -d "$file" ] || continue
  [ -n "${allowed_in_ui[$(basename "$file")]+x}" ] ||
    { echo "src/ui_qt/$(basename "$file")/ has no place in the include order"; failed=1; }
done
[ "$failed" -ne 0 ] || echo "passed"
exit "$failed"
