#pragma once
#include <QPainter>
#include "ui/resources/models/Colonnes.h"
