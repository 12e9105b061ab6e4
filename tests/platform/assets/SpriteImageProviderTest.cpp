#include "platform/assets/SpriteImageProvider.h"

#include "ContentFolder.h"
#include "platform/assets/AssetSystem.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/SpriteAtlas.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>
#include <memory>

namespace assets::test {
namespace {

class SpriteImageProviderTest : public testing::Test {
protected:
    SpriteImageProviderTest() {
        content.WriteSvg("art/ticket.svg", 100, 50);
        content.WritePng("art/shop/coin.png", 8, 8);
        content.WriteManifest(R"([{"address": "hard_currency", "file": "art/ticket.svg"},
                                  {"address": "Shop Atlas", "file": "art/shop", "kind": "atlas"}])");
        system = std::make_unique<AssetSystem>(ContentManifest::Load(content.Path()), &engine);
        system->ServeSprites(engine);
    }

    // What a QML image shows for the source at the width it asks for.
    QSize Shown(const QUrl& source, int width) {
        QQmlComponent image(&engine);
        image.setData(QStringLiteral("import QtQuick\nImage { sourceSize.width: %1; source: \"%2\" }")
                          .arg(width)
                          .arg(source.toString())
                          .toUtf8(),
                      QUrl());
        std::unique_ptr<QObject> item(image.create());
        if (!item || item->property("status").toInt() != 1) { // Image.Ready
            return {};
        }
        return {item->property("implicitWidth").toInt(), item->property("implicitHeight").toInt()};
    }

    ContentFolder content;
    QQmlEngine engine;
    std::unique_ptr<AssetSystem> system;
};

TEST_F(SpriteImageProviderTest, QmlImagesShowLoadedSpritesAtTheSizeTheyAsk) {
    const auto load = system->Load<Sprite>("hard_currency");
    ASSERT_TRUE(WaitFor(load));
    const auto ticket = load.Result<Sprite>();
    EXPECT_EQ(Shown(SpriteImageProvider::UrlOf(*ticket), 300), QSize(300, 150)) << "drawn anew, proportions kept";

    const auto atlasLoad = system->Load<SpriteAtlas>("Shop Atlas");
    ASSERT_TRUE(WaitFor(atlasLoad));
    const auto coin = atlasLoad.Result<SpriteAtlas>()->FindSprite("coin");
    EXPECT_EQ(Shown(SpriteImageProvider::UrlOf(*coin), 16), QSize(16, 16));

    // QML keeps what it showed in its own cache, so ask the provider itself once the sprites are unloaded.
    auto* provider = dynamic_cast<QQuickImageProvider*>(engine.imageProvider("sprites"));
    ASSERT_NE(provider, nullptr);
    QSize size;
    Release(*ticket);
    EXPECT_TRUE(provider->requestImage("hard_currency", &size, {}).isNull());
    EXPECT_FALSE(provider->requestImage("Shop Atlas/coin", &size, {}).isNull());
    EXPECT_EQ(size, QSize(8, 8));
    Release(*atlasLoad.Result<SpriteAtlas>());
    EXPECT_TRUE(provider->requestImage("Shop Atlas/coin", &size, {}).isNull());
}

} // namespace
} // namespace assets::test
