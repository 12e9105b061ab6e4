#pragma once

#include "rules/Messages.h"

namespace rules {
class ITermTranslator;
}

namespace fuzz {

/// The English terms of the content folder.
const rules::ITermTranslator& ContentTerms();

/// The real catalogue of the content folder, read once with its English terms, for readers that check what they
/// read against it.
const rules::MetaConfig& ContentCatalogue();

} // namespace fuzz
