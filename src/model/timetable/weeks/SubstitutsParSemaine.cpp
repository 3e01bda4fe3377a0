// The substitution courses as the week-by-week timetable calls them, and its placement as the
// substitution orders call it.
#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/OrdresCoursSurModele.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/ServicesSubstituts.h"
#include "model/timetable/weeks/Substituts.h"

namespace brevanor {

namespace {

// Lets the substitution code place courses through an interface, with each call passed unchanged
// to the week-by-week object.
class TPlacementParSemaine : public IPlacementSubstitut {
 public:
  explicit TPlacementParSemaine(TEmploiDuTempsParSemaine& edt) : Edt(edt) {}
  void PlacerEnFaisantPlace(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines, std::uint32_t place,
                            bool sansControleAbsences, const TypeDomaineHebdomadaire& semainesEmpruntees,
                            std::uint32_t coursEmprunteur, bool force, std::uint32_t duree) override {
    Edt.PlacerEnFaisantPlace(cours, semaines, place, sansControleAbsences, semainesEmpruntees, coursEmprunteur, force,
                             duree);
  }
  std::uint32_t CreerCoursTemporaire(std::uint32_t source, const TypeDomaineHebdomadaire& semainesRelations,
                                     std::uint32_t duree, const TypeDomaineHebdomadaire& potentiel) override {
    return Edt.CreerCoursTemporaire(source, semainesRelations, duree, potentiel);
  }
  void LibererCoursTemporaire(std::uint32_t cours) override { Edt.LibererCoursTemporaire(cours); }

 private:
  // Held by reference, so the timetable object must outlive this adapter.
  TEmploiDuTempsParSemaine& Edt;
};

// The opposite direction: the timetable object reaches the substitution methods through this
// interface. Removal and direct creation turn a failure into an exception, while CreerSubstitut
// hands back 0.
class TSubstitutsParSemaine : public ISubstitutsParSemaine {
 public:
  explicit TSubstitutsParSemaine(TEmploiDuTempsParSemaine& edt) : Edt(edt) {}
  void DeposerSubstitut(std::uint32_t substitut, const TypeDomaineHebdomadaire& semaines) override {
    // Filled by the call but not passed on; this interface reports only success or failure. The
    // final 0 says that no new course takes the weeks over.
    TypeDomaineHebdomadaire restant;
    if (!TSubstituts::DeposerSubstitut(Edt, substitut, semaines, restant, 0))
      throw std::runtime_error("TErreurModification");
  }
  std::uint32_t CreerSubstitutPlace(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines, std::uint32_t place,
                                    std::uint32_t duree) override {
    const std::uint32_t n = TSubstituts::CreerSubstitutPlace(Edt, cours, semaines, false, false, false, duree, place, semaines);
    if (n == 0) throw std::runtime_error("TErreurCreation");
    return n;
  }
  std::uint32_t CreerSubstitut(std::uint32_t coursTravail, std::uint32_t source, std::uint32_t place,
                               const TypeDomaineHebdomadaire& semaines) override {
    return TSubstituts::CreerSubstitut(Edt, coursTravail, source, semaines, false, place);
  }
  // Identical means the same place and the same length among the substitutes linked on these
  // weeks; resources are not compared.
  std::vector<std::uint32_t> SubstitutsIdentiques(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                                  std::uint32_t place, std::uint32_t duree) override {
    std::vector<std::uint32_t> trouves;
    ILiensSubstitut* liens = ServicesSubstituts(Edt.Contexte(), Edt.GetNumeroBase()).Liens;
    if (liens == nullptr) return trouves;
    liens->PourChaqueSubstitut(cours, semaines, [&](std::uint32_t s, const TypeDomaineHebdomadaire&) {
      TypeCours c;
      if (TCours::Lire(Edt.Base(), s, c) && c.Place == place && c.Duree == duree) trouves.push_back(s);
      return true;
    });
    return trouves;
  }
  // Keeps the substitutes lying wholly within the normal course's time span. A normal course of
  // length 0 has no span, so the list stays empty.
  std::vector<std::uint32_t> SubstitutsDansPlageCours(std::uint32_t cours,
                                                      const TypeDomaineHebdomadaire& semaines) override {
    std::vector<std::uint32_t> trouves;
    ILiensSubstitut* liens = ServicesSubstituts(Edt.Contexte(), Edt.GetNumeroBase()).Liens;
    const TypeOccupationCours n = TCours::GetOccupation(Edt.Base(), cours);
    if (liens == nullptr || n.Duree == 0) return trouves;
    liens->PourChaqueSubstitut(cours, semaines, [&](std::uint32_t s, const TypeDomaineHebdomadaire&) {
      const TypeOccupationCours c = TCours::GetOccupation(Edt.Base(), s);
      // Both ends are compared, and the end may coincide. For a normal course at place 10 with
      // length 4, a substitute at 12 with length 2 ends at 14 and is kept; with length 3 it ends
      // at 15 and is not.
      if (c.Place >= n.Place && c.Place + c.Duree <= n.Place + n.Duree) trouves.push_back(s);
      return true;
    });
    return trouves;
  }

 private:
  TEmploiDuTempsParSemaine& Edt;
};

}  // namespace

// Turns the working course into a lasting, placed substitute: finds the normal course to link to,
// makes room, creates the course, copies the relations, links, compacts and notifies. The working
// course is only read and stays the caller's to free. Returns 0 when a step fails.
std::uint32_t TSubstituts::CreerSubstitut(TEmploiDuTempsParSemaine& edt, std::uint32_t travail, std::uint32_t source,
                                          const TypeDomaineHebdomadaire& domaine, bool forcer, std::uint32_t place) {
  TNetBase* base = edt.Base();
  TypeCours modele;
  if (base == nullptr || !TCours::Lire(base, travail, modele)) return 0;
  TServicesSubstituts& services = ServicesSubstituts(edt.Contexte(), edt.GetNumeroBase());
  // The normal course and the weeks of the link.
  std::uint32_t normal = 0;
  TypeDomaineHebdomadaire lien;
  TypeCours s;
  if (source != 0 && TCours::Lire(base, source, s)) {
    if (s.StatutCours == SC_EnseignementNormal) {
      normal = source;
      lien = domaine;
    } else if (EstSubstitut(s.StatutCours) && services.Liens != nullptr) {
      // A substitute of a substitute is linked to the normal course behind it, not to the
      // substitute it was made from.
      normal = services.Liens->CoursNormalDuSubstitut(source);
      const TypeDomaineHebdomadaire weeks = services.Liens->DomaineDuLien(source);
      // Shared weeks are preferred, and without any the whole former link is kept. For a link on
      // weeks 5 and 6, domaine 6 to 9 gives 6, while domaine 10 gives 5 and 6.
      lien = (weeks & domaine).EstVide() ? weeks : (weeks & domaine);
    }
  }
  std::uint32_t nouveau = 0;
  const bool fait = edt.ExecuterOperation([&] {
    if (IPlacementSubstitut* placement = services.Placement)
      placement->PlacerEnFaisantPlace(travail, modele.DomainePotentiel, place, false, domaine, source, forcer,
                                      modele.Duree);
    if (source != 0 && !TCours::Existe(base, source)) source = 0;
    TypeCours m = modele;
    // The model is a copy of the working course, so its position and identifier are cleared for
    // the new record.
    m.Position = 0;
    m.Ident = 0;
    m.Place = place;
    m.Etat = EC_Pose;
    // The new course is placed at once on the whole of its potential domain.
    m.DomaineCours = m.DomainePotentiel;
    TPossede<TOrdreCreerCoursSurModele> ordre =
        CreerPossede<TOrdreCreerCoursSurModele>(&edt.Contexte(), static_cast<std::uint32_t>(edt.GetNumeroBase()), m);
    TResultat* r = ordre->Executer();
    if ((r != nullptr && r->EstErreur()) || ordre->CoursCree == 0) return false;
    nouveau = ordre->CoursCree;
    // The relations come from the working course, with whatever its caller adjusted on it. The
    // whole year is given, so no week is cut off here; a null result counts as success.
    if (TResultat* e = CopierRelationsCours(edt, travail, nouveau, TypeDomaineHebdomadaire::AnneeEntiere()))
      if (e->EstErreur()) return false;
    TypeDomaineHebdomadaire retenues;
    if (normal != 0) {
      // Taken before the link is made, so that the new substitute's own weeks do not count as
      // already modified. With a link on weeks 5 to 7 and week 6 modified earlier, 5 and 7 are
      // left to notify.
      retenues = lien - edt.DomaineModifieCours(normal);
      if (!LierSubstitut(edt, normal, nouveau, lien)) return false;
    }
    if (TResultat* e = CompacterSubstitut(edt, nouveau); e != nullptr && e->EstErreur()) return false;
    edt.RevaliderAnnulationsTemporaires(domaine);
    // Notifications come after the last step that can return false, so a failed creation announces
    // nothing from here.
    if (normal != 0) edt.NotifierCoursNormalModifie(normal, retenues);
    edt.NotifierSubstitutModifie(nouveau, TCours::GetDomaine(base, nouveau));
    return true;
  });
  // Rolled back, the number made may name again a course the placement had deleted (numbers
  // are reused): only a kept operation made a course.
  return fait && TCours::Existe(base, nouveau) ? nouveau : 0;
}

// Connects both directions for one timetable object: placement for the substitution code,
// substitution methods for the timetable. A placement supplied from elsewhere is left in place.
void InstallerSubstitutsParSemaine(TEmploiDuTempsParSemaine& edt) {
  TServicesSubstituts& services = ServicesSubstituts(edt.Contexte(), edt.GetNumeroBase());
  // The placement made for a former object of the number is made again for this one.
  if (services.Placement == nullptr || services.Placement == services.PlacementParSemaine.get()) {
    services.PlacementParSemaine = std::make_shared<TPlacementParSemaine>(edt);
    // The raw pointer must follow the new owner at once, since replacing the shared pointer may
    // have destroyed the former adapter.
    services.Placement = services.PlacementParSemaine.get();
  }
  // Renewed on every call, because the adapter holds a reference to the timetable object it was
  // made for.
  services.SubstitutsParSemaine = std::make_shared<TSubstitutsParSemaine>(edt);
  // The timetable gets a plain pointer; ownership stays with the services of the base, which must
  // keep the adapter as long as it is used.
  edt.Services().Substituts = services.SubstitutsParSemaine.get();
}

}  // namespace brevanor
