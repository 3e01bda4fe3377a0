/*
 * Turns a question about courses, classes or dialog criteria into marks on resource records. Most
 * entry points first build a set of record numbers, then go through one shared walk that asks a
 * setter to mark each record according to its membership of that set. The setters act on the
 * table's current record, so a walk lists the numbers first, holds a TPositionGardee, and moves to
 * each record just before its setter is called. The criteria walk instead decides record by
 * record, from two painted grids, a simple timetable given by the caller and optional filters.
 */
#include "ui/grid/models/ExtractionRessources.h"

#include <algorithm>

#include "core/services/Qo.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/people/RelationSalles.h"
#include "model/people/Salles.h"
#include "model/reference/Matieres.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"

namespace brevanor {

namespace {

constexpr std::uint8_t modeRepartitionParFils = 5;

// The record numbers of a table in the order of its first index.
std::vector<std::uint32_t> numerosTableExtraction(TNetGenre* t) {
  std::vector<std::uint32_t> numeros;
  if (t == nullptr || t->Curseur() == nullptr) return numeros;
  const std::uint32_t nombre = TypeQo::NombreArticles(t->Curseur());
  // Positions start at 1 and the last one equals the count, hence the inclusive bound. A record
  // number of 0 is dropped. The whole list is built before a caller writes a mark, so the walk
  // does not depend on the index staying still.
  for (std::uint32_t p = 1; p <= nombre; ++p)
    if (const std::uint32_t n = TypeQo::ArticleALaPosition(t->Curseur(), p, 0)) numeros.push_back(n);
  return numeros;
}

// The setter given each record's answer (the table's position put back).
void marquerTableExtraction(TNetBase* base, TNetGenre* t, const std::function<bool(std::uint32_t)>& valeur,
                            TMarquerCourant marquer) {
  // A null setter ends the walk here without touching a mark; marqueurGenre gives one for genre 3
  // and for unknown genres.
  if (t == nullptr || t->Curseur() == nullptr || marquer == nullptr) return;
  const std::vector<std::uint32_t> numeros = numerosTableExtraction(t);
  // The guard must outlive the loop, which moves the cursor for each record. A record that AllerA
  // cannot reach is skipped and keeps its mark, and the setter's own result is ignored.
  const TPositionGardee garde(t);
  for (const std::uint32_t n : numeros)
    if (t->AllerA(n)) (void)marquer(base, valeur(n));
}

// Genre 3 has no setter because class parts are not marked by these walks: their class is marked
// in their place.
TMarquerCourant marqueurGenre(std::uint8_t genre) {
  switch (genre) {
    case 0: return &SetExtraitProfesseurCourant;
    case 1: return &SetExtraitGroupeCourant;
    case 2: return &SetExtraitClasseCourante;
    case 4: return &SetExtraitSalleCourante;
    default: return nullptr;
  }
}

// The courses standing for a course of the sheet: a father's (or a course distributed over its
// children) child courses, else the course.
void coursDeLaFiche(TNetBase* base, std::uint32_t cours, std::vector<std::uint32_t>& sortie) {
  TypeCours c;
  if (!TCours::Lire(base, cours, c)) return;
  // The course itself is not added once it is replaced: course 10 with children 11 and 12 yields
  // 11 and 12, and with no children it yields nothing. Children are not expanded in turn.
  // Duplicates may enter the list, which is harmless because the caller gathers into sets.
  if (c.Parente == PC_CoursPere || c.ModeRepartition == modeRepartitionParFils) {
    for (const std::uint32_t fils : TCours::GetCoursFils(base, cours)) sortie.push_back(fils);
    return;
  }
  sortie.push_back(cours);
}

}  // namespace

TRessourcesDesCours RessourcesDesCours(TNetBase* base, const std::vector<std::uint32_t>& cours,
                                       const TypeDomaineHebdomadaire& semaines) {
  TRessourcesDesCours r;
  std::vector<std::uint32_t> liste;
  for (const std::uint32_t c : cours) coursDeLaFiche(base, c, liste);
  for (const std::uint32_t c : liste) {
    TypeCours article;
    if (!TCours::Lire(base, c, article)) continue;
    // Subject number 0 means none and must stay out of the set. The relations are read as well,
    // since they can carry subjects of their own.
    if (article.Matiere != 0) r.Matieres.insert(article.Matiere);
    for (const std::uint32_t relation : TRelationCoursRessource::RelationsDuCours(base, c))
      if (const std::uint32_t m = TRelationCoursRessource::GetNumeroMatiere(base, relation)) r.Matieres.insert(m);
    std::vector<TGenreRessourceEtNumero> ressources;
    TRelationCoursRessource::ListerRessourcesDuCours(base, c, ressources, semaines, false, false);
    for (const TGenreRessourceEtNumero& g : ressources) switch (g.Genre) {
        case 0: {
          // A teacher standing for several persons is left out.
          TypeProfesseur p;
          // This break leaves the switch, not the loop over the resources. A teacher with 1
          // occurrence is kept and one with 2 is left out; a teacher whose record cannot be read
          // is kept.
          if (TAccesProfesseurs::LireArticle(base, g.Numero, p) && p.NombreDOccurences > 1) break;
          r.ParGenre[0].insert(g.Numero);
          break;
        }
        // Parts are filed under genre 2, so two parts of class 7 give the single entry 7 and
        // ParGenre[3] stays empty. A part without a class adds nothing.
        case 3:
          if (const std::uint32_t classe = TAccesPartiesDeClasse::GetClasse(base, g.Numero)) r.ParGenre[2].insert(classe);
          break;
        case 4: {
          // A result of 0 means the room has no group, and the room then stands for itself.
          const std::uint32_t groupe = TRelationSalles::GroupeRacineDeSalle(base, g.Numero);
          r.ParGenre[4].insert(groupe != 0 ? groupe : g.Numero);
          break;
        }
        default:
          // Genres 1 and 2 arrive here and are stored as they are. The bound protects the array of
          // five sets: genre 5 or above is ignored.
          if (g.Genre < r.ParGenre.size()) r.ParGenre[g.Genre].insert(g.Numero);
          break;
      }
  }
  return r;
}

// Each table is walked in full, so an empty set does not mean "leave alone": it asks for false on
// every record of that genre.
void ExtraireRessourcesDesCours(TNetBase* base, const TRessourcesDesCours& ressources) {
  for (const std::uint8_t genre : {std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{2}, std::uint8_t{4}})
    SetExtraitSelonEnsemble(base, genre, ressources.ParGenre[genre], marqueurGenre(genre));
  TNetGenre* matieres = TMatiere::Table(base);
  std::vector<std::uint32_t> numeros = numerosTableExtraction(matieres);
  // This test must come before the erase, which is undefined on an empty vector. It also covers a
  // null subject table, for which the list is empty, before the table is dereferenced below.
  if (numeros.empty()) return;
  numeros.erase(numeros.begin());  // the first subject is left as it is
  const TPositionGardee garde(matieres);
  for (const std::uint32_t n : numeros)
    if (matieres->AllerA(n)) (void)SetExtraitMatiereCourante(base, ressources.Matieres.count(n) != 0);
}

void SetExtraitSelonEnsembleTable(TNetBase* base, TNetGenre* table, const TEnsembleNumeros& numeros,
                                  TMarquerCourant marquer, bool meme) {
  // With the set {4, 7} and meme true, record 4 is given true and record 5 false; with meme false
  // the answers swap. An empty set with meme false therefore asks for true on every record.
  marquerTableExtraction(base, table, [&](std::uint32_t n) { return (numeros.count(n) != 0) == meme; }, marquer);
}

void SetExtraitSelonEnsemble(TNetBase* base, std::uint8_t genre, const TEnsembleNumeros& numeros,
                             TMarquerCourant marquer, bool meme) {
  SetExtraitSelonEnsembleTable(base, TableGenreExtraction(base, genre), numeros, marquer, meme);
}

void SetExtraitSelonTableau(TNetBase* base, std::uint8_t genre, const std::vector<std::uint32_t>& numeros,
                            TMarquerCourant marquer, bool meme) {
  // Building the set removes duplicates and makes each membership test logarithmic instead of a
  // scan of the list.
  SetExtraitSelonEnsemble(base, genre, TEnsembleNumeros(numeros.begin(), numeros.end()), marquer, meme);
}

void SetExtraitGroupesSelonEnsemble(TNetBase* base, const TEnsembleNumeros& groupes) {
  SetExtraitSelonEnsemble(base, 1, groupes, &SetExtraitGroupeCourant);
}

// The set gives the result in ascending order without duplicates: class 3 selected together with
// one of its parts yields 3 once. The order of the selection is lost.
std::vector<std::uint32_t> ClassesDesElements(TNetBase* base, const TElementsClasses& elements) {
  TEnsembleNumeros classes;
  for (const auto& [genre, n] : elements) {
    // An element of another genre gives 0, as does a part without a class, and 0 is filtered out
    // below.
    const std::uint32_t classe = genre == 3 ? TAccesPartiesDeClasse::GetClasse(base, n) : genre == 2 ? n : 0;
    if (classe != 0) classes.insert(classe);
  }
  return {classes.begin(), classes.end()};
}

TEnsembleNumeros GroupesDesElements(TNetBase* base, const TElementsClasses& elements, bool suivreLiees) {
  TEnsembleNumeros groupes;
  const auto ajouter = [&](std::uint8_t genre, std::uint32_t n) {
    for (const std::uint32_t g : TAccesGroupes::GroupesDeComposante(base, genre, n)) groupes.insert(g);
  };
  for (const auto& [genre, n] : elements) {
    if (genre != 2 && genre != 3) continue;
    ajouter(genre, n);
    // Links are followed one step only: a class brings in its parts, and a part brings in its
    // class but not the other parts of that class.
    if (!suivreLiees) continue;
    if (genre == 2)
      for (const std::uint32_t partie : TAccesPartiesDeClasse::PartiesDeClasse(base, n)) ajouter(3, partie);
    else if (const std::uint32_t classe = TAccesPartiesDeClasse::GetClasse(base, n))
      ajouter(2, classe);
  }
  return groupes;
}

// A null list and an empty list differ: null takes every class of the table, while an empty list
// gives no teacher, so that ExtraireProfesseursPrincipaux then asks for false on every teacher.
TEnsembleNumeros ProfesseursPrincipaux(TNetBase* base, const std::vector<std::uint32_t>* classes) {
  const std::vector<std::uint32_t> toutes =
      classes != nullptr ? *classes : numerosTableExtraction(TAccesClasses::Table(base));
  TEnsembleNumeros professeurs;
  for (const std::uint32_t c : toutes) {
    TypeClasse article;
    if (!TAccesClasses::LireArticle(base, c, article)) continue;
    for (const std::uint32_t p : {article.ProfPrincipal, article.ProfPrincipal2})
    {
      TypeProfesseur professeur;
      // The order of the tests matters: 0 means no main teacher and is not looked up, and
      // EstVideArticle needs the record that LireArticle has just filled.
      if (p != 0 && TAccesProfesseurs::LireArticle(base, p, professeur) && !TAccesProfesseurs::EstVideArticle(professeur))
        professeurs.insert(p);
    }
  }
  return professeurs;
}

void ExtraireProfesseursPrincipaux(TNetBase* base, const std::vector<std::uint32_t>* classes) {
  SetExtraitSelonEnsemble(base, 0, ProfesseursPrincipaux(base, classes), &SetExtraitProfesseurCourant);
}

void ExtraireEquipePedagogique(TNetBase* base, const std::vector<std::uint32_t>& classes) {
  TEnsembleNumeros equipe;
  // The whole year is used so that a teacher present in only some weeks still belongs to the team.
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  const auto ajouterCoursDe = [&](std::uint8_t genre, std::uint32_t ressource) {
    for (const std::uint32_t relation : TRelationCoursRessource::RelationsDeRessource(base, genre, ressource)) {
      const std::uint32_t cours = TRelationCoursRessource::GetNumeroCours(base, relation);
      if (TCours::GetStatut(base, cours) != SC_EnseignementNormal) continue;
      for (const std::uint32_t p : TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, 0, annee))
        equipe.insert(p);
    }
  };
  for (const std::uint32_t c : classes) {
    // Courses linked to the class and courses linked to its parts are separate relations, so both
    // are walked. A course reached by both routes adds its teachers once, thanks to the set.
    ajouterCoursDe(2, c);
    for (const std::uint32_t partie : TAccesPartiesDeClasse::PartiesDeClasse(base, c)) ajouterCoursDe(3, partie);
  }
  SetExtraitSelonEnsemble(base, 0, equipe, &SetExtraitProfesseurCourant);
}

bool CriteresUtilises(const TCriteresExtractionRessources& criteres) {
  // Only the three criteria bits count; a cell holding other bits alone does not make the criteria
  // used.
  for (const auto& grille : criteres.Grilles)
    if (std::any_of(grille.begin(), grille.end(), [](std::uint32_t d) { return (d & DrapeauxCriteres) != 0; }))
      return true;
  return criteres.FiltreRubriques || criteres.FiltreDisciplines || criteres.FiltreSites;
}

namespace {

// A place beyond the end of the grid reads as no flag, so a grid may be empty or shorter than the
// places of a course. Bits outside the criteria mask are removed, which lets callers compare with
// equality.
std::uint32_t celluleCritere(const TCriteresExtractionRessources& c, std::size_t grille, std::uint32_t place) {
  const auto& g = c.Grilles[grille];
  return place < g.size() ? g[place] & DrapeauxCriteres : 0;
}

bool grilleAvec(const TCriteresExtractionRessources& c, std::size_t grille, std::uint32_t drapeau) {
  // The comparison is exact after masking: a cell carrying two criteria flags at once matches
  // neither of them.
  return std::any_of(c.Grilles[grille].begin(), c.Grilles[grille].end(),
                     [&](std::uint32_t d) { return (d & DrapeauxCriteres) == drapeau; });
}

// The records whose courses count for a record: itself, and for a class its parts.
std::vector<std::pair<std::uint8_t, std::uint32_t>> ressourcesLieesCriteres(TNetBase* base, std::uint8_t genre,
                                                                            std::uint32_t ressource) {
  std::vector<std::pair<std::uint8_t, std::uint32_t>> liees{{genre, ressource}};
  if (genre == 2)
    for (const std::uint32_t partie : TAccesPartiesDeClasse::PartiesDeClasse(base, ressource)) liees.emplace_back(3, partie);
  return liees;
}

// The places covered by the placed courses (placed or locked, not fathers) of the record and
// of its linked records, each with the course's week kind.
std::vector<std::pair<std::uint32_t, std::uint8_t>> placesOccupeesCriteres(TNetBase* base, std::uint8_t genre,
                                                                          std::uint32_t ressource) {
  std::vector<std::pair<std::uint32_t, std::uint8_t>> places;
  // A course can be linked both to a class and to one of its parts; this set makes its places
  // count once.
  std::set<std::uint32_t> vus;
  for (const auto& [g, r] : ressourcesLieesCriteres(base, genre, ressource))
    for (const std::uint32_t relation : TRelationCoursRessource::RelationsDeRessource(base, g, r)) {
      const std::uint32_t cours = TRelationCoursRessource::GetNumeroCours(base, relation);
      TypeCours c;
      // The number is inserted before the other tests, so a rejected course is not read again when
      // another relation leads to it.
      if (!vus.insert(cours).second || !TCours::Lire(base, cours, c) || c.Parente == PC_CoursPere) continue;
      if (c.Etat != EC_Impose && c.Etat != EC_ToujoursPose && c.Etat != EC_Pose) continue;
      // The end is exclusive: Place 10 with Duree 3 covers 10, 11 and 12, and a Duree of 0 covers
      // nothing.
      for (std::uint32_t p = c.Place; p < c.Place + c.Duree; ++p) places.emplace_back(p, c.Periode);
    }
  return places;
}

bool celluleDeQuinzaineEst(const TCriteresExtractionRessources& c, std::uint32_t place, std::uint8_t periode,
                           std::uint32_t drapeau) {
  const bool a = celluleCritere(c, 0, place) == drapeau, b = celluleCritere(c, 1, place) == drapeau;
  // Grid 0 answers for week A and grid 1 for week B. A course of any other week kind matches when
  // either grid has the flag at that place.
  switch (periode) {
    case PS_SemaineA: return a;
    case PS_SemaineB: return b;
    default: return a || b;
  }
}

}  // namespace

// The criteria are combined with "and": each block can only refuse, and the record is accepted if
// it reaches the end. The call may move table cursors, so a caller that needs its own record
// current must return to it afterwards.
bool RessourceSatisfaitCriteres(TNetBase* base, const TCriteresExtractionRessources& criteres, std::uint32_t ressource,
                                IEmploiDuTempsSimpleCriteres& simple) {
  const std::uint8_t genre = criteres.Genre;
  const bool occupe = grilleAvec(criteres, 0, DrapeauOccupe) || grilleAvec(criteres, 1, DrapeauOccupe);
  const bool indisponible = grilleAvec(criteres, 0, DrapeauIndisponible) || grilleAvec(criteres, 1, DrapeauIndisponible);
  std::vector<std::pair<std::uint32_t, std::uint8_t>> places;
  // The courses are read only when a painted flag needs them, as this walk over the relations is
  // repeated for each record examined.
  if (occupe || indisponible) places = placesOccupeesCriteres(base, genre, ressource);
  // One covered place under an occupied cell is enough; the record need not be occupied at every
  // painted cell.
  if (occupe && std::none_of(places.begin(), places.end(), [&](const auto& p) {
        return celluleDeQuinzaineEst(criteres, p.first, p.second, DrapeauOccupe);
      }))
    return false;
  // Flags from the simple timetable are tested by mask, so either bit is enough, unlike the grid
  // cells, which are compared exactly.
  const std::uint32_t simpleOccupe = DrapeauOccupe | DrapeauLibre;
  if (grilleAvec(criteres, 0, DrapeauLibre)) {
    bool trouve = false;
    for (std::uint32_t p = 0; p < criteres.Grilles[0].size() && !trouve; ++p)
      trouve = celluleCritere(criteres, 0, p) == DrapeauLibre && (simple.DrapeauxPlace(genre, ressource, p) & simpleOccupe) != 0;
    if (!trouve) return false;
  }
  if (indisponible) {
    // A single covered place under an unavailable cell of either grid refuses the record. The
    // simple timetable is then checked over the same cells.
    if (std::any_of(places.begin(), places.end(), [&](const auto& p) {
          return celluleCritere(criteres, 0, p.first) == DrapeauIndisponible ||
                 celluleCritere(criteres, 1, p.first) == DrapeauIndisponible;
        }))
      return false;
    for (std::size_t g = 0; g < 2; ++g)
      for (std::uint32_t p = 0; p < criteres.Grilles[g].size(); ++p)
        if (celluleCritere(criteres, g, p) == DrapeauIndisponible &&
            (simple.DrapeauxPlace(genre, ressource, p) & simpleOccupe) != 0)
          return false;
  }
  // The discipline filter concerns teachers only and the site filter rooms only; for another genre
  // they are ignored even when on. An unreadable record fails the filter, and an empty set of
  // choices refuses every record.
  if (genre == 0 && criteres.FiltreDisciplines) {
    TypeProfesseur p;
    if (!TAccesProfesseurs::LireArticle(base, ressource, p) || criteres.Disciplines.count(p.Discipline) == 0) return false;
  }
  if (genre == 4 && criteres.FiltreSites) {
    TypeSalle s;
    if (!TAccesSalles::LireArticle(base, ressource, s) || criteres.Sites.count(s.Site) == 0) return false;
  }
  // The callback is tested before the call because calling an empty std::function throws. With the
  // filter on and no callback, every teacher or class is refused.
  if ((genre == 0 || genre == 2) && criteres.FiltreRubriques &&
      !(criteres.AUneRubriqueChoisie && criteres.AUneRubriqueChoisie(genre, ressource)))
    return false;
  return true;
}

// True means that the walk ran, not that a record was marked or changed. On false, no mark has
// been touched.
bool ExtraireRessourcesSelonCriteres(TNetBase* base, const TCriteresExtractionRessources& criteres,
                                     IEmploiDuTempsSimpleCriteres& simple) {
  if (!CriteresUtilises(criteres)) return false;
  TNetGenre* t = TableGenreExtraction(base, criteres.Genre);
  if (t == nullptr || t->Curseur() == nullptr) return false;
  const std::vector<std::uint32_t> numeros = numerosTableExtraction(t);
  const TPositionGardee garde(t);
  for (const std::uint32_t n : numeros) {
    if (!t->AllerA(n)) continue;
    // This comes before the mode tests, so a grouped room is unmarked in every mode, even when
    // adding.
    if (criteres.Genre == 4 && TRelationSalles::GroupeDeSalle(base, n) != 0) {
      (void)SetExtraitSalleCourante(base, false);
      continue;
    }
    // The mark must be read while the record is still current, before the criteria are evaluated.
    const bool marque = EstExtraitCourantGenre(base, criteres.Genre);
    // Records that the mode cannot change are passed over before the costly test: unmarked ones
    // when choosing among the extracted or removing, marked ones when adding.
    if ((criteres.ParmiExtraits && criteres.Mode == 0 && !marque) || (criteres.Mode == 1 && marque) ||
        (criteres.Mode == 2 && !marque))
      continue;
    // In modes 0 and 1 the record is given the result itself. In mode 2 it is given the opposite:
    // one that meets the criteria is unmarked, and one that does not is given true, the mark it
    // already had.
    const bool satisfait = RessourceSatisfaitCriteres(base, criteres, n, simple);
    if (!t->AllerA(n)) continue;  // the criteria read other records
    (void)SetExtraitCourantGenre(base, criteres.Genre, satisfait ? criteres.Mode != 2 : criteres.Mode == 2);
  }
  return true;
}

}  // namespace brevanor
