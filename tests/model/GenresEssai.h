#pragma once
// Small kinds declared on the generic pattern for the tests: the relations, partitions,
// alternations (a number each), the subjects (a label of 20 characters, indexed by the
// locale comparison) and the weightings (a real) that precision entries refer to; and a
// product base that declares every registered kind.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/ReglagesTemporaires.h"
#include "model/FauxEmploiDuTemps.h"
#include "model/orders/Genres.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Matieres.h"
#include "model/reference/year/Alternances.h"
#include "netbase/ContexteApplication.h"
#include "netbase/DeclarationsTables.h"

namespace brevanor::test {

struct TypeNombreEssai {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t Valeur = 0;
};
// A label of 20 characters indexed by the locale comparison, with a protected default record.
struct TypeLibelleEssai {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<20> Libelle;
};
// The subjects are the system's own kind.
using TypeMatiereEssai = TypeMatiere;
// A weighting of the system's own kind: the coefficient as its numerator over 1.
struct TypePonderationEssai {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  double Coefficient = 1;
  double Denominateur = 1;
  std::uint8_t DepuisSTSWEB = 0;
  std::uint8_t Reserve[3] = {};
  std::uint32_t ValeurAncienne = 0;
  double Valeur = 0;
};

// A link to a partition and an alternation, with a number and a name of 12 characters:
// verifier rows on both references (the partition's corrected by its field order to none,
// the alternation's deleted when not cured), a dump, an older layout below 13.0 (20 bytes,
// no number, a name of 7) and the merge by record.
struct TypeLienEssai {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t Partition = 0;
  std::uint32_t Alternance = 0;
  std::uint32_t Valeur = 0;
  TTexteCourt<12> Nom;
};
extern const TGenreTable GenreLienEssai;  // "LIENESSAI"

// The relations the precision entries refer to are the system's own kind.
extern const TGenreTable& GenreRelationEssai;    // "RELATIONCOURSRESSOURCE"
extern const TGenreTable GenrePartitionEssai;    // "PARTITIONESSAI": a number
// "LIBELLEESSAI" (module 904), index 3 on the label, a default record "MatiereEssai/AUCUNE" and
// orders "TOrdreCreerMatieresEssaiParDefaut", "TOrdreCreerMatiereEssaiSurModele",
// "TOrdreSupprimerMatiereEssai", "TOrdreSupprimerToutesLesMatieresEssai",
// "TOrdreModifierLibelleMatiereEssai" (and its array form).
extern const TGenreTable GenreLibelleEssai;
// The subjects are the system's own kind ("MATIERE").
extern const TGenreTable& GenreMatiereEssai;
// The alternations are the system's own kind; AjouterNombre gives each a code of its own and
// the value as its numerator.
extern const TGenreTable& GenreAlternanceEssai;  // "ALTERNANCE"
extern const TGenreTable& GenrePonderationEssai;  // "PONDERATION", the system's own kind
extern const TGenreTable GenreNonFusionneEssai;   // "NONFUSIONNEESSAI": a number, merged by no rule

// The messages of a result and of its sub-results.
std::string TexteResultat(TResultat* r);

// An alternation record of that code (every week, numerator 1), for tables of other bases.
TypeAlternance AlternanceEssai(const std::string& code);

// Registers the test kinds once.
void EnregistrerGenresEssai();

// A main product base (number 0, current) over a file of the test's folder, with a table of
// every registered kind.
class BaseGenresEssai : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::string Chemin() const { return (reglages.Dossier() / "genres.ZOK").string(); }
  // Saves the base, frees it and reads it again from its file.
  void Rouvrir();
  // Frees the base and reads it again from its file as it is; the read's result.
  TResultat* Relire();
  TNetGenre* Table(const TGenreTable& genre) const { return TableDuGenre(base, genre.Nom); }
  // Creates a record from the memory record given; its number.
  std::uint32_t Ajouter(const TGenreTable& genre, const void* article);
  std::uint32_t AjouterNombre(const TGenreTable& genre, std::uint32_t valeur);
  // A subject of that label (empty code); a record of the label kind.
  std::uint32_t AjouterMatiere(const std::string& libelle);
  std::uint32_t AjouterLibelle(const std::string& libelle);

  TReglagesTemporaires reglages;
  TContexteApplication contexte;
  // The kinds whose tables the base declares (nil: every registered kind), set before SetUp.
  const TRegistreGenresTables* registre = nullptr;
  // Alternation 0, the neutral weighting 1, subject 0 as "none" to the orders (the subject
  // kind's own answer stays out while this one is installed).
  TFauxReferencesEdt references;
  TNetBaseZoK* base = nullptr;
};

}  // namespace brevanor::test
