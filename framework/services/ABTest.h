#pragma once
// The game's feature variants: static switches and numbers with built-in
// defaults, set at the publisher SDK's readiness (partly to a built-in variant,
// partly from one remote-configuration integer). Never stored.

class ABTest {
public:
    static inline int nIndex = 0;
    static inline bool Camp = true;
    static inline bool FinishShooting = true;
    static inline bool HeadShot = true;
    static inline bool TwoStepFinish = false;
    static inline bool OutlineHint = false;
    static inline bool Tournament = false;
    static inline bool DailyMission = false;
    static inline bool HardLevel = false;
    static inline bool NoAdHardLevel = false;
    static inline bool KvSnife = false;
    static inline int LevelSet = 0;
    static inline int HintTimer = 60;
    static inline bool Bullets = false;
    static inline bool TimeLimit = false;
    static inline bool Helicopter = false;
    static inline bool Navmesh = false;
    static inline bool Combat = false;
    static inline bool CombatUpgrade = false;
    static inline bool Wild = false;
    static inline bool Roulette = true;
    static inline bool BulletPlus3 = false;
    static inline bool Items = false;
    static inline bool Scavenger = false;
    static inline bool MetaCoin = false;
    static inline float FSFControll = 0.0f;
    static inline bool MLITriggerShoot = false;
    static inline bool RVBalloon = false;

    static void InitializeABTest3rd(int nABTest);
    static void InitializeABTest4rd(int nABTest);
    static void InitializeABTest6rd(int nABTest);
    static void InitializeABTest7rd(int nABTest);
    static void InitializeABTest8rd(int nABTest);
    static void InitializeABTest9rd(int nABTest);
    // The switches as the publisher SDK's readiness sets them: the built-in variant 4
    // for the earlier rounds, then the remote variant.
    static void InitializeForVariant(int variant);
    [[nodiscard]] static int Index() { return nIndex; }
    // Every switch back to its built-in default.
    static void Reset();
};
