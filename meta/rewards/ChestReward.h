#pragma once
// The key chest: a row of keys and a set of closed prizes. Each tap on a prize opens
// it, pays its gold as a burst of coins flying to the gold counter and uses up one key;
// with no key left the other prizes stay closed. A button adds two keys while the row
// holds five or fewer. Nothing is stored; no flow of the game opens the chest, it works
// wherever content places it (template "ChestReward").

#include "framework/components/TransformBehaviour.h"
#include "framework/ui/ButtonBehaviour.h"

#include <vector>

class ChestRewardKey : public TransformBehaviour {
public:
    bool isActive = true;   // not used yet

    [[nodiscard]] bool Is() const { return isActive; }
    // Used: the key's image turns red.
    void Consume();
};

class ChestReward : public Behaviour {
public:
    static constexpr int kExpandLimit = 4;   // more keys than this: no more are added

    std::vector<Ref<ChestRewardKey>> Keys;   // in child order, added keys after
    Ref<::Transform> layerKeys;              // the parent of added keys
    Ref<GameObject> keySample;               // the template of an added key

    // Some key is still active.
    [[nodiscard]] bool Is() const;
    // Uses the last active key.
    void Consume();
    // Adds two keys while there are 4 or fewer, active keys first, the first five laid
    // out 150 apart.
    void Expand();
    // Active keys first.
    void Sort();

protected:
    void OnCreated() override;
    void OnBegin() override;
    void OnDestroyed() override;
};

class ChestRewardItem : public ButtonBehaviour {
public:
    int nValue = 100;   // the prize's gold; 0 once opened

    // Opens the prize when a key is left.
    bool ONCLICK() override;
    [[nodiscard]] bool IsKey() const;
    void Consume();
};
