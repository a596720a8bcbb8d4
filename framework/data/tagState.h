#pragma once
// Small shared records: an integer state (minigame boards), an AI decision row, an
// animation parameter row, a difficulty row set in content, and a declaration id.

#include "platform/content/FieldCodec.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Math.h"
#include "platform/core/Var.h"

#include <string>

class tagState {
public:
    virtual ~tagState() = default;
    int state = 0;
    // Takes a boxed integer; anything else is ignored.
    void SetAction(Var nAction);
    [[nodiscard]] int GetAction() const { return state; }
    // "state (tagState)"
    [[nodiscard]] virtual std::string ToString() const;
};

class tagAi {
public:
    int Decision = 0;
    int AI = 0;
    int Action = 0;
    Vector3 vMove{0.0f};
    float fMove = 0.0f;
    float delay = 0.0f;
    Var obj;
    // Takes a boxed integer; anything else is ignored.
    void SetAction(Var action);
    void Reset() {
        Action = 0;
        fMove = 0.0f;
    }
};

enum class ANIMATOR_OPTION { NOTHING = 0, TRIGGER = 1, BOOL = 2, FLOAT = 3, END = 4 };

template <>
struct EnumNames<ANIMATOR_OPTION> {
    static constexpr EnumName<ANIMATOR_OPTION> values[] = {
        {ANIMATOR_OPTION::NOTHING, "NOTHING"}, {ANIMATOR_OPTION::TRIGGER, "TRIGGER"},
        {ANIMATOR_OPTION::BOOL, "BOOL"}, {ANIMATOR_OPTION::FLOAT, "FLOAT"}, {ANIMATOR_OPTION::END, "END"}};
};

struct tagAnimatorDesc {
    ANIMATOR_OPTION option = ANIMATOR_OPTION::NOTHING;
    std::string value;
    float param = 0.0f;
    static void Describe(RecordFields<tagAnimatorDesc>& fields) {
        fields.Add("option", &tagAnimatorDesc::option).Add("value", &tagAnimatorDesc::value).Add("param", &tagAnimatorDesc::param);
    }
};

struct tagDifficultLevel {
    float fSpeed = 5.0f;
    float fRaidRangeWeight = 1.0f;
    static void Describe(RecordFields<tagDifficultLevel>& fields) {
        fields.Add("fSpeed", &tagDifficultLevel::fSpeed).Add("fRaidRangeWeight", &tagDifficultLevel::fRaidRangeWeight);
    }
};

class tagDeclare {
public:
    tagDeclare() = default;
    explicit tagDeclare(std::string declared) : id(std::move(declared)) {}
    std::string id;
    bool initialize = false;
    bool option = false;
    [[nodiscard]] bool Is() const { return false; }
};

class DeclareBase {};
