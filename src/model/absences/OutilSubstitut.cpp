// The substitution courses a normal course has on some weeks, and the arrangements of a week set.
#include "model/absences/OutilSubstitut.h"

#include <algorithm>
#include <functional>
#include <set>

#include "core/services/Resultat.h"
#include "model/absences/AnnulationsCours.h"
#include "model/courses/Cours.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/RelationCoursSubstitut.h"
#include "model/timetable/weeks/Substituts.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

TEmploiDuTempsParSemaine* osParSemaine(TNetBase* base) {
  return base != nullptr && base->Contexte() != nullptr
             ? &TEmploiDuTempsParSemaine::Instance(*base->Contexte(), base->GetNumero())
             : nullptr;
}

// The comparison of the substitution course with its normal course has the bits, and not those.
bool osComparaison(TNetBase* base, std::uint32_t substitut, const TypeDomaineHebdomadaire& semaines,
                   std::uint16_t avec, std::uint16_t sans) {
  TEmploiDuTempsParSemaine* edt = osParSemaine(base);
  if (edt == nullptr) return false;
  const std::uint16_t c = edt->ComparerAuCoursNormal(substitut, semaines);
  return (c & avec) == avec && (c & sans) == 0;
}

// Over the substitutes (cancelled replacements left out) covering the place (every one for -1).
bool osSurCouvrants(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines, std::int64_t place,
                    bool tous, const std::function<bool(std::uint32_t)>& test) {
  bool un = false;
  for (std::uint32_t s : SubstitutsDuCours(base, cours, semaines, SansSubstitutsAnnules)) {
    TypeCours c;
    if (!TCours::Lire(base, s, c)) continue;
    if (place >= 0 && !(c.Place <= place && place < static_cast<std::int64_t>(c.Place) + c.Duree)) continue;
    if (test(s)) {
      un = true;
      if (!tous) return true;
    } else if (tous) {
      return false;
    }
  }
  return un;
}

}  // namespace

std::vector<std::uint32_t> SubstitutsDuCours(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                             std::uint8_t filtre) {
  std::set<std::uint32_t> substituts;
  for (std::uint32_t lien : RelationsDuCoursSurDomaine(base, cours, semaines)) {
    TypeRelationCoursSubstitut r;
    if (!LireRelationCoursSubstitut(base, lien, r) || !TCours::Existe(base, r.CoursSubstitut)) continue;
    if ((filtre & SansSubstitutsAnnules) != 0 && EstSubstitutAnnule(base, r.CoursSubstitut, semaines)) continue;
    if ((filtre & SansPermanences) != 0 && TCours::GetStatut(base, r.CoursSubstitut) == SC_Permanence) continue;
    substituts.insert(r.CoursSubstitut);
  }
  return {substituts.begin(), substituts.end()};
}

bool CategorieSubstitutDans(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                            std::initializer_list<std::uint8_t> categories) {
  TEmploiDuTempsParSemaine* edt = osParSemaine(base);
  if (edt == nullptr || TCours::GetStatut(base, cours) != SC_Remplacement) return false;
  const std::uint8_t categorie = TEmploiDuTempsParSemaine::NatureModification(edt->ComparerAuCoursNormal(cours, semaines));
  return std::find(categories.begin(), categories.end(), categorie) != categories.end();
}

bool EstSubstitutAnnule(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  return CategorieSubstitutDans(base, cours, semaines, {1});
}

bool EstEnPermanence(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines, std::int64_t place,
                     bool tous) {
  return osSurCouvrants(base, cours, semaines, place, tous,
                        [&](std::uint32_t s) { return TCours::GetStatut(base, s) == SC_Permanence; });
}

bool EstMaintenu(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines, std::int64_t place,
                 bool tous) {
  return osSurCouvrants(base, cours, semaines, place, tous,
                        [&](std::uint32_t s) { return osComparaison(base, s, semaines, 0x20 | 0x100, 0x10); });
}

bool EstDeplace(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines, std::int64_t place,
                bool tous) {
  return osSurCouvrants(base, cours, semaines, place, tous,
                        [&](std::uint32_t s) { return osComparaison(base, s, semaines, 0x100 | 0x200 | 0x800, 0x10); });
}

bool ExisteModificationsSurDomaine(TNetBase* base, const TypeDomaineHebdomadaire& semaines, bool tous) {
  TNetGenre* cours = base != nullptr ? TCours::Table(base) : nullptr;
  if (cours == nullptr) return false;
  for (std::uint32_t n : NumerosSelonIndex(cours, 0)) {
    TypeCours c;
    if (!TCours::Lire(base, n, c) || !TSubstituts::EstSubstitut(c.StatutCours) || (c.DomaineCours & semaines).EstVide())
      continue;
    if (tous || !CategorieSubstitutDans(base, n, semaines, {1, 7})) return true;
  }
  TNetGenre* annulations = TableAnnulationCours(base);
  if (annulations == nullptr) return false;
  for (std::uint32_t n : NumerosSelonIndex(annulations, 0)) {
    TypeAnnulationCours a;
    if (!LireAnnulationCours(base, n, a) || (a.DomaineAnnulation & semaines).EstVide()) continue;
    if (tous || a.CauseAnnulation <= 0) return true;
  }
  return false;
}

bool SupprimerModificationsSurDomaine(TNetBase* base, const TypeDomaineHebdomadaire& semaines) {
  TEmploiDuTempsParSemaine* edt = osParSemaine(base);
  if (edt == nullptr || TCours::Table(base) == nullptr) return false;
  return edt->ExecuterOperation([&] {
    std::vector<std::uint32_t> annulees;
    if (TNetGenre* annulations = TableAnnulationCours(base))
      for (std::uint32_t n : NumerosSelonIndex(annulations, 0)) {
        TypeAnnulationCours a;
        if (LireAnnulationCours(base, n, a) && !EstAbsence(a.CauseAnnulation) &&
            !(a.DomaineAnnulation & semaines).EstVide())
          annulees.push_back(n);
      }
    if (!annulees.empty()) {
      TResultat* r = ModifierDomainesAnnulationCours(base, annulees, semaines, {});
      const bool refuse = r != nullptr && r->EstErreur();
      Liberer(r);
      if (refuse) return false;
    }
    for (std::uint32_t n : NumerosSelonIndex(TCours::Table(base), 0)) {
      TypeCours c;
      if (!TCours::Lire(base, n, c) || !TSubstituts::EstSubstitut(c.StatutCours) ||
          (c.DomaineCours & semaines).EstVide())
        continue;
      TypeDomaineHebdomadaire restant;
      (void)TSubstituts::DeposerSubstitut(*edt, n, semaines, restant, 0);  // one left standing stays
    }
    return true;
  });
}

}  // namespace brevanor
