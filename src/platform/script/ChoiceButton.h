#pragma once

#include "base/LifetimeBound.h"
#include "platform/script/ChoiceOption.h"

#include <cstddef>

namespace script {

class ChoicePanel;
class Engine;

/// One answer button of a choice panel. A tap calls OnClick; the base takes the answer. A button that must
/// decide first (an answer that costs currency, a locked one) overrides OnClick and calls Choose when it agrees.
class ChoiceButton : public base::LifetimeBound {
public:
    ChoiceButton() = default;
    ChoiceButton(const ChoiceButton&) = delete;
    ChoiceButton& operator=(const ChoiceButton&) = delete;
    virtual ~ChoiceButton() = default;

    const ChoiceOption& Option() const { return _option; }
    /// The engine of the panel that made the button (its variables, its random numbers).
    Engine& GetEngine() const;
    virtual void OnClick() { Choose(); }

protected:
    /// The base click handling: the panel takes this button's answer (once; later calls do nothing).
    void Choose();

private:
    friend class ChoicePanel;
    ChoicePanel* _panel = nullptr;
    std::size_t _index = 0;
    ChoiceOption _option;
};

} // namespace script
