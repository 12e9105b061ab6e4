#pragma once

#include "platform/assets/AssetSystem.h"
#include "rules/catalogue/ITextAssetSource.h"

namespace core {

/// Text assets for the rules, such as the catalogue. A loaded text stays loaded for the rest of the run: its
/// reference is never given back.
class TextAssetSource final : public rules::ITextAssetSource {
public:
    /// The asset system lives for the whole run.
    explicit TextAssetSource(assets::AssetSystem& assets) : _assets(assets) {}

    /// Fails with the asset system's error, which names the address.
    base::Task<std::string> LoadTextAsync(std::string address) override;

private:
    assets::AssetSystem& _assets;
};

} // namespace core
