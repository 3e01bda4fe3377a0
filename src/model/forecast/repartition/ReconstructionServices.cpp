// Rebuilding the distribution services from the courses. The former services are read aside
// first; the tables are emptied and generated again from the normal courses (period by period
// for a course whose calendar has several); then each former
// service takes back, from the new course links, those of its former courses (the same
// teacher and rank first, then any of the same course), with its group, teachers and state.
#include "model/forecast/repartition/ReconstructionServices.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "containers/TypesIndex.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/Professeurs.h"
#include "model/courses/Ressources.h"
#include "model/forecast/RelationsProfMatiere.h"
#include "model/forecast/RelationsProfNiveau.h"
#include "model/forecast/repartition/RegroupementServices.h"
#include "model/forecast/repartition/RelationsServiceRepartCours.h"
#include "model/forecast/repartition/RelationsServicesRepartition.h"
#include "model/forecast/repartition/ServicesRepartition.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Matieres.h"
#include "model/reference/Ponderations.h"
#include "model/reference/year/Alternances.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

using TSvr = TypeServiceRepartition;
using TRc = TypeRelationServiceRepartCours;

struct TRefusReconstruction {};

// A former service: its record, its course links and its children.
struct TAncienService {
  std::uint32_t Numero = 0;
  TSvr S;
  std::vector<TRc> Liens;
  std::vector<std::uint32_t> Fils;
};

class TReconstruction {
 public:
  TReconstruction(TNetBase* base, TResultatParCode** resultat) : Base(base), Resultat(resultat) {}

  void Executer() {
    std::vector<TAncienService> anciens = Lire();
    if (anciens.empty()) {
      Exiger(InitialiserRelationsProfNiveauDesProfesseurs(Base, Resultat));
      Exiger(InitialiserRelationsProfMatiereDeTousLesProfesseurs(Base, Resultat));
    }
    Generer(anciens);
    if (!anciens.empty()) Restaurer(anciens);
    CalculerDureesRestantes();
  }

 private:
  void Exiger(bool fait) const {
    if (!fait) throw TRefusReconstruction{};
  }

  std::vector<TAncienService> Lire() const {
    std::vector<TAncienService> anciens;
    std::vector<std::uint32_t> services;
    (void)PourChaqueServiceRepartitionPere(Base, [&](std::uint32_t s) {
      services.push_back(s);
      (void)GetDescendantsServiceRepartition(Base, s, services);
      return false;
    });
    std::sort(services.begin(), services.end());
    services.erase(std::unique(services.begin(), services.end()), services.end());
    for (const std::uint32_t n : services) {
      TAncienService a;
      if (!LireServiceRepartition(Base, n, a.S)) continue;
      a.Numero = n;
      for (const std::uint32_t l : GetRelationsCoursDuServiceRepartition(Base, n)) {
        TRc r;
        if (LireRelationServiceRepartCours(Base, l, r)) a.Liens.push_back(r);
      }
      a.Fils = AutresBoutsDe(GenreRelationServicesRepartition, Base, CoteLien::Premier, n);
      anciens.push_back(std::move(a));
    }
    return anciens;
  }

  void Generer(const std::vector<TAncienService>& anciens) {
    std::vector<std::uint32_t> fils, peres;
    for (const TAncienService& a : anciens) (a.S.EstPere != 0 ? peres : fils).push_back(a.Numero);
    if (!fils.empty()) Exiger(ExecuterSupprimerServicesRepartition(Base, fils, Resultat));
    if (!peres.empty()) Exiger(ExecuterSupprimerServicesRepartition(Base, peres, Resultat));
    std::vector<std::uint32_t> cours;
    (void)TCours::PourChaqueSelon(
        Base, [](const TypeCours& c) { return c.StatutCours == 0 && c.Parente != PC_CoursPere; },
        [&](std::uint32_t c) {
          cours.push_back(c);
          return false;
        });
    for (const std::uint32_t c : cours) {
      // A course whose calendar has several periods gives services period by period, each over
      // the weeks of the period the course runs on (a period it does not run on gives none).
      // A course's weeks are those it may run on, with those it is placed on: a course not
      // placed yet has no placed weeks but still gives its teachers their services.
      const TypeDomaineHebdomadaire semaines = TCours::GetDomaine(Base, c) | TCours::GetDomainePotentiel(Base, c);
      const std::vector<std::uint32_t> periodes = TCalendrier::GetPeriodes(Base, TCours::GetCalendrier(Base, c), false);
      if (periodes.size() < 2) {
        Traiter(c, semaines);
        continue;
      }
      for (const std::uint32_t periode : periodes) {
        TypePeriode article;
        if (!TPeriode::LireArticle(Base, periode, article)) continue;
        const TypeDomaineHebdomadaire dansPeriode = article.DomainePeriode & semaines;
        if (!dansPeriode.EstVide()) Traiter(c, dansPeriode);
      }
    }
    // Every course link's hours computed again from its course and teacher.
    std::vector<std::uint32_t> liens;
    (void)PourChaqueServiceRepartitionPere(Base, [&](std::uint32_t s) {
      std::vector<std::uint32_t> tous{s};
      (void)GetDescendantsServiceRepartition(Base, s, tous);
      for (const std::uint32_t n : tous)
        for (const std::uint32_t l : GetRelationsCoursDuServiceRepartition(Base, n)) liens.push_back(l);
      return false;
    });
    for (const std::uint32_t l : liens) {
      TRc r;
      if (!LireRelationServiceRepartCours(Base, l, r)) continue;
      double duree = 0;
      if (TCours::Existe(Base, r.Cours) &&
          (r.Professeur == 0 || TAccesProfesseurs::Existe(Base, r.Professeur)))
        duree = DureeHebdoCoursService(Base, r.Cours, r.Professeur, r.IndiceProfDuCours, r.DomaineRelation);
      if (!TDuree::Egal(TDuree(duree), r.DureeCours))
        Exiger(ExecuterModifierDureeCoursRelationServiceRepartCours(Base, l, duree, Resultat));
    }
  }

  // One service per teacher relation of the course over the weeks (one without teacher when
  // it has none there).
  void Traiter(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
    TypeCours c;
    if (!TCours::Lire(Base, cours, c)) return;
    const std::vector<std::uint32_t> relations =
        TRelationCoursRessource::RelationsDuCoursDeGenreSurDomaine(Base, cours, GenreProfesseur, semaines);
    if (relations.empty()) {
      Creer(cours, c, semaines, 0, 0, c.Matiere);
      return;
    }
    std::map<std::uint32_t, std::uint32_t> rangs;
    const std::uint32_t sansMatiere = TMatiere::NumeroVide(Base);
    for (const std::uint32_t relation : relations) {
      TypeRelationCoursRessource r;
      if (!TRelationCoursRessource::Lire(Base, relation, r)) continue;
      const std::uint32_t rang = ++rangs[r.Ressource];
      Creer(cours, c, semaines, r.Ressource, rang, r.Matiere != 0 && r.Matiere != sansMatiere ? r.Matiere : c.Matiere);
    }
  }

  void Creer(std::uint32_t cours, const TypeCours& c, const TypeDomaineHebdomadaire& semaines, std::uint32_t prof,
             std::uint32_t rang, std::uint32_t matiere) {
    const std::uint32_t videDiscipline = TDiscipline::NumeroVide(Base);
    TSvr s;
    InitialiserServiceRepartition(Base, s);
    s.EstPere = 1;
    s.NombreDeFils = 0;
    s.Matiere = matiere;
    s.Discipline = c.Discipline != 0 ? c.Discipline : s.Discipline;
    TypeProfesseur p;
    const bool avecProf = prof != 0 && TAccesProfesseurs::LireArticle(Base, prof, p);
    if ((c.Discipline == 0 || c.Discipline == videDiscipline) && avecProf) {
      s.Discipline = p.Discipline != 0 ? p.Discipline : s.Discipline;
      s.ProfDeLaDiscipline = p.Discipline != 0 && p.Discipline != videDiscipline ? 1 : 0;
    }
    s.ProfInitial = prof;
    s.IndiceProfInitial = avecProf && p.NombreDOccurences >= 2 ? rang : 0;
    const double duree = DureeHebdoCoursService(Base, cours, prof, rang, semaines);
    s.DureeService = duree;
    s.EtatService = EtatNonAttribue;
    Exiger(ExecuterCreerServiceRepartitionSurModele(Base, s, Resultat));
    const std::uint32_t n = NumeroCourantTable(TableServicesRepartition(Base));
    TypeTableauIndices classes;
    AjouterClassesDuCours(Base, cours, classes);
    const std::uint32_t videClasse = TAccesClasses::NumeroVide(Base);
    for (std::uint32_t i = 0; i < classes.Nombre(); ++i)
      if (classes.Elements()[i] != videClasse)
        Exiger(CreerLien(GenreRelationServiceRepartClasse, Base, n, classes.Elements()[i], 0, Resultat, 0));
    TRc l;
    l.ServiceRepart = n;
    l.Cours = cours;
    l.DureeCours = duree;
    l.Professeur = prof;
    l.IndiceProfDuCours = rang;
    l.DomaineRelation = semaines;
    Exiger(ExecuterCreerRelationServiceRepartCoursSurModele(Base, l, Resultat));
    bool fusionne = false;
    Exiger(FusionnerServiceRepartitionIdentique(Base, n, fusionne, Resultat));
  }

  // Each former service takes back the new links of its former courses; the services left
  // without links go; the former groups gather their children again.
  void Restaurer(const std::vector<TAncienService>& anciens) {
    std::set<std::uint32_t> pris, restaures;
    std::map<std::uint32_t, std::uint32_t> nouveaux;
    for (const TAncienService& a : anciens) {
      if (a.Liens.empty()) continue;
      std::vector<std::uint32_t> choisis;
      for (const TRc& ancien : a.Liens) {
        std::uint32_t meme = 0, memeCours = 0;
        for (const std::uint32_t l : GetRelationsServiceRepartitionDuCours(Base, ancien.Cours)) {
          TRc r;
          if (pris.count(l) != 0 || !LireRelationServiceRepartCours(Base, l, r)) continue;
          if (meme == 0 && r.Professeur == ancien.Professeur && r.IndiceProfDuCours == ancien.IndiceProfDuCours)
            meme = l;
          if (memeCours == 0) memeCours = l;
        }
        if (const std::uint32_t l = meme != 0 ? meme : memeCours; l != 0) {
          pris.insert(l);
          choisis.push_back(l);
        }
      }
      if (choisis.empty()) continue;
      TSvr m = a.S;
      m.Position = 0;
      m.Ident = 0;
      m.EstPere = 1;
      m.NumeroServicePere = 0;
      m.NombreDeFils = 0;
      m.DureeService = 0;
      Exiger(ExecuterCreerServiceRepartitionSurModele(Base, m, Resultat));
      const std::uint32_t n = NumeroCourantTable(TableServicesRepartition(Base));
      std::set<std::uint32_t> classes;
      for (const std::uint32_t l : choisis) {
        TRc r;
        if (!LireRelationServiceRepartCours(Base, l, r)) continue;
        for (const std::uint32_t k : AutresBoutsDe(GenreRelationServiceRepartClasse, Base, CoteLien::Premier, r.ServiceRepart))
          classes.insert(k);
        std::uint32_t tenant = 0;
        Exiger(DeplacerRelationServiceRepartCours(Base, l, n, tenant, Resultat));
      }
      for (const std::uint32_t k : classes) Exiger(CreerLien(GenreRelationServiceRepartClasse, Base, n, k, 0, Resultat, 0));
      nouveaux[a.Numero] = n;
      restaures.insert(n);
    }
    std::vector<std::uint32_t> vides;
    (void)PourChaqueServiceRepartitionPere(Base, [&](std::uint32_t s) {
      if (restaures.count(s) == 0 && GetRelationsCoursDuServiceRepartition(Base, s).empty()) vides.push_back(s);
      return false;
    });
    if (!vides.empty()) Exiger(ExecuterSupprimerServicesRepartition(Base, vides, Resultat));
    for (const TAncienService& a : anciens) {
      if (a.Fils.empty()) continue;
      std::vector<std::uint32_t> enfants;
      double duree = 0;
      for (const std::uint32_t f : a.Fils)
        if (const auto it = nouveaux.find(f); it != nouveaux.end()) {
          TSvr e;
          if (!LireServiceRepartition(Base, it->second, e)) continue;
          enfants.push_back(it->second);
          duree += e.DureeService;
        }
      if (enfants.empty()) continue;
      TSvr g = a.S;
      g.Position = 0;
      g.Ident = 0;
      g.EstPere = 1;
      g.NumeroServicePere = 0;
      g.NombreDeFils = static_cast<std::uint32_t>(enfants.size());
      g.DureeService = duree;
      Exiger(ExecuterCreerServiceRepartitionSurModele(Base, g, Resultat));
      const std::uint32_t n = NumeroCourantTable(TableServicesRepartition(Base));
      for (const std::uint32_t e : enfants) Exiger(CreerLien(GenreRelationServicesRepartition, Base, n, e, 0, Resultat, 0));
    }
    for (const auto& [ancien, n] : nouveaux) {
      bool fusionne = false;
      if (ExisteServiceRepartition(Base, n)) Exiger(FusionnerServiceRepartitionIdentique(Base, n, fusionne, Resultat));
    }
  }

  // Each teacher's remaining hours: his available hours less his locked services.
  void CalculerDureesRestantes() const {
    const std::uint32_t vide = TAccesProfesseurs::NumeroVide(Base), nonDesigne = TAccesProfesseurs::NumeroNonDesigne(Base);
    std::map<std::uint32_t, double> verrouillees;
    (void)PourChaqueServiceRepartitionPere(Base, [&](std::uint32_t s) {
      TSvr v;
      if (LireServiceRepartition(Base, s, v) && v.EtatService == EtatVerrouilleRepart) verrouillees[v.Professeur] += v.DureeService;
      return false;
    });
    std::vector<std::uint32_t> profs;
    (void)TAccesProfesseurs::PourChaque(Base, 1, [&](std::uint32_t n) {
      if (n != vide && n != nonDesigne) profs.push_back(n);
      return false;
    });
    TNetGenre* t = TAccesProfesseurs::Table(Base);
    for (const std::uint32_t n : profs) {
      TypeProfesseur p;
      if (!TAccesProfesseurs::LireArticle(Base, n, p) || t == nullptr || !t->AllerA(n)) continue;
      EcrireDureeRestanteProfesseurCourant(Base, std::max(0.0, p.QuotiteService - p.AHE - p.Decharge) - verrouillees[n]);
    }
  }

  TNetBase* Base;
  TResultatParCode** Resultat;
};

}  // namespace

double DureeHebdoCoursService(TNetBase* base, std::uint32_t cours, std::uint32_t professeur, std::uint32_t occurrence,
                              const TypeDomaineHebdomadaire& semaines) {
  TypeCours c;
  if (!TCours::Lire(base, cours, c)) return 0;
  const double duree = TCours::GetDureeStockee(base, cours).Valeur();
  double h = 0;
  if (professeur != 0) {
    if (!TRelationCoursRessource::AllerANiemeRelation(base, GenreProfesseur, professeur, cours, semaines,
                                                      std::max<std::uint32_t>(1, occurrence)))
      return 0;
    h = DureeHebdomadaireRelation(base, TRelationCoursRessource::Courante(base), GenreProfesseur, duree, semaines,
                                  semaines);
  } else {
    h = DureeHebdomadaireCours(base, cours, duree, semaines, semaines);
  }
  return TPonderation::PonderationDuree(base, TDuree(h), c.Ponderation).Valeur();
}

bool ReconstruireServicesDepuisCours(TNetBase* base, TResultatParCode** resultat) {
  TReconstruction r(base, resultat);
  TPositionGardee garde(TableServicesRepartition(base));
  return EssayerDansTransaction(base, [&] {
    try {
      r.Executer();
      return true;
    } catch (const TRefusReconstruction&) {
      return false;
    }
  });
}

}  // namespace brevanor
