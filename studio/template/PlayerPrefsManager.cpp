/*
 * Gives the template's progress values typed accessors over PlayerPrefs. The accessors are static
 * and do not touch Instance, so they work whether or not a component of this type is in the scene.
 */
#include "studio/template/PlayerPrefsManager.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"

namespace {
// Empties Instance on a run reset, so the next component created can take its place; the stored
// values are not touched.
const bool reset = RunReset::Register([] { PlayerPrefsManager::Instance.Reset(); });
}

void PlayerPrefsManager::OnCreated() {
    if (Instance) {
        gameObject().SetActive(false);
        return;
    }
    Instance = this;
}

// Levels count from 1, so a player with nothing stored begins at level 1.
int PlayerPrefsManager::LevelNum() { return PlayerPrefs::GetInt("LevelNum", 1); }
void PlayerPrefsManager::LevelNum(int value) { PlayerPrefs::SetInt("LevelNum", value); }
// The stored key is "SkinNum", unlike the accessor's name; changing it would make skins already
// stored read as the default 0.
int PlayerPrefsManager::SkinIndex() { return PlayerPrefs::GetInt("SkinNum", 0); }
void PlayerPrefsManager::SkinIndex(int value) { PlayerPrefs::SetInt("SkinNum", value); }
int PlayerPrefsManager::ItemIndex() { return PlayerPrefs::GetInt("ItemIndex", 0); }
void PlayerPrefsManager::ItemIndex(int value) { PlayerPrefs::SetInt("ItemIndex", value); }
int PlayerPrefsManager::TrailIndex() { return PlayerPrefs::GetInt("TrailIndex", 0); }
void PlayerPrefsManager::TrailIndex(int value) { PlayerPrefs::SetInt("TrailIndex", value); }
// Starts at 1, while the other skin, item and trail indexes start at 0.
int PlayerPrefsManager::ProgressSkinIndex() { return PlayerPrefs::GetInt("ProgressSkinIndex", 1); }
void PlayerPrefsManager::ProgressSkinIndex(int value) { PlayerPrefs::SetInt("ProgressSkinIndex", value); }
int PlayerPrefsManager::ProgressSkinValue() { return PlayerPrefs::GetInt("ProgressSkinValue", 0); }
void PlayerPrefsManager::ProgressSkinValue(int value) { PlayerPrefs::SetInt("ProgressSkinValue", value); }
int PlayerPrefsManager::Gold() { return PlayerPrefs::GetInt("Gold", 0); }
void PlayerPrefsManager::Gold(int value) { PlayerPrefs::SetInt("Gold", value); }

REGISTER_COMPONENT(PlayerPrefsManager, Behaviour);
