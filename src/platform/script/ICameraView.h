#pragma once

#include "base/Cancellation.h"
#include "base/Task.h"
#include "platform/script/StageTypes.h"

namespace script {

/// The stage's camera: an offset from the stage's centre and a zoom (1 shows the whole stage).
class ICameraView {
public:
    virtual ~ICameraView() = default;
    virtual base::Task<> Move(Vector2 offset, double zoom, Transition transition, base::CancellationToken token) = 0;
};

} // namespace script
