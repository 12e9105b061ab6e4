#pragma once

#include "platform/skeleton/Affine.h"

#include <vector>

namespace story {

/// Where a scene object of the stage sits, relative to its parent: a position in world units, a turn (degrees,
/// counter-clockwise, about the axis out of the screen) and a scale. The stage's items follow these; the drawer
/// reads them to frame a skeleton.
class ActorTransform {
public:
    ActorTransform() = default;
    ~ActorTransform();
    ActorTransform(const ActorTransform&) = delete;
    ActorTransform& operator=(const ActorTransform&) = delete;

    ActorTransform* Parent() const { return _parent; }
    /// Moves under another parent (none for the world); keeping the world position recomputes the local one.
    void SetParent(ActorTransform* parent, bool keepWorldPosition);

    skeleton::Vec2 localPosition;
    float localRotation = 0.0f;
    skeleton::Vec2 localScale{1.0f, 1.0f};

    skeleton::Affine LocalToWorld() const;
    skeleton::Vec2 WorldPosition() const;
    skeleton::Vec2 WorldScale() const;
    skeleton::Vec2 TransformPoint(skeleton::Vec2 local) const { return LocalToWorld().Apply(local); }
    skeleton::Vec2 InverseTransformPoint(skeleton::Vec2 world) const;

private:
    ActorTransform* _parent = nullptr;
    std::vector<ActorTransform*> _children;
};

} // namespace story
