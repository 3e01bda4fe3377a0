/*
 * Works out which places of a weekly grid fall in worked half-days, and keeps sets of dates per
 * half-day. A grid comes from the installed parameters or from the settings record, and the place
 * test and the counts read nothing else. The overloads taking a base rebuild that grid on each
 * call, so a loop over many places should fetch it once and use the overloads taking a grid. The
 * date arrays are written and read back in the same order, mornings first.
 */
#include "model/GrilleOuvree.h"

#include <algorithm>

#include "containers/ArraysValeurs.h"
#include "core/objets/Serialisation.h"
#include "model/OrdresParametres.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "platform/Flux.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TArrayDemiJourOfTDateTime, TObjetInterfacable)

TGrilleSemaine GrilleDesInfos(const TypeInfosBase& infos) {
  TGrilleSemaine g;
  g.NombreJours = 7;
  g.PasParJour = infos.PasParJour;
  // Integer division: 21 steps give 10, so the morning is steps 0 to 9 and the afternoon 10 to 20,
  // with no step between the two.
  g.FinMatin = g.DebutApresMidi = infos.PasParJour / 2;
  // One past the last place: 7 days of 20 steps give 140, while real places run from 0 to 139.
  g.PlaceNonPlacee = g.NombreJours * g.PasParJour;
  for (std::uint32_t j = 0; j < TGrilleSemaine::MaxJours; ++j) {
    const bool ouvre = (infos.JoursOuvres >> j) & 1u;
    // The record is indexed [half-day][day], the reverse of the grid's [day][half-day].
    for (std::uint32_t d = 0; d < 2; ++d) g.DemiJourneeOuvree[j][d] = ouvre && infos.DemiJoursLibres[d][j] == 0;
    g.JourConcerneParDemiPension[j] = infos.JoursDemiPension[j] != 0;
  }
  return g;
}

// With neither source, and for a null base, the result is a default grid whose half-days are all
// closed, so no place counts as worked.
TGrilleSemaine GrilleDeBase(TNetBase* base) {
  if (base != nullptr && base->Contexte() != nullptr)
    if (IParametresGrille* p = ServicesParametres(*base->Contexte(), base->GetNumero()).Grille) return p->Grille();
  if (auto* zok = dynamic_cast<TNetBaseZoK*>(base)) return GrilleDesInfos(zok->Infos());
  return {};
}

bool PlaceDansDemiJourneeOuvree(std::uint32_t place, const TGrilleSemaine& g) {
  if (g.PasParJour == 0) return false;
  const std::uint32_t pas = place % g.PasParJour;
  const std::uint32_t jour = place / g.PasParJour;
  const bool matin = g.Ouvree(jour, 0);
  const bool apresMidi = g.Ouvree(jour, 1);
  if (pas < g.FinMatin && matin) return true;
  // With a morning ending at 8 and an afternoon starting at 12, step 10 needs both halves worked
  // and step 15 only the afternoon. Step 3 gets here only when the morning is closed, and is
  // refused.
  return !((pas < g.DebutApresMidi || !apresMidi) && (!matin || !apresMidi));
}

bool PlaceDansDemiJourneeOuvree(std::uint32_t place, TNetBase* base) {
  return PlaceDansDemiJourneeOuvree(place, GrilleDeBase(base));
}

std::uint32_t NombrePlacesOuvrees(const TGrilleSemaine& g) {
  std::uint32_t n = 0;
  const std::uint32_t jours = std::max<std::uint32_t>(g.NombreJours, 1);
  for (std::uint32_t j = 0; j < jours; ++j) {
    const bool matin = g.Ouvree(j, 0);
    const bool apresMidi = g.Ouvree(j, 1);
    if (matin) n += g.FinMatin;
    // The guard keeps the unsigned subtraction from wrapping round to a huge count.
    if (apresMidi && g.PasParJour > g.DebutApresMidi) n += g.PasParJour - g.DebutApresMidi;
    if (matin && apresMidi && g.DebutApresMidi > g.FinMatin) n += g.DebutApresMidi - g.FinMatin;
  }
  return n;
}

std::uint32_t NombrePlacesOuvrees(TNetBase* base) { return NombrePlacesOuvrees(GrilleDeBase(base)); }

std::uint32_t NombreDemiJourneesNonOuvreesDemiPension(const TGrilleSemaine& g) {
  std::uint32_t n = 0;
  for (std::uint32_t j = 0; j < std::min<std::uint32_t>(g.NombreJours, TGrilleSemaine::MaxJours); ++j)
    if (g.JourConcerneParDemiPension[j])
      for (std::uint32_t d = 0; d < 2; ++d) n += g.Ouvree(j, d) ? 0 : 1;
  return n;
}

// The dates must already be in increasing order for the binary search to hold. Equality is exact
// on the doubles; adding a present date or removing an absent one changes nothing.
void AjouterOuRetirerDate(std::vector<double>& dates, bool ajout, double date) {
  auto p = std::lower_bound(dates.begin(), dates.end(), date);
  const bool present = p != dates.end() && *p == date;
  if (ajout && !present)
    dates.insert(p, date);
  else if (!ajout && present)
    dates.erase(p);
}

// ---------------------------------------------------------------------------
// TArrayDemiJourOfTDateTime

TArrayDemiJourOfTDateTime::TArrayDemiJourOfTDateTime(bool avecDoublons) {
  for (auto& t : Tableaux) {
    t = CreerPossede<TArrayOfTDateTime>(32, true, false);
    t->SetAvecDoublons(avecDoublons);
  }
}

TArrayDemiJourOfTDateTime::~TArrayDemiJourOfTDateTime() = default;

TArrayOfTDateTime* TArrayDemiJourOfTDateTime::Tableau(std::uint8_t demiJour) const {
  // 0x80 gives the mornings, 0x81 and 2 the afternoons.
  return Tableaux[(demiJour & 0x7Fu) == 0 ? 0 : 1].get();
}

std::vector<double> TArrayDemiJourOfTDateTime::Dates(std::uint8_t demiJour) const {
  const TArrayOfTDateTime* t = Tableau(demiJour);
  std::vector<double> r;
  for (std::int32_t i = 0; i < t->NombreElements(); ++i) r.push_back(t->ElementDeRang(i));
  return r;
}

bool TArrayDemiJourOfTDateTime::Ecrire(IFormatter* f) const {
  for (const auto& t : Tableaux) {
    f->EcrireEntier(t->NombreElements());
    for (std::int32_t i = 0; i < t->NombreElements(); ++i) f->EcrireDouble(t->ElementDeRang(i));
  }
  return true;
}

bool TArrayDemiJourOfTDateTime::Lire(IFormatter* f) {
  std::array<std::vector<double>, 2> lus;
  for (auto& dates : lus) {
    std::int32_t n = 0;
    // The count is checked before the resize, so a corrupt one cannot cause a huge allocation: 20
    // bytes left admit at most 2 dates.
    if (f->LireEntier(n) != 4 || n < 0 || n > (f->GetTaille() - f->GetPosition()) / 8)
      throw platform::EErreurFlux(MsgErreurLectureFlux);
    dates.resize(static_cast<std::size_t>(n));
    for (double& d : dates)
      if (f->LireDouble(d) != 8) throw platform::EErreurFlux(MsgErreurLectureFlux);
  }
  // The arrays are emptied only once both half-days have been read in full.
  for (std::size_t k = 0; k < 2; ++k) {
    Tableaux[k]->Vider();
    for (double d : lus[k]) Tableaux[k]->Ajouter(d);
  }
  return true;
}

void TArrayDemiJourOfTDateTime::Copier(const TArrayDemiJourOfTDateTime& source) {
  // Copying onto itself would empty each array before its dates were read.
  if (&source == this) return;
  for (std::size_t k = 0; k < 2; ++k) {
    Tableaux[k]->Vider();
    for (double d : source.Dates(static_cast<std::uint8_t>(k))) Tableaux[k]->Ajouter(d);
  }
}

void AjouterOuRetirerDateDemiJour(TArrayDemiJourOfTDateTime& tableau, std::uint8_t demiJour, bool ajout, double date) {
  TArrayOfTDateTime* t = tableau.Tableau(demiJour);
  if (ajout)
    (void)t->Ajouter(date);
  else
    (void)t->Supprimer(date);
}

}  // namespace brevanor
