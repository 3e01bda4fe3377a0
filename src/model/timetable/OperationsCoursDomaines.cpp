/*
 * Writes weeks and steps into course records through the table's current article, which
 * EnregistrerCoursCourant then saves, so each write needs the right course made current first.
 * CompacterFils fits children into the free steps of their father, under a compaction lock.
 * RecadrerSurDomaine narrows a placed course to given weeks, or takes it off the grid when none
 * remain, then has DansDomaine recomputed. Facade and access are looked up from the base's context
 * and number, and come back nil without a context.
 */
#include "model/timetable/OperationsCoursDomaines.h"

#include <algorithm>
#include <cstring>

#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/ServicesListes.h"
#include "model/timetable/ServicesMoteur.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

TEmploiDuTemps* recadrageFacade(TNetBase* base) {
  return base != nullptr && base->Contexte() != nullptr ? TEmploiDuTemps::Instance(*base->Contexte(), base->GetNumero())
                                                        : nullptr;
}

TAccesEmploiDuTemps* recadrageAcces(TNetBase* base) {
  return base != nullptr && base->Contexte() != nullptr
             ? TAccesEmploiDuTemps::Instance(*base->Contexte(), base->GetNumero())
             : nullptr;
}

// The states that count as being on the grid; RecadrerSurDomaine leaves a course in another state
// untouched.
bool recadragePlace(std::uint8_t etat) { return etat == EC_Impose || etat == EC_ToujoursPose || etat == EC_Pose; }

}  // namespace

bool TCoursDomaines::MajDomaines(TNetBase* base, std::uint32_t calendrier, const TypeDomaineHebdomadaire& a,
                                 const TypeDomaineHebdomadaire& aNouveau, const TypeDomaineHebdomadaire& b,
                                 const TypeDomaineHebdomadaire& bNouveau) {
  TEmploiDuTemps* facade = recadrageFacade(base);
  return facade != nullptr && MajDomainesCours(*facade, calendrier, a, aNouveau, b, bNouveau);
}

TResultat* TCoursDomaines::ModifierDomainePotentiel(TNetBase* base, const TypeDomaineHebdomadaire& semaines) {
  TNetGenre* table = TCours::Table(base);
  TAccesEmploiDuTemps* acces = recadrageAcces(base);
  if (table == nullptr || acces == nullptr || TCours::Courant(base) == 0) return Creer<TErreurArticleInexistant>();
  reinterpret_cast<TypeCours*>(table->Article())->DomainePotentiel = semaines;
  return acces->EnregistrerCoursCourant();
}

std::vector<std::uint32_t> TCoursDomaines::CompacterFils(TNetBase* base, const std::vector<std::uint32_t>& cours) {
  std::vector<std::uint32_t> gardes;
  TEmploiDuTemps* facade = recadrageFacade(base);
  TNetGenre* table = TCours::Table(base);
  TAccesEmploiDuTemps* acces = recadrageAcces(base);
  // A non-nil facade also proves that the base has a context, which the end of the method
  // dereferences without testing again.
  if (facade == nullptr || table == nullptr || acces == nullptr) return gardes;
  // Declared before the lock and so destroyed after it: the compaction run at the lock's release
  // may move the table, and the position is put back last.
  TPositionGardee position(table);
  // Released over the courses in every case (compacted when the lock comes back to 0).
  TCompactageBloque verrou(*facade, cours);

  for (std::uint32_t pere : cours) {
    TypeCours p;
    if (!TCours::Lire(base, pere, p) || p.Parente != PC_CoursPere) continue;
    std::vector<TGenreRessourceEtNumero> ressources;
    TRelationCoursRessource::ListerRessourcesDuCours(base, pere, ressources, p.DomainePotentiel, false, false);
    const std::vector<std::uint32_t> fils = TCours::GetCoursFils(base, pere);
    // The rows start free again for each resource, so two children compete for a step only when
    // they share a resource.
    for (const TGenreRessourceEtNumero& r : ressources) {
      // Free steps of the father's span, week A and week B.
      std::vector<bool> libreA(p.Duree, true), libreB(p.Duree, true);
      // Children are served in list order: an earlier one takes its steps first and a later one
      // gives way.
      for (std::uint32_t f : fils) {
        TypeCours c;
        // Read again for each resource, so that a child moved or shortened for an earlier resource
        // is seen at its new place.
        if (!TCours::Lire(base, f, c) ||
            TRelationCoursRessource::RelationsDuCoursPourRessource(base, f, r.Genre, r.Numero).empty())
          continue;
        // A child of week kind Q may fall on either week: it needs both rows (the safe choice).
        const bool enA = c.Periode != PS_SemaineB;
        const bool enB = c.Periode != PS_SemaineA;
        // Place is counted from the father's first step. The bound comes first because it protects
        // the row indexes; it also makes steps past the father's end read as taken, which cuts a
        // child that overhangs.
        const auto libre = [&](std::uint32_t pas) {
          return pas < p.Duree && (!enA || libreA[pas]) && (!enB || libreB[pas]);
        };
        std::uint32_t debut = c.Place, longueur = 0;
        // Keeps the first free run, not the longest. With steps 0 and 1 taken, a child at place 1
        // lasting 2 finds step 1 taken and step 2 free, and becomes place 2, duration 1. With only
        // step 1 taken, a child at place 0 lasting 4 is cut to step 0, although steps 2 and 3 are
        // free.
        for (std::uint32_t pas = c.Place; pas < c.Place + c.Duree; ++pas) {
          if (libre(pas)) {
            if (longueur == 0) debut = pas;
            ++longueur;
          } else if (longueur != 0) {
            break;
          }
        }
        if (longueur == 0) {
          // The same child can fail for several resources, hence the search that keeps it once in
          // the answer.
          if (std::find(gardes.begin(), gardes.end(), f) == gardes.end()) gardes.push_back(f);
          continue;
        }
        // A child whose steps are all free is not written, but still takes its steps in the rows
        // below.
        if (debut != c.Place || longueur != c.Duree) {
          if (!table->AllerA(f)) continue;
          auto* m = reinterpret_cast<TypeCours*>(table->Article());
          m->Place = debut;
          m->Duree = longueur;
          if (TResultat* erreur = acces->EnregistrerCoursCourant()) {
            Liberer(erreur);  // the child keeps its place; it is checked with the others
            if (std::find(gardes.begin(), gardes.end(), f) == gardes.end()) gardes.push_back(f);
            continue;
          }
        }
        for (std::uint32_t pas = debut; pas < debut + longueur; ++pas) {
          if (enA) libreA[pas] = false;
          if (enB) libreB[pas] = false;
        }
      }
    }
  }
  // The children kept are checked by the course lists' placement refusal test, each current.
  if (IServicesListes* listes = ServicesListes(*base->Contexte(), base->GetNumero()))
    for (std::uint32_t f : gardes)
      if (table->AllerA(f)) listes->ControlerCoursCourant();
  return gardes;
}

bool TCoursDomaines::RecadrerSurDomaine(TNetBase* base, const TypeDomaineHebdomadaire& semaines) {
  TNetGenre* table = TCours::Table(base);
  TAccesEmploiDuTemps* acces = recadrageAcces(base);
  const std::uint32_t cours = TCours::Courant(base);
  TypeCours c;
  if (table == nullptr || acces == nullptr || cours == 0 || !TCours::Lire(base, cours, c)) return false;
  // A course off the grid has nothing to cut back, which counts as success.
  if (!recadragePlace(c.Etat)) return true;
  TContexteApplication& contexte = *base->Contexte();
  const std::int32_t numero = base->GetNumero();
  TEmploiDuTempsParSemaine& edt = TEmploiDuTempsParSemaine::Instance(contexte, numero);
  // For example, possible weeks 5 to 20 cut by weeks 1 to 10 leave 5 to 10; cut by weeks 30 to 40
  // they leave nothing, and the course leaves the grid.
  const TypeDomaineHebdomadaire garde = c.DomainePotentiel & semaines;
  bool succes = true;
  if (!garde.EstVide()) {
    TPositionGardee position(table);
    if (!table->AllerA(cours)) return false;
    reinterpret_cast<TypeCours*>(table->Article())->DomaineCours = garde;
    if (TResultat* erreur = acces->EnregistrerCoursCourant()) {
      Liberer(erreur);
      return false;
    }
    // The listeners are told only once the write has succeeded; a refused write has already
    // returned false.
    if (c.StatutCours == SC_EnseignementNormal)
      edt.NotifierCoursNormalModifie(cours, garde);
    else
      edt.NotifierSubstitutModifie(cours, garde);
  } else if (c.StatutCours >= SC_Remplacement && c.StatutCours <= SC_Permanence) {
    ISubstitutsParSemaine* substituts = edt.Services().Substituts;
    if (substituts == nullptr) return false;
    // Only this exception becomes a false answer, and DansDomaine is still recomputed after it;
    // another exception goes through to the caller.
    try {
      substituts->DeposerSubstitut(cours, TypeDomaineHebdomadaire::AnneeEntiere());
    } catch (const EErreurPoseSubstitut&) {
      succes = false;
    }
  } else {
    IServicesMoteur* moteur = ServicesMoteur(contexte, numero);
    if (moteur == nullptr) return false;
    // A child is not un-placed by itself: its father's number is passed instead.
    moteur->DeposerCoursSurDomaine(c.Parente == PC_CoursFils ? c.CoursPere : cours,
                                   TypeDomaineHebdomadaire::AnneeEntiere(), false);
  }
  RecalculerDansDomaineDuCours(contexte, numero, cours);
  return succes;
}

}  // namespace brevanor
