/*
 * Fills the dialog's texts and button handlers afresh for each showing; Show also makes the dialog
 * visible.
 */
#include "menus/customization/ConfirmationWindowView.h"

#include "platform/scene/Button.h"
#include "platform/scene/Label.h"

namespace menus {

void ConfirmationWindowView::Show(const std::shared_ptr<core::IUIService>&, std::function<void()> onCancel,
                                  std::function<void()> onConfirm) {
    // The callbacks change places here: Show takes cancel first, ShowText takes confirm first.
    ShowText(_messageTextKey, _confirmationButtonTextKey, _cancelButtonTextKey, std::move(onConfirm),
             std::move(onCancel));
    if (Object() != nullptr) {
        Object()->setVisible(true);
    }
}

void ConfirmationWindowView::ShowText(const QString& messageTerm, const QString& confirmTerm, const QString& cancelTerm,
                                      std::function<void()> onConfirm, std::function<void()> onCancel) {
    // Old handlers go first; otherwise a press could also run the callback of an earlier showing.
    _confirmationButton->RemoveClickHandlers();
    _cancelButton->RemoveClickHandlers();
    _messageText->SetTerm(messageTerm);
    _confirmationButtonText->SetTerm(confirmTerm);
    _cancelButtonText->SetTerm(cancelTerm);
    // Both callbacks are called without a check, so neither may be empty.
    _confirmationButton->OnClick(this, [onConfirm = std::move(onConfirm)] { onConfirm(); });
    _cancelButton->OnClick(this, [onCancel = std::move(onCancel)] { onCancel(); });
}

} // namespace menus
