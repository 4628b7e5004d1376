#pragma once
// The values handed to a slot handler and back. Callers choose each argument's kind; a handler acts only
// on the kinds it expects and ignores the others, and a value query answers in the kind the caller asks
// for (its first argument's kind, or the one named without arguments).
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "skins/CosplayChooseType.h"
#include "town/SlotAtionCmd.h"
#include "town/TownSlotVO.h"

class ITownCosplayItem;

enum class MenuCardState : int { Create = 0, Update = 1, Normal = 2, ClickUpdate = 3 };

// An animation request: the code to play and an extra call for when it has played.
struct SlotCmdCallback {
  SlotAtionCmd k = SlotAtionCmd::None;
  std::function<void()> v;
};

// Slot id -> skin id, in the caller's order.
using SlotSkinMap = std::vector<std::pair<int, int>>;
// The caller's skin rows, filtered in place; null for none.
using SkinRows = std::vector<ITownCosplayItem*>*;

// The kinds, in the order of HandleArg's alternatives.
enum class HandleKind : int {
  None = 0, Int, Bool, Text, Cmd, MenuCard, Pair, SkinMap, ChooseType, Rows, CmdCallback,
};

using HandleArg = std::variant<std::monostate, int, bool, std::string, SlotAtionCmd, MenuCardState, TownSlotPair,
                               SlotSkinMap, CosplayChooseType, SkinRows, SlotCmdCallback>;
using HandleArgs = std::vector<HandleArg>;

inline HandleKind KindOf(const HandleArg& a) { return static_cast<HandleKind>(a.index()); }

// The default value of a kind: 0, false, empty text, code None, no list, a request with code None.
HandleArg DefaultOf(HandleKind kind);

template <class T>
const T* ArgAs(const HandleArgs& args, size_t i) {
  return i < args.size() ? std::get_if<T>(&args[i]) : nullptr;
}
