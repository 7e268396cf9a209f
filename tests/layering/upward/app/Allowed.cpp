// The window may use the model: the layer check must let this include pass.
#include "sim/SimState.h"
