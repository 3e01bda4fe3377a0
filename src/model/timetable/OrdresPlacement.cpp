/*
 * Carries the requests that put courses on the week grid or take them off, both over the wire and
 * on the base. A request is written with course idents, read back into course numbers and run by
 * Traiter, and its refusals travel in the response. Traiter checks the arguments against the
 * course records and leaves the move itself to the engine services of the base. Bad arguments
 * therefore end as an error object, while the engine's objections end in Refus with a nil result.
 * The course table has one current record shared by its users, so its position is guarded around
 * the engine calls.
 */
#include "model/timetable/OrdresPlacement.h"

#include <cstring>

#include "core/objects/Serialisation.h"
#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/orders/ListeNumerosCourte.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/ServicesMoteur.h"
#include "netbase/NetBaseZoK.h"
#include "platform/Flux.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TOrdrePlacerCours, TOrdreEmploiDuTemps)
BV_DEFINIR_CLASSE(TOrdrePoserCoursFils, TOrdreEmploiDuTemps)
BV_DEFINIR_CLASSE(TOrdreDeposerCours, TOrdreEmploiDuTemps)

namespace {

IServicesMoteur* placementMoteur(const TOrdreEmploiDuTemps& ordre) {
  TContexteApplication* contexte = ordre.Contexte();
  return contexte != nullptr ? ServicesMoteur(*contexte, static_cast<std::int32_t>(ordre.GetNumeroBase())) : nullptr;
}

void placementLireCardinal(IFormatter* f, std::uint32_t& valeur) {
  if (f->LireCardinal(valeur) != 4) throw platform::EErreurFlux(MsgErreurLectureFlux);
}

std::uint32_t placementLireCours(const TOrdreEmploiDuTemps& ordre, IFormatter* f) {
  std::uint32_t ident = 0;
  placementLireCardinal(f, ident);
  return TCours::NumeroDIdent(ordre.NetBase(), ident);
}

// Changes course N through the timetable access, with the course
// table's position kept; nil or the write-back's error.
template <class F>
TResultat* placementEcrireCours(TOrdreEmploiDuTemps& ordre, std::uint32_t cours, F&& changer) {
  // Nil covers two outcomes: the record was written, or there was no table, access or course to
  // write. The table must stand on the course before the change, because the change is made in the
  // table's current record and the access writes back that same record.
  TNetGenre* t = TCours::Table(ordre.NetBase());
  TAccesEmploiDuTemps* acces = ordre.AccesEmploiDuTemps();
  if (t == nullptr || acces == nullptr) return nullptr;
  TPositionGardee position(t);
  if (!t->AllerA(cours)) return nullptr;
  changer(*reinterpret_cast<TypeCours*>(t->Article()));
  return acces->EnregistrerCoursCourant();
}

bool placementVerrouille(std::uint8_t etat) { return etat == EC_Impose || etat == EC_ToujoursPose; }

}  // namespace

// ---------------------------------------------------------------------------
// Placing a simple or father course

TResultat* TOrdrePlacerCours::Traiter() {
  Refus = {};
  // Course 0 (an ident that names no course reads as 0) is refused before anything else.
  if (Cours == 0) return Creer<TErreurArgumentsInvalides>();
  TNetBase* base = NetBase();
  TypeCours cours;
  (void)TCours::Lire(base, Cours, cours);  // a missing course reads as a zeroed record
  // The member itself is narrowed, so after the call Domaine holds the weeks handed to the engine:
  // weeks 1 to 10 asked of a course possible on 5 to 20 become 5 to 10.
  Domaine = Domaine & cours.DomainePotentiel;
  if (Domaine.EstVide()) return nullptr;
  const std::uint32_t nonPlace = TCours::NonPlace(base);
  // A place at or above NonPlace means off the grid, and there the course must be unplaced or
  // failed already. On the grid it is week kind Q that is refused. A child is refused in both
  // cases: TOrdrePoserCoursFils places it, with checks against its father.
  if ((Place >= nonPlace && cours.Etat != EC_EnEchec && cours.Etat != EC_NonPlace) ||
      (Place < nonPlace && Periode == PS_SemaineQ) || cours.Parente == PC_CoursFils)
    return Creer<TErreurArgumentsInvalides>();
  // Duration 0 and durations not below the current one skip this test. For a course of 8 whose
  // children reach 6, asking 4 is refused with reason 32, while asking 6 goes on to the engine.
  if (Duree > 0 && Duree < cours.Duree && Duree < TCours::EtendueDesFils(base, Cours)) {
    Refus.Raison = RaisonDureeTropCourte;
    return nullptr;
  }
  const bool periodeChangee = cours.Periode != Periode;
  IServicesMoteur* moteur = placementMoteur(*this);
  if (moteur == nullptr) return Creer<TErreurNonImplemente>();
  {
    // The braces end the guard before the course is read again, so the table is back at its former
    // position by then.
    TPositionGardee position(TCours::Table(base));
    TypeRefusPlacement refus;
    moteur->PlacerCoursDansGrille(Cours, Place, refus, Options, Duree, Domaine, Periode);
    Refus = std::move(refus);
  }
  TypeCours apres;
  (void)TCours::Lire(base, Cours, apres);
  std::uint32_t arrangements = 0;
  // The child arrangements are counted only for a father whose children are volatile; when there
  // are too many, the flag is cleared. The record is then read again because the alternation below
  // is computed from it.
  if (apres.Parente == PC_CoursPere && apres.CoursFilsVolatiles != 0 &&
      moteur->TropArrangementsFils(Cours, arrangements)) {
    if (TResultat* r = placementEcrireCours(*this, Cours, [](TypeCours& c) { c.CoursFilsVolatiles = 0; })) return r;
    (void)TCours::Lire(base, Cours, apres);
  }
  if (periodeChangee) {
    TServicesEmploiDuTemps* s = Services();
    const std::uint32_t alternance = TCours::CalculerAlternance(base, apres, {});
    // The placement stands whatever the facade answers: the alternation follows when it can.
    if (s != nullptr && s->Facade != nullptr)
      (void)s->Facade->ModifierAlternanceUnCours(0, Cours, alternance, TypeDomaineHebdomadaire::AnneeEntiere());
  }
  return nullptr;
}

void TOrdrePlacerCours::SerialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeRequete(f);
  f->EcrireCardinal(TCours::GetIdent(NetBase(), Cours));
  f->EcrireCardinal(Place);
  fluxemploidutemps::EcrireOctet(f, Periode);
  fluxemploidutemps::EcrireDomaine(f, Domaine);
  f->EcrireCardinal(Duree);
  fluxemploidutemps::EcrireEnsemble(f, &Options, 1);
}

void TOrdrePlacerCours::DeserialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeRequete(f);
  // The base part has to be read first: it carries the base number, without which the ident cannot
  // be turned into a course number. The fields follow the writer's order, with the weeks before
  // the duration, the reverse of TOrdrePoserCoursFils.
  Cours = placementLireCours(*this, f);
  placementLireCardinal(f, Place);
  fluxemploidutemps::LireOctet(f, Periode);
  fluxemploidutemps::LireDomaine(f, Domaine);
  placementLireCardinal(f, Duree);
  fluxemploidutemps::LireEnsemble(f, &Options, 1);
}

void TOrdrePlacerCours::SerialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeReponse(f);
  EcrireRefusPlacement(f, Refus);
}

void TOrdrePlacerCours::DeserialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeReponse(f);
  LireRefusPlacement(f, Refus);
}

// ---------------------------------------------------------------------------
// Placing a child course inside its father

TResultat* TOrdrePoserCoursFils::Traiter() {
  Refus = {};
  if (Cours == 0) return Creer<TErreurArgumentsInvalides>();
  TNetBase* base = NetBase();
  TypeCours cours;
  if (!TCours::Lire(base, Cours, cours)) return Creer<TErreurArticleInexistant>();
  if (cours.Parente != PC_CoursFils) return Creer<TErreurArgumentsInvalides>();
  TypeCours pere;
  (void)TCours::Lire(base, cours.CoursPere, pere);
  // The sum is made on 64 bits so that a huge place cannot wrap round to a small one. In a father
  // of 8, place 6 with duration 2 gives 8 and passes; duration 3 gives 9 and is refused.
  if (std::uint64_t{Place} + Duree > pere.Duree || !(Domaine - pere.DomainePotentiel).EstVide())
    return Creer<TErreurArgumentsInvalides>();
  IServicesMoteur* moteur = placementMoteur(*this);
  if (moteur == nullptr) return Creer<TErreurNonImplemente>();
  {
    TPositionGardee position(TCours::Table(base));
    TypeRefusPlacement refus;
    moteur->PlacerCoursFilsDansPere(Cours, Place, refus, Options, Domaine, Duree, Periode);
    Refus = std::move(refus);
  }
  (void)TCours::Lire(base, cours.CoursPere, pere);
  // The father is tested as read after the placement, since the child's new place may be what
  // makes the children differ. Only the lowest bit is cleared; the other bits of the field are
  // kept.
  if ((pere.ImpressionMonoBloc & 1) != 0 && !TCours::FilsIdentiques(base, cours.CoursPere))
    return placementEcrireCours(*this, cours.CoursPere,
                                [](TypeCours& c) { c.ImpressionMonoBloc = static_cast<std::uint8_t>(c.ImpressionMonoBloc & ~1u); });
  return nullptr;
}

void TOrdrePoserCoursFils::SerialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeRequete(f);
  f->EcrireCardinal(TCours::GetIdent(NetBase(), Cours));
  f->EcrireCardinal(Place);
  fluxemploidutemps::EcrireOctet(f, Periode);
  f->EcrireCardinal(Duree);
  fluxemploidutemps::EcrireDomaine(f, Domaine);
  fluxemploidutemps::EcrireEnsemble(f, &Options, 1);
}

void TOrdrePoserCoursFils::DeserialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeRequete(f);
  Cours = placementLireCours(*this, f);
  placementLireCardinal(f, Place);
  fluxemploidutemps::LireOctet(f, Periode);
  placementLireCardinal(f, Duree);
  fluxemploidutemps::LireDomaine(f, Domaine);
  fluxemploidutemps::LireEnsemble(f, &Options, 1);
}

void TOrdrePoserCoursFils::SerialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeReponse(f);
  EcrireRefusPlacement(f, Refus);
}

void TOrdrePoserCoursFils::DeserialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeReponse(f);
  LireRefusPlacement(f, Refus);
}

// ---------------------------------------------------------------------------
// Taking courses off the grid

TResultat* TOrdreDeposerCours::Traiter() {
  Refus.clear();
  if (ListeCours.empty() || Domaine.EstVide()) return nullptr;
  TNetBase* base = NetBase();
  TNetGenre* t = TCours::Table(base);
  IServicesMoteur* moteur = placementMoteur(*this);
  if (t == nullptr || t->Curseur() == nullptr || moteur == nullptr) return Creer<TErreurNonImplemente>();
  TPositionGardee position(t);
  const TListeNumerosCourte<> liste(ListeCours);
  for (std::uint32_t numero : liste.Liste()) {
    if (numero == 0 || !t->AllerA(numero)) {
      TEmploiDuTemps::AjouterRefus(Refus, RD_CoursInexistant);
      continue;
    }
    TypeCours cours;
    // A copy of the record, so the tests below do not depend on where the table stands once other
    // course data has been looked up.
    std::memcpy(&cours, t->Article(), sizeof cours);
    // A refused course is left as it is: its code is the whole of its outcome.
    if (cours.Parente == PC_CoursFils && (Options & OD_AccepterFils) == 0) {
      TEmploiDuTemps::AjouterRefus(Refus, RD_CoursFils);
      continue;
    }
    const TypeDomaineHebdomadaire coupe = Domaine & cours.DomaineCours;
    if (coupe.EstVide()) continue;
    const TypeDomaineHebdomadaire clotures =
        (Options & OD_IgnorerClotures) != 0 ? TypeDomaineHebdomadaire{} : TCours::SemainesCloturees(base, cours);
    // For a course on weeks 11 and 12, week 11 closed leaves week 12 and goes on, while both
    // closed is a refusal. OD_SansControles does not lift this test; OD_IgnorerClotures does, by
    // emptying the closed weeks.
    if ((coupe - clotures).EstVide()) {
      TEmploiDuTemps::AjouterRefus(Refus, RD_SemainesCloturees);
      continue;
    }
    if ((Options & OD_SansControles) == 0) {
      if (placementVerrouille(cours.Etat)) {
        TEmploiDuTemps::AjouterRefus(Refus, RD_CoursVerrouille);
        continue;
      }
      // At least one open week is left at this point, so any closed week means the course is open
      // on part of the weeks only. A course whose Fractionnable is 0 refuses that.
      if (cours.Fractionnable == 0 && !(coupe & clotures).EstVide()) {
        TEmploiDuTemps::AjouterRefus(Refus, RD_NonFractionnable);
        continue;
      }
    }
    moteur->DeposerCoursDeGrille(numero, Domaine, (Options & OD_Moteur4) != 0, (Options & OD_Moteur2) != 0);
  }
  return nullptr;
}

void TOrdreDeposerCours::SerialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeRequete(f);
  EcrireCours(f, ListeCours);
  fluxemploidutemps::EcrireDomaine(f, Domaine);
  fluxemploidutemps::EcrireEnsemble(f, &Options, 1);
}

void TOrdreDeposerCours::DeserialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeRequete(f);
  LireCours(f, ListeCours);
  fluxemploidutemps::LireDomaine(f, Domaine);
  fluxemploidutemps::LireEnsemble(f, &Options, 1);
}

void TOrdreDeposerCours::SerialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeReponse(f);
  EcrireRefusMultiple(f, Refus);
}

void TOrdreDeposerCours::DeserialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeReponse(f);
  LireRefusMultiple(f, Refus);
}

void InitialiserOrdresPlacement() {
  EnregistrerClasse(TOrdrePlacerCours::ClasseStatique());
  EnregistrerClasse(TOrdrePoserCoursFils::ClasseStatique());
  EnregistrerClasse(TOrdreDeposerCours::ClasseStatique());
}

}  // namespace brevanor
