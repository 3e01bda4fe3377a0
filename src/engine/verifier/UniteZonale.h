#pragma once
// A zonal placement unit: places the courses of a frequency domain greedily into the zones
// of one week of the fortnight, course after course in a computed zone order, under the
// limits the set of diagnostics carries (weights, maxima of hours, half-days worked,
// guaranteed free half-days and days, shortened days, unavailable steps). Two units, week 0
// and week 1, are partners: a course of both weeks goes into both at once, a course of
// either fortnight into week 0 and, failing that, week 1.
#include <cstdint>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "engine/constraints/TypesDiagnostics.h"
#include "engine/verifier/ElementsVerificateur.h"
#include "engine/verifier/Zones.h"

namespace brevanor {

class TVerificateur;
class TVEchec;

// What a unit places: a course of a resource (kind 7), with its frequency (0 week A only,
// 1 week B only, 2 every week, 3 either fortnight), duration in steps and multiplicity.
class TVCoursZonal : public TVElementDeRessource {
 public:
  TVCoursZonal(TVConteneur* ressource, std::uint8_t frequence, std::uint32_t duree, std::uint32_t multiplicite = 1)
      : TVElementDeRessource(ressource, genrev::Cours), Frequence(frequence), Duree(duree), Multiplicite(multiplicite) {}
  std::uint32_t DureePonderee() const { return Duree * Multiplicite; }

  std::uint8_t Frequence;
  std::uint32_t Duree;
  std::uint32_t Multiplicite;
  std::uint32_t Numero = 0;         // the course's number in the base
  std::uint32_t PartieClasse = 0;   // the class part through which the resource takes it (0: none)
  TypeDomaineHebdomadaire Semaines = TypeDomaineHebdomadaire::AnneeEntiere();
};

// Interleaves the courses of a list for which `aLaMatiere` holds with the others: the larger
// part (the courses with the subject on a tie) keeps its order and the courses of the smaller
// part go to positions 1, 3, 5, ... (appended past the end). Nothing changes when a part is empty.
template <class F>
void EntrelacerListe(TVListe& liste, F aLaMatiere) {
  std::vector<TVElementDe*> avec, sans;
  for (std::int32_t i = 0; i < liste.Nombre(); ++i) (aLaMatiere(liste.Element(i)) ? avec : sans).push_back(liste.Element(i));
  if (avec.empty() || sans.empty()) return;
  const std::vector<TVElementDe*>& grande = avec.size() >= sans.size() ? avec : sans;
  const std::vector<TVElementDe*>& petite = avec.size() >= sans.size() ? sans : avec;
  liste.Vider();
  for (TVElementDe* e : grande) (void)liste.Ajouter(e);
  std::int32_t position = 1;
  for (TVElementDe* e : petite) {
    liste.Inserer(position, e);
    position += 2;
  }
}

class TVUniteDeCalculPlacementZonal {
 public:
  TVUniteDeCalculPlacementZonal(TVZones* zones, TVerificateur* verificateur, std::uint8_t semaine);
  TVUniteDeCalculPlacementZonal(const TVUniteDeCalculPlacementZonal&) = delete;
  TVUniteDeCalculPlacementZonal& operator=(const TVUniteDeCalculPlacementZonal&) = delete;
  virtual ~TVUniteDeCalculPlacementZonal();
  void FixerPartenaire(TVUniteDeCalculPlacementZonal* p) { Partenaire = p; }

  // Prepares both units for the courses of a resource (lists in plain and weighted order);
  // 1 when nothing is left to check, else 0, the reduced set in `sortie`.
  std::int32_t Preparer(TypeDiagnostics ensemble, TVListe* listeSimple, TVListe* listePonderee, TVElementDe& ressource,
                        TypeDiagnostics& sortie);
  // Places the unplaced courses of the list (the unit's own when null); the number placed.
  std::int32_t PlacerListe(TypeDiagnostics ensemble, std::uint32_t masqueJours, TVListe* liste);
  bool TousPlaces() const { return Liste == nullptr || NombrePlaces >= Liste->Nombre(); }
  std::int32_t ListeNonPlaces(TVListe& sortie) const;
  // Adds the unplaced hours to a failure (every-week courses count for both weeks).
  void ReporterNonPlaces(TVEchec& echec) const;
  void ViderDemandes();
  // Takes the state of another unit at the same point of a check (its placed courses are not
  // taken); in week 0 the partner takes the state of the source's partner.
  virtual void CopierEtat(const TVUniteDeCalculPlacementZonal& source);
  // An estimate of the hours the zones could still take under the same limits: week 0 adds
  // its own to totaux[0] and has its partner add its own to totaux[1]; answers this week's.
  std::uint32_t CapaciteRestante(TypeDiagnostics ensemble, std::int64_t totaux[2]);
  void Liberer();
  void MarquerPlace(const TVCoursZonal& cours);
  bool EstPlace(const TVCoursZonal& cours) const;

  virtual bool AccepteCours(std::uint32_t i, TypeDiagnostics ensemble, const TVCoursZonal& cours) const;
  virtual void PoserCours(std::uint32_t i, TypeDiagnostics ensemble, bool& plein, const TVCoursZonal& cours);
  virtual bool PlacerDansZone(std::uint32_t i, TypeDiagnostics ensemble, bool& plein, const TVCoursZonal& cours);
  // Over both halves of a day (the record gives each half's free and remaining steps).
  virtual bool AccepteJournee(TVZoneJournee& journee, std::uint32_t i, const TVCoursZonal& cours,
                              TypeDiagnostics ensemble);
  virtual void PoserJournee(TVZoneJournee& journee, std::uint32_t i, const TVZoneJournee* autre, bool& plein,
                    const TVCoursZonal& cours, TypeDiagnostics ensemble);
  // True only when the course was recorded (in both weeks for an every-week course).
  virtual bool PlacerSurJournee(TVZoneJournee& journee, std::uint32_t i, bool& plein, const TVCoursZonal& cours,
                        TypeDiagnostics ensemble);
  // Both zones of the day become unusable for day placements.
  void EpuiserJournee(std::uint32_t i);
  bool ZoneUtilisable(std::uint32_t i, bool longue) const { return i < 14 && (longue ? R1 : R0)[i] != 0; }
  bool MatinsUtilisables(bool longue) const { return (longue ? R1 : R0)[14] != 0; }
  TVZoneJournee* JourneePour(std::uint32_t i, bool longue);
  bool PeutAller(const TVCoursZonal& cours) const;
  bool PasseAuPartenaire(const TVCoursZonal& cours) const;

  const TTableauZones& Heures() const { return H; }
  const TTableauZones& NombreCours() const { return N; }
  const TTableauZones& Ordre() const { return OrdreZ; }
  std::int32_t Classe() const { return ClasseIndispo; }
  bool PoidsActifs() const { return Poids; }
  const TLimitesZone& Limites(std::int32_t groupe) const { return L[groupe]; }

 protected:
  TVListe* ListeCourante() const { return Liste; }
  TVZones* ZonesUnite() const { return Zones; }
  TVUniteDeCalculPlacementZonal* PartenaireUnite() const { return Partenaire; }
  std::uint8_t SemaineUnite() const { return Semaine; }
  // The zone checks of AccepteCours for hours given (plain and weighted).
  bool AccepteDurees(std::uint32_t i, TypeDiagnostics ensemble, std::uint32_t duree, std::uint32_t dureePonderee) const;
  void EnregistrerDansZone(std::uint32_t i, TypeDiagnostics ensemble, bool& plein, std::uint32_t poids,
                           std::uint32_t duree);
  virtual std::int32_t PreparerSeul(TypeDiagnostics& s, TVListe* listeSimple, TVListe* listePonderee, TVElementDe& ressource);
 private:
  bool PlacerCours(TypeDiagnostics ensemble, std::int32_t& curseur, std::uint32_t masqueJours, const TVCoursZonal& cours);
  void OrdonnerZones(TypeDiagnostics ensemble);
  std::uint32_t DernierJour() const;
  bool Longue(const TVCoursZonal& cours) const;
  bool PlacerCoursSurJournees(TypeDiagnostics ensemble, std::int32_t& curseur, std::uint32_t masqueJours,
                              const TVCoursZonal& cours);
  void CompterDemi(std::uint32_t i, TypeDiagnostics ensemble);
  // Cuts each half's remaining steps to what a limit triple leaves (divided by the
  // multiplicity for weights); false when a half with courses is already at its limit.
  bool BornerDemis(TVZoneJournee& j, const TLimitesZone& limites, const TTableauZones& compteurs,
                   std::uint32_t multiplicite) const;
  // The hours a zone may take before its day stops being shortened while too few shortened
  // days would be left (SansLimite: no bound).
  std::uint32_t BorneJoursEcourtes(std::uint32_t i, const std::uint32_t comptes[2]) const;
  void MarquerJoursEcourtes(std::uint32_t heures, std::uint32_t i, std::uint32_t marques[2]) const;
  bool ControlerPoidsZone(std::uint32_t i, std::uint32_t q, std::uint32_t poids) const;
  bool ControlerHorairesZone(std::uint32_t i, std::uint32_t q, std::uint32_t duree) const;
  bool ControlerJoursEcourtesZone(std::uint32_t i, std::uint32_t q, std::uint32_t duree) const;
  bool ControlerDemiJourneesZone(std::uint32_t i, std::uint32_t q, std::uint32_t nouvelles) const;
  bool ControlerPlagesLibresZone(std::uint32_t i, std::uint32_t q, std::uint32_t nouveauxJours,
                                 std::uint32_t nouvellesDemi) const;

  TVZones* Zones;               // not owned
  TVerificateur* Verif;         // not owned
  std::uint8_t Semaine;
  TVUniteDeCalculPlacementZonal* Partenaire = nullptr;  // not owned
  TVListe* Liste = nullptr;     // not owned
  std::int32_t NombrePlaces = 0;
  std::vector<std::uint8_t> Places;  // by the course's position in its resource
  TTableauZones OrdreZ{};
  bool Poids = false;
  std::int32_t EtatJourLibre = -1;
  std::int32_t ClasseIndispo = 0;
  TTableauZones H{}, W{}, N{}, R0{}, R1{};
  TVZoneJournee Journee;
  TLimitesZone L[5]{};
  std::uint32_t DemiJourneesTravaillees = 0, JourneesTravaillees = 0, DemiJourneesOuvrables = 0;
  std::uint32_t PlusEcourtes[3] = {0, 0, 0};
};

}  // namespace brevanor
