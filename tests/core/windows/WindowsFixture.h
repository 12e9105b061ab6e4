#pragma once

#include "SceneFixture.h"
#include "base/MainLoop.h"
#include "base/Task.h"
#include "core/analytics/IAnalyticsService.h"
#include "core/assets/AssetProvider.h"
#include "platform/assets/AssetSystem.h"
#include "platform/assets/Template.h"
#include "platform/localization/LocalizationManager.h"

#include <QTest>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace core::testing {

/// The real asset provider, except for addresses a test makes fail or serves itself.
class TestAssetProvider final : public IAssetProvider {
public:
    explicit TestAssetProvider(assets::AssetSystem& system) : _real(system) {}

    base::Task<std::shared_ptr<assets::Asset>> Load(std::string address, std::optional<assets::AssetKind> kind,
                                                    base::CancellationToken token) override;
    void Release(std::shared_ptr<assets::Asset> asset) override { _real.Release(std::move(asset)); }

    std::set<std::string> failing;
    std::map<std::string, std::shared_ptr<assets::Asset>> served;

private:
    AssetProvider _real;
};

/// Remembers every event sent.
class RecordingAnalytics final : public IAnalyticsService {
public:
    struct Sent {
        std::string name;
        AnalyticsParameters parameters;
    };

    void Init() override {}
    void SendEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        sent.push_back({name, parameters});
    }
    void Dispose() override {}

    std::vector<Sent> sent;
};

/// A shown 540x960 window over the real content: its manifest, templates, theme and English terms.
class WindowsFixture : public scene::testing::SceneFixture {
protected:
    WindowsFixture();

    /// Runs the loops (not the frame clock) until the task is done, as loads finish off the frame.
    template <typename T> void Finish(const base::Task<T>& task) {
        ASSERT_TRUE(QTest::qWaitFor([&] {
            base::MainLoop::Main().Drain();
            return task.IsDone();
        }));
    }
    /// Loads a template of the real content.
    std::shared_ptr<assets::Template> LoadTemplate(const std::string& address);
    /// Makes a template's objects on the windows layer, as the game places a window; its first frame is yet to come.
    QQuickItem* Show(const std::string& address, bool modal = true);

    void Tap(const QQuickItem& item);
    void Tap(QPoint point);
    /// Advances the frame clock by `seconds` in frames of `frame`.
    void Run(double seconds, double frame = 0.05);
    /// Saves what the window shows under the name when MATINEE_SCREENSHOT_DIR names a folder.
    void SaveScreenshot(const QString& name);

    assets::AssetSystem assetSystem;
    std::unique_ptr<localization::LocalizationManager> terms;
    std::vector<std::shared_ptr<assets::Template>> templates;
};

} // namespace core::testing
