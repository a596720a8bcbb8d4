/*
 * Drives a promotion card from the state held by HouseAdManager. Init picks hidden, loading or
 * shown, and runs again whenever the manager reports that its data finished loading. In the shown
 * state ShowAd fetches the content, starts a routine that waits for the video, and counts the
 * showing. A tap reports the click and opens the stored link.
 */
#include "studio/ui/HouseAdNative.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/device/Device.h"
#include "platform/render/VideoPlayer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "studio/extensions/BehaviourExtensions.h"
#include "studio/extensions/TimeExtensions.h"
#include "studio/services/HouseAdManager.h"

namespace {
void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void HouseAdNative::OnCreated() {
    if (video) {
        // Records the video's original layout, because PlayVideoRoutine takes it out of its parent
        // and needs these values to put it back. Only the x scale is kept, so the video is taken
        // to be uniformly scaled.
        if (const RectTransform* rect = RectTransform::Of(&video->transform())) initVideoPos = rect->anchoredPosition();
        initVideoScale = Vector3(video->transform().localScale).x;
    }
    if (button) {
        Ref<HouseAdNative> self(this);
        button->onClick.Add([self] {
            if (self) self->OnClickButton();
        });
    }
    Ref<HouseAdNative> self(this);
    HouseAdManager::LoadNativeDataEndAction.Add([self] {
        if (self) self->Init();
    });
}

void HouseAdNative::Init() {
    gameObject().SetActive(true);
    // Everything is hidden first, so each outcome below only switches on what it needs.
    SetShown(ad, false);
    SetShown(noAd, false);
    SetShown(loadingImage, false);
    SetShown(commingSoonText, false);
    if (!HouseAdManager::HaveToShowNativeBoost && !HouseAdManager::HaveToShowNativeNormal) {
        gameObject().SetActive(false);
        return;
    }
    if (!HouseAdManager::LoadedNativeData) {
        SetShown(loadingImage, true);
        // Not a dead end: the load-end handler added in OnCreated calls Init again.
        return;
    }
    SetShown(ad, true);
    ShowAd();
}

void HouseAdNative::ShowAd() {
    // An inactive card, for instance under a hidden parent, neither loads content nor counts a
    // showing.
    if (!gameObject().activeInHierarchy()) return;
    // Asks for a load when the manager has moved to another entry than the one this card last
    // showed.
    if (contentsIndex != -1 && contentsIndex != HouseAdManager::NativeIndex()) haveToLoad = true;
    std::string name, description;
    contentsIndex = HouseAdManager::LoadNativeData(video, image, storeLink, name, description, haveToLoad);
    // An empty name leaves the previous text standing.
    if (!name.empty() && gameName) gameName->text = name;
    if (video) video->gameObject().SetActive(true);
    BehaviourExtensions::SafeStartRoutine(*this, playVideoRoutine, PlayVideoRoutine());
    // Counted as soon as the content is requested, without waiting for the video to be ready.
    HouseAdManager::NativeShowNum(HouseAdManager::NativeShowNum() + 1);
}

Routine HouseAdNative::PlayVideoRoutine() {
    SetShown(loadingImage, true);
    if (!video) co_return;
    // Detached with its world pose kept while it prepares.
    video->transform().SetParent(nullptr, true);
    video->Play();
    for (;;) {
        // Tested on every pass, since the video may have gone during the wait.
        if (!video) co_return;
        if (video->isPrepared()) {
            SetShown(loadingImage, false);
            if (ad) video->transform().SetParent(&ad->transform(), true);
            // Reparenting with the world pose kept can change the local values, so the recorded
            // position and scale are restored.
            if (RectTransform* rect = RectTransform::Of(&video->transform())) rect->SetAnchoredPosition(initVideoPos);
            video->transform().localScale = Vector3(initVideoScale);
            video->playbackSpeed = 1.0f;
            co_return;
        }
        // Play is requested again every 0.2 seconds of real time until the player is prepared.
        video->Play();
        co_await TimeExtensions::WaitForSecondsRealtime(0.2f);
    }
}

void HouseAdNative::OnClickButton() {
    if (noAd && noAd->activeSelf()) return;
    // The click is reported even when there is no link to open.
    HouseAdManager::NativeClicked(true);
    if (!storeLink.empty()) Device::OpenURL(storeLink);
}

REGISTER_COMPONENT(HouseAdNative, Behaviour, FIELD(HouseAdNative, ad), FIELD(HouseAdNative, noAd),
                   FIELD(HouseAdNative, button), FIELD(HouseAdNative, gameName), FIELD(HouseAdNative, video),
                   FIELD(HouseAdNative, image), FIELD(HouseAdNative, loadingImage),
                   FIELD(HouseAdNative, commingSoonText));
