#include "print/timetables/models/SourceCadresGrille.h"

#include "model/reference/JoursOuvres.h"
#include "model/reference/Sites.h"
#include "model/settings/HeuresPlaces.h"
#include "model/settings/Reglages.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {
const TypeInfosBase* sourceCadresInfos(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  return InfosBases(*base->Contexte(), base->GetNumero());
}
}  // namespace

namespace {
std::vector<std::string> sourceCadresJours(TNetBase* base, bool longs) {
  std::vector<std::string> jours;
  if (base == nullptr) return jours;
  const TGrilleSemaine g = GrilleDeBase(base);
  for (std::uint32_t j = 0; j < 7; ++j)
    if (g.JoursOuvres[j]) jours.push_back(TJoursOuvres::NomJourSelonPremierJour(g.PremierJourSemaine, j, longs));
  return jours;
}
}  // namespace

std::vector<std::string> TSourceCadresGrilleBase::JoursOuvres() { return sourceCadresJours(base_, true); }
std::vector<std::string> TSourceCadresGrilleBase::JoursOuvresCourts() { return sourceCadresJours(base_, false); }

std::string TSourceCadresGrilleBase::HeurePlace(bool fin, std::uint32_t place) {
  const TypeInfosBase* infos = sourceCadresInfos(base_);
  const std::uint32_t bord = fin ? 1 : 0;
  if (infos == nullptr || place >= infos->LibellesHoraires[bord].size()) return {};
  return LibelleHeurePlace(*infos, bord, place);
}

std::string TSourceCadresGrilleBase::LibelleSequence(std::uint32_t sequence) {
  const TypeInfosBase* infos = sourceCadresInfos(base_);
  if (infos == nullptr || sequence >= infos->Sequences.size()) return {};
  return ::brevanor::LibelleSequence(*infos, sequence);
}

std::uint32_t TSourceCadresGrilleBase::NombreSites() { return base_ == nullptr ? 1 : TSite::Nombre(base_); }

void ModifierHorairesImprimes(IApplicationCadresGrille& application) {
  struct TVueRemise {
    IApplicationCadresGrille& Application;
    bool Avant;
    ~TVueRemise() { Application.SetVueHorairesImprimes(Avant); }
  } remise{application, application.VueHorairesImprimes()};
  application.SetVueHorairesImprimes(true);
  application.ModifierParametre("ETAB", "HORAIRES");
}

}  // namespace brevanor
