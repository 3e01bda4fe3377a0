#pragma once
#include <QPainter>
#include "print/outputs/Rejeu.h"
#include "ui/kit/models/Rectangle.h"
