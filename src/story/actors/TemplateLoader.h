#pragma once

#include "base/Task.h"

#include <memory>
#include <string>
#include <vector>

namespace assets {
class AssetSystem;
class Template;
} // namespace assets

namespace script {
class LocalizationManager;
}

namespace story {

/// Loads an actor's template by its resource name: the current locale's own first, then the source resource.
/// Keeps what it loaded until `UnloadAll`.
class TemplateLoader {
public:
    TemplateLoader(assets::AssetSystem& assets, const script::LocalizationManager& localization)
        : _assets(assets), _localization(localization) {}
    ~TemplateLoader() { UnloadAll(); }
    TemplateLoader(const TemplateLoader&) = delete;
    TemplateLoader& operator=(const TemplateLoader&) = delete;

    /// None when no address of the resource holds a template.
    base::Task<std::shared_ptr<assets::Template>> Load(std::string resource);
    void UnloadAll();
    std::size_t LoadedCount() const { return _loaded.size(); }

private:
    assets::AssetSystem& _assets;
    const script::LocalizationManager& _localization;
    std::vector<std::shared_ptr<assets::Template>> _loaded;
};

} // namespace story
