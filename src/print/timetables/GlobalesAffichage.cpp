/*
 * Answers the print dialogs' questions about the current display from state kept in the
 * application context under the base's number. Sub-resources and selected subjects come from the
 * object registered through InstallerAffichageCourantImp, weeks and period from the displayed
 * domain. The display getters give a neutral answer for a null base or one without a context.
 */
#include "print/timetables/GlobalesAffichage.h"

#include <algorithm>
#include <utility>

#include "core/services/Qo.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/Matieres.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "model/orders/TableGenre.h"
#include "print/timetables/GenresRessourcesImp.h"

namespace brevanor {

namespace {
// Only the address counts, as the key of this state in the context. Installing and looking up must
// use the same variable.
const char affichageCourantCle = 0;
using TAffichagesCourants = TEtatsParBase<IAffichageCourantImp*>;

IAffichageCourantImp* affichageCourant(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  return TAffichagesCourants::Installe(*base->Contexte(), &affichageCourantCle, base->GetNumero());
}
}  // namespace

void InstallerAffichageCourantImp(TContexteApplication& contexte, std::int32_t numeroBase, IAffichageCourantImp* a) {
  TAffichagesCourants::Installer(contexte, &affichageCourantCle, numeroBase, a);
}

TypeDomaineHebdomadaire TGlobalesAffichage::GetSemaines(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return TypeDomaineHebdomadaire::AnneeEntiere();
  return DomaineAffiche(*base->Contexte(), base->GetNumero()).Domaine;
}

std::uint32_t TGlobalesAffichage::GetPeriode(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return 0;
  return DomaineAffiche(*base->Contexte(), base->GetNumero()).PeriodeCourante;
}

bool TGlobalesAffichage::GetAvecSousRessources(TNetBase* base) {
  const IAffichageCourantImp* a = affichageCourant(base);
  return a != nullptr && a->AvecSousRessources();
}

std::vector<std::uint32_t> TGlobalesAffichage::GetMatieresSelectionnees(TNetBase* base) {
  const IAffichageCourantImp* a = affichageCourant(base);
  if (a == nullptr) return {};
  TNetGenre* table = TMatiere::Table(base);
  if (table == nullptr || table->Curseur() == nullptr) return {};
  // (position in the table, subject) of each selected subject that exists, once.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> rangs;
  // Subject number 0 is skipped without a lookup, and a position of 0 is taken as not found.
  for (std::uint32_t n : a->MatieresSelectionnees())
    if (const std::uint32_t p = n != 0 ? TypeQo::PositionDeArticle(table->Curseur(), n, 1) : 0; p != 0)
      rangs.emplace_back(p, n);
  // Pairs sort by position first, which gives table order and puts repeats side by side for the
  // unique below. Subjects 9, 4, 9 at positions 2, 5, 2 become (2,9), (2,9), (5,4), and the result
  // is 9, 4.
  std::sort(rangs.begin(), rangs.end());
  rangs.erase(std::unique(rangs.begin(), rangs.end()), rangs.end());
  std::vector<std::uint32_t> m;
  for (const auto& r : rangs) m.push_back(r.second);
  return m;
}

std::int32_t TGlobalesAffichage::FormatPartie(TNetBase* base) {
  // The base must not be null here, unlike in the getters above; without a context the format is
  // 2.
  return base->Contexte() != nullptr ? EtatLibelles(*base->Contexte(), base->GetNumero()).FormatPartie : 2;
}

std::string TGlobalesAffichage::NomPartie(TNetBase* base, std::uint32_t partie) {
  return TLibellesRessources(base).LibelleRessource(PartieImp, partie, 0, FormatPartie(base));
}

}  // namespace brevanor
