#pragma once
// What the councils calculation, the council solver and the council day columns read of a
// base, answered over the base's council kinds: its sessions, class councils, council
// courses, the courses that hinder a session, the convocations, presidents and the
// unavailabilities of councils and participants, with the base's grid and calendar.
// Installed for every base the program opens: the council sessions the session times check,
// the conversion's council and meeting steps, and the maker of the councils calculation's
// sources; and for the program, the weeks of the council sessions' days that the council
// period listener shows.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/constraints/councils/SourceConseils.h"

namespace brevanor {

class ISourceCours;
class TApplicationClientServeur;
class TNetBase;

class TSourceConseilsBase final : public ISourceConseils {
 public:
  // The base and its course source are not owned and outlive the source.
  TSourceConseilsBase(TNetBase* base, ISourceCours& cours) : Base(base), Cours(cours) {}

  bool LireSession(std::uint32_t session, TSessionConseilMoteur& lue) override;
  bool ConseilDansSession(std::uint32_t session, std::uint32_t cours, bool& estExtrait) override;
  std::uint32_t SessionDuConseil(std::uint32_t cours) override;
  std::span<const std::uint32_t> ConseilsDeSession(std::uint32_t session) override;
  std::span<const std::uint32_t> ConseilsDeRessource(std::uint32_t session, std::uint8_t genre,
                                                     std::uint32_t ressource) override;
  std::uint32_t PresidentConseil(std::uint32_t cours) override;
  std::uint8_t RaisonEchec(std::uint32_t cours) override;
  void EcrireEtatDirect(std::uint32_t cours, std::uint8_t etat) override;
  void EcrireRaisonEchec(std::uint32_t cours, std::uint8_t raison) override;
  bool RessourceObligatoire(std::uint32_t relation) override;
  std::span<const std::uint32_t> ConseilsDuPresident(std::uint32_t session, std::uint32_t president) override;
  std::span<const TIndisponibiliteConseilMoteur> IndisponibilitesConseil(std::uint32_t session,
                                                                       std::uint32_t cours) override;
  std::span<const TParticipantConseilMoteur> ParticipantsConseil(std::uint32_t cours) override;
  std::span<const TIndisponibiliteConseilMoteur> IndisponibilitesParticipant(std::uint32_t session, std::uint8_t genre,
                                                                           std::uint32_t numero) override;
  std::span<const TOccupationSession> OccupationsDansSession(std::uint32_t session, std::uint32_t cours) override;
  std::span<const std::uint32_t> ConseilsLies(std::uint32_t session, std::uint32_t cours) override;
  [[nodiscard]] bool ModifierEtatPlaceEtDureeConseil(std::uint32_t cours, std::uint8_t etat, std::uint32_t place,
                                                     std::uint32_t duree) override;
  bool EstJourOuvre(double date) override;
  std::uint32_t NombreJoursOuvresEntre(double debut, double fin) override;
  bool EstJourFerie(double date) override;
  std::uint32_t SemaineDeDate(double date) override;
  std::span<const std::uint32_t> CoursGenantsConseil(std::uint32_t conseil, std::uint8_t mode, double date) override;
  std::span<const std::uint32_t> CoursGenantsRessource(std::uint8_t genre, std::uint32_t ressource, std::uint8_t mode,
                                                       double date) override;
  bool CoursAvecRessource(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource) override;
  bool LignesCoursDansSession(std::uint32_t session, std::uint32_t cours, std::uint32_t& ligne,
                              std::uint32_t& nombre) override;

 private:
  // The council course's field written straight into its record.
  template <class F>
  void EcrireCours(std::uint32_t cours, F&& ecrire);
  // The councils of the session whose course names the president, in course order.
  void ListerConseilsDuPresident(std::uint32_t session, std::uint32_t president, std::vector<std::uint32_t>& liste);

  TNetBase* Base;
  ISourceCours& Cours;
  std::vector<std::uint32_t> ListeSession, ListeRessource, ListePresident, ListeGenants, ListeLies;
  std::vector<TParticipantConseilMoteur> ListeParticipants;
  std::vector<TIndisponibiliteConseilMoteur> ListeIndisposConseil, ListeIndisposParticipant;
  std::vector<TOccupationSession> ListeOccupations;
};

// Installs them over the application's context; the maker and the weeks are removed again by
// RetirerConseilsProgramme.
void InstallerConseilsProgramme(TApplicationClientServeur& application);
void RetirerConseilsProgramme();

}  // namespace brevanor
