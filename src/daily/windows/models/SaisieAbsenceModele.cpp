/*
 * Turns the stored absences of the selected resources into per-place lists on a one-week grid, and
 * turns a drag across that grid into an absence entry or a range for choosing a replacement. The
 * model keeps its own selection and weeks, while its absence lists are a snapshot with a separate
 * copy of both. Setting resources or weeks, or releasing a drag, leaves that snapshot as it was,
 * so Actualiser must run before cells and cards reflect the change. Presser opens the drag,
 * Deplacer moves its end, and Relacher applies and closes it.
 */
#include "daily/windows/models/SaisieAbsenceModele.h"

#include <algorithm>

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "model/absences/Absences.h"
#include "model/absences/CoursSurAbsence.h"
#include "model/absences/MotifsAbsence.h"
#include "model/absences/OrdresAbsences.h"
#include "model/absences/PlacesAnnuelles.h"
#include "model/orders/Genres.h"
#include "model/orders/ResultatParCode.h"
#include "model/absences/OutilSubstitut.h"
#include "model/courses/Cours.h"
#include "model/reference/LibellesRessources.h"
#include "model/timetable/precisions/PrecisionsCoursComplexe.h"
#include "model/timetable/relations/RelationCoursRessource.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_UneSeuleRessource{"FicheZOK_SaisieAbsence_RS_SelectionnerUneSeuleRessource",
                                                  "Sélectionnez un seul professeur pour affecter un remplaçant."};

std::int32_t saNombreSemaines(const TypeDomaineHebdomadaire& d) {
  std::int32_t n = 0;
  for (std::int32_t s = 1; s <= 55; ++s) n += d.Contient(s) ? 1 : 0;
  return n;
}

}  // namespace

// ---- TInfosGrilleAbsence

void TInfosGrilleAbsence::Remplir(TNetBase* base, const TRessourcesAbsence& ressources,
                                  const TypeDomaineHebdomadaire& semaines) {
  // The lists are rebuilt from nothing on each call, so refilling never doubles an entry. With a
  // null base the selection and weeks are still stored, and no absence is listed.
  Base = base;
  Grille = GrilleDeBase(base);
  AbsencesParPlace.assign(static_cast<std::size_t>(Grille.NombreJours) * Grille.PasParJour, {});
  Selection = ressources;
  Semaines = semaines;
  if (base == nullptr) return;
  for (const TRessourceAbsence& r : Selection)
    PourChaqueAbsenceDeRessource(base, r.Genre, r.Numero, 0, false, [this](std::uint32_t absence) {
      AjouterAbsencePlaces(absence);
      return false;
    });
  // Sorting puts the repeated entries of one absence side by side and makes AbsencePlaceSemaine
  // return the lowest matching number, whatever the order in which resources were visited.
  for (auto& liste : AbsencesParPlace) std::sort(liste.begin(), liste.end());
}

// Spreads one absence, stored as a range of annual places, over the grid. The quotient by the
// places per week gives the week, counted from 1, and the remainder the place within it. With 70
// places per week, 150 to 215 runs from week 3, remainder 10, to week 4, remainder 5.
void TInfosGrilleAbsence::AjouterAbsencePlaces(std::uint32_t absence) {
  TypeAbsence a;
  if (!LireAbsence(Base, absence, a)) return;
  const TPlacesAnnuelles places(Grille, Base);
  const std::uint32_t pas = places.PasParSemaine();
  if (pas == 0) return;
  const std::int32_t premiere = static_cast<std::int32_t>(a.PlaceDebut / pas) + 1;
  const std::int32_t derniere = static_cast<std::int32_t>(a.PlaceFin / pas) + 1;
  const std::uint32_t fin = static_cast<std::uint32_t>(AbsencesParPlace.size());
  if (fin == 0) return;
  for (std::int32_t w = premiere; w <= derniere; ++w) {
    if (!Semaines.Contient(w)) continue;
    // A chosen week strictly inside the absence covers the whole grid. The first week narrows only
    // the start and the last only the end, so an absence within a single week gets both bounds.
    std::uint32_t de = 0, a_ = fin - 1;
    if (w == premiere) {
      const TPlaceOuvree p = places.PlaceSurJoursOuvres(a.PlaceDebut % pas);
      if (!p.Ouvree) continue;
      de = p.Place;
    }
    if (w == derniere) {
      const TPlaceOuvree p = places.PlaceSurJoursOuvres(a.PlaceFin % pas);
      if (!p.Ouvree) continue;
      a_ = p.Place;
    }
    // The second test keeps the index inside the vector whatever end place was computed; a start
    // after the end adds nothing.
    for (std::uint32_t g = de; g <= a_ && g < fin; ++g) AbsencesParPlace[g].push_back(absence);
  }
}

// A place beyond the grid counts as free. The other queries call this first and rely on it before
// indexing the lists.
bool TInfosGrilleAbsence::PlaceLibre(std::uint32_t place) const {
  return place >= AbsencesParPlace.size() || AbsencesParPlace[place].empty();
}

std::int32_t TInfosGrilleAbsence::MotifPlace(std::uint32_t place) const {
  if (PlaceLibre(place)) return 0;
  const auto& liste = AbsencesParPlace[place];
  // A full place holds one entry per chosen week and resource: 3 weeks and 2 resources need 6, so
  // 5 entries mean somebody is present in some week and the answer is MotifMixte.
  if (liste.size() != static_cast<std::size_t>(saNombreSemaines(Semaines)) * Selection.size()) return MotifMixte;
  const std::uint32_t motif = MotifDeLAbsence(Base, liste.front());
  for (const std::uint32_t a : liste)
    if (MotifDeLAbsence(Base, a) != motif) return MotifMixte;
  return static_cast<std::int32_t>(motif);
}

std::uint32_t TInfosGrilleAbsence::AbsencePlaceSemaine(std::uint32_t place, std::int32_t semaine, std::uint8_t genre,
                                                       std::uint32_t ressource) const {
  if (PlaceLibre(place)) return 0;
  // Annual places count seven days a week, while the grid holds only NombreJours days, so the week
  // test needs this step and not the size of the grid.
  const std::uint32_t pas = 7 * Grille.PasParJour;
  // The lists record neither week nor resource, so each absence is read again and tested against
  // both.
  for (const std::uint32_t absence : AbsencesParPlace[place]) {
    TypeAbsence a;
    if (LireAbsence(Base, absence, a) && AbsenceConcerneRessource(Base, a, genre, ressource) &&
        AbsenceChevaucheSemaine(a, semaine, pas))
      return absence;
  }
  return 0;
}

std::int32_t TInfosGrilleAbsence::EtatRemplacementPlace(std::uint32_t place, std::uint32_t cours) const {
  // Works out the state week by week and gives up at the first difference: teacher 12 in both of
  // two weeks returns 12, while 12 then 0 returns RemplacementVariable. With no chosen week the
  // result stays 0.
  if (Selection.size() != 1 || Selection.front().Genre != GA_AbsProfesseur) return 0;
  bool premier = true;
  std::int32_t etat = 0;
  for (std::int32_t w = 1; w <= 55; ++w) {
    if (!Semaines.Contient(w)) continue;
    std::int32_t s;
    if (const std::uint32_t absence = AbsencePlaceSemaine(place, w, GA_AbsProfesseur, Selection.front().Numero)) {
      // In a week where the teacher is absent, the course comes from those attached to the
      // absence, not from the `cours` argument, which serves the other weeks.
      const std::uint32_t c = CoursALaPlace(Base, CoursSurAbsence(Base, absence, 2), place, w, 0xFFFF);
      s = EtatRemplacement(Base, c, place, w);
    } else {
      s = EtatRemplacement(Base, cours, place, w);
    }
    if (!premier && s != etat) return RemplacementVariable;
    etat = s;
    premier = false;
  }
  // The raw states are translated only after the weeks have been compared; any other value, such
  // as a teacher's number, passes through unchanged.
  if (etat == RemplacementPermanence) return RemplacementEnPermanence;
  if (etat == RemplacementMaintenu) return RemplacementMaintenuPlace;
  return etat;
}

// ---- The entry

bool AppliquerSaisieAbsence(TNetBase* base, const TRessourcesAbsence& ressources, std::uint32_t motif,
                            std::uint32_t placeA, bool effacer, const TypeDomaineHebdomadaire& semaines,
                            std::uint32_t placeB, TResultatParCode** resultat) {
  // The drag may run backwards, so the bounds are put in order here.
  const std::uint32_t premiere = std::min(placeA, placeB), derniere = std::max(placeA, placeB);
  TRessourcesAbsence parGenre = ressources;
  std::stable_sort(parGenre.begin(), parGenre.end(),
                   [](const TRessourceAbsence& x, const TRessourceAbsence& y) { return x.Genre < y.Genre; });
  // The first refusal ends the loop and returns false to the surrounding operation, so the
  // remaining resources are not attempted.
  return ExecuterOperationAbsences(base, resultat, [&](TResultatParCode*& erreur) {
    for (const TRessourceAbsence& r : parGenre)
      if (!SaisirAbsenceSurPlaces(base, r.Genre, r.Numero, motif, effacer, semaines, premiere, derniere, &erreur))
        return false;
    return true;
  });
}

TSaisieAbsenceModele::TSaisieAbsenceModele(TNetBase* base) : Base(base), GrilleBase(GrilleDeBase(base)) {}

void TSaisieAbsenceModele::SetRessources(const TRessourcesAbsence& ressources) {
  Selection = ressources;
  std::stable_sort(Selection.begin(), Selection.end(),
                   [](const TRessourceAbsence& x, const TRessourceAbsence& y) { return x.Genre < y.Genre; });
}

// Changes Type as well as returning a text, so the caller must read TypeSaisie again afterwards. A
// type that is not allowed is dropped silently. Having no week or no resource does not force a
// return to absences; RemplacementPossible rejects those cases at release.
std::string TSaisieAbsenceModele::ControlerTypeSaisie() {
  if (Type != SaisieRemplacants) return {};
  if ((TypesAutorises & 2) == 0) {
    Type = SaisieAbsences;
    return {};
  }
  const std::int32_t semaines = saNombreSemaines(Semaines);
  std::string message;
  if (semaines >= 2)
    message = TraduireOuCle("FicGrAbsDomaineInvalide");
  else if (Selection.size() >= 2)
    message = TexteRessource(RS_UneSeuleRessource);
  else
    return {};
  Type = SaisieAbsences;
  return message;
}

std::vector<std::uint32_t> TSaisieAbsenceModele::MotifsProposes() const {
  std::uint8_t genres = 0;
  // One bit per genre: genres 0 and 2 give 1 + 4 = 5. A reason is kept when it shares at least one
  // bit, so it need not suit every selected resource, and an empty selection proposes nothing.
  for (const TRessourceAbsence& r : Selection) genres = static_cast<std::uint8_t>(genres | (1u << r.Genre));
  std::vector<std::uint32_t> motifs;
  for (const std::uint32_t n : NumerosSelonIndex(TableMotifAbsence(Base), 3)) {
    TypeMotifAbsence m;
    if (LireMotifAbsence(Base, n, m) && (GenresAvecStatut(m) & genres) != 0) motifs.push_back(n);
  }
  return motifs;
}

bool TSaisieAbsenceModele::MotifApplicable() const {
  TypeMotifAbsence m;
  // Reason 0 is never applicable, which makes GrilleActive false and Presser refuse the entry.
  if (Motif == 0 || !LireMotifAbsence(Base, Motif, m)) return false;
  for (const TRessourceAbsence& r : Selection)
    if ((GenresAvecStatut(m) >> r.Genre & 1) != 0) return true;
  return false;
}

std::int32_t TSaisieAbsenceModele::SemaineUnique() const {
  if (saNombreSemaines(Semaines) != 1) return 0;
  for (std::int32_t s = 1; s <= 55; ++s)
    if (Semaines.Contient(s)) return s;
  return 0;
}

bool TSaisieAbsenceModele::RemplacementPossible() const {
  return Selection.size() == 1 && Selection.front().Genre == GA_AbsProfesseur && SemaineUnique() != 0;
}

bool TSaisieAbsenceModele::EstFeriee(std::uint32_t place) const {
  // Holidays are tested only when a single week is chosen. Over several weeks the answer is false,
  // so the press is accepted and no holiday hatching is drawn.
  const std::int32_t w = SemaineUnique();
  return w != 0 && TPlacesAnnuelles(GrilleBase, Base).EstPlaceFeriee(place, w);
}

TSaisieAbsenceModele::TPression TSaisieAbsenceModele::Presser(std::uint32_t place) {
  if (Consultation || !GrilleActive()) return SaisieInterdite;
  if (Semaines.EstVide()) return AucuneSemaine;
  if (EstFeriee(place)) return PlaceFeriee;
  // A start place of 0 or more is what marks a drag as open, so it is set only once every refusal
  // has been ruled out.
  PlaceDebut = PlaceCourante = static_cast<std::int32_t>(place);
  return DragCommence;
}

bool TSaisieAbsenceModele::Deplacer(std::uint32_t place, std::uint32_t& min, std::uint32_t& max) {
  if (!EnDrag() || static_cast<std::int32_t>(place) == PlaceCourante) return false;
  // The range runs between the previous and the new current place, not from the start of the drag.
  // Starting at 10 and moving back from 14 to 12 repaints 12 to 14, the cells whose state may have
  // changed.
  min = std::min(place, static_cast<std::uint32_t>(PlaceCourante));
  max = std::max(place, static_cast<std::uint32_t>(PlaceCourante));
  PlaceCourante = static_cast<std::int32_t>(place);
  return true;
}

bool TSaisieAbsenceModele::ModeEffacement() const {
  // Only the starting place decides, so the mode does not flip as the drag crosses other cells. A
  // mixed place gives -1, never equals a chosen reason, and is therefore marked.
  return EnDrag() && Motif != 0 && Infos.MotifPlace(static_cast<std::uint32_t>(PlaceDebut)) == static_cast<std::int32_t>(Motif);
}

TSaisieAbsenceModele::TRelache TSaisieAbsenceModele::Relacher(std::uint32_t place, TResultatParCode** resultat) {
  TRelache r;
  if (!EnDrag()) return r;
  PlaceCourante = static_cast<std::int32_t>(place);
  const std::uint32_t debut = static_cast<std::uint32_t>(PlaceDebut);
  if (Type == SaisieAbsences) {
    r.Saisie = true;
    // ModeEffacement needs the drag still open, so it must be evaluated before the places are
    // reset below; otherwise it would always answer false.
    r.Modifie = AppliquerSaisieAbsence(Base, Selection, Motif, debut, ModeEffacement(), Semaines, place, resultat);
  } else if (RemplacementPossible()) {
    const std::int32_t w = SemaineUnique();
    r.ChoixRemplacant = true;
    r.Professeur = Selection.front().Numero;
    r.DernierePlaceAnnuelle = PlaceAnnuelle(GrilleBase, std::max(debut, place), w);
    r.PremierePlaceAnnuelle = PlaceAnnuelle(GrilleBase, std::min(debut, place), w);
    // The caller receives annual places, while the range kept here stays in grid places because
    // MarqueMasquee compares it with cells.
    ChoixDebut = std::min(debut, place);
    ChoixFin = std::max(debut, place);
  }
  // The drag closes on every path, including a failed entry or a replacement that is not possible.
  PlaceDebut = PlaceCourante = -1;
  return r;
}

std::int32_t TSaisieAbsenceModele::MotifAffichePlace(std::uint32_t place) const {
  // During an absence drag the covered cells preview the result: no reason when erasing, the
  // chosen one otherwise. The stored absences are untouched.
  if (EnDrag() && Type == SaisieAbsences) {
    const auto p = static_cast<std::int32_t>(place);
    if (p >= std::min(PlaceDebut, PlaceCourante) && p <= std::max(PlaceDebut, PlaceCourante))
      return ModeEffacement() ? 0 : static_cast<std::int32_t>(Motif);
  }
  return Infos.MotifPlace(place);
}

TDessinCaseAbsence TSaisieAbsenceModele::DessinCase(std::uint32_t place) const {
  TDessinCaseAbsence d;
  if (Selection.empty()) return d;
  if (EstFeriee(place)) {
    d.Genre = TDessinCaseAbsence::HachureFeriee;
    return d;
  }
  const std::int32_t motif = MotifAffichePlace(place);
  if (motif == 0) return d;
  // A reader who may not see the reasons sees one colour for every absent place.
  if (!MotifsVisibles) {
    d.Genre = TDessinCaseAbsence::Remplie;
    d.Couleur = CouleurAbsenceNeutre;
    return d;
  }
  // MotifMixte is negative and must be caught before the conversion to an unsigned reason number
  // below. It comes after the hidden-reasons case, so such a reader cannot tell mixed places
  // apart.
  if (motif == MotifMixte) {
    d.Genre = TDessinCaseAbsence::HachureMixte;
    return d;
  }
  d.Genre = TDessinCaseAbsence::Remplie;
  d.Couleur = CouleurMotifAbsence(Base, static_cast<std::uint32_t>(motif));
  return d;
}

// ---- The courses in the grid

std::vector<TCarteCoursAbsence> TSaisieAbsenceModele::CartesCours() const {
  std::vector<TCarteCoursAbsence> cartes;
  if (Selection.size() != 1 || Semaines.EstVide()) return cartes;
  const TRessourceAbsence& r = Selection.front();
  const std::uint32_t places = GrilleBase.NombreJours * GrilleBase.PasParJour;
  std::vector<std::uint32_t> vus;
  for (const TVisiteCours& v : TRelationCoursRessource::CollecterCoursDeRessource(
           Base, r.Genre, r.Numero, {SC_EnseignementNormal}, Semaines, 0)) {
    // A course collected more than once yields a single card. It is noted before the filters, so a
    // rejected course is not read again.
    if (std::find(vus.begin(), vus.end(), v.Cours) != vus.end()) continue;
    vus.push_back(v.Cours);
    TypeCours c;
    if (!TCours::Lire(Base, v.Cours, c) || c.Etat < EC_Impose || c.Etat > EC_Pose || c.Place >= places) continue;
    TCarteCoursAbsence carte;
    carte.Cours = v.Cours;
    carte.Place = c.Place;
    carte.Duree = std::max<std::uint32_t>(c.Duree, 1);
    carte.Matiere = TUtilPrecisions::CodeMatiere(Base, c.Matiere, true);
    carte.Annulation = EtatAnnulationCours(v.Cours);
    // This reads the snapshot's selection and weeks, whereas the cancellation above uses the
    // model's current ones; the two agree only after Actualiser.
    carte.Remplacement = Infos.EtatRemplacementPlace(c.Place, v.Cours);
    cartes.push_back(carte);
  }
  return cartes;
}

std::uint8_t TSaisieAbsenceModele::EtatAnnulationCours(std::uint32_t cours) const {
  if (Selection.size() != 1) return 0;
  return EtatAnnulationPourRessource(Base, cours, Selection.front().Genre, Semaines, Selection.front().Numero);
}

bool TSaisieAbsenceModele::MarqueMasquee(std::uint32_t place) const {
  // The range keeps its values after a choice ends, so the first flag is what stops old cells from
  // blinking.
  return ChoixRemplacantEnCours && Clignotement && place >= ChoixDebut && place <= ChoixFin;
}

std::string TSaisieAbsenceModele::TitreGrille(const std::string& titreFenetre) const {
  if (Selection.empty()) return titreFenetre;
  if (Selection.size() == 1) {
    const std::string nom =
        TLibellesRessources(Base).LibelleRessource(Selection.front().Genre, Selection.front().Numero, 2, 0);
    return titreFenetre.empty() ? nom : titreFenetre + " - " + nom;
  }
  // Three resources under the title "Absences" give "Absences (3)", or just "(3)" when the title
  // is empty.
  const std::string nombre = "(" + std::to_string(Selection.size()) + ")";
  return titreFenetre.empty() ? nombre : titreFenetre + " " + nombre;
}

}  // namespace brevanor

