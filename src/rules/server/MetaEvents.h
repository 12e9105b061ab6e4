#pragma once

#include "base/IDispatchableEvent.h"

#include <cstdint>
#include <string>

namespace rules {

/// The family of events on the rules server's bus "MetaServer". Listeners read what changed from the profile;
/// an event object is valid only during its dispatch, as the bus resets and reuses it afterwards.
class IMetaEvent : public base::IDispatchableEvent {};

/// A skin was applied or taken off; the character's applied skins in the profile tell which.
class SkinAppliedEvent final : public IMetaEvent {
public:
    std::string skinId;
    std::string characterId;
    void Reset() override {
        skinId.clear();
        characterId.clear();
    }
};

/// The customisation screen previews a skin.
class SkinChangedEvent final : public IMetaEvent {
public:
    std::string skinId;
    std::string characterId;
    SkinChangedEvent& Set(std::string skin, std::string character) {
        skinId = std::move(skin);
        characterId = std::move(character);
        return *this;
    }
    void Reset() override {
        skinId.clear();
        characterId.clear();
    }
};

/// The customisation screen shows another skin type.
class SkinCategoryChangedEvent final : public IMetaEvent {
public:
    std::string categoryId;
    std::string characterId;
    SkinCategoryChangedEvent& Set(std::string category, std::string character) {
        categoryId = std::move(category);
        characterId = std::move(character);
        return *this;
    }
    void Reset() override {
        categoryId.clear();
        characterId.clear();
    }
};

/// Balances, episodes or part-tickets changed.
class ProfileChangedEvent final : public IMetaEvent {
public:
    void Reset() override {}
};

/// A character's personality value in a story changed.
class PersonalityChangedEvent final : public IMetaEvent {
public:
    std::string characterId;
    std::string personalityId;
    std::int32_t newValue = 0;
    void Reset() override {
        characterId.clear();
        personalityId.clear();
        newValue = 0;
    }
};

} // namespace rules
