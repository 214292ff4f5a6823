#pragma once

// The window names its templates, controls, commands, strings and pictures by the numbers of
// the one table it shares with the screen models.
#include "views/control_ids.h"
