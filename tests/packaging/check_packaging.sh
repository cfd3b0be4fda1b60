#!/usr/bin/env bash
# Checks what the program installs for a desktop: the menu entry and the metainfo pass their
# validators, the manual page renders without warnings, and the Debian package holds the
# program beside its help file with its dependencies taken from the libraries it links.
# Arguments: the source folder and the build folder.
set -euo pipefail
source_dir=$1
build_dir=$2
desktop=$source_dir/src/resources/desktop

desktop-file-validate "$desktop/org.rastly.rastly.desktop"
validation=$(appstreamcli validate --no-net "$desktop/org.rastly.rastly.metainfo.xml" 2>&1)
echo "$validation"
# Clean: no hint of any level, whatever symbol the terminal's locale gives the verdict.
grep -Eq 'Validation was successful\.$' <<<"$validation"

warnings=$(MANWIDTH=80 man --warnings -l "$desktop/rastly.1" 2>&1 >/dev/null)
[ -z "$warnings" ] || { echo "man page warnings: $warnings"; exit 1; }
MANWIDTH=80 man -l "$desktop/rastly.1" | grep -q '/auto'

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build_dir" && cpack -G DEB -B "$work" >/dev/null)
deb=$(ls "$work"/rastly_*_*.deb)
echo "built $(basename "$deb")"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6printsupport6 libc6; do
  grep -q "$library" <<<"$depends" || { echo "Depends lacks $library: $depends"; exit 1; }
done
# The single-copy socket is a plain Unix-domain one: no network library.
if grep -q libqt6network6 <<<"$depends"; then
  echo "Depends still names libqt6network6: $depends"
  exit 1
fi
# Without qt6-wayland the program would run through Xwayland on a Wayland desktop.
recommends=$(dpkg-deb -f "$deb" Recommends)
grep -q qt6-wayland <<<"$recommends" || { echo "Recommends lacks qt6-wayland: $recommends"; exit 1; }
contents=$(dpkg-deb -c "$deb")
for path in ./usr/lib/rastly/rastly ./usr/lib/rastly/rastly.hlp ./usr/share/applications/org.rastly.rastly.desktop \
            ./usr/share/metainfo/org.rastly.rastly.metainfo.xml ./usr/share/man/man1/rastly.1 \
            ./usr/share/icons/hicolor/256x256/apps/org.rastly.rastly.png; do
  grep -q " $path\$" <<<"$contents" || { echo "the package lacks $path"; exit 1; }
done
grep -q ' ./usr/bin/rastly -> ../lib/rastly/rastly$' <<<"$contents" || { echo "no command link"; exit 1; }
echo "packaging checks passed"
