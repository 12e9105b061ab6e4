#pragma once

#include <QStringList>

namespace rules {
class ITermTranslator;
}
namespace scene {
class Label;
}

namespace menus {

/// Shows the term's text filled with the arguments. A term without text leaves the label empty and hidden, and
/// is logged, so the rest of the screen goes on.
void ShowFormatted(scene::Label& label, const rules::ITermTranslator* terms, const char* term,
                   const QStringList& arguments);

} // namespace menus
