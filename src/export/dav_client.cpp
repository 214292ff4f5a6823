/*
 * Sends WebDAV requests over libcurl, a few at once, and turns the XML answers into resources,
 * calendars or a failure text for the user. Each request becomes a Transfer: Begin checks it,
 * PerformHop drives one round of requests, the curl callbacks fill its Received, and Finish
 * decides between an answer, a failure and one more hop after a redirect. The curl handles, their
 * connections and one deadline set at construction are shared by a client's requests and no lock
 * guards them, so one call has to end before the next starts. The account's credentials go out
 * with a request only after its URL passed the scheme check and the same-server check.
 */
#include "export/dav_client.h"

#include <curl/curl.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>

#include "platform/texts.h"

namespace orelin {
namespace {

// A multistatus of a calendar of many years of items is a few MB; much more is no answer of a
// calendar server that Orelin should hold in memory.
constexpr std::size_t kMaxBodyBytes = std::size_t{64} << 20;
// SendTogether counts hops from 0 up to and including this, so a request is sent at most 6 times:
// once, and once more for each of 5 redirects.
constexpr int kMaxRedirects = 5;

// The curl and libxml types here are C objects with release functions of their own; these deleters
// let a unique_ptr free them on each early return.
struct CurlUrlFree {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using CurlUrl = std::unique_ptr<CURLU, CurlUrlFree>;

struct CurlFree {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct CurlListFree {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// curl_global_init sets up state of the whole process, so the flag lets it run once however many
// clients are made, also when threads make them at the same time.
void InitialiseCurl() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// Without `base` the text must be a whole URL; with it, a relative one is resolved against a copy,
// so the base stays as it was. From a base path /dav/u/, "work/" gives /dav/u/work/ and "/cal/"
// gives /cal/. Null when the text does not parse.
CurlUrl ParseUrl(std::string_view text, const CURLU* base = nullptr) {
  CurlUrl url(base ? curl_url_dup(const_cast<CURLU*>(base)) : curl_url());
  if (!url) return nullptr;
  const std::string owned(text);
  // A whole URL may have a scheme libcurl cannot speak, so that the callers that look at the
  // scheme refuse it themselves.
  const unsigned flags = base ? 0u : unsigned{CURLU_NON_SUPPORT_SCHEME};
  if (curl_url_set(url.get(), CURLUPART_URL, owned.c_str(), flags) != CURLUE_OK) return nullptr;
  return url;
}

// An absent part and a failed read both give "", so callers test for empty. The string is curl's
// allocation and goes back through curl_free.
std::string Part(const CURLU* url, CURLUPart part) {
  char* value = nullptr;
  if (curl_url_get(const_cast<CURLU*>(url), part, &value, 0) != CURLUE_OK || !value) return "";
  std::string text = value;
  curl_free(value);
  return text;
}

std::string Whole(const CURLU* url) {
  return Part(url, CURLUPART_URL);
}

bool IsThisMachine(const std::string& host) {
  const std::string lower = Lower(host);
  return lower == "localhost" || lower == "127.0.0.1" || lower == "[::1]" || lower == "::1";
}

// The scheme, host and port a redirect must keep (an upgrade from http to https is allowed).
bool SameServer(const CURLU* from, const CURLU* to) {
  const std::string fromScheme = Lower(Part(from, CURLUPART_SCHEME));
  const std::string toScheme = Lower(Part(to, CURLUPART_SCHEME));
  // Going from https down to http is refused, since the password would then travel in the clear.
  // After an upgrade the ports are not compared, as http and https are served at different ones.
  if (toScheme != fromScheme && !(fromScheme == "http" && toScheme == "https")) return false;
  return Lower(Part(from, CURLUPART_HOST)) == Lower(Part(to, CURLUPART_HOST)) &&
         (toScheme != fromScheme || Part(from, CURLUPART_PORT) == Part(to, CURLUPART_PORT));
}

struct Received {
  std::string body;
  std::string etag;
  std::string location;
  bool tooLarge = false;
};

// libcurl's write callback, called for each piece of the body as it arrives. The size is checked
// before the piece is appended, so the body in memory never passes the limit; a body of exactly
// the limit is still taken.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* received = static_cast<Received*>(user);
  const std::size_t bytes = size * count;
  if (received->body.size() + bytes > kMaxBodyBytes) {
    // libcurl reports the ended transfer as a mere write error; this flag is how Finish knows the
    // real reason.
    received->tooLarge = true;
    return 0;  // ends the transfer
  }
  received->body.append(data, bytes);
  return bytes;
}

std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return "";
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

// libcurl's header callback, given one line at a time, without a terminating zero, hence the view
// with its length. Header names are matched in lower case because HTTP does not distinguish case;
// if a header comes twice, the last one stays.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto* received = static_cast<Received*>(user);
  const std::string_view line(data, size * count);
  // Each answer (a 100 Continue, the final one) starts with its status line.
  if (line.starts_with("HTTP/")) {
    received->etag.clear();
    received->location.clear();
  }
  // The first colon ends the name, so a Location value keeps the colons of its own URL. Trimmed
  // takes off the line's CR LF, while the quotes of an ETag stay part of it.
  const std::size_t colon = line.find(':');
  if (colon != std::string_view::npos) {
    const std::string name = Lower(line.substr(0, colon));
    if (name == "etag") received->etag = Trimmed(line.substr(colon + 1));
    if (name == "location") received->location = Trimmed(line.substr(colon + 1));
  }
  // Any other count than the one given would make libcurl end the transfer, so lines of no
  // interest are reported as taken too.
  return size * count;
}

std::string NoAnswerInTime(const std::string& host, const DavLimits& limits, Language language) {
  return Filled(TrFormat(language,
                         "The calendar server %s did not finish within the %d minutes Orelin "
                         "gives one export or removal."),
                host, static_cast<int>(limits.allRequests.count()));
}

// Which of the limits a request that timed out met: the connection, the speed of the answer,
// the bound on the request or that on all of them (`bound`, the one the request was given).
std::string TimedOut(CURL* curl, const std::string& host, const DavLimits& limits,
                     std::chrono::milliseconds bound, Language language) {
  curl_off_t connected = 0;
  curl_off_t total = 0;
  curl_easy_getinfo(curl, CURLINFO_CONNECT_TIME_T, &connected);
  curl_easy_getinfo(curl, CURLINFO_TOTAL_TIME_T, &total);
  // libcurl leaves this time at zero until the connection is made, so zero here means the wait for
  // the connection itself ran out.
  if (connected == 0) {
    return Filled(TrFormat(language,
                           "The calendar server %s did not take a connection within %d "
                           "seconds."),
                  host, static_cast<int>(limits.connect.count()));
  }
  // The speed limit ends a request before its bound; a little before, as the clocks differ.
  const auto elapsed = std::chrono::microseconds(total);
  // With a bound of 120 s, a request ended after 30 s was too slow, while one ended after 119.7 s
  // is past the 119.5 s mark and met its bound.
  if (elapsed < bound - std::chrono::milliseconds(500)) {
    return Filled(TrFormat(language,
                           "The calendar server %s sent its answer slower than %d bytes a "
                           "second for %d seconds, so Orelin stopped waiting for it."),
                  host, static_cast<int>(limits.lowSpeedBytes),
                  static_cast<int>(limits.lowSpeedWindow.count()));
  }
  // PerformHop gives a request the smaller of its own limit and the time left for all of them. A
  // bound below the request's limit therefore means that the shared deadline cut it short.
  if (bound < limits.request) return NoAnswerInTime(host, limits, language);
  return Filled(
      TrFormat(language, "The calendar server %s did not finish its answer within %d seconds."),
      host, static_cast<int>(limits.request.count()));
}

// libcurl's own words for the code stay as libcurl has them, as the C library's do.
std::string NetworkFailure(CURLcode code, const std::string& host, Language language) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
      return Filled(TrFormat(language, "Could not reach the calendar server %s (%s)."), host,
                    curl_easy_strerror(code));
    // These end the TLS handshake, which comes before the HTTP request, so neither the request nor
    // the password has gone out.
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_ISSUER_ERROR:
      return Filled(TrFormat(language,
                             "The certificate of the calendar server %s does not "
                             "verify, so Orelin sent it nothing (%s)."),
                    host, curl_easy_strerror(code));
    default:
      return Filled(TrFormat(language, "The connection to the calendar server %s failed (%s)."),
                    host, curl_easy_strerror(code));
  }
}

// ---- XML ----

struct XmlDocFree {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};

// Names are written "{namespace}name", as in "{DAV:}href", because the prefix is the server's own
// choice and says nothing. Key builds the same form for lookups, so the two must stay alike; an
// element without a namespace gets "{}".
std::string QualifiedName(const xmlNode* node) {
  const char* ns = node->ns && node->ns->href ? reinterpret_cast<const char*>(node->ns->href) : "";
  return "{" + std::string(ns) + "}" + reinterpret_cast<const char*>(node->name);
}

bool Is(const xmlNode* node, std::string_view ns, std::string_view name) {
  return node->type == XML_ELEMENT_NODE && node->ns && node->ns->href &&
         reinterpret_cast<const char*>(node->ns->href) == ns &&
         reinterpret_cast<const char*>(node->name) == name;
}

// The content is the text of the node and of everything below it, in a copy that libxml allocates
// and xmlFree releases.
std::string TextOf(const xmlNode* node) {
  xmlChar* content = xmlNodeGetContent(node);
  std::string text = content ? reinterpret_cast<const char*>(content) : "";
  xmlFree(content);
  return text;
}

// Visits the direct children that are elements, so the white space and comments between them never
// reach the visitor.
template <typename Visit>
void ForEachChild(const xmlNode* node, Visit&& visit) {
  for (const xmlNode* child = node->children; child; child = child->next) {
    if (child->type == XML_ELEMENT_NODE) visit(child);
  }
}

bool StatusIsOk(const std::string& status) {
  // "HTTP/1.1 200 OK"
  const std::size_t space = status.find(' ');
  // Looks at the first digit of the code only: "HTTP/1.1 200 OK" passes, "HTTP/1.1 404 Not Found"
  // does not. An empty status has no space and fails, so properties given without a status are
  // left out.
  return space != std::string::npos && status.compare(space + 1, 1, "2") == 0;
}

// Gathers the hrefs at any depth below the node, in document order, since a property may wrap them
// in other elements. Callers that want a single target take the first.
void CollectHrefs(const xmlNode* node, std::vector<std::string>& hrefs) {
  ForEachChild(node, [&](const xmlNode* child) {
    if (Is(child, kDavNamespace, "href")) {
      hrefs.push_back(Trimmed(TextOf(child)));
    } else {
      CollectHrefs(child, hrefs);
    }
  });
}

// `inner` goes in as it is, with nothing escaped, so it has to be well-formed XML already.
std::string DavXmlBody(std::string_view inner) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + std::string(inner);
}

// `properties` is a piece of XML such as "<d:displayname/>", and may use only the prefixes d and
// c, which the body declares. Depth 0 asks about the resource itself, depth 1 about its direct
// members too.
DavResponse Propfind(DavClient& client, const std::string& url, int depth,
                     std::string_view properties) {
  return client.Send(
      {"PROPFIND",
       url,
       {"Depth: " + std::to_string(depth), "Content-Type: application/xml; charset=utf-8"},
       DavXmlBody("<d:propfind xmlns:d=\"DAV:\" xmlns:c=\"" + std::string(kCalDavNamespace) +
                  "\"><d:prop>" + std::string(properties) + "</d:prop></d:propfind>")});
}

std::string Key(std::string_view ns, std::string_view name) {
  return "{" + std::string(ns) + "}" + std::string(name);
}

// Null when the server did not give the property with a success status. The pointer goes into
// `resource` and is good only while that lives unchanged.
const DavProperty* Property(const DavResource& resource, std::string_view ns,
                            std::string_view name) {
  const auto found = resource.properties.find(Key(ns, name));
  return found == resource.properties.end() ? nullptr : &found->second;
}

// Closing slashes are dropped first, since a collection's URL usually ends with one:
// "/dav/u/work/" gives "work". Percent escapes are left as they stand.
std::string LastPathPart(std::string url) {
  while (url.ends_with('/'))
    url.pop_back();
  const std::size_t slash = url.rfind('/');
  return slash == std::string::npos ? url : url.substr(slash + 1);
}

}  // namespace

// Nothing for text that is no URL, for a scheme other than http and https, and for a URL without a
// host.
std::optional<std::string> UrlHost(std::string_view url) {
  const CurlUrl parsed = ParseUrl(url);
  if (!parsed) return std::nullopt;
  const std::string scheme = Lower(Part(parsed.get(), CURLUPART_SCHEME));
  if (scheme != "http" && scheme != "https") return std::nullopt;
  std::string host = Part(parsed.get(), CURLUPART_HOST);
  if (host.empty()) return std::nullopt;
  return host;
}

// Percent escapes are decoded, so "/a%20b" and "/a b" give the same path. Nothing when the URL
// does not parse or the path does not decode; unlike UrlHost, the scheme is not looked at.
std::optional<std::string> UrlPath(std::string_view url) {
  const CurlUrl parsed = ParseUrl(url);
  if (!parsed) return std::nullopt;
  char* value = nullptr;
  if (curl_url_get(parsed.get(), CURLUPART_PATH, &value, CURLU_URLDECODE) != CURLUE_OK || !value)
    return std::nullopt;
  std::string path = value;
  curl_free(value);
  return path;
}

// Judges the address by its text alone, without touching the network. Begin calls it for each
// request, so a URL taken from a server's answer meets the same rules as the one the user gave.
Outcome<> UrlAccepted(std::string_view url, bool insecureHttp, Language language) {
  const CurlUrl parsed = ParseUrl(url);
  const std::string scheme = parsed ? Lower(Part(parsed.get(), CURLUPART_SCHEME)) : "";
  // The test for a failed parse has to come first, as the later ones read parts of `parsed`.
  if (!parsed || (scheme != "http" && scheme != "https") ||
      Part(parsed.get(), CURLUPART_HOST).empty()) {
    return Outcome<>::Failed(Filled(
        TrFormat(language, "The server address must be an %s or %s URL."), "http://", "https://"));
  }
  if (!Part(parsed.get(), CURLUPART_PASSWORD).empty()) {
    return Outcome<>::Failed(
        Filled(TrFormat(language,
                        "The server address holds a password; give the address "
                        "without it, and the password in the %s file or when asked."),
               "netrc"));
  }
  // Plain http passes in two cases: the user asked for it, or the host is this machine, where the
  // password does not cross a network.
  if (scheme == "http" && !insecureHttp && !IsThisMachine(Part(parsed.get(), CURLUPART_HOST))) {
    return Outcome<>::Failed(
        Filled(TrFormat(language,
                        "The server address %s uses plain %s, which would send the "
                        "password unprotected; use %s, or %s if you really mean it."),
               Part(parsed.get(), CURLUPART_HOST), "http", "https://", "--insecure-http"));
  }
  return {};
}

struct CurlMultiFree {
  void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};

// The handles of a client's requests, in one multi handle: its connection cache is theirs, so
// every request goes over a connection already open to the server while the server keeps it,
// and at most kParallelRequests connections are open at once. A handle left out of the cache
// by the multi handle's cleanup closes its connections with it.
struct DavClient::Connection {
  std::vector<std::unique_ptr<CURL, CurlFree>> handles;
  std::unique_ptr<CURLM, CurlMultiFree> multi{curl_multi_init()};
};

// The deadline for all requests starts here and is never moved, so time the caller spends between
// requests counts against it as well.
DavClient::DavClient(DavAccount account, Language language, DavLimits limits)
    : account_(std::move(account)),
      language_(language),
      limits_(limits),
      deadline_(std::chrono::steady_clock::now() + limits.allRequests) {
  // Has to come before the Connection, whose multi handle is made by curl as soon as the struct
  // is.
  InitialiseCurl();
  connection_ = std::make_unique<Connection>();
  // A handle that could not be made stays in the list as null, and PerformHop fails the request
  // that would use it. A missing multi handle is found by Begin.
  for (int i = 0; i < kParallelRequests; ++i)
    connection_->handles.emplace_back(curl_easy_init());
  if (connection_->multi) {
    curl_multi_setopt(connection_->multi.get(), CURLMOPT_MAX_HOST_CONNECTIONS,
                      long{kParallelRequests});
  }
}

// Cleared by hand because members are destroyed in reverse order of declaration, which would take
// the multi handle first.
DavClient::~DavClient() {
  // The easy handles go before the multi handle whose cache holds their connections.
  if (connection_) connection_->handles.clear();
}

// Makes an href from an answer into a whole URL, resolved against the account's URL, not that of
// the request it answered. Nothing when it does not parse or leads off the account's server;
// OffServerText then words the failure.
std::optional<std::string> DavClient::Resolve(std::string_view href) const {
  const CurlUrl base = ParseUrl(account_.url);
  if (!base) return std::nullopt;
  const CurlUrl resolved = ParseUrl(href, base.get());
  if (!resolved || !SameServer(base.get(), resolved.get())) return std::nullopt;
  return Whole(resolved.get());
}

std::string DavClient::OffServerText(std::string_view href) const {
  return Filled(TrFormat(language_,
                         "The calendar server %s named %s in its answer, which is not on that "
                         "server; Orelin sent nothing there."),
                UrlHost(account_.url).value_or(account_.url), href);
}

// A request on its way, hop by hop along the redirects it is sent.
struct DavClient::Transfer {
  // Not owned: it points into the vector given to SendTogether, which outlives the transfers.
  const DavRequest* request = nullptr;
  CurlUrl url;
  std::string host;
  std::unique_ptr<curl_slist, CurlListFree> headers;
  // The callbacks write here through a raw pointer, so a Transfer must not move while a hop runs;
  // SendTogether sizes its vector once and never grows it.
  Received received;
  std::chrono::milliseconds bound{0};
  // Borrowed from the Connection for one hop, and possibly a different one in the next.
  CURL* handle = nullptr;
  CURLcode code = CURLE_OK;
  // Set once `response` is final, be it an answer or a failure; while it is false, PerformHop
  // sends the request again.
  bool done = false;
  DavResponse response;
};

// The temporary vectors live until the end of the statement, so the request is there while it is
// sent and the response is moved out before its vector goes.
DavResponse DavClient::Send(const DavRequest& request) {
  return std::move(SendTogether({request}).front());
}

// The responses come in the order of the requests, one for each, and a failed request does not
// stop the others. Groups go one after another: if kParallelRequests were 4, ten requests would go
// as 4, 4 and 2. No requests give no responses.
std::vector<DavResponse> DavClient::SendTogether(const std::vector<DavRequest>& requests) {
  std::vector<DavResponse> responses;
  for (std::size_t first = 0; first < requests.size(); first += kParallelRequests) {
    const std::size_t count = std::min<std::size_t>(kParallelRequests, requests.size() - first);
    std::vector<Transfer> transfers(count);
    for (std::size_t i = 0; i < count; ++i)
      Begin(requests[first + i], transfers[i]);
    // A round sends only the transfers a redirect left open, so the loop usually ends when
    // PerformHop finds none. A transfer still open after the last round was redirected each time.
    for (int hop = 0; hop <= kMaxRedirects; ++hop) {
      if (!PerformHop(transfers)) break;
    }
    for (Transfer& transfer : transfers) {
      if (!transfer.done) {
        transfer.response.failure =
            Filled(TrFormat(language_, "The calendar server %s redirected too many times."),
                   transfer.host);
      }
      responses.push_back(std::move(transfer.response));
    }
  }
  return responses;
}

// Prepares a transfer without sending anything. It counts as done until all checks have passed, so
// each early return leaves a finished failure that PerformHop passes over.
void DavClient::Begin(const DavRequest& request, Transfer& transfer) {
  transfer.request = &request;
  transfer.url = ParseUrl(request.url);
  transfer.host = transfer.url ? Part(transfer.url.get(), CURLUPART_HOST) : request.url;
  transfer.done = true;
  // This check comes first because it refuses a URL that does not parse; the server comparison
  // after it can then rely on transfer.url being set.
  if (const Outcome<> accepted = UrlAccepted(request.url, account_.insecureHttp, language_);
      !accepted) {
    transfer.response.failure = accepted.Reason();
    return;
  }
  // Whatever an answer named, the password goes only to the account's server.
  if (const CurlUrl base = ParseUrl(account_.url);
      !base || !SameServer(base.get(), transfer.url.get())) {
    transfer.response.failure = OffServerText(request.url);
    return;
  }
  curl_slist* list = nullptr;
  for (const std::string& header : request.headers)
    list = curl_slist_append(list, header.c_str());
  // No waiting for "100 Continue" before a body.
  list = curl_slist_append(list, "Expect:");
  transfer.headers.reset(list);
  if (!list || !connection_->multi) {
    transfer.response.failure =
        Filled(TrFormat(language_, "Could not start a connection to the calendar server %s."),
               transfer.host);
    return;
  }
  transfer.done = false;
}

// Sends each open transfer once, waits until all have ended, then lets Finish judge them. False
// means that nothing was left to send.
bool DavClient::PerformHop(std::vector<Transfer>& transfers) {
  CURLM* const multi = connection_->multi.get();
  // Counts the transfers sent in this round. A group is no larger than the list of handles, so the
  // index stays within it and no two transfers of a round share a handle.
  std::size_t handle = 0;
  bool any = false;
  for (Transfer& transfer : transfers) {
    if (transfer.done) continue;
    // Measured anew for each transfer and hop, so redirects use up the shared time instead of
    // getting a fresh allowance.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline_ - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      transfer.response.failure = NoAnswerInTime(transfer.host, limits_, language_);
      transfer.done = true;
      continue;
    }
    transfer.bound = std::min<std::chrono::milliseconds>(left, limits_.request);
    transfer.handle = connection_->handles[handle++].get();
    if (!transfer.handle) {
      transfer.response.failure =
          Filled(TrFormat(language_, "Could not start a connection to the calendar server %s."),
                 transfer.host);
      transfer.done = true;
      continue;
    }
    // The answer of the hop before, a redirect with perhaps a body of its own, must not mix with
    // this one.
    transfer.received = {};
    transfer.code = CURLE_OK;
    SetOptions(transfer);
    // Each hop counts, so a request redirected once adds 2.
    ++sent_;
    curl_multi_add_handle(multi, transfer.handle);
    any = true;
  }
  if (!any) return false;
  int running = 0;
  do {
    if (curl_multi_perform(multi, &running) != CURLM_OK) break;
    // Sleeps until a socket has something to do, at most a second, instead of spinning. The
    // callbacks run inside curl_multi_perform, on this thread.
    if (running > 0) curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  } while (running > 0);
  int left = 0;
  // The results are copied out before any handle is removed, since removing one makes its message
  // invalid.
  while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    for (Transfer& transfer : transfers) {
      // Handles are dealt out from the first again in each round, so a finished transfer may still
      // point at one now in use. If A finished with handle 0 and B was redirected on handle 1, B
      // goes on with handle 0; without the test for `done`, A would be given B's result.
      if (!transfer.done && transfer.handle == message->easy_handle)
        transfer.code = message->data.result;
    }
  }
  for (Transfer& transfer : transfers) {
    if (transfer.done) continue;
    // A handle must leave the multi handle before it can be added again in the next round. Its
    // transfer details can still be read afterwards, as Finish does.
    curl_multi_remove_handle(multi, transfer.handle);
    Finish(transfer);
  }
  return true;
}

// Sets up the handle from nothing for one hop. libcurl does not copy the URL handle, the header
// list or the body, so the transfer and its request have to stay in place until the hop is over.
void DavClient::SetOptions(Transfer& transfer) const {
  CURL* const c = transfer.handle;
  const DavRequest& request = *transfer.request;
  // A reset keeps the handle's open connections; only the options go.
  curl_easy_reset(c);
  curl_easy_setopt(c, CURLOPT_CURLU, transfer.url.get());
  // Names the method whatever libcurl would choose, so a body set below is sent with PROPFIND or
  // PUT instead of POST.
  curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, transfer.headers.get());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  // Finish follows redirects itself, so that it can compare servers before anything is sent there
  // and keep the method and body the same.
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  // 2 demands that the certificate is made out to this host, on top of being issued by an
  // authority that is trusted.
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  // Keeps libcurl from using signals for its timeouts, which would disturb a program with several
  // threads.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS,
                   static_cast<long>(std::chrono::milliseconds(limits_.connect).count()));
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(transfer.bound.count()));
  // Together these end a transfer that stays below the given bytes a second for the whole window,
  // long before its bound if the server stalls.
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, limits_.lowSpeedBytes);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits_.lowSpeedWindow.count()));
  curl_easy_setopt(c, CURLOPT_USERAGENT, "Orelin");
  if (!account_.user.empty() || !account_.password.empty()) {
    curl_easy_setopt(c, CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
    curl_easy_setopt(c, CURLOPT_USERNAME, account_.user.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, account_.password.c_str());
  }
  // A PUT gets a body even when it is empty, so that its length of 0 is stated. The size is given
  // explicitly because libcurl would otherwise stop at the first zero byte.
  if (!request.body.empty() || request.method == "PUT") {
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  }
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer.received);
  curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(c, CURLOPT_HEADERDATA, &transfer.received);
}

// Ends the transfer with a failure or an answer, or opens it again for a redirect. An HTTP error
// such as 404 is an answer here: its status goes to the caller, who words it with DavFailureText.
void DavClient::Finish(Transfer& transfer) {
  CURL* const c = transfer.handle;
  long connects = 0;
  // The number of new connections this hop needed: 0 when it went over one still open.
  if (curl_easy_getinfo(c, CURLINFO_NUM_CONNECTS, &connects) == CURLE_OK)
    connectionsOpened_ += static_cast<int>(connects);
  transfer.done = true;
  DavResponse& response = transfer.response;
  const std::string& host = transfer.host;
  // Has to come before the test of the code, where the transfer OnBody ended would be told as a
  // network failure.
  if (transfer.received.tooLarge) {
    response.failure = Filled(
        TrFormat(language_, "The calendar server %s sent an answer too large to read."), host);
    return;
  }
  if (transfer.code == CURLE_OPERATION_TIMEDOUT) {
    response.failure = TimedOut(c, host, limits_, transfer.bound, language_);
    return;
  }
  if (transfer.code != CURLE_OK) {
    response.failure = NetworkFailure(transfer.code, host, language_);
    return;
  }
  long status = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  // These four are sent on with the same method and body. A 303 asks for a GET instead, so it is
  // handed to the caller as the answer, and so is a redirect without a Location.
  const bool redirected = status == 301 || status == 302 || status == 307 || status == 308;
  if (redirected && !transfer.received.location.empty()) {
    // A relative Location is resolved against the URL of this hop, not the account's, as an
    // earlier redirect may have changed the path.
    CurlUrl next = ParseUrl(transfer.received.location, transfer.url.get());
    if (!next || !SameServer(transfer.url.get(), next.get())) {
      response.failure = Filled(TrFormat(language_,
                                         "The calendar server %s sent Orelin on to "
                                         "another host, which it does not follow."),
                                host);
      return;
    }
    transfer.url = std::move(next);
    transfer.done = false;  // on to the next hop
    return;
  }
  response.status = status;
  response.body = std::move(transfer.received.body);
  response.etag = std::move(transfer.received.etag);
}

// Nothing means the body is not XML or its root is no DAV: multistatus; a multistatus without
// resources gives an empty list. Elements are known by namespace and name, whatever prefix the
// server uses.
std::optional<std::vector<DavResource>> ParseMultistatus(std::string_view body) {
  // Also keeps the length within an int, which is what xmlReadMemory takes.
  if (body.size() > kMaxBodyBytes) return std::nullopt;
  // No network, no DTD loaded, no entities expanded.
  const std::unique_ptr<xmlDoc, XmlDocFree> doc(
      xmlReadMemory(body.data(), static_cast<int>(body.size()), nullptr, nullptr,
                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
  const xmlNode* root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
  if (!root || !Is(root, kDavNamespace, "multistatus")) return std::nullopt;
  std::vector<DavResource> resources;
  ForEachChild(root, [&](const xmlNode* response) {
    if (!Is(response, kDavNamespace, "response")) return;
    DavResource resource;
    ForEachChild(response, [&](const xmlNode* part) {
      if (Is(part, kDavNamespace, "href")) resource.href = Trimmed(TextOf(part));
      if (!Is(part, kDavNamespace, "propstat")) return;
      // The status is read in a pass of its own because it usually follows the properties it
      // applies to. A propstat with 404 lists what the resource lacks, and skipping it makes those
      // properties absent instead of empty.
      std::string status;
      ForEachChild(part, [&](const xmlNode* node) {
        if (Is(node, kDavNamespace, "status")) status = Trimmed(TextOf(node));
      });
      if (!StatusIsOk(status)) return;
      ForEachChild(part, [&](const xmlNode* prop) {
        if (!Is(prop, kDavNamespace, "prop")) return;
        ForEachChild(prop, [&](const xmlNode* node) {
          DavProperty property;
          // One property is kept in three views, for different uses: all the text below it, the
          // hrefs at any depth, and the names of its direct children, which is how a resourcetype
          // lists its types.
          property.text = TextOf(node);
          CollectHrefs(node, property.hrefs);
          ForEachChild(node, [&](const xmlNode* child) {
            property.children.push_back(QualifiedName(child));
          });
          resource.properties[QualifiedName(node)] = std::move(property);
        });
      });
    });
    // Without an href nothing says which resource is meant, so the entry is dropped.
    if (!resource.href.empty()) resources.push_back(std::move(resource));
  });
  return resources;
}

// Words a response the caller could not use. `what` is put into the middle of sentences, as
// "calendar home at ..." is, so it has to be a noun phrase in the same language.
std::string DavFailureText(const DavResponse& response, const DavClient& client,
                           std::string_view what) {
  // Status 0 means no usable HTTP answer came, and the reason is already in words.
  if (response.status == 0) return response.failure;
  const DavAccount& account = client.Account();
  const Language language = client.MessageLanguage();
  const std::string host = UrlHost(account.url).value_or(account.url);
  const std::string code = " (HTTP " + std::to_string(response.status) + ")";
  switch (response.status) {
    case 401:
      return Filled(TrFormat(language,
                             "The calendar server %s did not accept the user name "
                             "\"%s\" with its password%s."),
                    host, account.user, code);
    case 404:
      return Filled(TrFormat(language, "There is no %s on the server%s."), what, code);
    case 403:
      return Filled(TrFormat(language, "The calendar server %s refused %s%s."), host, what, code);
    case 412:
      return Filled(TrFormat(language,
                             "The calendar server %s refused %s: it was changed on the "
                             "server meanwhile%s."),
                    host, what, code);
    case 415:
      return Filled(TrFormat(language,
                             "The calendar server %s refused %s as a kind of data it "
                             "does not take%s."),
                    host, what, code);
    default:
      // A success without the answer asked for (a plain page where a listing was asked) is no
      // error of the server's, but no calendar server's answer either.
      if (response.status >= 200 && response.status < 300) {
        return Filled(
            TrFormat(language,
                     "The calendar server %s answered %s, but not as a %s server does%s."),
            host, what, "CalDAV", code);
      }
      return Filled(TrFormat(language, "The calendar server %s answered %s with an error%s."), host,
                    what, code);
  }
}

// Finds the user's calendars in three PROPFINDs: the account's URL names the principal, the
// principal names the calendar home, and the home is listed one level deep. A failure at any step
// fails the whole, with the reason in `error`, which the lambdas share. A home without calendars
// gives an empty list, not a failure.
DavCalendarListing ListCalendars(DavClient& client) {
  std::string error;
  // The resources a PROPFIND answers; nothing, with the reason in `error`, on a failure.
  const auto read = [&](const std::string& url, int depth,
                        std::string_view properties) -> std::optional<std::vector<DavResource>> {
    const DavResponse response = Propfind(client, url, depth, properties);
    // 207 is Multi-Status, the only success that carries a listing; a plain 200 is told as an
    // answer no CalDAV server gives.
    if (response.status != 207) {
      error = DavFailureText(
          response, client, Filled(TrFormat(client.MessageLanguage(), "calendar home at %s"), url));
      return std::nullopt;
    }
    auto resources = ParseMultistatus(response.body);
    if (!resources) {
      error =
          Filled(TrFormat(client.MessageLanguage(),
                          "The calendar server answered the listing of %s with no %s answer; is "
                          "this the address of a %s server?"),
                 url, "WebDAV", "CalDAV");
    }
    return resources;
  };
  // Each step reads one PROPFIND; an answer without the property leaves the URL as it was.
  const auto step = [&](const std::string& url, std::string_view ns, std::string_view name,
                        std::string& next) -> bool {
    const auto resources =
        read(url, 0, "<d:current-user-principal/><c:calendar-home-set/><d:resourcetype/>");
    if (!resources) return false;
    // Lets a user give the address of the principal or of the calendar home directly: a step that
    // finds no link goes on from where it is.
    next = url;
    // The first resource with a usable link decides. One that leads to another server is a
    // failure, not a reason to look further.
    for (const DavResource& resource : *resources) {
      const DavProperty* property = Property(resource, ns, name);
      if (property && !property->hrefs.empty()) {
        const std::optional<std::string> resolved = client.Resolve(property->hrefs.front());
        if (!resolved) {
          error = client.OffServerText(property->hrefs.front());
          return false;
        }
        next = *resolved;
        break;
      }
    }
    return true;
  };
  std::string principal;
  std::string home;
  // The second step needs the principal the first one sets, and the || keeps it from running when
  // the first failed.
  if (!step(client.Account().url, kDavNamespace, "current-user-principal", principal) ||
      !step(principal, kCalDavNamespace, "calendar-home-set", home)) {
    return DavCalendarListing::Failed(error);
  }
  // Depth 1 includes the home itself, so an address that is a calendar of its own is listed too.
  const auto resources = read(home, 1, "<d:resourcetype/><d:displayname/>");
  if (!resources) return DavCalendarListing::Failed(error);
  std::vector<DavCalendar> calendars;
  const std::string calendarType = Key(kCalDavNamespace, "calendar");
  for (const DavResource& resource : *resources) {
    const DavProperty* type = Property(resource, kDavNamespace, "resourcetype");
    // A collection is a calendar when its resourcetype has the CalDAV calendar element as a direct
    // child; plain folders and the like are passed over.
    if (!type || std::find(type->children.begin(), type->children.end(), calendarType) ==
                     type->children.end()) {
      continue;
    }
    const std::optional<std::string> url = client.Resolve(resource.href);
    if (!url) {
      // One calendar on another server fails the whole listing, instead of being left out without
      // a word.
      return DavCalendarListing::Failed(client.OffServerText(resource.href));
    }
    DavCalendar calendar;
    calendar.url = *url;
    const DavProperty* name = Property(resource, kDavNamespace, "displayname");
    // A calendar with a missing or blank display name is called by the end of its URL:
    // "/dav/u/work/" becomes "work".
    calendar.name =
        name && !Trimmed(name->text).empty() ? Trimmed(name->text) : LastPathPart(calendar.url);
    calendars.push_back(std::move(calendar));
  }
  return calendars;
}

}  // namespace orelin
