#pragma once
#include <QPainter>
#include "print/framework/Rapport.h"
