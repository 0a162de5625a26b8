#include "menus/currency_store/store_view_controller.h"

namespace Aerovant::Views::inline Store {

void StoreViewController::Present() {
    SubScreenController::Present();
    view->SetInputBlockerVisible(false);
    if (_iapManager->ProductsLoaded()) ShowPacks();

    Listen(view->OnPurchase, &StoreViewController::HandlePurchase);
    Listen(_iapManager->PurchaseEvent, &StoreViewController::HandlePurchaseCompleted);
    Listen(_iapManager->PurchaseFailedEvent, &StoreViewController::HandlePurchaseError);
    Listen(_iapManager->ProductsLoadedEvent, &StoreViewController::HandleProductsLoaded);
    _iapManager->UpdateProducts();
}

void StoreViewController::ShowPacks() const {
    view->Setup(configCollection.Purchasables().PurchasableItems());
}

void StoreViewController::HandlePurchase(const std::string& productId) const {
    view->SetInputBlockerVisible(true);
    _iapManager->Purchase(productId, "store");
}

void StoreViewController::HandlePurchaseCompleted(const Iap::Transaction& transaction) const {
    view->SetInputBlockerVisible(false);
    view->ShowPurchaseFeedback(transaction.ProductSku, true);
}

void StoreViewController::HandlePurchaseError(const std::string& productId) {
    view->SetInputBlockerVisible(false);
    view->ShowPurchaseFeedback(productId, false);
    // By way of the rank ladder a second store can lie above this one. That one made the purchase, and tells of it.
    if (!Presenting()) PresentViewController(vcFactory.CreatePurchaseResultPopup(false));
}

}  // namespace Aerovant::Views::inline Store
