"""Builders for the JSON layouts (prefabs) that the art tools write: rects, components, nodes and references."""
import json
import os


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot), "pos": list(pos),
            "size": list(size)}


def image(sprite=None, color="#FFFFFFFF", raycast=False):
    fields = {"color": color, "raycastTarget": raycast}
    if sprite:
        fields["sprite"] = sprite
    return {"type": "Image", "fields": fields}


def text(value="", size=30, color="#5A3A1EFF", align=4):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "alignment": align, "color": color,
                                       "raycastTarget": False}}


def button(target, comp, method, kind="Button"):
    return {"type": kind, "fields": {"onClick": [{"target": target, "comp": comp, "method": method}]}}


def film_mark(size=48, x=14, y=0):
    """The film mark of a button that plays a video: at the left end of the button's face, beside its words,
    which stand right of it."""
    return node("Video", rect((x, y), (size, size), anchor=(0, 0.5), pivot=(0, 0.5)), [image("ui_common_video")])


def row_layout(spacing):
    return {"type": "HorizontalLayoutGroup", "fields": {"spacing": spacing, "childControlWidth": False,
                                                        "childControlHeight": False, "childForceExpandWidth": False,
                                                        "childForceExpandHeight": False}}


def fit_screen():
    """The FitScreen an image stretched over its whole layer carries: it pushes the image out past the fitted
    layer's banner and safe-area insets on both edges (OUT), so a dim, mask or backdrop covers the whole
    screen (docs/view-framework.md). Goes last among the node's components."""
    return {"type": "FitScreen", "fields": {"FitType": 1, "DoUp": True, "DoBottom": True}}


def press_catcher():
    """A clear image that takes presses, for a scroll list's window (its Viewport, or the list itself when
    it has none): a drag that starts between, beside or without rows then reaches the list instead of the
    backdrop under it, and so does the wheel. Goes after the window's mask."""
    return {"type": "Image", "fields": {"color": "#FFFFFF00", "raycastTarget": True}}


def node(name, r=None, comps=None, children=None, active=True):
    o = {"name": name}
    if not active:
        o["active"] = False
    if r is not None:
        o["rect"] = r
    o["components"] = comps or []
    if children:
        o["children"] = children
    return o


def caption_plate(key, y=-44):
    """The caption under a home icon that shows no count-down: the event icons' dark plate, in the place and
    the look of the lucky wheel's "Spin", with the key's UI text (set again on a language switch). `y` lifts it
    for an icon that stands over the wheel, whose pointer rises above its cell."""
    return node("timeBg", rect((0, y), (120, 30)), [image("ui_slotmachine_time_bg")], [
        node("TimeLab", rect((0, 1), (114, 26)), [text("", 18, "#FFFFFFFF"), {"type": "SetTextLang", "fields": {"key": key}}])])


def ref(path, comp=None):
    return {"ref": path, "comp": comp} if comp else {"ref": path}


def write(folder, name, obj):
    """Writes <folder>/<name>.json, one-space indented, with a final newline."""
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(obj, f, indent=1, ensure_ascii=False)
        f.write("\n")


def add_ui_texts(path, pairs, updates=None):
    """Appends the (key, value) pairs whose key the language table at path lacks, in the table's line form;
    keys in updates (a dict) that the table has take their new value in place. Other lines stay as they are."""
    updates = updates or {}
    with open(path, encoding="utf-8") as f:
        lines = f.read().rstrip("\n").split("\n")
    body = lines[1:-1]
    have = set()
    changed = False
    for i, line in enumerate(body):
        key = json.loads(line.rstrip(","))["key"]
        have.add(key)
        if key in updates:
            body[i] = _ui_text_line(key, updates[key]) + ("," if line.endswith(",") else "")
            changed = changed or body[i] != line
    extra = [_ui_text_line(k, v) for k, v in pairs if k not in have]
    if not extra and not changed:
        return
    if extra:
        body[-1] = body[-1].rstrip(",") + ","
        body += [e + "," for e in extra[:-1]] + [extra[-1]]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join([lines[0]] + body + [lines[-1]]) + "\n")


def _ui_text_line(key, value):
    return '{"key": %s, "value": %s}' % (json.dumps(key), json.dumps(value, ensure_ascii=False))
