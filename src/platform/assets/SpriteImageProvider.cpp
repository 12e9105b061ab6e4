#include "platform/assets/SpriteImageProvider.h"

namespace assets {

SpriteImageProvider::SpriteImageProvider(std::shared_ptr<const SpriteIndex> index)
    : QQuickImageProvider(QQuickImageProvider::Image), _index(std::move(index)) {}

QUrl SpriteImageProvider::UrlOf(const Asset& sprite) {
    QUrl url;
    url.setScheme(QStringLiteral("image"));
    url.setHost(QLatin1String(kProviderName));
    url.setPath(QLatin1Char('/') + QString::fromStdString(sprite.Address()));
    return url;
}

QImage SpriteImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const auto sprite = _index->Find(id);
    if (!sprite) {
        return {};
    }
    if (size != nullptr) {
        *size = sprite->Size();
    }
    if ((requestedSize.width() <= 0 && requestedSize.height() <= 0) || sprite->Size().isEmpty()) {
        return sprite->Image();
    }
    // One side left at 0 keeps the sprite's proportions.
    QSize target = requestedSize;
    if (target.width() <= 0) {
        target.setWidth(qMax(1, sprite->Size().width() * target.height() / sprite->Size().height()));
    } else if (target.height() <= 0) {
        target.setHeight(qMax(1, sprite->Size().height() * target.width() / sprite->Size().width()));
    }
    return sprite->Render(target);
}

} // namespace assets
