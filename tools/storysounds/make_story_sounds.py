#!/usr/bin/env python3
"""Writes the story dialog's sounds into data/Audio/Story/: "cound_plot_duihua", the soft two-note blip
played when a dialog line opens, and the chat's "sound_plot_Msg_kaiqi" (a rising three-note chime when
the phone opens and closes), "sound_plot_Msg_fasong" (a short high pop for each bubble) and the new-task
badge's "cound_plot_renwufabu_1" (a bright rising pair as it pops in) and "cound_plot_renwufabu_2" (a soft
falling pair as it leaves). 22.05 kHz
mono 16-bit PCM.

The output is committed; run this again only to change the sounds (then regenerate the asset table:
build/default/tools/reswrap/reswrap data).
"""
import math
import os
import struct
import wave

RATE = 22050


def blip(notes, seconds_each):
    frames = bytearray()
    for freq in notes:
        n = int(RATE * seconds_each)
        for i in range(n):
            t = i / RATE
            envelope = min(1.0, i / 60.0) * math.exp(-6.0 * t / seconds_each)
            sample = math.sin(2 * math.pi * freq * t) + 0.3 * math.sin(4 * math.pi * freq * t)
            frames += struct.pack("<h", int(7000 * envelope * sample))
    return bytes(frames)


def write_wav(out, frames):
    """One mono 16-bit file at RATE."""
    with wave.open(out, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
    print(out)


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out_dir = os.path.join(root, "data", "Audio", "Story")
    os.makedirs(out_dir, exist_ok=True)
    sounds = {
        "cound_plot_duihua": blip([660.0, 880.0], 0.07),
        "sound_plot_Msg_kaiqi": blip([523.0, 659.0, 784.0], 0.08),
        "sound_plot_Msg_fasong": blip([1175.0], 0.06),
        "cound_plot_renwufabu_1": blip([784.0, 1047.0], 0.09),
        "cound_plot_renwufabu_2": blip([880.0, 659.0], 0.08),
    }
    for name, frames in sounds.items():
        write_wav(os.path.join(out_dir, name + ".wav"), frames)


if __name__ == "__main__":
    main()
