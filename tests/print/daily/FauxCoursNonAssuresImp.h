#pragma once
// A display of courses not held for the tests: its rows, grouping columns and period as given,
// and rows made in a line.
#include <array>
#include <string>
#include <vector>

#include "print/daily/AbsencesCoursNonAssuresImp.h"

namespace brevanor::test {

class TFauxAffichageCoursNonAssures : public IAffichageCoursNonAssuresImp {
 public:
  std::vector<TLigneAffichageCoursNonAssure> Lignes() const override { return LignesAffichage; }
  std::array<std::string, 2> ColonnesRegroupement() const override { return Regroupement; }
  double PremiereDate() const override { return Premiere; }
  double DerniereDate() const override { return Derniere; }

  std::vector<TLigneAffichageCoursNonAssure> LignesAffichage;
  std::array<std::string, 2> Regroupement{"ColNomProf", "ColDate"};
  double Premiere = 46027, Derniere = 46031;  // 5 to 9 January 2026
};

// A course row: teacher, subject, date, reason and its kind, duration.
inline TLigneAffichageCoursNonAssure CoursNonAssureEssai(const std::string& prof, const std::string& matiere,
                                                         const std::string& date, const std::string& motif,
                                                         std::uint8_t genreMotif, const std::string& duree = "1h00") {
  TLigneAffichageCoursNonAssure l;
  l.Textes[TexteCnaProfesseur] = prof;
  l.Textes[TexteCnaMatiere] = matiere;
  l.Textes[TexteCnaDate] = date;
  l.Textes[TexteCnaMotif] = motif;
  l.Textes[TexteCnaDuree] = duree;
  l.GenreMotif = genreMotif;
  l.CouleurMatiere = 0x00FF00;
  l.CouleurMotif = 0x0000FF;
  return l;
}

inline TLigneAffichageCoursNonAssure GroupeCoursNonAssureEssai(TGenreLigneCoursNonAssure genre, std::size_t texte,
                                                               const std::string& valeur,
                                                               const std::string& duree) {
  TLigneAffichageCoursNonAssure l;
  l.Genre = genre;
  l.Textes[texte] = valeur;
  l.Textes[TexteCnaDuree] = duree;
  return l;
}

}  // namespace brevanor::test
