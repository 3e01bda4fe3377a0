#pragma once
// Course labels ("ETIQUETTECOURS", module 157): short named marks that daily management
// puts on a course for a week ("Absence", "Cours annulé", ...); the marks themselves are
// course-label relations (RelationCoursEtiquette.h). A label has a code of at most 2
// characters and a text of at most 40, unique whatever the case. Nine default labels are
// made with each base; a label is a default one, protected from deletion and change, only
// while its text is exactly the current translation of one of them. Deleting a label
// deletes the relations naming it, then the label, all or nothing.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;

struct TypeEtiquetteCours {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<2> Code;
  TTexteCourt<40> Libelle;
};
static_assert(sizeof(TypeEtiquetteCours) == 52);

inline constexpr std::uint32_t ModuleEtiquetteCours = 157;
inline constexpr std::uint32_t LongueurCodeEtiquetteCours = 2;
inline constexpr std::uint32_t LongueurLibelleEtiquetteCours = 40;
extern const TGenreTable GenreEtiquetteCours;  // "ETIQUETTECOURS"

TNetGenre* TableEtiquetteCours(TNetBase* base);

// The texts of a record, held to their widths whatever the length byte says.
std::string CodeDe(const TypeEtiquetteCours& etiquette);
std::string LibelleDe(const TypeEtiquetteCours& etiquette);
// The translated texts of the nine default labels and of their codes, cut to their widths,
// in table order.
std::vector<std::pair<std::string, std::string>> EtiquettesCoursParDefaut();
// Whether the record's text is exactly (case included) one of the default labels' texts.
bool EstEtiquetteCoursParDefaut(const TypeEtiquetteCours& etiquette);

// Lookups (the table's position kept): the label of exactly that text (0: none; the index
// ignores case, only an exact match answers), existence, ident and number, the texts
// (empty when missing).
std::uint32_t NumeroDeLibelleEtiquetteCours(TNetBase* base, std::string_view libelle);
bool ExisteEtiquetteCours(TNetBase* base, std::uint32_t etiquette);
bool LireEtiquetteCours(TNetBase* base, std::uint32_t etiquette, TypeEtiquetteCours& sortie);
std::uint32_t IdentEtiquetteCours(TNetBase* base, std::uint32_t etiquette);
std::uint32_t NumeroEtiquetteCoursDIdent(TNetBase* base, std::uint32_t ident);
std::string LibelleEtiquetteCours(TNetBase* base, std::uint32_t etiquette);
std::string CodeEtiquetteCours(TNetBase* base, std::uint32_t etiquette);
// Every label's text with its number, in the order of the texts.
std::vector<std::pair<std::string, std::uint32_t>> ListeEtiquettesCours(TNetBase* base);
// Bit 1 when drapeaux asks it (1) and the label is a default one; bit 2 when drapeaux asks it
// (2) and a course-label relation names it.
std::uint32_t EtiquetteCoursProtegee(TNetBase* base, std::uint32_t etiquette, std::uint32_t drapeaux);

// The label table's current label (0: none), its text, and whether it is a default label.
std::uint32_t EtiquetteCoursCourante(TNetBase* base);
std::string LibelleEtiquetteCourante(TNetBase* base);
bool EstEtiquetteParDefautCourante(TNetBase* base);

// Procedures of the windows: the order built, run, its result handed back (an error into
// resultat); true on success. A created label becomes current.
bool CreerEtiquettesCoursParDefaut(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode = 0);
bool CreerEtiquetteCoursSurModele(TNetBase* base, const TypeEtiquetteCours& modele, TResultatParCode** resultat,
                                  std::uint8_t mode = 0);
bool CreerEtiquetteCours(TNetBase* base, std::string_view libelle, TResultatParCode** resultat, std::uint8_t mode = 0);
// On label N: (157, 3, N) when it does not exist.
bool SupprimerEtiquetteCours(TNetBase* base, std::uint32_t etiquette, bool forcer, TResultatParCode** resultat,
                             std::uint8_t mode = 0);
bool ModifierLibelleEtiquetteCours(TNetBase* base, std::uint32_t etiquette, std::string_view libelle,
                                   TResultatParCode** resultat, std::uint8_t mode = 0);
bool ModifierCodeEtiquetteCours(TNetBase* base, std::uint32_t etiquette, std::string_view code,
                                TResultatParCode** resultat, std::uint8_t mode = 0);

void InitialiserEtiquetteCours();

}  // namespace brevanor
