/*
 * Draws one actor's texture as a tinted, blurred and turned quad. Fades, blurs and look turns are
 * coroutines that change one number per frame and pass through Changed, which switches the item on
 * or off and asks for a new frame. The render half copies the item's state in Synchronize and
 * draws from those copies in Render. Place sizes the item from the stored texture size, so
 * SetTextureSize has to come before it.
 */
#include "story/actors/StageRenderer.h"

#include "base/Awaitables.h"
#include "base/FrameClock.h"
#include "story/actors/ActorTransform.h"
#include "story/actors/Tween.h"

#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QQuickItem>
#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>

namespace story {

namespace {

// GLSL ES 1.00. The texture holds premultiplied colours; the tint's alpha is the actor's opacity.
constexpr const char* VertexShader = R"(
attribute highp vec2 position;
uniform highp float turn;
uniform highp mat4 placement;
varying highp vec2 vUv;
void main() {
    vUv = position * 0.5 + 0.5;
    gl_Position = placement * vec4(position.x * turn, position.y, 0.0, 1.0);
}
)";

// A 7 x 7 tent kernel, its taps spread by the blur intensity.
constexpr const char* FragmentShader = R"(
uniform sampler2D picture;
uniform lowp vec4 tint;
uniform highp vec2 spread;
varying highp vec2 vUv;
void main() {
    highp vec4 sum = vec4(0.0);
    highp float total = 0.0;
    for (int i = -3; i <= 3; ++i) {
        for (int j = -3; j <= 3; ++j) {
            highp float weight = (4.0 - abs(float(i))) * (4.0 - abs(float(j)));
            sum += texture2D(picture, vUv + vec2(float(i), float(j)) * spread) * weight;
            total += weight;
        }
    }
    gl_FragColor = sum / total * vec4(tint.rgb * tint.a, tint.a);
}
)";

// One tap, for the actors that are not blurred (most of them, most of the time).
constexpr const char* SharpFragmentShader = R"(
uniform sampler2D picture;
uniform lowp vec4 tint;
varying highp vec2 vUv;
void main() {
    gl_FragColor = texture2D(picture, vUv) * vec4(tint.rgb * tint.a, tint.a);
}
)";

/// Texture pixels between two taps at a blur intensity of 1.
constexpr double BlurPixels = 2.0;

double Seconds(base::FrameClock::Duration duration) {
    return std::chrono::duration<double>(duration).count();
}

/// The scale at which a picture of that size covers the stage, keeping its proportions; 1 while either has no size.
double CoverScale(const QQuickItem& stage, double width, double height) {
    // The larger ratio covers both sides: a 1000 x 1000 picture on a 1920 x 1080 stage gives
    // max(1.92, 1.08) = 1.92 and overhangs at the top and bottom.
    const double scale = width > 0 && height > 0 ? std::max(stage.width() / width, stage.height() / height) : 0.0;
    return scale > 0 ? scale : 1.0;
}

// Only two different sides make a mirrored image; a picture baked facing the centre is never
// mirrored.
bool Mirrored(script::LookDirection look, script::LookDirection baked) {
    return look != script::LookDirection::Center && baked != script::LookDirection::Center && look != baked;
}

} // namespace

/// The render-side half: draws the actor's texture into the window with the tint, blur and turn.
class StageRendererGl final : public skeleton::WindowDrawnItem::Renderer, protected QOpenGLFunctions {
public:
    StageRendererGl() {
        initializeOpenGLFunctions();
        Link(_sharp, SharpFragmentShader);
    }

    // Render uses only the copies taken here, so a new property of the item must be copied here to
    // show. The spread is in texture coordinates: intensity 5 gives a step of 10 pixels, which is
    // 0.01 on a texture 1000 pixels wide.
    void Synchronize(skeleton::WindowDrawnItem& base) override {
        const auto* item = static_cast<StageRenderer*>(&base);
        _texture = static_cast<GLuint>(item->_texture);
        _tint = item->_tint;
        _turn = static_cast<float>(item->_turn);
        const double step = item->_blur * BlurPixels;
        _spread[0] = item->_textureWidth > 0 ? static_cast<float>(step / item->_textureWidth) : 0.0f;
        _spread[1] = item->_textureHeight > 0 ? static_cast<float>(step / item->_textureHeight) : 0.0f;
    }

    void Render(const skeleton::WindowDrawnItem::Surface& surface) override {
        const float alpha = static_cast<float>(std::clamp(_tint.a, 0.0, 1.0)) * surface.opacity;
        if (_texture == 0 || alpha <= 0) {
            return;
        }
        static const GLfloat Quad[] = {-1, -1, 1, -1, -1, 1, 1, 1};
        // A negative turn reverses the quad's winding, so culling could drop a mirrored actor.
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); // the texture and the tinted colour are premultiplied
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        // Quad is read from client memory; with a buffer bound, its pointer would be taken as an
        // offset into that buffer.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        const bool blurred = _spread[0] != 0 || _spread[1] != 0;
        if (blurred && !_blurred) {
            // Made when first needed: most actors are never blurred, and each program costs the driver memory.
            _blurred = std::make_unique<QOpenGLShaderProgram>();
            Link(*_blurred, FragmentShader);
        }
        QOpenGLShaderProgram& program = blurred ? *_blurred : _sharp;
        program.bind();
        program.setUniformValue("turn", _turn);
        glUniformMatrix4fv(program.uniformLocation("placement"), 1, GL_FALSE, surface.placement.m.data());
        program.setUniformValue("tint", static_cast<float>(_tint.r), static_cast<float>(_tint.g),
                                static_cast<float>(_tint.b), alpha);
        if (blurred) {
            program.setUniformValue("spread", _spread[0], _spread[1]);
        }
        program.setUniformValue("picture", 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, _texture);
        program.enableAttributeArray(0);
        program.setAttributeArray(0, GL_FLOAT, Quad, 2);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        program.disableAttributeArray(0);
        program.release();
    }

private:
    static void Link(QOpenGLShaderProgram& program, const char* fragment) {
        program.addShaderFromSourceCode(QOpenGLShader::Vertex, VertexShader);
        program.addShaderFromSourceCode(QOpenGLShader::Fragment, fragment);
        // Has an effect only on a later link, so it comes first; Render relies on the position
        // being attribute 0.
        program.bindAttributeLocation("position", 0);
        program.link();
    }

    std::unique_ptr<QOpenGLShaderProgram> _blurred;
    QOpenGLShaderProgram _sharp;
    GLuint _texture = 0;
    script::Color _tint;
    float _turn = 1;
    float _spread[2] = {};
};

StageRenderer::StageRenderer(QQuickItem* parent) : WindowDrawnItem(parent) {}

std::unique_ptr<skeleton::WindowDrawnItem::Renderer> StageRenderer::CreateRenderer() const {
    return std::make_unique<StageRendererGl>();
}

base::Task<> StageRenderer::Animate(double& value, double target, script::Transition transition,
                                    base::CancellationToken token) {
    // The start value is read once and each step is computed from the elapsed time, so uneven
    // frames do not add up to an error: 1 to 0 over 2 seconds, linear, gives 0.75 after half a
    // second. A time of 0 or less skips the loop and its division.
    const double from = value;
    base::FrameClock& clock = base::FrameClock::Main();
    const auto start = clock.Now();
    while (transition.seconds > 0) {
        const double t = Seconds(clock.Now() - start) / transition.seconds;
        if (t >= 1) {
            break;
        }
        value = from + (target - from) * Eased(transition.easing, t);
        Changed();
        co_await base::NextFrame(token);
    }
    // The loop's last step can fall short of the target, so the exact value is set here.
    value = target;
    Changed();
}

// The item's own opacity is only ever 0 or 1; the degrees of a fade reach the shader through the
// tint's alpha.
void StageRenderer::Changed() {
    const bool shown = Shown();
    // An item of opacity 0 is left out of the scene graph's drawing, its framebuffer's with it.
    setOpacity(shown ? 1.0 : 0.0);
    if (shown && !_wasShown && _onShown) {
        // Set before the callback, so that a Changed call made from inside it does not start it
        // again.
        _wasShown = true;
        _onShown();
    }
    _wasShown = shown;
    update();
}

base::Task<> StageRenderer::FadeTo(double opacity, script::Transition transition, base::CancellationToken token) {
    co_await Animate(_tint.a, opacity, transition, token);
}

void StageRenderer::SetTintColor(script::Color tint) {
    // Replaces the alpha too, so it can show or hide the item at once; a fade still running writes
    // its own alpha on its next step.
    _tint = tint;
    Changed();
}

base::Task<> StageRenderer::Blur(double intensity, script::Transition transition, base::CancellationToken token) {
    co_await Animate(_blur, std::max(0.0, intensity), transition, token);
}

script::LookDirection StageRenderer::GetLookDirection(script::LookDirection baked) const {
    // Reports the direction that is seen: a picture baked facing the centre reports the centre
    // even when a side was asked for, because it cannot be mirrored.
    return Mirrored(_look, baked) || _look == script::LookDirection::Center ? _look : baked;
}

void StageRenderer::SetLookDirection(script::LookDirection look, script::LookDirection baked) {
    _look = look;
    _turn = Mirrored(look, baked) ? -1 : 1;
    Changed();
}

base::Task<> StageRenderer::ChangeLookDirection(script::LookDirection look, script::LookDirection baked,
                                                script::Transition transition, base::CancellationToken token) {
    // The new direction is reported from the start of the turn, while the turn itself may still be
    // passing from 1 through 0, where the image has no width, to -1.
    _look = look;
    co_await Animate(_turn, Mirrored(look, baked) ? -1 : 1, transition, token);
}

void StageRenderer::SetMainTexture(std::uint64_t textureId) {
    _texture = textureId;
    update();
}

void StageRenderer::SetTextureSize(int width, int height, double pixelsPerUnit) {
    _textureWidth = width;
    _textureHeight = height;
    _pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
}

double StageRenderer::ShownScale(double unitsWide, double unitsHigh, double stagePixelsPerUnit) const {
    const QQuickItem* stage = parentItem();
    // The same choice as in Place; if they differed, the texture would be drawn for another size
    // than the one shown.
    if (stage == nullptr || !(_fill || _follow == nullptr)) {
        return 1;
    }
    return CoverScale(*stage, unitsWide * stagePixelsPerUnit, unitsHigh * stagePixelsPerUnit);
}

void StageRenderer::Place(double stagePixelsPerUnit) {
    update(); // the texture was drawn anew
    QQuickItem* stage = parentItem();
    if (stage == nullptr) {
        return;
    }
    const double width = _textureWidth / _pixelsPerUnit * stagePixelsPerUnit;
    const double height = _textureHeight / _pixelsPerUnit * stagePixelsPerUnit;
    if (_fill || _follow == nullptr) {
        const double scale = CoverScale(*stage, width, height);
        setSize({width * scale, height * scale});
        setPosition({(stage->width() - width * scale) / 2, (stage->height() - height * scale) / 2});
        return;
    }
    const skeleton::Vec2 at = _follow->WorldPosition();
    setSize({width, height});
    // The position is the middle of the image's bottom edge, and item y runs down while world y
    // runs up. At 100 pixels per unit on a 1920 x 1080 stage, a 400 x 600 image at (2, 1) gets x =
    // 960 + 200 - 200 = 960 and y = 1080 - 100 - 600 = 380.
    setPosition({stage->width() / 2 + at.x * stagePixelsPerUnit - width / 2,
                 stage->height() - at.y * stagePixelsPerUnit - height});
}

} // namespace story
