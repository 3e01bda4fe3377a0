#pragma once
// The MEF lists' contents: the one table the forecast windows and the service preparation
// share, holding the base's MEF sorted on the MEF sort column. Declared on the resource lists'
// contents record; the six MEF columns are a constant descriptor table.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/resources/models/ContenuListe.h"
#include "ui/resources/models/DescriptionsColonnes.h"

namespace brevanor {

class TNetBase;
class TResultatParCode;

// The MEF columns, by number, and their identifiers in the column catalogue.
inline constexpr std::uint8_t ColMEFAucune = 0, ColMEFLibelle = 1, ColMEFCode1 = 2, ColMEFEffectif = 3,
                              ColMEFNiveau = 4, ColMEFEffectifParClasse = 5, ColMEFCode2 = 6;
inline constexpr std::size_t NombreColonnesMEF = 7;
extern const std::array<const char*, NombreColonnesMEF> IdentifiantsColonnesMEF;
// The column of an identifier ("ColEffectifMEF": 3); 0 when none.
std::uint8_t NumeroColonneMEF(std::string_view identifiant);

// The levels table of the forecast records: the position of a level in its third index (the
// order of the MEF levels), 0 for none or a missing level. Given by the forecast kinds; until
// they are there, the default reads the base's "NIVEAU" table when it has one.
class ITableNiveaux {
 public:
  virtual ~ITableNiveaux() = default;
  virtual std::uint32_t PositionNiveau(std::uint32_t niveau) = 0;
};
class TTableNiveauxBase : public ITableNiveaux {
 public:
  explicit TTableNiveauxBase(TNetBase* base) : Base(base) {}
  std::uint32_t PositionNiveau(std::uint32_t niveau) override;

 private:
  TNetBase* Base;
};

// A MEF as the list reads it from its record: its long label, two codes, two headcounts,
// level and number, and its manual-creation mark (0: it came from the GEP import).
struct TypeLigneListeMEF {
  std::int32_t ValeurTri = 0;
  std::string Libelle, Code1, Code2;
  std::uint32_t Effectif = 0, EffectifParClasse = 0, Niveau = 0, Numero = 0;
  std::uint8_t CreationManuelle = 0;
};
// The row the columns read: the MEF's values, with its level's position and text.
struct TLigneColonnesMEF {
  TypeLigneListeMEF Ligne;
  std::uint32_t PositionNiveau = 0;
  std::string TexteNiveau;
};
using TDescriptionColonneMEF = TDescriptionColonne<TLigneColonnesMEF>;
// The texts sort in their order (never empty); a headcount or a level of 0 sorts last.
extern const std::array<TDescriptionColonneMEF, NombreColonnesMEF> DescriptionsColonnesMEF;

// MEF N read from the base; a cleared row when it is missing.
TypeLigneListeMEF LireLigneListeMEF(TNetBase* base, std::uint32_t mef);

// The MEF of a base as a list kind: every MEF in the order of the MEF table's third index
// (codes); none is special, none is marked, there is no selection.
class TGenreListeMEF : public IGenreContenuListe {
 public:
  TGenreListeMEF(TNetBase* base, ITableNiveaux* niveaux) : Base(base), Niveaux(niveaux), NiveauxBase(base) {}
  void PourChaqueSelectionne(const TVisite&) override {}
  void PourChaqueMarque(const TVisite&) override {}
  void PourChaqueParNom(const TVisite& visite) override;
  bool Existe(std::uint32_t mef) override;
  bool EstExtrait(std::uint32_t) override { return false; }
  bool EstSpeciale(std::uint32_t) override { return false; }
  std::uint32_t RangNom(std::uint32_t mef) override;
  bool Positionner(std::uint32_t mef) override;
  void Verrouiller() override;
  void Deverrouiller() override;
  // The sort value of the current MEF on a column number (ValeurTriMEF): 0 for the texts,
  // which order the rows; the headcounts and the level's position, 0 becoming 2147483647.
  std::int32_t ValeurTri(std::uint8_t colonne) override;
  std::string TexteTri(std::uint8_t colonne) override;

  TLigneColonnesMEF LigneColonnes(std::uint32_t mef);
  TNetBase* GetBase() const { return Base; }

 private:
  TNetBase* Base;
  ITableNiveaux* Niveaux;  // not owned; nil: the base's table
  TTableNiveauxBase NiveauxBase;
};

// The shared table: the kind, its contents and the MEF sort column (the label when made).
struct TListeMEF {
  TListeMEF(TNetBase* base, ITableNiveaux* niveaux) : Genre(base, niveaux) {}
  TListeMEF(const TListeMEF&) = delete;
  TListeMEF& operator=(const TListeMEF&) = delete;
  TGenreListeMEF Genre;
  TContenuListe Contenu{Genre};
  std::uint8_t CritereTri = ColMEFLibelle;
};
// The shared table; nil when none was made.
TListeMEF* TableListeMEF();
// Frees the table when it exists and makes it empty over the base (the levels not owned).
void CreerTableListeMEF(TNetBase* base, ITableNiveaux* niveaux = nullptr);
void LibererTableListeMEF();
// A row for the base's current MEF, with its sort values on the sort column; a MEF already
// listed keeps its one row. True when the MEF's row is there (it becomes the table's current
// row); false without a table or a current MEF.
bool AjouterMEFCourantALaListe();
// Every MEF of the base in the table (made when there is none), sorted on the sort column.
void RemplirListeMEF();

// Creates a MEF made by hand from a row's first code, label and second code (no short label);
// true when the created MEF exists. The refusal goes to the result place when given.
bool CreerMEFDeLigne(TNetBase* base, const TypeLigneListeMEF& ligne, TResultatParCode** resultat = nullptr);

}  // namespace brevanor
