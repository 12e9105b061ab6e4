#pragma once

#include "rules/catalogue/IMetaConfigCreator.h"

namespace rules {

class ITextAssetSource;
class ITermTranslator;

/// Reads the catalogue file "MetaConfig.json": fourteen arrays of records, each converted into its catalogue map
/// in file order. Any error aborts the whole load.
class MetaConfigCreator final : public IMetaConfigCreator {
public:
    static constexpr std::string_view Address = "MetaConfig.json";

    MetaConfigCreator(ITextAssetSource& assets, const ITermTranslator& terms) : _assets(assets), _terms(terms) {}

    base::Task<MetaConfig> Create() override;
    base::Task<MetaConfig> Create(std::string text) override;
    bool Validate(std::string_view text) const override { return true; }

    /// The conversion itself, on the caller's turn.
    MetaConfig Convert(std::string_view text) const;

private:
    ITextAssetSource& _assets;
    const ITermTranslator& _terms;
};

} // namespace rules
