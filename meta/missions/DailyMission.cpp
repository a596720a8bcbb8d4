/*
 * Keeps the mission kinds in an in-memory table and the state of the slots in PlayerPrefs, joined
 * by the kind's name. Initialize has to fill the table before Reset draws from it, and a stored
 * name that the table lacks is treated as no mission. Reset empties the slots and draws new kinds;
 * game events then raise progress through Complete by kind, and a claim sets the Done flag through
 * Complete by index. The readers go from slot to name to table entry.
 */
#include "meta/missions/DailyMission.h"

#include "framework/services/ABTest.h"
#include "platform/core/Random.h"
#include "platform/prefs/PlayerPrefs.h"
#include "stage/hud/InterfaceEventListener.h"

#include <algorithm>
#include <utility>

// GetStaticInfo hands out pointers into this map, and Initialize clears it, so no such pointer may
// be kept across a call to Initialize.
std::map<std::string, tagDailyMission> DailyMission::Items;

tagDailyMission::tagDailyMission(DAILY_MISSION type, std::string caption, std::string icon, int min, int max,
                                 int interval, int reward)
    : Type(type), Caption(std::move(caption)), Icon(std::move(icon)), Min(min), Max(max), Interval(interval),
      Reward(reward) {}

namespace {
// Bounds the redraws, so that drawing ends even when no kind qualifies.
constexpr int kDraws = 100;
}  // namespace

// These strings are stored in the slots as well as used as table keys. Renaming one would orphan a
// slot saved under the old name: its lookup would give null and its target and progress would read
// 0.
std::string DailyMission::Name(DAILY_MISSION type) {
    switch (type) {
    case DAILY_MISSION::LEVEL_CLEAR: return "LEVEL_CLEAR";
    case DAILY_MISSION::TARGET_HIT: return "TARGET_HIT";
    case DAILY_MISSION::CHALLENGE_CLEAR: return "CHALLENGE_CLEAR";
    case DAILY_MISSION::SHOOT: return "SHOOT";
    case DAILY_MISSION::ROULETTE: return "ROULETTE";
    case DAILY_MISSION::VIEW_AD: return "VIEW_AD";
    case DAILY_MISSION::TOURNAMENT_HIT: return "TOURNAMENT_HIT";
    case DAILY_MISSION::HEADSHOT: return "HEADSHOT";
    case DAILY_MISSION::NOTHING: return "NOTHING";
    case DAILY_MISSION::END: return "END";
    }
    return {};
}

std::string DailyMission::Key(int index, const char* field) {
    return "DailyMission." + std::to_string(index) + "." + field;
}

void DailyMission::OnAfterSceneLoadRuntimeMethod() { Initialize(); }

void DailyMission::Initialize() {
    Items.clear();
    // std::move is only a cast here; the key is computed from Type before the assignment moves the
    // strings out.
    const auto add = [](tagDailyMission kind) { Items[Name(kind.Type)] = std::move(kind); };
    using K = DAILY_MISSION;
    // Every entry has Max 0, so its target is exactly Min: this one asks for 10 levels and pays
    // 100 gold.
    add({K::LEVEL_CLEAR, "Complete {0} level.", "Level_Clear", 10, 0, 0, 100});
    add({K::TARGET_HIT, "Kill {0} enemies.", "Enemy_Kill", 30, 0, 0, 100});
    add({K::CHALLENGE_CLEAR, "{0} Complete challenge level.", "Challenge_Clear", 1, 0, 0, 200});
    add({K::SHOOT, "{0} Gun shot.", "Gun_Fire", 70, 0, 0, 100});
    add({K::ROULETTE, "{0} spin of roulette.", "Rulerret", 2, 0, 0, 200});
    add({K::VIEW_AD, "Watch {0} ad.", "Reward_AD", 1, 0, 0, 300});
    // With the switch off the kind is absent from the table, so a draw of it is rejected and a
    // slot that still holds it reads as having no mission.
    if (ABTest::Tournament)
        add({K::TOURNAMENT_HIT, "Kill {0} enemy in tournament", "Tournament_Kill", 10, 0, 5, 200});
    add({K::HEADSHOT, "{0} Head shots", "Head_Shot", 30, 0, 0, 200});
}

void DailyMission::Clear() {
    PlayerPrefs::SetInt("DailyMission.Alert", 0);
    PlayerPrefs::SetInt("DailyMission.Total", 0);
    for (int i = 0; i < nMissionCount; ++i) {
        PlayerPrefs::SetString(Key(i, "Type"), "");
        PlayerPrefs::SetInt(Key(i, "Value"), 0);
        PlayerPrefs::SetInt(Key(i, "Max"), 0);
        PlayerPrefs::SetInt(Key(i, "Done"), 0);
    }
}

void DailyMission::Reset() {
    std::vector<std::string> previous;
    // The old kinds are copied before Clear wipes them, since the draws below must avoid them.
    for (int i = 0; i < nMissionCount; ++i) previous.push_back(PlayerPrefs::GetString(Key(i, "Type")));
    Clear();
    for (int i = 0; i < nMissionCount; ++i) {
        // Each slot's type is stored before the next draw, which is how IsDailyMission keeps the
        // kinds within one set apart. A null kind leaves the slot as Clear left it, empty with
        // target 0.
        const tagDailyMission* kind = GetStaticInfo(static_cast<int>(GetRandomDailyMission(&previous)));
        if (!kind) continue;
        PlayerPrefs::SetString(Key(i, "Type"), Name(kind->Type));
        PlayerPrefs::SetInt(Key(i, "Done"), 0);
        PlayerPrefs::SetInt(Key(i, "Value"), 0);
        // Random.Range is half-open: the upper bound is included by asking one past it.
        PlayerPrefs::SetInt(Key(i, "Max"), kind->Max > 0 ? Random::Range(kind->Min, kind->Max + 1) : kind->Min);
    }
    // Clear resets only the stored flag; the badge on the HUD has to be told separately.
    InterfaceEventListener::DailyMissionAlert(false);
}

// Even the last slot has a choice: with tournaments off there are 7 kinds, less at most 3 from the
// previous set and 2 already stored, which leaves at least 2. The fallback after the loop is
// unchecked, so a caller must still test it against the table, as Reset does.
DAILY_MISSION DailyMission::GetRandomDailyMission(const std::vector<std::string>* PreMissions) {
    if (!PreMissions) return DAILY_MISSION::NOTHING;
    DAILY_MISSION draw = DAILY_MISSION::NOTHING;
    for (int attempt = 0; attempt < kDraws; ++attempt) {
        // The upper bound is excluded, so this gives 1 to 8 and never NOTHING or END. A kind added
        // to the enum needs this range widened.
        draw = static_cast<DAILY_MISSION>(Random::Range(1, 9));
        if (!GetStaticInfo(static_cast<int>(draw))) continue;
        if (IsDailyMission(static_cast<int>(draw))) continue;
        if (std::find(PreMissions->begin(), PreMissions->end(), Name(draw)) != PreMissions->end()) continue;
        return draw;
    }
    return draw;
}

const tagDailyMission* DailyMission::GetStaticInfo(int nType) {
    return GetStaticInfo(Name(static_cast<DAILY_MISSION>(nType)));
}

const tagDailyMission* DailyMission::GetStaticInfo(const std::string& key) {
    if (key.empty()) return nullptr;
    const auto found = Items.find(key);
    return found == Items.end() ? nullptr : &found->second;
}

bool DailyMission::IsDailyMission(int nDailyMission) {
    const std::string name = Name(static_cast<DAILY_MISSION>(nDailyMission));
    for (int i = 0; i < nMissionCount; ++i)
        if (PlayerPrefs::GetString(Key(i, "Type")) == name) return true;
    return false;
}

// The argument's type selects the overload: a DAILY_MISSION counts an event, while a plain int is
// taken as a slot index and marks a claim.
void DailyMission::Complete(DAILY_MISSION nDailyMission) {
    const std::string name = Name(nDailyMission);
    for (int i = 0; i < nMissionCount; ++i) {
        if (PlayerPrefs::GetString(Key(i, "Type")) != name) continue;
        const int value = PlayerPrefs::GetInt(Key(i, "Value"));
        const int max = PlayerPrefs::GetInt(Key(i, "Max"));
        // Skips full slots, so the badge is raised only on the step that reaches the target. With
        // a target of 10, the step from 9 to 10 raises it and an eleventh event changes nothing.
        // An emptied slot has target 0 and is skipped too.
        if (value >= max) continue;
        const int next = std::min(value + 1, max);
        PlayerPrefs::SetInt(Key(i, "Value"), next);
        if (next >= max) {
            InterfaceEventListener::DailyMissionAlert(true);
            PlayerPrefs::SetInt("DailyMission.Alert", 1);
        }
    }
}

// Checks neither the progress nor an earlier claim; DailyMissionItem::Complete does both before
// calling.
void DailyMission::Complete(int index) { PlayerPrefs::SetInt(Key(index, "Done"), 1); }

std::string DailyMission::GetType(int index) { return PlayerPrefs::GetString(Key(index, "Type")); }

std::string DailyMission::GetIconName(int index) {
    const tagDailyMission* kind = GetStaticInfo(GetType(index));
    return kind ? kind->Icon : std::string();
}

std::string DailyMission::GetCaption(int index) {
    const tagDailyMission* kind = GetStaticInfo(GetType(index));
    if (!kind) return {};
    std::string caption = kind->Caption;
    // Replaces the first placeholder, three characters long, with the stored target: "Kill {0}
    // enemies." with 30 becomes "Kill 30 enemies."
    if (const size_t at = caption.find("{0}"); at != std::string::npos)
        caption.replace(at, 3, std::to_string(GetMax(index)));
    return caption;
}

int DailyMission::GetMax(int index) {
    return GetStaticInfo(GetType(index)) ? PlayerPrefs::GetInt(Key(index, "Max")) : 0;
}

int DailyMission::GetValue(int index) {
    return GetStaticInfo(GetType(index)) ? PlayerPrefs::GetInt(Key(index, "Value")) : 0;
}
bool DailyMission::IsDone(int index) { return PlayerPrefs::GetInt(Key(index, "Done")) != 0; }

int DailyMission::GetReward(int index) {
    const tagDailyMission* kind = GetStaticInfo(GetType(index));
    return kind ? kind->Reward : 0;
}
