#pragma once
// The meetings scheduler of one base: it places a session's extracted meetings most urgent
// first, displaces meetings it placed itself when one finds no free start, and ends with an
// improvement pass. It is also the one road by which a meeting changes its state and start,
// from the grid, the solver or the orders (IOrdonnanceurRencontres). It works on the caller's
// thread, through the meetings' orders; the caller follows the run and may interrupt it through
// IProgressionCalculRencontres. No random source: ties go to the smaller start and, among
// equally urgent meetings, to record order, so that equal bases give equal results.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/constraints/EtatEvaluation.h"
#include "engine/models/ModeleRencontres.h"
#include "meetings/parentmeetings/JeuDeContraintesRencontres.h"
#include "model/meetings/OrdonnanceurRencontres.h"

namespace brevanor {

class TNetBase;

// What a display of meetings is told around a change of a meeting's state or start; the flags:
// 1 the meeting passes between placed and not placed, 2 its state changes, 4 its start changes.
class IChangementRencontre {
 public:
  virtual ~IChangementRencontre() = default;
  virtual void AvantChangement(std::uint32_t rencontre, std::uint8_t drapeaux) = 0;
  virtual void ApresChangement(std::uint32_t rencontre, std::uint8_t drapeaux) = 0;
};

// The counts of a run, by stage (read by the benchmark and the window's tests).
struct TCompteursCalculRencontres {
  std::uint64_t Evaluations = 0;
  std::uint64_t ReevaluationsPartielles = 0;
  std::uint64_t ReevaluationsCompletes = 0;
  std::uint64_t Placees = 0;
  std::uint64_t Echecs = 0;
  std::uint64_t Deplacees = 0;
};

class TCalculateurRencontres : public IOrdonnanceurRencontres {
 public:
  // The set is owned from then on.
  TCalculateurRencontres(TNetBase* base, std::unique_ptr<TJeuDeContraintesRencontres> jeu);
  ~TCalculateurRencontres() override;

  // The automatic placement of the session's extracted meetings.
  void PlacerRencontres(std::uint32_t session, IProgressionCalculRencontres* suivi, bool suivreChaque = false);
  // Fills the place values of meeting N and writes its best start and urgency; true when a
  // better start exists for it (mode 0 normal, 1 displacement).
  // The causes of each start are those the place values note (no diagnostics object is kept).
  bool EvaluerRencontre(std::uint32_t rencontre, std::uint8_t mode = 0, TypeDiagnostics desactivees = {},
                        bool siMarquee = false);
  // Meeting N takes that state and start: checked, the meetings in the way unplaced, both
  // fields written in one transaction; false, nothing changed, when refused.
  bool ChangerEtatEtPlace(std::uint32_t rencontre, std::uint8_t etat, std::uint32_t place,
                          IChangementRencontre* affichage, bool manuel);
  // Unplaces the meetings in conflict with meeting N at that start (marked extracted when asked);
  // false when one of them may not be unplaced.
  bool LibererPlace(std::uint32_t rencontre, bool libreManuel, std::uint32_t place, bool extraire,
                    IChangementRencontre* affichage);
  bool RencontresEnConflit(std::uint32_t rencontre, bool libreManuel, std::uint32_t place,
                           std::vector<std::uint32_t>& conflits);
  // Calls the routine for every meeting of N's session sharing its teacher (by index 5) or one of
  // its guardians (N itself when asked); true at the first routine answering true.
  bool PourChaqueRencontreLiee(std::uint32_t rencontre, const std::function<bool(std::uint32_t)>& routine,
                               bool inclureElle = false);
  void MarquerRencontresLiees(std::uint32_t rencontre);
  void MarquerRencontresSession(std::uint32_t session);
  void ReevaluerRencontresMarquees(IProgressionCalculRencontres* suivi);
  std::int32_t NombreRencontresAReevaluer() const;
  // Clears the displacements; with the reset, failed extracted meetings wait again (state 4).
  // The count of extracted meetings in state 0 or 4.
  std::uint32_t PreparerSession(std::uint32_t session, bool reinitialiser);
  std::uint32_t NombreEntrePartielles(std::uint32_t session);
  void AmeliorerPlacement(std::uint32_t session, IProgressionCalculRencontres* suivi);

  // The scheduler the meeting orders call.
  TResultat* ChangerEtatEtPlaceRencontre(std::uint32_t rencontre, std::uint8_t etat, std::uint32_t place,
                                         std::uint8_t mode) override;
  std::vector<std::uint32_t> CausesDeLaPlace(std::uint32_t rencontre,
                                             std::span<const std::uint32_t> causesActives) override;
  std::vector<std::uint32_t> CausesDeLaPlacePourResponsable(std::uint32_t rencontre,
                                                            std::uint32_t responsable) override;

  TNetBase* Base() const { return BaseCalcul; }
  const TValeursPlaces& Valeurs() const { return ValeursPlaces; }
  std::uint32_t RencontreEvaluee() const { return Evaluee; }
  TJeuDeContraintesRencontres& Jeu() { return *JeuDeContraintes; }

  // A meeting's urgency (lower: placed sooner) from its usable starts' count, whether a second
  // start exists and the second's value minus the best's, its guardians, its length and its
  // priority class; computed in 64 bits, held to +-2147483647.
  static std::int32_t CalculerNonUrgence(std::int64_t places, bool avecSeconde, std::int64_t ecart,
                                         std::int64_t responsables, std::int64_t duree, std::uint8_t classe);

  static constexpr std::int32_t MinimumEntrePartielles = 10, MaximumEntrePartielles = 50, MinimumEntreCompletes = 50;
  static constexpr std::int32_t NombreDeTours = 10;
  static constexpr std::int32_t PoidsDuree = -10, PoidsEcart = 10, PoidsNombrePlaces = 1;
  static constexpr std::int32_t DecalageClasse[8] = {-5000000, -4000000, -3000000, -2000000,
                                                     -1000000, 0,        1000000,  2000000};
  bool ArretAuPremierEchec = false;
  // The locking option: a manual change respects locked meetings (false when not given).
  std::function<bool()> Verrouillage;
  // Lets the application process its pending messages (nothing when not given).
  std::function<void()> TraiterMessagesEnAttente;
  // The write of one field of a meeting through its order (ModifierRencontreNumero when not
  // given); true when done.
  std::function<bool(std::uint32_t rencontre, const std::string& champ, std::int64_t valeur)> EcrireChamp;
  TCompteursCalculRencontres Compteurs;

 private:
  bool Verrouille() const { return Verrouillage && Verrouillage(); }
  void Traiter() const {
    if (TraiterMessagesEnAttente) TraiterMessagesEnAttente();
  }
  bool Ecrire(std::uint32_t rencontre, const std::string& champ, std::int64_t valeur);
  // The checks of a change; with ecrire, the meetings in the way are unplaced and the fields
  // written.
  bool Changer(std::uint32_t rencontre, std::uint8_t etat, std::uint32_t place, IChangementRencontre* affichage,
               bool manuel, bool ecrire);
  void Marquer(std::uint32_t rencontre);
  // The next extracted, wanted meeting of the session waiting in state 4, the most urgent
  // first; 0 when none is left.
  std::uint32_t ProchaineRencontre(std::uint32_t session);

  TNetBase* BaseCalcul;
  std::unique_ptr<TJeuDeContraintesRencontres> JeuDeContraintes;
  TEtatEvaluation Etat;
  TValeursPlaces ValeursPlaces;
  std::uint32_t Evaluee = 0;  // the meeting the place values belong to
  bool EnCalcul = false;
  std::vector<std::uint32_t> RencontresAReevaluer;  // sorted, without the leading 0
};

// The scheduler of a base (made on first use), installed as the base's IOrdonnanceurRencontres;
// its installation for every base of the context: made again with the main base's engine when
// the base loads, freed with it, reading the locking option of its base from the function given.
TCalculateurRencontres* CalculateurRencontres(TNetBase* base);
void InstallerCalculateurRencontres(TContexteApplication& contexte,
                                    std::function<bool(std::int32_t numeroBase)> verrouillage = {});

}  // namespace brevanor
