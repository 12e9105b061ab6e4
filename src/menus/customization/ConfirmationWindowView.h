/*
 * Declares a dialog with one message and two buttons whose texts and callbacks can change with
 * each use. Show takes the texts from the keys set in the template, while ShowText takes them from
 * the caller; both end in the same wiring, so the latest call decides what the buttons do.
 */
#pragma once

#include "platform/scene/Button.h"
#include "platform/scene/Component.h"
#include "platform/scene/Label.h"

#include <QString>
#include <functional>
#include <memory>

namespace core {
class IUIService;
}

namespace menus {

/// The customisation screen's confirm-or-cancel dialog; it never hides itself, its owner does.
class ConfirmationWindowView : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(scene::Label* messageText MEMBER _messageText REQUIRED)
    Q_PROPERTY(scene::TextWidget* confirmationButtonText MEMBER _confirmationButtonText REQUIRED)
    Q_PROPERTY(scene::TextWidget* cancelButtonText MEMBER _cancelButtonText REQUIRED)
    Q_PROPERTY(scene::Button* confirmationButton MEMBER _confirmationButton REQUIRED)
    Q_PROPERTY(scene::Button* cancelButton MEMBER _cancelButton REQUIRED)
    Q_PROPERTY(QString messageTextKey MEMBER _messageTextKey REQUIRED)
    Q_PROPERTY(QString confirmationButtonTextKey MEMBER _confirmationButtonTextKey REQUIRED)
    Q_PROPERTY(QString cancelButtonTextKey MEMBER _cancelButtonTextKey REQUIRED)

public:
    using Component::Component;

    // The callback order is cancel, then confirm, the reverse of ShowText; both have the same
    // type, so the compiler can't notice a swap.
    void Show(const std::shared_ptr<core::IUIService>& uiService, std::function<void()> onCancel,
              std::function<void()> onConfirm);
    // Leaves visibility as it is; a caller that uses it directly shows the dialog itself.
    void ShowText(const QString& messageTerm, const QString& confirmTerm, const QString& cancelTerm,
                  std::function<void()> onConfirm, std::function<void()> onCancel);

private:
    scene::Label* _messageText = nullptr;
    scene::TextWidget* _confirmationButtonText = nullptr;
    scene::TextWidget* _cancelButtonText = nullptr;
    scene::Button* _confirmationButton = nullptr;
    scene::Button* _cancelButton = nullptr;
    // Default terms, read only by Show.
    QString _messageTextKey;
    QString _confirmationButtonTextKey;
    QString _cancelButtonTextKey;
};

} // namespace menus
