#!/usr/bin/env bash
# Times the command-line run on folders of empty files beside a bare C loop of lstat plus
# renameat2, Debian's perl rename and mmv, all doing the same job: each file f<i>.dat gets the
# counter appended in six digits, f<i><i>.dat. The program runs twice, under C.UTF-8 and under
# ru_RU.UTF-8 (its collation keys). Every job runs on a folder on the disk and on /dev/shm, at
# each count, alternated within each repetition; one table gives the median wall time, the
# ratio to the bare loop and the peak memory (/usr/bin/time -v).
#
# Usage: bench/rename_run.sh [COUNT...]   (default 100000 1000000)
# Environment: BUILD=<folder with a release build of tolvira> (default build/release, built
# when missing), RUNS=<repetitions> (default 3), DISK=<folder on the disk where the files are
# made> (default /var/tmp), SHM=<folder on tmpfs> (default /dev/shm).
set -euo pipefail

counts=("$@")
((${#counts[@]})) || counts=(100000 1000000)
runs=${RUNS:-3}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build/release}
places=("${DISK:-/var/tmp}" "${SHM:-/dev/shm}")

# The other renamers and GNU time, from Debian's archive when missing.
need=()
command -v rename >/dev/null || need+=(rename)
command -v mmv >/dev/null || need+=(mmv)
[[ -x /usr/bin/time ]] || need+=(time)
if ((${#need[@]})); then
  sudo=""
  [[ $(id -u) -ne 0 ]] && sudo="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${need[@]}" >/dev/null
fi

if [[ ! -x $build/tolvira ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTOLVIRA_BUILD_TESTS=OFF -DTOLVIRA_BUILD_BENCH=OFF >/dev/null
  cmake --build "$build" --target tolvira >/dev/null
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/tolvira-bench-XXXXXX")
folders=()
trap 'rm -rf "$work" "${folders[@]}"' EXIT

# The program with its default parameters beside it: name, then counter of width 6; the folder
# line is empty, so the argument alone chooses the folder.
mkdir "$work/bin"
cp "$build/tolvira" "$work/bin/tolvira"
{
  printf 'pic_name\r\npic_nn\r\n'
  for _ in 1 2 3 4 5 6 7; do printf '\r\n'; done
  for _ in $(seq 9); do printf 'Reserved for future position\r\n'; done
  printf '%s\r\n' '*' 006 6 1 '*' '' '' '' \
    0 1 0 0 0 0 0 0 0 0 0 '*.*' / '' \
    0 0 0 0 0 0 1 0 0 1 0 1 abcdefghijklmnopqrstuvwxyz \
    1 0 0 1 0 0 0 003 abcdefghijklmnopqrstuvwxyz 1 0 0 0 3 \
    1 0 1 0 1 0 1 0 0 0 0 1 0 0 0
  for _ in 1 2 3; do printf 'Reserved for future position\r\n'; done
} >"$work/bin/default.tvq"
[[ $(wc -l <"$work/bin/default.tvq") -eq 85 ]] || { echo "default.tvq is not 85 lines" >&2; exit 1; }

cc -O2 -o "$work/bare_rename" "$root/bench/bare_rename.c"
# The Russian locale, built here since a fresh machine has none.
mkdir -p "$work/locale"
localedef -i ru_RU -f UTF-8 "$work/locale/ru_RU.UTF-8" 2>/dev/null ||
  [[ -d $work/locale/ru_RU.UTF-8 ]] || { echo "localedef could not build ru_RU.UTF-8" >&2; exit 1; }

jobs=(tolvira tolvira_ru bare rename mmv)
# The command of a job on the folder $1 of $2 files.
job_command() {
  local files=$1 count=$2
  case $3 in
    tolvira) echo "LC_ALL=C.UTF-8 '$work/bin/tolvira' '$files/*.dat'" ;;
    tolvira_ru) echo "LOCPATH='$work/locale' LC_ALL=ru_RU.UTF-8 '$work/bin/tolvira' '$files/*.dat'" ;;
    bare) echo "'$work/bare_rename' '$files' $count" ;;
    rename) echo "cd '$files' && printf '%s\n' f*.dat | rename -e 'our \$n; ++\$n; s/\.dat\$/sprintf(\"%06d.dat\", \$n)/e'" ;;
    mmv) echo "cd '$files' && mmv 'f*.dat' 'f#1#1.dat'" ;;
  esac
}

make_files() {
  rm -rf "$1"
  mkdir "$1"
  (cd "$1" && seq -f 'f%06.0f.dat' 1 "$2" | xargs touch)
  sync
}

# Runs one job on a fresh folder; prints "seconds KiB", after checking that every file got its
# new name.
run_job() {
  local files=$1 count=$2 job=$3
  make_files "$files" "$count"
  /usr/bin/time -v -o "$work/time" sh -c "$(job_command "$files" "$count" "$job")" >/dev/null 2>&1 ||
    { echo "$job failed:" >&2; cat "$work/time" >&2; exit 1; }
  local renamed
  renamed=$(find "$files" -name 'f????????????*.dat' | wc -l)
  [[ $renamed -eq $count && -e $files/f000007000007.dat ]] ||
    { echo "$job renamed $renamed of $count files" >&2; exit 1; }
  awk -F': ' '/Elapsed \(wall clock\)/ { n = split($2, t, ":"); s = 0;
                for (i = 1; i <= n; ++i) s = s * 60 + t[i]; wall = s }
              /Maximum resident set size/ { peak = $2 }
              END { printf "%.3f %d\n", wall, peak }' "$work/time"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

results="$work/results"
: >"$results"
for place in "${places[@]}"; do
  files=$(mktemp -d "$place/tolvira-bench-XXXXXX")
  folders+=("$files")
  fs=$(df --output=fstype "$place" | tail -n 1)
  for count in "${counts[@]}"; do
    for rep in $(seq "$runs"); do
      # Alternated, so that a slower moment of the machine falls on every job alike.
      for job in "${jobs[@]}"; do
        out=$(run_job "$files/f" "$count" "$job")
        read -r wall peak <<<"$out"
        echo "$fs $count $job $wall $peak" >>"$results"
        echo "  $fs $count $job run $rep: $wall s, $peak KiB" >&2
      done
    done
  done
  rm -rf "$files"
done

printf '\n%-6s %9s %-11s %9s %9s %9s\n' fs files job 'wall s' 'to bare' 'peak MiB'
for place in "${places[@]}"; do
  fs=$(df --output=fstype "$place" | tail -n 1)
  for count in "${counts[@]}"; do
    bare=$(awk -v f="$fs" -v c="$count" '$1 == f && $2 == c && $3 == "bare" { print $4 }' "$results" | median)
    for job in "${jobs[@]}"; do
      wall=$(awk -v f="$fs" -v c="$count" -v j="$job" '$1 == f && $2 == c && $3 == j { print $4 }' "$results" | median)
      peak=$(awk -v f="$fs" -v c="$count" -v j="$job" '$1 == f && $2 == c && $3 == j && $5 > m { m = $5 } END { print m }' "$results")
      printf '%-6s %9d %-11s %9.3f %8.2fx %9.1f\n' "$fs" "$count" "$job" "$wall" \
        "$(echo "$wall $bare" | awk '{ print $1 / $2 }')" "$(echo "$peak" | awk '{ print $1 / 1024 }')"
    done
  done
done
