#include "story/actors/TemplateLoader.h"

#include "base/Log.h"
#include "platform/assets/AssetSystem.h"
#include "platform/assets/Template.h"
#include "platform/script/LocalizationManager.h"

namespace story {

base::Task<std::shared_ptr<assets::Template>> TemplateLoader::Load(std::string resource) {
    for (const std::string& address : _localization.ResourceAddresses(resource)) {
        if (!_assets.Manifest().Find(address)) {
            continue;
        }
        std::shared_ptr<assets::Template> loaded;
        try {
            loaded = std::dynamic_pointer_cast<assets::Template>(
                co_await _assets.LoadAsync(address, assets::AssetKind::Template));
        } catch (const assets::AssetLoadError& error) {
            base::log::Warning("{}", error.what());
        }
        if (loaded) {
            _loaded.push_back(loaded);
            co_return loaded;
        }
    }
    co_return nullptr;
}

void TemplateLoader::UnloadAll() {
    for (const auto& loaded : _loaded) {
        assets::Release(*loaded);
    }
    _loaded.clear();
}

} // namespace story
