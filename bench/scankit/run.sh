#!/usr/bin/env bash
# Runs the kit's write benchmark, then times the codecs' own tools on the
# same pages: cjpeg (libjpeg-turbo) at quality 75 and tiffcp (LZW, G4).
# Usage: bench/scankit/run.sh [build dir]
set -euo pipefail
build=${1:-$(dirname "$0")/../../build}
bench=$build/bench/scankit/scankit_write_bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$bench" ${BENCH_FILTER:+--benchmark_filter=$BENCH_FILTER} --benchmark_min_time=0.5 --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
"$bench" --inputs "$work"

# Best of 5: wall and CPU (user + system) milliseconds, and the output size.
# The kit's side reports both too (Time and CPU): on a loaded machine compare
# CPU with CPU.
floor() {
  local name=$1 out=$2; shift 2
  local best=999999 bestCpu=999999 times=$work/times
  for _ in 1 2 3 4 5; do
    local start end cpu
    start=$(date +%s%N)
    /usr/bin/time -o "$times" -f '%U %S' "$@"
    end=$(date +%s%N)
    cpu=$(awk '{printf "%d", ($1 + $2) * 1000}' "$times")
    local ms=$(( (end - start) / 1000000 ))
    (( ms < best )) && best=$ms
    (( cpu < bestCpu )) && bestCpu=$cpu
  done
  printf '%-28s %6d ms wall %6d ms cpu %10d bytes\n' "$name" "$best" "$bestCpu" "$(stat -c %s "$out")"
}
echo "--- codec tools on the same pages"
floor "cjpeg grey q75" "$work/g.jpg" cjpeg -quality 75 -outfile "$work/g.jpg" "$work/page8.pgm"
floor "cjpeg colour q75" "$work/c.jpg" cjpeg -quality 75 -outfile "$work/c.jpg" "$work/page24.ppm"
floor "tiffcp grey lzw" "$work/g.tif" tiffcp -c lzw "$work/page8.tif" "$work/g.tif"
floor "tiffcp colour lzw" "$work/c.tif" tiffcp -c lzw "$work/page24.tif" "$work/c.tif"
floor "tiffcp bw lzw" "$work/bl.tif" tiffcp -c lzw "$work/page1.tif" "$work/bl.tif"
floor "tiffcp bw g4" "$work/b4.tif" tiffcp -c g4 "$work/page1.tif" "$work/b4.tif"
