#include "framework/data/tagFocus.h"

#include <cstdio>

void tagFocus::Set(Var obj, Vector2 at) {
    if (obj == nullptr) return;
    p = obj;
    point = at;
}

std::string tagFocus::ToString() const { return "tagFocus"; }

std::string tagTouch::ToString() const {
    char text[96];
    std::snprintf(text, sizeof text, "%g, %g (tagTouch)", static_cast<double>(position.x),
                  static_cast<double>(position.y));
    return text;
}
