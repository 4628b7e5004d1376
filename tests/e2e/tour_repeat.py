#!/usr/bin/env python3
"""Runs stops of the screen tour twice, each time as a fresh test process, and compares the pictures
byte for byte: with the tour's fixed clock, closed addresses and seeded random source a run repeats
exactly. The stops are the ones where the town's figures and animals, the camera and a drawn customer
show, first in their process as a single ctest runs them.

usage: tour_repeat.py E2E_TESTS_BINARY GTEST_FILTER
Exit 0 when both runs drew the same pictures, 1 on a difference or a failed run, 77 (skipped) when the
build draws no pictures (the sanitizer builds check the stops without drawing).
"""
import filecmp
import os
import subprocess
import sys
import tempfile


def run(binary, test_filter, folder):
    env = dict(os.environ, YELVO_TOUR_DIR=folder)
    env.pop("YELVO_TOUR_SMALL_DIR", None)
    done = subprocess.run([binary, "--gtest_filter=" + test_filter], env=env, stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT, text=True, errors="replace")
    if done.returncode != 0:
        sys.stdout.write(done.stdout[-20000:])
        print("tour_repeat: the run into %s failed (exit %d)" % (folder, done.returncode))
        return None
    return sorted(os.listdir(folder)) if os.path.isdir(folder) else []


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    binary, test_filter = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory(prefix="yelvo-tour-repeat-") as scratch:
        first, second = os.path.join(scratch, "first"), os.path.join(scratch, "second")
        a = run(binary, test_filter, first)
        b = run(binary, test_filter, second)
        if a is None or b is None:
            return 1
        if not a and not b:
            print("tour_repeat: no pictures drawn in this build; nothing to compare")
            return 77
        differ = [name for name in a if name not in b or not filecmp.cmp(os.path.join(first, name),
                                                                            os.path.join(second, name), shallow=False)]
        differ += [name for name in b if name not in a]
        for name in differ:
            print("tour_repeat: %s differs between the two runs" % name)
        print("tour_repeat: %d pictures, %d differ" % (len(a), len(differ)))
        return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
