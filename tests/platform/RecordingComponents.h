#pragma once
// Behaviours for engine tests: Recorder writes "label:Callback" to a shared journal
// and can run a hook inside any callback; Linker carries one field of each kind.

#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include <functional>
#include <string>
#include <vector>

class Recorder : public Behaviour {
public:
    std::string label;
    int count = 0;

    static std::vector<std::string> journal;
    // Runs inside every callback of every recorder, after the journal line.
    static std::function<void(Recorder&, const std::string& callback)> hook;
    static void Clear() {
        journal.clear();
        hook = nullptr;
    }

    void OnCreated() override { Note("OnCreated"); }
    void OnBegin() override { Note("OnBegin"); }
    void Tick() override { Note("Tick"); }
    void LateTick() override { Note("LateTick"); }
    void OnActivated() override { Note("OnActivated"); }
    void OnDeactivated() override { Note("OnDeactivated"); }
    void OnDestroyed() override { Note("OnDestroyed"); }
    void OnDebugGui() override { Note("OnDebugGui"); }
    void OnAppQuit() override { Note("OnAppQuit"); }

    bool recordFrames = false;   // Tick, LateTick and OnDebugGui are noisy; off unless asked

private:
    void Note(const std::string& callback);
};

class Linker : public Behaviour {
public:
    int number = 0;
    float speed = 0.0f;
    std::string word;
    Ref<GameObject> self;
    Ref<Recorder> part;
    Ref<GameObject> partObject;
    Ref<GameObject> prefab;
    std::vector<Vector3> points;
    Color tint;
    int hidden = 0;   // not registered: a copy keeps the default
};

// An engine on the lifecycle content folder with a clean journal.
class RecordingTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("lifecycle"); }
    void SetUp() override {
        Recorder::Clear();
        EngineTest::SetUp();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Recorder::Clear();
    }
};
