#pragma once

#include <QPrinter>

#include "views/print_job.h"

namespace orelin {

// Paints the job on the printer the user chose in a print dialog. When that printer writes a
// file (Print to PDF) over something that is no regular file, such as a device or a FIFO, the
// user is told so and nothing is painted; false then, as when the painting fails.
bool PaintOnPrinter(const PrintJob& job, QPrinter& printer);

}  // namespace orelin
