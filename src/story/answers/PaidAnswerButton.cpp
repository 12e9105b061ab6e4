/*
 * Looks up an answer's cost when the button starts and, on a tap, either starts a purchase or
 * opens the buy-currency window. The local balance only decides which of the two to try; the
 * server's reply decides whether the answer is bought. The purchase holds the whole panel while it
 * waits for that reply, then reports the sale and passes the tap on.
 */
#include "story/answers/PaidAnswerButton.h"

#include "base/Log.h"
#include "core/analytics/AnalyticsEventNames.h"
#include "core/analytics/AnalyticsParameterNames.h"
#include "core/analytics/IAnalyticsService.h"
#include "core/session/IGameSessionService.h"
#include "monetization/tickets/IBuyCurrencyViewController.h"
#include "platform/script/Engine.h"
#include "rules/server/IServer.h"
#include "story/answers/AnswerPanel.h"

namespace story {

namespace {

constexpr const char* AnswerIdVariable = "G_AnswerId";
constexpr int SoftCurrencyKey = 1;

} // namespace

void PaidAnswerButton::Construct(std::shared_ptr<rules::IServer> server,
                                 std::shared_ptr<core::IAnalyticsService> analyticsService,
                                 std::shared_ptr<monetization::IBuyCurrencyViewController> buyCurrencyViewController,
                                 std::shared_ptr<core::IGameSessionService> gameSessionService) {
    _server = std::move(server);
    _analyticsService = std::move(analyticsService);
    _buyCurrencyViewController = std::move(buyCurrencyViewController);
    _gameSessionService = std::move(gameSessionService);
}

void PaidAnswerButton::Init() {
    if (script::Engine* engine = GetEngine()) {
        // The id is copied at the start, so a later change of the script variable does not alter
        // which answer this button buys.
        _answerId = engine->GetVariables().GetText(AnswerIdVariable);
    }
    const auto* answer = _server->Config()->paidAnswers.TryGet(_answerId);
    if (answer == nullptr) {
        base::log::Error("[PaidAnswerButton::GetAnswer] Failed to find paid answer: {}", _answerId);
        return;
    }
    _answerCost = answer->cost;
    // The cost label is optional in the template, unlike the server's entry for the answer, which
    // is needed to know the cost.
    if (_costText != nullptr) {
        _costText->SetText(QString::number(_answerCost));
    }
}

void PaidAnswerButton::OnClick() {
    const std::int64_t balance = _server->Profile()->currencies.At(SoftCurrencyKey);
    // An exact balance is enough: with a cost of 20, a balance of 20 starts the purchase and 19
    // opens the window. The cost is widened to the 64 bits of the balance.
    if (balance >= static_cast<std::int64_t>(_answerCost)) {
        base::Forget(PurchaseChoice());
        return;
    }
    base::Forget(_buyCurrencyViewController->Show());
}

base::Task<> PaidAnswerButton::PurchaseChoice() {
    bool bought = false;
    {
        // The hold lives only in this block. It must be gone before PassTapOn, or this answer
        // would be held along with the others. A button without a panel buys with no hold.
        std::shared_ptr<void> hold = Panel() != nullptr ? Panel()->HoldAnswers() : nullptr;
        bought = co_await _server->PurchaseChoice(_answerId);
    }
    if (!bought) {
        // The server can refuse even though the local balance looked sufficient. The answer is not
        // taken once the window returns; that needs another tap.
        co_await _buyCurrencyViewController->Show();
        co_return;
    }
    SendAnalyticsEvent();
    PassTapOn();
}

void PaidAnswerButton::SendAnalyticsEvent() {
    // Sent only for a purchase the server accepted. The value is the cost read when the button
    // started.
    _analyticsService->SendEvent(core::AnalyticsEventNames::ChoicePurchased,
                                 core::AnalyticsParameters{
                                     {core::AnalyticsParameterNames::Currency, std::string("Soft")},
                                     {core::AnalyticsParameterNames::Value, _answerCost},
                                     {core::AnalyticsParameterNames::Label, _answerId},
                                     {core::AnalyticsParameterNames::StoryId, _gameSessionService->ActiveStoryId()},
                                     {core::AnalyticsParameterNames::EpisodeId, _gameSessionService->ActiveEpisodeId()},
                                 });
}

} // namespace story
