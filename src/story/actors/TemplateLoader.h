#pragma once

#include "base/Task.h"

#include <QByteArray>
#include <QUrl>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QQmlComponent;
class QQmlEngine;

namespace assets {
class AssetSystem;
class Asset;
} // namespace assets

namespace script {
class LocalizationManager;
}

namespace story {

/// Loads an actor's template by its resource name: the current locale's own first, then the source resource.
/// A resource that is a file other than a template (a skeleton, a picture) becomes the template that the
/// fallback writes for it. Keeps what it loaded until `UnloadAll`.
class TemplateLoader {
public:
    /// The QML text of a template for the file; empty when there is none for it.
    using Fallback = std::function<QByteArray(const QUrl& file)>;

    TemplateLoader(assets::AssetSystem& assets, const script::LocalizationManager& localization, QQmlEngine& engine);
    ~TemplateLoader();
    TemplateLoader(const TemplateLoader&) = delete;
    TemplateLoader& operator=(const TemplateLoader&) = delete;

    /// None when no address of the resource holds a template, or a file that the fallback makes one of.
    base::Task<QQmlComponent*> Load(std::string resource, Fallback fallback = {});
    void UnloadAll();
    std::size_t LoadedCount() const { return _loaded.size(); }

private:
    QQmlComponent* Compile(const QByteArray& text, const QUrl& file);

    assets::AssetSystem& _assets;
    const script::LocalizationManager& _localization;
    QQmlEngine& _engine;
    std::vector<std::shared_ptr<assets::Asset>> _loaded;
    std::vector<std::unique_ptr<QQmlComponent>> _written;
};

} // namespace story
