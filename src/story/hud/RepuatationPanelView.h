#pragma once

#include "base/Container.h"
#include "base/Task.h"
#include "core/session/IGameSessionService.h"
#include "platform/scene/Button.h"
#include "platform/scene/Component.h"
#include "platform/scene/Dropdown.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QStringList>
#include <memory>
#include <string_view>
#include <vector>

namespace rules {
class IServer;
}

namespace story {

/// The reputation entries of the profile, for one story at a time: a panel that the open button toggles, with a
/// dropdown of the stories (school, movie, music, in this order) and one row per matching entry.
class RepuatationPanelView : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(scene::Button* openButton MEMBER _openButton REQUIRED)
    /// What the open button shows and hides.
    Q_PROPERTY(QQuickItem* panel MEMBER _panel REQUIRED)
    Q_PROPERTY(scene::Dropdown* dropdown MEMBER _dropdown REQUIRED)
    /// The row, whose root holds a CharacterReputationView.
    Q_PROPERTY(QQmlComponent* reputationView MEMBER _reputationView REQUIRED)
    Q_PROPERTY(QQuickItem* contentPanel MEMBER _contentPanel REQUIRED)
    /// The terms of the dropdown's options, one per story in the order above.
    Q_PROPERTY(QStringList optionTerms MEMBER _optionTerms)
    /// The story of each option, in the same order: the panel opens on the story being played.
    Q_PROPERTY(QStringList optionStories MEMBER _optionStories)

public:
    using Inject = base::Deps<rules::IServer, core::IGameSessionService>;

    explicit RepuatationPanelView(QObject* parent = nullptr) : scene::Component(parent) {}

    void Construct(std::shared_ptr<rules::IServer> server, std::shared_ptr<core::IGameSessionService> session) {
        _server = std::move(server);
        _session = std::move(session);
    }

    /// The open button's click: opens the panel with fresh rows, or closes it and drops them.
    void ShowPanel();
    /// Makes a row for each entry whose key holds the filter of the dropdown's story.
    void ShowData();
    void DropdownValueChanged(const scene::Dropdown& dropdown);

    /// The part of a reputation key that marks the story of a dropdown option; none for any other option.
    static std::string_view FilterOf(int dropdownValue);
    /// The rows made and not yet dropped.
    const std::vector<QPointer<QQuickItem>>& Rows() const { return _values; }

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    base::Task<> ListenOnceProfileIsThere();
    void ClearRows();

    scene::Button* _openButton = nullptr;
    QQuickItem* _panel = nullptr;
    scene::Dropdown* _dropdown = nullptr;
    QQmlComponent* _reputationView = nullptr;
    QQuickItem* _contentPanel = nullptr;
    QStringList _optionTerms;
    QStringList _optionStories;
    std::shared_ptr<rules::IServer> _server;
    std::shared_ptr<core::IGameSessionService> _session;
    std::vector<QPointer<QQuickItem>> _values;
};

} // namespace story
