#pragma once
// The game's physics layers, looked up by name when a run starts (-1 for a name
// the build does not know).

#include "framework/data/LAYER_BASE.h"

class LAYER : public LAYER_BASE {
public:
    static inline int TARGET = 8;     // shootable targets
    static inline int FIELD = 9;      // ground and scenery that stop a shot
    static inline int PREVIEW = 10;   // models seen only by preview cameras
    static inline int UNRENDER = 11;  // a cinematic's enemies before their shot plays
    static void Refresh();
    // Logs once a run, when a stage starts, each layer a shot needs that the build
    // list does not name.
    static void CheckShotLayers();

private:
    static inline bool shotLayersChecked = false;
};
