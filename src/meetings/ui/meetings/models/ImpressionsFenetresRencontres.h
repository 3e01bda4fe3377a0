#pragma once
// What the meeting prints read of the meetings and of their windows, answered over the meeting
// kinds and the per-base state the meeting windows share: the current session and class
// filter, the meetings and guardians of the session, the people selected in the windows, the
// shared student list, the planning columns, the meeting rows and their sort columns, a
// print's own wish table and the grid cells' texts.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "print/lists/meetings/ImpressionsRencontresImp.h"
#include "print/lists/RessourcesRencontreImp.h"

namespace brevanor {

class TNetBase;
struct IServicesRencontres;

// A meeting as the prints read it: its place 1440 when not placed or out of its session, its
// guardians in the order of their links, kept when the meeting list's filter admits it.
TRencontreImp RencontreImpDe(TNetBase* base, std::uint32_t rencontre);

class TRencontresImpFenetres final : public IRencontresImp, public IFenetresRencontresImp {
 public:
  // The base the meeting windows show and the services that read the windows' selections (none:
  // nothing selected), asked at each call.
  TRencontresImpFenetres(std::function<TNetBase*()> base, std::function<IServicesRencontres*()> services);

  // ---- The meetings
  TNetBase* Base() override;
  std::uint32_t SessionCourante() override;
  std::uint32_t ClasseChoisie() override;
  std::vector<std::uint32_t> ElevesAvecRencontre(std::uint32_t session) override;
  std::vector<std::uint32_t> ClassesDeSession(std::uint32_t session) override;
  std::vector<std::int32_t> LignesElevesSelectionnees() override;
  std::int32_t ColonneTriEleves() override { return 0; }
  std::vector<std::uint32_t> Professeurs(std::uint8_t drapeau, std::uint8_t option) override;
  std::vector<std::uint32_t> Responsables(std::uint8_t drapeau) override;
  TListeElevesRencontre& ListeEleves() override { return Liste; }
  std::optional<TSessionRencontreImp> Session(std::uint32_t session) override;
  std::vector<TRencontreImp> RencontresProfesseur(std::uint32_t session, std::uint32_t professeur) override;
  std::vector<TRencontreImp> RencontresResponsable(std::uint32_t session, std::uint32_t responsable) override;
  std::vector<TRencontreImp> RencontresEleve(std::uint32_t session, std::uint32_t eleve) override;
  std::string SalleProfesseur(std::uint32_t professeur, std::uint32_t session) override;

  // ---- The windows
  // One column per teacher of the current session's meetings (of the class filter), by room
  // then teacher when grouped by room, else by teacher.
  std::vector<TColonnePlanningRencontreImp> ColonnesPlanning() override;
  bool RegroupementParSalle() override;
  std::vector<TVoeuRencontreImp> LignesListeRencontres() override;
  std::string ColonneTri(std::int32_t genre) override;
  std::vector<TVoeuRencontreImp> TableVoeux(const std::vector<TRencontreImp>& rencontres,
                                            std::string_view colonneTri) override;
  // The grid cells' items by position: 0 the student (with " (class)"), 1 the guardians, 2 the
  // subject's code, 3 the room, 4 the teacher's civility and name; empty past them.
  std::string TexteContenuRencontre(std::uint32_t rencontre, std::int32_t position) override;

 private:
  std::vector<std::uint32_t> Selection(std::uint8_t genre);
  std::function<TNetBase*()> SourceBase;
  std::function<IServicesRencontres*()> SourceServices;
  TListeElevesRencontre Liste;
};

}  // namespace brevanor
