/*
 * Passes the template's show call on to the panel, which starts or queues a build.
 */
#include "menus/customization/SkinUIView.h"

#include "menus/customization/SkinUIPanel.h"

namespace menus {

void SkinUIView::OnShow() {
    _skinUIPanel->ShowFromVariable();
}

} // namespace menus
