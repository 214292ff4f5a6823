#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "export/server_account.h"

namespace orelin {

// The Secret Service of the desktop session (org.freedesktop.secrets on the session bus),
// through libsecret. Each password is an item of the default collection with the attributes
// "server" (the host of the calendar's address) and "user", so that the desktop's own keyring
// tools show it and the window and the command line find the same one.
//
// Nothing here waits without end: without a session bus, or with nothing on it that keeps
// secrets, Available() says no at once; a bus or a store that does not answer is given up after
// `probeLimit`, and a lookup or a store (which may ask the user to unlock the keyring) after
// `workLimit`.
class DesktopSecretStore final : public SecretStore {
 public:
  explicit DesktopSecretStore(std::chrono::milliseconds probeLimit = std::chrono::seconds(2),
                              std::chrono::milliseconds workLimit = std::chrono::minutes(2));

  bool Available() override;
  std::optional<KeptPassword> Find(std::string_view host, std::string_view user) override;
  Outcome<> Store(std::string_view host, std::string_view user, std::string_view password,
                  Language language) override;

 private:
  std::chrono::milliseconds probeLimit_;
  std::chrono::milliseconds workLimit_;
  std::optional<bool> available_;
};

}  // namespace orelin
