/*
 * Holds the state behind a course extraction dialog, from the ticked boxes to the painted week
 * grid, and turns it into criteria for the extraction. Box and brush handlers call one another so
 * that ticks, active brush and grid stay consistent. A grid stroke runs Appuyer, Deplacer, then
 * Relacher, working on two week halves stored as flat arrays of cell flags. Extraire gathers
 * everything through Criteres and hands it to the supplied executor or to the built-in walk. The
 * constructor borrows two fields of the shared context, which the destructor gives back.
 */
#include "ui/coursedialogs/extractions/models/DialogueExtractionCours.h"

#include <algorithm>

#include "engine/models/SourcesModelesBase.h"
#include "kernel/Traduire.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/Ponderations.h"
#include "model/reference/Sites.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/NetBase.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/coursedialogs/models/FicheCours.h"
#include "ui/coursedialogs/models/ListesFicheCours.h"

namespace brevanor {

namespace {

// The two flags a brush can set. Wiping the grid clears just these, so the other bits of a cell
// survive.
constexpr std::uint32_t extractionBitsPinceaux = BitExtractionPlaces | BitExtractionIndisponibles;
constexpr std::uint32_t extractionBitOptionnelle = 1u << 25;
constexpr std::size_t extractionLongueurMatiere = 39;

}  // namespace

// Unavailable is tested first because a cell can carry both flags: painting a place over an
// unavailable cell adds its flag without removing the other.
TCouleurMoitieExtraction CouleurMoitieExtraction(std::uint32_t cellule) {
  if ((cellule & BitExtractionIndisponibles) != 0) return TCouleurMoitieExtraction::Indisponible;
  if ((cellule & BitExtractionPlaces) != 0) return TCouleurMoitieExtraction::Place;
  return TCouleurMoitieExtraction::Grille;
}

// Unavailable replaces the place flag and bit 25, whereas the place brush simply adds its flag to
// what is there.
std::uint32_t PeindreCaseExtraction(std::uint32_t cellule, std::uint32_t drapeau) {
  if (drapeau == BitExtractionIndisponibles)
    return (cellule | BitExtractionIndisponibles) & ~(extractionBitOptionnelle | BitExtractionPlaces);
  return cellule | drapeau;
}

// Removes the one flag and restores nothing: a place replaced by an unavailable stroke does not
// come back when that flag is erased later.
std::uint32_t EffacerCaseExtraction(std::uint32_t cellule, std::uint32_t drapeau) { return cellule & ~drapeau; }

// The context is kept by reference and written again on destruction, so it must outlive the model.
// With a null base, the duration and weighting lists hold only their "all" row.
TModeleExtractionCours::TModeleExtractionCours(TNetBase* base, TContexteDialoguesCours& contexte)
    : BaseExtraction(base), Contexte(contexte) {
  // Both old values are saved before being overwritten, and the context is switched before it is
  // passed on to initialise the record.
  ContexteFicheGarde = Contexte.ContexteFicheCours;
  Contexte.ContexteFicheCours = ContexteFicheExtraction;
  OutilGarde = Contexte.OutilDisponibilites;
  Contexte.OutilDisponibilites = 0;
  DansPlage = Contexte.ExtractionCoursEntierementDansPlage;
  InitialiserTypeFicheCours(Contexte, Fiche);

  const std::string toutes = TraduireOuCle("FicExtCoursToutes");
  Durees.push_back(toutes);
  Ponderations.push_back(toutes);
  if (base != nullptr) {
    const TGrilleSemaine grille = GrilleDeBase(base);
    Jours = std::min(grille.NombreJours, NombreJoursOuvres(grille, 7));
    PasParJour = grille.PasParJour;
    NombrePeriodes = TPeriode::Nombre(base);
    if (TContexteApplication* app = base->Contexte()) {
      SitesGeres = SitesGeresBase(*app, base->GetNumero());
      // Row 0 is "all", so the row index is also the number of steps: row 3 means three steps.
      // Criteres relies on this.
      for (std::uint32_t pas = 1; pas <= PasParJour; ++pas) {
        std::string texte;
        TOutilDuree::FormaterNombreDePas(*app, pas, texte);
        Durees.push_back(texte);
      }
    }
    (void)TPonderation::PourChaque(base, 4, [&](std::uint32_t numero, const TypePonderation&) {
      // Numbers and names grow together, but the names start with the "all" row: name row 1 goes
      // with NumerosPonderations[0].
      NumerosPonderations.push_back(numero);
      Ponderations.push_back(TPonderation::GetNom(base, numero));
      return false;
    });
    (void)TSite::PourChaqueSite(base, 3, [&](std::uint32_t site, const TypeSite&) {
      Sites.emplace_back(site, TSite::NomSite(base, site));
      return false;
    });
  }
  // Sized once the days and steps are known; each cell index computed by Place depends on these
  // dimensions.
  for (auto& moitie : Semaine) moitie.assign(static_cast<std::size_t>(Jours) * PasParJour, 0);
  ActualiserListes();
}

TModeleExtractionCours::~TModeleExtractionCours() {
  Contexte.OutilDisponibilites = OutilGarde;
  Contexte.ContexteFicheCours = ContexteFicheGarde;
}

// ---- The lists.

std::uint32_t TModeleExtractionCours::NombreLignes(std::uint8_t liste) const {
  return liste < NombreListesFicheCours ? Fiche.TailleListe[liste] : 0;
}

// Rows count from 1. A bad list or row gives null, which Supprimer and ActualiserListes test for.
const TypeElementFicheCours* TModeleExtractionCours::Ligne(std::uint8_t liste, std::uint32_t ligne) const {
  if (liste >= NombreListesFicheCours || ligne < 1 || ligne > NombreLignes(liste)) return nullptr;
  return ElementDeListeFicheCours(ligne, liste, Fiche);
}

// The modality is kept for subjects alone; any other list stores 0.
void TModeleExtractionCours::Ajouter(std::uint8_t liste, std::uint32_t numero, std::uint32_t modalite) {
  if (liste >= NombreListesFicheCours) return;
  CreerElementFicheCours(numero, liste == ListeFicheMatieres ? modalite : 0, 1, Fiche, liste);
  ActualiserListes();
}

// The first row of a list is its permanent "none" row: removing it just resets its count, while
// later rows really leave the record.
void TModeleExtractionCours::Supprimer(std::uint8_t liste, std::uint32_t ligne) {
  const TypeElementFicheCours* e = Ligne(liste, ligne);
  if (e == nullptr) return;
  if (ligne == 1) {
    // DebutListe counts from 1 and Elements from 0: a list starting at 4 has its first row in
    // Elements[3].
    Fiche.Elements[Fiche.DebutListe[liste] - 1].Nombre = 0;  // the row stays, without its request
  } else {
    (void)RetirerElementFicheCours(e->Numero, e->Valeur, e->Nombre, Fiche, true, liste);  // the row is there
  }
  ActualiserListes();
}

void TModeleExtractionCours::ActualiserListes() {
  // The resources asked for: the rows after the empty ones, and the "none" requests.
  std::uint32_t ressources = 0;
  // Subjects are left out of the count. A list of three rows gives 2, or 3 if its first row is
  // requested. The test for null also keeps the subtraction from going below zero on an empty
  // list.
  for (std::uint8_t k = ListeFicheProfesseurs; k < NombreListesFicheCours; ++k)
    if (const TypeElementFicheCours* vide = Ligne(k, 1))
      ressources += NombreLignes(k) - 1 + (vide->Nombre > 0 ? 1 : 0);
  // A minimum of one resource among several has a meaning only from two requests on, such as one
  // teacher and one class.
  NombreRessourcesActif = ressources >= 2;
}

// ---- The state boxes and the placement properties.

void TModeleExtractionCours::CocherVerrouilles(bool coche) {
  // Locked and placed exclude unplaced and failed. Unticking releases the place brush only if the
  // placed box is off too, since either box holds it down.
  Verrouilles.Coche = coche;
  if (coche) {
    NonPlaces.Coche = Echec.Coche = false;
    PresserPlaces(true);
  } else if (!Places.Coche) {
    PresserPlaces(false);
  }
}

void TModeleExtractionCours::CocherPlaces(bool coche) {
  Places.Coche = coche;
  if (coche) {
    // Ticking placed brings locked with it, but ticking locked leaves placed as it was.
    Verrouilles.Coche = true;
    NonPlaces.Coche = Echec.Coche = false;
    PresserPlaces(true);
  } else if (!Verrouilles.Coche) {
    PresserPlaces(false);
  }
}

void TModeleExtractionCours::CocherNonPlaces(bool coche) {
  NonPlaces.Coche = coche;
  if (!coche) return;
  Verrouilles.Coche = Places.Coche = false;
  PresserPlaces(false);
  // Unplaced courses include the failed ones here, so failed is ticked as well; it can then be
  // unticked alone, leaving unplaced on.
  Echec.Coche = true;
}

void TModeleExtractionCours::CocherEchec(bool coche) {
  Echec.Coche = coche;
  if (!coche) return;
  Verrouilles.Coche = Places.Coche = false;
  PresserPlaces(false);
}

// Fixed and variable exclude each other, yet both may be off, in which case Criteres applies no
// property filter.
void TModeleExtractionCours::CocherCoursFixes(bool coche) {
  CoursFixes = coche;
  if (coche) CoursVariables = false;
}

void TModeleExtractionCours::CocherCoursVariables(bool coche) {
  CoursVariables = coche;
  if (coche) CoursFixes = false;
}

void TModeleExtractionCours::ChoisirPeriode(int item) {
  if (item < PeriodeExtractionToutes || item > PeriodeExtractionQ) return;
  Periode = item;
  // Forgets that the unavailable brush had disabled the boxes; otherwise releasing it later would
  // enable them again under week A or B.
  EtatsCoupesParIndisponibles = false;
  if (item == PeriodeExtractionA || item == PeriodeExtractionB) {
    // A course has a week A or B only once placed.
    ActiverEtats(false);
    // Set directly instead of through CocherPlaces, which would press the place brush; the choice
    // of a period ends with no brush.
    Verrouilles.Coche = Places.Coche = true;
    NonPlaces.Coche = Echec.Coche = false;
  } else {
    ActiverEtats(true);
    DecocherEtats();
  }
  Pinceau = TPinceauExtraction::Aucun;
}

void TModeleExtractionCours::ChoisirDansPlage(bool dans) { DansPlage = dans; }

void TModeleExtractionCours::BasculerSite(std::uint32_t site) {
  // erase returns 0 when the site was absent, and it is then inserted. An empty set means no site
  // filter in Criteres.
  if (!SitesFiltre.erase(site)) SitesFiltre.insert(site);
}

void TModeleExtractionCours::ActiverEtats(bool actifs) {
  for (TCaseEtatExtraction* c : {&Verrouilles, &Places, &NonPlaces, &Echec}) c->Actif = actifs;
}

void TModeleExtractionCours::DecocherEtats() {
  for (TCaseEtatExtraction* c : {&Verrouilles, &Places, &NonPlaces, &Echec}) c->Coche = false;
}

// ---- The brushes.

std::uint32_t TModeleExtractionCours::DrapeauPinceau() const {
  return Pinceau == TPinceauExtraction::Places          ? BitExtractionPlaces
         : Pinceau == TPinceauExtraction::Indisponibles ? BitExtractionIndisponibles
                                                         : 0;
}

int TModeleExtractionCours::Curseur() const {
  return Pinceau == TPinceauExtraction::Places          ? CurseurExtractionPlaces
         : Pinceau == TPinceauExtraction::Indisponibles ? CurseurExtractionIndisponibles
                                                         : 0;
}

// The brushes exclude each other, so the unavailable one is released first, which may enable the
// state boxes again. Releasing does nothing if another brush is active.
void TModeleExtractionCours::PresserPlaces(bool presse) {
  if (presse) {
    PresserIndisponibles(false);
    Pinceau = TPinceauExtraction::Places;
    PlageActive = false;
  } else if (Pinceau == TPinceauExtraction::Places) {
    Pinceau = TPinceauExtraction::Aucun;
  }
}

void TModeleExtractionCours::PresserIndisponibles(bool presse) {
  if (presse) {
    Pinceau = TPinceauExtraction::Indisponibles;
    // Remembers that this brush disabled the boxes, so that its release enables only what it
    // disabled, and not boxes already disabled by week A or B.
    if (EtatsActifs()) {
      ActiverEtats(false);
      DecocherEtats();
      EtatsCoupesParIndisponibles = true;
    }
  } else {
    if (Pinceau == TPinceauExtraction::Indisponibles) Pinceau = TPinceauExtraction::Aucun;
    if (EtatsCoupesParIndisponibles) ActiverEtats(true);
    EtatsCoupesParIndisponibles = false;
  }
}

void TModeleExtractionCours::CliquerPlaces() {
  // Read before anything changes, since the click toggles the brush. Either way the grid is wiped,
  // so paint from one brush never carries over to the next click.
  const bool presse = Pinceau != TPinceauExtraction::Places;
  ViderGrille();
  if (presse) {
    PresserPlaces(true);
    // Tested after PresserPlaces, because releasing the unavailable brush may just have enabled
    // the boxes.
    if (EtatsActifs()) {
      Verrouilles.Coche = Places.Coche = true;
      NonPlaces.Coche = Echec.Coche = false;
    }
  } else {
    PresserPlaces(false);
    if (EtatsActifs()) Verrouilles.Coche = Places.Coche = false;
  }
}

void TModeleExtractionCours::CliquerIndisponibles() {
  const bool presse = Pinceau != TPinceauExtraction::Indisponibles;
  ViderGrille();
  if (presse) {
    PresserPlaces(false);
    PresserIndisponibles(true);
  } else {
    PresserIndisponibles(false);
  }
}

// ---- The grid.

std::size_t TModeleExtractionCours::Place(const TCoordonneeGrille& c) const {
  // Cells are stored day after day: with 10 steps a day, column 2 and row 3 give index 23. No
  // bounds check here; callers check or clamp first.
  return static_cast<std::size_t>(c.X) * PasParJour + static_cast<std::size_t>(c.Y);
}

std::uint32_t TModeleExtractionCours::Cellule(int moitie, const TCoordonneeGrille& c) const {
  if (moitie < 0 || moitie > 1 || c.X < 0 || c.Y < 0 || static_cast<std::uint32_t>(c.X) >= Jours ||
      static_cast<std::uint32_t>(c.Y) >= PasParJour)
    return 0;
  return Semaine[moitie][Place(c)];
}

void TModeleExtractionCours::ViderGrille() {
  for (auto& moitie : Semaine)
    for (std::uint32_t& cellule : moitie) cellule &= ~extractionBitsPinceaux;
  PlageActive = false;
}

// Refused while a stroke is running, without a brush or outside the grid. Success therefore proves
// there is at least one day and one step, which the clamping in Deplacer needs.
bool TModeleExtractionCours::Appuyer(const TCoordonneeGrille& c) {
  const std::uint32_t drapeau = DrapeauPinceau();
  if (Trace || drapeau == 0 || c.X < 0 || c.Y < 0 || static_cast<std::uint32_t>(c.X) >= Jours ||
      static_cast<std::uint32_t>(c.Y) >= PasParJour)
    return false;
  // Erasing when every painted half holds exactly the brush's flag among the two.
  ModeEffacement = true;
  for (int moitie = 0; moitie < 2; ++moitie)
    if ((SemainesPeintes == SemainesPeintesDeux || SemainesPeintes == moitie) &&
        (Semaine[moitie][Place(c)] & extractionBitsPinceaux) != drapeau)
      ModeEffacement = false;
  // The grid before the stroke; each move starts again from it.
  for (int moitie = 0; moitie < 2; ++moitie) Copie[moitie] = Semaine[moitie];
  Ancre = Courante = c;
  Trace = true;
  // The first cell is painted as a move.
  Courante = {-1, -1};
  (void)Deplacer(c);
  return true;
}

std::optional<TBlocGrille> TModeleExtractionCours::Deplacer(const TCoordonneeGrille& cible) {
  if (!Trace) return std::nullopt;
  // A pointer dragged outside sticks to the nearest edge cell instead of ending the stroke.
  const TCoordonneeGrille c{std::clamp<std::int32_t>(cible.X, 0, static_cast<std::int32_t>(Jours) - 1),
                            std::clamp<std::int32_t>(cible.Y, 0, static_cast<std::int32_t>(PasParJour) - 1)};
  if (c == Courante) return std::nullopt;
  const bool premier = Courante.X < 0;
  const auto bloc = [&](const TCoordonneeGrille& a) {
    return TBlocGrille{std::min(Ancre.X, a.X), std::min(Ancre.Y, a.Y), std::max(Ancre.X, a.X), std::max(Ancre.Y, a.Y)};
  };
  // A negative Courante marks the first move, which has no earlier block to cover.
  const TBlocGrille ancien = premier ? bloc(c) : bloc(Courante);
  const TBlocGrille nouveau = bloc(c);
  Courante = c;
  const std::uint32_t drapeau = DrapeauPinceau();
  for (int moitie = 0; moitie < 2; ++moitie) {
    // Restoring first lets the rectangle shrink without leaving paint behind, and gives back bits
    // that painting had cleared.
    Semaine[moitie] = Copie[moitie];
    if (SemainesPeintes != SemainesPeintesDeux && SemainesPeintes != moitie) continue;
    for (std::int32_t x = nouveau.Left; x <= nouveau.Right; ++x)
      for (std::int32_t y = nouveau.Top; y <= nouveau.Bottom; ++y) {
        std::uint32_t& cellule = Semaine[moitie][Place({x, y})];
        cellule = ModeEffacement ? EffacerCaseExtraction(cellule, drapeau) : PeindreCaseExtraction(cellule, drapeau);
      }
  }
  // Returns the union of old and new blocks, the area to redraw. Anchored at (1,2), a move from
  // (3,4) to (2,2) returns columns 1 to 3 and rows 2 to 4, so the abandoned cells are redrawn too.
  return TBlocGrille{std::min(ancien.Left, nouveau.Left), std::min(ancien.Top, nouveau.Top),
                     std::max(ancien.Right, nouveau.Right), std::max(ancien.Bottom, nouveau.Bottom)};
}

void TModeleExtractionCours::Relacher() {
  if (!Trace) return;
  Trace = false;
  FinTrait();
}

// Recomputed from both halves rather than tracked, since a stroke may erase the last unavailable
// cell.
void TModeleExtractionCours::FinTrait() {
  PlageActive = false;
  for (const auto& moitie : Semaine)
    for (std::uint32_t cellule : moitie)
      if ((cellule & BitExtractionIndisponibles) != 0) PlageActive = true;
}

// ---- The actions.

TDialogueExtractionCours TModeleExtractionCours::Criteres() const {
  TDialogueExtractionCours d;
  TCriteresCours& k = d.Criteres;
  k.AvecDuree = Duree > 0;
  k.Duree = static_cast<std::uint32_t>(std::max(Duree, 0));
  k.AvecPeriode = Periode != PeriodeExtractionToutes;
  k.Periode = static_cast<std::uint8_t>(k.AvecPeriode ? Periode - 1 : 0);
  // Row 0 means no filter, and a row beyond the list is treated the same way, which protects the
  // index below.
  k.AvecPonderation = Ponderation > 0 && static_cast<std::size_t>(Ponderation) <= NumerosPonderations.size();
  k.Ponderation = k.AvecPonderation ? NumerosPonderations[static_cast<std::size_t>(Ponderation) - 1] : 0;
  k.AvecProprietes = ProprietesVisibles() && (CoursFixes || CoursVariables);
  k.MinProfesseurs = AuMoinsProfesseurs;
  k.MinClasses = AuMoinsClasses;
  k.MinSalles = AuMoinsSalles;
  k.Places = Places.Coche;
  k.NonPlaces = NonPlaces.Coche;
  k.Verrouilles = Verrouilles.Coche;
  k.Echecs = Echec.Coche;
  k.EntierementDansPlage = DansPlage;
  k.Variables = CoursVariables;
  k.Fixes = CoursFixes;
  k.AuMoinsUneRessource = AuMoinsUneRessource;
  for (const TypeElementFicheCours& e : Fiche.Elements) {
    if (e.Liste == ListeFicheMatieres) {
      // A subject numbered 0 is the empty row and is dropped, whereas a resource numbered 0 with a
      // count is kept as a "none" request.
      if (e.Numero != 0) d.Matieres.push_back(e.Numero);
    } else if (e.Numero != 0 || e.Nombre > 0) {
      d.Ressources.push_back({GenreDeListeFicheCours(e.Liste), e.Numero});
    }
  }
  // The walk reads week A's half: an unavailable half is of the range, a painted one a place.
  d.Grille.reserve(Semaine[0].size());
  for (std::uint32_t cellule : Semaine[0])
    d.Grille.push_back((cellule & BitExtractionIndisponibles) != 0 ? DrapeauPlagePlaces
                       : (cellule & BitExtractionPlaces) != 0      ? DrapeauPlaceCouverte
                                                                   : 0);
  d.SeulementExtraits = DepuisListeCours;
  d.FiltreSites = !SitesFiltre.empty();
  d.Sites = SitesFiltre;
  return d;
}

void TModeleExtractionCours::Extraire(std::uint8_t action) {
  // Works once: the buttons are disabled on the first accepted action and a second click is
  // ignored.
  if (!BoutonsActifs || action > ME_Retrait) return;
  BoutonsActifs = false;
  // The range choice goes back to the shared context only on an action, so the next dialog opens
  // with it; cancelling leaves the old value.
  Contexte.ExtractionCoursEntierementDansPlage = DansPlage;
  const TDialogueExtractionCours d = Criteres();
  // A supplied executor replaces the built-in walk entirely.
  if (Executeur) {
    Executeur(d, action);
  } else if (BaseExtraction != nullptr) {
    TCadreExtraction cadre;
    cadre.Base = BaseExtraction;
    if (TContexteApplication* app = BaseExtraction->Contexte())
      cadre.Semaines = DomaineAffiche(*app, BaseExtraction->GetNumero()).Domaine;
    ExtraireCoursSelonCriteres(cadre, d, action);
  }
  ResultatModal = 1;
}

void TModeleExtractionCours::Annuler() { ResultatModal = 2; }

// ---- Texts.

std::string TexteLigneExtractionCours(ISourceListesFicheCours& source, const TypeElementFicheCours& e, bool sitesGeres) {
  if (e.Liste == ListeFicheMatieres) {
    if (e.Numero == 0) return {};
    std::string t = source.CodeMatiere(e.Numero) + " - " + source.LibelleMatiere(e.Numero);
    // Cut before the modality suffix is added, so the suffix always shows in full: a 45-byte text
    // keeps 39 bytes, then the suffix.
    if (t.size() > extractionLongueurMatiere) t.resize(extractionLongueurMatiere);
    return t + std::string(SuffixeModaliteFicheCours(e.Valeur));
  }
  if (e.Numero == 0) {
    // An unrequested "none" row stays blank. The wording follows the gender of the list's noun,
    // masculine up to groups and feminine after.
    if (e.Nombre == 0) return {};
    return TraduireOuCle(e.Liste <= ListeFicheGroupes ? "FicExtCoursAucun" : "FicExtCoursAucune");
  }
  std::string t = source.LibelleRessource(GenreDeListeFicheCours(e.Liste), e.Numero, nullptr, LargeurSansLimite, false);
  // Rooms show their count when sites are managed.
  if (sitesGeres && e.Liste == ListeFicheSalles) t += " " + std::to_string(e.Nombre);
  return t;
}

const char* CleTitreListeExtractionCours(std::uint8_t liste) {
  // Indexed by list number, so the order must follow the list constants; an unknown list gives an
  // empty key.
  static constexpr const char* cles[NombreListesFicheCours] = {"FicExtCoursMatieres", "FicExtCoursProfesseurs",
                                                                "FicExtCoursGroupes",  "FicExtCoursClasses",
                                                                "FicExtCoursParties",  "FicExtCoursSalles"};
  return liste < NombreListesFicheCours ? cles[liste] : "";
}

}  // namespace brevanor
