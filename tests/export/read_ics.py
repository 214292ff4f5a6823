#!/usr/bin/env python3
"""Reads a calendar file with the icalendar package, independently of libical, and prints one
tab-separated line per event: UID, SUMMARY (backslashes, tabs and line breaks escaped), DTSTART
(ISO), its zone, DURATION in seconds or "all-day", CATEGORIES, the alarm's trigger in seconds
(empty for none) and DESCRIPTION (escaped; empty for none). Exits 1 when the file does not parse or a component carries errors."""
import sys

import icalendar


def escaped(text):
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def main(path):
    with open(path, "rb") as f:
        calendar = icalendar.Calendar.from_ical(f.read())
    for component in calendar.walk():
        if component.errors:
            print("errors in %s: %s" % (component.name, component.errors), file=sys.stderr)
            return 1
    for event in calendar.walk("VEVENT"):
        start = event.get("dtstart").dt
        zone = getattr(getattr(start, "tzinfo", None), "zone", "") or ""
        duration = event.get("duration")
        length = "all-day" if duration is None else str(int(duration.dt.total_seconds()))
        alarms = event.walk("VALARM")
        trigger = str(int(alarms[0].get("trigger").dt.total_seconds())) if alarms else ""
        categories = event.get("categories")
        categories = categories.to_ical().decode() if categories is not None else ""
        description = event.get("description")
        description = escaped(str(description)) if description is not None else ""
        print("\t".join([str(event.get("uid")), escaped(str(event.get("summary"))),
                         start.isoformat(), zone, length, categories, trigger, description]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
