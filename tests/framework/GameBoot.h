#pragma once
// Starting the game itself in tests, on the game's content.

class CGame;
class GameObject;
class TestEngine;

// Requests the start-up scene of the game.
void BootGame(TestEngine& game);
// Steps until the application object's one-time start has run; false after maxFrames.
bool RunUntilStarted(TestEngine& game, int maxFrames = 60);

// Boots with a publisher SDK that never becomes ready, so the game waits for its
// start, and steps until the main UI canvas exists; false after maxFrames.
bool BootUntilMainUI(TestEngine& game, int maxFrames = 30);

// Loads the first stage scene of level set 0 with the fewest targets that are at least
// `targets` beside the open scenes and runs its first frames; false when no such stage
// or controller exists.
bool LoadStageWithTargets(TestEngine& game, int targets);

// Steps until no scene change runs and a level scene is loaded; false after maxFrames.
bool RunUntilSettled(TestEngine& game, int maxFrames = 240);
// Steps until a booted game plays a level: no scene change runs, the stage controller
// and its targets exist, the publisher SDK is connected and the input gate is open.
bool RunUntilInLevel(TestEngine& game, int maxFrames = 600);
// Taps the middle of a UI element as a player would and runs a few frames; fails the
// test when the element does not show or something covers it there.
void TapWhereShown(TestEngine& game, GameObject* element);

#include "platform/testing/TestEngine.h"

// The game on its own content up to its main UI (the start waits for an SDK that is
// never ready), with the UI's first frames run.
class MainUITest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }
    void SetUp() override;
};

// The game booted on its own content into its first level, the publisher SDK ready,
// the input gate open and rewarded videos short.
class InLevelTest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }
    void SetUp() override;
};

// The game started on its own content, its first stage loaded and no scene change
// running; Game() is its level flow.
class StageLoadedTest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }
    void SetUp() override;
    static CGame& Game();
};
