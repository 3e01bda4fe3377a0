/*
 * Holds an empty type and includes nothing, which ends the chain from Consultation.h through
 * FicheListe.h.
 */
#pragma once
struct Peintre {};
