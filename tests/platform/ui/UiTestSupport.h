#pragma once
// Fixtures for the UI tests: an engine on tests/content/ui with a pointer the test
// moves by hand, and small components that note what the UI did to them.

#include "platform/core/Geometry.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/UiPointer.h"

#include <stdexcept>
#include <string>
#include <vector>

// Shared journal of the components below.
std::vector<std::string>& UiJournal();

// Notes its object's rectangle and top-right world corner in OnCreated and OnBegin.
class RectProbe : public Behaviour {
public:
    Rect createdRect;
    Vector3 createdTopRight{0.0f};
    Rect begunRect;

protected:
    void OnCreated() override;
    void OnBegin() override;
};

// Notes "LateTick" and "OnDebugGui" while `recording` is set.
class PhaseRecorder : public Behaviour {
public:
    static inline bool recording = false;

protected:
    void LateTick() override;
    void OnDebugGui() override;
};

// The operation a button's click is bound to; notes "click".
class ClickCounter : public Behaviour {
public:
    void OnClick();
};

// Operations an event trigger is bound to.
class TriggerTarget : public Behaviour {
public:
    void OnPress();
    void OnRelease(Object* argument);
};

class UiTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("ui"); }
    void SetUp() override;
    void TearDown() override;

    // Loads the scene and runs the frame that builds it.
    void Load(const std::string& scene);
    [[nodiscard]] static GameObject& Find(const std::string& name);
    template <class T>
    [[nodiscard]] static T& Get(const std::string& name) {
        T* found = Find(name).GetComponent<T>();
        if (!found) throw std::runtime_error("[" + name + "] has no such component");
        return *found;
    }

    // One frame with the pointer: down at the start of it, up at its end, or moved and held.
    void PressAt(Vector2 at);
    void ReleaseAt(Vector2 at);
    void HoldAt(Vector2 at);
    void TapAt(Vector2 at) {
        PressAt(at);
        ReleaseAt(at);
    }

    UiPointerState pointer;

private:
    void Frame(UiPointerState state);
    UiPointerSource previous;
};
