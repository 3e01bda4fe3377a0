#pragma once
// Grades ("GRADE", module 37): the administrative rank a teacher's information points to.
// Names are unique whatever their case; the three default grades (their translated names)
// are protected. There is no empty grade: the no-grade value is 0.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t LongueurLibelleGrade = 25;
struct TypeGrade {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<LongueurLibelleGrade> Libelle;
};

inline constexpr std::uint32_t ModuleGrade = 37;
inline constexpr std::uint32_t TailleReseauGrade = 32;
extern const TGenreTable GenreGrade;

// The teachers' information records (their kind installs it per base).
struct IInfosProfesseursGrades {
  virtual ~IInfosProfesseursGrades() = default;
  // A teacher's information names the grade.
  virtual bool GradeUtilise(std::uint32_t grade) = 0;
  // Those naming the grade get no grade, with the order's mode (1: nothing written); false
  // when refused.
  virtual bool RetirerGrade(std::uint8_t mode, std::uint32_t grade) = 0;
};
struct TServicesGrades {
  IInfosProfesseursGrades* InfosProfesseurs = nullptr;  // not owned
};
TServicesGrades& ServicesGrades(TContexteApplication& contexte, std::int32_t numeroBase);

TNetGenre* TableGrade(TNetBase* base);
// Position the table; true when found (the name cut to 25 characters, case ignored).
bool ChercherGradeParLibelle(TNetBase* base, std::string_view libelle);
bool ChercherGradeParIdent(TNetBase* base, std::uint32_t ident);
constexpr std::uint32_t NumeroGradeVide() { return 0; }
std::uint32_t IdentGrade(TNetBase* base, std::uint32_t numero);
std::uint32_t NumeroGradeDIdent(TNetBase* base, std::uint32_t ident);
bool ExisteGrade(TNetBase* base, std::uint32_t numero);
std::string LibelleGrade(TNetBase* base, std::uint32_t numero);
std::string LibelleGradeCourant(TNetBase* base);
// The translated names of the three default grades, cut to the field's width.
std::vector<std::string> LibellesGradesParDefaut();
bool EstGradeProtegeCourant(TNetBase* base);
// Bit 0 asked: 1 when the current grade is protected; bit 1 asked: 2 more when a teacher's
// information uses it. Kept as the base's last state.
std::uint32_t EtatGradeCourant(TNetBase* base, std::uint32_t drapeaux);
std::uint32_t DernierEtatGrade(TNetBase* base);
bool GradeCourantNonModifiable(TNetBase* base);
// The names in name order, each with its number.
std::vector<std::pair<std::string, std::uint32_t>> ListeGrades(TNetBase* base);
// Text dump (bits 0-3: number, position, ident, name).
std::string TexteGrade(TNetBase* base, std::uint32_t numero, std::uint32_t champs = ~0u, std::string_view suffixe = {},
                       std::int32_t retrait = 0);
std::string TexteGradeCourant(TNetBase* base, std::uint32_t champs = ~0u, std::string_view suffixe = {},
                              std::int32_t retrait = 0);

// The procedures: one order each, its error into resultat; true on success (a created grade
// becomes current).
bool CreerGradesParDefaut(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode = 0);
bool CreerGrade(TNetBase* base, std::string_view libelle, TResultatParCode** resultat, std::uint8_t mode = 0);
bool SupprimerGrade(TNetBase* base, std::uint32_t numero, bool forcer, TResultatParCode** resultat,
                    std::uint8_t mode = 0);
bool ModifierLibelleGrade(TNetBase* base, std::uint32_t numero, std::string_view libelle, TResultatParCode** resultat,
                          std::uint8_t mode = 0);

// The new number of a source grade in a merge; false when the merge noted none.
bool TraduireGradeFusion(TNetParametresFusion* parametres, std::uint32_t& grade);

void InitialiserGrades();

}  // namespace brevanor
