// A model file that reaches up into the window: the layer check must reject this include.
#include "app/astabilni_obvod.h"
#include "sim/SimState.h"
