#include "keyring/desktop_secret_store.h"

#include <libsecret/secret.h>
#include <sys/stat.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "platform/texts.h"

namespace orelin {
namespace {

constexpr char kSecretServiceName[] = "org.freedesktop.secrets";
constexpr char kSecretServicePath[] = "/org/freedesktop/secrets";

// The items of calendar servers: the schema's name goes into each item, so that a search finds
// Orelin's own items only.
const SecretSchema& CalendarServerSchema() {
  static const SecretSchema schema = {
      "org.orelin.Orelin.CalendarServer",
      SECRET_SCHEMA_NONE,
      {{"server", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"user", SECRET_SCHEMA_ATTRIBUTE_STRING}},
      0,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr};
  return schema;
}

// The session bus as GLib would find it, but without starting one: GLib falls back to
// launching a bus of its own ("autolaunch"), which a program asking for a password must not do.
std::optional<std::string> SessionBusAddress() {
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) {
    return std::string(address);
  }
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    const std::string socket = std::string(runtime) + "/bus";
    struct stat status {};
    if (::stat(socket.c_str(), &status) == 0 && S_ISSOCK(status.st_mode)) {
      return "unix:path=" + socket;
    }
  }
  return std::nullopt;
}

// Cancels what runs under its cancellable once `limit` has passed: GLib's synchronous calls
// take a cancellable but no time limit of their own (connecting and authenticating on the bus,
// a prompt to unlock the keyring).
class Deadline {
 public:
  explicit Deadline(std::chrono::milliseconds limit)
      : cancellable_(g_cancellable_new()), timer_([this, limit] {
          std::unique_lock lock(mutex_);
          if (!done_.wait_for(lock, limit, [this] { return finished_; })) {
            g_cancellable_cancel(cancellable_);
          }
        }) {}
  ~Deadline() {
    {
      std::lock_guard lock(mutex_);
      finished_ = true;
    }
    done_.notify_all();
    timer_.join();
    g_object_unref(cancellable_);
  }
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;

  GCancellable* Cancellable() const { return cancellable_; }
  bool Passed() const { return g_cancellable_is_cancelled(cancellable_); }

 private:
  GCancellable* cancellable_;
  std::mutex mutex_;
  std::condition_variable done_;
  bool finished_ = false;
  std::thread timer_;  // last: it starts once the rest is made
};

// Whether a secret store owns its name on the bus at `address` and answers a ping. The ping
// does not start one that the bus could start on demand: only a store the session already
// runs (unlocked at login, or opened by the user) is used.
bool SecretServiceAnswers(const std::string& address, std::chrono::milliseconds limit) {
  const Deadline deadline(limit);
  GError* error = nullptr;
  GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
      address.c_str(),
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, deadline.Cancellable(), &error);
  g_clear_error(&error);
  if (!bus) return false;
  GVariant* reply = g_dbus_connection_call_sync(
      bus, kSecretServiceName, kSecretServicePath, "org.freedesktop.DBus.Peer", "Ping", nullptr,
      nullptr, G_DBUS_CALL_FLAGS_NO_AUTO_START, static_cast<int>(limit.count()),
      deadline.Cancellable(), &error);
  g_clear_error(&error);
  const bool answers = reply != nullptr;
  if (reply) g_variant_unref(reply);
  g_dbus_connection_close_sync(bus, nullptr, nullptr);
  g_object_unref(bus);
  return answers;
}

// libsecret speaks over GLib's one shared session connection, which by default ends the program
// when the bus goes away. Held here for the length of one use with that turned off, and let go
// after it (with libsecret's own hold), so that a later use connects afresh.
class SessionConnection {
 public:
  explicit SessionConnection(GCancellable* cancellable)
      : bus_(g_bus_get_sync(G_BUS_TYPE_SESSION, cancellable, nullptr)) {
    if (bus_) g_dbus_connection_set_exit_on_close(bus_, FALSE);
  }
  ~SessionConnection() {
    secret_service_disconnect();
    if (bus_) g_object_unref(bus_);
  }
  SessionConnection(const SessionConnection&) = delete;
  SessionConnection& operator=(const SessionConnection&) = delete;

  bool Open() const { return bus_ && !g_dbus_connection_is_closed(bus_); }

 private:
  GDBusConnection* bus_;
};

// The attributes of an item: the host, and the user when one is given. The table borrows the
// texts, which outlive it.
GHashTable* ItemAttributes(const std::string& host, const std::string& user) {
  GHashTable* attributes = g_hash_table_new(g_str_hash, g_str_equal);
  g_hash_table_insert(attributes, const_cast<char*>("server"), const_cast<char*>(host.c_str()));
  if (!user.empty()) {
    g_hash_table_insert(attributes, const_cast<char*>("user"), const_cast<char*>(user.c_str()));
  }
  return attributes;
}

}  // namespace

DesktopSecretStore::DesktopSecretStore(std::chrono::milliseconds probeLimit,
                                       std::chrono::milliseconds workLimit)
    : probeLimit_(probeLimit), workLimit_(workLimit) {}

bool DesktopSecretStore::Available() {
  if (!available_) {
    const std::optional<std::string> address = SessionBusAddress();
    available_ = address && SecretServiceAnswers(*address, probeLimit_);
  }
  return *available_;
}

std::optional<KeptPassword> DesktopSecretStore::Find(std::string_view host, std::string_view user) {
  if (!Available()) return std::nullopt;
  const Deadline deadline(workLimit_);
  const SessionConnection session(deadline.Cancellable());
  if (!session.Open()) return std::nullopt;
  const std::string hostText(host), userText(user);
  GHashTable* attributes = ItemAttributes(hostText, userText);
  GError* error = nullptr;
  GList* items = secret_password_searchv_sync(
      &CalendarServerSchema(), attributes,
      static_cast<SecretSearchFlags>(SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS),
      deadline.Cancellable(), &error);
  g_hash_table_unref(attributes);
  g_clear_error(&error);
  std::optional<KeptPassword> found;
  for (GList* item = items; item && !found; item = item->next) {
    auto* retrievable = SECRET_RETRIEVABLE(item->data);
    SecretValue* value =
        secret_retrievable_retrieve_secret_sync(retrievable, deadline.Cancellable(), &error);
    g_clear_error(&error);
    GHashTable* itemAttributes = secret_retrievable_get_attributes(retrievable);
    const auto* login = static_cast<const char*>(g_hash_table_lookup(itemAttributes, "user"));
    if (value && login) {
      gsize length = 0;
      const gchar* text = secret_value_get(value, &length);
      found = KeptPassword{login, std::string(text, length)};
    }
    if (value) secret_value_unref(value);
    g_hash_table_unref(itemAttributes);
  }
  g_list_free_full(items, g_object_unref);
  return found;
}

Outcome<> DesktopSecretStore::Store(std::string_view host, std::string_view user,
                                    std::string_view password, Language language) {
  const auto fail = [&](std::string_view why) {
    return Outcome<>::Failed(
        Filled(TrFormat(language, "The desktop's secret store did not keep the password: %s"),
               std::string(why)));
  };
  if (password.find('\0') != std::string_view::npos) {
    return fail(Tr(language, "a password cannot hold a null character."));
  }
  if (!Available()) return fail(Tr(language, "no secret store runs in this session."));
  const Deadline deadline(workLimit_);
  const SessionConnection session(deadline.Cancellable());
  if (!session.Open()) return fail(Tr(language, "the session bus cannot be reached."));
  const std::string hostText(host), userText(user), passwordText(password);
  GHashTable* attributes = ItemAttributes(hostText, userText);
  const std::string label = "Orelin calendar server " + userText + "@" + hostText;
  GError* failure = nullptr;
  const bool stored = secret_password_storev_sync(
      &CalendarServerSchema(), attributes, SECRET_COLLECTION_DEFAULT, label.c_str(),
      passwordText.c_str(), deadline.Cancellable(), &failure);
  g_hash_table_unref(attributes);
  std::string why;
  if (!stored) {
    // GLib's own words for a refusal stay as GLib has them, as the C library's do.
    why = deadline.Passed() ? Tr(language, "it did not answer in time.")
          : failure         ? failure->message
                            : Tr(language, "it refused.");
  }
  g_clear_error(&failure);
  if (!stored) return fail(why);
  return {};
}

}  // namespace orelin
