#!/usr/bin/env bash
# Makes the alarm sound that the program embeds (res/alarm.wav): uncompressed PCM, mono, 22050
# samples per second, 16 bits, one second, the period that the alarm dialog plays in a loop: two
# short beeps and then silence, so the sound starts on a beep and ends in silence and its loop
# has no seam. Needs sox; the file is committed, so only a change of the sound runs this.
set -euo pipefail
out=${1:-$(dirname "$0")/../res/alarm.wav}
# -D: no dither, so the same command always gives the same bytes.
# A beep: 0.12 s of 988 Hz with 5 ms ramps (no clicks), then 0.08 s of silence; twice; then the
# second is filled with silence.
sox -D -n -r 22050 -c 1 -b 16 -e signed-integer "$out" \
  synth 0.12 sine 988 fade q 0.005 0.12 0.005 vol 0.7 \
  pad 0 0.08 repeat 1 pad 0 0.6
soxi "$out"
