// Exceptional courses of the week-by-week timetable: replacement courses made from nothing on
// chosen weeks (no normal course, no substitution link), given their resources, then placed.
#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/OrdresCoursSurModele.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/relations/OrdresRelationCoursRessource.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/Substituts.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

// Makes an unplaced replacement course through the creation order. A missing base, a zero length
// or an empty set of weeks gives 0 before any operation starts.
std::uint32_t TSubstituts::CreerCoursExceptionnel(TEmploiDuTempsParSemaine& edt, std::uint32_t duree,
                                                  const TypeDomaineHebdomadaire& semaines) {
  TNetBase* base = edt.Base();
  if (base == nullptr || duree == 0 || semaines.EstVide()) return 0;
  std::uint32_t cours = 0;
  (void)edt.ExecuterOperation([&] {
    TypeCours m = TCours::Vide(base);
    m.StatutCours = SC_Remplacement;
    m.Duree = duree;
    m.Etat = EC_NonPlace;
    // The weeks go into the potential domain only. The actual domain stays empty, in keeping with
    // the unplaced state, until the course is placed.
    m.DomainePotentiel = semaines;
    m.DomaineCours = {};
    TPossede<TOrdreCreerCoursSurModele> ordre =
        CreerPossede<TOrdreCreerCoursSurModele>(&edt.Contexte(), static_cast<std::uint32_t>(edt.GetNumeroBase()), m);
    TResultat* r = ordre->Executer();
    // A null result is not an error; the order must also have given a course number. Returning
    // false reports the operation as failed.
    if ((r != nullptr && r->EstErreur()) || ordre->CoursCree == 0) return false;
    cours = ordre->CoursCree;
    return true;
  });
  return TCours::Existe(base, cours) ? cours : 0;
}

// Adds one permanent relation through the ordinary creation function, unlike the temporary
// relations of a working course. False comes back for a missing base, resource 0, an unknown
// course or a relation that was not made.
bool TSubstituts::AttacherRessourceCoursExceptionnel(TEmploiDuTempsParSemaine& edt, std::uint32_t cours,
                                                     std::uint8_t genre, std::uint32_t ressource,
                                                     const TypeDomaineHebdomadaire& semaines) {
  TNetBase* base = edt.Base();
  if (base == nullptr || ressource == 0 || !TCours::Existe(base, cours)) return false;
  IReferencesEmploiDuTemps* refs = ServicesEmploiDuTemps(edt.Contexte(), edt.GetNumeroBase()).References;
  return edt.ExecuterOperation([&] {
    TPositionGardee position(TRelationCoursRessource::Table(base));
    TypeRelationCoursRessource a = TRelationCoursRessource::Initialiser(base);
    a.Cours = cours;
    a.GenreRessource = genre;
    a.Ressource = ressource;
    a.DomaineRelation = semaines;
    a.Alternance = refs != nullptr ? refs->AlternanceVide() : 0;
    TResultat* r = nullptr;
    return CreerRelationCoursRessource(&edt.Contexte(), edt.GetNumeroBase(), a, &r) != 0;
  });
}

// Accepts only replacement courses and places them with their own length. The caller must go on
// with the number returned, which is the one PoserSubstitut gives and is not assumed to equal
// cours.
std::uint32_t TSubstituts::PlacerCoursExceptionnel(TEmploiDuTempsParSemaine& edt, std::uint32_t cours,
                                                   std::uint32_t place, const TypeDomaineHebdomadaire& semaines) {
  TNetBase* base = edt.Base();
  TypeCours c;
  if (base == nullptr || !TCours::Lire(base, cours, c) || c.StatutCours != SC_Remplacement) return 0;
  std::uint32_t pose = 0;
  // The try block surrounds the whole operation, so a placement error leaves the operation first
  // and is caught after it. Other exceptions go on to the caller.
  try {
    (void)edt.ExecuterOperation([&] {
      pose = PoserSubstitut(edt, cours, {}, false, c.Duree, place, semaines);
      return pose != 0;
    });
  } catch (const EErreurPoseSubstitut&) {
    // The error is turned into 0, the same answer as for a placement that did not succeed.
    pose = 0;
  }
  return pose != 0 && TCours::Existe(base, pose) ? pose : 0;
}

}  // namespace brevanor
