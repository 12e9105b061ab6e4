/*
 * Turns recorded command buffers into OpenGL calls, with one shader program and four vertex and
 * index buffers reused for every mesh. Execute notes the framebuffer, viewport and tests it finds,
 * runs the commands in order, and puts those back at the end through BindTarget, which also
 * switches targets on the way. Draw uploads a mesh when needed, then sets uniforms and blending
 * for one submesh. Textures are listed as they are made, so the destructor can delete those still
 * left, unless ForgetObjects has emptied the lists.
 */
#include "platform/skeleton/quick/GlRenderDevice.h"

#include <QOpenGLContext>
#include <algorithm>
#include <stdexcept>

namespace skeleton {

namespace {

// GLSL ES 1.00; Qt defines the precision words away on desktop OpenGL.
constexpr const char* VertexShader = R"(
attribute highp vec2 position;
attribute highp vec2 uv;
attribute lowp vec4 colour;
uniform highp mat4 matrix;
varying highp vec2 vUv;
varying lowp vec4 vColour;
void main() {
    vUv = uv;
    vColour = colour;
    gl_Position = matrix * vec4(position, 0.0, 1.0);
}
)";

// Colours are premultiplied throughout: textures, vertex colours and the tint.
constexpr const char* FragmentShader = R"(
uniform sampler2D picture;
uniform lowp vec4 tint;
uniform lowp float useTexture;
varying highp vec2 vUv;
varying lowp vec4 vColour;
void main() {
    lowp vec4 texel = mix(vec4(1.0), texture2D(picture, vUv), useTexture);
    gl_FragColor = texel * vColour * tint;
}
)";

enum Attribute { Position = 0, Uv = 1, ColourAttribute = 2 };
// These index both _buffers and _capacity, so each buffer grows on its own.
enum Buffer { Positions = 0, Uvs = 1, Colours = 2, Indices = 3 };

// Acts on the texture bound to GL_TEXTURE_2D, so callers bind theirs first. Without the linear
// minifying filter, OpenGL's default would expect mipmaps, and a texture that has none would count
// as incomplete.
void SetSampling(QOpenGLFunctions& gl) {
    // Pictures are drawn near the size they were made at, and ES 2 cannot repeat or mipmap odd sizes.
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

} // namespace

GlRenderDevice::GlRenderDevice() {
    // Has to come before any gl call here, since those go through the functions it resolves for
    // the current context.
    initializeOpenGLFunctions();
    if (!_program.addShaderFromSourceCode(QOpenGLShader::Vertex, VertexShader) ||
        !_program.addShaderFromSourceCode(QOpenGLShader::Fragment, FragmentShader)) {
        throw std::runtime_error("skeleton shaders do not compile: " + _program.log().toStdString());
    }
    // Locations bound by name take effect at the next link, so these calls stand before it. Upload
    // and Execute can then use the enum values directly.
    _program.bindAttributeLocation("position", Position);
    _program.bindAttributeLocation("uv", Uv);
    _program.bindAttributeLocation("colour", ColourAttribute);
    if (!_program.link()) {
        throw std::runtime_error("skeleton shaders do not link: " + _program.log().toStdString());
    }
    _matrixLocation = _program.uniformLocation("matrix");
    _colourLocation = _program.uniformLocation("tint");
    _textureLocation = _program.uniformLocation("picture");
    _useTextureLocation = _program.uniformLocation("useTexture");
    // Only names are made here; Store gives each buffer its memory on first use, as the capacities
    // start at zero.
    glGenBuffers(4, _buffers);
}

std::shared_ptr<GlRenderDevice> GlRenderDevice::ForCurrentContext() {
    // Weak pointers let a device go with its last user, although the list itself lives as long as
    // the program.
    static std::vector<std::pair<const QOpenGLContext*, std::weak_ptr<GlRenderDevice>>> devices;
    // Dropped before the search: an expired entry for this context would otherwise be found, and
    // its lock() would return null instead of a new device being made.
    std::erase_if(devices, [](const auto& device) { return device.second.expired(); });
    const QOpenGLContext* context = QOpenGLContext::currentContext();
    const auto found =
        std::find_if(devices.begin(), devices.end(), [context](const auto& device) { return device.first == context; });
    if (found != devices.end()) {
        return found->second.lock();
    }
    auto device = std::make_shared<GlRenderDevice>();
    devices.emplace_back(context, device);
    return device;
}

GlRenderDevice::~GlRenderDevice() {
    if (_forgotten) {
        return;
    }
    glDeleteBuffers(4, _buffers);
    for (const Target& target : _targets) {
        glDeleteFramebuffers(1, &target.framebuffer);
        glDeleteTextures(1, &target.texture);
    }
    for (const TextureId image : _images) {
        glDeleteTextures(1, &image);
    }
}

void GlRenderDevice::ForgetObjects() {
    // The flag keeps the destructor from deleting the buffers, and with the lists empty a late
    // call to destroy a texture finds nothing and makes no OpenGL call.
    _forgotten = true;
    _targets.clear();
    _images.clear();
}

TextureId GlRenderDevice::CreateImageTexture(const QImage& image) {
    // This format has four bytes a pixel in the order GL_RGBA with GL_UNSIGNED_BYTE reads, with
    // colours premultiplied as the shader expects.
    const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    SetSampling(*this);
    // Set each time because other code in the context may have changed it. Rows of four-byte
    // pixels fit it without padding: 3 pixels take 12 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels.width(), pixels.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.constBits());
    _images.push_back(texture);
    return texture;
}

void GlRenderDevice::DestroyImageTexture(TextureId texture) {
    // An id that is not in the list, such as 0 or one destroyed already, is ignored.
    const auto found = std::find(_images.begin(), _images.end(), texture);
    if (found != _images.end()) {
        glDeleteTextures(1, &texture);
        _images.erase(found);
    }
}

RenderTexture GlRenderDevice::CreateRenderTexture(int width, int height) {
    // The new framebuffer must be bound to be set up, so the caller's binding is kept and put
    // back, even when the setup fails.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    Target target{0, 0, width, height};
    glGenTextures(1, &target.texture);
    glBindTexture(GL_TEXTURE_2D, target.texture);
    SetSampling(*this);
    // Null data reserves the pixels without filling them; their content is undefined until
    // something clears or draws them.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    // The target is not in _targets yet, so the destructor would not find these two objects; they
    // are deleted before the throw.
    if (!complete) {
        glDeleteFramebuffers(1, &target.framebuffer);
        glDeleteTextures(1, &target.texture);
        throw std::runtime_error("cannot draw into a render texture of " + std::to_string(width) + "x" +
                                 std::to_string(height));
    }
    _targets.push_back(target);
    return {target.texture, width, height};
}

void GlRenderDevice::DestroyRenderTexture(const RenderTexture& texture) {
    const auto found =
        std::find_if(_targets.begin(), _targets.end(), [&texture](const Target& t) { return t.texture == texture.id; });
    if (found == _targets.end()) {
        return;
    }
    glDeleteFramebuffers(1, &found->framebuffer);
    glDeleteTextures(1, &found->texture);
    _targets.erase(found);
}

void GlRenderDevice::BindTarget(const std::optional<RenderTexture>& texture, const Surface& surface) {
    // The surface keeps the clip and depth test it had; a texture is drawn whole.
    SetEnabled(GL_SCISSOR_TEST, !texture && surface.scissor);
    SetEnabled(GL_STENCIL_TEST, !texture && surface.stencil);
    SetEnabled(GL_DEPTH_TEST, !texture && surface.depth);
    if (!texture) {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(surface.framebuffer));
        glViewport(surface.viewport[0], surface.viewport[1], surface.viewport[2], surface.viewport[3]);
        return;
    }
    const auto found = std::find_if(_targets.begin(), _targets.end(),
                                    [&texture](const Target& t) { return t.texture == texture->id; });
    if (found == _targets.end()) {
        throw std::invalid_argument("the render texture was not made by this device");
    }
    glBindFramebuffer(GL_FRAMEBUFFER, found->framebuffer);
    glViewport(0, 0, found->width, found->height);
}

// Leaves the buffer bound to `kind`, which the attribute pointers in Upload and the draw call in
// Draw rely on.
void GlRenderDevice::Store(int buffer, GLenum kind, const void* data, std::size_t bytes) {
    glBindBuffer(kind, _buffers[buffer]);
    if (bytes > _capacity[buffer]) {
        // At least doubles, so slowly growing meshes seldom reallocate: from 1000 bytes, a need of
        // 1200 gives 2000 and a need of 5000 gives 5000. Buffers never shrink.
        _capacity[buffer] = std::max(bytes, _capacity[buffer] * 2);
        glBufferData(kind, static_cast<GLsizeiptr>(_capacity[buffer]), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(kind, 0, static_cast<GLsizeiptr>(bytes), data);
}

// glVertexAttribPointer records whichever array buffer is bound when it is called, so each one
// must directly follow the Store of its own data.
void GlRenderDevice::Upload(const Mesh& mesh) {
    Store(Positions, GL_ARRAY_BUFFER, mesh.positions.data(), mesh.positions.size() * sizeof(float));
    glVertexAttribPointer(Position, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    Store(Uvs, GL_ARRAY_BUFFER, mesh.uvs.data(), mesh.uvs.size() * sizeof(float));
    glVertexAttribPointer(Uv, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    Store(Colours, GL_ARRAY_BUFFER, mesh.colours.data(), mesh.colours.size());
    // GL_TRUE scales the bytes to the range 0 to 1, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(ColourAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, 0, nullptr);
    Store(Indices, GL_ELEMENT_ARRAY_BUFFER, mesh.indices.data(), mesh.indices.size() * sizeof(uint16_t));
}

// Sources are premultiplied, so their factor is GL_ONE where straight colours would need
// GL_SRC_ALPHA; using that here would apply alpha twice.
void GlRenderDevice::SetBlend(BlendMode blend) {
    switch (blend) {
    case BlendMode::Normal:
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Additive:
        glBlendFunc(GL_ONE, GL_ONE);
        break;
    case BlendMode::Multiply:
        // Source times destination, plus the destination where the source is transparent: a source
        // of all zeros leaves the destination unchanged.
        glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Screen:
        // Gives s + d * (1 - s), so 0.5 over 0.5 makes 0.75.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
        break;
    }
}

void GlRenderDevice::Draw(const CommandBuffer::DrawMesh& draw, const Matrix4& projection, const Mesh*& uploaded) {
    const Mesh& mesh = *draw.mesh;
    // Successive draws of one mesh share a single upload. The check compares addresses, so a mesh
    // must not change while a buffer runs; `uploaded` starts null in each Execute, so changes
    // between runs are picked up.
    if (uploaded != &mesh) {
        Upload(mesh);
        uploaded = &mesh;
    }
    const Matrix4 matrix = projection * draw.matrix;
    glUniformMatrix4fv(_matrixLocation, 1, GL_FALSE, matrix.m.data());
    Colour tint = draw.material->colour;
    if (draw.properties != nullptr) {
        tint = tint * draw.properties->colour;
    }
    tint = tint.Clamped();
    // Premultiplied last, after the colours are combined and clamped: red 1 with alpha 0.5 is sent
    // as 0.5.
    glUniform4f(_colourLocation, tint.r * tint.a, tint.g * tint.a, tint.b * tint.a, tint.a);
    // Texture 0 means a plain material: the shader then takes white for the texel, leaving vertex
    // colour times tint.
    glUniform1f(_useTextureLocation, draw.material->texture == 0 ? 0.0f : 1.0f);
    glBindTexture(GL_TEXTURE_2D, draw.material->texture);
    SetBlend(draw.material->blend);
    const Mesh::SubMesh& part = mesh.subMeshes[static_cast<std::size_t>(draw.subMesh)];
    // With an element buffer bound, OpenGL reads the pointer as an offset into it.
    const auto offset = static_cast<std::uintptr_t>(part.firstIndex) * sizeof(uint16_t);
    const void* indices = reinterpret_cast<const void*>(offset); // NOLINT(performance-no-int-to-ptr): an offset
    // Indices are 16 bits wide, so a submesh whose firstIndex is 6 starts 12 bytes into the
    // buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(part.indexCount), GL_UNSIGNED_SHORT, indices);
}

void GlRenderDevice::SetEnabled(GLenum capability, bool enabled) {
    if (enabled) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

void GlRenderDevice::Execute(const CommandBuffer& buffer) {
    // Read before anything is changed, since commands without a texture and the end of this method
    // return to it.
    Surface surface;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &surface.framebuffer);
    glGetIntegerv(GL_VIEWPORT, surface.viewport);
    surface.scissor = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    surface.stencil = glIsEnabled(GL_STENCIL_TEST) == GL_TRUE;
    surface.depth = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;

    _program.bind();
    _program.setUniformValue(_textureLocation, 0);
    // Draw binds its textures to the active unit, which must be the unit 0 that the sampler was
    // just given.
    glActiveTexture(GL_TEXTURE0);
    // Triangles show whichever way they wind, so a mirrored part does not vanish.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // A mask left by earlier drawing would hold back channels from both draws and clears.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    for (const GLuint attribute : {Position, Uv, ColourAttribute}) {
        glEnableVertexAttribArray(attribute);
    }

    // Stays in force until the next SetProjection; changing the target does not reset it.
    Matrix4 projection;
    const Mesh* uploaded = nullptr;
    for (const CommandBuffer::Command& command : buffer.Commands()) {
        if (const auto* target = std::get_if<CommandBuffer::SetRenderTarget>(&command)) {
            BindTarget(target->texture, surface);
        } else if (const auto* clear = std::get_if<CommandBuffer::ClearTarget>(&command)) {
            const Colour& c = clear->clearColour;
            // Premultiplied like everything drawn. glClear heeds the scissor test but not the
            // viewport, so on the surface a clear keeps to the scissor set there, while a texture
            // is cleared whole.
            glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
            glClear((clear->colour ? GL_COLOR_BUFFER_BIT : 0) | (clear->depth ? GL_DEPTH_BUFFER_BIT : 0));
        } else if (const auto* set = std::get_if<CommandBuffer::SetProjection>(&command)) {
            projection = set->projection;
        } else if (const auto* draw = std::get_if<CommandBuffer::DrawMesh>(&command)) {
            Draw(*draw, projection, uploaded);
        }
    }

    for (const GLuint attribute : {Position, Uv, ColourAttribute}) {
        glDisableVertexAttribArray(attribute);
    }
    // With a buffer still bound, later code that passes plain memory pointers would have them read
    // as offsets into it.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    BindTarget(std::nullopt, surface);
    _program.release();
}

} // namespace skeleton
