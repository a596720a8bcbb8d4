#!/usr/bin/env python3
"""Synthesizes the game's shared one-shot sounds as 16-bit mono PCM WAV files.

    python3 tools/sounds/make_sounds.py [output folder]

The default folder is assets/Resources/Sounds of this repository. The output is the
same on every run: noise comes from a seeded xorshift generator, not from the
system's random source. Only the standard library is used.
"""

import math
import os
import struct
import sys
import wave

RATE = 22050
PEAK = 0.9  # loudest sample after normalising, as a fraction of full scale


class Noise:
    """White noise in -1..1 from a 32-bit xorshift generator."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF or 1

    def next(self):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x / 2147483648.0 - 1.0


def samples(seconds):
    return int(round(seconds * RATE))


def low_pass(signal, cutoff):
    """One-pole low-pass filter at `cutoff` Hz."""
    a = 1.0 - math.exp(-2.0 * math.pi * cutoff / RATE)
    out, y = [], 0.0
    for x in signal:
        y += a * (x - y)
        out.append(y)
    return out


def high_pass(signal, cutoff):
    low = low_pass(signal, cutoff)
    return [x - l for x, l in zip(signal, low)]


def decay(n, tau, attack=0.0):
    """An envelope: a linear rise over `attack` seconds, then exp(-t / tau)."""
    rise = max(1, samples(attack))
    env = []
    for i in range(n):
        t = i / RATE
        level = math.exp(-t / tau)
        if i < rise:
            level *= i / rise
        env.append(level)
    return env


def tone(n, start_hz, end_hz=None, phase=0.0):
    """A sine whose pitch glides exponentially from start_hz to end_hz."""
    end_hz = end_hz or start_hz
    out = []
    for i in range(n):
        f = start_hz * (end_hz / start_hz) ** (i / max(1, n - 1))
        phase += 2.0 * math.pi * f / RATE
        out.append(math.sin(phase))
    return out


def mix(*parts):
    n = max(len(p) for p, _ in parts)
    out = [0.0] * n
    for part, gain in parts:
        for i, x in enumerate(part):
            out[i] += gain * x
    return out


def times(a, b):
    return [x * y for x, y in zip(a, b)]


def delayed(signal, seconds, n):
    shift = samples(seconds)
    return ([0.0] * shift + signal)[:n]


def shot(n, seed, tau, brightness, thump_hz, thump_tau, thump_gain):
    """A gunshot: a bright noise crack over a falling low thump."""
    noise = Noise(seed)
    crack = low_pass([noise.next() for _ in range(n)], brightness)
    body = times(tone(n, thump_hz, thump_hz * 0.5), decay(n, thump_tau))
    return mix((times(crack, decay(n, tau, 0.001)), 1.0), (body, thump_gain))


def click():
    n = samples(0.04)
    noise = Noise(11)
    burst = times(high_pass([noise.next() for _ in range(n)], 1500.0), decay(n, 0.004))
    tick = times(tone(n, 2400.0, 1800.0), decay(n, 0.008, 0.0005))
    return mix((burst, 0.5), (tick, 1.0))


def fire():
    n = samples(0.35)
    return shot(n, 23, 0.05, 5000.0, 110.0, 0.06, 0.8)


def final_shoot():
    n = samples(0.7)
    first = shot(n, 37, 0.09, 3500.0, 70.0, 0.12, 1.2)
    # A late echo gives the finishing shot its weight.
    return mix((first, 1.0), (delayed(low_pass(first, 1200.0), 0.12, n), 0.35))


def coin():
    n = samples(0.3)
    second = samples(0.07)
    low = times(mix((tone(n, 1318.5), 1.0), (tone(n, 2637.0), 0.25)), decay(n, 0.05, 0.002))
    high = times(mix((tone(n - second, 1760.0), 1.0), (tone(n - second, 3520.0), 0.25)),
                 decay(n - second, 0.09, 0.002))
    return mix((low, 0.7), ([0.0] * second + high, 1.0))


def reward_shoot():
    n = samples(0.5)
    bang = shot(n, 53, 0.06, 4500.0, 100.0, 0.07, 0.8)
    sparkle = times(tone(n, 880.0, 1760.0), decay(n, 0.15, 0.03))
    return mix((bang, 1.0), (delayed(sparkle, 0.04, n), 0.45))


def pistol_shoot():
    n = samples(0.22)
    return shot(n, 71, 0.03, 7000.0, 160.0, 0.04, 0.6)


def player_hit():
    n = samples(0.3)
    noise = Noise(89)
    thud = times(tone(n, 120.0, 45.0), decay(n, 0.07, 0.002))
    grit = times(low_pass([noise.next() for _ in range(n)], 600.0), decay(n, 0.03, 0.001))
    return mix((thud, 1.0), (grit, 1.5))


def death():
    """A short falling grunt, then the dull thud of a body hitting the ground."""
    n = samples(0.6)
    noise = Noise(97)
    grunt_n = samples(0.25)
    voice = mix((tone(grunt_n, 210.0, 95.0), 1.0), (tone(grunt_n, 420.0, 190.0), 0.35))
    breath = low_pass([noise.next() for _ in range(grunt_n)], 900.0)
    grunt = times(mix((voice, 1.0), (breath, 0.6)), decay(grunt_n, 0.09, 0.01))
    fall = times(tone(n, 90.0, 40.0), decay(n, 0.06, 0.002))
    dust = times(low_pass([noise.next() for _ in range(n)], 400.0), decay(n, 0.04, 0.001))
    body = mix((fall, 1.0), (dust, 1.2))
    return mix((grunt, 0.8), (delayed(body, 0.22, n), 1.0))


def progress_sample():
    """The short rising blip of the coin counter ticking up."""
    n = samples(0.12)
    return times(mix((tone(n, 990.0, 1480.0), 1.0), (tone(n, 1980.0, 2960.0), 0.2)), decay(n, 0.04, 0.002))


def fail():
    """The dull click of a dry trigger: a short muffled knock, no shot."""
    n = samples(0.09)
    noise = Noise(103)
    knock = times(low_pass([noise.next() for _ in range(n)], 1100.0), decay(n, 0.008, 0.0005))
    body = times(tone(n, 260.0, 180.0), decay(n, 0.015, 0.0005))
    return mix((knock, 1.0), (body, 0.6))


def finish(signal):
    """Normalises to PEAK and fades the last 5 ms out, so no clip ends in a step."""
    loudest = max(abs(x) for x in signal) or 1.0
    fade = samples(0.005)
    out = []
    for i, x in enumerate(signal):
        left = len(signal) - 1 - i
        level = min(1.0, left / fade) if left < fade else 1.0
        out.append(int(round(x / loudest * PEAK * level * 32767)))
    return out


def write(path, signal):
    data = b"".join(struct.pack("<h", max(-32768, min(32767, s))) for s in finish(signal))
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(data)


SOUNDS = {
    "Click": click,
    "Fire": fire,
    "FinalShoot": final_shoot,
    "Coin": coin,
    "RewardShoot": reward_shoot,
    "PistolShoot": pistol_shoot,
    "PlayerHit": player_hit,
    "progress_sample": progress_sample,
    "Death": death,
    "Fail": fail,
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.join(here, "..", "..", "assets", "Resources", "Sounds")
    folder = os.path.normpath(sys.argv[1] if len(sys.argv) > 1 else default)
    os.makedirs(folder, exist_ok=True)
    for name, make in SOUNDS.items():
        path = os.path.join(folder, name + ".wav")
        write(path, make())
        print(f"{path}: {os.path.getsize(path)} bytes")


if __name__ == "__main__":
    main()
