/*
 * Gives a constant false answer; inline lets several sources include it without clashing
 * definitions.
 */
#pragma once
#include "ui/lists/FicheListe.h"
#include "ui/resources/Peintre.h"
inline bool EnConsultation() { return false; }
