#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "export/calendar_store.h"
#include "export/dav_client.h"

namespace orelin {

// An item of a calendar collection as a calendar-query REPORT answers it.
struct DavItem {
  std::string url;
  std::string etag;
  std::string data;  // its iCalendar text
};

struct DavItemsRead {
  std::optional<std::vector<DavItem>> items;  // nothing: `error` says why
  std::string error;
};

// Every event resource of the collection at the client's URL, with its ETag and text.
DavItemsRead ReadCalendarItems(DavClient& client);
// Every resource of the collection with its ETag, without its text: what it holds.
DavItemsRead ListCalendarItems(DavClient& client);

// The calendar as a CalDAV collection (RFC 4791) on a server: each item of Orelin's one
// resource UID.ics holding its VEVENT (and the VTIMEZONE it needs), with the category and UID
// domain and digest the calendar file uses, so that Orelin's items are told from the user's and
// one the user changed is kept. A change reads the collection once, then sends a request only
// for each item to write or remove: a new one with If-None-Match: *, a changed one with
// If-Match: its ETag, so that an item someone changed meanwhile is never overwritten. The first
// goes alone; once the server took it, the others go a few at once (DavClient::SendTogether),
// so that a server far away costs a round trip for a few items, not for each.
//
// Unlike the file, a server is changed item by item: a failure part-way leaves what was sent
// before it, and the outcome counts it; the same change run again finishes the job, since
// the items already sent are then unchanged. What is counted is what the collection lists once
// the change is over (one more PROPFIND), not what the server answered: a server that answers
// that it took an item and then does not have it makes the change fail, and says so.
class CalDavCalendarStore : public CalendarStore {
 public:
  using StampClock = std::function<std::chrono::system_clock::time_point()>;

  // Its failures are told in `language`.
  explicit CalDavCalendarStore(DavAccount account, Language language = Language::english,
                               StampClock stampClock = {});

  using CalendarStore::ReplaceDays;
  StoreOutcome ReplaceDays(CivilDateTime first, CivilDateTime last, const AppointmentDays& items,
                           const std::optional<std::string>& zoneName) override;
  StoreOutcome RemoveAll(bool alsoChanged) override;

  // How many requests the store has sent, for a test that nothing more was sent than needed.
  int RequestsSent() const { return client_.RequestsSent(); }
  int ConnectionsOpened() const { return client_.ConnectionsOpened(); }

 private:
  DavClient client_;
  StampClock stampClock_;
};

}  // namespace orelin
