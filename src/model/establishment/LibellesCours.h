#pragma once
// Course labels ("LIBELLECOURS", module 46): what kind of lesson a course is (general lesson,
// tutorial, practical work, or a label the school adds), a label of at most 20 characters
// unique whatever its case. The three default labels (the translations of
// "WinLibelleCoursGeneral", "WinLibelleCoursTDiriges", "WinLibelleCoursTPratiques") come with a
// new base and are protected. There is no empty label: a course without label holds 0.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t LongueurLibelleCours = 20;
struct TypeLibelleCours {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<LongueurLibelleCours> Libelle;
};

inline constexpr std::uint32_t ModuleLibelleCours = 46;
inline constexpr std::uint32_t TailleReseauLibelleCours = 28;
extern const TGenreTable GenreLibelleCours;
void InitialiserLibellesCours();

// The usage bits: 1 a default label, 2 a course has it.
enum : std::uint32_t { UtilisationLibelleCoursParDefaut = 1, UtilisationLibelleCoursParCours = 2 };

TNetGenre* TableLibelleCours(TNetBase* base);
std::uint32_t NombreLibellesCours(TNetBase* base);
bool ExisteLibelleCours(TNetBase* base, std::uint32_t numero);
std::string LibelleDeLibelleCours(TNetBase* base, std::uint32_t numero);
// The table positioned on the label of that text (cut to 20, case ignored); true when found.
bool ChercherLibelleCoursParLibelle(TNetBase* base, std::string_view libelle);
// The 1-based rank, in alphabetical order, of the first label equal to the text or after it;
// the number of labels when none is.
std::uint32_t RangAlphabetiqueLibelleCours(TNetBase* base, std::string_view texte);
bool EstLibelleCoursParDefaut(TNetBase* base, std::uint32_t numero);
// The usage bits asked of label N, kept as the base's last state of the kind.
std::uint32_t UtilisationLibelleCours(TNetBase* base, std::uint32_t numero, std::uint32_t demandes);

// The procedures (true on success, the error in resultat).
bool CreerLibellesCoursParDefaut(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode = 0);
bool CreerLibelleCours(TNetBase* base, std::string_view libelle, TResultatParCode** resultat, std::uint8_t mode = 0);
// The courses of the label lose it through the timetable facade (run in the order's mode),
// then the label goes.
bool SupprimerLibelleCours(TNetBase* base, std::uint32_t numero, bool forcer, TResultatParCode** resultat,
                           std::uint8_t mode = 0);
bool ModifierLibelleLibelleCours(TNetBase* base, std::uint32_t numero, std::string_view libelle,
                                 TResultatParCode** resultat, std::uint8_t mode = 0);

}  // namespace brevanor
