/*
 * Finds the first address of a resource that yields a usable QML component, either from a loaded
 * template or compiled from text the fallback writes. An address that is unknown, fails to load or
 * does not compile is passed over for the next one.
 */
#include "story/actors/TemplateLoader.h"

#include "base/Log.h"
#include "platform/assets/AssetSystem.h"
#include "platform/assets/Template.h"
#include "platform/script/LocalizationManager.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace story {

TemplateLoader::TemplateLoader(assets::AssetSystem& assets, const script::LocalizationManager& localization,
                               QQmlEngine& engine)
    : _assets(assets), _localization(localization), _engine(engine) {}

TemplateLoader::~TemplateLoader() {
    UnloadAll();
}

base::Task<QQmlComponent*> TemplateLoader::Load(std::string resource, Fallback fallback) {
    for (const std::string& address : _localization.ResourceAddresses(resource)) {
        const assets::ManifestEntry* entry = _assets.Manifest().Find(address);
        if (entry == nullptr || (entry->kind != assets::AssetKind::Template && !fallback)) {
            continue;
        }
        std::shared_ptr<assets::Asset> loaded;
        try {
            loaded = co_await _assets.LoadAsync(address);
        } catch (const assets::AssetLoadError& error) {
            base::log::Warning("{}", error.what());
        }
        if (!loaded) {
            continue;
        }
        // Held before its type is known, so UnloadAll also releases files that are not templates.
        // A template's component is returned by address and relies on this hold.
        _loaded.push_back(loaded);
        if (auto* found = dynamic_cast<assets::Template*>(loaded.get())) {
            co_return &found->Component();
        }
        const QUrl file = QUrl::fromLocalFile(_assets.Manifest().FilePath(*entry));
        if (QQmlComponent* written = Compile(fallback(file), file)) {
            co_return written;
        }
    }
    co_return nullptr;
}

QQmlComponent* TemplateLoader::Compile(const QByteArray& text, const QUrl& file) {
    if (text.isEmpty()) {
        return nullptr;
    }
    auto component = std::make_unique<QQmlComponent>(&_engine);
    // The made-up name lies beside the file, so relative paths in the text resolve against the
    // file's own folder: hero.png gives hero.png.actor.qml.
    component->setData(text, QUrl(file.toString() + QStringLiteral(".actor.qml")));
    if (!component->isReady()) {
        base::log::Error("the actor template for {} does not compile: {}", file.toString().toStdString(),
                         component->errorString().trimmed().toStdString());
        return nullptr;
    }
    _written.push_back(std::move(component));
    // The vector owns pointers, so this address stays valid as more are added, until UnloadAll.
    return _written.back().get();
}

void TemplateLoader::UnloadAll() {
    for (const auto& loaded : _loaded) {
        assets::Release(*loaded);
    }
    _loaded.clear();
    _written.clear();
}

} // namespace story
