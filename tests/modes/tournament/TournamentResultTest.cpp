/*
 * Builds a finished match without playing one, so result screens can be tested against chosen
 * scores. A test boots into the tournament first, because the ranking panel comes from the loaded
 * HUD, and then passes its contestants to Results, which keeps the panel, player and contestants
 * in the fixture. The free function underneath does the building and can be used without this
 * fixture. Once the result view is open, its elements are found by path and tapped where they
 * show.
 */
#include "tests/modes/tournament/TournamentResultTest.h"

#include "modes/tournament/TournamentEntryerBehaviour.h"
#include "modes/tournament/TournamentPlayRankController.h"
#include "modes/tournament/TournamentPlayerBehaviour.h"
#include "modes/tournament/ViewTournamentFinish.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "stage/level/StageBehaviour.h"
#include "studio/services/IoGameManager.h"
#include "tests/framework/GameBoot.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

// T only names the component to return from the parent. It must already be there, since the lookup
// is dereferenced unchecked. The text is stored in `field`, which links the label to its owner as
// a loaded scene would.
template <class T>
T& WithChildText(GameObject& parent, const std::string& name, Ref<Text>& field, const std::string& shown) {
    GameObject& child = GameObject::Create(name);
    child.transform().SetParent(&parent.transform(), false);
    Text& text = child.AddComponent<Text>();
    text.text = shown;
    field = &text;
    return *parent.GetComponent<T>();
}

}  // namespace

std::string TournamentResultTest::Content() { return GameContent(); }

void TournamentResultTest::BootIntoTournament(int index) {
    PlayerPrefs::SetInt("StageIndex", 20);
    PlayerPrefs::SetInt("Tournament.Save", index);
    PlayerPrefs::SetInt("Tournament.Index", index);
    BootGame(*game);
    ASSERT_TRUE(RunUntilInLevel(*game));
    // Shortens rewarded ads to a tenth of a second, so tests that watch one needn't run long.
    PublisherSdk::Settings().rewardedSeconds = 0.1f;
    game->RunSeconds(1.2f);   // touches wait for the stage's first second
}

TournamentResults MakeTournamentResults(const std::vector<TournamentContestant>& contestants) {
    TournamentResults made;
    // These are references into `made`, so assigning through them fills the returned struct, and
    // the early return hands back null pointers and an empty list.
    TournamentPlayRankController*& panel = made.panel;
    TournamentEntryerBehaviour*& player = made.player;
    std::vector<TournamentEntryerBehaviour*>& entryers = made.entryers;
    // The HUD's ranking panel, emptied as a tournament's set-up empties it: its rows
    // are cloned from the content's template row and sort under it as in play.
    panel = TournamentPlayRankController::Get();
    if (!panel) {
        ADD_FAILURE() << "no ranking panel in the loaded scenes";
        return made;
    }
    panel->Clear();

    Sprite* flag = IoGameManager::GetCountryFlag("Japan");
    for (const TournamentContestant& contestant : contestants) {
        GameObject& object = GameObject::Create(contestant.player ? "Player" : "Computer");
        auto& entryer = object.AddComponent<TournamentEntryerBehaviour>();
        // Set before Register, so the panel already knows which contestant is the player when it
        // makes the row.
        entryer.SetPlayer(contestant.player);
        GameObject& flagObject = GameObject::Create("Flag");
        flagObject.transform().SetParent(&object.transform(), false);
        Image& image = flagObject.AddComponent<Image>();
        image.sprite = flag;
        entryer.m_flag = &image;
        // The flag and name label are linked before registration too, so they exist when the panel
        // fills in the contestant's identity.
        WithChildText<TournamentEntryerBehaviour>(object, "Name", entryer.m_name, "");
        panel->Register(&entryer);
        entryers.push_back(&entryer);
        if (contestant.player) player = &entryer;
    }
    // Kills come only after everyone is registered, so each hit sorts the full panel. They are
    // credited contestant by contestant, which decides ties: with kills {2, 2} the first listed
    // reaches 2 first and stays ahead.
    for (size_t i = 0; i < contestants.size(); ++i)
        for (int kill = 0; kill < contestants[i].kills; ++kill) entryers[i]->OnHit(contestants[i].player);
    // With no player in the list, no rig is made and `player` stays null.
    if (player) {
        GameObject& rig = GameObject::Create("TournamentRig");
        rig.AddComponent<TournamentPlayerBehaviour>().m_entryer = player;
    }
    return made;
}

void TournamentResultTest::Results(const std::vector<Contestant>& contestants) {
    TournamentResults made = MakeTournamentResults(contestants);
    panel = made.panel;
    player = made.player;
    // Moved because `made` is a local that ends here. The assignment replaces any contestants from
    // an earlier call.
    entryers = std::move(made.entryers);
}

void TournamentResultTest::Tap(GameObject* element) { TapWhereShown(*game, element); }

// Null covers both a view that isn't open and a path that doesn't exist, so a test that needs to
// tell them apart checks the view first.
GameObject* TournamentResultTest::InFinishView(const std::string& path) {
    ViewTournamentFinish* view = ViewTournamentFinish::This.Get();
    if (!view) return nullptr;
    ::Transform* found = view->transform().Find(path);
    return found ? &found->gameObject() : nullptr;
}
