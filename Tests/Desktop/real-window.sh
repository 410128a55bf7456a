#!/usr/bin/env bash
# Plays a short game in a real window, with the mouse and the keyboard: from a first launch through the story and the
# map into level 1. Then it resizes, minimises, restores and closes the window, and looks at what was saved.
# Run it under xvfb-run, with the build folder as its argument.
set -euo pipefail
build=$1
data=$(mktemp -d)
game=
openbox >/dev/null 2>&1 &
manager=$!
trap 'kill $game $manager 2>/dev/null || true; rm -rf "$data"' EXIT

fail() { echo "$*" >&2; exit 1; }

# The game tells analytics of every screen and lesson, which shows how far it has got.
has_reported() { grep -qs "\"$1\"" "$data/analytics.jsonl"; }

# until_reported EVENT COMMAND...: repeats the command, as an impatient player would, until the event comes.
until_reported() {
    local event=$1 deadline=$((SECONDS + 90))
    shift
    until has_reported "$event"; do
        ((SECONDS < deadline)) || fail "The game never reported $event."
        "$@"
        sleep 0.3
    done
}

# Moves the mouse to a design point; the game is centred in the window at the window's height.
point_at() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --window "$window" $((WIDTH / 2 + ($1 - 320) * HEIGHT / 1136)) $((HEIGHT - $2 * HEIGHT / 1136))
}
click() { point_at "$1" "$2"; xdotool click 1; }
drag() { point_at "$1" "$2"; xdotool mousedown 1; point_at "$3" "$4"; xdotool mouseup 1; }

# Tries every swap around the middle of the board, where the first lesson has laid out a match.
try_swaps() {
    for step in "65 0" "-65 0" "0 65" "0 -65"; do
        read -r across up <<<"$step"
        for column in 2 3 4 5; do
            local x=$((60 + 65 * column)) y=498
            has_reported Tutorial:MatchCross:Complete || { drag $x $y $((x + across)) $((y + up)); sleep 0.3; }
        done
    done
}

pass_title_and_story() { click 320 227; click 557 1079; }  # Play, Skip
open_level_one() { click 320 240; click 320 290; }          # The daily reward, the level

until xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window; do sleep 0.1; done
SDL_AUDIODRIVER=dummy "$build/vantorel" --data-dir "$data" --language en &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Vantorel$')
eval "$(xdotool getwindowgeometry --shell "$window")"
((HEIGHT <= 768)) || fail "The window is $HEIGHT high on a screen of 768."

until_reported LevelScreen pass_title_and_story
until_reported PlayTapped open_level_one
until_reported World1 click 320 456

xdotool windowsize --sync "$window" 700 600
until_reported Tutorial:MatchCross:Complete try_swaps

until_reported Background xdotool windowminimize "$window"
xdotool windowactivate --sync "$window"
sleep 1
xdotool key alt+F4
wait $game || fail "Closing the window did not exit with 0."
game=

saved=$(printf 'get KeyOfHearts\nget KeyOfNotifVal\nget storydone\n' | "$build/vantorel-drive" --data-dir "$data" --no-java |
    grep -oE '"value":[^}]*' | cut -d: -f2 | xargs)
[[ $saved == "9 -1 true" ]] || fail "Hearts, reminders and story were saved as: $saved"
