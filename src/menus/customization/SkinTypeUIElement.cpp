/*
 * Sets up a tab's click at once, then loads its icon and reveals it by changing the picture's
 * colour from transparent to opaque white.
 */
#include "menus/customization/SkinTypeUIElement.h"

#include "base/Log.h"
#include "menus/customization/CustomizationAssets.h"
#include "platform/assets/Sprite.h"
#include "platform/scene/Button.h"
#include "platform/scene/Picture.h"

namespace menus {

void SkinTypeUIElement::OnCreated() {
    // Keeps the picture invisible until Init has a sprite for it; after a failed load it stays so.
    _typeImage->SetColor(QColor::fromRgbF(0, 0, 0, 0));
}

base::Task<> SkinTypeUIElement::Init(protomodel::skin::SkinTypeConfig config,
                                     std::function<void(const std::string&)> onSelected,
                                     std::shared_ptr<CustomizationAssets> loaded) {
    _config = std::move(config);
    _onSelected = std::move(onSelected);
    // Init may run again for another type; without this, one press would report the selection
    // twice.
    _button->RemoveClickHandlers();
    _button->OnClick(this, [this] { _onSelected(_config.id); });
    try {
        auto sprite = co_await loaded->Load(_config.image, assets::Sprite::StaticKind);
        _typeImage->SetSprite(sprite.get());
        _typeImage->SetColor(QColor::fromRgbF(1, 1, 1, 1));
    } catch (const base::OperationCancelled&) {
        // Cancellation isn't a failed load, so it goes on to the awaiter without a log entry.
        throw;
    } catch (const std::exception& error) {
        base::log::Error("Failed to load skin type image: {}", _config.image);
        base::log::Error("{}", error.what());
    }
}

} // namespace menus
