#pragma once
#include "model/courses/Cours.h"
