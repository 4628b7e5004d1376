#!/usr/bin/python3
"""Writes a prepared home (a JSON object of preference keys and texts, such as
tests/e2e/town_build_home.json) into a game home's preference store, so the window opens on it:

  tools/townart/write_home.py tests/e2e/town_build_home.json /tmp/yelvo-build [--build-left 1200]
  YELVO_HOME=/tmp/yelvo-build build/default/yelvo

--build-left moves the end of every timed build in the home (slot records with BuildStatus 1) to that
many seconds from now. Run it while the game is closed.
"""
import argparse
import json
import os
import sqlite3
import time


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("home_json")
    ap.add_argument("home_dir")
    ap.add_argument("--build-left", type=int, default=None)
    args = ap.parse_args()
    with open(args.home_json, encoding="utf-8") as f:
        prefs = json.load(f)
    if args.build_left is not None:
        for key, text in prefs.items():
            if key.startswith("town_slot_key_"):
                slot = json.loads(text)
                if slot.get("BuildStatus") == 1:
                    slot["CompleteTimestamp"] = int(time.time()) + args.build_left
                    prefs[key] = json.dumps(slot, separators=(",", ":"))
    os.makedirs(args.home_dir, exist_ok=True)
    db = sqlite3.connect(os.path.join(args.home_dir, "prefs.sqlite"))
    db.execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)")
    for key, text in prefs.items():
        db.execute("INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?, 0, ?)", (key, text))
    db.commit()
    db.close()


if __name__ == "__main__":
    main()
