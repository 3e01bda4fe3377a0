#pragma once
// The study-hall model: for every place of the week grid, which classes, class parts or
// students are in study hall there (a range, PlagesPermanence.h), how many students that makes,
// and how the headcounts spread over the week (mean, deviation, minimum, maximum and the number
// of places at the maximum). A model works over one week (the actual timetable of that week,
// with its cancellations, substitutes and absences) or over a week set (the yearly timetable,
// week A and week B together), by class (classes and parts counted by their headcounts) or by
// student (the students of the regimes given). It reads the timetable through the engine's
// source of the base and changes nothing.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "core/objects/ObjetInterfacable.h"
#include "engine/constraints/ZoKAnnuel.h"
#include "model/timetable/relations/GrilleOuvree.h"

namespace brevanor {

class TNetBase;
class TPlacesAnnuelles;
class TSourceCoursBase;
class TPlagePermanence;
class TListePlagePermanence;

// A measure the optimisers compare: true when this one is better than the other.
struct IOptimiseurEvaluation : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{5D0C2A61-3E4B-4F0E-9B1A-7C2D8E6F4A13}");
  virtual bool EstMeilleurQue(IOptimiseurEvaluation* autre) = 0;
};

// The study-hall measure of a week-set model: its statistics.
struct IOptimiseurEvaluationPermanence : virtual IOptimiseurEvaluation {
  static constexpr TGUID IID = TGUID::Depuis("{96963D6B-4CBC-4815-9042-C712707CB6FC}");
  virtual double Moyenne() = 0;
  virtual double EcartType() = 0;
  virtual std::uint32_t Minimum() = 0;
  virtual std::uint32_t Maximum() = 0;
  virtual std::uint32_t NombreMaximum() = 0;
};

// Motives (what sends a student to study hall).
inline constexpr std::uint8_t MotifCoursNonRemplaces = 1, MotifCoursPermanence = 2, MotifPlacesSansCours = 4;
// Time-range options.
inline constexpr std::uint8_t PlageDebutFin = 1, PlageIndisponible = 2, PlageDemiPension = 4;
// Entities: what a range counts.
inline constexpr std::uint8_t EntiteClasses = 0, EntiteClasseEleves = 1, EntiteEleves = 2;
inline constexpr std::uint32_t MinimumNonCalcule = 0xFFFFFFFFu;

// What the model keeps of one registered class (genre 2) or class part (genre 3).
struct TInfosRessource {
  std::uint8_t Genre = 0;
  std::uint32_t Numero = 0;
  std::uint32_t Classe = 0;  // a part's class
  // The actual grid (one-week models: courses cancelled or replaced on the week left out) and
  // the normal grid (every course): the resource's own courses and its groups', A and B.
  TypeZOKRessource GrilleReelle, GrilleNormale;
  // A class's parts; a part's linked parts.
  std::vector<std::uint32_t> Parties;
  std::vector<std::uint32_t> Eleves;  // sorted (the student model)
  // The day span: the day has a course; its first and last places in span; a part's second
  // start (from its own presence), none when it has no linked part.
  struct TJour {
    bool Cours = false;
    std::uint32_t Debut = 0, Fin = 0;
    bool AvecSecondDebut = false;
    std::uint32_t SecondDebut = 0;
  };
  std::vector<TJour> Jours;
};

class TPermanence : public TObjetInterfacable {
  BV_CLASSE(TPermanence)

 public:
  // The concrete model: one week (the first week of the set; of the year when empty) or the
  // week set (the year when empty), by class or by student.
  // A source given is shared (the models of one minimiser); none: the model's own.
  static std::unique_ptr<TPermanence> Creer(TNetBase* base, const TypeDomaineHebdomadaire& semaines, bool uneSemaine,
                                            bool eleves, std::shared_ptr<TSourceCoursBase> source = nullptr);
  ~TPermanence() override;

  virtual void SetSemaine(std::int32_t semaine);
  std::int32_t GetSemaine() const { return Semaine; }
  void SetDomaine(const TypeDomaineHebdomadaire& semaines);
  const TypeDomaineHebdomadaire& GetDomaine() const { return Domaine; }
  void SetPlages(std::uint8_t options) { Plages = options; }
  std::uint8_t GetPlages() const { return Plages; }
  void SetMotifs(std::uint8_t motifs) { Motifs = motifs; }
  std::uint8_t GetMotifs() const { return Motifs; }
  // 0 every class, 1 the classes and parts given (the displays' selection), 2 the extracted classes.
  void SetSelectionClasses(std::uint8_t mode) { SelectionClasses = mode; }
  std::uint8_t GetSelectionClasses() const { return SelectionClasses; }
  void SetClassesChoisies(std::vector<std::uint32_t> classes, std::vector<std::uint32_t> parties);
  // A different entity recomputes the statistics when they were computed.
  void SetEntite(std::uint8_t entite);
  std::uint8_t GetEntite() const { return Entite; }
  virtual void SetRegimes(const std::vector<std::uint32_t>& regimes) { (void)regimes; }
  virtual bool GetRegimes(std::vector<std::uint32_t>& regimes) const {
    regimes.clear();
    return false;
  }
  // Empties the model; false when no motive is set (or a one-week model's week lies outside
  // the school year); else computes the ranges.
  virtual bool Calculer();
  // The range that covers the place; nil when none.
  TPlagePermanence* GetPlage(std::uint32_t place) const;
  // The model's ranges, not owned by the list.
  std::unique_ptr<TListePlagePermanence> ListePlages() const;
  void Statistiques(double& moyenne, double& ecartType, std::uint32_t& nombreMaximum, std::uint32_t& maximum,
                    std::uint32_t& minimum);
  double GetMoyenne();
  double GetEcartType();
  std::uint32_t GetMinimum();
  std::uint32_t GetMaximum();
  std::uint32_t GetNombreMaximum();
  // The registered classes (2) then parts (3); index from -1; false and -1 at the end.
  bool RessourceSuivante(std::int32_t& indice, std::uint8_t& genre, std::uint32_t& numero) const;
  // The evaluation of the week-set models; nil otherwise.
  virtual IOptimiseurEvaluationPermanence* GetEvaluation() { return nullptr; }
  std::uint32_t GetBorneRamassage(bool arrivee) const { return arrivee ? DerniereArrivee : PremierDepart; }
  std::uint32_t SetBorneRamassage(bool arrivee, std::uint32_t pas);
  bool EstEleves() const { return Eleves; }
  bool EstUneSemaine() const { return UneSemaine; }
  // Which week grid is read: 0 week A, 1 week B, 2 both.
  std::uint8_t Alternance() const;

  // ---- What the ranges read.
  TNetBase* Base() const { return BaseModele; }
  const TGrilleSemaine& Grille() const { return GrilleModele; }
  std::uint32_t PlacesParSemaine() const { return GrilleModele.NombreJours * GrilleModele.PasParJour; }
  TInfosRessource* InfosRessource(std::uint8_t genre, std::uint32_t numero);
  bool EstPlaceFeriee(std::uint32_t place) const;
  bool PlaceDansDemiJourneeNonOuvree(std::uint32_t place) const;
  bool JourNonOuvre(std::uint32_t jour) const;
  // A step from the end of the morning (included) to the start of the afternoon (excluded).
  bool EstPlacePause(std::uint32_t place) const;
  // The course of a cell holds a study-hall course.
  bool EstCoursPermanence(std::uint32_t cours) const;
  // The normal course is cancelled or replaced on the model's weeks.
  bool EstCoursModifie(std::uint32_t cours) const;
  // Whether the group has a course at the place: in a one-week model, the actual course (not
  // a study-hall course with motive 2) or a modified normal course without motive 1; in a
  // week-set model, with alternation 2 a course in both weeks (or, for the day spans, either).
  bool ACoursDe(const TInfosRessource& r, std::uint32_t place, std::uint8_t alternance, bool pourPlages) const;
  // The same for a part or its class.
  bool ACours(const TInfosRessource& r, std::uint32_t place, std::uint8_t alternance, bool pourPlages);
  // The group is absent on the whole place of the week (never in a week-set model).
  bool EstAbsente(std::uint8_t genre, std::uint32_t numero, std::uint32_t place);
  bool DansPlage(const TInfosRessource& r, std::uint32_t place) const;
  bool SontPartiesLiees(std::uint32_t a, std::uint32_t b);
  std::uint32_t Effectif(std::uint8_t genre, std::uint32_t numero) const;
  std::uint32_t ClasseDEleve(std::uint32_t eleve) const;

 protected:
  TPermanence(TNetBase* base, const TypeDomaineHebdomadaire& semaines, bool uneSemaine, bool eleves,
              std::shared_ptr<TSourceCoursBase> source);
  // Forgets the statistics, the ranges, the resource information and the registered resources.
  virtual void Vider();
  void AjouterRessource(std::uint8_t genre, std::uint32_t numero);
  void AffecterPlage(std::uint32_t place, TPlagePermanence* plage);
  virtual std::unique_ptr<TPlagePermanence> CreerPlage(std::uint32_t place, const std::vector<std::uint32_t>* eleves,
                                                       const std::vector<std::uint32_t>* presents) = 0;
  virtual void ConstruirePlages();
  void CalculerJournees(TInfosRessource& r);
  void Fusionner();
  void CalculerStatistiques();
  // A one-week model's week outside the school year.
  bool HorsAnnee() const;
  // The ranges built, then merged (one week) or counted (a week set).
  void TerminerCalcul();
  bool StatistiquesCalculees() const { return NombreMaximumStat != 0; }
  // The better-than rule of the week-set models.
  bool MeilleurQue(IOptimiseurEvaluationPermanence& autre);

  TNetBase* BaseModele;
  TGrilleSemaine GrilleModele;
  std::shared_ptr<TSourceCoursBase> Source;
  std::unique_ptr<TPlacesAnnuelles> Places;
  std::array<TMotSemaines, 3> Frequences{};
  bool UneSemaine, Eleves;

  TypeDomaineHebdomadaire Domaine;
  std::int32_t Semaine = 1;
  std::uint8_t Plages = 0, Motifs = 0, SelectionClasses = 2, Entite = EntiteClasses;
  std::vector<std::uint32_t> ClassesChoisies, PartiesChoisies;
  std::vector<std::unique_ptr<TPlagePermanence>> PlagesPossedees;
  std::map<std::uint32_t, TPlagePermanence*> PlagesParPlace;
  std::array<std::map<std::uint32_t, std::unique_ptr<TInfosRessource>>, 2> InfosParRessource;
  std::array<std::vector<std::uint32_t>, 2> Ressources;
  double MoyenneStat = 0, EcartTypeStat = 0;
  std::uint32_t MinimumStat = MinimumNonCalcule, MaximumStat = 0, NombreMaximumStat = 0;
  std::uint32_t DerniereArrivee = 0, PremierDepart = 0;
};

// A week-set model answers the evaluation with its own statistics.
template <class TModele>
class TPermanenceDomaine : public TModele, public IOptimiseurEvaluationPermanence {
 public:
  template <class... A>
  explicit TPermanenceDomaine(A&&... a) : TModele(std::forward<A>(a)...) {}
  IOptimiseurEvaluationPermanence* GetEvaluation() override { return this; }
  bool EstMeilleurQue(IOptimiseurEvaluation* autre) override {
    TRef<IOptimiseurEvaluationPermanence> o = Supports<IOptimiseurEvaluationPermanence>(autre);
    return o && this->MeilleurQue(*o);
  }
  double Moyenne() override { return this->GetMoyenne(); }
  double EcartType() override { return this->GetEcartType(); }
  std::uint32_t Minimum() override { return this->GetMinimum(); }
  std::uint32_t Maximum() override { return this->GetMaximum(); }
  std::uint32_t NombreMaximum() override { return this->GetNombreMaximum(); }
};

// By class: classes and parts, counted by their headcounts.
class TPermanenceClasse : public TPermanence {
  BV_CLASSE(TPermanenceClasse)

 public:
  bool Calculer() override;

 protected:
  using TPermanence::TPermanence;
  std::unique_ptr<TPlagePermanence> CreerPlage(std::uint32_t place, const std::vector<std::uint32_t>* eleves,
                                               const std::vector<std::uint32_t>* presents) override;
};

class TPermanenceClasseSemaine : public TPermanenceClasse {
  BV_CLASSE(TPermanenceClasseSemaine)

 public:
  TPermanenceClasseSemaine(TNetBase* base, const TypeDomaineHebdomadaire& semaines,
                           std::shared_ptr<TSourceCoursBase> source = nullptr)
      : TPermanenceClasse(base, semaines, true, false, std::move(source)) {}
};

class TPermanenceClasseDomaine : public TPermanenceDomaine<TPermanenceClasse> {
  BV_CLASSE(TPermanenceClasseDomaine)

 public:
  TPermanenceClasseDomaine(TNetBase* base, const TypeDomaineHebdomadaire& semaines,
                           std::shared_ptr<TSourceCoursBase> source = nullptr)
      : TPermanenceDomaine(base, semaines, false, false, std::move(source)) {}
};

// By student: the students of the regimes given.
class TPermanenceEleve : public TPermanence {
  BV_CLASSE(TPermanenceEleve)

 public:
  bool Calculer() override;
  void SetRegimes(const std::vector<std::uint32_t>& regimes) override;
  bool GetRegimes(std::vector<std::uint32_t>& regimes) const override {
    regimes = Regimes;
    return true;
  }
  const std::vector<std::uint32_t>& ElevesRetenus() const { return Retenus; }

 protected:
  TPermanenceEleve(TNetBase* base, const TypeDomaineHebdomadaire& semaines, bool uneSemaine,
                   std::shared_ptr<TSourceCoursBase> source);
  void Vider() override;
  void ConstruirePlages() override;
  std::unique_ptr<TPlagePermanence> CreerPlage(std::uint32_t place, const std::vector<std::uint32_t>* eleves,
                                               const std::vector<std::uint32_t>* presents) override;
  // The students in study hall at the place, sorted.
  std::vector<std::uint32_t> ElevesEnPermanence(std::uint32_t place);
  bool JourExclu(std::uint32_t jour) const;

  std::vector<std::uint32_t> Regimes, Retenus;
  std::vector<std::vector<std::uint32_t>> Presents;  // by place
};

class TPermanenceEleveSemaine : public TPermanenceEleve {
  BV_CLASSE(TPermanenceEleveSemaine)

 public:
  TPermanenceEleveSemaine(TNetBase* base, const TypeDomaineHebdomadaire& semaines,
                          std::shared_ptr<TSourceCoursBase> source = nullptr)
      : TPermanenceEleve(base, semaines, true, std::move(source)) {}
};

class TPermanenceEleveDomaine : public TPermanenceDomaine<TPermanenceEleve> {
  BV_CLASSE(TPermanenceEleveDomaine)

 public:
  TPermanenceEleveDomaine(TNetBase* base, const TypeDomaineHebdomadaire& semaines,
                          std::shared_ptr<TSourceCoursBase> source = nullptr)
      : TPermanenceDomaine(base, semaines, false, std::move(source)) {}
};

}  // namespace brevanor
