/*
 * Runs the settings view from opening to saving. OnCreated gathers the toggles, Tick watches for
 * the closing input, and OnDestroyed saves, so the settings are stored whichever way the view is
 * destroyed.
 */
#include "framework/ui/ViewConfig.h"

#include "framework/data/LibraryBase.h"
#include "framework/services/Config.h"
#include "framework/ui/ConfigOption.h"
#include "framework/ui/MainUI.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "stage/hud/InterfaceEventListener.h"
#include "studio/services/DeviceManager.h"

#include <algorithm>

void ViewConfig::ON() { MainUI::Create("Config"); }

void ViewConfig::OnCreated() {
    ViewBehaviour::OnCreated();
    // The set-up may run again from a late getter: each toggle once.
    for (ConfigOption* option : GetComponentsInChildren<ConfigOption>())
        if (std::find(Options.begin(), Options.end(), Ref<ConfigOption>(option)) == Options.end())
            Options.emplace_back(option);
}

// Paired with the call in OnDestroyed, which shows the promotion again.
void ViewConfig::OnBegin() { InterfaceEventListener::CrossPromo(false); }

void ViewConfig::Tick() {
    if (Input::GetKeyUp(KeyCode::Escape) || Input::GetMouseButtonUp(1)) LibraryBase::Destroy(&gameObject());
}

void ViewConfig::OnDestroyed() {
    Save();
    InterfaceEventListener::CrossPromo(true);
}

void ViewConfig::Save() {
    // Toggles that are gone or have no key are skipped; the rest are stored as 1 or 0.
    for (const Ref<ConfigOption>& option : Options)
        if (option && !option->ID().empty()) PlayerPrefs::SetInt(option->ID(), option->Is() ? 1 : 0);
    // Runs after the loop, so the new values are already in PlayerPrefs when music and vibration
    // are applied.
    ConfigBgsound::Apply();
    DeviceManager::UseVibrate(Config::IsVibrate());
}

REGISTER_COMPONENT(ViewConfig, ViewBehaviour);
