/*
 * Keeps a CalDAV collection in step with an export. Each change builds a Run, which first reads
 * the collection and indexes Orelin's items by UID; events are then compared by digest and sent
 * with PUT, and leftover items are removed with DELETE. Write marks the server items it has dealt
 * with, and ReplaceDays takes the unmarked ones of its days as gone, so writing has to come before
 * removing. The first failure ends the run, and the outcome keeps the counts reached so far.
 */
#include "export/caldav_calendar_store.h"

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

// The state of one change: the items read from the server and the outcome so far. ReadOurs has to
// run before Write, which takes a UID missing from ours_ as new. A false from ReadOurs, Write or
// Remove means that Fail has filled in the outcome and the caller should stop.
class Run {
 public:
  Run(DavClient& client, std::chrono::system_clock::time_point stamp)
      : client_(client), stamp_(stamp) {
    outcome_.ok = true;
  }

  // Orelin's items of the collection by UID; false (with the failure in the outcome) when it
  // cannot be read.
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
  StoreOutcome& Outcome() { return outcome_; }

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
      // Marked although it is about to be overwritten: ReplaceDays removes the unmarked items of
      // its days, and would otherwise delete what this PUT writes. An item the user changed stays
      // unmarked and is counted there instead.
      existing.matched = true;
      request.url = existing.url;
      // Without an ETag from the server there is nothing to match; the item is written as it is.
      if (!existing.etag.empty()) request.headers.push_back("If-Match: " + existing.etag);
    } else {
      request.url = client_.Resolve(SegmentOf(uid) + ".ics");
      // Makes the PUT fail with 412 when something already lives at that URL, rather than replace
      // it.
      request.headers.push_back("If-None-Match: *");
    }
    request.body = OrelinItemCalendar(event, stamp_, zoneText);
    const DavResponse response = client_.Send(request);
    if (response.status < 200 || response.status >= 300) {
      return Fail(DavFailureText(response, client_,
                                 Filled(TrFormat(MessageLanguage(), "the item \"%s\" of %s (%s)"),
                                        item.subject, item.day.ShortDateText(), uid)));
    }
    ++outcome_.written;
    return true;
  }

  // Removes an item of Orelin's; false when the server refused.
  bool Remove(const ServerItem& item) {
    std::vector<std::string> headers;
    if (!item.etag.empty()) headers.push_back("If-Match: " + item.etag);
    const DavResponse response = client_.Send({"DELETE", item.url, headers, ""});
    // Already gone is as good as removed.
    if (response.status != 404 && (response.status < 200 || response.status >= 300)) {
      return Fail(DavFailureText(
          response, client_, Filled(TrFormat(MessageLanguage(), "the removal of %s"), item.url)));
    }
    ++outcome_.removed;
    return true;
  }

  // Returns false so that callers can end with return Fail(...). The counts show how far the run
  // got: with 3 written and 2 unchanged the text gains "Before that, 3 written, 2 unchanged, 0
  // removed"; with none of them it says that nothing was changed.
  bool Fail(const std::string& why) {
    outcome_.ok = false;
    const bool changedSome = outcome_.written + outcome_.removed > 0;
    outcome_.error = why;
    if (changedSome || outcome_.unchanged > 0) {
      outcome_.error += Filled(TrFormat(MessageLanguage(),
                                        " Before that, %d written, %d unchanged, %d "
                                        "removed. Run the same export again: it "
                                        "finishes the job, since the items already "
                                        "there unchanged are skipped."),
                               outcome_.written, outcome_.unchanged, outcome_.removed);
    } else {
      outcome_.error += Tr(MessageLanguage(), " Nothing was changed on the server.");
    }
    return false;
  }

  Language MessageLanguage() const { return client_.MessageLanguage(); }

 private:
  DavClient& client_;
  std::chrono::system_clock::time_point stamp_;
  std::unordered_map<std::string, ServerItem> ours_;
  StoreOutcome outcome_;
};

}  // namespace

DavItemsRead ReadCalendarItems(DavClient& client) {
  DavItemsRead read;
  const std::string collection = CollectionUrl(client.Account().url);
  const DavResponse response =
      client.Send({"REPORT",
                   collection,
                   {"Depth: 1", "Content-Type: application/xml; charset=utf-8"},
                   std::string(kEventsQuery)});
  // A REPORT that worked answers 207 Multi-Status; a plain 200 page is a failure here as well.
  if (response.status != 207) {
    read.error = DavFailureText(
        response, client, Filled(TrFormat(client.MessageLanguage(), "calendar %s"), collection));
    return read;
  }
  const auto resources = ParseMultistatus(response.body);
  if (!resources) {
    read.error = Filled(TrFormat(client.MessageLanguage(),
                                 "The calendar server answered the reading of %s with no %s "
                                 "answer; is this the address of a calendar?"),
                        collection, "CalDAV");
    return read;
  }
  std::vector<DavItem> items;
  const std::string etagKey = "{" + std::string(kDavNamespace) + "}getetag";
  const std::string dataKey = "{" + std::string(kCalDavNamespace) + "}calendar-data";
  for (const DavResource& resource : *resources) {
    const auto etag = resource.properties.find(etagKey);
    const auto data = resource.properties.find(dataKey);
    if (etag == resource.properties.end() || data == resource.properties.end()) continue;
    items.push_back({client.Resolve(resource.href), etag->second.text, data->second.text});
  }
  read.items = std::move(items);
  return read;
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
  // The clock is asked once, so the events written in one run share a stamp.
  Run run(client_, stampClock_());
  if (!run.ReadOurs()) return run.Outcome();
  const std::optional<std::string> zoneText = zoneName ? OrelinZoneText(*zoneName) : std::nullopt;
  for (int day = 0; day < items.Count(); ++day) {
    const std::optional<std::vector<Appointment>> dayItems = items.Of(day);
    if (!dayItems) {
      run.Fail(std::string(Tr(client_.MessageLanguage(), "The export was stopped.")));
      return run.Outcome();
    }
    std::set<std::string> seen;
    for (const Appointment& item : *dayItems) {
      // A UID repeated within a day is sent once, the first item winning. Write does not add new
      // items to Ours(), so a second PUT of a new one would go out as new again and fail on
      // If-None-Match.
      if (!seen.insert(AppointmentUid(item)).second) continue;
      if (!run.Write(item, zoneName, zoneText)) return run.Outcome();
    }
  }
  // Orelin's items of the days that the export no longer has; in the order of their days, so
  // that a run cut short leaves the later days to the next.
  std::map<std::string, const ServerItem*> gone;
  int kept = 0;
  for (const auto& [uid, item] : run.Ours()) {
    // Both first and last belong to the range; items of other days stay, whether or not the export
    // has them.
    if (item.found.day < first || item.found.day > last || item.matched) continue;
    if (item.found.changedByUser) {
      ++kept;
    } else {
      // The pointers stay valid because Remove leaves the map of Ours() as it is.
      gone.emplace(uid, &item);
    }
  }
  run.Outcome().keptChanged = kept;
  for (const auto& [uid, item] : gone) {
    if (!run.Remove(*item)) return run.Outcome();
  }
  return run.Outcome();
}

StoreOutcome CalDavCalendarStore::RemoveAll(bool alsoChanged) {
  Run run(client_, stampClock_());
  if (!run.ReadOurs()) return run.Outcome();
  std::map<std::string, const ServerItem*> ours;
  for (const auto& [uid, item] : run.Ours()) {
    if (item.found.changedByUser && !alsoChanged) {
      ++run.Outcome().keptChanged;
    } else {
      ours.emplace(uid, &item);
    }
  }
  for (const auto& [uid, item] : ours) {
    if (!run.Remove(*item)) return run.Outcome();
  }
  return run.Outcome();
}

}  // namespace orelin
