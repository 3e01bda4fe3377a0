#pragma once
#include "model/reference/Matieres.h"
