#!/usr/bin/env python3
"""Writes the NPC stories of the default data pack (the output is committed; run again to change it):

  data/Config/NpcGreet.json, NpcStory.json, QuestionBank.json   greetings, dialogue stages and quiz questions
  data/Config/ConfigConstant.json        the rows "NpcStoryBtnConfig" and "QuizCount" (added or replaced)
  data/Config/Lang/Language_Story_en.json   the lines, replies, questions and answers (added or replaced)
  data/Config/Lang/Lang_UI_en.json       the pop-up's button, tip and result texts (added or replaced)
  data/Prefab/NPCStory/NPCStoryView.json  the story pop-up with its four sub-view templates (dialogue,
                                          feeding, quiz, tips) and the cost label with its text "AddDown"

The stories are told by Tilly (character 3, quizzable in NpcList) in two stories of two and one stages,
and by Pip (character 4) in one stage; the last line of a stage pays. Question ids run from 1. The art is
the scene events' and the common atlas' (no pictures of its own). Deterministic: no random numbers.
"""
import json
import os
import sys

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, TOOLS)
from prefabnodes import button, fit_screen, image, node, rect, ref, text, write  # noqa: E402
from listtable import write_list_table as write_table  # noqa: E402

ROOT = os.path.dirname(TOOLS)
DATA = os.path.join(ROOT, "data")
INK = "#5A3A1EFF"
WHITE = "#FFFFFFFF"

GREETINGS = [
    (1, 3, "Tilly: Oh, hello! Got a minute?"),
    (2, 3, "Tilly: The sea smells lovely today."),
    (3, 4, "Pip: Hi! Have you seen my kite?"),
]
# (id, character, story, stage, index, options, story text, [reply texts], rewards)
LINES = [
    (1, 3, 1, 1, 1, "Ask about the shop", "I'm thinking of opening a little stall by the pier.", ["Tell me more", "Sounds fun"], ""),
    (2, 3, 1, 1, 2, "", "Fresh lemonade and cookies. What do you think?", ["Great idea!"], ""),
    (3, 3, 1, 1, 3, "", "Thanks! Take this for your help.", ["You're welcome"], "1001,100|1011,5"),
    (4, 3, 1, 2, 1, "Ask about the stall", "I've been practising my lemonade. Want the first taste?", ["Yes, please!"], ""),
    (5, 3, 1, 2, 2, "", "Sweet and sour, just right! Here, a little thanks.", ["Anytime", "", "Bye"], "1004,3"),
    (6, 3, 2, 1, 1, "Ask about the storm", "Did you hear the storm last night?", ["I slept", "It was loud"], ""),
    (7, 3, 2, 1, 2, "", "The boats are fine, luckily. See you around!", ["See you"], "1001,60"),
    (8, 4, 1, 1, 1, "Ask about the kite", "My kite flew over the lighthouse!", ["Let's find it"], ""),
    (9, 4, 1, 1, 2, "", "There it is! Thank you!", ["Have fun"], "1001,50"),
]
# (id, question, [answers], right, right text, wrong text, reward)
QUESTIONS = [
    (1, "Which fruit is yellow and curved?", ["Banana", "Cherry", "Grape"], 1, "Right, a banana!", "Not quite, it's a banana.", "1004,5|1011,20"),
    (2, "How many legs does a spider have?", ["Six", "Eight", "Ten"], 2, "Yes, eight legs!", "Spiders have eight legs.", "1001,80"),
    (3, "What do bees make?", ["Milk", "Honey"], 2, "Sweet, honey it is!", "Bees make honey.", "1001,50|1011,10"),
    (4, "Which is the largest ocean?", ["Atlantic", "Indian", "Pacific"], 3, "The Pacific, correct!", "It's the Pacific.", "1004,3"),
    (5, "What colour do you get from blue and yellow?", ["Green", "Purple", "Orange"], 1, "Green, well done!", "Blue and yellow make green.", "1001,60"),
]
CONSTANTS = [("NpcStoryBtnConfig", "1;1;1"), ("QuizCount", "3")]
UI_TEXTS = [
    ("NPCStory_BTN_EAT", "Treat"), ("NPCStory_BTN_ANSWER", "Quiz ({#0} left)"),
    ("NPCStory_NO_Order", "Your friend has already ordered."), ("NPCStory_NO_Quiz", "No more quiz questions today."),
    ("NPCStory_Cookie_Back", "Back"), ("NPCStory_Cookie_Tips", "Treat your friend to a dish:"),
    ("NPCStory_Quiz_Right", "Claim"), ("NPCStory_Quiz_Wrong", "OK"),
]


def line_key(r, part):
    return "NS_%d_%s" % (r[0], part)


def read_rows(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)["list"]


def merge_rows(path, key, rows):
    """Replaces the rows of those keys (or appends them), keeping every other row in place."""
    old = read_rows(path)
    new = {r[key]: r for r in rows}
    out = [new.pop(r[key]) if r[key] in new else r for r in old]
    out += [r for r in rows if r[key] in new]
    write_table(path, out)


def tables():
    cfg = os.path.join(DATA, "Config")
    write_table(os.path.join(cfg, "NpcGreet.json"), [{"id": i, "CharacterID": c, "key": k} for i, c, k in GREETINGS])
    stories, texts = [], []
    for r in LINES:
        row = {"ID": r[0], "CharacterID": r[1], "StoryID": r[2], "StoryStage": r[3], "Index": r[4],
               "Options": line_key(r, "opt") if r[5] else "", "Story": line_key(r, "line")}
        if r[5]:
            texts.append({"key": line_key(r, "opt"), "value": r[5]})
        texts.append({"key": line_key(r, "line"), "value": r[6]})
        for b in range(3):
            reply = r[7][b] if b < len(r[7]) else ""
            row["Button%d" % (b + 1)] = line_key(r, "btn%d" % (b + 1)) if reply else ""
            if reply:
                texts.append({"key": line_key(r, "btn%d" % (b + 1)), "value": reply})
        row["Rewards"] = r[8]
        stories.append(row)
    write_table(os.path.join(cfg, "NpcStory.json"), stories)
    questions = []
    for q in QUESTIONS:
        row = {"ID": q[0], "Question": "NQ_%d" % q[0]}
        texts.append({"key": "NQ_%d" % q[0], "value": q[1]})
        for a in range(3):
            answer = q[2][a] if a < len(q[2]) else ""
            row["Answer%d" % (a + 1)] = "NQ_%d_a%d" % (q[0], a + 1) if answer else ""
            if answer:
                texts.append({"key": "NQ_%d_a%d" % (q[0], a + 1), "value": answer})
        row.update({"RightAnswer": q[3], "RightContent": "NQ_%d_right" % q[0], "WrongContent": "NQ_%d_wrong" % q[0],
                    "Reward": q[6]})
        texts += [{"key": "NQ_%d_right" % q[0], "value": q[4]}, {"key": "NQ_%d_wrong" % q[0], "value": q[5]}]
        questions.append(row)
    write_table(os.path.join(cfg, "QuestionBank.json"), questions)
    merge_rows(os.path.join(cfg, "Lang", "Language_Story_en.json"), "key", texts)
    merge_rows(os.path.join(cfg, "Lang", "Lang_UI_en.json"), "key", [{"key": k, "value": v} for k, v in UI_TEXTS])
    path = os.path.join(cfg, "ConfigConstant.json")
    rows = read_rows(path)
    for key, value in CONSTANTS:
        row = next((r for r in rows if r["key"] == key), None)
        if row is None:
            row = {"id": max(r["id"] for r in rows) + 1, "status": True, "versionType": 0, "key": key}
            rows.append(row)
        row["android"] = row["ios"] = value
    write_table(path, rows)


# ---------------------------------------------------------------- layout

def img(sprite, color=WHITE, raycast=False, **extra):
    c = image(sprite, color, raycast)
    c["fields"].update(extra)
    return c


def label(name, pos, size, value, font, color=INK, align=4, extra=None):
    return node(name, rect(pos, size), [text(value, font, color, align)] + (extra or []))


def outline(color="#7A4A20FF"):
    return {"type": "Outline", "fields": {"effectColor": color, "effectDistance": [2, -2]}}


def bind(comp, method, target, arg=None):
    b = button(target, comp, method)
    if arg is not None:
        b["fields"]["onClick"][0]["arg"] = arg
    return b


def action_button(name, pos, size, comp, method, target, lb, sprite="ui_sevent_btn", arg=None, extra=None):
    return node(name, rect(pos, size), [img(sprite, raycast=True, type=1), bind(comp, method, target, arg)],
                [label(lb, (0, 0), (size[0] - 20, size[1] - 10), "", 30, WHITE, 4, [outline()])] + (extra or []))


def reward_entry(name, pos, sprite, lb):
    return node(name, rect(pos, (150, 56)), [], [
        node("icon", rect((-40, 0), (48, 48)), [img(sprite, preserveAspect=True)]),
        label(lb, (26, 0), (90, 50), "x0", 28, INK, 3)])


def dialogue_template(at):
    comp = "NPCStoryDialogueViewLogic"
    replies = [action_button("btnAnswer%d" % i, (0, -130 - 92 * (i - 1)), (400, 80), comp, "OnClickNext", at,
                             "lbBtnAnswer", "btn1" if i > 1 else "ui_sevent_btn", i) for i in (1, 2, 3)]
    fields = {"isFullScene": False, "_RewardNode": ref(at + "/RewardNode"), "lbName": ref(at + "/lbName", "Text"),
              "spNpc": ref(at + "/spNpc", "Image"), "dialogStr": ref(at + "/Bubble/dialogStr", "Text"),
              "btnAnswerList": [ref(at + "/btnAnswer%d" % i) for i in (1, 2, 3)],
              "lbBtnAnswerList": [ref(at + "/btnAnswer%d/lbBtnAnswer" % i, "Text") for i in (1, 2, 3)]}
    return node("DialogueTemplate", rect((0, 0), (600, 760)), [{"type": comp, "fields": fields}], [
        node("spNpc", rect((0, 250), (150, 150)), [img("ui_sevent_sub_guest", preserveAspect=True)]),
        label("lbName", (0, 150), (400, 50), "", 32, INK, 4, [outline("#FFFFFFFF")]),
        node("Bubble", rect((0, 30), (540, 180)), [img("ui_sevent_entry", type=1)], [
            label("dialogStr", (0, 0), (500, 160), "", 28, INK, 4)]),
        node("RewardNode", rect((0, 30), (10, 10)), [])] + replies, active=False)


def eat_template(at):
    comp = "NPCStoryEatViewLogic"
    dishes = []
    for i, x in enumerate((-140, 140)):
        p = "%s/scrollContent/OneCookie%d" % (at, i)
        dishes.append(node("OneCookie%d" % i, rect((x, 0), (260, 330)), [img("ui_sevent_entry", type=1)], [
            label("lbCookieName", (0, 130), (240, 50), "", 28, INK, 4),
            node("dish", rect((0, 55), (90, 90)), [img("ui_sevent_sub_cook", preserveAspect=True)]),
            reward_entry("CoinReward", (0, -20), "icon_coin", "lbCoinRewardNum"),
            reward_entry("ProsperReward", (0, -75), "icon_prosperity", "lbProsperRewardNum"),
            node("CookBtn", rect((0, -135), (220, 70)), [img("ui_sevent_btn", raycast=True, type=1),
                                                         bind(comp, "OnClickCookie", at, i)], [
                label("lbCookBtn", (-30, 0), (130, 60), "", 24, WHITE, 4, [outline()]),
                node("CostNode", rect((62, 0), (80, 60)), [], [
                    node("energy", rect((-18, 0), (34, 34)), [img("icon_energy", preserveAspect=True)]),
                    label("lbPowerNum", (20, 0), (50, 50), "", 24, WHITE, 3, [outline()])])])]))
    fields = {"isFullScene": False, "scrollContent": ref(at + "/scrollContent"), "lbBtnBack": ref(at + "/BackBtn/lbBtnBack", "Text"),
              "lbRewardTips": ref(at + "/lbRewardTips", "Text"), "powerTrailTemplate": ref(at + "/powerTrailTemplate"),
              "costLabelTemplate": ref(at + "/costLabelTemplate")}
    cook = lambda i, tail, comp_=None: ref("%s/scrollContent/OneCookie%d/%s" % (at, i, tail), comp_)  # noqa: E731
    fields.update({
        "cookBtnList": [cook(i, "CookBtn") for i in (0, 1)],
        "lbCookBtnList": [cook(i, "CookBtn/lbCookBtn", "Text") for i in (0, 1)],
        "lbPowerNumList": [cook(i, "CookBtn/CostNode/lbPowerNum", "Text") for i in (0, 1)],
        "oneCookieNodeList": [ref("%s/scrollContent/OneCookie%d" % (at, i)) for i in (0, 1)],
        "lbCookieNameList": [cook(i, "lbCookieName", "Text") for i in (0, 1)],
        "coinRewardNodeList": [cook(i, "CoinReward") for i in (0, 1)],
        "lbCoinRewardNumList": [cook(i, "CoinReward/lbCoinRewardNum", "Text") for i in (0, 1)],
        "prosperRewardNodeList": [cook(i, "ProsperReward") for i in (0, 1)],
        "lbProsperRewardNumList": [cook(i, "ProsperReward/lbProsperRewardNum", "Text") for i in (0, 1)]})
    return node("EatTemplate", rect((0, 0), (600, 760)), [{"type": comp, "fields": fields}], [
        label("lbRewardTips", (0, 250), (540, 60), "", 30, INK, 4),
        node("scrollContent", rect((0, 30), (560, 340)), [], dishes),
        action_button("BackBtn", (0, -270), (260, 76), comp, "OnClickBack", at, "lbBtnBack", "btn1"),
        node("powerTrailTemplate", rect((0, 0), (36, 36)), [img("icon_energy")], active=False),
        node("costLabelTemplate", rect((0, 0), (120, 50)), [], [
            label("AddDown", (0, 0), (120, 50), "", 30, "#D23C2DFF", 4, [outline("#FFFFFFFF")])], active=False)],
        active=False)


def answer_template(at):
    comp = "NPCStoryAnswerViewLogic"
    answers = [action_button("btnAnswer%d" % i, (0, -80 - 92 * (i - 1)), (420, 80), comp, "OnClickAnswer", at,
                             "lbBtnAnswer", "ui_sevent_btn", i) for i in (1, 2, 3)]
    fields = {"isFullScene": False, "answerStr": ref(at + "/questNode/answerStr", "Text"),
              "btnAnswerList": [ref(at + "/btnAnswer%d" % i) for i in (1, 2, 3)],
              "lbBtnAnswerList": [ref(at + "/btnAnswer%d/lbBtnAnswer" % i, "Text") for i in (1, 2, 3)],
              "questNode": ref(at + "/questNode"), "resultNode": ref(at + "/resultNode"),
              "lbRight": ref(at + "/resultNode/lbRight", "Text"), "lbWrong": ref(at + "/resultNode/lbWrong", "Text"),
              "_RightNode": ref(at + "/resultNode/RightNode"), "_RewardNode": ref(at + "/resultNode/RewardNode"),
              "_RewardNode_Coin": ref(at + "/resultNode/RewardNode/Coin"),
              "_RewardNode_Money": ref(at + "/resultNode/RewardNode/Money"),
              "_RewardNode_Prosper": ref(at + "/resultNode/RewardNode/Prosper"),
              "_lbRewardNumList": [ref(at + "/resultNode/RewardNode/%s/lbNum" % n, "Text") for n in ("Coin", "Money", "Prosper")]}
    result = node("resultNode", rect((0, 100), (560, 360)), [], [
        node("RightNode", rect((0, 150), (80, 80)), [img("ui_sevent_icon_done", preserveAspect=True)]),
        label("lbRight", (0, 60), (520, 90), "", 30, "#3A9A3AFF", 4),
        label("lbWrong", (0, 60), (520, 90), "", 30, "#C0503AFF", 4),
        node("RewardNode", rect((0, -50), (480, 70)), [img("ui_sevent_entry", type=1)], [
            reward_entry("Coin", (-150, 0), "icon_coin", "lbNum"),
            reward_entry("Money", (0, 0), "ui_commo_small_diamond", "lbNum"),
            reward_entry("Prosper", (150, 0), "icon_prosperity", "lbNum")])], active=False)
    quest = node("questNode", rect((0, 160), (560, 260)), [img("ui_sevent_entry", type=1)], [
        label("answerStr", (0, 0), (520, 230), "", 32, INK, 4)])
    return node("AnswerTemplate", rect((0, 0), (600, 760)), [{"type": comp, "fields": fields}],
                [quest, result] + answers, active=False)


def tips_template(at):
    comp = "NPCStoryTipsViewLogic"
    fields = {"isFullScene": False, "lbTips": ref(at + "/lbTips", "Text"), "lbBack": ref(at + "/BackBtn/lbBack", "Text")}
    return node("TipsTemplate", rect((0, 0), (600, 760)), [{"type": comp, "fields": fields}], [
        label("lbTips", (0, 80), (520, 160), "", 32, INK, 4),
        action_button("BackBtn", (0, -120), (260, 76), comp, "OnClickBack", at, "lbBack", "btn1")], active=False)


def story_view():
    logic = "NPCStoryViewLogic"
    buttons = node("Btns", rect((0, -190), (420, 300)), [], [
        action_button("btnDialogue", (0, 92), (380, 80), logic, "OnClickDialogue", "", "lbDialogue"),
        action_button("btnEat", (0, 0), (380, 80), logic, "OnClickEat", "", "lbEat",
                      extra=[node("icon", rect((-160, 0), (44, 44)), [img("ui_sevent_sub_cook", preserveAspect=True)])]),
        action_button("btnAnswer", (0, -92), (380, 80), logic, "OnClickAnswer", "", "lbAnswer", "btn1")])
    content = node("ContentBg", rect((0, 0), (620, 800)), [img("ui_sevent_panel", raycast=True, type=1)], [
        node("btnClose", rect((272, 362), (64, 64)), [img("ui_common_close", raycast=True), bind(logic, "OnClickClose", "")]),
        node("ChooseContent", rect((0, 0), (600, 760)), [], [
            node("spNpc", rect((0, 250), (180, 180)), [img("ui_sevent_sub_guest", preserveAspect=True)]),
            label("lbName", (0, 135), (420, 56), "", 36, INK, 4, [outline("#FFFFFFFF")]),
            node("Greet", rect((0, 30), (540, 130)), [img("ui_sevent_entry", type=1)], [
                label("lbContent", (0, 0), (500, 110), "", 28, INK, 4)])]),
        buttons,
        node("StoryViewParent", rect((0, 0), (600, 760)), [])])
    at = "Templates/"
    fields = {"isFullScene": False, "ContentBg": ref("ContentBg", "Image"), "GrayBg": ref("GrayBg", "Image"),
              "lbName": ref("ContentBg/ChooseContent/lbName", "Text"), "spNpc": ref("ContentBg/ChooseContent/spNpc", "Image"),
              "lbContent": ref("ContentBg/ChooseContent/Greet/lbContent", "Text"),
              "btnDialogue": ref("ContentBg/Btns/btnDialogue"), "btnEat": ref("ContentBg/Btns/btnEat"),
              "btnAnswer": ref("ContentBg/Btns/btnAnswer"),
              "lbDialogue": ref("ContentBg/Btns/btnDialogue/lbDialogue", "Text"),
              "lbEat": ref("ContentBg/Btns/btnEat/lbEat", "Text"),
              "lbAnswer": ref("ContentBg/Btns/btnAnswer/lbAnswer", "Text"),
              "_StoryViewParent": ref("ContentBg/StoryViewParent"),
              "_ContentBg": ref("ContentBg/ChooseContent"), "_Btns": ref("ContentBg/Btns"),
              "_NpcStoryViewList": [ref(at + n) for n in ("DialogueTemplate", "EatTemplate", "AnswerTemplate", "TipsTemplate")]}
    templates = node("Templates", rect((0, 0), (600, 760)), [], [
        dialogue_template(at + "DialogueTemplate"), eat_template(at + "EatTemplate"),
        answer_template(at + "AnswerTemplate"), tips_template(at + "TipsTemplate")])
    root = node("NPCStoryView", None, [{"type": logic, "fields": fields}],
                [node("GrayBg", None, [img(None, "#000000B4", True), fit_screen()]), content, templates])
    write(os.path.join(DATA, "Prefab", "NPCStory"), "NPCStoryView", root)


def main():
    tables()
    story_view()


if __name__ == "__main__":
    main()
