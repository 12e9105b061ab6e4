#pragma once

#include "platform/skeleton/Animation.h"
#include "platform/skeleton/Colour.h"
#include "platform/skeleton/Skin.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skeleton {

enum class BlendMode { Normal, Additive, Multiply, Screen };

struct BoneData {
    std::string name;
    int parent = -1; ///< always before the bone itself; -1 for the root
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f; ///< degrees, counter-clockwise
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};

struct SlotData {
    std::string name;
    int bone = 0;
    Colour colour;
    std::optional<std::string> attachment; ///< the attachment shown in the setup pose
    BlendMode blend = BlendMode::Normal;
};

/// A picture that attachments draw from: an SVG or PNG file beside the skeleton file, and its size in world units.
struct ImageData {
    std::string name;
    std::string file; ///< relative to the skeleton file's folder
    float width = 0.0f;
    float height = 0.0f;
};

/// An animator layer as the file sets it up: the looping animations it plays together and its starting weight.
struct LayerData {
    std::string name;
    float weight = 0.0f;
    std::vector<int> animations;
};

/// The drawing area around the skeleton's origin, in world units.
struct CanvasData {
    float width = 0.0f;
    float height = 0.0f;
    float x = 0.0f; ///< centre of the area
    float y = 0.0f;
};

/// Everything read from one skeleton file; shared, never changed, by every skeleton made from it.
struct SkeletonData {
    std::string file;
    CanvasData canvas;
    std::vector<ImageData> images;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots; ///< in draw order, back to front
    std::vector<Skin> skins;
    std::vector<Animation> animations;
    std::vector<LayerData> layers;

    /// Each answers null (or -1) when there is none of that name.
    const Skin* FindSkin(std::string_view name) const;
    const Skin* DefaultSkin() const { return FindSkin("default"); }
    const Animation* FindAnimation(std::string_view name) const;
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
};

} // namespace skeleton
