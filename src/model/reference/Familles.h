#pragma once
// Families: the user's own classification of subjects, teachers, classes and pupils. A
// family ("FAMILLE", module 34) has a genre and a name unique in its genre; it is divided into
// sub-families ("SOUSFAMILLE", module 147; names unique in their family); a family relation
// ("RELATIONFAMILLE", module 96) puts one element of the family's genre into one sub-family,
// at most one per family. Deleting a family or a sub-family deletes what hangs on it first,
// all or nothing. Lookups and walks take the base and read in index order with the tables'
// positions kept unless said.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;

struct TypeFamille {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<30> Nom;
  std::uint8_t GenreFamille = 0;  // GenresFamilles: 1 subject, 2 teacher, 4 class, 7 pupil are valid
};
static_assert(sizeof(TypeFamille) == 40);

struct TypeSousFamille {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<30> Nom;
  std::uint8_t Libre = 0;
  std::uint32_t Famille = 0;
};
static_assert(sizeof(TypeSousFamille) == 44);

struct TypeRelationFamille {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t Element = 0;  // in the table of the family's genre
  std::uint32_t Famille = 0;
  std::uint32_t SousFamille = 0;
};
static_assert(sizeof(TypeRelationFamille) == 20);

inline constexpr std::uint32_t ModuleFamille = 34;
inline constexpr std::uint32_t ModuleSousFamille = 147;
inline constexpr std::uint32_t ModuleRelationFamille = 96;
inline constexpr std::uint32_t LongueurNomFamille = 30;
extern const TGenreTable GenreFamille;         // "FAMILLE"
extern const TGenreTable GenreSousFamille;     // "SOUSFAMILLE"
extern const TGenreTable GenreRelationFamille; // "RELATIONFAMILLE"

TNetGenre* TableFamille(TNetBase* base);
TNetGenre* TableSousFamille(TNetBase* base);
TNetGenre* TableRelationFamille(TNetBase* base);

// Whether the genre may have families (1, 2, 4, 7).
bool GenreFamilleValide(std::uint8_t genre);

// Families.
// Positions the family table on (genre, name; the name cut to 30 characters); true when found.
bool ChercherFamille(TNetBase* base, std::uint8_t genre, const std::string& nom);
bool ExisteFamille(TNetBase* base, std::uint32_t famille);
// The family's genre; 0 when it is missing.
std::uint8_t GenreDeFamille(TNetBase* base, std::uint32_t famille);
std::string NomFamille(TNetBase* base, std::uint32_t famille);
// Positions on the N-th family of the genre in (genre, name) order (N of 0 or 1: the
// first); false with genre 0 or past the last one. The position is not given back.
bool PositionnerFamille(TNetBase* base, std::uint32_t n, std::uint8_t genre);
// The families of the genre in (genre, name) order.
std::vector<std::uint32_t> FamillesDeGenre(TNetBase* base, std::uint8_t genre);
// The 0-based rank of the family among those of its genre; 0 for 0 or a missing one.
std::uint32_t RangFamille(TNetBase* base, std::uint32_t famille);

// Sub-families.
bool ChercherSousFamille(TNetBase* base, std::uint32_t famille, const std::string& nom);
// The sub-family's family; 0 when it is missing.
std::uint32_t FamilleDeSousFamille(TNetBase* base, std::uint32_t sousFamille);
// The sub-families of the family in name order.
std::vector<std::uint32_t> SousFamillesDeFamille(TNetBase* base, std::uint32_t famille);
// The 1-based rank of the sub-family in its family; 0 when it is missing.
std::uint32_t RangSousFamille(TNetBase* base, std::uint32_t sousFamille);

// Family relations.
// The relation of (family, element); 0 when none.
std::uint32_t ChercherRelationFamille(TNetBase* base, std::uint32_t famille, std::uint32_t element);
// The relations of the family (in element order), of the sub-family, and of an element in
// the families of a genre (a number shared by elements of other genres is not theirs).
std::vector<std::uint32_t> RelationsDeFamille(TNetBase* base, std::uint32_t famille);
std::vector<std::uint32_t> RelationsDeSousFamille(TNetBase* base, std::uint32_t sousFamille);
std::vector<std::uint32_t> RelationsFamilleDElement(TNetBase* base, std::uint8_t genre, std::uint32_t element);
// The families of the genre in which the element is put, in relation order; a visit answering
// true stops the walk.
void ParcourirFamillesDElement(TNetBase* base, std::uint8_t genre, std::uint32_t element,
                               const std::function<bool(std::uint32_t famille, std::uint32_t sousFamille)>& visite);
bool LireRelationFamille(TNetBase* base, std::uint32_t relation, TypeRelationFamille& r);

// The procedures the windows call: each builds one order, runs it, hands an error into
// resultat and answers whether it succeeded; a created or changed record becomes current.
bool CreerFamille(TNetBase* base, const std::string& nom, std::uint8_t genre, TResultatParCode** resultat,
                  std::uint8_t mode = 0);
bool CreerFamilleSurModele(TNetBase* base, const TypeFamille& modele, TResultatParCode** resultat, std::uint8_t mode = 0);
bool ModifierNomFamille(TNetBase* base, std::uint32_t famille, const std::string& nom, TResultatParCode** resultat,
                        std::uint8_t mode = 0);
bool SupprimerFamille(TNetBase* base, std::uint32_t famille, TResultatParCode** resultat, std::uint8_t mode = 0);
bool CreerSousFamille(TNetBase* base, const std::string& nom, std::uint32_t famille, TResultatParCode** resultat,
                      std::uint8_t mode = 0);
bool ModifierNomSousFamille(TNetBase* base, std::uint32_t sousFamille, const std::string& nom,
                            TResultatParCode** resultat, std::uint8_t mode = 0);
bool SupprimerSousFamille(TNetBase* base, std::uint32_t sousFamille, TResultatParCode** resultat, std::uint8_t mode = 0);
bool CreerRelationFamilleSurModele(TNetBase* base, const TypeRelationFamille& modele, TResultatParCode** resultat,
                                   std::uint8_t mode = 0);
// Puts the element into the sub-family: the element's relation in that family moves (its
// ident kept), or a new one is made.
bool AssocierSousFamilleAElement(TNetBase* base, std::uint32_t sousFamille, std::uint32_t element,
                                 TResultatParCode** resultat, std::uint8_t mode = 0);
bool SupprimerRelationFamille(TNetBase* base, std::uint32_t relation, TResultatParCode** resultat,
                              std::uint8_t mode = 0);

// The lookups of the windows on the current records of the family tables (the position of
// each table is kept unless said).
// The state bits of the current family: bit 0 when asked and protected (never), bit 1 when
// asked and an element is put in it, bit 2 when asked and it has sub-families; 0 without a
// current family.
inline constexpr std::uint32_t EtatFamilleProtegee = 1, EtatFamilleUtilisee = 2, EtatFamilleDivisee = 4;
std::uint32_t EtatFamilleCourante(TNetBase* base, std::uint32_t demandes);
// The state with all three bits asked is not empty.
bool FamilleCouranteUtilisee(TNetBase* base);
// For each family of the genre in (genre, name) order, made current, the routine; the list is
// taken before the first call (a routine may delete the family it is given). Stops at the first
// non-zero answer and answers it (0 when every call answered 0). The table's position is given
// back only when garderPosition.
std::int32_t ParcourirFamillesDeGenre(TNetBase* base, std::uint8_t genre,
                                      const std::function<std::int32_t(std::uint32_t famille)>& routine,
                                      bool garderPosition = true);
// The text of the current family's genre ("FamMatiere"...); "" without a current family.
std::string TexteGenreFamilleCourante(TNetBase* base);
// The largest number of sub-families among the families of the genre.
std::uint32_t NombreMaxSousFamilles(TNetBase* base, std::uint8_t genre);
// The state bits of the current sub-family: bit 0 when asked and protected (never), bit 1
// when asked and an element is put in it.
std::uint32_t EtatSousFamilleCourante(TNetBase* base, std::uint32_t demandes);
bool SousFamilleCouranteUtilisee(TNetBase* base);
// The sub-family of the family in which the current subject is put becomes current; false
// when the subject is in none of its sub-families (positions unchanged).
bool SousFamilleDeMatiereCourante(TNetBase* base, std::uint32_t famille);

// Registers the three kinds and their orders.
void InitialiserFamilles();

}  // namespace brevanor
