/*
 * Fills a scroll list by copying a template object under its content. OnCreated finds the scroll
 * rect, the content and the template, and the Create overloads differ only in where the template
 * comes from before they meet in the first one.
 */
#include "framework/ui/ScrollViewBehaviour.h"

#include "framework/data/LibraryBase.h"
#include "modes/tournament/TournamentLeaderBoardItem.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Resources.h"
#include "platform/ui/ScrollRect.h"
#include "studio/services/IoGameManager.h"

void ScrollViewBehaviour::OnCreated() {
    RectTransformBehaviour::OnCreated();
    m_scrollrect = GetComponentInChildren<ScrollRect>();
    if (m_scrollrect) m_content = m_scrollrect->content;
    // A sample set in content wins over the first child. It is hidden next, or it would show as an
    // extra row.
    if (!m_sample && m_content && m_content->childCount() > 0) m_sample = &m_content->GetChild(0)->gameObject();
    if (m_sample) m_sample->SetActive(false);
}

TournamentLeaderBoardItem* ScrollViewBehaviour::Create(GameObject* sample, std::string name, int nScore) {
    if (!sample) return nullptr;
    if (name.empty()) name = IoGameManager::GetRandomName();
    ::Transform* row = LibraryBase::Create(static_cast<::Transform*>(m_content.Get()), sample);
    if (!row) return nullptr;
    // A template without this component still gives a visible row, but the caller gets null.
    TournamentLeaderBoardItem* item = row->GetComponent<TournamentLeaderBoardItem>();
    if (item) {
        item->Name(name);
        item->Score(nScore);
    }
    // The sample is kept inactive, so the row is switched on here, after its name and score are
    // filled in.
    row->gameObject().SetActive(true);
    return item;
}

TournamentLeaderBoardItem* ScrollViewBehaviour::Create(const std::string& name, int nScore) {
    return Create(m_sample.Get(), name, nScore);
}

TournamentLeaderBoardItem* ScrollViewBehaviour::Create(const std::string& source, const std::string& name,
                                                         int nScore) {
    // An empty path or a failed load adds no row.
    if (source.empty()) return nullptr;
    GameObject* sample = Resources::Load<GameObject>(source);
    if (!sample) return nullptr;
    return Create(sample, name, nScore);
}

// Measures this element's own rect, not m_content.
float ScrollViewBehaviour::Height() {
    const RectTransform* rect = Transform();
    return rect ? rect->rect().height : 0.0f;
}

REGISTER_COMPONENT(ScrollViewBehaviour, RectTransformBehaviour, FIELD(ScrollViewBehaviour, m_sample));
