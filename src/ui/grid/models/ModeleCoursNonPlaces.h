#pragma once
// The courses-not-placed window without its form: the list of a resource's failed and
// not-placed courses within the active period, its columns and their widths, the buttons'
// states, the manual placement of a listed course and "Tout placer", which runs the automatic
// placement driver on the listed courses (they become the extraction for the run; the marks
// of before come back on every way out) with the window as the driver's follow-up. The same
// model serves the modal dialog and the content embedded in a list form's tab.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/models/OutilsModelesCalcul.h"
#include "ui/grid/models/ProgressionOutilsPlacement.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;
class ISourceCours;
class ISourceColonnesCours;
class ILanceurCalcul;

// The courses a resource lists: the resource and its linked resources are walked (a class's
// parts unless the class list shows its parts as rows of their own); for each, its normal
// courses on the active period's weeks of its calendar; a course is kept when it is not a
// child, not out of the active period, and failed (state 0) or not placed (4). Ascending,
// each once.
std::vector<std::uint32_t> CoursNonPlacesDeRessource(TContexteApplication& contexte, std::int32_t numeroBase,
                                                     ISourceCours& source, std::uint8_t genre,
                                                     std::uint32_t ressource, bool classesAvecParties);

// What the window asks of the program and of its base besides the common services.
class IApplicationCoursNonPlaces : public IApplicationCalcul {
 public:
  // The listed courses of the resource (CoursNonPlacesDeRessource over the base).
  virtual std::vector<std::uint32_t> CoursNonPlaces(std::uint8_t genre, std::uint32_t ressource) = 0;
  // The resource's label in format 6.
  virtual std::string LibelleRessource(std::uint8_t genre, std::uint32_t ressource) = 0;
  virtual std::uint8_t EtatCours(std::uint32_t cours) = 0;
  // The course stands at the not-placed place.
  virtual bool CoursSansPlace(std::uint32_t cours) = 0;
  // The extraction marks of the courses (the extracted courses, ascending).
  virtual std::vector<std::uint32_t> CoursExtraits() = 0;
  virtual void MarquerExtraction(std::uint32_t cours, bool extrait) = 0;
  // The base has calendars.
  virtual bool AvecCalendriers() = 0;
  // The calculation window's preference of stopping at the first failure.
  virtual bool ArretPremierEchec() = 0;
  // The courses that are not child courses.
  virtual std::uint32_t NombreCoursHorsFils() = 0;
  // The zoomed grid window is open; the work group and tab are the current ones.
  virtual bool GrilleZoomOuverte() = 0;
  virtual bool EstOngletCourant(const char* groupe, const char* onglet) = 0;
  // The course list sorted again on its two criteria after a run (the state criterion asks
  // its sort step).
  virtual void TrierListeCoursApresCalcul() = 0;
  // The placed courses shown after a run (Remplir is asked back by the answer: true when the
  // list is to be refilled); restent: some listed course still has no place.
  virtual bool MontrerCoursPlaces(const std::vector<std::uint32_t>& cours, bool restent, bool integree) = 0;
  // The manual placement of the course (0: none selected, the sheet emptied and the cards
  // hidden).
  virtual void PlacementManuel(std::uint32_t cours) = 0;
  // "Fermer": the course list display gets back the selection it had before the runs.
  virtual void RestaurerSelectionListeCours() = 0;
  // Embedded: the first course of the global course sheet (0: none); the resource selected in
  // the list displays (false: none).
  virtual std::uint32_t PremierCoursFiche() = 0;
  virtual bool RessourceSelectionneeListe(std::uint8_t& genre, std::uint32_t& ressource) = 0;
  // The class list shows class parts as rows of their own.
  virtual bool ClassesAvecParties() = 0;
  // A grid of the zoomed grid window lies under that point of the screen.
  virtual bool GrilleZoomSous(int xEcran, int yEcran) = 0;
};

// The window's readings and writes of the base, for the program's answers and the tests'.
class TCoursNonPlacesSurBase {
 public:
  // The source is the engine's over the base (the grids'); not owned.
  TCoursNonPlacesSurBase(TContexteApplication& contexte, std::int32_t numeroBase, ISourceCours* source)
      : Contexte(contexte), Numero(numeroBase), Source(source) {}
  std::vector<std::uint32_t> CoursNonPlaces(std::uint8_t genre, std::uint32_t ressource, bool classesAvecParties);
  std::string LibelleRessource(std::uint8_t genre, std::uint32_t ressource);
  std::uint8_t EtatCours(std::uint32_t cours);
  bool CoursSansPlace(std::uint32_t cours);
  // The extracted courses that are not child courses (a child's mark is its father's).
  std::vector<std::uint32_t> CoursExtraits();
  // The course's extraction mark, a father's passing to its children as the marks' rules say.
  void MarquerExtraction(std::uint32_t cours, bool extrait);
  // The course list shows the child courses (a father's mark then sets its children's).
  bool FilsAffiches = true;
  bool AvecCalendriers();
  std::uint32_t NombreCoursHorsFils();

 private:
  TNetBase* Base();
  TContexteApplication& Contexte;
  std::int32_t Numero;
  ISourceCours* Source;
};

// A column of the list: its identifier, width, hint key and header text.
struct TColonneCoursNonPlaces {
  std::string Identifiant;
  int Largeur = 0;
  std::string Aide;
  std::string Titre;
  bool Gras = false;  // the four first columns' headers
};

// A row: its course, the texts of the visible columns, its colour by state.
struct TLigneCoursNonPlaces {
  std::uint32_t Cours = 0;
  std::vector<std::string> Textes;
  std::uint32_t Couleur = 0;  // TColor
};

inline constexpr int HauteurLigneCoursNonPlaces = 19;
inline constexpr int HauteurCommandeCoursNonPlaces = 61;
inline constexpr int HauteurTitreCoursNonPlaces = 22;
// The list's height in the modal dialog for that many rows: 10 rows at most, 4 at least, with
// the header row and 10 pixels.
int HauteurListeCoursNonPlaces(std::size_t lignes);
// The widths of the visible columns for a client width: the fixed columns keep theirs (148
// pixels with the periods column, 88 without), the resource columns share what remains after
// the scroll bar, the last one taking the remainder.
std::vector<int> LargeursColonnesCoursNonPlaces(const std::vector<TColonneCoursNonPlaces>& colonnes, int largeurClient,
                                                int largeurAscenseur);

class TModeleCoursNonPlaces : public TProgressionOutilPlacement {
  BV_CLASSE(TModeleCoursNonPlaces)

 public:
  // Both are not owned and outlive the model; the texts source may be nil (empty cells).
  TModeleCoursNonPlaces(TContexteApplication& contexte, IApplicationCoursNonPlaces& application,
                        ILanceurCalcul& lanceur, ISourceColonnesCours* textes);

  // Events of the form and of its owners.
  void Creer();
  void DefinirRessource(std::uint8_t genre, std::uint32_t ressource);
  void Remplir();
  // The list forms' embedding: into a tab, out of it, the refresh of the embedded content
  // (or of the columns only), the secondary title.
  void Integrer();
  void Liberer();
  void Actualiser();
  void AfficherTitreMultiSelection(bool afficher);
  void CliquerToutPlacer();
  void CliquerArreter();
  void CliquerFermer();
  void CliquerManuel();
  // The rows selected (ascending).
  void SelectionnerLignes(const std::vector<int>& lignes);
  // The list's delete event, a row dragged out and released: over a grid of the zoomed window
  // (outside this window) the manual placement of its course; anywhere else, or from the
  // keyboard, nothing: no course leaves the base from this list.
  void DeposerLigne(bool surGrilleZoom);
  // The list's edit options: deletion (the drag out) but when embedded; modification (the
  // manual placement of a double-clicked row) in the modal dialog only.
  bool SuppressionListe() const { return !Integree; }
  bool ModificationListe() const { return Modale && !Integree; }
  bool PeutFermer() const { return !EnCalcul; }

  // The state the form shows.
  std::uint8_t Genre = 0;
  std::uint32_t Ressource = 0;  // 0: none
  bool Modale = false;
  bool Integree = false;
  bool EnCalcul = false;
  std::vector<std::uint32_t> CoursNonPlaces;
  std::vector<std::uint32_t> CoursMarques;
  std::string Titre;
  bool TitreMultiSelectionVisible = false;
  std::string TexteTitreMultiSelection;
  std::vector<TColonneCoursNonPlaces> Colonnes;
  std::vector<TLigneCoursNonPlaces> Lignes;
  std::vector<int> LignesSelectionnees;
  TLibellesModele Libelles;
  bool BoutonFermerActif = true, BoutonArreterActif = false, BoutonCalculerActif = false, BoutonManuelActif = false;
  bool BoutonFermerVisible = true, BoutonManuelVisible = true;
  std::int32_t Jauge = 0;  // percent
  // The dialog's modal result: 1 OK ("Tout placer"), 2 Cancel; 0 while it runs.
  int ResultatModal = 0;
  bool Fermee = false;
  // Embedded: called after each refill.
  std::function<void()> SurRemplissage;

 protected:
  void SuivreAvancement() override;

 private:
  void FaireColonnes();
  void FaireLignes();
  bool ColonneAffichee(char identifiant);

  IApplicationCoursNonPlaces& Application;
  ILanceurCalcul& Lanceur;
  ISourceColonnesCours* Textes;
  // Remplir runs: a refill or a refresh asked meanwhile (by the displays it refreshes) is
  // the one under way.
  bool EnRemplissage = false;
};

}  // namespace brevanor
