#!/usr/bin/env bash
# Prints the CPU used by a process over a period, in % of one core, from /proc.
# Usage: cpu_of.sh PID SECONDS
pid=$1 secs=$2
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
a=$(ticks "$pid"); sleep "$secs"; b=$(ticks "$pid")
awk -v a="$a" -v b="$b" -v hz="$hz" -v s="$secs" 'BEGIN { printf "%.2f\n", (b - a) * 100 / hz / s }'
