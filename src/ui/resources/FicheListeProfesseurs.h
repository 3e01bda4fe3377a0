#pragma once
// The teacher list window: the part of every teacher list window that decides which teachers
// are listed and in which order, on the contents record the teacher lists share
// (ListeProfesseursCourante), and maps the list's rows, selection and counts to teacher
// numbers. It owns its list control, registers the teacher columns a window chooses (painted
// by the teacher column painters, edited through the teacher editing actions), answers the
// list's part of the editing actions' services (selection, sort column, re-sort, new rows,
// refresh; the other services are passed on), gives the next empty cell of a column when an
// entry continues and finds the row of a typed text.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "kernel/TableauIndices.h"
#include "ui/kit/displays/FichesListes.h"
#include "ui/resources/ColonnesFicheListe.h"
#include "ui/resources/ColonnesProfesseursPeintres.h"
#include "ui/resources/EditionProfesseurs.h"
#include "ui/resources/models/ListeProfesseurs.h"

namespace brevanor {

class IContextePeintresListes;
class TContexteFichesCours;

class TCustomFicheListeProfesseurs : public TCustomFicheListe, public IServicesEditionProfesseurs {
 public:
  // The shared state is not owned and must outlive the window. The window answers the running
  // course and resource lists' context's teacher editing services while it lives, when no
  // other window answers them.
  explicit TCustomFicheListeProfesseurs(TListeProfesseursCourante& liste, QWidget* parent = nullptr);
  ~TCustomFicheListeProfesseurs() override;

  TBVSkinListe* Liste() override { return Controle; }
  // The list control over the rectangle.
  void Placer(const TInfosDisposition& disposition, TRect& rectangle) override;

  // ---- Columns
  // Registers the columns in their order: identifier, width, hint, the teacher painters, the
  // header painter of the teacher lists and the editor of each edited column.
  void EnregistrerColonnes(std::span<const TColonneFicheListe> colonnes);
  // What the painters and the columns read besides the teacher record; not owned, nil: none.
  IContextePeintresListes* ContextePeintres = nullptr;
  IPeintresColonnesProfesseurs* ServicesPeintres = nullptr;
  std::uint8_t NumeroListe = 4;  // the teacher list's number in the column catalogue
  // The other subsystems' answers to the editing services (dialogs, displays); nil: "none".
  IServicesEditionProfesseurs* AutresServices = nullptr;
  // Set before the columns are registered: the editor of a column the teacher kind does not
  // edit (the career columns' subsystem), and the header painter in place of the teacher
  // lists' one; unset: none, the teacher lists' own.
  std::function<TRappelEdition(std::int32_t colonne)> EditeurAutreColonne;
  TPeintreCellule PeintreTitre;

  // ---- Contents
  // Fills the shared contents again from the sources on the teachers' sort column.
  void Remplir(std::uint8_t sources);
  // A new sort column for the teacher lists: the keys computed again, the list repainted.
  void ChangerCritereTri(std::uint8_t colonne);
  std::uint32_t NombreLignesProfesseurs() const { return Etat.Contenu.NombreLignes(); }
  // The teacher of a grid row (0 for a fixed row or past the rows); the grid row of a teacher
  // (-1 when it is not listed).
  std::uint32_t ProfesseurDeLigne(int ligne) const;
  int LigneDeProfesseur(std::uint32_t professeur) const;
  // The text of the cell at a grid column and a grid row (the column's identifier read from
  // the list control).
  std::string TexteCellule(int colonne, int ligne);

  // ---- The list-form operations
  // The teachers of the selected rows (only the first without multi-selection), sorted.
  void LireSelection(TypeTableauIndices& numeros) override;
  // The rows of the teachers listed selected, the others cleared; repainted.
  void AppliquerSelection(const TypeTableauIndices& numeros) override;
  // A listed teacher is the pair (teacher, genre 0) shown and held, and becomes the current
  // teacher; false and zeros otherwise (the teacher of the table's current row made current).
  bool RessourceDElement(std::uint32_t element, std::uint32_t& numero, std::uint8_t& genre, std::uint32_t& secondNumero,
                         std::uint8_t& secondGenre) override;
  // The rows of teachers gone taken out, the rows counted again, the list repainted.
  void Actualiser(std::uint8_t option) override;
  // The base's teachers but the two special ones, the rows, the selected rows: only while the
  // current display is a teacher display and the contents have a table (else false, the counts
  // untouched).
  bool Compter(TComptesListe& comptes);
  // The rows' teachers in storage order; every teacher but the two special ones, in name order.
  int ElementsAffiches(TypeTableauIndices& elements) override;
  int TousLesElements(TypeTableauIndices& elements) override;

  // ---- Events of the list control
  // The answer of the next-cell event: the default one on the creation row; else the offset to
  // the first row below whose cell in the column is empty (past the last row when none).
  void ProchaineCelluleVide(const TListCoord& cellule, TypeToucheDeValidation touche, TListCoord& offset);
  // The position of the row found for a typed text (the sort column's text).
  int RechercherTexte(const QString& texte);

  // ---- IServicesEditionProfesseurs: the list's part
  std::vector<std::uint32_t> ProfesseursSelectionnes() override;
  void SelectionnerProfesseurs(const std::vector<std::uint32_t>& professeurs) override;
  std::int32_t CritereTriProfesseurs() override { return Etat.Tri.CritereTri; }
  void MarquerTriProfesseursEnAttente() override { Etat.Tri.TriEnAttente = true; }
  void TrierProfesseurs() override;
  void AjouterLigneNouveauProfesseur(std::uint32_t professeur) override;
  void ActualiserAffichages() override;
  // ---- the other parts, passed on
  std::vector<std::uint32_t> ProfesseursMarques() override;
  bool ChoisirValeurProfesseur(std::int32_t colonne, std::uint32_t professeur, std::uint32_t& valeur) override;
  bool ChoisirJoursDemiPension(const std::vector<std::uint32_t>& professeurs, std::uint8_t& ajoutes,
                               std::uint8_t& retires) override;
  bool OuvrirFenetreProfesseur(std::int32_t colonne, std::uint32_t professeur, const std::string& titre) override;
  bool AffichageIndisponibilitesProfesseurs() override;
  void ActualiserAffichageCourant() override;
  void MettreAJourCiviliteServices(std::uint32_t professeur) override;
  void MettreAJourTitresGrilleZoom() override;
  void Bip() override;
  bool ARelationsRemplacant(std::uint32_t professeur) override;
  bool SupprimerRelationsRemplacant(std::uint32_t professeur, std::string& refus) override;
  bool CreerRelationRemplacant(std::uint32_t professeur, std::uint32_t matiere, std::string& refus) override;

  TListeProfesseursCourante& EtatListe() { return Etat; }
  // The columns' row the painters and the editors read (its teacher is the row's).
  TLigneColonnesProfesseurs& LigneColonnes() { return Ligne; }

 private:
  TRappelEdition EditeurColonne(std::int32_t colonne);
  void EditerTexte(std::int32_t colonne, TZoKCustomList* liste, int c, int r, bool& continuer,
                   TypeToucheDeValidation& touche);
  void EditerDuree(std::int32_t colonne, TZoKCustomList* liste, int c, int r, bool& continuer);
  void EditerHeuresPremierePeriode(TZoKCustomList* liste, int c, int r, bool& continuer, TypeToucheDeValidation& touche);
  void CompterLignes();
  bool AffichageProfesseurs();
  IServicesEditionProfesseurs& Autres();

  TListeProfesseursCourante& Etat;
  TBVSkinListe* Controle;  // owned by the window
  TLigneColonnesProfesseurs Ligne;
  TContexteFichesCours* ContexteInstalle = nullptr;
};

}  // namespace brevanor
