/*
 * Decides where the courses of a resource can go among one week's half-days, and keeps the
 * counters that decision depends on. Preparer reads the limits, sorts the zones and clears the
 * counters; PlacerListe then walks the courses, PlacerCours walks the sorted zones, and an
 * acceptance test comes before the matching recording. H, W and N hold the hours, weights and
 * course counts per half-day, so recording without a prior acceptance could exceed the limits they
 * are compared with. Units may work in pairs, one per week, and mark placed courses in both.
 * CapaciteRestante estimates the hours still available without recording them.
 */
#include "engine/verifier/UniteZonale.h"

#include <algorithm>

#include "engine/verifier/LimitesGroupe.h"
#include "engine/verifier/Verificateur.h"

namespace brevanor {

namespace {

constexpr TypeDiagnostics uniteIndispo = TypeDiagnostics::De({DiagIndisponibiliteCours, DiagIndisponibiliteDureRessource});
constexpr TypeDiagnostics uniteMaxima = TypeDiagnostics::Intervalle(4, 6);
constexpr TypeDiagnostics uniteFamilles = TypeDiagnostics::De({4, 5, 6, 12, 13, 54});

bool uniteSans(std::uint32_t v) { return v == SansLimite; }

}  // namespace

TVUniteDeCalculPlacementZonal::TVUniteDeCalculPlacementZonal(TVZones* zones, TVerificateur* verificateur,
                                                             std::uint8_t semaine)
    : Zones(zones), Verif(verificateur), Semaine(semaine) {
  OrdreZ.fill(AucuneZone);
}

TVUniteDeCalculPlacementZonal::~TVUniteDeCalculPlacementZonal() = default;

std::uint32_t TVUniteDeCalculPlacementZonal::DernierJour() const {
  return Zones != nullptr ? Zones->NombreJours() - 1 : 0;
}

// The unit of week 0 prepares its partner too, on a copy of the set so that sortie carries this
// unit's result. A non-zero answer returns early, leaving sortie and the partner untouched.
std::int32_t TVUniteDeCalculPlacementZonal::Preparer(TypeDiagnostics ensemble, TVListe* listeSimple,
                                                     TVListe* listePonderee, TVElementDe& ressource,
                                                     TypeDiagnostics& sortie) {
  TypeDiagnostics s = ensemble;
  const std::int32_t r = PreparerSeul(s, listeSimple, listePonderee, ressource);
  if (r != 0) return r;
  if (Semaine == 0 && Partenaire != nullptr) {
    TypeDiagnostics t = s;
    (void)Partenaire->PreparerSeul(t, listeSimple, listePonderee, ressource);  // same limits: same answer
  }
  sortie = s;
  return 0;
}

// Answers 1 when the limits the set asked for turn out not to exist and nothing but unavailability
// remains to check, 0 when the unit is ready. Reading the limits can take diagnostics out of s, so
// what was asked is remembered in w and g beforehand. The counters are reset on the way to 0 only.
std::int32_t TVUniteDeCalculPlacementZonal::PreparerSeul(TypeDiagnostics& s, TVListe* listeSimple,
                                                         TVListe* listePonderee, TVElementDe& ressource) {
  // 1. Weights.
  const bool w = s.Rencontre(TypeDiagnostics::Intervalle(33, 36));
  s.Exclure(DiagPoidsPedagogiquesMatinOuSoir);
  Poids = LireLimitesGroupe(ressource, 0, s, L[0]);
  if (w && !Poids && (s - uniteIndispo).EstVide()) return 1;
  // 2. Maxima, half-days worked, free slots, shortened days.
  const bool g = s.Rencontre(uniteFamilles);
  (void)LireLimitesGroupe(ressource, 1, s, L[1]);
  // A set that keeps 13 but none of 9 to 11 gets that whole span before group 2 is read. The same
  // is done below for 12 with 7 and 8, and for 54 with 26 and 27, in both cases ahead of the read
  // that takes the set.
  if (s.Contient(13) && !s.Rencontre(TypeDiagnostics::Intervalle(9, 11))) s = s | TypeDiagnostics::Intervalle(9, 11);
  (void)LireLimitesGroupe(ressource, 2, s, L[2]);
  if (s.Contient(12) && !s.Rencontre(TypeDiagnostics::Intervalle(7, 8))) s = s | TypeDiagnostics::Intervalle(7, 8);
  (void)LireLimitesGroupe(ressource, 3, s, L[3]);
  // 0 waits for the moment when the remaining days must stay free, -1 means there is nothing to
  // wait for. CompterDemi moves 0 to 1, and PlacerListe answers by sorting the zones again.
  EtatJourLibre = L[3][2] != 0 ? 0 : -1;
  if (s.Contient(54) && !s.Rencontre(TypeDiagnostics::De({26, 27}))) s = s | TypeDiagnostics::De({26, 27});
  if (LireLimitesGroupe(ressource, 4, s, L[4])) {
    for (int l = 0; l < 2; ++l) {
      std::uint32_t nombre = 0, pas = 0;
      // Only the number of days is kept from the packed value. One that cannot be unpacked becomes
      // 0, which the checks read as no guarantee.
      L[4][static_cast<std::size_t>(l)] = DecompacterJoursEcourtes(L[4][static_cast<std::size_t>(l)], nombre, pas) ? nombre : 0;
    }
  }
  if (g && !s.Rencontre(uniteFamilles) && (s - uniteIndispo).EstVide()) return 1;
  // 3. Class of unavailability.
  const bool c42 = s.Contient(DiagIndisponibiliteCours), c44 = s.Contient(DiagIndisponibiliteDureRessource);
  // Class 1 stands for hard unavailability of the resource, 2 for that of the course, 3 for both
  // and 0 for none. It feeds the zone sort below, as does L[1], so both must be known by then.
  ClasseIndispo = c42 && c44 ? 3 : (c44 ? 1 : (c42 ? 2 : 0));
  // 4.–6.
  Liste = Poids ? listePonderee : listeSimple;
  OrdonnerZones(s);
  if (Zones != nullptr) {
    TTableauZones lignes[2];
    Zones->CopierZonesUtilisables(lignes);
    R0 = lignes[0];
    R1 = lignes[1];
  }
  H.fill(0);
  W.fill(0);
  N.fill(0);
  DemiJourneesTravaillees = JourneesTravaillees = 0;
  DemiJourneesOuvrables =
      Verif != nullptr ? static_cast<std::uint32_t>(Verif->DemiJourneesOuvreesRestantes(static_cast<std::int32_t>(L[3][2])))
                       : 0;
  NombrePlaces = 0;
  PlusEcourtes[0] = PlusEcourtes[1] = PlusEcourtes[2] = 0;
  // Flags are indexed by PositionElement, and both lists are scanned so that the table covers
  // either. Positions 0, 3 and 7 give eight flags; with no course, -1 + 1 gives an empty table.
  std::int32_t plusGrande = -1;
  for (TVListe* l : {listeSimple, listePonderee})
    if (l != nullptr)
      for (std::int32_t i = 0; i < l->Nombre(); ++i)
        if (l->Element(i) != nullptr) plusGrande = std::max(plusGrande, l->Element(i)->PositionElement());
  Places.assign(static_cast<std::size_t>(plusGrande + 1), 0);
  return 0;
}

void TVUniteDeCalculPlacementZonal::OrdonnerZones(TypeDiagnostics ensemble) {
  if (Zones == nullptr) return;
  Zones->ParametresTri(TypeTriDe(ensemble), Semaine)->PreparerOrdre(ensemble, ClasseIndispo, L[1], OrdreZ);
}

bool TVUniteDeCalculPlacementZonal::EstPlace(const TVCoursZonal& c) const {
  const std::int32_t p = c.PositionElement();
  return p >= 0 && static_cast<std::size_t>(p) < Places.size() && Places[static_cast<std::size_t>(p)] != 0;
}

// Sets the flag in both units so that a course placed by one week is not taken again by the other.
// A flag already set is skipped, which keeps NombrePlaces from counting a course twice.
void TVUniteDeCalculPlacementZonal::MarquerPlace(const TVCoursZonal& c) {
  for (TVUniteDeCalculPlacementZonal* u : {this, Partenaire}) {
    if (u == nullptr) continue;
    const std::int32_t p = c.PositionElement();
    if (p < 0 || static_cast<std::size_t>(p) >= u->Places.size() || u->Places[static_cast<std::size_t>(p)] != 0) continue;
    u->Places[static_cast<std::size_t>(p)] = 1;
    ++u->NombrePlaces;
  }
}

// Clears this unit's flags and count; the hours, weights and course counts in H, W and N stay.
void TVUniteDeCalculPlacementZonal::Liberer() {
  std::fill(Places.begin(), Places.end(), std::uint8_t{0});
  NombrePlaces = 0;
}

void TVUniteDeCalculPlacementZonal::CopierEtat(const TVUniteDeCalculPlacementZonal& source) {
  ClasseIndispo = source.ClasseIndispo;
  OrdreZ = source.OrdreZ;
  Poids = source.Poids;
  W = source.W;
  for (int g = 0; g < 5; ++g) L[g] = source.L[g];
  EtatJourLibre = source.EtatJourLibre;
  R0 = source.R0;
  R1 = source.R1;
  H = source.H;
  N = source.N;
  DemiJourneesTravaillees = source.DemiJourneesTravaillees;
  JourneesTravaillees = source.JourneesTravaillees;
  DemiJourneesOuvrables = source.DemiJourneesOuvrables;
  for (int l = 0; l < 3; ++l) PlusEcourtes[l] = source.PlusEcourtes[l];
  Liste = source.Liste;
  NombrePlaces = source.NombrePlaces;
  // The flags take the source's size but start blank, so courses placed there can be placed here.
  Places.assign(source.Places.size(), 0);
  Journee.Desactiver();
  // The partner is copied from week 0 alone; without that test two units pointing at each other
  // would copy without end.
  if (Semaine == 0 && Partenaire != nullptr && source.Partenaire != nullptr) Partenaire->CopierEtat(*source.Partenaire);
}

void TVUniteDeCalculPlacementZonal::ViderDemandes() {
  H.fill(0);
  if (Partenaire != nullptr) Partenaire->H.fill(0);
}

bool TVUniteDeCalculPlacementZonal::PeutAller(const TVCoursZonal& c) const {
  if (c.Frequence == 0) return Semaine == 0;
  if (c.Frequence == 1) return Semaine == 1;
  return true;
}

// False tells PlacerListe that a course refused here is still worth a try in the partner. That is
// so for frequency 3, which may go in either week; one of frequency 2 has already been tested
// against both.
bool TVUniteDeCalculPlacementZonal::PasseAuPartenaire(const TVCoursZonal& c) const {
  if (c.Frequence == 3) return false;
  return PeutAller(c);
}

std::int32_t TVUniteDeCalculPlacementZonal::ListeNonPlaces(TVListe& sortie) const {
  sortie.Vider();
  if (Liste == nullptr) return 0;
  for (std::int32_t i = 0; i < Liste->Nombre(); ++i) {
    auto* c = static_cast<TVCoursZonal*>(Liste->Element(i));
    if (c != nullptr && !EstPlace(*c)) (void)sortie.Ajouter(c);
  }
  return sortie.Nombre();
}

void TVUniteDeCalculPlacementZonal::ReporterNonPlaces(TVEchec& echec) const {
  if (Liste == nullptr) return;
  for (std::int32_t i = 0; i < Liste->Nombre(); ++i) {
    auto* c = static_cast<TVCoursZonal*>(Liste->Element(i));
    if (c == nullptr || EstPlace(*c) || c->Frequence > 3) continue;
    echec.Valeurs[0][c->Frequence] += c->Duree;
    echec.Valeurs[1][c->Frequence] += c->DureePonderee();
  }
  for (int r = 0; r < 2; ++r) {
    const auto& v = echec.Valeurs[r];
    // Frequency 2 is counted twice since such a course is missing in both weeks: 2 for frequency 0
    // and 1 for frequency 2 give 2 + 1 + 1 = 4.
    const std::uint32_t total = v[0] + v[1] + v[2] + v[3] + v[2];
    (r == 0 ? echec.HeuresNonPlacees : echec.HeuresNonPlaceesPonderees) += total;
  }
}

// A limit binds only once the half-day or day holds a course, so a single course heavier than the
// limit can still pass. With a limit of 4, a first course of 6 is accepted and whatever follows it
// is refused. The sums are made in 64 bits so that they do not wrap.
bool TVUniteDeCalculPlacementZonal::ControlerPoidsZone(std::uint32_t i, std::uint32_t q, std::uint32_t wd) const {
  const std::uint32_t limite = L[0][DemiZone(i)];
  if (!uniteSans(limite) && N[i] > 0 && std::uint64_t{W[i]} + wd > limite) return false;
  return !(!uniteSans(L[0][2]) && N[i] + N[q] > 0 && std::uint64_t{W[i]} + W[q] + wd > L[0][2]);
}

bool TVUniteDeCalculPlacementZonal::ControlerHorairesZone(std::uint32_t i, std::uint32_t q, std::uint32_t d) const {
  const std::uint32_t limite = L[1][DemiZone(i)];
  if (!uniteSans(limite) && N[i] > 0 && std::uint64_t{H[i]} + d > limite) return false;
  return !(!uniteSans(L[1][2]) && N[i] + N[q] > 0 && std::uint64_t{H[i]} + H[q] + d > L[1][2]);
}

// A day is lost for a series when one of its halves first reaches the threshold. With five days
// and 3 guaranteed, two may be lost: at PlusEcourtes 2, 4 < 2 + 3 refuses the third. A half that
// stays under its threshold costs nothing, nor does one in a day already lost.
bool TVUniteDeCalculPlacementZonal::ControlerJoursEcourtesZone(std::uint32_t i, std::uint32_t q, std::uint32_t d) const {
  for (std::int32_t l = 0; l < 2; ++l) {
    if (L[4][static_cast<std::size_t>(l)] == 0 || Zones == nullptr) continue;
    const std::uint32_t ti = Zones->Seuil(l, Semaine, ClasseIndispo, i), tq = Zones->Seuil(l, Semaine, ClasseIndispo, q);
    if (std::uint64_t{d} + H[i] < ti) continue;
    if (H[i] < ti && H[q] < tq && DernierJour() < PlusEcourtes[l] + L[4][static_cast<std::size_t>(l)]) return false;
  }
  return true;
}

// Concerns a half-day that is still empty, as one already worked costs nothing more. The slot
// ResumeZone(i) counts the half-days worked of that kind: with a limit of 3, the fourth is
// refused. A non-zero L[2][2] also refuses a half whose other half is worked. nouvelles adds the
// half-days an estimate assumes opened.
bool TVUniteDeCalculPlacementZonal::ControlerDemiJourneesZone(std::uint32_t i, std::uint32_t q,
                                                              std::uint32_t nouvelles) const {
  const std::uint32_t limite = L[2][DemiZone(i)];
  if (!uniteSans(limite) && N[i] == 0 && std::uint64_t{N[ResumeZone(i)]} + nouvelles >= limite) return false;
  return !(L[2][2] != 0 && N[i] == 0 && N[q] > 0);
}

// Opening a half-day must leave L[3][0] half-days free, and opening a day L[3][2] days. With 10
// workable half-days and 2 to keep, 7 worked allow one more and 8 do not. With five days and 1 to
// keep, a fifth worked day is refused since 4 + 1 > 4. Ignored days are exempt.
bool TVUniteDeCalculPlacementZonal::ControlerPlagesLibresZone(std::uint32_t i, std::uint32_t q,
                                                              std::uint32_t nouveauxJours,
                                                              std::uint32_t nouvellesDemi) const {
  const TVZone* z = Zones != nullptr ? Zones->Zone(i) : nullptr;
  if (z != nullptr && z->JourIgnore()) return true;
  if (N[i] == 0 && std::uint64_t{DemiJourneesTravaillees} + nouvellesDemi + L[3][0] >= DemiJourneesOuvrables)
    return false;
  return !(N[i] == 0 && N[q] == 0 && std::uint64_t{JourneesTravaillees} + nouveauxJours + L[3][2] > DernierJour());
}

bool TVUniteDeCalculPlacementZonal::AccepteCours(std::uint32_t i, TypeDiagnostics s, const TVCoursZonal& c) const {
  return AccepteDurees(i, s, c.Duree, c.DureePonderee());
}

// Goes from the room in the zone to the limits the set asks for, and changes nothing. Half-days
// are numbered 0 to 13, two per day. With a capacity of 8, 3 taken and 2 unavailable, a duration
// of 3 fits and 4 does not.
bool TVUniteDeCalculPlacementZonal::AccepteDurees(std::uint32_t i, TypeDiagnostics s, std::uint32_t duree,
                                                  std::uint32_t dureePonderee) const {
  if (i > 13 || Zones == nullptr) return false;
  const TVZone* z = Zones->Zone(i);
  if (z == nullptr || !z->Ouverte()) return false;
  const std::uint32_t q = PartenaireZone(i);
  std::uint64_t besoin = std::uint64_t{duree} + H[i];
  if (ClasseIndispo != 0) besoin += Zones->Indisponibles(Semaine, i, ClasseIndispo);
  if (besoin > Zones->CapaciteZone(i)) return false;
  if (Poids && !ControlerPoidsZone(i, q, dureePonderee)) return false;
  if (s.Rencontre(uniteMaxima) && !ControlerHorairesZone(i, q, duree)) return false;
  if (s.Contient(DiagJoursEcourtesGarantis) && !ControlerJoursEcourtesZone(i, q, duree)) return false;
  if (s.Contient(DiagDemiJourneeTravaillee) && !ControlerDemiJourneesZone(i, q, 0)) return false;
  return !(s.Contient(DiagPlageHoraireGarantie) && !ControlerPlagesLibresZone(i, q, 0, 0));
}

// Thresholds are compared with the hours before the course, so H[i] must be raised after that
// loop. A half going from 2 to 5 past a threshold of 4 counts one lost day; the next course there
// starts above it and counts none.
void TVUniteDeCalculPlacementZonal::EnregistrerDansZone(std::uint32_t i, TypeDiagnostics s, bool& plein,
                                                        std::uint32_t wd, std::uint32_t d) {
  if (s.Contient(DiagJoursEcourtesGarantis) && Zones != nullptr) {
    for (std::int32_t l = 0; l < 2; ++l) {
      if (L[4][static_cast<std::size_t>(l)] == 0) continue;
      const std::uint32_t t = Zones->Seuil(l, Semaine, ClasseIndispo, i);
      if (H[i] < t && t <= std::uint64_t{H[i]} + d) ++PlusEcourtes[l];
    }
  }
  std::uint64_t occupe = std::uint64_t{H[i]} + d;
  if (ClasseIndispo != 0 && Zones != nullptr) occupe += Zones->Indisponibles(Semaine, i, ClasseIndispo);
  plein = Zones == nullptr || occupe >= Zones->CapaciteZone(i);
  H[i] += d;
  if (Poids) W[i] += wd;
  CompterDemi(i, s);
}

// The first course of a half-day is known by N[i] being 0, so the final increment has to stay
// last. Worked half-days and days are counted when free slots are checked, leaving ignored days
// out. With five days and 1 to keep free, the fourth worked day gives 4 < 4 + 1 and raises the
// signal for PlacerListe.
void TVUniteDeCalculPlacementZonal::CompterDemi(std::uint32_t i, TypeDiagnostics s) {
  const std::uint32_t q = PartenaireZone(i);
  if (N[i] == 0) {
    ++N[ResumeZone(i)];
    const TVZone* z = Zones != nullptr ? Zones->Zone(i) : nullptr;
    if (s.Contient(DiagPlageHoraireGarantie) && (z == nullptr || !z->JourIgnore())) {
      ++DemiJourneesTravaillees;
      if (N[q] == 0) ++JourneesTravaillees;
    }
    if (EtatJourLibre == 0 && DernierJour() < std::uint64_t{JourneesTravaillees} + L[3][2]) EtatJourLibre = 1;
  }
  ++N[i];
}

void TVUniteDeCalculPlacementZonal::PoserCours(std::uint32_t i, TypeDiagnostics s, bool& plein, const TVCoursZonal& c) {
  EnregistrerDansZone(i, s, plein, c.DureePonderee(), c.Duree);
}

// A course of both weeks needs the same zone in both units, so both are asked before either
// records; a refusal then leaves no half-placed course. The partner's fullness is dropped, as the
// cursor follows this unit.
bool TVUniteDeCalculPlacementZonal::PlacerDansZone(std::uint32_t i, TypeDiagnostics s, bool& plein,
                                                   const TVCoursZonal& c) {
  if (c.Frequence == 2 && Partenaire != nullptr) {
    if (!AccepteCours(i, s, c) || !Partenaire->AccepteCours(i, s, c)) return false;
    bool pleinPartenaire = false;
    Partenaire->PoserCours(i, s, pleinPartenaire, c);
    PoserCours(i, s, plein, c);
    return true;
  }
  if (!AccepteCours(i, s, c)) return false;
  PoserCours(i, s, plein, c);
  return true;
}

// Tries the sorted zones from the cursor on. The cursor moves only past its own slot, when that is
// full or off the mask, so later slots stay open to shorter courses. Bit d of the mask allows day
// d: 5 allows days 0 and 2, and 0 sets no restriction.
bool TVUniteDeCalculPlacementZonal::PlacerCours(TypeDiagnostics s, std::int32_t& curseur, std::uint32_t masque,
                                                const TVCoursZonal& c) {
  const std::int32_t dernier = Zones != nullptr ? static_cast<std::int32_t>(Zones->DernierIndice()) : -1;
  for (std::int32_t j = curseur; j <= dernier && j < 16; ++j) {
    const std::uint32_t e = OrdreZ[static_cast<std::size_t>(j)];
    if (e > 13) continue;
    if (masque != 0) {
      const std::uint32_t jour = JourZone(e);
      if (jour > 7 || (masque >> jour & 1) == 0) {
        if (curseur == j) ++curseur;
        continue;
      }
    }
    bool plein = false;
    // Beyond the cursor, a usable zone whose other half is already worked is first tried as a
    // whole day, with that other half as the starting zone.
    if (j != curseur && ZoneUtilisable(e, Longue(c)) && N[PartenaireZone(e)] > 0) {
      Journee.Remplir(Zones, true, ClasseIndispo, Semaine, JourZone(e));
      const bool pose = PlacerSurJournee(Journee, PartenaireZone(e), plein, c, s);
      Journee.Desactiver();
      if (pose) return true;
    }
    if (PlacerDansZone(e, s, plein, c)) {
      if (plein && curseur == j) ++curseur;
      return true;
    }
  }
  if (MatinsUtilisables(Longue(c)) && curseur <= dernier) return PlacerCoursSurJournees(s, curseur, masque, c);
  return false;
}

// Same walk as PlacerCours, but a slot stands for its whole day. Journee is one working object per
// unit, filled for a try and switched off before the next.
bool TVUniteDeCalculPlacementZonal::PlacerCoursSurJournees(TypeDiagnostics s, std::int32_t& curseur,
                                                           std::uint32_t masque, const TVCoursZonal& c) {
  const std::int32_t dernier = Zones != nullptr ? static_cast<std::int32_t>(Zones->DernierIndice()) : -1;
  const bool longue = Longue(c);
  for (std::int32_t j = curseur; j <= dernier && j < 16; ++j) {
    const std::uint32_t e = OrdreZ[static_cast<std::size_t>(j)];
    if (!ZoneUtilisable(e, longue)) continue;
    if (masque != 0) {
      const std::uint32_t jour = JourZone(e);
      if (jour > 7 || (masque >> jour & 1) == 0) {
        if (curseur == j) ++curseur;
        continue;
      }
    }
    bool plein = false;
    Journee.Remplir(Zones, true, ClasseIndispo, Semaine, JourZone(e));
    const bool pose = PlacerSurJournee(Journee, e, plein, c, s);
    Journee.Desactiver();
    if (pose) {
      if (plein && curseur == j) ++curseur;
      return true;
    }
  }
  return false;
}

bool TVUniteDeCalculPlacementZonal::Longue(const TVCoursZonal& c) const {
  return Verif != nullptr && Verif->DepasseCapaciteMinimale(c.Duree);
}

// Lends out the unit's own working day: the caller has to switch it off, and another filling
// overwrites it.
TVZoneJournee* TVUniteDeCalculPlacementZonal::JourneePour(std::uint32_t i, bool longue) {
  if (!ZoneUtilisable(i, longue)) return nullptr;
  Journee.Remplir(Zones, true, ClasseIndispo, Semaine, JourZone(i));
  return &Journee;
}

void TVUniteDeCalculPlacementZonal::EpuiserJournee(std::uint32_t i) {
  if (i > 13) return;
  for (TTableauZones* r : {&R0, &R1}) {
    for (std::uint32_t z : {i, PartenaireZone(i)}) {
      // A half already taken out is skipped, so a repeated call does not lower the count of usable
      // zones a second time.
      if ((*r)[z] == 0) continue;
      (*r)[z] = 0;
      if ((*r)[ResumeZone(z)] > 0) --(*r)[ResumeZone(z)];
    }
  }
}

// Lowers what remains in the halves that hold a course to what the limit still allows, and answers
// false if one has nothing left. An empty half is not bounded, as in the zone checks. With limit
// 10, count 4 and multiplicity 2, (10 - 4) / 2 leaves 3; multiplicity 0 counts as 1 to avoid a
// division by zero.
bool TVUniteDeCalculPlacementZonal::BornerDemis(TVZoneJournee& j, const TLimitesZone& l, const TTableauZones& compteurs,
                                                std::uint32_t multiplicite) const {
  for (std::uint32_t h = 0; h < 2; ++h) {
    const std::uint32_t z = j.IndiceDemi(h);
    if (uniteSans(l[h]) || N[z] == 0) continue;
    if (compteurs[z] >= l[h]) return false;
    const std::uint32_t reste = (l[h] - compteurs[z]) / (multiplicite == 0 ? 1 : multiplicite);
    if (reste < j.Reste(h)) j.FixerReste(h, reste);
  }
  j.BornerJournee();
  return true;
}

// Narrows the day step by step and compares Reste(2) with the full duration after the steps that
// lower it. The day can be left narrowed by a refusal, so it has to be filled again before another
// try.
bool TVUniteDeCalculPlacementZonal::AccepteJournee(TVZoneJournee& j, std::uint32_t i, const TVCoursZonal& c,
                                                   TypeDiagnostics s) {
  const std::uint32_t d = c.Duree, m = j.IndiceDemi(0), a = j.IndiceDemi(1);
  if (!j.Reserver(H)) {
    EpuiserJournee(m);
    return false;
  }
  if (j.Reste(2) < d) return false;
  const bool occupee = N[m] + N[a] > 0;
  if (Poids) {
    if (!uniteSans(L[0][2]) && occupee && std::uint64_t{W[m]} + W[a] + c.DureePonderee() > L[0][2]) return false;
    if (!BornerDemis(j, L[0], W, c.Multiplicite) || j.Reste(2) < d) return false;
  }
  if (s.Rencontre(uniteMaxima)) {
    if (!uniteSans(L[1][2]) && occupee && std::uint64_t{H[m]} + H[a] + d > L[1][2]) return false;
    if (!BornerDemis(j, L[1], H, 1) || j.Reste(2) < d) return false;
  }
  if (s.Contient(DiagJoursEcourtesGarantis) && Zones != nullptr) {
    for (std::int32_t l = 0; l < 2; ++l) {
      if (L[4][static_cast<std::size_t>(l)] == 0 || DernierJour() >= PlusEcourtes[l] + L[4][static_cast<std::size_t>(l)])
        continue;
      const std::uint32_t tm = Zones->Seuil(l, Semaine, ClasseIndispo, m), ta = Zones->Seuil(l, Semaine, ClasseIndispo, a);
      if (H[m] >= tm || H[a] >= ta) continue;
      for (std::uint32_t h = 0; h < 2; ++h) {
        const std::uint32_t z = j.IndiceDemi(h), t = h == 0 ? tm : ta;
        // No further day may be lost, so a half is held one under its threshold: threshold 4 with
        // 1 placed leaves 4 - 1 - 1 = 2.
        if (std::uint64_t{H[z]} + j.Reste(h) >= t) j.FixerReste(h, t - H[z] - 1);
      }
    }
    j.BornerJournee();
    if (j.Reste(2) < d) return false;
  }
  if (s.Contient(DiagDemiJourneeTravaillee)) {
    if (L[2][2] != 0) return false;
    for (std::uint32_t h = 0; h < 2; ++h) {
      const std::uint32_t z = j.IndiceDemi(h);
      if (!uniteSans(L[2][h]) && N[z] == 0 && N[ResumeZone(z)] >= L[2][h]) return false;
    }
  }
  if (s.Contient(DiagPlageHoraireGarantie)) {
    const TVZone* zm = Zones != nullptr ? Zones->Zone(m) : nullptr;
    const bool ignore = zm != nullptr && zm->JourIgnore();
    if (!occupee && !ignore && std::uint64_t{JourneesTravaillees} + L[3][2] > DernierJour()) return false;
    // Up to two half-days open at once here, so their number enters the test: with 10 workable, 7
    // worked and 2 to keep, one more fits (10 < 10 is false) and two do not (10 < 11).
    const std::uint32_t k = ignore ? 0 : (N[m] == 0 ? 1 : 0) + (N[a] == 0 ? 1 : 0);
    if (k > 0 && DemiJourneesOuvrables < std::uint64_t{k} + DemiJourneesTravaillees + L[3][0]) return false;
  }
  (void)i;
  return true;
}

// After Repartir, Reste gives the share of each half to record, no longer the room left. The day
// is then withdrawn from further spreading whatever room remains, in line with plein being set to
// true.
void TVUniteDeCalculPlacementZonal::PoserJournee(TVZoneJournee& j, std::uint32_t i, const TVZoneJournee* autre,
                                                 bool& plein, const TVCoursZonal& c, TypeDiagnostics s) {
  j.Repartir(i, c.Duree, autre);
  plein = true;
  const std::uint32_t zones[2] = {i, PartenaireZone(i)};
  if (s.Contient(DiagJoursEcourtesGarantis) && Zones != nullptr) {
    for (std::int32_t l = 0; l < 2; ++l) {
      if (L[4][static_cast<std::size_t>(l)] == 0) continue;
      for (int k = 0; k < 2; ++k) {
        const std::uint32_t x = zones[k], y = zones[1 - k];
        const std::uint32_t tx = Zones->Seuil(l, Semaine, ClasseIndispo, x), ty = Zones->Seuil(l, Semaine, ClasseIndispo, y);
        const std::uint32_t part = j.Reste(DemiZone(x));
        if (H[x] < tx && std::uint64_t{H[x]} + part >= tx && (N[y] == 0 || H[y] < ty)) {
          ++PlusEcourtes[l];
          // Stops after one half, so that a day crossing its threshold in both halves is counted
          // once.
          break;
        }
      }
    }
  }
  for (std::uint32_t z : zones) {
    const std::uint32_t part = j.Reste(DemiZone(z));
    if (part == 0) continue;  // the course does not reach that half
    H[z] += part;
    if (Poids) W[z] += part * c.Multiplicite;
    CompterDemi(z, s);
  }
  EpuiserJournee(i);
}

bool TVUniteDeCalculPlacementZonal::PlacerSurJournee(TVZoneJournee& j, std::uint32_t i, bool& plein,
                                                     const TVCoursZonal& c, TypeDiagnostics s) {
  if (c.Frequence == 2 && Partenaire != nullptr) {
    TVZoneJournee* autre = Partenaire->JourneePour(i, Longue(c));
    if (autre == nullptr) return false;
    bool pose = false;
    // Both weeks must accept, and their days be compatible, before either records. The partner
    // then receives j, already split.
    if (AccepteJournee(j, i, c, s) && Partenaire->AccepteJournee(*autre, i, c, s) && j.Compatible(i, c.Duree, *autre)) {
      PoserJournee(j, i, nullptr, plein, c, s);
      bool pleinPartenaire = false;
      Partenaire->PoserJournee(*autre, i, &j, pleinPartenaire, c, s);
      pose = true;
    }
    autre->Desactiver();
    return pose;
  }
  if (!AccepteJournee(j, i, c, s)) return false;
  PoserJournee(j, i, nullptr, plein, c, s);
  return true;
}

// Goes through the list once with a shared cursor, so later courses start beyond the full zones
// already passed. The result counts successful placements, the partner's included.
std::int32_t TVUniteDeCalculPlacementZonal::PlacerListe(TypeDiagnostics s, std::uint32_t masque, TVListe* liste) {
  TVListe* l = liste != nullptr ? liste : Liste;
  if (l == nullptr) return 0;
  std::int32_t places = 0, curseur = 0;
  bool partenaire = false;
  for (std::int32_t k = 0; k < l->Nombre(); ++k) {
    auto* c = static_cast<TVCoursZonal*>(l->Element(k));
    if (c == nullptr || EstPlace(*c)) continue;
    if (!PeutAller(*c)) {
      partenaire = true;
    } else if (PlacerCours(s, curseur, masque, *c)) {
      ++places;
      MarquerPlace(*c);
      // Once the days left are the ones to keep free, the zones are sorted again without the daily
      // maximum and the walk restarts at the first. The checks still use s with that maximum, and
      // -1 keeps this from happening again until the state is reset.
      if (EtatJourLibre == 1) {
        TypeDiagnostics t = s;
        t.Exclure(DiagMaximumHoraireRessourceJourneeQ);
        OrdonnerZones(t);
        curseur = 0;
        EtatJourLibre = -1;
      }
    } else if (!PasseAuPartenaire(*c)) {
      partenaire = true;
    }
  }
  // Week 0 hands the same list over if at least one course needs it; courses placed here are
  // skipped there by their flags.
  if (partenaire && Semaine == 0 && Partenaire != nullptr) places += Partenaire->PlacerListe(s, masque, l);
  return places;
}

}  // namespace brevanor

namespace brevanor {

namespace {

// A weight limit for signed arithmetic: "no limit" far above any count.
std::int64_t uniteLimite(std::uint32_t v) { return v == SansLimite ? std::int64_t{1} << 40 : std::int64_t{v}; }

}  // namespace

// Highest total a half may reach in the estimate: ti - 1 when losing one more day would break the
// guarantee, otherwise no bound. comptes adds the days the estimate already assumes lost, which
// PlusEcourtes does not hold.
std::uint32_t TVUniteDeCalculPlacementZonal::BorneJoursEcourtes(std::uint32_t i, const std::uint32_t comptes[2]) const {
  const std::uint32_t l = DemiZone(i), q = PartenaireZone(i);
  if (L[4][l] == 0 || Zones == nullptr) return SansLimite;
  const std::uint32_t ti = Zones->Seuil(static_cast<std::int32_t>(l), Semaine, ClasseIndispo, i);
  const std::uint32_t tq = Zones->Seuil(static_cast<std::int32_t>(l), Semaine, ClasseIndispo, q);
  if (H[i] < ti && H[q] < tq && DernierJour() < std::uint64_t{PlusEcourtes[l]} + L[4][l] + comptes[l]) return ti - 1;
  return SansLimite;
}

void TVUniteDeCalculPlacementZonal::MarquerJoursEcourtes(std::uint32_t heures, std::uint32_t i,
                                                         std::uint32_t marques[2]) const {
  const std::uint32_t l = DemiZone(i), q = PartenaireZone(i);
  if (L[4][l] == 0 || Zones == nullptr) return;
  const std::uint32_t ti = Zones->Seuil(static_cast<std::int32_t>(l), Semaine, ClasseIndispo, i);
  const std::uint32_t tq = Zones->Seuil(static_cast<std::int32_t>(l), Semaine, ClasseIndispo, q);
  if (!(H[i] < ti && H[q] < tq)) return;
  // A day stops being shortened once: a mark, whichever half reaches its threshold.
  if (std::uint64_t{H[i]} + heures >= ti || std::uint64_t{H[q]} + heures >= tq) marques[l] = 1;
}

// Estimates the hours that could still be placed, as if the free room were filled day by day in
// sorted order. H, W and N stay unchanged: openings assumed on the way are kept in local counts
// and passed to the checks the placement uses. The return value is this week's sum, while totaux
// collects the weeks in separate slots.
std::uint32_t TVUniteDeCalculPlacementZonal::CapaciteRestante(TypeDiagnostics s, std::int64_t totaux[2]) {
  std::uint32_t resultat = 0;
  if (Zones != nullptr) {
    const TVParamTri* p = Zones->ParametresTri(TypeTriDe(s), Semaine);
    const std::int32_t k = ClasseIndispo;
    const bool e54 = s.Contient(DiagJoursEcourtesGarantis);
    std::uint32_t n[2] = {0, 0}, nd = 0, c[2] = {0, 0};
    std::int64_t pente[2] = {0, 0}, sd = 0;  // weight slacks of mornings, afternoons, days
    const auto libre = [&](std::uint32_t z, std::int32_t genre, const TLimitesZone* limites, std::int32_t classe) {
      const TVZone* zone = Zones->Zone(z);
      return zone != nullptr ? zone->Libre(classe, p, genre, limites, true) : 0u;
    };
    const auto borne = [&](std::uint32_t z, std::uint32_t v) { return e54 ? std::min(v, BorneJoursEcourtes(z, c)) : v; };
    const auto ouverte = [&](std::uint32_t z) { return Zones->Zone(z) != nullptr && Zones->Zone(z)->Ouverte(); };
    const auto demi = [&](std::uint32_t x, std::uint32_t y, std::uint32_t nouvelles) {
      return !s.Contient(DiagDemiJourneeTravaillee) || ControlerDemiJourneesZone(x, y, nouvelles);
    };
    const auto plages = [&](std::uint32_t x, std::uint32_t y) {
      return !s.Contient(DiagPlageHoraireGarantie) || ControlerPlagesLibresZone(x, y, nd, n[0] + n[1]);
    };
    if (Poids) {
      for (std::uint32_t d = 0; d <= DernierJour(); ++d) {
        const std::uint32_t m = 2 * d, a = 2 * d + 1;
        for (std::uint32_t h = 0; h < 2; ++h) {
          const std::uint32_t z = h == 0 ? m : a;
          // Weight left unused in one half-day may be spent in another, so the slacks are pooled
          // per kind of half and per day before the walk.
          if (ouverte(z) && L[0][h] != SansLimite && W[z] < L[0][h]) pente[h] += L[0][h] - W[z];
        }
        if ((ouverte(m) || ouverte(a)) && L[0][2] != SansLimite && std::uint64_t{W[m]} + W[a] < L[0][2])
          sd += std::int64_t{L[0][2]} - W[m] - W[a];
      }
    }
    const std::int64_t l0j = uniteLimite(L[0][2]);
    bool vue[16] = {};
    for (std::uint32_t j = 0; j < 16; ++j) {
      const std::uint32_t i = OrdreZ[j];
      if (i > Zones->DernierIndice() || i > 13 || vue[i]) continue;
      const std::uint32_t q = PartenaireZone(i);
      // The two halves of a day are handled together at the first one met, so the second is passed
      // over when its turn comes.
      vue[i] = vue[q] = true;
      std::uint32_t capacite = 0;
      if (ouverte(i) && ouverte(q)) {
        capacite = e54 ? borne(i, libre(i, 0, nullptr, k)) + borne(q, libre(q, 0, nullptr, k))
                       : Zones->Zone(i)->LibreJournee(k, p, nullptr);
        if (Poids) capacite = std::min(capacite, Zones->Zone(i)->LibreJournee(k, p, &L[0]));
      } else {
        const std::uint32_t z = ouverte(i) ? i : q;
        capacite = borne(z, libre(z, 0, nullptr, k));
        if (Poids) capacite = std::min(capacite, libre(z, 0, &L[0], k));
      }
      const std::int64_t wJour = std::int64_t{W[i]} + W[q];
      if (std::uint64_t{H[i]} + H[q] >= capacite) continue;
      if (Poids && !(wJour < l0j || (sd != 0 && sd >= wJour - l0j))) continue;
      std::int64_t extra = 0, u = 0;
      bool nouvelle = false;
      std::uint32_t marques[2] = {0, 0};
      for (const std::uint32_t x : {i, q}) {
        const std::uint32_t y = PartenaireZone(x), hx = DemiZone(x);
        if (N[x] > 0) {
          std::int32_t genre = 0;
          // The other half is open and empty but may not be opened. Free hours are then asked with
          // genre 2, unless its unavailability already covers the gap: 8 free without it, 5 with
          // it and 6 under genre 1 give 3 >= 2, and genre 0 stays.
          if (ouverte(y) && N[y] == 0 && (!demi(y, x, n[DemiZone(y)]) || !plages(y, x))) {
            const std::uint32_t libre0 = libre(y, 0, nullptr, 0);
            const std::int64_t indispo = std::int64_t{libre0} - libre(y, 0, nullptr, k);
            const bool couvre = k != 0 && indispo > 0 && indispo >= std::int64_t{libre0} - libre(y, 1, nullptr, 0);
            if (!couvre) genre = 2;
          }
          const std::uint32_t f = borne(x, libre(x, genre, nullptr, k));
          if (H[x] < f) {
            std::int64_t sx = f - H[x];
            if (Poids) {
              // The half may pass its own limit by the pooled slack, and the overrun is taken back
              // out of the pool. With limit 10, weight 8 and slack 5, up to 7 more fit; using them
              // gives 8 + 7 - 10 = 5 and empties the pool.
              const std::int64_t lh = uniteLimite(L[0][hx]) + pente[hx];
              sx = 0;
              if (W[x] < lh && wJour < l0j + sd) {
                const std::uint32_t v = borne(x, libre(x, 0, &L[0], k));
                if (H[x] < v) sx = std::min({std::int64_t{v} - H[x], lh - W[x], l0j + sd - wJour});
              }
              if (sx != 0) {
                const std::int64_t dh = W[x] + sx - uniteLimite(L[0][hx]);
                if (dh >= 0) pente[hx] -= dh;
                const std::int64_t dd = wJour + sx - l0j;
                if (dd >= 0) sd -= dd;
              }
            }
            if (e54 && sx != 0) MarquerJoursEcourtes(static_cast<std::uint32_t>(sx), x, marques);
            extra += sx;
          }
          u += H[x];
        } else if (ouverte(x) && demi(x, y, n[hx]) && plages(x, y)) {
          // An empty half gets no slack: with weights it is bounded by its free hours under the
          // limits and by what the day has left, counting the hours just assumed for the other
          // half. It then counts as opened in the checks that follow.
          const std::uint32_t g = borne(x, libre(x, 0, nullptr, k));
          if (g == 0) continue;
          std::int64_t sx = g;
          if (Poids) {
            const std::uint32_t hp = borne(x, libre(x, 0, &L[0], k));
            sx = hp != 0 && W[y] + extra < l0j ? std::min({std::int64_t{g}, std::int64_t{hp}, l0j - W[y] - extra}) : 0;
          }
          if (sx != 0) {
            extra += sx;
            ++n[hx];
            nouvelle = true;
            if (e54) MarquerJoursEcourtes(static_cast<std::uint32_t>(sx), x, marques);
          }
        }
      }
      // The halves are estimated apart, so their sum is cut to the room of the whole day: capacity
      // 10 with 6 placed and 7 estimated gives 4.
      const std::int64_t jour = capacite < u ? 0 : std::min<std::int64_t>(extra, std::int64_t{capacite} - u);
      if (nouvelle && (N[i] == 0 || N[q] == 0)) ++nd;
      if (e54 && extra != 0) {
        c[0] += marques[0];
        c[1] += marques[1];
      }
      resultat += static_cast<std::uint32_t>(jour);
    }
  }
  totaux[Semaine == 1 ? 1 : 0] += resultat;
  if (Semaine == 0 && Partenaire != nullptr) (void)Partenaire->CapaciteRestante(s, totaux);
  return resultat;
}

}  // namespace brevanor
