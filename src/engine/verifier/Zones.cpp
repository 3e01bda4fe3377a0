/*
 * Splits each day of the week into a morning and an afternoon zone, works out how many steps each
 * can hold, and checks whether a resource's lessons fit. Construire builds the zones from the grid
 * and sorts them, and PreparerRessource then counts the unavailable steps and resets the cached
 * orders. It needs the grid, capacities and cut sizes that Construire stored. Verifier hands the
 * domain's lists to the placement units, which are paired by week, and turns what stays unplaced
 * into a failure. TVZonesMatiere keeps that path but can first try combinations of days. Zones are
 * numbered 2 * day + half throughout.
 */
#include "engine/verifier/Zones.h"

#include <algorithm>
#include <stdexcept>

#include "engine/verifier/ClasseMatiere.h"
#include "engine/verifier/CoursVerificateur.h"
#include "engine/verifier/DomainesFrequence.h"
#include "engine/verifier/UniteMatiere.h"
#include "engine/verifier/UniteZonale.h"
#include "engine/verifier/Verificateur.h"

namespace brevanor {

namespace {

// TypeTriDe looks for this group to choose a sort that heeds limits, and PreparerOrdre drops a
// cached order when this part of the set changes.
constexpr TypeDiagnostics zonesMaximaAB = TypeDiagnostics::Intervalle(4, 6);

// Larger first: -1 when x > y, 1 when x < y.
template <class T>
std::int32_t zonesCmp(T x, T y) {
  return x > y ? -1 : (x < y ? 1 : 0);
}

std::uint32_t zonesMin(std::uint32_t a, std::uint32_t b) { return a < b ? a : b; }

// Stops at 0 where plain unsigned subtraction would wrap: 3 less 5 gives 0.
std::uint32_t zonesMoins(std::uint32_t a, std::uint32_t b) { return b >= a ? 0 : a - b; }

// Maps two flag bits to the class index used by the unavailability tables: neither gives 0, 2
// gives 1, 64 gives 2, both give 3. zonesBitsClasse is the exact inverse, so a class survives the
// trip through the sort flags.
std::int32_t zonesClasseDe(std::uint32_t drapeaux) {
  const bool b2 = (drapeaux & 2) != 0, b64 = (drapeaux & 64) != 0;
  if (b2 && b64) return 3;
  if (b2) return 1;
  return b64 ? 2 : 0;
}

std::uint32_t zonesBitsClasse(std::int32_t classe) {
  switch (classe) {
    case 1: return 2;
    case 2: return 64;
    case 3: return 66;
    default: return 0;
  }
}

}  // namespace

// The half-day maximum is tested before the day maximum and wins when both are present. Results 1,
// 2 and 4 are the variants that heed limits; DrapeauxTypeTri gives these same three the bit 4.
std::uint8_t TypeTriDe(TypeDiagnostics e) {
  const bool m = e.Rencontre(zonesMaximaAB);
  if (e.Contient(DiagMaximumHoraireRessourceMatinOuSoirQ)) return m ? 4 : 5;
  if (e.Contient(DiagMaximumHoraireRessourceJourneeQ)) return m ? 2 : 3;
  return m ? 1 : 0;
}

// The values are sums of the bits read by Comparer: 4 applies the limits of the sort parameters, 8
// orders by day, 128 compares the gap between the two halves. Type 2 is thus 1 + 4 + 8 = 13. An
// unknown type falls back to 1.
std::uint8_t DrapeauxTypeTri(std::uint8_t type) {
  static constexpr std::uint8_t drapeaux[6] = {1, 5, 13, 9, 133, 129};
  return type < 6 ? drapeaux[type] : 1;
}

IGrillesZones::~IGrillesZones() = default;

// --- TVZone

TVZone::TVZone(TVZones* zones, std::uint8_t demi, std::uint32_t jour)
    : TVElementDeZones(zones, genrev::Zone), JourZ(jour), DemiZ(demi) {
  // Read from the owner's grid, so the grid must be stored before any zone is created, as
  // Construire does.
  JourIgnoreZ = zones != nullptr && jour <= 7 && zones->Grille().Bit(zones->Grille().JoursIgnores, jour) ? 1 : 0;
}

TVZone::TVZone(TVZones* zones, const TVZone& s)
    : TVElementDeZones(zones, genrev::Zone),
      JourZ(s.JourZ),
      DemiZ(s.DemiZ),
      OuverteZ(s.OuverteZ),
      CoupureZ(s.CoupureZ),
      JourIgnoreZ(s.JourIgnoreZ) {
  std::copy(std::begin(s.CapacitesZ), std::end(s.CapacitesZ), CapacitesZ);
  std::copy(std::begin(s.TaillesZ), std::end(s.TaillesZ), TaillesZ);
  for (int w = 0; w < 2; ++w)
    for (int c = 0; c < 4; ++c) IndisponiblesZ[w][c] = s.IndisponiblesZ[w][c];
}

// Class 0 ignores unavailability. For the others the count is taken off whichever of the three
// capacities k selects, and the result stops at 0.
std::uint32_t TVZone::CapaciteLibre(std::int32_t semaine, std::int32_t classe, std::int32_t k) const {
  if (classe == 0) return CapacitesZ[k];
  return zonesMoins(CapacitesZ[k], IndisponiblesZ[semaine][classe]);
}

void TVZone::FixerIndisponibles(std::int32_t semaine, std::int32_t classe, std::uint32_t nombre) {
  IndisponiblesZ[semaine][classe] = nombre;
}

TVZone* TVZone::Partenaire() const { return Zones() != nullptr ? Zones()->Zone(PartenaireZone(Indice())) : nullptr; }

// Takes the smallest of the room left and the limits supplied. With capacity 8, 3 unavailable
// steps and a half-day limit of 4, the result is min(5, 4) = 4. Without parameters the
// unavailability of week 0 is used. The day limit, at index 2, applies only when avecJournee is
// set.
std::uint32_t TVZone::Libre(std::int32_t classe, const TVParamTri* p, std::int32_t k, const TLimitesZone* limites,
                            bool avecJournee) const {
  std::uint32_t r = CapacitesZ[k];
  if (classe != 0) r = zonesMoins(r, IndisponiblesZ[p != nullptr ? p->Semaine() : 0][classe]);
  if (p != nullptr) {
    r = zonesMin(r, p->LimiteDemi(classe, DemiZ));
    if (avecJournee) r = zonesMin(r, p->Limite(classe, 2));
  }
  if (limites != nullptr) {
    r = zonesMin(r, (*limites)[DemiZ]);
    if (avecJournee) r = zonesMin(r, (*limites)[2]);
  }
  return r;
}

std::uint32_t TVZone::LibrePartenaire(std::int32_t classe, const TVParamTri* p) const {
  const TVZone* z = Partenaire();
  return z != nullptr ? z->Libre(classe, p, 0, nullptr, false) : 0;
}

std::uint32_t TVZone::LibreJourneeBrute(std::int32_t semaine, std::int32_t classe) const {
  const TVZone* z = Partenaire();
  return (z != nullptr ? z->CapaciteLibre(semaine, classe, 0) : 0) + CapaciteLibre(semaine, classe, 0);
}

// Each half is capped by its own limit before the sum is capped by the day's: halves of 4 and 5
// under a day limit of 7 give 7.
std::uint32_t TVZone::LibreJournee(std::int32_t classe, const TVParamTri* p, const TLimitesZone* limites) const {
  const TVZone* z = Partenaire();
  std::uint32_t r = (z != nullptr ? z->Libre(classe, p, 0, limites, false) : 0) + Libre(classe, p, 0, limites, false);
  if (p != nullptr) r = zonesMin(r, p->Limite(classe, 2));
  if (limites != nullptr) r = zonesMin(r, (*limites)[2]);
  return r;
}

std::uint32_t TVZone::LibreEffectif(std::int32_t classe, const TVParamTri* p) const {
  const std::uint32_t c = Libre(classe, p, 0, nullptr, false);
  if (p == nullptr) return c;
  const std::uint32_t d = LibrePartenaire(classe, p);
  // The half with more room, or the morning when they are equal, is counted at its own value.
  if (c > d || (c == d && DemiZ == 0)) return c;
  const std::uint32_t e = LibreJournee(classe, p, nullptr);
  if (std::uint64_t{e} < std::uint64_t{c} + d) return c < e ? e - c : 0;
  return c;
}

// Computed in signed 64 bits because the partner may have more room, which makes the gap negative.
std::int64_t TVZone::EcartPartenaire(std::int32_t classe, const TVParamTri* p) const {
  const TVZone* z = Partenaire();
  return std::int64_t{LibreEffectif(classe, p)} - (z != nullptr ? std::int64_t{z->LibreEffectif(classe, p)} : 0);
}

// Decides which half comes first in its day: -1 for the first, 1 for the second. An open half
// precedes a closed one, then the roomier one leads, then the morning. A zone without a partner
// ranks first.
std::int32_t TVZone::RangDansJournee(std::int32_t classe, const TVParamTri* p) const {
  const TVZone* z = Partenaire();
  if (z == nullptr) return -1;
  if (OuverteZ == z->OuverteZ) {
    const std::uint32_t a = Libre(classe, p, 0, nullptr, false), b = z->Libre(classe, p, 0, nullptr, false);
    if (a != b) return a > b ? -1 : 1;
    return DemiZ == 0 ? -1 : 1;
  }
  return OuverteZ != 0 ? -1 : 1;
}

std::int32_t TVZone::Comparer(const TVListe&, const TVElementDe* autreElement, const TVParamTri* parametres,
                              std::uint32_t drapeaux) const {
  const auto* autre = static_cast<const TVZone*>(autreElement);
  const std::int32_t a = zonesClasseDe(drapeaux);
  const TVParamTri* p = (drapeaux & 4) != 0 ? parametres : nullptr;
  std::int32_t r = 0;
  // Orders by day: the leading half of every day comes before any second half. Leading halves are
  // sorted by the room of the whole day, second halves by their own room. With days A = 6 + 2 and
  // B = 5 + 5, the order is B's first, A's first, B's second, A's second.
  if ((drapeaux & 8) != 0) {
    const std::int32_t rj = zonesCmp(LibreJournee(a, p, nullptr), autre->LibreJournee(a, p, nullptr));
    const std::int32_t d = RangDansJournee(a, p), e = autre->RangDansJournee(a, p);
    if (d == e) {
      r = d == -1 ? rj : 0;
    } else {
      r = d < e ? -1 : 1;
    }
    if (r != 0) return r;
    r = zonesCmp(Libre(a, p, 0, nullptr, false), autre->Libre(a, p, 0, nullptr, false));
    if (r != 0) return r;
    r = zonesCmp(OuverteZ, autre->OuverteZ);
    if (r == 0) {
      const TVZone* x = Partenaire();
      const TVZone* y = autre->Partenaire();
      r = zonesCmp(x != nullptr ? x->OuverteZ : std::uint8_t{0}, y != nullptr ? y->OuverteZ : std::uint8_t{0});
    }
    if (r != 0) return r;
    // Even days precede odd ones, so otherwise equal zones come out in the order 0, 2, 4, 6, 1, 3,
    // 5 and not on neighbouring days.
    if (JourZ % 2 != autre->JourZ % 2) return JourZ % 2 == 0 ? -1 : 1;
    if (rj != 0) return rj;
    if (JourZ != autre->JourZ) return JourZ < autre->JourZ ? -1 : 1;
    return DemiZ == autre->DemiZ ? 0 : (DemiZ == 0 ? -1 : 1);
  }
  // With bit 128, zones that exceed their partner by the widest margin come first, and their own
  // room only breaks ties.
  if ((drapeaux & 128) != 0) r = zonesCmp(EcartPartenaire(a, p), autre->EcartPartenaire(a, p));
  if (r == 0) r = zonesCmp(LibreEffectif(a, p), autre->LibreEffectif(a, p));
  if (r != 0) return r;
  if (DemiZ != autre->DemiZ) return DemiZ == 0 ? -1 : 1;
  r = zonesCmp(LibreJournee(a, p, nullptr), autre->LibreJournee(a, p, nullptr));
  if (r != 0) return r;
  if (JourZ % 2 != autre->JourZ % 2) return JourZ % 2 == 0 ? -1 : 1;
  return JourZ == autre->JourZ ? 0 : (JourZ < autre->JourZ ? -1 : 1);
}

// --- TVListeZones

void TVListeZones::EcrireOrdre(TTableauZones& ordre) const {
  // Null entries are skipped and entries beyond the array are dropped. The tail is filled with
  // AucuneZone so that no index from an earlier order remains.
  std::size_t n = 0;
  for (TVElementDe* e : Entrees) {
    if (e == nullptr || n == ordre.size()) continue;
    ordre[n++] = static_cast<const TVZone*>(e)->Indice();
  }
  for (; n < ordre.size(); ++n) ordre[n] = AucuneZone;
}

// --- TVZoneJournee

void TVZoneJournee::Remplir(TVZones* zones, bool active, std::int32_t classe, std::int32_t semaine, std::uint32_t jour) {
  Jour = jour;
  Active = active;
  // An inactive day returns here with its zones and counts as they were, so Active must be checked
  // before they are used.
  if (!active || zones == nullptr) return;
  IndiceMatin = jour * 2;
  IndiceApresMidi = jour * 2 + 1;
  ZoneMatin = zones->Zone(IndiceMatin);
  ZoneApresMidi = zones->Zone(IndiceApresMidi);
  Libre[0] = ZoneMatin != nullptr ? ZoneMatin->CapaciteLibre(semaine, classe, 0) : 0;
  Libre[1] = ZoneApresMidi != nullptr ? ZoneApresMidi->CapaciteLibre(semaine, classe, 0) : 0;
  Libre[2] = Libre[0] + Libre[1];
  std::copy(std::begin(Libre), std::end(Libre), Restant);
}

std::uint32_t TVZoneJournee::IndiceDemi(std::uint32_t h) const { return h == 1 ? IndiceApresMidi : IndiceMatin; }

// Both halves are updated even when the first has no room. The result is true only if each half
// keeps at least one step: a demand equal to the free count leaves 0 and gives false.
bool TVZoneJournee::Reserver(const TTableauZones& demande) {
  bool place = true;
  for (std::uint32_t h = 0; h < 2; ++h) {
    const std::uint32_t d = demande[IndiceDemi(h)];
    if (d < Libre[h]) {
      Restant[h] = Libre[h] - d;
    } else {
      Restant[h] = 0;
      place = false;
    }
  }
  BornerJournee();
  return place;
}

std::uint32_t TVZoneJournee::Demande(std::uint32_t h, const TTableauZones& c) const {
  if (h < 2) return c[IndiceDemi(h)];
  return c[IndiceMatin] + c[IndiceApresMidi];
}

// The day's remainder can only go down here: raising a half later does not raise it again.
void TVZoneJournee::BornerJournee() { Restant[2] = zonesMin(Restant[2], Restant[0] + Restant[1]); }

// Without another day to copy, trims the halves so that together they just hold duree. With duree
// 5, 3 steps left in the zone and 6 in its partner, the partner drops to 2. If both halves can
// hold duree alone, nothing is trimmed.
void TVZoneJournee::Repartir(std::uint32_t indiceZone, std::uint32_t duree, const TVZoneJournee* autre) {
  if (autre != nullptr) {
    std::copy(std::begin(autre->Restant), std::end(autre->Restant), Restant);
    return;
  }
  const std::uint32_t i = DemiZone(indiceZone), j = 1 - i;
  std::uint32_t& r = Restant[i];
  std::uint32_t& q = Restant[j];
  if (r < duree)
    q = duree - r;
  else if (q < duree)
    r = duree - q;
  BornerJournee();
}

// Accepts autre at once if it has at least as much left in both halves. Otherwise one half must
// match and the other make up the duration: with 3 and 6 here and duree 5, autre with 3 and 2
// passes, while 3 and 1 fails. When both halves here could hold duree alone, less room is refused.
bool TVZoneJournee::Compatible(std::uint32_t indiceZone, std::uint32_t duree, const TVZoneJournee& autre) const {
  std::uint32_t i = DemiZone(indiceZone), j = 1 - i;
  if (autre.Restant[0] >= Restant[0] && autre.Restant[1] >= Restant[1]) return true;
  if (Restant[i] < duree) {
    if (autre.Restant[i] < Restant[i]) return false;
  } else {
    if (Restant[j] >= duree) return false;
    // From here the roles are swapped, so the last test adds this day's short half to the opposite
    // half of autre. The sum is made in 64 bits so that it cannot wrap.
    if (autre.Restant[j] < Restant[j]) return false;
    std::swap(i, j);
  }
  return std::uint64_t{autre.Restant[j]} + Restant[i] >= duree;
}

// --- TVParamTri

TVParamTri::TVParamTri(TVZones* zones, std::uint8_t semaine, const TTableauZones& ordreGlobal, TVListeZones* liste,
                       std::uint8_t type)
    : TVElementDeZones(zones, genrev::ParamTri),
      Type(type),
      DrapeauxTri(DrapeauxTypeTri(type)),
      SemaineTri(semaine),
      Liste(liste) {
  for (int c = 0; c < 4; ++c) {
    Ordres[c] = ordreGlobal;
    Limites[c] = {SansLimite, SansLimite, SansLimite};
    Diagnostics[c] = TypeDiagnostics::De({0});
  }
}

// Sorts on demand and keeps one order per class. For types with bit 4, the cache depends on which
// maxima are present, not on the values in limites, so these values must stay the same for a given
// set until PreparerRessource discards the parameters.
void TVParamTri::PreparerOrdre(TypeDiagnostics ensemble, std::int32_t classe, const TLimitesZone& limites,
                               TTableauZones& ordre) {
  if ((DrapeauxTri & 4) != 0) {
    const TypeDiagnostics maxima = ensemble & zonesMaximaAB;
    if (!Trie[classe] || !(maxima == Diagnostics[classe])) {
      Trie[classe] = false;
      Diagnostics[classe] = maxima;
      Limites[classe] = limites;
    }
  }
  if (!Trie[classe] && Liste != nullptr) {
    // The limits must be stored before this call, because the comparison reads them through this.
    // The list is shared by all the sort parameters and the next sort rearranges it, so the order
    // is copied out at once.
    Liste->Trier(DrapeauxTri | zonesBitsClasse(classe), this);
    Liste->EcrireOrdre(Ordres[classe]);
    Trie[classe] = true;
  }
  ordre = Ordres[classe];
}

// --- TVZones

TVZones::TVZones(TVerificateur* verificateur) : TVElementDeVerificateur(verificateur, genrev::Zones) {
  OrdreGlobalZ.fill(AucuneZone);
  ReinitialiserRessource();
  for (std::uint8_t w = 0; w < 2; ++w)
    Unites[w] = std::make_unique<TVUniteDeCalculPlacementZonal>(this, verificateur, w);
  // Each unit points to the one of the other week, so both must exist before they are linked.
  Unites[0]->FixerPartenaire(Unites[1].get());
  Unites[1]->FixerPartenaire(Unites[0].get());
}

TVZones::~TVZones() {
  // The list refers to zones that belong to PoolZones, so it is emptied before the pools.
  Ordonnee.Vider();
  PoolParametres.Vider();
  PoolZones.Vider();
}

TVPool* TVZones::ListeDuGenre(std::int32_t genre) {
  if (genre == genrev::Zone) return &PoolZones;
  return genre == genrev::ParamTri ? &PoolParametres : nullptr;
}

std::uint32_t TVZones::JourPrecedent(std::uint32_t i) const {
  if (i >= 2) return i - 2;
  // The week of 7 days wraps: the day before the first is the last, same half.
  return DernierIndiceZ == 13 ? 12 + i % 2 : AucuneZone;
}

// Adding 2 keeps the same half. With 7 days, zone 13 goes on to zone 1; with 5 days the last index
// is 9, and zone 9 has no successor.
std::uint32_t TVZones::JourSuivant(std::uint32_t i) const {
  if (i + 2 <= DernierIndiceZ) return i + 2;
  return DernierIndiceZ == 13 ? i % 2 : AucuneZone;
}

void TVZones::CopierZonesUtilisables(TTableauZones lignes[2]) const {
  lignes[0] = Utilisables[0];
  lignes[1] = Utilisables[1];
}

void TVZones::Construire(const TGrilleZones& g) {
  // The maps and the ordered list hold plain pointers into the pools, so they are emptied first.
  ParametresParType[0].clear();
  ParametresParType[1].clear();
  Ordonnee.Vider();
  PoolParametres.Vider();
  PoolZones.Vider();
  GrilleZ = g;
  std::fill(std::begin(ZoneParIndice), std::end(ZoneParIndice), nullptr);
  std::fill(std::begin(CapaciteParIndice), std::end(CapaciteParIndice), 0u);
  std::fill(std::begin(CoupureParIndice), std::end(CoupureParIndice), 0u);
  PlusPetite = SansLimite;

  const std::uint32_t s = g.PasParJour, a = g.DebutPause, b = g.FinPause;
  const bool h = g.DemiPension;
  // 1. Split sizes (the midpoint of the break), widened by the half-board services in use.
  const std::uint32_t m0 = (a + b + 1) / 2;
  // The midpoint is rounded up, which gives the morning an odd middle step, and the two sizes add
  // up to the day. With 20 steps and a break from 8 to 12, each half gets 10.
  const std::uint32_t a0 = zonesMoins(s, m0);
  std::uint32_t mDp = m0, oDp = a0;
  if (h) {
    // Widening lets the halves overlap. In the same 20-step day, services 8 to 9 and 11 to 12 give
    // mDp = 11 and oDp = 20 - 9 = 11: 22 in all, as the middle steps count on both sides.
    for (const auto& service : g.Services) {
      if (!service.Actif) continue;
      mDp = std::max(mDp, service.Debut);
      oDp = std::max(oDp, zonesMoins(s, service.Fin));
    }
  }
  // 2.
  Utilisables[0].fill(0);
  Utilisables[1].fill(0);
  const std::uint32_t jours = std::min<std::uint32_t>(g.NombreJours, 7);
  // Zero days is handled apart because 2 * 0 - 1 would wrap. The loops that test 2 * d + 1 against
  // this index then do nothing.
  DernierIndiceZ = jours == 0 ? 0 : std::min<std::uint32_t>(2 * jours - 1, 13);
  // 3.
  for (std::uint32_t d = 0; d < jours; ++d) {
    const bool matinLibre = g.Bit(g.MatinsLibres, d), apresMidiLibre = g.Bit(g.ApresMidisLibres, d);
    const bool jourDp = h && g.Bit(g.JoursDemiPension, d);
    const std::uint32_t im = 2 * d, ia = 2 * d + 1;

    auto* m = CreerElement<TVZone>(this, std::uint8_t{0}, d);
    m->FixerTaille(1, a);
    m->FixerTaille(2, b);
    if (jourDp) {
      m->FixerTaille(0, mDp);
    } else {
      m->FixerTaille(0, m0);
      // Marks a half cut at the midpoint. The mark is withdrawn below when either half of the day
      // is free, and it decides which rows of Utilisables receive the day.
      m->FixerCoupure(true);
    }
    if (matinLibre) {
      m->FixerCoupure(false);
      m->FixerOuverte(false);
    } else {
      for (int k = 0; k < 3; ++k) m->FixerCapacite(k, m->Taille(k));
      if (apresMidiLibre) {
        m->FixerCoupure(false);
        if (!jourDp) {
          // With the afternoon free, the morning runs to the end of the break: 12 steps instead of
          // 10 in the example above. Half-board days keep their widened size.
          m->FixerCapacite(0, m->Taille(2));
          m->FixerTaille(0, m->Taille(2));
        }
      }
      PlusPetite = zonesMin(PlusPetite, m->Capacite(0));
    }
    ZoneParIndice[im] = m;
    CapaciteParIndice[im] = m->Capacite(0);
    CoupureParIndice[im] = m->Taille(0);
    // Row 0 takes only days cut at the midpoint; row 1 also takes half-board days. A day with a
    // free half adds nothing to either. Cells 14 and 15 count the mornings and afternoons entered.
    if (m->Coupure()) {
      for (auto& ligne : Utilisables) {
        ligne[im] = m->Capacite(0);
        ++ligne[14];
      }
    } else if (m->Ouverte() && !apresMidiLibre) {
      Utilisables[1][im] = m->Taille(2);
      ++Utilisables[1][14];
    }

    auto* p = CreerElement<TVZone>(this, std::uint8_t{1}, d);
    p->FixerTaille(1, zonesMoins(s, b));
    p->FixerTaille(2, zonesMoins(s, a));
    if (jourDp) {
      p->FixerTaille(0, oDp);
    } else {
      p->FixerTaille(0, a0);
      p->FixerCoupure(true);
    }
    if (apresMidiLibre) {
      p->FixerOuverte(false);
      p->FixerCoupure(false);
    } else {
      for (int k = 0; k < 3; ++k) p->FixerCapacite(k, p->Taille(k));
      if (matinLibre) {
        p->FixerCoupure(false);
        p->FixerCapacite(0, p->Taille(2));
        p->FixerTaille(0, p->Taille(2));
      }
      PlusPetite = zonesMin(PlusPetite, p->Capacite(0));
    }
    ZoneParIndice[ia] = p;
    CapaciteParIndice[ia] = p->Capacite(0);
    CoupureParIndice[ia] = p->Taille(0);
    if (p->Coupure()) {
      for (auto& ligne : Utilisables) {
        // The afternoon is added to the morning's cell and the sum copied back, so both cells hold
        // the day's total: halves of 10 and 10 leave 20 in each.
        ligne[im] += p->Capacite(0);
        ligne[ia] = ligne[im];
        ++ligne[15];
      }
    } else if (p->Ouverte() && !matinLibre) {
      Utilisables[1][im] += p->Capacite(0);
      Utilisables[1][ia] = Utilisables[1][im];
      ++Utilisables[1][15];
    }
    // This reduction to the steps after the break must come last: the totals and PlusPetite above
    // were taken with the widened size, while later counts use the reduced one.
    if (jourDp && p->Ouverte() && !matinLibre) {
      p->FixerTaille(0, p->Taille(1));
      p->FixerCapacite(0, p->Taille(1));
      CapaciteParIndice[ia] = p->Capacite(0);
      CoupureParIndice[ia] = p->Taille(0);
    }
  }
  // 4.
  Ordonner();
}

// Sorts with no class and no limits. OrdreGlobalZ is the starting order given to new sort
// parameters, so this must run before ParametresTri creates any.
void TVZones::Ordonner() {
  Ordonnee.Vider();
  for (std::int32_t i = 0; i < PoolZones.Nombre(); ++i) (void)Ordonnee.Ajouter(PoolZones.Element(i));
  Ordonnee.Trier(1, nullptr);
  Ordonnee.EcrireOrdre(OrdreGlobalZ);
}

// Creates the parameters of a type and week on first use. Any week other than 1 is treated as 0.
// The pool owns the object, so the pointer must not be kept across Construire, PreparerRessource
// or ReinitialiserRessource.
TVParamTri* TVZones::ParametresTri(std::uint8_t type, std::uint8_t semaine) {
  auto& parType = ParametresParType[semaine == 1 ? 1 : 0];
  auto it = parType.find(type);
  if (it != parType.end()) return it->second;
  TVParamTri* p = CreerElement<TVParamTri>(this, static_cast<std::uint8_t>(semaine == 1 ? 1 : 0), OrdreGlobalZ,
                                           &Ordonnee, type);
  parType[type] = p;
  return p;
}

void TVZones::ReinitialiserRessource() {
  for (auto& l : Seuils)
    for (auto& w : l)
      for (auto& c : w) std::fill(std::begin(c), std::end(c), SansLimite);
  ParametresParType[0].clear();
  ParametresParType[1].clear();
  PoolParametres.Vider();
}

void TVZones::FixerSeuils(std::int32_t l, std::uint32_t pas) {
  const std::uint32_t s = GrilleZ.PasParJour;
  // A limit longer than a day is a day: no difference below may wrap.
  pas = zonesMin(pas, s);
  for (std::uint32_t d = 0; d < NombreJours() && 2 * d + 1 <= DernierIndiceZ; ++d) {
    const std::uint32_t c = 2 * d + static_cast<std::uint32_t>(l), q = PartenaireZone(c);
    const std::uint32_t capacite = CapaciteZone(c);
    // The threshold is the first number of steps that no longer fits outside the pas steps at the
    // day's edge. With a capacity of 10 and pas 7, 3 steps fit, so it is 4. If pas covers the
    // whole zone, the first step already reaches it.
    Seuils[l][0][0][c] = pas < capacite ? capacite - pas + 1 : 1;
    // The other half is concerned only when pas reaches into it. With 20 steps, a capacity of 10
    // there and pas 13, 10 < 13 and the threshold is 20 - 13 + 1 = 8.
    if (zonesMoins(s, CapaciteZone(q)) < pas) Seuils[l][0][0][q] = zonesMoins(s, pas) + 1;
  }
  // All weeks and classes start from the same thresholds; CompterIndisponibles then lowers those
  // of classes 1 to 3 separately.
  for (int i = 0; i < 16; ++i) Seuils[l][1][0][i] = Seuils[l][0][0][i];
  for (int w = 0; w < 2; ++w)
    for (int c = 1; c < 4; ++c)
      for (int i = 0; i < 16; ++i) Seuils[l][w][c][i] = Seuils[l][w][0][i];
}

}  // namespace brevanor

namespace brevanor {

void TVZones::PreparerRessource(const IGrillesZones& grilles, bool joursEcourtesActifs, std::uint32_t limiteDebut,
                                std::uint32_t limiteFin) {
  for (auto& l : Seuils)
    for (auto& w : l)
      for (auto& c : w) std::fill(std::begin(c), std::end(c), SansLimite);
  std::uint32_t pas[2] = {0, 0};
  if (joursEcourtesActifs) {
    const std::uint32_t valeurs[2] = {limiteDebut, limiteFin};
    for (int l = 0; l < 2; ++l) {
      std::uint32_t nombre = 0, p = 0;
      // When a value cannot be unpacked, pas stays 0, which CompterIndisponibles takes as no limit
      // on that side. The thresholds must be set before the count, which lowers them.
      if (!DecompacterJoursEcourtes(valeurs[l], nombre, p)) continue;
      p = zonesMin(p, GrilleZ.PasParJour);
      FixerSeuils(l, p);
      pas[l] = p;
    }
  }
  for (std::int32_t i = 1; i <= 3; ++i) {
    for (std::int32_t w = 0; w < 2; ++w) {
      TTableauZones nombres{};
      CalculerIndisponibles(nombres, grilles, joursEcourtesActifs ? pas : nullptr, i, w);
      for (std::uint32_t z = 0; z < 16; ++z) {
        IndisponiblesZ[w][i][z] = nombres[z];
        if (ZoneParIndice[z] != nullptr) ZoneParIndice[z]->FixerIndisponibles(w, i, nombres[z]);
      }
    }
  }
  // Orders sorted for the previous resource relied on its unavailable steps, so they are dropped
  // once the new counts are in the zones.
  ParametresParType[0].clear();
  ParametresParType[1].clear();
  PoolParametres.Vider();
  (void)ParametresTri(0, 0);
  (void)ParametresTri(0, 1);
}

void TVZones::PreparerRessource(TVTypeFrequenceDomaine& domaine) {
  TypeDiagnostics ensemble = TypeDiagnostics::De({DiagMaximumHoraireMatiereMatinQ, DiagMaximumHoraireMatiereSoirQ,
                                                  DiagJoursEcourtesGarantis});
  TLimitesZone limites{};
  // Here limites[0] and limites[1] are packed values that the other overload unpacks, not numbers
  // of steps.
  const bool actifs = domaine.LireLimitesGroupe(4, ensemble, limites);
  PreparerRessource(domaine, actifs, limites[0], limites[1]);
}

bool TVZones::Preparer(TVTypeFrequenceDomaine& domaine) {
  PreparerRessource(domaine);
  return true;
}

void TVZones::RemplirEchec(TVTypeFrequenceDomaine& domaine, TVEchec& echec) { domaine.RemplirEchec(echec); }

bool TVZones::Verifier(TypeDiagnostics ensemble, TVTypeFrequenceDomaine& domaine, TypeDiagnostics& sortie) {
  TVUniteDeCalculPlacementZonal& u = *Unites[0];
  if (u.Preparer(ensemble, domaine.Liste(0), domaine.Liste(1), *domaine.Ressource(), sortie) != 0) return true;
  std::uint32_t passes = domaine.CapaciteRessource();
  std::int64_t totaux[2] = {0, 0};
  std::int64_t reserve = 0;
  TVListe nonPlaces;
  TVListe* liste = nullptr;
  for (;;) {
    (void)u.PlacerListe(sortie, 0, liste);
    // A resource of capacity n gets up to n passes, each starting with empty zones and only the
    // lessons left by the one before. A capacity of 0 or 1 gives a single pass.
    if (passes < 2 || u.TousPlaces()) break;
    // The room left must be read before the demands are cleared, since each pass adds its own
    // share to the reserve.
    reserve += u.CapaciteRestante(sortie, totaux);
    u.ViderDemandes();
    if (u.ListeNonPlaces(nonPlaces) == 0 || passes - 1 == 0) break;
    --passes;
    liste = &nonPlaces;
  }
  if (u.TousPlaces()) {
    u.Liberer();
    return true;
  }
  TVerificateur* v = ProprietaireDe<TVerificateur>();
  TVEchec* echec = CreerElement<TVEchec>(v, sortie);
  u.ReporterNonPlaces(*echec);
  RemplirEchec(domaine, *echec);
  reserve += u.CapaciteRestante(sortie, totaux);
  echec->Reserve = static_cast<std::int32_t>(std::min<std::int64_t>(reserve, INT32_MAX));
  const auto borner = [](std::int64_t x) { return static_cast<std::int32_t>(std::min<std::int64_t>(x, INT32_MAX)); };
  // The failure already exists at this point. If the room left covers it and the occupancy rate is
  // acceptable, it is withdrawn and the check succeeds.
  if (echec->EstCouvert(borner(totaux[0]), borner(totaux[1])) && domaine.Ressource()->TauxOccupationAcceptable()) {
    v->OublierDernierEchec();
    return true;
  }
  return false;
}

void TVZones::CalculerIndisponibles(TTableauZones& nombres, const IGrillesZones& grilles, const std::uint32_t* pas,
                                    std::int32_t classe, std::int32_t semaine) {
  nombres.fill(0);
  for (std::uint32_t d = 0; 2 * d + 1 <= DernierIndiceZ && d < 7; ++d) {
    CompterIndisponibles(d, nombres, grilles, pas, classe, semaine);
    // The count is made over the cut size, which can differ from the capacity, so it is capped to
    // keep it within what the zone holds.
    nombres[2 * d] = zonesMin(nombres[2 * d], CapaciteZone(2 * d));
    nombres[2 * d + 1] = zonesMin(nombres[2 * d + 1], CapaciteZone(2 * d + 1));
  }
}

void TVZones::CompterIndisponibles(std::uint32_t d, TTableauZones& nombres, const IGrillesZones& grilles,
                                   const std::uint32_t* pas, std::int32_t classe, std::int32_t semaine) {
  const std::uint32_t s = GrilleZ.PasParJour, im = 2 * d, ia = 2 * d + 1;
  const std::uint32_t coupureMatin = CoupureParIndice[im], coupureSoir = CoupureParIndice[ia];
  // A threshold never goes below 1, and one without a limit stays so.
  auto baisser = [](std::uint32_t& seuil) {
    if (seuil > 1 && seuil != SansLimite) --seuil;
  };
  for (std::uint32_t pasJour = 0; pasJour < s; ++pasJour) {
    const std::uint32_t place = d * s + pasJour;
    if (grilles.DansDemiJourneeLibre(place)) continue;
    const std::uint32_t drapeaux = grilles.Drapeaux(classe, semaine, place);
    if ((drapeaux & (1u << 29 | 1u << 30)) == 0) continue;
    // A step may fall in one half, in both when the sizes overlap, or in neither. With 20 steps
    // and sizes of 11 and 8, step 10 is in the morning, step 12 in the afternoon and step 11 in
    // neither.
    const bool matin = pasJour < coupureMatin;
    const bool soir = pasJour + coupureSoir >= s;
    if (matin) ++nombres[im];
    if (soir) ++nombres[ia];
    if (pas == nullptr) continue;
    if (pas[0] != 0 && pasJour >= pas[0]) {
      if (matin) baisser(Seuils[0][semaine][classe][im]);
      if (soir) baisser(Seuils[0][semaine][classe][ia]);
    }
    // Only steps further than pas[1] from the end of the day count: with 20 steps and pas[1] = 6,
    // these are steps 0 to 13. For pas[0] = 6 above, they are steps 6 to 19.
    if (pas[1] != 0 && pas[1] < s - pasJour) {
      if (matin) baisser(Seuils[1][semaine][classe][im]);
      if (soir) baisser(Seuils[1][semaine][classe][ia]);
    }
  }
}

// The source must be another object, since this one's pools are emptied first. Unavailable counts
// come along inside the zones, but the thresholds and the IndisponiblesZ table do not:
// PreparerRessource fills them.
void TVZones::CopierDe(const TVZones& source) {
  ParametresParType[0].clear();
  ParametresParType[1].clear();
  Ordonnee.Vider();
  PoolParametres.Vider();
  PoolZones.Vider();
  GrilleZ = source.GrilleZ;
  DernierIndiceZ = source.DernierIndiceZ;
  std::fill(std::begin(ZoneParIndice), std::end(ZoneParIndice), nullptr);
  for (std::int32_t i = 0; i < source.PoolZones.Nombre(); ++i) {
    const auto* z = static_cast<const TVZone*>(source.PoolZones.Element(i));
    if (z == nullptr) continue;
    TVZone* copie = CreerElement<TVZone>(this, *z);
    if (z->Indice() < 16) ZoneParIndice[z->Indice()] = copie;
  }
  std::copy(std::begin(source.CapaciteParIndice), std::end(source.CapaciteParIndice), CapaciteParIndice);
  std::copy(std::begin(source.CoupureParIndice), std::end(source.CoupureParIndice), CoupureParIndice);
  PlusPetite = source.PlusPetite;
  Utilisables[0] = source.Utilisables[0];
  Utilisables[1] = source.Utilisables[1];
  Ordonner();
}

TVZonesMatiere::TVZonesMatiere(TVerificateur* verificateur) : TVZones(verificateur) {
  for (std::uint8_t w = 0; w < 2; ++w) {
    // These replace the units made by the base constructor, which is what makes the static_cast in
    // Verifier valid. Choix holds a second pair for trials, so that Unites keeps its prepared
    // state.
    Unites[w] = std::make_unique<TVUniteDeCalculPlacementZonalMatiere>(this, verificateur, w);
    Choix[w] = std::make_unique<TVUniteDeCalculPlacementZonalMatiere>(this, verificateur, w);
  }
  Unites[0]->FixerPartenaire(Unites[1].get());
  Unites[1]->FixerPartenaire(Unites[0].get());
  Choix[0]->FixerPartenaire(Choix[1].get());
  Choix[1]->FixerPartenaire(Choix[0].get());
}

TVZonesMatiere::~TVZonesMatiere() = default;

void TVZonesMatiere::Construire(const TGrilleZones& grille) {
  TVerificateur* v = ProprietaireDe<TVerificateur>();
  const TVZones* courantes = v != nullptr ? v->ZonesCourantes() : nullptr;
  // Zones already built by the verifier are copied, and grille is then not read. The test on zone
  // 0 rules out a set that has not been built yet.
  if (courantes != nullptr && courantes != this && courantes->Zone(0) != nullptr)
    CopierDe(*courantes);
  else
    TVZones::Construire(grille);
  PreparerCombinaisons();
}

void TVZonesMatiere::PreparerCombinaisons() {
  std::uint8_t travailles = 0;
  NombreJoursTravailles = 0;
  for (std::uint32_t d = 0; d < NombreJours() && d < 7; ++d) {
    const TVZone* m = Zone(2 * d);
    const TVZone* a = Zone(2 * d + 1);
    // A day counts as worked when at least one half is open. Its position in JoursTravailles is
    // the rank that MasqueJours translates back.
    if ((m == nullptr || !m->Ouverte()) && (a == nullptr || !a->Ouverte())) continue;
    travailles = static_cast<std::uint8_t>(travailles | 1u << d);
    JoursTravailles[NombreJoursTravailles++] = d;
  }
  Combinaisons = std::make_unique<TCombi2Jours>(travailles);
}

// Turns ranks among worked days into a mask of real days. With days 0, 1, 3 and 4 worked, ranks 0
// and 2 (binary 101) become days 0 and 3, so the mask is 9.
std::uint32_t TVZonesMatiere::MasqueJours(std::uint8_t rangs) const {
  std::uint32_t masque = 0;
  for (std::uint32_t k = 0; k < NombreJoursTravailles; ++k)
    if ((rangs >> k & 1) != 0) masque |= 1u << JoursTravailles[k];
  return masque;
}

bool TVZonesMatiere::Verifier(TypeDiagnostics ensemble, TVTypeFrequenceDomaine& domaine, TypeDiagnostics& sortie) {
  auto* u = static_cast<TVUniteDeCalculPlacementZonalMatiere*>(Unites[0].get());
  if (u->Preparer(ensemble, domaine.Liste(0), domaine.Liste(1), *domaine.Ressource(), sortie) != 0) return true;
  auto* classe = dynamic_cast<TVClasseMatiere*>(domaine.Ressource());
  TVUniteDeCalculPlacementZonal* choisie = nullptr;
  if (classe != nullptr && classe->CoursSousContraintes()) {
    if (!Combinaisons) PreparerCombinaisons();
    TVListe liste;
    const auto essayer = [&] {
      std::int32_t curseur = -1;
      while (Combinaisons->CombinaisonJoursSuivante(curseur)) {
        // Each trial starts from the prepared state, so nothing placed for an earlier combination
        // remains.
        Choix[0]->CopierEtat(*u);
        choisie = Choix[0].get();
        Choix[0]->PlacerAvecJours(sortie, MasqueJours(Combinaisons->CombinaisonJours(curseur)), liste);
        if (Choix[0]->TousPlaces()) return true;
      }
      return false;
    };
    std::int32_t mode = 0;
    bool reussi = u->ListeSousContraintes(liste, mode) > 0 && essayer();
    if (!reussi) {
      liste.Vider();
      const std::int32_t avant = mode;
      // If the first list is empty or no combination places it, one more list is requested with
      // another mode. It is tried only if it has entries and mode ends up different from the
      // first.
      mode = mode == 0 ? 1 : -1;
      if (u->ListeSousContraintes(liste, mode) > 0 && mode != avant) reussi = essayer();
    }
  }
  // Ordinary placement runs only when no combination was tried. If all of them failed, choisie
  // stays on the trial unit and the failure describes the last combination.
  if (choisie == nullptr) {
    (void)u->PlacerListe(sortie, 0, nullptr);
    choisie = u;
  }
  if (choisie->TousPlaces()) {
    choisie->Liberer();
    return true;
  }
  TVEchec* echec = CreerElement<TVEchec>(ProprietaireDe<TVerificateur>(), sortie);
  choisie->ReporterNonPlaces(*echec);
  RemplirEchec(domaine, *echec);
  return false;
}

}  // namespace brevanor
