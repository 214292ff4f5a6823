#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/language.h"
#include "platform/outcome.h"

namespace orelin {

// Where a calendar server is and who speaks to it. The password is held only here, for the
// requests; it is never part of a message.
struct DavAccount {
  std::string url;  // a calendar collection, or for a listing the server or the calendar home
  std::string user;
  std::string password;
  // Plain http to a host other than this machine; only when the user asked for it.
  bool insecureHttp = false;
};

// The host of an http(s) URL, or nothing when the text is no such URL.
std::optional<std::string> UrlHost(std::string_view url);
// Whether Orelin will speak to the URL; the reason, in the language, says why not (not http(s),
// plain http to another machine without insecureHttp, a password inside it).
Outcome<> UrlAccepted(std::string_view url, bool insecureHttp, Language language);

struct DavRequest {
  std::string method;
  std::string url;
  std::vector<std::string> headers;  // "Name: value"
  std::string body;
};

struct DavResponse {
  long status = 0;      // 0: no answer came (see failure)
  std::string failure;  // why no answer came, in words for the user in the client's language
  std::string body;
  std::string etag;
};

// How long a request may wait for the server. A server that sends its answer slower than
// `lowSpeedBytes` a second over `lowSpeedWindow` is given up, however long the bound on the
// request: a byte at a time is no answer.
struct DavLimits {
  std::chrono::seconds connect{10};
  long lowSpeedBytes = 100;
  std::chrono::seconds lowSpeedWindow{15};
  std::chrono::seconds request{120};
  // The bound on everything one export or removal sends.
  std::chrono::minutes allRequests{60};
};

// Requests to one server over libcurl: TLS certificates verified, redirects followed only to
// the same server, and only URLs of the account's server asked (an address a server's answer
// names elsewhere is refused, so that the password goes nowhere else); the limits above.
class DavClient {
 public:
  // The client's failures are told in `language`.
  explicit DavClient(DavAccount account, Language language = Language::english,
                     DavLimits limits = {});
  ~DavClient();
  DavClient(const DavClient&) = delete;
  DavClient& operator=(const DavClient&) = delete;

  const DavAccount& Account() const { return account_; }
  Language MessageLanguage() const { return language_; }
  // The URL an href of the server's means, resolved against the account's URL; nothing when it
  // leads off the account's server (another scheme, host or port), where nothing is sent.
  std::optional<std::string> Resolve(std::string_view href) const;
  // What the user reads when an answer of the server named `href`, which Resolve refused.
  std::string OffServerText(std::string_view href) const;
  DavResponse Send(const DavRequest& request);
  // The requests at once, each as Send sends it, at most kParallelRequests on their way at a
  // time (so that no server is flooded), over at most that many connections; the answers in
  // the order of the requests.
  static constexpr int kParallelRequests = 6;
  std::vector<DavResponse> SendTogether(const std::vector<DavRequest>& requests);
  // How many requests reached the network, redirects included, and how many connections they
  // opened: the requests of one client go over one connection, kept open between them, so that
  // a server far away costs its handshake once, not for each item.
  int RequestsSent() const { return sent_; }
  int ConnectionsOpened() const { return connectionsOpened_; }

 private:
  struct Connection;
  struct Transfer;
  void Begin(const DavRequest& request, Transfer& transfer);
  // Sends the hop of every transfer not done yet; false when there was none.
  bool PerformHop(std::vector<Transfer>& transfers);
  void SetOptions(Transfer& transfer) const;
  void Finish(Transfer& transfer);

  DavAccount account_;
  Language language_;
  DavLimits limits_;
  std::chrono::steady_clock::time_point deadline_;
  std::unique_ptr<Connection> connection_;
  int sent_ = 0;
  int connectionsOpened_ = 0;
};

// The path of an http(s) URL with its percent-escapes decoded, by which two spellings of one
// resource compare equal; nothing when the text is no such URL.
std::optional<std::string> UrlPath(std::string_view url);

// One property of a multistatus answer: its text, the hrefs inside it, and the names of the
// elements inside it as "{namespace}name".
struct DavProperty {
  std::string text;
  std::vector<std::string> hrefs;
  std::vector<std::string> children;
};

// One resource of a multistatus answer and its properties that came with status 200, by
// "{namespace}name".
struct DavResource {
  std::string href;
  std::map<std::string, DavProperty> properties;
};

// The resources of a WebDAV multistatus body (RFC 4918); nothing when it is no such XML.
std::optional<std::vector<DavResource>> ParseMultistatus(std::string_view body);

inline constexpr std::string_view kDavNamespace = "DAV:";
inline constexpr std::string_view kCalDavNamespace = "urn:ietf:params:xml:ns:caldav";

// What a failed request of the client tells the user in its language, naming `what` (already in
// that language: "calendar https://...").
std::string DavFailureText(const DavResponse& response, const DavClient& client,
                           std::string_view what);

// A calendar of the user's home, as a listing shows it.
struct DavCalendar {
  std::string name;  // its display name, or the last part of its URL
  std::string url;
};

using DavCalendarListing = Outcome<std::vector<DavCalendar>>;

// The calendars of the user's calendar home (RFC 4791 section 6.2): from the account's URL, the
// current user's principal, its calendar-home-set, and the calendars in it.
DavCalendarListing ListCalendars(DavClient& client);

}  // namespace orelin
