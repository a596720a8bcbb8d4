/*
 * Keeps one failure view at a time through the published This: ON creates it from its template,
 * OFF releases it. Clearing the HUD and reporting the failure wait for OnBegin, so they belong to
 * the opened view and not to the request.
 */
#include "meta/outcome/ViewFailed.h"

#include "framework/app/GameBehaviour.h"
#include "framework/data/LibraryBase.h"
#include "framework/services/Analytics.h"
#include "framework/ui/MainUI.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "stage/hud/InterfaceEventListener.h"

void ViewFailed::ON() {
    if (!This) MainUI::Create("Failed");
}

void ViewFailed::OFF() {
    if (ViewFailed* view = This.Get()) view->Release();
}

void ViewFailed::OnBegin() {
    ViewBehaviour::OnBegin();
    InterfaceEventListener::SnipeScreen(false);
    InterfaceEventListener::Hint(false);
    InterfaceEventListener::Items(false, false);
    // The skip object is an optional field, hence the check before hiding it.
    if (CGame::IsChellange() && m_skip) LibraryBase::Inactive(m_skip.Get());
    Analytics::Event(ANALYTICS_EVENT::FAILED);
}

REGISTER_COMPONENT(ViewFailed, ViewBehaviour, FIELD(ViewFailed, m_skip));
