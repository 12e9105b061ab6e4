/*
 * Converts the catalogue's JSON text, loaded through the asset source or handed in, into a
 * MetaConfig. Convert parses the text once; an ArrayReader then walks each named array, wraps its
 * elements as records and passes them to a parse function or a PlainRecord table, and the results
 * go into the matching collection of the config. A keyed converter can also return nothing to
 * leave a record out, while a CatalogueError abandons the whole conversion. Records point into the
 * parsed JSON, so it has to live until the last array is read.
 */
#include "rules/catalogue/MetaConfigCreator.h"

#include "base/Log.h"
#include "rules/catalogue/CatalogueError.h"
#include "rules/catalogue/CatalogueText.h"
#include "rules/catalogue/ITermTranslator.h"
#include "rules/catalogue/ITextAssetSource.h"
#include "rules/catalogue/JsonRecord.h"

#include <fmt/format.h>
#include <initializer_list>
#include <variant>
#include <vector>

namespace rules {
namespace {

using nlohmann::json;

// A name's position is the number ParseEnum returns and the parsers cast to the enum, so these
// three lists must stay in the order of the enumerators' values: "Offer" gives 2.
const std::vector<std::string_view> SlotSizeNames = {"Small", "Normal", "Offer"};
const std::vector<std::string_view> CurrencyNames = {"None", "Soft", "Hard"};
const std::vector<std::string_view> ItemListTypeNames = {"Simple", "Weighted", "Independent", "Cosmetic"};

// Text that holds no entry gives an empty list, not an error. "gold#5-10|5" becomes id "gold" with
// min 5, max 10, step 5 and the default parameter 1.0.
std::vector<ItemConfig> ToItemConfigs(std::string_view text) {
    std::vector<ItemConfig> items;
    for (auto& entry : CatalogueText::ParseItemListEntries(text)) {
        ItemConfig item;
        item.id = std::move(entry.id);
        item.min = entry.min;
        item.max = entry.max;
        item.step = entry.step;
        item.parameter = entry.parameter;
        items.push_back(std::move(item));
    }
    return items;
}

// The records of each array, named after what they hold; all are read the same way.
template <typename Tag> class JsonArrayRecord final : public JsonRecord {
public:
    using JsonRecord::JsonRecord;
};
using JsonSkin = JsonArrayRecord<struct SkinTag>;
using JsonSkinType = JsonArrayRecord<struct SkinTypeTag>;
using JsonPaidAnswer = JsonArrayRecord<struct PaidAnswerTag>;
using JsonStory = JsonArrayRecord<struct StoryTag>;
using JsonEpisode = JsonArrayRecord<struct EpisodeTag>;
using JsonCharacter = JsonArrayRecord<struct CharacterTag>;
using JsonDailyReward = JsonArrayRecord<struct DailyRewardTag>;
using JsonShopItem = JsonArrayRecord<struct ShopItemTag>;
using JsonProduct = JsonArrayRecord<struct ProductTag>;
using JsonItemList = JsonArrayRecord<struct ItemListTag>;
using JsonShopCategory = JsonArrayRecord<struct ShopCategoryTag>;
using JsonPersonality = JsonArrayRecord<struct PersonalityTag>;
using JsonKeyDecisions = JsonArrayRecord<struct KeyDecisionsTag>;
using JsonHints = JsonArrayRecord<struct HintsTag>;

// Walks one array of records and adds what each converts into under its id; a repeated id fails the load.
template <typename Record> class ArrayReader {
public:
    // The array's name is matched like a property key, so a difference in case is accepted and
    // null counts as absent. An empty array is accepted. The reader keeps a pointer into root and
    // views of both names, so these must outlive it.
    ArrayReader(const json& root, std::string_view name, std::string_view idKey) : _name(name), _idKey(idKey) {
        _array = JsonRecord::Find(root, name);
        if (!_array) {
            throw CatalogueError(fmt::format("The catalogue has no \"{}\" array", name));
        }
        if (!_array->is_array()) {
            throw CatalogueError(fmt::format("The catalogue's \"{}\" must be an array", name));
        }
    }

    // The index counts from 0 and goes into the error messages. The record passed to convert is a
    // temporary that refers to the element, so convert has to copy what it wants to keep.
    template <typename Convert> void ForEach(Convert&& convert) const {
        std::size_t index = 0;
        for (const auto& element : *_array) {
            if (!element.is_object()) {
                throw CatalogueError(fmt::format("\"{}\" record {} must be an object", _name, index));
            }
            convert(Record(element, _name, index, _idKey));
            ++index;
        }
    }

    // A record whose converter returns none is left out before the duplicate check, so its id
    // stays free for another record.
    template <typename Map, typename Convert> void Into(Map& map, Convert&& convert) const {
        ForEach([&](const Record& record) {
            auto converted = convert(record);
            if (!converted) {
                return;
            }
            auto& [id, value] = *converted;
            if (map.Contains(id)) {
                throw CatalogueError(fmt::format("{}: the id \"{}\" is used twice", record.Describe(), id));
            }
            map.Add(id, std::move(value));
        });
    }

private:
    const json* _array = nullptr;
    std::string_view _name;
    std::string_view _idKey;
};

template <typename T> using Keyed = std::optional<std::pair<std::string, T>>;

// The field's type picks the overload. Each takes a non-const reference, so a field of another
// type fails to compile instead of being converted. A new type needs an overload here and an
// alternative in Member.
void ReadInto(const JsonRecord& record, std::string_view key, std::string& field) {
    field = record.Text(key);
}
void ReadInto(const JsonRecord& record, std::string_view key, std::int32_t& field) {
    field = record.Integer(key);
}
void ReadInto(const JsonRecord& record, std::string_view key, bool& field) {
    field = record.Flag(key);
}
// The property must be present; an empty text gives a list with one empty piece.
void ReadInto(const JsonRecord& record, std::string_view key, std::vector<std::string>& field) {
    field = CatalogueText::SplitCommaList(record.Text(key));
}

// A record read property by property into the field of each, the way the field's type asks: a text that must be
// there, a 32-bit number, a JSON boolean or a comma list. The table's order is the order of the reads, so the
// first property missing is the one reported. The first field is the record's id.
template <typename T> class PlainRecord {
public:
    using Member = std::variant<std::string T::*, std::int32_t T::*, bool T::*, std::vector<std::string> T::*>;

    PlainRecord(std::initializer_list<std::pair<std::string_view, Member>> fields) : _fields(fields) {}

    Keyed<T> operator()(const JsonRecord& record) const {
        T value;
        for (const auto& [key, member] : _fields) {
            // The alternatives are member pointers of different types, so the lambda is
            // instantiated for each one and value.*field selects the matching ReadInto.
            std::visit([&](auto field) { ReadInto(record, key, value.*field); }, member);
        }
        // The id is copied before value is moved away, so the stored config keeps its own id as
        // well. std::get throws when the first row is not a string member.
        std::string id = value.*std::get<std::string T::*>(_fields.front().second);
        return std::pair{std::move(id), std::move(value)};
    }

private:
    std::vector<std::pair<std::string_view, Member>> _fields;
};

// "Id" has to stay the first row, since that row supplies the key in the map. A record with
// neither "Id" nor "Name" is reported for "Id".
const PlainRecord<SkinTypeConfig> ParseSkinType{{"Id", &SkinTypeConfig::id},
                                                {"Name", &SkinTypeConfig::name},
                                                {"Image", &SkinTypeConfig::image},
                                                {"Priority", &SkinTypeConfig::priority}};
const PlainRecord<EpisodeConfig> ParseEpisodeConfig{{"EpisodeId", &EpisodeConfig::episodeId},
                                                    {"Name", &EpisodeConfig::name},
                                                    {"PreviewImage", &EpisodeConfig::previewImage},
                                                    {"EpisodeNumber", &EpisodeConfig::episodeNumber},
                                                    {"ScriptNames", &EpisodeConfig::scriptNames},
                                                    {"KeyDecisions", &EpisodeConfig::keyDecisions},
                                                    {"Reward", &EpisodeConfig::Reward},
                                                    {"DoubleReward", &EpisodeConfig::DoubleReward},
                                                    {"Duration", &EpisodeConfig::Duration}};
const PlainRecord<ProductConfig> ParseProduct{{"Id", &ProductConfig::id},
                                              {"Price", &ProductConfig::price},
                                              {"GooglePlay", &ProductConfig::googlePlay},
                                              {"AppStore", &ProductConfig::appStore}};
const PlainRecord<ShopCategoryConfig> ParseShopCategory{
    {"Id", &ShopCategoryConfig::id}, {"Name", &ShopCategoryConfig::name}, {"Hidden", &ShopCategoryConfig::hidden}};
const PlainRecord<KeyDecisionsConfig> ParseKeyDecisionsConfig{{"Id", &KeyDecisionsConfig::Id},
                                                              {"Title", &KeyDecisionsConfig::Title},
                                                              {"Description", &KeyDecisionsConfig::Description},
                                                              {"Icon", &KeyDecisionsConfig::Icon}};
const PlainRecord<HintConfig> ParseHintsConfig{{"Id", &HintConfig::id}, {"HintText", &HintConfig::hintText}};

Keyed<SkinConfig> ParseSkin(const JsonSkin& record) {
    // "Default" is a text such as "True", not a JSON boolean. A missing one reads as the empty
    // text, which is no flag, and so fails the load.
    const auto isDefault = CatalogueText::ParseFlag(record.TextOrEmpty("Default"));
    if (!isDefault) {
        // The id is read leniently here so that a missing one cannot replace this error with its
        // own.
        throw CatalogueError("Can't parse default for id: " + record.TextOrEmpty("Id"));
    }
    SkinConfig skin;
    skin.id = record.Text("Id");
    skin.characterId = record.Text("CharacterId");
    skin.typeId = record.Text("SkinType");
    skin.default_ = *isDefault;
    skin.spineSkin = record.Text("SpineSkin");
    skin.image = record.TextOrEmpty("Image");
    skin.shopItem = record.TextOrEmpty("ShopItem");
    skin.order = record.Integer("Order");
    // A pair initialises its first member before its second, so the id is copied before skin is
    // moved from.
    return std::pair{skin.id, std::move(skin)};
}

Keyed<PaidAnswerConfig> ParsePaidAnswers(const JsonPaidAnswer& record) {
    PaidAnswerConfig answer;
    answer.id = record.Text("Id");
    answer.cost = record.Amount("Cost");
    return std::pair{answer.id, std::move(answer)};
}

Keyed<StoryConfig> ParseStoryConfig(const JsonStory& record, const ITermTranslator& terms) {
    // "Activity" holds a localisation term, and the flag is that term's text in the current
    // language: a term translated as "TRUE" gives true. A missing term, a missing translation and
    // a text that is no flag all lead to the same empty result.
    const auto activityTerm = record.OptionalText("Activity");
    const auto activityText = activityTerm ? terms.Translate(*activityTerm) : std::nullopt;
    const auto activity = activityText ? CatalogueText::ParseFlag(*activityText) : std::nullopt;
    if (!activity) {
        // The story is still loaded, with activity false, so this is logged rather than thrown. A
        // missing id is left for the strict read below to report.
        base::log::Error("[ParseStoryConfig] failed to parse activity of story {}", record.TextOrEmpty("StoryId"));
    }
    StoryConfig story;
    story.storyId = record.Text("StoryId");
    story.storyName = record.Text("StoryName");
    story.description = record.Text("Description");
    story.scriptId = record.Text("ScriptId");
    story.previewImage = record.Text("PreviewImage");
    story.fullPreviewImage = record.Text("FullPreviewImage");
    story.characters = CatalogueText::SplitCommaList(record.Text("Characters"));
    story.customTags = CatalogueText::SplitCommaList(record.Text("CustomTags"));
    // "Episodes" is a term too, but one without a text fails the load instead of falling back to a
    // default. A translation of "e1, e2" gives the pieces "e1" and "e2".
    const auto episodes = terms.Translate(record.Text("Episodes"));
    if (!episodes) {
        throw CatalogueError(fmt::format("{}: the \"Episodes\" term has no text", record.Describe()));
    }
    story.episodes = CatalogueText::SplitCommaList(*episodes);
    story.genres = CatalogueText::SplitCommaList(record.Text("Genres"));
    story.timeToPass = record.Text("TimeToPass");
    story.age = record.Text("Age");
    story.galleryId = record.Text("GalleryId");
    story.activity = activity.value_or(false);
    story.endStoryEpisodeId = record.Integer("EndStoryEpisodeId");
    story.mainCharacterId = record.Text("MainCharacterId");
    story.priority = record.Integer("Priority");
    return std::pair{story.storyId, std::move(story)};
}

Keyed<CharacterConfig> ParseCharacterConfig(const JsonCharacter& record) {
    CharacterConfig character;
    character.actorId = record.Text("ActorId");
    character.actorName = record.Text("ActorName");
    character.actorImage = record.Text("ActorImage");
    character.defaultReputation = record.Integer("DefaultReputation");
    // Blank pieces are dropped here, so an empty text gives no personalities at all and
    // "kind,,brave" gives two. The property itself must still be present.
    character.personalities = CatalogueText::SplitCommaListDroppingBlanks(record.Text("Personalities"));
    character.playableCharacter = record.Flag("PlayableCharacter");
    return std::pair{character.actorId, std::move(character)};
}

// Returns the value without a key because daily rewards go into a list in the order of the array;
// two records with the same day are both kept.
DailyRewardConfig ParseDailyRewardConfig(const JsonDailyReward& record) {
    DailyRewardConfig reward;
    reward.day = record.Integer("Day");
    reward.reward = record.Text("Reward");
    return reward;
}

Keyed<ShopItemConfig> ParseShopItem(const JsonShopItem& record) {
    const std::string id = record.TextOrEmpty("Id");
    // The slot size has no default: a missing one reads as the empty text, for which ParseEnum
    // gives none. Case is ignored, so "offer" gives 2.
    const auto slotSize = CatalogueText::ParseEnum(record.TextOrEmpty("SlotSize"), SlotSizeNames, true);
    if (!slotSize) {
        throw CatalogueError("Failed to parse ShopSlotSize for shopItem " + id);
    }
    std::int32_t currency = 0;
    // Without a currency the item gets 0, the place of "None". A text of white space only is not
    // empty here, so it reaches ParseEnum, which gives none, and the load fails.
    if (const auto currencyText = record.TextOrEmpty("Currency"); !currencyText.empty()) {
        const auto parsed = CatalogueText::ParseEnum(currencyText, CurrencyNames, true);
        if (!parsed) {
            throw CatalogueError("Failed to parse CurrencyId for shopItem " + id);
        }
        currency = *parsed;
    }
    const auto hidden = CatalogueText::ParseFlag(record.TextOrEmpty("Hidden"));
    if (!hidden) {
        throw CatalogueError("Can't parse hidden for id: " + id);
    }
    ShopItemConfig item;
    item.id = record.Text("Id");
    item.productId = record.TextOrEmpty("ProductId");
    item.slotSize = static_cast<ShopSlotSize>(*slotSize);
    item.currency = static_cast<CurrencyId>(currency);
    item.currencyPrice = record.Amount("CurrencyPrice");
    item.categoryId = record.Text("Category");
    item.priority = record.Integer("Priority");
    item.name = record.Text("Name");
    item.description = record.Text("Description");
    item.icon = record.Text("Icon");
    item.item = record.Text("Item");
    item.hidden = *hidden;
    item.adsPlacementId = record.Text("AdsPlacementId");
    item.iosAdsPlacementId = record.Text("IOSAdsPlacementId");
    return std::pair{item.id, std::move(item)};
}

Keyed<ItemListConfig> ParseItemLists(const JsonItemList& record) {
    const auto typeText = record.OptionalText("Type");
    // Case counts here: "Weighted" gives 1, while "weighted" gives none.
    const auto type = typeText ? CatalogueText::ParseEnum(*typeText, ItemListTypeNames, false) : std::nullopt;
    if (!type) {
        // A missing or unknown type leaves the list out before its other properties are read or
        // checked. A "Type" that is not a text still fails the load, in OptionalText.
        return std::nullopt;
    }
    ItemListConfig list;
    list.id = record.Text("Id");
    list.items = ToItemConfigs(record.Text("Items"));
    list.type = static_cast<ItemListConfig::ItemListType>(*type);
    list.dropCount = record.Integer("DropCount");
    list.contentCount = record.Integer("ContentCount");
    // A missing or empty text leaves compensationItems as a new ItemListConfig has it.
    if (const auto compensation = record.TextOrEmpty("CompensationItems"); !compensation.empty()) {
        list.compensationItems = ToItemConfigs(compensation);
    }
    return std::pair{list.id, std::move(list)};
}

Keyed<PersonalityConfig> ParseCharactersPersonalitiesConfig(const JsonPersonality& record) {
    const std::string id = record.Text("Id");
    // A blank id leaves the record out, while a missing one has already failed in Text. Other ids
    // are stored as written, including white space around them.
    if (id.find_first_not_of(" \t\n\v\f\r") == std::string::npos) {
        return std::nullopt;
    }
    PersonalityConfig personality;
    personality.Id = id;
    personality.Title = record.Text("Title");
    personality.Description = record.Text("Description");
    personality.Icon = record.Text("Icon");
    return std::pair{id, std::move(personality)};
}

} // namespace

base::Task<MetaConfig> MetaConfigCreator::Create() {
    // The loaded text is held in the coroutine, so the view given to Convert stays valid. A failed
    // load leaves through co_await before Convert runs.
    const std::string text = co_await _assets.LoadTextAsync(std::string(Address));
    co_return Convert(text);
}

// The text is taken by value so that the coroutine owns it; a view could refer to a string that is
// gone by the time the body runs.
base::Task<MetaConfig> MetaConfigCreator::Create(std::string text) {
    co_return Convert(text);
}

MetaConfig MetaConfigCreator::Convert(std::string_view text) const {
    json root;
    // Parser errors are rethrown as CatalogueError, so bad JSON and bad records reach the caller
    // as the same type.
    try {
        root = json::parse(text);
    } catch (const json::exception& error) {
        throw CatalogueError(fmt::format("The catalogue is not valid JSON: {}", error.what()));
    }
    // Valid JSON such as [] or 5 gets past the parser but cannot hold the named arrays.
    if (!root.is_object()) {
        throw CatalogueError("The catalogue is not a JSON object");
    }
    // The config is handed out only after the last array, so an error leaves no half-filled
    // result. No array's conversion uses another's result; their order decides which error is
    // reported first.
    MetaConfig config;
    ArrayReader<JsonSkin>(root, "skins", "Id").Into(config.skins, ParseSkin);
    ArrayReader<JsonSkinType>(root, "skinTypes", "Id").Into(config.skinTypes, ParseSkinType);
    ArrayReader<JsonPaidAnswer>(root, "paidAnswers", "Id").Into(config.paidAnswers, ParsePaidAnswers);
    ArrayReader<JsonStory>(root, "stories", "StoryId").Into(config.stories, [this](const JsonStory& record) {
        return ParseStoryConfig(record, _terms);
    });
    ArrayReader<JsonEpisode>(root, "episodes", "EpisodeId").Into(config.episodes, ParseEpisodeConfig);
    ArrayReader<JsonCharacter>(root, "characters", "ActorId").Into(config.characters, ParseCharacterConfig);
    // Daily rewards have no key, hence ForEach and not Into. "Day" is passed as the id key, but
    // Describe shows only text ids, so a numeric day does not appear in messages.
    ArrayReader<JsonDailyReward>(root, "dailyRewards", "Day").ForEach([&](const JsonDailyReward& record) {
        config.dailyRewards.push_back(ParseDailyRewardConfig(record));
    });
    ArrayReader<JsonShopItem>(root, "shopItems", "Id").Into(config.shopItems, ParseShopItem);
    ArrayReader<JsonProduct>(root, "products", "Id").Into(config.products, ParseProduct);
    ArrayReader<JsonItemList>(root, "itemLists", "Id").Into(config.itemLists, ParseItemLists);
    ArrayReader<JsonShopCategory>(root, "shopCategories", "Id").Into(config.shopCategories, ParseShopCategory);
    ArrayReader<JsonPersonality>(root, "personalities", "Id")
        .Into(config.personalities, ParseCharactersPersonalitiesConfig);
    ArrayReader<JsonKeyDecisions>(root, "keyDecisions", "Id").Into(config.keyDecisions, ParseKeyDecisionsConfig);
    ArrayReader<JsonHints>(root, "hints", "Id").Into(config.hints, ParseHintsConfig);
    return config;
}

} // namespace rules
