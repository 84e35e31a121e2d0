#!/usr/bin/env bash
# Remakes every picture and sound of the demo title titles/zarnok from the
# recipes in this folder:
#   - zarnok-assets (built from this folder) draws the bitmaps, frames files
#     and region files, and synthesizes the music and effects as WAV;
#   - espeak-ng speaks the voice lines of voices.txt, sox mixes and trims them;
#   - FFmpeg encodes every sound as WMA (the title's ".wav" paths name them).
# It also writes Info/TimeToLoad.txt from the registry files and makes every
# text file of the title end its lines with CR LF.
# Usage: tools/zarnok-assets/make-assets.sh [BUILD_DIR]   (default: build)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
title="$root/titles/zarnok"
build="${1:-$root/build}"

need=()
for tool in espeak-ng sox ffmpeg; do command -v "$tool" >/dev/null || need+=("$tool"); done
if [ ${#need[@]} -gt 0 ]; then
    echo "make-assets: please install the Debian packages espeak-ng sox ffmpeg (missing: ${need[*]})" >&2
    exit 1
fi

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target zarnok-assets

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$build/tools/zarnok-assets/zarnok-assets" "$title" "$work"

# Content path "\Info\A\b" -> file in the title.
disk() { printf '%s/%s' "$title" "$(printf '%s' "$1" | sed 's|\\|/|g; s|^/||')"; }

encode() { # WAV -> WMA, mono 22 kHz, no metadata so that remakes are byte-identical
    mkdir -p "$(dirname "$2")"
    ffmpeg -nostdin -y -loglevel error -i "$1" -ac 1 -ar 22050 -c:a wmav2 -b:a "$3" \
        -map_metadata -1 -fflags +bitexact -flags:a +bitexact "$2"
}

speak() { # speaker words out.wav
    case "$1" in
        doctor) espeak-ng -v en-us+m3 -p 38 -s 140 -g 2 -w "$work/raw.wav" "$2" ;;
        rex)    espeak-ng -v en-us+m2 -p 82 -s 150 -w "$work/raw.wav" "$2" ;;
        trixie) espeak-ng -v en-us+f4 -p 78 -s 150 -w "$work/raw.wav" "$2" ;;
        *) echo "make-assets: unknown speaker $1" >&2; exit 1 ;;
    esac
    # Mono 22 kHz, leading silence cut, a little room at the end, loudness evened.
    sox -R "$work/raw.wav" -r 22050 -c 1 "$3" silence 1 0.02 0.5% pad 0 0.15 norm -1
}

trim() { printf '%s' "$1" | sed 's/^ *//; s/ *$//'; }

while IFS='|' read -r file speaker under words; do
    file="$(trim "$file")"
    case "$file" in ''|'#'*) continue ;; esac
    speaker="$(trim "$speaker")"
    under="$(trim "$under")"
    words="$(trim "$words")"
    speak "$speaker" "$words" "$work/voice.wav"
    if [ -n "$under" ]; then
        # The tune first, the words coming in over its end.
        sox -R "$work/voice.wav" "$work/late.wav" pad 0.35 0
        sox -R -m -v 0.5 "$work/$under.wav" -v 0.6 "$work/late.wav" "$work/voice.wav" norm -1
    fi
    encode "$work/voice.wav" "$(disk "$file.wma")" 32k
done < "$here/voices.txt"

for effect in pop sparkle ding; do
    encode "$work/$effect.wav" "$(disk "\\Info\\GlobalReferences\\Sounds\\$effect.wma")" 32k
done
encode "$work/chirp.wav" "$(disk "\\Info\\GlobalReferences\\Visitors\\ptero\\chirp.wma")" 32k
encode "$work/doodle.wav" "$(disk "\\Info\\doodle.wma")" 32k

# One percentage a progress tick: the start-up counts one tick, one per
# global sound, three more, one per global object, one more, one per hot spot.
count() { grep -c . "$1" || true; }
sounds=$(( $(count "$title/Info/globalsoundstates.txt") / 4 ))
objects=$(count "$title/Info/globalgameobjects.txt")
hotspots=$(count "$title/Info/globalHotspotobjects.txt")
ticks=$(( 1 + sounds + 3 + objects + 1 + hotspots ))
for i in $(seq 1 "$ticks"); do echo $(( (100 * i + ticks / 2) / ticks )); done > "$title/Info/TimeToLoad.txt"

# CR LF everywhere (the files in git are kept as they are, see .gitattributes).
find "$title" -name '*.txt' -print0 | while IFS= read -r -d '' f; do
    sed -i 's/\r$//; s/$/\r/' "$f"
done
echo "make-assets: done; $(du -sh "$title" | cut -f1) in $title"
