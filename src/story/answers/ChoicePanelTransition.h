#pragma once

#include "base/Cancellation.h"
#include "base/Task.h"
#include "platform/scene/Component.h"
#include "story/stage/AnchoredBox.h"

#include <QPointer>
#include <optional>

namespace story {

/// Places the answer panel below the dialogue box on screen, moves both up when there are many answers, and puts
/// both back when the answers go. Positions are anchored: y up from the centre of the parent, at the item's pivot.
class ChoicePanelTransition : public scene::Component {
    Q_OBJECT
    /// The rectangle of the answer panel.
    Q_PROPERTY(story::AnchoredBox* choicePanel MEMBER _choicePanel REQUIRED)
    /// What holds the answer buttons, one child each; the panel itself unless the template says otherwise.
    Q_PROPERTY(QQuickItem* answerList MEMBER _answerList)

public:
    static constexpr double ChoicePanelPosition = -543;
    static constexpr double ChoicePanelPositionWithoutTextPrinter = -315;
    static constexpr double StoryTellerAnchoredPositon = 90;
    static constexpr double ChoicePanelPositionAfterStoryTeller = -500;
    static constexpr double DialoguePanelMinHeight = 187;
    static constexpr double ChoicePanelMarginTop = 8;
    static constexpr int ChoiceButtonsAppearanceTime = 50;
    static constexpr double ManyAnswersMargin = 100;
    static constexpr int HidePrinterTime = 300;

    explicit ChoicePanelTransition(QObject* parent = nullptr) : scene::Component(parent) {}

    /// The answers appear: the panel goes below the dialogue box that takes input.
    Q_INVOKABLE void PanelTransition();
    /// The answers go: the panel is put away and the dialogue box goes back to where it was.
    Q_INVOKABLE void TransitionToDefaultPosition();

private:
    base::Task<> MoveUpForManyAnswers(base::CancellationToken token);
    base::Task<> PrinterTransitionToDefaultPosition(base::CancellationToken token);
    /// Puts a dialogue box that is still waiting to go back in its place at once.
    void FinishPendingPutBack();

    AnchoredBox* _choicePanel = nullptr;
    QQuickItem* _answerList = nullptr;
    QPointer<AnchoredBox> _printerContent;
    bool _recorded = false;
    double _recordedY = 0;
    double _recordedHeight = 0;
    std::optional<base::CancellationSource> _pendingPutBack;
    std::optional<base::CancellationSource> _manyAnswers;
};

} // namespace story
