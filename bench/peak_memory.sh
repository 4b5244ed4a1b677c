#!/bin/sh
# Peak memory of the desktop game once every language's text has been shown (every font
# loaded), beside a bare window of the same kind and size presented for as many frames: the
# game at 768x1425 on its start screen switches to the next of its eleven languages every
# 30 frames (--cycle-languages), round to English again. Both run under SDL's offscreen video
# driver in this same script; the figure is /usr/bin/time's "Maximum resident set size".
#   bench/peak_memory.sh [BUILD_DIR]      (default: build)
set -eu
build=${1:-build}
game="$build/buspier"
bare="$build/bench/bench_bare_window"
for p in "$game" "$bare"; do
    [ -x "$p" ] || { echo "peak_memory.sh: $p is not built" >&2; exit 2; }
done
command -v sqlite3 >/dev/null || { echo "peak_memory.sh: needs sqlite3" >&2; exit 2; }

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
size=768x1425
frames=350  # eleven switches 30 frames apart, the last back to English, shown 20 frames
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# A new player's start scene goes straight into the first level; a profile past it stays on
# the start screen. The first run makes the profile, then the stored level is moved on.
"$game" --data-dir "$data" --scene Start --frames 1 --fps 0 >/dev/null 2>&1
sqlite3 "$data/prefs.db" \
    "INSERT OR REPLACE INTO prefs (key, int_value, text_value) VALUES ('CurLevel', 5, NULL);"

peak() {  # the maximum resident set of the command, in kB
    /usr/bin/time -v "$@" 2>&1 >/dev/null | sed -n 's/.*Maximum resident set size (kbytes): //p'
}
game_kb=$(peak "$game" --data-dir "$data" --scene Start --window "$size" \
    --cycle-languages 30 --frames "$frames" --log "$data/log.txt")
switches=$(grep -c "main: language" "$data/log.txt" || true)
bare_kb=$(peak "$bare" --window "$size" --frames "$frames")

echo "bare window $size, $frames frames:  $((bare_kb / 1024)) MB ($bare_kb kB)"
echo "game $size, $switches language switches, $frames frames:  $((game_kb / 1024)) MB ($game_kb kB)"
echo "game above the bare window:  $(((game_kb - bare_kb) / 1024)) MB"
if [ "$switches" -lt 11 ]; then
    echo "peak_memory.sh: only $switches language switches were made" >&2
    exit 1
fi
if [ "$game_kb" -gt $((150 * 1024)) ]; then
    echo "peak_memory.sh: the game's peak is over 150 MB" >&2
    exit 1
fi
