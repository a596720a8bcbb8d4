/*
 * Unpacks boxed actions into integer fields, keeping the old value when the box holds another
 * type.
 */
#include "framework/data/tagState.h"

void tagState::SetAction(Var nAction) {
    if (nAction.Is<int>()) state = nAction.As<int>();
}

std::string tagState::ToString() const { return std::to_string(state) + " (tagState)"; }

void tagAi::SetAction(Var action) {
    if (action.Is<int>()) Action = action.As<int>();
}
