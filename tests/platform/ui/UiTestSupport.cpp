/*
 * Gives the UI tests their shared journal, the components that write to it and a fixture that
 * drives the pointer frame by frame. The fixture replaces the engine's pointer source with one
 * that reads its own field; each press, hold or release fills that field and runs one frame. The
 * journal and the recording switch outlive a test, so they are reset both before and after each
 * one.
 */
#include "tests/platform/ui/UiTestSupport.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiOperations.h"

#include <stdexcept>

std::vector<std::string>& UiJournal() {
    // Built at the first call, so it is ready whichever code asks for it first.
    static std::vector<std::string> journal;
    return journal;
}

void RectProbe::OnCreated() {
    const auto* area = dynamic_cast<const RectTransform*>(&transform());
    // An object with a plain transform is left with the default values.
    if (!area) return;
    createdRect = area->rect();
    Vector3 corners[4];
    area->GetWorldCorners(corners);
    createdTopRight = corners[2];
}

void RectProbe::OnBegin() {
    if (const auto* area = dynamic_cast<const RectTransform*>(&transform())) begunRect = area->rect();
}

void PhaseRecorder::LateTick() {
    if (recording) UiJournal().push_back("LateTick");
}

void PhaseRecorder::OnDebugGui() {
    if (recording) UiJournal().push_back("OnDebugGui");
}

void ClickCounter::OnClick() { UiJournal().push_back("click"); }

void TriggerTarget::OnPress() { UiJournal().push_back("press"); }

void TriggerTarget::OnRelease(Object* argument) {
    UiJournal().push_back("release:" + (argument ? argument->GetName() : std::string("none")));
}

REGISTER_COMPONENT(RectProbe, Behaviour);
REGISTER_COMPONENT(PhaseRecorder, Behaviour);
REGISTER_COMPONENT(ClickCounter, Behaviour);
REGISTER_COMPONENT(TriggerTarget, Behaviour);
REGISTER_UI_OPERATION(ClickCounter, OnClick);
REGISTER_UI_OPERATION(TriggerTarget, OnPress);
REGISTER_UI_OPERATION(TriggerTarget, OnRelease);

void UiTest::SetUp() {
    UiJournal().clear();
    PhaseRecorder::recording = false;
    EngineTest::SetUp();
    // In place of the engine's input pointer, for the length of the test.
    previous = EventSystem::SetPointerSource([this] { return pointer; });
}

void UiTest::TearDown() {
    // The installed source captures this fixture, so it must be replaced before the fixture is
    // destroyed.
    EventSystem::SetPointerSource(previous);
    EngineTest::TearDown();
    // Cleared after the engine is down, which also drops whatever components note while it stops.
    UiJournal().clear();
    PhaseRecorder::recording = false;
}

void UiTest::Load(const std::string& scene) {
    SceneManager::LoadScene(scene);
    game->RunFrames(1);
}

GameObject& UiTest::Find(const std::string& name) {
    GameObject* found = GameObject::Find(name);
    // Throws because a function that returns a reference cannot use a fatal assertion; GoogleTest
    // reports the exception as a failure.
    if (!found) throw std::runtime_error("no object [" + name + "]");
    return *found;
}

void UiTest::Frame(UiPointerState state) {
    pointer = state;
    game->RunFrames(1);
    // Going down or up is an event of one frame. Left set, it would count as a fresh press or
    // release in later frames run by the test; position and held state stay as they are.
    pointer.wentDown = false;
    pointer.wentUp = false;
}

void UiTest::PressAt(Vector2 at) { Frame({.hasPosition = true, .position = at, .wentDown = true, .isHeld = true}); }
void UiTest::ReleaseAt(Vector2 at) { Frame({.hasPosition = true, .position = at, .wentUp = true}); }
void UiTest::HoldAt(Vector2 at) { Frame({.hasPosition = true, .position = at, .isHeld = true}); }
