// The distribution run: bundles built from the services, candidates found and scored, the
// bundles given hardest first, then the failed ones placed again by moving bundles between
// teachers and the overloaded teachers relieved. The run's working data live in one object
// for the run; the base is written through orders inside one transaction.
#include "model/forecast/repartition/CalculRepartition.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <map>
#include <queue>
#include <set>
#include <tuple>
#include <vector>

#include "core/objects/Duree.h"
#include "model/courses/Classes.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/Professeurs.h"
#include "model/forecast/RelationsProfMatiere.h"
#include "model/forecast/RelationsProfNiveau.h"
#include "model/forecast/repartition/IndisponibilitesRepartition.h"
#include "model/forecast/repartition/RelationsProfsIncompatibles.h"
#include "model/forecast/repartition/RelationsServiceRepartCours.h"
#include "model/forecast/repartition/RelationsServicesRepartition.h"
#include "model/forecast/repartition/ServicesRepartition.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/reference/Disciplines.h"
#include "model/orders/TableGenre.h"
#include "netbase/NetBase.h"
#include "netbase/Transactions.h"

namespace brevanor {

std::int32_t PrioritePaquetRepartition(std::int32_t n, std::int32_t s, std::int64_t m) {
  return static_cast<std::int32_t>(static_cast<std::int64_t>(n) * 1000000 - static_cast<std::int64_t>(s) * 1000 - m / 10);
}

namespace {

std::int64_t crpBorne(std::int64_t minutes) { return std::clamp<std::int64_t>(minutes / 50, -99, 99); }
std::int64_t crpMinutes(double jours) { return std::llround(jours * 1440.0); }
constexpr double crpEpsilon = 1e-9;

struct TCrpService {
  TypeServiceRepartition S;
  std::vector<std::uint32_t> Porteurs;  // the records carrying classes and courses: itself or its children
  std::vector<std::uint32_t> Classes, Cours;  // of each porteur, merged
};

struct TCrpCandidat {
  std::uint32_t Prof = 0;
  bool Exclu = false;
  std::uint8_t Cause = 0;
  std::int32_t Score = 0;
  double Souhaite = 0, ChiffreNiveau = 0, Principale = 0, Discipline = 0;
};

struct TCrpPaquet {
  std::uint8_t ProfDeLaDiscipline = 0;
  bool Mixte = false;
  std::uint32_t Discipline = 0, Prof = 0;
  double Duree = 0;
  std::uint8_t Etat = EtatNonAttribue, Cause = 0;
  std::int32_t Priorite = INT_MIN + 1;
  std::vector<std::uint32_t> Services;
  std::map<std::uint32_t, double> Niveaux;           // level: hours
  std::map<std::uint32_t, std::uint32_t> Classes;    // class: subject given (0: several)
  std::set<std::uint32_t> Cours, Matieres;
  std::vector<TCrpCandidat> Candidats;               // in teacher order
  TCrpCandidat* Candidat(std::uint32_t p) {
    for (TCrpCandidat& c : Candidats)
      if (c.Prof == p) return &c;
    return nullptr;
  }
};

struct TCrpNiveauProf {
  std::uint32_t Relation = 0, Ordre = 0, Max = 0, Classes = 0;
  double Duree = 0;
};

struct TCrpProf {
  double Restante = 0, MaxHS = 0, Disponible = 0, Brut = 0;
  std::uint32_t Discipline = 0, Occurences = 0;
  std::map<std::uint32_t, TCrpNiveauProf> Niveaux;
  std::vector<std::uint32_t> Incompatibles;
  bool AutoIncompatible = false;
};

class TCrpCalcul {
 public:
  TCrpCalcul(TNetBase* base, ISuiviCalculRepartition& suivi, bool indisponibilites, const std::function<void()>& messages)
      : Base(base), Suivi(suivi), Indisponibilites(indisponibilites), Messages(messages) {}

  TBilanCalculRepartition Lancer();
  // One bundle per service, as the first pass builds it, without extension nor orders.
  void PaquetsDe(const std::vector<std::uint32_t>& services);
  std::vector<std::uint32_t> CandidatsCommuns();
  std::uint32_t CausesRefus(std::uint32_t prof);

 private:
  // Reading the base.
  void Charger();
  bool Enseigne(std::uint32_t prof, std::uint32_t classe, std::uint32_t matiere) const;
  std::int32_t Equilibre(const TCrpPaquet& p, std::uint32_t prof) const;
  // Orders.
  bool ChangerEtat(std::uint32_t service, bool rattache, std::uint8_t etat, std::uint8_t cause, std::uint32_t prof);
  bool Rattacher(std::uint32_t service, bool valeur);
  void OrdreNiveau(const TCrpNiveauProf& n);
  // Bundles.
  void ConstruirePaquets();
  // Once the bundles are built: the bundles of each candidate teacher and of each course.
  void Indexer();
  const std::vector<std::size_t>& DuCandidat(std::uint32_t prof) const {
    const auto it = PaquetsDuCandidat.find(prof);
    return it != PaquetsDuCandidat.end() ? it->second : Aucun;
  }
  const std::vector<std::size_t>& DuCours(std::uint32_t cours) const {
    const auto it = PaquetsDuCours.find(cours);
    return it != PaquetsDuCours.end() ? it->second : Aucun;
  }
  std::size_t NouveauPaquet(std::uint32_t service);
  void AjouterService(TCrpPaquet& p, std::uint32_t service);
  void TrouverCandidats(TCrpPaquet& p);
  std::uint8_t TesterCandidat(TCrpPaquet& p, std::uint32_t prof, TCrpCandidat& c);
  // Whether, with the unavailabilities weighed, a service of one of the bundle's courses
  // outside it is given or locked to a teacher who leaves prof no common time for that course
  // (the services of the bundle sauf left aside).
  bool SansTempsCommun(const TCrpPaquet& p, std::uint32_t prof, const TCrpPaquet* sauf = nullptr);
  bool Etendre(std::size_t paquet, bool premierePasse, std::vector<std::uint32_t>& attente);
  void CalculerPriorite(TCrpPaquet& p);
  void CalculerScore(TCrpPaquet& p, TCrpCandidat& c);
  // Giving.
  void Repartir();
  void Donner(std::size_t paquet, std::uint32_t prof, std::uint8_t cause);
  void Retester(std::uint32_t prof, std::size_t paquet, bool flag, const std::set<std::uint32_t>& niveauxNotes);
  void Optimiser();
  bool Placer(std::size_t paquet, double& budget, double h, double reference, std::set<std::uint32_t>& chaine,
              std::set<std::uint32_t>& eviter);
  bool Decharger(std::uint32_t prof, double borne, double& budget, double h, std::set<std::uint32_t>& chaine);
  // One attempt of the optimisation, with its own allowance of moves.
  bool Essai(const std::function<bool()>& essai);
  // Whether the search stops: the user interrupted, or the attempt used its allowance.
  bool Arreter() const { return Suivi.Interrompu() || MouvementsEssai >= MouvementsMax; }
  void SoulagerHeuresSupplementaires();
  void Totaux() { Suivi.AfficherTotaux(Total, Attribuee, Depassee); }

  TNetBase* Base;
  ISuiviCalculRepartition& Suivi;
  bool Indisponibilites;
  ITestIndisponibilitesRepartition* Indispo = nullptr;  // set when the unavailabilities are weighed
 public:
  bool ToutRecalculer = false;
  std::uint32_t MouvementsMax = MouvementsMaxEssaiRepartition;
  TCompteursCalculRepartition Compteurs;

 private:
  std::function<void()> Messages;
  bool EchecEcriture = false;
  std::uint32_t MouvementsEssai = 0;  // the moves of the current attempt of the optimisation

  std::map<std::uint32_t, TCrpService> Services;  // the top-level services
  std::map<std::uint32_t, std::uint32_t> PereDe;  // every carrying record: its top-level service
  std::map<std::uint32_t, std::vector<std::uint32_t>> ServicesDeClasse;  // class: carrying records
  std::map<std::uint32_t, std::vector<std::uint32_t>> ServicesDeCours;   // course: top-level services
  std::map<std::uint32_t, TCrpProf> Profs;
  std::vector<TCrpPaquet> Paquets;
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> ClasseNiveauProf;  // (class, relation): count
  std::map<std::uint32_t, std::vector<std::size_t>> PaquetsDuCandidat, PaquetsDuCours;  // ascending
  std::map<std::uint32_t, std::set<std::size_t>> PaquetsDonnes;                       // teacher: his bundles
  const std::vector<std::size_t> Aucun;
  double Total = 0, Attribuee = 0, Depassee = 0;
};

// ---- reading

void TCrpCalcul::Charger() {
  const std::uint32_t vide = TAccesProfesseurs::NumeroVide(Base), nonDesigne = TAccesProfesseurs::NumeroNonDesigne(Base);
  (void)TAccesProfesseurs::PourChaque(Base, 1, [&](std::uint32_t n) {
    if (n == vide || n == nonDesigne) return false;
    TypeProfesseur a;
    if (!TAccesProfesseurs::LireArticle(Base, n, a)) return false;
    TCrpProf& p = Profs[n];
    p.Brut = a.QuotiteService - a.AHE - a.Decharge;
    p.Disponible = std::max(0.0, p.Brut);
    p.Restante = p.Disponible;
    p.MaxHS = a.MaxHeuresServices;
    p.Discipline = a.Discipline;
    p.Occurences = a.NombreDOccurences;
    return false;
  });
  for (auto& [n, p] : Profs) {
    for (const std::uint32_t r : RelationsProfNiveauDeProfesseur(Base, n)) {
      TypeRelationProfNiveau rel;
      if (!LireRelationProfNiveau(Base, r, rel)) continue;
      p.Niveaux[rel.Niveau] = TCrpNiveauProf{r, rel.Ordre, rel.NombreMaxClasses, 0, 0};
    }
    p.Incompatibles = IncompatiblesDe(Base, n);
    p.AutoIncompatible = SontIncompatibles(Base, n, n);
  }
  std::vector<std::uint32_t> peres;
  (void)GetServicesRepartitionPeres(Base, peres);
  for (const std::uint32_t s : peres) {
    TCrpService& sv = Services[s];
    if (!LireServiceRepartition(Base, s, sv.S)) continue;
    // The children are those of the group relations (the count is the father's record's own).
    (void)PourChaqueServiceRepartitionFils(Base, s, [&](std::uint32_t f) {
        sv.Porteurs.push_back(f);
        return false;
      });
    if (sv.Porteurs.empty()) sv.Porteurs.push_back(s);
    for (const std::uint32_t porteur : sv.Porteurs) {
      PereDe[porteur] = s;
      (void)PourChaqueClasseDuServiceRepartition(Base, porteur, [&](std::uint32_t c) {
        ServicesDeClasse[c].push_back(porteur);
        return false;
      });
      for (const std::uint32_t l : GetRelationsCoursDuServiceRepartition(Base, porteur)) {
        TypeRelationServiceRepartCours rc;
        if (!LireRelationServiceRepartCours(Base, l, rc)) continue;
        sv.Cours.push_back(rc.Cours);
        auto& liste = ServicesDeCours[rc.Cours];
        if (std::find(liste.begin(), liste.end(), s) == liste.end()) liste.push_back(s);
      }
    }
  }
}

TypeServiceRepartition crpLu(TNetBase* base, std::uint32_t n) {
  TypeServiceRepartition s;
  (void)LireServiceRepartition(base, n, s);
  return s;
}

// Whether the teacher is given (or locked on) a service carrying the class; with matiere,
// only a service giving it another subject.
bool TCrpCalcul::Enseigne(std::uint32_t prof, std::uint32_t classe, std::uint32_t matiere) const {
  const auto it = ServicesDeClasse.find(classe);
  if (it == ServicesDeClasse.end()) return false;
  for (const std::uint32_t porteur : it->second) {
    const TCrpService& pere = Services.at(PereDe.at(porteur));
    if (pere.S.Professeur != prof || (pere.S.EtatService != EtatAttribue && pere.S.EtatService != EtatVerrouilleRepart))
      continue;
    if (matiere == 0) return true;
    if (crpLu(Base, porteur).Matiere != matiere) return true;
  }
  return false;
}

// ---- orders (a refusal leaves the service as it was; the run notes it)

bool TCrpCalcul::ChangerEtat(std::uint32_t service, bool rattache, std::uint8_t etat, std::uint8_t cause,
                          std::uint32_t prof) {
  const bool ok = ExecuterSurArticleGenre(GenreServiceRepartition, Base, "TOrdreModifierChangementEtatServiceRepartition",
                                          service, nullptr, 0, [&](TOrdreDBReseauModal* o) {
                                            o->SetBooleen(0, rattache);
                                            o->SetEntier(1, etat);
                                            o->SetEntier(2, cause);
                                            o->SetCardinal(3, prof);
                                          });
  if (!ok) {
    EchecEcriture = true;
    return false;
  }
  TCrpService& sv = Services[service];
  sv.S.EstRattache = rattache ? 1 : 0;
  sv.S.EtatService = etat;
  sv.S.CauseEchec = cause;
  sv.S.Professeur = prof;
  return true;
}
bool TCrpCalcul::Rattacher(std::uint32_t service, bool valeur) {
  const bool ok = ExecuterSurArticleGenre(GenreServiceRepartition, Base, "TOrdreModifierEstRattacheServiceRepartition",
                                          service, nullptr, 0, [&](TOrdreDBReseauModal* o) { o->SetBooleen(0, valeur); });
  if (!ok) {
    EchecEcriture = true;
    return false;
  }
  Services[service].S.EstRattache = valeur ? 1 : 0;
  return true;
}
void TCrpCalcul::OrdreNiveau(const TCrpNiveauProf& n) {
  (void)ExecuterSurArticleGenre(GenreRelationProfNiveau, Base, "TOrdreModifierDureeNiveauRelationProfNiveau", n.Relation,
                                nullptr, 0, [&](TOrdreDBReseauModal* o) {
                                  o->SetDuree(0, TypeDureeStockee::VersStockee(TDuree(n.Duree)));
                                });
  (void)ExecuterSurArticleGenre(GenreRelationProfNiveau, Base, "TOrdreModifierNombreClassesRelationProfNiveau", n.Relation,
                                nullptr, 0, [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, n.Classes); });
}

// ---- bundles

void TCrpCalcul::AjouterService(TCrpPaquet& p, std::uint32_t service) {
  const TCrpService& sv = Services.at(service);
  p.Services.push_back(service);
  for (const std::uint32_t porteur : sv.Porteurs) {
    const TypeServiceRepartition s = porteur == service ? sv.S : crpLu(Base, porteur);
    (void)PourChaqueClasseDuServiceRepartition(Base, porteur, [&](std::uint32_t c) {
      const auto [it, nouveau] = p.Classes.emplace(c, s.Matiere);
      if (!nouveau && it->second != s.Matiere) {
        it->second = 0;
        p.Mixte = true;
      }
      const std::uint32_t niveau = TAccesClasses::GetNiveau(Base, c);
      if (niveau != 0) p.Niveaux[niveau] += s.DureeService;
      return false;
    });
    p.Matieres.insert(s.Matiere);
  }
  p.Cours.insert(sv.Cours.begin(), sv.Cours.end());
}

std::size_t TCrpCalcul::NouveauPaquet(std::uint32_t service) {
  TCrpPaquet p;
  const TCrpService& sv = Services.at(service);
  p.ProfDeLaDiscipline = sv.S.ProfDeLaDiscipline;
  p.Discipline = sv.S.Discipline;
  p.Duree = sv.S.DureeService;
  AjouterService(p, service);
  Paquets.push_back(std::move(p));
  TrouverCandidats(Paquets.back());
  return Paquets.size() - 1;
}

// The candidate test of a teacher against the bundle (its first failure; 0 when he passes).
std::uint8_t TCrpCalcul::TesterCandidat(TCrpPaquet& p, std::uint32_t prof, TCrpCandidat& c) {
  ++Compteurs.TestsCandidats;
  const auto ip = Profs.find(prof);
  if (ip == Profs.end()) return CausePasDeProfPourMatiere;
  TCrpProf& t = ip->second;
  for (const std::uint32_t m : p.Matieres)
    if (RelationProfMatiere(Base, prof, m) == 0) return CausePasDeProfPourMatiere;
  c = TCrpCandidat{};
  c.Prof = prof;
  for (const auto& [niveau, heures] : p.Niveaux) {
    const auto in = t.Niveaux.find(niveau);
    if (in == t.Niveaux.end()) return CausePasDeProfPourNiveau;
    c.ChiffreNiveau += heures * in->second.Ordre;
  }
  if (p.ProfDeLaDiscipline != 0 && p.Discipline != 0 && p.Discipline != TDiscipline::NumeroVide(Base) &&
      t.Discipline != p.Discipline)
    return CausePasDeProfPourDiscipline;
  if (t.AutoIncompatible) {
    if (p.Mixte) return CauseProfAutoIncompatible;
    for (const auto& [classe, matiere] : p.Classes)
      if (Enseigne(prof, classe, matiere == 0 ? UINT32_MAX : matiere)) return CauseProfAutoIncompatible;
  }
  for (const std::uint32_t autre : t.Incompatibles)
    for (const auto& [classe, matiere] : p.Classes)
      if (Enseigne(autre, classe, 0)) return CauseProfsIncompatibles;
  for (const std::uint32_t cours : p.Cours)
    for (const std::uint32_t s : ServicesDeCours[cours]) {
      const TCrpService& sv = Services.at(s);
      if (std::find(p.Services.begin(), p.Services.end(), s) == p.Services.end() && sv.S.Professeur == prof &&
          (sv.S.EtatService == EtatAttribue || sv.S.EtatService == EtatVerrouilleRepart))
        return CauseMemeProfPourCoursComplexe;
    }
  if (SansTempsCommun(p, prof)) return CauseIncompatibiliteIndispProfs;
  for (const std::uint32_t s : p.Services) {
    const TCrpService& sv = Services.at(s);
    if (sv.S.ProfInitial == prof) c.Souhaite += sv.S.DureeService;
    for (const std::uint32_t porteur : sv.Porteurs) {
      const TypeServiceRepartition ps = porteur == s ? sv.S : crpLu(Base, porteur);
      TypeRelationProfMatiere rm;
      if (LireRelationProfMatiere(Base, RelationProfMatiere(Base, prof, ps.Matiere), rm) && rm.MatierePrincipale != 0)
        c.Principale += ps.DureeService;
    }
  }
  const TCrpService& premier = Services.at(p.Services.front());
  if (premier.S.Discipline != 0 && premier.S.Discipline != TDiscipline::NumeroVide(Base) &&
      premier.S.Discipline == t.Discipline)
    c.Discipline = premier.S.DureeService;
  return 0;
}

bool TCrpCalcul::SansTempsCommun(const TCrpPaquet& p, std::uint32_t prof, const TCrpPaquet* sauf) {
  if (Indispo == nullptr) return false;
  const auto dans = [](const TCrpPaquet& b, std::uint32_t s) {
    return std::find(b.Services.begin(), b.Services.end(), s) != b.Services.end();
  };
  for (const std::uint32_t cours : p.Cours) {
    const auto it = ServicesDeCours.find(cours);
    if (it == ServicesDeCours.end()) continue;
    for (const std::uint32_t s : it->second) {
      const TCrpService& sv = Services.at(s);
      if (dans(p, s) || (sauf != nullptr && dans(*sauf, s))) continue;
      if (sv.S.EtatService != EtatAttribue && sv.S.EtatService != EtatVerrouilleRepart) continue;
      const std::uint32_t autre = sv.S.Professeur;
      if (autre != 0 && autre != prof && !Indispo->TempsCommun(cours, prof, autre)) return true;
    }
  }
  return false;
}

void TCrpCalcul::TrouverCandidats(TCrpPaquet& p) {
  const TCrpService& premier = Services.at(p.Services.front());
  const TypeServiceRepartition s = crpLu(Base, premier.Porteurs.front());
  std::uint8_t pire = 0;
  bool matiere = false;
  std::vector<std::uint32_t> profs;
  for (const std::uint32_t r : RelationsProfMatiereDeMatiere(Base, s.Matiere)) {
    TypeRelationProfMatiere rm;
    if (LireRelationProfMatiere(Base, r, rm)) profs.push_back(rm.Professeur);
  }
  std::sort(profs.begin(), profs.end());
  for (const std::uint32_t prof : profs) {
    TCrpCandidat c;
    const std::uint8_t cause = TesterCandidat(p, prof, c);
    if (cause != CausePasDeProfPourMatiere) matiere = true;
    if (cause == 0)
      p.Candidats.push_back(c);
    else
      pire = std::max(pire, cause);
  }
  if (p.Candidats.empty()) p.Cause = matiere ? pire : CausePasDeProfPourMatiere;
}

bool TCrpCalcul::Etendre(std::size_t indice, bool premierePasse, std::vector<std::uint32_t>& attente) {
  for (std::size_t i = 0; i < Paquets[indice].Services.size(); ++i) {
    const TCrpService& sv = Services.at(Paquets[indice].Services[i]);
    for (const std::uint32_t porteur : sv.Porteurs) {
      const std::uint32_t matiere = crpLu(Base, porteur).Matiere;
      std::vector<std::uint32_t> classes;
      (void)PourChaqueClasseDuServiceRepartition(Base, porteur, [&](std::uint32_t c) {
        classes.push_back(c);
        return false;
      });
      for (const std::uint32_t classe : classes)
        for (const std::uint32_t autre : ServicesDeClasse[classe]) {
          if (crpLu(Base, autre).Matiere != matiere) continue;
          const std::uint32_t t = PereDe.at(autre);
          TCrpPaquet& p = Paquets[indice];
          const TCrpService& st = Services.at(t);
          if (st.S.EtatService != EtatNonAttribue || st.S.EstRattache != 0) continue;
          if (std::find(p.Services.begin(), p.Services.end(), t) != p.Services.end()) continue;
          if (st.S.ProfDeLaDiscipline != p.ProfDeLaDiscipline) continue;
          if (std::any_of(st.Cours.begin(), st.Cours.end(), [&](std::uint32_t c) { return p.Cours.count(c) != 0; }))
            continue;
          // The bundle as it would be with t: its candidates tested again.
          TCrpPaquet essai = p;
          AjouterService(essai, t);
          essai.Duree += st.S.DureeService;
          std::vector<TCrpCandidat> gardes;
          for (const TCrpCandidat& c : p.Candidats) {
            TCrpCandidat n;
            if (TesterCandidat(essai, c.Prof, n) == 0) gardes.push_back(n);
          }
          if (gardes.empty()) {
            if (premierePasse && std::find(attente.begin(), attente.end(), t) == attente.end()) attente.push_back(t);
            continue;
          }
          essai.Candidats = std::move(gardes);
          p = std::move(essai);
          if (!premierePasse) attente.erase(std::remove(attente.begin(), attente.end(), t), attente.end());
          return true;
        }
    }
  }
  return false;
}

void TCrpCalcul::ConstruirePaquets() {
  while (!Suivi.Interrompu()) {
    std::uint32_t depart = 0;
    for (const auto& [n, sv] : Services)
      if (sv.S.EtatService == EtatNonAttribue && sv.S.EstRattache == 0) {
        depart = n;
        break;
      }
    if (depart == 0) return;
    std::vector<std::uint32_t> attente;
    std::vector<std::size_t> construits;
    std::uint32_t courant = depart;
    bool premiere = true;
    for (;;) {
      const std::size_t p = NouveauPaquet(courant);
      if (!Paquets[p].Candidats.empty())
        while (Etendre(p, premiere, attente)) {
        }
      construits.push_back(p);
      attente.erase(std::remove(attente.begin(), attente.end(), courant), attente.end());
      // A service a later bundle holds is no start any more.
      attente.erase(std::remove_if(attente.begin(), attente.end(),
                                   [&](std::uint32_t s) {
                                     for (const std::size_t b : construits)
                                       if (std::find(Paquets[b].Services.begin(), Paquets[b].Services.end(), s) !=
                                           Paquets[b].Services.end())
                                         return true;
                                     return false;
                                   }),
                    attente.end());
      if (attente.empty()) break;
      courant = attente.front();
      premiere = false;
    }
    std::size_t garde = construits.front();
    for (const std::size_t b : construits)
      if (Paquets[b].Services.size() > Paquets[garde].Services.size()) garde = b;
    TCrpPaquet retenu = std::move(Paquets[garde]);
    Paquets.resize(construits.front());
    Paquets.push_back(std::move(retenu));
    bool ecrit = false;
    for (const std::uint32_t s : Paquets.back().Services) ecrit = Rattacher(s, true) || ecrit;
    if (!ecrit) {
      // Nothing written: the service is left out of the run rather than met again.
      for (const std::uint32_t s : Paquets.back().Services) Services[s].S.EstRattache = 1;
    }
  }
}

void TCrpCalcul::Indexer() {
  PaquetsDuCandidat.clear();
  PaquetsDuCours.clear();
  PaquetsDonnes.clear();
  for (std::size_t i = 0; i < Paquets.size(); ++i) {
    for (const TCrpCandidat& c : Paquets[i].Candidats) PaquetsDuCandidat[c.Prof].push_back(i);
    for (const std::uint32_t cours : Paquets[i].Cours) PaquetsDuCours[cours].push_back(i);
  }
}

void TCrpCalcul::CalculerPriorite(TCrpPaquet& p) {
  ++Compteurs.Priorites;
  std::int32_t n = 0, s = 0;
  for (const TCrpCandidat& c : p.Candidats) {
    if (c.Exclu) continue;
    ++n;
    const TCrpProf& t = Profs.at(c.Prof);
    for (const auto& [niveau, heures] : p.Niveaux) {
      const auto it = t.Niveaux.find(niveau);
      if (it != t.Niveaux.end()) s += static_cast<std::int32_t>(it->second.Ordre);
    }
  }
  p.Priorite = PrioritePaquetRepartition(n, s, crpMinutes(p.Duree));
}

// For each level of the bundle, the teacher's other relations of the same order, to a level
// outside the bundle, not more loaded than his relation to that level.
std::int32_t TCrpCalcul::Equilibre(const TCrpPaquet& p, std::uint32_t prof) const {
  const TCrpProf& t = Profs.at(prof);
  std::int32_t n = 0;
  for (const auto& [niveau, heures] : p.Niveaux) {
    const auto it = t.Niveaux.find(niveau);
    if (it == t.Niveaux.end()) continue;
    for (const auto& [autre, rel] : t.Niveaux)
      if (rel.Ordre == it->second.Ordre && p.Niveaux.count(autre) == 0 && rel.Duree <= it->second.Duree + crpEpsilon)
        ++n;
  }
  return n;
}

void TCrpCalcul::CalculerScore(TCrpPaquet& p, TCrpCandidat& c) {
  c.Score = ScoreCandidatRepartition(crpMinutes(c.Souhaite), crpMinutes(c.Discipline), crpMinutes(c.ChiffreNiveau),
                                     crpMinutes(c.Principale), Equilibre(p, c.Prof));
}

// ---- giving

void TCrpCalcul::Donner(std::size_t indice, std::uint32_t q, std::uint8_t cause) {
  TCrpPaquet& l = Paquets[indice];
  if (l.Prof == q) return;
  const double d = l.Duree;
  if (const std::uint32_t p = l.Prof; p != 0) {
    TCrpProf& t = Profs.at(p);
    t.Restante += d;
    std::set<std::uint32_t> notes;
    for (const auto& [niveau, heures] : l.Niveaux) {
      TCrpNiveauProf& rel = t.Niveaux.at(niveau);
      rel.Duree -= heures;
      for (const auto& [classe, matiere] : l.Classes) {
        if (TAccesClasses::GetNiveau(Base, classe) != niveau) continue;
        const auto it = ClasseNiveauProf.find({classe, rel.Relation});
        if (it == ClasseNiveauProf.end() || --it->second > 0) continue;
        ClasseNiveauProf.erase(it);
        if (rel.Max != 0 && rel.Classes == rel.Max) notes.insert(niveau);
        --rel.Classes;
      }
      OrdreNiveau(rel);
    }
    Attribuee -= d;
    if (t.Restante < d) Depassee -= t.Restante <= 0 ? d : d - t.Restante;
    l.Prof = 0;
    PaquetsDonnes[p].erase(indice);
    Retester(p, indice, false, notes);
  }
  if (q != 0) {
    TCrpProf& t = Profs.at(q);
    t.Restante -= d;
    std::set<std::uint32_t> notes;
    for (const auto& [niveau, heures] : l.Niveaux) {
      TCrpNiveauProf& rel = t.Niveaux.at(niveau);
      rel.Duree += heures;
      for (const auto& [classe, matiere] : l.Classes) {
        if (TAccesClasses::GetNiveau(Base, classe) != niveau) continue;
        if (++ClasseNiveauProf[{classe, rel.Relation}] == 1) {
          ++rel.Classes;
          if (rel.Max != 0 && rel.Classes == rel.Max) notes.insert(niveau);
        }
      }
      OrdreNiveau(rel);
    }
    Attribuee += d;
    if (t.Restante < 0) Depassee += std::min(d, -t.Restante);
    l.Prof = q;
    PaquetsDonnes[q].insert(indice);
    Retester(q, indice, true, notes);
  }
  if (q == 0 && cause != 0) l.Cause = cause;
  l.Etat = q != 0 ? EtatAttribue : (cause != 0 ? EtatEnEchecRepart : EtatNonAttribue);
  for (const std::uint32_t s : l.Services) (void)ChangerEtat(s, Services[s].S.EstRattache != 0, l.Etat, l.Cause, q);
}

void TCrpCalcul::Retester(std::uint32_t prof, std::size_t indice, bool flag, const std::set<std::uint32_t>& notes) {
  const TCrpPaquet& l = Paquets[indice];
  const TCrpProf& t = Profs.at(prof);
  // A teacher compatible with himself, no level noted: only a bundle sharing a course with l
  // can change, so only those are walked.
  std::vector<std::size_t> partagent;
  const std::vector<std::size_t>* revus = &DuCandidat(prof);
  if (!t.AutoIncompatible && notes.empty()) {
    for (const std::uint32_t co : l.Cours) partagent.insert(partagent.end(), DuCours(co).begin(), DuCours(co).end());
    std::sort(partagent.begin(), partagent.end());
    partagent.erase(std::unique(partagent.begin(), partagent.end()), partagent.end());
    revus = &partagent;
  }
  for (const std::size_t m : *revus) {
    if (m == indice) continue;
    TCrpPaquet& pm = Paquets[m];
    TCrpCandidat* c = pm.Candidat(prof);
    if (c == nullptr || c->Exclu == flag) continue;
    ++Compteurs.Retests;
    std::uint8_t cause = 0;
    if (t.AutoIncompatible) {
      for (const auto& [classe, matiere] : pm.Classes) {
        const auto il = l.Classes.find(classe);
        if (matiere == 0 || (il != l.Classes.end() && il->second != matiere)) cause = CauseProfAutoIncompatible;
      }
    }
    if (cause == 0 &&
        std::any_of(pm.Cours.begin(), pm.Cours.end(), [&](std::uint32_t co) { return l.Cours.count(co) != 0; }))
      cause = CauseMemeProfPourCoursComplexe;
    if (cause == 0) {
      bool note = false, atteint = false;
      for (const auto& [niveau, heures] : pm.Niveaux) {
        if (notes.count(niveau) != 0) note = true;
        const auto it = t.Niveaux.find(niveau);
        if (it != t.Niveaux.end() && it->second.Max != 0 && it->second.Classes >= it->second.Max) atteint = true;
      }
      if (note && (flag || !atteint)) cause = CauseMaxClasseAtteintPourNiveau;
    }
    if (cause != 0) {
      c->Exclu = flag;
      c->Cause = cause;
    }
  }
  for (const std::uint32_t autre : t.Incompatibles)
    for (const std::size_t m : DuCandidat(autre)) {
      TCrpPaquet& pm = Paquets[m];
      if (&pm == &l) continue;
      TCrpCandidat* c = pm.Candidat(autre);
      if (c == nullptr || c->Exclu == flag) continue;
      if (std::any_of(pm.Classes.begin(), pm.Classes.end(), [&](const auto& e) { return l.Classes.count(e.first) != 0; })) {
        c->Exclu = flag;
        c->Cause = CauseProfsIncompatibles;
      }
    }
  if (Indispo == nullptr) return;
  // The other teachers of the bundles sharing a course with l: given, those left no common time
  // with him are excluded; taken back, those he excluded so come back unless another teacher of
  // their courses still leaves them none.
  for (const std::uint32_t cours : l.Cours)
    for (const std::size_t m : DuCours(cours)) {
      TCrpPaquet& pm = Paquets[m];
      if (&pm == &l) continue;
      for (TCrpCandidat& c : pm.Candidats) {
        if (c.Prof == prof) continue;
        if (flag ? c.Exclu : !(c.Exclu && c.Cause == CauseIncompatibiliteIndispProfs)) continue;
        if (Indispo->TempsCommun(cours, c.Prof, prof)) continue;
        if (!flag && SansTempsCommun(pm, c.Prof, &l)) continue;
        c.Exclu = flag;
        c.Cause = CauseIncompatibiliteIndispProfs;
      }
    }
}

void TCrpCalcul::Repartir() {
  Suivi.DefinirNombreEtapes(static_cast<std::int32_t>(Paquets.size()));
  // The bundles still to give in their order: priority, longest first, then record order.
  using TCle = std::tuple<std::int32_t, std::int64_t, std::size_t>;
  const auto cle = [&](std::size_t i) { return TCle{Paquets[i].Priorite, -crpMinutes(Paquets[i].Duree), i}; };
  std::set<TCle> file;
  for (std::size_t i = 0; i < Paquets.size(); ++i)
    if (Paquets[i].Etat == EtatNonAttribue) file.insert(cle(i));
  while (!file.empty() && !Suivi.Interrompu()) {
    const std::size_t choisi = std::get<2>(*file.begin());
    file.erase(file.begin());
    Suivi.AvancerProgression();
    TCrpPaquet& p = Paquets[choisi];
    TCrpCandidat* meilleur = nullptr;
    std::uint8_t pire = 0;
    for (TCrpCandidat& c : p.Candidats) {
      if (c.Exclu) {
        pire = std::max(pire, c.Cause);
        continue;
      }
      CalculerScore(p, c);
      if (meilleur == nullptr || c.Score > meilleur->Score) meilleur = &c;
    }
    if (meilleur == nullptr) {
      if (!p.Candidats.empty()) p.Cause = pire;
      p.Etat = EtatEnEchecRepart;
      for (const std::uint32_t s : p.Services)
        (void)ChangerEtat(s, Services[s].S.EstRattache != 0, EtatEnEchecRepart, p.Cause, 0);
      continue;
    }
    const std::uint32_t prof = meilleur->Prof;
    Donner(choisi, prof, 0);
    Totaux();
    std::set<std::uint32_t> touches{prof};
    for (const std::uint32_t a : Profs.at(prof).Incompatibles) touches.insert(a);
    // The bundles whose candidates may have changed: those of the teachers touched, and with the
    // unavailabilities those sharing a course with the bundle given (every one in the plain form).
    std::set<std::size_t> aRevoir;
    if (ToutRecalculer)
      for (std::size_t i = 0; i < Paquets.size(); ++i) aRevoir.insert(i);
    for (const std::uint32_t t : touches) aRevoir.insert(DuCandidat(t).begin(), DuCandidat(t).end());
    if (Indispo != nullptr)
      for (const std::uint32_t co : Paquets[choisi].Cours) aRevoir.insert(DuCours(co).begin(), DuCours(co).end());
    for (const std::size_t i : aRevoir) {
      TCrpPaquet& autre = Paquets[i];
      if (autre.Etat != EtatNonAttribue || file.count(cle(i)) == 0) continue;
      file.erase(cle(i));
      CalculerPriorite(autre);
      file.insert(cle(i));
    }
  }
}

// ---- the candidates of given services

void TCrpCalcul::PaquetsDe(const std::vector<std::uint32_t>& services) {
  Charger();
  for (const auto& [s, sv] : Services)
    if (sv.S.EtatService == EtatVerrouilleRepart)
      if (const auto it = Profs.find(sv.S.Professeur); it != Profs.end()) it->second.Restante -= sv.S.DureeService;
  for (const std::uint32_t s : services)
    if (Services.count(s) != 0) (void)NouveauPaquet(s);
}

std::vector<std::uint32_t> TCrpCalcul::CandidatsCommuns() {
  std::vector<std::uint32_t> communs;
  for (std::size_t i = 0; i < Paquets.size(); ++i) {
    std::vector<std::uint32_t> profs;
    for (const TCrpCandidat& c : Paquets[i].Candidats)
      if (!c.Exclu) profs.push_back(c.Prof);
    std::sort(profs.begin(), profs.end());
    if (i == 0) {
      communs = profs;
    } else {
      std::vector<std::uint32_t> inter;
      std::set_intersection(communs.begin(), communs.end(), profs.begin(), profs.end(), std::back_inserter(inter));
      communs = std::move(inter);
    }
    if (communs.empty()) break;
  }
  return communs;
}

std::uint32_t TCrpCalcul::CausesRefus(std::uint32_t prof) {
  std::uint32_t causes = 0;
  for (TCrpPaquet& p : Paquets) {
    if (const TCrpCandidat* c = p.Candidat(prof); c != nullptr) {
      if (c->Exclu) causes |= 1u << c->Cause;
      continue;
    }
    TCrpCandidat essai;
    if (const std::uint8_t cause = TesterCandidat(p, prof, essai); cause != 0) causes |= 1u << cause;
  }
  return causes;
}

// ---- phase 3

struct TCrpEntree {
  std::int64_t Priorite;
  std::size_t Ordre;
  bool operator<(const TCrpEntree& o) const { return Priorite != o.Priorite ? Priorite < o.Priorite : Ordre > o.Ordre; }
};

bool TCrpCalcul::Placer(std::size_t indice, double& budget, double h, double reference, std::set<std::uint32_t>& chaine,
                     std::set<std::uint32_t>& eviter) {
  const double d = Paquets[indice].Duree;
  std::priority_queue<TCrpEntree> tas;
  for (std::size_t i = 0; i < Paquets[indice].Candidats.size(); ++i) {
    TCrpCandidat& c = Paquets[indice].Candidats[i];
    const TCrpProf& t = Profs.at(c.Prof);
    if (h != 0 && t.Restante + t.MaxHS < d - crpEpsilon) continue;
    if (reference != 0 && !(t.Restante + h * t.MaxHS > reference + crpEpsilon)) continue;
    if (chaine.count(c.Prof) != 0 || eviter.count(c.Prof) != 0 || c.Prof == Paquets[indice].Prof) continue;
    if (c.Exclu && c.Cause != CauseProfsIncompatibles && c.Cause != CauseIncompatibiliteIndispProfs) continue;
    CalculerScore(Paquets[indice], c);
    std::int64_t priorite = c.Score;
    if (c.Exclu) priorite -= 100000000;
    else if (t.Restante + h * t.MaxHS - d > reference + crpEpsilon) priorite += 100000000;
    tas.push({priorite, i});
  }
  // The budget as the caller gave it, given back on failure: the relief of the bundle's
  // teacher counts only while the bundle leaves him.
  const double budgetEntree = budget;
  if (const std::uint32_t p = Paquets[indice].Prof; p != 0) {
    const TCrpProf& t = Profs.at(p);
    if (t.Restante + h * t.MaxHS < 0) budget += std::min(d, -(t.Restante + h * t.MaxHS));
  }
  const double budgetInitial = budget;
  while (!tas.empty() && !Arreter()) {
    const TCrpCandidat c = Paquets[indice].Candidats[tas.top().Ordre];
    tas.pop();
    const std::uint32_t q = c.Prof;
    // The bundles that exclude q: given to a teacher incompatible with him on a class of the
    // bundle (5), or on a course of the bundle to a teacher leaving him no common time (7).
    std::vector<std::size_t> genants;
    if (c.Exclu && c.Cause == CauseProfsIncompatibles)
      for (std::size_t m = 0; m < Paquets.size(); ++m) {
        const TCrpPaquet& pm = Paquets[m];
        if (m == indice || pm.Etat != EtatAttribue) continue;
        const auto& inc = Profs.at(q).Incompatibles;
        if (std::find(inc.begin(), inc.end(), pm.Prof) != inc.end() &&
            std::any_of(pm.Classes.begin(), pm.Classes.end(),
                        [&](const auto& e) { return Paquets[indice].Classes.count(e.first) != 0; }))
          genants.push_back(m);
      }
    if (c.Exclu && c.Cause == CauseIncompatibiliteIndispProfs && Indispo != nullptr) {
      for (std::size_t m = 0; m < Paquets.size(); ++m) {
        const TCrpPaquet& pm = Paquets[m];
        if (m == indice || pm.Etat != EtatAttribue || pm.Prof == q) continue;
        if (std::any_of(pm.Cours.begin(), pm.Cours.end(), [&](std::uint32_t co) {
              return Paquets[indice].Cours.count(co) != 0 && !Indispo->TempsCommun(co, q, pm.Prof);
            }))
          genants.push_back(m);
      }
      // A locked service, which no move takes away, keeps him out.
      TCrpPaquet sansGenants;
      sansGenants.Cours = Paquets[indice].Cours;
      sansGenants.Services = Paquets[indice].Services;
      for (const std::size_t m : genants)
        sansGenants.Services.insert(sansGenants.Services.end(), Paquets[m].Services.begin(), Paquets[m].Services.end());
      if (SansTempsCommun(sansGenants, q)) continue;
    }
    std::vector<std::pair<std::size_t, std::uint32_t>> annuler;
    annuler.emplace_back(indice, Paquets[indice].Prof);
    Donner(indice, q, 0);
    ++Compteurs.MouvementsEssayes;
    ++MouvementsEssai;
    chaine.insert(q);
    Compteurs.ChaineMax = std::max<std::uint32_t>(Compteurs.ChaineMax, static_cast<std::uint32_t>(chaine.size()));
    const TCrpProf& tq = Profs.at(q);
    budget -= tq.Restante + h * tq.MaxHS >= 0 ? 0.0 : std::min(d, -(tq.Restante + h * tq.MaxHS));
    bool ok = true;
    for (const std::size_t m : genants) {
      if (Paquets[m].Etat != EtatAttribue) continue;
      const std::uint32_t ancien = Paquets[m].Prof;
      annuler.emplace_back(m, ancien);
      Donner(m, 0, 0);
      chaine.insert(ancien);
      double b = Paquets[m].Duree;
      std::set<std::uint32_t> eviterM;
      ok = Placer(m, b, h, 0, chaine, eviterM);
      chaine.erase(ancien);
      if (!ok) break;
    }
    if (ok && budget <= crpEpsilon) ok = Decharger(q, d, budget, h, chaine);
    chaine.erase(q);
    if (ok) {
      if (h == 0) Totaux();
      return true;
    }
    for (auto it = annuler.rbegin(); it != annuler.rend(); ++it) Donner(it->first, it->second, 0);
    Compteurs.MouvementsAnnules += annuler.size();
    budget = budgetInitial;
    if (Profs.at(q).Incompatibles.empty()) eviter.insert(q);
  }
  budget = budgetEntree;
  return false;
}

bool TCrpCalcul::Decharger(std::uint32_t prof, double borne, double& budget, double h, std::set<std::uint32_t>& chaine) {
  if (Messages) Messages();
  if (Arreter()) return false;
  const TCrpProf& t = Profs.at(prof);
  const double reference = t.Restante + h * t.MaxHS;
  const std::int64_t v = crpMinutes(-reference);
  std::priority_queue<TCrpEntree> tas;
  for (const std::size_t i : PaquetsDonnes[prof]) {
    TCrpPaquet& p = Paquets[i];
    if (p.Etat != EtatAttribue || p.Prof != prof || (borne > 0 && p.Duree >= borne - crpEpsilon)) continue;
    const std::int64_t dm = crpMinutes(p.Duree);
    const std::int32_t n = Equilibre(p, prof);
    tas.push({(dm > v ? v - dm : 2 * v - dm) + std::min(n, 9), i});
  }
  std::set<std::uint32_t> eviter;
  double precedente = -1;
  chaine.insert(prof);
  bool ok = false;
  while (!tas.empty() && !ok && !Arreter()) {
    const std::size_t i = tas.top().Ordre;
    tas.pop();
    if (std::abs(Paquets[i].Duree - precedente) > crpEpsilon) eviter.clear();
    precedente = Paquets[i].Duree;
    if (!Profs.at(prof).Incompatibles.empty()) eviter.clear();
    ok = Placer(i, budget, h, reference, chaine, eviter);
  }
  chaine.erase(prof);
  return ok;
}

bool TCrpCalcul::Essai(const std::function<bool()>& essai) {
  MouvementsEssai = 0;
  const bool ok = essai();
  Compteurs.MouvementsMaxEssai = std::max(Compteurs.MouvementsMaxEssai, MouvementsEssai);
  if (!ok && MouvementsEssai >= MouvementsMax) ++Compteurs.EssaisArretes;
  MouvementsEssai = 0;
  return ok;
}

void TCrpCalcul::Optimiser() {
  std::vector<std::size_t> echecs;
  for (std::size_t i = 0; i < Paquets.size(); ++i)
    if (Paquets[i].Etat == EtatEnEchecRepart) echecs.push_back(i);
  std::stable_sort(echecs.begin(), echecs.end(), [&](std::size_t a, std::size_t b) {
    return Paquets[a].Priorite != Paquets[b].Priorite ? Paquets[a].Priorite < Paquets[b].Priorite
                                                      : Paquets[a].Duree > Paquets[b].Duree;
  });
  Suivi.DefinirNombreEtapes(static_cast<std::int32_t>(echecs.size()));
  for (const std::size_t i : echecs) {
    if (Suivi.Interrompu()) return;
    Suivi.AvancerProgression();
    double budget = Paquets[i].Duree;
    std::set<std::uint32_t> chaine, eviter;
    (void)Essai([&] { return Placer(i, budget, 0, 0, chaine, eviter); });
  }
  // The overloaded teachers, the most overloaded first, each tried once.
  std::set<std::uint32_t> abandonnes;
  while (!Suivi.Interrompu()) {
    std::uint32_t pire = 0;
    for (const auto& [n, t] : Profs)
      if (t.Restante < -crpEpsilon && abandonnes.count(n) == 0 && (pire == 0 || t.Restante < Profs.at(pire).Restante))
        pire = n;
    if (pire == 0) return;
    double budget = 0;
    std::set<std::uint32_t> chaine;
    if (!Essai([&] { return Decharger(pire, 0, budget, 0, chaine); })) abandonnes.insert(pire);
  }
}

// The bundles (minutes, longest first, from debut) that fill the capacity best: the bundle
// considered is kept with the best fill of what it leaves, unless the bundles strictly
// shorter than it fill the whole capacity better. The indexes kept and the capacity left.
struct TCrpRemplissage {
  std::vector<std::size_t> Gardes;
  std::int64_t Libre = 0;
};
TCrpRemplissage crpRemplir(const std::vector<std::int64_t>& d, std::size_t debut, std::int64_t capacite,
                           std::map<std::pair<std::size_t, std::int64_t>, TCrpRemplissage>& memo) {
  std::size_t i = debut;
  while (i < d.size() && d[i] > capacite) ++i;
  if (i == d.size()) return {{}, capacite};
  if (const auto it = memo.find({i, capacite}); it != memo.end()) return it->second;
  TCrpRemplissage avec = crpRemplir(d, i + 1, capacite - d[i], memo);
  avec.Gardes.insert(avec.Gardes.begin(), i);
  TCrpRemplissage choix = avec;
  bool suivantTient = false;
  for (std::size_t k = i + 1; k < d.size() && !suivantTient; ++k) suivantTient = d[k] <= capacite - d[i];
  if (avec.Libre > 0 && suivantTient) {
    std::size_t j = i + 1;
    while (j < d.size() && d[j] >= d[i]) ++j;
    const TCrpRemplissage sans = crpRemplir(d, j, capacite, memo);
    if (!(avec.Libre < sans.Libre)) choix = sans;
  }
  memo[{i, capacite}] = choix;
  return choix;
}

// The teachers beyond their allowed overtime keep the bundles that fill their capacity best;
// the others are taken back (failed for the overtime, or ungiven once the user stopped) and
// placed again with the overtime allowed.
void TCrpCalcul::SoulagerHeuresSupplementaires() {
  for (auto& [n, t] : Profs) {
    if (Suivi.Interrompu()) return;
    if (t.Occurences != 1 || !(t.Restante + t.MaxHS < -crpEpsilon)) continue;
    double verrouillees = 0;
    for (const auto& [s, sv] : Services)
      if (sv.S.EtatService == EtatVerrouilleRepart && sv.S.Professeur == n) verrouillees += sv.S.DureeService;
    const std::int64_t capacite = std::max<std::int64_t>(0, crpMinutes(t.Brut + t.MaxHS - verrouillees));
    std::vector<std::size_t> donnes;
    for (std::size_t i = 0; i < Paquets.size(); ++i)
      if (Paquets[i].Etat == EtatAttribue && Paquets[i].Prof == n) donnes.push_back(i);
    std::stable_sort(donnes.begin(), donnes.end(),
                     [&](std::size_t a, std::size_t b) { return Paquets[a].Duree > Paquets[b].Duree + crpEpsilon; });
    std::vector<std::int64_t> minutes;
    for (const std::size_t i : donnes) minutes.push_back(crpMinutes(Paquets[i].Duree));
    std::map<std::pair<std::size_t, std::int64_t>, TCrpRemplissage> memo;
    const TCrpRemplissage garde = crpRemplir(minutes, 0, capacite, memo);
    for (std::size_t k = 0; k < donnes.size(); ++k) {
      if (std::find(garde.Gardes.begin(), garde.Gardes.end(), k) != garde.Gardes.end()) continue;
      const std::size_t i = donnes[k];
      Donner(i, 0, Suivi.Interrompu() ? 0 : CauseHSMaxProfAtteint);
      if (Suivi.Interrompu()) continue;
      double budget = Paquets[i].Duree;
      std::set<std::uint32_t> chaine, eviter;
      (void)Essai([&] { return Placer(i, budget, 1, 0, chaine, eviter); });
    }
  }
}

TBilanCalculRepartition TCrpCalcul::Lancer() {
  TBilanCalculRepartition bilan;
  if (Indisponibilites && Base->Contexte() != nullptr)
    Indispo = TestIndisponibilitesRepartition(*Base->Contexte(), Base->GetNumero());
  if (Indispo != nullptr) Indispo->Commencer();
  Charger();
  Total = 0;
  Attribuee = 0;
  for (const auto& [n, sv] : Services) {
    Total += sv.S.DureeService;
    if (sv.S.EtatService == EtatVerrouilleRepart) Attribuee += sv.S.DureeService;
  }
  Totaux();
  const bool fait = EssayerDansTransaction(Base, [&] {
    Suivi.DefinirEtape(1);
    Suivi.DefinirNombreEtapes(0);
    std::vector<std::uint32_t> ordre;
    (void)PourChaqueServiceRepartitionPere(Base, [&](std::uint32_t s) {
      ordre.push_back(s);
      return false;
    });
    for (const std::uint32_t s : ordre) {
      TCrpService& sv = Services[s];
      if (sv.S.EtatService == EtatAttribue || sv.S.EtatService == EtatEnEchecRepart)
        (void)ChangerEtat(s, false, EtatNonAttribue, sv.S.CauseEchec, 0);
      else
        (void)Rattacher(s, false);
      // A base that refuses the first write (opened for consultation) is not distributed.
      if (EchecEcriture && s == ordre.front()) return false;
    }
    (void)RemettreAZeroRelationsProfNiveau(Base);
    for (const auto& [s, sv] : Services)
      if (sv.S.EtatService == EtatVerrouilleRepart) {
        const auto it = Profs.find(sv.S.Professeur);
        if (it != Profs.end()) it->second.Restante -= sv.S.DureeService;
      }
    ConstruirePaquets();
    Indexer();
    for (TCrpPaquet& p : Paquets) CalculerPriorite(p);
    Suivi.DefinirEtape(2);
    Repartir();
    Suivi.DefinirEtape(3);
    Optimiser();
    SoulagerHeuresSupplementaires();
    for (const auto& [n, t] : Profs)
      if (TAccesProfesseurs::Table(Base) != nullptr && TAccesProfesseurs::Table(Base)->AllerA(n))
        EcrireDureeRestanteProfesseurCourant(Base, t.Restante);
    return true;
  });
  if (!fait) bilan.Refus = RefusCalculRepartition::BaseEnLecture;
  bilan.Interrompu = Suivi.Interrompu();
  bilan.Paquets = static_cast<std::uint32_t>(Paquets.size());
  for (const TCrpPaquet& p : Paquets) {
    bilan.Attribues += p.Etat == EtatAttribue ? 1 : 0;
    bilan.EnEchec += p.Etat == EtatEnEchecRepart ? 1 : 0;
  }
  bilan.Total = Total;
  bilan.Attribuee = Attribuee;
  bilan.Depassee = Depassee;
  bilan.Compteurs = Compteurs;
  Totaux();
  Suivi.DefinirEtape(4);
  return bilan;
}

}  // namespace

std::int32_t ScoreCandidatRepartition(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d, std::int32_t n) {
  return static_cast<std::int32_t>(((crpBorne(a) * 100 + crpBorne(b)) * 100 - crpBorne(c)) * 100 + crpBorne(d) -
                                   std::min(n, 9));
}

namespace {
// A follower for the runs that show nothing.
struct TSuiviMuet final : ISuiviCalculRepartition {
  void DefinirEtape(std::uint8_t) override {}
  void DefinirNombreEtapes(std::int32_t) override {}
  void AvancerProgression() override {}
  void AfficherTotaux(double, double, double) override {}
  bool Interrompu() const override { return false; }
};
}  // namespace

std::vector<std::uint32_t> TCandidatsRepartition::CandidatsCommunsServices(TNetBase* base,
                                                                          const std::vector<std::uint32_t>& services) {
  Base = base;
  Services = services;
  TSuiviMuet muet;
  TCrpCalcul calcul(base, muet, false, {});
  calcul.PaquetsDe(services);
  return calcul.CandidatsCommuns();
}

std::uint32_t TCandidatsRepartition::CausesRefusProfesseur(std::uint32_t professeur) const {
  if (Base == nullptr) return 0;
  TSuiviMuet muet;
  TCrpCalcul calcul(Base, muet, false, {});
  calcul.PaquetsDe(Services);
  return calcul.CausesRefus(professeur);
}

void TCandidatsRepartition::Liberer() {
  Base = nullptr;
  Services.clear();
}

TBilanCalculRepartition TCalculRepartitionServices::Calculer(TNetBase* base, ISuiviCalculRepartition& suivi,
                                                            bool indisponibilites,
                                                            const std::function<void()>& messages) {
  if (!EnCours_.insert(base).second) return TBilanCalculRepartition{.Refus = RefusCalculRepartition::CalculEnCours};
  struct TFin {
    std::set<TNetBase*>& EnCours;
    TNetBase* Base;
    ~TFin() { EnCours.erase(Base); }
  } fin{EnCours_, base};
  TCrpCalcul calcul(base, suivi, indisponibilites, messages);
  calcul.ToutRecalculer = ToutesPrioritesRecalculees;
  calcul.MouvementsMax = MouvementsMaxParEssai;
  return calcul.Lancer();
}

}  // namespace brevanor
