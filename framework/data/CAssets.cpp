/*
 * Loads the weapon catalogue from an XML file and answers look-ups in it. Each accepted entry goes
 * into the list of all assets and, when its type is known, into the list of that type; both hold
 * the same shared object, so a change to its yield shows through either. Yields, purchases and the
 * current rifle and scope are kept in the player preferences under text keys. The current choice
 * is resolved on first request, so the catalogue has to be loaded before one can be found.
 */
#include "framework/data/CAssets.h"

#include "framework/app/GameBehaviour.h"
#include "framework/data/CXml.h"
#include "framework/data/LibraryBase.h"
#include "framework/ui/Platform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"

#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>
#include <utility>

REGISTER_COMPONENT(CAssets, Behaviour);

namespace {

constexpr const char* catalogueFile = "Assets.xml";
constexpr const char* rifleKey = "rifle";
constexpr const char* scopeKey = "scope";

// An id of m1 gives Assets.m1.Yield. Loading and FillYield both build the key here, so changing
// the format would orphan yields already saved.
std::string YieldKey(const std::string& id) { return "Assets." + id + ".Yield"; }

// The casts to unsigned char matter: std::tolower is undefined for negative values, which a plain
// char can hold for bytes above 127.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string_view CategoryName(ASSET_CATEGORY category) {
    switch (category) {
        case ASSET_CATEGORY::NOTHING: return "NOTHING";
        case ASSET_CATEGORY::SNIPER: return "SNIPER";
        case ASSET_CATEGORY::PISTOL: return "PISTOL";
        case ASSET_CATEGORY::SHOTGUN: return "SHOTGUN";
        case ASSET_CATEGORY::RIFLE: return "RIFLE";
        case ASSET_CATEGORY::CHARACTER: return "CHARACTER";
        case ASSET_CATEGORY::END: return "END";
    }
    return "NOTHING";
}

// An unlock or price text that is present but not an integer: the entry cannot be
// trusted (a price read as 0 would make it free), so it is left out.
bool IsBadInteger(const std::optional<std::string>& text) {
    // Missing or empty text passes; only text that is present and not a number rejects the entry.
    return text && !text->empty() && !LibraryBase::IsNumber(*text);
}

}  // namespace

// tagAsset.

bool tagAsset::IsLock() const { return GameBehaviour::GetCombineLevelNumber(false) < unlock_level && yield < 1.0f; }

// Measures against one level less than IsLock, so the lock lasts one level longer. With
// unlock_level 5 and a combined level of 5, IsLock is false but this is true (4 < 5); at level 6
// both are false. A yield of 1 or more opens both.
bool tagAsset::IsLock2() const {
    return GameBehaviour::GetCombineLevelNumber(false) - 1 < unlock_level && yield < 1.0f;
}

// Adds to the yield without an upper limit and saves it at once: 0.75 filled by 0.5 becomes 1.25,
// which opens the locks whatever the level.
void tagAsset::FillYield(float value) {
    yield += value;
    PlayerPrefs::SetFloat(YieldKey(id), yield);
}

std::string tagAsset::ToString() const {
    const std::string typeName(::ToString(type));
    return id.empty() ? typeName : id + " (" + typeName + ")";
}

// Loading.

void CAssets::OnBegin() {
    // Read at once rather than over later frames, so that the first level's set-up
    // already finds the catalogue.
    const std::string path = Platform::GetStreamingAssetPath(catalogueFile);
    // Binary mode passes the bytes to the parser without line-end translation.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Warning("CAssets: [%s] could not be read (not found), the catalogue stays empty", path.c_str());
        return;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) {
        Log::Warning("CAssets: [%s] could not be read (read error), the catalogue stays empty", path.c_str());
        return;
    }
    XmlLoad(text.str());
}

// Entries are appended in file order and the lists are not cleared first, so loading the same data
// twice would list each weapon twice.
void CAssets::XmlLoad(std::string_view data) {
    if (data.empty()) {
        Log::Warning("CAssets: the catalogue [StreamingAssets/%s] is empty; the shop has no weapons and the player no "
                     "rifle to hold",
                     catalogueFile);
        return;
    }
    std::string failure;
    const XmlDocument document = CXml::LoadXml(data, &failure);
    if (!document) {
        Log::Warning("CAssets: the catalogue [StreamingAssets/%s] is not well-formed XML (%s), the catalogue stays empty",
                     catalogueFile, failure.c_str());
        return;
    }
    for (const pugi::xpath_node& selected : document->select_nodes("Assets/asset")) {
        const pugi::xml_node node = selected.node();
        auto asset = std::make_shared<tagAsset>();
        asset->id = CXml::GetChildValue(node, "id").value_or("");
        asset->type = StrToAssetType(CXml::GetAttributesValue(node, "type").value_or(""));
        asset->category = StrToAssetCategory(CXml::GetChildValue(node, "category").value_or(""));
        asset->unlock_level = CXml::GetChildInt(node, "unlock");
        asset->price = CXml::GetChildInt(node, "price");
        // Rejected before it receives an index or a place in a list, so the numbering within a
        // type has no gaps.
        if (IsBadInteger(CXml::GetChildValue(node, "unlock")) || IsBadInteger(CXml::GetChildValue(node, "price"))) {
            Log::Warning("CAssets: [%s] unlock or price is not an integer, the weapon is left out", asset->id.c_str());
            continue;
        }
        asset->yield = PlayerPrefs::GetFloat(YieldKey(asset->id), 0.0f);
        AssetList* typeList = nullptr;
        switch (asset->type) {
            case ASSET_TYPE::RIFLE: typeList = &Rifles; break;
            case ASSET_TYPE::SPECIAL: typeList = &Specials; break;
            case ASSET_TYPE::SCOPE: typeList = &Scopes; break;
            // An entry of unknown type joins no typed list, but it still goes into Assets, where
            // Find and the category look-ups can reach it.
            case ASSET_TYPE::NOTHING:
            case ASSET_TYPE::END: break;
        }
        if (typeList) {
            // Taken before the insertion, so it equals the entry's position in the list of its own
            // type. The first scope gets 0 even when two rifles come before it in the file.
            asset->nIndex = static_cast<int>(typeList->size());
            typeList->push_back(asset);
        }
        Assets.push_back(std::move(asset));
    }
    if (Rifles.empty())
        Log::Warning("CAssets: the catalogue [StreamingAssets/%s] lists no rifle; the player has none to hold",
                     catalogueFile);
    if (Scopes.empty())
        Log::Warning("CAssets: the catalogue [StreamingAssets/%s] lists no scope; the shop offers none", catalogueFile);
}

// NOTHING and END are not among the candidates, so those words in the catalogue give NOTHING, like
// any unknown text.
ASSET_TYPE CAssets::StrToAssetType(std::string_view value) {
    for (const ASSET_TYPE type : {ASSET_TYPE::RIFLE, ASSET_TYPE::SPECIAL, ASSET_TYPE::SCOPE})
        if (EqualsIgnoringCase(value, ::ToString(type))) return type;
    return ASSET_TYPE::NOTHING;
}

ASSET_CATEGORY CAssets::StrToAssetCategory(std::string_view value) {
    for (const ASSET_CATEGORY category : {ASSET_CATEGORY::SNIPER, ASSET_CATEGORY::PISTOL, ASSET_CATEGORY::SHOTGUN,
                                          ASSET_CATEGORY::RIFLE, ASSET_CATEGORY::CHARACTER})
        if (EqualsIgnoringCase(value, CategoryName(category))) return category;
    return ASSET_CATEGORY::NOTHING;
}

// Look-ups.

const AssetList& CAssets::GetList(ASSET_TYPE nType) const {
    // NOTHING and END select no type and give the whole catalogue, which the count and the look-up
    // by type inherit.
    switch (nType) {
        case ASSET_TYPE::RIFLE: return Rifles;
        case ASSET_TYPE::SPECIAL: return Specials;
        case ASSET_TYPE::SCOPE: return Scopes;
        case ASSET_TYPE::NOTHING:
        case ASSET_TYPE::END: break;
    }
    return Assets;
}

int CAssets::Count(ASSET_TYPE nType) const { return static_cast<int>(GetList(nType).size()); }

int CAssets::Count(ASSET_CATEGORY nCategory) const {
    // NOTHING means no filter here.
    if (nCategory == ASSET_CATEGORY::NOTHING) return static_cast<int>(Assets.size());
    int count = 0;
    for (const auto& asset : Assets)
        if (asset->category == nCategory) ++count;
    return count;
}

std::shared_ptr<tagAsset> CAssets::Get(int index, ASSET_TYPE nType) const {
    const AssetList& list = GetList(nType);
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(index)];
}

std::shared_ptr<tagAsset> CAssets::Get(int index, ASSET_CATEGORY nCategory) const {
    if (index < 0) return nullptr;
    // Counts the index down over the matches. With categories SNIPER, PISTOL, SNIPER, index 1 of
    // SNIPER passes the first entry, skips the pistol and returns the third.
    for (const auto& asset : Assets) {
        if (asset->category != nCategory) continue;
        if (index == 0) return asset;
        --index;
    }
    return nullptr;
}

// The reverse of Get by category: it counts the entries of the same category that stand before the
// asset. In the order SNIPER, PISTOL, SNIPER the third entry gives 1. A null or unlisted asset
// gives 0, which is also the answer for the first of a category, so 0 alone does not prove that
// the asset is listed.
int CAssets::GetIndex(const std::shared_ptr<tagAsset>& asset) const {
    if (!asset) return 0;
    int index = 0;
    for (const auto& entry : Assets) {
        if (entry == asset) return index;
        if (entry->category == asset->category) ++index;
    }
    return 0;
}

// The match is case-sensitive and the first of several equal ids wins. Refusing an empty id keeps
// an entry that was loaded without one from being picked by accident.
std::shared_ptr<tagAsset> CAssets::Find(std::string_view id) const {
    if (id.empty()) return nullptr;
    for (const auto& asset : Assets)
        if (asset->id == id) return asset;
    return nullptr;
}

// The current rifle and scope.

std::shared_ptr<tagAsset> CAssets::Current(std::shared_ptr<tagAsset>& chosen, const char* key, ASSET_TYPE type) {
    // Tries the choice held in memory, then the saved id, then the first entry of the type. The
    // result of either later step is stored through Choose, so the next call returns at once. When
    // nothing is found, nothing is stored and the next call searches again.
    if (chosen) return chosen;
    Choose(chosen, key, Find(PlayerPrefs::GetString(key)));
    if (!chosen) Choose(chosen, key, Get(0, type));
    return chosen;
}

void CAssets::Choose(std::shared_ptr<tagAsset>& chosen, const char* key, const std::shared_ptr<tagAsset>& asset) {
    // A null asset changes neither the saved id nor the current choice. Current relies on this to
    // detect a failed search and go on to its fallback.
    if (!asset) return;
    PlayerPrefs::SetString(key, asset->id);
    chosen = asset;
}

std::shared_ptr<tagAsset> CAssets::GetCurrentRifle() { return Current(m_rifle, rifleKey, ASSET_TYPE::RIFLE); }

void CAssets::SetRifle(const std::shared_ptr<tagAsset>& asset) { Choose(m_rifle, rifleKey, asset); }

std::shared_ptr<tagAsset> CAssets::GetCurrentScope() { return Current(m_scope, scopeKey, ASSET_TYPE::SCOPE); }

void CAssets::SetScope(const std::shared_ptr<tagAsset>& asset) { Choose(m_scope, scopeKey, asset); }

// Paths, marks and order.

std::string CAssets::GetPath(const std::shared_ptr<tagAsset>& asset) {
    // A rifle with the id m1 gives Weapons/Rifles/m1. A null asset or one without a known type
    // gives an empty path, which callers have to expect.
    if (!asset) return {};
    switch (asset->type) {
        case ASSET_TYPE::RIFLE: return "Weapons/Rifles/" + asset->id;
        case ASSET_TYPE::SPECIAL: return "Weapons/Specials/" + asset->id;
        case ASSET_TYPE::SCOPE: return "Weapons/Scopes/" + asset->id;
        case ASSET_TYPE::NOTHING:
        case ASSET_TYPE::END: break;
    }
    return {};
}

void CAssets::Purchase(const std::shared_ptr<tagAsset>& asset) {
    // Writes the purchase mark alone; yield, lock state and current choice stay as they are.
    if (asset) PlayerPrefs::SetInt("Assets.Purchase." + asset->id, 1);
}

// Sorts ascending by unlock level by exchanging entries. Equal levels may change their relative
// order: for levels 5, 5, 1 the first 5 is swapped with the 1 and ends up last. The nIndex of the
// entries is not renumbered. Writing i + 1 < size rather than i < size - 1 keeps the unsigned
// bound from wrapping on an empty list.
void CAssets::Sort(AssetList& list) {
    for (size_t i = 0; i + 1 < list.size(); ++i)
        for (size_t j = i + 1; j < list.size(); ++j)
            if (list[j]->unlock_level < list[i]->unlock_level) std::swap(list[i], list[j]);
}
