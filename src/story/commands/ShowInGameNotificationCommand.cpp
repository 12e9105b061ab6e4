/*
 * Builds a notification from the command's parameters and sends it without waiting for it to
 * finish.
 */
#include "story/commands/ShowInGameNotificationCommand.h"

#include "core/windows/IUIService.h"

namespace story {

base::Task<> ShowInGameNotificationCommand::Execute(base::CancellationToken) {
    std::optional<std::string> icon;
    // An empty key is passed on as no icon rather than as an icon with an empty name.
    if (!iconKey.Value().empty()) {
        icon = iconKey.Value();
    }
    base::Forget(UIService()->SendNotification(QString::fromStdString(textKey.Value()), {}, std::move(icon), Delay,
                                               AppearanceTime));
    co_return;
}

} // namespace story
