#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package in a build directory, checks what it holds and declares,
# installs it with apt, starts the installed program the way the desktop's menu does,
# under Xvfb, ends it through File > Exit and purges the package again.
#
#   deb_test.sh <build directory>
#
# Installing needs root: elsewhere the test is skipped (exit code 77), as it is when a
# package orbline is installed already, which it leaves alone.
set -eu

build=$(cd "$1" && pwd)
id=org.orbline.Orbline
entry=/usr/share/applications/$id.desktop
title="Earth Satellite Simulation"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: installing the package needs root"
  exit 77
fi

# One run at a time on this machine: the package is installed system-wide.
exec 9>/var/lock/orbline-deb-test.lock
flock 9

if dpkg-query -W -f='${Status}' orbline 2>/dev/null | grep -q ' installed$'; then
  echo "SKIP: a package orbline is installed already"
  exit 77
fi

work=$(mktemp -d)
installed=no
cleanup() {
  status=$?
  # Whatever state a failed install left, the package goes completely.
  if [ "$installed" = yes ] || dpkg-query -W orbline >/dev/null 2>&1; then
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -o DPkg::Lock::Timeout=300 orbline \
      >"$work/purge.log" 2>&1 || { cat "$work/purge.log" >&2; status=1; }
    if dpkg-query -W -f='${Status}' orbline 2>/dev/null | grep -q ' installed$'; then
      echo "FAIL: the package is still installed" >&2
      status=1
    fi
  fi
  rm -rf "$work"
  exit $status
}
trap cleanup EXIT
trap 'exit 1' INT TERM
# apt reads the local package as its unprivileged download user.
chmod 755 "$work"

echo "== cpack"
(cd "$build" && cpack -G DEB -B "$work") >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log" >&2
  fail "cpack"
}
set -- "$work"/orbline_*.deb
[ $# -eq 1 ] && [ -f "$1" ] || fail "cpack made no single orbline_*.deb"
deb=$1
echo "$deb"

echo "== dpkg-deb -c"
dpkg-deb -c "$deb" | awk '{ print $NF }' >"$work/contents"
cat "$work/contents"
for path in usr/bin/orbline usr/share/applications/$id.desktop \
  usr/share/metainfo/$id.metainfo.xml usr/share/icons/hicolor/scalable/apps/$id.svg \
  usr/share/icons/hicolor/16x16/apps/$id.png usr/share/icons/hicolor/32x32/apps/$id.png \
  usr/share/icons/hicolor/48x48/apps/$id.png usr/share/icons/hicolor/64x64/apps/$id.png \
  usr/share/icons/hicolor/128x128/apps/$id.png usr/share/icons/hicolor/256x256/apps/$id.png \
  usr/share/man/man1/orbline.1.gz usr/share/man/man1/orbline-trace.1.gz \
  usr/share/doc/orbline/copyright usr/share/doc/orbline/changelog.gz; do
  grep -qx "./$path" "$work/contents" || fail "the package lacks /$path"
done

echo "== dpkg-deb -f Depends"
depends=$(dpkg-deb -f "$deb" Depends)
echo "$depends"
for library in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libc6; do
  echo "$depends" | grep -q "$library" || fail "Depends lacks $library"
done

echo "== dpkg-deb -f Recommends"
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "$recommends"
for fonts in fonts-dejavu-core fonts-noto-core fonts-noto-cjk; do
  echo "$recommends" | grep -qw "$fonts" || fail "Recommends lacks $fonts"
done

echo "== apt-get install"
installed=yes
DEBIAN_FRONTEND=noninteractive apt-get install -y -o DPkg::Lock::Timeout=300 "$deb" \
  >"$work/install.log" 2>&1 || {
  cat "$work/install.log" >&2
  fail "apt-get install"
}
dpkg-query -W -f='${Status}\n' orbline | grep -q ' installed$' || fail "not installed"

echo "== start from $entry"
[ -f "$entry" ] || fail "$entry is not installed"
command=$(sed -n 's/^Exec=//p' "$entry")
[ "$(command -v "$command")" = /usr/bin/orbline ] || fail "Exec=$command is not /usr/bin/orbline"
# The installed entry and metadata are the ones the build translated.
grep -q '^GenericName\[de\]=' "$entry" || fail "$entry has no German GenericName"
grep -q '<summary xml:lang="de">' /usr/share/metainfo/$id.metainfo.xml ||
  fail "the installed metadata has no German summary"

cat >"$work/desktop.sh" <<EOF
#!/bin/sh
# Inside the X server: start the program, wait for its window, choose File > Exit.
env -u QT_QPA_PLATFORM $command >"$work/orbline.log" 2>&1 &
pid=\$!
window=
for i in \$(seq 100); do
  window=\$(xdotool search --name "^$title\\\$" 2>/dev/null | tail -n 1)
  [ -n "\$window" ] && break
  sleep 0.1
done
if [ -z "\$window" ]; then
  echo "no window named \"$title\"" >&2
  kill \$pid
  exit 1
fi
echo "window \$window"
sleep 0.5
xdotool windowfocus --sync "\$window"
xdotool key alt+f
sleep 0.3
xdotool key e
for i in \$(seq 100); do
  kill -0 \$pid 2>/dev/null || break
  sleep 0.1
done
if kill -0 \$pid 2>/dev/null; then
  echo "File > Exit did not end the program" >&2
  kill \$pid
  exit 1
fi
wait \$pid
EOF
xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" sh "$work/desktop.sh" || {
  cat "$work/orbline.log" >&2
  fail "the installed program did not show its window and end with exit code 0"
}
echo "PASS"
