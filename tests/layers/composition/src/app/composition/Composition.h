#pragma once
#include "ui/displays/Affichage.h"
