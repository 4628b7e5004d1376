"""Writes the game's {"list": [...]} tables (texts, constants) one row per line, as the data pack keeps them."""
import json


def write_list_table(path, rows):
    """Writes `rows` to `path`. No-break spaces stay written as escapes, as the texts keep them, so they show in
    a diff and a re-run of a tool leaves the file as it was."""
    lines = (json.dumps(r, ensure_ascii=False).replace("\u00a0", "\\u00a0") for r in rows)
    with open(path, "w", encoding="utf-8") as f:
        f.write('{"list":[\n' + ",\n".join(lines) + "\n]}\n")
