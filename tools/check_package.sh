#!/bin/sh
# Builds the player's Debian package and checks it without installing anything: its files (one table), the
# desktop entry and metainfo validators, lintian (no error), the manual page against --help, and the game
# extracted into a scratch root running headless from there on its own asset package.
# Usage: check_package.sh [BUILD]
set -e
BUILD=${1:-build}
DEB=$(sh "$(dirname "$0")/make_deb.sh" "$BUILD")
ROOT=$(mktemp -d)
trap 'rm -rf "$ROOT"' EXIT
fail=0
bad() { echo "package: $*"; fail=1; }

dpkg-deb -x "$DEB" "$ROOT/root"
dpkg-deb -e "$DEB" "$ROOT/control"
# path                                                        why it is there
while read -r path _; do
  [ -z "$path" ] && continue
  [ -e "$ROOT/root/$path" ] || bad "missing $path"
done <<'TABLE'
usr/games/brimly                                      the game
usr/share/games/brimly/brimly.assets                  its asset package
usr/share/games/brimly/screenshots/play.png           the store screenshots
usr/share/applications/brimly.desktop                 the application menu's entry
usr/share/icons/hicolor/16x16/apps/brimly.png         icons at the usual sizes
usr/share/icons/hicolor/32x32/apps/brimly.png
usr/share/icons/hicolor/48x48/apps/brimly.png
usr/share/icons/hicolor/64x64/apps/brimly.png
usr/share/icons/hicolor/128x128/apps/brimly.png
usr/share/icons/hicolor/256x256/apps/brimly.png
usr/share/icons/hicolor/512x512/apps/brimly.png
usr/share/metainfo/com.brimly.game.metainfo.xml       the software centre's description
usr/share/man/man6/brimly.6.gz                        the manual page
usr/share/doc/brimly/copyright                        the copyright file
usr/share/doc/brimly/changelog.gz                     the package's changelog
TABLE
# The level tools are the maintainers', not the player's.
[ -z "$(find "$ROOT/root" -name 'brimly-tools*')" ] || bad "the level tools are in the player's package"
grep -q '^Depends: .*libsdl2-2.0-0' "$ROOT/control/control" || bad "Depends does not name the libraries the game links"

desktop-file-validate "$ROOT/root/usr/share/applications/brimly.desktop" || bad "desktop-file-validate failed"
appstreamcli validate --no-net "$ROOT/root/usr/share/metainfo/com.brimly.game.metainfo.xml" >"$ROOT/as.txt" 2>&1 ||
  { cat "$ROOT/as.txt"; bad "appstreamcli validate failed"; }
# lintian leaves its own temporary files behind: they go into the scratch folder with the rest.
mkdir -p "$ROOT/tmp"
TMPDIR="$ROOT/tmp" lintian --allow-root "$DEB" >"$ROOT/lintian.txt" 2>&1 || true
if grep -q '^E:' "$ROOT/lintian.txt"; then grep '^E:' "$ROOT/lintian.txt"; bad "lintian reports errors"; fi

# Every option of --help is in the manual page.
GAME="$ROOT/root/usr/games/brimly"
zcat "$ROOT/root/usr/share/man/man6/brimly.6.gz" | sed 's/\\-/-/g' >"$ROOT/man.txt"
for opt in $("$GAME" --help | grep -o -- '^  --[a-z-]*'); do
  grep -q -- "^\.B $opt\b" "$ROOT/man.txt" || bad "the manual page lacks $opt"
done

# The extracted game finds its assets through its prefix (nothing sits beside it) and draws a frame.
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$GAME" --headless --frames 60 --data-dir "$ROOT/data" \
  --screenshot "60:$ROOT/frame.png" >"$ROOT/run.txt" 2>&1 || { cat "$ROOT/run.txt"; bad "the extracted game did not run"; }
[ -s "$ROOT/frame.png" ] || bad "the extracted game drew no frame"
[ -e "$ROOT/data/prefs.db" ] || bad "the extracted game kept no store in its data folder"

[ $fail -eq 0 ] && echo "package: $(basename "$DEB") ok"
exit $fail
