#pragma once
// The daily-mission view (template "DailyMission" on the main UI canvas): the three
// missions of the day as rows with their icon, text, progress and reward; a completed
// row is claimed by a tap; once all three are claimed the bonus pays 500 gold for the
// rewarded video "DAILY_MISSION"; the redraw button draws a new set for the video
// "RESET_DAILY"; a countdown shows the time left until midnight. The view reads the
// model when it is built and after its own actions only.

#include "framework/components/SceneInstance.h"
#include "framework/ui/ButtonBehaviour.h"
#include "framework/ui/ViewBehaviour.h"
#include "platform/core/Var.h"

#include <string>
#include <vector>

class DailyMissionItem;
class Image;
class RectTransform;
class SpriteAtlas;
class Text;

class ViewDailyMission : public Published<ViewDailyMission, ViewBehaviour> {
public:
    static constexpr int kBonus = 500;

    Ref<::Image> m_value;                // share of claimed rows
    Ref<::Text> m_info;                  // claimed / rows
    Ref<GameObject> m_button_lock;       // the bonus area: not all claimed
    Ref<GameObject> m_button_complete;   // bonus ready
    Ref<GameObject> m_button_done;       // bonus collected
    Ref<RectTransform> m_text1;
    Ref<RectTransform> m_text2;
    Ref<GameObject> m_button_reward;     // shown once the bonus is collected

    // Opens the view unless it is open.
    static void ON();
    // Destroys the open view and forgets it at once.
    static void OFF();
    [[nodiscard]] static bool Is() { return static_cast<bool>(This); }

    // The claimed count and the bonus area.
    void OnComplete();
    // The bonus area collected.
    void OnReward();
    void RewardButtonActive(bool option);
    [[nodiscard]] int GetDoneCount() const;
    [[nodiscard]] bool IsAllComplete() const;
    [[nodiscard]] const std::vector<Ref<DailyMissionItem>>& GetItems() const { return Items; }

protected:
    void OnCreated() override;
    void OnBegin() override;
    void OnDestroyed() override;

private:
    std::vector<Ref<DailyMissionItem>> Items;
};

// One row: the mission of slot `index`.
class DailyMissionItem : public ButtonBehaviour {
public:
    int index = 0;
    Ref<::Image> m_icon;
    Ref<SpriteAtlas> m_atlas;
    Ref<::Text> m_caption;
    Ref<::Image> m_value;
    Ref<::Text> m_info;
    Ref<GameObject> m_button_uncomplete;
    Ref<GameObject> m_button_complete;
    Ref<GameObject> m_button_done;
    std::vector<Ref<::Text>> m_reward;

    bool ONCLICK() override;
    // Claims the row when its target is reached and it is not claimed yet.
    void Complete();
    [[nodiscard]] bool IsDone() const;

protected:
    void OnCreated() override;
};

// The time left until midnight, "hh:mm:ss".
class DailyMissionTimeCount : public Behaviour {
public:
    Ref<::Text> m_text;
    // The text at a local time of day.
    [[nodiscard]] static std::string Left(int hour, int minute, int second);

protected:
    void OnCreated() override;
    void Tick() override;

private:
    int shown = -1;   // the seconds of the day last written
};

// The all-done bonus for a video.
class ButtonDailyMissionReward : public ButtonBehaviour {
public:
    bool ONCLICK() override;
    void funcReward(Var wParam, Var lParam);
};

// A new set of missions for a video.
class ButtonDailyMissionReset : public ButtonBehaviour {
public:
    bool ONCLICK() override;
    void funcReward(Var wParam, Var lParam);
};
