#pragma once

// The catalogue and profile messages that the rules read and change, under the short names the rules use.

#include "model/proto/character/character.pm.h"
#include "model/proto/common/common.pm.h"
#include "model/proto/config/config.pm.h"
#include "model/proto/dailyReward/dailyReward.pm.h"
#include "model/proto/episode/episode.pm.h"
#include "model/proto/hint/hint.pm.h"
#include "model/proto/item/item.pm.h"
#include "model/proto/keyDecisions/keyDecisions.pm.h"
#include "model/proto/paidAnswer/paidAnswer.pm.h"
#include "model/proto/personality/personality.pm.h"
#include "model/proto/player/inventory/inventory.pm.h"
#include "model/proto/player/profile.pm.h"
#include "model/proto/rpc/skin/skin.pm.h"
#include "model/proto/shop/shop.pm.h"
#include "model/proto/skin/skin.pm.h"
#include "model/proto/story/story.pm.h"

namespace rules {

using Profile = protomodel::player::Profile;
using MetaConfig = protomodel::config::MetaConfig;
using CurrencyId = protomodel::Common::CurrencyId;

using AvailableEpisodes = protomodel::player::AvailableEpisodes;
using EpisodeDataChanges = protomodel::player::EpisodeDataChanges;
using Info = protomodel::player::Info;
using Inventory = protomodel::player::inventory::Inventory;
using KeyDecisions = protomodel::player::KeyDecisions;
using DailyRewardInfo = protomodel::dailyReward::DailyRewardInfo;
using Story = protomodel::story::Story;
using Episode = protomodel::episode::Episode;
using PersonalityChangeTransaction = protomodel::episode::PersonalityChangeTransaction;
using Personalities = protomodel::personality::Personalities;
using SkinCollection = protomodel::skin::SkinCollection;
using AppliedSkinCollection = protomodel::skin::AppliedSkinCollection;

using StoryConfig = protomodel::story::StoryConfig;
using EpisodeConfig = protomodel::episode::EpisodeConfig;
using CharacterConfig = protomodel::character::CharacterConfig;
using SkinConfig = protomodel::skin::SkinConfig;
using SkinTypeConfig = protomodel::skin::SkinTypeConfig;
using PaidAnswerConfig = protomodel::paidAnswer::PaidAnswerConfig;
using ProductConfig = protomodel::shop::ProductConfig;
using ShopItemConfig = protomodel::shop::ShopItemConfig;
using ShopCategoryConfig = protomodel::shop::ShopCategoryConfig;
using ShopSlotSize = protomodel::shop::ShopSlotSize;
using PurchaseResult = protomodel::shop::PurchaseResult;
using ItemConfig = protomodel::item::ItemConfig;
using ItemListConfig = protomodel::item::ItemListConfig;
using PersonalityConfig = protomodel::personality::PersonalityConfig;
using KeyDecisionsConfig = protomodel::decisions::KeyDecisionsConfig;
using HintConfig = protomodel::hint::HintConfig;
using DailyRewardConfig = protomodel::dailyReward::DailyRewardConfig;
using ApplySkinResponseType = protomodel::skin::ApplySkinResponseType;

} // namespace rules
