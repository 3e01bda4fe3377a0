/*
 * Runs a search for free rooms and turns its results into a week grid, a room list and a placed
 * course. Actualiser decides between moving the current course and creating one, and stores that
 * mode in the state shared with the search module, where the other methods read it back.
 * CliquerRechercher fills the result tables, the mouse methods choose a start place and a half,
 * and SallesListe derives the room list from those two. Selectionner and CliquerListe then prepare
 * CliquerPlacerCreer, which creates or places the course. A changed search choice drops the
 * results through ToutReinitialiser, except the capacity.
 */
#include "engine/models/ModeleRechercheSalleLibre.h"

#include <algorithm>

#include "model/timetable/FrequenceCours.h"

namespace brevanor {

namespace {

// Control names paired with text keys. Creer translates them into Libelles, and Actualiser looks
// up "Fenetre" there, so that name must stay in step with the lookup.
constexpr TLibelleModele rechercheLibelles[] = {
    {"Rechercher", "FicAffRechercheSalleLibreRechercher"},
    {"PlacerCreerLeCours", "FicAffRechercheSalleLibrePlacerLeCours"},
    {"LabelEffectif", "FicAffRechercheSalleLibreCapacite"},
    {"LabelDuree", "FicAffRechercheSalleLibreDuree"},
    {"PanelHebdomadaire", "FicAffRechercheSalleLibreHebdomadaire"},
    {"PanelQuinzaine", "FicAffRechercheSalleLibreParQuinzaine"},
    {"Fenetre", "FicAffRechercheSalleLibreRechercheLibres"},
    {"GroupeRechercheSalle", "FicAffRechercheSalleLibreRechercheSalle"},
    {"Label1", "FicAffRechercheSalleLibreMatiereDuCours"},
    {"TitreListeSalles", "FicAffRechercheSalleLibreSalles"},
    {"TitreGrille", "FicAffRechercheSalleLibreChoixPlace"},
    {"BtnSallesExtraites", "FicAffRechercheSalleLibreVoir"},
};
constexpr std::uint8_t rechercheGenreSalles = 6, rechercheGenreCours = 7;
// Red sits in the low byte of these values, which is why 0x0000FF is the red of the chosen block.
constexpr std::uint32_t rechercheRouge = 0x0000FF, rechercheBlanc = 0xFFFFFF, rechercheLibreContraint = 0xFFFF80,
                        rechercheCouvertContraint = 0xFFFFCC, rechercheCouvert = 0xE3E3E3;
// The causes that mark a place as constrained.
const TypeDiagnostics rechercheCausesContraintes =
    TypeDiagnostics::Intervalle(3, 19) | TypeDiagnostics::Intervalle(21, 36) | TypeDiagnostics::De({42, 43, 54});

std::string rechercheCompte(std::string_view cle, std::int32_t n) {
  return TexteModele(cle) + " (" + std::to_string(n) + ")";
}

// SallesListe returns a reference, so its empty case needs a vector that outlives the call; a
// local one would leave the reference dangling.
const std::vector<std::uint32_t>& rechercheVide() {
  static const std::vector<std::uint32_t> vide;
  return vide;
}

}  // namespace

std::uint8_t VerrouDeLEtat(std::uint8_t etat) { return etat == 1 || etat == 2 ? etat : 0; }

std::int32_t TailleNecessaireRechercheSalleLibre(std::int32_t index) {
  static constexpr std::array<std::int32_t, 7> largeurs{345, 465, 565, 675, 800, 945, 1140};
  return index >= 1 && index <= 7 ? largeurs[static_cast<std::size_t>(index - 1)] : 0;
}

std::int32_t LargeurPanelDroiteRechercheSalleLibre(std::int32_t index) {
  static constexpr std::array<std::int32_t, 7> largeurs{140, 150, 155, 185, 215, 225, 235};
  return index >= 1 && index <= 7 ? largeurs[static_cast<std::size_t>(index - 1)] : 0;
}

// An unknown row gives a blank cell, so painting a row that a refreshed list no longer has reads
// nothing out of bounds.
TCelluleSalleLibre TModeleRechercheSalleLibre::CelluleSalle(std::int32_t ligne, std::uint8_t colonne) const {
  TCelluleSalleLibre c;
  const std::vector<std::uint32_t>& salles = SallesListe();
  if (ligne < 0 || static_cast<std::size_t>(ligne) >= salles.size()) return c;
  const std::uint32_t s = salles[static_cast<std::size_t>(ligne)];
  if (colonne == 1) {
    c.Texte = Application.NomSalle(s) + Application.SuffixeGroupeSalle(s);
    if (ModeCours() && Application.GereSites()) {
      const std::uint32_t siteCours = Recherche.Etat().SiteCoursRecherche, siteSalle = Application.SiteSalle(s);
      // Sites 0 and 1 count as the same here: course site 0 with room site 1 stays normal, while 0
      // with 2, or 2 with 1, turns red.
      c.Rouge = siteCours != siteSalle && (siteCours > 1 || siteSalle > 1);
    }
  } else if (colonne == 2) {
    if (const std::uint32_t n = Application.EffectifSalle(s); n != 0) c.Texte = std::to_string(n);
  }
  return c;
}

// The three references are kept, not copied, so their objects must outlive the model.
TModeleRechercheSalleLibre::TModeleRechercheSalleLibre(TContexteApplication& contexte,
                                                       IApplicationRechercheSalleLibre& application,
                                                       IRechercheSallesLibres& recherche)
    : Contexte(contexte), Application(application), Recherche(recherche) {}

// Has to run before the first Actualiser, which builds the panel title from Libelles.
void TModeleRechercheSalleLibre::Creer() { Libelles = TraduireLibelles(rechercheLibelles); }

std::vector<std::string> TModeleRechercheSalleLibre::TitresJours() const {
  std::vector<std::string> titres;
  for (std::uint32_t j = 0; j < NombreJours(); ++j) titres.push_back(Application.NomJour(j));
  return titres;
}

// Gives one title more than there are steps, since titles sit on the bars between them. With 8
// steps a day and 2 an hour, bars 0, 2, 4, 6 and 8 have text and the others are empty strings. The
// last bar has its time even when the day does not end on a full hour, and the test on pph avoids
// a division by zero.
std::vector<std::string> TModeleRechercheSalleLibre::TitresPas() const {
  std::vector<std::string> titres;
  const std::uint32_t ppj = PasParJour(), pph = PasParHeure();
  for (std::uint32_t i = 0; i <= ppj; ++i)
    titres.push_back(i == ppj || (pph != 0 && i % pph == 0) ? Application.TexteHeurePlace(i) : std::string());
  return titres;
}

// Places are numbered day after day from 0, so 5 days of 20 steps give 0 to 99. Code here tests
// "no place" as a place at or beyond this count, which relies on PlaceRechercheAucune (5000) never
// being a real place.
std::uint32_t TModeleRechercheSalleLibre::NombrePlaces() const {
  return Application.PasParJour() * Application.NombreJours();
}

// Entre is set first because Actualiser copies it into PanelVisible.
void TModeleRechercheSalleLibre::Entrer() {
  Entre = true;
  ToutReinitialiser();
  Durees.clear();
  for (std::uint32_t pas = 1; pas <= Application.PasParJour(); ++pas) Durees.push_back(Application.TexteDuree(pas));
  // Items start at one step, so the item of a one-hour duration is the steps per hour less one:
  // with 4 steps an hour, item 3, which ChoisirDuree turns back into 4. Actualiser sets DureeFiche
  // to the same hour.
  ItemDuree = static_cast<std::int32_t>(Application.PasParHeure()) - 1;
  Actualiser();
}

// GrilleActive is left as it was, so after a search the next Entrer still goes through the full
// reset.
void TModeleRechercheSalleLibre::Sortir() {
  Recherche.ViderSallesLibres();
  Recherche.Etat().RechercheLibreActive = false;
  Application.MasquerFicheCours();
  CoursFiche.clear();
  Entre = false;
}

// Recomputes the whole display from the application: captions, mode, refusals, then the working
// sheet. The mode must be settled before the refusals, as one of them concerns the course to move,
// and the sheet's duration and week kind are set before the lists are rebuilt.
void TModeleRechercheSalleLibre::Actualiser() {
  const std::uint8_t genre = Application.GenreAffichageCourant();
  const bool listeCours = genre == rechercheGenreCours;
  const std::int32_t extraites =
      genre == rechercheGenreSalles ? Application.NombreLignesListeSalles() : Application.NombreSallesExtraites();
  CaptionSelectionnees = rechercheCompte("FicAffRechercheSalleLibreSallesSelectionnees", Application.NombreSallesSelectionnees());
  CaptionExtraites = rechercheCompte("FicAffRechercheSalleLibreSallesExtraites", extraites);
  // The record count includes the empty room record, hence the minus one.
  CaptionToutes = rechercheCompte("FicAffRechercheSalleLibreToutesLesSalles", Application.NombreSalles() - 1);
  BtnSallesExtraitesVisible = listeCours;
  SelectionneesVisible = !listeCours;
  PanelsCreationVisibles = !listeCours;
  TitrePanel = Libelles["Fenetre"] + " - " +
               TexteModele(listeCours ? "FicAffRechercheSalleLibreTitreRessource" : "FicAffRechercheSalleLibreTitreCours");

  // Course mode: the course of the card may be moved.
  Cours = Application.CoursCourant();
  const std::vector<std::uint32_t> fiche = Application.CoursDeLaFiche();
  bool mode = false;
  // Moving needs exactly one course on the card; with two or more there is no single course to
  // search for.
  if (listeCours && Cours.has_value() && fiche.size() == 1) {
    const TCoursRecherche& c = *Cours;
    const bool place = c.Place < NombrePlaces();
    // An unplaced course can be moved whatever its state. A placed one needs state 2, 3 or 4, or
    // state 1 when the application permits moving locked courses; a placed course in state 0 is
    // refused.
    const bool mobile = !place || c.Etat == 2 || c.Etat == 3 || c.Etat == 4 ||
                        (c.Etat == 1 && Application.DeplacementCoursVerrouillesPermis());
    mode = mobile && (c.Parente == 0 || Application.PlanningOuvert() || Application.AffichageRessourceAvecFenetre());
  }
  // ModeCours reads this shared flag, so every later click and paint follows the mode found at the
  // last refresh. It is true only when Cours holds a value, which the refusal test below relies
  // on.
  Recherche.Etat().RechercheSurCoursSelectionne = mode;
  PanelInfosVisible = !mode && listeCours;

  // The refusals of a search.
  const TypeDomaineHebdomadaire active = Application.SemainesPeriodeActive();
  // At most one refusal is kept, the closed period first. A course that cannot be split is refused
  // when the active period has a week it could use but does not occupy: with potential weeks 1 to
  // 10 and current weeks 1 to 5, all active, weeks 6 to 10 remain and the search is disabled.
  std::string_view refus;
  if (Application.PeriodeCloturee()) {
    refus = "FicAffRechercheSalleLibrePeriodeCloturee";
  } else if (mode && !Cours->Fractionnable &&
             !((Cours->SemainesPotentielles & active) - (Cours->Semaines & active)).EstVide()) {
    refus = "FicAffRechercheSalleLibreNonFractionnable";
  }
  if (!refus.empty()) {
    PanelInfosVisible = true;
    CaptionInfos = TexteModele(refus);
    RechercherActif = false;
  } else {
    RechercherActif = mode || !listeCours;
  }
  // Runs after the refusals and replaces their text: with the course list shown and no movable
  // course, the user reads why no course qualifies, even in a closed period. In creation mode the
  // refusal text stays.
  if (!mode && listeCours) {
    CaptionInfos = TexteModele(Application.NombreCoursSelectionnes() >= 2 ? "FicAffRechercheSalleLibrePasDeSelection"
                               : !fiche.empty()                          ? "FicAffRechercheSalleLibreComplexeOuPose"
                                                                         : "FicAffRechercheSalleLibreSelectionnerUnCours");
  }

  // Cleared here as well as in ToutReinitialiser, which returns at once when no result grid is
  // active.
  Recherche.Etat().PlaceRecherche = PlaceRechercheAucune;
  DernierePlace = PlaceRechercheAucune;
  PlacerActif = false;
  Recherche.Etat().RechercheLibreActive = true;
  // Defaults of a weekly course lasting one hour, replaced below by the current course's own
  // values when the course list is shown and the card is not empty.
  PeriodeFiche = 2;
  DureeFiche = Application.PasParHeure();
  CoursFiche.clear();
  if (listeCours) {
    for (std::size_t i = 0; i < fiche.size() && i < 2; ++i) CoursFiche.push_back(fiche[i]);
    if (!CoursFiche.empty() && Cours.has_value()) {
      PeriodeFiche = Cours->Periode;
      DureeFiche = Cours->Duree;
    }
    CaptionPlacer = TexteModele("FicAffRechercheSalleLibrePlacerLeCours");
  } else {
    CheckHebdomadaire = true;
    CaptionPlacer = TexteModele("FicAffRechercheSalleLibreCreerLeCours");
  }
  // Must precede the final ActualiserListeSalles, which is still needed because this reset does
  // nothing without an active grid.
  ToutReinitialiser();
  MajMatieres();
  PanelVisible = Entre;
  ActualiserListeSalles();
}

// Drops the results of the last search. Before a search there is nothing to drop, so GrilleActive
// guards the whole method. The place is cleared before the list is refreshed, since the list is
// derived from it.
void TModeleRechercheSalleLibre::ToutReinitialiser() {
  if (!GrilleActive) return;
  Recherche.ViderSallesLibres();
  Recherche.Etat().PlaceRecherche = PlaceRechercheAucune;
  DernierePlace = PlaceRechercheAucune;
  ActualiserListeSalles();
  GrilleActive = false;
  PlacerActif = false;
  ViderSelectionListe();
}

// Without a valid chosen place the list is empty; otherwise it is the table of the chosen half.
// Changing PlaceRecherche or QuinzaineChoisie therefore changes the list at once, and
// ActualiserListeSalles must follow to realign the row count and the selection.
const std::vector<std::uint32_t>& TModeleRechercheSalleLibre::SallesListe() const {
  const std::uint32_t place = Recherche.Etat().PlaceRecherche;
  if (place >= NombrePlaces()) return rechercheVide();
  return Recherche.SallesLibres(QuinzaineChoisie, place);
}

void TModeleRechercheSalleLibre::ViderSelectionListe() { std::fill(SelectionListe.begin(), SelectionListe.end(), false); }

// Keeps one selection flag per row. All flags are cleared, because a row number may stand for
// another room after the change.
void TModeleRechercheSalleLibre::ActualiserListeSalles() {
  LignesListe = static_cast<std::int32_t>(SallesListe().size());
  SelectionListe.assign(static_cast<std::size_t>(LignesListe), false);
}

// Refills the subjects from position 2 on, so item 0 is position 2, and CliquerPlacerCreer adds 2
// to get back. The previous item is kept by number and capped: item 7 with 4 subjects left becomes
// 3. With fewer than two records there is no item, -1.
void TModeleRechercheSalleLibre::MajMatieres() {
  const std::int32_t garde = ItemMatiere < 0 ? 0 : ItemMatiere;
  Matieres.clear();
  ItemMatiere = -1;
  const std::int32_t n = Application.NombreMatieres();
  if (n < 2) return;
  for (std::int32_t p = 2; p <= n; ++p) Matieres.push_back(Application.LibelleMatiere(Application.MatiereALaPosition(p)));
  ItemMatiere = std::min(garde, static_cast<std::int32_t>(Matieres.size()) - 1);
}

// The choice reaches the search module only at the next CliquerRechercher; results found for the
// former room set are dropped now.
void TModeleRechercheSalleLibre::ChoisirSalles(std::uint8_t choix) {
  ChoixRadio = choix;
  ToutReinitialiser();
}

void TModeleRechercheSalleLibre::ChoisirHebdomadaire(bool hebdomadaire) {
  CheckHebdomadaire = hebdomadaire;
  // Hebdomadaire tests for 2 alone, so 0 means two halves in the grid. The creation call uses 3
  // for that same case.
  PeriodeFiche = hebdomadaire ? 2 : 0;
  ToutReinitialiser();
}

void TModeleRechercheSalleLibre::ChoisirDuree(std::int32_t item) {
  ItemDuree = item;
  // Item 0 is one step and item 3 is four; no item (-1) falls back to one step, so the duration is
  // never 0 here.
  DureeFiche = item >= 0 ? static_cast<std::uint32_t>(item) + 1 : 1;
  ToutReinitialiser();
}

// Goes straight into the shared state, decimals cut off (29.9 gives 29). Unlike the other choices
// it leaves the displayed results in place.
void TModeleRechercheSalleLibre::ChoisirCapacite(double capacite) {
  Recherche.Etat().CapaciteMinimaleRecherche = static_cast<std::int32_t>(capacite);
}

// The reset comes first, while GrilleActive still tells whether older results exist. The flag is
// raised at the end even when nothing was found, so that the next change of a choice clears the
// state again.
void TModeleRechercheSalleLibre::CliquerRechercher() {
  ToutReinitialiser();
  Recherche.Etat().ChoixSallesRecherche = ChoixRadio <= 1 ? ChoixRadio : 2;
  PlacerActif = false;
  ActualiserListeSalles();
  const bool trouve = Recherche.RechercherSallesLibres(DureeFiche, PeriodeFiche);
  if (!trouve) CaptionInfos = TexteModele("WinLibreAucunePlaceTrouvee");
  PanelInfosVisible = !trouve;
  GrilleActive = true;
}

// Creation has no course to examine, so nothing is constrained there. In course mode one cause
// shared with rechercheCausesContraintes is enough, looked for on the course's weeks that belong
// to this half. It changes the colour of a place, not whether it can be chosen.
bool TModeleRechercheSalleLibre::Contraint(std::uint32_t place, std::uint8_t demi) const {
  if (!ModeCours() || !Cours.has_value()) return false;
  const TypeDomaineHebdomadaire semaines = Cours->SemainesAnnee & Application.SemainesQuinzaine(demi == 2 ? 2 : 1);
  return Application.CausesDeLaPlace(place, semaines).Rencontre(rechercheCausesContraintes);
}

// Tells whether a course started at this place or shortly before would occupy it. With a duration
// of 3, place 7 is reached from starts 5, 6 and 7; with 6 steps a day, start 5 is skipped because
// it belongs to the previous day. Comparing place + 1 with the duration keeps the unsigned
// subtraction from wrapping near place 0.
bool TModeleRechercheSalleLibre::EstCouvertParUnDebut(std::uint32_t place, std::uint8_t demi) const {
  const std::uint32_t ppj = Application.PasParJour();
  if (ppj == 0 || place >= NombrePlaces()) return false;
  const std::uint32_t debut = place + 1 >= DureeFiche ? place + 1 - DureeFiche : 0;
  for (std::uint32_t i = debut; i <= place; ++i)
    if (i / ppj == place / ppj && !Recherche.SallesLibres(demi, i).empty()) return true;
  return false;
}

// Colours by priority: the chosen block, then a free start, then a place covered by an earlier
// start, else none. The count is worked out separately, so a red cell can also show a number.
TDemiCelluleRecherche TModeleRechercheSalleLibre::DemiCellule(std::uint32_t place, std::uint8_t demi) const {
  TDemiCelluleRecherche d;
  if (demi < 1 || demi > NombreDemis() || place >= NombrePlaces()) return d;
  const std::uint32_t choisie = Recherche.Etat().PlaceRecherche;
  const std::vector<std::uint32_t>& libres = Recherche.SallesLibres(demi, place);
  const bool contraint = Contraint(place, demi);
  // The block is red only in the chosen half, and only if its start has rooms there. Start 10 with
  // duration 3 covers places 10, 11 and 12.
  const bool bloc = demi == QuinzaineChoisie && choisie < NombrePlaces() && !Recherche.SallesLibres(demi, choisie).empty() &&
                    choisie <= place && place < choisie + DureeFiche;
  if (bloc) {
    d.Couleur = rechercheRouge;
    d.Gras = true;
  } else if (!libres.empty()) {
    d.Couleur = contraint ? rechercheLibreContraint : rechercheBlanc;
  } else if (EstCouvertParUnDebut(place, demi)) {
    d.Couleur = contraint ? rechercheCouvertContraint : rechercheCouvert;
  }
  if (!libres.empty()) {
    // A room whose group is listed too is not counted: the group stands for it.
    std::int32_t n = static_cast<std::int32_t>(libres.size());
    // With rooms 3 and 4 in group 9 and the list 3, 4, 9, the count is 1. If 9 is listed twice it
    // is 2, since each listing of the group is counted.
    for (std::uint32_t s : libres) {
      const std::uint32_t g = Application.GroupeDeSalle(s);
      if (g != 0 && std::find(libres.begin(), libres.end(), g) != libres.end()) --n;
    }
    d.Nombre = n;
  } else {
    // No number is written here, so bold is withdrawn; the red of the block remains.
    d.Gras = false;
  }
  return d;
}

void TModeleRechercheSalleLibre::PresserGrille(std::uint32_t colonne, std::uint32_t ligne, std::int32_t x,
                                               std::int32_t largeurColonne) {
  ActualiserListeSalles();
  PlacerActif = false;
  ViderSelectionListe();
  const std::uint32_t ppj = Application.PasParJour();
  TEtatRechercheLibre& e = Recherche.Etat();
  // Same numbering as PlaceDeCellule: column 2, row 3 with 20 steps a day is place 43.
  e.PlaceRecherche = ligne + colonne * ppj;
  DernierePlace = e.PlaceRecherche;
  const std::int32_t moitie = largeurColonne / 2;
  // The pixel position picks the half: in a column 100 wide, x = 70 gives 1, thus table 2 unless
  // the sheet is weekly. A column too narrow to halve counts as the first half.
  DemiSouris = moitie > 0 ? x / moitie : 0;
  QuinzaineChoisie = DemiSouris % 2 == 1 && !Hebdomadaire() ? 2 : 1;
  if (ligne + DureeFiche > ppj) e.PlaceRecherche = PlaceRechercheAucune;  // the course would leave the day
  // Refreshed a second time, now that the place and the half that determine the list are both
  // known.
  ActualiserListeSalles();
  Glisser = true;
}

void TModeleRechercheSalleLibre::DeplacerGrille(std::int32_t colonne, std::int32_t ligne, std::int32_t x,
                                                std::int32_t largeurColonne, bool gaucheSeul) {
  // Follows the mouse only between PresserGrille and RelacherGrille.
  if (!Glisser || !gaucheSeul) return;
  const auto ppj = static_cast<std::int32_t>(Application.PasParJour());
  const auto jours = static_cast<std::int32_t>(Application.NombreJours());
  // A drag may leave the grid, so the cell is brought back to the nearest edge. The inner max
  // keeps the upper bound from falling below 0, which std::clamp does not allow.
  colonne = std::clamp(colonne, 0, std::max(jours - 1, 0));
  ligne = std::clamp(ligne, 0, std::max(ppj - 1, 0));
  const auto place = static_cast<std::uint32_t>(ligne + colonne * ppj);
  TEtatRechercheLibre& e = Recherche.Etat();
  e.PlaceRecherche = place;
  // Tested with the half chosen so far; the half under the mouse is taken over only when this
  // start has rooms in the current one.
  if (!Recherche.SallesLibres(QuinzaineChoisie, place).empty()) {
    const std::int32_t moitie = largeurColonne / 2;
    const std::int32_t demi = moitie > 0 ? x / moitie : 0;
    QuinzaineChoisie = demi % 2 == 1 && !Hebdomadaire() ? 2 : 1;
    if (place != DernierePlace || demi != DemiSouris) {
      if (static_cast<std::uint32_t>(ligne) + DureeFiche > static_cast<std::uint32_t>(ppj))
        e.PlaceRecherche = PlaceRechercheAucune;
      DernierePlace = place;
      DemiSouris = demi;
    }
  } else if (DernierePlace != PlaceRechercheAucune) {
    // Forgetting the last place makes a return to that same cell count as a change, so the
    // end-of-day check runs again.
    DernierePlace = PlaceRechercheAucune;
  }
  ActualiserListeSalles();
}

// Limits the selected rows of each group to the number of times the group is listed, which is the
// number of courses it can still take. Rows outside the list are ignored. A selection made only of
// group rows needs no trimming, as it cannot exceed that number.
void TModeleRechercheSalleLibre::Selectionner(const std::vector<std::int32_t>& lignes) {
  const std::vector<std::uint32_t>& salles = SallesListe();
  SelectionListe.assign(salles.size(), false);
  for (std::int32_t l : lignes)
    if (l >= 0 && static_cast<std::size_t>(l) < salles.size()) SelectionListe[static_cast<std::size_t>(l)] = true;
  std::vector<std::uint32_t> groupes;
  for (std::size_t i = 0; i < salles.size(); ++i)
    if (SelectionListe[i])
      if (const std::uint32_t g = Application.GroupeDeSalle(salles[i]); g != 0) groupes.push_back(g);
  // Sorted and made unique so that each group is trimmed once.
  std::sort(groupes.begin(), groupes.end());
  groupes.erase(std::unique(groupes.begin(), groupes.end()), groupes.end());
  for (std::uint32_t g : groupes) {
    const auto k = static_cast<std::size_t>(std::count(salles.begin(), salles.end(), g));
    std::size_t gardees = 0;
    std::optional<std::size_t> premiere;
    // Goes from the bottom up, keeping the first k rows met and the row asked for. With rooms 3,
    // 4, 5 of group 9 in a list 3, 4, 5, 9, 9, k is 2. If the three rooms are selected and row 0
    // was asked for, rows 2 and 1 are kept, then row 0 makes three, so row 2 is released. When the
    // group is not listed, k is 0 and only the row asked for can stay.
    for (std::size_t i = salles.size(); i-- > 0;) {
      if (!SelectionListe[i] || (salles[i] != g && Application.GroupeDeSalle(salles[i]) != g)) continue;
      const bool demandee = static_cast<std::int32_t>(i) == LigneDemandee;
      if (demandee || gardees < k) {
        if (!premiere && !demandee) premiere = i;
        ++gardees;
      } else {
        SelectionListe[i] = false;
      }
    }
    // The row asked for always stays.
    if (gardees > k && premiere) SelectionListe[*premiere] = false;
  }
}

void TModeleRechercheSalleLibre::CliquerListe() {
  PlacerActif = !Application.Consultation() && std::find(SelectionListe.begin(), SelectionListe.end(), true) != SelectionListe.end();
}

// Moves the current course or creates one, then places it at the chosen start. ModaleOk is set
// only at the end, so a declined question or a refused creation leaves it and the shown timetable
// unchanged.
void TModeleRechercheSalleLibre::CliquerPlacerCreer() {
  const bool mode = ModeCours();
  if (mode && !Cours.has_value()) return;
  const TypeDomaineHebdomadaire active = Application.SemainesPeriodeActive();
  if (mode && Application.EstFractionnableSurDomaine(Cours->Numero, Cours->SemainesAnnee)) {
    const std::string_view cle = active == TypeDomaineHebdomadaire::AnneeEntiere()
                                     ? "FicAffRechercheSalleLibreCoursPlaceUniquementSurPeriodesNonCloturees"
                                     : "FicAffRechercheSalleLibreCoursPlaceUniquementSurPeriodeActive";
    if (QuestionModele(Contexte, cle, BoutonsModeleOuiNon) != ReponseModeleOui) return;
  }
  const std::uint32_t matiere = Application.MatiereALaPosition(ItemMatiere + 2);
  const std::vector<std::uint32_t>& liste = SallesListe();
  std::vector<std::uint32_t> salles;
  std::uint32_t derniere = 0;
  for (std::size_t i = 0; i < SelectionListe.size() && i < liste.size(); ++i) {
    if (!SelectionListe[i]) continue;
    const std::uint32_t s = liste[i];
    // Keeps the rooms sorted and without duplicates, since a group can be selected on several
    // rows: rows 9, 4, 9 give 4, 9. The last room in list order is remembered separately for the
    // display that follows.
    if (const auto it = std::lower_bound(salles.begin(), salles.end(), s); it == salles.end() || *it != s)
      salles.insert(it, s);
    Application.MarquerSalleExtraite(Application.GroupeRacine(s));
    derniere = s;
  }
  const std::uint8_t preference = Application.EtatCoursPosesALaMain();
  std::uint8_t verrou = VerrouDeLEtat(preference);
  // A moved course keeps its own state when that is 1 to 3 and lower than the preference:
  // preference 2 with state 1 gives lock 1, while preference 2 with state 3 stays at 2.
  if (mode && Cours->Etat >= 1 && Cours->Etat <= 3 && Cours->Etat < preference) verrou = VerrouDeLEtat(Cours->Etat);
  std::uint32_t cours = mode ? Cours->Numero : 0;
  TypeDomaineHebdomadaire semaines = mode ? Cours->SemainesAnnee : active;
  if (!mode) {
    cours = Recherche.CreerCoursSurSalles(matiere, DureeFiche, Hebdomadaire() ? 2 : 3,
                                          Application.CalendrierPeriodeActive(), salles, active);
    // The creation has already received the rooms, so the placement of a new course is called with
    // none.
    salles.clear();
    if (cours == 0) return;  // refused by the creation, which says why
  }
  const std::uint8_t periode = Hebdomadaire() ? 2 : QuinzaineDeFrequence(QuinzaineChoisie);
  (void)Recherche.PlacerCoursSurSalles(cours, Recherche.Etat().PlaceRecherche, periode, semaines, verrou, salles);
  ModaleOk = true;
  const bool listeCours = Application.GenreAffichageCourant() == rechercheGenreCours;
  // The course tab follows no room (0); the room tab follows the last one selected.
  Application.MontrerEmploiDuTemps(listeCours ? "COURS" : "SALLE", listeCours ? 0 : derniere);
}

}  // namespace brevanor
