#pragma once
// What the level-end tests ask of a running game.

#include "platform/core/Math.h"

#include <string>

class GameObject;
class TestEngine;

// The first object named `name` below `root`, inactive ones included.
GameObject* Child(GameObject& root, const std::string& name);
// Where a UI element shows on screen (its middle), in pixels.
Vector2 ScreenPointOf(GameObject& element);
// Whether the button (or a part of it) is the front UI element there.
bool InFront(GameObject& button);

// Whether the publisher SDK was asked for something starting with `start`.
bool SdkCalled(const std::string& start);
// Steps while the gold rises by `paid` from `start`; true when it got there and stood in
// between on the way (paid coin by coin, not at once).
bool PaidCoinByCoin(TestEngine& game, int start, int paid);
