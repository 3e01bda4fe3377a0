#pragma once
// Gives a list of courses a calendar (0: no calendar); a father's children take it too. On
// the wire: the courses as idents, the calendar as its ident; the response carries the
// refusals (1 a course that does not exist, 5 a child course, 24 a child's write failed: its
// father's group is undone). A calendar that names nothing is never written
// (ESerialisationReferenceInvalide).
#include <cstdint>
#include <vector>

#include "model/timetable/OrdresAttributsCours.h"

namespace brevanor {

class TOrdreCalendrierCours : public TOrdreAttributCours {
  BV_CLASSE(TOrdreCalendrierCours)

 public:
  TOrdreCalendrierCours() = default;
  TOrdreCalendrierCours(TContexteApplication* contexte, std::uint32_t numeroBase, std::vector<std::uint32_t> cours,
                        std::uint32_t calendrier)
      : TOrdreAttributCours(contexte, numeroBase, std::move(cours)), Calendrier(calendrier) {}

  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  // TErreurArgumentsInvalides for a calendar ident read that names nothing,
  // TErreurArticleInexistant for a calendar that does not exist; a course's write error ends
  // the order; a child's write error undoes its father's group (refusal 24). The course
  // table's position is kept.
  TResultat* Traiter() override;

  std::uint32_t Calendrier = 0;

 private:
  bool CalendrierInconnu = false;  // read from an ident that names nothing
};

void InitialiserOrdreCalendrierCours();

}  // namespace brevanor
