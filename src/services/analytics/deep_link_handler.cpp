/*
 * Decides whether a resolved link points into this game and, if so, fires a signal that carries
 * nothing of the link. The text goes through a small hand-written URI parser, and only the
 * lower-cased scheme and host are compared; path, query and fragment play no part. No state is
 * kept here, so the same link fires the signal again each time it is resolved.
 */
#include "services/analytics/deep_link_handler.hpp"

#include <cctype>

#include "engine/inject/signal_bus.hpp"
#include "framework/composition/game_signals.hpp"
#include "platform/attribution.hpp"

namespace stelvane {

namespace {
std::string Lower(std::string_view text) {
  std::string lower(text);
  // std::tolower is undefined for negative values other than EOF, which a plain char can hold for
  // non-ASCII bytes, hence the cast.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}
}  // namespace

std::optional<DeepLinkHandler::Uri> DeepLinkHandler::ParseAbsoluteUri(std::string_view text) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  const std::string_view scheme = text.substr(0, colon);
  if (!std::isalpha(static_cast<unsigned char>(scheme.front()))) return std::nullopt;
  for (const char c : scheme) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return std::nullopt;
  }
  std::string_view rest = text.substr(colon + 1);
  if (!rest.starts_with("//")) return std::nullopt;
  rest.remove_prefix(2);
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  // User info goes before the port is looked for; otherwise the colon in "me:pw@host" would be
  // taken for the port separator.
  if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  if (const std::size_t port = authority.rfind(':'); port != std::string_view::npos) {
    const std::string_view digits = authority.substr(port + 1);
    for (const char c : digits) {
      if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    }
    authority = authority.substr(0, port);
  }
  if (authority.empty()) return std::nullopt;
  for (const char c : authority) {
    if (std::isspace(static_cast<unsigned char>(c)) || c == '\\' || c == '%' || c == '<' || c == '>') {
      return std::nullopt;
    }
  }
  return Uri{Lower(scheme), Lower(authority)};
}

bool DeepLinkHandler::IsGameLink(std::string_view text) {
  if (text.empty()) return false;
  const auto uri = ParseAbsoluteUri(text);
  return uri && uri->scheme == Scheme && uri->host == Host;
}

void DeepLinkHandler::OnSingularLinkResolved(const platform::LinkParameters& parameters) {
  if (IsGameLink(parameters.deeplink)) _signalBus->Fire(DeferredDeepLinkReceivedSignal{});
}

}  // namespace stelvane
