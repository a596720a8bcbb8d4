/*
 * Loads a switch from PlayerPrefs and passes it on through the virtual Refresh. OnCreated and
 * ONCLICK both end there, so the music and vibration switches take effect at creation as well as
 * on a click.
 */
#include "framework/ui/ConfigOption.h"

#include "framework/components/SoundBehaviour.h"
#include "framework/services/Config.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "stage/aim/PlayerController.h"
#include "studio/services/DeviceManager.h"

void ConfigOption::OnCreated() {
    ButtonBehaviour::OnCreated();
    if (id.empty()) id = gameObject().name;
    if (id.empty()) return;
    // A key never stored reads as 0, so on becomes false; with inverse set, the mark then shows.
    on = PlayerPrefs::GetInt(id, 0) != 0;
    Refresh();
}

bool ConfigOption::ONCLICK() {
    on = !on;
    Refresh();
    return true;
}

void ConfigOption::Refresh() {
    if (GameObject* mark = m_on.Get()) mark->SetActive(InverseIs());
    if (!id.empty()) PlayerPrefs::SetInt(id, on ? 1 : 0);
}

void ConfigBgsound::Refresh() {
    // The base call stores the new value first, since Apply asks Config for the switch rather than
    // reading on.
    ConfigOption::Refresh();
    Apply();
}

void ConfigBgsound::Apply() {
    PlayerController* controller = PlayerController::This.Get();
    BgsoundBehaviour* music = controller ? controller->m_bgsound.Get() : nullptr;
    if (!music) return;
    if (Config::IsBgsound()) music->Play();
    else music->Pause();
}

void ConfigVibrate::Refresh() {
    ConfigOption::Refresh();
    DeviceManager::UseVibrate(Config::IsVibrate());
}

REGISTER_COMPONENT(ConfigOption, ButtonBehaviour, FIELD(ConfigOption, id), FIELD(ConfigOption, m_on),
                   FIELD(ConfigOption, inverse));
REGISTER_COMPONENT(ConfigBgsound, ConfigOption);
REGISTER_COMPONENT(ConfigVibrate, ConfigOption);
