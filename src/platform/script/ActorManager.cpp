/*
 * Keeps, for each actor id, the state to be saved next to the view that shows it. Change is the
 * one way in: it makes a missing actor through Create, writes the new state and has the view
 * follow. Load goes the same way, so a restored actor is built like one that a script line asked
 * for. Configurations live apart from the actors and outlast Reset.
 */
#include "platform/script/ActorManager.h"

#include "base/Awaitables.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace script {

ActorManager::ActorManager(Engine& engine, IStage& stage, ActorConfig::Kind kind)
    : _engine(engine), _stage(stage), _kind(kind) {
    _default.kind = kind;
}

void ActorManager::Configure(std::string id, ActorConfig config) {
    // The manager's own kind wins over whatever the caller filled in, so one manager never holds
    // configurations of two kinds.
    config.kind = _kind;
    _configs.insert_or_assign(std::move(id), std::move(config));
}

// The result refers to a stored entry or to the shared default, so it must not be kept beyond the
// manager's life.
const ActorConfig& ActorManager::ConfigOf(std::string_view id) const {
    auto found = _configs.find(id);
    return found == _configs.end() ? _default : found->second;
}

const ActorState* ActorManager::Find(std::string_view id) const {
    auto found = _actors.find(id);
    return found == _actors.end() ? nullptr : &found->second.state;
}

IActorView* ActorManager::FindView(std::string_view id) const {
    auto found = _actors.find(id);
    return found == _actors.end() ? nullptr : found->second.view.get();
}

std::vector<std::string> ActorManager::Ids() const {
    std::vector<std::string> ids;
    ids.reserve(_actors.size());
    for (const auto& [id, actor] : _actors) {
        ids.push_back(id);
    }
    return ids;
}

base::Task<> ActorManager::Create(std::string id, base::CancellationToken token) {
    auto view = _stage.CreateActor(_engine, id, ConfigOf(id));
    // Checked before the map is touched: a stage that makes no view leaves no half-made actor
    // behind for Find.
    if (!view) {
        throw std::runtime_error(fmt::format("the stage cannot make the actor \"{}\"", id));
    }
    IActorView& created = *view;
    Actor& actor = _actors[id];
    actor.state.id = id;
    actor.view = std::move(view);
    // The actor is already in the map while its view initializes, so Find and FindView can return
    // it before this ends.
    co_await created.Initialize(token);
}

// The id and the change are taken by value because the coroutine may suspend, and its frame must
// own them until it resumes.
base::Task<> ActorManager::Change(std::string id, ActorChange change, base::CancellationToken token) {
    if (!_actors.contains(id)) {
        co_await Create(id, token);
    }
    ActorState& state = _actors.at(id).state;
    IActorView& view = *_actors.at(id).view;
    std::vector<base::Task<>> changes;
    // A value equal to the current one starts nothing on the view. A new actor has an empty
    // appearance and is invisible, so asking it to hide makes no visibility call.
    if (change.appearance && *change.appearance != state.appearance) {
        state.appearance = *change.appearance;
        changes.push_back(view.ChangeAppearance(state.appearance, change.transition, token));
    }
    // One axis may come alone: from 50,0 a change with only x 30 gives 30,0. Unlike the other
    // fields, the position is not compared, so the view is called even when it stays the same.
    if (change.x || change.y) {
        state.position = {change.x.value_or(state.position.x), change.y.value_or(state.position.y)};
        changes.push_back(view.ChangePosition(state.position, change.transition, token));
    }
    if (change.tint && *change.tint != state.tint) {
        state.tint = *change.tint;
        changes.push_back(view.ChangeTint(state.tint, change.transition, token));
    }
    if (change.look && *change.look != state.look) {
        state.look = *change.look;
        changes.push_back(view.ChangeLook(state.look, change.transition, token));
    }
    if (change.blur && *change.blur != state.blur) {
        state.blur = *change.blur;
        changes.push_back(view.ChangeBlur(state.blur, change.transition, token));
    }
    if (change.visible && *change.visible != state.visible) {
        state.visible = *change.visible;
        changes.push_back(view.ChangeVisibility(state.visible, change.transition, token));
    }
    // The changes are collected first and awaited together, so the line ends when the last of them
    // has ended. The state already holds the final values by then, and a save made during a
    // transition stores where it leads.
    co_await base::WhenAll(std::move(changes));
}

void ActorManager::Remove(std::string_view id) {
    if (auto found = _actors.find(id); found != _actors.end()) {
        _actors.erase(found);
    }
}

namespace {

nlohmann::json SaveColor(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

Color LoadColor(const nlohmann::json& json) {
    // Anything but an array of four gives the default colour instead of failing on a missing
    // index.
    if (!json.is_array() || json.size() != 4) {
        return {};
    }
    return {json[0].get<double>(), json[1].get<double>(), json[2].get<double>(), json[3].get<double>()};
}

} // namespace

nlohmann::json ActorManager::Save() const {
    auto saved = nlohmann::json::array();
    // The map is ordered by id, so equal states give records in the same order.
    for (const auto& [id, actor] : _actors) {
        const ActorState& state = actor.state;
        saved.push_back({{"id", id},
                         {"appearance", state.appearance},
                         {"visible", state.visible},
                         {"position", {state.position.x, state.position.y}},
                         {"tint", SaveColor(state.tint)},
                         {"look", static_cast<int>(state.look)},
                         {"blur", state.blur}});
    }
    return saved;
}

base::Task<> ActorManager::Load(nlohmann::json saved, base::CancellationToken token) {
    // The old actors go first, so a save that is not an array leaves the manager empty.
    Reset();
    if (!saved.is_array()) {
        co_return;
    }
    for (const auto& record : saved) {
        ActorChange change;
        change.appearance = record.at("appearance").get<std::string>();
        change.visible = record.at("visible").get<bool>();
        change.x = record.at("position").at(0).get<double>();
        change.y = record.at("position").at(1).get<double>();
        change.tint = LoadColor(record.at("tint"));
        change.look = static_cast<LookDirection>(record.at("look").get<int>());
        change.blur = record.at("blur").get<double>();
        // Actors are restored one after another in saved order. The change holds no transition of
        // its own, and a record that lacks a key throws from at().
        co_await Change(record.at("id").get<std::string>(), std::move(change), token);
    }
}

void ActorManager::Reset() {
    _actors.clear();
}

} // namespace script
