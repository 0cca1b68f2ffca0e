// Compiled with the plan layer's headers only: the session lies above the plan, so this
// include must not be found.
#include "core/app/Session.h"
