#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the line "SPDX-License-Identifier: GPL-3.0-or-later", in the file's comment syntax,
# at the top of every source, script and CMake file of the tree (after a #! line), where it
# is missing. Running it again changes nothing.
#
#   tools/spdx.sh           add the line where it is missing
#   tools/spdx.sh --check   only list the files without it; exit code 1 if there are any
#
# The files: C and C++ sources and headers, JavaScript, shell and Python scripts, any
# other file that starts with #!, CMakeLists.txt and *.cmake; in a git checkout those that
# git tracks or would track, elsewhere all but the build folders.
set -euo pipefail

identifier="SPDX-License-Identifier: GPL-3.0-or-later"
check=no
case "${1:-}" in
--check) check=yes ;;
"") ;;
*)
  echo "usage: $0 [--check]" >&2
  exit 2
  ;;
esac

cd "$(dirname "${BASH_SOURCE[0]}")/.."

list_files() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard
  else
    find . \( -path ./.git -o -path './build*' -o -name node_modules \) -prune -o -type f \
      -printf '%P\0'
  fi
}

# The comment that starts a line in the file, or nothing for a file that is not covered.
comment_of() {
  local file=$1
  case "$file" in
  *.cpp | *.cc | *.c | *.h | *.hpp | *.js | *.mjs | *.cjs) echo "//" ;;
  *.sh | *.bash | *.py | *.cmake | CMakeLists.txt | */CMakeLists.txt) echo "#" ;;
  *)
    if [[ -f $file && $(head -c 2 "$file" 2>/dev/null | tr -d "\\0") == "#!" ]]; then echo "#"; fi
    ;;
  esac
}

# Whether the identifier stands where it belongs: the first line, or the second after #!.
has_identifier() {
  local file=$1 first
  first=$(head -n 1 "$file")
  if [[ $first == "#!"* ]]; then
    first=$(sed -n 2p "$file")
  fi
  [[ $first == *"$identifier"* ]]
}

add_identifier() {
  local file=$1 comment=$2 tmp
  tmp=$(mktemp)
  if [[ $(head -c 2 "$file") == "#!" ]]; then
    { head -n 1 "$file"; echo "$comment $identifier"; tail -n +2 "$file"; } >"$tmp"
  else
    { echo "$comment $identifier"; cat "$file"; } >"$tmp"
  fi
  # Keep the file's mode (executable scripts stay executable).
  cat "$tmp" >"$file"
  rm -f "$tmp"
}

missing=0
while IFS= read -r -d '' file; do
  [[ -f $file && -s $file ]] || continue
  comment=$(comment_of "$file")
  [[ -n $comment ]] || continue
  has_identifier "$file" && continue
  if [[ $check == yes ]]; then
    echo "no SPDX identifier: $file"
    missing=$((missing + 1))
  else
    add_identifier "$file" "$comment"
    echo "added: $file"
  fi
done < <(list_files)

if [[ $check == yes && $missing -gt 0 ]]; then
  echo "$missing file(s) without \"$identifier\"; run tools/spdx.sh to add it" >&2
  exit 1
fi
exit 0
