#!/usr/bin/env bash
# Cross-builds the OpenSSL libraries (libssl and libcrypto DLLs) for both Windows architectures from
# the source of the machine's own OpenSSL package, so that the Windows test programs can load them
# beside themselves and the package ships them beside the program, with OpenSSL's licence
# (LICENSE.txt). The results go to a cache folder outside the checkout:
#   ${XDG_CACHE_HOME:-$HOME/.cache}/zentrio/openssl-<version>-<arch>   (arch: i686, x86_64)
# Quick when both are there.
set -euo pipefail

cache=${XDG_CACHE_HOME:-$HOME/.cache}/zentrio
# The first line: the package may be installed for more than one architecture.
package_version=$( (dpkg-query -W -f='${Version}\n' libssl3 2>/dev/null || true) | head -n 1)
[ -n "$package_version" ] || {
  echo "build-openssl: the package libssl3 is not installed" >&2
  exit 1
}
version=${package_version#*:}
version=${version%%-*}
tarball=$cache/openssl_$version.orig.tar.gz

built() { [ -f "$cache/openssl-$version-$1/.complete" ] && [ -f "$cache/openssl-$version-$1/LICENSE.txt" ]; }
if built i686 && built x86_64; then exit 0; fi
mkdir -p "$cache"

# The source comes through a private apt configuration with source lines, so the machine's own
# lists stay as they are. apt reports an error for the Debian parts it cannot find; only the
# upstream tarball matters, so its presence is what is checked.
if [ ! -s "$tarball" ]; then
  apt_dir=$cache/apt
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial"
  cat >"$apt_dir/sources.list" <<SOURCES
deb-src http://deb.debian.org/debian bookworm main
deb-src http://deb.debian.org/debian bookworm-updates main
deb-src http://deb.debian.org/debian-security bookworm-security main
SOURCES
  apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=/nonexistent"
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir" -o "Debug::NoLocking=1")
  apt-get -q "${apt_options[@]}" update >"$apt_dir/update.log" 2>&1 || true
  (cd "$cache" && apt-get -q "${apt_options[@]}" source --download-only "openssl=$package_version" \
    >"$apt_dir/source.log" 2>&1) || true
  if [ ! -s "$tarball" ]; then
    echo "build-openssl: could not fetch $(basename "$tarball"); see $apt_dir/update.log and $apt_dir/source.log" >&2
    exit 1
  fi
fi

build() { # arch, Configure target
  local arch=$1 target=$2 out=$cache/openssl-$version-$1
  built "$arch" && return 0
  # Built before the licence was kept beside the libraries: only the licence is missing.
  if [ -f "$out/.complete" ]; then
    tar -xzf "$tarball" -C "$out" --strip-components=1 "openssl-$version/LICENSE.txt"
    return 0
  fi
  local work
  work=$(mktemp -d "$cache/build-$arch.XXXXXX")
  echo "build-openssl: building OpenSSL $version for $arch"
  tar -xzf "$tarball" -C "$work" --strip-components=1
  (cd "$work" && ./Configure "$target" "--cross-compile-prefix=$arch-w64-mingw32-" shared no-tests \
    >configure.log 2>&1 && make -j6 build_libs >make.log 2>&1) || {
    echo "build-openssl: the build for $arch failed; see $work/configure.log and $work/make.log" >&2
    return 1
  }
  rm -rf "$out"
  mkdir -p "$out"
  cp "$work"/libssl-3*.dll "$work"/libcrypto-3*.dll "$work"/LICENSE.txt "$out"/
  touch "$out/.complete"
  rm -rf "$work"
}
build i686 mingw
build x86_64 mingw64
