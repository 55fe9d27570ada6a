#!/usr/bin/env bash
# Times the command-line run on a folder of empty files beside a bare C loop of lstat plus
# renameat2 and beside Debian's perl rename, all doing the same job: each file f<i>.dat gets
# the counter appended in six digits, f<i><i>.dat. Reports the peak memory of each too.
#
# Usage: bench/rename_run.sh [COUNT]   (default 100000)
# Environment: BUILD=<folder with a release build of tolvira> (default build/release, built
# when missing), RUNS=<timed runs per job> (default 5), TMPDIR=<where the folder is made>
# (default /tmp).
set -euo pipefail

count=${1:-100000}
runs=${RUNS:-5}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build/release}

if [[ ! -x $build/tolvira ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTOLVIRA_BUILD_TESTS=OFF -DTOLVIRA_BUILD_BENCH=OFF >/dev/null
  cmake --build "$build" --target tolvira >/dev/null
fi
command -v rename >/dev/null || { echo "rename (Debian package rename) is missing" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/tolvira-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT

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

cat >"$work/make_files.sh" <<MAKE
#!/bin/sh
set -e
rm -rf "$work/files"
mkdir "$work/files"
cd "$work/files"
seq -f 'f%06g.dat' 1 $count | xargs touch
MAKE
chmod +x "$work/make_files.sh"

tolvira_job="$work/bin/tolvira '$work/files/*.dat'"
bare_job="$work/bare_rename '$work/files' $count"
perl_job="cd '$work/files' && printf '%s\n' f*.dat | rename -e 'our \$n; ++\$n; s/\.dat\$/sprintf(\"%06d.dat\", \$n)/e'"

# Each job once on a fresh folder: it must rename every file as the others do.
check() {
  "$work/make_files.sh"
  /usr/bin/time -f "%M" -o "$work/peak" sh -c "$2" >/dev/null
  local renamed
  renamed=$(find "$work/files" -name 'f????????????.dat' | wc -l)
  [[ $renamed -eq $count && -e $work/files/f000007000007.dat ]] ||
    { echo "$1 renamed $renamed of $count files" >&2; exit 1; }
  printf '%-8s peak memory %6d KiB\n' "$1" "$(cat "$work/peak")"
}
check tolvira "$tolvira_job"
check bare "$bare_job"
check rename "$perl_job"

if command -v hyperfine >/dev/null; then
  hyperfine --runs "$runs" --prepare "$work/make_files.sh" \
    -n tolvira "$tolvira_job" -n bare "$bare_job" -n rename "$perl_job"
else
  for job in tolvira bare rename; do
    var=${job}_job
    for _ in $(seq "$runs"); do
      "$work/make_files.sh"
      /usr/bin/time -f "$job %e s" sh -c "${!var}" >/dev/null
    done
  done
fi
