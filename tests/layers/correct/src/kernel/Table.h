#pragma once
#include "core/objets/Objet.h"
#include "kernel/Autre.h"
