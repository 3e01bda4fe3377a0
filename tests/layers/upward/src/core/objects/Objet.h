#pragma once
#include "core/services/Registre.h"
