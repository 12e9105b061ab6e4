#pragma once

#include "base/Container.h"
#include "base/Task.h"
#include "platform/scene/Picture.h"
#include "story/answers/AnswerButton.h"

#include <QColor>
#include <QUrl>
#include <memory>

namespace assets {
class Sprite;
}
namespace core {
class IAssetProvider;
class IUIService;
} // namespace core
namespace monetization {
class IShopController;
}
namespace rules {
class IServer;
}

namespace story {

/// An answer that stays locked until the script has unlocked it ("HiddenButtonVisibility"), showing the value of
/// the personality it depends on ("LastCheckedPersonality", "PersonalityValue"). Look and lock are read once, when
/// the button starts; a tap on a locked answer only tells the player so, naming the personality, the value that
/// the script asks for ("HiddenButtonRequiredValue") and the value she has.
class HiddenAnswerButton : public AnswerButton {
    Q_OBJECT
    Q_PROPERTY(scene::Picture* unlockStatus MEMBER _unlockStatus REQUIRED)
    Q_PROPERTY(scene::Picture* personalityIcon MEMBER _personalityIcon REQUIRED)
    Q_PROPERTY(scene::Label* personalityValue MEMBER _personalityValue REQUIRED)
    Q_PROPERTY(QUrl okStatusSprite MEMBER _okStatusSprite)
    Q_PROPERTY(QUrl failStatusSprite MEMBER _failStatusSprite)
    Q_PROPERTY(QColor enoughColor MEMBER _enoughColor)
    Q_PROPERTY(QColor notEnoughColor MEMBER _notEnoughColor)
    /// A term of the "Notifications/" group, with the personality's title in {0}, the value asked for in {1} and
    /// the value shown in {2}.
    Q_PROPERTY(QString notEnoughNotification MEMBER _notEnoughNotification)
    /// The colour the template gives the value's text.
    Q_PROPERTY(QColor valueColor READ ValueColor NOTIFY valueColorChanged)

public:
    using Inject = base::Deps<core::IUIService, monetization::IShopController, rules::IServer, core::IAssetProvider>;
    static constexpr const char* HiddenAnswerShopItem = "hidden_answer";

    explicit HiddenAnswerButton(QObject* parent = nullptr) : AnswerButton(parent) {}

    void Construct(std::shared_ptr<core::IUIService> uiService,
                   std::shared_ptr<monetization::IShopController> shopController,
                   std::shared_ptr<rules::IServer> server, std::shared_ptr<core::IAssetProvider> assetProvider);

    bool IsUnlocked() const { return _unlocked; }
    QColor ValueColor() const { return _unlocked ? _enoughColor : _notEnoughColor; }

    /// Loads the personality's icon into its picture.
    base::Task<> SetIconAsync(std::string address);
    /// Buys the locked answer in the shop and then takes it.
    base::Task<> ProcessPurchaseWindow();

Q_SIGNALS:
    void valueColorChanged();

protected:
    void OnStarted() override;
    void OnClick() override;
    void OnDestroyed() override;

private:
    scene::Picture* _unlockStatus = nullptr;
    scene::Picture* _personalityIcon = nullptr;
    scene::Label* _personalityValue = nullptr;
    QUrl _okStatusSprite;
    QUrl _failStatusSprite;
    QColor _enoughColor{Qt::white};
    QColor _notEnoughColor{Qt::gray};
    QString _notEnoughNotification;
    bool _unlocked = false;
    std::string _personality;
    std::int32_t _value = 0;
    std::int32_t _requiredValue = 0;
    std::shared_ptr<assets::Sprite> _icon;
    std::shared_ptr<core::IUIService> _uiService;
    std::shared_ptr<monetization::IShopController> _shopController;
    std::shared_ptr<rules::IServer> _server;
    std::shared_ptr<core::IAssetProvider> _assetProvider;
};

} // namespace story
