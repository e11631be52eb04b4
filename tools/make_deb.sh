#!/bin/sh
# Builds the player's Debian package, BUILD/brimly_VERSION_ARCH.deb, from the release build: the game, its
# asset package, desktop entry, icons, metainfo, manual page and copyright, laid out by CMake's install rules
# under /usr. The level tools are not in it. Dependencies come from the shared libraries the game links.
# Usage: make_deb.sh [BUILD]
set -e
BUILD=${1:-build}
SRC=$(cd "$(dirname "$0")/.." && pwd)
cmake --build "$BUILD" --target brimly package_files >/dev/null
VERSION=$("$BUILD/brimly" --version | sed 's/^brimly //')
ARCH=$(dpkg --print-architecture)
STAGE="$BUILD/deb-root"
rm -rf "$STAGE"
DESTDIR="$STAGE" cmake --install "$BUILD" --prefix /usr >/dev/null
# A shipped binary carries no symbols or build notes.
strip --strip-unneeded --remove-section=.comment --remove-section=.note "$STAGE/usr/games/brimly"
DOC="$STAGE/usr/share/doc/brimly"
{
  echo "brimly ($VERSION) unstable; urgency=medium"
  echo
  echo "  * Packaged from the game's own build (make deb)."
  echo
  echo " -- Brimly Games <maintainers@brimly.example>  Mon, 04 Jan 2027 00:00:00 +0000"
} | gzip -9n >"$DOC/changelog.gz"
# dpkg-shlibdeps reads the libraries' own dependency records; it wants a debian/control beside it.
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/debian"
printf 'Source: brimly\n\nPackage: brimly\nArchitecture: any\n' >"$WORK/debian/control"
ABS_STAGE=$(cd "$STAGE" && pwd)
DEPENDS=$(cd "$WORK" && dpkg-shlibdeps -O "$ABS_STAGE/usr/games/brimly" 2>/dev/null | sed -n 's/^shlibs:Depends=//p')
# The font is packed into the asset package at build time, so it is no dependency.
SIZE=$(du -sk --exclude=DEBIAN "$STAGE" | cut -f1)
mkdir -p "$STAGE/DEBIAN"
cat >"$STAGE/DEBIAN/control" <<CONTROL
Package: brimly
Version: $VERSION
Architecture: $ARCH
Maintainer: Brimly Games <maintainers@brimly.example>
Installed-Size: $SIZE
Depends: $DEPENDS
Section: games
Priority: optional
Homepage: https://brimly.example/
Description: physics puzzle game of lines and water
 Draw lines with the mouse while a pencil follows: each finished line becomes
 a solid body that falls and collides. Taps pour water, heat plates turn it to
 steam, obstacles move, and a level is won when every cup holds 30 droplets.
 The less ink spent, the more of three stars are kept; stars pay for hints,
 pencils, cups, water colours and backgrounds. One hundred levels.
CONTROL
(cd "$STAGE" && find usr -type f -exec md5sum {} + | sort -k2 >DEBIAN/md5sums)
find "$STAGE" -type d -exec chmod 0755 {} +
find "$STAGE/usr" -type f -exec chmod 0644 {} +
chmod 0755 "$STAGE/usr/games/brimly"
chmod 0644 "$STAGE/DEBIAN/control" "$STAGE/DEBIAN/md5sums"
OUT="$BUILD/brimly_${VERSION}_${ARCH}.deb"
dpkg-deb --root-owner-group -Zxz --build "$STAGE" "$OUT" >/dev/null
echo "$OUT"
