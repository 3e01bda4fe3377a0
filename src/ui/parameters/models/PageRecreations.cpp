/*
 * Keeps the two breaks of the day consistent with the day's length, the half-days and each other.
 * Actualiser copies the settings into the page's fields, and the limits, corrections and actions
 * work from that copy, so it must run before them and again after each write.
 * NormaliserRecreations switches off or moves breaks that do not fit; Creation and
 * CocherRecreation run it in a transaction. The list and bar actions need no such pass because
 * their places come from LimitesBarre.
 */
#include "ui/parameters/models/PageRecreations.h"

#include <algorithm>

#include "model/settings/DemiPension.h"
#include "model/settings/HeuresPlaces.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

namespace brevanor {

TPageRecreations::TPageRecreations(TContexteApplication& contexte, TContexteParametres& parametres,
                                   IServicesPagesPause& services, bool consultation)
    : Consultation(consultation), Contexte(contexte), Parametres(parametres), Services(services) {
  // Fills the fields at once, so that the limits and lists are usable before Creation, without
  // writing anything.
  Actualiser();
}

void TPageRecreations::Creation() {
  // Gives M, A and N, from which the default places are computed; the corrections then use those
  // defaults, and the second refresh shows what they wrote.
  Actualiser();
  // The middle of each half-day.
  Parametres.PlacesRecreationParDefaut = {M / 2, A + (N - A) / 2};
  if (!Consultation) (void)EssayerDansTransaction(Contexte.BaseCourante(), [&] { return NormaliserRecreations(); });
  Actualiser();
  Services.ActualiserColonnesInterClasse();
  // The half-board refresh, without the statistics.
  Services.CalculerOccupationDemiPension();
  Parametres.CalendrierModifie = 1;
  Services.RafraichirGrillesAffichage();
}

void TPageRecreations::Actualiser() {
  const TypeInfosBase* infos = InfosBases(Contexte, -1);
  // Without a base the fields keep their previous values.
  if (infos == nullptr) return;
  N = infos->PasParJour;
  // At least 1, even when the settings give 0 places per sequence.
  P = static_cast<std::int32_t>(std::max<std::uint32_t>(infos->PasParSequence(), 1));
  M = FinMatinee(infos->DemiPension);
  A = DebutApresMidi(infos->DemiPension);
  NomsJours = NomsJoursGrille(Contexte);
  Jours = static_cast<std::uint32_t>(NomsJours.size());
  Sequences = infos->AffichageSequences() != 0;
  EtiquettesSequences = EtiquettesSequencesPause(Contexte);
  CouleurMarques = CouleurMiJournee(Contexte);
  // Both breaks are read before any list is made, because LimitesBarre for one half-day depends on
  // the state and place of the other.
  for (std::uint32_t demi : {Matin, ApresMidi}) {
    TRecreation& r = Recreation(demi);
    r.Active = AvecInterClasse(infos->InterClasse, demi);
    r.Place = PlaceInterClasse(infos->InterClasse, demi);
  }
  for (std::uint32_t demi : {Matin, ApresMidi}) {
    TRecreation& r = Recreation(demi);
    r.Liste.clear();
    r.Selection = -1;
    // A break that is off offers an empty list with no selection.
    if (!r.Active) continue;
    const auto [premiere, derniere] = LimitesBarre(demi);
    r.PremierePlaceListe = premiere;
    r.Liste = TextesDebutsPlaces(Contexte, premiere, derniere);
    // Two places with the same start: the first of them.
    if (r.Place > N) continue;
    const std::string texte = TexteHeurePlace(Contexte, 0, static_cast<std::uint32_t>(r.Place));
    const auto it = std::find(r.Liste.begin(), r.Liste.end(), texte);
    if (it != r.Liste.end()) r.Selection = static_cast<std::int32_t>(it - r.Liste.begin());
  }
}

// The bounds are inclusive and leave the other break's place out only while that break is on. With
// N = 20, an afternoon break at 14 limits the morning to 0..13; switched off, it leaves 0..20. A
// morning break at 4 limits the afternoon to 5..20.
std::pair<std::int32_t, std::int32_t> TPageRecreations::LimitesBarre(std::uint32_t demi) const {
  const TRecreation& matin = Recreation(Matin);
  const TRecreation& apresMidi = Recreation(ApresMidi);
  // Within the day, whatever the places read.
  if (demi == Matin) return {0, std::max(0, std::min(apresMidi.Active ? apresMidi.Place - 1 : N, N))};
  return {std::min(matin.Active ? matin.Place + 1 : 0, N), N};
}

std::int32_t TPageRecreations::LigneGlissee(std::uint32_t demi, std::int32_t ligne) const {
  const auto [premiere, derniere] = LimitesBarre(demi);
  return std::max(premiere, std::min(ligne, derniere));
}

// Relies on M, A and N from the last Actualiser, while the switches and places are read directly
// from the settings.
bool TPageRecreations::NormaliserRecreations() {
  TypeInfosBase* infos = InfosBases(Contexte, -1);
  if (infos == nullptr) return false;
  const auto ok = [](const TResultatReglage& r) { return ReglageReussi(r); };
  // A half-day of 2 places or fewer has no break.
  const bool matin = AvecInterClasse(infos->InterClasse, Matin) && M > 2;
  // With N = 20, A = 17 keeps its break and A = 18, which leaves 2 places, loses it.
  const bool apresMidi = AvecInterClasse(infos->InterClasse, ApresMidi) && A < N - 2;
  if (!ok(SetAvecInterClasse(Contexte, *infos, Matin, matin)) ||
      !ok(SetAvecInterClasse(Contexte, *infos, ApresMidi, apresMidi)))
    return false;
  for (std::uint32_t demi : {Matin, ApresMidi}) {
    if (!(demi == Matin ? matin : apresMidi)) continue;
    // Read again on each pass, because the morning's pass may have written new places.
    std::int32_t pm = PlaceInterClasse(infos->InterClasse, Matin), pa = PlaceInterClasse(infos->InterClasse, ApresMidi);
    // A reference, so the default assigned below lands in pm or pa according to the half-day.
    std::int32_t& p = demi == Matin ? pm : pa;
    if (p > N) {
      p = Parametres.PlacesRecreationParDefaut[demi - 1];
    } else if (pm >= pa && (demi == Matin ? apresMidi : matin)) {
      // A break that is off takes no part: its place never conflicts.
      if (demi == Matin) {
        // The break being handled yields: 10 and 6 become 5 and 6. At place 0 there is no room
        // before the other, so both are set, to 0 and 1.
        if (pa != 0) pm = pa - 1; else pm = 0, pa = 1;
      } else {
        // Reached when the morning has just taken its default: with N = 20 and M = 8, places 255
        // and 3 become 4 and 3, then 4 and 5.
        if (pm != N) pa = pm + 1; else pm = N - 1, pa = N;
      }
    }
    // Both are written because a conflict at the edge of the day moves the other break too.
    if (!PlacerRecreation(Matin, pm) || !PlacerRecreation(ApresMidi, pa)) return false;
  }
  return true;
}

bool TPageRecreations::PlacerRecreation(std::uint32_t demi, std::int32_t place) {
  TypeInfosBase* infos = InfosBases(Contexte, -1);
  // The range is tested before the narrowing to 8 bits, which would otherwise turn 256 into 0.
  if (infos == nullptr || place < 0 || place > 255) return false;
  return ReglageReussi(SetPlaceInterClasse(Contexte, *infos, demi, static_cast<std::uint8_t>(place)));
}

bool TPageRecreations::CocherRecreation(std::uint32_t demi, bool coche) {
  TypeInfosBase* infos = InfosBases(Contexte, -1);
  // Other half-day numbers are refused here because Recreation would take them for the afternoon.
  if (infos == nullptr || Consultation || (demi != Matin && demi != ApresMidi)) return false;
  // A copy, compared after the corrections: switching on a break in a half-day of 2 places is
  // undone by them, and the answer is then false.
  const TBlocInterClasse avant = infos->InterClasse;
  const bool fait = EssayerDansTransaction(Contexte.BaseCourante(), [&] {
    return ReglageReussi(SetAvecInterClasse(Contexte, *infos, demi, coche)) && NormaliserRecreations();
  });
  Actualiser();
  Services.ActualiserColonnesInterClasse();
  return fait && infos->InterClasse != avant;
}

bool TPageRecreations::ChoisirDansListe(std::uint32_t demi, std::int32_t index) {
  const TRecreation& r = Recreation(demi);
  if (Consultation || !r.Active || index < 0 || index >= static_cast<std::int32_t>(r.Liste.size())) return false;
  // The afternoon's list starts after the morning break when that one is on.
  const std::int32_t place = r.PremierePlaceListe + index;
  if (place == r.Place) return false;
  const bool fait = PlacerRecreation(demi, place);
  Actualiser();
  return fait;
}

bool TPageRecreations::DeposerBarre(std::uint32_t demi, std::int32_t ligne) {
  const TRecreation& r = Recreation(demi);
  if (Consultation || !r.Active) return false;
  // The row is clamped first, so a bar dropped past its limit goes to the nearest allowed place;
  // if that is its present place, nothing is written.
  const std::int32_t place = LigneGlissee(demi, ligne);
  if (place == r.Place) return false;
  const bool fait = PlacerRecreation(demi, place);
  Actualiser();
  return fait;
}

}  // namespace brevanor
