#pragma once

#include "base/Listener.h"
#include "platform/scene/Component.h"

#include <QPointer>
#include <memory>
#include <vector>

namespace script {
class ChoicePanel;
}

namespace story {

class AnswerButton;

/// The component of an answer panel's template: where the answer buttons go, and the hold that keeps every answer
/// from being taken while one of them is being paid for.
class AnswerPanel : public scene::Component, public base::Listener {
    Q_OBJECT
    /// Holds the answer buttons, one child each, in the order of the answers.
    Q_PROPERTY(QQuickItem* container MEMBER _container REQUIRED)
    /// The button template of answers that name none.
    Q_PROPERTY(QString buttonTemplate MEMBER _buttonTemplate)

public:
    explicit AnswerPanel(QObject* parent = nullptr) : scene::Component(parent) {}

    QQuickItem& Container() const { return *_container; }
    QString ButtonTemplate() const { return _buttonTemplate; }

    /// Called once by the engine's panel that this template shows.
    virtual void Attach(script::ChoicePanel& panel);
    script::ChoicePanel* EnginePanel() const { return _enginePanel; }

    /// The panel shows its answers (true) or has put them away (false).
    void SetShown(bool shown);

    /// While the returned hold lives no answer of the panel can be taken, neither by a tap nor by a timer.
    std::shared_ptr<void> HoldAnswers();
    bool AreAnswersHeld() const { return _holds > 0; }

    /// The answer buttons in child order.
    std::vector<AnswerButton*> Buttons() const;

Q_SIGNALS:
    void answersShown();
    void answersGone();

private:
    QQuickItem* _container = nullptr;
    QString _buttonTemplate = QStringLiteral("AnswerButton");
    script::ChoicePanel* _enginePanel = nullptr;
    int _holds = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace story
