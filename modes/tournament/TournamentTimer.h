#pragma once
// The tournament's countdown in the HUD's tournament panel: 60 seconds from each
// activation of its object, shown as whole seconds and sixtieths of the current
// second ("59:30" at 59.5 s), with a filled bar of the share left. When it runs
// out it opens the result view, once.

#include "framework/components/RectTransformBehaviour.h"
#include "framework/components/SceneInstance.h"

#include <string>

class Image;
class Text;

class TournamentTimer : public Published<TournamentTimer, RectTransformBehaviour> {
public:
    static constexpr float fMaxTime = 60.0f;   // the length of a match in seconds

    Ref<Image> m_progress;   // set in content; may be empty

    // Seconds left as the countdown shows them: two digits of whole seconds, ":",
    // two digits of the current second's fraction in sixtieths (truncated).
    [[nodiscard]] static std::string Format(float seconds);

    void Initialize() { fTime = fMaxTime; }
    [[nodiscard]] float Seconds() const { return fTime; }

    void OnCreated() override;
    void OnActivated() override;
    void Tick() override;

private:
    Ref<Text> m_text;   // the first text below the timer
    float fTime = 0.0f; // seconds left
};
