#!/usr/bin/env bash
# The folders under src/ include one another one way only: each folder may
# include the folders listed for it and itself, nothing above. The
# composition root (program/) and the Qt front end sit on top; inside the
# front end its folders keep an order of their own. A calculator's model
# files (*_model.h/.cpp) reach, through every include, only the pure parts
# of platform/ and other model code: no page, control or frame.
# An include is read as the compiler reads it: a quoted one beside the
# including file first (so "../view/x.h" and "x.h" count), else from src/;
# one in angle brackets from src/.
set -euo pipefail
src="$(cd "$1" && pwd)"
failed=0

# Sets `normal` to a path inside src/ without "." and ".." steps; one that
# leaves src/ keeps a leading "..".
normalise() {
  local -a parts=() out=()
  local part
  IFS=/ read -ra parts <<<"$1"
  for part in "${parts[@]}"; do
    case "$part" in
      "" | .) ;;
      ..) if [ ${#out[@]} -gt 0 ] && [ "${out[-1]}" != .. ]; then unset 'out[-1]'; else out+=(..); fi ;;
      *) out+=("$part") ;;
    esac
  done
  local IFS=/
  normal="${out[*]}"
}

# "file<TAB>included<TAB>line" for every include of the project's own files
# in a file or in the files under a folder of src/, both files as paths
# from src/. A quoted include is looked for beside its file first; one in
# angle brackets only from src/, and only the project's folders count.
includes() {
  local line file included
  while IFS= read -r line; do
    file="${line%%:*}"
    if [[ "$line" =~ include[[:space:]]*\<([^>]*)\> ]]; then
      case "${BASH_REMATCH[1]}" in
        platform/* | app/* | settings/* | options/* | windows/* | calc/* | program/* | ui_qt/* | resources/*) ;;
        *) continue ;;
      esac
      normalise "${BASH_REMATCH[1]}"
    else
      included="${line#*\"}"
      included="${included%%\"*}"
      if [ -e "${file%/*}/$included" ]; then
        normalise "${file#"$src"/}"
        normalise "${normal%/*}/$included"
      else
        normalise "$included"
      fi
    fi
    printf '%s\t%s\t%s\n' "${file#"$src"/}" "$normal" "${line#*:}"
  done < <(grep -rHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' "$src/$1" 2>/dev/null || true)
}

declare -A allowed=(
  [platform]="platform"
  [app]="platform app"
  [settings]="platform app settings"
  [options]="platform app options"
  [windows]="platform app windows"
  [calc]="platform app settings options calc"
)
for folder in "${!allowed[@]}"; do
  while IFS=$'\t' read -r file included text; do
    case " ${allowed[$folder]} " in
      *" ${included%%/*} "*) ;;
      *) echo "src/$folder may not include ${included%%/*}/: $file: $text"; failed=1 ;;
    esac
  done < <(includes "$folder")
done

# The Qt front end's folders, likewise: the composition at the top of
# ui_qt/ (main.cpp, the front end, the services bundle) may include them all,
# and none of them includes the top or the composition root (program/). The
# layers below are theirs to include.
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
  while IFS=$'\t' read -r file included text; do
    case "$included" in
      program/*) part="program" ;;
      ui_qt/*/*) part="${included#ui_qt/}"; part="${part%%/*}" ;;
      ui_qt/*) part="the top of ui_qt" ;;
      *) continue ;;
    esac
    case " ${allowed_in_ui[$folder]} " in
      *" $part "*) ;;
      *) echo "src/ui_qt/$folder may not include $part: $file: $text"; failed=1 ;;
    esac
  done < <(includes "ui_qt/$folder")
done
for file in "$src"/ui_qt/*; do
  [ -d "$file" ] || continue
  [ -n "${allowed_in_ui[$(basename "$file")]+x}" ] ||
    { echo "src/ui_qt/$(basename "$file")/ has no place in the include order"; failed=1; }
done

# The models: everything they reach through calc/ must be pure too.
pure_platform=" platform/checked_math.h platform/numbers.h platform/units.h platform/unit_factors.h "
declare -A reached=()
pending=()
while IFS= read -r model; do pending+=("${model#"$src"/}"); done < <(find "$src/calc" -name '*_model.h' -o -name '*_model.cpp')
[ ${#pending[@]} -gt 0 ] || { echo "no model files found under src/calc"; failed=1; }
declare -A from=()
while [ ${#pending[@]} -gt 0 ]; do
  file="${pending[-1]}"
  unset 'pending[-1]'
  [ -z "${reached[$file]+x}" ] || continue
  reached[$file]=1
  while IFS=$'\t' read -r _ included text; do
    case "$included" in
      calc/*_page.h | calc/*_solver.h | calc/*_controls.h | calc/*_layouts.h)
        echo "model code may not include page code: $file (reached from ${from[$file]:-itself}): $text"; failed=1 ;;
      calc/*) [ -n "${from[$included]+x}" ] || from[$included]="${from[$file]:-$file}"; pending+=("$included") ;;
      *) case "$pure_platform" in
           *" $included "*) ;;
           *) echo "model code may not include $included: $file (reached from ${from[$file]:-itself}): $text"; failed=1 ;;
         esac ;;
    esac
  done < <(includes "$file")
done

[ "$failed" -ne 0 ] || echo "passed"
exit "$failed"
