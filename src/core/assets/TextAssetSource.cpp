/*
 * Loads a text asset by its address and hands its bytes to the rules as a string.
 */
#include "core/assets/TextAssetSource.h"

#include "platform/assets/TextAsset.h"

namespace core {

base::Task<std::string> TextAssetSource::LoadTextAsync(std::string address) {
    const auto asset = co_await _assets.LoadAsync(address, assets::AssetKind::Text);
    // The cast relies on the load above having asked for the Text kind.
    co_return static_cast<const assets::TextAsset&>(*asset).Bytes().toStdString();
}

} // namespace core
