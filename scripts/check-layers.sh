#!/usr/bin/env bash
# Fails when a folder of src/ includes a folder its row does not allow, when Qt,
# FFmpeg or OpenAL headers are included outside platform/ and app/, or when a
# folder of src/ has no row. Usage: scripts/check-layers.sh [SOURCE_ROOT]
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"

# The floors, ground first: each folder may include itself and the folders named.
declare -A allowed=(
    [base]=""
    [gfx]="base"
    [platform]="base gfx"
    [content]="base gfx platform"
    [render]="base gfx platform"
    [script]="base gfx platform content"
    [widgets]="base gfx platform content render"
    [object]="base gfx platform content render script"
    [types]="base gfx platform content render script object"
    [canvas]="base gfx platform content render script widgets object types"
    [puzzle]="base gfx platform content render script widgets object types"
    [arcade]="base gfx platform content render script widgets object types"
    [personalise]="base gfx platform content render script widgets object types"
    [flow]="base gfx platform content render script widgets object types canvas puzzle arcade personalise"
    [program]="base gfx platform content render script widgets object types canvas puzzle arcade personalise flow"
    [checker]="base gfx platform content render script widgets object types canvas puzzle arcade personalise flow"
    [replay]="base gfx platform content render script widgets object types canvas puzzle arcade personalise flow program checker"
    [app]="base gfx platform content render script widgets object types canvas puzzle arcade personalise flow program checker replay"
)
# The only folders that may talk to Qt, FFmpeg or OpenAL.
platform_folders=" platform app "
platform_headers='^[[:space:]]*#[[:space:]]*include[[:space:]]*<(Q[A-Za-z]|Qt[A-Za-z]*/|libav[a-z]*/|libsw[a-z]*/|AL/)'

report="$(mktemp)"
trap 'rm -f "$report"' EXIT

for dir in src/*/; do
    folder="$(basename "$dir")"
    if [ -z "${allowed[$folder]+set}" ]; then
        echo "src/$folder/: no row in the layer table of scripts/check-layers.sh" >>"$report"
        continue
    fi
    mapfile -d '' files < <(find "$dir" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
    [ ${#files[@]} -eq 0 ] && continue
    grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z_]+/' "${files[@]}" |
        awk -v folder="$folder" -v row=" $folder ${allowed[$folder]} " '{
            split($0, parts, ":")
            match($0, /"[a-z_]+\//)
            included = substr($0, RSTART + 1, RLENGTH - 2)
            if (index(row, " " included " ") == 0)
                print parts[1] ":" parts[2] ": " folder "/ may not include " included "/"
        }' >>"$report" || true
    if [[ "$platform_folders" != *" $folder "* ]]; then
        grep -HnE "$platform_headers" "${files[@]}" |
            awk -v folder="$folder" '{
                split($0, parts, ":")
                print parts[1] ":" parts[2] ": " folder "/ may not include Qt, FFmpeg or OpenAL headers (only platform/ and app/)"
            }' >>"$report" || true
    fi
done

faults=$(wc -l <"$report")
cat "$report"
if [ "$faults" -gt 0 ]; then
    echo "check-layers: $faults include(s) against the floors of src/" >&2
    exit 1
fi
