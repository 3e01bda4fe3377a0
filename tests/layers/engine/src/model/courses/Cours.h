#pragma once
#include "engine/constraints/Contraintes.h"
