/*
 * Includes Peintre.h alone, so Consultation.h can include both without a cycle.
 */
#pragma once
#include "ui/resources/Peintre.h"
struct FicheListe {};
