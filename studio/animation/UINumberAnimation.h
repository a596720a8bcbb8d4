#pragma once
// Shows an integer in a UI text with an optional prefix and postfix, and counts it
// from the value shown to a new one over a short time.

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

#include <cstdint>
#include <optional>
#include <string>

class Text;

class UINumberAnimation : public Behaviour {
public:
    bool useRealTime = true;   // the count advances on real time, else on scaled time
    float animTime = 0.2f;     // seconds of a count
    float delayTime = 0.0f;    // seconds before a count, always scaled time

    [[nodiscard]] int32_t Number() const { return number; }
    // Stops any count and shows the number with its texts.
    void Init(int32_t value, std::optional<std::string> prefixText = std::nullopt,
              std::optional<std::string> postfixText = std::nullopt);
    // Writes the text while the object is active in the hierarchy.
    void UpdateText();
    void SetBestFit(bool value);
    // Counts from the value shown now to `toNumber`.
    void StartAnimation(int32_t toNumber);

protected:
    void OnCreated() override;

private:
    ::Routine AnimateRoutine(int32_t toNumber);

    Ref<Text> text;
    std::string stringBuilder;   // reused for every text written
    std::optional<std::string> prefix;
    std::optional<std::string> postfix;
    int32_t number = 0;
    RoutineHandle animateRoutine;
};
