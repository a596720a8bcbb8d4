#pragma once
// A row of page dots for a paged list: the selected page's dot in one colour, the
// others in another. The dots are the images already under the object, or copies
// of a dot template made by Init.

#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

#include <vector>

class GameObject;
class Image;

class ListIndicator : public Behaviour {
public:
    bool UsePrepared = false;
    Ref<GameObject> IndicatorObject;   // the dot template, a child of this object
    Color selectedColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color deselectedColor{1.0f, 1.0f, 1.0f, 0.4f};

    // Makes listNum dots from the template, once, unless prepared dots are used.
    void Init(int listNum);
    // Selects a dot (the index must be one of the dots).
    void Show(int index);
    // Selects the next (right) or previous dot; at either end nothing changes.
    void Move(bool right);

    [[nodiscard]] int selectedIndex() const { return index; }
    [[nodiscard]] int dotCount() const { return static_cast<int>(dots.size()); }

protected:
    void OnCreated() override;

private:
    std::vector<Ref<Image>> dots;
    int index = 0;
};
