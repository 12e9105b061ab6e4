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
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

} // namespace

Sprite::Sprite(std::string address, QImage image, QByteArray svg)
    : Asset(std::move(address), StaticKind), _image(std::move(image)), _svg(std::move(svg)) {}

std::shared_ptr<Sprite> Sprite::Decode(std::string address, const QString& fileName, QByteArray bytes) {
    if (fileName.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        const QSize size = QSvgRenderer(bytes).defaultSize();
        QImage image = DrawSvg(bytes, size);
        if (image.isNull()) {
            return nullptr;
        }
        return std::shared_ptr<Sprite>(new Sprite(std::move(address), std::move(image), std::move(bytes)));
    }
    QImage image = QImage::fromData(bytes, "PNG");
    if (image.isNull()) {
        return nullptr;
    }
    return std::shared_ptr<Sprite>(
        new Sprite(std::move(address), image.convertToFormat(QImage::Format_ARGB32_Premultiplied), {}));
}

QImage Sprite::Render(QSize size) const {
    if (IsVector()) {
        return DrawSvg(_svg, size);
    }
    return _image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace assets
