#pragma once

#include "services/analytics/base_analysis_sdk.hpp"

namespace stelvane {

/// An analytics adapter for development without any service: it starts at once and hears nothing.
class EditorAnalysisSDK final : public BaseAnalysisSDK {
 public:
  std::string_view Name() const override { return "EditorAnalysisSDK"; }
  void Initialize() override { SetInitialized(true); }
};

}  // namespace stelvane
