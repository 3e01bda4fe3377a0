#pragma once
// The study-hall minimiser: it moves courses of the yearly timetable so that fewer students
// (or classes) sit in study hall at the busiest places of the week. The engine runs its passes
// (strategy 14); the minimiser gives the courses to move in a useful order (those sitting where
// study hall is emptiest first), its weeks, its progress and stop, and the test that accepts a
// move: a week-set study-hall model of the current timetable better than the current measure
// (lower maximum, then fewer places at the maximum, then lower mean plus deviation).
#include <cstdint>
#include <memory>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "core/objects/ObjetInterfacable.h"
#include "engine/search/InterfacesCalcul.h"
#include "engine/search/StrategiesPlacement.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TPermanence;
class TListePlagePermanence;
class TSourceCoursBase;

// The window's link while a run goes on: its progress (percent, pass) and its stop.
struct ISuiveurTraitement {
  virtual ~ISuiveurTraitement() = default;
  virtual void Avancement(std::uint32_t pourcentage, std::uint32_t passe) = 0;
  virtual bool EstInterrompu() = 0;
};

// One course to move, as last evaluated.
struct TCoursATraiter {
  std::uint32_t Place = 0, Duree = 0;
  std::uint8_t Etat = 0, Parente = 0, ChoixSemaine = 0;
  std::uint32_t Cours = 0;
  std::uint32_t SommeEffectifs = 0, NombreAuMaximum = 0;
};

// The capacity aimed at when none is given: Ceil(mean) when the mean is not 0; else 1 up to a
// maximum of 2, else maximum div 2.
std::uint32_t CapaciteParDefautPermanence(double moyenne, std::uint32_t maximum);

class TMinimiseurPermanence : public TObjetInterfacable,
                              public IMinimiseurPermanences,
                              public IInterruptible,
                              public IAmeliorationOptim {
  BV_CLASSE(TMinimiseurPermanence)

 public:
  // Over the weeks (the active calculation period); students: whether the base has students.
  TMinimiseurPermanence(TContexteApplication& contexte, std::int32_t numeroBase, const TypeDomaineHebdomadaire& semaines,
                        bool eleves);
  ~TMinimiseurPermanence() override;

  // ---- Settings
  std::uint8_t GetEntite() const;
  // Ignored while a run goes on; the entity in force.
  std::uint8_t SetEntite(std::uint8_t entite);
  void SetRegimes(const std::vector<std::uint32_t>& regimes);
  void SetPlages(std::uint8_t options);
  void Invalider() { Invalide = true; }
  double Moyenne();
  double EcartType();
  std::uint32_t Minimum();
  std::uint32_t Maximum();
  std::uint32_t NombreMaximum();
  // CapaciteParDefautPermanence of the current measure.
  std::uint32_t CapaciteParDefaut();
  std::uint32_t GetBorneRamassage(bool arrivee) const;
  std::uint32_t SetBorneRamassage(bool arrivee, std::uint32_t pas);
  // Recomputes the measure when forced or invalid; true when it did.
  bool Recalculer(bool forcer, bool avecProgression);
  // Runs the minimisation (capacity 0: the default capacity); always true.
  bool Lancer(std::uint32_t capacite, ISuiveurTraitement* suivi, bool reprise, bool avancee);
  // For the window's grid: the current and initial headcounts at the place (-1: none).
  bool InfosPlace(std::uint32_t place, std::uint32_t& duree, std::int32_t& effectif, std::int32_t& initial);
  // When the engine may resume strategy 14: the levels above its base plus 1; else -1.
  std::int32_t NiveauReprise();
  bool LireIndicateur(bool effacer);
  // The students when the entity counts students, else the classes less the empty one (0
  // without a class).
  std::uint32_t NombreEntites() const;
  // With the flag, every course's moved-course flag cleared.
  void ReinitialiserFamille(bool reinitialiser);
  const TPermanence& Modele() const { return *ModeleCourant; }
  std::uint32_t CapaciteUtilisee() const { return CapaciteCible; }
  const std::vector<TCoursATraiter>& ListeCours() const { return CoursATraiter; }

  // ---- What the engine drives
  std::uint32_t NombreCoursATraiter() override { return static_cast<std::uint32_t>(CoursATraiter.size()); }
  TMotSemaines Semaines() override;
  std::uint32_t CoursSuivant(bool premierAppel) override;
  void EnregistrerAmelioration(std::uint32_t cours) override;
  void Progresser(std::uint32_t pourcentage, std::uint32_t passe) override;
  IInterruptible* Interruption() override { return this; }
  IAmeliorationOptim* Acceptation() override { return this; }
  bool EstInterrompu() override;
  bool EstAmelioration(const std::vector<std::uint32_t>& cours) override;
  // The next busiest range whose place lies in [premiere, derniere].
  bool PlaceSuivante(std::int32_t& indice, std::uint32_t& place, std::uint32_t derniere, std::uint32_t premiere);

 private:
  std::unique_ptr<TPermanence> NouveauModele() const;
  void Preparer(bool avecProgression);
  void ChercherCandidats();
  void ConstruireListeCours();
  std::uint32_t EvaluerCours(std::uint32_t place, std::uint32_t duree, std::uint32_t& auMaximum) const;
  bool EvaluerEntree(TCoursATraiter& entree) const;
  void TrierListe();
  void ValiderDeplacement();
  void TrierPlages();

  TContexteApplication& Contexte;
  std::int32_t NumeroBase;
  TNetBase* Base;
  std::shared_ptr<TSourceCoursBase> Source;  // shared by the models
  ISuiveurTraitement* Suivi = nullptr;
  std::uint8_t Motifs = 4, Plages = 1, SelectionClasses = 0;
  bool Indicateur = false, Avancee = true, Invalide = true, EnCours = false, ElevesBase;
  TypeDomaineHebdomadaire Domaine;
  std::int32_t Position = 0, Total = 0;
  std::unique_ptr<TPermanence> ModeleCourant, ModeleInitial;
  std::unique_ptr<TListePlagePermanence> PlagesTriees;
  std::uint32_t CapaciteSaisie = 0, CapaciteCible = 1;
  std::vector<TCoursATraiter> CoursATraiter;
  std::vector<std::uint32_t> Candidats;
  std::size_t IndiceCours = 0;
};

}  // namespace brevanor
