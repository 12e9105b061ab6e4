#pragma once

#include "base/LifetimeBound.h"
#include "base/Signal.h"
#include "base/Task.h"
#include "platform/script/StateMap.h"

namespace script {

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

    /// The new visibility, after the window has shown or hidden itself.
    base::Signal<bool> VisibilityChanged;

    /// A window with state of its own adds its record after the base's.
    virtual void SerializeState(StateMap& state) const;
    virtual base::Task<> DeserializeState(StateMap state);

protected:
    virtual void OnVisibilityChanged(bool visible) {}

private:
    bool _visible = false;
};

} // namespace script
