/*
 * Carries an availability stroke from the mouse press to the base. Appuyer copies the current
 * cells and fixes the mask and the add or remove mode; Deplacer restores that copy and paints the
 * current rectangle over it; Relacher drops the copy and answers a description of the stroke. The
 * two sending functions then apply that description in a transaction and invalidate what was
 * derived from the old availabilities. The brush table at the top links kinds, bits and cursors
 * for all of them.
 */
#include "ui/displays/models/TraitsPinceau.h"

#include <algorithm>

#include "engine/constraints/SourceCours.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/Disponibilite.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

struct TPinceauDecrit {
  std::uint8_t Genre;
  TMasquesPinceau Masques;
};
// The same bit can mean different kinds in the two encodings: BitGrille29 is a soft unavailability
// on a resource but a wish on a course. A mask must therefore stay with the encoding it was taken
// from.
constexpr TPinceauDecrit tpPinceaux[] = {
    {GD_Voeu, {BitGrille28, BitGrille29, 23, "CurseurPinceauVert"}},
    {GD_IndisponibiliteSouple, {BitGrille29, BitGrille25, 21, "CurseurPinceauOrange"}},
    {GD_IndisponibiliteDure, {BitGrille30, BitGrille30, 22, "CurseurPinceauRouge"}},
};

const TPinceauDecrit& tpPinceau(std::uint8_t genre) {
  for (const TPinceauDecrit& p : tpPinceaux)
    if (p.Genre == genre) return p;
  // An unknown kind falls back to the first entry, the wish, so the order of the table matters.
  return tpPinceaux[0];
}

// Runs the work in one base transaction: kept when it answers true, rolled back whole when it
// answers false or throws.
}  // namespace

TMasquesPinceau MasquesPinceau(std::uint8_t genreDisponibilite) { return tpPinceau(genreDisponibilite).Masques; }

std::uint8_t GenreDisponibiliteDeOutil(std::uint32_t outil) {
  // The tool is matched on the resource bit alone, by equality; a value that combines bits matches
  // no entry and gives a wish.
  for (const TPinceauDecrit& p : tpPinceaux)
    if (p.Masques.Ressource == outil) return p.Genre;
  return GD_Voeu;
}

std::uint32_t OutilDeGenreDisponibilite(std::uint8_t genreDisponibilite) {
  return tpPinceau(genreDisponibilite).Masques.Ressource;
}

// A stroke in progress is not affected, because Appuyer has copied its mask into MasqueTrait.
void AppliquerPinceau(TEtatContraintesRessources& etat, std::uint8_t genreDisponibilite) {
  const TMasquesPinceau m = MasquesPinceau(genreDisponibilite);
  etat.MasquePinceauRessource = m.Ressource;
  etat.MasquePinceauCours = m.Cours;
}

TTraitPinceau::TTraitPinceau(TEtatContraintesRessources& etat, std::uint32_t pasParJour)
    : Etat(etat), PasParJour(pasParJour) {}

std::uint32_t TTraitPinceau::Place(const TCoordonneeGrille& c) const {
  // Places run day after day: with 10 steps per day, column 2 and step 3 give 23. Negative
  // coordinates are brought back to 0 before the conversion, which would otherwise wrap to huge
  // values.
  return static_cast<std::uint32_t>(std::max(c.X, 0)) * PasParJour + static_cast<std::uint32_t>(std::max(c.Y, 0));
}

bool TTraitPinceau::Appuyer(const TEvenementSouris& e, TBlocGrille* zone) {
  // A second press during a stroke is refused, which keeps the copy taken at the first press
  // intact.
  if (Trace || !e.GaucheSeul()) return false;
  CaseDebut = CaseCourante = e.Case;
  PlaceDebut = DernierePlace = Place(e.Case);
  // A start place beyond the array reads as 0, so such a stroke begins in add mode.
  const auto cellule = [this](const TypeZOKRessource& s, std::size_t q) {
    return PlaceDebut < s[q].size() ? s[q][PlaceDebut] : 0u;
  };
  if (PlacesCours != nullptr) {
    Etat.SemaineCoursAvantTrace = *PlacesCours;
    MasqueTrait = Etat.MasquePinceauCours;
    // The first array alone decides the mode, which then applies to all the course arrays.
    ModeTraceAjout = (cellule(*PlacesCours, 0) & ~BitGrille24 & MasqueTrait) == 0;
    MiseAJour = ModeTraceAjout ? PoserDisponibiliteCours : OterDisponibiliteCours;
  } else {
    // Reset only here, since Relacher reads it only for resource strokes.
    Deplace = false;
    CopierSemaineSimple(Etat.SemaineAffichee, Etat.SemaineAvantTrace);
    MasqueTrait = Etat.MasquePinceauRessource;
    // Only the alternations being edited are tested, and one marked start cell is enough to
    // remove. When both are edited, with the cell clear in the first and marked in the second, the
    // stroke removes from both.
    const bool oter = (Etat.PeriodeSaisie != PeriodeSaisieQuinzaine2 && (cellule(Etat.SemaineAffichee, 0) & MasqueTrait)) ||
                      (Etat.PeriodeSaisie != PeriodeSaisieQuinzaine1 && (cellule(Etat.SemaineAffichee, 1) & MasqueTrait));
    ModeTraceAjout = !oter;
    MiseAJour = ModeTraceAjout ? PoserDisponibiliteRessource : OterDisponibiliteRessource;
  }
  Trace = true;
  // DernierePlace already equals the pressed place, so without this flag Deplacer would see no
  // change and leave the first cell unpainted. Trace must also be set before that call.
  PremierDeplacement = true;
  const std::optional<TBlocGrille> z = Deplacer(e);
  if (zone != nullptr && z) *zone = *z;
  return true;
}

std::optional<TBlocGrille> TTraitPinceau::Deplacer(const TEvenementSouris& e) {
  if (!e.GaucheSeul() || !Trace) return std::nullopt;
  const std::uint32_t p = Place(e.Case);
  // Once set, this stays true for the rest of the stroke, so Relacher can tell a plain click from
  // a return to the start.
  if (p != PlaceDebut) Deplace = true;
  if (p == DernierePlace && !PremierDeplacement) return std::nullopt;
  PremierDeplacement = false;
  // Taken before CaseCourante changes: the cells of the old rectangle must be redrawn too when the
  // new one is smaller.
  const TBlocGrille ancienne = BlocEntre(CaseDebut, CaseCourante);
  CaseCourante = e.Case;
  const TBlocGrille nouvelle = BlocEntre(CaseDebut, CaseCourante);
  const auto peindre = [&](std::vector<std::uint32_t>& tableau) {
    for (int c = nouvelle.Left; c <= nouvelle.Right; ++c)
      for (int l = nouvelle.Top; l <= nouvelle.Bottom; ++l) {
        const std::uint32_t x = Place({c, l});
        // Each cell is mapped to its place separately, and places past the end of the array are
        // skipped.
        if (x < tableau.size()) tableau[x] = MiseAJour(MasqueTrait, tableau[x], true);
      }
  };
  // Painting always starts from the copy, so cells the rectangle has left get their earlier values
  // back. After a drag from step 2 to step 5 and back to 3, steps 4 and 5 are restored.
  if (PlacesCours != nullptr) {
    *PlacesCours = Etat.SemaineCoursAvantTrace;
    for (auto& tableau : *PlacesCours) peindre(tableau);
  } else {
    CopierSemaineSimple(Etat.SemaineAvantTrace, Etat.SemaineAffichee);
    if (Etat.PeriodeSaisie != PeriodeSaisieQuinzaine2) peindre(Etat.SemaineAffichee[0]);
    if (Etat.PeriodeSaisie != PeriodeSaisieQuinzaine1) peindre(Etat.SemaineAffichee[1]);
  }
  DernierePlace = p;
  return UnionBlocs(ancienne, nouvelle);
}

std::optional<TTraitTermine> TTraitPinceau::Relacher() {
  if (!Trace) return std::nullopt;
  Trace = false;
  TTraitTermine t{BlocEntre(CaseDebut, CaseCourante), ModeTraceAjout, MasqueTrait, PlacesCours != nullptr};
  if (PlacesCours != nullptr) {
    for (auto& tableau : Etat.SemaineCoursAvantTrace) tableau.clear();
    return t;
  }
  // The refresh that follows rebuilds the displayed week from the base.
  LibererSemaineSimple(Etat.SemaineAvantTrace);
  // Leaving the start cell and coming back cancels a resource stroke; a click that did not leave
  // it is still sent as a single cell.
  if (Deplace && DernierePlace == PlaceDebut) return std::nullopt;
  return t;
}

// BitGrille28 is tested before BitGrille30, and a mask with neither, 0 included, counts as soft.
std::uint8_t GenreDisponibiliteDeMasque(std::uint32_t masqueRessource) {
  if (masqueRessource & BitGrille28) return GD_Voeu;
  if (masqueRessource & BitGrille30) return GD_IndisponibiliteDure;
  return GD_IndisponibiliteSouple;
}

std::vector<TPlageTrait> PlagesTraitRessources(ISourceCours& source, std::span<const TRessourceAffichee> ressources,
                                               const TTraitTermine& trait, std::uint32_t pasParJour,
                                               const TSemainesAffichees& semaines, std::uint8_t periodeSaisie,
                                               bool classesFigees) {
  std::vector<TPlageTrait> plages;
  const TMotSemaines w = periodeSaisie == PeriodeSaisieQuinzaine1   ? semaines.W1
                         : periodeSaisie == PeriodeSaisieQuinzaine2 ? semaines.W2
                                                                    : semaines.W;
  const std::uint8_t genre = GenreDisponibiliteDeMasque(trait.Masque);
  for (const TRessourceAffichee& r : ressources) {
    if (!RessourceModifiable(source, r, classesFigees)) continue;
    for (int d = std::max(trait.Zone.Left, 0); d <= trait.Zone.Right; ++d) {
      // Steps are contiguous only within a day, so each column gets its own range. With 10 steps
      // per day, columns 1 to 2 and steps 3 to 5 give places 13 to 15 and 23 to 25.
      const std::uint32_t debut = static_cast<std::uint32_t>(d) * pasParJour;
      plages.push_back({GenreArticleDeGenre(r.Genre), r.Numero, genre, w,
                        debut + static_cast<std::uint32_t>(std::max(trait.Zone.Top, 0)),
                        debut + static_cast<std::uint32_t>(std::max(trait.Zone.Bottom, 0))});
    }
  }
  return plages;
}

bool EnvoyerTraitRessources(TNetBase* base, ISourceCours& source, std::span<const TRessourceAffichee> ressources,
                            const TTraitTermine& trait, std::uint32_t pasParJour, const TSemainesAffichees& semaines,
                            std::uint8_t periodeSaisie, bool classesFigees, IServicesTraitsPinceau& services) {
  const std::vector<TPlageTrait> plages =
      PlagesTraitRessources(source, ressources, trait, pasParJour, semaines, periodeSaisie, classesFigees);
  bool reussi = false;
  // The work writes reussi by reference and the value is read right after this call, so the
  // service must have finished the work when it returns.
  services.ExecuterAvecPatience("FicgrzokTraitementEnCours", [&] {
    reussi = base != nullptr && EssayerDansTransaction(base, [&] {
      for (const TPlageTrait& p : plages) {
        const TypeDomaineHebdomadaire w = DomaineDe(p.Semaines);
        const bool fait = trait.Ajout ? AjouterDisponibilite(base, p.GenreArticle, p.Article, p.Genre, w, p.Debut, p.Fin)
                                      : RetirerDisponibilite(base, p.GenreArticle, p.Article, p.Genre, w, p.Debut, p.Fin);
        // The first refusal ends the work with false, so the ranges already applied are rolled
        // back with it.
        if (!fait) return false;
      }
      // Refreshes are requested only after all the ranges have succeeded, and only for resources
      // the stroke could change.
      for (const TRessourceAffichee& r : ressources)
        if (RessourceModifiable(source, r, classesFigees)) services.AjouterRessourcesLieesAMettreAJour(r.Genre, r.Numero);
      return true;
    });
    // This runs after a failed transaction as well, and for every shown resource, modifiable or
    // not.
    for (const TRessourceAffichee& r : ressources) services.InvaliderStatistiquesRessource(r.Genre, r.Numero);
    if (GenreDisponibiliteDeMasque(trait.Masque) != GD_Voeu) services.ViderEvaluations();
  });
  return reussi;
}

bool EnvoyerTraitCours(TNetBase* base, std::span<const std::uint32_t> cours, const TTraitTermine& trait,
                       std::uint8_t genreDisponibilite, IServicesTraitsPinceau& services, std::uint32_t& faits) {
  faits = 0;
  // An empty selection leaves before the waiting window and the transaction, with faits at 0.
  if (cours.empty()) return false;
  bool reussi = false;
  const auto travail = [&] {
    // Held until the work ends, because sending the stroke makes the courses current one after
    // another.
    const TPositionGardee position(TCours::Table(base));
    const std::vector<std::uint32_t> liste(cours.begin(), cours.end());
    // Days and steps go out as separate bounds here, not as places, with negative ones raised to
    // 0.
    const auto u = [](int v) { return static_cast<std::uint32_t>(std::max(v, 0)); };
    reussi = base != nullptr && EssayerDansTransaction(base, [&] {
      const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
      return trait.Ajout ? AjouterDisponibiliteCours(base, liste, genreDisponibilite, annee, u(trait.Zone.Left),
                                                     u(trait.Zone.Top), u(trait.Zone.Right), u(trait.Zone.Bottom), faits)
                         : RetirerDisponibiliteCours(base, liste, genreDisponibilite, annee, u(trait.Zone.Left),
                                                     u(trait.Zone.Top), u(trait.Zone.Right), u(trait.Zone.Bottom), faits);
    });
    // Done outside the transaction, so the evaluations are dropped even when the sending failed.
    if (genreDisponibilite != GD_Voeu)
      for (std::uint32_t c : cours) services.OublierEvaluationCours(c);
  };
  // Both branches run the same work; one or two courses simply go without the waiting window.
  if (cours.size() >= 3)
    services.ExecuterAvecPatience("FicAffDonneeGrilleZOKTraitementEnCours", travail);
  else
    travail();
  return reussi;
}

}  // namespace brevanor
