#pragma once

#include "base/Container.h"
#include "core/analytics/IAnalyticsService.h"
#include "core/windows/IShopView.h"
#include "platform/scene/Component.h"

#include <memory>
#include <optional>
#include <utility>

namespace core::testing {

/// Stands in for the shop window: remembers how it was set up and what it was injected with.
class FakeShopView : public scene::Component, public IShopView {
    Q_OBJECT

public:
    using Inject = base::Deps<IAnalyticsService>;
    using Component::Component;

    void Construct(std::shared_ptr<IAnalyticsService> analytics) { injected = std::move(analytics); }
    void Init(std::string shopCategoryId, TransitionSource source) override {
        init.emplace(std::move(shopCategoryId), source);
    }

    std::shared_ptr<IAnalyticsService> injected;
    std::optional<std::pair<std::string, TransitionSource>> init;
};

} // namespace core::testing
