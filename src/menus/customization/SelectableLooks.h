#pragma once

#include "platform/scene/BaseSelectableUIElement.h"

#include <QList>
#include <QQmlListProperty>

namespace menus {

/// The looks of a tab or tile that follow one flag (selected, or applied); the template lists them.
class SelectableLooks {
public:
    QQmlListProperty<scene::BaseSelectableUIElement> Property(QObject* owner) { return {owner, &_looks}; }
    void Select(bool select) const {
        for (scene::BaseSelectableUIElement* look : _looks) {
            if (look != nullptr) {
                look->Select(select);
            }
        }
    }

private:
    QList<scene::BaseSelectableUIElement*> _looks;
};

} // namespace menus
