/*
 * Passes the rules' UTF-8 terms to the localization manager as Qt strings and its text back as
 * UTF-8, a missing translation staying none.
 */
#include "core/assets/TermTranslator.h"

namespace core {

std::optional<std::string> TermTranslator::Translate(std::string_view term) const {
    const auto text = _terms.Translate(QString::fromUtf8(term.data(), static_cast<qsizetype>(term.size())));
    if (!text) {
        return std::nullopt;
    }
    return text->toStdString();
}

} // namespace core
