/*
 * Shows the sandbox store's purchase card and turns the player's press into the result of one
 * awaited call. The card is built from a loaded template on the overlay layer, its view completes
 * a shared completion source, and the suspended call then resumes to clean up. Once the template
 * has loaded, the later paths all run through the same clean-up.
 */
#include "monetization/purchasing/SandboxPurchaseSheet.h"

#include "base/CompletionSource.h"
#include "base/Log.h"
#include "core/assets/IAssetProvider.h"
#include "monetization/purchasing/PurchaseSheetView.h"
#include "platform/assets/Template.h"
#include "platform/scene/Window.h"

#include <QLocale>
#include <QPointer>

namespace monetization {

SandboxPurchaseSheet::SandboxPurchaseSheet(std::shared_ptr<core::IAssetProvider> assetProvider,
                                           std::shared_ptr<scene::Window> window)
    : _assetProvider(std::move(assetProvider)), _window(std::move(window)) {}

base::Task<bool> SandboxPurchaseSheet::Ask(store::StoreProduct product) {
    auto sheetTemplate = co_await _assetProvider->GetAssetAsync<assets::Template>(SheetAddress);
    if (!sheetTemplate) {
        co_return false;
    }
    auto& canvas = _window->GetCanvas();
    // The scene may destroy the card while the answer is awaited; the guarded pointer then turns
    // null and the destroy below is skipped.
    QPointer<QQuickItem> sheet =
        _window->GetScene().Instantiate(sheetTemplate->Component(), canvas.LayerItem(scene::Layer::Overlay));
    canvas.PlaceModal(sheet, scene::Layer::Overlay);
    auto* view = sheet->findChild<PurchaseSheetView*>();
    base::CompletionSource<bool> answer;
    bool paid = false;
    if (view == nullptr) {
        base::log::Error("[SandboxPurchaseSheet] the sheet has no PurchaseSheetView");
    } else {
        // With the id "coins" the term is "Products/coins"; 4.99 in USD reads "USD 4.99" in
        // English and "USD 4,99" in German.
        view->Init(QString::fromStdString(ProductTermPrefix + product.id),
                   // The phone's store writes its price as the player's language writes numbers.
                   QString::fromStdString(product.isoCurrencyCode) + QLatin1Char(' ') +
                       QLocale().toString(product.localizedPrice, 'f', 2),
                   [answer](bool yes) mutable { answer.SetResult(yes); });
        paid = co_await answer.Task();
    }
    if (sheet) {
        _window->GetScene().Destroy(sheet);
    }
    _assetProvider->ReleaseAsset(sheetTemplate);
    co_return paid;
}

} // namespace monetization
