#!/usr/bin/env bash
# Curates the list of winnable deals in content/deals/ with their solutions in content/solutions/.
#
#   scripts/curate-deals.sh [COUNT]        (default 5000)
#
# Solves a pool of deals (the classic deals 1..32000 and the shuffled deals of seeds
# 1..RANDOM_SEEDS), then keeps every deal already listed in content/deals/manifest.tsv (its file
# name stays, its solution is refreshed from the pool) and appends new picks until COUNT deals are
# listed. Picks are spread over five tiers of solution length, so that the list holds as many
# long, intricate deals as short ones, and within a tier over the whole range of deal numbers;
# about 70 % are classic deals and 30 % shuffled ones.
#
# Environment: FREECELL_SOLVE (the solver command; default: the one in build-solver),
# POOL_DIR (where the pool is kept between runs; default build-solver/curation),
# RANDOM_SEEDS (default 10000), JOBS (parallel solver processes; default 2).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
count=${1:-5000}
solve=${FREECELL_SOLVE:-$root/build-solver/tools/freecell-solve/freecell-solve}
pool_dir=${POOL_DIR:-$root/build-solver/curation}
random_seeds=${RANDOM_SEEDS:-10000}
jobs=${JOBS:-2}
deals=$root/content/deals
solutions=$root/content/solutions
manifest=$deals/manifest.tsv

[ -x "$solve" ] || { echo "curate-deals: no solver at $solve (build the freecell-solve target)" >&2; exit 1; }
mkdir -p "$pool_dir" "$deals" "$solutions"

# Solves FIRST..LAST of one kind in $jobs slices side by side; reuses a finished pool file.
solve_pool() {
  local kind=$1 first=$2 last=$3 out=$pool_dir/$1-$2-$3.tsv
  [ -s "$out" ] && return
  local size=$(( (last - first + jobs) / jobs )) pids=() parts=()
  for ((j = 0; j < jobs; j++)); do
    local from=$(( first + j * size )) to=$(( first + (j + 1) * size - 1 ))
    (( to > last )) && to=$last
    (( from > to )) && continue
    nice "$solve" "--$kind" "$from" "$to" > "$out.part$j" &
    pids+=($!); parts+=("$out.part$j")
  done
  for pid in "${pids[@]}"; do wait "$pid"; done
  { head -n1 "${parts[0]}"; for p in "${parts[@]}"; do tail -n +2 "$p"; done; } > "$out.tmp"
  rm -f "${parts[@]}"
  mv "$out.tmp" "$out"
}

solve_pool range 1 32000
solve_pool random-range 1 "$random_seeds"
pool=$pool_dir/pool.tsv
cat "$pool_dir/range-1-32000.tsv" <(tail -n +2 "$pool_dir/random-range-1-$random_seeds.tsv") > "$pool"

# Picks `want` solved deals of one source kind ("ms:" or "random:"), spread over five tiers of
# run-counted solution length and, within a tier, evenly over the deal numbers.
pick() {
  local prefix=$1 want=$2
  awk -F'\t' -v p="$prefix" 'NR > 1 && $2 == "solved" && index($1, p) == 1 { print $6 "\t" substr($1, length(p) + 1) }' "$pool" |
    sort -n -k1,1 -k2,2 > "$pool_dir/by-length.tmp"
  local total
  total=$(wc -l < "$pool_dir/by-length.tmp")
  # tier of each deal, then the deals of each tier in order of number, then every (n/k)-th
  awk -F'\t' -v total="$total" '{ print int((NR - 1) * 5 / total) "\t" $2 }' "$pool_dir/by-length.tmp" |
    sort -n -k1,1 -k2,2 |
    awk -F'\t' -v want="$want" -v p="$prefix" '
      { tier[NR] = $1; num[NR] = $2; size[$1]++ }
      END {
        for (i = 1; i <= NR; i++) {
          t = tier[i]; if (!(t in first)) first[t] = i
          n = size[t]; k = int(want / 5) + (t < want % 5 ? 1 : 0)
          # position i - first[t] is picked when it is the first at or after a multiple of n/k
          j = i - first[t]
          if (k > 0 && int(j * k / n) != int((j - 1) * k / n) || j == 0 && k > 0) print p num[i]
        }
      }'
  rm -f "$pool_dir/by-length.tmp"
}

touch "$manifest"
existing=$(tail -n +2 "$manifest" | cut -f2 || true)
have=$(printf '%s\n' "$existing" | grep -c . || true)
if (( have < count )); then
  candidates=$( { pick ms: $(( count * 7 / 10 )); pick random: $(( count - count * 7 / 10 )); } )
  # new picks, interleaved from both kinds, that the manifest does not hold yet
  additions=$(printf '%s\n' "$candidates" | grep -vxF -f <(printf '%s\n' "$existing" | grep . || echo '#') |
              awk '{ print (NR * 7919) % 1000003 "\t" $0 }' | sort -n | cut -f2 | head -n $(( count - have )))
  existing=$(printf '%s\n%s\n' "$existing" "$additions" | grep .)
fi

# Writes every listed deal and its solution from the pool; a source missing from the pool is
# solved on its own.
tmp_manifest=$manifest.tmp
printf 'name\tsource\tmoves\trun_moves\n' > "$tmp_manifest"
index=0
declare -A solution_of moves_of runs_of
while IFS=$'\t' read -r source status _ _ moves runs solution; do
  [ "$status" = solved ] || continue
  solution_of[$source]=$solution; moves_of[$source]=$moves; runs_of[$source]=$runs
done < <(tail -n +2 "$pool")
while read -r source; do
  [ -n "$source" ] || continue
  index=$((index + 1))
  name=$(printf '%05d' "$index")
  kind=${source%%:*}; number=${source#*:}
  option=--deal range_option=--range
  [ "$kind" = random ] && option=--random range_option=--random-range
  if [ -z "${solution_of[$source]:-}" ]; then
    line=$("$solve" "$range_option" "$number" "$number" | tail -n1)
    IFS=$'\t' read -r _ status _ _ moves runs solution <<< "$line"
    [ "$status" = solved ] || { echo "curate-deals: $source is $status, not listed" >&2; index=$((index - 1)); continue; }
    solution_of[$source]=$solution; moves_of[$source]=$moves; runs_of[$source]=$runs
  fi
  "$solve" "$option" "$number" --print-deal > "$deals/$name.json"
  printf '%s\n' "${solution_of[$source]}" > "$solutions/$name.txt"
  printf '%s\t%s\t%s\t%s\n' "$name" "$source" "${moves_of[$source]}" "${runs_of[$source]}" >> "$tmp_manifest"
done <<< "$existing"
mv "$tmp_manifest" "$manifest"
echo "curate-deals: $index deals in $deals"
