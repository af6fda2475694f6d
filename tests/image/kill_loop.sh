#!/usr/bin/env bash
# Kills `corvane-cli build` with SIGKILL at random moments, again and again, and checks after each kill that
# the three images in bin/ still form one build's set (never bank.bin of one build beside auxiliary images of
# another), and at the end that the next build leaves no temporary file behind.
# Usage: tests/image/kill_loop.sh [CORVANE_CLI] [RUNS]   (not run by ctest: it takes a minute or two)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cli=${1:-$here/../../build/bin/corvane-cli}
runs=${2:-700}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Two configurations whose three images all differ: another device address, another first channel.
make_variant() {
  local dir=$work/$1
  mkdir -p "$dir"
  cp "$here/data/sample/"*.xml "$dir/"
  sed -i "s|<MTCPs_IP4>[^<]*</MTCPs_IP4>|<MTCPs_IP4>$2</MTCPs_IP4>|" "$dir/ParGen.xml"
  "$cli" build "$dir" >/dev/null
  (cd "$dir/bin" && cat bank.bin bank_ESP32_1.bin bank_ESP32_2.bin | sha256sum | cut -d' ' -f1)
}
sum_a=$(make_variant a 11)
sum_b=$(make_variant b 22)
[ "$sum_a" != "$sum_b" ] || { echo "the two variants build the same images"; exit 2; }

project=$work/project
mkdir -p "$project"
cp "$work/a/"*.xml "$project/"
"$cli" build "$project" >/dev/null

mixed=0
for ((run = 1; run <= runs; run++)); do
  variant=$((run % 2 == 0 ? 0 : 1))
  cp "$work/$([ $variant = 0 ] && echo a || echo b)/ParGen.xml" "$project/ParGen.xml"
  "$cli" build "$project" >/dev/null 2>&1 &
  pid=$!
  sleep "0.00$((RANDOM % 10))"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  sum=$(cd "$project/bin" && cat bank.bin bank_ESP32_1.bin bank_ESP32_2.bin | sha256sum | cut -d' ' -f1)
  if [ "$sum" != "$sum_a" ] && [ "$sum" != "$sum_b" ]; then
    mixed=$((mixed + 1))
    echo "run $run: the three images are not one build's set"; (cd "$project/bin" && md5sum bank.bin bank_ESP32_1.bin bank_ESP32_2.bin) | cut -c1-8 | tr "\n" " "; echo
  fi
done

left_by_kills=$(find "$project/bin" -name '*.tmp-*' | wc -l)
"$cli" build "$project" >/dev/null
left=$(find "$project/bin" -name '*.tmp-*' | wc -l)
echo "$runs killed builds: $mixed mixed sets; $left_by_kills temporary files left by kills, $left after the next build"
[ "$mixed" = 0 ] && [ "$left" = 0 ]
