#pragma once

#include "winlayer/DisplayCheck.h"

// Openers that connect to the display server as Qt's platform would, with
// the same client library, and disconnect at once.
DisplayOpeners displayServerOpeners();
