#include "app/composition/Composition.h"
