#pragma once
#include "core/objets/Objet.h"
