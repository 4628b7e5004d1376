#!/usr/bin/env python3
"""Runs the level robot over main-line levels FROM..TO of the committed pack in a fresh home and fails
on its findings.

  robot_pack.py YELVO DATA_DIR FROM TO [--strict] [--sample]

With --sample only a fixed sample of FROM..TO is played: for each play type (gameplay_type of the
boards' gameplay rows, and boards without any), the first and the last level that has it, each run of
consecutive levels in one program. The sanitizer build plays that sample; the other builds play all.
With --strict every finding fails. Without it, unfinished-gameplay findings of moving (6), rotating
(10), combo-bar (3) and multi-board (cube 7, tile 8, fan 9) rows are tolerated, for trying data whose
plays the robot may not finish; every other finding (foreign letters, unfilled words, missing gameplay
rows, a level without rows), a stalled run or a level left unchecked fails in both forms.
"""
import csv
import glob
import os
import re
import subprocess
import sys
import tempfile

TOLERATED_TYPES = {"3", "6", "7", "8", "9", "10"}


def gameplay_types(data_dir):
    types = {}
    for path in glob.glob(os.path.join(data_dir, "Config/ConfigStageFolder/gameplay_[0-9]*_en.csv")):
        with open(path, newline="", encoding="utf-8") as f:
            rows = list(csv.reader(f))
        for row in rows[3:]:
            if len(row) > 1 and row[0].strip().isdigit():
                types[row[0].strip()] = row[1].strip()
    return types


def level_play_types(data_dir, types):
    """Level id -> the play types of its boards' gameplay rows ("none" for a board without)."""
    levels = {}
    for path in sorted(glob.glob(os.path.join(data_dir, "Config/ConfigStageFolder/stage_[0-9]*_en.csv"))):
        with open(path, newline="", encoding="utf-8") as f:
            rows = list(csv.reader(f))
        header = rows[1]
        for row in rows[3:]:
            cells = dict(zip(header, row))
            if cells.get("stage", "0").strip() in ("", "0") or not cells.get("level_id", "").strip().isdigit():
                continue
            ids = [g for g in re.split(r"[;|]", cells.get("gameplay_id", "")) if g.strip()]
            levels.setdefault(int(cells["level_id"]), set()).update(
                {types.get(g.strip(), "unknown") for g in ids} or {"none"})
    return levels


def sample_spans(data_dir, first, last):
    """The first and the last level of FROM..TO of each play type, as runs of consecutive levels."""
    by_type = {}
    for level, kinds in sorted(level_play_types(data_dir, gameplay_types(data_dir)).items()):
        if first <= level <= last:
            for kind in kinds:
                by_type.setdefault(kind, []).append(level)
    chosen = sorted({levels[0] for levels in by_type.values()} | {levels[-1] for levels in by_type.values()})
    spans = []
    for level in chosen:
        if spans and spans[-1][1] + 1 == level:
            spans[-1][1] = level
        else:
            spans.append([level, level])
    return spans


def play(yelvo, data_dir, first, last):
    """Runs the robot over first..last in a fresh home: (exit status, report text), or None when it did not finish."""
    with tempfile.TemporaryDirectory(prefix="yelvo-robot-") as home:
        env = dict(os.environ, YELVO_HOME=home, YELVO_DATA_DIR=data_dir, SDL_AUDIODRIVER="dummy", **sealed(data_dir))
        env.pop("DISPLAY", None)
        env.pop("WAYLAND_DISPLAY", None)
        run = subprocess.run([yelvo, "--headless", "--pack-mode", "debug", "--robot", str(first), str(last)],
                             env=env, capture_output=True, text=True, timeout=900)
        if "Net: refused " in run.stdout + run.stderr:
            print("the robot's game tried to reach an address it may not (a server it did not start)")
            return 1
        summary = [l for l in run.stdout.splitlines() if l.startswith("yelvo: robot")]
        print("\n".join(summary) or run.stdout[-2000:] + run.stderr[-2000:])
        if run.returncode not in (0, 1) or not summary:
            print(f"the robot did not finish (exit status {run.returncode})")
            return None
        expected = f"levels {first}..{last}: {last - first + 1} checked,"
        if expected not in summary[0] or "stalled" in summary[0] or "not finished" in summary[0]:
            print(f"expected '{expected}' without a stall")
            return None
        report = os.path.join(home, "files/AutoPassLevel/stage.txt")
        return run.returncode, open(report, encoding="utf-8").read() if os.path.exists(report) else ""


def sealed(data_dir):
    """The environment that keeps the robot's game off any server: every address setting on a closed
    loopback port, and the addresses they had refused (as the test programs' own main does)."""
    import json
    import re
    with open(os.path.join(data_dir, "settings.json"), encoding="utf-8") as f:
        settings = json.load(f)
    env, refused = {}, []

    def closed(url):
        m = re.match(r"^(?:[a-z]+://)?(?:([^@/]*)@)?([^/?#]*)(.*)$", url)
        user = m.group(1) + "@" if m.group(1) else ""
        if m.group(2) and m.group(2) not in refused:
            refused.append(m.group(2))
        return "http://" + user + "127.0.0.1:9" + m.group(3)

    for key, value in settings.items():
        if key.endswith("_url") and isinstance(value, str) and value:
            env["YELVO_" + re.sub(r"[^A-Z0-9]", "_", key.upper())] = closed(value)
    if "manifest_url_override" in settings:
        env["YELVO_MANIFEST_URL_OVERRIDE"] = closed(settings.get("manifest_url", "http://127.0.0.1:9"))
    env["YELVO_REFUSED_HOSTS"] = ",".join(refused)
    return env


def main():
    args = [a for a in sys.argv[1:] if a not in ("--strict", "--sample")]
    strict = "--strict" in sys.argv
    yelvo, data_dir, first, last = args[0], args[1], int(args[2]), int(args[3])
    spans = sample_spans(data_dir, first, last) if "--sample" in sys.argv else [[first, last]]
    if not spans:
        print(f"no level of {first}..{last} to sample")
        return 1
    status, text = 0, ""
    for span in spans:
        result = play(yelvo, data_dir, *span)
        if result is None:
            return 1
        status, text = max(status, result[0]), text + result[1]
    if strict:
        if text:
            print(text)
        return status
    types = gameplay_types(data_dir)
    bad = []
    for block in text.split("-" * 57 + "\n")[1:]:
        lines = block.splitlines()
        findings = lines[2:]
        if not findings:
            bad.append(f"{lines[1]}: the level has no rows")
        for line in findings:
            m = re.match(r"ErrorStageID:\d+   ErrorGamePlayID:(\d+)$", line)
            if m and types.get(m.group(1)) in TOLERATED_TYPES:
                continue
            bad.append(f"{lines[1]}: {line}")
    tolerated = text.count("ErrorLevelID:") - len({b.split(":")[1] for b in bad})
    print(f"{len(bad)} findings; {tolerated} levels with only moving, rotating or combo plays left unplayed")
    for b in bad:
        print(b)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
