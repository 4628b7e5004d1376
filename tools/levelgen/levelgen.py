#!/usr/bin/env python3
"""Builds the default English level pack from the system word list.

    tools/levelgen/levelgen.py [--seed N] [--dict FILE] [--out DIR] [--check]

Writes the level spreadsheets of the main line (stage_<page>_en.csv and gameplay_<page>_en.csv, 50
stages a page), its easy and hard sets (stage_easy_<page>_en.csv, stage_hard_<page>_en.csv and their
gameplay files) and the two challenge files of each challenge version (stage_challenge_<v>_en.csv,
gameplay_challenge_<v>_en.csv) into DIR (default: data/Config/ConfigStageFolder of the checkout).
The hand-made levels (handmade/: stages 1 to 8 and the multi-board levels at stages 42 to 50) are
copied into every set unchanged but for their level ids; the rest is generated, and the same seed and
word list always give the same bytes. Level ids count levels: a multi-board level's rows share one. With --check nothing is written: exit code 1 when a
committed file differs from what would be written, 77 when the word list is missing or is not the one
the pack was made from (the check cannot tell anything then).

Python 3 standard library only. See docs/level-pack.md.
"""

import argparse
import hashlib
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
DEFAULT_DICT = "/usr/share/dict/american-english"
# Debian's wamerican 2020.12.07: the extra words come from the whole list, so another version of the
# list gives other files.
DICT_SHA256 = "9f513f1ceadb6a01c5485b7dbdfd5118dc66cd70b59cae2851292112d4066a32"
DEFAULT_SEED = 2024
STAGES = 350          # main-line stages of each set
PAGE = 50             # stages a file
HANDMADE = 8          # stages 1..8 come from handmade/, as do the multi-board levels there
MAX_SIDE = 8          # widest and tallest board
CHALLENGES = 27       # levels of each challenge file: two steps of ten and a short third step of seven
# The ice cream event counts the vowels of the board squares a player uncovers from stage 3 on (its
# unlock condition in Config/Condition.json). Any customer may want three pieces of any vowel, at the
# first stage band's cost (Config/Icecream.json: A 2, E 1, I 1, O 2, U 2 letters a piece), so the
# first twelve levels it runs over carry at least that many of each vowel.
EVENT_FROM, EVENT_LEVELS = 3, 12
EVENT_VOWELS = {"a": 6, "e": 3, "i": 3, "o": 6, "u": 6}

STAGE_COLUMNS = ("stage,level_id,reward,star,word,width,height,wordPool,extraPool,extraStage,gameplay_id,"
                 "passTime,easyTime,hardTime,isHardLevel,session,unlockStep,step,time,score,robot_score")
STAGE_TYPES = "int,int,string,int,string,int,int,string,string,string,string,int,int,int,int,int,int,int,int,string,string"
GAMEPLAY_COLUMNS = "gameplay_Id,gameplay_type,word_element,condition,combo_star"
GAMEPLAY_TYPES = "int,int,string,string,string"

GPT_COMBO_NORMAL, GPT_COMBO_WORD, GPT_MOVE, GPT_ROTATE, GPT_CHALLENGE_COLLECTION = 3, 4, 6, 10, 11
COIN, SUN = 1001, 1003


class Rng:
    """splitmix64: the same numbers on every Python version and platform."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFFFFFFFFFF

    def next(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & 0xFFFFFFFFFFFFFFFF
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & 0xFFFFFFFFFFFFFFFF
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & 0xFFFFFFFFFFFFFFFF
        return z ^ (z >> 31)

    def below(self, n):
        return self.next() % n

    def shuffle(self, items):
        for i in range(len(items) - 1, 0, -1):
            j = self.below(i + 1)
            items[i], items[j] = items[j], items[i]
        return items

    def pick(self, items):
        return items[self.below(len(items))]


def read_words(path):
    words = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0]
            words.extend(line.split())
    return words


def blocked_words():
    blocked = set()
    for w in read_words(os.path.join(HERE, "offensive-words.txt")):
        blocked.update((w, w + "s", w + "es"))
    return blocked


def letter_counts(word):
    counts = {}
    for ch in word:
        counts[ch] = counts.get(ch, 0) + 1
    return counts


def made_of(word, wheel_counts):
    for ch, n in letter_counts(word).items():
        if wheel_counts.get(ch, 0) < n:
            return False
    return True


class Lexicon:
    def __init__(self, dict_path):
        blocked = blocked_words()
        usable = re.compile(r"^[a-z]{3,7}$")  # lower case: no proper nouns, no apostrophes
        with open(dict_path, encoding="utf-8") as f:
            self.words = sorted({w for w in (l.strip() for l in f) if usable.match(w) and w not in blocked})
        known = set(self.words)
        self.common = sorted({w for w in read_words(os.path.join(HERE, "common-words.txt")) if w in known})
        self.common_set = set(self.common)
        self.counts = {w: letter_counts(w) for w in self.words}
        self.by_length = {}
        for w in self.common:
            self.by_length.setdefault(len(w), []).append(w)
        self._family = {}

    def family(self, seed):
        """Common and other words made of the seed's letters (multiplicity respected)."""
        if seed not in self._family:
            counts = letter_counts(seed)
            letters = set(seed)
            fits = [w for w in self.words if len(w) <= len(seed) and set(w) <= letters and made_of(w, counts)]
            common = [w for w in fits if w in self.common_set]
            other = [w for w in fits if w not in self.common_set]
            self._family[seed] = (common, other)
        return self._family[seed]


# ------------------------------------------------------------------ crossword layout

class Layout:
    def __init__(self):
        self.cells = {}      # (column, row) -> letter
        self.owners = {}     # (column, row) -> {direction: word}
        self.entries = []    # (column, row, "H"|"V", word)

    def copy(self):
        c = Layout()
        c.cells = dict(self.cells)
        c.owners = {k: dict(v) for k, v in self.owners.items()}
        c.entries = list(self.entries)
        return c

    def bounds(self):
        cols = [c for c, _ in self.cells]
        rows = [r for _, r in self.cells]
        return min(cols), min(rows), max(cols), max(rows)

    def fits(self, word, col, row, d):
        """Crossings for a legal placement, or -1: letters agree, crossings are perpendicular, and no
        new letter touches another word side by side or at the word's ends."""
        dx, dy = (1, 0) if d == "H" else (0, 1)
        if (col - dx, row - dy) in self.cells or (col + dx * len(word), row + dy * len(word)) in self.cells:
            return -1
        crossings = 0
        for i, ch in enumerate(word):
            p = (col + dx * i, row + dy * i)
            if p in self.cells:
                if self.cells[p] != ch or d in self.owners[p]:
                    return -1
                crossings += 1
                continue
            for side in ((p[0] + dy, p[1] + dx), (p[0] - dy, p[1] - dx)):
                if side in self.cells:
                    return -1
        return crossings if crossings < len(word) else -1

    def place(self, word, col, row, d):
        dx, dy = (1, 0) if d == "H" else (0, 1)
        for i, ch in enumerate(word):
            p = (col + dx * i, row + dy * i)
            self.cells[p] = ch
            self.owners.setdefault(p, {})[d] = word
        self.entries.append((col, row, d, word))

    def options(self, word):
        found = []
        for (c, r), ch in self.cells.items():
            for i, wc in enumerate(word):
                if wc != ch:
                    continue
                for d in ("H", "V"):
                    if d in self.owners[(c, r)]:
                        continue
                    col, row = (c - i, r) if d == "H" else (c, r - i)
                    n = self.fits(word, col, row, d)
                    if n > 0:
                        found.append((col, row, d, n))
        return found


def extent_after(layout, word, col, row, d):
    c0, r0, c1, r1 = layout.bounds()
    end = (col + len(word) - 1, row) if d == "H" else (col, row + len(word) - 1)
    return max(c1, end[0]) - min(c0, col) + 1, max(r1, end[1]) - min(r0, row) + 1


def build_layout(rng, words, count):
    """Places the first word across, then as many of the others as fit, best placement first."""
    layout = Layout()
    layout.place(words[0], 0, 0, "H")
    for w in words[1:]:
        if len(layout.entries) == count:
            break
        best, best_key = None, None
        for col, row, d, n in layout.options(w):
            width, height = extent_after(layout, w, col, row, d)
            if width > MAX_SIDE or height > MAX_SIDE:
                continue
            key = (-n, width * height, abs(width - height - 1), rng.below(1000))
            if best_key is None or key < best_key:
                best, best_key = (col, row, d), key
        if best:
            layout.place(w, *best)
    return layout


def normalised(layout):
    c0, r0, c1, r1 = layout.bounds()
    out = Layout()
    for col, row, d, w in layout.entries:
        out.place(w, col - c0, row - r0, d)
    return out, c1 - c0 + 1, r1 - r0 + 1


# ------------------------------------------------------------------ moving and rotating words

def word_cells(entry):
    col, row, d, w = entry
    return [((col + i, row) if d == "H" else (col, row + i)) for i in range(len(w))]


def free_letters(layout, entry):
    """Indexes of the word's letters that no other word shares: only these can travel."""
    return [i for i, p in enumerate(word_cells(entry)) if len(layout.owners[p]) == 1]


def plan_move(rng, layout, entry, taken):
    """Per free letter a straight trace from its square to an empty start square one or two squares
    off the word."""
    col, row, d, w = entry
    moves = []
    for i in free_letters(layout, entry):
        c, r = word_cells(entry)[i]
        options = []
        for sign in (1, -1):
            for dist in (1, 2):
                trace = [(c, r + sign * k) if d == "H" else (c + sign * k, r) for k in range(dist + 1)]
                if any(p in layout.cells for p in trace[1:]) or trace[-1] in taken:
                    continue
                options.append(trace)
        if not options:
            return None
        trace = rng.pick(options)
        taken.add(trace[-1])
        moves.append((i, trace))
    return moves or None


def plan_rotate(rng, layout, entry, taken):
    """A word that crosses one other word turns a quarter about that crossing."""
    cells = word_cells(entry)
    shared = [i for i, p in enumerate(cells) if len(layout.owners[p]) > 1]
    if len(shared) != 1:
        return None
    pivot = cells[shared[0]]
    for direction in rng.shuffle([0, 1]):
        starts = []
        for i, (c, r) in enumerate(cells):
            if i == shared[0]:
                continue
            dx, dy = c - pivot[0], r - pivot[1]
            # Direction 0 turns clockwise on screen (rows run down): the letter starts a quarter turn back.
            sx, sy = (dy, -dx) if direction == 0 else (-dy, dx)
            start = (pivot[0] + sx, pivot[1] + sy)
            if start in layout.cells or start in taken:
                break
            starts.append((i, start))
        else:
            taken.update(s for _, s in starts)
            return direction, pivot, starts
    return None


def locked_rows(rng, layout, want_move, want_rotate):
    """(row, layout, width, height): a type 6 or 10 row and the board grown and shifted so that every
    start square is on it; None when the board has no room."""
    taken, plans, triggers = set(), [], {}
    entries = list(layout.entries)
    rng.shuffle(entries)
    for kind, wanted in (("rotate", want_rotate), ("move", want_move)):
        if not wanted:
            continue
        for entry in entries:
            w = entry[3]
            if w in triggers or w in triggers.values():
                continue
            plan = (plan_rotate if kind == "rotate" else plan_move)(rng, layout, entry, taken)
            if not plan:
                continue
            # The trigger is never locked itself: it would wait for ever.
            others = [e[3] for e in layout.entries if e[3] != w and e[3] not in triggers]
            triggers[w] = rng.pick(others)
            plans.append((kind, w, plan))
            break
        else:
            return None
    points = set(layout.cells) | taken
    c0, r0 = min(p[0] for p in points), min(p[1] for p in points)
    width = max(p[0] for p in points) - c0 + 1
    height = max(p[1] for p in points) - r0 + 1
    if width > MAX_SIDE or height > MAX_SIDE:
        return None
    moved = Layout()
    for col, row, d, w in layout.entries:
        moved.place(w, col - c0, row - r0, d)
    parts_move, parts_rotate = [], []
    for kind, w, plan in plans:
        if kind == "move":
            groups = ["/".join("[%d.%d]" % (c - c0, r - r0) for c, r in trace) + ":x:%s:%d" % (w[i], i)
                      for i, trace in plan]
            parts_move.append(";".join([w] + groups))
        else:
            direction, pivot, starts = plan
            groups = ["%d:%d:%s:%d" % (s[0] - c0, s[1] - r0, w[i], i) for i, s in starts]
            parts_rotate.append(";".join([w] + groups + ["90:%d:%d:%d" % (direction, pivot[0] - c0, pivot[1] - r0)]))
    element = "|".join(parts_move)
    if parts_rotate:
        element += "$" + "|".join(parts_rotate)
    condition = "|".join("%s;%s" % (w, triggers[w]) for _, w, _ in plans)
    return ((GPT_MOVE if parts_move else GPT_ROTATE), element, condition), moved, width, height


# ------------------------------------------------------------------ levels

class Level:
    def __init__(self, wheel, layout, width, height, extras):
        self.wheel, self.layout, self.width, self.height, self.extras = wheel, layout, width, height, extras
        self.gameplays = []   # (type, word_element, condition)

    @property
    def words(self):
        return [e[3] for e in self.layout.entries]

    def pool(self):
        return "|".join("%d;%d;%s;%s" % e for e in self.layout.entries)


def shape(stage, shift):
    """Wheel letters and board words of a main-line stage; shift -1 easy, +1 hard."""
    if stage < 25:
        letters, lo, hi, start, end = 4, 3, 4, 9, 25
    elif stage < 80:
        letters, lo, hi, start, end = 5, 4, 5, 25, 80
    elif stage < 180:
        letters, lo, hi, start, end = 6, 5, 6, 80, 180
    else:
        letters, lo, hi, start, end = 7, 6, 8, 180, STAGES + 1
    words = lo + (hi - lo + 1) * (stage - start) // (end - start)
    return max(4, min(7, letters + shift)), max(3, words + shift)


def make_level(rng, lex, letters, count, used, short=""):
    """The least used seed word of that length that gives a full board; seeds holding more of the
    letters in short come first."""
    seeds = sorted(lex.by_length[letters],
                   key=lambda s: (-len(set(s) & set(short)), used.get(s, 0), rng.below(1 << 30)))
    for seed in seeds:
        common, other = lex.family(seed)
        if len(common) < count:
            continue
        best = None
        for _ in range(12):
            rest = [w for w in common if w != seed]
            rng.shuffle(rest)
            rest.sort(key=lambda w: -len(w))
            layout = build_layout(rng, [seed] + rest, count)
            if len(layout.entries) < count:
                continue
            layout, width, height = normalised(layout)
            key = (width * height, abs(width - height))
            if best is None or key < best[0]:
                best = (key, layout, width, height)
        if not best:
            continue
        _, layout, width, height = best
        used[seed] = used.get(seed, 0) + 1
        wheel = list(seed)
        while "".join(wheel) == seed:
            rng.shuffle(wheel)
        board = {e[3] for e in layout.entries}
        # A word without a vowel is an abbreviation ("tbs"), not a word a player would think of.
        extras = sorted((w for w in common + other if w not in board and re.search("[aeiouy]", w)),
                        key=lambda w: (len(w), w))
        level = Level("".join(wheel), layout, width, height, extras)
        level.seed = seed
        return level
    raise SystemExit("levelgen: no seed word of %d letters gives %d board words" % (letters, count))


def add_play_types(rng, lex, level, stage, letters, count, used, short=""):
    """The special rows of a stage: moving words, rotating words, combo bars; a board without room for
    its locked words is laid out again."""
    want_move = stage >= 12 and stage % 7 == 5
    want_rotate = stage >= 15 and stage % 9 == 6
    if want_move or want_rotate:
        for _ in range(80):
            planned = locked_rows(rng, level.layout, want_move, want_rotate)
            if planned:
                row, level.layout, level.width, level.height = planned
                level.gameplays.append(row)
                return level
            used[level.seed] -= 1
            level = make_level(rng, lex, letters, count, used, short)
        raise SystemExit("levelgen: stage %d found no room for its locked words" % stage)
    if stage % 10 == 3:
        # The bar fills at target + 1 right words in a row: a board of few words gets a target it can reach.
        level.gameplays.append((GPT_COMBO_NORMAL, "%d;10" % COIN, str(min(3, len(level.words) - 1))))
    elif stage % 10 == 8:
        level.gameplays.append((GPT_COMBO_WORD, "%d;10" % COIN, "2"))
    return level


def stage_line(stage, level_id, level, gameplay_ids, reward="", star=1, extra=None):
    count = len(level.words)
    pass_time = 15 + 10 * count + 3 * len(level.wheel)
    cells = [stage, level_id, reward, star, level.wheel, level.width, level.height, level.pool(),
             ";".join(level.extras), "", ";".join(map(str, gameplay_ids)), pass_time,
             pass_time * 13 // 10, pass_time * 7 // 10, 0, 0, 0, 0, 0, "", ""]
    if extra:
        for k, v in extra.items():
            cells[k] = v
    return ",".join(map(str, cells))


def gameplay_line(gid, row):
    kind, element, condition = row
    return "%d,%d,%s,%s," % (gid, kind, element, condition)


def handmade_rows():
    """({stage: row cells}, {gameplay id: row}): the hand-made stages 1..HANDMADE and every multi-board
    level of handmade/, whose first row lists its other boards in extraStage (they share its level_id)."""
    def data_rows(name):
        with open(os.path.join(HERE, "handmade", name), encoding="utf-8") as f:
            lines = [l for l in f.read().splitlines() if l]
        return lines[3:]
    stages = {}
    for line in data_rows("stage.csv"):
        cells = line.split(",")
        if len(cells) != len(STAGE_COLUMNS.split(",")):
            raise SystemExit("levelgen: handmade/stage.csv: %d cells in %r" % (len(cells), line))
        stage = int(cells[0])
        if stage < 1:
            continue  # the summary row is the generator's
        if stage in stages or stage > STAGES:
            raise SystemExit("levelgen: handmade/stage.csv: stage %d twice or past the last stage" % stage)
        stages[stage] = cells
    gameplays = {}
    for line in data_rows("gameplay.csv"):
        gameplays[int(line.split(",", 1)[0])] = line
    boards = set()
    for stage, cells in stages.items():
        extra = [int(s) for s in cells[9].split(";") if s]
        for s in extra:
            if s not in stages or s in boards or stages[s][9]:
                raise SystemExit("levelgen: hand-made stage %d lists board %d, which is no lone hand-made row" % (stage, s))
            boards.add(s)
        for gid in (int(g) for g in cells[10].split(";") if g):
            if gid not in gameplays:
                raise SystemExit("levelgen: hand-made stage %d names gameplay %d, which handmade/ lacks" % (stage, gid))
        if stage > HANDMADE and not extra and stage not in boards:
            raise SystemExit("levelgen: hand-made stage %d past %d is no board of a multi-board level" % (stage, HANDMADE))
    return stages, gameplays


def pool_squares(pool):
    """The letters of a wordPool cell ("col;row;H|V;word|..."), a square shared by two words once."""
    squares = {}
    for entry in filter(None, pool.split("|")):
        col, row, d, word = entry.split(";")
        for i, ch in enumerate(word):
            squares[(int(col) + i, int(row)) if d == "H" else (int(col), int(row) + i)] = ch
    return squares.values()


def count_vowels(vowels, letters):
    for ch in letters:
        if ch in vowels:
            vowels[ch] += 1


def header(kind, what, page=None):
    title = "%s rows of the English %s" % (kind, what) + (", page %d" % page if page else "")
    if kind == "stage":
        return [title, STAGE_COLUMNS, STAGE_TYPES]
    return [title, GAMEPLAY_COLUMNS, GAMEPLAY_TYPES]


def text(lines):
    return "\n".join(lines) + "\n"


def main_line(rng, lex, suffix, shift):
    """Files of one set: {file name: text}."""
    hand_stages, hand_gameplays = handmade_rows()
    first_board = {}  # a multi-board level's other stages -> its first stage
    for stage, cells in hand_stages.items():
        for s in cells[9].split(";"):
            if s:
                first_board[int(s)] = stage
    what = "main line" + (" (%s)" % suffix if suffix else "")
    stage_name = "stage" + ("_" + suffix if suffix else "")
    gameplay_name = "gameplay" + ("_" + suffix if suffix else "")
    pages = {p: ([], []) for p in range(1, STAGES // PAGE + 1)}
    if not suffix:
        pages[1][0].append("0,1,,%d,,0,0,,,,,0,0,0,0,0,0,0,0,," % STAGES)
    used, level_ids, level_id = {}, {}, 0
    vowels = {v: 0 for v in EVENT_VOWELS}  # of the squares of the ice cream event's first levels
    for stage in range(1, STAGES + 1):
        page = (stage - 1) // PAGE + 1
        if stage in first_board:
            level_ids[stage] = level_ids[first_board[stage]]
        else:
            level_id += 1
            level_ids[stage] = level_id
        if stage in hand_stages:
            cells = list(hand_stages[stage])
            cells[1] = str(level_ids[stage])
            pages[page][0].append(",".join(cells))
            pages[page][1].extend(hand_gameplays[int(g)] for g in cells[10].split(";") if g)
            if EVENT_FROM <= stage < EVENT_FROM + EVENT_LEVELS:
                count_vowels(vowels, pool_squares(cells[7]))
            continue
        in_event = EVENT_FROM <= stage < EVENT_FROM + EVENT_LEVELS
        short = "".join(v for v, n in EVENT_VOWELS.items() if vowels[v] < n) if in_event else ""
        letters, count = shape(stage, shift)
        level = make_level(rng, lex, letters, count, used, short)
        level = add_play_types(rng, lex, level, stage, letters, count, used, short)
        if in_event:
            count_vowels(vowels, level.layout.cells.values())
        ids = [stage * 100 + k for k in range(1, len(level.gameplays) + 1)]
        if any(i in hand_gameplays for i in ids):
            raise SystemExit("levelgen: stage %d's gameplay ids meet a hand-made one" % stage)
        reward, star = ("%d;20" % COIN, 2) if stage % 10 == 0 else ("", 1)
        pages[page][0].append(stage_line(stage, level_ids[stage], level, ids, reward, star))
        pages[page][1].extend(gameplay_line(i, g) for i, g in zip(ids, level.gameplays))
    if any(vowels[v] < n for v, n in EVENT_VOWELS.items()):
        raise SystemExit("levelgen: the %s's stages %d to %d hold only %s of the ice cream event's vowels"
                         % (what, EVENT_FROM, EVENT_FROM + EVENT_LEVELS - 1, vowels))
    files = {}
    for p, (stages, gameplays) in pages.items():
        files["%s_%d_en.csv" % (stage_name, p)] = text(header("stage", what, p) + stages)
        files["%s_%d_en.csv" % (gameplay_name, p)] = text(header("gameplay", what, p) + gameplays)
    return files


def challenge_files(rng, lex, version):
    """Challenge version v: row 1 holds the last level id and the score coefficients; levels 100001..
    of session v follow."""
    coefficients = "10;5;2;3;1" + (";20" if version > 1 else "")
    stages = ["1,%d,,0,,0,0,,,,,0,0,0,0,0,0,0,0,%s," % (CHALLENGES, coefficients)]
    gameplays = []
    used = {}
    for i in range(1, CHALLENGES + 1):
        letters, count = (5, 4) if i <= 10 else (6, 5) if i <= 20 else (7, 6)
        level = make_level(rng, lex, letters, count, used)
        stage, gid = 100000 + i, 100 + i
        words = len(level.words)
        word_score = 10 * sum(len(w) for w in level.words)
        # Every fifth level from the third is hard: a fourth medal above the three of the others.
        hard = i % 5 == 3
        medals = ";".join(str(word_score * k // 2) for k in ((1, 2, 3, 4) if hard else (1, 2, 3)))
        rivals = "%d;%d;%d;%d" % (word_score // 2, word_score, word_score * 3 // 2, 5)
        gameplays.append(gameplay_line(gid, (GPT_CHALLENGE_COLLECTION, str(SUN), "3")))
        stages.append(stage_line(stage, i, level, [gid], extra={
            15: version, 16: (i - 1) // 10 + 1, 17: words * 2 + 4, 18: 30 + 15 * words, 19: medals, 20: rivals}))
    what = "challenge map, version %d" % version
    return {"stage_challenge_%d_en.csv" % version: text(header("stage", what) + stages),
            "gameplay_challenge_%d_en.csv" % version: text(header("gameplay", what) + gameplays)}


def build(seed, dict_path):
    lex = Lexicon(dict_path)
    files = {}
    for n, (suffix, shift) in enumerate((("", 0), ("easy", -1), ("hard", 1))):
        files.update(main_line(Rng(seed * 31 + n), lex, suffix, shift))
    for version in (1, 2):
        files.update(challenge_files(Rng(seed * 31 + 10 + version), lex, version))
    return files


def main():
    ap = argparse.ArgumentParser(description="Builds the default English level pack.")
    ap.add_argument("--seed", type=int, default=DEFAULT_SEED)
    ap.add_argument("--dict", default=DEFAULT_DICT)
    ap.add_argument("--out", default=os.path.join(ROOT, "data", "Config", "ConfigStageFolder"))
    ap.add_argument("--check", action="store_true", help="compare with the committed files, write nothing")
    args = ap.parse_args()
    if not os.path.isfile(args.dict):
        print("levelgen: no word list at %s (install wamerican)" % args.dict, file=sys.stderr)
        return 77 if args.check else 2
    with open(args.dict, "rb") as f:
        digest = hashlib.sha256(f.read()).hexdigest()
    if digest != DICT_SHA256:
        print("levelgen: %s is not the word list the pack was made from (sha256 %s)" % (args.dict, digest),
              file=sys.stderr)
        if args.check:
            return 77
    files = build(args.seed, args.dict)
    stale = 0
    for name in sorted(files):
        path = os.path.join(args.out, name)
        try:
            with open(path, "rb") as f:
                present = f.read()
        except OSError:
            present = None
        wanted = files[name].encode("utf-8")
        if present == wanted:
            continue
        if args.check:
            print("levelgen: %s is not what the generator makes" % path, file=sys.stderr)
            stale += 1
        else:
            with open(path, "wb") as f:
                f.write(wanted)
    known = set(files)
    for name in sorted(os.listdir(args.out)) if os.path.isdir(args.out) else []:
        if re.match(r"^(stage|gameplay)_.*_en\.csv$", name) and name not in known:
            print("levelgen: %s is not part of the pack" % name, file=sys.stderr)
            stale += 1
    if args.check:
        if stale:
            print("levelgen: %d of %d files differ: run tools/levelgen/levelgen.py" % (stale, len(files)), file=sys.stderr)
        else:
            print("levelgen: %d files current" % len(files))
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
