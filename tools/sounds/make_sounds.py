#!/usr/bin/env python3
"""Synthesises the game's sound effects and background music (Python 3 standard library only).

Effects are written as 16-bit mono WAV; the music is written as WAV and encoded to Ogg Vorbis with sox,
so the shipped loop stays small. Every sound is built from a fixed recipe (and a fixed noise seed), so a
re-run gives the same sounds. Run from the repository root:

    python3 tools/sounds/make_sounds.py [--out assets/sounds]
"""
import argparse
import json
import math
import os
import random
import shutil
import struct
import subprocess
import tempfile
import wave

RATE = 22050


def note(name):
    """Frequency of a note such as 'A4' or 'C#5' (equal temperament, A4 = 440 Hz)."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semis -= 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2 ** ((semis + 12 * (octave - 4)) / 12)


def envelope(i, n, attack, release):
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    if i < a:
        return i / a
    if i > n - r:
        return max(0.0, (n - i) / r)
    return 1.0


def tone(freq, seconds, volume=0.5, attack=0.005, release=0.05, shape="sine", vibrato=0.0, slide=1.0):
    """One voice; 'slide' is the frequency ratio reached by the end (a glide)."""
    n = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq * (slide ** (i / max(1, n))) * (1 + vibrato * math.sin(2 * math.pi * 5.5 * t))
        phase += 2 * math.pi * f / RATE
        if shape == "sine":
            v = math.sin(phase)
        elif shape == "soft":  # sine with a little second and third harmonic: warm, like a mallet
            v = math.sin(phase) + 0.3 * math.sin(2 * phase) + 0.12 * math.sin(3 * phase)
            v /= 1.42
        elif shape == "square":
            v = 0.6 if math.sin(phase) >= 0 else -0.6
        elif shape == "triangle":
            v = 2 / math.pi * math.asin(math.sin(phase))
        else:
            raise ValueError(shape)
        out.append(v * volume * envelope(i, n, attack, release))
    return out


def pluck(freq, seconds, volume=0.5, decay=6.0, shape="soft"):
    """A plucked or struck note: quick attack, exponential decay."""
    n = int(seconds * RATE)
    body = tone(freq, seconds, 1.0, attack=0.003, release=0.02, shape=shape)
    return [body[i] * volume * math.exp(-decay * i / RATE) for i in range(n)]


def noise(seconds, volume, seed, decay=30.0):
    rnd = random.Random(seed)
    n = int(seconds * RATE)
    return [rnd.uniform(-1, 1) * volume * math.exp(-decay * i / RATE) for i in range(n)]


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix(*tracks):
    n = max(len(t) for t in tracks)
    out = [0.0] * n
    for t in tracks:
        for i, v in enumerate(t):
            out[i] += v
    return out


def place(track, clip, at):
    """Adds clip into track starting at 'at' seconds, growing the track as needed."""
    start = int(at * RATE)
    if len(track) < start + len(clip):
        track.extend([0.0] * (start + len(clip) - len(track)))
    for i, v in enumerate(clip):
        track[start + i] += v


def place_looped(track, clip, at):
    """Adds clip into a loop of fixed length: a tail past the end sounds again from the start."""
    start = int(at * RATE)
    for i, v in enumerate(clip):
        track[(start + i) % len(track)] += v


def sequence(notes, step, voice):
    track = []
    for k, name in enumerate(notes):
        if name:
            place(track, voice(note(name)), k * step)
    return track


def normalise(samples, peak=0.85):
    top = max(1e-9, max(abs(v) for v in samples))
    gain = peak / top if top > peak else 1.0
    return [v * gain for v in samples]


def write_wav(path, samples):
    samples = normalise(samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767)) for v in samples))


# --- the effects ---------------------------------------------------------------------------------------

def keyboard():
    """A short run of typewriter key clicks."""
    track = []
    for k, at in enumerate([0.0, 0.09, 0.16, 0.27, 0.34]):
        click = mix(noise(0.05, 0.6, seed=10 + k, decay=90.0), tone(1800 + 150 * k, 0.02, 0.25, release=0.015))
        place(track, click, at)
    return track


def click():
    """A soft, short tap: every button gives it when pressed."""
    return mix(noise(0.03, 0.2, seed=21, decay=160.0), pluck(1320, 0.07, 0.3, decay=55.0))


def question():
    """A soft rising two-note chime: a message has appeared."""
    return sequence(["E5", "B5"], 0.11, lambda f: pluck(f, 0.45, 0.5, decay=7.0))


def hiteck_center():
    """An electronic upward sweep with a bright arpeggio on top."""
    sweep = tone(330, 0.6, 0.25, attack=0.02, release=0.2, shape="triangle", slide=3.0)
    arp = sequence(["C5", "E5", "G5", "C6"], 0.08, lambda f: pluck(f, 0.3, 0.35, decay=9.0, shape="square"))
    return mix(sweep, arp)


def dna_device():
    """A bubbling, warbling machine sound."""
    track = []
    rnd = random.Random(7)
    for k in range(9):
        f = rnd.choice([392, 440, 523, 587, 659, 784])
        place(track, tone(f, 0.09, 0.35, attack=0.004, release=0.04, vibrato=0.04, slide=1.25), k * 0.065)
    return track


def loading():
    """A rising whoosh under a pentatonic run: the journey begins."""
    whoosh = [v * (i / (0.9 * RATE)) for i, v in enumerate(noise(0.9, 0.25, seed=3, decay=0.5))]
    run = sequence(["D4", "E4", "G4", "A4", "B4", "D5", "E5"], 0.1, lambda f: pluck(f, 0.35, 0.4, decay=6.0))
    return mix(whoosh, run)


def over():
    """Descending minor notes: the run is lost."""
    return sequence(["E4", "D4", "B3", "A3"], 0.22, lambda f: tone(f, 0.4, 0.4, release=0.2, shape="soft", vibrato=0.01))


def win():
    """A short major fanfare."""
    lead = sequence(["C5", "E5", "G5", None, "C6"], 0.12, lambda f: tone(f, 0.3, 0.4, release=0.1, shape="square"))
    chord = [v for v in mix(tone(note("C4"), 0.9, 0.2, release=0.4, shape="soft"),
                            tone(note("G4"), 0.9, 0.15, release=0.4, shape="soft"))]
    track = list(lead)
    place(track, chord, 0.48)
    return track


# --- the background music -------------------------------------------------------------------------------

def music():
    """A calm 32-bar loop in D major pentatonic: a plucked melody over soft pad chords and a light pulse.

    96 beats per minute, four beats a bar: 20 seconds a pass. The last bar leads back into the first, and
    the tails of the last notes are folded into the start, so it repeats without a seam."""
    beat = 60 / 96
    bars = 8
    length = bars * 4 * beat
    track = [0.0] * int(length * RATE)
    chords = [["D3", "A3", "F#4"], ["B2", "F#3", "D4"], ["G2", "D3", "B3"], ["A2", "E3", "C#4"]]
    for bar in range(bars):
        c = chords[bar % 4]
        pad = mix(*[tone(note(n), 4 * beat * 0.98, 0.09, attack=0.3, release=0.6, shape="soft") for n in c])
        place_looped(track, pad, bar * 4 * beat)
        for b in range(4):  # a quiet low pulse on each beat
            place_looped(track, pluck(note(c[0]), 0.4, 0.12, decay=8.0, shape="sine"), (bar * 4 + b) * beat)
    melody = [
        "F#5", None, "E5", "D5", "E5", None, "A4", None,
        "B4", None, "D5", "E5", "F#5", None, None, None,
        "A5", None, "F#5", "E5", "D5", None, "B4", None,
        "A4", None, "B4", "D5", "E5", None, None, None,
        "F#5", "A5", "B5", None, "A5", "F#5", "E5", None,
        "D5", None, "E5", "F#5", "E5", None, "B4", None,
        "A4", None, "D5", None, "E5", "D5", "B4", "A4",
        "D5", None, None, None, "A4", None, "B4", None,
    ]
    for k, name in enumerate(melody):
        if name:
            place_looped(track, pluck(note(name), 1.2, 0.28, decay=3.5), k * beat / 2)
    return track


EFFECTS = {
    "click": click,
    "keyboard": keyboard,
    "question": question,
    "hiteckCenter": hiteck_center,
    "DNADevice": dna_device,
    "loading": loading,
    "over": over,
    "win": win,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default="assets/sounds")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)

    for name, make in EFFECTS.items():
        write_wav(os.path.join(args.out, name + ".wav"), make())

    if not shutil.which("sox"):
        raise SystemExit("sox is needed to encode the music (apt-get install sox libsox-fmt-all)")
    with tempfile.TemporaryDirectory() as tmp:
        raw = os.path.join(tmp, "bgm.wav")
        write_wav(raw, music())
        subprocess.run(["sox", raw, "-C", "2", "--comment", "", os.path.join(args.out, "bgm.ogg")], check=True)

    manifest = {
        "music": "bgm.ogg",
        "soundIsOn": True,
        "effectIsOn": True,
        "sounds": [{"soundName": name, "file": name + ".wav"} for name in EFFECTS],
    }
    with open(os.path.join(args.out, "sounds.json"), "w", encoding="utf-8") as f:
        json.dump(manifest, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
