#pragma once

#include "base/Cancellation.h"
#include "base/LifetimeBound.h"
#include "base/Task.h"
#include "platform/script/ICameraView.h"

#include <nlohmann/json_fwd.hpp>
#include <optional>

namespace script {

/// The camera's offset and zoom as the player sees them.
class Camera : public base::LifetimeBound {
public:
    explicit Camera(ICameraView& view) : _view(view) {}

    Vector2 Offset() const { return _offset; }
    double Zoom() const { return _zoom; }

    /// What the change leaves out stays as it is.
    base::Task<> Move(std::optional<double> x, std::optional<double> y, std::optional<double> zoom,
                      Transition transition, base::CancellationToken token);

    nlohmann::json Save() const;
    base::Task<> Load(nlohmann::json saved, base::CancellationToken token);
    base::Task<> Reset(base::CancellationToken token);

private:
    ICameraView& _view;
    Vector2 _offset;
    double _zoom = 1;
};

} // namespace script
