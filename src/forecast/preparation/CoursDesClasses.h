#pragma once
// The timetable courses made from the forecast courses once the preparation is done: the
// ordinary courses of the chosen classes and of their class parts deleted, then every forecast
// course of the chosen level gives its courses line by line, with the class halves for split
// hours (the first halves, then the second halves), the teachers of its services, the first
// service's weighting and the default site; a service's course has the service's subject with
// its election mode; for an alignment's course whose services differ in
// subject, each teacher's subject as the precision of its relation, and outside split hours the
// groups of a teacher of one subject alignment without the classes of the others. The forecast
// courses are read by alignment then service, and the class-subject relations the new courses
// need are made at the end. The whole run is one transaction of the base: an exception or a refused
// deletion rolls it back and the base is as it was; a course that the creation refuses is left
// out and counted.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace brevanor {

class TNetBase;

struct TRapportCoursDesClasses {
  bool Confirmee = false;
  bool Faite = false;
  std::string Erreur;
  std::vector<std::uint32_t> Crees;  // the courses made, in creation order
  std::size_t Refuses = 0;           // the course creations refused
};

// The question before anything changes: the level's or all courses' warning, two line breaks,
// "WinAffPreparationAlignementConfirmezVous".
std::string QuestionCoursDesClasses(bool niveauChoisi);

// The run. With niveauChoisi, the classes given and the forecast courses of that level (and
// those without a level one of whose services is in a class of the level); otherwise every
// class and every forecast course. `etape` is called between the steps (tests raise from it).
TRapportCoursDesClasses CreerCoursDesClasses(TNetBase* base, bool niveauChoisi, const std::vector<std::uint32_t>& classes,
                                             std::uint32_t niveau,
                                             const std::function<bool(const std::string&)>& confirmer,
                                             const std::function<void(const char*)>& etape = {});

}  // namespace brevanor
