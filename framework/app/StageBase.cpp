/*
 * Keeps four ordered lists of stage scene names, each with a map of target counts, and answers
 * from the pair that ABTest::LevelSet selects at the time of the call. List positions start at 0
 * while map keys start at 1, so the scene at position 4 has its count under key 5. The group sums
 * add up these counts over blocks of 5 or 10 levels, or the challenge counts while a challenge
 * runs. The thumbnails are chosen by the same kind of block.
 */
#include "framework/app/StageBase.h"

#include "framework/app/GameBehaviour.h"
#include "framework/data/LibraryBase.h"
#include "framework/services/ABTest.h"
#include "platform/content/Resources.h"
#include "platform/core/RunReset.h"
#include "platform/ui/Sprite.h"
#include "stage/level/StageBehaviour.h"

namespace {

const bool reset = RunReset::Register([] { StageBase::Clear(); });

// Without a stage controller the answer is no, so the stage counts apply.
bool InChallenge() {
    StageBehaviour* stage = StageBehaviour::Get();
    return stage && stage->IsChallenge();
}

void Append(std::vector<std::string>& set, std::map<int, int>& targets, const std::string& name, int count) {
    // An empty name is skipped together with its count, which keeps list and map in step.
    if (name.empty()) return;
    StageBase::StageRegister(&targets, count);
    set.push_back(name);
}

// The counts summed by the group operations: the challenges' in a challenge.
const std::map<int, int>& GroupTargets() { return InChallenge() ? StageBase::ChallengeTargets : StageBase::GetStageTargets(); }

// Both ends are included. Keys without an entry add nothing, and a range whose first key is above
// its last gives 0.
int Sum(const std::map<int, int>& targets, int first, int last) {
    int total = 0;
    for (int key = first; key <= last; ++key)
        if (const auto found = targets.find(key); found != targets.end()) total += found->second;
    return total;
}

}  // namespace

void StageBase::Set0(const std::string& value, int Targets) { Append(StageSet0, StageTargets0, value, Targets); }
void StageBase::Set1(const std::string& value, int Targets) { Append(StageSet1, StageTargets1, value, Targets); }
void StageBase::Set2(const std::string& value, int Targets) { Append(StageSet2, StageTargets2, value, Targets); }
void StageBase::Set3(const std::string& value, int Targets) { Append(StageSet3, StageTargets3, value, Targets); }

// The next key is the map's size plus 1: the first count goes under 1, the third under 3. This
// holds as long as entries are only appended or all cleared.
void StageBase::StageRegister(std::map<int, int>* Stages, int nCount) {
    if (!Stages) return;
    (*Stages)[static_cast<int>(Stages->size()) + 1] = nCount;
}

const std::vector<std::string>& StageBase::GetStageSetOf(int set) {
    switch (set) {
        case 1: return StageSet1;
        case 2: return StageSet2;
        case 3: return StageSet3;
        // Other values fall back to set 0, here and in GetStageTargetsOf alike, so names and
        // counts come from the same set.
        default: return StageSet0;
    }
}

const std::map<int, int>& StageBase::GetStageTargetsOf(int set) {
    switch (set) {
        case 1: return StageTargets1;
        case 2: return StageTargets2;
        case 3: return StageTargets3;
        default: return StageTargets0;
    }
}

const std::vector<std::string>& StageBase::GetStageSet(int) { return GetStageSetOf(ABTest::LevelSet); }

const std::map<int, int>& StageBase::GetStageTargets(int) { return GetStageTargetsOf(ABTest::LevelSet); }

int StageBase::GetStageCount() { return static_cast<int>(GetStageSet().size()); }

std::string StageBase::GetStageSceneName(int index) {
    const std::vector<std::string>& set = GetStageSet();
    // An empty set would mean a remainder by zero below, so the index itself is returned as text.
    if (set.empty()) return std::to_string(index);
    const int count = static_cast<int>(set.size());
    int position = index % count;
    // With 10 scenes, index 23 gives position 3, and index -1 gives -1, then 9.
    if (position < 0) position += count;   // a remainder keeps the dividend's sign
    return set[static_cast<size_t>(position)];
}

int StageBase::GetStageIndex(const std::string& sceneName) {
    const std::vector<std::string>& set = GetStageSet();
    for (size_t i = 0; i < set.size(); ++i)
        if (set[i] == sceneName) return static_cast<int>(i);
    // An unknown name gives -1; a name listed twice gives its first position.
    return -1;
}

int StageBase::GetKills(int index) {
    const int group = StageInterface::GetGroupCount();
    // With groups of 5, index 7 gives first 6 and sums keys 6 to 7, the part of the group reached
    // so far.
    const int first = (index / group) * group + 1;
    return Sum(GroupTargets(), first, std::min(first + group - 1, index));
}

int StageBase::GetTotal(int index) {
    const int group = StageInterface::GetGroupCount();
    // Index 7 in groups of 5 sums the whole group, keys 6 to 10. With an end of 20, index 23 gives
    // first 21, which wraps to 1.
    int first = ((index - 1) / group) * group + 1;
    if (const int end = GameBehaviour::GetEndLevelIndex(); end != 0) first %= end;
    return Sum(GroupTargets(), first, first + group - 1);
}

void StageBase::Clear() {
    // Registration appends, so lists kept from an earlier run would hold their scenes twice.
    for (auto* set : {&StageSet0, &StageSet1, &StageSet2, &StageSet3}) set->clear();
    for (auto* targets : {&StageTargets0, &StageTargets1, &StageTargets2, &StageTargets3, &ChallengeTargets})
        targets->clear();
}

// Used as a divisor by the group operations, so it must not be 0.
int StageInterface::GetGroupCount() { return ABTest::Wild ? 10 : 5; }

int StageInterface::GetThumbnailGroupCount() { return ABTest::Wild ? 10 : 5; }

std::string StageInterface::GetThumnailPath() {
    if (InChallenge()) return "Challenge_Stage";
    if (ABTest::LevelSet >= 1 && ABTest::LevelSet <= 3) return "StageImage/Set" + std::to_string(ABTest::LevelSet);
    return "StageImage/Set0";
}

Sprite* StageInterface::GetThumbnail(int offset) {
    const int groups = GameBehaviour::GetEndLevelIndex() / GetThumbnailGroupCount();
    // Fewer levels than one group leave no thumbnail group, and the remainder below would divide
    // by zero.
    if (groups <= 0) return nullptr;
    const int group = GameBehaviour::GetLevelIndex(true) / GetGroupCount() + offset;
    // Adding groups keeps a negative offset in range: with 4 groups, group -1 becomes 3 and group
    // 4 becomes 0.
    const int wrapped = ((group % groups) + groups) % groups;
    return Resources::Load<Sprite>(GetThumnailPath() + "/" + LibraryBase::LetterWord(wrapped, 3));
}
