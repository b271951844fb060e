#!/usr/bin/env bash
# Builds the Release game with Debian's hardening flags and debug symbols, and its Debian
# packages into build/package: freecell (the game), freecell-leaderboards (the service), both
# with their programs stripped, and their debug symbols as freecell-dbgsym and
# freecell-leaderboards-dbgsym.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
dir=build/package
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFREECELL_BUILD_TESTS=OFF -DFREECELL_BUILD_BENCH=OFF \
  -DCMAKE_C_FLAGS="$(dpkg-buildflags --get CFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$dir" -j "$(nproc)"
rm -f "$dir"/*.deb
(cd "$dir" && cpack -G DEB >/dev/null)

# A debug-symbols package per program, laid out as Debian's are (by build ID), so gdb finds
# the symbols of the installed, stripped program.
version="$(dpkg-deb -f "$dir"/freecell_*.deb Version)"
arch="$(dpkg --print-architecture)"
maintainer="$(dpkg-deb -f "$dir"/freecell_*.deb Maintainer)"
for pair in freecell:game/freecell freecell-leaderboards:server/freecell-leaderboards; do
  package="${pair%%:*}" program="$dir/${pair##*:}"
  id="$(readelf -n "$program" | sed -n 's/.*Build ID: *//p')"
  tree="$dir/dbgsym/$package"
  rm -rf "$tree" && mkdir -p "$tree/DEBIAN" "$tree/usr/lib/debug/.build-id/${id:0:2}" "$tree/usr/share/doc"
  objcopy --only-keep-debug --compress-debug-sections "$program" "$tree/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug"
  chmod 644 "$tree/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug"
  # Its copyright and changelog are the program's package's, on which it depends.
  ln -s "$package" "$tree/usr/share/doc/$package-dbgsym"
  (cd "$tree" && find usr -type f -print0 | sort -z | xargs -0 md5sum > DEBIAN/md5sums)
  cat > "$tree/DEBIAN/control" <<CONTROL
Package: $package-dbgsym
Source: freecell
Version: $version
Architecture: $arch
Maintainer: $maintainer
Installed-Size: $(du -sk --exclude=DEBIAN "$tree" | cut -f1)
Depends: $package (= $version)
Section: debug
Priority: optional
Auto-Built-Package: debug-symbols
Build-Ids: $id
Description: debug symbols for $package
CONTROL
  dpkg-deb --root-owner-group -Zxz --build "$tree" "$dir/${package}-dbgsym_${version}_${arch}.deb" >/dev/null
done
ls "$dir"/*.deb
