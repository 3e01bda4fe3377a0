/*
 * Answers, for one base, the questions put through IServicesListes, and installs or removes the
 * object that answers them. Each answer looks the base up again by its number instead of holding a
 * pointer, so a base that is gone shows as null. The object is owned by a per-base state kept in
 * the application context, while the services registry receives only its raw pointer. Installation
 * therefore fills the state before registering, and removal unregisters before the state goes.
 */
#include "ui/resources/courses/ServicesListesCours.h"

#include <memory>

#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/SemainesMoteur.h"
#include "engine/placement/AnalyseurSuperposition.h"
#include "engine/placement/EvaluationCours.h"
#include "engine/search/RaisonsEchec.h"
#include "model/courses/Cours.h"
#include "model/timetable/ServicesListes.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/courses/FrequencesCours.h"

namespace brevanor {

namespace {

class TServicesListesCours final : public IServicesListes {
 public:
  TServicesListesCours(TContexteApplication& contexte, std::int32_t numeroBase)
      : Contexte(contexte), NumeroBase(numeroBase) {}

  bool PlacementSansCollision(std::uint32_t place, std::uint32_t duree, std::uint8_t periode,
                              const TypeDomaineHebdomadaire& semaines) override {
    return CoursCourantPosableSansSuperposition(Base(), place, duree, periode, semaines);
  }
  // The current course at the place meets no course of its resources; without the base's
  // engine nothing is known to overlap, and the placement that follows decides.
  bool AucuneSuperposition(std::uint32_t place, std::uint32_t duree, const TypeDomaineHebdomadaire& semaines,
                           std::uint8_t periode) override {
    TNetBase* base = Base();
    TContexteEvaluation* evaluation = ContexteEvaluation(Contexte, NumeroBase);
    const std::uint32_t cours = base != nullptr ? TCours::Courant(base) : 0;
    // True also when no course is current. Past this line the course number is not 0, which
    // implies that the base pointer is not null either.
    if (evaluation == nullptr || cours == 0) return true;
    TAnalyseurSuperposition analyseur(evaluation->Source(), base, evaluation->Parametres(), 1);
    return !analyseur.EnCollision(cours, TypeOccupation{place, duree, periode, semaines}, GS_Collision);
  }
  // A failed normal teaching course gets the reason the engine finds for it on the displayed
  // weeks; any other course, or a base without its engine, is left as it is.
  void ControlerCoursCourant() override {
    TNetBase* base = Base();
    const std::uint32_t cours = base != nullptr ? TCours::Courant(base) : 0;
    TypeCours c;
    // The order matters: the state and status are read only once Lire has filled the article, and
    // the engine is tested before EvaluationCours is asked for it below.
    if (cours == 0 || !TCours::Lire(base, cours, c) || c.Etat != EC_EnEchec ||
        c.StatutCours != SC_EnseignementNormal || ContexteEvaluation(Contexte, NumeroBase) == nullptr)
      return;
    TEvaluationCours& evaluation = EvaluationCours(Contexte, NumeroBase);
    (void)AnalyserEchecCours(evaluation, cours,
                             evaluation.SemainesDEvaluation(cours, MotDe(DomaineAffiche(Contexte, NumeroBase).Domaine)));
  }
  // The course list of the course sheets, when they run on this base.
  void RafraichirListesCours() override {
    TContexteFichesCours* fiches = ContexteFichesCours();
    // The null test on the sheets' base is needed: with no base on either side the two pointers
    // would compare equal.
    if (fiches != nullptr && fiches->Base != nullptr && fiches->Base == Base()) fiches->GetAffichages().ActualiserListeCours(0);
  }

 private:
  TNetBase* Base() const { return Contexte.BaseExistante(NumeroBase); }
  TContexteApplication& Contexte;
  std::int32_t NumeroBase;
};

using TServicesListesEtat = TEtatsParBase<std::unique_ptr<TServicesListesCours>>;
// Only the address of this constant serves, as the key of the state; its value is never read.
const char servicesListesCle = 0;

}  // namespace

void InstallerServicesListesCours(TNetBase& base) {
  if (base.Contexte() == nullptr) return;
  TContexteApplication& contexte = *base.Contexte();
  std::unique_ptr<TServicesListesCours>& services =
      TServicesListesEtat::Obtenir(contexte, &servicesListesCle, base.GetNumero());
  // A second installation keeps the object already there, so a pointer registered earlier stays
  // valid.
  if (!services) services = std::make_unique<TServicesListesCours>(contexte, base.GetNumero());
  if (ServicesListes(contexte, base.GetNumero()) == nullptr)
    InstallerServicesListes(contexte, base.GetNumero(), services.get());
}

void RetirerServicesListesCours(TNetBase& base) {
  if (base.Contexte() == nullptr) return;
  TContexteApplication& contexte = *base.Contexte();
  auto* services = TServicesListesEtat::Trouver(contexte, &servicesListesCle, base.GetNumero());
  if (services == nullptr) return;
  // Only this module's own object is unregistered; services installed by others stay. It comes
  // before the state is withdrawn, since the registry would otherwise keep a pointer to an object
  // whose owner is gone.
  if (*services && ServicesListes(contexte, base.GetNumero()) == services->get())
    InstallerServicesListes(contexte, base.GetNumero(), nullptr);
  TServicesListesEtat::Retirer(contexte, &servicesListesCle, base.GetNumero());
}

}  // namespace brevanor
