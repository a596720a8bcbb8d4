#pragma once
// Instantiator: copies an object tree. Every registered field of each component is
// copied; references that point inside the copied tree are remapped to the copy,
// references outside it are kept; unregistered state stays at its construction
// default. The copy is built whole but not yet alive.

class GameObject;

class Instantiator {
public:
    // A copy of `original` and everything below it, as a root of the given scene
    // (or of no scene for a template), not yet awake.
    static GameObject* Copy(const GameObject& original, int sceneHandle, bool asTemplate);
};
