#!/usr/bin/env bash
# Runs the merge benchmark, then times the codecs' own tools on the same page:
# cjpeg at the PDF merge's quality (75) on the working copy, and tiffcp with
# the TIFF merge's compression (LZW) on an uncompressed TIFF of the page.
# Usage: bench/app-merge/run.sh [build dir]
set -euo pipefail
build=${1:-$(dirname "$0")/../../build}
bench=$build/bench/app-merge/app_merge_bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each size in a process of its own: the peak memory is the process's.
for size in Pdf/5 Pdf/20 Pdf/40 Tiff/5 Tiff/20; do
  "$bench" --benchmark_filter="^$size/" 2>/dev/null | grep -E "^$size/"
done
"$bench" --inputs "$work"

# Best of 5, wall and CPU (user + system) milliseconds per page, and the
# output size; on a loaded machine compare CPU with the merge's cpu_ms_per_page.
floor() {
  local name=$1 out=$2; shift 2
  local best=999999 bestCpu=999999 times=$work/times
  for _ in 1 2 3 4 5; do
    local start end cpu ms
    start=$(date +%s%N)
    /usr/bin/time -o "$times" -f '%U %S' "$@"
    end=$(date +%s%N)
    cpu=$(awk '{printf "%d", ($1 + $2) * 1000}' "$times")
    ms=$(( (end - start) / 1000000 ))
    (( ms < best )) && best=$ms
    (( cpu < bestCpu )) && bestCpu=$cpu
  done
  printf '%-24s %6d ms wall %6d ms cpu %10d bytes\n' "$name" "$best" "$bestCpu" "$(stat -c %s "$out")"
}
echo "--- codec tools on the same page"
floor "cjpeg q75 (BMP)" "$work/page.jpg" cjpeg -quality 75 -outfile "$work/page.jpg" "$work/page.bmp"
floor "tiffcp -c lzw" "$work/out.tif" tiffcp -c lzw "$work/page.tif" "$work/out.tif"
