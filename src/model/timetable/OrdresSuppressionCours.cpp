/*
 * Deletes courses, turns father courses into simple ones by removing their children, and turns
 * children into simple courses by removing their father. Each Traiter walks a copy of its list,
 * reads the course, and does that course's work in a nested transaction that is validated or
 * cancelled as a whole. Expected obstacles become codes in Refus and the loop goes on with the
 * next course. The course table's cursor is shared state: writes and deletions act on the current
 * record, so the table is positioned just before each of them. Both conversions use the facade's
 * deletion calls for the courses that have to go. Each pair of serialisers must write and read its
 * fields in the same order.
 */
#include "model/timetable/OrdresSuppressionCours.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <set>

#include "core/objects/Serialisation.h"
#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OperationsCoursSuppression.h"
#include "model/timetable/OrdresPlacement.h"
#include "model/timetable/ServicesListes.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/ServicesRelations.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "platform/Flux.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TOrdreSupprimerCours, TOrdreEmploiDuTemps)
BV_DEFINIR_CLASSE(TOrdreCoursPereEnSimple, TOrdreEmploiDuTemps)
BV_DEFINIR_CLASSE(TOrdreCoursFilsEnSimples, TOrdreEmploiDuTemps)

namespace {

using TDHSuppression = TypeDomaineHebdomadaire;

// The states that count as being on the grid. EC_Pose is placed without being locked, so it passes
// here but not in suppressionVerrouille.
bool suppressionPlace(std::uint8_t etat) { return etat == EC_Impose || etat == EC_ToujoursPose || etat == EC_Pose; }
bool suppressionVerrouille(std::uint8_t etat) { return etat == EC_Impose || etat == EC_ToujoursPose; }

// Nil without a context. Each Traiter tests the result together with the table and the access, and
// stops before touching any course.
TEmploiDuTemps* suppressionFacade(const TOrdreEmploiDuTemps& ordre) {
  TContexteApplication* contexte = ordre.Contexte();
  return contexte != nullptr ? TEmploiDuTemps::Instance(*contexte, static_cast<std::int32_t>(ordre.GetNumeroBase()))
                             : nullptr;
}

// A nested transaction of the order's base (none without a base).
std::unique_ptr<TTransactionGardee> suppressionTransaction(const TOrdreEmploiDuTemps& ordre) {
  // A null pointer is a normal answer here, which is why callers test the transaction before each
  // Annuler or Valider.
  TNetBaseZoK* base = ordre.NetBase();
  return base != nullptr ? std::make_unique<TTransactionGardee>(base->DebuterTransaction(false)) : nullptr;
}

// The course N made current and written back after the change; nil or the write's error.
template <class F>
TResultat* suppressionEcrire(TNetBase* base, TAccesEmploiDuTemps* acces, std::uint32_t cours, F&& changer) {
  // A course that can't be made current gives an error the caller owns, and changer is then not
  // called.
  TNetGenre* t = TCours::Table(base);
  if (t == nullptr || acces == nullptr || !t->AllerA(cours)) return Creer<TErreurModification>(TableAccesCours, 109u);
  (void)TypeQo::Relire(t->Curseur());
  // changer edits the table's own buffer for the current record, and the save below writes that
  // record. It must therefore leave the course table's cursor where it is.
  changer(*reinterpret_cast<TypeCours*>(t->Article()));
  return acces->EnregistrerCoursCourant();
}

void suppressionLireListe(const TOrdreEmploiDuTemps& ordre, IFormatter* f, std::vector<std::uint32_t>& cours) {
  ordre.LireCours(f, cours);
}

// The course as a simple course: no parentage, no distribution, no print block; off the
// grid when asked.
void suppressionRendreSimple(TNetBase* base, TypeCours& c, bool horsGrille) {
  c.Parente = PC_CoursSimple;
  c.ModeRepartition = 0;
  c.ModeRepartitionReel = 0;
  // Clears this one bit and keeps the others. The cast is needed because the & is computed as int.
  c.InfosCours = static_cast<std::uint16_t>(c.InfosCours & ~C_BitRessourceInutilisee);
  c.ImpressionMonoBloc = 0;
  c.TypeImpressionSeances = 0;
  // Place, state and weeks change together, so the record never says placed with no weeks, or the
  // reverse. When horsGrille is false all three stay as they were.
  if (horsGrille) {
    c.Place = TCours::NonPlace(base);
    c.Etat = EC_NonPlace;
    c.DomaineCours = {};
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Deleting courses

TResultat* TOrdreSupprimerCours::Traiter() {
  Refus.clear();
  TNetBaseZoK* base = NetBase();
  TNetGenre* t = TCours::Table(base);
  TAccesEmploiDuTemps* acces = AccesEmploiDuTemps();
  TEmploiDuTemps* facade = suppressionFacade(*this);
  if (t == nullptr || t->Curseur() == nullptr || acces == nullptr || facade == nullptr)
    return Creer<TErreurNonImplemente>();
  // Made before the first move of the cursor, since the loop repositions the course table for
  // every deletion.
  TPositionGardee position(t);
  std::set<std::uint32_t> salles;
  bool normalRencontre = false;
  TResultat* resultat = nullptr;
  const std::vector<std::uint32_t> liste = ListeCours;
  // A number listed twice is deleted the first time and can't be read the second time, so it ends
  // as RS_CoursInexistant without stopping the others.
  for (std::uint32_t numero : liste) {
    TypeCours cours;
    if (numero == 0 || !TCours::Lire(base, numero, cours)) {
      TEmploiDuTemps::AjouterRefus(Refus, RS_CoursInexistant);
      continue;
    }
    // Tested before the transaction is opened, so this refusal has nothing to undo.
    if ((Options & OS_AvecVerrouilles) == 0 && suppressionVerrouille(cours.Etat)) {
      TEmploiDuTemps::AjouterRefus(Refus, RS_CoursVerrouille);
      continue;
    }
    // Everything of this course is one nested step: a refusal or an error undoes it whole,
    // so a refused course keeps its place, its children and every dependant.
    std::unique_ptr<TTransactionGardee> transaction = suppressionTransaction(*this);
    // Refus is held in memory and is not part of the transaction, so the code added here survives
    // the cancellation.
    const auto abandonner = [&](std::uint8_t raison) {
      if (transaction) transaction->Annuler();
      TEmploiDuTemps::AjouterRefus(Refus, raison);
    };
    // Kept apart from salles until the course is committed, so that a course abandoned halfway
    // asks for no priority update.
    std::set<std::uint32_t> sallesDuCours;
    if (cours.StatutCours == SC_EnseignementNormal) {
      if (suppressionPlace(cours.Etat)) {
        // 25 is 17 + 8: OS_IgnorerClotures adds the single flag 8, and the flags 16 and 1 are
        // passed in both cases.
        const std::uint8_t options = (Options & OS_IgnorerClotures) != 0 ? 25 : 17;
        if (DeposerUnCours(*facade, numero, TDHSuppression::AnneeEntiere(), options) != 0) {
          abandonner(RS_DeposeRefusee);
          continue;
        }
      }
      // The rooms are collected now because the course's relations are the only way to find them,
      // and they must be read before the dependants and the course are deleted. Only rooms with a
      // simultaneous count of 2 or more are kept; without the relation services the set stays
      // empty.
      if (IRessourcesRelations* ressources = ServicesRelations(*Contexte(), static_cast<std::int32_t>(NumeroBase)).Ressources) {
        for (std::uint32_t relation : TRelationCoursRessource::RelationsDuCoursDeGenreSurDomaine(
                 base, numero, GenreSalle, TDHSuppression::AnneeEntiere())) {
          std::uint8_t genre = 0;
          std::uint32_t salle = 0;
          if (TRelationCoursRessource::GetRessource(base, relation, genre, salle) &&
              ressources->NombreSimultane(GenreSalle, salle) >= 2)
            sallesDuCours.insert(salle);
        }
      }
      if (cours.Parente == PC_CoursPere) {
        const std::vector<std::uint32_t> fils = TCours::GetCoursFils(base, numero);
        if (!fils.empty()) {
          // The children inherit this order's options, with OS_AvecVerrouilles added so that a
          // locked child does not hold back a father that may itself be deleted.
          const TypeRefusMultiple refusFils =
              SupprimerCours(*facade, fils, static_cast<std::uint8_t>(Options | OS_AvecVerrouilles));
          if (!refusFils.empty()) {
            // The father is kept, and with it every child: its own work is undone too.
            if (transaction) transaction->Annuler();
            // The children's own codes are passed on as they are; no separate code is added for
            // the father.
            TEmploiDuTemps::FusionnerRefus(Refus, refusFils);
            continue;
          }
        }
      }
    }
    // The dependants go before the course itself. Only the refusal code is reported, so the error
    // object is freed here.
    if (TResultat* r = operationscours::SupprimerDependances(base, numero)) {
      Liberer(r);
      abandonner(RS_DependancesNonSupprimees);
      continue;
    }
    TResultat* erreur = nullptr;
    // The steps above may have moved the cursor, and SupprimerCoursCourant deletes whatever record
    // is current, so the course is looked up again.
    if (!t->AllerA(numero)) {
      erreur = Creer<TErreurSuppression>(TableAccesCours, 109u);
    } else {
      erreur = acces->SupprimerCoursCourant();
    }
    // Validated only when the deletion succeeded. A failed validation takes the same path as a
    // failed deletion.
    if (erreur == nullptr && transaction) erreur = transaction->Valider();
    // Unlike a refusal, an error ends the whole order. Courses validated earlier in the list are
    // not undone here, and the room update after the loop still runs for them.
    if (erreur != nullptr) {
      if (transaction) transaction->Annuler();
      resultat = erreur;
      break;
    }
    if (cours.StatutCours == SC_EnseignementNormal) {
      normalRencontre = true;
      salles.insert(sallesDuCours.begin(), sallesDuCours.end());
    }
  }
  // Done once after the loop, when the deletions are in place. As salles is a set, three deleted
  // courses sharing one room give one update for it.
  if (normalRencontre && !salles.empty()) {
    if (ILiensExternesCours* liens = LiensExternesCours(*Contexte(), static_cast<std::int32_t>(NumeroBase)))
      for (std::uint32_t salle : salles) liens->MettreAJourPrioritesSalle(salle);
  }
  // Nil when no deletion or validation failed, even if Refus holds codes: callers have to look at
  // both.
  return resultat;
}

void TOrdreSupprimerCours::SerialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeRequete(f);
  EcrireCours(f, ListeCours);
  fluxemploidutemps::EcrireEnsemble(f, &Options, 1);
}

void TOrdreSupprimerCours::DeserialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeRequete(f);
  suppressionLireListe(*this, f, ListeCours);
  fluxemploidutemps::LireEnsemble(f, &Options, 1);
}

void TOrdreSupprimerCours::SerialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeReponse(f);
  EcrireRefusMultiple(f, Refus);
}

void TOrdreSupprimerCours::DeserialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeReponse(f);
  LireRefusMultiple(f, Refus);
}

// ---------------------------------------------------------------------------
// Fathers turned into simple courses

namespace {

// Whether the father, turned simple, could stay at its place: tried in a transaction that is
// always rolled back (the father taken off the grid, a simple copy of it made on its possible
// weeks), then asked of the list logic for the copy at the father's place, duration, week
// kind and placed weeks. Without the list logic no collision-free place is known: a
// collision. Answers 0 (it can stay), RS_Collision, or RS_CopieOuFilsRefuses when no copy was
// made.
std::uint8_t suppressionEssaiPereSimple(TOrdreEmploiDuTemps& ordre, TEmploiDuTemps& facade, std::uint32_t pere) {
  TNetBase* base = ordre.NetBase();
  // Occupation and possible weeks are read first, because taking the father off the grid below
  // changes what they would answer.
  const TypeOccupationCours occupation = TCours::GetOccupation(base, pere);
  const TDHSuppression potentiel = TCours::GetDomainePotentiel(base, pere);
  std::unique_ptr<TTransactionGardee> essai = suppressionTransaction(ordre);
  // Every return after this point goes through fin, so the trial is cancelled before its answer
  // reaches the caller.
  const auto fin = [&](std::uint8_t reponse) {
    if (essai) essai->Annuler();
    return reponse;
  };
  (void)DeposerUnCours(facade, pere, TDHSuppression::AnneeEntiere(), OD_SansControles);
  const std::uint32_t copie = DupliquerCoursMode4(facade, pere, potentiel);
  if (copie == 0) return fin(RS_CopieOuFilsRefuses);
  IServicesListes* listes = ServicesListes(*ordre.Contexte(), static_cast<std::int32_t>(ordre.GetNumeroBase()));
  TNetGenre* t = TCours::Table(base);
  bool libre = false;
  // The list logic is given no course number; the copy is made the current record before the
  // question is asked.
  if (listes != nullptr && t->AllerA(copie))
    libre = listes->PlacementSansCollision(occupation.Place, occupation.Duree, occupation.Periode, occupation.Domaine);
  return fin(libre ? 0 : RS_Collision);
}

}  // namespace

TResultat* TOrdreCoursPereEnSimple::Traiter() {
  Refus.clear();
  TNetBaseZoK* base = NetBase();
  TNetGenre* t = TCours::Table(base);
  TAccesEmploiDuTemps* acces = AccesEmploiDuTemps();
  TEmploiDuTemps* facade = suppressionFacade(*this);
  if (t == nullptr || t->Curseur() == nullptr || acces == nullptr || facade == nullptr)
    return Creer<TErreurNonImplemente>();
  TPositionGardee position(t);
  const std::vector<std::uint32_t> liste = ListeCours;
  TCompactageBloque verrou(*facade, liste);
  for (std::uint32_t numero : liste) {
    TypeCours cours;
    if (numero == 0 || !TCours::Lire(base, numero, cours)) {
      TEmploiDuTemps::AjouterRefus(Refus, RS_CoursInexistant);
      continue;
    }
    if (cours.Parente != PC_CoursPere) {
      TEmploiDuTemps::AjouterRefus(Refus, RS_PasUnPere);
      continue;
    }
    // Stays false for a father that is not on the grid: it has no place to defend, so no trial is
    // run.
    bool horsGrille = false;
    if (suppressionPlace(cours.Etat)) {
      const std::uint8_t essai = suppressionEssaiPereSimple(*this, *facade, numero);
      // A trial answer of 0 keeps the father at its place. RS_Collision refuses it, or takes it
      // off the grid when DeposerSiBesoin is set. RS_CopieOuFilsRefuses refuses it whatever the
      // flag says.
      if (essai == RS_CopieOuFilsRefuses || (essai == RS_Collision && !DeposerSiBesoin)) {
        TEmploiDuTemps::AjouterRefus(Refus, essai);
        continue;
      }
      horsGrille = essai == RS_Collision;
    }
    // Opened after the trial has been rolled back, so the real work starts from the father's
    // unchanged state.
    std::unique_ptr<TTransactionGardee> transaction = suppressionTransaction(*this);
    const std::vector<std::uint32_t> fils = TCours::GetCoursFils(base, numero);
    // Locked children are deleted too. Whatever the reason a child is refused, the father gets the
    // one code RS_CopieOuFilsRefuses and all children come back with the cancellation.
    if (!fils.empty() && !SupprimerCours(*facade, fils, OS_AvecVerrouilles).empty()) {
      if (transaction) transaction->Annuler();
      TEmploiDuTemps::AjouterRefus(Refus, RS_CopieOuFilsRefuses);
      continue;
    }
    if (horsGrille) (void)DeposerUnCours(*facade, numero, TDHSuppression::AnneeEntiere(), OD_SansControles);
    TResultat* erreur =
        suppressionEcrire(base, acces, numero, [&](TypeCours& c) { suppressionRendreSimple(base, c, horsGrille); });
    if (erreur == nullptr) {
      // Runs after the record is written as simple and before the validation, so it sees the new
      // state and belongs to the same step.
      if (ILiensExternesCours* liens = LiensExternesCours(*Contexte(), static_cast<std::int32_t>(NumeroBase)))
        liens->ReappliquerSemainesCours(numero);
      if (transaction) erreur = transaction->Valider();
    }
    if (erreur != nullptr) {
      // The father stays as it was; the write's failure gives no refusal code.
      if (transaction) transaction->Annuler();
      Liberer(erreur);
    }
  }
  return nullptr;
}

void TOrdreCoursPereEnSimple::SerialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeRequete(f);
  EcrireCours(f, ListeCours);
  f->EcrireOctet(DeposerSiBesoin ? 1 : 0);
}

void TOrdreCoursPereEnSimple::DeserialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeRequete(f);
  suppressionLireListe(*this, f, ListeCours);
  std::uint8_t drapeau = 0;
  // A stream that ends before the flag raises an error instead of leaving DeposerSiBesoin at a
  // default. Any non-zero byte reads as true.
  if (f->LireOctet(drapeau) != 1) throw platform::EErreurFlux(MsgErreurLectureFlux);
  DeposerSiBesoin = drapeau != 0;
}

void TOrdreCoursPereEnSimple::SerialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeReponse(f);
  EcrireRefusMultiple(f, Refus);
}

void TOrdreCoursPereEnSimple::DeserialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeReponse(f);
  LireRefusMultiple(f, Refus);
}

// ---------------------------------------------------------------------------
// Children turned into simple courses

namespace {

// The course's first teacher relation on weeks 1 to 52 keeps its group precision only when
// it is the group name of the course's GEP service (an empty name counts as different).
void suppressionPrecisionGroupe(TNetBase* base, TAccesEmploiDuTemps* acces, ILiensExternesCours* liens,
                                std::uint32_t cours) {
  const std::vector<std::uint32_t> profs =
      TRelationCoursRessource::RelationsDuCoursDeGenreSurDomaine(base, cours, GenreProfesseur,
                                                                 TDHSuppression::AnneeEntiere());
  TNetGenre* t = TRelationCoursRessource::Table(base);
  if (profs.empty() || t == nullptr) return;
  // This guards the relation table, a different cursor from the course table's one held by the
  // caller.
  TPositionGardee position(t);
  if (!t->AllerA(profs.front())) return;
  auto* relation = reinterpret_cast<TypeRelationCoursRessource*>(t->Article());
  const std::string nom = liens != nullptr ? liens->NomGroupeServicesGEP(cours) : std::string();
  const std::string precision = LireTexteCourt(&relation->NomGroupe);
  // With precision G1, a service group G1 keeps it, while G2 or no name clears it. An empty
  // precision returns at once, which saves a useless write.
  if (precision.empty() || (!nom.empty() && nom == precision)) return;
  relation->NomGroupe = {};
  Liberer(acces->EnregistrerRelationCourante());  // the precision is only tidied: the course stands
}

}  // namespace

TResultat* TOrdreCoursFilsEnSimples::Traiter() {
  Refus.clear();
  CoursSimples.clear();
  TNetBaseZoK* base = NetBase();
  TNetGenre* t = TCours::Table(base);
  TAccesEmploiDuTemps* acces = AccesEmploiDuTemps();
  TEmploiDuTemps* facade = suppressionFacade(*this);
  if (t == nullptr || t->Curseur() == nullptr || acces == nullptr || facade == nullptr)
    return Creer<TErreurNonImplemente>();
  ILiensExternesCours* liens = LiensExternesCours(*Contexte(), static_cast<std::int32_t>(NumeroBase));
  TPositionGardee position(t);
  TResultat* derniere = nullptr;  // the outcome of the last child write made
  {
    TCompactageBloque verrou(*facade, CoursSimples);
    // The copy also keeps the loop valid if ListeCours changes while the courses are being
    // processed.
    for (std::uint32_t numero : std::vector<std::uint32_t>(ListeCours)) {
      TypeCours pere;
      if (numero == 0 || !TCours::Lire(base, numero, pere)) {
        TEmploiDuTemps::AjouterRefus(Refus, RS_CoursInexistant);
        continue;
      }
      if (pere.Parente != PC_CoursPere) {
        TEmploiDuTemps::AjouterRefus(Refus, RS_PasUnPere);
        continue;
      }
      std::unique_ptr<TTransactionGardee> transaction = suppressionTransaction(*this);
      // Marks where this father's children begin in CoursSimples. If 3 children of earlier fathers
      // are listed and this one fails after adding 2, the list is cut from 5 back to 3.
      const std::size_t debut = CoursSimples.size();
      bool refuse = false;
      for (std::uint32_t fils : TCours::GetCoursFils(base, numero)) {
        TypeCours article;
        if (!TCours::Lire(base, fils, article)) continue;
        // Worked out from the copy read while the child is still attached, since the write below
        // clears Parente and CoursPere.
        const std::uint32_t absolue = TCours::GetPlaceDe(base, article);
        TResultat* r = suppressionEcrire(base, acces, fils, [&](TypeCours& c) {
          c.Place = absolue;
          c.Parente = PC_CoursSimple;
          c.CoursPere = 0;
        });
        // This method owns the outcome it keeps, so the previous one is freed before being
        // replaced.
        Liberer(derniere);
        derniere = r;
        if (r != nullptr) {
          refuse = true;
          break;
        }
        CoursSimples.push_back(fils);
        suppressionPrecisionGroupe(base, acces, liens, fils);
      }
      // The father goes last, once its children are detached: deleting a father takes along the
      // children still found under it. A child write that failed skips this step.
      if (!refuse) refuse = SupprimerUnCours(*facade, numero, OS_AvecVerrouilles | OS_IgnorerClotures) != 0;
      if (!refuse && transaction) {
        // A failed validation shows up only as RS_FilsNonSimples; its error is freed and does not
        // replace derniere.
        if (TErreur* e = transaction->Valider()) {
          Liberer(e);
          refuse = true;
        }
      }
      if (refuse) {
        // The father and all its children stay as they were: none of them was made simple.
        if (transaction) transaction->Annuler();
        CoursSimples.resize(debut);
        TEmploiDuTemps::AjouterRefus(Refus, RS_FilsNonSimples);
      }
    }
  }
  // Ownership passes to the caller. It speaks only for child writes: a father that could not be
  // deleted is reported through Refus.
  return derniere;
}

void TOrdreCoursFilsEnSimples::SerialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeRequete(f);
  EcrireCours(f, ListeCours);
}

void TOrdreCoursFilsEnSimples::DeserialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeRequete(f);
  suppressionLireListe(*this, f, ListeCours);
}

void TOrdreCoursFilsEnSimples::SerialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeReponse(f);
  EcrireRefusMultiple(f, Refus);
  // The converted children follow the refusals, so the caller learns which courses became simple
  // even when some fathers were refused.
  EcrireCours(f, CoursSimples);
}

void TOrdreCoursFilsEnSimples::DeserialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeReponse(f);
  LireRefusMultiple(f, Refus);
  suppressionLireListe(*this, f, CoursSimples);
}

// An order class added here needs its registration in this function as well as its
// BV_DEFINIR_CLASSE above.
void InitialiserOrdresSuppressionCours() {
  EnregistrerClasse(TOrdreSupprimerCours::ClasseStatique());
  EnregistrerClasse(TOrdreCoursPereEnSimple::ClasseStatique());
  EnregistrerClasse(TOrdreCoursFilsEnSimples::ClasseStatique());
}

}  // namespace brevanor
