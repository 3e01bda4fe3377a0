#pragma once
#include "kernel/Table.h"
#include "ui/kit/models/Couleurs.h"
