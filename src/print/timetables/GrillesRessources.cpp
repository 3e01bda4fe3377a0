/*
 * Builds the timetable grids printed per resource and fills each one with the courses to draw.
 * Debuter cuts the selected resources, weeks and periods into an ordered list of grids; the
 * framework then walks them with Suivante or AllerA, and CreerCours makes the course set of the
 * current grid. That set's Remplir collects the courses of the grid's resources, passes them
 * through TReglesCoursGrille, which may drop a course or put its father in its place, and clips
 * them to the displayed hours. Bands are days, or weeks when a week-by-week print asks for it, and
 * the band kind decides how a place becomes a cell. Availability marks, titles, page lookups and
 * the publication record read the same grid list, so they hold only between Debuter and Terminer.
 */
#include "print/timetables/GrillesRessources.h"
#include "print/timetables/PublicationHTML.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/ElevesRecherche.h"
#include "model/courses/Professeurs.h"
#include "model/orders/TableGenre.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/people/Salles.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/EditionDisponibilites.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/Publications.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/ServicesSubstituts.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "print/framework/ImpressionDessin.h"
#include "print/timetables/GlobalesAffichage.h"
#include "print/timetables/OptionsEmploi.h"
#include "print/timetables/PeriodesGrille.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TCoordsUtilesEmploi, TCoordsUtilesGrilleZOK)
BV_DEFINIR_CLASSE(TCoursDansGrilleEmploi, TCoursDansGrilleZOK)
BV_DEFINIR_CLASSE(TCoursDansGrilleEmploiParSemaine, TCoursDansGrilleEmploi)
BV_DEFINIR_CLASSE(TRessourcesGrilles, TSourcesGrillesZOK)
BV_DEFINIR_CLASSE(TCoursDansGrilleEmploiPermanence, TCoursDansGrilleEmploi)
BV_DEFINIR_CLASSE(TRessourcesGrillesPermanence, TRessourcesGrilles)

namespace {

// The low byte is red and the high byte blue, hence 0x0000FF for red and 0xFF0000 for blue.
constexpr TColor emploiBlanc = 0xFFFFFF, emploiNoir = 0, emploiRouge = 0x0000FF, emploiBleu = 0xFF0000,
                 emploiArgent = 0xC0C0C0;

// Lists the weeks of the domain in ascending order, from week 1. The bound is the smaller of
// derniere and the last bit the domain can hold, so a large derniere never reads past it.
std::vector<std::int32_t> semainesDe(const TypeDomaineHebdomadaire& d, std::int32_t derniere = 55) {
  std::vector<std::int32_t> s;
  for (std::int32_t w = 1; w <= std::min(derniere, TypeDomaineHebdomadaire::NombreBits - 1); ++w)
    if (d.Contient(w)) s.push_back(w);
  return s;
}

TypeDomaineHebdomadaire uneSemaine(std::int32_t w) {
  TypeDomaineHebdomadaire d;
  d.Inclure(w);
  return d;
}

// Null when the options are of another class. Callers then fall back to zero filters or to no grid
// at all, so the result must be tested before use.
const TOptionsImprimableEmploi* optionsEmploi(const TOptionsImprimableGrille& o) {
  return dynamic_cast<const TOptionsImprimableEmploi*>(&o);
}

// A base without places per day counts as 1, because callers divide by this value to split a place
// into a day and a step.
std::uint32_t placesParJourDe(TNetBase* base) {
  const std::uint32_t p = GrilleDeBase(base).PasParJour;
  return p == 0 ? 1 : p;
}

// The open day column's offset in the school week (0 when it is not open).
std::int32_t decalageJour(const TGrilleSemaine& g, std::uint32_t jour) {
  // JourOuvreNumero answers 7 or more for a day the school does not open; that becomes offset 0
  // here.
  const std::uint32_t j = JourOuvreNumero(g, jour);
  return static_cast<std::int32_t>(j < 7 ? j : 0);
}

// The first and last of the days used that the school's week opens (0 and 0 when none).
void joursExtremes(const TGrilleSemaine& g, const std::vector<std::uint32_t>& jours, std::uint32_t& premier,
                   std::uint32_t& dernier) {
  // The flag tells "no open day yet" from a real day 0, as both outputs start at 0. The list need
  // not be sorted: open days 3, 1, 4 give premier 1 and dernier 4.
  bool vu = false;
  premier = dernier = 0;
  for (std::uint32_t j : jours) {
    if (JourOuvreNumero(g, j) >= 7) continue;
    if (!vu || j < premier) premier = j;
    if (!vu || j > dernier) dernier = j;
    vu = true;
  }
}

}  // namespace

// ---- Bands

TCoordsUtilesEmploi::TCoordsUtilesEmploi(TNetBase* base, const TypeDomaineHebdomadaire& semaines,
                                         std::uint32_t placesParJour)
    : TCoordsUtilesGrilleZOK(base, semaines, placesParJour), semaines_(semaines) {}

// The weeks given at construction decide the band kind: with weeks, a band is a week number; with
// an empty domain, a band is one of the displayed days. Code reading Tranches has to know which of
// the two it holds.
void TCoordsUtilesEmploi::TranchesCandidates(const TOptionsImprimableGrille& options, std::vector<std::int32_t>& t) {
  if (!semaines_.EstVide()) {
    for (std::int32_t w : semainesDe(semaines_)) t.push_back(w);
    return;
  }
  for (std::uint32_t j : options.RenduGrille->JoursUtiles) t.push_back(static_cast<std::int32_t>(j));
}

// ---- Course rules

std::vector<std::uint32_t> TReglesCoursGrille::CandidatsDeVisite(std::uint32_t cours, std::uint8_t genreImp) const {
  // Turns a visited course into the courses that may be printed for it. Simple courses and
  // children stand for themselves; only a father is expanded. Each candidate must still go through
  // CoursRetenu.
  TNetBase* base = base_;
  if (TCours::GetParente(base, cours) != PC_CoursPere) return {cours};
  // The children carry the lessons: those without a resource of that kind of their own hold
  // the father's. A father printed as one block comes first, standing for them when it can.
  std::vector<std::uint32_t> fils;
  // The father goes in before its children: when CoursRetenu keeps it, the callers' set of seen
  // courses then stops the same block from being added again through a child.
  if (grille_.Genre == ClasseImp && (TCours::GetImpressionMonoBloc(base, cours) & 1) != 0) fils.push_back(cours);
  // A child with its own relation of that kind is left out, since its own relation decides which
  // resources it is printed for, not the father's.
  for (std::uint32_t f : TCours::GetCoursFils(base, cours))
    if (TRelationCoursRessource::RelationsDuCoursDeGenre(base, f, TConvertisseurGenre::GenreDeGenreImp(genreImp))
            .empty())
      fils.push_back(f);
  return fils;
}

// Answers the number to print for a course: the course itself, its father when the children print
// as one block, or 0 to drop it. The result can therefore differ from the argument, and several
// children can give the same father, so callers must remove duplicates on the result.
std::uint32_t TReglesCoursGrille::CoursRetenu(std::uint8_t filtre, std::uint32_t cours, std::uint32_t ressource,
                                              std::uint8_t genreRessource, const TypeDomaineHebdomadaire& semaines,
                                              const std::function<bool(std::uint32_t)>& modifie) {
  TNetBase* base = base_;
  const std::uint8_t etat = TCours::GetEtat(base, cours);
  if (etat == EC_EnEchec || etat == EC_NonPlace) return 0;
  const std::uint8_t parente = TCours::GetParente(base, cours);
  const bool monoBloc = grille_.Genre == ClasseImp && (TCours::GetImpressionMonoBloc(base, cours) & 1) != 0;
  // Without the one-block print a father is not drawn itself; its lessons come from its children.
  if (parente == PC_CoursPere && !monoBloc) return 0;
  if (monoBloc && parente != PC_CoursSimple) {
    const std::uint32_t pere = parente == PC_CoursPere ? cours : TCours::GetCoursPere(base, cours);
    // A missing father, or a child that names itself as father, ends here, before the children are
    // listed.
    if (pere == 0 || (pere == cours && parente == PC_CoursFils) || !TCours::Existe(base, pere)) return 0;
    // The block is kept only if the option asks for it and no child is modified in the weeks
    // looked at. One modified child is enough to print the children separately, so that its change
    // can be seen. An empty modifie skips that test.
    bool garde = (filtre & BitImp(impAvecPartiePourClasse)) != 0;
    bool lie = false;
    for (std::uint32_t fils : TCours::GetCoursFils(base, pere)) {
      if (modifie && modifie(fils)) garde = false;
      // A child without a resource of that kind holds its father's, through which it was found.
      const std::uint8_t g = TConvertisseurGenre::GenreDeGenreImp(genreRessource);
      lie = lie ||
            !TRelationCoursRessource::RelationsDuCoursPourRessource(base, fils, g, ressource, &semaines).empty() ||
            TRelationCoursRessource::RelationsDuCoursDeGenre(base, fils, g).empty();
    }
    // A father that cannot stand for its children leaves them printed as they are.
    if (garde && lie) return pere;
    // A father that was not kept stops here, while a child goes on to be judged as a course of its
    // own.
    if (parente == PC_CoursPere) return 0;
  }
  TypeCours article;
  if (!TCours::Lire(base, cours, article)) return 0;
  // The period filter applies only to a grid that has a period and does not cover the whole year,
  // and only to a course tied to a calendar. Such a course is dropped when the period has no
  // relation with its calendar.
  const bool anneeEntiere = grille_.Semaines == TypeDomaineHebdomadaire::AnneeEntiere();
  if (!anneeEntiere && grille_.Periode != 0 && article.Calendrier != 0 &&
      !TPeriode::ExisteRelation(base, grille_.Periode, article.Calendrier))
    return 0;
  // The resource's calendar is looked up at the first course that needs it and kept for the
  // following ones. The kept value belongs to this grid's resource, so a rules object must not be
  // reused for another grid.
  if (calendrierRessource_ == calendrierInconnu)
    calendrierRessource_ = CalendrierDeRessourceImp(base, grille_.Ressource, grille_.Genre);
  const std::uint32_t calendrierRessource = calendrierRessource_;
  // Calendar 0, on the course or on the resource, means no restriction; only two different
  // non-zero calendars exclude the course.
  if (calendrierRessource != 0 && article.Calendrier != 0 && article.Calendrier != calendrierRessource) return 0;
  return cours;
}

// ---- Courses of a grid

TCoursDansGrilleEmploi::TCoursDansGrilleEmploi(TNetBase* base, const TGrilleEmploi& grille,
                                               const TTableRessourcesImp& ressources, bool semainesEnTranches)
    : TCoursDansGrilleZOK(base, grille.Semaines),
      grille_(grille),
      semainesEnTranches_(semainesEnTranches),
      placesParJour_(placesParJourDe(base)),
      regles_(base, grille) {
  ressources_.AjouterTable(ressources);
  // The coordinates receive the grid's weeks only when weeks are the bands. The empty domain given
  // otherwise is what makes TranchesCandidates list days, so it must not be replaced with the real
  // weeks.
  Coords = CreerPossede<TCoordsUtilesEmploi>(base, semainesEnTranches ? grille.Semaines : TypeDomaineHebdomadaire{},
                                             placesParJour_);
}

void TCoursDansGrilleEmploi::GetRessource(std::uint32_t& numero, std::uint8_t& genreImp) {
  numero = grille_.Ressource, genreImp = grille_.Genre;
}

// Null when the base has no application context. Callers take that as "no substitution known", and
// courses then print as unmodified.
ILiensSubstitut* TCoursDansGrilleEmploi::Liens() const {
  TContexteApplication* contexte = Base()->Contexte();
  return contexte == nullptr ? nullptr : ServicesSubstituts(*contexte, Base()->GetNumero()).Liens;
}

// A course counts as modified in two cases: it was changed or removed in one of these weeks, or a
// substitute exists for it in them. The second test is needed for substitutes that leave the
// modified domain empty, and the first substitute found settles it.
bool TCoursDansGrilleEmploi::EstModifie(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) const {
  ILiensSubstitut* liens = Liens();
  if (liens == nullptr) return false;
  if (!(liens->DomaineModifieCours(cours) & semaines).EstVide()) return true;
  bool substitue = false;
  liens->PourChaqueSubstitut(cours, semaines, [&](std::uint32_t, const TypeDomaineHebdomadaire&) {
    substitue = true;
    return false;
  });
  return substitue;
}

std::vector<std::uint32_t> TCoursDansGrilleEmploi::CandidatsDeVisite(std::uint32_t cours, std::uint8_t genreImp) const {
  return regles_.CandidatsDeVisite(cours, genreImp);
}

// Keeps a course that overlaps the displayed hours even partly; HeureFin is itself displayed. With
// hours 2 to 9, a course at step 0 lasting 2 ends before step 2 and is out, one at step 1 lasting
// 2 is in, and one starting at step 9 is in.
bool TCoursDansGrilleEmploi::DansHorairesAffiches(const TOptionsImprimableGrille& options, std::uint32_t jour,
                                                  std::uint32_t pas, std::uint32_t duree) const {
  const TRenduGrille& r = *options.RenduGrille;
  if (std::ranges::find(r.JoursUtiles, jour) == r.JoursUtiles.end()) return false;
  return pas + duree > r.HeureDebut && pas <= r.HeureFin;
}

std::uint32_t TCoursDansGrilleEmploi::CoursRetenu(const TOptionsImprimableGrille& options, std::uint32_t cours,
                                                  std::uint32_t ressource, std::uint8_t genreRessource,
                                                  const TypeDomaineHebdomadaire& semaines, bool parSemaine) {
  const auto* oz = dynamic_cast<const TOptionsImprimableGrilleZOK*>(&options);
  const std::function<bool(std::uint32_t)> modifie = [&](std::uint32_t c) { return EstModifie(c, semaines); };
  // The modification test is passed on only for week-by-week prints. With the empty function, a
  // one-block father stays whole even if one of its children is modified.
  return regles_.CoursRetenu(oz != nullptr ? oz->FiltreCours : 0, cours, ressource, genreRessource, semaines,
                             parSemaine ? modifie : std::function<bool(std::uint32_t)>{});
}

// Adds one block, cut to the displayed hours, and answers false when nothing of it shows.
// semaineTranche is the week when weeks are the bands and 0 when days are; the week-by-week set
// may call this several times for one course, once per free run.
bool TCoursDansGrilleEmploi::AjouterCours(const TOptionsImprimableGrille& options, std::uint32_t cours,
                                          std::uint32_t jour, std::uint32_t pas, std::uint32_t duree,
                                          std::int32_t semaineTranche, std::uint32_t lien) {
  const TRenduGrille& r = *options.RenduGrille;
  if (!DansHorairesAffiches(options, jour, pas, duree)) return false;
  // Both ends are inclusive. With hours 2 to 9, a course at step 0 lasting 4 covers 0 to 3, is cut
  // to 2 to 3 and gets Duree 2.
  std::uint32_t debut = pas, fin = pas + duree - 1;
  if (debut < r.HeureDebut) debut = r.HeureDebut;
  if (fin > r.HeureFin) fin = r.HeureFin;
  TypeCoursDansGrille c;
  c.Cours = cours;
  c.Tranche = semaineTranche != 0 ? semaineTranche : static_cast<std::int32_t>(jour);
  // With week bands the days lie end to end, so the position counts from the start of the week: 10
  // places per day, day 2, step 3 give 23. With day bands the step alone is enough.
  c.Debut = semaineTranche != 0 ? jour * placesParJour_ + debut : debut;
  c.Duree = fin - debut + 1;
  const std::uint8_t periode = TCours::GetPeriode(Base(), cours);
  // Fortnight courses take half of a cell, 1 for week A and 2 for week B, so that two of them can
  // share a time. A grid or band of one week has nothing to share and uses the full cell.
  c.Moitie = UneSemaine() || semaineTranche != 0 ? 0 : periode == PS_SemaineA ? 1 : periode == PS_SemaineB ? 2 : 0;
  // The first week common to the grid and the course. The floor at 0 keeps a negative answer, when
  // there is none, from becoming a huge unsigned number.
  c.Cle3 = static_cast<std::uint32_t>(
      std::max(TMethodesDomaine::PremiereSemaine(grille_.Semaines & TCours::GetDomaine(Base(), cours)), 0));
  c.Lien = lien;
  Ajouter(c);
  // In a test fill one block answers the question, and the visiting loops read Arret to leave
  // early.
  if (ArretAuPremier) Arret = true;
  return true;
}

// Fills the set from the courses of normal teaching over the grid's weeks taken as a whole.
// Replacements and cancellations are left to the week-by-week class. With test set, the fill stops
// at the first block, so only EstVide means anything afterwards.
void TCoursDansGrilleEmploi::Remplir(const TOptionsImprimableGrille& options, bool test) {
  ArretAuPremier = test;
  Arret = false;
  TNetBase* base = Base();
  const TOptionsImprimableEmploi* oe = optionsEmploi(options);
  const std::int32_t grilleAImprimer = oe != nullptr ? oe->GrilleAImprimer : 0;
  const std::uint8_t filtre = oe != nullptr ? oe->FiltreCours : 0;
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  const TypeDomaineHebdomadaire& w = grille_.Semaines;
  // The same course can be reached through several resources of the grid, or as the father of
  // several children. It is recorded once it has really been added.
  std::set<std::uint32_t> vus;
  for (std::int32_t i = 0; i < ressources_.Nombre() && !Arret; ++i) {
    const std::uint32_t ressource = ressources_.GetNumero(i);
    const std::uint8_t genre = ressources_.GetGenre(i);
    const auto visites = TRelationCoursRessource::CollecterCoursDeRessource(
        base, TConvertisseurGenre::GenreDeGenreImp(genre), ressource, {SC_EnseignementNormal}, w, VisiteSansFusion);
    for (const TVisiteCours& v : visites) {
      if (Arret) break;
      const TypeDomaineHebdomadaire relation = TRelationCoursRessource::GetDomaine(base, v.Relation);
      // With this filter, the single grid keeps only relations that hold all year or for exactly
      // the grid's weeks; a relation that merely overlaps them is left out.
      if (grilleAImprimer == 0 && (filtre & BitImp(impQueCoursDuDomaine)) != 0 && !(relation == annee) &&
          !(relation == w))
        continue;
      // For one grid per period, the relation must cover every week of the period. For weeks 10 to
      // 20, a relation over 1 to 25 leaves nothing uncovered and stays, while one over 15 to 30
      // misses 10 to 14 and is dropped.
      if (grilleAImprimer == 1 && !(relation == annee) && !(w - relation).EstVide()) continue;
      for (std::uint32_t candidat : CandidatsDeVisite(v.Cours, genre)) {
        const std::uint32_t c = CoursRetenu(options, candidat, ressource, genre, w, false);
        if (c == 0 || vus.contains(c) || Arret) continue;
        TypeCours article;
        if (!TCours::Lire(base, c, article)) continue;
        // Tested again on the retained course, because CoursRetenu may have answered a father
        // whose weeks differ from those of the course visited.
        const TypeDomaineHebdomadaire communes = article.DomaineCours & w;
        if (communes.EstVide()) continue;
        const std::uint32_t place = TCours::GetPlaceDe(base, article);
        if (place >= TCours::NonPlace(base)) continue;
        // A place counts steps from the start of the week: with 10 places per day, place 23 is day
        // 2, step 3. Numbers from NonPlace upwards were refused just before, as they name no cell.
        const std::uint32_t jour = place / placesParJour_, pas = place % placesParJour_;
        // A public holiday hides the courses of its day only when the grid shows a single week.
        // Over several weeks the other weeks still have the lesson.
        if (UneSemaine() && TSourcesGrillesZOK::EstJourFerie(base, jour, TMethodesDomaine::PremiereSemaine(w)))
          continue;
        if (AjouterCours(options, c, jour, pas, article.Duree, 0, 0)) vus.insert(c);
      }
    }
  }
  // Puts the cursor back at the start, so that the readers that follow begin with the first block.
  Rembobiner();
}

// Sums the displayed durations, in places, so the hours cut off by the grid do not count. Courses
// listed in CoursModifies are skipped, since their blocks show time that is not taught. It uses
// the set's own cursor and leaves it at the start: do not call it in the middle of a walk.
std::uint32_t TCoursDansGrilleEmploi::DureeTotale() {
  std::uint32_t total = 0;
  Rembobiner();
  while (Suivant())
    if (std::ranges::find(CoursModifies, CoursCourant()) == CoursModifies.end()) total += DureeCourante();
  Rembobiner();
  return total;
}

// The groups of the courses in the grid's weeks, without duplicates and in ascending order thanks
// to the set. Like DureeTotale, it moves the shared cursor and rewinds it.
std::vector<std::uint32_t> TCoursDansGrilleEmploi::GroupesDesCours() {
  std::set<std::uint32_t> groupes;
  Rembobiner();
  while (Suivant())
    for (std::uint32_t g : TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(Base(), CoursCourant(),
                                                                                       GenreGroupe, grille_.Semaines))
      groupes.insert(g);
  Rembobiner();
  return {groupes.begin(), groupes.end()};
}

// ---- Week by week

TCoursDansGrilleEmploiParSemaine::TCoursDansGrilleEmploiParSemaine(TNetBase* base, const TGrilleEmploi& grille,
                                                                   const TTableRessourcesImp& ressources,
                                                                   bool semainesEnTranches,
                                                                   ITextesModificationCours* textes)
    : TCoursDansGrilleEmploi(base, grille, ressources, semainesEnTranches), textes_(textes) {}

// Adds the courses of the weeks w with their substitutions. semaineTranche is the band to use when
// w is one week drawn as a band, or 0 when bands are days.
void TCoursDansGrilleEmploiParSemaine::VisiterSemaines(const TOptionsImprimableGrille& options,
                                                       const TypeDomaineHebdomadaire& w, std::int32_t semaineTranche) {
  TNetBase* base = Base();
  const TOptionsImprimableEmploi* oe = optionsEmploi(options);
  const bool avecAnnules = oe != nullptr && oe->AvecCoursAnnules;
  ILiensSubstitut* liens = Liens();
  const TTableRessourcesImp& table = GetRessourcesImp();
  // Local to the call: a course shows once per visit, yet can come back in the next week's band.
  std::set<std::uint32_t> vus;
  for (std::int32_t i = 0; i < table.Nombre() && !Arret; ++i) {
    const std::uint32_t ressource = table.GetNumero(i);
    const std::uint8_t genre = table.GetGenre(i);
    const auto visites = TRelationCoursRessource::CollecterCoursDeRessource(
        base, TConvertisseurGenre::GenreDeGenreImp(genre), ressource,
        {SC_EnseignementNormal, SC_Remplacement, SC_Annule, SC_Permanence}, w, VisiteSansFusion);
    for (const TVisiteCours& v : visites) {
      if (Arret) break;
      for (std::uint32_t candidat : CandidatsDeVisite(v.Cours, genre)) {
        const std::uint32_t c = CoursRetenu(options, candidat, ressource, genre, w, true);
        if (c == 0 || vus.contains(c) || Arret) continue;
        // Recorded before the tests below, unlike in the parent's Remplir, so a course refused
        // once is not examined again through another resource.
        vus.insert(c);
        TypeCours article;
        if (!TCours::Lire(base, c, article)) continue;
        // Only a course of normal teaching can be modified; a replacement or cancellation is
        // itself the substitute.
        const bool modifie = article.StatutCours == SC_EnseignementNormal && EstModifie(c, w);
        // The weeks taken from a modified course are added back to its own. Otherwise a lesson
        // removed from this week would fail the next test and could not be shown as cancelled.
        const TypeDomaineHebdomadaire domaine =
            article.DomaineCours |
            (modifie && liens != nullptr ? liens->DomaineModifieCours(c) : TypeDomaineHebdomadaire{});
        if ((domaine & w).EstVide() && !modifie) continue;
        const std::uint32_t place = TCours::GetPlaceDe(base, article);
        if (place >= TCours::NonPlace(base)) continue;
        const std::uint32_t jour = place / PlacesParJour(), pas = place % PlacesParJour();
        if (w.Compter() == 1 && TSourcesGrillesZOK::EstJourFerie(base, jour, TMethodesDomaine::PremiereSemaine(w)))
          continue;
        // The link ties a modified course to its substitutes: if course 57 replaces course 40,
        // both carry 40. An untouched normal course carries 0, and a substitute with no known
        // normal course carries its own number.
        const std::uint32_t lien =
            article.StatutCours == SC_EnseignementNormal
                ? (modifie ? c : 0)
                : (liens != nullptr && liens->CoursNormalDuSubstitut(c) != 0 ? liens->CoursNormalDuSubstitut(c) : c);
        if (!modifie) {
          (void)AjouterCours(options, c, jour, pas, article.Duree, semaineTranche, lien);
          continue;
        }
        // From here on the course is modified, and it is drawn only when cancelled courses are
        // wanted. Its substitutes are separate visits and do not depend on this option.
        if (!avecAnnules) continue;
        // The runs of its time that its replacements on the same day do not take.
        std::vector<bool> pris(article.Duree, false);
        // Marks the steps of the course covered by a substitute. A course at place 20 lasting 4,
        // with a substitute at 22 lasting 2, gives free, free, taken, taken. A substitute on
        // another day falls outside the range and marks nothing, so the whole course remains.
        liens->PourChaqueSubstitut(c, w, [&](std::uint32_t s, const TypeDomaineHebdomadaire&) {
          TypeCours sub;
          if (!TCours::Lire(base, s, sub)) return true;
          const std::uint32_t ps = TCours::GetPlaceDe(base, sub);
          for (std::uint32_t k = 0; k < sub.Duree; ++k)
            if (ps + k >= place && ps + k < place + article.Duree) pris[ps + k - place] = true;
          return true;
        });
        // Each run of free steps becomes a block of its own. A course lasting 4 whose second step
        // alone is taken gives a block of 1, then a block of 2 starting two steps after the
        // course's beginning.
        for (std::uint32_t k = 0; k < article.Duree;) {
          if (pris[k]) {
            ++k;
            continue;
          }
          std::uint32_t n = 0;
          while (k + n < article.Duree && !pris[k + n]) ++n;
          // Recording the course here is what keeps DureeTotale from counting it. A course split
          // into several runs is recorded several times, which changes nothing for a search by
          // number.
          if (AjouterCours(options, c, jour, pas + k, n, semaineTranche, lien)) CoursModifies.push_back(c);
          k += n;
        }
      }
    }
  }
}

void TCoursDansGrilleEmploiParSemaine::Remplir(const TOptionsImprimableGrille& options, bool test) {
  ArretAuPremier = test;
  Arret = false;
  // With week bands each week is visited alone, so that modifications, holidays and the one-block
  // rule are judged for that week. With day bands a single visit covers all the grid's weeks.
  if (SemainesEnTranches())
    for (std::int32_t w : semainesDe(Grille().Semaines)) {
      if (Arret) break;
      VisiterSemaines(options, uneSemaine(w), w);
    }
  else
    VisiterSemaines(options, Grille().Semaines, 0);
  Rembobiner();
}

// Red marks a normal course that was modified and blue its substitutes. The range test relies on
// the statuses from SC_Remplacement to SC_Permanence staying next to each other in their
// enumeration. Other statuses get silver where courses are coloured, black where they are not.
TColor TCoursDansGrilleEmploiParSemaine::CouleurTexteModification(std::uint8_t statut, std::uint8_t couleurCours) {
  if (statut == SC_EnseignementNormal) return emploiRouge;
  if (statut >= SC_Remplacement && statut <= SC_Permanence) return emploiBleu;
  return couleurCours != impCouleurSans ? emploiArgent : emploiNoir;
}

void TCoursDansGrilleEmploiParSemaine::DessinerEtiquettes(TCanevasImp& c, const TRect& r,
                                                          TFormatteurContenu::TypeCoins& coins,
                                                          const TOptionsImprimableGrille& options) {
  // The texts are null in sets made only to test whether a week has courses; such sets have no
  // label to draw.
  if (EstVide() || textes_ == nullptr || Convertisseur == nullptr) return;
  const std::uint32_t cours = CoursCourant();
  TypeCours article;
  if (!TCours::Lire(Base(), cours, article)) return;
  const TypeDomaineHebdomadaire w = GetSemaines();
  const bool substitut = article.StatutCours >= SC_Remplacement && article.StatutCours <= SC_Permanence &&
                         !(article.DomaineCours & w).EstVide();
  // A band is drawn only for a substitute active in these weeks or for a course modified in them.
  // Other courses keep their full area for their content.
  if (!substitut && !EstModifie(cours, w)) return;
  const std::string texte = textes_->TexteModificationCours(cours, w);
  if (RognerImp(texte).empty()) return;
  const auto* oz = dynamic_cast<const TOptionsImprimableGrilleZOK*>(&options);
  const TColor couleur = CouleurTexteModification(article.StatutCours, oz != nullptr ? oz->CouleurCours : 0);
  DessinerBandeModification(c, r, coins, options, *Convertisseur, DureeCourante(), couleur, texte);
}

// Draws the modification text in a framed white band at the top of the block, looking for the
// largest font size that fits. The band's size goes back to the caller through coins.
void TCoursDansGrilleEmploiParSemaine::DessinerBandeModification(
    TCanevasImp& c, const TRect& r, TFormatteurContenu::TypeCoins& coins, const TOptionsImprimableGrille& options,
    const TConvertisseurUnitesImp& conv, std::uint32_t duree, TColor couleur, std::string_view texte) {
  const std::int32_t m = options.RenduGrille->GetMargeEtiquettes(conv);
  // The band may take a quarter of the block at most, and less for long courses: 120 pixels give
  // 30 for a duration of 2 and 20 for a duration of 6.
  const auto diviseur = static_cast<std::int32_t>(std::max<std::uint32_t>(duree, 4));
  const std::int32_t hauteurMax = std::max(r.Hauteur() / diviseur, 1);
  const std::int32_t largeur = std::max(r.Largeur() - 2 * m, 1);
  const std::int32_t minimum = std::max(options.Police.GetTailleMinPixels(conv), 1);
  c.Police.Nom = options.Police.Nom;
  std::vector<std::string> lignes;
  std::int32_t hauteurLigne = 1;
  // From the course font's size down to its least: the words wrapped on spaces into the lines
  // that fit, the words left over kept on the last line.
  for (std::int32_t h = std::max(options.Police.GetTaillePixels(conv), minimum); h >= minimum; --h) {
    c.Police.Hauteur = -h;
    hauteurLigne = std::max(c.HauteurTexte(texte), 1);
    // At least one line is allowed even when the height is too small. The merge below needs this,
    // as it would otherwise remove the last line and then write to an empty list.
    const std::int32_t permises = std::max((hauteurMax - 2 * m) / hauteurLigne, 1);
    lignes.clear();
    const bool coupe = TDessinImp::DecouperLignes(c, texte, &lignes, " ", largeur);
    if (lignes.empty()) lignes.emplace_back(texte);
    // Folds the extra lines into the last one allowed: "a", "b", "c" with two lines allowed become
    // "a" and "b c".
    while (static_cast<std::int32_t>(lignes.size()) > permises) {
      std::string derniere = lignes.back();
      lignes.pop_back();
      lignes.back() += " " + derniere;
    }
    // The widths are measured again because folding can make the last line wider than the band.
    // When no size passes, the loop ends with the smallest one and its lines are drawn anyway.
    const bool tient =
        coupe && std::ranges::all_of(lignes, [&](const std::string& l) { return c.LargeurTexte(l) <= largeur; }) &&
        static_cast<std::int32_t>(lignes.size()) * hauteurLigne + 2 * m <= hauteurMax;
    if (tient) break;
  }
  // The band never goes below the block, even when the lines at the smallest size need more
  // height.
  const TRect bande{r.Left, r.Top, r.Right,
                    r.Top + std::min(static_cast<std::int32_t>(lignes.size()) * hauteurLigne + 2 * m, r.Hauteur())};
  // The pen is shared by the whole drawing, so it is put back once the band's background and frame
  // are done.
  const TStyloImp stylo = c.Stylo;
  c.Stylo = {0, 1, TStyleStylo::Plein};
  TDessinImp::Remplir(c, bande, emploiBlanc);
  TDessinImp::Cadre(c, bande, CoteContour);
  c.Stylo = stylo;
  c.Police.Couleur = couleur;
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    const std::int32_t haut = bande.Top + m + static_cast<std::int32_t>(i) * hauteurLigne;
    TDessinImp::DessinerTexte(c, {bande.Left + m, haut, bande.Right - m, haut + hauteurLigne}, "", false, AlignCentreV,
                              AlignCentreH, lignes[i]);
  }
  coins[1] = {bande.Largeur(), bande.Hauteur()};
}

// ---- Grids per resource

TRessourcesGrilles::TRessourcesGrilles(TNetBase* base, std::uint8_t genreImp, ITextesModificationCours* textes)
    : base_(base), genre_(genreImp), textes_(textes) {}

// Sets the current grid together with the two flags that depend on it; moving courante_ alone
// would leave them stale. An index past the end is allowed and means finished. For grids of
// resources 5, 5, 8, DebutGroupe is true, false, true, then true again at the end.
void TRessourcesGrilles::Positionner(std::size_t indice) {
  courante_ = indice;
  Fini = indice >= grilles_.size();
  DebutGroupe = Fini || indice == 0 || grilles_[indice].Ressource != grilles_[indice - 1].Ressource ||
                grilles_[indice].Genre != grilles_[indice - 1].Genre;
}

// Rebuilds the whole list, resource by resource in the order of the table, so that the grids of
// one resource follow each other, as DebutGroupe expects. Without a table or with other options
// the list is empty and Positionner sets Fini at once.
std::int32_t TRessourcesGrilles::Debuter(const TOptionsImprimableGrille& options) {
  Terminer();
  const TOptionsImprimableEmploi* oe = optionsEmploi(options);
  if (oe != nullptr && Ressources() != nullptr)
    for (std::int32_t i = 0; i < Ressources()->Nombre(); ++i)
      AjouterGrillesDeRessource(Ressources()->GetNumero(i), Ressources()->GetGenre(i), *oe);
  Positionner(0);
  return NombreGrilles();
}

void TRessourcesGrilles::Terminer() {
  grilles_.clear();
  courante_ = 0;
  Fini = true;
}

// Finds out whether a resource has a course in one week by filling a throwaway set in test mode.
// It uses the same rules as the print, so the weeks kept match what will be drawn. It costs up to
// one fill per resource and week.
bool TRessourcesGrilles::RessourceAUneSemaine(std::uint32_t ressource, std::uint8_t genreImp, std::int32_t semaine,
                                              const TOptionsImprimableEmploi& options) {
  TTableRessourcesImp table;
  RessourcesDeLaGrille(base_, ressource, genreImp, options.FiltreCours, table);
  TGrilleEmploi g{ressource, genreImp, uneSemaine(semaine), 0};
  TCoursDansGrilleEmploiParSemaine cours(base_, g, table, false, nullptr);
  cours.Remplir(options, true);
  return !cours.EstVide();
}

// Adds the grids of one resource. Week-by-week prints give one grid per week, or one per group of
// week bands; the others give one grid for the chosen weeks or one per period of the resource. A
// resource may end up with none.
void TRessourcesGrilles::AjouterGrillesDeRessource(std::uint32_t r, std::uint8_t k, const TOptionsImprimableEmploi& o) {
  const auto ajouter = [&](const TypeDomaineHebdomadaire& semaines, std::uint32_t periode) {
    TGrille g;
    g.Ressource = r, g.Genre = k, g.Semaines = semaines, g.Periode = periode;
    g.Ressources = std::make_unique<TTableRessourcesImp>();
    RessourcesDeLaGrille(base_, r, k, o.FiltreCours, *g.Ressources);
    grilles_.push_back(std::move(g));
  };
  if (o.ParSemaine) {
    if (o.SemainesEnTranches) {
      std::vector<std::int32_t> w = semainesDe(o.Semaines);
      std::size_t i = 0;
      // Fewer than one band per grid yields no grid; without this test the inner loop would take
      // no week and the outer one would never end.
      while (i < w.size() && o.NbTranchesParGrille >= 1) {
        TypeDomaineHebdomadaire prises;
        std::int32_t n = 0;
        while (i < w.size() && n < o.NbTranchesParGrille) {
          const std::int32_t s = w[i++];
          // A week without courses is passed over and does not use up a band. With weeks 10 to 14,
          // two bands per grid and nothing in week 11, the grids are 10 and 12, then 13 and 14.
          if (o.RenduGrille->SeulementTranchesUtiles && !RessourceAUneSemaine(r, k, s, o)) continue;
          prises.Inclure(s), ++n;
        }
        // n stays 0 when the remaining weeks were all empty, and no blank grid is added for them.
        if (n > 0) ajouter(prises, 0);
      }
    } else {
      for (std::int32_t s : semainesDe(o.Semaines)) ajouter(uneSemaine(s), 0);
    }
    return;
  }
  std::vector<std::uint32_t> periodes;
  if (o.GrilleAImprimer == 1) {
    std::set<std::uint32_t> ens;
    PeriodesDeRessourceImp(base_, r, k, ens);
    // Several periods are put in calendar order. With a single one, or when that ordering gives
    // nothing, the ascending order of the set is used.
    if (ens.size() > 1) PeriodesParCalendrier(base_, ens, periodes);
    if (periodes.empty()) periodes.assign(ens.begin(), ens.end());
  } else {
    periodes.push_back(o.Periode);
  }
  if (o.Semaines.EstVide() || periodes.empty()) return;
  const std::uint8_t mode = !o.PublicationHTML ? PublicationImpression
                            : o.ParSemaine     ? PublicationActualiseHTML
                                               : PublicationHTML;
  const std::uint8_t genrePublication = TConvertisseurGenre::GenrePublicationDeGenreImp(k);
  for (std::uint32_t p : periodes) {
    // One grid per period takes the period's weeks; the one grid, the weeks chosen.
    const TypeDomaineHebdomadaire semaines = o.GrilleAImprimer == 1 ? TPeriode::GetDomaine(base_, p) : o.Semaines;
    // Keeps only the grids whose last publication is out of date for at least one calendar of the
    // period. Calendar 0 is asked about when the period gives none, so the test is made at least
    // once.
    if (o.ImprimerEmploisModifies) {
      std::vector<std::uint32_t> calendriers;
      if (p > 1) calendriers = TPeriode::CalendriersDeLaPeriode(base_, p);
      if (calendriers.empty()) calendriers.push_back(0);
      bool change = false;
      for (std::uint32_t c : calendriers)
        change = change || PublicationPerimee(base_, genrePublication, r, mode, semaines, c);
      if (!change) continue;
    }
    ajouter(semaines, p);
  }
}

bool TRessourcesGrilles::EnTranches(const TOptionsImprimableGrille& options) const {
  const TOptionsImprimableEmploi* oe = optionsEmploi(options);
  return oe != nullptr && oe->ParSemaine && oe->SemainesEnTranches;
}

// Makes the course set for the current grid, not yet filled. Past the end it answers an empty set
// instead of null, so callers need no special case.
TPossede<TCoursDansGrille> TRessourcesGrilles::CreerCours(const TOptionsImprimableGrille& options) {
  if (Fini) return CreerPossede<TCoursDansGrilleEmploi>(base_, TGrilleEmploi{}, TTableRessourcesImp{}, false);
  const TGrille& g = grilles_[courante_];
  const TOptionsImprimableEmploi* oe = optionsEmploi(options);
  const bool tranches = EnTranches(options);
  // The week-by-week set gets period 0, which turns off the period filter in CoursRetenu: its
  // weeks alone decide.
  if (oe != nullptr && oe->ParSemaine)
    return CreerPossede<TCoursDansGrilleEmploiParSemaine>(base_, TGrilleEmploi{g.Ressource, g.Genre, g.Semaines, 0},
                                                          *g.Ressources, tranches, textes_);
  return CreerPossede<TCoursDansGrilleEmploi>(base_, TGrilleEmploi{g.Ressource, g.Genre, g.Semaines, g.Periode},
                                              *g.Ressources, false);
}

// Keys count from 1, and 0 means finished. AllerA takes the same keys.
std::uint32_t TRessourcesGrilles::Courante() { return Fini ? 0 : static_cast<std::uint32_t>(courante_ + 1); }

void TRessourcesGrilles::Suivante() {
  if (!Fini) Positionner(courante_ + 1);
}

void TRessourcesGrilles::AllerA(std::uint32_t cle) {
  // A key out of range, 0 included, leaves the position unchanged, so the 0 given by Courante at
  // the end cannot be used to come back there.
  if (cle >= 1 && cle <= grilles_.size()) Positionner(cle - 1);
}

void TRessourcesGrilles::NoterPage(std::int32_t page) {
  // The page stays with the grid after the print; the page lookups below depend on it.
  if (!Fini) grilles_[courante_].Page = page;
}

TypeDomaineHebdomadaire TRessourcesGrilles::GetSemaines() {
  return Fini ? TypeDomaineHebdomadaire{} : grilles_[courante_].Semaines;
}

std::uint32_t TRessourcesGrilles::GetRessourceCourante() const { return Fini ? 0 : grilles_[courante_].Ressource; }
// Past the end this is the kind given at construction. The study-hall Debuter relies on it when it
// asks for the kind just after Terminer.
std::uint8_t TRessourcesGrilles::GetGenreCourant() const { return Fini ? genre_ : grilles_[courante_].Genre; }

// Builds the name shown for a resource. Each complement bit acts only on the kinds that have such
// a detail, and an unknown kind gives an empty text.
std::string TRessourcesGrilles::TitreDeRessourceImp(std::uint32_t n, std::uint8_t k, std::uint8_t complement) {
  const auto avec = [&](TypeComplementTitreEmploi c) { return (complement & BitImp(c)) != 0; };
  std::string t;
  switch (k) {
    case ProfesseurImp: {
      // The separator is added with the detail, so an empty title, first name or subject leaves no
      // stray space or dash.
      if (avec(impComplementCivilite))
        if (const std::string c = RognerImp(TAccesProfesseurs::GetCivilite(base_, n)); !c.empty()) t = c + " ";
      t += TAccesProfesseurs::GetNom(base_, n);
      if (avec(impComplementPrenom))
        if (const std::string p = RognerImp(TAccesProfesseurs::GetPrenom(base_, n)); !p.empty()) t += " " + p;
      if (avec(impComplementDiscipline))
        if (const std::string d = RognerImp(TAccesProfesseurs::GetDiscipline(base_, n)); !d.empty()) t += " - " + d;
      break;
    }
    case PartieImp:
      // The part-naming convention the school's displays use.
      t = TGlobalesAffichage::NomPartie(base_, n);
      break;
    case SalleImp:
      t = TAccesSalles::GetNom(base_, n);
      if (avec(impComplementCapacite)) t += " [" + TAccesSalles::GetCapaciteTexte(base_, n) + "]";
      break;
    case EleveImp: {
      t = eleve::Texte(base_, n, eleve::TexteEleve::Nom);
      if (avec(impComplementPrenom)) t += " " + eleve::Texte(base_, n, eleve::TexteEleve::Prenom);
      // The class follows in brackets only when the pupil has one; 0 means none.
      if (const std::uint32_t c = TRelationRessourceEleve::ClasseDEleve(base_, n); c != 0)
        t += " (" + TAccesClasses::GetNom(base_, c) + ")";
      break;
    }
    case GroupeImp:
    case ClasseImp:
      t = TLibellesRessources(base_).LibelleRessource(k, n, 0, 0);
      break;
    default:
      break;
  }
  return t;
}

// Assembles the resource's name, then the period's name and dates if asked for, then the user's
// comment. Period 0, or a period that no longer exists, adds nothing.
std::string TRessourcesGrilles::TitreGrille(const TOptionsImprimableGrille& options, std::int32_t niveau) {
  if (Fini) return {};
  const TGrille& g = grilles_[courante_];
  const TOptionsImprimableEmploi* oe = optionsEmploi(options);
  const std::uint8_t contenu = oe != nullptr ? oe->ContenuTitre : 0,
                     complement = oe != nullptr ? oe->ComplementTitre : 0;
  std::string t = TitreDeRessourceImp(g.Ressource, g.Genre, complement);
  if (g.Periode != 0 && TPeriode::Existe(base_, g.Periode)) {
    if ((contenu & BitImp(impTitreNomPeriode)) != 0)
      t += " - " + (TPeriode::EstAnneeComplete(base_, g.Periode) ? TraduireOuCle("WinPeriodeAnneeComplete")
                                                                 : TPeriode::GetNom(base_, g.Periode));
    if ((contenu & BitImp(impTitreDatesPeriode)) != 0) {
      std::uint32_t premier = 0, dernier = 0;
      // The dates run from the first to the last open day displayed, so hiding the last day of the
      // week also shortens the range in the title.
      joursExtremes(GrilleDeBase(base_), options.RenduGrille->JoursUtiles, premier, dernier);
      t += " (" +
           LibelleDatesSemaines(base_, premier, dernier, static_cast<std::uint8_t>(std::clamp(niveau, 0, 2)),
                                TPeriode::GetDomaine(base_, g.Periode)) +
           ")";
    }
  }
  const auto* oz = dynamic_cast<const TOptionsImprimableGrilleZOK*>(&options);
  if (oz != nullptr && !RognerImp(oz->CommentaireTitre).empty())
    t = RognerImp(t) + " " + RognerImp(oz->CommentaireTitre);
  return t;
}

// Labels a band. A week band shows the dates from the first to the last open day displayed; a day
// band shows the day's name.
std::string TRessourcesGrilles::LibelleTranche(std::int32_t tranche, bool longue,
                                               const TOptionsImprimableGrille& options) {
  const TGrilleSemaine g = GrilleDeBase(base_);
  const auto& jours = options.RenduGrille->JoursUtiles;
  if (EnTranches(options)) {
    std::uint32_t premier = 0, dernier = 0;
    joursExtremes(g, jours, premier, dernier);
    return TMethodesDomaine::PeriodeEnTexte(uneSemaine(tranche), decalageJour(g, premier), g.DebutAnnee,
                                            decalageJour(g, dernier), "tiret dd mm");
  }
  const auto jour = static_cast<std::uint32_t>(std::max(tranche, 0));
  std::string t = TCoordsUtilesEmploi(base_, {}, placesParJourDe(base_)).LibelleJour(jour, longue);
  const TypeDomaineHebdomadaire w = GetSemaines();
  // The date is added only when the grid covers a single week, as over several weeks a day has no
  // single date.
  if (w.Compter() == 1)
    t += " " +
         TMethodesDomaine::PeriodeEnTexte(w, decalageJour(g, jour), g.DebutAnnee, decalageJour(g, jour), "tiret dd mm");
  return t;
}

// Gives the public-holiday mention. With week bands the band is the week and jour the day; with
// day bands the band is the day, jour is not read, and the week comes from the grid, which must
// cover exactly one.
std::string TRessourcesGrilles::TexteTravers(std::int32_t tranche, std::uint32_t jour,
                                             const TOptionsImprimableGrille& options) {
  bool ferie = false;
  if (EnTranches(options))
    ferie = EstJourFerie(base_, jour, tranche);
  else if (const TypeDomaineHebdomadaire w = GetSemaines(); w.Compter() == 1)
    ferie = EstJourFerie(base_, static_cast<std::uint32_t>(std::max(tranche, 0)), TMethodesDomaine::PremiereSemaine(w));
  return ferie ? TraduireOuCle("WinImpressionRessourceGrilleFerie") : std::string();
}

TPossede<TMatriceDisponibilites> TRessourcesGrilles::CreerDisponibilites(const TOptionsImprimableGrille& options,
                                                                         TCoordsUtilesGrille& coords) {
  auto m = CreerPossede<TMatriceDisponibilitesZOK>(coords.NombreTranches(), coords.NombreLignes());
  m->Construire();
  // Closed half-days are marked only when hatching is asked for, and before the availabilities,
  // which are then marked into the same cells.
  if ((options.RenduGrille->Disponibilites & MarqueHachure) != 0) MarquerIndisponibilitesFermees(*m, coords);
  MarquerDisponibilites(options, *m, coords);
  return m;
}

void MarquerDemiJourneesFermeesImp(TNetBase* base, TMatriceDisponibilites& m,
                                   const std::function<bool(std::int32_t, std::int32_t, std::uint32_t&)>& place) {
  // The matrix's NbLignes counts the bands of the grid and its NbColonnes the lines of the time
  // axis. The callback gives the place of a cell, and answers false to leave that cell alone.
  for (std::int32_t t = 0; t < m.NbLignes; ++t)
    for (std::int32_t l = 0; l < m.NbColonnes; ++l) {
      std::uint32_t p = 0;
      if (!place(t, l, p) || PlaceDansDemiJourneeOuvree(p, base)) continue;
      if (TDisponibilitesImp* e = m.Element(t, l)) e->Marquer(GenreMarqueFerme, 0, true);
    }
}

// Marks the availabilities of one resource. The caller's callback turns a place of the week into a
// cell, so the same walk serves grids with day bands and with week bands. Nothing is marked when
// the base has no availability table.
void MarquerDisponibilitesImp(TNetBase* base, std::uint8_t marques, std::uint8_t genreRessource,
                              std::uint32_t numero, const TypeDomaineHebdomadaire& semaines, bool parQuinzaines,
                              const std::function<bool(std::uint32_t, std::int32_t&, std::int32_t&)>& cellule,
                              TMatriceDisponibilites& m) {
  TNetGenre* table = TableDisponibilite(base);
  if (table == nullptr) return;
  const TGrilleSemaine grille = GrilleDeBase(base);
  const TypeDomaineHebdomadaire qa = grille.DomainesFrequences[1], qb = grille.DomainesFrequences[2];
  for (std::uint8_t type : TSourcesGrillesZOK::GenresDisponibilites(marques))
    (void)PourChaqueDisponibiliteDeRessource(base, genreRessource, numero, type, semaines, false, [&](std::uint32_t n) {
      TypeDisponibilite d;
      if (!TypeQo::LireArticle(table->Curseur(), n, &d)) return false;
      const TypeDomaineHebdomadaire dw = d.DomaineDisponibilite & semaines;
      std::uint8_t demi = 0;
      // Picks the half of the cell from the weeks shared with the grid. Only A weeks give 1, only
      // B weeks give 2, and both or neither give 0, the full cell. An all-year availability in a
      // grid of A weeks alone therefore gives 1.
      if (parQuinzaines) {
        const bool dansA = !(dw & qa).EstVide(), dansB = !(dw & qb).EstVide();
        demi = !dansB && dansA ? 1 : !dansA && dansB ? 2 : 0;
      }
      // Judged on the availability's full set of weeks, not on the part the grid shows.
      const bool recouvre = RecouvreToutesPeriodes(base, d.DomaineDisponibilite);
      // PlaceFin is included. A place the grid does not show comes back as false or with a
      // negative index, and is skipped without ending the run.
      for (std::uint32_t p = d.PlaceDebut; p <= d.PlaceFin; ++p) {
        std::int32_t t = -1, l = -1;
        if (!cellule(p, t, l) || t < 0 || l < 0) continue;
        if (TDisponibilitesImp* e = m.Element(t, l)) MarquerDepuisDisponibilite(*e, type, recouvre, demi);
      }
      return false;
    });
}

void TRessourcesGrilles::MarquerIndisponibilitesFermees(TMatriceDisponibilites& m, TCoordsUtilesGrille& coords) {
  const std::uint32_t ppj = placesParJourDe(base_);
  const TypeDomaineHebdomadaire w = GetSemaines();
  const bool uneSemaineSeule = w.Compter() == 1 && !coords.ParJours();
  MarquerDemiJourneesFermeesImp(base_, m, [&](std::int32_t t, std::int32_t l, std::uint32_t& place) {
    // The matrix is checked against the coordinates first, because the band index is used just
    // below to read coords.Tranches.
    if (t >= coords.NombreTranches() || l >= coords.NombreLignes()) return false;
    const std::uint32_t pos = coords.PositionDeLigne(l);
    // With ParJours the position counts across the whole week: 10 places per day and position 23
    // give day 2, step 3. Otherwise the band holds the day and the position is the step.
    const std::uint32_t jour = coords.ParJours() ? pos / ppj : static_cast<std::uint32_t>(coords.Tranches[t]);
    const std::uint32_t pas = coords.ParJours() ? pos % ppj : pos;
    // A holiday is left without hatching; TexteTravers gives its mention for that day.
    if (uneSemaineSeule && EstJourFerie(base_, jour, TMethodesDomaine::PremiereSemaine(w))) return false;
    place = jour * ppj + pas;
    return true;
  });
}

// Marks the availabilities of the current grid's resource, week band by week band, or in one pass
// when bands are days.
void TRessourcesGrilles::MarquerDisponibilites(const TOptionsImprimableGrille& options, TMatriceDisponibilites& m,
                                               TCoordsUtilesGrille& coords) {
  if (Fini) return;
  const TGrille& g = grilles_[courante_];
  const std::uint8_t marques = options.RenduGrille->Disponibilites;
  if (GenresDisponibilites(marques).empty()) return;
  std::vector<std::pair<std::uint8_t, std::uint32_t>> cibles;
  // A pupil's grid shows the availabilities of the pupil's class and class parts, gathered in the
  // same cells.
  if (g.Genre == EleveImp) {
    if (const std::uint32_t c = TRelationRessourceEleve::ClasseDEleve(base_, g.Ressource); c != 0)
      cibles.emplace_back(GenreClasse, c);
    for (std::uint32_t p : TRelationRessourceEleve::PartiesDEleve(base_, g.Ressource))
      cibles.emplace_back(GenrePartieDeClasse, p);
  } else {
    cibles.emplace_back(TConvertisseurGenre::GenreDeGenreImp(g.Genre), g.Ressource);
  }
  const std::uint32_t ppj = placesParJourDe(base_);
  const bool tranches = coords.ParJours();
  const bool uneSemaineSeule = g.Semaines.Compter() == 1 && !tranches;
  const auto marquer = [&](const TypeDomaineHebdomadaire& semaines, std::int32_t ligneTranche) {
    for (const auto& [genre, numero] : cibles)
      MarquerDisponibilitesImp(
          base_, marques, genre, numero, semaines, !uneSemaineSeule && !tranches,
          [&](std::uint32_t p, std::int32_t& t, std::int32_t& l) {
            const std::uint32_t jour = p / ppj, pas = p % ppj;
            // The band is already known when weeks are bands. With day bands the value received is
            // -1 and is replaced below by the index of the day, if that day is displayed.
            t = ligneTranche;
            if (tranches) {
              l = coords.LigneDePosition(p);
              return true;
            }
            t = coords.IndexTranche(static_cast<std::int32_t>(jour));
            l = coords.LigneDePosition(pas);
            // Refuses the places of a public holiday in a grid of one week, in line with the
            // courses, which are not shown on that day either.
            return !(uneSemaineSeule && EstJourFerie(base_, jour, TMethodesDomaine::PremiereSemaine(g.Semaines)));
          },
          m);
  };
  // Each week band gets only its own week, so that an availability limited to some weeks does not
  // spread to the other bands. Halves for fortnights are off there, as a band holds one week.
  if (tranches)
    for (std::int32_t t = 0; t < coords.NombreTranches(); ++t) marquer(uneSemaine(coords.Tranches[t]), t);
  else
    marquer(g.Semaines, -1);
}

// The numbers, from 1, of the grids noted on the page, in print order. The per-page lists below
// are built from it, so the same index in each of them refers to the same grid.
std::vector<std::uint32_t> TRessourcesGrilles::GrillesDePage(std::int32_t page) const {
  std::vector<std::uint32_t> n;
  for (std::size_t i = 0; i < grilles_.size(); ++i)
    if (grilles_[i].Page == page) n.push_back(static_cast<std::uint32_t>(i + 1));
  return n;
}
std::vector<std::uint32_t> TRessourcesGrilles::RessourcesDePage(std::int32_t page) const {
  std::vector<std::uint32_t> r;
  for (std::uint32_t n : GrillesDePage(page)) r.push_back(Grille(n).Ressource);
  return r;
}
std::vector<std::uint8_t> TRessourcesGrilles::GenresDePage(std::int32_t page) const {
  std::vector<std::uint8_t> r;
  for (std::uint32_t n : GrillesDePage(page)) r.push_back(Grille(n).Genre);
  return r;
}
std::vector<std::uint32_t> TRessourcesGrilles::PeriodesDePage(std::int32_t page) const {
  std::vector<std::uint32_t> r;
  for (std::uint32_t n : GrillesDePage(page)) r.push_back(Grille(n).Periode);
  return r;
}
std::vector<TypeDomaineHebdomadaire> TRessourcesGrilles::SemainesDePage(std::int32_t page) const {
  std::vector<TypeDomaineHebdomadaire> r;
  for (std::uint32_t n : GrillesDePage(page)) r.push_back(Grille(n).Semaines);
  return r;
}
// Finds the resource a page belongs to, even when no grid was noted on that page: the last grid
// printed on it or before it. With grids noted on pages 1, 1 and 4, page 3 gives the second grid.
// Grids still at page 0 were not printed and are ignored. On false the outputs are untouched.
bool TRessourcesGrilles::RessourceDePage(std::int32_t page, std::uint32_t& ressource, std::uint8_t& genreImp) const {
  const TGrille* meilleure = nullptr;
  for (const TGrille& g : grilles_)
    if (g.Page >= 1 && g.Page <= page && (meilleure == nullptr || g.Page >= meilleure->Page)) meilleure = &g;
  if (meilleure == nullptr) return false;
  ressource = meilleure->Ressource, genreImp = meilleure->Genre;
  return true;
}
std::vector<std::uint32_t> TRessourcesGrilles::GrillesDeRessource(std::uint32_t ressource) const {
  std::vector<std::uint32_t> n;
  for (std::size_t i = 0; i < grilles_.size(); ++i)
    if (grilles_[i].Ressource == ressource) n.push_back(static_cast<std::uint32_t>(i + 1));
  return n;
}

// Records the print as a publication for every grid and calendar, in one transaction: either all
// the records are kept or none. It answers false on a base of another kind or without a
// publication table.
bool TRessourcesGrilles::MemoriserImpression(std::uint8_t genresPublication, double date) {
  auto* zok = dynamic_cast<TNetBaseZoK*>(base_);
  TNetGenre* table = TablePublication(base_);
  if (zok == nullptr || table == nullptr) return false;
  const std::uint8_t genres = genresPublication & 0x07;
  // Noted before the transaction so that a failure can also put the table's highest number back,
  // which is done by hand after the cancel.
  const std::uint32_t identMax = table->GetIdentMax();
  TTransactionGardee transaction(zok->DebuterTransaction(false));
  bool ok = true;
  for (const TGrille& g : grilles_) {
    // A week-by-week set may hold weeks above 52, which a record has no date for.
    const TypeDomaineHebdomadaire semaines = g.Semaines & TypeDomaineHebdomadaire::AnneeEntiere();
    if (semaines.EstVide() || genres == 0) continue;
    for (std::uint32_t c : CalendriersPublication(base_, g.Periode)) {
      ok = PublierRessource(base_, TConvertisseurGenre::GenrePublicationDeGenreImp(g.Genre), g.Ressource, genres, c,
                            semaines, date, nullptr);
      // The first failure leaves both loops, as everything will be cancelled anyway.
      if (!ok) break;
    }
    if (!ok) break;
  }
  if (ok) {
    // Valider answers null on success. An error object belongs to the caller and has to be
    // released here.
    if (TErreur* e = transaction.Valider()) {
      Liberer(e);
      ok = false;
    }
  }
  if (!ok) {
    transaction.Annuler();
    table->SetIdentMax(identMax);
  }
  return ok;
}

// ---- Study hall

void TCoursDansGrilleEmploiPermanence::Remplir(const TOptionsImprimableGrille& options, bool test) {
  ArretAuPremier = test;
  // Holds the slots behind the blocks; it must be emptied with each fill because the blocks refer
  // to it by rank.
  creneaux_.clear();
  const auto* op = dynamic_cast<const TOptionsImprimablePermanence*>(&options);
  // The slots describe a single class or resource, so the set stays empty unless the table holds
  // exactly one.
  if (op == nullptr || op->Permanences() == nullptr || GetRessourcesImp().Nombre() != 1) return;
  const TRenduGrille& r = *options.RenduGrille;
  const std::uint32_t ppj = PlacesParJour();
  for (std::uint32_t jour : r.JoursUtiles) {
    for (std::uint32_t pas = r.HeureDebut; pas <= std::min(r.HeureFin, ppj - 1);) {
      TCreneauPermanence creneau;
      if (!op->Permanences()->Creneau(jour * ppj + pas, creneau)) {
        ++pas;
        continue;
      }
      // A length of at least 1 guarantees that the loop moves forward.
      const std::uint32_t longueur = std::max<std::uint32_t>(creneau.Longueur, 1);
      creneaux_.push_back(creneau);
      TypeCoursDansGrille c;
      // The course number is here the rank of the slot, from 1, and not a course of the base.
      // Contenu takes 1 off to find the slot again, and methods that look courses up in the base
      // must not be given it.
      c.Cours = static_cast<std::uint32_t>(creneaux_.size());
      c.Tranche = static_cast<std::int32_t>(jour);
      c.Debut = pas;
      // Cut at the last displayed hour: with HeureFin 9, a slot at step 8 with length 4 shows 2
      // steps.
      c.Duree = std::min(longueur, r.HeureFin - pas + 1);
      Ajouter(c);
      if (test) return;
      pas += longueur;
    }
  }
  Rembobiner();
}

void TCoursDansGrilleEmploiPermanence::Contenu(const TOptionsImprimableGrille& options, TypeInfosCours& contenu) {
  contenu.clear();
  // A rank of 0 or beyond the slots gives no content, which protects the index used just below.
  if (EstVide() || CoursCourant() == 0 || CoursCourant() > creneaux_.size()) return;
  const TCreneauPermanence& c = creneaux_[CoursCourant() - 1];
  const bool classe = Grille().Genre == ClasseImp;
  char tampon[128];
  // For a class the second figure is printed as the text it is; for other kinds it is read as a
  // number, so text that does not start with digits prints as 0.
  if (classe)
    std::snprintf(tampon, sizeof tampon, "%d (%s)", c.Chiffre, c.SecondChiffre.c_str());
  else
    std::snprintf(tampon, sizeof tampon, "%d (%d)", c.Chiffre, std::atoi(c.SecondChiffre.c_str()));
  contenu.push_back({tampon, StyleGras, 2});
  const auto* op = dynamic_cast<const TOptionsImprimablePermanence*>(&options);
  if (!classe || op == nullptr || !op->AvecEleves) return;
  TLibellesRessources libelles(Base());
  bool premier = true;
  for (const auto& [genre, numero] : c.Elements) {
    const std::string nom =
        genre == EleveImp ? eleve::GetNomPrenom(Base(), numero) : libelles.LibelleRessource(genre, numero, 3, 3);
    contenu.push_back({nom, 0, premier ? std::uint8_t{2} : SeparateurMemeLigne});
    premier = false;
  }
}

// Black on white, unless the options ask for one plain colour. The text colour is then worked out
// from the background actually drawn, so the background must be set first.
void TCoursDansGrilleEmploiPermanence::Couleurs(const TOptionsImprimableGrille& options, TColor& fond, TColor& texte) {
  fond = emploiBlanc, texte = emploiNoir;
  const auto* oz = dynamic_cast<const TOptionsImprimableGrilleZOK*>(&options);
  if (oz != nullptr && oz->CouleurCours == impCouleurFondUni) {
    fond = CouleurDessineeImp(options.RenduGrille->CouleurCoursUni);
    texte = CouleurTexteContrastee(fond);
  }
}

// Makes a single grid carrying all the selected resources and the chosen weeks, instead of one or
// more per resource. Without weeks there is no grid and the print is finished at once.
std::int32_t TRessourcesGrillesPermanence::Debuter(const TOptionsImprimableGrille& options) {
  Terminer();
  const auto* oz = dynamic_cast<const TOptionsImprimableGrilleZOK*>(&options);
  if (oz != nullptr && !oz->Semaines.EstVide()) {
    TGrille g;
    g.Ressource = 1, g.Genre = GetGenreCourant(), g.Semaines = oz->Semaines;
    g.Ressources = std::make_unique<TTableRessourcesImp>();
    if (Ressources() != nullptr) g.Ressources->AjouterTable(*Ressources());
    grilles_.push_back(std::move(g));
  }
  Positionner(0);
  return NombreGrilles();
}

// Follows the parent's method, with the same empty set past the end, but makes the study-hall set;
// bands are always days here.
TPossede<TCoursDansGrille> TRessourcesGrillesPermanence::CreerCours(const TOptionsImprimableGrille&) {
  if (Fini)
    return CreerPossede<TCoursDansGrilleEmploiPermanence>(Base(), TGrilleEmploi{}, TTableRessourcesImp{}, false);
  const TGrille& g = grilles_[courante_];
  return CreerPossede<TCoursDansGrilleEmploiPermanence>(Base(), TGrilleEmploi{g.Ressource, g.Genre, g.Semaines, 0},
                                                        *g.Ressources, false);
}

std::string TRessourcesGrillesPermanence::TitreGrille(const TOptionsImprimableGrille& options, std::int32_t) {
  std::string t = TraduireOuCle("WinImpressionRessourceGrilleTitrePermanence");
  const auto* oz = dynamic_cast<const TOptionsImprimableGrilleZOK*>(&options);
  if (oz != nullptr && !RognerImp(oz->CommentaireTitre).empty()) t += " " + RognerImp(oz->CommentaireTitre);
  return t;
}

}  // namespace brevanor
