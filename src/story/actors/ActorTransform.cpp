/*
 * A tree of transforms linked both ways by plain pointers, none of which own what they point to.
 * World values are computed on demand by climbing the parents, so a change to a local field shows
 * at once in the descendants.
 */
#include "story/actors/ActorTransform.h"

#include <algorithm>

namespace story {

ActorTransform::~ActorTransform() {
    if (_parent != nullptr) {
        std::erase(_parent->_children, this);
    }
    // Children outlive their parent as roots; their local values stay as they are and now count as
    // world values.
    for (ActorTransform* child : _children) {
        child->_parent = nullptr;
    }
}

void ActorTransform::SetParent(ActorTransform* parent, bool keepWorldPosition) {
    // Read before the links change, while the old parent still counts. Only the position is kept,
    // not turn or scale: world (5, 4) under a parent at (3, 0) with scale 2 becomes local (1, 2).
    const skeleton::Vec2 world = WorldPosition();
    if (_parent != nullptr) {
        std::erase(_parent->_children, this);
    }
    // The new parent must not be this object or one of its descendants, or LocalToWorld would
    // climb for ever.
    _parent = parent;
    if (_parent != nullptr) {
        _parent->_children.push_back(this);
    }
    if (keepWorldPosition) {
        localPosition = _parent != nullptr ? _parent->InverseTransformPoint(world) : world;
    }
}

skeleton::Affine ActorTransform::LocalToWorld() const {
    const skeleton::Affine local =
        skeleton::Affine::FromPose(localPosition.x, localPosition.y, localRotation, localScale.x, localScale.y);
    return _parent != nullptr ? _parent->LocalToWorld() * local : local;
}

skeleton::Vec2 ActorTransform::WorldPosition() const {
    const skeleton::Affine world = LocalToWorld();
    return {world.tx, world.ty};
}

skeleton::Vec2 ActorTransform::WorldScale() const {
    const skeleton::Vec2 parent = _parent != nullptr ? _parent->WorldScale() : skeleton::Vec2{1.0f, 1.0f};
    return {parent.x * localScale.x, parent.y * localScale.y};
}

skeleton::Vec2 ActorTransform::InverseTransformPoint(skeleton::Vec2 world) const {
    const skeleton::Affine m = LocalToWorld();
    const float determinant = m.a * m.d - m.b * m.c;
    // A scale of zero on either axis, here or in a parent, leaves nothing to invert, so the origin
    // is returned.
    if (determinant == 0.0f) {
        return {0.0f, 0.0f};
    }
    const float x = world.x - m.tx;
    const float y = world.y - m.ty;
    return {(m.d * x - m.b * y) / determinant, (-m.c * x + m.a * y) / determinant};
}

} // namespace story
