#pragma once

#include "platform/assets/Sprite.h"

#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <memory>

namespace core {

/// A toast: a short text with an icon that fades out by itself; whoever showed it removes it.
class IInGameNotificationView {
public:
    virtual ~IInGameNotificationView() = default;

    virtual QQuickItem* SceneObject() const = 0;
    /// The text is a localisation term, with `arguments` in its placeholders; without an icon the template's own
    /// stays.
    virtual void SetValues(const QString& text, const QStringList& arguments,
                           std::shared_ptr<const assets::Sprite> icon) = 0;
};

} // namespace core
