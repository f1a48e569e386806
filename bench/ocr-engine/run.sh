#!/usr/bin/env bash
# Runs the segmenter next to Tesseract's layout analysis: time per page (the
# two interleaved page by page, CPU time, ratio per page), then the peak memory
# of one page in a process of its own for each page, Tesseract once without a
# model (layout analysis only) and once with the English one, as the timing
# benchmark starts it.
# Usage: bench/ocr-engine/run.sh [build dir] [extra benchmark arguments]
set -euo pipefail
build=${1:-$(dirname "$0")/../../build}
shift || true
dir=$build/bench/ocr-engine
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$dir/ocr_engine_bench" --benchmark_out="$work/times.json" --benchmark_out_format=json "$@"
python3 - "$work/times.json" <<'PY'
import json, sys
runs = [b for b in json.load(open(sys.argv[1]))["benchmarks"] if b.get("run_type") == "iteration"]
cpu = {}
for b in runs:
    name, page = b["name"].split("/")[:2]
    cpu.setdefault(page, {})[name] = b["cpu_time"]
print("--- CPU ms per page: segmenter, Tesseract, ratio")
for page in sorted(cpu, key=int):
    s, t = cpu[page].get("BM_Segmenter"), cpu[page].get("BM_TesseractAnalyseLayout")
    if s and t:
        print(f"page {page}: {s:8.1f} {t:8.1f} {s / t:6.2f}x")
PY

"$dir/ocr_engine_bench" --write-pages "$work" 2>/dev/null
echo "--- peak memory of one page per process"
for page in "$work"/page-*.png; do
  dpi=${page##*-}
  dpi=${dpi%dpi.png}
  echo "$(basename "$page")"
  "$dir/ocr_segmenter_peak" "$page"
  "$dir/ocr_tesseract_layout_peak" "$page" "$dpi"
  "$dir/ocr_tesseract_layout_peak" "$page" "$dpi" eng
done
