/*
 * Holds the camera's current offset and zoom and passes each change on to the view. Load and Reset
 * both go through Move, which stores the target before it awaits the view, so a Save during a
 * transition already gives the end state.
 */
#include "platform/script/Camera.h"

#include <nlohmann/json.hpp>

namespace script {

base::Task<> Camera::Move(std::optional<double> x, std::optional<double> y, std::optional<double> zoom,
                          Transition transition, base::CancellationToken token) {
    _offset = {x.value_or(_offset.x), y.value_or(_offset.y)};
    _zoom = zoom.value_or(_zoom);
    co_await _view.Move(_offset, _zoom, transition, token);
}

nlohmann::json Camera::Save() const {
    return {{"offset", {_offset.x, _offset.y}}, {"zoom", _zoom}};
}

base::Task<> Camera::Load(nlohmann::json saved, base::CancellationToken token) {
    Vector2 offset{saved.at("offset").at(0).get<double>(), saved.at("offset").at(1).get<double>()};
    double zoom = saved.at("zoom").get<double>();
    // A state that already matches starts no move on the view.
    if (offset != _offset || zoom != _zoom) {
        co_await Move(offset.x, offset.y, zoom, {}, token);
    }
}

base::Task<> Camera::Reset(base::CancellationToken token) {
    if (_offset != Vector2{} || _zoom != 1) {
        co_await Move(0.0, 0.0, 1.0, {}, token);
    }
}

} // namespace script
