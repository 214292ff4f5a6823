/*
 * Puts a check in front of PaintJob: a printer set to write a file must have that file accepted
 * first, and a refusal is shown to the user instead.
 */
#include "app/printer_output.h"

#include "app/resource_ids.h"
#include "app/resources.h"
#include "app/window_language.h"
#include "platform/notifier.h"
#include "platform/texts.h"
#include "print/page_painter.h"

namespace orelin {

bool PaintOnPrinter(const PrintJob& job, QPrinter& printer) {
  const std::string file = printer.outputFileName().toStdString();
  // The name is empty when the printer writes no file.
  if (!file.empty()) {
    const Language language = AppliedWindowLanguage();
    if (const Outcome<> accepted = PdfFileAccepted(file, language); !accepted) {
      Notify(Filled(TrFormat(language, "%s could not be written: %s"), file, accepted.Reason()),
             ResourceString(res::kStrAppName).toStdString());
      return false;
    }
  }
  return PaintJob(job, printer);
}

}  // namespace orelin
