/*
 * Checks a file's bytes on decoding and keeps either the SVG source or a converted bitmap, a
 * choice that later decides how a picture is produced. Drawings are parsed and painted on each
 * request, while a bitmap is shared at its own size and scaled for others.
 */
#include "platform/assets/Sprite.h"

#include <QPainter>
#include <QSvgRenderer>

namespace assets {

namespace {

QImage DrawSvg(const QByteArray& svg, QSize size) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid() || size.isEmpty()) {
        return {};
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, and the drawing need not cover them all.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

} // namespace

Sprite::Sprite(std::string address, QSize size, QImage image, QByteArray svg)
    : Asset(std::move(address), StaticKind), _size(size), _image(std::move(image)), _svg(std::move(svg)) {}

std::shared_ptr<Sprite> Sprite::Decode(std::string address, const QString& fileName, QByteArray bytes) {
    if (fileName.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        const QSvgRenderer renderer(bytes);
        const QSize size = renderer.defaultSize();
        if (!renderer.isValid() || size.isEmpty()) {
            return nullptr;
        }
        // The constructor is private, out of make_shared's reach.
        return std::shared_ptr<Sprite>(new Sprite(std::move(address), size, {}, std::move(bytes)));
    }
    // Any ending but ".svg" gets here and must hold PNG data.
    QImage image = QImage::fromData(bytes, "PNG");
    if (image.isNull()) {
        return nullptr;
    }
    const QSize size = image.size();
    return std::shared_ptr<Sprite>(
        new Sprite(std::move(address), size, image.convertToFormat(QImage::Format_ARGB32_Premultiplied), {}));
}

QImage Sprite::Image() const {
    return IsVector() ? DrawSvg(_svg, _size) : _image;
}

QImage Sprite::Render(QSize size) const {
    if (IsVector()) {
        return DrawSvg(_svg, size);
    }
    // The aspect ratio is ignored, so the result has exactly the size asked: 64x64 drawn at 128x32
    // is stretched.
    return _image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace assets
