#pragma once

#include "platform/skeleton/RenderTexture.h"

namespace skeleton {

class CommandBuffer;

/// Where command buffers run and render textures live: the OpenGL device in the program, a recording one in tests.
class IRenderDevice {
public:
    virtual ~IRenderDevice() = default;

    virtual RenderTexture CreateRenderTexture(int width, int height) = 0;
    virtual void DestroyRenderTexture(const RenderTexture& texture) = 0;
    /// Runs the buffer's commands at once, in order.
    virtual void Execute(const CommandBuffer& buffer) = 0;
};

} // namespace skeleton
