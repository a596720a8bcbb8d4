#pragma once
// InputSystem: reads the attached input sources once per frame, at the frame
// loop's input step, and brings Input up to date. Events that must wait for the
// next frame (a release reported in the same read as its press) are kept, in
// order, ahead of the next read's events.

#include "platform/input/InputEvent.h"
#include "platform/loop/Engine.h"
#include "platform/ui/UiPointer.h"

#include <deque>
#include <vector>

class InputSource;

class InputSystem final : public EngineSystem {
public:
    // Joins the engine's frame loop; leaves it again when destroyed first.
    explicit InputSystem(Engine& engine);
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // Sources are read in the order they were attached; each must stay alive
    // while attached.
    void Attach(InputSource& source);
    void Detach(InputSource& source);
    // Forgets events still waiting for a later frame.
    void Clear() { waiting.clear(); }

    void ReadInput() override;

private:
    Engine* engine;
    std::vector<InputSource*> sources;
    std::deque<InputEvent> waiting;
    std::vector<InputEvent> collected;
    UiPointerSource previousPointer;   // restored when this system leaves
};
