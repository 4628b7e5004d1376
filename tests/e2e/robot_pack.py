#!/usr/bin/env python3
"""Runs the level robot over main-line levels FROM..TO of the committed pack in a fresh home and fails
on its findings.

  robot_pack.py YELVO DATA_DIR FROM TO [--strict]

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


def main():
    args = [a for a in sys.argv[1:] if a != "--strict"]
    strict = "--strict" in sys.argv
    yelvo, data_dir, first, last = args[0], args[1], int(args[2]), int(args[3])
    with tempfile.TemporaryDirectory(prefix="yelvo-robot-") as home:
        env = dict(os.environ, YELVO_HOME=home, YELVO_DATA_DIR=data_dir)
        run = subprocess.run([yelvo, "--headless", "--pack-mode", "debug", "--robot", str(first), str(last)],
                             env=env, capture_output=True, text=True, timeout=900)
        summary = [l for l in run.stdout.splitlines() if l.startswith("yelvo: robot")]
        print("\n".join(summary) or run.stdout[-2000:] + run.stderr[-2000:])
        if run.returncode not in (0, 1) or not summary:
            print(f"the robot did not finish (exit status {run.returncode})")
            return 1
        expected = f"levels {first}..{last}: {last - first + 1} checked,"
        if expected not in summary[0] or "stalled" in summary[0] or "not finished" in summary[0]:
            print(f"expected '{expected}' without a stall")
            return 1
        report = os.path.join(home, "files/AutoPassLevel/stage.txt")
        text = open(report, encoding="utf-8").read() if os.path.exists(report) else ""
    if strict:
        if text:
            print(text)
        return run.returncode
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
