/*
 * Wires a tile's click and starts its icon load without waiting for it, so a slow image doesn't
 * hold up whoever awaits Init.
 */
#include "menus/customization/SkinUIElement.h"

#include "base/Log.h"
#include "menus/customization/CustomizationAssets.h"
#include "platform/assets/Sprite.h"
#include "platform/scene/Button.h"
#include "platform/scene/Picture.h"

namespace menus {

base::Task<> SkinUIElement::Init(protomodel::skin::SkinConfig config,
                                 std::function<void(const std::string&)> onSelected,
                                 std::shared_ptr<CustomizationAssets> loaded) {
    _config = std::move(config);
    _onSelected = std::move(onSelected);
    _button->RemoveClickHandlers();
    _button->OnClick(this, [this] {
        // The copy keeps the id valid for the log line, even if the callback changes this tile's
        // config.
        const std::string id = _config.id;
        _onSelected(id);
        base::log::Info("{}", id);
    });
    base::Forget(LoadIcon(std::move(loaded)));
    co_return;
}

base::Task<> SkinUIElement::LoadIcon(std::shared_ptr<CustomizationAssets> loaded) {
    // Only the alpha changes; the tint set on the picture is kept and comes back with the icon.
    QColor kept = _skinImage->Color();
    kept.setAlphaF(0);
    _skinImage->SetColor(kept);
    kept.setAlphaF(1);
    const std::string address = _config.image;
    try {
        auto sprite = co_await loaded->Load(address, assets::Sprite::StaticKind);
        _skinImage->SetSprite(sprite.get());
    } catch (const base::OperationCancelled&) {
        throw;
    } catch (const std::exception& error) {
        base::log::Error("Failed to load skin image: {}", address);
        base::log::Error("{}", error.what());
    }
    // Also reached after a failed load, so the picture turns opaque with whatever sprite it had; a
    // cancelled load leaves it transparent.
    _skinImage->SetColor(kept);
}

} // namespace menus
