/*
 * Checks that the translator has text for the term, then gives the label the term and its
 * arguments rather than the translated string.
 */
#include "menus/main_menu/MenuTexts.h"

#include "base/Log.h"
#include "platform/scene/Label.h"
#include "rules/catalogue/ITermTranslator.h"

namespace menus {

void ShowFormatted(scene::Label& label, const rules::ITermTranslator* terms, const char* term,
                   const QStringList& arguments) {
    // A null translator counts as a term without text.
    const std::optional<std::string> text = terms != nullptr ? terms->Translate(term) : std::nullopt;
    if (!text) {
        base::log::Error("[Menu] no text for the term {}", term);
        label.SetText({});
        label.SetActive(false);
        return;
    }
    label.SetTerm(QString::fromLatin1(term), arguments);
    label.SetActive(true);
}

} // namespace menus
