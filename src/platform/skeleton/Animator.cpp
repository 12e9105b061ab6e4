/*
 * Runs a clock for each layer and plays the layer's animations onto a skeleton at the layer's
 * weight. Starting weights are copied from the shared data, so later changes stay within this
 * instance. Update moves the clocks and Apply only reads them.
 */
#include "platform/skeleton/Animator.h"

#include "platform/skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace skeleton {

namespace {

// Layer clocks wrap here so a long run keeps its precision; a multiple of the usual loop lengths.
constexpr float ClockPeriod = 3600.0f;

} // namespace

// _layers is sized through _data because the parameter has been moved from; this relies on _data
// being declared first.
Animator::Animator(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)), _layers(_data->layers.size()) {
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        _layers[i].weight = _data->layers[i].weight;
    }
}

float Animator::LayerWeight(int layer) const {
    // A negative index becomes a huge unsigned one, so at() throws for it too.
    return _layers.at(static_cast<std::size_t>(layer)).weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= LayerCount()) {
        throw std::out_of_range("no animator layer " + std::to_string(layer));
    }
    _layers[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

int Animator::FindLayer(std::string_view name) const {
    const auto& layers = _data->layers;
    const auto found = std::find_if(layers.begin(), layers.end(), [name](const auto& l) { return l.name == name; });
    return found == layers.end() ? -1 : static_cast<int>(found - layers.begin());
}

void Animator::Update(float seconds) {
    // Layers at weight 0 keep time as well, so one that is faded in later joins mid-loop.
    for (Layer& layer : _layers) {
        layer.time = std::fmod(layer.time + seconds, ClockPeriod);
    }
}

void Animator::Apply(Skeleton& skeleton) const {
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        if (_layers[i].weight <= 0.0f) {
            continue;
        }
        // Animations of one layer share its time and weight and are applied in turn, so a later
        // one starts from the pose the earlier one left.
        for (const int animation : _data->layers[i].animations) {
            _data->animations[animation].Apply(skeleton, _layers[i].time, true, _layers[i].weight);
        }
    }
}

} // namespace skeleton
