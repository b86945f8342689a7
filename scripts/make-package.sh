#!/usr/bin/env bash
# Makes the zip a user unpacks: Zentrio.exe, Inactivity.dll, History.txt, Copyrights.txt, the
# OpenSSL libraries for HTTPS with OpenSSL-LICENSE.txt, Languages\ and, when the tree has web
# templates, WebInterface\, named after the project's version (CMakeLists.txt) and the build.
#   scripts/make-package.sh                        builds the win32 preset, writes build/package/Zentrio-<version>-win32.zip
#   scripts/make-package.sh BUILD_DIR [OUT_DIR]    zips what BUILD_DIR holds (built already) into OUT_DIR
# Prints the zip's path.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -eq 0 ]; then
  cd "$source_dir"
  cmake --preset win32 >/dev/null
  cmake --build --preset win32 --target zentrio ship_folder >/dev/null
  build_dir=$source_dir/build/win32
else
  build_dir=$(cd "$1" && pwd)
fi
out_dir=${2:-$source_dir/build/package}
version=$(sed -n 's/^project(Zentrio VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
[ -n "$version" ] || { echo "no project version in CMakeLists.txt" >&2; exit 1; }
openssl=$(cd "$build_dir" && ls libssl-3*.dll libcrypto-3*.dll 2>/dev/null || true)
[ "$(wc -w <<<"$openssl")" -eq 2 ] || {
  echo "$build_dir lacks the OpenSSL libraries: run scripts/build-openssl.sh, then build again" >&2
  exit 1
}
for file in Zentrio.exe Inactivity.dll History.txt Copyrights.txt Languages OpenSSL-LICENSE.txt; do
  [ -e "$build_dir/$file" ] || { echo "$build_dir/$file is missing: build first" >&2; exit 1; }
done
mkdir -p "$out_dir"
zip_file=$(cd "$out_dir" && pwd)/Zentrio-$version-$(basename "$build_dir").zip
contents=(Zentrio.exe Inactivity.dll History.txt Copyrights.txt $openssl OpenSSL-LICENSE.txt Languages)
[ -d "$build_dir/WebInterface" ] && contents+=(WebInterface)
# Written beside and moved over the old one, so that a failed run leaves the last good zip.
rm -f "$zip_file.tmp"
(cd "$build_dir" && zip -q -r -X "$zip_file.tmp" "${contents[@]}")
mv -f "$zip_file.tmp" "$zip_file"
echo "$zip_file"
