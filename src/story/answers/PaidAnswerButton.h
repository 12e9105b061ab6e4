#pragma once

#include "base/Container.h"
#include "base/Task.h"
#include "story/answers/AnswerButton.h"

#include <cstdint>
#include <memory>
#include <string>

namespace core {
class IAnalyticsService;
class IGameSessionService;
} // namespace core
namespace monetization {
class IBuyCurrencyViewController;
}
namespace rules {
class IServer;
}

namespace story {

/// An answer that costs soft currency: the id of the paid answer comes from "G_AnswerId" when the button starts.
/// A tap with enough currency buys the answer and then takes it; with too little it opens the buy-currency window.
/// While the purchase runs, no answer of the panel can be taken, this one included, so nothing is paid twice and
/// nothing is paid for an answer that was not taken.
class PaidAnswerButton : public AnswerButton {
    Q_OBJECT
    Q_PROPERTY(scene::Label* costText MEMBER _costText)

public:
    using Inject = base::Deps<rules::IServer, core::IAnalyticsService, monetization::IBuyCurrencyViewController,
                              core::IGameSessionService>;

    explicit PaidAnswerButton(QObject* parent = nullptr) : AnswerButton(parent) {}

    void Construct(std::shared_ptr<rules::IServer> server, std::shared_ptr<core::IAnalyticsService> analyticsService,
                   std::shared_ptr<monetization::IBuyCurrencyViewController> buyCurrencyViewController,
                   std::shared_ptr<core::IGameSessionService> gameSessionService);

    /// Buys the answer and takes it, or opens the buy-currency window when the server refuses.
    base::Task<> PurchaseChoice();

    std::int32_t AnswerCost() const { return _answerCost; }

protected:
    void OnStarted() override { Init(); }
    void OnClick() override;

private:
    void Init();
    void SendAnalyticsEvent();

    scene::Label* _costText = nullptr;
    std::int32_t _answerCost = 0;
    std::string _answerId;
    std::shared_ptr<rules::IServer> _server;
    std::shared_ptr<core::IAnalyticsService> _analyticsService;
    std::shared_ptr<monetization::IBuyCurrencyViewController> _buyCurrencyViewController;
    std::shared_ptr<core::IGameSessionService> _gameSessionService;
};

} // namespace story
