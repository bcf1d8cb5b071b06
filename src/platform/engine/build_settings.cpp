#include "platform/engine/build_settings.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/base/file.h"

namespace slipway {
namespace {

// What a setting's text must look like.
struct Form {
  std::string_view description;
  bool (*accepts)(std::string_view text);
};

bool IsHexDigit(char c) {
  return std::string_view("0123456789abcdefABCDEF").find(c) != std::string_view::npos;
}
bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }
bool IsVisible(char c) { return c > ' ' && c <= '~'; }

template <std::size_t Length, bool (*IsAllowed)(char)>
bool IsRunOf(std::string_view text) {
  return text.size() == Length && std::ranges::all_of(text, IsAllowed);
}

bool IsUuid(std::string_view text) {
  constexpr std::string_view kShape = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
  return std::ranges::equal(text, kShape, [](char c, char wanted) {
    return wanted == 'x' ? IsHexDigit(c) : c == wanted;
  });
}

bool IsAddress(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, IsVisible);
}

bool IsHttpsAddress(std::string_view text) {
  constexpr std::string_view kScheme = "https://";
  return text.starts_with(kScheme) && IsAddress(text.substr(kScheme.size()));
}

constexpr Form kText{"a text that is not empty",
                     [](std::string_view text) { return !text.empty(); }};
constexpr Form kCipherText{"16 ASCII characters", IsRunOf<16, IsAscii>};

}  // namespace

BuildSettings BuildSettings::Read(const std::filesystem::path& file) {
  nlohmann::json stored;
  try {
    stored = nlohmann::json::parse(ReadFile(file));
  } catch (const nlohmann::json::exception&) {
    // The parser's own message quotes the text, which may be a secret.
    throw Error("{} is not valid JSON.", file.string());
  }

  const auto read = [&](const char* name, Form form) {
    if (!stored.contains(name)) throw Error("{}: \"{}\" is missing.", file.string(), name);
    const auto* text = stored[name].get_ptr<const std::string*>();
    if (!text || !form.accepts(*text)) {
      throw Error("{}: \"{}\" must be {}.", file.string(), name, form.description);
    }
    return *text;
  };

  BuildSettings settings;
  settings.appVersion = read("app_version", kText);
  settings.filingAddress = read("filing_address", {"an https:// address", IsHttpsAddress});
  settings.accountClientId = read("account_client_id", {"18 characters", IsRunOf<18, IsVisible>});
  settings.accountClientToken =
      read("account_client_token", {"40 characters", IsRunOf<40, IsVisible>});
  settings.backendTitleId = read("backend_title_id", kText);
  settings.crashReporterAppId =
      read("crash_reporter_app_id", {"10 hex digits", IsRunOf<10, IsHexDigit>});
  settings.analyticsAppKey = read("analytics_app_key", {"24 hex digits", IsRunOf<24, IsHexDigit>});
  settings.contentHost = read("content_host", {"a host name or an address", IsAddress});
  settings.contentBucketId = read("content_bucket_id", {"a UUID", IsUuid});
  settings.gameModuleAddress = read("game_module_address", kText);
  for (const char* name :
       {"core_metadata_address", "system_metadata_address", "system_core_metadata_address"}) {
    settings.metadataModuleAddresses.push_back(read(name, kText));
  }
  settings.moduleKey = read("module_key", kCipherText);
  settings.moduleIv = read("module_iv", kCipherText);
  settings.moduleDigest =
      Digest::FromHex(read("module_sha256", {"64 hex digits", IsRunOf<64, IsHexDigit>})).value();
  return settings;
}

}  // namespace slipway
