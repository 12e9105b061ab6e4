#pragma once

#include "platform/assets/Asset.h"

#include <QByteArray>
#include <QString>

namespace assets {

/// A text file of the content folder, such as the catalogue.
class TextAsset final : public Asset {
public:
    static constexpr AssetKind StaticKind = AssetKind::Text;

    TextAsset(std::string address, QByteArray bytes)
        : Asset(std::move(address), StaticKind), _bytes(std::move(bytes)) {}

    /// The file as it is stored.
    const QByteArray& Bytes() const { return _bytes; }
    /// The file read as UTF-8.
    QString Text() const { return QString::fromUtf8(_bytes); }

private:
    QByteArray _bytes;
};

} // namespace assets
