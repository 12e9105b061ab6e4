#pragma once

#include "platform/assets/Asset.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace assets {

/// A picture: an SVG drawing, kept as its drawing and drawn at the size each use asks for, or a PNG bitmap,
/// decoded once at its own size.
class Sprite final : public Asset {
public:
    static constexpr AssetKind StaticKind = AssetKind::Sprite;

    /// Decodes the file's bytes, by its file name's ending (".svg" or ".png"); none when they do not decode.
    /// Safe to call off the main loop.
    static std::shared_ptr<Sprite> Decode(std::string address, const QString& fileName, QByteArray bytes);

    /// The picture at its own size (an SVG's declared size), premultiplied ARGB.
    QImage Image() const;
    QSize Size() const { return _size; }
    bool IsVector() const { return !_svg.isEmpty(); }

    /// The picture drawn at another size: an SVG is drawn anew, so it stays sharp; a bitmap is scaled smoothly.
    QImage Render(QSize size) const;

private:
    Sprite(std::string address, QSize size, QImage image, QByteArray svg);

    QSize _size;
    QImage _image;   // null for a drawing: it is drawn for each size asked, so no full-size copy stays in memory
    QByteArray _svg; // empty for a bitmap
};

} // namespace assets
