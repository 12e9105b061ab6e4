#pragma once

#include "model/SkinsBySkinType.h"
#include "model/proto/config/config.pm.h"

#include <string_view>
#include <vector>

/// The catalogue's queries on the skins of a character. They walk the skins in catalogue order, compare ids
/// exactly and answer the catalogue's own records.
namespace model {

/// The character's skins grouped by skin type, the types in the order their first skin appears; throws
/// std::invalid_argument when one of the character's skins names a skin type that the catalogue lacks.
SkinsBySkinType GetSkinsMappedOnSkinTypeByCharacter(const protomodel::config::MetaConfig& config,
                                                    std::string_view characterId);

/// The skin types in which the character has skins, in the order their first skin appears; throws
/// std::invalid_argument when one of them is missing from the catalogue.
std::vector<const protomodel::skin::SkinTypeConfig*>
GetSkinTypesByCharacter(const protomodel::config::MetaConfig& config, std::string_view characterId);

std::vector<const protomodel::skin::SkinConfig*>
GetSkinsByCharacterAndType(const protomodel::config::MetaConfig& config, std::string_view characterId,
                           std::string_view skinType);

std::vector<const protomodel::skin::SkinConfig*> GetSkinsByCharacter(const protomodel::config::MetaConfig& config,
                                                                     std::string_view characterId);

} // namespace model
