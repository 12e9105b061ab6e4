/*
 * Moves the answer panel and the dialogue box together and remembers where the box stood so that
 * it can return there. Showing the answers records the box and places the panel at once, then a
 * delayed task may raise both. Hiding them cancels that raise, resets the panel and starts a
 * second delayed task that puts the box back. The two cancellation sources keep a late task from
 * one showing out of the next.
 */
#include "story/answers/ChoicePanelTransition.h"

#include "base/Awaitables.h"
#include "platform/scene/Scene.h"
#include "story/stage/PrinterPanel.h"

namespace story {

void ChoicePanelTransition::PanelTransition() {
    FinishPendingPutBack();
    _choicePanel->setVisible(true);

    int interactable = 0;
    if (OwnerScene() != nullptr) {
        for (PrinterPanel* printer : OwnerScene()->FindObjectsOfType<PrinterPanel>()) {
            if (!printer->IsInteractable()) {
                continue;
            }
            ++interactable;
            AnchoredBox& content = printer->Content();
            // With several interactable printers, the last one found is the one recorded and
            // moved.
            _printerContent = &content;
            _recorded = true;
            _recordedHeight = content.height();
            _recordedY = content.AnchoredY();
        }
    }
    if (interactable == 0) {
        _choicePanel->SetAnchoredY(ChoicePanelPositionWithoutTextPrinter);
        return;
    }
    if (_recordedY == StoryTellerAnchoredPositon) {
        _choicePanel->SetAnchoredY(ChoicePanelPositionAfterStoryTeller);
    }
    // A box taller than 187 pushes the panel down by the excess plus 8. For a height of 227 that
    // is 40 + 8 = 48, so a panel at -543 goes to -591, and one placed at -500 goes to -548.
    if (_recordedHeight > DialoguePanelMinHeight) {
        _choicePanel->SetAnchoredY(_choicePanel->AnchoredY() - (_recordedHeight - DialoguePanelMinHeight) -
                                   ChoicePanelMarginTop);
    }
    _manyAnswers.emplace();
    base::Forget(MoveUpForManyAnswers(_manyAnswers->Token()));
}

base::Task<> ChoicePanelTransition::MoveUpForManyAnswers(base::CancellationToken token) {
    co_await base::Delay(std::chrono::milliseconds(ChoiceButtonsAppearanceTime), token);
    const QQuickItem* answers = _answerList != nullptr ? _answerList : _choicePanel;
    // Three answers stay where they are; a fourth raises box and panel by the same 100, which
    // keeps the distance between them.
    if (answers->childItems().size() <= 3) {
        co_return;
    }
    // The box can be destroyed during the delay; the QPointer is then null and the panel moves
    // alone.
    if (_printerContent) {
        _printerContent->SetAnchoredY(_printerContent->AnchoredY() + ManyAnswersMargin);
    }
    _choicePanel->SetAnchoredY(_choicePanel->AnchoredY() + ManyAnswersMargin);
}

void ChoicePanelTransition::TransitionToDefaultPosition() {
    // A raise still waiting must not move the panel after it has been reset below.
    if (_manyAnswers) {
        _manyAnswers->Cancel();
        _manyAnswers.reset();
    }
    _choicePanel->setVisible(false);
    _choicePanel->SetAnchoredY(ChoicePanelPosition);
    _pendingPutBack.emplace();
    base::Forget(PrinterTransitionToDefaultPosition(_pendingPutBack->Token()));
}

base::Task<> ChoicePanelTransition::PrinterTransitionToDefaultPosition(base::CancellationToken token) {
    // Only a box that was moved needs the 310 ms wait: recorded at 90 and raised to 190, it
    // returns to 90. An unmoved box is just forgotten.
    if (_recorded && _printerContent && _printerContent->AnchoredY() != _recordedY) {
        co_await base::Delay(std::chrono::milliseconds(HidePrinterTime + 10), token);
        if (_printerContent) {
            _printerContent->SetAnchoredY(_recordedY);
        }
    }
    _printerContent = nullptr;
    _recorded = false;
    _pendingPutBack.reset();
}

void ChoicePanelTransition::FinishPendingPutBack() {
    if (!_pendingPutBack) {
        return;
    }
    // New answers within the put-back time: the box goes back now, so that it is recorded at its own place.
    _pendingPutBack->Cancel();
    _pendingPutBack.reset();
    if (_recorded && _printerContent) {
        _printerContent->SetAnchoredY(_recordedY);
    }
    _printerContent = nullptr;
    _recorded = false;
}

} // namespace story
