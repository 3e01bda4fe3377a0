#pragma once
// The course list of one distribution service, without a widget: one row per course link of
// the service in link order, with the course's duration, frequency, weighting, subject and
// classes, the service's teacher and the weekly hours the link brings; in selection mode the
// links checked by the user, kept sorted.
#include <cstdint>
#include <string>
#include <vector>

namespace brevanor {

class TContexteApplication;
class TNetBase;

// The list's columns, in their order.
inline constexpr std::int32_t ColCoursSelection = 0, ColCoursDuree = 1, ColCoursFrequence = 2,
                              ColCoursPonderation = 3, ColCoursPeriode = 4, ColCoursMatiere = 5, ColCoursClasse = 6,
                              ColCoursProfesseur = 7, ColCoursBesoins = 8, NombreColonnesCoursService = 9;

struct TLigneCoursServiceRepartition {
  std::uint32_t Relation = 0, Cours = 0;  // Cours 0: the link or its course is missing (empty row)
  std::string TexteDuree, TexteFrequence, TextePonderation, TexteMatiere, TexteClasses, TexteProfesseur,
      TexteBesoins;
  bool FrequenceSoulignee = false;
};

class TListeCoursServiceRepartition {
 public:
  // The rows of the service's links; the selection column in selection mode only, the period
  // column when the base has two periods or more, the weighting column when a listed course
  // has a weighting other than 1. The checked links are cleared.
  void Remplir(const TContexteApplication& contexte, TNetBase* base, std::uint32_t service, bool selection);
  // The row's link checked or unchecked (a row out of the list does nothing).
  void Basculer(std::size_t ligne);
  bool EstCochee(std::uint32_t relation) const;
  bool ColonneVisible(std::int32_t colonne) const;
  // The text of a row's cell (none for the selection and period columns).
  std::string Texte(const TLigneCoursServiceRepartition& ligne, std::int32_t colonne) const;

  std::uint32_t Service = 0;
  bool AvecSelection = false, AvecPeriodes = false, AvecPonderation = false;
  std::vector<TLigneCoursServiceRepartition> Lignes;
  std::vector<std::uint32_t> Cochees;  // sorted
};

}  // namespace brevanor
