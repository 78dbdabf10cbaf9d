/*
 * Answers the game's questions about the desktop it runs on: its language, its network and the
 * opening of web pages. Locale hands the first filled variable to ParseLocale, which keeps the
 * parts it recognises. NetworkReachable and OpenUrl both take a URL apart with SplitUrl and leave
 * the system work to the probe and launcher given at construction, or to HasRoute and Spawn.
 * Failures come back as false or empty values, with nothing logged.
 */
#include "platform/local/local_device.hpp"

#include <netdb.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

namespace stelvane::platform {

namespace {

// The lambda takes an unsigned char because std::tolower is undefined for the negative values a
// plain char can hold for non-ASCII bytes.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

bool AllLetters(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c); });
}

struct UrlParts {
  std::string scheme;
  std::string host;
  std::string port;
};

/// The scheme, host and port of an absolute URL; none when it has no host.
std::optional<UrlParts> SplitUrl(const std::string& url) {
  const std::size_t colon = url.find(':');
  if (colon == std::string::npos || colon == 0) return std::nullopt;
  UrlParts parts;
  parts.scheme = Lower(url.substr(0, colon));
  if (url.compare(colon + 1, 2, "//") != 0) return std::nullopt;
  std::string authority = url.substr(colon + 3, url.find_first_of("/?#", colon + 3) - (colon + 3));
  // The last @ ends the user part, so one inside a password does not slip into the host.
  if (const std::size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
  // An IPv6 host has colons of its own, so the brackets mark its end: "[::1]:8080" gives "::1" and
  // "8080".
  if (authority.starts_with('[')) {
    const std::size_t close = authority.find(']');
    if (close == std::string::npos) return std::nullopt;
    parts.host = authority.substr(1, close - 1);
    if (authority.size() > close + 1 && authority[close + 1] == ':') parts.port = authority.substr(close + 2);
  } else {
    const std::size_t portColon = authority.find(':');
    parts.host = authority.substr(0, portColon);
    if (portColon != std::string::npos) parts.port = authority.substr(portColon + 1);
  }
  if (parts.host.empty()) return std::nullopt;
  if (parts.port.empty()) parts.port = parts.scheme == "https" ? "443" : "80";
  return parts;
}

}  // namespace

// An empty launcher or probe is replaced here, so later calls need no check. The environment may
// stay empty, and Locale tests for that.
LocalDevice::LocalDevice(std::string contentUrl, Environment environment, Launcher launcher, RouteProbe probe)
    : _contentUrl(std::move(contentUrl)),
      _environment(std::move(environment)),
      _launcher(launcher ? std::move(launcher) : Launcher(&LocalDevice::Spawn)),
      _probe(probe ? std::move(probe) : RouteProbe(&LocalDevice::HasRoute)) {}

DeviceLocale LocalDevice::ParseLocale(const std::string& text) {
  DeviceLocale locale;
  std::string name = text.substr(0, text.find_first_of(".@"));
  if (name.empty() || name == "C" || name == "POSIX") return locale;
  std::vector<std::string> parts;
  std::size_t start = 0;
  // Start may equal the size, so a trailing separator yields an empty last part, which fits no
  // rule below and is ignored.
  while (start <= name.size()) {
    const std::size_t end = name.find_first_of("_-", start);
    parts.push_back(name.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (parts.empty() || parts[0].size() < 2 || parts[0].size() > 3 || !AllLetters(parts[0])) return locale;
  locale.language = Lower(parts[0]);
  // "zh-hant-TW" gives language "zh", script "Hant" and region "TW". A part of three characters
  // may be digits, as in "es_419"; parts of other shapes are skipped, and a later match replaces
  // an earlier one.
  for (std::size_t i = 1; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    if (part.size() == 4 && AllLetters(part)) {
      locale.script = Upper(part.substr(0, 1)) + Lower(part.substr(1));
    } else if ((part.size() == 2 && AllLetters(part)) || part.size() == 3) {
      locale.region = Upper(part);
    }
  }
  // A script can also come as a modifier, as in "sr_RS@latin".
  if (const std::size_t at = text.find('@'); at != std::string::npos && locale.script.empty()) {
    const std::string modifier = Lower(text.substr(at + 1));
    if (modifier == "latin") locale.script = "Latn";
    if (modifier == "cyrillic") locale.script = "Cyrl";
  }
  return locale;
}

DeviceLocale LocalDevice::Locale() const {
  // The order in which the C library itself looks for the language of messages.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::optional<std::string> value = _environment ? _environment(name) : std::nullopt;
    // The first filled variable decides even when it names no language: with LC_ALL=C, LANG is not
    // consulted.
    if (value && !value->empty()) return ParseLocale(*value);
  }
  return {};
}

// Nothing is remembered between calls: in Auto a remote address is probed again, and the default
// probe may block while the name is resolved. On and Off answer without probing.
bool LocalDevice::NetworkReachable() {
  if (_network != NetworkSwitch::Auto) return _network == NetworkSwitch::On;
  if (_contentUrl.empty() || Lower(_contentUrl.substr(0, 5)) == "file:") return true;
  const std::optional<UrlParts> parts = SplitUrl(_contentUrl);
  return parts && _probe(parts->host, parts->port);
}

bool LocalDevice::OpenUrl(const std::string& url) {
  // Only web pages, and only as one argument, so no text of the URL can become an option or a command.
  const bool printable =
      !url.empty() && std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; });
  const std::optional<UrlParts> parts = printable ? SplitUrl(url) : std::nullopt;
  if (!parts || (parts->scheme != "http" && parts->scheme != "https")) return false;
  return _launcher({"xdg-open", url});
}

bool LocalDevice::Spawn(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return false;
  std::vector<char*> argv;
  // The pointers lead into arguments, which must stay unchanged until the fork. The array is built
  // before it so that the child need not do so.
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  // Twice forked, so the opener belongs to no one here and leaves no process to wait for.
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    if (fork() == 0) {
      execvp(argv[0], argv.data());
      // _exit skips the exit handlers and the flushing of buffers that were copied from the game's
      // process.
      _exit(127);
    }
    _exit(0);
  }
  int status = 0;
  // Reaps the first child, which exits right after its own fork, so this does not wait for the
  // opener to finish.
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool LocalDevice::HasRoute(const std::string& host, const std::string& port) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  // Asking for one socket type keeps getaddrinfo from listing the same address once per type.
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0) return false;
  bool routed = false;
  for (addrinfo* address = found; address && !routed; address = address->ai_next) {
    // Connecting a datagram socket only picks a route; nothing is sent.
    const int socket = ::socket(address->ai_family, address->ai_socktype, address->ai_protocol);
    // An address whose family the machine lacks is passed over, since one routable address is
    // enough.
    if (socket < 0) continue;
    routed = connect(socket, address->ai_addr, address->ai_addrlen) == 0;
    close(socket);
  }
  freeaddrinfo(found);
  return routed;
}

}  // namespace stelvane::platform
