#pragma once
// A booted game in its pending tournament, with the match's results made by the test:
// contestants registered with the HUD's ranking panel in the order given, each with its kills,
// and the player's rifle rig linked to the player's contestant.

#include "platform/testing/TestEngine.h"

#include <string>
#include <vector>

class GameObject;
class TournamentEntryerBehaviour;
class TournamentPlayRankController;

struct TournamentContestant {
    int kills;
    bool player = false;
};

// The results made in the open scenes: the HUD's ranking panel, emptied, with one
// row per contestant, registered in the order given and sorted by their kills, and
// a tournament rifle rig linked to the player's contestant (when there is one).
struct TournamentResults {
    TournamentPlayRankController* panel = nullptr;
    TournamentEntryerBehaviour* player = nullptr;
    std::vector<TournamentEntryerBehaviour*> entryers;
};
TournamentResults MakeTournamentResults(const std::vector<TournamentContestant>& contestants);

class TournamentResultTest : public EngineTest {
protected:
    using Contestant = TournamentContestant;

    std::string Content() override;
    // Boots after stage 20 into the pending tournament of that index.
    void BootIntoTournament(int index = 0);
    // The panel, emptied, and contestants, registered in order; the panel sorts them by kills.
    void Results(const std::vector<Contestant>& contestants);
    // Taps the element as a player would, where it shows; fails when it is covered.
    void Tap(GameObject* element);
    // The descendant of the open result view at `path`, or null.
    static GameObject* InFinishView(const std::string& path);

    TournamentPlayRankController* panel = nullptr;
    TournamentEntryerBehaviour* player = nullptr;
    std::vector<TournamentEntryerBehaviour*> entryers;
};
