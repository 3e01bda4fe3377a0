#pragma once
#include <QPoint>
#include "ui/kit/Kit.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/resources/Peintre.h"
