#pragma once
// The family choice dialog without a widget: one column per family of the kind of the list
// (in name order), one row per sub-family rank; for every family the byte of each sub-family
// rank says whether every selected resource is to have it (2, green tick), only some of them
// have it (1, grey tick) or none (0). A click clears a tick or ticks a sub-family alone in its
// family; validation removes the relations whose sub-family was cleared and puts every
// selected resource into every green sub-family, in one base transaction: the first refusal
// is shown and the whole change is rolled back. Also the family column's editor decisions,
// the dialog's caption, size and place.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brevanor {

class TNetBase;

// The key of the kind's text in the "no family" message ("FicChoixFamilleClassesP"...); empty
// for the courses and any other kind.
const char* CleGenreSansFamille(std::uint8_t genreFamille);

// The caption: one resource, the kind's key, a blank and its label; several, the kind's plural
// key; nothing for another genre or no resource.
std::optional<std::string> TitreChoixFamille(std::uint8_t genreAffichage, std::size_t nombre, const std::string& libelle);

// The family column's editor before the dialog: nothing on the creation row; without a family
// of the kind, the message to show (the kind's text after it) and the entry stops; for the
// courses nothing at all; otherwise the dialog opens and the entry continues (past the dialog)
// only when the row's resource had no sub-family in the shown family.
struct TDebutEditionFamille {
  bool OuvrirDialogue = false;
  std::string Message;       // empty: none
  bool Continuer = false;    // the continue flag before the dialog
};
TDebutEditionFamille DebuterEditionFamille(bool ligneCreation, std::uint8_t genreAffichage, std::size_t nombreFamilles,
                                           bool relationDansFamilleAffichee);
// After the dialog: whether the entry goes on downwards (no re-sort yet); otherwise the list is
// sorted again.
bool ContinuerApresChoixFamille(bool continuer, bool valide, bool derniereLigne);

// The dialog's size and place.
struct TGeometrieChoixFamille {
  int ColonnesVisibles = 0, LignesVisibles = 0;
  int ColonneGauche = 0;      // the first column shown (0-based)
  int LargeurListe = 0, HauteurListe = 0;
};
// F families, R the largest sub-family count, W and H the column width and the row height,
// the list's needed width and height, the 0-based rank of the shown family.
TGeometrieChoixFamille GeometrieChoixFamille(int familles, int sousFamilles, int largeurColonne, int hauteurLigne,
                                             int lignesFixes, int largeurNecessaire, int hauteurNecessaire,
                                             int rangFamilleAffichee);
// The dialog's left: right of the opening cell when it fits in the main window's width, else
// left of it when that stays positive, else centred, else 0; its top: centred in the main
// window's height, else 0.
int GaucheChoixFamille(int gaucheCellule, int droiteCellule, int largeurPrincipale, int largeur);
int HautChoixFamille(int hauteurPrincipale, int hauteur);

class TModeleChoixFamille {
 public:
  // The resources are the family-relation elements of the selected resources, in selection
  // order; the shown family is a family number (0: none).
  TModeleChoixFamille(TNetBase* base, std::uint8_t genreAffichage, std::vector<std::uint32_t> ressources,
                      std::uint32_t familleAffichee);

  TNetBase* const Base;
  const std::uint8_t GenreAffichage, GenreFamille;
  const std::vector<std::uint32_t> Ressources;
  const std::uint32_t FamilleAffichee;

  // The families by rank and their sub-families by rank.
  std::vector<std::uint32_t> Familles;
  std::vector<std::vector<std::uint32_t>> SousFamilles;
  std::vector<std::vector<std::string>> NomsSousFamilles;
  int NombreFamilles() const { return static_cast<int>(Familles.size()); }
  int NombreMaxSousFamilles() const { return MaxSousFamilles; }
  // F rows of R bytes; empty when F or R is 0.
  std::vector<std::vector<std::uint8_t>> Matrice;

  // The families, sub-families and the matrix read again from the base.
  void Construire();
  // The byte of a family (0-based) and a sub-family rank (0-based); 0 outside.
  std::uint8_t Coche(int famille, int sousFamille) const;
  // The sub-family's name at that place; empty below a family's last sub-family.
  std::string TexteCellule(int famille, int sousFamille) const;
  std::string TitreColonne(int famille) const;
  // The 0-based rank of the shown family (-1 when it is not one of the kind's).
  int RangFamilleAffichee() const;
  // A click on a data cell: a tick goes; an empty cell of an existing sub-family ticks it green
  // alone in its family; true when something changed.
  bool Cliquer(int famille, int sousFamille);

  // Validation: with several resources the question "FicChoixFamilleConfirmerModifFamille"
  // first (No: nothing written, true); then the removals and the associations in one base
  // transaction. False when an order was refused: its text was shown and nothing stays.
  bool Valider();

 private:
  int MaxSousFamilles = 0;
};

}  // namespace brevanor
