#pragma once

#include "platform/skeleton/SkeletonData.h"

#include <memory>
#include <vector>

namespace skeleton {

class Skeleton;

/// Layers of looping animations blended by weight, as the skeleton file sets them up. Layers are applied in order,
/// each moving the pose towards its own by its weight, so a layer at weight 1 overrides every layer below it on
/// what it keys, and a layer at 0 has no effect.
class Animator {
public:
    explicit Animator(std::shared_ptr<const SkeletonData> data);

    int LayerCount() const { return static_cast<int>(_layers.size()); }
    /// Throws std::out_of_range for a layer that does not exist.
    float LayerWeight(int layer) const;
    /// Clamped to 0..1. Throws std::out_of_range for a layer that does not exist.
    void SetLayerWeight(int layer, float weight);
    /// The layer of that name, or -1.
    int FindLayer(std::string_view name) const;

    void Update(float seconds);
    void Apply(Skeleton& skeleton) const;

private:
    struct Layer {
        float weight = 0.0f;
        float time = 0.0f;
    };
    std::shared_ptr<const SkeletonData> _data;
    std::vector<Layer> _layers;
};

} // namespace skeleton
