#!/usr/bin/env bash
# What can be checked of the Android project without the SDK and NDK:
#   java OUT     the app's Java sources compile against signature stand-ins of Android and SDL
#   xml          the manifest and the resources are well-formed XML
#   assets GEN   android/assets.txt names every folder of content/ and only folders that exist
#                (in content/, or in the generated content GEN)
#   configure OUT  the whole tree configures and generates for Android (into OUT) against
#                stand-ins for the NDK's toolchain file and the libraries' source folders, so a
#                link to a target the phone build does not have fails here
#   gradle [DIR] the paths android/gradle.properties names resolve where the README says, and
#                every library source folder the CMake build needs is passed (DIR: a copy of
#                android/ to check instead)
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
android="$repo/android"

case "${1:-}" in
  java)
    out="$2"
    rm -rf "$out" && mkdir -p "$out"
    mapfile -t sources < <(find "$android/app/src/main/java" "$repo/tests/android/stubs" -name '*.java' | sort)
    javac -Xlint:all -Werror -d "$out" "${sources[@]}"
    ;;
  xml)
    mapfile -t files < <(find "$android/app/src/main" -name '*.xml' | sort)
    xmllint --noout "${files[@]}"
    grep -q 'android:name="games.zelk.freecell.FreeCellActivity"' "$android/app/src/main/AndroidManifest.xml" ||
      { echo "the manifest does not start FreeCellActivity" >&2; exit 1; }
    ;;
  assets)
    generated="$2"
    status=0
    declare -A listed=()
    while read -r kind name rest; do
      [[ -z "${kind:-}" || "$kind" == \#* ]] && continue
      [[ -n "${rest:-}" ]] && { echo "assets.txt: one folder a line: $kind $name $rest" >&2; status=1; }
      case "$kind" in
        content|skip) root="$repo/content"; listed[$name]=1 ;;
        generated) root="$generated" ;;
        *) echo "assets.txt: unknown kind '$kind'" >&2; status=1; continue ;;
      esac
      [[ -d "$root/$name" ]] || { echo "assets.txt: no folder $root/$name" >&2; status=1; }
    done < "$android/assets.txt"
    for dir in "$repo"/content/*/; do
      name="$(basename "$dir")"
      [[ -n "${listed[$name]:-}" ]] || { echo "assets.txt: content/$name is neither packed nor skipped" >&2; status=1; }
    done
    exit $status
    ;;
  configure)
    out="$2"
    standin="$repo/tests/android/standin"
    rm -rf "$out"
    cmake -S "$repo" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$standin/toolchain.cmake" \
      -DFREECELL_ANDROID_LIBRARIES="$android/app/src/main/cpp/AndroidLibraries.cmake" \
      -DFREECELL_SDL2_SOURCE="$standin/SDL2" -DFREECELL_SDL2_IMAGE_SOURCE="$standin/SDL2_image" \
      -DFREECELL_SDL2_TTF_SOURCE="$standin/SDL2_ttf" -DFREECELL_OPENAL_SOURCE="$standin/openal-soft" \
      -DFREECELL_SNDFILE_SOURCE="$standin/libsndfile" -DFREECELL_JSON_SOURCE="$standin/json" \
      -DFREECELL_CURL_SOURCE="$standin/curl" -DFREECELL_OPENSSL_ROOT="$standin/openssl" \
      -DFREECELL_BUILD_TESTS=OFF -DFREECELL_BUILD_BENCH=OFF -DFREECELL_DEVELOPMENT_BUILD=OFF >"$out.log" 2>&1 ||
      { cat "$out.log" >&2; exit 1; }
    ;;
  gradle)
    dir="$(cd "${2:-$android}" && pwd)"
    root="$(dirname "$dir")"
    status=0
    # How app/build.gradle resolves the properties' paths: against android/ (rootProject.file)
    # or, wrongly for these values, against android/app (file).
    if grep -q 'def prop = { String name -> rootProject.file(project.property(name))' "$dir/app/build.gradle"; then
      base="$dir"
    elif grep -q 'def prop = { String name -> file(project.property(name))' "$dir/app/build.gradle"; then
      base="$dir/app"
    else
      echo "app/build.gradle: no prop { } that resolves the property paths" >&2; exit 1
    fi
    skipped=0
    declare -A properties=()
    while IFS='=' read -r name value; do
      [[ "$name" == freecell.* ]] || continue
      properties[$name]="$value"
      resolved="$(realpath -m "$base/$value")"
      if [[ "$name" == freecell.hostBuild ]]; then
        # scripts/build.sh Release builds there; its generators drew what the APK packs.
        [[ "$resolved" == "$root/build/release" ]] ||
          { echo "gradle.properties: $name is $resolved, not $root/build/release" >&2; status=1; }
        if [[ ! -d "$root/build/release" ]]; then
          echo "no release build to look for the packed content in (scripts/build.sh Release)" >&2; skipped=1
        elif [[ ! -d "$resolved/content/ui" ]]; then
          echo "gradle.properties: $name: no generated content in $resolved (scripts/build.sh Release)" >&2; status=1
        fi
      elif [[ "$(dirname "$resolved")" != "$root/third_party" ]]; then
        echo "gradle.properties: $name is $resolved, not a folder of $root/third_party" >&2; status=1
      fi
    done < "$dir/gradle.properties"
    # Every property build.gradle reads is set, and every source folder the Android libraries
    # need is passed.
    for name in $(grep -o 'prop("[^"]*")' "$dir/app/build.gradle" | sed 's/prop("\(.*\)")/\1/' | sort -u); do
      [[ -n "${properties[$name]:-}" ]] || { echo "app/build.gradle reads $name, which gradle.properties does not set" >&2; status=1; }
    done
    needed="$(sed -n 's/^foreach(source \(.*\))$/\1/p' "$dir/app/src/main/cpp/AndroidLibraries.cmake")"
    [[ -n "$needed" ]] || { echo "AndroidLibraries.cmake: no list of source folders" >&2; status=1; }
    for source in $needed; do
      grep -q -- "-DFREECELL_${source}_SOURCE=" "$dir/app/build.gradle" ||
        { echo "app/build.gradle does not pass FREECELL_${source}_SOURCE" >&2; status=1; }
    done
    (( status == 0 && skipped )) && exit 77  # all else right; CTest reports it skipped
    exit $status
    ;;
  gradle-project-relative)
    # The check itself: a copy of android/ whose build.gradle resolves the paths against
    # android/app, as it once did, must fail it.
    out="$2"
    rm -rf "$out" && mkdir -p "$out"
    cp -r "$android" "$out/android"
    ln -s "$repo/build" "$out/build"
    sed -i 's/rootProject.file(project.property(name))/file(project.property(name))/' "$out/android/app/build.gradle"
    if "$0" gradle "$out/android" 2>"$out/errors.txt"; then
      echo "the gradle check passed paths that resolve one folder too deep" >&2; exit 1
    fi
    grep -q "not $out/build/release" "$out/errors.txt" || { cat "$out/errors.txt" >&2; exit 1; }
    ;;
  *)
    echo "usage: $0 java OUT | xml | assets GENERATED_CONTENT | configure OUT | gradle [ANDROID_DIR]" >&2
    exit 2
    ;;
esac
