/*
 * Builds the planning grids, whose lines stand for teachers, classes, class parts or rooms and
 * whose blocks are placed courses. TJoursGrilles::Debuter gathers lines and periods,
 * AjouterGrilles cuts them into grids, and Suivante or AllerA moves the current grid that titles,
 * labels and CreerCours read. CreerCours makes a TCoursDansGrillePlanning, whose Remplir finds the
 * courses and has AjouterCours clip them. RenduGrille->JoursUtiles is shared state: it must hold
 * the grid's days before Remplir runs. Grids and options hold school-week days, while places and
 * blocks count positions among the open days.
 */
#include "print/timetables/GrillesPlanning.h"

#include <algorithm>
#include <set>

#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/people/Salles.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "platform/Texte.h"
#include "print/framework/ImpressionDessin.h"
#include "print/timetables/GlobalesAffichage.h"
#include "print/timetables/GrillesRessources.h"
#include "print/timetables/PeriodesGrille.h"
#include "print/timetables/RessourcesGrille.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TOptionsImprimablePlanning, TOptionsImprimableGrilleZOK)
BV_DEFINIR_CLASSE(TCoordsUtilesPlanning, TCoordsUtilesGrilleZOK)
BV_DEFINIR_CLASSE(TCoursDansGrillePlanning, TCoursDansGrilleZOK)
BV_DEFINIR_CLASSE(TJoursGrilles, TSourcesGrillesZOK)

namespace {

constexpr TColor planningArgent = 0xC0C0C0;

// Zero becomes 1 because places are divided by this value to get their day and slot.
std::uint32_t planningPlacesParJour(TNetBase* base) {
  const std::uint32_t p = GrilleDeBase(base).PasParJour;
  return p == 0 ? 1 : p;
}

// Null for options of another class; callers test for it before they read a planning option.
const TOptionsImprimablePlanning* optionsPlanning(const TOptionsImprimableGrille& o) {
  return dynamic_cast<const TOptionsImprimablePlanning*>(&o);
}

// The nested bag at the path, made when writing; none when reading a path that is absent or
// not a bag.
TProprietes* planningSousSac(TProprietes& sac, std::string_view chemin, TSensEchange sens) {
  // The node is exchanged before the search, so one that has just been made in writing is found.
  EchangerNoeudOptions(sac, chemin, sens);
  TypeValeurProp v;
  if (!sac.Trouver(chemin, v)) return nullptr;
  return v.Proprietes();
}

// Appends line i of the source with its own copy of the line's resources.
void planningCopierLigne(TTableAssociationRessourcesImp& t, const TTableAssociationRessourcesImp& source, std::int32_t i) {
  // The new table passes to t only when Ajouter returns true. On false the unique_ptr frees it,
  // and the source keeps its own table in both cases.
  auto table = std::make_unique<TTableRessourcesImp>();
  if (const TTableRessourcesImp* s = source.GetTable(i)) table->AjouterTable(*s);
  if (t.Ajouter(source.GetNumero(i), source.GetGenre(i), table.get())) (void)table.release();
}

// The open-day positions of the days (a day the school week does not open is left out).
std::vector<std::uint32_t> planningPositions(const TGrilleSemaine& g, const TypeJoursPlanning& jours) {
  std::vector<std::uint32_t> p;
  // The order of the days is kept, but nothing marks a dropped day, so an index into the result is
  // not an index into jours.
  for (std::uint32_t j : jours)
    if (g.JourOuvre(j)) p.push_back(NombreJoursOuvres(g, j));
  return p;
}

}  // namespace

// ---- Options

TOptionsImprimablePlanning::TOptionsImprimablePlanning(std::uint8_t genrePlanning, const TReglagesGrilleEcole& reglages)
    : TOptionsImprimableGrilleZOK(reglages), GenrePlanning(genrePlanning) {
  // Only the general planning needs renderings beside the base's, which then serves the teachers.
  // Echanger relies on both being made here.
  if (GenrePlanning == PlanningGeneral) {
    renduClasse_ = CreerPossede<TRenduCoursZOK>();
    renduSalle_ = CreerPossede<TRenduCoursZOK>();
  }
}

TOptionsImprimablePlanning::~TOptionsImprimablePlanning() = default;

TRenduCoursZOK* TOptionsImprimablePlanning::GetRenduCours(std::uint8_t index) const {
  // The base's rendering serves the planning's own kind of lines.
  const std::uint8_t propre = GenrePlanning == PlanningClasses ? RenduPlanningClasse
                              : GenrePlanning == PlanningSalles ? RenduPlanningSalle
                                                                : RenduPlanningProfesseur;
  if (index == propre) return &Rendu();
  // A planning of one kind has no rendering for another kind. RenduDuBloc takes the null as the
  // sign to use GetRenduCours(options) instead.
  if (GenrePlanning != PlanningGeneral) return nullptr;
  if (index == RenduPlanningClasse) return renduClasse_.get();
  if (index == RenduPlanningSalle) return renduSalle_.get();
  return nullptr;
}

void TOptionsImprimablePlanning::Echanger(TProprietes& sac, TSensEchange sens) {
  TOptionsImprimableGrilleZOK::Echanger(sac, sens);
  EchangerCodeBorne(sac, "GrilleAImprimer", GrilleAImprimer, 0, 1, sens);
  if (sens == seEcrire) {
    EchangerNoeudOptions(sac, "JoursPlanning", sens);
    // The index goes into the key, so the order of the days is kept when they are read back.
    for (std::size_t i = 0; i < JoursPlanning.size(); ++i) {
      auto v = static_cast<std::int32_t>(JoursPlanning[i]);
      sac.EchangerEntier("JoursPlanning.Jour" + std::to_string(i), v, sens);
    }
  } else if (sens == seLire && sac.Existe("JoursPlanning")) {
    // Outside bytes: each present day once, 0 to 6.
    TypeJoursPlanning lus;
    // The list is rebuilt in lus and replaces the old one only when the node exists. Values 2, 2
    // and 9 leave just day 2. If no value passes, the list ends up empty and Debuter makes no
    // grid.
    for (std::uint32_t i = 0; i < NombreJoursMaxGrille; ++i) {
      const std::string cle = "JoursPlanning.Jour" + std::to_string(i);
      if (!sac.Existe(cle)) continue;
      // Starting at -1 makes a value that is not filled in fail the range test.
      std::int32_t v = -1;
      sac.EchangerEntier(cle, v, sens);
      if (v >= 0 && v < static_cast<std::int32_t>(NombreJoursMaxGrille) &&
          std::ranges::find(lus, static_cast<std::uint32_t>(v)) == lus.end())
        lus.push_back(static_cast<std::uint32_t>(v));
    }
    JoursPlanning = std::move(lus);
  }
  EchangerEnsembleConnu<std::uint8_t>(sac, "ContenuTitre", ContenuTitre, ContenuTitrePlanningConnu, sens);
  EchangerEnsembleConnu<std::uint8_t>(sac, "RenduRessourceTitre", RenduRessourceTitre, RenduRessourceTitreConnu,
                                      sens);
  sac.EchangerBooleen("SansEnchainementDesJours", SansEnchainementDesJours, sens);
  sac.EchangerBooleen("EstPlanningParPeriode", EstPlanningParPeriode, sens);
  // What follows concerns renduClasse_ and renduSalle_, which the constructor makes for the
  // general planning only and which are null otherwise.
  if (GenrePlanning != PlanningGeneral) return;
  // The parent node is written before the nodes of the class and room renderings below it.
  if (sens == seEcrire) EchangerNoeudOptions(sac, "RenduCoursPlanning", sens);
  const std::pair<std::string_view, TRenduCoursZOK*> rendus[] = {{"RenduCoursPlanning.Classe", renduClasse_.get()},
                                                                {"RenduCoursPlanning.Salle", renduSalle_.get()}};
  for (const auto& [chemin, rendu] : rendus)
    if (TProprietes* sous = planningSousSac(sac, chemin, sens); sous != nullptr) rendu->Echanger(*sous, sens);
}

// ---- Coordinates

void TCoordsUtilesPlanning::TranchesCandidates(const TOptionsImprimableGrille& options,
                                               std::vector<std::int32_t>& tranches) {
  const TOptionsImprimablePlanning* o = optionsPlanning(options);
  if (o != nullptr && o->GrilleAImprimer > 1) return;
  const std::int32_t parGrille = o != nullptr ? std::max(o->NbTranchesParGrille, 1) : NombreLignesGrille;
  for (std::int32_t l = 1; l <= std::min(parGrille, NombreLignesGrille); ++l) tranches.push_back(l);
}

// ---- Courses of a grid

TCoursDansGrillePlanning::TCoursDansGrillePlanning(TNetBase* base, const TTableAssociationRessourcesImp& lignes,
                                                   const TypeDomaineHebdomadaire& semaines, std::uint32_t periode,
                                                   bool enchaines)
    : TCoursDansGrilleZOK(base, semaines),
      lignes_(true, true),
      periode_(periode),
      enchaines_(enchaines),
      placesParJour_(planningPlacesParJour(base)),
      matieresSelectionnees_(TGlobalesAffichage::GetMatieresSelectionnees(base)) {
  // The object keeps its own lines, so the table passed in may be a local one, as in the trial
  // fills of AjouterGrilles. Coords takes its line count from this copy, so the copy comes first.
  lignes_.CopierDe(lignes);
  Coords = CreerPossede<TCoordsUtilesPlanning>(base, enchaines ? semaines : TypeDomaineHebdomadaire{}, placesParJour_,
                                               lignes_.Nombre());
}

// Cuts a course to the printed hours and adds it as a block of the line, numbered from 1. A course
// outside the hours or on a day that is not printed is dropped without notice.
void TCoursDansGrillePlanning::AjouterCours(const TOptionsImprimableGrille& options, std::uint32_t cours,
                                            std::uint32_t jour, std::uint32_t pas, std::uint32_t duree,
                                            std::int32_t ligne) {
  const TRenduGrille& r = *options.RenduGrille;
  // A zero duration is refused first, since pas + duree - 1 would wrap at slot 0. With hours from
  // 8 to 20, a course on slots 6 to 9 passes, as 6 + 4 is beyond 8, and is cut to slots 8 and 9
  // with a duration of 2.
  if (duree == 0 || pas + duree <= r.HeureDebut || pas > r.HeureFin) return;
  // jour is a position among the open days, like the entries of JoursUtiles. A school-week day
  // passed here would match the wrong column.
  if (std::ranges::find(r.JoursUtiles, jour) == r.JoursUtiles.end()) return;
  const std::uint32_t debut = std::max(pas, r.HeureDebut), fin = std::min(pas + duree - 1, r.HeureFin);
  const TypeDomaineHebdomadaire semaines = GetSemaines();
  TypeCoursDansGrille c;
  c.Cours = cours;
  c.Tranche = ligne;
  // Chained days follow each other on one axis: with 10 slots a day, slot 8 of day 2 starts at 28.
  c.Debut = enchaines_ ? jour * placesParJour_ + debut : debut;
  c.Duree = fin - debut + 1;
  const std::uint8_t alternance = TCours::GetPeriode(Base(), cours);
  // Weeks A and B take half a block, 1 or 2, only when the grid covers several weeks. In a single
  // week the course has its place to itself and gets 0.
  c.Moitie = semaines.Compter() == 1 ? 0 : alternance == PS_SemaineA ? 1 : alternance == PS_SemaineB ? 2 : 0;
  // Keeps the first week that the course shares with the grid. The floor of 0 stops a negative
  // answer from becoming a huge unsigned number.
  c.Cle3 = static_cast<std::uint32_t>(
      std::max(TMethodesDomaine::PremiereSemaine(semaines & TCours::GetDomaine(Base(), cours)), 0));
  Ajouter(c);
  // Set only after a block was really added, so a test run goes on past courses that the clipping
  // rejects.
  if (ArretAuPremier) arret_ = true;
}

// A line can stand for several resources. The courses of each are visited, passed through the
// line's TReglesCoursGrille, filtered by weeks, place and day, then handed to AjouterCours. In a
// test run arret_ ends all the nested loops at the first block, so the caller only has to ask
// EstVide.
void TCoursDansGrillePlanning::Remplir(const TOptionsImprimableGrille& options, bool test) {
  ArretAuPremier = test;
  // A value of true left from an earlier run would end the loops before the first line.
  arret_ = false;
  const TOptionsImprimablePlanning* o = optionsPlanning(options);
  if (o == nullptr || o->GrilleAImprimer >= 2) return;
  TNetBase* base = Base();
  const TGrilleSemaine grille = GrilleDeBase(base);
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  const TypeDomaineHebdomadaire w = GetSemaines();
  const bool uneSemaine = w.Compter() == 1;
  for (std::int32_t i = 0; i < lignes_.Nombre() && !arret_; ++i) {
    const TTableRessourcesImp* table = lignes_.GetTable(i);
    if (table == nullptr) continue;
    TReglesCoursGrille regles(base, TGrilleEmploi{lignes_.GetNumero(i), lignes_.GetGenre(i), w, periode_});
    // The set is renewed for each line: a course reached through two resources of one line gives
    // one block there, yet may still appear on other lines.
    std::set<std::uint32_t> vus;
    for (std::int32_t k = 0; k < table->Nombre() && !arret_; ++k) {
      const std::uint32_t ressource = table->GetNumero(k);
      const std::uint8_t genre = table->GetGenre(k);
      const auto visites = TRelationCoursRessource::CollecterCoursDeRessource(
          base, TConvertisseurGenre::GenreDeGenreImp(genre), ressource, {SC_EnseignementNormal}, w, VisiteSansFusion);
      for (const TVisiteCours& v : visites) {
        if (arret_) break;
        const TypeDomaineHebdomadaire relation = TRelationCoursRessource::GetDomaine(base, v.Relation);
        // With this filter a relation must span the whole year or exactly the grid's weeks. For
        // weeks 1 to 10, a relation over weeks 1 to 20 is dropped.
        if (!o->EstPlanningParPeriode && (o->FiltreCours & BitImp(impQueCoursDuDomaine)) != 0 &&
            !(relation == annee) && !(relation == w))
          continue;
        // Planning by period only asks that the relation cover all the grid's weeks. For weeks 1
        // to 10, a relation over 1 to 20 passes, while one over 1 to 5 leaves 6 to 10 uncovered
        // and is dropped.
        if (o->EstPlanningParPeriode && !(relation == annee) && !(w - relation).EstVide()) continue;
        for (std::uint32_t candidat : regles.CandidatsDeVisite(v.Cours, genre)) {
          // Repeats are checked on the answer of CoursRetenu, not on the candidate, because the
          // answer is the course that gets the block. An answer of 0 gives none.
          const std::uint32_t c = regles.CoursRetenu(o->FiltreCours, candidat, ressource, genre, w);
          if (c == 0 || vus.contains(c) || arret_) continue;
          TypeCours article;
          if (!TCours::Lire(base, c, article) || (article.DomaineCours & w).EstVide()) continue;
          const std::uint32_t place = TCours::GetPlaceDe(base, article);
          // Values from NonPlace upwards stand for a course without a place, so they must not
          // reach the division below.
          if (place >= TCours::NonPlace(base)) continue;
          // A place counts slots through the open days: with 10 slots a day, place 23 is slot 3 of
          // day 2.
          const std::uint32_t jour = place / placesParJour_, pas = place % placesParJour_;
          // A holiday removes courses only when a single week is printed. Over several weeks the
          // same day may be worked in the others.
          if (uneSemaine && TSourcesGrillesZOK::EstJourFerie(base, jour, TMethodesDomaine::PremiereSemaine(w)))
            continue;
          // JoursPlanning holds school-week days, so the open-day position is converted back
          // before the search.
          if (enchaines_ &&
              std::ranges::find(o->JoursPlanning, JourOuvreNumero(grille, jour)) == o->JoursPlanning.end())
            continue;
          // Marked before the clipping: a course that AjouterCours rejects would be rejected again
          // at a second visit.
          vus.insert(c);
          AjouterCours(options, c, jour, pas, article.Duree, i + 1);
        }
      }
    }
  }
  Rembobiner();
}

// Without a current block, or with a line outside the table, the answer is teacher number 0, for
// which RenduDuBloc asks for the teacher rendering.
void TCoursDansGrillePlanning::GetRessource(std::uint32_t& numero, std::uint8_t& genreImp) {
  numero = 0, genreImp = ProfesseurImp;
  if (EstVide()) return;
  const std::int32_t i = TrancheCourante() - 1;
  if (i < 0 || i >= lignes_.Nombre()) return;
  numero = lignes_.GetNumero(i), genreImp = lignes_.GetGenre(i);
}

const TTableRessourcesImp& TCoursDansGrillePlanning::GetRessourcesImp() {
  const std::int32_t i = EstVide() ? -1 : TrancheCourante() - 1;
  // aucune_ is a member, so the returned reference lasts as long as this object, just like a table
  // of lignes_.
  if (i < 0 || i >= lignes_.Nombre() || lignes_.GetTable(i) == nullptr) return aucune_;
  return *lignes_.GetTable(i);
}

const TRenduCoursZOK& TCoursDansGrillePlanning::RenduDuBloc(const TOptionsImprimableGrille& options) {
  const TOptionsImprimablePlanning* o = optionsPlanning(options);
  if (o == nullptr) return GetRenduCours(options);
  std::uint32_t numero = 0;
  std::uint8_t genre = 0;
  GetRessource(numero, genre);
  // Parts share the rendering of classes, and a kind that is neither class, part nor room takes
  // that of teachers.
  const std::uint8_t index = genre == ClasseImp || genre == PartieImp ? RenduPlanningClasse
                             : genre == SalleImp                     ? RenduPlanningSalle
                                                                     : RenduPlanningProfesseur;
  const TRenduCoursZOK* r = o->GetRenduCours(index);
  return r != nullptr ? *r : GetRenduCours(options);
}

// True in a subject planning when the course's subject is not among those selected at
// construction. The block is still drawn, but silver and without text, so its slot shows as taken.
// EstVide is tested before CoursCourant is read.
bool TCoursDansGrillePlanning::EnGris(const TOptionsImprimableGrille& options) {
  const TOptionsImprimablePlanning* o = optionsPlanning(options);
  return o != nullptr && o->EstPlanningMatieres && !EstVide() &&
         std::ranges::find(matieresSelectionnees_, TCours::GetMatiere(Base(), CoursCourant())) ==
             matieresSelectionnees_.end();
}

void TCoursDansGrillePlanning::Couleurs(const TOptionsImprimableGrille& options, TColor& fond, TColor& texte) {
  if (EnGris(options)) {
    // Background and text share one colour, so the base's course colours never show on such a
    // block.
    fond = texte = planningArgent;
    return;
  }
  TCoursDansGrilleZOK::Couleurs(options, fond, texte);
}

void TCoursDansGrillePlanning::Contenu(const TOptionsImprimableGrille& options, TypeInfosCours& contenu) {
  if (EnGris(options)) {
    contenu.clear();
    return;
  }
  TCoursDansGrilleZOK::Contenu(options, contenu);
}

// ---- Grids

TJoursGrilles::TJoursGrilles(TNetBase* base, std::uint8_t genrePlanning) : GenrePlanning(genrePlanning), base_(base) {}

std::uint32_t TJoursGrilles::PositionJour(std::uint32_t jour) const {
  return NombreJoursOuvres(GrilleDeBase(base_), jour);
}

// Makes the grids, moves to the first one and returns their count. An early return keeps the state
// left by Terminer: no grid and Fini true.
std::int32_t TJoursGrilles::Debuter(const TOptionsImprimableGrille& options) {
  Terminer();
  const TOptionsImprimablePlanning* o = optionsPlanning(options);
  if (o == nullptr || Ressources() == nullptr) return 0;
  // 1. A line per selected resource, each once, with the resources that fill it.
  TTableAssociationRessourcesImp lignes(true, false);
  for (std::int32_t i = 0; i < Ressources()->Nombre(); ++i) {
    // A resource that lignes refuses as a repeat leaves its table with the unique_ptr, which frees
    // it.
    auto table = std::make_unique<TTableRessourcesImp>();
    RessourcesDeLaGrille(base_, Ressources()->GetNumero(i), Ressources()->GetGenre(i), o->FiltreCours, *table);
    if (lignes.Ajouter(Ressources()->GetNumero(i), Ressources()->GetGenre(i), table.get())) (void)table.release();
  }
  // 2. The periods: the resources' own, or the one chosen.
  std::vector<std::uint32_t> periodes;
  // A Periode below 2 does not name one period here, so the periods are gathered from all the
  // lines, and the set keeps a shared one once. If none is found, periodes stays empty and no grid
  // is made.
  if (o->EstPlanningParPeriode && o->Periode < 2) {
    std::set<std::uint32_t> ens;
    for (std::int32_t i = 0; i < lignes.Nombre(); ++i)
      PeriodesDeRessourceImp(base_, lignes.GetNumero(i), lignes.GetGenre(i), ens);
    if (ens.size() == 1) periodes.push_back(*ens.begin());
    else if (ens.size() > 1) PeriodesParCalendrier(base_, ens, periodes);
  } else {
    periodes.push_back(o->Periode);
  }
  // 3. Day first, then period, then the groups of lines.
  if (!o->Semaines.EstVide() && lignes.Nombre() > 0) {
    // With two days and two periods, days that are not chained give day 1 for both periods, then
    // day 2 for both. Chained days give one set of grids per period, each over both days.
    if (o->EstJoursEnchaines()) {
      if (!o->JoursPlanning.empty())
        for (std::uint32_t p : periodes) AjouterGrilles(*o, lignes, o->JoursPlanning, p);
    } else {
      for (std::uint32_t jour : o->JoursPlanning)
        for (std::uint32_t p : periodes) AjouterGrilles(*o, lignes, {jour}, p);
    }
  }
  Fini = false;
  Suivante();
  return NombreGrilles();
}

void TJoursGrilles::AjouterGrilles(const TOptionsImprimablePlanning& o, const TTableAssociationRessourcesImp& source,
                                   const TypeJoursPlanning& jours, std::uint32_t periode) {
  // Periods 0 and 1 use the weeks of the options; a real period brings its own weeks and makes no
  // grid when it has none.
  const TypeDomaineHebdomadaire semaines = periode < 2 ? o.Semaines : TPeriode::GetDomaine(base_, periode);
  if (semaines.EstVide()) return;
  TRenduGrille& rendu = *o.RenduGrille;
  // Must be set before the trial fills below, where AjouterCours drops a course whose day is not
  // in this list.
  rendu.JoursUtiles = planningPositions(GrilleDeBase(base_), jours);
  // Lines are removed for these days and this period only, so the work is done on a copy that
  // leaves the source whole for the next call.
  TTableAssociationRessourcesImp lignes(true, true);
  lignes.CopierDe(source);
  // A line is tried in a grid of its own and removed when no course shows. The loop runs from the
  // last line to the first, so a removal does not shift those still to be tried. As this comes
  // before the cut, the grids are filled with the lines that remain.
  if (rendu.SeulementTranchesUtiles)
    for (std::int32_t i = lignes.Nombre() - 1; i >= 0; --i) {
      TTableAssociationRessourcesImp seule(true, true);
      planningCopierLigne(seule, lignes, i);
      TCoursDansGrillePlanning cours(base_, seule, semaines, periode, o.EstJoursEnchaines());
      cours.Remplir(o, true);
      if (cours.EstVide()) lignes.Supprimer(i);
    }
  // Values below 1 count as 1: the cut always moves on.
  const std::int32_t n = std::max(o.NbTranchesParGrille, 1), total = lignes.Nombre();
  // Gives 0 for a line that is not a part. The class tests below run only with a class other than
  // 0, so such a line cannot match.
  const auto classeDe = [&](std::int32_t i) {
    return lignes.GetGenre(i) == PartieImp ? TAccesPartiesDeClasse::GetClasse(base_, lignes.GetNumero(i)) : 0u;
  };
  // Takes the lines from debut up to, but not including, fin. The grid gets its own copies because
  // lignes ends with this call.
  const auto ajouter = [&](std::int32_t debut, std::int32_t fin) {
    TypeJoursGrille g;
    g.Jours = jours;
    g.Lignes = std::make_unique<TTableAssociationRessourcesImp>(true, true);
    for (std::int32_t i = debut; i < fin; ++i) planningCopierLigne(*g.Lignes, lignes, i);
    g.Semaines = semaines;
    g.Periode = periode;
    Grilles.push_back(std::move(g));
  };
  std::uint32_t classeContinuee = 0;
  for (std::int32_t p = 0; p < total;) {
    if (!o.AutoriserSautPageAnticipe) {
      // Plain cut by number: 10 lines with 4 per grid make grids of 4, 4 and 2.
      const std::int32_t fin = std::min(p + n, total);
      ajouter(p, fin);
      p = fin;
      continue;
    }
    // A grid per resource: a class with the parts that follow it, continued when they pass the
    // lines of a grid.
    std::uint32_t classe = 0;
    // A part opens a continued grid only when it belongs to the class that was just cut. A part
    // without its class before it gets a grid alone, like a teacher or a room.
    if (lignes.GetGenre(p) == ClasseImp) classe = lignes.GetNumero(p);
    else if (classeContinuee != 0 && classeDe(p) == classeContinuee) classe = classeContinuee;
    std::int32_t fin = p + 1;
    // With 3 lines per grid and class 12 followed by four of its parts, the first grid takes the
    // class and two parts. classeContinuee then becomes 12, and the next grid takes the other two
    // parts and sets it back to 0.
    if (classe != 0)
      while (fin < total && fin - p < n && classeDe(fin) == classe) ++fin;
    ajouter(p, fin);
    classeContinuee = classe != 0 && fin < total && classeDe(fin) == classe ? classe : 0;
    p = fin;
  }
}

// Pointers obtained from Courant point into Grilles and are no longer valid after this.
void TJoursGrilles::Terminer() {
  Grilles.clear();
  GrilleCourante = 0;
  Fini = true;
}

// Past the last grid, Fini becomes true and the index returns to 0, so Courant gives null. One
// more call would start again at grid 1, so a loop over the grids must test Fini.
void TJoursGrilles::Suivante() {
  const auto n = static_cast<std::int32_t>(Grilles.size());
  if (n == 0) {
    Fini = true;
    GrilleCourante = 0;
    return;
  }
  ++GrilleCourante;
  // True from the second grid onwards and false for the first.
  DebutGroupe = GrilleCourante >= 2 && GrilleCourante <= n;
  Fini = GrilleCourante > n;
  if (Fini) GrilleCourante = 0;
}

// Steps to the grid before the key and lets Suivante do the rest, so DebutGroupe and Fini are set
// as in a normal advance: key 3 sets 2, then moves to 3. A key outside 1 to the grid count changes
// nothing.
void TJoursGrilles::AllerA(std::uint32_t cle) {
  if (cle < 1 || cle > Grilles.size()) return;
  GrilleCourante = static_cast<std::int32_t>(cle) - 1;
  Fini = false;
  Suivante();
}

const TypeJoursGrille* TJoursGrilles::Courant() const {
  if (GrilleCourante < 1 || GrilleCourante > NombreGrilles()) return nullptr;
  return &Grilles[static_cast<std::size_t>(GrilleCourante - 1)];
}

void TJoursGrilles::NoterPage(std::int32_t page) {
  if (GrilleCourante >= 1 && GrilleCourante <= NombreGrilles())
    Grilles[static_cast<std::size_t>(GrilleCourante - 1)].Page = page;
}

TypeDomaineHebdomadaire TJoursGrilles::GetSemaines() {
  const TypeJoursGrille* g = Courant();
  return g != nullptr ? g->Semaines : TypeDomaineHebdomadaire{};
}

// Gives -1 for several days as well as for no current grid. CreerDisponibilites uses the sign to
// tell a one-day grid from the others.
std::int32_t TJoursGrilles::JourUnique() const {
  const TypeJoursGrille* g = Courant();
  return g != nullptr && g->Jours.size() == 1 ? static_cast<std::int32_t>(g->Jours.front()) : -1;
}

TypeJoursPlanning TJoursGrilles::GetJours() const {
  const TypeJoursGrille* g = Courant();
  return g != nullptr ? g->Jours : TypeJoursPlanning{};
}

TPossede<TCoursDansGrille> TJoursGrilles::CreerCours(const TOptionsImprimableGrille& options) {
  const TypeJoursGrille* g = Courant();
  const TOptionsImprimablePlanning* o = optionsPlanning(options);
  const bool enchaines = o != nullptr && o->EstJoursEnchaines();
  // Without a current grid the caller gets an object with no lines, not null.
  if (g == nullptr || g->Lignes == nullptr)
    return CreerPossede<TCoursDansGrillePlanning>(base_, TTableAssociationRessourcesImp(true, true),
                                                  TypeDomaineHebdomadaire{}, 0, enchaines);
  // AjouterGrilles left here the days of the last grids it built, so the list is set again for the
  // current grid before the caller fills the courses.
  options.RenduGrille->JoursUtiles = planningPositions(GrilleDeBase(base_), g->Jours);
  return CreerPossede<TCoursDansGrillePlanning>(base_, *g->Lignes, g->Semaines, g->Periode, enchaines);
}

std::string TJoursGrilles::TexteTravers(std::int32_t, std::uint32_t jour, const TOptionsImprimableGrille& options) {
  const TOptionsImprimablePlanning* o = optionsPlanning(options);
  if (o == nullptr || o->GrilleAImprimer > 1) return {};
  // With GrilleAImprimer 0, one week of the grid in which the day is worked is enough to leave the
  // text out.
  if (o->GrilleAImprimer == 0 && !EstJourFerieToutesSemaines(base_, jour, GetSemaines())) return {};
  return TraduireOuCle("WinImpressionRessourceGrilleFerie");
}

std::string TJoursGrilles::LibelleTranche(std::int32_t tranche, bool, const TOptionsImprimableGrille& options) {
  const TOptionsImprimablePlanning* o = optionsPlanning(options);
  const TypeJoursGrille* g = Courant();
  if (o == nullptr || o->GrilleAImprimer >= 2 || g == nullptr || g->Lignes == nullptr || tranche < 1 ||
      tranche > g->Lignes->Nombre())
    return {};
  const std::uint32_t n = g->Lignes->GetNumero(tranche - 1);
  switch (g->Lignes->GetGenre(tranche - 1)) {
    case ProfesseurImp: {
      const auto avec = [&](TypeRenduRessourceTitre b) { return (o->RenduRessourceTitre & BitImp(b)) != 0; };
      std::string t;
      if (avec(impLigneAbreviation)) t = RognerImp(TAccesProfesseurs::Texte(base_, n, TexteProfesseur::AbreviationNom));
      // The name replaces the abbreviation when both are asked for, and stands in when neither is
      // asked for or the abbreviation is empty.
      if (avec(impLigneNom) || t.empty()) t = RognerImp(TAccesProfesseurs::GetNom(base_, n));
      if (!avec(impLigneNom)) return t;
      if (avec(impLigneCivilite))
        if (const std::string c = RognerImp(TAccesProfesseurs::GetCivilite(base_, n)); !c.empty()) t = c + " " + t;
      // With all four flags set, the label runs civility, name, then the first letter of the first
      // name as a capital with a full stop. Empty pieces add no space.
      if (avec(impLignePrenom))
        if (const std::string p = RognerImp(TAccesProfesseurs::GetPrenom(base_, n)); !p.empty())
          t += " " + (avec(impLigneInitialePrenom)
                          ? platform::MajusculeInitiale(platform::PremiersCaracteres(p, 1)) + "."
                          : p);
      return t;
    }
    case ClasseImp: return RognerImp(TAccesClasses::GetNom(base_, n));
    case PartieImp: return RognerImp(TAccesPartiesDeClasse::GetNomFormate(base_, n, 0));
    case SalleImp: return RognerImp(TAccesSalles::GetNom(base_, n));
    default: return {};
  }
}

// Class lines in bold and part lines in italic; the remaining kinds, and line numbers outside the
// grid, are left to the base.
std::uint8_t TJoursGrilles::StyleTranche(std::int32_t tranche, const TOptionsImprimableGrille& options) {
  const TypeJoursGrille* g = Courant();
  if (g != nullptr && g->Lignes != nullptr && tranche >= 1 && tranche <= g->Lignes->Nombre()) {
    if (g->Lignes->GetGenre(tranche - 1) == ClasseImp) return StyleGras;
    if (g->Lignes->GetGenre(tranche - 1) == PartieImp) return StyleItalique;
  }
  return TSourcesGrillesZOK::StyleTranche(tranche, options);
}

std::string TJoursGrilles::TitreGrille(const TOptionsImprimableGrille& options, std::int32_t niveau) {
  const TOptionsImprimablePlanning* o = optionsPlanning(options);
  const TypeJoursGrille* g = Courant();
  if (o == nullptr || g == nullptr) return {};
  const TGrilleSemaine grille = GrilleDeBase(base_);
  std::string t;
  // The day is named only when the grid has a single, open day. The coordinates object is a
  // passing one, made just for its LibelleJour, hence its 0 lines.
  if (g->Jours.size() == 1 && grille.JourOuvre(g->Jours.front()))
    t = platform::MajusculeInitiale(
        TCoordsUtilesPlanning(base_, {}, planningPlacesParJour(base_), 0).LibelleJour(PositionJour(g->Jours.front()), true));
  const std::string commentaire = RognerImp(o->CommentaireTitre);
  const auto avec = [&](TypeContenuTitrePlanning b) { return (o->ContenuTitre & BitImp(b)) != 0; };
  if ((avec(impTitrePeriodePlanning) || avec(impTitreDatesPlanning)) && g->Periode != 0 &&
      TPeriode::Existe(base_, g->Periode)) {
    if (avec(impTitrePeriodePlanning)) {
      // The commentary counts as text in front, although it is put before t only at the end. With
      // a commentary X, a day D and a period P the title reads "X D - P".
      if (!t.empty() || !commentaire.empty()) t += " - ";
      t += TPeriode::EstAnneeComplete(base_, g->Periode) ? TraduireOuCle("WinPeriodeAnneeComplete")
                                                           : TPeriode::GetNom(base_, g->Periode);
    }
    if (avec(impTitreDatesPlanning)) {
      // The weeks of the period that lie in the school year.
      std::int32_t derniere = 52;
      // A year whose ends lie 300 days apart gives 300 / 7 = 42, plus 1, so 43 weeks. 364 days
      // would give 53 and are held at 52, which also stands when the end is not after the start.
      if (grille.FinAnnee > grille.DebutAnnee)
        derniere = std::min<std::int32_t>(static_cast<std::int32_t>((grille.FinAnnee - grille.DebutAnnee) / 7) + 1, 52);
      const TypeDomaineHebdomadaire semaines =
          TPeriode::GetDomaine(base_, g->Periode) & TypeDomaineHebdomadaire::Intervalle(1, derniere);
      const std::vector<std::uint32_t> positions = planningPositions(grille, g->Jours);
      // Dates go in brackets only when something stands in front of them; alone they are the title
      // itself.
      const bool encadre = !t.empty() || !commentaire.empty();
      if (encadre) t += " (";
      // An empty list has no smallest or largest element to read, so closed days give no dates.
      if (!positions.empty())
        t += LibelleDatesSemaines(base_, *std::ranges::min_element(positions), *std::ranges::max_element(positions),
                                  static_cast<std::uint8_t>(std::clamp(niveau, 0, 2)), semaines);
      if (encadre) t += ")";
    }
  }
  if (!commentaire.empty()) t = RognerImp(commentaire + " " + RognerImp(t));
  return t;
}

// Fills a matrix of bands by lines with the marks asked for in the options. Marks are known by
// place in the week, while a one-day grid may count its lines within the day, so both steps
// convert between the two. Without a current grid the matrix is returned unmarked.
TPossede<TMatriceDisponibilites> TJoursGrilles::CreerDisponibilites(const TOptionsImprimableGrille& options,
                                                                    TCoordsUtilesGrille& coords) {
  auto m = CreerPossede<TMatriceDisponibilitesZOK>(coords.NombreTranches(), coords.NombreLignes());
  m->Construire();
  const TypeJoursGrille* g = Courant();
  if (g == nullptr || g->Lignes == nullptr) return m;
  const std::uint32_t ppj = planningPlacesParJour(base_);
  const std::int32_t unique = JourUnique();
  // True when the grid has one day and its lines hold only slots of that day. At open position 3
  // with 10 slots a day, slot 4 then stands for place 34 of the week.
  const bool parJour = unique >= 0 && !coords.ParJours();
  const std::uint32_t positionUnique = unique >= 0 ? PositionJour(static_cast<std::uint32_t>(unique)) : 0;
  const bool uneSemaine = g->Semaines.Compter() == 1;
  const std::int32_t premiere = TMethodesDomaine::PremiereSemaine(g->Semaines);
  // Holidays count only when the grid covers one week, for over several weeks the day may be
  // worked in some of them.
  const auto ferie = [&](std::uint32_t jour) { return uneSemaine && EstJourFerie(base_, jour, premiere); };
  const std::uint8_t marques = options.RenduGrille->Disponibilites;
  // 1. The half-days the school leaves free, on every line.
  if ((marques & MarqueHachure) != 0)
    MarquerDemiJourneesFermeesImp(base_, *m, [&](std::int32_t, std::int32_t l, std::uint32_t& place) {
      // Lines past the end and lines on a holiday answer false, so they offer no place to mark.
      if (l >= coords.NombreLignes()) return false;
      const std::uint32_t pos = coords.PositionDeLigne(l);
      place = parJour ? positionUnique * ppj + pos : pos;
      return !ferie(place / ppj);
    });
  // 2. The unavailabilities of each line's resource.
  for (std::int32_t r = 0; r < coords.NombreTranches(); ++r) {
    // Tranches holds line numbers from 1, hence the - 1. Resource number 0 is passed over, which
    // also covers the total band of the daily study-hall grids.
    const std::int32_t ligne = coords.Tranches[static_cast<std::size_t>(r)] - 1;
    if (ligne < 0 || ligne >= g->Lignes->Nombre() || g->Lignes->GetNumero(ligne) == 0) continue;
    MarquerDisponibilitesImp(
        base_, marques, TConvertisseurGenre::GenreDeGenreImp(g->Lignes->GetGenre(ligne)), g->Lignes->GetNumero(ligne),
        g->Semaines, !uneSemaine,
        [&](std::uint32_t p, std::int32_t& t, std::int32_t& l) {
          const std::uint32_t jour = p / ppj;
          // Places cover the whole week, so those of other days are refused here; the modulo below
          // would otherwise put them on the lines of the printed day.
          if (unique >= 0 && jour != positionUnique) return false;
          if (ferie(jour)) return false;
          t = r;
          // Reverses the conversion of step 1: place 34 with 10 slots a day is slot 4 in a one-day
          // grid, while a grid that runs by days keeps 34.
          l = coords.LigneDePosition(parJour ? p % ppj : p);
          return true;
        },
        *m);
  }
  return m;
}

}  // namespace brevanor
