#pragma once
// Every typed field class of the data kernel, for the units that name them.
#include "kernel/ChampObject.h"
#include "kernel/ChampsValeurs.h"
