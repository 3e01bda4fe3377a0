#include "daily/replacement/ApplicateurSubstitution.h"

#include <algorithm>
#include <memory>
#include <set>

#include "engine/constraints/InfosBaseMoteur.h"
#include "model/courses/Cours.h"
#include "core/services/Resultat.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/people/PrioriteGroupeDeSalles.h"
#include "model/people/Salles.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/OrdreVerrouCompactage.h"
#include "netbase/ContexteApplication.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

// The compaction lock held for an application, given back over the courses put back, in
// every case.
class TVerrouApplication {
 public:
  TVerrouApplication(TContexteApplication& contexte, std::int32_t numeroBase, const std::vector<std::uint32_t>& cours)
      : Contexte(contexte), NumeroBase(numeroBase), Cours(cours) {
    (void)DeplacerVerrouCompactageDansOrdre(Contexte, NumeroBase, 1);
  }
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
  const std::vector<std::uint32_t>& Cours;
};

bool placeSurGrille(std::uint8_t etat) { return etat == EC_Impose || etat == EC_ToujoursPose || etat == EC_Pose; }

// The one resource the vector names on the weeks (0 for none of them, RemplacantsDivers when
// they differ).
std::uint32_t valeurUnique(const std::array<std::uint32_t, 52>& valeurs, const TypeDomaineHebdomadaire& semaines) {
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

TypeDomaineHebdomadaire TApplicateurSubstitutionRessource::SurCalendrier(std::uint32_t cours,
                                                                         const TypeDomaineHebdomadaire& semaines) {
  const std::uint32_t calendrier = TCours::GetCalendrier(Base, cours);
  ICalendriersEmploiDuTemps* calendriers = ServicesEmploiDuTemps(Contexte, NumeroBase).Calendriers;
  if (calendrier == 0 || calendriers == nullptr) return semaines;
  return calendriers->DomaineDansPeriodes(calendrier, semaines) & Domaine;
}

bool TApplicateurSubstitutionRessource::Appliquer(const TSubstitutionRessources& substitution, std::uint32_t cours) {
  Base = Contexte.BaseExistante(NumeroBase);
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(Contexte, NumeroBase);
  if (Base == nullptr || edt == nullptr) return false;
  Domaine = substitution.Domaine;
  Emplacements.clear();
  CoursTouches.clear();
  CoursQuinzaine.clear();

  // The relations that change something: their weeks naming another resource.
  std::vector<TChangement> changements;
  for (const auto& [relation, valeurs] : substitution.ParRelation) {
    TypeRelationCoursRessource r;
    if (!TRelationCoursRessource::Lire(Base, relation, r)) return false;
    if (cours != 0 && r.Cours != cours) continue;
    TypeCours article;
    if (!TCours::Lire(Base, r.Cours, article)) return false;
    TChangement c;
    c.Relation = relation;
    c.Cours = r.Cours;
    c.Place = article.Parente == PC_CoursFils ? TCours::GetCoursPere(Base, r.Cours) : r.Cours;
    if (c.Place == 0) c.Place = r.Cours;
    c.Genre = r.GenreRessource;
    c.Ressource = r.Ressource;
    c.Valeurs = valeurs;
    for (std::int32_t s = 1; s <= 52; ++s) {
      const std::uint32_t v = valeurs[static_cast<std::size_t>(s - 1)];
      if (v != 0 && v != r.Ressource) c.Semaines.Inclure(s);
    }
    c.Semaines = c.Semaines & Domaine & article.DomainePotentiel & r.DomaineRelation;
    if (!c.Semaines.EstVide()) changements.push_back(c);
  }
  if (changements.empty()) return true;  // nothing to change: no course moves

  TVerrouApplication verrou(Contexte, NumeroBase, CoursTouches);
  TPositionGardee gardeRelations(TRelationCoursRessource::Table(Base));
  TPositionGardee gardeCours(TCours::Table(Base));
  bool fait = false;
  try {
    fait = EssayerDansTransaction(Base, [&] { return Travailler(*edt, changements); });
  } catch (...) {
    fait = false;  // rolled back whole by the transaction's guard
  }
  if (!fait) CoursTouches.clear();
  Emplacements.clear();
  return fait;
}

bool TApplicateurSubstitutionRessource::Travailler(TEmploiDuTemps& edt, std::vector<TChangement>& changements) {
  if (!Preparer(edt, changements)) return false;
  for (int fait = 1; fait == 1;) {
    fait = DecouperFamille(edt, changements);
    if (fait < 0) return false;
  }
  if (!Decouper(edt, changements)) return false;
  for (const TChangement& c : changements)
    if (!Remplacer(edt, c)) return false;
  for (const std::uint32_t cours : CoursQuinzaine)
    if (!AjusterSallesALaFrequence(edt, cours, Emplacements[cours].Periode)) return false;
  if (!Replacer(edt)) return false;
  // The rooms given up or taken that are room groups: their lists of priorities follow the
  // courses that now use them.
  std::set<std::uint32_t> salles;
  for (const TChangement& c : changements) {
    if (c.Genre != GenreSalle) continue;
    salles.insert(c.Ressource);
    for (std::int32_t s = 1; s <= 52; ++s)
      if (c.Semaines.Contient(s)) salles.insert(c.Valeurs[static_cast<std::size_t>(s - 1)]);
  }
  for (const std::uint32_t salle : salles) {
    if (salle == 0 || !TAccesSalles::EstGroupe(Base, salle)) continue;
    TResultat* r = RecalculerPrioritesGroupeDeSalles(Base, salle);
    const bool refuse = r != nullptr && r->EstErreur();
    Liberer(r);
    if (refuse) return false;
  }
  return true;
}

bool TApplicateurSubstitutionRessource::Preparer(TEmploiDuTemps& edt, const std::vector<TChangement>& changements) {
  // The weeks to free, gathered per course holding the place (a father gathers its children's).
  std::map<std::uint32_t, TypeDomaineHebdomadaire> parCours;
  for (const TChangement& c : changements) parCours[c.Place] = parCours[c.Place] | SurCalendrier(c.Place, c.Semaines);
  for (const auto& [cours, semaines] : parCours) {
    TypeCours article;
    if (!TCours::Lire(Base, cours, article)) return false;
    if (!placeSurGrille(article.Etat)) continue;
    const TypeDomaineHebdomadaire posees = article.DomaineCours & semaines;
    if (posees.EstVide()) continue;
    Emplacements[cours] = TEmplacementCours{posees, article.Place, article.Etat, article.Periode};
    if (DeposerUnCours(edt, cours, posees, 1) != 0) return false;
  }
  return true;
}

bool TApplicateurSubstitutionRessource::Decouper(TEmploiDuTemps& edt, std::vector<TChangement>& changements) {
  const TGrilleSemaine grille = GrilleDeBase(Base);
  const TypeDomaineHebdomadaire q1 = DomaineFrequence(grille, 1), q2 = DomaineFrequence(grille, 2);
  std::set<std::uint32_t> vus;
  const std::size_t nombre = changements.size();
  for (std::size_t i = 0; i < nombre; ++i) {
    const std::uint32_t cours = changements[i].Cours;
    if (changements[i].Place != cours || !vus.insert(cours).second) continue;
    const auto e = Emplacements.find(cours);
    if (e == Emplacements.end() || e->second.Periode != PS_SemaineAB) continue;
    if (TCours::GetParente(Base, cours) != PC_CoursSimple) continue;
    // Split only when a relation names one resource on each fortnight and they differ.
    bool differe = false;
    for (std::size_t j = 0; j < nombre; ++j) {
      const TChangement& c = changements[j];
      if (c.Cours != cours) continue;
      const std::uint32_t v1 = valeurUnique(c.Valeurs, c.Semaines & q1), v2 = valeurUnique(c.Valeurs, c.Semaines & q2);
      if (v1 == TSubstitutionRessources::RemplacantsDivers || v2 == TSubstitutionRessources::RemplacantsDivers) {
        differe = false;
        break;
      }
      if (v1 != v2 && !(c.Semaines & q1).EstVide() && !(c.Semaines & q2).EstVide()) differe = true;
    }
    if (!differe) continue;
    const TypeDomaineHebdomadaire p = e->second.Semaines;
    // The part on those weeks stands alone first when the course has other weeks.
    if (!(TCours::GetDomainePotentiel(Base, cours) - p).EstVide() && !FractionnerAvecReport(edt, cours, p, changements))
      return false;
    const std::uint32_t copie = DupliquerCours(edt, cours, p, 0);
    if (copie == 0) continue;  // no copy: the course goes on whole
    TEmplacementCours premier = e->second;
    premier.Periode = PS_SemaineA;
    TEmplacementCours second = premier;
    second.Periode = PS_SemaineB;
    Emplacements[cours] = premier;
    Emplacements[copie] = second;
    CoursQuinzaine.push_back(cours);
    CoursQuinzaine.push_back(copie);
    // Each fortnight course takes, on all those weeks, the resource of its fortnight.
    const auto surP = [&](TChangement& x, std::uint32_t valeur) {
      x.Valeurs.fill(0);
      for (std::int32_t s = 1; s <= 52; ++s)
        if (p.Contient(s)) x.Valeurs[static_cast<std::size_t>(s - 1)] = valeur;
      x.Semaines = valeur != 0 && valeur != x.Ressource
                       ? p & TRelationCoursRessource::GetDomaine(Base, x.Relation) & TCours::GetDomainePotentiel(Base, x.Cours)
                       : TypeDomaineHebdomadaire{};
    };
    for (std::size_t j = 0; j < nombre; ++j) {
      TChangement& c = changements[j];
      if (c.Cours != cours) continue;
      const std::uint32_t v1 = valeurUnique(c.Valeurs, c.Semaines & q1), v2 = valeurUnique(c.Valeurs, c.Semaines & q2);
      TChangement d = c;
      d.Relation = TRelationCoursRessource::NumeroRelation(Base, copie, c.Genre, c.Ressource);
      d.Cours = d.Place = copie;
      surP(c, v1);
      if (d.Relation == 0) continue;
      surP(d, v2);
      if (!d.Semaines.EstVide()) changements.push_back(d);
    }
  }
  return true;
}

bool TApplicateurSubstitutionRessource::FractionnerAvecReport(TEmploiDuTemps& edt, std::uint32_t cours,
                                                              const TypeDomaineHebdomadaire& p,
                                                              std::vector<TChangement>& changements) {
  // The family, and the courses already sharing each member's identifier.
  const std::uint8_t parente = TCours::GetParente(Base, cours);
  const std::uint32_t pere = parente == PC_CoursFils ? TCours::GetCoursPere(Base, cours) : cours;
  if (pere == 0) return false;
  std::vector<std::uint32_t> famille{pere};
  if (parente != PC_CoursSimple)
    for (std::uint32_t fils : TCours::GetCoursFils(Base, pere)) famille.push_back(fils);
  const auto identifiant = [&](std::uint32_t n) {
    TypeCours a;
    return TCours::Lire(Base, n, a) ? a.IdentifiantCours : 0u;
  };
  std::map<std::uint32_t, std::vector<std::uint32_t>> avant;
  for (std::uint32_t m : famille) avant[m] = TCours::CoursDeMemeIdentifiant(Base, identifiant(m));
  if (FractionnerCours(edt, cours, p) != 0) return false;
  // Each copy takes the replacement of the weeks left and the saved placement.
  const std::size_t nombre = changements.size();
  for (std::uint32_t m : famille) {
    const std::vector<std::uint32_t>& deja = avant[m];
    for (std::uint32_t k : TCours::CoursDeMemeIdentifiant(Base, identifiant(m))) {
      if (std::find(deja.begin(), deja.end(), k) != deja.end()) continue;
      if (const auto e = Emplacements.find(m); e != Emplacements.end()) Emplacements[k] = e->second;
      for (std::size_t j = 0; j < nombre; ++j) {
        if (changements[j].Cours != m) continue;
        TChangement d = changements[j];
        d.Relation = TRelationCoursRessource::NumeroRelation(Base, k, d.Genre, d.Ressource);
        if (d.Relation == 0) continue;
        d.Cours = k;
        d.Place = TCours::GetParente(Base, k) == PC_CoursFils ? TCours::GetCoursPere(Base, k) : k;
        for (std::int32_t s = 1; s <= 52; ++s)
          if (p.Contient(s)) d.Valeurs[static_cast<std::size_t>(s - 1)] = 0;
        d.Semaines = (d.Semaines - p) & TRelationCoursRessource::GetDomaine(Base, d.Relation) &
                     TCours::GetDomainePotentiel(Base, k);
        if (!d.Semaines.EstVide()) changements.push_back(d);
      }
    }
  }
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

int TApplicateurSubstitutionRessource::DecouperFamille(TEmploiDuTemps& edt, std::vector<TChangement>& changements) {
  for (std::size_t i = 0; i < changements.size(); ++i) {
    const TChangement c = changements[i];
    const std::uint8_t parente = TCours::GetParente(Base, c.Cours);
    if (parente == PC_CoursSimple || c.Semaines.EstVide()) continue;
    if (valeurUnique(c.Valeurs, c.Semaines) != TSubstitutionRessources::RemplacantsDivers) continue;
    TypeDomaineHebdomadaire premiere;
    premiere.Inclure(TMethodesDomaine::PremiereSemaine(c.Semaines));
    TypeDomaineHebdomadaire p = SurCalendrier(c.Cours, premiere);
    if (p.EstVide()) p = premiere;
    if ((c.Semaines - p).EstVide()) continue;  // one period: its weeks are changed one by one
    if (!FractionnerAvecReport(edt, c.Cours, p, changements)) return -1;
    return 1;
  }
  return 0;
}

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
    const TypeDomaineHebdomadaire w = SurCalendrier(c.Cours, semaines) & TRelationCoursRessource::GetDomaine(Base, c.Relation);
    if (w.EstVide()) continue;
    if (const std::uint32_t existante = TRelationCoursRessource::NumeroRelation(Base, c.Cours, c.Genre, v);
        existante != 0) {
      // The resource already in the course: its relation takes the weeks.
      const TypeDomaineHebdomadaire elargies = TRelationCoursRessource::GetDomaine(Base, existante) | w;
      const TypeDomaineHebdomadaire restantes = TRelationCoursRessource::GetDomaine(Base, c.Relation) - w;
      if (SetDomaineRelationCoursRessource(edt, existante, elargies, {}, ORC_SansComposantes) != 0) return false;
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
    if (!r.DomaineRelation.EstVide() && (r.DomaineRelation - autre).EstVide()) {
      if (ModifierRessourcesUnCours(edt, cours, GenreSalle, {r.Ressource}, {}, r.DomaineRelation, ORC_SansComposantes) != 0)
        return false;
      continue;
    }
    const TypeDomaineHebdomadaire elargies = SurCalendrier(cours, r.DomaineRelation | (autre & uniques)) | r.DomaineRelation;
    if (elargies != r.DomaineRelation &&
        SetDomaineRelationCoursRessource(edt, relation, elargies, {}, ORC_SansComposantes) != 0)
      return false;
  }
  return true;
}

bool TApplicateurSubstitutionRessource::Replacer(TEmploiDuTemps& edt) {
  for (const auto& [cours, e] : Emplacements) {
    TypeCours article;
    if (!TCours::Lire(Base, cours, article)) return false;
    const TypeDomaineHebdomadaire semaines = e.Semaines & article.DomainePotentiel;
    if (semaines.EstVide()) continue;
    const TypeRefusPlacement refus = PlacerCours(edt, cours, e.Place, e.Periode, semaines, 0, 1);
    if (refus.Refuse != 0 || refus.Raison != 0) return false;
    if ((e.Etat == EC_Impose || e.Etat == EC_ToujoursPose) &&
        VerrouillerUnCours(edt, cours, e.Etat == EC_Impose ? 1 : 2) != 0)
      return false;
    CoursTouches.push_back(cours);
  }
  return true;
}

namespace {
using TApplicateursParBase = TEtatsParBase<std::unique_ptr<TApplicateurSubstitutionRessource>>;
const char cleApplicateurs = 0;
}  // namespace

void InstallerApplicateursSubstitutionParBase(TContexteApplication& contexte) {
  TObjetParBase objet;
  objet.Moment = MomentObjetParBase::ApresPreparation;
  objet.Creer = [](TContexteApplication& c, std::int32_t numero) {
    auto& a = TApplicateursParBase::Obtenir(c, &cleApplicateurs, numero);
    a = std::make_unique<TApplicateurSubstitutionRessource>(c, numero);
    InstallerApplicateurSubstitutionRessources(c, numero, a.get());
  };
  objet.Liberer = [](TContexteApplication& c, std::int32_t numero) {
    InstallerApplicateurSubstitutionRessources(c, numero, nullptr);
    if (auto* a = TApplicateursParBase::Trouver(c, &cleApplicateurs, numero)) a->reset();
  };
  EnregistrerObjetParBase(contexte, std::move(objet));
}

}  // namespace brevanor
