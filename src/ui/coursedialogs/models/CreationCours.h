#pragma once
// The course creation dialog without its window: the availability cells it paints (the
// brushes, the painting and erasing rules, the halves neutralised by the frequency, the colour
// of a half), the stroke over the grid (anchor, snapshot, rectangle), the period lists of the
// two calendars and their clicks, the state of the dialog (mode, working sheet, frequency,
// duration, copies, site, inter-class and placement choices) and the road to the courses: the
// request handed to the course creation and, in merge mode, the merged course made, the
// precisions carried over and the merged courses deleted as one base transaction.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/timetable/EditionDisponibilites.h"
#include "model/timetable/ServicesFicheCours.h"
#include "netbase/ContexteApplication.h"
#include "ui/coursedialogs/models/ListesFicheCours.h"
#include "ui/kit/models/CasesGrille.h"

namespace brevanor {

class TNetBase;
class TContexteDialoguesCours;

// ---- Availability cells (one 32-bit cell per place, one array per week half).
inline constexpr std::uint32_t MasqueCompteCreation = 0x00FFFFFFu;   // resources occupied there
inline constexpr std::uint32_t MasqueDrapeauxCreation = 0x7F000000u;
inline constexpr std::uint32_t CaseCreationNeutralisee = 1u << 24;   // the half does not exist
inline constexpr std::uint32_t CaseCreationOptionnelle = 1u << 25;
inline constexpr std::uint32_t CaseCreationIci = 1u << 26;           // painted in this grid
inline constexpr std::uint32_t CaseCreationVoeuRessource = 1u << 27;
inline constexpr std::uint32_t CaseCreationIndispoRessource = 1u << 28;  // drawn hatched
inline constexpr std::uint32_t CaseCreationVoeu = 1u << 29;
inline constexpr std::uint32_t CaseCreationIndisponible = 1u << 30;

// The brushes: 0 wish, 1 optional unavailability, 2 unavailability.
enum : std::uint8_t { PinceauCreationVoeu = 0, PinceauCreationOptionnelle = 1, PinceauCreationIndisponible = 2 };
std::uint32_t MasquePinceauCreation(std::uint8_t pinceau);
int CurseurPinceauCreation(std::uint8_t pinceau);  // the grid cursors 23, 21, 22

// The painting rules (a wish yields to a constraint painted here, an optional unavailability
// to an unavailability painted here; an unavailability replaces both) and the erasing one
// (the brush's flag cleared; a cell left with nothing becomes "set here" alone). `ici` is the
// set-here switch, which this dialog always turns on. A neutralised half stays neutralised.
std::uint32_t PeindreCaseDisponibilite(std::uint32_t cellule, std::uint32_t masque, bool ici);
std::uint32_t EffacerCaseDisponibilite(std::uint32_t cellule, std::uint32_t masque, bool ici);

// How a half is drawn: the first of its flags neutralised, unavailable, optional, wish, else
// free; hatched when a resource of the sheet is unavailable there.
enum class TTeinteDemiCase : std::uint8_t { Neutralisee, Indisponible, Optionnelle, Voeu, Libre };
TTeinteDemiCase TeinteDemiCase(std::uint32_t cellule);
inline bool HachureDemiCase(std::uint32_t cellule) { return (cellule & CaseCreationIndispoRessource) != 0; }
// The colour of a tint, 0x00BBGGRR, in the normal or the alternative colour mode; the free
// colour is the palette's and is given by the caller.
std::uint32_t CouleurTeinteDemiCase(TTeinteDemiCase teinte, bool alternatif, std::uint32_t libre);

// ---- Frequencies: the items of the list, in their order ("H", "Q", "Q1", "Q2").
struct TItemFrequenceCreation {
  const char* Nom;
  std::uint8_t Frequence;  // 0 week A, 1 week B, 2 every week, 3 one week in two
};
inline constexpr std::array<TItemFrequenceCreation, 4> ItemsFrequenceCreation{{
    {"H", 2}, {"Q", 3}, {"Q1", 0}, {"Q2", 1}}};
// The week choice of a frequency: 1 for week A only, 2 for week B only, 3 otherwise.
std::uint8_t ChoixSemaineDeFrequence(std::uint8_t frequence);
// Neutralises the halves that do not exist for the frequency (week B for "Q1", week A for
// "Q2") and frees the others.
void NeutraliserSelonFrequence(TSemaineFicheCours& places, std::uint8_t frequence);

// The sheet offers creation: one subject (beside its empty row) and at least one resource
// besides the five empty rows of the resource lists.
bool CreationPermiseFiche(const TypeFicheCours& fiche);

// ---- The rows of the six lists (list k, 1 to 6, shows list kind k - 1 of the sheet).
// The suffix of a row's option: " (S) ", " (O) ", " (F) ", " (N) " for 1 to 4, else empty.
std::string_view SuffixeOptionCreation(std::uint32_t option);
// The width, at the right of a row, of the occurrence count of a room taking several courses
// at once; the row's text ends one pixel before it.
inline constexpr std::int32_t LargeurNombreLigneCreation = 22;
struct TDessinLigneCreation {
  std::string Texte;
  std::optional<std::uint32_t> Nombre;  // drawn right-aligned in the last 22 pixels
};
// A row `largeur` pixels wide: a subject's code, " - " and label cut to 39 characters (nothing
// for the empty row); the empty row of the others "FicCreatAucun" (teachers, groups) or
// "FicCreatAucune"; a resource its label. With an option, the label loses its last characters
// until it fits with its suffix in the width less 3 pixels; a room that takes more than one
// course at once shows its count, its text ending 23 pixels before the right edge.
TDessinLigneCreation DessinLigneCreation(ISourceListesFicheCours& source, const TypeElementFicheCours& e, int liste,
                                         ICanevasTexte& canevas, std::int32_t largeur);

// ---- The stroke: pressed on a cell (the anchor; erasing when the anchor's week-A cell holds
// the brush's flag, else painting), every move restores the snapshot taken at the press and
// strokes the rectangle between the anchor and the cell on both halves. Cells are (X the day
// column, Y the step row); the place of a cell is X × steps per day + Y.
class TTraitCreation {
 public:
  // The cells to redraw (the first cell).
  TBlocGrille Appuyer(TSemaineFicheCours& places, std::uint32_t pasParJour, const TCoordonneeGrille& c,
                      std::uint32_t masque);
  // While pressed, when the cell changes: the union of the former and the new rectangle.
  std::optional<TBlocGrille> Deplacer(const TCoordonneeGrille& c);
  void Relacher();
  bool EnCours() const { return Places != nullptr; }
  bool Effacement() const { return Efface; }

 private:
  void Tracer();
  TSemaineFicheCours* Places = nullptr;  // not owned
  TSemaineFicheCours Copie;
  std::uint32_t PasParJour = 0, Masque = 0;
  TCoordonneeGrille Ancre, Courante;
  bool Efface = false;
};

// ---- Periods: up to two lists, one per calendar (rank 1 and 2), each a title row then its
// periods; the whole-year period may be one of them.
struct TPeriodeCreation {
  std::uint32_t Numero = 0;
  std::string Nom;
  TypeDomaineHebdomadaire Semaines;
  std::uint32_t Couleur = 0;
};
struct TListePeriodesCreation {
  std::uint32_t Calendrier = 0;
  bool ExclutSemaines = false;  // the calendar excludes some weeks
  std::vector<TPeriodeCreation> Periodes;
};
class TPeriodesCreation {
 public:
  std::vector<TListePeriodesCreation> Listes;  // 0, 1 or 2
  std::uint32_t AnneeEntiere = 0;               // the whole-year period's number
  int Choisie = -1;                             // the chosen calendar's list, -1 none
  std::array<bool, 2> Activees{true, true};
  std::set<std::uint32_t> Selection;

  bool Selectionnee(std::uint32_t periode) const { return Selection.contains(periode); }
  // A left click on row `ligne` (0 the title) of list `liste`.
  void Cliquer(int liste, int ligne);
  // The list of the calendar imposed by the sheet's groups, classes or parts (none: both
  // lists enabled); then every period of the chosen calendar when none is selected.
  void ImposerCalendrier(std::optional<std::uint32_t> calendrier);
  // The title row shows the tick: the chosen list, the whole year selected, no week excluded.
  bool CocheTitre(int liste) const;
  // The periods of the list that lie wholly within the weeks, selected (the selection emptied).
  void SelectionnerDans(int liste, const TypeDomaineHebdomadaire& semaines);
  // The weeks of the selected periods; weeks 1 to 52 when none is.
  TypeDomaineHebdomadaire Semaines() const;

 private:
  const TPeriodeCreation* Periode(std::uint32_t numero) const;
  void SelectionnerTout(int liste);
};

// ---- The road to the courses.
enum : std::uint8_t { ModeCreationCours = 1, ModeFusionCours = 4 };

// One line of the sheet's lists handed to the creation: its list, its resource, how many
// times it is asked and its byte (a subject's election modality).
struct TLigneDemandeCreation {
  std::uint8_t Liste = 0;
  std::uint32_t Ressource = 0;
  std::uint32_t Nombre = 1;
  std::int32_t Octet = 0;
  bool operator==(const TLigneDemandeCreation&) const = default;
};
struct TDemandeCreationCours {
  std::int32_t Nombre = 1;          // copies
  std::uint8_t Frequence = 2;
  std::uint32_t Duree = 1;          // grid steps
  std::vector<TLigneDemandeCreation> Lignes;
  bool AvecInterClasse = false;
  bool Variable = false;
  TGrilleDisponibilites Disponibilites;
  TypeDomaineHebdomadaire Semaines;
  std::uint32_t Calendrier = 0;     // 0: the one the resources share
  std::optional<std::uint32_t> Site;
};

// What the road asks of the course operations.
class IServicesCreationCours {
 public:
  virtual ~IServicesCreationCours() = default;
  // Makes the courses, all or nothing, showing its own refusals; the courses made in crees.
  virtual bool CreerCours(const TDemandeCreationCours& demande, std::vector<std::uint32_t>& crees) = 0;
  // The precisions of the merged courses carried to the course on the weeks.
  virtual bool ReporterPrecisions(std::uint32_t cours, const std::vector<std::uint32_t>& fusionnes,
                                  const TypeDomaineHebdomadaire& semaines) = 0;
  // Deletes the merged courses (the normal teaching ones).
  virtual bool SupprimerCoursFusionnes(const std::vector<std::uint32_t>& fusionnes) = 0;
  // The courses announced as made are gone again (a merge rolled back).
  virtual void AnnoncerCoursDisparus(const std::vector<std::uint32_t>& cours) = 0;
};

// Creation: the courses made. Merge: the merged course made, the precisions carried over and
// the merged courses deleted in one base transaction, so that the merged course exists exactly
// when the merged courses are gone; on any failure the base is as it was and crees is empty.
bool CreerOuFusionnerCours(TNetBase* base, std::uint8_t mode, const TDemandeCreationCours& demande,
                           const std::vector<std::uint32_t>& fusionnes, IServicesCreationCours& services,
                           std::vector<std::uint32_t>& crees);

// The common site of the merged courses (a course's own site, else the one site of its rooms);
// none when one course has none or two differ.
std::optional<std::uint32_t> SiteCommunCours(TNetBase* base, const std::vector<std::uint32_t>& cours);
// The longest duration of the courses, in grid steps (0 without course).
std::uint32_t DureeMaxCours(TNetBase* base, const std::vector<std::uint32_t>& cours);

// ---- The sheet filled at the opening from the current display's selection.
// What the pre-fill reads of the base.
class ISourcePreRemplissage {
 public:
  virtual ~ISourcePreRemplissage() = default;
  virtual std::uint32_t MatiereProfesseur(std::uint32_t professeur) = 0;  // its preferred subject
  virtual bool MatiereVide(std::uint32_t matiere) = 0;
  virtual std::uint32_t ClasseDePartie(std::uint32_t partie) = 0;
  virtual std::uint32_t PartitionDePartie(std::uint32_t partie) = 0;
  virtual bool GroupeAvecComposantes(std::uint32_t groupe) = 0;
  virtual std::uint32_t Calendrier(std::uint8_t genre, std::uint32_t ressource) = 0;  // 0 none
  // How many courses the resource takes at once (a room may take several); 1 by default.
  virtual std::uint32_t NombreSimultane(std::uint8_t genre, std::uint32_t ressource) {
    (void)genre;
    (void)ressource;
    return 1;
  }
  // The resource and the resources linked to it (a part's class, a class's parts), the
  // resource first; the resource alone by default.
  virtual std::vector<std::pair<std::uint8_t, std::uint32_t>> RessourcesLiees(std::uint8_t genre,
                                                                               std::uint32_t ressource) {
    return {{genre, ressource}};
  }
};
// The source over an open base.
class TSourcePreRemplissageBase : public ISourcePreRemplissage {
 public:
  explicit TSourcePreRemplissageBase(TNetBase* base) : Base(base) {}
  std::uint32_t MatiereProfesseur(std::uint32_t professeur) override;
  bool MatiereVide(std::uint32_t matiere) override;
  std::uint32_t ClasseDePartie(std::uint32_t partie) override;
  std::uint32_t PartitionDePartie(std::uint32_t partie) override;
  bool GroupeAvecComposantes(std::uint32_t groupe) override;
  std::uint32_t Calendrier(std::uint8_t genre, std::uint32_t ressource) override;
  std::uint32_t NombreSimultane(std::uint8_t genre, std::uint32_t ressource) override;

 protected:
  TNetBase* Base;
};

// How many more times the resource may stand in the sheet: the courses it takes at once less
// the uses its rows already give it (0 when none is left).
std::uint32_t PlacesRestantesFicheCours(const TypeFicheCours& fiche, std::uint8_t genre, std::uint32_t ressource,
                                        std::uint32_t simultane);
// Adds the element to the sheet's list with the resources linked to it, each as a row of its
// own list (a row already there of the same resource has its count raised).
void AjouterAvecLieesFicheCours(TypeFicheCours& fiche, ISourcePreRemplissage& source, std::uint8_t liste,
                                std::uint32_t ressource, std::uint32_t nombre);

// A sheet without subject whose teachers all have the same subject (not the empty one) takes it.
void DeduireMatiereFiche(TypeFicheCours& fiche, ISourcePreRemplissage& source);

// What the pre-fill found.
struct TPreRemplissageCreation {
  bool CalendriersIncoherents = false;  // two classes or groups of different calendars
  bool GroupeSansComposantes = false;   // a selected group was left out
  bool GroupeAvecComposantes = false;   // a selected group was added
  std::optional<std::uint32_t> Calendrier;  // the first calendar met
};
// Adds the selected resources of the display's genre (0 teachers, 1 groups, 2 classes (a class
// or one of its parts, genre 3), 4 rooms) to the sheet after the default subject (0 none): a
// class is left out when it or one of its parts is already there, a part when its class is there
// or a part of its class from another partition; a group only when it has components and is not
// there yet; a room only while it can take one more course beside its rows in the sheet; each
// element comes with the resources linked to it; on the teachers list the subject is then
// deduced.
TPreRemplissageCreation PreRemplirFicheCreation(TypeFicheCours& fiche, ISourcePreRemplissage& source,
                                                std::uint8_t genreListe,
                                                const std::vector<std::pair<std::uint8_t, std::uint32_t>>& selection,
                                                std::uint32_t matiereDefaut);

// ---- After the creation.
// The display shown once the courses are made: the "ZOK" display of the tab of the current
// list, when the current display is the list of teachers, classes, students, groups or rooms of
// the timetable work group ("ZOK", or "ZOKANNUEL" for the annual timetable) and neither the
// courses-of-a-resource, the zoomed timetable nor the planning window is open; none otherwise
// (the displays are refreshed). `listeCourante` tells whether a work group's tab shows its list.
struct TAffichageApresCreation {
  std::string Groupe, Onglet;
  bool operator==(const TAffichageApresCreation&) const = default;
};
std::optional<TAffichageApresCreation> AffichageApresCreation(
    const std::function<bool(const char* groupe, const char* onglet)>& listeCourante, bool fenetreCoursOuverte);
// The first new course lies outside the weeks shown: its weeks meet none of them.
inline bool CoursHorsSemainesAffichees(const TypeDomaineHebdomadaire& semainesCours,
                                       const TypeDomaineHebdomadaire& affichees) {
  return !semainesCours.EstVide() && (semainesCours & affichees).EstVide();
}

// What the dialog remembers for the whole run of the program (the inter-class choice), in
// the application context.
struct TMemoireCreationCours : TContexteApplication::IExtension {
  bool InterClasse = false;
};
TMemoireCreationCours& MemoireCreationCours(TContexteApplication& contexte);

// The dialog's state.
class TCreationCours {
 public:
  // The working sheet made empty (its duration the base's default), the brush unavailability.
  TCreationCours(TContexteDialoguesCours& contexte, std::uint8_t mode);

  std::uint8_t Mode;
  TypeFicheCours Fiche;
  std::uint8_t Pinceau = PinceauCreationIndisponible;
  int ItemFrequence = 0;    // in ItemsFrequenceCreation
  std::uint8_t ChoixSemaine = 3;
  int ItemDuree = 0;        // duration = item + 1 steps
  int ItemExemplaires = 0;  // copies = item + 1, at most 10
  int ItemSite = 0;         // 0 none, k the k-th site of Sites
  std::vector<std::uint32_t> Sites;  // in the order of their names
  bool AvecSites = false;
  bool InterClasse = false;
  bool Variable = false;    // "Place variable"
  TPeriodesCreation Periodes;
  TTraitCreation Trait;
  std::vector<std::uint32_t> Fusionnes;  // merge mode: the courses to merge

  static constexpr int NombreExemplairesMax = 10;
  std::uint8_t Frequence() const { return ItemsFrequenceCreation[static_cast<std::size_t>(ItemFrequence)].Frequence; }
  void ChoisirFrequence(int item);
  bool CreationPermise() const { return CreationPermiseFiche(Fiche); }
  std::uint32_t MasquePinceau() const { return MasquePinceauCreation(Pinceau); }
  // The site chosen (none for item 0 or without sites).
  std::optional<std::uint32_t> SiteChoisi() const;
  // Merge mode: the duration and the site shown are the merged courses' longest and common one.
  void PreparerFusion(TNetBase* base);
  // What the validation hands to the creation.
  TDemandeCreationCours Demande() const;

 private:
  TContexteDialoguesCours& Contexte;
};

}  // namespace brevanor
