#pragma once

#include "winlayer/DisplayCheck.h"

// Openers that connect to the display server as Qt's platform would, with
// the same client library. A display that opens stays connected until
// closeOpenedDisplays, once Qt has connected to it itself.
DisplayOpeners displayServerOpeners();
void closeOpenedDisplays();
