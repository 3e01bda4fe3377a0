#pragma once
// Gives a list of courses a calendar (0: no calendar); a father's children take it too. On
// the wire: the courses as idents, the calendar as its ident; the response carries the
// refusals (1 a course that does not exist, 5 a child course). A calendar that names nothing
// is never written (ESerialisationReferenceInvalide).
#include <cstdint>
#include <vector>

#include "model/OrdreEmploiDuTemps.h"

namespace brevanor {

class TOrdreCalendrierCours : public TOrdreEmploiDuTemps {
  BV_CLASSE(TOrdreCalendrierCours)

 public:
  TOrdreCalendrierCours() = default;
  TOrdreCalendrierCours(TContexteApplication* contexte, std::uint32_t numeroBase, std::vector<std::uint32_t> cours,
                        std::uint32_t calendrier)
      : TOrdreEmploiDuTemps(contexte, numeroBase), Cours(std::move(cours)), Calendrier(calendrier) {}

  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  void SerialiserModeReponse(IFormatter* f) override;
  void DeserialiserModeReponse(IFormatter* f) override;
  // TErreurArgumentsInvalides for a calendar ident read that names nothing,
  // TErreurArticleInexistant for a calendar that does not exist; a course's write error ends
  // the order; a child's write error is ignored. The course table's position is kept.
  TResultat* Traiter() override;

  std::vector<std::uint32_t> Cours;
  std::uint32_t Calendrier = 0;
  TypeRefusMultiple Refus;

 private:
  bool CalendrierInconnu = false;  // read from an ident that names nothing
};

void InitialiserOrdreCalendrierCours();

}  // namespace brevanor
