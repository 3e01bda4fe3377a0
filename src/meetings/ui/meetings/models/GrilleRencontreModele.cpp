/*
 * Turns minutes of the day into the rows and columns of the meeting grid, chains overlapping
 * meetings into blocks, and computes drags, stretches, cell colours and text lines as plain
 * values. PlacesJournee gives the usable places that TJourneeRencontreModele takes through
 * Disposer; until then a strip has no rows and records nothing. Reconstruire then fills the rows
 * and derives the blocks from them, while Ajouter and Retirer redo only the span they touch. The
 * rows are the strip's source and the blocks their result, so both must change together. The free
 * functions keep no state: MarquerOccupation writes the minutes that LongueurMaximale reads, and
 * its result bounds Etirer.
 */
#include "meetings/ui/meetings/models/GrilleRencontreModele.h"

#include <algorithm>
#include <tuple>

#include "model/timetable/Contraintes.h"

namespace brevanor {

// In the grid, places count from the clock hour holding the session's start. With a start at 1050
// (17:30), minute 1065 gives 15 + 30 = 45; in the planning it gives 15. The end is computed in 64
// bits so that it cannot wrap.
std::uint32_t RelativeDePlace(std::uint32_t place, std::uint32_t debut, std::uint32_t duree, bool planningOuvert) {
  if (place < debut || place >= std::uint64_t{debut} + duree) return PlaceRelativeAucune;
  return planningOuvert ? place - debut : place - debut + debut % 60;
}

// Inverse of RelativeDePlace for places within the session: 45 with a start at 1050 gives 45 +
// 1050 - 30 = 1065. The value 1440 must be tested by the caller first, as it would be converted
// like any other place.
std::uint32_t PlaceDeRelative(std::uint32_t relative, std::uint32_t debut, bool planningOuvert) {
  return planningOuvert ? relative + debut : relative + debut - debut % 60;
}

std::int32_t NombreColonnesHeuresSession(std::uint32_t debut, std::uint32_t duree) {
  if (duree == 0) return 1;
  // Counts from the hour of the first minute to the hour of the last one, hence the - 1: 1050 for
  // 120 minutes ends on minute 1169, so 19 - 17 + 1 = 3 columns.
  const std::int64_t n = (std::int64_t{debut} + duree - 1) / 60 - debut / 60 + 1;
  return static_cast<std::int32_t>(std::max<std::int64_t>(n, 1));
}

std::int32_t ColonnesVisiblesGrilleRencontre(std::int32_t code, std::int32_t colonnesSession) {
  const std::int32_t k = colonnesSession > 0 ? colonnesSession : 4;
  return std::clamp(k, 2, code >= 6 ? 6 : 4);
}

std::int32_t LargeurNecessaireGrilleRencontre(std::int32_t code, std::int32_t colonnesSession) {
  static constexpr std::int32_t largeurs[8] = {5, 345, 465, 110, 152, 193, 145, 200};
  // The code is held to the table's indexes before it is used. Code 3 with 3 session columns gives
  // 3 * 110 + 45 = 375.
  const std::int32_t s = std::clamp(code, 0, 7);
  return ColonnesVisiblesGrilleRencontre(s, colonnesSession) * largeurs[s] + 45;
}

// For a session at 1050 lasting 120 minutes, 60 rows and 3 strips, strip 1 starts at 0 with usable
// places 30 to 59, strip 2 is usable from 60 to 119, and strip 3 from 120 to 149. The planning has
// one strip from place 0, every row usable.
TPlacesJourneeRencontre PlacesJournee(std::int32_t i, std::int32_t lignes, std::int32_t n, std::uint32_t debut,
                             std::uint32_t duree, bool planningOuvert) {
  TPlacesJourneeRencontre p;
  if (planningOuvert) {
    p.DerniereUtilisable = lignes - 1;
    return p;
  }
  const std::int32_t d = static_cast<std::int32_t>(debut % 60), l = static_cast<std::int32_t>(duree);
  p.Premiere = (i - 1) * lignes;
  if (i <= 1) {
    p.PremiereUtilisable = d;
    // A session that ends within its first clock hour stops the first strip early.
    p.DerniereUtilisable = d + l <= 60 ? d + l - 1 : lignes - 1;
    return p;
  }
  p.PremiereUtilisable = p.Premiere;
  const std::int32_t e = static_cast<std::int32_t>((std::int64_t{debut} + duree) % 60);
  // A remainder of 0 means that the session ends on a full hour, so the last strip is usable to
  // its last row.
  p.DerniereUtilisable = i >= n && e != 0 ? p.Premiere + e - 1 : p.Premiere + lignes - 1;
  return p;
}

// --- Strips ----------------------------------------------------------------------------------

namespace {

// The binary search needs the set sorted, which grmUnir and the ordered insertions into the rows
// maintain.
bool grmPartage(const std::vector<std::uint32_t>& ligne, const std::vector<std::uint32_t>& ensemble) {
  return std::ranges::any_of(ligne, [&](std::uint32_t m) { return std::ranges::binary_search(ensemble, m); });
}

void grmUnir(std::vector<std::uint32_t>& ensemble, const std::vector<std::uint32_t>& ligne) {
  // The union goes to a separate vector because set_union's output may not overlap its inputs.
  std::vector<std::uint32_t> u;
  std::ranges::set_union(ensemble, ligne, std::back_inserter(u));
  ensemble = std::move(u);
}

}  // namespace

void TJourneeRencontreModele::Disposer(const TPlacesJourneeRencontre& places, std::int32_t lignes, bool planningOuvert) {
  Emplacement = places;
  Planning = planningOuvert;
  Lignes.assign(static_cast<std::size_t>(std::max(lignes, 0)), {});
  ListeBlocs.clear();
}

bool TJourneeRencontreModele::Enregistrable(const TRencontreJournee& r) const {
  return r.Duree > 0 && r.Place < PlaceRelativeAucune &&
         static_cast<std::int32_t>(r.Place) >= Emplacement.PremiereUtilisable &&
         static_cast<std::int32_t>(r.Place) < Emplacement.DerniereUtilisable;
}

bool TJourneeRencontreModele::Rangees(const TRencontreJournee& r, std::int32_t& debut, std::int32_t& fin) const {
  if (!Enregistrable(r)) return false;
  debut = static_cast<std::int32_t>(r.Place) - Emplacement.Premiere;
  // The length is capped and the sum made in 64 bits, so a huge length cannot overflow; the end is
  // then cut at the strip's last row. Place 55 for 10 minutes in a strip of 60 rows starting at 0
  // gives rows 55 to 59.
  const std::int64_t f = std::int64_t{debut} + std::min<std::uint32_t>(r.Duree, PlaceRelativeAucune);
  fin = static_cast<std::int32_t>(std::min<std::int64_t>(f, NombreLignes()));
  return debut >= 0 && debut < fin;
}

void TJourneeRencontreModele::Reconstruire(const std::vector<TRencontreJournee>& rencontres) {
  for (auto& l : Lignes) l.clear();
  ListeBlocs.clear();
  for (const TRencontreJournee& r : rencontres) {
    std::int32_t debut = 0, fin = 0;
    if (!Rangees(r, debut, fin)) continue;
    for (std::int32_t k = debut; k < fin; ++k) {
      auto& l = Lignes[static_cast<std::size_t>(k)];
      // Inserting at the lower bound keeps each row sorted and a repeated meeting recorded once,
      // as the searches and unions of Groupe require.
      if (const auto it = std::ranges::lower_bound(l, r.Numero); it == l.end() || *it != r.Numero) l.insert(it, r.Numero);
    }
  }
  ConstruireBlocs(0, NombreLignes());
}

// Sharing is tested against all the meetings gathered so far, not just the neighbouring row. With
// meeting 5 on rows 0 to 9 and meeting 7 on rows 8 to 15, row 10 holds only 7 but still joins,
// giving one group of 16 rows.
std::int32_t TJourneeRencontreModele::Groupe(std::int32_t r, std::vector<std::uint32_t>& s, std::int32_t& premiere) const {
  s.clear();
  const auto heure = [&](std::int32_t k) { return !Planning && (Emplacement.Premiere + k) % 60 == 0; };
  // Upward while the row above shares a meeting; no group crosses a clock hour in the grid.
  for (;;) {
    grmUnir(s, Lignes[static_cast<std::size_t>(r)]);
    if (s.empty() || r == 0 || heure(r) || !grmPartage(Lignes[static_cast<std::size_t>(r - 1)], s)) break;
    --r;
  }
  premiere = r;
  if (s.empty()) return 0;
  // The descent restarts from the first row with the set gathered on the way up, so it passes
  // through the row asked for again. The hour is tested after the step: a group may begin on a
  // full hour but not run onto one.
  do {
    grmUnir(s, Lignes[static_cast<std::size_t>(r)]);
    ++r;
  } while (r < NombreLignes() && !heure(r) && grmPartage(Lignes[static_cast<std::size_t>(r)], s));
  return r - premiere;
}

void TJourneeRencontreModele::ConstruireBlocs(std::int32_t debut, std::int32_t fin) {
  std::int32_t r = debut;
  while (r < fin) {
    TBlocJourneeRencontre b;
    std::int32_t premiere = 0;
    const std::int32_t k = Groupe(r, b.Rencontres, premiere);
    if (k == 0) {
      ++r;
      continue;
    }
    b.Place = premiere + Emplacement.Premiere;
    b.Longueur = k;
    ListeBlocs.push_back(std::move(b));
    // Resuming after the whole group avoids building it twice, and always advances because the
    // group contains row r.
    r = premiere + k;
  }
  // Reprendre appends the rebuilt blocks after those it kept, so the place order has to be
  // restored here.
  std::ranges::sort(ListeBlocs, {}, &TBlocJourneeRencontre::Place);
}

void TJourneeRencontreModele::Reprendre(const TRencontreJournee& r, bool ajout) {
  std::int32_t debut = 0, fin = 0;
  if (!Rangees(r, debut, fin)) return;
  // The span: the meeting's rows with every block meeting it or holding it, grown until no
  // other block touches it, so that the groups built again are whole.
  std::int32_t s = debut, e = fin;
  // Passes repeat until one removes nothing, since a grown span may now reach a block already
  // passed over. Adding rows 8 to 15 beside blocks on rows 0 to 9 and 14 to 19 removes both and
  // widens the span to 0 to 20, end excluded.
  for (bool grandi = true; grandi;) {
    grandi = false;
    for (auto it = ListeBlocs.begin(); it != ListeBlocs.end();) {
      const std::int32_t a = it->Place - Emplacement.Premiere, b = a + it->Longueur;
      const bool tient = std::ranges::find(it->Rencontres, r.Numero) != it->Rencontres.end();
      if (tient || (a < e && b > s)) {
        s = std::min(s, a), e = std::max(e, b);
        it = ListeBlocs.erase(it);
        grandi = true;
      } else {
        ++it;
      }
    }
  }
  // Only the meeting's own rows change; the wider span matters to the blocks alone.
  for (std::int32_t k = debut; k < fin; ++k) {
    auto& l = Lignes[static_cast<std::size_t>(k)];
    const auto it = std::ranges::lower_bound(l, r.Numero);
    const bool present = it != l.end() && *it == r.Numero;
    if (ajout && !present) l.insert(it, r.Numero);
    if (!ajout && present) l.erase(it);
  }
  ConstruireBlocs(std::max(s, 0), std::min(e, NombreLignes()));
}

void TJourneeRencontreModele::Ajouter(const TRencontreJournee& r) { Reprendre(r, true); }
// The place and length must be those the meeting was recorded with: its number is removed only
// from the rows they give. To move a meeting, remove it with the old values before adding it with
// the new ones.
void TJourneeRencontreModele::Retirer(const TRencontreJournee& r) { Reprendre(r, false); }

// The pointer refers into the block list, so it must not be kept across Disposer, Reconstruire,
// Ajouter or Retirer.
const TBlocJourneeRencontre* TJourneeRencontreModele::BlocDe(std::uint32_t rencontre) const {
  for (const TBlocJourneeRencontre& b : ListeBlocs)
    if (std::ranges::find(b.Rencontres, rencontre) != b.Rencontres.end()) return &b;
  return nullptr;
}

// --- Lines, drags and stretches --------------------------------------------------------------

TSeparateurRencontre SeparateurGrilleRencontre(std::int32_t orientation, std::int32_t ligne, std::int32_t decalage,
                                               std::int32_t cellulesParLigne) {
  if (orientation != 1) return TSeparateurRencontre::Plein;
  // This return also keeps 0 out of the modulo below. With 15 cells per line, row 15 gives Plein,
  // row 10 Demi and row 7 Tiers.
  if (cellulesParLigne <= 1) return TSeparateurRencontre::Tiers;
  const std::int32_t k = ligne + decalage;
  if (k % cellulesParLigne == 0) return TSeparateurRencontre::Plein;
  return k % 5 == 0 ? TSeparateurRencontre::Demi : TSeparateurRencontre::Tiers;
}

std::optional<std::int32_t> LigneGlisseeGrille(std::int32_t r, std::int32_t prise, const TPlacesJourneeRencontre& places,
                                               std::int32_t longueur) {
  // Usable places are brought back to rows of the column. With places 120 to 149 and a length of
  // 10, dropping at row 28 grabbed at row 3 gives 25, held to 29 - 10 + 1 = 20.
  const std::int32_t f = places.PremiereUtilisable % 60, e = places.DerniereUtilisable % 60;
  r = std::max(r - prise, 0);
  r = std::max(r, f);
  r = std::min(r, e - longueur + 1);
  // The upper limit was applied last, so a row under the first usable one means that the block is
  // longer than the usable rows.
  if (r < 0 || r < f) return std::nullopt;
  return r;
}

std::int32_t LigneGlisseePlanning(std::int32_t r, std::int32_t prise, const TPlacesJourneeRencontre& places,
                                  std::int32_t longueur, std::uint32_t debutSession) {
  const std::int32_t dernier = places.DerniereUtilisable - longueur + 1;
  r = std::max(r - prise, 0);
  r = std::min(std::max(r, places.PremiereUtilisable), dernier);
  const std::int32_t s = static_cast<std::int32_t>(debutSession % 60);
  std::int32_t t = s + r;
  // Tested in clock minutes, not rows. With a start at 17:30 and a length of 10, row 25 is minute
  // 55, past 50, so it moves to row 30 (18:00); if the last allowed start is row 26, it takes row
  // 20 and ends at 18:00.
  if (t % 60 > 60 - longueur) {
    t = (t / 60) * 60 + 60;
    r = t - s;
    if (r > dernier) r = t - longueur - s;
  }
  return r;
}

std::array<bool, 4> EtirementsPossibles(std::int32_t duree, std::int32_t maximumAvant, std::int32_t maximumApres) {
  return {maximumAvant > duree, duree > DureeMinimaleEtirement, maximumApres > duree, duree > DureeMinimaleEtirement};
}

// The opposite edge stays fixed: place 20, length 10 and top edge moved by 4 rows give place 24,
// length 6. The upper bound includes the present length, so a meeting already over the maximum is
// not cut by a null move, and the minimum, so that clamp's bounds stay in order.
TEtirement Etirer(bool haut, std::int32_t place, std::int32_t duree, std::int32_t lignes, std::int32_t maximumAvant,
                  std::int32_t maximumApres) {
  const std::int32_t fin = place + duree;
  if (haut) {
    const std::int32_t d = std::clamp(duree - lignes, DureeMinimaleEtirement,
                                      std::max({maximumAvant, duree, DureeMinimaleEtirement}));
    return {fin - d, d};
  }
  return {place, std::clamp(duree + lignes, DureeMinimaleEtirement,
                            std::max({maximumApres, duree, DureeMinimaleEtirement}))};
}

// Example: place 1065, length 10, session at 1050 for 120 minutes, nothing occupied. The end can
// reach 1080, the next clock hour, giving 15; the start can go back to 1050, giving 25.
std::int32_t LongueurMaximale(std::int32_t sens, std::uint8_t etat, std::uint32_t place, std::uint32_t duree,
                              std::uint32_t debutSession, std::uint32_t dureeSession,
                              const std::vector<std::uint32_t>& occupation) {
  if (etat == 0 || etat == 4 || place >= PlaceRelativeAucune) return DureeMaximaleEtirement;
  const std::int64_t heure = place / 60 * 60;
  const std::int64_t bas = std::max<std::int64_t>(heure, debutSession);
  const std::int64_t haut = std::min<std::int64_t>({heure + 60, std::int64_t{debutSession} + dureeSession, 1440});
  const auto libre = [&](std::int64_t m) {
    // Minutes beyond the occupation table count as free.
    return m >= bas && m < haut && (static_cast<std::size_t>(m) >= occupation.size() ||
                                    !MinuteOccupee(occupation[static_cast<std::size_t>(m)]));
  };
  std::int64_t d = std::min<std::int64_t>(duree, DureeMaximaleEtirement);
  if (sens < 0)
    for (std::int64_t m = std::int64_t{place} - 1; d < DureeMaximaleEtirement && libre(m); --m) ++d;
  else
    for (std::int64_t m = std::int64_t{place} + duree; d < DureeMaximaleEtirement && libre(m); ++m) ++d;
  return static_cast<std::int32_t>(d);
}

// Number 0 frees the span, since MinuteOccupee ignores the flag bits that are kept. Minutes past
// the table are left out.
void MarquerOccupation(std::vector<std::uint32_t>& minutes, std::uint32_t numero, std::uint32_t place,
                       std::uint32_t duree) {
  constexpr std::uint32_t drapeaux = 7u << 28;
  for (std::uint64_t m = place; m < std::uint64_t{place} + duree && m < minutes.size(); ++m)
    minutes[m] = (numero & ~drapeaux) | (minutes[m] & drapeaux);
}

bool MinuteOccupee(std::uint32_t entree) { return (entree & ~(7u << 28)) != 0; }

std::uint8_t EtatPoseALaMain(std::uint8_t etat, std::uint8_t preference) {
  const std::uint8_t pose = preference == 1 ? 1 : 3;
  if (etat == 1) return 1;
  if (etat == 2) return preference == 1 ? 1 : 2;
  return pose;
}

bool BlocDeplacementPermis(std::uint8_t etat, bool permettreVerrouillees) { return etat != 1 || permettreVerrouillees; }

TCouleurCaseRencontre CouleurCaseRencontre(std::uint32_t minute, std::uint32_t debutSession,
                                           std::uint32_t dureeSession, std::uint32_t drapeaux, bool blocVisible,
                                           const std::vector<std::uint32_t>& causes) {
  if (minute < debutSession || minute >= std::uint64_t{debutSession} + dureeSession) return {clBtnFace, false};
  const bool pause = (drapeaux & (1u << 30)) != 0, indisponible = (drapeaux & (1u << 29)) != 0;
  TCouleurCaseRencontre c{pause && indisponible ? clGray
                          : indisponible       ? CouleurIndisponibleRencontre
                          : pause              ? CouleurPauseRencontre
                                               : clGray,
                          pause && indisponible};
  // The causes override the flags' colours, hatching included: even a pause turns cream when there
  // is no cause. Two causes or more leave the colour as it was.
  if (blocVisible) {
    if (causes.empty()) c = {CouleurLibreDeplacement, false};
    else if (causes.size() == 1 && causes.front() == DiagIndisponibiliteSoupleCours) c = {CouleurEcartRencontres, false};
  }
  return c;
}

std::int32_t TaillePoliceBlocRencontre(std::int32_t hauteurLigne) {
  if (hauteurLigne <= 0) return 7;
  // Adding 48, half of 96, rounds to the nearest point: 9 pixels give 7, 10 pixels give 8.
  return std::clamp((hauteurLigne * 72 + 48) / 96, 7, 8);
}

std::vector<TLigneInfoBlocRencontre> DisposerLignesInfoBloc(const TRect& r, std::int32_t h, std::int32_t voulues,
                                                            std::int32_t n, const std::array<std::string, 5>& textes,
                                                            std::int32_t taille, const TMesureTexteBloc& mesure) {
  std::vector<TLigneInfoBlocRencontre> lignes;
  if (h <= 0 || !mesure) return lignes;
  // With 10 minutes, 3 lines wanted and rows 12 high, the first line starts (10 - 3) / 2 = 3 rows
  // down, 36 pixels.
  std::int32_t haut = r.Top + (voulues < n ? ((n - voulues) / 2) * h : 0);
  const std::int32_t rangs = std::min<std::int32_t>(n, static_cast<std::int32_t>(textes.size()));
  for (std::int32_t k = 0; k < rangs && haut < r.Bottom; ++k) {
    const std::string& texte = textes[static_cast<std::size_t>(k)];
    if (texte.empty()) continue;
    TLigneInfoBlocRencontre l{k, {r.Left, haut, r.Right, haut + h}, taille};
    auto [largeur, hauteur] = mesure(texte, l.Taille);
    if (largeur + 8 < r.Largeur()) {
      l.Rectangle.Left = r.Left + (r.Largeur() - (largeur + 8)) / 2;
      l.Rectangle.Right = l.Rectangle.Left + largeur + 8;
    } else {
      // The rectangle keeps the block's full width here; only the font shrinks. The height is
      // measured again along with the width, so the test below uses the size retained.
      while (largeur > r.Largeur() && l.Taille > TaillePoliceMinimaleBlocRencontre)
        std::tie(largeur, hauteur) = mesure(texte, --l.Taille);
    }
    if (hauteur < h) {
      l.Rectangle.Top = haut + (h - hauteur) / 2;
      l.Rectangle.Bottom = l.Rectangle.Top + hauteur;
    } else {
      while (hauteur > h && l.Taille > TaillePoliceMinimaleBlocRencontre)
        std::tie(largeur, hauteur) = mesure(texte, --l.Taille);
    }
    lignes.push_back(l);
    // Reached only for a text that was placed, so an empty rank leaves no gap.
    haut += h;
  }
  return lignes;
}

}  // namespace brevanor
