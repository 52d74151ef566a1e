#!/bin/sh
# Benchmarks (not tests): the adder's evaluation and a whole click, then the
# start-up time and peak memory of Brivane against a trivial one-window Qt
# program, over alternating runs on a private Xvfb.
#   bench.sh [RUNS]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-15}
"$root/scripts/setup.sh"
"$root/scripts/build.sh" build
cmake --build "$root/build" --target bench bench_floor startup_probe

. "$root/scripts/xvfb.sh"
start_xvfb 1024x768x24
export QT_QPA_PLATFORM=xcb

results=$(mktemp)
i=0
while [ "$i" -lt "$runs" ]; do
    echo "brivane $("$root/build/bench/startup_probe" "$root/build/Brivane")" >>"$results"
    echo "floor $("$root/build/bench/startup_probe" "$root/build/bench/bench_floor")" >>"$results"
    i=$((i + 1))
done

awk '
    function median(a, n,   i, j, t) {
        for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j-1] > a[j]; j--) { t = a[j]; a[j] = a[j-1]; a[j-1] = t }
        return n % 2 ? a[(n+1)/2] : (a[n/2] + a[n/2+1]) / 2
    }
    { n[$1]++; ms[$1, n[$1]] = $2; kb[$1, n[$1]] = $3 }
    END {
        for (p in n) {
            for (i = 1; i <= n[p]; i++) { m[i] = ms[p, i]; k[i] = kb[p, i] }
            tm[p] = median(m, n[p]); rk[p] = median(k, n[p])
            printf "%-8s start to mapped window: median %6.1f ms   peak RSS: median %5.1f MB   (%d runs)\n", p, tm[p], rk[p] / 1024, n[p]
        }
        printf "ratio    Brivane / floor: %.2f x the time, %.2f x the memory\n", tm["brivane"] / tm["floor"], rk["brivane"] / rk["floor"]
    }' "$results"
rm -f "$results"
