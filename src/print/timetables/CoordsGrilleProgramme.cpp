#include "print/timetables/CoordsGrilleProgramme.h"

#include "model/reference/JoursOuvres.h"
#include "model/settings/HeuresPlaces.h"
#include "model/settings/Reglages.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TCoordsUtilesGrilleZOK, TCoordsUtilesGrille)

namespace {

// The display flag of the printed timetables in the school's hour grid.
constexpr std::uint32_t AffichageImpression = 1;

const TypeInfosBase* coordsInfos(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  return InfosBases(*base->Contexte(), base->GetNumero());
}

}  // namespace

TCoordsUtilesGrilleZOK::TCoordsUtilesGrilleZOK(TNetBase* base, const TypeDomaineHebdomadaire& semaines,
                                               std::uint32_t placesParJour)
    : TCoordsUtilesGrille(semaines.EstVide() ? 0 : placesParJour), base_(base), placesParJour_(placesParJour) {}

std::string TCoordsUtilesGrilleZOK::LibelleHoraire(std::uint8_t genre, std::uint32_t position, bool force) {
  const TypeInfosBase* infos = coordsInfos(base_);
  if (infos == nullptr || genre > LibelleFinPosition) return {};
  const std::uint32_t parJour = placesParJour_ != 0 ? placesParJour_ : infos->PasParJour;
  const std::uint32_t place = parJour != 0 ? position % parJour : position;
  const auto present = [&](std::uint8_t bord, std::uint32_t p) { return p < infos->LibellesHoraires[bord].size(); };
  if (!present(genre, place)) return {};
  if (!force && !IndicateurHeurePlace(*infos, genre, place, AffichageImpression)) return {};
  std::string texte = LibelleHeurePlace(*infos, genre, place);
  if (!force && genre == LibelleFinPosition && place + 1 < parJour && present(LibelleDebutPosition, place + 1) &&
      LibelleHeurePlace(*infos, LibelleDebutPosition, place + 1) == texte)
    return {};
  if (!texte.empty() && texte.front() == '0') texte.erase(0, 1);
  return texte;
}

std::string TCoordsUtilesGrilleZOK::LibelleJour(std::uint32_t jour, bool longue) {
  if (base_ == nullptr) return {};
  const TGrilleSemaine grille = GrilleDeBase(base_);
  const std::uint32_t indice = JourOuvreNumero(grille, jour);
  if (indice >= 7) return {};
  return TJoursOuvres::NomJourSelonPremierJour(grille.PremierJourSemaine, indice, longue);
}

std::string TCoordsUtilesGrilleZOK::LibelleSequence(std::int32_t index) {
  const TypeInfosBase* infos = coordsInfos(base_);
  if (infos == nullptr || index < 0 || static_cast<std::size_t>(index) >= infos->Sequences.size()) return {};
  return ::brevanor::LibelleSequence(*infos, static_cast<std::uint32_t>(index));
}

}  // namespace brevanor
