#pragma once

#include "platform/skeleton/Material.h"

namespace skeleton {

/// A texture that can be drawn into, as the render device made it.
struct RenderTexture {
    TextureId id = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const RenderTexture&, const RenderTexture&) = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

/// The pixel size of a texture for an area of width x height pixels: each rounded to the nearest integer, halves to
/// even (100.5 gives 100, 101.5 gives 102), and at least 1.
PixelSize RenderTextureSize(double width, double height);

} // namespace skeleton
