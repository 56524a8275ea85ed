#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails, naming them, when JavaScript files are not laid out as .prettierrc.json says or
# break a rule of eslint.config.mjs. Without arguments it checks every JavaScript file that
# git tracks; with arguments, the files named. Prettier and ESLint are those that
# tests/web/package-lock.json pins (scripts/setup.sh installs them).
#
#     bash tools/check-js.sh [file...]
#
# `tests/web/node_modules/.bin/prettier --write FILE` lays one out.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bin=tests/web/node_modules/.bin
if [[ ! -x $bin/prettier || ! -x $bin/eslint ]]; then
  echo "check-js: no prettier or eslint in $bin: run scripts/setup.sh" >&2
  exit 1
fi

if (($#)); then
  files=("$@")
else
  mapfile -t files < <(git ls-files '*.js' '*.mjs' '*.cjs')
fi

status=0
if ! unformatted=$("$bin/prettier" --list-different "${files[@]}"); then
  if [[ -n $unformatted ]]; then
    printf 'not formatted (prettier --write FILE): %s\n' $unformatted >&2
  fi
  status=1
fi
"$bin/eslint" --max-warnings 0 "${files[@]}" || status=1
if ((status == 0)); then echo "js: ${#files[@]} files formatted and lint-free"; fi
exit $status
