// The schematic as the tests read it, drawn once, in client pixels.
#pragma once

#include "PictureProbe.h"

namespace probe {

const TClientPicture& Schematic();

} // namespace probe
