/*
 * Answers every question about the program's state by asking the application or its context anew
 * at each call, so no copy kept here can grow stale. Fonctionnalite rests on Fonctionnalites,
 * which rests on BaseCourante, so a base that isn't loaded turns every feature off. The two free
 * functions start from the application object that exists and answer nil or false without one.
 */
#include "app/application/EtatProgramme.h"

#include "app/application/ApplicationClientServeur.h"
#include "app/application/InstanceApplication.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor {

TNetBase* TEtatProgramme::BaseCourante() const {
  const TContexteApplication& contexte = Application.Contexte();
  if (!Application.BaseChargee(contexte.NumeroBaseCourante())) return nullptr;
  return contexte.BaseCourante();
}

TypeFonctionnalites TEtatProgramme::Fonctionnalites() const {
  // The cast gives null both for no loaded base and for a base of another class, so one test
  // covers both.
  const auto* base = dynamic_cast<const TNetBaseZoK*>(BaseCourante());
  return base != nullptr ? FonctionnalitesDeLaBase(base->InfosLues()) : TypeFonctionnalites{};
}

bool TEtatProgramme::Fonctionnalite(std::string_view cle) const { return FonctionnaliteActive(Fonctionnalites(), cle); }

bool TEtatProgramme::EnConsultation() const { return Application.EnConsultation(); }

DroitsConsultation TEtatProgramme::Droits() const {
  // The base's records are made on first reading: the context is changed only by that.
  TContexteApplication& contexte = Application.Contexte();
  return DroitsConsultationSession(contexte, contexte.NumeroBaseCourante());
}

TEtatProgramme* EtatProgrammeExistant() {
  auto* application = dynamic_cast<TApplicationClientServeur*>(ApplicationExistante());
  return application != nullptr ? &application->Etat() : nullptr;
}

bool FonctionnaliteDuProgramme(std::string_view cle) {
  const TEtatProgramme* etat = EtatProgrammeExistant();
  return etat != nullptr && etat->Fonctionnalite(cle);
}

}  // namespace brevanor
