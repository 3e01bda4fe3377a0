#pragma once
// The course families: named, saved extractions of courses. A course's families are a byte of
// its record (bit F for family F): families 0 to 6 are the user's (shown as 1 to 7), family 7
// holds the moved courses (the moved marker the placement code sets). Memberships and marks are
// working fields written straight into the course table (no order, no journal).
#include <cstdint>

namespace brevanor {

class TNetBase;
struct TypeCours;

inline constexpr std::uint8_t NombreFamillesNommees = 7;
inline constexpr std::uint8_t FamilleCoursDeplaces = 7;

// The working state of a family command: the family, the all-courses flag of the whole
// extraction, and whether the add-or-remove command removes.
struct TEtatFamilles {
  std::uint8_t Famille = 0;
  bool TousLesCours = false;
  bool Enlever = false;
};

// Whether family F is among the course's families (never for F above 7).
bool EstDansFamille(const TypeCours& cours, std::uint8_t famille);
// True with the all-courses flag, else when the course is in the state's family.
bool CoursDeLaFamille(const TEtatFamilles& etat, const TypeCours& cours);

// Every course of the base, in table order: an extracted course joins family F, any other
// leaves it; then the first course of the index by status, in-domain flag and mark becomes
// current. Nothing for a family above 6.
void EnregistrerFamilleCours(TNetBase* base, std::uint8_t famille);

// The walks of the choose, add and remove commands over the normal teaching courses that are
// not child courses, in table order. Choisir: each course's mark becomes CoursDeLaFamille.
// Ajouter / Enlever: only the family's courses are touched, marked (add) or unmarked (remove).
enum class TActionFamille : std::uint8_t { Choisir, Ajouter, Enlever };
void ExtraireFamilleCours(TNetBase* base, const TEtatFamilles& etat, TActionFamille action, bool filsAffiches);

// Makes the course current again when it is a normal teaching course in the domain and
// extracted; otherwise the first course of the index by status, in-domain flag and mark. The
// course made current (0 when the table is empty).
std::uint32_t RendreCoursCourantOuPremierExtrait(TNetBase* base, std::uint32_t cours);

}  // namespace brevanor
