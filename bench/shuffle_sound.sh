#!/usr/bin/env bash
# The shuffle's sound as a player hears it. Each game given plays the shuffle of
# every level in its real window under a private X server, with SDL's disk audio
# driver writing what the mixer really sent to the device. Prints, level by
# level with the games side by side, the shuffle's peak, its clipped samples,
# its RMS and the RMS of its loudest 100 ms, and the tune as the game plays it
# after a solved picture, for comparison.
# Usage (from the build folder): bench/shuffle_sound.sh [GAME ...]
# (./zamianka when none is given; each GAME has the game's data beside it).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/.." && pwd)
# The build folder's bench/ holds a copy of this script; the e2e helpers are in the sources.
[ -f "$source_dir/tests/e2e/common.sh" ] || source_dir=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$here/../CMakeCache.txt")
games=("$@")
[ ${#games[@]} -gt 0 ] || games=(./zamianka)
for g in "${games[@]}"; do [ -x "$g" ] || { echo "shuffle_sound: $g is not a program" >&2; exit 2; }; done
first=$(cd "$(dirname "${games[0]}")" && pwd)/$(basename "${games[0]}")
source "$source_dir/tests/e2e/common.sh" "$first" "${TMPDIR:-/tmp}/zamianka-shuffle-sound"
export SDL_AUDIODRIVER=disk
robot=$source_dir/tests/e2e/robot.py

e2e_start_x
# Menu keys from the lit middle level (the first Down lights it) to each level.
menu_keys=("" "Down Down Down Down Down" "Down Up" "Down" "Down Down" "Down Down Down")
pictures=("" bajki/b1.jpg bajki/b1.jpg grafika/g1.jpg grafika/g1.jpg grafika/g1.jpg)

# One shuffle of level $1 by the game now set up, recorded into $2.
record_shuffle() {
  rm -f "$workdir/data.txt" "$workdir/board.txt" "$workdir/settings.txt"
  export SDL_DISKAUDIOFILE=$2
  xdotool mousemove 1000 750
  e2e_start_game
  e2e_wait_window
  e2e_wait_menu
  for k in ${menu_keys[$1]}; do e2e_key "$k"; done
  e2e_key Return
  /usr/bin/python3 "$robot" board "$workdir/${pictures[$1]}" --timeout 30 >/dev/null ||
    e2e_fail "level $1: the intro did not come"
  e2e_key Return
  sleep 0.5
  /usr/bin/python3 "$robot" still --timeout 30 >/dev/null || e2e_fail "level $1: the shuffle did not end"
  # A signal ends the game without a sound: a sound now would open the device
  # again, and the disk driver would start its file anew.
  kill -TERM "$game_pid"
  e2e_wait_exit 10
}

results=()
for g in "${games[@]}"; do
  game=$(cd "$(dirname "$g")" && pwd)/$(basename "$g")
  data_dir=$(dirname "$game")
  rm -rf "${workdir:?}"/grafika "$workdir"/bajki "$workdir"/muz
  e2e_prepare_data
  tag=$(echo "$g" | tr -c 'A-Za-z0-9\n' _)
  for level in 1 2 3 4 5; do
    record_shuffle "$level" "$workdir/$tag-$level.raw"
    results+=("$workdir/$tag-$level.raw")
  done
done

# The shuffle is the longest stretch of sound between silences of 200 ms; the
# menu's and the way out's sounds come before and after it.
/usr/bin/python3 - "${#games[@]}" "${games[@]}" "${results[@]}" <<'EOF'
import sys
import numpy as np

count = int(sys.argv[1])
games, files = sys.argv[2:2 + count], sys.argv[2 + count:]
rate = 44100

def db(x):
    return 20 * np.log10(max(x, 1e-9))

def figures(path):
    pcm = np.fromfile(path, dtype="<i2").reshape(-1, 2).astype(np.int32)
    loud = np.abs(pcm).max(axis=1) > 0
    quiet_run, start, bursts = 0, None, []
    for i, sounding in enumerate(loud):
        if sounding:
            if start is None:
                start = i
            quiet_run, end = 0, i
        elif start is not None:
            quiet_run += 1
            if quiet_run >= rate // 5:
                bursts.append((start, end + 1))
                start = None
    if start is not None:
        bursts.append((start, end + 1))
    a, b = max(bursts, key=lambda s: s[1] - s[0])
    x = pcm[a:b] / 32768.0
    clipped = int((np.abs(pcm[a:b]) >= 32767).sum())
    w = rate // 10
    power = np.convolve((x ** 2).mean(axis=1), np.ones(w) / w, mode="valid") if len(x) > w else [np.mean(x ** 2)]
    return (b - a) / rate, np.abs(x).max(), clipped, db(np.sqrt((x ** 2).mean())), db(np.sqrt(max(power)))

print("The shuffle as the mixer sent it to the device (SDL_AUDIODRIVER=disk), 1.0 = full scale:")
head = "level " + "".join(f"| {g[-34:]:<55}" for g in games)
print(head)
print("      " + "| length  peak (dBFS)      clipped  RMS    loudest 100 ms " * len(games))
for level in range(5):
    row = f"{level + 1:<6}"
    for n in range(len(games)):
        length, peak, clipped, rms, top = figures(files[n * 5 + level])
        row += f"| {length:5.2f} s {peak:5.3f} ({db(peak):5.1f}) {clipped:7d}  {rms:5.1f}  {top:5.1f}          "
    print(row)
EOF
echo "RMS over the whole shuffle and over its loudest 100 ms, in dBFS; clipped: samples at full scale, both channels."
if [ -x "$here/sound_bench" ]; then
  "$here/sound_bench" "$data_dir" | sed -n 's/^  as the game plays it/The tune as the game plays it/p'
fi
