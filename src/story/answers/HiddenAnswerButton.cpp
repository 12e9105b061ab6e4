/*
 * Copies the lock state and the personality values out of the script's variables once, when the
 * button starts, and works from those copies afterwards. The pictures, the colour and the
 * notification for a locked tap therefore agree with each other even if the script changes its
 * variables later. The icon arrives separately through an asynchronous load, and the button keeps
 * it until it is replaced or the button is destroyed.
 */
#include "story/answers/HiddenAnswerButton.h"

#include "core/assets/IAssetProvider.h"
#include "core/windows/IUIService.h"
#include "monetization/shop/IShopController.h"
#include "platform/assets/Sprite.h"
#include "platform/scene/Scene.h"
#include "platform/script/Engine.h"
#include "rules/server/IServer.h"

namespace story {

namespace {

constexpr std::chrono::milliseconds NotificationDelay{0};
constexpr std::chrono::milliseconds NotificationTime{10000};

} // namespace

void HiddenAnswerButton::Construct(std::shared_ptr<core::IUIService> uiService,
                                   std::shared_ptr<monetization::IShopController> shopController,
                                   std::shared_ptr<rules::IServer> server,
                                   std::shared_ptr<core::IAssetProvider> assetProvider) {
    _uiService = std::move(uiService);
    _shopController = std::move(shopController);
    _server = std::move(server);
    _assetProvider = std::move(assetProvider);
}

void HiddenAnswerButton::OnStarted() {
    // Without an engine the fields keep their defaults: locked, value 0 and no personality, so the
    // fail picture is shown and no icon is loaded.
    if (script::Engine* engine = GetEngine()) {
        const script::Variables& variables = engine->GetVariables();
        _unlocked = variables.GetBool("HiddenButtonVisibility");
        _personality = variables.GetText("LastCheckedPersonality");
        _value = variables.GetInt("PersonalityValue");
        _requiredValue = variables.GetInt("HiddenButtonRequiredValue");
    }
    _unlockStatus->SetSource(_unlocked ? _okStatusSprite : _failStatusSprite);
    _personalityValue->SetText(QString::number(_value));
    // The colour follows the lock flag alone; the value is not compared with the required one
    // here.
    _personalityIcon->SetColor(ValueColor());
    Q_EMIT valueColorChanged();
    if (_personality.empty()) {
        return;
    }
    if (const auto* config = _server->Config()->personalities.TryGet(_personality)) {
        base::Forget(SetIconAsync(config->Icon));
    }
}

base::Task<> HiddenAnswerButton::SetIconAsync(std::string address) {
    auto sprite = co_await _assetProvider->GetAssetAsync<assets::Sprite>(address);
    // A second call hands the earlier sprite back to the provider before the field takes the new
    // one.
    if (_icon) {
        _assetProvider->ReleaseAsset(std::move(_icon));
    }
    _icon = sprite;
    // The picture is given a raw pointer, while the field keeps the shared ownership.
    _personalityIcon->SetSprite(_icon.get());
}

void HiddenAnswerButton::OnClick() {
    if (_unlocked) {
        PassTapOn();
        return;
    }
    // The id itself stands in for the title when the personality is not in the config, has an
    // empty title, or the button has no scene to translate with. With 5 required and 3 reached,
    // the arguments are the title, "5" and "3", in that order.
    QString title = QString::fromStdString(_personality);
    if (const auto* config = _server->Config()->personalities.TryGet(_personality);
        config != nullptr && !config->Title.empty() && OwnerScene() != nullptr) {
        title = OwnerScene()->Translate(QString::fromStdString(config->Title));
    }
    // The title goes inside a sentence.
    const QStringList arguments = {title.toLower(), QString::number(_requiredValue), QString::number(_value)};
    base::Forget(_uiService->SendNotification(_notEnoughNotification, arguments, std::nullopt, NotificationDelay,
                                              NotificationTime));
}

base::Task<> HiddenAnswerButton::ProcessPurchaseWindow() {
    // The tap goes on only if the purchase reports success; otherwise the button stays as it was.
    if (co_await _shopController->Purchase(HiddenAnswerShopItem)) {
        PassTapOn();
    }
}

void HiddenAnswerButton::OnDestroyed() {
    // The icon is null if its load never finished or never began, and then there is nothing to
    // release.
    if (_icon) {
        _assetProvider->ReleaseAsset(std::move(_icon));
    }
}

} // namespace story
