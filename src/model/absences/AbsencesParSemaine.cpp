// The week-by-week timetable's absences, cancellations and substitution links over their kinds.
#include "model/absences/AbsencesParSemaine.h"

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/services/Resultat.h"
#include "model/absences/Absences.h"
#include "model/absences/AbsencesCours.h"
#include "model/absences/AnnulationsCours.h"
#include "model/absences/PlacesAnnuelles.h"
#include "model/courses/Cours.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/RelationCoursSubstitut.h"
#include "model/timetable/weeks/ServicesSubstituts.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// Raises with the refusal's text (the week-by-week layer's operations undo themselves then).
void apsLever(TResultat* r) {
  // The text is copied before the result is released and the release comes before the throw, so
  // the exception neither reads freed memory nor leaks the result.
  if (r == nullptr) return;
  const std::string texte = r->Message();
  Liberer(r);
  throw std::runtime_error(texte);
}

// Keeps the number of the base and not a pointer, and looks the base up again on each call. When
// the lookup gives nil, the methods answer with false, an empty set or no action, so the timetable
// layer needs no test of its own.
class TAbsencesParSemaineBase final : public IAbsencesParSemaine {
 public:
  TAbsencesParSemaineBase(TContexteApplication& contexte, std::int32_t numero) : Contexte(contexte), Numero(numero) {}

  // Empty until DefinirAnalyseurAbsences fills it. While it is empty CreerAnalyseur returns nil,
  // which callers must accept.
  TFabriqueAnalyseur Fabrique;

  std::unique_ptr<IAnalyseurSuperposition> CreerAnalyseur(std::uint32_t options) override {
    return Fabrique ? Fabrique(options) : nullptr;
  }
  bool RessourceAbsente(std::uint32_t cours, const TypeOccupation& occupation) override {
    TNetBase* base = Base();
    return base != nullptr && AbsencesDuCours(base, cours, occupation);
  }
  bool RessourceAbsenteSur(std::uint8_t genre, std::uint32_t ressource, const TypeOccupation& occupation) override {
    TNetBase* base = Base();
    return base != nullptr && AbsencesDeRessourceSurCours(base, genre, ressource, occupation);
  }
  // A day of the occupation on one of its weeks is a public holiday.
  bool JourFerie(const TypeOccupation& occupation) override {
    TNetBase* base = Base();
    if (base == nullptr) return false;
    // The occupation's starting place is looked up on each of its weeks from 1 to 52, and the
    // first holiday found answers true.
    const TPlacesAnnuelles places(base);
    for (std::int32_t w = 1; w <= 52; ++w)
      if (occupation.Domaine.Contient(w) && places.EstPlaceFeriee(occupation.Place, w)) return true;
    return false;
  }
  bool LireAbsence(std::int32_t absence, TAbsenceParSemaine& lue) override {
    TNetBase* base = Base();
    TypeAbsence a;
    // The sign is tested before the cast, since -1 would otherwise turn into the absence number
    // 4294967295. The namespace is written out because the method of the same name hides the free
    // function.
    if (base == nullptr || absence <= 0 || !brevanor::LireAbsence(base, static_cast<std::uint32_t>(absence), a))
      return false;
    const auto bornes = BornesOuvreesAbsence(base, static_cast<std::uint32_t>(absence));
    // An absence without open bounds is reported as unreadable, and the caller's record is left as
    // it was.
    if (!bornes) return false;
    lue = TAbsenceParSemaine{a.GenreRessource, a.Ressource, bornes->first.Semaine, bornes->first.Place,
                             bornes->second.Semaine, bornes->second.Place};
    return true;
  }
  TypeDomaineHebdomadaire AnnulerCours(std::uint32_t cours, std::int32_t cause,
                                       const TypeDomaineHebdomadaire& semaines) override {
    TNetBase* base = Base();
    // The weeks returned are those newly cancelled, not those asked for: a week already cancelled
    // under the same cause is left out.
    return base != nullptr ? AnnulerSurDomaine(base, cours, cause, semaines) : TypeDomaineHebdomadaire{};
  }
  TypeDomaineHebdomadaire RetablirCours(std::uint32_t cours, std::int32_t cause,
                                        const TypeDomaineHebdomadaire& semaines) override {
    TNetBase* base = Base();
    return base != nullptr ? RetablirSurDomaine(base, cours, cause, semaines) : TypeDomaineHebdomadaire{};
  }
  std::vector<TAnnulationCours> Annulations(std::uint32_t cours) override {
    std::vector<TAnnulationCours> annulations;
    TNetBase* base = Base();
    TNetGenre* table = base != nullptr ? TableAnnulationCours(base) : nullptr;
    if (table == nullptr) return annulations;
    // Course 0 stands for the cancellations of the whole base. The numbers are gathered first, and
    // one that no longer reads is skipped.
    for (std::uint32_t n : cours == 0 ? NumerosSelonIndex(table, 0) : AnnulationsDuCours(base, cours)) {
      TypeAnnulationCours a;
      if (LireAnnulationCours(base, n, a))
        annulations.push_back(TAnnulationCours{n, a.Cours, a.CauseAnnulation, a.DomaineAnnulation});
    }
    return annulations;
  }
  // The cancellation's weeks become those given (none: it is deleted); raises on a refusal.
  void ModifierDomaineAnnulation(std::uint32_t annulation, const TypeDomaineHebdomadaire& semaines) override {
    TNetBase* base = Base();
    TypeAnnulationCours a;
    if (base == nullptr || !LireAnnulationCours(base, annulation, a)) return;
    // The change is sent as two differences. From weeks 3, 4, 5 to weeks 4, 5, 6, week 3 is
    // withdrawn and week 6 added, so 4 and 5 are not touched. With no weeks given, the withdrawal
    // empties the record, which deletes it.
    apsLever(ModifierDomainesAnnulationCours(base, {annulation}, a.DomaineAnnulation - semaines,
                                             semaines - a.DomaineAnnulation));
  }
  void SupprimerAnnulations(const std::vector<std::uint32_t>& annulations) override {
    TNetBase* base = Base();
    if (base == nullptr || annulations.empty()) return;
    TypeDomaineHebdomadaire toutes;
    // With each bit set, the withdrawal covers whatever weeks a cancellation holds, and an emptied
    // cancellation is deleted.
    toutes.fill(0xFF);
    apsLever(RetirerDomaineAnnulations(base, annulations, toutes));
  }
  TypeDomaineHebdomadaire DomaineSubstitutions(std::uint32_t cours) override {
    TNetBase* base = Base();
    return base != nullptr ? DomaineSubstitueDuCours(base, cours) : TypeDomaineHebdomadaire{};
  }
  std::uint32_t CoursNormalDuSubstitut(std::uint32_t substitut) override { return Lien(substitut).CoursNormal; }
  TypeDomaineHebdomadaire DomaineLienSubstitut(std::uint32_t substitut) override { return Lien(substitut).Domaine; }
  // Over the course's own place and weeks; a refusal raises.
  void AnnulerCoursPourAbsences(std::uint32_t cours) override {
    TNetBase* base = Base();
    TypeCours c;
    if (base == nullptr || !TCours::Lire(base, cours, c)) return;
    // The occupation is built from the course's stored place, length, fortnight kind and weeks, so
    // the course must already stand where it is to be checked.
    apsLever(AnnulerCoursSelonAbsences(base, cours, TypeOccupation{c.Place, c.Duree, c.Periode, c.DomaineCours}));
  }

 private:
  TNetBase* Base() { return Contexte.BaseExistante(Numero); }
  TypeRelationCoursSubstitut Lien(std::uint32_t substitut) {
    // A failed read is ignored on purpose: a course without a substitution link, or a base that is
    // gone, gives back the link as it was built.
    TypeRelationCoursSubstitut lien;
    TNetBase* base = Base();
    if (base != nullptr) (void)LireRelationCoursSubstitut(base, RelationDuSubstitut(base, substitut), lien);
    return lien;
  }

  TContexteApplication& Contexte;
  std::int32_t Numero;
};

using TEtatsAbsencesParSemaine = TEtatsParBase<std::unique_ptr<TAbsencesParSemaineBase>>;
// Its address is the key of the state kept per base; its value is not used.
const char cleAbsencesParSemaine = 0;

}  // namespace

// May run before or after InstallerAbsencesParSemaine: whichever comes first creates the object
// for the base and the other finds it. Setting a new maker replaces the earlier one inside the
// same object, so pointers already handed to the services stay good.
void DefinirAnalyseurAbsences(TContexteApplication& contexte, std::int32_t numeroBase, TFabriqueAnalyseur fabrique) {
  auto& nous = TEtatsAbsencesParSemaine::Obtenir(contexte, &cleAbsencesParSemaine, numeroBase);
  if (!nous) nous = std::make_unique<TAbsencesParSemaineBase>(contexte, numeroBase);
  nous->Fabrique = std::move(fabrique);
}

void InstallerAbsencesParSemaine(TNetGenre* table) {
  TNetBase* base = table != nullptr ? table->GetBase() : nullptr;
  if (base == nullptr || base->Contexte() == nullptr) return;
  TContexteApplication& contexte = *base->Contexte();
  const std::int32_t numero = base->GetNumero();
  auto& nous = TEtatsAbsencesParSemaine::Obtenir(contexte, &cleAbsencesParSemaine, numero);
  if (!nous) nous = std::make_unique<TAbsencesParSemaineBase>(contexte, numero);
  // The services receive a plain pointer, while the state kept for the base owns the object.
  // Running this again for the same base reuses that object.
  ServicesSubstituts(contexte, numero).Absences = nous.get();
  TServicesParSemaine& services = TEmploiDuTempsParSemaine::Instance(contexte, numero).Services();
  // A service that is already there is left in place, unlike the substitutes' service above, which
  // is overwritten each time.
  if (services.Absences == nullptr) services.Absences = nous.get();
}

}  // namespace brevanor
