#pragma once

#include "base/LifetimeBound.h"
#include "platform/script/ITransitionalRenderer.h"
#include "platform/skeleton/quick/WindowDrawnItem.h"

#include <cstdint>
#include <functional>

namespace story {

class ActorTransform;

/// Shows one actor's drawn texture on the stage, with its fades, tint, blur and look-direction turns, each changing
/// once per frame over its transition. It stands on the actor's position (world units from the stage's bottom
/// centre, y up), or fills the stage when it shows a background. While its opacity is 0 it takes no part in the
/// window's frames.
class StageRenderer final : public skeleton::WindowDrawnItem,
                            public script::ITransitionalRenderer,
                            public base::LifetimeBound {
    Q_OBJECT

public:
    explicit StageRenderer(QQuickItem* parent = nullptr);

    base::Task<> FadeTo(double opacity, script::Transition transition, base::CancellationToken token) override;
    script::Color TintColor() const override { return _tint; }
    void SetTintColor(script::Color tint) override;
    base::Task<> Blur(double intensity, script::Transition transition, base::CancellationToken token) override;
    script::LookDirection GetLookDirection(script::LookDirection baked) const override;
    void SetLookDirection(script::LookDirection look, script::LookDirection baked) override;
    base::Task<> ChangeLookDirection(script::LookDirection look, script::LookDirection baked,
                                     script::Transition transition, base::CancellationToken token) override;
    void SetMainTexture(std::uint64_t textureId) override;

    /// The texture's pixel size and how many of its pixels make one world unit.
    void SetTextureSize(int width, int height, double pixelsPerUnit);
    /// Stands the image on that transform's position; none with `fill` makes it cover the stage.
    void Follow(const ActorTransform* transform) { _follow = transform; }
    void SetFill(bool fill) { _fill = fill; }
    /// Puts the item where the followed transform is, at the stage's scale of pixels per world unit, and shows the
    /// texture as it was drawn last.
    void Place(double stagePixelsPerUnit);
    /// How many times its own size Place shows a picture of that many world units: a background that covers the
    /// stage is scaled to cover it, anything else is shown as drawn. Drawn at that many times its pixels per unit,
    /// the texture has as many pixels as it covers.
    double ShownScale(double unitsWide, double unitsHigh, double stagePixelsPerUnit) const;

    /// Whether anything of it can be seen: false while its opacity is 0, when its texture need not be drawn.
    bool Shown() const { return _tint.a > 0; }
    /// Called as it comes back from an opacity of 0, before the frame that shows it, so that its texture can be
    /// drawn anew first.
    void OnShown(std::function<void()> draw) { _onShown = std::move(draw); }

    double BlurIntensity() const { return _blur; }
    /// -1 shows the image mirrored, 1 as drawn; in between during a turn.
    double Turn() const { return _turn; }
    std::uint64_t MainTexture() const { return _texture; }

protected:
    std::unique_ptr<Renderer> CreateRenderer() const override;

private:
    friend class StageRendererGl;
    base::Task<> Animate(double& value, double target, script::Transition transition, base::CancellationToken token);
    /// Takes a change of tint, blur or turn to the next frame.
    void Changed();

    script::Color _tint;
    double _blur = 0;
    double _turn = 1;
    script::LookDirection _look = script::LookDirection::Center;
    std::uint64_t _texture = 0;
    int _textureWidth = 0;
    int _textureHeight = 0;
    double _pixelsPerUnit = 100;
    const ActorTransform* _follow = nullptr;
    bool _fill = false;
    bool _wasShown = true;
    std::function<void()> _onShown;
};

} // namespace story
