/*
 * Builds a minimal application by hand, with its services as child objects, and gives sound tests
 * a loaded clip to play on it. SoundTest::SetUp starts the engine first, then makes the
 * application without a message queue, then loads the clip.
 */
#include "tests/framework/ApplicationWithSound.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/messages/CMessageQueue.h"
#include "framework/messages/CSound.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioLog.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Resources.h"
#include "platform/scene/GameObject.h"

void MakeApplicationWithSound(bool messageQueue) {
    // Inactive while it is put together, so the application finds its services at creation.
    GameObject& app = GameObject::Create("App");
    app.SetActive(false);
    if (messageQueue) {
        GameObject& queue = GameObject::Create("MessageQueue");
        queue.transform().SetParent(&app.transform(), false);
        queue.AddComponent<CMessageQueue>();
    }
    GameObject& sound = GameObject::Create("Sound");
    sound.transform().SetParent(&app.transform(), false);
    // Cleared while the parent is still inactive, so activating the tree does not start the
    // source.
    sound.AddComponent<AudioSource>().playOnAwake = false;
    sound.AddComponent<CSound>();
    app.AddComponent<ApplicationBehaviour>();
    app.SetActive(true);
}

void SoundTest::SetUp() {
    EngineTest::SetUp();
    MakeApplicationWithSound();
    clip = Resources::Load<AudioClip>("Sounds/tick");
    ASSERT_NE(clip, nullptr);
    // Emptied last, so a test finds only the sounds it plays itself.
    AudioLog::Clear();
}
