#include "menus/customization/SkinUIElement.h"

#include "base/Log.h"
#include "core/assets/IAssetUnloader.h"
#include "menus/customization/SkinIcon.h"
#include "platform/scene/Button.h"
#include "platform/scene/Picture.h"

namespace menus {

base::Task<> SkinUIElement::Init(protomodel::skin::SkinConfig config,
                                 std::function<void(const std::string&)> onSelected,
                                 std::shared_ptr<core::IAssetUnloader> unloader, assets::AssetSystem& assets) {
    _config = std::move(config);
    _onSelected = std::move(onSelected);
    _button->RemoveClickHandlers();
    _button->OnClick(this, [this] {
        const std::string id = _config.id;
        _onSelected(id);
        base::log::Info("{}", id);
    });
    base::Forget(LoadIcon(std::move(unloader), assets));
    co_return;
}

base::Task<> SkinUIElement::LoadIcon(std::shared_ptr<core::IAssetUnloader> unloader, assets::AssetSystem& assets) {
    QColor kept = _skinImage->Color();
    kept.setAlphaF(0);
    _skinImage->SetColor(kept);
    kept.setAlphaF(1);
    const std::string address = _config.image;
    try {
        auto sprite = co_await LoadRecordedSprite(assets, *unloader, address);
        _skinImage->SetSprite(sprite.get());
    } catch (const base::OperationCancelled&) {
        throw;
    } catch (const std::exception& error) {
        base::log::Error("Failed to load skin image: {}", address);
        base::log::Error("{}", error.what());
    }
    _skinImage->SetColor(kept);
}

} // namespace menus
