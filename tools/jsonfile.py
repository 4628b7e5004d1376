"""Writes the JSON files of the art tools as the data pack keeps them: one-space indent, UTF-8 text as it
stands, a final line break."""
import json
import os


def write_json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, indent=1, ensure_ascii=False)
        f.write("\n")
