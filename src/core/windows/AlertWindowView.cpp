#include "core/windows/AlertWindowView.h"

namespace core {

void AlertWindowView::Init(std::function<void()> onConfirmed, const QString& alertTextKey,
                           const QString& questionTextKey) {
    _alertText->SetTerm(alertTextKey);
    _questionText->SetTerm(questionTextKey);
    _confirmButton->OnClick(this, [this, onConfirmed = std::move(onConfirmed)] {
        // Called from a Qt signal, where an empty action would end the program.
        if (onConfirmed) {
            onConfirmed();
        }
        Destroy();
    });
    _unconfirmButton->OnClick(this, [this] { Destroy(); });
}

} // namespace core
