/*
 * Works out which customs hold for one run, from the stored settings and the command line, and
 * makes the Hebrew calendar that follows them.
 */
#include "cli/calendar_choice.h"

#include "cli/output.h"
#include "platform/texts.h"

namespace orelin::cli {

MinhagSettings TakeCustoms(Arguments& args, const RegistryStore& registry) {
  const bool israel = args.TakeFlag("--israel");
  const bool diaspora = args.TakeFlag("--diaspora");
  if (israel && diaspora) {
    throw UsageError(Filled(TrFormat(args.language(), "%s and %s exclude each other"), "--israel",
                            "--diaspora"));
  }
  MinhagSettings minhag;
  minhag.Load(registry);
  // Set after Load, so that the flag wins over the stored value; nothing is written back.
  if (israel) minhag.isDiaspora = 0;
  if (diaspora) minhag.isDiaspora = 1;
  return minhag;
}

HebrewCalendar CalendarOf(const MinhagSettings& minhag) {
  return HebrewCalendar(ScheduleOfDiasporaFlag(minhag.isDiaspora));
}

}  // namespace orelin::cli
