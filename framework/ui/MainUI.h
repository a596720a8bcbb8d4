#pragma once
// Places UI object templates on the main UI canvas (the MainUI scene's canvas, kept
// by the play object). Templates made there are its newest children and so are
// drawn over the UI already there.

#include "platform/core/Math.h"

#include <string>

class CanvasBehaviour;
class Transform;

class MainUI {
public:
    // The main UI canvas (null before the start-up has found it).
    static CanvasBehaviour* Canvas();
    // The same canvas, for callers that want the foreground.
    static CanvasBehaviour* Fore();
    static Transform* Create(const std::string& source);
    // A null canvas means the main UI canvas.
    static Transform* Create(const std::string& source, CanvasBehaviour* canvas);
    // Under the parent, the template's own layout kept; null for an empty path or no parent.
    static Transform* Create(const std::string& source, Transform* parent);
    // Under the main UI canvas at a world position; null (the copy stays) when its
    // root is not a UI rectangle.
    static Transform* Create(Vector3 position, const std::string& source);
};
