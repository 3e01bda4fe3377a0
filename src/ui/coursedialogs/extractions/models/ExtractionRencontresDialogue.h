#pragma once
// The meeting extraction dialog without its window: the state of its controls (the five lists
// of resources with their pending row, the "at least one" and "all" choice, the duration and
// wish combos, the four state boxes and the "Places" brush, the limit box), the minute grid of
// the session with its stroke (paint or erase, decided at the press, over the rectangle
// between the anchor and the current cell), and the four buttons, one method per event. The
// window shows these fields (FicheExtractionRencontres.h).
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/coursedialogs/extractions/models/ExtractionRencontres.h"
#include "ui/kit/models/CasesGrille.h"

namespace brevanor {

// The state bits the boxes set.
enum : std::uint8_t {
  EtatRencontreEchec = 1u << 0,
  EtatRencontreImpose = 1u << 1,
  EtatRencontreToujoursPose = 1u << 2,
  EtatRencontrePose = 1u << 3,
  EtatRencontreNonPlace = 1u << 4,
};

// The buttons' tags.
enum : std::uint8_t { BoutonRencontreExtraire = 0, BoutonRencontreAjouter = 1, BoutonRencontreEnlever = 2, BoutonRencontreAnnuler = 3 };

// The combos: the durations "Toutes" then 3 to 30 minutes; the wish levels "Tous" then the
// three levels offered.
inline constexpr int DureeMinimaleRencontre = 3, DureeMaximaleRencontre = 30;
inline constexpr int ElementsComboDuree = 1 + DureeMaximaleRencontre - DureeMinimaleRencontre + 1;
inline constexpr int ElementsComboDesiderata = 4;
// The grid: a row per minute of an hour, a column per hour of the session.
inline constexpr int LignesGrilleRencontre = 60;
// The grid's cursors: the brush, none.
inline constexpr int CurseurPinceauRencontre = 17, CurseurAucunRencontre = 0;

// The keys of the lists' titles and of the selection dialog's captions.
const char* CleTitreListeRencontre(std::uint8_t liste);
const char* CleSelectionListeRencontre(std::uint8_t liste);

class TModeleExtractionRencontres {
 public:
  TModeleExtractionRencontres(ISourceExtractionRencontres& source, std::uint32_t session);

  TExtractionRencontre Extraction;

  // --- Lists
  // The rows a list shows: an empty row, then its resources.
  std::uint32_t NombreLignes(std::uint8_t liste) const { return Extraction.Fiche.Nombre(liste) + 1; }
  // A row's text (the empty row's: none).
  std::string TexteLigne(std::uint8_t liste, std::uint32_t ligne) const;
  // The choice of the resources of a list: none opens when the list offers nothing; the hook
  // (the selection dialog in the window) answers false when cancelled.
  std::function<bool(std::uint8_t liste, const std::vector<std::uint32_t>& offerts, std::vector<std::uint32_t>& choisis)>
      Choisir;
  bool CliquerListe(std::uint8_t liste);
  // What the choice gives: each element is added, except the pending row's own, which only
  // forgets the pending row; a pending row left is then taken out (the choice replaces it).
  void AppliquerChoix(std::uint8_t liste, const std::vector<std::uint32_t>& choisis);
  // Selecting a row of lists 2 to 5 makes it the pending row (row 0: none); deleting a row
  // takes its resource out.
  void SelectionnerLigne(std::uint8_t liste, std::uint32_t ligne);
  void SupprimerLigne(std::uint8_t liste, std::uint32_t ligne);
  struct TLigneEnAttente {
    std::uint8_t Liste = 0;
    std::uint32_t Ressource = 0;
  };
  std::optional<TLigneEnAttente> EnAttente;
  // Recounts the lists: several resources in a list force "at least one"; the choice panel is
  // enabled only without them and with more than one resource other than subjects.
  void ActualiserListes();
  bool AuMoinsUneCochee = false, ToutesCochee = true, PanneauChoixActif = false;
  void ChoisirToutesRessources(bool toutes);

  // --- Combos (item indexes)
  int IndexDuree = 0, IndexProfesseur = 0, IndexResponsable = 0;
  void ChoisirDuree(int index);
  void ChoisirProfesseur(int index);
  void ChoisirResponsable(int index);

  // --- State boxes and the brush
  bool Verrouilles = false, Places = false, NonPlaces = false, Echec = false;
  bool CasesEtatsActives = true;
  bool BtnPlacesEnfonce = false;
  int CurseurGrille = CurseurAucunRencontre;
  // The box's new state.
  void CliquerVerrouilles(bool coche);
  void CliquerPlaces(bool coche);
  void CliquerNonPlaces(bool coche);
  void CliquerEchec(bool coche);
  // The button or its label: toggles the brush.
  void CliquerBtnPlaces();
  bool DepuisListe = false;
  void CliquerDepuisListe(bool coche);

  // --- The grid
  TSessionExtraction Session;
  // The minute of the grid's first cell, the hours shown, the minute of a cell.
  std::uint32_t Origine() const;
  std::uint32_t NombreColonnes() const;
  std::uint32_t MinuteDeCase(const TCoordonneeGrille& c) const;
  bool DansSession(std::uint32_t minute) const;
  bool CasePeinte(const TCoordonneeGrille& c) const;
  // The stroke: the press (with the brush down, on a minute of the session) decides paint or
  // erase and processes its cell as a move; a move applies it to the rectangle between the
  // anchor and the cell; each answers the cells to redraw (the old and the new rectangle).
  std::optional<TBlocGrille> Appuyer(const TCoordonneeGrille& c);
  std::optional<TBlocGrille> Deplacer(const TCoordonneeGrille& c);
  void Relacher() { TraitEnCours = false; }
  bool TraitEnCours = false, TraitPeint = true;

  // --- Buttons: Extract, Add, Remove run the extraction with that action (modal result OK,
  // the window hides); Cancel does nothing here. True when the extraction ran.
  bool CliquerBouton(std::uint8_t tag);
  int ModalResult = 0;
  bool Visible = true;
  void Annuler();

 private:
  void AppliquerEtats(std::uint8_t poser, std::uint8_t oter);
  void EnfoncerPlaces(bool enfonce);
  void AppliquerTrait(const TBlocGrille& zone);
  ISourceExtractionRencontres& Source;
  bool DansCasesEtats = false;
  TCoordonneeGrille Ancre, Courante;
};

}  // namespace brevanor
