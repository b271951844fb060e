#!/usr/bin/env bash
# What can be checked of the Android project without the SDK and NDK:
#   java OUT     the app's Java sources compile against signature stand-ins of Android and SDL
#   xml          the manifest and the resources are well-formed XML
#   assets GEN   android/assets.txt names every folder of content/ and only folders that exist
#                (in content/, or in the generated content GEN)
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
  *)
    echo "usage: $0 java OUT | xml | assets GENERATED_CONTENT" >&2
    exit 2
    ;;
esac
