#pragma once
// The counters of the violations by kind of diagnostic: their shape (one byte; seven groups
// of three or of two bytes; a 32-bit set of flags; none), their sums and differences, their
// comparison, and a violation as one line of text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/timetable/Contraintes.h"

namespace brevanor {

// The size in bytes of the kind's counters (0: none).
std::size_t TailleCompteurs(TypeDiagnostic genre);
// Byte by byte over the kind's shape (the set kind: union, or its flags taken out).
void AjouterCompteurs(TypeDiagnostic genre, void* compteurs, const void* montants);
void RetrancherCompteurs(TypeDiagnostic genre, void* compteurs, const void* montants);
// Each of the kind's compared counters of a is at most the same counter of b.
bool CompteursInferieursOuEgaux(TypeDiagnostic genre, const TypeCompteursViolation& a, const TypeCompteursViolation& b);
bool ViolationsEgales(const TypeViolation& a, const TypeViolation& b);
// Both lengths above 0 and each interval starts before the other ends.
bool IntervallesSeChevauchent(std::uint32_t debut1, std::uint32_t longueur1, std::uint32_t debut2,
                              std::uint32_t longueur2);
// "matin", "soir", "joker", "journée", "semaine", "superposition"; "BUG!" for another value.
std::string NomPlage(std::uint8_t genrePlage);
// The caption of a resource kind (0 teacher to 4 room); "???" for another value.
std::string LibelleGenreRessource(std::uint8_t genre);
std::string DiagnosticEnTexte(const TypeViolation& violation);

}  // namespace brevanor
