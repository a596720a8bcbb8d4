#pragma once
// The weapon catalogue service of the application object: every rifle, special weapon
// and scope from the streaming asset "Assets.xml", read on the service's first frame,
// with the player's current rifle and scope and the unlock marks in the preferences.

#include "framework/data/ASSET_CATEGORY.h"
#include "framework/data/ASSET_TYPE.h"
#include "framework/data/tagAsset.h"
#include "platform/scene/Behaviour.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

using AssetList = std::vector<std::shared_ptr<tagAsset>>;

// The lists stay empty until the first frame, and are filled once per run.
class CAssets : public Behaviour {
public:
    // Reads the catalogue text: "Assets" holding one "asset" per weapon (attribute
    // "type"; children "id", "category", "unlock", "price"). Nothing for empty text; a
    // text that does not parse, or an entry whose unlock or price is not an integer,
    // is logged and left out.
    void XmlLoad(std::string_view data);

    // Names in any letter case, NOTHING up to SCOPE (CHARACTER); anything else NOTHING.
    [[nodiscard]] static ASSET_TYPE StrToAssetType(std::string_view value);
    [[nodiscard]] static ASSET_CATEGORY StrToAssetCategory(std::string_view value);

    // The list of a type; every entry for NOTHING and END.
    [[nodiscard]] const AssetList& GetList(ASSET_TYPE nType = ASSET_TYPE::NOTHING) const;
    [[nodiscard]] const AssetList& GetRifles() const { return Rifles; }
    [[nodiscard]] const AssetList& GetSpecials() const { return Specials; }
    [[nodiscard]] const AssetList& GetScopes() const { return Scopes; }
    [[nodiscard]] int Count(ASSET_TYPE nType = ASSET_TYPE::NOTHING) const;
    // Entries of the category; NOTHING counts every entry.
    [[nodiscard]] int Count(ASSET_CATEGORY nCategory) const;
    // Null out of range.
    [[nodiscard]] std::shared_ptr<tagAsset> Get(int index, ASSET_TYPE nType = ASSET_TYPE::NOTHING) const;
    // The index-th entry whose category is exactly nCategory (for NOTHING: entries
    // without a category); null out of range.
    [[nodiscard]] std::shared_ptr<tagAsset> Get(int index, ASSET_CATEGORY nCategory) const;
    // Position among the entries of its own category; 0 for null or a stranger.
    [[nodiscard]] int GetIndex(const std::shared_ptr<tagAsset>& asset) const;
    // The first entry with exactly this id; null for empty text or none.
    [[nodiscard]] std::shared_ptr<tagAsset> Find(std::string_view id) const;

    // The cached rifle, else the one stored under "rifle", else the first rifle (which
    // is then stored); null while the catalogue has no rifle.
    [[nodiscard]] std::shared_ptr<tagAsset> GetCurrentRifle();
    // Stores the id under "rifle" and caches the entry; nothing for null.
    void SetRifle(const std::shared_ptr<tagAsset>& asset);
    // As GetCurrentRifle, under "scope" with the first scope.
    [[nodiscard]] std::shared_ptr<tagAsset> GetCurrentScope();
    void SetScope(const std::shared_ptr<tagAsset>& asset);

    // The template path "Weapons/Rifles/", "Weapons/Specials/" or "Weapons/Scopes/" +
    // id; empty for null and other types.
    [[nodiscard]] static std::string GetPath(const std::shared_ptr<tagAsset>& asset);
    // Marks the weapon unlocked: int 1 under "Assets.Purchase.<id>".
    static void Purchase(const std::shared_ptr<tagAsset>& asset);
    // Orders by unlock level, smallest first (equal levels may change places).
    static void Sort(AssetList& list);

    AssetList Assets;     // every entry, in file order
    AssetList Rifles;     // the RIFLE entries, in file order
    AssetList Specials;   // the SPECIAL entries, in file order
    AssetList Scopes;     // the SCOPE entries, in file order

protected:
    void OnBegin() override;

private:
    std::shared_ptr<tagAsset> m_rifle;   // empty until first asked or set
    std::shared_ptr<tagAsset> m_scope;

    // The chosen entry of a kind: kept, else the stored id's, else the kind's first.
    std::shared_ptr<tagAsset> Current(std::shared_ptr<tagAsset>& chosen, const char* key, ASSET_TYPE type);
    static void Choose(std::shared_ptr<tagAsset>& chosen, const char* key, const std::shared_ptr<tagAsset>& asset);
};
