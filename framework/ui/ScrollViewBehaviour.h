#pragma once
// A scrolling list whose rows are copies of a sample row (the tournament leaderboard).

#include "framework/components/RectTransformBehaviour.h"

#include <string>

class ScrollRect;
class TournamentLeaderBoardItem;

class ScrollViewBehaviour : public RectTransformBehaviour {
public:
    Ref<ScrollRect> m_scrollrect;
    Ref<RectTransform> m_content;
    Ref<GameObject> m_sample;   // set in content, or the content's first child; kept inactive

    void OnCreated() override;
    // A new active row under the content: a copy of the sample with the name (a
    // random opponent name when empty) and the score; its item, or null.
    TournamentLeaderBoardItem* Create(GameObject* sample, std::string name, int nScore = 0);
    TournamentLeaderBoardItem* Create(const std::string& name, int nScore = 0);
    TournamentLeaderBoardItem* Create(const std::string& source, const std::string& name, int nScore = 0);
    [[nodiscard]] ScrollRect* _ScrollRect() const { return m_scrollrect.Get(); }
    [[nodiscard]] RectTransform* Content() const { return m_content.Get(); }
    [[nodiscard]] float Height();
};
