// The plant and farm-animal catalogues together, for the callers that ask of
// both (the save migrations, the shelves, the room).
#pragma once
#include "core/livestock.h"
#include "core/plants.h"
