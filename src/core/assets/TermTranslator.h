#pragma once

#include "platform/localization/LocalizationManager.h"
#include "rules/catalogue/ITermTranslator.h"

namespace core {

/// Terms for the rules, in the game's current language (falling back to English, as every translation does).
class TermTranslator final : public rules::ITermTranslator {
public:
    /// The manager lives for the whole run.
    explicit TermTranslator(const localization::LocalizationManager& terms) : _terms(terms) {}

    std::optional<std::string> Translate(std::string_view term) const override;

private:
    const localization::LocalizationManager& _terms;
};

} // namespace core
