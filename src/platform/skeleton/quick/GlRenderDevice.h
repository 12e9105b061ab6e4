#pragma once

#include "platform/skeleton/CommandBuffer.h"
#include "platform/skeleton/IRenderDevice.h"

#include <QImage>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <memory>
#include <vector>

namespace skeleton {

/// Runs command buffers with OpenGL ES 2 calls in the current context, and owns the textures it made. Made, used
/// and destroyed with the same context current. A buffer's commands that target no texture draw into the
/// framebuffer bound when Execute starts, over the viewport and with the scissor, stencil and depth tests set then.
class GlRenderDevice final : public IRenderDevice, protected QOpenGLFunctions {
public:
    GlRenderDevice();
    ~GlRenderDevice() override;
    GlRenderDevice(const GlRenderDevice&) = delete;
    GlRenderDevice& operator=(const GlRenderDevice&) = delete;

    /// The device of the current context, made for its first user and shared by all who ask in that context, so
    /// that its program is compiled, and its drawing states prepared by the driver, once for every figure. It goes
    /// with its last user, who must have the context current then and must have destroyed its own textures.
    static std::shared_ptr<GlRenderDevice> ForCurrentContext();

    /// Uploads a picture as a texture; its pixels are taken as they are and premultiplied for drawing.
    TextureId CreateImageTexture(const QImage& image);
    void DestroyImageTexture(TextureId texture);

    RenderTexture CreateRenderTexture(int width, int height) override;
    void DestroyRenderTexture(const RenderTexture& texture) override;
    void Execute(const CommandBuffer& buffer) override;

    /// Lets go of the OpenGL objects without deleting them, for a context that has gone and took them with it; the
    /// device can then be destroyed with no context current.
    void ForgetObjects();

private:
    struct Target {
        TextureId texture = 0;
        GLuint framebuffer = 0;
        int width = 0;
        int height = 0;
    };
    /// What was bound and set when Execute started.
    struct Surface {
        GLint framebuffer = 0;
        GLint viewport[4] = {};
        bool scissor = false;
        bool stencil = false;
        bool depth = false;
    };
    void BindTarget(const std::optional<RenderTexture>& texture, const Surface& surface);
    void SetEnabled(GLenum capability, bool enabled);
    void Draw(const CommandBuffer::DrawMesh& draw, const Matrix4& projection, const Mesh*& uploaded);
    void Upload(const Mesh& mesh);
    void Store(int buffer, GLenum kind, const void* data, std::size_t bytes);
    void SetBlend(BlendMode blend);

    QOpenGLShaderProgram _program;
    int _matrixLocation = -1;
    int _colourLocation = -1;
    int _textureLocation = -1;
    int _useTextureLocation = -1;
    GLuint _buffers[4] = {}; ///< positions, uvs, colours, indices
    std::size_t _capacity[4] = {};
    std::vector<Target> _targets;
    std::vector<TextureId> _images;
    bool _forgotten = false;
};

} // namespace skeleton
