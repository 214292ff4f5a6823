#!/usr/bin/env python3
"""Checks the clock of every built-in city against the system's time-zone database.

For every city that `orelin-cli cities` lists and every day of a range of years (2020-2030 by
default), `orelin-cli times --iso` writes each time with the offset it was put on. Each such
time, read back as an instant, must carry the offset that Python's zoneinfo (which reads the
same /usr/share/zoneinfo) gives the city's zone at that instant; a time that does not happen
(an empty field) is skipped. The zone itself must be known to zoneinfo.

    tools/check_city_zones.py build/src/cli/orelin-cli [--from 2020] [--to 2030] [--jobs 2]

It prints every disagreement and exits with 1 when there is one. It runs for a few minutes: it is
a check to run by hand after changing the city table or the clock code, not a test.
"""

import argparse
import concurrent.futures
import subprocess
import sys
import tempfile
from datetime import datetime, timezone
from pathlib import Path
from zoneinfo import ZoneInfo, ZoneInfoNotFoundError


def cities(cli, registry):
    out = subprocess.run([cli, "--registry", registry, "cities"], check=True,
                         capture_output=True, text=True).stdout
    for line in out.splitlines():
        fields = line.split("\t")
        yield int(fields[0]), fields[1], fields[6]


def check_city(cli, registry, index, name, zone_name, first, last):
    """The disagreements of one city, as lines of text."""
    try:
        zone = ZoneInfo(zone_name)
    except (ZoneInfoNotFoundError, ValueError):
        return [f"{index} {name}: zoneinfo has no zone '{zone_name}'"]
    out = subprocess.run(
        [cli, "--registry", registry, "times", f"{first}-01-01", "--to", f"{last}-12-31",
         "--city", str(index), "--iso"], check=True, capture_output=True, text=True).stdout
    lines = out.splitlines()
    columns = lines[0].split("\t")
    problems = []
    for line in lines[1:]:
        fields = line.split("\t")
        for column, value in zip(columns[1:7], fields[1:7]):
            if not value:
                continue
            stamp = datetime.fromisoformat(value)
            instant = stamp.astimezone(timezone.utc)
            expected = instant.astimezone(zone).utcoffset()
            if stamp.utcoffset() != expected:
                problems.append(f"{index} {name} ({zone_name}) {fields[0]} {column}: {value}, "
                                f"but the zone's offset then is {expected}")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("cli", help="the orelin-cli program")
    parser.add_argument("--from", dest="first", type=int, default=2020)
    parser.add_argument("--to", dest="last", type=int, default=2030)
    parser.add_argument("--jobs", type=int, default=2)
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder:
        # A registry of its own: the default settings, the database's rules.
        registry = str(Path(folder) / "registry.sqlite3")
        problems = []
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            checks = [pool.submit(check_city, args.cli, registry, index, name, zone,
                                  args.first, args.last)
                      for index, name, zone in cities(args.cli, registry)]
            for check in checks:
                problems += check.result()
    for problem in problems:
        print(problem)
    print(f"{len(checks)} cities, {args.first}-{args.last}: {len(problems)} disagreements",
          file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
