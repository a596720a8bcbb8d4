/*
 * Funnels the Create overloads into the one that takes a parent, which makes the copy through
 * LibraryBase. An empty path or a missing canvas gives null before anything is made.
 */
#include "framework/ui/MainUI.h"

#include "framework/app/PlayBehaviour.h"
#include "framework/data/LibraryBase.h"
#include "framework/ui/CanvasBehaviour.h"
#include "platform/ui/RectTransform.h"

CanvasBehaviour* MainUI::Canvas() {
    return PlayBehaviourBase::This ? PlayBehaviourBase::This->uiCanvas.Get() : nullptr;
}

CanvasBehaviour* MainUI::Fore() { return Canvas(); }

Transform* MainUI::Create(const std::string& source) {
    if (source.empty()) return nullptr;
    return Create(source, Canvas());
}

Transform* MainUI::Create(const std::string& source, CanvasBehaviour* canvas) {
    if (source.empty()) return nullptr;
    if (!canvas) canvas = Canvas();
    if (!canvas) return nullptr;
    return Create(source, static_cast<Transform*>(canvas->Transform()));
}

Transform* MainUI::Create(const std::string& source, Transform* parent) {
    if (source.empty() || !parent) return nullptr;
    return LibraryBase::Create(parent, source);
}

Transform* MainUI::Create(Vector3 position, const std::string& source) {
    if (source.empty()) return nullptr;
    Transform* copy = Create(source);
    // The cast also gives null for a null copy, so a failed creation and a root of another type
    // leave by the same return.
    auto* rect = dynamic_cast<RectTransform*>(copy);
    if (!rect) return nullptr;
    // Set after parenting, so the world position replaces the place the template's layout gave it.
    rect->SetPosition(position);
    return rect;
}
