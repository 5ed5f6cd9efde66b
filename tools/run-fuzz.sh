#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang++ in a build directory of their own, fuzzes
# each for a bounded time over a copy of its seed corpus, then runs each text-reading target on
# texts of a megabyte, so that a conversion slower than linear runs into the timeout. Exits
# non-zero on any finding (a broken invariant, a sanitizer report, a crash, a timeout, running
# out of memory); the inputs that caused it are kept under <build-dir>/fuzz-run/<target>/.
#
# Usage: tools/run-fuzz.sh [build-dir]       (default build-fuzz, relative to the repository)
# FUZZ_SECONDS: the fuzzing time of all targets together, split evenly (default 56).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-fuzz}
total_seconds=${FUZZ_SECONDS:-56}
jobs=$(nproc)

runtime_dir=$(clang++ -print-runtime-dir 2>/dev/null || true)
if [[ ! -f "$runtime_dir/libclang_rt.fuzzer-x86_64.a" ]]; then
  echo "run-fuzz: libFuzzer's runtime is missing (${runtime_dir:-no clang++}/libclang_rt.fuzzer-x86_64.a);" \
    "install the Debian packages clang and libclang-rt-14-dev" >&2
  exit 2
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLESSON_GUI=OFF \
  -DLESSON_WERROR=ON -DLESSON_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" --target fuzzers -j "$jobs"

# Each target is named after its folder of seeds. Those that read texts get a dictionary of
# their pieces.
text_targets=(fuzz_text_to_number fuzz_uptoss_start fuzz_sidetoss_calculate)
targets=()
for seeds in fuzz/corpus/*/; do
  targets+=("$(basename "$seeds")")
done
per_target=$((total_seconds / ${#targets[@]}))
((per_target >= 1)) || per_target=1

run_dir="$build/fuzz-run"
findings=()

# The summary of a log: libFuzzer's count of runs, or the report of what it found.
report() {
  local name=$1 log=$2 status=$3
  if ((status == 0)); then
    echo "  $name: $(grep -E '^Done [0-9]+ runs' "$log" | tail -n 1 || echo done)"
  else
    echo "  $name: FINDING (exit status $status); the end of $log:"
    tail -n 60 "$log" | sed 's/^/    | /'
    findings+=("$name")
  fi
}

echo "== fuzzing ${#targets[@]} targets for $per_target s each"
for target in "${targets[@]}"; do
  work="$run_dir/$target"
  mkdir -p "$work/corpus" "$work/artifacts"
  # The seeds, plus what earlier runs in this build directory added.
  cp fuzz/corpus/"$target"/* "$work/corpus/"
  options=()
  [[ " ${text_targets[*]} " == *" $target "* ]] && options+=(-dict=fuzz/number_texts.dict)
  status=0
  "$build/fuzz/$target" -max_total_time="$per_target" -timeout=10 -rss_limit_mb=2048 \
    -max_len=4096 -print_final_stats=1 -artifact_prefix="$work/artifacts/" "${options[@]}" \
    "$work/corpus" >"$work/fuzz.log" 2>&1 || status=$?
  report "$target" "$work/fuzz.log" "$status"
done

# Texts of a megabyte, made afresh outside the repository.
big=$(mktemp -d)
trap 'rm -rf "$big"' EXIT
megabyte=$((1 << 20))
# count bytes of the pattern over and over
repeat() { head -c "$2" < <(yes -- "$1" 2>/dev/null | tr -d '\n' 2>/dev/null); }
mkdir -p "$big/text"
{ repeat 1234567890 $megabyte; } >"$big/text/long-digits"
{ printf 0.; repeat 3141592653 $((megabyte - 2)); } >"$big/text/long-fraction"
{ printf 0.; repeat 0 $((megabyte - 3)); printf 1; } >"$big/text/zeros-after-point"
# 2^53 + 1, halfway between two doubles, decided upwards by the last digit
{ printf 9007199254740993.; repeat 0 $((megabyte - 18)); printf 1; } >"$big/text/late-tie"
# blanks, tabs, carriage returns and line feeds
{ yes -- $' \t\r' 2>/dev/null | head -c $((megabyte - 3)) || true; printf 2.5; } >"$big/text/leading-blanks"
{ repeat '1 ' $megabyte; } >"$big/text/blanks-between-digits"
{ printf 1e; repeat 0 $((megabyte - 3)); printf 5; } >"$big/text/long-exponent"
{ printf 1e-; repeat 9 $((megabyte - 3)); } >"$big/text/long-negative-exponent"
{ printf 1e; repeat 9 $((megabyte - 2)); } >"$big/text/exponent-overflow"
{ printf '&H'; repeat 0 $((megabyte - 4)); printf 1F; } >"$big/text/hex-leading-zeros"
# The same texts in an input box of each program: V0 of uptoss, t of sidetoss.
mkdir -p "$big/fuzz_uptoss_start" "$big/fuzz_sidetoss_calculate"
for text in "$big"/text/*; do
  { cat "$text"; printf '|1'; } >"$big/fuzz_uptoss_start/$(basename "$text")"
  { printf '1|2|'; cat "$text"; } >"$big/fuzz_sidetoss_calculate/$(basename "$text")"
done
ln -s text "$big/fuzz_text_to_number"

echo "== texts of a megabyte, each within the timeout"
for target in "${text_targets[@]}"; do
  work="$run_dir/$target"
  mkdir -p "$work"
  texts=("$big/$target"/*)
  status=0
  "$build/fuzz/$target" -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$work/artifacts/" \
    "${texts[@]}" >"$work/megabyte.log" 2>&1 || status=$?
  if ((status == 0)); then
    echo "  $target: ${#texts[@]} texts of a megabyte"
  else
    report "$target (texts of a megabyte)" "$work/megabyte.log" "$status"
  fi
done

if ((${#findings[@]} > 0)); then
  echo "run-fuzz: findings in: ${findings[*]}" >&2
  exit 1
fi
echo "run-fuzz: no findings"
