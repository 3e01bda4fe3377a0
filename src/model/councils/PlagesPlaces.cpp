#include "model/councils/PlagesPlaces.h"

#include <algorithm>

namespace brevanor {

TChangementPlages AjoutDePlage(std::span<const TPlagePlaces> existantes, TPlagePlaces ajout) {
  TChangementPlages changement;
  if (ajout.Debut > ajout.Fin) return changement;
  std::vector<bool> prises(existantes.size(), false);
  TPlagePlaces joint = ajout;
  for (bool elargie = true; elargie;) {
    elargie = false;
    for (std::size_t i = 0; i < existantes.size(); ++i) {
      const TPlagePlaces& r = existantes[i];
      if (prises[i] || r.Debut > r.Fin || !(r.Chevauche(joint) || r.Touche(joint))) continue;
      prises[i] = true;
      joint = {std::min(joint.Debut, r.Debut), std::max(joint.Fin, r.Fin)};
      elargie = true;
    }
  }
  for (std::size_t i = 0; i < existantes.size(); ++i)
    if (prises[i]) changement.Supprimees.push_back(i);
  if (changement.Supprimees.size() == 1 && existantes[changement.Supprimees.front()] == joint) return {};
  changement.Creees.push_back(joint);
  return changement;
}

TChangementPlages RetraitDePlage(std::span<const TPlagePlaces> existantes, TPlagePlaces retrait) {
  TChangementPlages changement;
  if (retrait.Debut > retrait.Fin) return changement;
  for (std::size_t i = 0; i < existantes.size(); ++i) {
    const TPlagePlaces& r = existantes[i];
    if (r.Debut > r.Fin || !r.Chevauche(retrait)) continue;
    changement.Supprimees.push_back(i);
    if (r.Debut < retrait.Debut) changement.Creees.push_back({r.Debut, retrait.Debut - 1});
    if (retrait.Fin < r.Fin) changement.Creees.push_back({retrait.Fin + 1, r.Fin});
  }
  return changement;
}

std::vector<TPlagePlaces> AppliquerChangement(std::span<const TPlagePlaces> existantes,
                                              const TChangementPlages& changement) {
  std::vector<TPlagePlaces> plages;
  for (std::size_t i = 0; i < existantes.size(); ++i)
    if (!std::binary_search(changement.Supprimees.begin(), changement.Supprimees.end(), i))
      plages.push_back(existantes[i]);
  plages.insert(plages.end(), changement.Creees.begin(), changement.Creees.end());
  std::sort(plages.begin(), plages.end(),
            [](const TPlagePlaces& a, const TPlagePlaces& b) { return a.Debut != b.Debut ? a.Debut < b.Debut : a.Fin < b.Fin; });
  return plages;
}

std::vector<TPlagePlaces> PlagesDuRectangle(std::uint32_t placesParJour, std::uint32_t gauche, std::uint32_t droite,
                                            std::uint32_t haut, std::uint32_t bas) {
  std::vector<TPlagePlaces> plages;
  if (placesParJour == 0 || droite < gauche || bas < haut || bas >= placesParJour) return plages;
  const auto place = [placesParJour](std::uint64_t jour, std::uint64_t rang) {
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(jour * placesParJour + rang, UINT32_MAX));
  };
  if (haut == 0 && bas == placesParJour - 1) {
    plages.push_back({place(gauche, 0), place(droite, bas)});
    return plages;
  }
  for (std::uint64_t jour = gauche; jour <= droite; ++jour) plages.push_back({place(jour, haut), place(jour, bas)});
  return plages;
}

TDoublonsPlage DoublonsDePlage(std::span<const TPlagePlaces> plages, std::size_t i) {
  TDoublonsPlage doublons;
  if (i >= plages.size()) return doublons;
  doublons.Elargie = plages[i];
  std::vector<bool> listees(plages.size(), false);
  listees[i] = true;
  for (bool reprise = true; reprise;) {
    reprise = false;
    for (std::size_t j = 0; j < plages.size() && !reprise; ++j) {
      if (listees[j] || !plages[j].Chevauche(doublons.Elargie)) continue;
      listees[j] = true;
      doublons.Autres.push_back(j);
      doublons.Elargie = {std::min(doublons.Elargie.Debut, plages[j].Debut), std::max(doublons.Elargie.Fin, plages[j].Fin)};
      reprise = true;
    }
  }
  return doublons;
}

std::optional<TPlagePlaces> DecalerPlage(TPlagePlaces plage, std::int32_t decalageJours, std::uint32_t placesParJour) {
  const std::int64_t decalage = static_cast<std::int64_t>(decalageJours) * placesParJour;
  const std::int64_t debut = static_cast<std::int64_t>(plage.Debut) - decalage;
  const std::int64_t fin = static_cast<std::int64_t>(plage.Fin) - decalage;
  if (fin < 0 || debut > fin) return std::nullopt;
  constexpr std::int64_t plus = UINT32_MAX;
  return TPlagePlaces{static_cast<std::uint32_t>(std::clamp<std::int64_t>(debut, 0, plus)),
                      static_cast<std::uint32_t>(std::min(fin, plus))};
}

std::optional<TPlagePlaces> BornerPlage(TPlagePlaces plage, std::uint32_t n) {
  if (plage.Debut > plage.Fin || plage.Debut >= n) return std::nullopt;
  plage.Fin = std::min(plage.Fin, n - 1);
  return plage;
}

std::vector<bool> MarquerPlages(std::span<const TPlagePlaces> plages, std::uint32_t n) {
  std::vector<bool> marques(n, false);
  for (const TPlagePlaces& p : plages)
    for (std::uint64_t place = p.Debut; place <= p.Fin && place < n; ++place) marques[place] = true;
  return marques;
}

std::uint64_t CompterPlaces(std::span<const TPlagePlaces> plages) {
  std::uint64_t n = 0;
  for (const TPlagePlaces& p : plages)
    if (p.Debut <= p.Fin) n += static_cast<std::uint64_t>(p.Fin) - p.Debut + 1;
  return n;
}

TResolutionConvertie ConvertirResolution(TPlagePlaces plage, std::uint32_t d, std::uint32_t p, std::uint32_t q) {
  if (d == 0 || p == 0 || q == 0 || p == q) return {plage, d};
  const std::int64_t jour = (static_cast<std::int64_t>(d) * q + p - 1) / p;
  const auto place = [&](std::uint32_t x, bool fin) {
    const std::int64_t dansJour = x % d;
    const std::int64_t converti = fin ? (dansJour + 1) * q / p + ((dansJour + 1) * q % p != 0 ? 1 : 0) - 1
                                      : dansJour * q / p;
    return static_cast<std::uint32_t>(std::min<std::int64_t>(x / d * jour + converti, UINT32_MAX));
  };
  return {{place(plage.Debut, false), place(plage.Fin, true)}, static_cast<std::uint32_t>(jour)};
}

void ConvertirConseilResolution(bool pose, std::uint32_t& place, std::uint32_t& duree, std::uint32_t d, std::uint32_t p,
                                std::uint32_t q) {
  if (d == 0 || p == 0 || q == 0 || p == q) return;
  if (pose && duree != 0) {
    const TPlagePlaces t = ConvertirResolution({place, place + duree - 1}, d, p, q).Plage;
    place = t.Debut;
    duree = t.Fin - t.Debut + 1;
  } else {
    duree = static_cast<std::uint32_t>((static_cast<std::uint64_t>(duree) * q + p - 1) / p);
  }
}

}  // namespace brevanor
