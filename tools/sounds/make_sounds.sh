#!/usr/bin/env bash
# Makes every sound of the game from scratch with Debian's espeak-ng and sox:
# the commander's radio lines, death cries, weapons, explosions, engine loops,
# birds, interface sounds and the three music tracks, all mono Ogg Vorbis, plus
# clips.json (name, file, length, kind, the caption of each voice line, and each
# file's header: rate, channels, frames and size in bytes).
#
#   tools/sounds/make_sounds.sh [OUTPUT_DIR]      (default: assets/sounds)
#
# The output is the same on every run (sox's random numbers are fixed with -R),
# so the committed files can be checked by running it again. At the end every
# file is measured with sox `stat` and a table is printed; a silent clip or one
# of implausible length fails the run.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="$(realpath -m "${1:-$here/../../assets/sounds}")"
for tool in sox soxi espeak-ng; do
  command -v "$tool" >/dev/null || { echo "make_sounds: $tool is missing (tools/install-deps.sh)" >&2; exit 1; }
done
W="$(mktemp -d)"
trap 'rm -rf "$W"' EXIT
mkdir -p "$out"
rm -f "$out"/*.ogg "$out/clips.json"
manifest="$W/manifest"
: >"$manifest"

SR=22050   # voices and effects
MR=32000   # music: whole samples per sixteenth note at the tempos below

s() { sox -R -V1 "$@"; }
# gen FILE SECONDS-of-synth-and-effects...: a new mono effect file from nothing.
gen() { local f="$1"; shift; s -n -r "$SR" -c 1 -b 16 "$W/$f.wav" "$@"; }
# mixat OUT FILE OFFSET [FILE OFFSET]...: mixes files, each started at its offset (seconds).
mixat() {
  local o="$1"; shift
  local args=() i=0
  while [ $# -gt 0 ]; do
    if [ "$2" = 0 ]; then cp "$W/$1.wav" "$W/_at$i.wav"; else s "$W/$1.wav" "$W/_at$i.wav" pad "$2"; fi
    args+=(-v 1 "$W/_at$i.wav")
    i=$((i + 1)); shift 2
  done
  if [ "$i" -eq 1 ]; then cp "$W/_at0.wav" "$W/$o.wav"; else s -m "${args[@]}" "$W/$o.wav"; fi
}
# cat_files OUT FILE...: plays files one after the other.
cat_files() { local o="$1"; shift; local a=(); for f in "$@"; do a+=("$W/$f.wav"); done; s "${a[@]}" "$W/$o.wav"; }
# loop_of IN OUT LENGTH CROSSFADE: a seamless loop of LENGTH s; IN must be LENGTH+CROSSFADE long.
loop_of() {
  local in="$W/$1.wav" o="$2" len="$3" xf="$4"
  s "$in" "$W/_lh.wav" trim 0 "$xf" fade t "$xf"
  s "$in" "$W/_lt.wav" trim "$len" "$xf" fade t 0 "$xf" "$xf"
  s -m -v 1 "$W/_lh.wav" -v 1 "$W/_lt.wav" "$W/_lx.wav"
  s "$in" "$W/_lb.wav" trim "$xf" "$(awk "BEGIN{print $len-$xf}")"
  s "$W/_lx.wav" "$W/_lb.wav" "$W/$o.wav"
}
# emit NAME KIND PEAK_DB QUALITY [CAPTION]: normalises $W/NAME.wav and writes NAME.ogg.
emit() {
  local name="$1" kind="$2" peak="$3" q="$4" caption="${5:-}"
  s "$W/$name.wav" -C "$q" "$out/$name.ogg" gain -n "$peak"
  printf '%s|%s|%s\n' "$name" "$kind" "$caption" >>"$manifest"
}

# ---------------------------------------------------------------- radio voice
# The commander speaks over a field radio: narrow band, a little overdriven,
# with a key click and a burst of static before and after, and faint static under.
gen click_on synth 0.008 square 1100 fade l 0 0.008 0.006 gain -4
gen click_off synth 0.006 square 800 fade l 0 0.006 0.005 gain -6
gen static_pre synth 0.13 whitenoise highpass 1200 lowpass 5200 gain -17 fade q 0.004 0.13 0.05
gen static_post synth 0.11 whitenoise highpass 1200 lowpass 5200 gain -17 fade q 0.02 0.11 0.03
voice() {  # voice NAME "caption" ["spoken text"]
  local name="$1" caption="$2" text="${3:-$2}"
  espeak-ng -v en-us+m3 -s 150 -p 32 -a 180 -w "$W/_raw.wav" "$text"
  s "$W/_raw.wav" -r "$SR" "$W/_body.wav" silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse \
    highpass 350 lowpass 3200 overdrive 10 8 highpass 420 lowpass 3400 gain -n -4 pad 0.04 0.06
  local len; len="$(soxi -D "$W/_body.wav")"
  gen _bed synth "$len" whitenoise bandpass 2500 2000h gain -34
  s -m -v 1 "$W/_body.wav" -v 1 "$W/_bed.wav" "$W/_voice.wav"
  cat_files "$name" click_on static_pre _voice static_post click_off
  emit "$name" voice -1 1 "$caption"
}

voice kill_them_all_1 "Kill them all!"
voice kill_them_all_2 "Take them all down, soldier!"
voice kill_them_all_3 "Leave no one standing!"
voice head_shot "Head shot!"
voice dont_waste_bullet_1 "Don't waste bullets!"
voice dont_waste_bullet_2 "Make every shot count!"
voice dont_waste_bullet_3 "You missed. Focus, soldier!"
voice mission_accomplished_1 "Mission accomplished!"
voice mission_accomplished_2 "Area secured. Good work, soldier!"
voice mission_failed_1 "Mission failed."
voice mission_failed_2 "We lost the post. Mission failed."
voice looser "You lose, soldier."
voice new_wave_1 "Here comes a new wave!"
voice new_wave_2 "More enemies incoming!"
voice new_wave_3 "Enemy reinforcements on the way!"
voice golden_shot_1 "Golden shot!"
voice golden_shot_2 "Last one. Make it count!"
voice request_air_support "Requesting air support!"
voice air_strike_on_the_way "Air strike on the way!"
voice under_heavy_fire "We are under heavy fire!"
voice you_are_spotted_1 "You have been spotted!"
voice you_are_spotted_2 "They see you. Stay sharp!"
voice spotted "Enemy has spotted you!"
voice reload_call "Reloading!"
voice mans_left_0 "All enemies down."
voice mans_left_1 "One enemy left."
voice mans_left_2 "Two enemies left."
voice mans_left_3 "Three enemies left."
voice mans_left_4 "Four enemies left."
voice mans_left_5 "Five enemies left."
voice open_fire "Open fire!"
voice shoot_for_head "Aim for the head!"
voice try_again "Try again, soldier."
voice try_some_other_time "Try some other time."
voice you_are_not_good "You are not good enough!"
voice you_are_not_for_job "You are not fit for this job!"
voice player_killed_1 "Soldier down!"
voice player_killed_2 "Man down! Man down!"

# ---------------------------------------------------------------- death cries
# Enemy soldiers, heard in the open: no radio, a falling pitch and some room.
cry() {  # cry NAME VARIANT PITCH TEXT BEND_CENTS
  espeak-ng -v "en-us+$2" -s 110 -p "$3" -a 200 -w "$W/_raw.wav" "$4"
  s "$W/_raw.wav" -r "$SR" "$W/_trim.wav" silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse
  s "$W/_trim.wav" "$W/$1.wav" bend 0.05,"$5",0.35 overdrive 6 lowpass 5000 pad 0 0.3 reverb 35 50 60 \
    gain -n -1 reverse fade q 0.15 reverse
  emit "$1" cry -1 1
}
cry enemy_die_1 m1 60 "Aaaargh" -500
cry enemy_die_2 m2 70 "Ugh, aah" -400
cry enemy_die_3 m4 55 "Noooo" -700
cry enemy_die_4 m6 65 "Aaah" -600
cry enemy_die_5 m7 45 "Oof, ugh" -300
cry enemy_die_6 m5 75 "Whoaa" -800

# ---------------------------------------------------------------- weapons
shot() {  # shot NAME CRACK BODY THUMP_FROM THUMP_TO LOWPASS ROOM TAIL
  gen _crack synth "$2" whitenoise highpass 900 fade l 0 "$2" "$2"
  gen _body synth "$3" brownnoise lowpass "$6" fade l 0.001 "$3" "$3"
  gen _thump synth 0.3 sine "$4"-"$5" fade l 0 0.3 0.28
  mixat _shot _crack 0 _body 0 _thump 0
  s "$W/_shot.wav" "$W/$1.wav" overdrive 12 6 pad 0 "$8" reverb "$7" 60 90 reverse fade q "$8" reverse
}
shot sniper_fire 0.05 0.9 120 38 1600 45 0.6
emit sniper_fire weapon -1 1
shot auto_fire 0.03 0.35 150 60 2400 25 0.2
emit auto_fire weapon -1 1
shot enemy_fire 0.025 0.3 130 55 1800 60 0.4
s "$W/enemy_fire.wav" "$W/_ef.wav" lowpass 1800
mv "$W/_ef.wav" "$W/enemy_fire.wav"
emit enemy_fire weapon -6 1

gen _thump synth 0.35 sine 90-35 fade l 0 0.35 0.3
gen _whoosh synth 1.6 pinknoise highpass 250 lowpass 3500 fade q 0.03 1.6 1.35 flanger 0 3 0 60 0.6
gen _hiss synth 1.2 sine 900-250 fade q 0.05 1.2 1 gain -18
mixat rocket_launch _thump 0 _whoosh 0.02 _hiss 0.05
emit rocket_launch weapon -1 1

# Bolt and magazine: small metal clicks and slides.
gen _clk1 synth 0.04 pluck 2600 fade l 0 0.04 0.035
gen _clk2 synth 0.05 pluck 1900 fade l 0 0.05 0.045
gen _slide synth 0.09 whitenoise bandpass 3000 1500h fade q 0.01 0.09 0.03 gain -16
mixat bolt_start _clk1 0 _slide 0.03 _clk2 0.13
emit bolt_start weapon -3 1
mixat bolt_end _slide 0 _clk2 0.08 _clk1 0.16
emit bolt_end weapon -3 1
gen _mag synth 0.12 pluck 700 fade l 0 0.12 0.1
mixat reload_start _clk2 0 _slide 0.05 _mag 0.18
emit reload_start weapon -3 1
mixat reload_end _mag 0 _clk1 0.2 _slide 0.25 _clk2 0.36
emit reload_end weapon -3 1

# Spent cases bouncing on the ground.
shell() {  # shell NAME F1 F2
  gen _p1 synth 0.25 pluck "$2" fade l 0 0.25 0.24
  gen _p2 synth 0.2 pluck "$3" fade l 0 0.2 0.19 gain -5
  gen _p3 synth 0.15 pluck "$2" fade l 0 0.15 0.14 gain -11
  mixat "$1" _p1 0 _p2 0.11 _p3 0.19
  emit "$1" shell -6 1
}
shell shell_drop_1 3300 3950
shell shell_drop_2 2900 3600
shell shell_drop_3 3700 3100

# Hits on vehicles and metal.
gen _ping synth 0.45 pluck 1750 fade l 0 0.45 0.44
gen _ping2 synth 0.45 pluck 2630 fade l 0 0.45 0.44 gain -4
gen _tick synth 0.02 whitenoise fade l 0 0.02 0.02
mixat hit_metal_1 _tick 0 _ping 0 _ping2 0.004
emit hit_metal_1 impact -3 1
gen _ric synth 0.35 sine 3400-1300 fade q 0 0.35 0.3 gain -6
mixat hit_metal_2 _tick 0 _ping2 0 _ric 0.01
emit hit_metal_2 impact -3 1

# ---------------------------------------------------------------- explosions
boom() {  # boom NAME LENGTH BOOM_FROM BOOM_TO LOWPASS ROOM
  gen _rumble synth "$2" brownnoise lowpass "$5" fade l 0.004 "$2" "$2"
  gen _boom synth 1.2 sine "$3"-"$4" fade l 0 1.2 1.1
  gen _crk synth 0.09 whitenoise fade l 0 0.09 0.09 gain -3
  gen _debris synth 1.4 whitenoise highpass 2000 synth 1.4 square amod 17 fade l 0.2 1.4 1.2 gain -22
  mixat _boomx _rumble 0 _boom 0 _crk 0 _debris 0.15
  s "$W/_boomx.wav" "$W/$1.wav" overdrive 18 4 pad 0 0.6 reverb "$6" 50 100 reverse fade q 0.6 reverse
}
boom explosion_1 2.4 70 25 900 50
emit explosion_1 explosion -1 1
boom explosion_2 2.0 90 30 1300 35
emit explosion_2 explosion -1 1
boom explosion_barrel 2.8 60 22 1100 60
gen _clang synth 0.8 pluck 310 fade l 0 0.8 0.78 gain -6
mixat _eb explosion_barrel 0 _clang 0.02
mv "$W/_eb.wav" "$W/explosion_barrel.wav"
emit explosion_barrel explosion -1 1

gen _jet synth 5.5 pinknoise highpass 300 lowpass 6000 fade q 1.8 5.5 2.5 flanger 0 4 -20 70 0.3
mixat air_strike _jet 0 explosion_1 2.4 explosion_2 2.9 explosion_1 3.5
emit air_strike explosion -1 1

# ---------------------------------------------------------------- engine loops
gen _heli synth 2.25 brownnoise lowpass 1400 synth 2.25 sine amod 12 0 gain -1
gen _heli_hum synth 2.25 sine 48 gain -8
gen _heli_whine synth 2.25 sine 1650 tremolo 6 30 gain -30
mixat _helix _heli 0 _heli_hum 0 _heli_whine 0
loop_of _helix helicopter_loop 2 0.25
emit helicopter_loop loop -2 1
gen _d1 synth 2.2 sawtooth 190 lowpass 2600 gain -6
gen _d2 synth 2.2 sawtooth 193 lowpass 2600 gain -6
gen _d3 synth 2.2 whitenoise highpass 3000 gain -26
mixat _dronex _d1 0 _d2 0 _d3 0
loop_of _dronex drone_loop 2 0.2
emit drone_loop loop -3 1
gen _c1 synth 2.3 sawtooth 42 lowpass 380 tremolo 9 40
gen _c2 synth 2.3 brownnoise lowpass 300 gain -4
mixat _carx _c1 0 _c2 0
loop_of _carx armoured_car_loop 2 0.3
emit armoured_car_loop loop -2 1

# ---------------------------------------------------------------- birds
gen _ch1 synth 0.07 sine 2400-4300 fade q 0.005 0.07 0.03
gen _ch2 synth 0.09 sine 2900-4800 fade q 0.005 0.09 0.04
mixat bird_cry_1 _ch1 0 _ch2 0.13 _ch1 0.24 _ch2 0.42
emit bird_cry_1 bird -2 1
gen bird_cry_2 synth 0.9 sawtooth 2700-1900 tremolo 27 60 lowpass 5000 fade q 0.05 0.9 0.4 overdrive 5 reverb 20
emit bird_cry_2 bird -2 1
gen _flap synth 0.09 brownnoise lowpass 900 fade q 0.02 0.09 0.05
mixat bird_strike _flap 0 _flap 0.13 _flap 0.26 bird_cry_2 0.2
emit bird_strike bird -1 1

# ---------------------------------------------------------------- interface
gen ui_click synth 0.03 sine 1750 fade l 0 0.03 0.027
emit ui_click ui -4 1
gen _b1 synth 0.08 triangle 660 fade q 0.003 0.08 0.03
gen _b2 synth 0.16 triangle 990 fade q 0.003 0.16 0.12
mixat ui_play _b1 0 _b2 0.07
emit ui_play ui -4 1
gen ui_popup synth 0.14 sine 320-950 fade q 0.005 0.14 0.06
emit ui_popup ui -5 1
gen _cn1 synth 0.08 square 988 lowpass 5000 fade q 0.002 0.08 0.01 gain -4
gen _cn2 synth 0.4 square 1319 lowpass 5000 fade l 0.002 0.4 0.38 gain -4
mixat coin _cn1 0 _cn2 0.075
emit coin ui -4 1
args=()
for i in 0 1 2 3 4 5 6; do args+=(coin "$(awk "BEGIN{print $i*0.085}")"); done
mixat coins_reward "${args[@]}"
emit coins_reward ui -3 1
gen _chm1 synth 0.7 sine 1047 fade l 0.005 0.7 0.65
gen _chm2 synth 0.7 sine 1319 fade l 0.005 0.7 0.65
gen _chm3 synth 0.7 sine 1568 fade l 0.005 0.7 0.65
mixat purchase coin 0 _chm1 0.12 _chm2 0.12 _chm3 0.12
emit purchase ui -3 1

# ---------------------------------------------------------------- golden bullet
s "$W/sniper_fire.wav" "$W/golden_fire.wav" pitch -400 pad 0 0.8 reverb 80 40 100 reverse fade q 0.8 reverse
emit golden_fire golden -1 1
gen _gw1 synth 3.2 pinknoise lowpass 900 highpass 80 fade q 0.6 3.2 1.6 flanger 2 6 -40 50 0.15
gen _gw2 synth 3.2 sine 110-45 fade q 0.4 3.2 1.8 gain -8
mixat golden_whoosh _gw1 0 _gw2 0
emit golden_whoosh golden -2 1
gen _gi1 synth 1.6 sine 65-28 fade l 0 1.6 1.5
gen _gi2 synth 1.2 pluck 880 fade l 0 1.2 1.1 gain -10
mixat _gix _gi1 0 _crk 0 _rumble 0 _gi2 0.01
s "$W/_gix.wav" "$W/golden_impact.wav" overdrive 10 pad 0 1 reverb 90 40 100 reverse fade q 1 reverse
emit golden_impact golden -1 1

# A distant fight: bursts far away, heard between lines.
s "$W/enemy_fire.wav" "$W/_far.wav" lowpass 900 gain -8
args=()
for t in 0.3 0.42 0.54 1.9 2.05 3.6 3.7 3.8 3.9 5.1; do args+=(_far "$t"); done
mixat _amb "${args[@]}" explosion_2 4.4
s "$W/_amb.wav" "$W/military_ambience.wav" lowpass 1500 fade q 0.3 0 0.8
emit military_ambience ambience -4 1

# ---------------------------------------------------------------- music
# A tiny step sequencer: each part is a row of fixed-length steps made by
# concatenation, so every track is exactly its bar count long and loops clean.
freq() {  # note name (C2, F#3, Bb4) -> Hz
  awk -v n="$1" 'BEGIN{
    split("C C# D D# E F F# G G# A A# B", names, " ");
    letter = substr(n, 1, length(n) - 1); oct = substr(n, length(n));
    sub("Db","C#",letter); sub("Eb","D#",letter); sub("Gb","F#",letter); sub("Ab","G#",letter); sub("Bb","A#",letter);
    for (i = 1; i <= 12; i++) if (names[i] == letter) idx = i - 1;
    printf "%.3f", 440 * 2 ^ ((oct * 12 + idx + 12 - 69) / 12) }'
}
mgen() { local f="$1"; shift; s -n -r "$MR" -c 1 -b 16 "$W/$f.wav" "$@"; }
# fit FILE SAMPLES: cuts or pads a sound to exactly one step.
fit() { s "$W/$1.wav" "$W/_fit.wav" pad 0 4 trim 0 "$2s"; mv "$W/_fit.wav" "$W/$1.wav"; }
# track OUT STEP_SAMPLES PATTERN...: one word per step, "." a rest, else an instrument file.
track() {
  local o="$1" n="$2"; shift 2
  [ -f "$W/rest_$n.wav" ] || { mgen "rest_$n" trim 0 "${n}s"; }
  local files=()
  for w in "$@"; do
    if [ "$w" = "." ]; then files+=("rest_$n"); else files+=("$w"); fi
  done
  cat_files "$o" "${files[@]}"
}
drums() {  # drums PREFIX STEP_SAMPLES: kick, snare, hat and a tom, cut to one step
  mgen "$1k" synth 0.3 sine 130-42 fade l 0 0.3 0.27 gain -1
  mgen _sn1 synth 0.2 whitenoise bandpass 1900 1200h fade l 0 0.2 0.19
  mgen _sn2 synth 0.12 sine 185 fade l 0 0.12 0.11 gain -4
  s -m -v 1 "$W/_sn1.wav" -v 1 "$W/_sn2.wav" "$W/$1s.wav"
  mgen "$1h" synth 0.05 whitenoise highpass 7000 fade l 0 0.05 0.048 gain -9
  mgen "$1t" synth 0.3 sine 160-90 fade l 0 0.3 0.28 gain -3
  for d in k s h t; do fit "$1$d" "$2"; done
}
# inst PREFIX KIND NOTE SAMPLES: a pitched note file named PREFIX_NOTE, cut to its step.
inst() {
  local name="$1_$3" f; f="$(freq "$3")"
  [ -f "$W/$name.wav" ] && return 0
  local len; len="$(awk "BEGIN{print $4/$MR}")"
  case "$2" in
    bass) mgen _i1 synth "$len" sawtooth "$f" lowpass 700 fade l 0.004 "$len" "$len"
          mgen _i2 synth "$len" sine "$f" fade l 0.004 "$len" "$len"
          s -m -v 0.7 "$W/_i1.wav" -v 1 "$W/_i2.wav" "$W/$name.wav" ;;
    pluck) mgen "$name" synth "$len" pluck "$f" fade l 0 "$len" "$len" ;;
    lead) mgen "$name" synth "$len" triangle "$f" lowpass 3000 tremolo 5 15 fade q 0.02 "$len" 0.1 ;;
  esac
  fit "$name" "$4"
}
# pad PREFIX SAMPLES NOTE...: a soft chord lasting one bar.
pad() {
  local o="$1" n="$2"; shift 2
  local len; len="$(awk "BEGIN{print $n/$MR}")"
  local args=() i=0
  for note in "$@"; do
    mgen "_pd$i" synth "$len" triangle "$(freq "$note")" lowpass 1800
    args+=(-v 0.6 "$W/_pd$i.wav"); i=$((i + 1))
  done
  s -m "${args[@]}" "$W/$o.wav" chorus 0.6 0.9 50 0.4 0.25 2 -t reverb 40 fade q 0.25 "$len" 0.35
  fit "$o" "$n"
}
# music NAME: mixes the part files listed in $parts ("file volume" pairs).
music() {
  local name="$1"; shift
  local args=()
  while [ $# -gt 0 ]; do args+=(-v "$2" "$W/$1.wav"); shift 2; done
  s -m "${args[@]}" "$W/$name.wav" gain -n -1
  emit "$name" music -1 2
}
rep() { local n="$1"; shift; for ((r = 0; r < n; r++)); do printf '%s ' "$@"; done; }

# Level music before the fight: 96 bpm, A minor, sparse and watchful (16 bars, 40 s).
S1=5000; B1=$((S1 * 16))
drums a "$S1"
for n in A1 F1 C2 G1 E1; do inst b1 bass "$n" $((S1 * 2)); done
pad p1_am "$B1" A3 C4 E4; pad p1_f "$B1" F3 A3 C4; pad p1_c "$B1" C4 E4 G4; pad p1_g "$B1" G3 B3 D4
bar_k="ak . . . . . . . ak . . . . . . ."
bar_h=". . ah . . . ah . . . ah . . . ah ."
bar_s=". . . . . . . . . . . . as . . ."
track m1_kick "$S1" $(rep 16 $bar_k)
track m1_hat "$S1" $(rep 8 $bar_h) $(rep 8 $bar_h)
track m1_snare "$S1" $(rep 8 $(rep 16 .) $bar_s)
track m1_bass $((S1 * 2)) $(rep 4 b1_A1 . b1_A1 . . b1_A1 . . b1_F1 . b1_F1 . . b1_F1 . . \
  b1_C2 . b1_C2 . . b1_C2 . . b1_G1 . b1_G1 . . b1_E1 . b1_G1)
track m1_pads "$B1" $(rep 4 p1_am p1_f p1_c p1_g)
music music_level_1 m1_kick 0.9 m1_hat 0.5 m1_snare 0.6 m1_bass 0.8 m1_pads 0.7

# Level music once the fight starts: 120 bpm, D minor, driving (24 bars, 48 s).
S2=4000; B2=$((S2 * 16))
drums c "$S2"
for n in D2 D3 Bb1 Bb2 F2 F3 C2 C3; do inst b2 bass "$n" $((S2 * 2)); done
for n in D4 F4 A4 Bb4 D5 C5 E4 G4; do inst a2 pluck "$n" "$S2"; done
pad p2_dm "$B2" D4 F4 A4; pad p2_bb "$B2" Bb3 D4 F4; pad p2_f "$B2" F3 A3 C4; pad p2_c "$B2" C4 E4 G4
bar_k="ck . . . ck . . . ck . ck . ck . . ."
bar_s=". . . . cs . . . . . . . cs . . cs"
bar_h="ch . ch . ch . ch ch ch . ch . ch . ch ch"
bar_t=". . . . . . . . . . . . ct . ct ct"
track m2_kick "$S2" $(rep 24 $bar_k)
track m2_snare "$S2" $(rep 24 $bar_s)
track m2_hat "$S2" $(rep 24 $bar_h)
track m2_tom "$S2" $(rep 6 $(rep 48 .) $bar_t)
track m2_bass $((S2 * 2)) $(rep 6 b2_D2 b2_D2 b2_D3 b2_D2 . b2_D2 b2_D3 b2_D2 b2_Bb1 b2_Bb1 b2_Bb2 b2_Bb1 . b2_Bb1 b2_Bb2 b2_Bb1 \
  b2_F2 b2_F2 b2_F3 b2_F2 . b2_F2 b2_F3 b2_F2 b2_C2 b2_C2 b2_C3 b2_C2 . b2_C2 b2_C3 b2_C2)
track m2_arp "$S2" $(rep 8 $(rep 16 .)) $(rep 3 a2_D4 a2_F4 a2_A4 a2_D5 a2_A4 a2_F4 a2_D4 a2_F4 a2_A4 a2_D5 a2_A4 a2_F4 a2_D4 a2_F4 a2_A4 a2_F4 \
  a2_Bb4 a2_D4 a2_F4 a2_Bb4 a2_D5 a2_Bb4 a2_F4 a2_D4 a2_Bb4 a2_D4 a2_F4 a2_Bb4 a2_D5 a2_Bb4 a2_F4 a2_D4 \
  a2_F4 a2_A4 a2_C5 a2_A4 a2_F4 a2_A4 a2_C5 a2_A4 a2_F4 a2_A4 a2_C5 a2_A4 a2_F4 a2_A4 a2_C5 a2_A4 \
  a2_E4 a2_G4 a2_C5 a2_G4 a2_E4 a2_G4 a2_C5 a2_G4 a2_E4 a2_G4 a2_C5 a2_G4 a2_E4 a2_G4 a2_C5 a2_G4) $(rep 4 $(rep 16 .))
track m2_pads "$B2" $(rep 6 p2_dm p2_bb p2_f p2_c)
music music_level_2 m2_kick 1 m2_snare 0.7 m2_hat 0.45 m2_tom 0.6 m2_bass 0.85 m2_arp 0.35 m2_pads 0.5

# Menu music: 100 bpm, C minor, a slow march with a horn-like tune (16 bars, 38.4 s).
S3=4800; B3=$((S3 * 16))
drums e "$S3"
for n in C2 Ab1 Eb2 Bb1 G1; do inst b3 bass "$n" $((S3 * 4)); done
for n in C4 Eb4 G4 F4 D4 Bb3 Ab4 G3; do inst l3 lead "$n" $((S3 * 4)); done
pad p3_cm "$B3" C4 Eb4 G4; pad p3_ab "$B3" Ab3 C4 Eb4; pad p3_eb "$B3" Eb4 G4 Bb4; pad p3_bb "$B3" Bb3 D4 F4
bar_k="ek . . . . . . . ek . . . . . . ."
bar_s=". . . . es . . es . . . . es . es es"
track m3_kick "$S3" $(rep 16 $bar_k)
track m3_snare "$S3" $(rep 16 $bar_s)
track m3_bass $((S3 * 4)) $(rep 4 b3_C2 b3_C2 b3_G1 b3_C2 b3_Ab1 b3_Ab1 b3_Eb2 b3_Ab1 b3_Eb2 b3_Eb2 b3_Bb1 b3_Eb2 b3_Bb1 b3_Bb1 b3_G1 b3_Bb1)
track m3_lead $((S3 * 4)) $(rep 16 .) l3_C4 l3_Eb4 l3_G4 l3_G4 l3_Ab4 l3_G4 l3_F4 l3_Eb4 l3_G4 l3_F4 l3_Eb4 l3_D4 l3_Bb3 l3_D4 l3_F4 . \
  l3_C4 l3_Eb4 l3_G4 l3_Ab4 l3_G4 l3_F4 l3_Eb4 l3_C4 l3_Eb4 l3_D4 l3_Bb3 l3_G3 l3_C4 . . . $(rep 16 .)
track m3_pads "$B3" $(rep 4 p3_cm p3_ab p3_eb p3_bb)
music music_menu m3_kick 0.8 m3_snare 0.5 m3_bass 0.8 m3_lead 0.45 m3_pads 0.75

# ---------------------------------------------------------------- list and checks
json_str() { local v="${1//\\/\\\\}"; v="${v//\"/\\\"}"; printf '"%s"' "$v"; }
{
  echo '{'
  echo '  "clips": ['
  first=1
  while IFS='|' read -r name kind caption; do
    len="$(soxi -D "$out/$name.ogg")"
    [ $first -eq 1 ] || echo ','
    first=0
    printf '    {"name": %s, "file": %s, "kind": %s, "length": %.4f' \
      "$(json_str "$name")" "$(json_str "$name.ogg")" "$(json_str "$kind")" "$len"
    [ "$kind" != voice ] || printf ', "caption": %s' "$(json_str "$caption")"
    # The header, so the game makes each clip without opening its file.
    printf ', "rate": %d, "channels": %d, "frames": %d, "bytes": %d}' \
      "$(soxi -r "$out/$name.ogg")" "$(soxi -c "$out/$name.ogg")" "$(soxi -s "$out/$name.ogg")" \
      "$(stat -c %s "$out/$name.ogg")"
  done <"$manifest"
  echo
  echo '  ]'
  echo '}'
} >"$out/clips.json"

printf '%-24s %-10s %8s %8s %8s\n' clip kind seconds peak rms
bad=0
while IFS='|' read -r name kind caption; do
  st="$(sox "$out/$name.ogg" -n stat 2>&1)"
  len="$(awk '/^Length/ {print $3}' <<<"$st")"
  peak="$(awk '/^Maximum amplitude/ {print $3}' <<<"$st")"
  rms="$(awk '/^RMS +amplitude/ {print $3}' <<<"$st")"
  printf '%-24s %-10s %8.3f %8.3f %8.4f\n' "$name" "$kind" "$len" "$peak" "$rms"
  if ! awk -v l="$len" -v r="$rms" -v k="$kind" 'BEGIN{
      min = 0.02; max = (k == "music") ? 60.5 : 8;
      exit !(r > 0.005 && l >= min && l <= max && (k != "music" || l >= 30)) }'; then
    echo "make_sounds: $name looks wrong (length $len s, rms $rms)" >&2
    bad=1
  fi
done <"$manifest"
total="$(du -cb "$out"/*.ogg | tail -1 | cut -f1)"
echo "$(wc -l <"$manifest") clips, $((total / 1024)) KiB"
[ "$total" -lt $((15 * 1024 * 1024)) ] || { echo "make_sounds: the set is over 15 MB" >&2; bad=1; }
exit "$bad"
