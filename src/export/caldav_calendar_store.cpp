#include "export/caldav_calendar_store.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

#include "export/ics_calendar_store.h"
#include "export/ics_items.h"
#include "platform/texts.h"

namespace orelin {
namespace {

// Asks for every event with its ETag and text (RFC 4791 section 7.8).
constexpr std::string_view kEventsQuery =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<c:calendar-query xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\">"
    "<d:prop><d:getetag/><c:calendar-data/></d:prop>"
    "<c:filter><c:comp-filter name=\"VCALENDAR\"><c:comp-filter name=\"VEVENT\"/>"
    "</c:comp-filter></c:filter></c:calendar-query>";

// Asks for the ETag of every resource of the collection: what it holds after a change.
constexpr std::string_view kEtagsQuery =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<d:propfind xmlns:d=\"DAV:\"><d:prop><d:getetag/></d:prop></d:propfind>";

// An item of Orelin's on the server.
struct ServerItem {
  std::string url;
  std::string etag;
  FoundOrelinItem found;
  bool matched = false;  // an item of the export is this one, unchanged
};

// The slash matters when names are resolved: "a.ics" against "/cal/" gives "/cal/a.ics", but
// against "/cal" it would replace the last segment and give "/a.ics".
std::string CollectionUrl(std::string url) {
  if (!url.ends_with('/')) url += '/';
  return url;
}

// The path segment of a UID: the characters RFC 3986 lets a segment hold as they are, the rest
// percent-encoded.
std::string SegmentOf(std::string_view uid) {
  std::string segment;
  // Unsigned, so that a byte above 127 is a valid argument for std::isalnum and prints as two hex
  // digits; a space becomes "%20". The buffer's four chars hold the percent sign, the digits and
  // the final null.
  for (const unsigned char c : uid) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '@') {
      segment += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      segment += escaped;
    }
  }
  return segment;
}

class Run {
 public:
  Run(DavClient& client, std::chrono::system_clock::time_point stamp)
      : client_(client), stamp_(stamp) {}

  // Orelin's items of the collection by UID; false (with the failure kept for the outcome) when
  // it cannot be read.
  bool ReadOurs() {
    DavItemsRead read = ReadCalendarItems(client_);
    if (!read.items) return Fail(read.error);
    for (DavItem& item : *read.items) {
      std::optional<FoundOrelinItem> found = FindOrelinItem(item.data);
      if (!found) continue;
      // Copied before *found is moved from in the next line. When two resources carry the same
      // UID, emplace keeps the first and the other takes no further part.
      const std::string uid = found->uid;
      ours_.emplace(uid, ServerItem{std::move(item.url), std::move(item.etag), std::move(*found)});
    }
    return true;
  }

  std::unordered_map<std::string, ServerItem>& Ours() { return ours_; }
  void KeepChanged(int count) { outcome_.keptChanged += count; }

  // Writes the event unless the server has it as it is; false when the server refused.
  bool Write(const Appointment& item, const std::optional<std::string>& zoneName,
             const std::optional<std::string>& zoneText) {
    const OrelinEvent event = MakeOrelinEvent(item, zoneName);
    const std::string uid = AppointmentUid(item);
    const auto found = ours_.find(uid);
    DavRequest request;
    request.method = "PUT";
    request.headers = {"Content-Type: text/calendar; charset=utf-8"};
    if (found != ours_.end()) {
      ServerItem& existing = found->second;
      // The user's version stays, and stands for the item Orelin would write.
      if (existing.found.changedByUser) return true;
      if (existing.found.written == event.digest) {
        existing.matched = true;
        ++outcome_.unchanged;
        return true;
      }
      existing.matched = true;
      request.url = existing.url;
      // Without an ETag from the server there is nothing to match; the item is written as it is.
      if (!existing.etag.empty()) request.headers.push_back("If-Match: " + existing.etag);
    } else {
      const std::string segment = SegmentOf(uid) + ".ics";
      const std::optional<std::string> url = client_.Resolve(segment);
      if (!url) return Fail(client_.OffServerText(segment));
      request.url = *url;
      request.headers.push_back("If-None-Match: *");
    }
    request.body = OrelinItemCalendar(event, stamp_, zoneText);
    return Queue({std::move(request),
                  Filled(TrFormat(MessageLanguage(), "the item \"%s\" of %s (%s)"), item.subject,
                         item.day.ShortDateText(), uid),
                  false});
  }

  // Removes an item of Orelin's; false when the server refused.
  bool Remove(const ServerItem& item) {
    std::vector<std::string> headers;
    if (!item.etag.empty()) headers.push_back("If-Match: " + item.etag);
    return Queue({{"DELETE", item.url, headers, ""},
                  Filled(TrFormat(MessageLanguage(), "the removal of %s"), item.url),
                  true});
  }

  // Sends what is queued, in order; false when the server refused one (the first refusal is
  // the run's failure, and what the others did is counted all the same).
  bool Flush() {
    if (pending_.empty()) return !failure_;
    std::vector<DavRequest> requests;
    for (const Pending& pending : pending_)
      requests.push_back(pending.request);
    const std::vector<DavResponse> responses = client_.SendTogether(requests);
    for (std::size_t i = 0; i < pending_.size(); ++i) {
      const Pending& pending = pending_[i];
      const long status = responses[i].status;
      // Already gone may be as good as removed; the listing afterwards tells.
      if ((status >= 200 && status < 300) || (pending.isRemoval && status == 404)) {
        (pending.isRemoval ? removed_ : written_).push_back(pending.request.url);
      } else {
        Fail(DavFailureText(responses[i], client_, pending.what));
      }
    }
    pending_.clear();
    // The first requests go alone, so that a server that refuses them is sent no more; once
    // it took one, a few go at once.
    batch_ = std::size_t{DavClient::kParallelRequests};
    return !failure_;
  }

  // Keeps the first failure, which ends the run.
  bool Fail(const std::string& why) {
    if (!failure_) failure_ = why;
    return false;
  }

  // The outcome, counted on what the collection lists once the run is over: an item the server
  // answered it took counts only when it is listed, one it removed only when it is not.
  StoreOutcome Finish() {
    // What was queued before the run ended is sent as it would have been one by one.
    Flush();
    if (!written_.empty() || !removed_.empty()) CountWhatIsListed();
    outcome_.ok = !failure_;
    if (failure_) outcome_.error = *failure_ + Closing();
    return outcome_;
  }

  Language MessageLanguage() const { return client_.MessageLanguage(); }

 private:
  void CountWhatIsListed() {
    outcome_.written = static_cast<int>(written_.size());
    outcome_.removed = static_cast<int>(removed_.size());
    const DavItemsRead listed = ListCalendarItems(client_);
    if (!listed.items) {
      // The server's own word for what it did is then all there is; the next export reads it.
      Fail(Filled(TrFormat(MessageLanguage(),
                           "Orelin could not read the calendar back after "
                           "changing it: %s"),
                  listed.error));
      return;
    }
    std::set<std::string> paths;
    for (const DavItem& item : *listed.items) {
      if (const auto path = UrlPath(item.url)) paths.insert(*path);
    }
    const auto isListed = [&paths](const std::string& url) {
      const auto path = UrlPath(url);
      return path && paths.contains(*path);
    };
    outcome_.written = static_cast<int>(std::count_if(written_.begin(), written_.end(), isListed));
    outcome_.removed = static_cast<int>(std::count_if(
        removed_.begin(), removed_.end(), [&](const std::string& url) { return !isListed(url); }));
    const int lost = static_cast<int>(written_.size()) - outcome_.written;
    const int stayed = static_cast<int>(removed_.size()) - outcome_.removed;
    if (lost + stayed == 0) return;
    notKept_ = true;
    const std::string what = Filled(
        TrFormat(MessageLanguage(),
                 "The calendar server %s answered that it took %d items and removed %d, but its "
                 "listing then lacked %d of those it took and still had %d of those it removed."),
        UrlHost(client_.Account().url).value_or(client_.Account().url),
        static_cast<int>(written_.size()), static_cast<int>(removed_.size()), lost, stayed);
    failure_ = failure_ ? *failure_ + " " + what : what;
  }

  // What the message of a failed run ends with: what is on the server, and whether running the
  // export again helps.
  std::string Closing() const {
    if (notKept_) {
      return Filled(TrFormat(MessageLanguage(),
                             " On the server: %d written, %d unchanged, %d removed. The same "
                             "export run again meets the same while the server does not keep "
                             "what it answers."),
                    outcome_.written, outcome_.unchanged, outcome_.removed);
    }
    if (outcome_.written + outcome_.removed + outcome_.unchanged > 0) {
      return Filled(TrFormat(MessageLanguage(),
                             " Before that, %d written, %d unchanged, %d "
                             "removed. Run the same export again: it "
                             "finishes the job, since the items already "
                             "there unchanged are skipped."),
                    outcome_.written, outcome_.unchanged, outcome_.removed);
    }
    return std::string(Tr(MessageLanguage(), " Nothing was changed on the server."));
  }

  // A write or removal waiting to be sent with the next few.
  struct Pending {
    DavRequest request;
    std::string what;  // what a refusal names
    bool isRemoval = false;
  };
  bool Queue(Pending pending) {
    pending_.push_back(std::move(pending));
    return pending_.size() < batch_ || Flush();
  }

  DavClient& client_;
  std::chrono::system_clock::time_point stamp_;
  std::vector<Pending> pending_;
  std::size_t batch_ = 1;
  std::unordered_map<std::string, ServerItem> ours_;
  std::vector<std::string> written_;  // the URLs the server answered it took
  std::vector<std::string> removed_;  // the URLs it answered are gone
  std::optional<std::string> failure_;
  bool notKept_ = false;  // the listing showed otherwise than the server's answers
  StoreOutcome outcome_;
};

// The resources of a multistatus answer to `request` with their ETags (and their text, with
// `withData`); a resource named off the account's server fails the whole read.
DavItemsRead ReadItems(DavClient& client, const DavRequest& request, bool withData) {
  DavItemsRead read;
  const DavResponse response = client.Send(request);
  if (response.status != 207) {
    read.error = DavFailureText(
        response, client, Filled(TrFormat(client.MessageLanguage(), "calendar %s"), request.url));
    return read;
  }
  const auto resources = ParseMultistatus(response.body);
  if (!resources) {
    read.error = Filled(TrFormat(client.MessageLanguage(),
                                 "The calendar server answered the reading of %s with no %s "
                                 "answer; is this the address of a calendar?"),
                        request.url, "CalDAV");
    return read;
  }
  std::vector<DavItem> items;
  const std::string etagKey = "{" + std::string(kDavNamespace) + "}getetag";
  const std::string dataKey = "{" + std::string(kCalDavNamespace) + "}calendar-data";
  for (const DavResource& resource : *resources) {
    const auto etag = resource.properties.find(etagKey);
    const auto data = resource.properties.find(dataKey);
    if (etag == resource.properties.end() || (withData && data == resource.properties.end()))
      continue;
    const std::optional<std::string> url = client.Resolve(resource.href);
    if (!url) {
      read.error = client.OffServerText(resource.href);
      return read;
    }
    items.push_back({*url, etag->second.text, withData ? data->second.text : std::string()});
  }
  read.items = std::move(items);
  return read;
}

}  // namespace

DavItemsRead ReadCalendarItems(DavClient& client) {
  return ReadItems(client,
                   {"REPORT",
                    CollectionUrl(client.Account().url),
                    {"Depth: 1", "Content-Type: application/xml; charset=utf-8"},
                    std::string(kEventsQuery)},
                   true);
}

DavItemsRead ListCalendarItems(DavClient& client) {
  return ReadItems(client,
                   {"PROPFIND",
                    CollectionUrl(client.Account().url),
                    {"Depth: 1", "Content-Type: application/xml; charset=utf-8"},
                    std::string(kEtagsQuery)},
                   false);
}

CalDavCalendarStore::CalDavCalendarStore(DavAccount account, Language language,
                                         StampClock stampClock)
    : client_(
          [&account] {
            // Done before client_ exists, since the client takes over the account and resolves
            // event names against its URL.
            account.url = CollectionUrl(account.url);
            return std::move(account);
          }(),
          language),
      stampClock_(std::move(stampClock)) {
  if (!stampClock_) stampClock_ = [] { return std::chrono::system_clock::now(); };
}

StoreOutcome CalDavCalendarStore::ReplaceDays(CivilDateTime first, CivilDateTime last,
                                              const AppointmentDays& items,
                                              const std::optional<std::string>& zoneName) {
  Run run(client_, stampClock_());
  if (!run.ReadOurs()) return run.Finish();
  const std::optional<std::string> zoneText = zoneName ? OrelinZoneText(*zoneName) : std::nullopt;
  for (int day = 0; day < items.Count(); ++day) {
    const std::optional<std::vector<Appointment>> dayItems = items.Of(day);
    if (!dayItems) {
      // The items of the days before, on their way already, go on.
      run.Flush();
      run.Fail(std::string(Tr(client_.MessageLanguage(), "The export was stopped.")));
      return run.Finish();
    }
    std::set<std::string> seen;
    for (const Appointment& item : *dayItems) {
      if (!seen.insert(AppointmentUid(item)).second) continue;
      if (!run.Write(item, zoneName, zoneText)) return run.Finish();
    }
  }
  // Orelin's items of the days that the export no longer has; in the order of their days, so
  // that a run cut short leaves the later days to the next.
  std::map<std::string, const ServerItem*> gone;
  int kept = 0;
  for (const auto& [uid, item] : run.Ours()) {
    if (item.found.day < first || item.found.day > last || item.matched) continue;
    if (item.found.changedByUser) {
      ++kept;
    } else {
      gone.emplace(uid, &item);
    }
  }
  run.KeepChanged(kept);
  for (const auto& [uid, item] : gone) {
    if (!run.Remove(*item)) break;
  }
  return run.Finish();
}

StoreOutcome CalDavCalendarStore::RemoveAll(bool alsoChanged) {
  Run run(client_, stampClock_());
  if (!run.ReadOurs()) return run.Finish();
  std::map<std::string, const ServerItem*> ours;
  for (const auto& [uid, item] : run.Ours()) {
    if (item.found.changedByUser && !alsoChanged) {
      run.KeepChanged(1);
    } else {
      ours.emplace(uid, &item);
    }
  }
  for (const auto& [uid, item] : ours) {
    if (!run.Remove(*item)) break;
  }
  return run.Finish();
}

}  // namespace orelin
