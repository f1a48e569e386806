// Handlers of topics that are not built yet. Each does nothing for now; whoever
// builds a topic moves its handlers out into a UnitMain_<topic>.cpp.
#include "UnitMain.h"

