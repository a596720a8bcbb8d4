/*
 * Maps a place counted from 1 to its gold; 0 gives 50.
 */
#include "modes/tournament/TournamentRankReward.h"

int TournamentRankReward::Get(int index) {
    switch (index) {
        case 1: return 500;
        case 2: return 200;
        case 3: return 100;
        default: return 50;
    }
}
