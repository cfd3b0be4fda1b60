#!/usr/bin/env bash
# Checks what the program installs for a desktop: the menu entry and the metainfo pass their
# validators, the manual page renders without warnings, and the Debian package holds the
# program beside its help files with its dependencies taken from the libraries it links, and
# passes lintian.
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
            ./usr/share/metainfo/org.rastly.rastly.metainfo.xml ./usr/share/man/man1/rastly.1.gz \
            ./usr/share/icons/hicolor/256x256/apps/org.rastly.rastly.png \
            ./usr/share/doc/rastly/copyright ./usr/share/doc/rastly/changelog.Debian.gz; do
  grep -q " $path\$" <<<"$contents" || { echo "the package lacks $path"; exit 1; }
done
grep -q ' ./usr/bin/rastly -> ../lib/rastly/rastly$' <<<"$contents" || { echo "no command link"; exit 1; }
# The changelog's newest entry is this package's version.
version=$(dpkg-deb -f "$deb" Version)
changelog_version=$(dpkg-parsechangelog -l "$source_dir/packaging/debian/changelog" -S Version)
[ "$version" = "$changelog_version" ] || { echo "the package is $version, its changelog $changelog_version"; exit 1; }

# lintian, with its pedantic and experimental tags too. What it may still say, and why:
#   initial-upload-closes-no-bugs: Debian closes an "intent to package" bug with the first
#     upload to its archive; this package is not uploaded there, so there is no bug to close.
#   executable-in-usr-lib (experimental): the program lives in /usr/lib/rastly beside its help
#     files, where it looks for them, and /usr/bin/rastly links to it.
allowed='initial-upload-closes-no-bugs|executable-in-usr-lib'
# It exits 1 when it found an error (none is allowed, so the tags below catch it) and 2 when it
# could not check at all. Run as root, as in CI, it also warns of that on standard error.
status=0
report=$(lintian --display-experimental --pedantic --tag-display-limit 0 "$deb" 2>/dev/null) || status=$?
echo "$report"
((status <= 1)) || { echo "lintian could not check the package (status $status)"; exit 1; }
unexpected=$(grep -E '^[EWIPX]: ' <<<"$report" | grep -Ev "^[EWIPX]: rastly: ($allowed)( |\$)" || true)
[ -z "$unexpected" ] || { echo "lintian says more than it may: $unexpected"; exit 1; }
echo "packaging checks passed"
