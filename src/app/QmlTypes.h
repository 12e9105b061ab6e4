#pragma once

namespace app {

/// Makes every component and view type of the game known to the templates. Runs once, before the first template
/// loads.
void RegisterQmlTypes();

} // namespace app
