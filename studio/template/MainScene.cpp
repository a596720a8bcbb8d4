/*
 * Moves the template through its rounds by showing and hiding the screens of the UI holder. The
 * first routine connects the screens' button events to StartGame and BackToTitle, then Init resets
 * the scene; WinGame and LoseGame are registered as UI operations. The level number passes through
 * PlayerPrefsManager, which Init reads again on each return to the title.
 */
#include "studio/template/MainScene.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiOperations.h"
#include "studio/template/FailScreen.h"
#include "studio/template/MainUI.h"
#include "studio/template/PlayScreen.h"
#include "studio/template/PlayerPrefsManager.h"
#include "studio/template/TitleScreen.h"
#include "studio/template/WinScreen.h"
#include "studio/template/World.h"

void MainScene::OnBegin() { StartRoutine(FirstInitializeRoutine()); }

::Routine MainScene::FirstInitializeRoutine() {
    co_await WaitForNextFrame{};
    if (!ui) co_return;
    // The handlers are added here and not in Init, which runs again after every round and would
    // stack up further copies.
    if (TitleScreen* title = ui->TitleScreen()) title->StartAction.Add([this] { StartGame(); });
    if (WinScreen* win = ui->WinScreen()) win->NextButtonAction.Add([this] { BackToTitle(); });
    if (FailScreen* fail = ui->FailScreen()) fail->NextButtonAction.Add([this] { BackToTitle(); });
    Init();
}

void MainScene::Init() {
    levelNum = PlayerPrefsManager::LevelNum();
    if (world) world->Init();
    // This hides the screens, so the title has to be shown after it.
    if (ui) ui->Init();
    if (victoryEffect) victoryEffect->SetActive(false);
    if (ui && ui->TitleScreen()) ui->TitleScreen()->Show();
}

void MainScene::StartGame() {
    if (!ui) return;
    if (ui->TitleScreen()) ui->TitleScreen()->Hide();
    if (ui->PlayScreen()) ui->PlayScreen()->Show();
}

void MainScene::WinGame() {
    if (ui && ui->PlayScreen()) ui->PlayScreen()->Hide();
    if (ui && ui->WinScreen()) ui->WinScreen()->Show();
    if (victoryEffect) victoryEffect->SetActive(true);
    ++levelNum;
    // Storing the new number at once matters because BackToTitle runs Init, which reloads levelNum
    // from the store: winning level 3 stores 4, and the next round reads 4.
    PlayerPrefsManager::LevelNum(levelNum);
}

void MainScene::LoseGame() {
    if (ui && ui->PlayScreen()) ui->PlayScreen()->Hide();
    if (ui && ui->FailScreen()) ui->FailScreen()->Show();
}

void MainScene::BackToTitle() {
    Init();
    if (ui && ui->TitleScreen()) ui->TitleScreen()->Show();
}

REGISTER_COMPONENT(MainScene, Behaviour, FIELD(MainScene, ui), FIELD(MainScene, world),
                   FIELD(MainScene, victoryEffect));
REGISTER_UI_OPERATION(MainScene, WinGame);
REGISTER_UI_OPERATION(MainScene, LoseGame);
