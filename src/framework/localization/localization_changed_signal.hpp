#pragma once

#include "framework/localization/localization_language.hpp"

namespace stelvane {

/// Fired once the pack of a newly chosen language has loaded.
struct LocalizationChangedSignal {
  stelvane::LocalizationLanguage LocalizationLanguage = stelvane::LocalizationLanguage::English;
};

}  // namespace stelvane
