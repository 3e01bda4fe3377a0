/*
 * Holds the state behind the meeting extraction dialog and passes each user event on to
 * Extraction, which stores the criteria and runs them. List events change Extraction.Fiche and
 * then call ActualiserListes, which derives the choice between one and all resources from the new
 * counts. The state boxes and the brush button drive each other, with DansCasesEtats telling which
 * of them started the change. Grid cells are turned into minutes of the day, and a stroke changes
 * the minutes that lie inside Session. CliquerBouton ends the dialog by running the extraction,
 * while Annuler closes it without running.
 */
#include "ui/coursedialogs/extractions/models/ExtractionRencontresDialogue.h"

#include <algorithm>

namespace brevanor {

namespace {

// Indexed by list number, so the order of these keys has to follow the numbering of the list
// constants.
constexpr const char* erdTitres[NombreListesRencontre] = {"FicExtRencontreMatiere", "FicExtRencontreProfesseurs",
                                                          "FicExtRencontreEleves", "FicExtRencontreResponsables",
                                                          "FicExtRencontreSalles"};


}  // namespace

const char* CleTitreListeRencontre(std::uint8_t liste) {
  return liste < NombreListesRencontre ? erdTitres[liste] : "";
}

const char* CleSelectionListeRencontre(std::uint8_t liste) {
  // The subject list has its own key for the selection dialog; the other lists reuse their title
  // key, and an unknown number gives an empty string.
  return liste == ListeRencontreMatieres ? "FicExtRencontreMatieres" : CleTitreListeRencontre(liste);
}

TModeleExtractionRencontres::TModeleExtractionRencontres(ISourceExtractionRencontres& source, std::uint32_t session)
    : Extraction(source, session), Source(source) {
  // A failed read may have filled part of Session, so it is put back to its default value before
  // the grid methods use it.
  if (!Source.LireSession(session, Session)) Session = TSessionExtraction{};
  ToutesCochee = Extraction.GetToutesLesRessources();
  AuMoinsUneCochee = !ToutesCochee;
  Extraction.ViderGrille();
  // Comes after the two choice flags are loaded, because several resources already present in a
  // list override them.
  ActualiserListes();
}

// ---- Lists

std::string TModeleExtractionRencontres::TexteLigne(std::uint8_t liste, std::uint32_t ligne) const {
  const std::uint32_t r = Extraction.Fiche.Ligne(liste, ligne);
  return r != 0 ? Source.TexteElement(liste, r) : std::string();
}

bool TModeleExtractionRencontres::CliquerListe(std::uint8_t liste) {
  // Without a hook, an offer or a confirmed choice, the method leaves before touching the lists
  // and the pending row.
  if (liste >= NombreListesRencontre || !Choisir) return false;
  const std::vector<std::uint32_t> offerts = Source.ElementsOfferts(liste);
  if (offerts.empty()) return false;
  std::vector<std::uint32_t> choisis;
  if (!Choisir(liste, offerts, choisis)) return false;
  AppliquerChoix(liste, choisis);
  return true;
}

void TModeleExtractionRencontres::AppliquerChoix(std::uint8_t liste, const std::vector<std::uint32_t>& choisis) {
  // With 12 pending, choosing {12, 15} forgets the pending row and adds 15, so both stay. Choosing
  // {15} adds 15 and then takes 12 out below. An empty confirmed choice also removes the pending
  // resource.
  for (const std::uint32_t e : choisis) {
    if (EnAttente && EnAttente->Liste == liste && EnAttente->Ressource == e) EnAttente.reset();
    else Extraction.Fiche.Ajouter(liste, e);
  }
  if (EnAttente) {
    Extraction.Fiche.Enlever(EnAttente->Liste, EnAttente->Ressource);
    EnAttente.reset();
  }
  ActualiserListes();
}

void TModeleExtractionRencontres::SelectionnerLigne(std::uint8_t liste, std::uint32_t ligne) {
  const std::uint32_t r = Extraction.Fiche.Ligne(liste, ligne);
  // A subject never becomes pending, so choosing subjects adds to those present without replacing
  // the selected row.
  if (liste == ListeRencontreMatieres || r == 0) EnAttente.reset();
  else EnAttente = TLigneEnAttente{liste, r};
}

void TModeleExtractionRencontres::SupprimerLigne(std::uint8_t liste, std::uint32_t ligne) {
  const std::uint32_t r = Extraction.Fiche.Ligne(liste, ligne);
  if (r == 0) return;
  Extraction.Fiche.Enlever(liste, r);
  // A pending row left on a deleted resource would make AppliquerChoix forget it instead of adding
  // it when the same resource is chosen again.
  if (EnAttente && EnAttente->Liste == liste && EnAttente->Ressource == r) EnAttente.reset();
  ActualiserListes();
}

void TModeleExtractionRencontres::ActualiserListes() {
  const TypeFicheRencontre& f = Extraction.Fiche;
  const std::uint32_t professeurs = f.Nombre(ListeRencontreProfesseurs), eleves = f.Nombre(ListeRencontreEleves),
                      responsables = f.Nombre(ListeRencontreResponsables), salles = f.Nombre(ListeRencontreSalles);
  // Responsables count as several from three on, the other lists from two. One teacher with two
  // responsables therefore gives false here and a total of 3, which enables the panel; one teacher
  // alone totals 1 and leaves it disabled.
  const bool plusieurs = professeurs > 1 || eleves > 1 || salles > 1 || responsables > 2;
  if (plusieurs) {
    // The choice is forced in this direction only: when the counts drop again, "all" is not
    // restored, but the panel may become active so the user can pick it.
    AuMoinsUneCochee = true;
    ToutesCochee = false;
    Extraction.SetToutesLesRessources(false);
  }
  PanneauChoixActif = !plusieurs && professeurs + eleves + responsables + salles > 1;
}

void TModeleExtractionRencontres::ChoisirToutesRessources(bool toutes) {
  ToutesCochee = toutes;
  AuMoinsUneCochee = !toutes;
  Extraction.SetToutesLesRessources(toutes);
}

// ---- Combos

void TModeleExtractionRencontres::ChoisirDuree(int index) {
  // Index 0 turns the duration criterion off. From 1 on the value is index + 2: index 1 gives 3
  // minutes and the last index, 28, gives 30.
  IndexDuree = std::clamp(index, 0, ElementsComboDuree - 1);
  Extraction.ActiverDuree(IndexDuree != 0);
  Extraction.SetDuree(IndexDuree + DureeMinimaleRencontre - 1);
}

void TModeleExtractionRencontres::ChoisirProfesseur(int index) {
  IndexProfesseur = std::clamp(index, 0, ElementsComboDesiderata - 1);
  // Index 0 is the entry without a wish level, so it disables the criterion; indexes 1 to 3 are
  // passed on as the level itself.
  Extraction.ActiverDesiderataProfesseur(IndexProfesseur != 0);
  Extraction.SetDesiderataProfesseur(IndexProfesseur);
}

void TModeleExtractionRencontres::ChoisirResponsable(int index) {
  IndexResponsable = std::clamp(index, 0, ElementsComboDesiderata - 1);
  Extraction.ActiverDesiderataResponsable(IndexResponsable != 0);
  Extraction.SetDesiderataResponsable(IndexResponsable);
}

// ---- State boxes and the brush

void TModeleExtractionRencontres::AppliquerEtats(std::uint8_t poser, std::uint8_t oter) {
  // Bits are set first and cleared after, so a bit present in both masks ends up cleared. From
  // Echec and NonPlace (17), checking Verrouilles gives (17 | 6) & ~17 = 6. The state criterion is
  // then active as long as one bit remains.
  const auto etats = static_cast<std::uint8_t>((Extraction.GetEtats() | poser) & ~oter);
  Extraction.SetEtats(etats);
  Extraction.SetAvecEtats(etats != 0);
}

void TModeleExtractionRencontres::EnfoncerPlaces(bool enfonce) {
  // CliquerBtnPlaces toggles and empties the grid, so it must not be called when the button is
  // already in the wanted position: the brush would flip and the painted minutes would be lost.
  if (BtnPlacesEnfonce == enfonce) return;
  CliquerBtnPlaces();
}

void TModeleExtractionRencontres::CliquerVerrouilles(bool coche) {
  // Raised while a box handler runs, so that CliquerBtnPlaces moves the brush without rewriting
  // the boxes. Otherwise checking Verrouilles alone would also check Places and set its bit.
  DansCasesEtats = true;
  Verrouilles = coche;
  if (coche) {
    NonPlaces = Echec = false;
    AppliquerEtats(EtatRencontreImpose | EtatRencontreToujoursPose, EtatRencontreEchec | EtatRencontreNonPlace);
    EnfoncerPlaces(true);
  } else {
    AppliquerEtats(0, EtatRencontreImpose | EtatRencontreToujoursPose);
    // The brush serves both Verrouilles and Places, and is released once neither is checked.
    if (!Places) EnfoncerPlaces(false);
  }
  DansCasesEtats = false;
}

void TModeleExtractionRencontres::CliquerPlaces(bool coche) {
  DansCasesEtats = true;
  Places = coche;
  if (coche) {
    // Placed meetings include the locked ones here, so checking Places checks Verrouilles too;
    // unchecking it removes just the EtatRencontrePose bit and leaves Verrouilles as it is.
    Verrouilles = true;
    NonPlaces = Echec = false;
    AppliquerEtats(EtatRencontreImpose | EtatRencontreToujoursPose | EtatRencontrePose,
                   EtatRencontreEchec | EtatRencontreNonPlace);
    EnfoncerPlaces(true);
  } else {
    AppliquerEtats(0, EtatRencontrePose);
    if (!Verrouilles) EnfoncerPlaces(false);
  }
  DansCasesEtats = false;
}

void TModeleExtractionRencontres::CliquerNonPlaces(bool coche) {
  DansCasesEtats = true;
  NonPlaces = coche;
  if (coche) {
    Verrouilles = Places = false;
    EnfoncerPlaces(false);
    // Checking NonPlaces brings Echec along, but unchecking it clears its own bit only, so Echec
    // stays checked.
    Echec = true;
    AppliquerEtats(EtatRencontreEchec | EtatRencontreNonPlace,
                   EtatRencontreImpose | EtatRencontreToujoursPose | EtatRencontrePose);
  } else {
    AppliquerEtats(0, EtatRencontreNonPlace);
  }
  DansCasesEtats = false;
}

void TModeleExtractionRencontres::CliquerEchec(bool coche) {
  DansCasesEtats = true;
  Echec = coche;
  if (coche) {
    // Excludes the placed states and releases the brush, which empties the grid if it was down;
    // NonPlaces keeps its value.
    Verrouilles = Places = false;
    EnfoncerPlaces(false);
    AppliquerEtats(EtatRencontreEchec, EtatRencontreImpose | EtatRencontreToujoursPose | EtatRencontrePose);
  } else {
    AppliquerEtats(0, EtatRencontreEchec);
  }
  DansCasesEtats = false;
}

void TModeleExtractionRencontres::CliquerBtnPlaces() {
  BtnPlacesEnfonce = !BtnPlacesEnfonce;
  // Both directions of the toggle start from an empty grid and end any stroke in progress.
  Extraction.ViderGrille();
  TraitEnCours = false;
  constexpr std::uint8_t places = EtatRencontreImpose | EtatRencontreToujoursPose | EtatRencontrePose;
  if (BtnPlacesEnfonce) {
    CurseurGrille = CurseurPinceauRencontre;
    // Reached when the button itself was clicked: the boxes then follow the brush, both placed
    // boxes going on or off with their three bits.
    if (!DansCasesEtats) {
      CasesEtatsActives = true;
      Verrouilles = Places = true;
      NonPlaces = Echec = false;
      AppliquerEtats(places, EtatRencontreEchec | EtatRencontreNonPlace);
    }
  } else {
    CurseurGrille = CurseurAucunRencontre;
    if (!DansCasesEtats) {
      Verrouilles = Places = false;
      AppliquerEtats(0, places);
    }
  }
}

void TModeleExtractionRencontres::CliquerDepuisListe(bool coche) {
  DepuisListe = coche;
  Extraction.SetLimiteAuxExtraits(coche);
}

// ---- The grid

std::uint32_t TModeleExtractionRencontres::Origine() const {
  // The start is kept inside the day. With an hour-aligned grid it is rounded down to the hour:
  // 500 gives 480, so the first column begins before the session.
  const std::uint32_t debut = std::min(Session.Debut, MinutesParJourRencontre - 1);
  return Session.GrilleALHeure ? debut / 60 * 60 : debut;
}

std::uint32_t TModeleExtractionRencontres::NombreColonnes() const {
  // The end is cut at the end of the day and a started hour takes a full column. A start of 500
  // and a duration of 60 end at 560: aligned on 480 that is 80 minutes and 2 columns, unaligned 60
  // minutes and 1 column. An empty session still shows one column.
  const std::uint32_t fin = std::min<std::uint32_t>(Session.Debut + std::min(Session.Duree, MinutesParJourRencontre),
                                                    MinutesParJourRencontre);
  const std::uint32_t minutes = fin > Origine() ? fin - Origine() : 0;
  return std::max<std::uint32_t>((minutes + 59) / 60, 1);
}

std::uint32_t TModeleExtractionRencontres::MinuteDeCase(const TCoordonneeGrille& c) const {
  // MinutesParJourRencontre stands for "no minute"; DansSession and CasePeinte both refuse it.
  // Otherwise, with an origin of 480, column 1 and row 20 give 560.
  if (c.X < 0 || c.Y < 0 || c.Y >= LignesGrilleRencontre) return MinutesParJourRencontre;
  return Origine() + static_cast<std::uint32_t>(c.X) * 60 + static_cast<std::uint32_t>(c.Y);
}

bool TModeleExtractionRencontres::DansSession(std::uint32_t minute) const {
  // The sum is made in 64 bits so that a large duration cannot wrap around. The lower bound
  // rejects the cells an hour-aligned grid shows before the session.
  return minute < MinutesParJourRencontre && minute >= Session.Debut &&
         std::uint64_t{minute} < std::uint64_t{Session.Debut} + Session.Duree;
}

bool TModeleExtractionRencontres::CasePeinte(const TCoordonneeGrille& c) const {
  const std::uint32_t m = MinuteDeCase(c);
  // The bound is tested before the minute is used as an index into the grid.
  return m < MinutesParJourRencontre && (Extraction.Grille[m] & MarquePlacesRencontre) != 0;
}

void TModeleExtractionRencontres::AppliquerTrait(const TBlocGrille& zone) {
  for (int x = zone.Left; x <= zone.Right; ++x)
    for (int y = zone.Top; y <= zone.Bottom; ++y) {
      const std::uint32_t m = MinuteDeCase({x, y});
      // The rectangle may cover cells outside the session or the grid; they are skipped here,
      // which is why Deplacer can take a cell without checking it.
      if (!DansSession(m)) continue;
      if (TraitPeint) Extraction.Grille[m] |= MarquePlacesRencontre;
      else Extraction.Grille[m] &= ~MarquePlacesRencontre;
    }
}

std::optional<TBlocGrille> TModeleExtractionRencontres::Appuyer(const TCoordonneeGrille& c) {
  if (!BtnPlacesEnfonce || !DansSession(MinuteDeCase(c))) return std::nullopt;
  // Decided before AppliquerTrait changes the cell, and kept for the whole stroke: starting on a
  // painted cell erases, on an unpainted one paints.
  TraitPeint = !CasePeinte(c);
  Ancre = Courante = c;
  TraitEnCours = true;
  const TBlocGrille zone = BlocEntre(c, c);
  AppliquerTrait(zone);
  return zone;
}

std::optional<TBlocGrille> TModeleExtractionRencontres::Deplacer(const TCoordonneeGrille& c) {
  if (!TraitEnCours || c == Courante) return std::nullopt;
  // The previous rectangle is taken before Courante moves, so that the answer covers both.
  const TBlocGrille ancienne = BlocEntre(Ancre, Courante);
  Courante = c;
  const TBlocGrille nouvelle = BlocEntre(Ancre, Courante);
  AppliquerTrait(nouvelle);
  return UnionBlocs(ancienne, nouvelle);
}

// ---- Buttons

bool TModeleExtractionRencontres::CliquerBouton(std::uint8_t tag) {
  // Tags above Enlever, Cancel's included, run nothing and leave the dialog open. The action has
  // to be set before Executer.
  if (tag > BoutonRencontreEnlever) return false;
  Extraction.SetAction(tag);
  Extraction.Executer();
  ModalResult = 1;
  Visible = false;
  return true;
}

void TModeleExtractionRencontres::Annuler() {
  ModalResult = 2;
  Visible = false;
}

}  // namespace brevanor
