/*
 * Opens the privacy policy or the terms of service through the device, with addresses taken from
 * the service settings.
 */
#include "ui/shop/end_shop_item.hpp"

#include "engine/scene/fields.hpp"
#include "framework/constants/service_settings.hpp"
#include "platform/device.hpp"
#include "ui/ui_button.hpp"

namespace stelvane {

void EndShopItem::Describe(engine::Fields& fields) {
  fields.Object("privacyButton", _privacyButton);
  fields.Object("termsOfServiceButton", _termsOfServiceButton);
}

void EndShopItem::Awake() {
  if (_privacyButton) _privacyButton->AddClickListener([this] { OpenPrivacyPolicy(); });
  if (_termsOfServiceButton) _termsOfServiceButton->AddClickListener([this] { OpenTermsOfService(); });
}

// Device and settings are injected without kOptional, unlike on the setting screen, and are used
// here without a null test.
void EndShopItem::OpenPrivacyPolicy() { _device->OpenUrl(_settings->PrivacyPolicyUrl()); }

void EndShopItem::OpenTermsOfService() { _device->OpenUrl(_settings->TermsOfServiceUrl()); }

}  // namespace stelvane
