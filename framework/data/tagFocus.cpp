/*
 * Stores a non-null object and its point together, leaving start and length untouched, and formats
 * both types as text.
 */
#include "framework/data/tagFocus.h"


void tagFocus::Set(Var obj, Vector2 at) {
    if (obj == nullptr) return;
    p = obj;
    point = at;
}

std::string tagFocus::ToString() const { return "tagFocus"; }

std::string tagTouch::ToString() const {
    return VarText::Of(position.x) + ", " + VarText::Of(position.y) + " (tagTouch)";
}
