#pragma once
// What the view of one distributed complex course decides without a window: the lines of its
// two resource lists (the father course's and the selected session's), the choices of visible
// teachers, the session buttons, the lock, the print options, the day-and-time label, the
// alternation items, and the emptying of sessions, each through the timetable facade.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/constraints/TypesDiagnostics.h"
#include "model/timetable/ServicesFicheCours.h"

namespace brevanor {

// ---- Lines of the two resource lists

// Which of the view's two lists a line belongs to.
enum class TListeVueCoursComplexe : std::uint8_t { Pere, Seance };
// Title lines head each of the six lists; the entries follow.
enum class TGenreLigneVue : std::uint8_t { Titre, Entree };

// One line of a list of the view: the list kind (0 subjects, 1 teachers, 2 groups, 3 classes,
// 4 class parts, 5 rooms), the entry it shows, the session it belongs to and the causes of the
// session's diagnostic at the card's place for the line's resource, per fortnight.
struct TLigneVueCoursComplexe {
  TListeVueCoursComplexe Vue = TListeVueCoursComplexe::Pere;
  TGenreLigneVue Genre = TGenreLigneVue::Titre;
  std::uint8_t Liste = 0;           // list kind 0 to 5
  std::uint32_t Ressource = 0;      // subject or resource number; 0 on a title or an empty entry
  std::uint32_t Nombre = 0;         // the entry's count (on a title: the sum of the list's counts)
  std::uint32_t Modalite = 0;       // a subject's election modality (1 to 4 shown); else 0
  std::uint32_t Seance = 0;         // the session (child course) of a session-list line; 0 else
  std::uint32_t GroupeVia = 0;      // the group through which only a class or part takes part; 0 none
  bool RepartitionIncomplete = false;  // father list: the sessions share the resource incompletely
  // Session list with a current card and a placed session: the causes of the diagnostic of the
  // first (index 0) and second (1) fortnight the card covers, and which it covers.
  bool AvecCauses = false;
  bool QuinzaineCouverte[2] = {false, false};
  TypeDiagnostics Causes[2]{};
  // The causes of the card's own fortnight (occupations, pictures) are Causes[QuinzaineCarte].
  std::uint8_t QuinzaineCarte = 0;  // the card's own fortnight index (0 or 1)
};

}  // namespace brevanor
