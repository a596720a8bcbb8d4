#pragma once
// The settings view: the player's switches as toggles. While it is open the
// publisher's cross-promotion is hidden; the back key (or a right click) closes
// it, and closing stores every toggle again and applies music and vibration.

#include "framework/ui/ViewBehaviour.h"

#include <vector>

class ConfigOption;

class ViewConfig : public ViewBehaviour {
public:
    std::vector<Ref<ConfigOption>> Options;

    // Makes the "Config" template on the main UI canvas; each call makes another view.
    static void ON();

    void OnCreated() override;
    void OnDestroyed() override;
    // Stores every toggle that has a key, then applies the music and vibration switches.
    void Save();

protected:
    void OnBegin() override;
    void Tick() override;
};
