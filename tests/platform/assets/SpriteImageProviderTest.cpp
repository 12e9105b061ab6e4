/*
 * Checks the image provider that hands loaded sprites to QML, both through real Image items and by
 * direct requests. The fixture writes one drawing and one single-picture atlas, loads their
 * manifest and registers the provider with the engine under "sprites". A sprite has to be loaded
 * before it can be shown, and is gone for the provider once released. Ids are an address, or an
 * atlas address, a slash and the sprite's name, with an optional tint query.
 */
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
    // The files and the manifest must be on disk before ContentManifest::Load reads them, and the
    // engine must exist before the system that is given a pointer to it.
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
        // Only the width is requested, so the height that comes back shows whether the proportions
        // were kept.
        QQmlComponent image(&engine);
        image.setData(QStringLiteral("import QtQuick\nImage { sourceSize.width: %1; source: \"%2\" }")
                          .arg(width)
                          .arg(source.toString())
                          .toUtf8(),
                      QUrl());
        std::unique_ptr<QObject> item(image.create());
        // An image that failed or is not ready gives an invalid QSize, which equals no expected
        // size.
        if (!item || item->property("status").toInt() != 1) { // Image.Ready
            return {};
        }
        return {item->property("implicitWidth").toInt(), item->property("implicitHeight").toInt()};
    }

    // Members are destroyed in reverse order: the system goes first, while the engine it points to
    // is still alive, and the folder goes last.
    ContentFolder content;
    QQmlEngine engine;
    std::unique_ptr<AssetSystem> system;
};

// The drawing is 100 by 50, so a width of 300 gives a height of 150; the 8 by 8 coin asked for at
// 16 gives 16 by 16.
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
    // Releasing the ticket must not take the atlas with it: the coin is still served, at its own 8
    // by 8 because no size is requested.
    Release(*ticket);
    EXPECT_TRUE(provider->requestImage("hard_currency", &size, {}).isNull());
    EXPECT_FALSE(provider->requestImage("Shop Atlas/coin", &size, {}).isNull());
    EXPECT_EQ(size, QSize(8, 8));
    Release(*atlasLoad.Result<SpriteAtlas>());
    EXPECT_TRUE(provider->requestImage("Shop Atlas/coin", &size, {}).isNull());
}

// Each channel is multiplied by the tint's share of 255. With "808080", 128 / 255 is about a half,
// so (200, 80, 60) becomes (100, 40, 30). Eight digits put alpha first: "80ffffff" keeps the
// colour and halves the opacity.
TEST_F(SpriteImageProviderTest, ATintQueryMultipliesTheSpriteByItsColour) {
    const auto atlasLoad = system->Load<SpriteAtlas>("Shop Atlas");
    ASSERT_TRUE(WaitFor(atlasLoad));
    auto* provider = dynamic_cast<QQuickImageProvider*>(engine.imageProvider("sprites"));
    ASSERT_NE(provider, nullptr);
    QSize size;
    struct Case {
        const char* tint;
        QColor seen; // the coin is (200, 80, 60)
    };
    for (const Case& tint : {Case{"ffffff", QColor(200, 80, 60)}, Case{"808080", QColor(100, 40, 30)},
                             Case{"ff0000", QColor(200, 0, 0)}, Case{"80ffffff", QColor(200, 80, 60, 128)}}) {
        const QImage image = provider->requestImage(QStringLiteral("Shop Atlas/coin?tint=") + tint.tint, &size, {});
        ASSERT_FALSE(image.isNull()) << tint.tint;
        EXPECT_EQ(size, QSize(8, 8)) << tint.tint;
        const QColor seen = image.pixelColor(3, 3);
        for (const auto& [got, want] : {std::pair{seen.red(), tint.seen.red()},
                                        {seen.green(), tint.seen.green()},
                                        {seen.blue(), tint.seen.blue()},
                                        {seen.alpha(), tint.seen.alpha()}}) {
            // The margin of 2 allows for rounding in the multiplication and in the pixel format.
            EXPECT_NEAR(got, want, 2) << tint.tint;
        }
    }
    // An unreadable tint costs the tint and not the picture, whereas an unknown sprite stays null
    // even with a good tint.
    EXPECT_FALSE(provider->requestImage("Shop Atlas/coin?tint=nonsense", &size, {}).isNull()) << "shown untinted";
    EXPECT_TRUE(provider->requestImage("Missing?tint=808080", &size, {}).isNull());
    Release(*atlasLoad.Result<SpriteAtlas>());
}

} // namespace
} // namespace assets::test
