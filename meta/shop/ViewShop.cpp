/*
 * Runs the shop from a category and an index. Tab() picks the page and the starting weapon,
 * Explore() moves the index, Load() builds the model and its slide, SlideAlign() moves the slides,
 * and AssetRangeUpdate() sets the texts and buttons. Model and slide are separate objects, joined
 * by the model camera's render texture, which returns to a pool when its slide has left. Ownership
 * is read from PlayerPrefs and the price, and locks from the level number, so the buttons must be
 * updated again after either changes.
 */
#include "meta/shop/ViewShop.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/app/GameBehaviour.h"
#include "framework/app/SceneLevel.h"
#include "framework/data/CAssets.h"
#include "framework/data/LibraryBase.h"
#include "framework/data/PATH_BASE.h"
#include "framework/services/ABTest.h"
#include "framework/tweens/TranslateBehaviour.h"
#include "framework/ui/MainUI.h"
#include "framework/ui/RVButton.h"
#include "meta/outcome/RewardPreview.h"
#include "meta/shop/Module.Shop.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Resources.h"
#include "platform/physics/Collider.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/level/LAYER.h"
#include "stage/level/StageBehaviour.h"
#include "stage/player/PlayerBehaviour.h"
#include "stage/player/PlayerCharacterBehaviour.h"
#include "stage/weapons/WeaponMaterialSlot.h"

#include <algorithm>

namespace {

constexpr const char* silhouettePath = "Materials/WeaponSilhouette";

CAssets* Catalogue() {
    ApplicationBehaviour* application = ApplicationBehaviour::This.Get();
    return application ? application->Assets.Get() : nullptr;
}

void Show(GameObject* object, bool option) {
    if (object) object->SetActive(option);
}

void SetText(Text* text, const std::string& value) {
    if (text) text->text = value;
}

// Every material of the renderer takes the properties and the shader of `source`.
void Dress(Renderer& renderer, const Material& source) {
    for (Material* material : renderer.materials()) {
        material->CopyPropertiesFromMaterial(source);
        material->shader = source.shader;
    }
}

}  // namespace

void ViewShop::OnCreated() {
    Published::OnCreated();
    m_sample = GetComponentInChildren<RewardPreview>(true);
}

// Starts from the current rifle's category and index, so outside the camp the shop opens on the
// weapon in use. Tab() is compelled because nCategory may already equal the category asked for,
// and it would then return without building the page.
void ViewShop::OnBegin() {
    if (CAssets* assets = Catalogue())
        if (const std::shared_ptr<tagAsset> rifle = assets->GetCurrentRifle()) {
            nCategory = rifle->category;
            nIndex = assets->GetIndex(rifle);
        }
    InterfaceEventListener::Gold(true);   // also brings the counter to the canvas root, drawn last
    InterfaceEventListener::MetaCoin(false);
    if (InCamp()) {
        // Tab() switches off only the tab held in m_tab, which is not yet set here, so the other
        // tabs are switched off by hand.
        for (const Ref<Module::Shop::ButtonShopTab>& tab : Tabs)
            if (tab && tab->nCategory != ASSET_CATEGORY::CHARACTER) tab->Inactive();
        Tab(m_characterTab.Get(), ASSET_CATEGORY::CHARACTER, true);
    } else {
        // The sniper tab stands in for whichever category the rifle has, which is enough to build
        // the weapon page. The loop below then moves the highlight and m_tab to the tab that
        // really matches, and switches off the rest.
        Tab(m_sniperTab.Get(), nCategory, true);
        for (const Ref<Module::Shop::ButtonShopTab>& tab : Tabs) {
            if (!tab) continue;
            if (tab->nCategory == nCategory) {
                m_tab = tab;
                tab->Active();
            } else {
                tab->Inactive();
            }
        }
    }
    InterfaceEventListener::CrossPromo(false);
}

void ViewShop::OnDestroyed() {
    if (ABTest::MetaCoin && CGame::IsCamp()) {
        InterfaceEventListener::Gold(false);
        InterfaceEventListener::MetaCoin(true);
    }
    // The model was created at a world position and not under the view, so it has to be destroyed
    // separately.
    if (GameObject* model = m_asset.Get()) LibraryBase::Destroy(model);
    Published::OnDestroyed();
    if (StageBehaviour::Get()) InterfaceEventListener::CrossPromo(true);
}

void ViewShop::Tick() {
    ::Transform* light = m_light.Get();
    const ::Transform* pose = m_light_transform.Get();
    if (!light || !pose) return;
    light->SetPosition(pose->position());
    light->SetRotation(pose->rotation());
}

void ViewShop::ON() {
    if (!This) MainUI::Create("Shop");
}

void ViewShop::OFF() {
    if (ViewShop* shop = This.Get()) shop->Release();
}

void ViewShop::funcON(Var, Var) { ON(); }

bool ViewShop::InCamp() { return GameBehaviour::GetCurrentStageScene().buildIndex() == static_cast<int>(SceneLevel::Camp); }

// The uncut combined level number: numbers that start again after the last row of
// the level table would lock weapons the player had already reached.
int ViewShop::LevelNumber() { return GameBehaviour::GetCombineLevelNumber(false); }

std::shared_ptr<tagAsset> ViewShop::Shown() const {
    CAssets* assets = Catalogue();
    return assets ? assets->Get(nIndex, nCategory) : nullptr;
}

void ViewShop::Tab(Module::Shop::ButtonShopTab* tab, ASSET_CATEGORY category, bool compulsion) {
    if (!tab || (category == nCategory && !compulsion)) return;
    if (Module::Shop::ButtonShopTab* old = m_tab.Get(); old && old != tab) old->Inactive();
    m_tab = tab;
    nCategory = category;
    tab->Active();
    // The character page returns before any weapon work: nIndex, the model and the slides stay as
    // the last weapon page left them. The unlock button is shared by both pages, so its grey look
    // is removed here.
    if (tab == m_characterTab.Get()) {
        Show(m_characterView.Get(), true);
        Show(m_weaponView.Get(), false);
        Show(m_special.Get(), false);
        if (Module::Shop::ButtonEquip* claim = m_claim.Get()) claim->Grayscale(false);
        return;
    }
    Show(m_characterView.Get(), false);
    Show(m_weaponView.Get(), true);
    // A category opens on its first weapon unless the current rifle belongs to it.
    nIndex = 0;
    if (CAssets* assets = Catalogue())
        if (const std::shared_ptr<tagAsset> rifle = assets->GetCurrentRifle(); rifle && rifle->category == category)
            nIndex = assets->GetIndex(rifle);
    // Explore(0) puts the new slide at place 0, and SlideAlign() does nothing for a step of 0. Old
    // slides must therefore go first, or they would stay in the same place as the new one.
    SlideClear();
    Explore(0, compulsion);
}

void ViewShop::Explore(int value, bool compulsion) {
    CAssets* assets = Catalogue();
    const int n = assets ? assets->Count(nCategory) : 0;
    if (n <= 0) {
        nIndex = 0;
        return;
    }
    // The second modulo brings a negative remainder back into range. With n = 12, stepping -1 from
    // 0 gives -1, then 11; stepping 1 from 11 gives 0.
    nIndex = ((nIndex + value) % n + n) % n;
    const std::shared_ptr<tagAsset> weapon = assets->Get(nIndex, nCategory);
    if (!weapon) return;
    // Load() puts the new slide `value` places off centre, and SlideAlign() moves everything back
    // by `value`, so the new one ends at place 0. The texts are updated even when the weapon stays
    // the same, because its ownership may have changed.
    if (Load(weapon, value, compulsion)) SlideAlign(value, 0.35f);
    AssetRangeUpdate(weapon);
}

// Builds the model, then the texture its camera draws into, then the slide that shows it, and last
// the materials. Models stand 100 units apart along x by the asset's own nIndex (3 stands at x =
// 300), so two different weapons of a category do not overlap while one slides out and the other
// in.
bool ViewShop::Load(const std::shared_ptr<tagAsset>& asset, int nSlide, bool compulsion) {
    if (!asset) return false;
    // The model is renamed to the asset's id at the end of this method, and this comparison
    // depends on that name.
    if (m_asset && m_asset->name == asset->id && !compulsion) return false;
    ::Transform* placed = LibraryBase::Create(Vector3(100.0f * static_cast<float>(asset->nIndex), 0.0f, 0.0f),
                                              CAssets::GetPath(asset));
    if (!placed) return true;
    GameObject& model = placed->gameObject();
    LibraryBase::SetLayer(placed, LAYER::PREVIEW);

    // A silhouette is for a weapon that is neither owned nor reached, and whose yield is below 1.
    // A price of 0 counts as owned, so a free weapon shows its real look at any level.
    const bool lockedLook = !IsPurchased(asset) && IsLock(asset) && asset->yield < 1.0f;
    if (lockedLook) {
        if (const Material* silhouette = Resources::Load<Material>(silhouettePath))
            for (Renderer* renderer : model.GetComponentsInChildren<Renderer>(true)) Dress(*renderer, *silhouette);
    }

    // The engine has no light component, so a model brings no light pose along and
    // m_light_transform stays empty.
    if (Camera* camera = model.GetComponentInChildren<Camera>(true)) {
        // The camera's own texture only supplies the size and depth. It is replaced by a pooled or
        // new one, so that the leaving and the arriving slide do not draw into the same picture.
        if (RenderTexture* own = camera->targetTexture.Get()) {
            RenderTexture* texture = nullptr;
            // Pool entries are weak: those whose texture is gone are dropped until a live one
            // turns up or the pool is empty.
            while (!RenderTexturePool.empty() && !texture) {
                texture = RenderTexturePool.front().Get();
                RenderTexturePool.erase(RenderTexturePool.begin());
            }
            if (!texture) texture = RenderTexture::Create(own->width(), own->height(), own->depth, asset->id);
            camera->targetTexture = texture;
        }
        PreviewCreate(nSlide);
        if (RewardPreview* slide = m_preview.Get()) {
            slide->Set(camera);
            slide->Set(&model);
            if (RawImage* raw = slide->RawImage()) raw->material.Reset();
        }
        // An alpha of 0 leaves the picture transparent around the weapon, so the page behind it
        // shows through.
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color{0.0f, 0.0f, 0.0f, 0.0f};
    }

    if (Collider* collider = model.GetComponentInChildren<Collider>(true))
        collider->transform().localRotation = Rotation::Identity();

    // Skipped for the locked look, since the shop materials would overwrite the silhouette.
    // Materials are paired by position up to the shorter list: with three on the renderer and two
    // for the shop, the third keeps its own look. An empty shop entry also leaves its material
    // alone.
    if (!lockedLook) {
        for (WeaponMaterialSlot* slot : model.GetComponentsInChildren<WeaponMaterialSlot>(true)) {
            Renderer* renderer = slot->GetComponentInChildren<Renderer>(true);
            if (!renderer) continue;
            const std::vector<Material*> materials = renderer->materials();
            const size_t count = std::min(materials.size(), slot->shopMaterials.size());
            for (size_t i = 0; i < count; ++i) {
                const Material* shop = slot->shopMaterials[i].Get();
                if (!shop || !materials[i]) continue;
                materials[i]->CopyPropertiesFromMaterial(*shop);
                materials[i]->shader = shop->shader;
            }
        }
    }

    model.name = asset->id;
    m_asset = &model;
    return true;
}

void ViewShop::PreviewCreate(int nSlide) {
    RewardPreview* sample = m_sample.Get();
    if (!sample) return;
    // Read before m_preview is replaced: the new slide takes the previous slide's place among its
    // siblings.
    const int place = m_preview ? m_preview->transform().GetSiblingIndex() : 0;
    ::Transform* copy = LibraryBase::Create(sample->transform().parent(), &sample->gameObject());
    if (!copy) return;
    RewardPreview* slide = copy->gameObject().GetComponent<RewardPreview>();
    if (!slide) return;
    m_preview = slide;
    slide->nSlide = nSlide;
    if (RectTransform* rect = RectTransform::Of(copy)) {
        const Vector2 at = rect->anchoredPosition();
        // Places are counted in slide widths: at a width of 800, place -1 starts at x = -800 and
        // place 0 at x = 0.
        rect->SetAnchoredPosition(Vector2(rect->rect().width * static_cast<float>(nSlide), at.y));
    }
    copy->SetSiblingIndex(place);
    copy->gameObject().SetActive(true);
    PreviewSlides.push_back(slide);
}

// Shifts the slides' places by `value` and keeps only the one that lands on 0. After a step of 1,
// the old slide goes from 0 to -1 and leaves, and the new one goes from 1 to 0 and stays. Leaving
// slides drop out of PreviewSlides at once, while their movement is still running.
void ViewShop::SlideAlign(int value, float transit) {
    if (value == 0) return;
    std::vector<Ref<RewardPreview>> staying;
    for (const Ref<RewardPreview>& ref : PreviewSlides) {
        RewardPreview* slide = ref.Get();
        if (!slide) continue;
        slide->nSlide -= value;
        const RectTransform* rect = RectTransform::Of(&slide->transform());
        const float width = rect ? rect->rect().width : 0.0f;
        const float y = rect ? rect->anchoredPosition().y : 0.0f;
        slide->Slide(Vector2(width * static_cast<float>(slide->nSlide), y), transit);
        if (slide->nSlide == 0) {
            staying.push_back(ref);
            continue;
        }
        if (TranslateBehaviour* move = slide->Translate()) {
            move->allowDestroy = true;
            // The slide travels as a boxed reference, so the callback finds null if the slide was
            // destroyed in the meantime.
            move->SetEndCallback(Callback(this, &ViewShop::funcPreviewDestroy), Var::Box(Ref<RewardPreview>(slide)));
        } else {
            LibraryBase::Destroy(&slide->gameObject());
        }
    }
    PreviewSlides = std::move(staying);
}

// Reaches the texture through the slide, its model and the model's camera. If any of them is gone,
// nothing goes into the pool.
void ViewShop::funcPreviewDestroy(Var wParam, Var) {
    if (!wParam.Is<Ref<RewardPreview>>()) return;
    RewardPreview* slide = wParam.As<Ref<RewardPreview>>().Get();
    if (!slide) return;
    GameObject* model = slide->m_resource.Get();
    Camera* camera = model ? model->GetComponentInChildren<Camera>(true) : nullptr;
    if (camera && camera->targetTexture) RenderTexturePool.push_back(camera->targetTexture);
}

void ViewShop::SlideClear() {
    for (const Ref<RewardPreview>& slide : PreviewSlides)
        if (slide) LibraryBase::Destroy(&slide->gameObject());
    PreviewSlides.clear();
}

// The order matters, because later steps override earlier ones. The price is written first and
// SetUseButton() may replace it with "Use"; the use button is shown first and hidden again for a
// weapon that is not owned. For example, at level 7 a priced, unowned weapon with unlock_level 5
// ends with the unlock button shown and the use button hidden.
void ViewShop::AssetRangeUpdate(std::shared_ptr<tagAsset> asset) {
    CAssets* assets = Catalogue();
    const int n = assets ? assets->Count(nCategory) : 0;
    SetText(m_asset_range.Get(), std::to_string(nIndex + 1) + "/" + std::to_string(n));
    if (!asset) asset = Shown();
    if (!asset) return;
    const int L = LevelNumber();
    // Unlike IsPurchased(), this ignores the price, so a free weapon that was never stored does
    // not count here.
    const bool stored = PlayerPrefs::GetInt("Assets.Purchase." + asset->id, 0) == 1;

    Show(m_equip.Get(), assets && assets->GetCurrentRifle() == asset);
    SetText(m_unlock_level.Get(), "LEVEL " + std::to_string(asset->unlock_level));
    Show(m_unlock.Get(), asset->unlock_level >= L && asset->yield < 1.0f);
    SetText(m_price.Get(), LibraryBase::NumberFormat(asset->price));
    SetUseButton(stored || asset->unlock_level == 0);
    Show(m_buy.Get(), stored || asset->unlock_level >= 0);
    BuyButtonNotGrayscale(AllowBuy(asset) || IsPurchased(asset));
    Module::Shop::ButtonEquip* claim = m_claim.Get();
    if (IsPurchased(asset)) {
        if (claim) claim->gameObject().SetActive(false);
    } else {
        const bool allowed = AllowBuy(asset);
        if (claim) {
            claim->gameObject().SetActive(allowed);
            claim->Grayscale(!allowed);
        }
        Show(m_buy.Get(), false);
    }
    // A negative unlock_level marks a weapon that levels do not open; its badge shows until it is
    // owned.
    Show(m_special.Get(), !(asset->unlock_level >= 0 || IsPurchased(asset)));
    if (RVButton* video = GetComponentInChildren<RVButton>(true)) video->Refresh();
}

bool ViewShop::IsPurchased(const std::shared_ptr<tagAsset>& asset) const {
    return asset && (asset->price == 0 || PlayerPrefs::GetInt("Assets.Purchase." + asset->id, 0) == 1);
}

// Equality still counts as locked: with unlock_level 5, the weapon is locked at level 5 and not at
// level 6.
bool ViewShop::IsLock(const std::shared_ptr<tagAsset>& asset) const { return asset && asset->unlock_level >= LevelNumber(); }

bool ViewShop::IsUnlock(const std::shared_ptr<tagAsset>& asset) const { return asset && !IsLock(asset); }

// Here equality is enough: level 5 allows a weapon with unlock_level 5. An unlock_level of 0 or
// below never passes by level, only by a yield of at least 1.
bool ViewShop::AllowBuy(const std::shared_ptr<tagAsset>& asset) const {
    if (!asset) return false;
    if (LevelNumber() >= asset->unlock_level && asset->unlock_level > 0) return true;
    return asset->yield >= 1.0f;
}

::Image* ViewShop::BuyImage() const {
    GameObject* buy = m_buy.Get();
    return buy ? buy->GetComponentInChildren<::Image>(true) : nullptr;
}

// The anchored x stays 0, so the pivot alone places the text. For a width of 100, 0.5 centres it
// from -50 to 50, and 0.22 moves it to -22 to 78, which leaves room for the coin on the left.
void ViewShop::PricePlace(float pivotX) {
    Text* price = m_price.Get();
    RectTransform* rect = price ? RectTransform::Of(&price->transform()) : nullptr;
    if (!rect) return;
    rect->pivot = Vector2(pivotX, rect->pivot.get().y);
    rect->SetAnchoredPosition(Vector2(0.0f, rect->anchoredPosition().y));
}

// With `option` false the text is left alone, so the caller must have written the price already.
// The grey material is removed either way, so BuyButtonNotGrayscale(false) has to come after this
// call.
void ViewShop::SetUseButton(bool option) {
    if (option) SetText(m_price.Get(), "Use");
    Show(m_buy_icon.Get(), !option);
    PricePlace(option ? 0.5f : 0.22f);
    if (::Image* image = BuyImage()) image->material.Reset();
}

void ViewShop::Cost(int cost) {
    SetText(m_price.Get(), LibraryBase::NumberFormat(cost));
    Show(m_buy_icon.Get(), true);
    if (::Image* image = BuyImage()) image->material.Reset();
    PricePlace(0.22f);
}

void ViewShop::BuyButtonNotGrayscale(bool option) {
    ::Image* image = BuyImage();
    if (!image) return;
    if (option) {
        image->material.Reset();
        return;
    }
    const Material* grey = Resources::Load<Material>(PATH_BASE::UI_GRAYSCALE);
    if (!grey) return;
    // The image gets its own copy, so the shared grey material is not changed through it.
    Material* copy = LibraryBase::Instance(grey);
    if (!copy) return;
    copy->shader = grey->shader;
    image->material = copy;
}

bool ViewShop::IsWeaponTab() const {
    const GameObject* page = m_weaponView.Get();
    return page && page->activeInHierarchy();
}

// Lists the references that content fills. The slides, the model, the sample and the highlighted
// tab are found or made at run time and are left out.
REGISTER_COMPONENT(ViewShop, ViewBehaviour, FIELD(ViewShop, m_asset_range), FIELD(ViewShop, m_unlock_level),
                   FIELD(ViewShop, m_unlock), FIELD(ViewShop, m_equip), FIELD(ViewShop, m_special), FIELD(ViewShop, m_buy),
                   FIELD(ViewShop, m_price), FIELD(ViewShop, m_buy_icon), FIELD(ViewShop, m_claim),
                   FIELD(ViewShop, m_characterView), FIELD(ViewShop, m_weaponView), FIELD(ViewShop, m_characterTab),
                   FIELD(ViewShop, m_sniperTab), FIELD(ViewShop, Tabs), FIELD(ViewShop, m_light));
