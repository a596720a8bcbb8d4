/*
 * Checks that an icon starts the objChubby tween found on itself or on an active child, and that
 * it leaves a tween alone while it runs. The tween's enabled state stands for running and its
 * angle serves as a marker, because no frame passes between a call and its check.
 */
#include "framework/ui/IconBehaviour.h"

#include "framework/tweens/objChubby.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace {

class IconBehaviourTest : public EngineTest {};

TEST_F(IconBehaviourTest, PopsTheTweenOnItselfOrAnActiveChildUnlessOneRuns) {
    struct Row {
        const char* name;
        bool onChild;
        bool childActive;
        bool pops;
    };
    for (const Row row : {Row{"on the icon", false, true, true}, Row{"on an active child", true, true, true},
                          Row{"on an inactive child", true, false, false}}) {
        SCOPED_TRACE(row.name);
        // Each row starts from a fresh engine, so objects of the row before cannot be found by
        // accident.
        game->Restart();
        GameObject& icon = GameObject::Create("Icon");
        icon.SetActive(false);
        GameObject* holder = &icon;
        if (row.onChild) {
            holder = &GameObject::Create("Glyph");
            holder->transform().SetParent(&icon.transform(), false);
            holder->SetActive(row.childActive);
        }
        holder->transform().localScale = Vector3(2.0f);
        objChubby& chubby = holder->AddComponent<objChubby>();
        // A disabled tween counts as not running, which is what allows the first call to start it.
        chubby.SetEnabled(false);
        IconBehaviour& behaviour = icon.AddComponent<IconBehaviour>();
        // Activated last, so the icon looks for its tween when the hierarchy is complete.
        icon.SetActive(true);

        // A value that a pop would reset: 0 afterwards means it started, 1 means it was not
        // touched.
        chubby.time = 1.0f;
        behaviour.Chubby();
        EXPECT_EQ(chubby.enabled(), row.pops);
        EXPECT_EQ(chubby.time, row.pops ? 0.0f : 1.0f);
        if (!row.pops) continue;
        EXPECT_EQ(chubby.Scale, Vector3(2.0f)) << "the rest scale is recorded";
        // The tween is enabled by now, so the same marker must survive the second call.
        chubby.time = 1.0f;
        behaviour.Chubby();
        EXPECT_EQ(chubby.time, 1.0f) << "a running pop is not restarted";
    }
    game->Restart();
    IconBehaviour& bare = GameObject::Create("Bare").AddComponent<IconBehaviour>();
    EXPECT_EQ(bare.m_chubby.Get(), nullptr);
    // With no tween to start, the call must simply return.
    bare.Chubby();
}

}  // namespace
