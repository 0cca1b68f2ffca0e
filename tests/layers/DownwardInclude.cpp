// Compiled with the plan layer's headers only: the table store lies below the plan, so this
// include is found (the check beside it proves nothing without this one).
#include "core/catalogue/TableStore.h"
