#pragma once
#include <QPainter>
#include "print/sorties/Rejeu.h"
#include "ui/kit/models/Rectangle.h"
