#pragma once
// Boots the game into the pending tournament after stage 20, with its contestants
// idle so that a test decides every kill.

#include "framework/app/GameBehaviour.h"
#include "modes/tournament/TournamentBehaviour.h"
#include "modes/tournament/TournamentEntryerBehaviour.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/testing/TestEngine.h"
#include "stage/level/StageBehaviour.h"
#include "tests/framework/GameBoot.h"

#include <gtest/gtest.h>

class TournamentSceneTest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }
    void BootIntoTournament(bool idleContestants = true) {
        PlayerPrefs::SetInt("StageIndex", 20);
        PlayerPrefs::SetInt("Tournament.Save", 3);
        PlayerPrefs::SetInt("Tournament.Index", 3);
        BootGame(*game);
        ASSERT_TRUE(RunUntilInLevel(*game));
        stage = dynamic_cast<TournamentBehaviour*>(StageBehaviour::This.Get());
        ASSERT_NE(stage, nullptr);
        if (idleContestants)
            for (const Ref<TournamentEntryerBehaviour>& entryer : TournamentEntryerBehaviour::Entryers)
                if (entryer) entryer->SetEnabled(false);
    }
    // Runs until the loading view has gone and the match runs.
    void RunUntilPlaying() {
        ASSERT_TRUE(game->RunUntil([this] { return stage->isStart; }, 600));
    }
    TournamentBehaviour* stage = nullptr;
};
