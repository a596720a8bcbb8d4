#pragma once
// Object-tree helpers.

class GameObject;

class GameObjectExtensions {
public:
    // Sets the object's layer and, with includeChildren, that of every object below
    // it, inactive ones included.
    static void SetLayer(GameObject& parent, int layer, bool includeChildren = true);
};
