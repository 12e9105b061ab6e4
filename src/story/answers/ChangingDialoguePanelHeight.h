#pragma once

#include "base/Container.h"
#include "base/Listener.h"
#include "platform/scene/Component.h"
#include "platform/scene/Group.h"

#include <memory>

namespace story {

class IScriptEngineHost;

/// Fits the background of the dialogue box to the height of its text while a line is being printed.
class ChangingDialoguePanelHeight : public scene::Component, public base::Listener {
    Q_OBJECT
    Q_PROPERTY(scene::Group* canvasGroup MEMBER _canvasGroup REQUIRED)
    Q_PROPERTY(QQuickItem* background MEMBER _background REQUIRED)
    Q_PROPERTY(QQuickItem* storyText MEMBER _storyText REQUIRED)

public:
    using Inject = base::Deps<IScriptEngineHost>;
    static constexpr double Offset = 120;
    static constexpr double PaddingTop = -60;

    explicit ChangingDialoguePanelHeight(QObject* parent = nullptr) : scene::Component(parent) {}

    void Construct(std::shared_ptr<IScriptEngineHost> engineHost) { _engineHost = std::move(engineHost); }

    /// The template calls it when the dialogue box shows.
    Q_INVOKABLE void OnDialoguePanelEnabled();
    void ChangingHeight();
    bool IsPrinting() const { return _printing; }

protected:
    void OnEnabled() override;
    void OnFrame(Seconds deltaTime) override;
    bool HasFrameWork() const override { return _printing; }

private:
    /// Resizes the box when its text changed height, while it prints and takes input.
    void FollowText();

    scene::Group* _canvasGroup = nullptr;
    QQuickItem* _background = nullptr;
    QQuickItem* _storyText = nullptr;
    std::shared_ptr<IScriptEngineHost> _engineHost;
    double _recordedTextHeight = 0;
    double _recordedWidth = 0;
    bool _printing = false;
    bool _subscribed = false;
};

} // namespace story
