#pragma once
// The level table: four alternative level sets of stage scene names with the
// number of targets of each stage, and the target counts of the challenges. The
// A/B switch ABTest::LevelSet selects the set at every lookup (1, 2 or 3; any
// other value set 0). The game's Stage fills the table once per run.

#include <map>
#include <string>
#include <vector>

class StageBase {
public:
    static inline std::vector<std::string> StageSet0, StageSet1, StageSet2, StageSet3;
    static inline std::map<int, int> StageTargets0, StageTargets1, StageTargets2, StageTargets3;
    static inline std::map<int, int> ChallengeTargets;

    // Append a stage to a set with its number of targets; nothing for an empty name,
    // so the stage numbers stay aligned with the names.
    static void Set0(const std::string& value, int Targets);
    static void Set1(const std::string& value, int Targets);
    static void Set2(const std::string& value, int Targets);
    static void Set3(const std::string& value, int Targets);
    // Adds nCount under the next number (entries + 1); nothing for a missing map.
    static void StageRegister(std::map<int, int>* Stages, int nCount);

    // The number of stages of the selected set.
    [[nodiscard]] static int GetStageCount();
    // The selected set's name at index wrapped by the set's size; a negative index
    // wraps from the end. The index itself, as text, while the set is empty.
    [[nodiscard]] static std::string GetStageSceneName(int index);
    // The first position of the name in the selected set; -1 when absent.
    [[nodiscard]] static int GetStageIndex(const std::string& sceneName);
    [[nodiscard]] static const std::vector<std::string>& GetStageSet(int index = 0);
    [[nodiscard]] static const std::map<int, int>& GetStageTargets(int index = 0);
    // Set 1, 2 or 3 for that number, set 0 for any other, whatever the switch says.
    [[nodiscard]] static const std::vector<std::string>& GetStageSetOf(int set);
    [[nodiscard]] static const std::map<int, int>& GetStageTargetsOf(int set);
    // Targets of the earlier levels of the current level's group (index 0-based).
    [[nodiscard]] static int GetKills(int index);
    // Targets of the whole group of a level (index: its 1-based number).
    [[nodiscard]] static int GetTotal(int index);
    // Empties every set and table (a new run).
    static void Clear();
};

// Level groups and thumbnails of the level-progress displays.
class Sprite;

class StageInterface {
public:
    // Levels per group: 10 in the wild variant, else 5.
    [[nodiscard]] static int GetGroupCount();
    [[nodiscard]] static int GetThumbnailGroupCount();
    // The resource folder of the level thumbnails.
    [[nodiscard]] static std::string GetThumnailPath();
    // The thumbnail of the current level's group, or of the group `offset` after it
    // (the groups wrap around); null when the levels make no group or the sprite is missing.
    [[nodiscard]] static Sprite* GetThumbnail(int offset = 0);
};
