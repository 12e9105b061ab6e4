#pragma once

#include "base/Cancellation.h"
#include "base/Container.h"
#include "base/Listener.h"
#include "base/Task.h"
#include "platform/scene/Component.h"

#include <QQuickItem>
#include <memory>

namespace story {

class IScriptEngineHost;

/// Fits a printer's name plate to the speaker's name each time any printer starts a line.
class SetNamePanelWidth : public scene::Component, public base::Listener {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* background MEMBER _background REQUIRED)
    Q_PROPERTY(QQuickItem* nameText MEMBER _nameText REQUIRED)

public:
    using Inject = base::Deps<IScriptEngineHost>;
    /// The room around the name, added to its width.
    static constexpr double Offset = 110;
    /// Lets the printer lay out the new name before it is measured.
    static constexpr auto LayoutDelay = std::chrono::milliseconds(10);

    explicit SetNamePanelWidth(QObject* parent = nullptr) : scene::Component(parent) {}

    void Construct(std::shared_ptr<IScriptEngineHost> engineHost) { _engineHost = std::move(engineHost); }
    base::Task<> ChangeWidth(base::CancellationToken token);

protected:
    void OnStarted() override;
    void OnDestroyed() override { _tokenSource.Cancel(); }

private:
    QQuickItem* _background = nullptr;
    QQuickItem* _nameText = nullptr;
    std::shared_ptr<IScriptEngineHost> _engineHost;
    base::CancellationSource _tokenSource;
};

} // namespace story
