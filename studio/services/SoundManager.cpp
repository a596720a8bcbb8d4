/*
 * Plays sounds by clip index or name along two paths: one-shots go to the native pool by the ids
 * it gave on loading, loops go to AudioSource objects that are reused when idle and copied when
 * busy. OnBegin starts a coroutine that fills the name table, the pool ids and the clip slots,
 * which share the index of clipInfos; until it has run, a play request finds no clip and returns.
 * Play and stop calls also return when no instance is alive. Volumes and mutes live in
 * PlayerPrefs, so they can be read and changed without an instance.
 */
#include "studio/services/SoundManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundPool.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/RunReset.h"
#include "platform/loop/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "studio/extensions/BehaviourExtensions.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace {

constexpr float defaultVolume = 0.5f;

// The service's run-long state.
struct SoundState {
    std::vector<std::unique_ptr<AudioClip>> clips;   // one slot a clip info; empty without a path
    std::unordered_map<std::string, int> clipNameIndexPairs;
    std::vector<int> fileIDs;                        // the native pool's sound of each clip info
    int oneShotSoundId = 0;
    std::unique_ptr<SoundPool> pool;
    AudioSourceSet sources;
    RoutineHandle stopLoopRoutine;
    RoutineHandle delayOneShotRoutine;
    RoutineHandle delayLoopRoutine;
};

// The state is built on the first call, so code running during static initialisation cannot meet
// it unconstructed.
SoundState& State() {
    static SoundState state;
    return state;
}

// The constant exists to run the registration at start-up. Assigning a fresh state frees the clips
// and the pool and empties the source list, so the next OnCreated starts from nothing.
const bool reset = RunReset::Register([] {
    SoundManager::Instance.Reset();
    State() = SoundState();
});

// Binary mode keeps the bytes as they are on disk. False means the file could not be opened; an
// empty file gives true with no bytes.
bool ReadFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace

void AudioClipInfo::Describe(RecordFields<AudioClipInfo>& fields) {
    fields.Add("Name", &AudioClipInfo::Name).Add("Path", &AudioClipInfo::Path).Add("Type", &AudioClipInfo::Type);
}

bool SoundManager::Alive() { return static_cast<bool>(Instance); }

// Volume and previous volume share the default 0.5, so a first unmute with nothing stored
// beforehand still has a level to return to.
float SoundManager::VolumeOneShot() { return PlayerPrefs::GetFloat("VolumeOneShot", defaultVolume); }
float SoundManager::VolumeLoop() { return PlayerPrefs::GetFloat("VolumeLoop", defaultVolume); }
float SoundManager::PreVolumeOneShot() { return PlayerPrefs::GetFloat("PreVolumeOneShot", defaultVolume); }
float SoundManager::PreVolumeLoop() { return PlayerPrefs::GetFloat("PreVolumeLoop", defaultVolume); }
void SoundManager::PreVolumeOneShot(float value) { PlayerPrefs::SetFloat("PreVolumeOneShot", value); }
void SoundManager::PreVolumeLoop(float value) { PlayerPrefs::SetFloat("PreVolumeLoop", value); }
bool SoundManager::MuteOneShot() { return PlayerPrefs::GetInt("MuteOneShot", 0) != 0; }
bool SoundManager::MuteLoop() { return PlayerPrefs::GetInt("MuteLoop", 0) != 0; }

void SoundManager::VolumeOneShot(float value) {
    // The old value has to be kept before the new one is written, because the getter reads the
    // same stored entry. With 0.8 stored, setting 0.3 leaves 0.8 as the previous volume and 0.3 as
    // the current one.
    PreVolumeOneShot(VolumeOneShot());
    PlayerPrefs::SetFloat("VolumeOneShot", value);
}

void SoundManager::VolumeLoop(float value) {
    PreVolumeLoop(VolumeLoop());
    SetVolumeLoop(value);
    PlayerPrefs::SetFloat("VolumeLoop", value);
}

// Setting a mute to the state it already has changes nothing: going through the
// volume setter again would overwrite the volume to come back to.
void SoundManager::MuteOneShot(bool value) {
    if (value == MuteOneShot()) return;
    // Muting at 0.8 makes the setter keep 0.8 as previous and store 0. Unmuting reads that 0.8
    // before the setter runs, stores it as the volume and leaves 0 as previous.
    VolumeOneShot(value ? 0.0f : PreVolumeOneShot());
    PlayerPrefs::SetInt("MuteOneShot", value ? 1 : 0);
}

void SoundManager::MuteLoop(bool value) {
    if (value == MuteLoop()) return;
    VolumeLoop(value ? 0.0f : PreVolumeLoop());
    PlayerPrefs::SetInt("MuteLoop", value ? 1 : 0);
}

// Changes the sources but not the stored volume, which lets OnAppPause silence the loops and later
// bring the stored level back.
void SoundManager::SetVolumeLoop(float volumeScale) {
    for (const Ref<AudioSource>& source : State().sources.LoopList)
        if (source) source->volume = volumeScale;
}

void SoundManager::SetVolumeOneShot(float /*volumeScale*/) {}

void SoundManager::RestoreSoundState() {
    if (!Alive()) return;
    SetVolumeLoop(VolumeLoop());
}

// The clip stays owned by the shared state, so the pointer must not be kept across a reload or a
// run reset. Null also stands for a slot that has no path, could not be read or is not loaded yet.
AudioClip* SoundManager::GetClip(const std::string& name) {
    const int index = ClipIndexOf(name);
    if (index < 0 || index >= static_cast<int>(State().clips.size())) return nullptr;
    return State().clips[static_cast<size_t>(index)].get();
}

// Gives -1 for an unknown name, which the range checks in GetClip, PlayOneShot and PlayLoop turn
// into doing nothing.
int SoundManager::ClipIndexOf(const std::string& clipName) {
    const auto found = State().clipNameIndexPairs.find(clipName);
    return found == State().clipNameIndexPairs.end() ? -1 : found->second;
}

void SoundManager::PlayOneShot(int clipIndex, float volumeScale) {
    if (!Alive()) return;
    SoundState& state = State();
    if (!state.pool || clipIndex < 0 || clipIndex >= static_cast<int>(state.fileIDs.size())) return;
    // The scale multiplies the stored volume: 0.5 stored and a scale of 0.5 play at 0.25. The
    // returned id replaces the last one, so StopOneShot reaches the latest sound and earlier ones
    // play on.
    state.oneShotSoundId =
        state.pool->Play(state.fileIDs[static_cast<size_t>(clipIndex)], VolumeOneShot() * volumeScale, -1.0f, 1, 0, 1.0f);
}

void SoundManager::PlayOneShot(const std::string& clipName, float volumeScale) {
    PlayOneShot(ClipIndexOf(clipName), volumeScale);
}

// Returns the first source that is not playing, or else adds a copy of the first one on a new
// child object. The list therefore grows to the largest number of loops that ever played together
// and does not shrink by itself when they stop.
AudioSource* SoundManager::IdleLoopSource() {
    std::vector<Ref<AudioSource>>& loops = State().sources.LoopList;
    // Empty references go first, because the search and the copy below dereference the entries
    // without checking.
    std::erase_if(loops, [](const Ref<AudioSource>& source) { return !source; });
    for (const Ref<AudioSource>& source : loops)
        if (!source->isPlaying()) return source.Get();
    if (loops.empty()) return nullptr;
    const AudioSource& first = *loops.front();
    GameObject& holder = GameObject::Create(first.gameObject().name);
    holder.transform().SetParent(&transform(), false);
    AudioSource& copy = holder.AddComponent<AudioSource>();
    copy.clip = first.clip;
    // SetVolumeLoop keeps the sources at one level, so taking the volume from the first makes the
    // new loop as loud, or as silent, as the others.
    copy.volume = first.volume;
    copy.pitch = first.pitch;
    copy.loop = first.loop;
    copy.mute = first.mute;
    copy.playOnAwake = first.playOnAwake;
    copy.spatialBlend = first.spatialBlend;
    loops.emplace_back(copy);
    return &copy;
}

// An idle source is picked on every call, so a second call adds a loop beside the running one
// instead of replacing it.
void SoundManager::PlayLoop(int clipIndex, float time) {
    if (!Alive()) return;
    SoundState& state = State();
    if (clipIndex < 0 || clipIndex >= static_cast<int>(state.clips.size())) return;
    AudioClip* clip = state.clips[static_cast<size_t>(clipIndex)].get();
    if (!clip) return;
    AudioSource* source = Instance->IdleLoopSource();
    if (!source) return;
    source->clip = clip;
    source->loop = true;
    source->Play();
    // Zero means no automatic stop. A stop scheduled by an earlier timed call stays pending, and
    // since it runs StopLoop it ends loops started in the meantime as well.
    if (time != 0.0f)
        BehaviourExtensions::SafeDelayExecute(*Instance, state.stopLoopRoutine, time, &SoundManager::StopLoop, true);
}

void SoundManager::PlayLoop(const std::string& clipName, float time) { PlayLoop(ClipIndexOf(clipName), time); }

void SoundManager::DelayPlayOneShot(float delayTime, const std::string& clipName, float volumeScale) {
    if (!Alive()) return;
    // The name and scale are captured by value because the caller's string may be gone when the
    // delay ends. The name is looked up at that moment, so a clip loaded during the wait is found.
    BehaviourExtensions::SafeDelayExecute(
        *Instance, State().delayOneShotRoutine, delayTime, [clipName, volumeScale] { PlayOneShot(clipName, volumeScale); },
        true);
}

void SoundManager::PlayLoop(float delayTime, float loopTime, const std::string& clipName) {
    if (!Alive()) return;
    // The loop time counts from the start of the loop, not from this call: a delay of 2 and a loop
    // time of 5 stop it about 7 seconds from now.
    BehaviourExtensions::SafeDelayExecute(
        *Instance, State().delayLoopRoutine, delayTime, [clipName, loopTime] { PlayLoop(clipName, loopTime); }, true);
}

void SoundManager::PlayButtonSound() {
    if (!Alive() || Instance->buttonClipIndex == -1) return;
    // The button plays at half the stored one-shot volume: 0.8 stored gives 0.4.
    PlayOneShot(Instance->buttonClipIndex, 0.5f);
}

void SoundManager::Stop() {
    StopLoop();
    StopOneShot();
}

void SoundManager::StopLoop() {
    if (!Alive()) return;
    // Without this, a loop still waiting for its delay would start after the stop.
    BehaviourExtensions::SafeStopRoutine(*Instance, State().delayLoopRoutine);
    for (const Ref<AudioSource>& source : State().sources.LoopList) {
        if (!source) continue;
        source->loop = false;
        source->Stop();
    }
}

void SoundManager::StopOneShot() {
    if (!Alive()) return;
    BehaviourExtensions::SafeStopRoutine(*Instance, State().delayOneShotRoutine);
    if (State().pool) State().pool->Stop(State().oneShotSoundId);
}

const SoundPool* SoundManager::NativePool() { return State().pool.get(); }
const AudioSourceSet& SoundManager::Sources() { return State().sources; }

// The first service to be created becomes Instance; a later one switches its own object off and
// leaves the shared state alone. The sources are stored here so that they are in place for the
// volume change in OnBegin.
void SoundManager::OnCreated() {
    if (Instance) {
        gameObject().SetActive(false);
        return;
    }
    Instance = this;
    State().sources = AudioSourceSet{oneShotAudioSource, {loopAudioSource}};
}

void SoundManager::OnBegin() {
    if (Instance.Get() != this) return;
    if (disabled) {
        // With Instance empty, Alive() is false and the static play and stop calls return at once.
        Instance.Reset();
        return;
    }
    // Loop sources begin silent. The stored volume reaches them through RestoreSoundState, a
    // VolumeLoop change or the app resuming.
    SetVolumeLoop(0.0f);
    StartRoutine(LoadAudioClips());
}

void SoundManager::OnAppPause(bool pauseStatus) {
    if (Instance.Get() != this) return;
    // A muted service stays silent on resume, because muting has stored a loop volume of 0.
    SetVolumeLoop(pauseStatus ? 0.0f : VolumeLoop());
}

// The work up to the first co_await runs without a break, so names, pool ids and empty clip slots
// appear together. The slots are then filled in list order, and PlayLoop ignores one that is still
// empty.
Routine SoundManager::LoadAudioClips() {
    if (clipInfos.empty()) co_return;
    SoundState& state = State();
    state.clipNameIndexPairs.clear();
    // When two infos share a name, the later index wins; the earlier clip can still be played by
    // its number.
    for (size_t i = 0; i < clipInfos.size(); ++i) state.clipNameIndexPairs[clipInfos[i].Name] = static_cast<int>(i);
    state.pool = SoundPool::Make(static_cast<int>(clipInfos.size()));
    state.fileIDs.clear();
    // An info without a path is passed to the pool too, which keeps fileIDs[i] matched to
    // clipInfos[i].
    for (const AudioClipInfo& info : clipInfos) state.fileIDs.push_back(state.pool->Load(info.Path));

    const std::string folder = Application::streamingAssetsPath + "/";
    Log::Info("SoundManager: clips from [%s]", folder.c_str());
    // Clearing before the resize drops clips of an earlier load; resizing alone would keep them in
    // their slots.
    state.clips.clear();
    state.clips.resize(clipInfos.size());
    for (size_t i = 0; i < clipInfos.size(); ++i) {
        const AudioClipInfo info = clipInfos[i];
        if (info.Path.empty()) continue;
        std::string bytes;
        const std::string where = folder + info.Path;
        // A clip that cannot be read stays empty and plays nothing.
        if (ReadFile(where, bytes))
            state.clips[i] = AudioClip::FromBytes(info.Name, std::move(bytes), info.Type, where);
        else
            Log::Warning("SoundManager: [%s] cannot be read, clip [%s] stays silent", where.c_str(), info.Name.c_str());
        // At most one file is read per frame, which spreads the cost of loading over several
        // frames.
        co_await WaitForNextFrame{};
    }
}

REGISTER_COMPONENT(SoundManager, Behaviour, FIELD(SoundManager, disabled), FIELD(SoundManager, oneShotAudioSource),
                   FIELD(SoundManager, loopAudioSource), FIELD(SoundManager, clipInfos),
                   FIELD(SoundManager, buttonClipIndex));
