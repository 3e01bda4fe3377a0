#pragma once
// The verifier's week reduced to half-day zones (the morning and the afternoon of each
// day, at most 14): each zone's sizes and capacities in steps, the rows of usable zones,
// the order of the zones for a set of diagnostics (sort parameters), and the day record
// used when a course spreads over both halves of a day.
#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "engine/constraints/TypesDiagnostics.h"
#include "engine/verifier/ElementsVerificateur.h"

namespace brevanor {

class TVEchec;
class TVerificateur;
class TVTypeFrequenceDomaine;
class TVUniteDeCalculPlacementZonal;
class TVZones;

// Arrays by zone have 16 slots: 0..13 the zones (day x 2 + half), 14 the mornings' sum or
// count, 15 the afternoons'. 16 stands for "no zone".
inline constexpr std::uint32_t AucuneZone = 16;
inline constexpr std::uint32_t SansLimite = 0xFFFFFFFFu;
using TTableauZones = std::array<std::uint32_t, 16>;
using TLimitesZone = std::array<std::uint32_t, 3>;  // morning, afternoon, day

constexpr std::uint32_t PartenaireZone(std::uint32_t i) { return i % 2 == 1 ? i - 1 : i + 1; }
constexpr std::uint32_t ResumeZone(std::uint32_t i) { return i % 2 == 0 ? 14u : 15u; }
constexpr std::uint32_t ResumeDemi(std::uint32_t h) { return h == 1 ? 15u : 14u; }
constexpr std::uint32_t JourZone(std::uint32_t i) { return i / 2; }
constexpr std::uint32_t DemiZone(std::uint32_t i) { return i % 2; }

// A limit of shortened days packed as count x 10000 + steps (0 when count x steps is 0).
constexpr std::uint32_t CompacterJoursEcourtes(std::uint32_t nombre, std::uint32_t pas) {
  return nombre * pas == 0 ? 0u : nombre * 10000u + pas;
}
// False (nothing written) when the value does not unpack.
constexpr bool DecompacterJoursEcourtes(std::uint32_t valeur, std::uint32_t& nombre, std::uint32_t& pas) {
  const std::uint32_t n = valeur / 10000, p = valeur % 10000;
  if (valeur == 0 || n * p == 0) return false;
  nombre = n;
  pas = p;
  return true;
}

// What the zones are built from: the grid settings of the base.
struct TGrilleZones {
  std::uint32_t PasParJour = 0;  // S
  std::uint32_t DebutPause = 0;  // A: first step of the mid-day break
  std::uint32_t FinPause = 0;    // B: first step after it
  std::uint32_t NombreJours = 0;
  bool DemiPension = false;
  struct TService {
    bool Actif = false;
    std::uint32_t Debut = 0, Fin = 0;  // first and last step
  };
  std::array<TService, 4> Services{};
  // One bit per day (bit d for day d).
  std::uint32_t JoursDemiPension = 0, MatinsLibres = 0, ApresMidisLibres = 0, JoursIgnores = 0;

  bool Bit(std::uint32_t masque, std::uint32_t jour) const { return jour < 32 && (masque >> jour & 1) != 0; }
};

// Sort type of a set of diagnostics (0..5) and the sort flags of a type.
std::uint8_t TypeTriDe(TypeDiagnostics ensemble);
std::uint8_t DrapeauxTypeTri(std::uint8_t type);

class TVParamTri;

// The three grids of a resource under check, by class of unavailability (1 its own
// occupation, 2 places refused to every course, 3 both), per week of the fortnight: the flags
// of a place's cell (bits 29 and 30 mark an unavailable step), and the free half-days.
class IGrillesZones {
 public:
  virtual ~IGrillesZones();
  virtual std::uint32_t Drapeaux(std::int32_t classe, std::int32_t semaine, std::uint32_t place) const = 0;
  virtual bool DansDemiJourneeLibre(std::uint32_t place) const = 0;
};

class TVZone : public TVElementDeZones {
 public:
  TVZone(TVZones* zones, std::uint8_t demi, std::uint32_t jour);
  // A copy of another zone, in the given set.
  TVZone(TVZones* zones, const TVZone& source);

  TVZones* Zones() const { return ProprietaireDe<TVZones>(); }
  std::uint32_t Jour() const { return JourZ; }
  std::uint8_t Demi() const { return DemiZ; }
  std::uint32_t Indice() const { return JourZ * 2 + DemiZ; }
  bool Ouverte() const { return OuverteZ != 0; }
  bool Coupure() const { return CoupureZ != 0; }
  bool JourIgnore() const { return JourIgnoreZ != 0; }

  void FixerCapacite(std::int32_t k, std::uint32_t v) { CapacitesZ[k] = v; }
  void FixerTaille(std::int32_t k, std::uint32_t v) { TaillesZ[k] = v; }
  std::uint32_t Capacite(std::int32_t k) const { return CapacitesZ[k]; }
  std::uint32_t Taille(std::int32_t k) const { return TaillesZ[k]; }
  void FixerOuverte(bool o) { OuverteZ = o ? 1 : 0; }
  void FixerCoupure(bool c) { CoupureZ = c ? 1 : 0; }

  // Capacity k less the unavailable steps of the week and class (class 0: none).
  std::uint32_t CapaciteLibre(std::int32_t semaine, std::int32_t classe, std::int32_t k) const;
  void FixerIndisponibles(std::int32_t semaine, std::int32_t classe, std::uint32_t nombre);
  std::uint32_t IndisponiblesZone(std::int32_t semaine, std::int32_t classe) const {
    return IndisponiblesZ[semaine][classe];
  }
  TVZone* Partenaire() const;

  // Free steps for ordering and checks, under the parameters' limits of the class (when
  // given), a limits triple (when given) and, with avecJournee, the day limits too.
  std::uint32_t Libre(std::int32_t classe, const TVParamTri* parametres, std::int32_t k, const TLimitesZone* limites,
                      bool avecJournee) const;
  std::uint32_t LibrePartenaire(std::int32_t classe, const TVParamTri* parametres) const;
  std::uint32_t LibreJourneeBrute(std::int32_t semaine, std::int32_t classe) const;
  std::uint32_t LibreJournee(std::int32_t classe, const TVParamTri* parametres, const TLimitesZone* limites) const;
  std::uint32_t LibreEffectif(std::int32_t classe, const TVParamTri* parametres) const;
  std::int64_t EcartPartenaire(std::int32_t classe, const TVParamTri* parametres) const;
  // -1 when this zone comes first in its day, 1 otherwise.
  std::int32_t RangDansJournee(std::int32_t classe, const TVParamTri* parametres) const;

  std::int32_t Comparer(const TVListe& liste, const TVElementDe* autre, const TVParamTri* parametres,
                        std::uint32_t drapeaux) const override;

 private:
  std::uint32_t JourZ;
  std::uint8_t DemiZ;
  std::uint8_t OuverteZ = 1;
  std::uint32_t CapacitesZ[3] = {};
  std::uint32_t TaillesZ[3] = {};
  std::uint32_t IndisponiblesZ[2][4] = {};  // [week][class 1..3]
  std::uint8_t CoupureZ = 0;
  std::uint8_t JourIgnoreZ = 0;
};

// A list of zones that also writes their order (zone indices, 16 after the last).
class TVListeZones : public TVListe {
 public:
  using TVListe::TVListe;
  void EcrireOrdre(TTableauZones& ordre) const;
};

// The working record of one day, for a course spread over both halves.
class TVZoneJournee {
 public:
  TVZoneJournee() = default;
  TVZoneJournee(TVZones* zones, bool active, std::int32_t classe, std::int32_t semaine, std::uint32_t jour) {
    Remplir(zones, active, classe, semaine, jour);
  }
  // Fills the record for a day (when active): its zones, free and remaining steps.
  void Remplir(TVZones* zones, bool active, std::int32_t classe, std::int32_t semaine, std::uint32_t jour);
  void Desactiver() { Active = false; }
  bool EstActive() const { return Active; }
  std::uint32_t JourJ() const { return Jour; }
  TVZone* ZoneDemi(std::uint32_t h) const { return h == 1 ? ZoneApresMidi : ZoneMatin; }
  std::uint32_t IndiceDemi(std::uint32_t h) const;
  // Reserves the hours already in each half; false when a half has no room left.
  bool Reserver(const TTableauZones& demande);
  std::uint32_t Demande(std::uint32_t h, const TTableauZones& compteurs) const;
  std::uint32_t Libres(std::uint32_t h) const { return Libre[h > 2 ? 2 : h]; }
  std::uint32_t Reste(std::uint32_t h) const { return Restant[h > 2 ? 2 : h]; }
  void FixerReste(std::uint32_t h, std::uint32_t v) {
    if (h < 3) Restant[h] = v;
  }
  void BornerJournee();
  // The shares of a course of the given duration in each half (copied from another record).
  void Repartir(std::uint32_t indiceZone, std::uint32_t duree, const TVZoneJournee* autre);
  // Whether the other week's record takes the course with a compatible split.
  bool Compatible(std::uint32_t indiceZone, std::uint32_t duree, const TVZoneJournee& autre) const;

 private:
  std::uint32_t Jour = 0;
  bool Active = false;
  TVZone* ZoneMatin = nullptr;
  TVZone* ZoneApresMidi = nullptr;
  std::uint32_t IndiceMatin = 0, IndiceApresMidi = 1;
  std::uint32_t Libre[3] = {};
  std::uint32_t Restant[3] = {};
};

class TVParamTri : public TVElementDeZones {
 public:
  TVParamTri(TVZones* zones, std::uint8_t semaine, const TTableauZones& ordreGlobal, TVListeZones* liste,
             std::uint8_t type);

  std::uint8_t TypeTri() const { return Type; }
  std::uint8_t Drapeaux() const { return DrapeauxTri; }
  std::uint8_t Semaine() const { return SemaineTri; }
  std::uint32_t LimiteDemi(std::int32_t classe, std::uint32_t demi) const { return Limites[classe][demi == 1 ? 1 : 0]; }
  std::uint32_t Limite(std::int32_t classe, std::int32_t k) const { return Limites[classe][k]; }
  // The zone order for a class under a set's maxima (reused while they do not change).
  void PreparerOrdre(TypeDiagnostics ensemble, std::int32_t classe, const TLimitesZone& limites, TTableauZones& ordre);

 private:
  std::uint8_t Type;
  std::uint8_t DrapeauxTri;
  std::uint8_t SemaineTri;
  bool Trie[4] = {false, false, false, false};
  TTableauZones Ordres[4];
  TVListeZones* Liste;  // not owned
  TLimitesZone Limites[4];
  TypeDiagnostics Diagnostics[4];
};

class TVZones : public TVElementDeVerificateur {
 public:
  explicit TVZones(TVerificateur* verificateur);
  ~TVZones() override;

  TVPool* ListeDuGenre(std::int32_t genre) override;
  // Builds the zones from the grid settings.
  virtual void Construire(const TGrilleZones& grille);

  const TGrilleZones& Grille() const { return GrilleZ; }
  std::uint32_t DernierIndice() const { return DernierIndiceZ; }
  std::uint32_t NombreJours() const { return DernierIndiceZ / 2 + 1; }
  TVZone* Zone(std::uint32_t i) const { return i < 16 ? ZoneParIndice[i] : nullptr; }
  std::uint32_t CapaciteZone(std::uint32_t i) const { return i < 16 ? CapaciteParIndice[i] : 0; }
  std::uint32_t TailleCoupure(std::uint32_t i) const { return i < 16 ? CoupureParIndice[i] : 0; }
  std::uint32_t PlusPetiteCapacite() const { return PlusPetite; }
  const TTableauZones& OrdreGlobal() const { return OrdreGlobalZ; }
  TVListeZones& ListeOrdonnee() { return Ordonnee; }
  void CopierZonesUtilisables(TTableauZones lignes[2]) const;
  std::uint32_t Indisponibles(std::int32_t semaine, std::uint32_t indice, std::int32_t classe) const {
    return IndisponiblesZ[semaine][classe][indice];
  }
  std::uint32_t Seuil(std::int32_t limite, std::int32_t semaine, std::int32_t classe, std::uint32_t indice) const {
    return Seuils[limite][semaine][classe][indice];
  }
  // The day before and after a zone's (16: none; a week of 7 days wraps around).
  std::uint32_t JourPrecedent(std::uint32_t i) const;
  std::uint32_t JourSuivant(std::uint32_t i) const;

  // The week's sort parameters of a type, made on first use.
  TVParamTri* ParametresTri(std::uint8_t type, std::uint8_t semaine);
  // Every shortened-day threshold back to none, the sort parameters forgotten.
  void ReinitialiserRessource();
  // Thresholds of a shortened-day limit (0: late start, 1: early end) of the given steps.
  void FixerSeuils(std::int32_t limite, std::uint32_t pas);
  // The per-resource tables: thresholds of the packed shortened-day limits (when active),
  // unavailable steps per zone for each class and week, and fresh sort parameters.
  void PreparerRessource(const IGrillesZones& grilles, bool joursEcourtesActifs, std::uint32_t limiteDebut,
                         std::uint32_t limiteFin);
  // Unavailable steps per zone of one class and week; with steps (b0 a late start, b1 an
  // early end; 0: none), the thresholds of the class and week drop for each unavailable step.
  void CalculerIndisponibles(TTableauZones& nombres, const IGrillesZones& grilles, const std::uint32_t* pas,
                             std::int32_t classe, std::int32_t semaine);

  // The per-resource tables of a frequency domain, under its shortened-day limits.
  virtual void PreparerRessource(TVTypeFrequenceDomaine& domaine);
  // Prepares the tables of a frequency domain; true.
  virtual bool Preparer(TVTypeFrequenceDomaine& domaine);
  // Fills a failure from a frequency domain.
  virtual void RemplirEchec(TVTypeFrequenceDomaine& domaine, TVEchec& echec);
  // The check of one frequency domain under a set (the reduced set in `sortie`): true when
  // its courses fit, or when the spare capacity of both weeks covers the hours left over and
  // the resource is not over-occupied (the failure is then withdrawn).
  virtual bool Verifier(TypeDiagnostics ensemble, TVTypeFrequenceDomaine& domaine, TypeDiagnostics& sortie);
  // The zonal unit of a week of the fortnight (0 or 1), each the other's partner.
  TVUniteDeCalculPlacementZonal* Unite(std::uint8_t semaine) const { return Unites[semaine == 1 ? 1 : 0].get(); }

 protected:
  // Fills the ordered list with every zone, sorts it (flags 1) and writes the global order.
  void Ordonner();
  void CompterIndisponibles(std::uint32_t jour, TTableauZones& nombres, const IGrillesZones& grilles,
                            const std::uint32_t* pas, std::int32_t classe, std::int32_t semaine);
  // Takes the zones and tables of another zone set.
  void CopierDe(const TVZones& source);

  TVPool PoolZones, PoolParametres;
  TGrilleZones GrilleZ;
  std::uint32_t DernierIndiceZ = 13;
  TVListeZones Ordonnee;
  TVZone* ZoneParIndice[16] = {};
  std::uint32_t CapaciteParIndice[16] = {};
  std::uint32_t CoupureParIndice[16] = {};
  std::uint32_t PlusPetite = SansLimite;
  TTableauZones Utilisables[2] = {};
  std::uint32_t IndisponiblesZ[2][4][16] = {};
  std::uint32_t Seuils[2][2][4][16];
  TTableauZones OrdreGlobalZ;
  std::map<std::uint8_t, TVParamTri*> ParametresParType[2];  // not owned
  std::unique_ptr<TVUniteDeCalculPlacementZonal> Unites[2];
};

// The zone set of the classes checked with their subject constraints: built as a copy of
// the verifier's current zone set when that one is built; its units keep the subject
// occupations, and the courses under subject constraints are tried on each set of days
// without two consecutive days before the others.
class TCombi2Jours;
class TVUniteDeCalculPlacementZonalMatiere;

class TVZonesMatiere : public TVZones {
 public:
  explicit TVZonesMatiere(TVerificateur* verificateur);
  ~TVZonesMatiere() override;
  void Construire(const TGrilleZones& grille) override;
  // Never withdraws a failure.
  bool Verifier(TypeDiagnostics ensemble, TVTypeFrequenceDomaine& domaine, TypeDiagnostics& sortie) override;

 private:
  void PreparerCombinaisons();
  // Bit d for day d of the working days of a combination's ranks.
  std::uint32_t MasqueJours(std::uint8_t rangs) const;

  std::unique_ptr<TCombi2Jours> Combinaisons;
  std::uint32_t JoursTravailles[8] = {};
  std::uint32_t NombreJoursTravailles = 0;
  std::unique_ptr<TVUniteDeCalculPlacementZonalMatiere> Choix[2];
};

}  // namespace brevanor
