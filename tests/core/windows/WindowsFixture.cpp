/*
 * Sets up the real assets, sprites and English terms around a test scene, and gives tests the
 * means to show a template, tap it, pass time and save pictures. Show loads through LoadTemplate,
 * which waits for the asynchronous load with Finish. Drawing is kept apart from the frame clock:
 * Show and Tap draw, while only Run steps time.
 */
#include "WindowsFixture.h"

#include "base/MainLoop.h"
#include "core/windows/WindowTypes.h"
#include "platform/localization/TermCatalog.h"

#include <cmath>

namespace core::testing {

base::Task<std::shared_ptr<assets::Asset>>
TestAssetProvider::Load(std::string address, std::optional<assets::AssetKind> kind, base::CancellationToken token) {
    // Failing wins over served: an address in both gives null. Only an address in neither reaches
    // the real provider.
    if (failing.contains(address)) {
        co_return nullptr;
    }
    if (const auto found = served.find(address); found != served.end()) {
        co_return found->second;
    }
    co_return co_await _real.Load(std::move(address), kind, std::move(token));
}

WindowsFixture::WindowsFixture() : assetSystem(assets::ContentManifest::Load(ContentRoot()), &GetScene().Engine()) {
    // A static local runs this once per process, however many fixtures are built.
    static const bool registered = [] {
        WindowTypes::Register();
        return true;
    }();
    (void)registered;
    assetSystem.ServeSprites(GetScene().Engine());
    terms = std::make_unique<localization::LocalizationManager>(
        localization::TermCatalog::Load(ContentRoot() + QStringLiteral("/terms")), folder.path(), QStringLiteral("en"));
    // Looks through the terms member at each call, so a manager put there later is used at once.
    GetScene().SetTranslator(
        [this](const QString& term, const QStringList& values) { return terms->Text(term, values); });
}

std::shared_ptr<assets::Template> WindowsFixture::LoadTemplate(const std::string& address) {
    auto task = assetSystem.LoadAsync(address, assets::AssetKind::Template);
    Finish(task);
    auto loaded = std::static_pointer_cast<assets::Template>(task.Result());
    // Kept for the fixture's life, so a template outlasts the local pointer while objects made
    // from it are shown.
    templates.push_back(loaded);
    return loaded;
}

QQuickItem* WindowsFixture::Show(const std::string& address, bool modal) {
    QQuickItem* shown =
        GetScene().Instantiate(LoadTemplate(address)->Component(), GetCanvas().LayerItem(scene::Layer::Windows));
    if (modal) {
        GetCanvas().PlaceModal(shown, scene::Layer::Windows);
    }
    Draw();
    return shown;
}

void WindowsFixture::Tap(const QQuickItem& item) {
    Draw(); // lays the window out, so that its centre is where it is drawn
    Tap(CentreOf(item));
}

void WindowsFixture::Tap(QPoint point) {
    Draw();
    QTest::mouseClick(&window->Native(), Qt::LeftButton, {}, point);
}

void WindowsFixture::Run(double seconds, double frame) {
    // Rounded, because a quotient such as 2.95 / 0.05 may land just below 59 and truncation would
    // lose a frame. Less than half a frame gives no steps.
    const auto frames = static_cast<int>(std::lround(seconds / frame));
    for (int i = 0; i < frames; ++i) {
        Step(frame);
    }
}

void WindowsFixture::SaveScreenshot(const QString& name) {
    const QString folderName = qEnvironmentVariable("MATINEE_SCREENSHOT_DIR");
    // Unset and empty both mean that no picture is wanted; otherwise a failed save fails the test.
    if (folderName.isEmpty()) {
        return;
    }
    Draw();
    EXPECT_TRUE(window->Grab().save(folderName + QStringLiteral("/") + name + QStringLiteral(".png")));
}

} // namespace core::testing
