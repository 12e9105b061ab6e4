/*
 * Answers QML image requests from the shared index of loaded sprites. UrlOf builds the address,
 * and its path comes back without the leading slash as the id of requestImage. That method first
 * peels off a tint suffix, calls itself for the plain sprite and multiplies the result; without a
 * suffix it returns the sprite's own image or renders it at the asked size.
 */
#include "platform/assets/SpriteImageProvider.h"

#include <QColor>
#include <cstring>

namespace assets {

namespace {

/// Multiplies every pixel, alpha included, by the colour.
QImage Tinted(const QImage& image, const QColor& tint) {
    QImage tinted = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const auto scale = [](int channel, int by) { return channel * by / 255; };
    // The colour channels take the tint's alpha too, since in premultiplied form none may exceed
    // the pixel's alpha: "80ff0000" gives red 255 * 128 / 255 = 128, beside alpha 128.
    const int red = tint.red() * tint.alpha() / 255;
    const int green = tint.green() * tint.alpha() / 255;
    const int blue = tint.blue() * tint.alpha() / 255;
    for (int y = 0; y < tinted.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(tinted.scanLine(y));
        for (int x = 0; x < tinted.width(); ++x) {
            const QRgb pixel = line[x];
            line[x] = qRgba(scale(qRed(pixel), red), scale(qGreen(pixel), green), scale(qBlue(pixel), blue),
                            scale(qAlpha(pixel), tint.alpha()));
        }
    }
    return tinted;
}

} // namespace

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
    // The last suffix is split off first, so an address with two is tinted by both, the inner one
    // first.
    const qsizetype query = id.lastIndexOf(QLatin1String(kTintQuery));
    if (query >= 0) {
        // Without its "#", which would end the address.
        const QColor tint = QColor::fromString(QLatin1Char('#') + id.mid(query + qsizetype(std::strlen(kTintQuery))));
        const QImage image = requestImage(id.left(query), size, requestedSize);
        // A colour that cannot be read leaves the sprite untinted rather than hiding it.
        return tint.isValid() && !image.isNull() ? Tinted(image, tint) : image;
    }
    const auto sprite = _index->Find(id);
    if (!sprite) {
        return {};
    }
    if (size != nullptr) {
        *size = sprite->Size();
    }
    // The empty-size check also keeps the divisions below from dividing by zero.
    if ((requestedSize.width() <= 0 && requestedSize.height() <= 0) || sprite->Size().isEmpty()) {
        return sprite->Image();
    }
    // One side left at 0 keeps the sprite's proportions.
    QSize target = requestedSize;
    if (target.width() <= 0) {
        // A 200x100 sprite asked for at height 50 gets width 200 * 50 / 100 = 100; a very thin one
        // still gets 1.
        target.setWidth(qMax(1, sprite->Size().width() * target.height() / sprite->Size().height()));
    } else if (target.height() <= 0) {
        target.setHeight(qMax(1, sprite->Size().height() * target.width() / sprite->Size().width()));
    }
    return sprite->Render(target);
}

} // namespace assets
