#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang++ in a build directory of their own, fuzzes
# each over its seed corpus, then runs each text-reading target on texts of a megabyte, so that a
# conversion slower than linear runs into the timeout. Exits non-zero on any finding (a broken
# invariant, a sanitizer report, a crash, a timeout, running out of memory) and prints the input
# that caused it and the command that runs it again; the inputs are kept under
# <build-dir>/fuzz-run/<target>/artifacts/.
#
# Usage: tools/run-fuzz.sh [build-dir]              (default build-fuzz, relative to the repository)
#        tools/run-fuzz.sh --explore [build-dir]
#
# By default a run is reproducible, as CI needs: each target gets a seed derived from the commit
# and its name (FUZZ_SEED=N sets one seed for all), a fixed number of runs, the seed corpus alone,
# and no address-space randomisation (libFuzzer also learns from the values the code compares,
# and under randomisation those include addresses). So a commit fuzzes the same way every time.
# --explore fuzzes with fresh random seeds for FUZZ_SECONDS in all (default 56, split evenly),
# keeping what earlier runs in this build directory found.
set -euo pipefail
cd "$(dirname "$0")/.."

explore=false
if [[ ${1:-} == --explore ]]; then
  explore=true
  shift
fi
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

# The runs of a reproducible run, about a quarter of a minute each on one core here.
declare -A fixed_runs=(
  [fuzz_text_to_number]=1500000
  [fuzz_number_to_text]=300000
  [fuzz_nearest_double]=120000
  [fuzz_uptoss_start]=100000
  [fuzz_sidetoss_calculate]=130000
)
commit=$(git rev-parse HEAD 2>/dev/null || echo "no commit")
no_randomisation=()
if ! $explore; then
  if setarch "$(uname -m)" -R true 2>/dev/null; then
    no_randomisation=(setarch "$(uname -m)" -R)
  else
    echo "run-fuzz: WARNING: address-space randomisation cannot be switched off here;" \
      "this run may not repeat exactly" >&2
  fi
fi

# A seed for a target: FUZZ_SEED, or one derived from the commit and the target's name (1 to 2^31 - 1).
seed_of() {
  if [[ -n ${FUZZ_SEED:-} ]]; then
    echo "$FUZZ_SEED"
  else
    local crc
    crc=$(printf '%s %s' "$commit" "$1" | cksum | cut -d' ' -f1)
    echo $((crc % 2147483647 + 1))
  fi
}

run_dir="$build/fuzz-run"
findings=()

# The summary of a log: libFuzzer's count of runs, or the report of what it found with the inputs
# that caused it and how to run them again.
report() {
  local name=$1 log=$2 status=$3 target=$4 artifacts=$5
  if ((status == 0)); then
    echo "  $name: $(grep -E '^Done [0-9]+ runs' "$log" | tail -n 1 || echo done)"
  else
    echo "  $name: FINDING (exit status $status); the end of $log:"
    tail -n 60 "$log" | sed 's/^/    | /'
    for input in "$artifacts"/*; do
      [[ -f $input ]] || continue
      echo "    reproducer $input ($(wc -c <"$input") bytes), its first bytes (od -c):"
      head -c 600 "$input" | od -An -c | sed 's/^/    : /'
      echo "    run it again: $build/fuzz/$target $input"
    done
    findings+=("$name")
  fi
}

if $explore; then
  echo "== fuzzing ${#targets[@]} targets for $per_target s each, with fresh seeds"
else
  echo "== fuzzing ${#targets[@]} targets reproducibly (commit $commit)"
fi
for target in "${targets[@]}"; do
  work="$run_dir/$target"
  options=(-timeout=10 -rss_limit_mb=2048 -max_len=4096 -print_final_stats=1
    -artifact_prefix="$work/artifacts/")
  [[ " ${text_targets[*]} " == *" $target "* ]] && options+=(-dict=fuzz/number_texts.dict)
  if $explore; then
    # The seeds, plus what earlier runs in this build directory added.
    mkdir -p "$work/corpus" "$work/artifacts"
    cp fuzz/corpus/"$target"/* "$work/corpus/"
    options+=(-max_total_time="$per_target")
  else
    # A fresh, empty corpus; the seeds are handed over in a fixed order, since libFuzzer would
    # take a folder's files in the order the file system lists them.
    rm -rf "$work"
    mkdir -p "$work/corpus" "$work/artifacts"
    seed=$(seed_of "$target")
    seeds=$(find fuzz/corpus/"$target" -type f | LC_ALL=C sort | paste -sd, -)
    options+=(-seed="$seed" -runs="${fixed_runs[$target]}" -reload=0 -seed_inputs="$seeds")
    echo "  $target: seed $seed, ${fixed_runs[$target]} runs"
  fi
  status=0
  "${no_randomisation[@]}" "$build/fuzz/$target" "${options[@]}" "$work/corpus" \
    >"$work/fuzz.log" 2>&1 || status=$?
  $explore && echo "  $target: $(grep -m1 -E '^INFO: Seed: ' "$work/fuzz.log" || echo 'seed not reported')"
  report "$target" "$work/fuzz.log" "$status" "$target" "$work/artifacts"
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
    report "$target (texts of a megabyte)" "$work/megabyte.log" "$status" "$target" \
      "$work/artifacts"
  fi
done

if ((${#findings[@]} > 0)); then
  echo "run-fuzz: findings in: ${findings[*]}" >&2
  exit 1
fi
echo "run-fuzz: no findings"
