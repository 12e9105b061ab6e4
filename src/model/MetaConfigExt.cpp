/*
 * Answers which skins and skin types belong to a character by scanning the config's skins on each
 * query. Both skin queries hand a predicate to one shared filter; the type query derives its types
 * from the skins found, and the grouping query then runs one more scan per type. The results point
 * into the config, so it must outlive them.
 */
#include "model/MetaConfigExt.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace model {

namespace {

template <class Predicate>
std::vector<const protomodel::skin::SkinConfig*> SkinsWhere(const protomodel::config::MetaConfig& config,
                                                            Predicate predicate) {
    std::vector<const protomodel::skin::SkinConfig*> skins;
    // The loop must bind by reference: the stored pointer has to address the record inside the
    // config, not a copy that dies with the iteration.
    for (const auto& [id, skin] : config.skins) {
        if (predicate(skin)) {
            skins.push_back(&skin);
        }
    }
    return skins;
}

} // namespace

SkinsBySkinType GetSkinsMappedOnSkinTypeByCharacter(const protomodel::config::MetaConfig& config,
                                                    std::string_view characterId) {
    SkinsBySkinType result;
    for (const auto* type : GetSkinTypesByCharacter(config, characterId)) {
        auto skins = GetSkinsByCharacterAndType(config, characterId, type->id);
        // The scan compares with the id inside the type record, not the key it was found under.
        // Should the two differ, the list can be empty and the type is left out.
        if (!skins.empty()) {
            result.Add(*type, std::move(skins));
        }
    }
    return result;
}

std::vector<const protomodel::skin::SkinTypeConfig*>
GetSkinTypesByCharacter(const protomodel::config::MetaConfig& config, std::string_view characterId) {
    std::vector<std::string_view> typeIds;
    for (const auto* skin : GetSkinsByCharacter(config, characterId)) {
        // A linear search keeps the order of first appearance: skins of types A, B, A give A, B.
        if (std::find(typeIds.begin(), typeIds.end(), skin->typeId) == typeIds.end()) {
            typeIds.push_back(skin->typeId);
        }
    }
    std::vector<const protomodel::skin::SkinTypeConfig*> types;
    for (std::string_view typeId : typeIds) {
        const auto* type = config.skinTypes.TryGet(typeId);
        if (type == nullptr) {
            throw std::invalid_argument("Fail to find skin type config with id " + std::string(typeId));
        }
        types.push_back(type);
    }
    return types;
}

std::vector<const protomodel::skin::SkinConfig*>
GetSkinsByCharacterAndType(const protomodel::config::MetaConfig& config, std::string_view characterId,
                           std::string_view skinType) {
    return SkinsWhere(config, [&](const protomodel::skin::SkinConfig& skin) {
        return skin.characterId == characterId && skin.typeId == skinType;
    });
}

std::vector<const protomodel::skin::SkinConfig*> GetSkinsByCharacter(const protomodel::config::MetaConfig& config,
                                                                     std::string_view characterId) {
    return SkinsWhere(config,
                      [&](const protomodel::skin::SkinConfig& skin) { return skin.characterId == characterId; });
}

} // namespace model
