#pragma once
// The level header of the reward views and other screens: the level caption, the
// targets cleared out of all targets of the current level group with a fill bar,
// and thumbnails of the current and the next group. Inside a level-end reward view
// the bar rises by its last quarter after a short wait, except on every fifth stage.

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

class Image;
class Text;

class StageProgress : public Behaviour {
public:
    // The targets of the level group cleared so far: those of its earlier levels and
    // the dead ones of this level, all shooting positions counted where it has them.
    [[nodiscard]] static int Cleared();
    // Writes the caption, the counts, the fill and the thumbnails for the running level.
    void Refresh();

    Ref<Text> m_stage_level;    // the caption
    Ref<Text> m_status_text;    // cleared / total
    Ref<Image> m_status_bar;    // the filled bar
    Ref<Image> m_now_stage;     // thumbnail of the current group
    Ref<Image> m_next_stage;    // thumbnail of the next group
    float fStart = 0.0f;        // fill at the start of the rise
    float fEnd = 0.0f;          // fill at its end
    float fLerp = 0.0f;         // progress of the rise, 0..1
    float fSpeed = 1.0f;        // progress per second
    float fPow = 2.0f;          // power of the easing curve
    float delay = 1.0f;         // seconds before the rise

protected:
    void OnBegin() override;
    void Tick() override;

private:
    void SetFill(float value);
    void SetThumbnails();
};
