#pragma once

#include "base/Cancellation.h"
#include "base/Task.h"
#include "platform/scene/Component.h"

namespace story {

/// Whether two alphas are the same for a fade's purposes: equal but for rounding, practically exact at 0.
bool ApproximatelyEqual(float a, float b);
/// The value moved towards the goal by at most the step, landing on the goal when it is closer.
float MoveTowards(float value, float goal, float step);

/// A component of a generic actor's template that fades its object in and out, once per frame. Each fade
/// cancels the one before; a cancelled fade writes its end alpha once more at its next frame and stops, and only a
/// fade that ran to its end switches the object off at alpha 0.
class FadingComponent : public scene::Component {
    Q_OBJECT

public:
    using Component::Component;

    virtual float CurrentAlpha() const = 0;
    virtual void SetCurrentAlpha(float alpha) = 0;

protected:
    /// Cancels the running fade and starts one towards `visible`.
    void StartFade(bool visible);
    /// Alpha per second.
    virtual double FadeSpeed() const = 0;
    /// Whether the object goes on as a fade starts.
    virtual bool ActivatesAtStart(bool visible, bool cancelled) const = 0;

private:
    base::Task<> Fade(bool visible, base::CancellationToken token);

    base::CancellationSource _tokenSource;
};

} // namespace story
