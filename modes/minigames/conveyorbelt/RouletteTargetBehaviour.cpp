/*
 * Replaces the base hit with a short sequence of its own: hit mark, score, popup. As nothing here
 * ends the target's life, each later hit runs the same sequence. Set-up is shared between the
 * engine's creation call and Translate, whichever comes first.
 */
#include "modes/minigames/conveyorbelt/RouletteTargetBehaviour.h"

#include "framework/tweens/TranslateBehaviour.h"
#include "modes/minigames/MinigameStageBehaviour.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "stage/level/StageBehaviour.h"

#include <string>

void RouletteTargetBehaviour::OnCreated() { SetUp(); }

void RouletteTargetBehaviour::SetUp() {
    // Keeps the base set-up from running a second time when Translate was called before OnCreated.
    if (isSetUp) return;
    isSetUp = true;
    TargetBehaviour::OnCreated();
    m_translate = gameObject().GetComponent<TranslateBehaviour>();
}

TranslateBehaviour* RouletteTargetBehaviour::Translate() {
    SetUp();
    return m_translate.Get();
}

void RouletteTargetBehaviour::OnActivated() {
    // Both texts are refreshed on each activation, so a Score changed while the target is already
    // active does not show until the next one.
    const std::string points = std::to_string(Score);
    if (Text* score = m_score.Get()) score->text = points;
    if (Text* text = m_score_text.Get()) text->text = points;
}

bool RouletteTargetBehaviour::OnHit(RaycastHit hit) {
    // The life test is still made here because the base hit is not called.
    if (!IsLife()) return false;
    Minigame::MinigameStageBehaviour::HitMark(transform(), hit.point);
    StageBehaviour::OnScore(Score);
    Minigame::MinigameStageBehaviour::ScorePopup(hit.point, Score);
    return true;
}

REGISTER_COMPONENT(RouletteTargetBehaviour, TargetBehaviour, FIELD(RouletteTargetBehaviour, m_score),
                   FIELD(RouletteTargetBehaviour, m_score_text));
