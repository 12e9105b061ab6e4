/*
 * Copies a key and a value into two labels unchanged.
 */
#include "story/hud/CharacterReputationView.h"

namespace story {

void CharacterReputationView::ShowData(const QString& key, const QString& value) {
    _key->SetText(key);
    _value->SetText(value);
}

} // namespace story
