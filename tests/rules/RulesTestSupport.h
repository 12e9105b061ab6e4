/*
 * Gives rules tests small, predictable inputs: a catalogue built by chained calls, random draws
 * from a script, and a translator with settable texts. TinyCatalogue writes straight into its
 * public config and links records by id without checking that the other record exists, so they can
 * be added in any order. Draws and FakeTerms replace the interfaces through which rules get chance
 * and text, so a result depends on what the test supplied.
 */
#pragma once

#include "../base/TestSupport.h"
#include "base/IRandom.h"
#include "rules/Messages.h"
#include "rules/catalogue/ITermTranslator.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace rules::testing {

using base::testing::LogCapture;

/// Builds a small catalogue in place, one record at a time.
class TinyCatalogue {
public:
    MetaConfig config;

    // Adds the story together with a record for each of its episodes. An episode "e1" gets the
    // scripts "e1_Script1" and "e1_Script2".
    TinyCatalogue& Story(const std::string& id, const std::string& mainCharacter, std::vector<std::string> episodes) {
        StoryConfig story;
        story.storyId = id;
        story.mainCharacterId = mainCharacter;
        // Copied, not moved, because the loop below still reads the list.
        story.episodes = episodes;
        config.stories.Add(id, std::move(story));
        for (const auto& episodeId : episodes) {
            EpisodeConfig episode;
            episode.episodeId = episodeId;
            episode.scriptNames = {episodeId + "_Script1", episodeId + "_Script2"};
            // Rewards use the item-list entry form of id, # and amount: 10 of "soft", and 20 for
            // the doubled one.
            episode.Reward = "soft#10";
            episode.DoubleReward = "soft#20";
            config.episodes.Add(episodeId, std::move(episode));
        }
        return *this;
    }

    TinyCatalogue& Character(const std::string& id, bool playable, std::vector<std::string> personalities = {},
                             std::int32_t defaultReputation = 0) {
        CharacterConfig character;
        character.actorId = id;
        character.actorName = "Characters/" + id;
        character.playableCharacter = playable;
        character.personalities = personalities;
        character.defaultReputation = defaultReputation;
        config.characters.Add(id, std::move(character));
        for (const auto& personalityId : personalities) {
            // Characters may share a personality, so its record is added the first time it is
            // named and left alone afterwards.
            if (!config.personalities.Contains(personalityId)) {
                PersonalityConfig personality;
                personality.Id = personalityId;
                config.personalities.Add(personalityId, std::move(personality));
            }
        }
        return *this;
    }

    TinyCatalogue& Skin(const std::string& id, const std::string& character, const std::string& type,
                        bool isDefault = false, const std::string& shopItem = "") {
        SkinConfig skin;
        skin.id = id;
        skin.characterId = character;
        skin.typeId = type;
        // The field ends in an underscore because default is a C++ keyword.
        skin.default_ = isDefault;
        skin.shopItem = shopItem;
        config.skins.Add(id, std::move(skin));
        return *this;
    }

    TinyCatalogue& ShopItem(const std::string& id, const std::string& item, CurrencyId currency = CurrencyId::None,
                            std::int32_t price = 0, const std::string& productId = "") {
        ShopItemConfig shopItem;
        shopItem.id = id;
        shopItem.item = item;
        shopItem.currency = currency;
        shopItem.currencyPrice = price;
        shopItem.productId = productId;
        config.shopItems.Add(id, std::move(shopItem));
        // An empty product id means that the item is not tied to a product. Otherwise a product
        // record with just its id is added, once, even if several shop items name it.
        if (!productId.empty() && !config.products.Contains(productId)) {
            ProductConfig product;
            product.id = productId;
            config.products.Add(productId, std::move(product));
        }
        return *this;
    }

    // With the defaults the list has a drop count of 0 and no compensation items. Entry builds the
    // items for both vectors.
    TinyCatalogue& List(const std::string& id, ItemListConfig::ItemListType type, std::vector<ItemConfig> items,
                        std::int32_t dropCount = 0, std::vector<ItemConfig> compensation = {}) {
        ItemListConfig list;
        list.id = id;
        list.type = type;
        list.items = std::move(items);
        list.dropCount = dropCount;
        list.compensationItems = std::move(compensation);
        config.itemLists.Add(id, std::move(list));
        return *this;
    }
};

/// An item-list entry with the loader's defaults.
inline ItemConfig Entry(std::string id, std::int64_t min = 1, std::int64_t max = 1, std::int64_t step = 1,
                        double parameter = 1.0) {
    ItemConfig entry;
    entry.id = std::move(id);
    // The bounds are set separately: Entry("soft", 5) leaves max at 1, so a fixed amount of 5 is
    // written Entry("soft", 5, 5).
    entry.min = min;
    entry.max = max;
    entry.step = step;
    entry.parameter = parameter;
    return entry;
}

/// Answers the given draws in order, each kept within the range asked for.
class Draws final : public base::IRandom {
public:
    explicit Draws(std::vector<double> draws = {}) : _draws(std::move(draws)) {}
    // Zero at the end of a test shows that the code took as many draws as were scripted.
    std::size_t Remaining() const { return _draws.size() - _next; }
    float NextFloat(float min, float max) override {
        // The bounds are sorted first because std::clamp is undefined when the lower one is the
        // greater. A draw of 7 gives 5 for the range 0 to 5, and for 5 to 0 as well.
        return static_cast<float>(
            std::clamp(Next(), static_cast<double>(std::min(min, max)), static_cast<double>(std::max(min, max))));
    }
    int NextInt(int min, int max) override {
        // The cast cuts off the fraction: in the range 0 to 5 a draw of 2.9 gives 2. A draw of 9
        // gives 5, so the upper bound itself can come out.
        return static_cast<int>(NextFloat(static_cast<float>(min), static_cast<float>(max)));
    }

private:
    double Next() {
        // Running out is an error and not a repeat, so code that draws more often than the test
        // foresaw is noticed.
        if (_next >= _draws.size()) {
            throw std::logic_error("no scripted draw is left");
        }
        return _draws[_next++];
    }
    std::vector<double> _draws;
    std::size_t _next = 0;
};

class FakeTerms final : public ITermTranslator {
public:
    // std::less<> lets find take a std::string_view without building a std::string.
    std::map<std::string, std::string, std::less<>> texts;
    /// Without a text of its own a term reads as itself, unless it is listed as untranslated.
    std::vector<std::string> untranslated;
    /// When set, only the listed texts exist, as with the game's own terms.
    bool strict = false;

    // The order decides: a term listed as untranslated has no translation even if texts holds one,
    // then texts is searched, and strict matters just for terms found in neither.
    std::optional<std::string> Translate(std::string_view term) const override {
        for (const auto& missing : untranslated) {
            if (missing == term) {
                return std::nullopt;
            }
        }
        if (const auto found = texts.find(term); found != texts.end()) {
            return found->second;
        }
        if (strict) {
            return std::nullopt;
        }
        return std::string(term);
    }
};

} // namespace rules::testing
