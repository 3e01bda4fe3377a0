#pragma once
// A verifier resource is checked week type by week type: a week type is a set of weeks over
// which its timetable is the same. For each week type the resource gets its frequency domain:
// the courses that meet those weeks, their hours by frequency, the two ordered course lists
// the zonal units place, and three week grids from which the zone set counts the resource's
// unavailable steps per zone.
#include <cstdint>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "engine/constraints/TypesDiagnostics.h"
#include "engine/constraints/ZoKAnnuel.h"
#include "engine/verifier/ElementsVerificateur.h"
#include "engine/verifier/Zones.h"

namespace brevanor {

class TTas;
class TVCoursZonal;
class TVEchec;
class TVerificateur;
class TVTypeFrequenceDomaine;

// Flags of a refused place in the grid of places refused to every course.
inline constexpr std::uint32_t CaseRefuseeDomaine = CaseDispoGenre1 | CaseDispoGenre2;

// What week types and frequency domains ask of the resource that owns them (its kind-7 list
// holds its courses, kind 9 its week types). The verifier's resources fill it.
class TVRessourceDomaines : public TVElementDeVerificateur {
 public:
  using TVElementDeVerificateur::TVElementDeVerificateur;

  TVerificateur* Verificateur() const;
  // The places of a week of the base (the size of every week grid).
  std::uint32_t NombrePlacesSemaine() const;

  // Whether a course of the resource counts in its checks.
  virtual bool CoursConcerne(const TVCoursZonal& cours) const = 0;
  // Whether the resource has courses of some frequency.
  virtual bool AUneFrequence() const = 0;
  // The number of copies of the resource's week a check may use (1, or a room's capacity).
  virtual std::uint32_t Capacite() const = 0;
  // The resource's annual occupancy restricted to a week set, as a simple week.
  virtual void OccupationAnnuelle(const TypeDomaineHebdomadaire& semaines, TypeZOKRessource& semaine) = 0;
  // The cells of a course's week for a week set, flagged where the course cannot go.
  virtual void SemaineIndisponibilitesCours(const TVCoursZonal& cours, const TypeDomaineHebdomadaire& semaines,
                                            TypeZOKRessource& semaine) = 0;
  // Prepares the plain list of a frequency domain before it is sorted.
  virtual void PreparerListeCours(TVListe& liste) = 0;
  // Adds the occupation of the related resources over a week set to a grid.
  virtual void AjouterOccupationLiee(TypeZOKRessource& grille, const TypeDomaineHebdomadaire& semaines) = 0;
  // Groups the courses that share a father course over both lists.
  virtual void RegrouperCoursMemePere(TVListe& simple, TVListe& ponderee) = 0;
  // From a heap of class parts by total (largest first), the parts whose courses count;
  // answers 0 when none does.
  virtual std::uint32_t MeilleurCumulPartiesLiees(TTas& tas, std::vector<std::uint32_t>& parties) = 0;
  // Fills the rest of a failure (its resource, related resources...).
  virtual void RemplirEchec(TVEchec& echec) = 0;
  // Whether the cached occupation rate is at most 100.
  virtual bool TauxOccupationAcceptable() const = 0;
};

// A week type (kind 9 of its resource).
class TVTypeDomaine : public TVElementDeRessource {
 public:
  TVTypeDomaine(TVRessourceDomaines* ressource, const TypeDomaineHebdomadaire& semaines);
  ~TVTypeDomaine() override;

  TVRessourceDomaines* Ressource() const { return ProprietaireDe<TVRessourceDomaines>(); }
  const TypeDomaineHebdomadaire& Semaines() const { return SemainesT; }
  TVPool* ListeDuGenre(std::int32_t genre) override;

  // Empties the frequency domains and fills the simple week; false when the resource has no
  // course of any frequency, else one frequency domain (every week) is made.
  bool CreerDomaines();
  // Fills and checks each frequency domain in turn; false on the first that fails (the
  // cursor stays on it); a domain that passes is emptied.
  bool ControlerDomaines();
  void ViderDomaines();
  TVTypeFrequenceDomaine* DomaineCourant();
  std::int32_t CurseurDomaines() const { return Curseur; }
  void CopierSemaine(TypeZOKRessource& sortie) const { sortie = SemaineT; }
  const TypeZOKRessource& Semaine() const { return SemaineT; }
  void RemplirEchecType(TVEchec& echec);

 private:
  TypeDomaineHebdomadaire SemainesT;
  std::int32_t Curseur = -1;
  TVPool Domaines;
  TypeZOKRessource SemaineT;
};

// The frequency domain of a week type (kind 10).
class TVTypeFrequenceDomaine : public TVElementDeDomaine, public IGrillesZones {
 public:
  TVTypeFrequenceDomaine(TVTypeDomaine* type, std::uint8_t frequence);
  ~TVTypeFrequenceDomaine() override;

  TVTypeDomaine* TypeDomaine() const { return ProprietaireDe<TVTypeDomaine>(); }
  TVRessourceDomaines* Ressource() const { return TypeDomaine()->Ressource(); }
  std::uint8_t Frequence() const { return FrequenceD; }

  // A domain sets no limit of its own.
  bool LireLimite(std::uint32_t diagnostic, std::int32_t sousIndice, std::uint32_t& valeur, bool& active) override;

  void Vider();
  // Row 0 plain hours, row 1 weighted; every-week hours count for both weeks.
  std::uint32_t DemandeTotale(std::int32_t ligne) const;
  std::uint32_t Demande(std::int32_t ligne, std::int32_t frequence) const { return Compteurs[ligne][frequence]; }
  // List 0 in plain order, list 1 in weighted order.
  TVListe* Liste(std::int32_t ligne) { return ligne == 1 ? &Listes[1] : &Listes[0]; }
  // Grid 1 the resource's occupation, 2 the places refused to every course, 3 their union.
  const TypeZOKRessource& Grille(std::int32_t i) const { return Grilles[i < 1 || i > 3 ? 0 : i - 1]; }
  std::uint32_t CapaciteRessource() const;
  bool LimiteRessource(std::uint32_t diagnostic, std::int32_t sousIndice, std::uint32_t& valeur) const;
  bool LireLimitesGroupe(std::int32_t groupe, TypeDiagnostics& ensemble, TLimitesZone& limites);

  // Fills the lists, counters and grids from the resource's courses that meet the week
  // type; true when some course counts.
  bool Remplir();
  // The places where every course of the list is refused (flags 29 and 30), in both weeks.
  void GrilleCoursRefuses(const TypeDomaineHebdomadaire& semaines, const TVListe& liste, TypeZOKRessource& grille);
  bool Controler();
  void RemplirEchec(TVEchec& echec);

  std::uint32_t Drapeaux(std::int32_t classe, std::int32_t semaine, std::uint32_t place) const override;
  bool DansDemiJourneeLibre(std::uint32_t place) const override;

 private:
  void AjouterCours(std::int32_t ligne, TVCoursZonal* cours);

  std::uint8_t FrequenceD;
  TVListe Listes[2];
  std::uint32_t Compteurs[2][4] = {};
  TypeZOKRessource Grilles[3];
};

}  // namespace brevanor
