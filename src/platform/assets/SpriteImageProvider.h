#pragma once

#include "platform/assets/Asset.h"
#include "platform/assets/SpriteIndex.h"

#include <QQuickImageProvider>
#include <QUrl>
#include <memory>

namespace assets {

/// Lets QML images show the loaded sprites: "image://sprites/<address>", drawn at the size the image asks for, so
/// an SVG stays sharp. A sprite that is not loaded shows nothing: loading stays the asset system's business.
/// "image://sprites/<address>?tint=<colour>" shows the sprite multiplied by the colour ("rrggbb" or "aarrggbb").
class SpriteImageProvider final : public QQuickImageProvider {
public:
    static constexpr const char* kProviderName = "sprites";

    explicit SpriteImageProvider(std::shared_ptr<const SpriteIndex> index);

    /// The image source that shows a loaded sprite.
    static QUrl UrlOf(const Asset& sprite);
    static constexpr const char* kTintQuery = "?tint=";

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    std::shared_ptr<const SpriteIndex> _index;
};

} // namespace assets
