#pragma once

#include "base/LifetimeBound.h"
#include "base/Signal.h"
#include "base/Task.h"
#include "platform/script/StateMap.h"

#include <memory>

namespace script {

class Engine;

/// A window that scripts show and hide by name ("@showUI Name"), whose state goes into save slots.
/// The stage derives its windows from it and shows or hides its own object in OnVisibilityChanged.
class ManagedUI : public base::LifetimeBound {
public:
    ManagedUI() = default;
    ManagedUI(const ManagedUI&) = delete;
    ManagedUI& operator=(const ManagedUI&) = delete;
    virtual ~ManagedUI() = default;

    bool IsVisible() const { return _visible; }
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    /// Raises VisibilityChanged only when the visibility changes.
    void SetVisible(bool visible);

    /// The engine whose window this is; set when the engine makes the window, before it is first shown.
    /// Throws std::logic_error for a window that no engine made.
    Engine& GetEngine() const;
    void AttachTo(Engine& engine) { _engine = &engine; }

    /// Expires with the window. A screen on the window's object lives until the end of the frame in which the
    /// window went, so one that waits checks it before it touches the window again.
    std::weak_ptr<const void> Life() const noexcept { return _life; }

    /// The new visibility, after the window has shown or hidden itself.
    base::Signal<bool> VisibilityChanged;

    /// A window with state of its own adds its record after the base's.
    virtual void SerializeState(StateMap& state) const;
    virtual base::Task<> DeserializeState(StateMap state);

protected:
    virtual void OnVisibilityChanged(bool visible) {}

private:
    Engine* _engine = nullptr;
    bool _visible = false;
    std::shared_ptr<const char> _life = std::make_shared<const char>();
};

} // namespace script
