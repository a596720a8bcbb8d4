/*
 * Notes a Recorder's callbacks in one journal shared by all recorders, then runs the shared hook,
 * and registers the fields of both behaviours by name.
 */
#include "tests/platform/RecordingComponents.h"

#include "platform/content/ComponentRegistry.h"

std::vector<std::string> Recorder::journal;
std::function<void(Recorder&, const std::string&)> Recorder::hook;

void Recorder::Note(const std::string& callback) {
    const bool frameCallback = callback == "Tick" || callback == "LateTick" || callback == "OnDebugGui";
    if (frameCallback && !recordFrames) return;
    journal.push_back(label + ":" + callback);
    // The journal line is already written here, so a hook can read it. Skipped frame callbacks
    // reach neither.
    if (hook) hook(*this, callback);
}

REGISTER_COMPONENT(Recorder, Behaviour, FIELD(Recorder, label), FIELD(Recorder, count), FIELD(Recorder, recordFrames));
REGISTER_COMPONENT(Linker, Behaviour, FIELD(Linker, number), FIELD(Linker, speed), FIELD(Linker, word),
                   FIELD(Linker, self), FIELD(Linker, part), FIELD(Linker, partObject), FIELD(Linker, prefab),
                   FIELD(Linker, points), FIELD(Linker, tint));
