#pragma once
// The settings' toggle buttons. Each keeps one stored switch: `on` mirrors the
// integer under `id` (non-zero = true), a click flips it and stores it at once,
// and the mark `m_on` shows while `on` differs from `inverse`. The three shipped
// switches store keys that name the switched-off state, so their templates set
// `inverse` and the mark shows while the feature is on.
//
// In content the key comes from the object's name: a component's "id" key names
// the component for references, so the toggle objects are named after the keys.

#include "framework/ui/ButtonBehaviour.h"

#include <string>

class ConfigOption : public ButtonBehaviour {
public:
    std::string id;          // the stored key; the object's name when empty
    Ref<GameObject> m_on;    // the mark shown while on differs from inverse
    bool on = true;          // the stored value; true until it is loaded
    bool inverse = false;

    void OnCreated() override;
    bool ONCLICK() override;
    // Shows or hides the mark and stores `on` under `id` (nothing is stored without an id).
    virtual void Refresh();

    // Whether the mark is shown.
    [[nodiscard]] bool InverseIs() const { return on != inverse; }
    [[nodiscard]] const std::string& ID() const { return id; }
    [[nodiscard]] bool Is() const { return on; }
};

// The background-music switch: applied to the level's music at every change.
class ConfigBgsound : public ConfigOption {
public:
    void Refresh() override;
    // Plays or pauses the level's background music by the stored switch; nothing
    // outside a level (the level's controller reads the switch when it starts).
    static void Apply();
};

// The vibration switch: handed to the device service at every change.
class ConfigVibrate : public ConfigOption {
public:
    void Refresh() override;
};
