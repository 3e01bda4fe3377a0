/*
 * Puts other resources in place of those linked to courses, on the weeks a substitution names.
 * Appliquer turns the substitution into a list of changes, then Travailler runs in one
 * transaction: it takes the placed courses off the grid, splits those that need it, changes the
 * relations, adjusts the rooms and puts the courses back. Emplacements ties the two ends together:
 * Preparer saves placements there, the splits add entries for new or linked courses, and Replacer
 * reads them. The list of changes also grows during the splits, so the relations are changed only
 * afterwards. Any refused step fails the whole application.
 */
#include "daily/replacement/ApplicateurSubstitution.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

#include "engine/constraints/InfosBaseMoteur.h"
#include "model/courses/Cours.h"
#include "core/services/Resultat.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/people/PrioriteGroupeDeSalles.h"
#include "model/people/Salles.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OrdresDuplicationCours.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/OrdreVerrouCompactage.h"
#include "netbase/ContexteApplication.h"
#include "netbase/Publieur.h"
#include "netbase/ReserveOrdres.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

// The compaction lock held for an application, given back over the courses put back, in
// every case.
class TVerrouApplication {
 public:
  // Raises the lock by one; the destructor lowers it by one, so the two calls must stay paired.
  TVerrouApplication(TContexteApplication& contexte, std::int32_t numeroBase, const std::vector<std::uint32_t>& cours)
      : Contexte(contexte), NumeroBase(numeroBase), Cours(cours) {
    (void)DeplacerVerrouCompactageDansOrdre(Contexte, NumeroBase, 1);
  }
  // A destructor must not let an exception out, hence the two nested guards. If giving the lock
  // back with its courses fails, a second try without them still attempts to bring the count down.
  ~TVerrouApplication() {
    try {
      (void)DeplacerVerrouCompactageDansOrdre(Contexte, NumeroBase, -1, Cours);
    } catch (...) {
      try {
        (void)DeplacerVerrouCompactageDansOrdre(Contexte, NumeroBase, -1);  // naming no course
      } catch (...) {
        // Nothing more can be given back.
      }
    }
  }
  TVerrouApplication(const TVerrouApplication&) = delete;
  TVerrouApplication& operator=(const TVerrouApplication&) = delete;

 private:
  TContexteApplication& Contexte;
  std::int32_t NumeroBase;
  // Held by reference: the list is empty when the lock is taken and is read when it is given back,
  // after Replacer has filled it. The vector must outlive this object.
  const std::vector<std::uint32_t>& Cours;
};

// A course in another state has no place to give back, so Preparer neither takes it off nor saves
// a placement for it.
bool placeSurGrille(std::uint8_t etat) { return etat == EC_Impose || etat == EC_ToujoursPose || etat == EC_Pose; }

// The one resource the vector names on the weeks (0 for none of them, RemplacantsDivers when
// they differ).
std::uint32_t valeurUnique(const std::array<std::uint32_t, 52>& valeurs, const TypeDomaineHebdomadaire& semaines) {
  // trouve is needed because 0 is a value like another. Weeks naming 5 and 5 give 5, while 0 and 5
  // differ and give RemplacantsDivers. No week at all gives 0.
  bool trouve = false;
  std::uint32_t v = 0;
  for (std::int32_t s = 1; s <= 52; ++s) {
    if (!semaines.Contient(s)) continue;
    const std::uint32_t x = valeurs[static_cast<std::size_t>(s - 1)];
    if (trouve && x != v) return TSubstitutionRessources::RemplacantsDivers;
    trouve = true;
    v = x;
  }
  return v;
}

}  // namespace

// Extends the weeks to the periods of the course's calendar, within the weeks of the substitution.
// Without a calendar or calendar service the weeks come back unchanged. The result can therefore
// hold weeks no change named, and callers intersect it again where that matters.
TypeDomaineHebdomadaire TApplicateurSubstitutionRessource::SurCalendrier(std::uint32_t cours,
                                                                         const TypeDomaineHebdomadaire& semaines) {
  const std::uint32_t calendrier = TCours::GetCalendrier(Base, cours);
  ICalendriersEmploiDuTemps* calendriers = ServicesEmploiDuTemps(Contexte, NumeroBase).Calendriers;
  if (calendrier == 0 || calendriers == nullptr) return semaines;
  return calendriers->DomaineDansPeriodes(calendrier, semaines) & Domaine;
}

bool TApplicateurSubstitutionRessource::Appliquer(const TSubstitutionRessources& substitution, std::uint32_t cours) {
  // Looked up afresh for each application, and the working members are emptied, since the same
  // object serves several applications for its base.
  Base = Contexte.BaseExistante(NumeroBase);
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(Contexte, NumeroBase);
  if (Base == nullptr || edt == nullptr) return false;
  Domaine = substitution.Domaine;
  Emplacements.clear();
  CoursTouches.clear();
  CoursQuinzaine.clear();

  // The relations that change something: their weeks naming another resource.
  std::vector<TChangement> changements;
  // This loop only reads, so an unreadable relation or course ends the application before the lock
  // is taken or a course moved.
  for (const auto& [relation, valeurs] : substitution.ParRelation) {
    TypeRelationCoursRessource r;
    if (!TRelationCoursRessource::Lire(Base, relation, r)) return false;
    // Course 0 stands for all the courses of the substitution.
    if (cours != 0 && r.Cours != cours) continue;
    TypeCours article;
    if (!TCours::Lire(Base, r.Cours, article)) return false;
    TChangement c;
    c.Relation = relation;
    c.Cours = r.Cours;
    // Place is the course that holds the position on the grid: the father for a child, otherwise
    // the course itself. It also falls back to the course when a child has no father.
    c.Place = article.Parente == PC_CoursFils ? TCours::GetCoursPere(Base, r.Cours) : r.Cours;
    if (c.Place == 0) c.Place = r.Cours;
    c.Genre = r.GenreRessource;
    c.Ressource = r.Ressource;
    c.Valeurs = valeurs;
    for (std::int32_t s = 1; s <= 52; ++s) {
      const std::uint32_t v = valeurs[static_cast<std::size_t>(s - 1)];
      // A 0 names no replacement, and the resource already there changes nothing. For a relation
      // on resource 12 with 0, 12 and 15 on weeks 1 to 3, only week 3 is kept.
      if (v != 0 && v != r.Ressource) c.Semaines.Inclure(s);
    }
    // Keeps the weeks shared by the substitution, the course and the relation, so later steps
    // never ask to replace a resource where it is not linked.
    c.Semaines = c.Semaines & Domaine & article.DomainePotentiel & r.DomaineRelation;
    if (!c.Semaines.EstVide()) changements.push_back(c);
  }
  if (changements.empty()) return true;  // nothing to change: no course moves

  // Declared before the position guards and the transaction, so it is released last, once the work
  // is finished or rolled back and CoursTouches has its final content.
  TVerrouApplication verrou(Contexte, NumeroBase, CoursTouches);
  TPositionGardee gardeRelations(TRelationCoursRessource::Table(Base));
  TPositionGardee gardeCours(TCours::Table(Base));
  bool fait = false;
  try {
    fait = EssayerDansTransaction(Base, [&] { return Travailler(*edt, changements); });
  } catch (...) {
    fait = false;  // rolled back whole by the transaction's guard
  }
  // After a rollback no course was put back by this application, so the lock is given back without
  // naming any.
  if (!fait) CoursTouches.clear();
  Emplacements.clear();
  return fait;
}

// The order is binding: courses come off the grid before they are split or changed, splits come
// before replacements because they rewrite the changes, and courses go back once their resources
// and rooms are settled. Each false return makes the transaction fail as a whole.
bool TApplicateurSubstitutionRessource::Travailler(TEmploiDuTemps& edt, std::vector<TChangement>& changements) {
  if (!Preparer(edt, changements)) return false;
  // DecouperFamille makes at most one split per call, because a split changes the families and the
  // list it walks. It is called again until it returns 0; -1 is a refusal.
  for (int fait = 1; fait == 1;) {
    fait = DecouperFamille(edt, changements);
    if (fait < 0) return false;
  }
  if (!Decouper(edt, changements)) return false;
  for (const TChangement& c : changements)
    if (!Remplacer(edt, c)) return false;
  // These courses were split by fortnight in Decouper, so the period to use is the one written in
  // Emplacements for when they go back.
  for (const std::uint32_t cours : CoursQuinzaine)
    if (!AjusterSallesALaFrequence(edt, cours, Emplacements[cours].Periode)) return false;
  // Every other course changed, and its father, keeps its rooms to its fortnight.
  std::set<std::uint32_t> retenus;
  // A set, because several changes may concern one course and a child's father may appear for each
  // of its children.
  for (const TChangement& c : changements) retenus.insert({c.Cours, c.Place});
  for (const std::uint32_t cours : retenus) {
    if (std::find(CoursQuinzaine.begin(), CoursQuinzaine.end(), cours) != CoursQuinzaine.end()) continue;
    if (!AjusterSallesALaFrequence(edt, cours, PeriodeAImposer(cours))) return false;
  }
  if (!Replacer(edt)) return false;
  // The rooms given up or taken that are room groups: their lists of priorities follow the
  // courses that now use them.
  std::set<std::uint32_t> salles;
  for (const TChangement& c : changements) {
    if (c.Genre != GenreSalle) continue;
    salles.insert(c.Ressource);
    // The new rooms are added beside the one given up, because a group that gains a course and one
    // that loses it both need their priorities worked out again.
    for (std::int32_t s = 1; s <= 52; ++s)
      if (c.Semaines.Contient(s)) salles.insert(c.Valeurs[static_cast<std::size_t>(s - 1)]);
  }
  for (const std::uint32_t salle : salles) {
    if (salle == 0 || !TAccesSalles::EstGroupe(Base, salle)) continue;
    TResultat* r = RecalculerPrioritesGroupeDeSalles(Base, salle);
    // A null result counts as success, and the result is freed before the return on either
    // outcome.
    const bool refuse = r != nullptr && r->EstErreur();
    Liberer(r);
    if (refuse) return false;
  }
  return true;
}

// Takes the courses off the weeks to change. Only the weeks on which a course is really placed are
// removed: for a course on weeks 1 to 10 and changes on weeks 8 to 12, that is 8 to 10, calendar
// periods aside.
bool TApplicateurSubstitutionRessource::Preparer(TEmploiDuTemps& edt, const std::vector<TChangement>& changements) {
  // The weeks to free, gathered per course holding the place (a father gathers its children's).
  std::map<std::uint32_t, TypeDomaineHebdomadaire> parCours;
  // Two children of one father add their weeks to the same entry, so the father is taken off once
  // for the union.
  for (const TChangement& c : changements) parCours[c.Place] = parCours[c.Place] | SurCalendrier(c.Place, c.Semaines);
  for (const auto& [cours, semaines] : parCours) {
    TypeCours article;
    if (!TCours::Lire(Base, cours, article)) return false;
    if (!placeSurGrille(article.Etat)) continue;
    const TypeDomaineHebdomadaire posees = article.DomaineCours & semaines;
    if (posees.EstVide()) continue;
    // Place, state and period are saved from the record read before the course is taken off;
    // Replacer has no other source for them.
    Emplacements[cours] = TEmplacementCours{posees, article.Place, article.Etat, article.Periode};
    if (DeposerUnCours(edt, cours, posees, 1) != 0) return false;
  }
  return true;
}

// Edits the table's current record in place and saves it. The guard puts the table's position back
// for the caller. Any result object counts as a failure here, even one that is not an error.
bool TApplicateurSubstitutionRessource::EcrireCours(std::uint32_t cours, const std::function<void(TypeCours&)>& changer) {
  TNetGenre* table = TCours::Table(Base);
  TAccesEmploiDuTemps* acces = ServicesEmploiDuTemps(Contexte, NumeroBase).Acces;
  if (table == nullptr || acces == nullptr) return false;
  TPositionGardee position(table);
  if (!table->AllerA(cours)) return false;
  changer(*reinterpret_cast<TypeCours*>(table->Article()));
  TResultat* r = acces->EnregistrerCoursCourant();
  const bool fait = r == nullptr;
  Liberer(r);
  return fait;
}

// The period and the alternation are written together. An automatic alternation is worked out
// again from a copy that already has the new period; otherwise the stored one is kept. A result of
// 0 leaves the alternation alone.
bool TApplicateurSubstitutionRessource::ChangerPeriode(std::uint32_t cours, std::uint8_t periode) {
  TypeCours article;
  if (!TCours::Lire(Base, cours, article)) return false;
  article.Periode = periode;
  const std::uint32_t alternance =
      article.AlternanceAutomatique != 0 ? TCours::CalculerAlternance(Base, article, {}) : article.Alternance;
  return EcrireCours(cours, [&](TypeCours& c) {
    c.Periode = periode;
    if (alternance != 0) c.Alternance = alternance;
  });
}

// Returns the first copy, or 0 when the order fails or copies nothing. Decouper takes 0 as a
// reason to keep the child whole, not as a failure.
std::uint32_t TApplicateurSubstitutionRessource::DupliquerFilsSurSemaines(TEmploiDuTemps& edt, std::uint32_t fils,
                                                                          const TypeDomaineHebdomadaire& semaines) {
  auto* ordre = CreerOrdre<TOrdreDupliquerCours>(ReserveOrdres(&Contexte), &Contexte, static_cast<std::uint32_t>(NumeroBase),
                                                 std::vector<std::uint32_t>{fils}, semaines, 0u, std::int32_t{DC_AvecFils});
  std::uint32_t copie = 0;
  (void)edt.ExecuterAnnonce(
      ordre, {}, ES_AvantCreation, ES_ApresCreation,
      [&](bool succes) {
        if (succes && !ordre->CoursCopies.empty()) copie = ordre->CoursCopies.front();
      },
      [ordre] {
        std::vector<std::uint32_t> faites;
        for (const std::uint32_t c : ordre->CoursCopies)
          if (c != 0) faites.push_back(c);
        return faites;
      });
  return copie;
}

// Tells whether splitting by fortnight is enough. With fortnights of weeks 1, 3 and 2, 4, the
// values 7, 9, 7, 9 qualify. The values 7, 9, 8, 9 do not, because the first fortnight would need
// two resources.
bool TApplicateurSubstitutionRessource::EnQuinzaines(const std::vector<TChangement>& changements, std::uint32_t cours,
                                                     const TypeDomaineHebdomadaire& q1,
                                                     const TypeDomaineHebdomadaire& q2) const {
  // A father's children go with it: each of its relations and theirs names one resource on
  // each fortnight, and one of them two different ones.
  const std::uint8_t parente = TCours::GetParente(Base, cours);
  std::vector<std::uint32_t> famille{cours};
  if (parente == PC_CoursPere)
    for (const std::uint32_t f : TCours::GetCoursFils(Base, cours)) famille.push_back(f);
  bool differe = false;
  for (const TChangement& c : changements) {
    if (std::find(famille.begin(), famille.end(), c.Cours) == famille.end()) continue;
    const std::uint32_t v1 = valeurUnique(c.Valeurs, c.Semaines & q1), v2 = valeurUnique(c.Valeurs, c.Semaines & q2);
    if (v1 == TSubstitutionRessources::RemplacantsDivers || v2 == TSubstitutionRessources::RemplacantsDivers)
      return false;
    // Both fortnights must have weeks to change: an empty one gives 0, which would otherwise look
    // like a different resource.
    if (c.Cours == cours && v1 != v2 && !(c.Semaines & q1).EstVide() && !(c.Semaines & q2).EstVide()) differe = true;
  }
  if (!differe) return false;
  // Placed every week: a child every week in a father placed every week.
  if (parente == PC_CoursFils && TCours::GetPeriode(Base, cours) != PS_SemaineAB) return false;
  const std::uint32_t place = parente == PC_CoursFils ? TCours::GetCoursPere(Base, cours) : cours;
  // A course that was not taken off the grid has no entry, so it is never split by fortnight.
  const auto e = Emplacements.find(place);
  return e != Emplacements.end() && e->second.Periode == PS_SemaineAB;
}

bool TApplicateurSubstitutionRessource::Decouper(TEmploiDuTemps& edt, std::vector<TChangement>& changements) {
  const TGrilleSemaine grille = GrilleDeBase(Base);
  const TypeDomaineHebdomadaire q1 = DomaineFrequence(grille, 1), q2 = DomaineFrequence(grille, 2);
  std::set<std::uint32_t> vus;
  // Fixed before the loop: changes appended during it are for copies or linked courses and are not
  // themselves split here. The list is read by index because appending may move its elements.
  const std::size_t nombre = changements.size();
  for (std::size_t i = 0; i < nombre; ++i) {
    const std::uint32_t cours = changements[i].Cours;
    // The first change met for a course handles all its relations, so later ones are passed over.
    if (!vus.insert(cours).second || !EnQuinzaines(changements, cours, q1, q2)) continue;
    const bool fils = TCours::GetParente(Base, cours) == PC_CoursFils;
    const std::uint32_t place = changements[i].Place;
    // EnQuinzaines has just found an entry for this place, so the lookup does not create an empty
    // one.
    const TypeDomaineHebdomadaire p = Emplacements[place].Semaines & TCours::GetDomainePotentiel(Base, cours);
    if (p.EstVide()) continue;
    // The part on those weeks stands alone first when the course has other weeks.
    if (!(TCours::GetDomainePotentiel(Base, cours) - p).EstVide() && !FractionnerAvecReport(edt, cours, p, changements))
      return false;
    TypeCours article;
    if (!TCours::Lire(Base, cours, article)) return false;
    const std::uint32_t identifiant = article.IdentifiantCours;
    // Taken before the copy exists, so that it holds only the courses whose identifiers
    // ReporterSurCoursLies must follow.
    const std::vector<std::uint32_t> famille = Famille(cours);
    std::uint32_t copie = 0;
    if (fils) {
      // The child keeps the first fortnight, a sibling at its place takes the second: the
      // father put back every week places each on its own fortnight.
      if (!ChangerPeriode(cours, PS_SemaineA)) return false;
      copie = DupliquerFilsSurSemaines(edt, cours, p);
      if (copie == 0) {  // no copy: the child goes on whole, every week
        if (!ChangerPeriode(cours, PS_SemaineAB)) return false;
        continue;
      }
      // The other courses of the family's identifiers take the replacement of the other weeks
      // (before the copy shares the child's identifier).
      ReporterSurCoursLies(famille, p, changements);
      if (!EcrireCours(copie, [&](TypeCours& c) {
            c.Periode = PS_SemaineB;
            c.IdentifiantCours = identifiant;
          }))
        return false;
    } else {
      copie = DupliquerCours(edt, cours, p, 0);
      if (copie == 0) continue;  // no copy: the course goes on whole
      // The other courses of the family's identifiers take the replacement of the other weeks
      // and the placement saved every week.
      ReporterSurCoursLies(famille, p, changements);
      // Both courses get the same place, state and weeks and differ only by period. A course saved
      // at place 45 every week becomes two courses at 45, one on each fortnight. The entry is
      // altered after ReporterSurCoursLies, which passes on the placement as saved.
      TEmplacementCours premier = Emplacements[cours];
      premier.Periode = PS_SemaineA;
      TEmplacementCours second = premier;
      second.Periode = PS_SemaineB;
      Emplacements[cours] = premier;
      Emplacements[copie] = second;
      // Travailler reads this list to adjust the rooms of both courses to their fortnight, and to
      // avoid handling them a second time.
      CoursQuinzaine.push_back(cours);
      CoursQuinzaine.push_back(copie);
      if (!EcrireCours(copie, [&](TypeCours& c) { c.IdentifiantCours = identifiant; })) return false;
    }
    // The course and its copy, and for a father each child and the copy's child of its rank.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> paires{{cours, copie}};
    if (!fils) {
      const std::vector<std::uint32_t> enfants = TCours::GetCoursFils(Base, cours), copies = TCours::GetCoursFils(Base, copie);
      // Children are matched by rank; if one list is shorter, the extra children have no
      // counterpart.
      for (std::size_t k = 0; k < enfants.size() && k < copies.size(); ++k) paires.emplace_back(enfants[k], copies[k]);
    }
    // Each fortnight course takes, on all those weeks, the resource of its fortnight.
    const auto surP = [&](TChangement& x, std::uint32_t valeur) {
      x.Valeurs.fill(0);
      for (std::int32_t s = 1; s <= 52; ++s)
        if (p.Contient(s)) x.Valeurs[static_cast<std::size_t>(s - 1)] = valeur;
      x.Semaines = valeur != 0 && valeur != x.Ressource
                       ? p & TRelationCoursRessource::GetDomaine(Base, x.Relation) & TCours::GetDomainePotentiel(Base, x.Cours)
                       : TypeDomaineHebdomadaire{};
    };
    for (const auto& [source, cible] : paires) {
      for (std::size_t j = 0; j < nombre; ++j) {
        TChangement& c = changements[j];
        if (c.Cours != source) continue;
        // Both values are read, and c copied to d, before surP rewrites c; afterwards the second
        // fortnight's resource would be lost.
        const std::uint32_t v1 = valeurUnique(c.Valeurs, c.Semaines & q1), v2 = valeurUnique(c.Valeurs, c.Semaines & q2);
        TChangement d = c;
        // The copy has its own relations, found by the same genre and resource. Without one, only
        // the source's change is kept.
        d.Relation = TRelationCoursRessource::NumeroRelation(Base, cible, c.Genre, c.Ressource);
        d.Cours = cible;
        d.Place = TCours::GetParente(Base, cible) == PC_CoursFils ? TCours::GetCoursPere(Base, cible) : cible;
        surP(c, v1);
        if (d.Relation == 0 || cible == 0) continue;
        surP(d, v2);
        // Appending may move the vector's elements and leave c dangling, so this must stay the
        // last step of the pass.
        if (!d.Semaines.EstVide()) changements.push_back(d);
      }
    }
  }
  return true;
}

// Returns the father first, then its children, whichever of them is given. A simple course is
// alone in its family, and a child without a father gives an empty list, which
// FractionnerAvecReport refuses.
std::vector<std::uint32_t> TApplicateurSubstitutionRessource::Famille(std::uint32_t cours) const {
  const std::uint8_t parente = TCours::GetParente(Base, cours);
  const std::uint32_t pere = parente == PC_CoursFils ? TCours::GetCoursPere(Base, cours) : cours;
  if (pere == 0) return {};
  std::vector<std::uint32_t> famille{pere};
  if (parente != PC_CoursSimple)
    for (std::uint32_t fils : TCours::GetCoursFils(Base, pere)) famille.push_back(fils);
  return famille;
}

// Passes a family's changes on to the courses outside it that share an identifier, for the weeks
// outside p. Calls come before the family's own changes are cut down to p, while their vectors are
// still complete.
void TApplicateurSubstitutionRessource::ReporterSurCoursLies(const std::vector<std::uint32_t>& famille,
                                                             const TypeDomaineHebdomadaire& p,
                                                             std::vector<TChangement>& changements) {
  const auto identifiant = [&](std::uint32_t n) {
    TypeCours a;
    return TCours::Lire(Base, n, a) ? a.IdentifiantCours : 0u;
  };
  // Searches the list as it grows, so a relation reached through two members of the family
  // receives one change.
  const auto nomme = [&](std::uint32_t relation) {
    return std::any_of(changements.begin(), changements.end(),
                       [relation](const TChangement& x) { return x.Relation == relation; });
  };
  const std::size_t nombre = changements.size();
  for (std::uint32_t m : famille) {
    const std::uint32_t ident = identifiant(m);
    // An identifier of 0, or a course that cannot be read, links to nothing.
    if (ident == 0) continue;
    for (std::uint32_t k : TCours::CoursDeMemeIdentifiant(Base, ident)) {
      if (std::find(famille.begin(), famille.end(), k) != famille.end()) continue;
      // The saved placement, unless the course was taken off for its own relations.
      if (const auto e = Emplacements.find(m); e != Emplacements.end()) Emplacements.emplace(k, e->second);
      const TypeDomaineHebdomadaire semainesK = TCours::GetDomainePotentiel(Base, k);
      for (std::size_t j = 0; j < nombre; ++j) {
        if (changements[j].Cours != m) continue;
        // A copy, not a reference, because the append at the end of this loop may move the list.
        TChangement d = changements[j];
        d.Relation = TRelationCoursRessource::NumeroRelation(Base, k, d.Genre, d.Ressource);
        // A relation the substitution names, or one already given its vector, keeps it.
        if (d.Relation == 0 || nomme(d.Relation)) continue;
        d.Cours = k;
        d.Place = TCours::GetParente(Base, k) == PC_CoursFils ? TCours::GetCoursPere(Base, k) : k;
        d.Semaines = {};
        for (std::int32_t s = 1; s <= 52; ++s) {
          std::uint32_t& v = d.Valeurs[static_cast<std::size_t>(s - 1)];
          // The weeks of p stay with the family. If p is weeks 1 to 4 and the change covers 3 to
          // 6, the linked course takes 5 and 6, as far as it and its relation have those weeks.
          if (p.Contient(s)) v = 0;
          if (v != 0 && v != d.Ressource) d.Semaines.Inclure(s);
        }
        d.Semaines = d.Semaines & Domaine & TRelationCoursRessource::GetDomaine(Base, d.Relation) & semainesK;
        if (!d.Semaines.EstVide()) changements.push_back(d);
      }
    }
  }
}

// Splits off the weeks p and shares the changes out. The family is listed before the split, so
// that courses the split creates are treated as linked ones.
bool TApplicateurSubstitutionRessource::FractionnerAvecReport(TEmploiDuTemps& edt, std::uint32_t cours,
                                                              const TypeDomaineHebdomadaire& p,
                                                              std::vector<TChangement>& changements) {
  const std::vector<std::uint32_t> famille = Famille(cours);
  if (famille.empty()) return false;
  if (FractionnerCours(edt, cours, p) != 0) return false;
  // Each other course of a member's identifier takes the replacement of the weeks left and
  // the saved placement.
  const std::size_t nombre = changements.size();
  // This must come before the loop below, which clears the weeks outside p; reversed, the linked
  // courses would find nothing to take. With p on weeks 1 to 4 and a change on 3 to 6, the family
  // then keeps 3 and 4.
  ReporterSurCoursLies(famille, p, changements);
  // The family keeps the replacement of those weeks only.
  for (std::size_t j = 0; j < nombre; ++j) {
    TChangement& d = changements[j];
    if (std::find(famille.begin(), famille.end(), d.Cours) == famille.end()) continue;
    for (std::int32_t s = 1; s <= 52; ++s)
      if (!p.Contient(s)) d.Valeurs[static_cast<std::size_t>(s - 1)] = 0;
    d.Semaines = d.Semaines & p;
  }
  return true;
}

// Returns 1 after a split, 0 when none is needed and -1 on a refusal. The calls come to an end
// because a split leaves the family's changes within p, so they no longer ask for the same split.
int TApplicateurSubstitutionRessource::DecouperFamille(TEmploiDuTemps& edt, std::vector<TChangement>& changements) {
  const TGrilleSemaine grille = GrilleDeBase(Base);
  const TypeDomaineHebdomadaire q1 = DomaineFrequence(grille, 1), q2 = DomaineFrequence(grille, 2);
  for (std::size_t i = 0; i < changements.size(); ++i) {
    // Copied because FractionnerAvecReport may append to the list and move it.
    const TChangement c = changements[i];
    const std::uint8_t parente = TCours::GetParente(Base, c.Cours);
    // A simple course needs no split here: Remplacer can change its weeks separately.
    if (parente == PC_CoursSimple || c.Semaines.EstVide()) continue;
    if (valeurUnique(c.Valeurs, c.Semaines) != TSubstitutionRessources::RemplacantsDivers) continue;
    // One resource on each fortnight of a course placed every week: split by fortnight later.
    if (EnQuinzaines(changements, c.Cours, q1, q2) ||
        (parente == PC_CoursFils && EnQuinzaines(changements, TCours::GetCoursPere(Base, c.Cours), q1, q2)))
      continue;
    // The split starts from the period of the first week to change. With periods of four weeks and
    // differing resources over weeks 1 to 8, the first split isolates 1 to 4; the changes for 5 to
    // 8 go to the linked courses and are examined on the next call.
    TypeDomaineHebdomadaire premiere;
    premiere.Inclure(TMethodesDomaine::PremiereSemaine(c.Semaines));
    TypeDomaineHebdomadaire p = SurCalendrier(c.Cours, premiere);
    // If the calendar gives no week back, the first week alone serves, so that the split still has
    // something to isolate.
    if (p.EstVide()) p = premiere;
    if ((c.Semaines - p).EstVide()) continue;  // one period: its weeks are changed one by one
    if (!FractionnerAvecReport(edt, c.Cours, p, changements)) return -1;
    return 1;
  }
  return 0;
}

// Weeks naming the same resource are handled together. For 7, 9, 7, 9 on weeks 1 to 4, the first
// turn replaces weeks 1 and 3 by 7 and the second weeks 2 and 4 by 9.
bool TApplicateurSubstitutionRessource::Remplacer(TEmploiDuTemps& edt, const TChangement& c) {
  if (c.Semaines.EstVide()) return true;
  // Week by week, each resource with the weeks that name it, on whole calendar periods.
  TypeDomaineHebdomadaire reste = c.Semaines;
  for (std::int32_t s = 1; s <= 52; ++s) {
    if (!reste.Contient(s)) continue;
    const std::uint32_t v = c.Valeurs[static_cast<std::size_t>(s - 1)];
    TypeDomaineHebdomadaire semaines;
    for (std::int32_t t = s; t <= 52; ++t)
      if (reste.Contient(t) && c.Valeurs[static_cast<std::size_t>(t - 1)] == v) semaines.Inclure(t);
    reste = reste - semaines;
    // The relation's weeks are read again on each turn, so a widening to calendar periods cannot
    // take weeks already given to another resource.
    const TypeDomaineHebdomadaire w = SurCalendrier(c.Cours, semaines) & TRelationCoursRessource::GetDomaine(Base, c.Relation);
    if (w.EstVide()) continue;
    if (const std::uint32_t existante = TRelationCoursRessource::NumeroRelation(Base, c.Cours, c.Genre, v);
        existante != 0) {
      // The resource already in the course: its relation takes the weeks.
      const TypeDomaineHebdomadaire elargies = TRelationCoursRessource::GetDomaine(Base, existante) | w;
      // If the old resource has weeks 1 to 10, the new one 11 and 12, and w is 3 and 4, the new
      // one ends with 3, 4, 11, 12 and the old with 1, 2 and 5 to 10.
      const TypeDomaineHebdomadaire restantes = TRelationCoursRessource::GetDomaine(Base, c.Relation) - w;
      if (SetDomaineRelationCoursRessource(edt, existante, elargies, {}, ORC_SansComposantes) != 0) return false;
      // When nothing would be left, the old resource is removed from the course instead of being
      // given an empty set of weeks.
      if (restantes.EstVide()) {
        if (ModifierRessourcesUnCours(edt, c.Cours, c.Genre, {c.Ressource}, {}, w, ORC_SansComposantes) != 0)
          return false;
      } else if (SetDomaineRelationCoursRessource(edt, c.Relation, restantes, {}, ORC_SansComposantes) != 0) {
        return false;
      }
    } else if (ModifierRessourcesUnCours(edt, c.Cours, c.Genre, {c.Ressource}, {v}, w, ORC_SansComposantes) != 0) {
      return false;
    }
  }
  return true;
}

// Finds the fortnight by which a course's rooms are adjusted. An unreadable course gives
// PS_SemaineAB, for which AjusterSallesALaFrequence does nothing. For PS_SemaineQ the saved period
// is used when there is one.
std::uint8_t TApplicateurSubstitutionRessource::PeriodeAImposer(std::uint32_t cours) const {
  TypeCours c;
  if (!TCours::Lire(Base, cours, c)) return PS_SemaineAB;
  if (c.Periode == PS_SemaineQ) {
    const auto e = Emplacements.find(cours);
    return e != Emplacements.end() ? e->second.Periode : std::uint8_t{PS_SemaineQ};
  }
  if (c.Periode != PS_SemaineAB || c.Parente != PC_CoursPere) return c.Periode;
  // A father every week takes the fortnight of its children when they all share one.
  const std::vector<std::uint32_t> enfants = TCours::GetCoursFils(Base, cours);
  if (enfants.empty()) return PS_SemaineAB;
  const std::uint8_t premiere = TCours::GetPeriode(Base, enfants.front());
  for (const std::uint32_t f : enfants)
    if (TCours::GetPeriode(Base, f) != premiere) return PS_SemaineAB;
  return premiere;
}

// Fits the rooms of a course held on one fortnight: a room linked only on the other fortnight is
// given up, and the rooms that stay may be extended over weeks when the course is not held. Other
// periods change nothing.
bool TApplicateurSubstitutionRessource::AjusterSallesALaFrequence(TEmploiDuTemps& edt, std::uint32_t cours,
                                                                  std::uint8_t periode) {
  if (periode != PS_SemaineA && periode != PS_SemaineB) return true;
  const TGrilleSemaine grille = GrilleDeBase(Base);
  const TypeDomaineHebdomadaire q1 = DomaineFrequence(grille, 1), q2 = DomaineFrequence(grille, 2);
  const TypeDomaineHebdomadaire autre = TCours::GetDomainePotentiel(Base, cours) & (periode == PS_SemaineA ? q2 : q1);
  // The weeks of the course's calendar periods that lie wholly within one fortnight.
  TypeDomaineHebdomadaire uniques;
  const std::uint32_t calendrier = TCours::GetCalendrier(Base, cours);
  if (ICalendriersEmploiDuTemps* calendriers = ServicesEmploiDuTemps(Contexte, NumeroBase).Calendriers;
      calendriers != nullptr && calendrier != 0)
    for (const TypeDomaineHebdomadaire& p : calendriers->SemainesDesPeriodes(calendrier))
      if (!p.EstVide() && ((p - q1).EstVide() || (p - q2).EstVide())) uniques = uniques | p;
  for (const std::uint32_t relation : TRelationCoursRessource::RelationsDuCoursDeGenre(Base, cours, GenreSalle)) {
    TypeRelationCoursRessource r;
    if (!TRelationCoursRessource::Lire(Base, relation, r)) return false;
    // The test for an empty domain is needed because an empty set minus autre is empty too, and
    // the relation would be taken for one of the other fortnight.
    if (!r.DomaineRelation.EstVide() && (r.DomaineRelation - autre).EstVide()) {
      if (ModifierRessourcesUnCours(edt, cours, GenreSalle, {r.Ressource}, {}, r.DomaineRelation, ORC_SansComposantes) != 0)
        return false;
      continue;
    }
    // The relation's own weeks are added back because SurCalendrier limits its result to the
    // substitution's weeks and could drop some. In the single-week example, a room on 1 and 3 of a
    // course on weeks 1 to 4 is extended to all four.
    const TypeDomaineHebdomadaire elargies = SurCalendrier(cours, r.DomaineRelation | (autre & uniques)) | r.DomaineRelation;
    if (elargies != r.DomaineRelation &&
        SetDomaineRelationCoursRessource(edt, relation, elargies, {}, ORC_SansComposantes) != 0)
      return false;
  }
  return true;
}

// Puts back each saved course at its place and period. Any refusal, or a reason given with it,
// fails the application.
bool TApplicateurSubstitutionRessource::Replacer(TEmploiDuTemps& edt) {
  for (const auto& [cours, e] : Emplacements) {
    TypeCours article;
    if (!TCours::Lire(Base, cours, article)) return false;
    // The course's weeks are read again because a split may have reduced them since they were
    // saved; an entry left without weeks is passed over.
    const TypeDomaineHebdomadaire semaines = e.Semaines & article.DomainePotentiel;
    if (semaines.EstVide()) continue;
    const TypeRefusPlacement refus = PlacerCours(edt, cours, e.Place, e.Periode, semaines, 0, 1);
    if (refus.Refuse != 0 || refus.Raison != 0) return false;
    // The saved state tells which lock to set again; a course that was simply placed gets none.
    if ((e.Etat == EC_Impose || e.Etat == EC_ToujoursPose) &&
        VerrouillerUnCours(edt, cours, e.Etat == EC_Impose ? 1 : 2) != 0)
      return false;
    // Added once the course is placed and its lock set, for the destructor of TVerrouApplication
    // to name when it gives the compaction lock back.
    CoursTouches.push_back(cours);
  }
  return true;
}

namespace {
using TApplicateursParBase = TEtatsParBase<std::unique_ptr<TApplicateurSubstitutionRessource>>;
// Its address, not its value, is the key under which the applicators are stored and found.
const char cleApplicateurs = 0;
}  // namespace

// Registers how to create and free one applicator per base. The stored unique_ptr owns it, and the
// substitution service receives a plain pointer.
void InstallerApplicateursSubstitutionParBase(TContexteApplication& contexte) {
  TObjetParBase objet;
  objet.Moment = MomentObjetParBase::ApresPreparation;
  objet.Creer = [](TContexteApplication& c, std::int32_t numero) {
    auto& a = TApplicateursParBase::Obtenir(c, &cleApplicateurs, numero);
    a = std::make_unique<TApplicateurSubstitutionRessource>(c, numero);
    InstallerApplicateurSubstitutionRessources(c, numero, a.get());
  };
  objet.Liberer = [](TContexteApplication& c, std::int32_t numero) {
    // The service's pointer is cleared before the object is destroyed; the other way round it
    // would briefly point to freed memory.
    InstallerApplicateurSubstitutionRessources(c, numero, nullptr);
    if (auto* a = TApplicateursParBase::Trouver(c, &cleApplicateurs, numero)) a->reset();
  };
  EnregistrerObjetParBase(contexte, std::move(objet));
}

}  // namespace brevanor
