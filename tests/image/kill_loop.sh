#!/usr/bin/env bash
# Kills `corvane-cli build` with SIGKILL again and again, at moments spread over the whole build (random
# times, and through strace at a random rename, link, unlink or fsync: the journal's, the images', the second
# names'), then starts pairs of builds into one bin folder at once. After each kill or pair, the images in bin
# must be one build's set, or a journal must be left that `inspect` refuses and `job` or the next build
# finishes into one build's set; at the end the next build leaves no temporary file behind.
# Usage: tests/image/kill_loop.sh [CORVANE_CLI] [KILLS] [PAIRS]   (ctest runs 100 kills and 30 pairs)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cli=${1:-$here/../../build/bin/corvane-cli}
kills=${2:-100}
pairs=${3:-30}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

set_sum() { (cd "$1/bin" && cat bank.bin bank_ESP32_1.bin bank_ESP32_2.bin 2>/dev/null | sha256sum | cut -d' ' -f1); }

# Two configurations whose three images all differ: another device address, another first channel.
make_variant() {
  local dir=$work/$1
  mkdir -p "$dir"
  cp "$here/data/sample/"*.xml "$dir/"
  sed -i "s|<MTCPs_IP4>[^<]*</MTCPs_IP4>|<MTCPs_IP4>$2</MTCPs_IP4>|" "$dir/ParGen.xml"
  "$cli" build "$dir" >/dev/null
  set_sum "$dir"
}
sum_a=$(make_variant a 11)
sum_b=$(make_variant b 22)
[ "$sum_a" != "$sum_b" ] || { echo "the two variants build the same images"; exit 2; }

app=$work/app
project=$app/PROJECTS/project
mkdir -p "$project"
cp "$work/a/"*.xml "$project/"
"$cli" build "$project" >/dev/null

# How long a build takes, so that timed kills fall anywhere in it.
start=$(date +%s%N)
for _ in 1 2 3 4 5; do "$cli" build "$project" >/dev/null; done
build_us=$((($(date +%s%N) - start) / 5000 + 1))

have_strace=false
command -v strace >/dev/null && have_strace=true
targets=(rename:4 link:3 unlink:4 fsync:8) # each call a build makes, and how many of it

mixed=0 killed=0 journals=0 finished_by_job=0
is_one_set() { local sum; sum=$(set_sum "$project"); [ "$sum" = "$sum_a" ] || [ "$sum" = "$sum_b" ]; }
report_mixed() {
  mixed=$((mixed + 1))
  echo "$1: the three images are not one build's set"
  (cd "$project/bin" && md5sum bank.bin bank_ESP32_1.bin bank_ESP32_2.bin) | cut -c1-8 | tr "\n" " "; echo
}

for ((run = 1; run <= kills; run++)); do
  variant=$([ $((run % 2)) = 0 ] && echo a || echo b)
  cp "$work/$variant/ParGen.xml" "$project/ParGen.xml"
  status=0
  if $have_strace && [ $((run % 2)) = 1 ]; then
    target=${targets[$((RANDOM % ${#targets[@]}))]}
    call=${target%%:*}
    when=$((1 + RANDOM % ${target##*:}))
    # In a subshell of its own, so that the shell's note of the kill goes nowhere.
    (strace -o /dev/null -e "inject=$call:signal=KILL:when=$when" "$cli" build "$project" >/dev/null 2>&1
     exit $?) 2>/dev/null || status=$?
  else
    "$cli" build "$project" >/dev/null 2>&1 &
    pid=$!
    sleep "$(printf '0.%06d' $(((RANDOM * 32768 + RANDOM) % build_us)))"
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || status=$?
  fi
  [ "$status" = 0 ] || killed=$((killed + 1))

  if [ -e "$project/bin/images.journal" ]; then
    journals=$((journals + 1))
    if "$cli" inspect "$project" >/dev/null 2>&1; then report_mixed "run $run: inspect took an unfinished set"; fi
    # Every other unfinished set is finished by the update job, the rest by the next build.
    if [ $((journals % 2)) = 0 ]; then
      "$cli" job --app-dir "$app" --project project --ip 10.0.0.1 --option 2 --read-back 1 >/dev/null ||
        { echo "run $run: job refused to finish the set"; mixed=$((mixed + 1)); }
      finished_by_job=$((finished_by_job + 1))
      is_one_set || report_mixed "run $run, after job"
    fi
  elif ! is_one_set; then
    report_mixed "run $run"
  fi
done

# Two configurations sharing one bin folder, built at once.
other=$app/PROJECTS/other
mkdir -p "$other"
cp "$work/b/"*.xml "$other/"
ln -s "$project/bin" "$other/bin"
cp "$work/a/ParGen.xml" "$project/ParGen.xml"
refused_pairs=0
for ((pair = 1; pair <= pairs; pair++)); do
  "$cli" build "$project" >/dev/null 2>&1 &
  first=$!
  "$cli" build "$other" >/dev/null 2>&1 &
  second=$!
  codes=0
  wait "$first" || codes=$((codes + 1))
  wait "$second" || codes=$((codes + 1))
  [ "$codes" = 0 ] || refused_pairs=$((refused_pairs + 1))
  [ "$codes" != 2 ] || { echo "pair $pair: neither build wrote"; mixed=$((mixed + 1)); }
  is_one_set || report_mixed "pair $pair"
done

left_by_kills=$(find "$project/bin" -name '*.tmp-*' | wc -l)
"$cli" build "$project" >/dev/null
left=$(find "$project/bin" -name '*.tmp-*' | wc -l)
echo "$kills builds, $killed killed ($journals left a journal, $finished_by_job finished by job, the rest by the" \
  "next build); $pairs pairs of concurrent builds ($refused_pairs with one refused): $mixed mixed sets;" \
  "$left_by_kills temporary files left by kills, $left after the next build"
[ "$mixed" = 0 ] && [ "$left" = 0 ]
