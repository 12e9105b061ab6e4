#pragma once

#include "base/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/Label.h"
#include "platform/scene/Picture.h"
#include "rules/items/Item.h"

#include <QUrl>
#include <memory>

namespace core {
class IAssetProvider;
}

namespace monetization {

/// One reward item of the calendar panel: its icon and amount.
class ItemView : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(scene::Picture* icon MEMBER _icon REQUIRED)
    Q_PROPERTY(scene::Label* amountText MEMBER _amountText REQUIRED)

public:
    using Component::Component;

    void Init(std::shared_ptr<const rules::Item> item, std::shared_ptr<core::IAssetProvider> assetProvider);
    base::Task<> SetIconSprite(std::shared_ptr<const rules::Item> item,
                               std::shared_ptr<core::IAssetProvider> assetProvider);
    /// The icon of a soft or hard currency item; none for anything else.
    static base::Task<QUrl> GetIcon(std::shared_ptr<const rules::Item> item,
                                    std::shared_ptr<core::IAssetProvider> assetProvider);

private:
    scene::Picture* _icon = nullptr;
    scene::Label* _amountText = nullptr;
};

} // namespace monetization
