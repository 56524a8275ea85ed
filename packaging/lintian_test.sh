#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the installation as a distribution would: cmake --install puts the manual pages
# and Debian's documentation files in place, and lintian finds no error and no warning in
# the Debian package that CPack makes. Informational tags are printed, not refused.
#
#   lintian_test.sh <build directory>
set -eu

build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

echo "== cmake --install"
cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 || {
  cat "$work/install.log" >&2
  fail "cmake --install"
}
for path in share/man/man1/orbline.1.gz share/man/man1/orbline-trace.1.gz \
  share/doc/orbline/copyright share/doc/orbline/changelog.gz; do
  [ -s "$work/prefix/$path" ] || fail "cmake --install puts no $path"
done
for page in orbline orbline-trace; do
  # Each page names its program's version and documents --version.
  gzip -dc "$work/prefix/share/man/man1/$page.1.gz" >"$work/$page.1"
  grep -q "^\.TH \"\?$(echo "$page" | tr a-z A-Z)\"\? \"\?1\"\?" "$work/$page.1" ||
    fail "$page.1 is not a section 1 page of $page"
  grep -q -- '-version' "$work/$page.1" || fail "$page.1 does not document --version"
done

echo "== cpack"
(cd "$build" && cpack -G DEB -B "$work/deb") >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log" >&2
  fail "cpack"
}
set -- "$work"/deb/orbline_*.deb
[ $# -eq 1 ] && [ -f "$1" ] || fail "cpack made no single orbline_*.deb"

echo "== lintian $(basename "$1")"
# As root lintian asks for --allow-root; it changes nothing else.
status=0
lintian --allow-root --info --display-info --fail-on error,warning "$1" >"$work/lintian.log" 2>&1 ||
  status=$?
grep -E '^[EWIP]: ' "$work/lintian.log" || true
if [ $status -ne 0 ] || grep -qE '^[EW]: ' "$work/lintian.log"; then
  cat "$work/lintian.log" >&2
  fail "lintian reports errors or warnings (exit code $status)"
fi
echo "PASS"
