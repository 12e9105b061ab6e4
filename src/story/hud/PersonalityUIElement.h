#pragma once

#include "base/Task.h"
#include "platform/scene/Button.h"
#include "platform/scene/Component.h"
#include "platform/scene/Group.h"
#include "platform/scene/Label.h"
#include "platform/scene/Picture.h"

#include <QQuickItem>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace assets {
class Asset;
}
namespace core {
class IAssetProvider;
}

namespace story {

/// One personality of the main character: its icon and value, and a description that a tap opens. A change of the
/// value shows with a short scale pulse, the new value appearing at its peak.
class PersonalityUIElement : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(scene::Picture* icon MEMBER _icon REQUIRED)
    Q_PROPERTY(scene::Label* valueText MEMBER _valueText REQUIRED)
    Q_PROPERTY(scene::Button* button MEMBER _button REQUIRED)
    Q_PROPERTY(scene::Group* canvasGroup MEMBER _canvasGroup REQUIRED)
    Q_PROPERTY(QQuickItem* descriptionPanel MEMBER _descriptionPanel REQUIRED)
    Q_PROPERTY(scene::Label* titleText MEMBER _titleText REQUIRED)
    Q_PROPERTY(scene::Label* descriptionText MEMBER _descriptionText REQUIRED)
    Q_PROPERTY(double maxScale MEMBER _maxScale)
    /// Seconds of a whole pulse, up and back.
    Q_PROPERTY(double duration MEMBER _duration)

public:
    using Component::Component;
    using OnClicked = std::function<void(const std::string& personalityId)>;

    /// Completes once the icon has loaded; the title and description are terms, shown in the player's language.
    base::Task<> Init(std::string id, std::string iconAddress, std::int32_t value, QString titleTerm,
                      QString descriptionTerm, OnClicked onClicked,
                      std::shared_ptr<core::IAssetProvider> assetProvider);
    /// Starts a pulse that ends showing the value.
    void UpdateValue(std::int32_t value);
    void HidePersonalityElement();
    void HideDescriptionPanel();

    const std::string& Id() const { return _id; }
    double Scale() const { return _canvasGroup->scale(); }
    bool IsPulsing() const { return _pulse.has_value(); }

protected:
    void OnCreated() override;
    void OnFrame(Seconds deltaTime) override;
    bool HasFrameWork() const override { return _pulse.has_value(); }
    void OnDestroyed() override;

private:
    struct Pulse {
        double from;
        std::int32_t value;
        double elapsed = 0;
        bool falling = false;
    };

    void OnTapped();

    scene::Picture* _icon = nullptr;
    scene::Label* _valueText = nullptr;
    scene::Button* _button = nullptr;
    scene::Group* _canvasGroup = nullptr;
    QQuickItem* _descriptionPanel = nullptr;
    scene::Label* _titleText = nullptr;
    scene::Label* _descriptionText = nullptr;
    double _maxScale = 1.2;
    double _duration = 1.0;

    std::string _id;
    OnClicked _onClicked;
    /// The icon's sprite and the provider that lent it, to which the element gives it back as it goes.
    std::shared_ptr<assets::Asset> _iconSprite;
    std::shared_ptr<core::IAssetProvider> _assetProvider;
    /// The scale the element rests at, to which every pulse returns, also one that cut another short.
    double _restScale = 1.0;
    std::optional<Pulse> _pulse;
};

} // namespace story
