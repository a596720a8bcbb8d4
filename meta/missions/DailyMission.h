#pragma once
// The three daily missions: the table of mission kinds, the three stored slots and
// their counting. A new set is drawn at the first stage start of each day and for the
// redraw video; every kind's event counts toward the slot holding that kind, and a
// slot that reaches its target raises the HUD's badge once.
//
// Stored per slot i (0..2): "DailyMission.<i>.Type" (the kind's name, empty for no
// mission), ".Value" (progress), ".Max" (target), ".Done" (1 once claimed); and
// "DailyMission.Alert" (the badge), "DailyMission.Total" (the all-done bonus taken).

#include <map>
#include <string>
#include <vector>

enum class DAILY_MISSION {
    NOTHING = 0,
    LEVEL_CLEAR = 1,
    TARGET_HIT = 2,
    CHALLENGE_CLEAR = 3,
    SHOOT = 4,
    ROULETTE = 5,
    VIEW_AD = 6,
    TOURNAMENT_HIT = 7,
    HEADSHOT = 8,
    END = 9,
};

// One kind of mission.
struct tagDailyMission {
    DAILY_MISSION Type = DAILY_MISSION::NOTHING;
    std::string Caption;   // "{0}" stands for the slot's target
    std::string Icon;      // sprite name in the view's atlas
    int Min = 0;           // the target; the lower bound of a random one when Max > 0
    int Max = 0;           // upper bound of a random target; 0: the target is Min
    int Interval = 0;
    int Reward = 0;        // gold paid when claimed

    tagDailyMission() = default;
    tagDailyMission(DAILY_MISSION type, std::string caption, std::string icon, int min, int max, int interval,
                    int reward);
};

class DailyMission {
public:
    static constexpr int nMissionCount = 3;
    // The kinds by name, filled by Initialize.
    static std::map<std::string, tagDailyMission> Items;

    // Fills the table once per run (after the A/B switches are set).
    static void OnAfterSceneLoadRuntimeMethod();
    static void Initialize();
    // Draws a new set of three missions, none of the previous set's kinds.
    static void Reset();
    // Empties the three slots and the badge and bonus flags.
    static void Clear();
    // Draws one kind for the slot being filled: in the table, in no stored slot and
    // not among `PreMissions`; after 100 failed draws the last draw.
    [[nodiscard]] static DAILY_MISSION GetRandomDailyMission(const std::vector<std::string>* PreMissions);
    // The table entry of a kind; null for an empty name or a kind not in the table.
    [[nodiscard]] static const tagDailyMission* GetStaticInfo(int nType);
    [[nodiscard]] static const tagDailyMission* GetStaticInfo(const std::string& key);
    // Whether a stored slot holds the kind.
    [[nodiscard]] static bool IsDailyMission(int nDailyMission);
    // Counts one event of a kind.
    static void Complete(DAILY_MISSION nDailyMission);
    // Marks slot `index` claimed.
    static void Complete(int index);

    // The slot's readers: null, 0 or false for an absent slot or a kind not in the table.
    [[nodiscard]] static std::string GetType(int index);
    [[nodiscard]] static std::string GetIconName(int index);
    [[nodiscard]] static std::string GetCaption(int index);
    [[nodiscard]] static int GetMax(int index);
    [[nodiscard]] static int GetValue(int index);
    [[nodiscard]] static bool IsDone(int index);
    [[nodiscard]] static int GetReward(int index);

    // The name of a kind ("LEVEL_CLEAR"); empty for none.
    [[nodiscard]] static std::string Name(DAILY_MISSION type);
    // The stored key of a slot's field: "DailyMission.<index>.<field>".
    [[nodiscard]] static std::string Key(int index, const char* field);
};
