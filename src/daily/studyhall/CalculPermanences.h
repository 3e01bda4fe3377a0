#pragma once
// The study-hall computations the prints ask for, over the study-hall models: all weeks by
// class (the week-set model counted in students), or one week by student for the regimes the
// display ticked. A slot is a range that holds someone: for classes its number of classes and
// its headcount text ("?" when a part is uncertain), for students its number of students and
// of their classes; its elements are the classes and parts, or the students. One maker per open
// base, installed with the base's preparation.
#include <cstdint>
#include <memory>
#include <vector>

#include "print/timetables/OptionsEmploi.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TPermanence;

class TCalculPermanencesModele : public ICalculPermanences {
 public:
  explicit TCalculPermanencesModele(std::unique_ptr<TPermanence> modele);
  ~TCalculPermanencesModele() override;
  void Calculer(const TParametresPermanences& parametres) override;
  bool Creneau(std::uint32_t place, TCreneauPermanence& creneau) const override;
  TPermanence& Modele() { return *modele_; }

 private:
  std::unique_ptr<TPermanence> modele_;
};

class TFabriquePermanencesBase : public IFabriquePermanences {
 public:
  explicit TFabriquePermanencesBase(TNetBase* base) : base_(base) {}
  std::unique_ptr<ICalculPermanences> CreerToutesSemaines() override;
  // The students of the week; the regimes come with the computation's settings.
  std::unique_ptr<ICalculPermanences> CreerSemaine(std::int32_t semaine,
                                                   const std::vector<std::uint32_t>& selectionCours) override;

 private:
  TNetBase* base_;
};

// Every base prepared gets its maker; it goes with the base.
void InstallerPermanencesParBase(TContexteApplication& contexte);

}  // namespace brevanor
