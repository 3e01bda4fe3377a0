#pragma once
// The owner of the replacement list that replaces zones at their own places: one course on
// given weeks, or every course of an absent resource over a period. It fills the list with the
// candidates of each zone and week (each candidate's count grows by the places it can take, its
// runs of consecutive places kept as its own zones), and applies the choice: the whole zones
// for a sufficient choice, the candidate's own runs otherwise. The validation is one base
// transaction: a failure takes back every zone already applied.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "daily/replacement/ZonesRemplacement.h"
#include "daily/windows/models/SelectionRemplacantModele.h"

namespace brevanor {

class TNetBase;

// How a validation ended: at least one zone applied, none (every zone declined at the
// confirmation, or nothing to apply), or a failure rolled back whole.
enum class TIssueRemplacement : std::uint8_t { Applique, RienApplique, Echec };

class TRemplacementParZones : public IFournisseurRemplacants {
 public:
  // The placement refusal and whether the two-choice form is offered: 0 keep the zone
  // unchanged, 1 force the placement, 2 extend the substitute in the way.
  using TConfirmation = std::function<int(const EErreurPoseSubstitutFairePlace& refus, bool deuxChoix)>;

  TRemplacementParZones(TNetBase* base, std::uint8_t genre, std::uint32_t remplacee);
  // The course on the weeks (its place, duration and week kind within its own weeks).
  void PreparerPourCours(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines);
  // The placed courses of the resource within the year places; false when there is none.
  bool PreparerPourPeriode(std::uint8_t options, std::uint32_t premiere, std::uint32_t derniere);

  void Remplir(TypeDiagnostics tolerance, TRemplissageRemplacants& sortie, TFiltreCandidatRemplacant filtre) override;
  void Selectionner(std::int32_t choix, bool suffisant) override;
  void Valider() override;
  // The validation of the choice made.
  TIssueRemplacement Appliquer(std::string* erreur = nullptr);

  // The zones the choice applies: every zone for a sufficient choice, else the chosen
  // candidate's own runs within the zones of each course.
  std::vector<std::pair<std::uint32_t, TypePlaceEtDuree>> ZonesAAppliquer() const;
  bool ChoixFait() const { return Choix != 0; }
  std::int32_t ChoixCourant() const { return Choix; }
  // Whether the chosen resource takes the year place in one of its zones.
  bool RemplacantChoisiALaPlace(std::uint32_t place, std::uint32_t& ressource) const;
  const TZonesParCours& ZonesARemplacer() const { return Zones; }
  const std::map<std::uint32_t, TMultiAssociationCardinalPlaceEtDuree>& ZonesDesCandidats() const {
    return ZonesParRemplacant;
  }
  std::uint32_t CoursRemplace() const { return Cours; }
  const TypeDomaineHebdomadaire& Semaines() const { return SemainesZones; }

  TConfirmation Confirmer;
  // Told of every change of the choice.
  std::function<void()> SurChoix;
  // Told of each zone applied, inside the validation's transaction (a raise takes it all back).
  std::function<void(std::uint32_t cours, const TypePlaceEtDuree& zone)> SurZoneAppliquee;
  // Called by Valider with how it ended (the window closes on it).
  std::function<void(TIssueRemplacement, const std::string&)> SurValidation;

 private:
  bool AppliquerZone(std::uint32_t cours, std::int32_t choix, const TypePlaceEtDuree& zone);
  TNetBase* Base;
  std::uint8_t Genre;
  std::uint32_t Remplacee;
  std::uint32_t Cours = 0;
  TypeDomaineHebdomadaire SemainesZones;
  TZonesParCours Zones;
  std::map<std::uint32_t, TMultiAssociationCardinalPlaceEtDuree> ZonesParRemplacant;
  std::int32_t Choix = 0;
  bool ChoixSuffisant = false;
};

}  // namespace brevanor
