/*
 * Answers the grids' questions about substitute courses by reading the net base of the grid
 * context at each call, with nothing cached. One instance is held by a function-local static, and
 * the context only points to it. Installation must therefore come before the grids ask, and
 * removal clears the pointer before the object is destroyed.
 */
#include "daily/windows/EmploiDuTempsSemaineGrilles.h"

#include <algorithm>
#include <memory>

#include "containers/TableauDomaine.h"
#include "kernel/TableauIndices.h"
#include "model/courses/Cours.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/RelationCoursSubstitut.h"
#include "ui/grid/ContexteGrilles.h"

namespace brevanor {

namespace {
std::unique_ptr<TAbsencesGrillesParSemaine>& agsInstallees() {
  static std::unique_ptr<TAbsencesGrillesParSemaine> installees;
  return installees;
}
}  // namespace

void TAbsencesGrillesParSemaine::CoursLiesSemaine(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                                  TTableauIndices& lies) {
  TNetBase* base = Contexte.Base;
  if (base == nullptr || !TCours::Existe(base, cours)) return;
  // The family includes the course asked about, which is left out of the result.
  for (const std::uint32_t c : CoursNormalEtSubstituts(base, cours, semaines).Cours)
    if (c != cours) lies.Inserer(c);
}

bool TAbsencesGrillesParSemaine::SubstitutPrendLaPlace(std::uint32_t cours, std::uint8_t genreGrille,
                                                       std::uint32_t ressource, std::int32_t place, std::int32_t semaine) {
  TNetBase* base = Contexte.Base;
  // A negative place is refused here because it is converted to unsigned below.
  if (base == nullptr || place < 0 || genreGrille < 1 || genreGrille > 5) return false;
  const std::uint8_t genre = GenreGrilleVersGenreRessource(genreGrille);
  TypeDomaineHebdomadaire w;
  w.Inclure(semaine);
  for (const std::uint32_t lien : RelationsDuCoursSurDomaine(base, cours, w)) {
    TypeRelationCoursSubstitut l;
    TypeCours s;
    if (!LireRelationCoursSubstitut(base, lien, l) || !TCours::Lire(base, l.CoursSubstitut, s)) continue;
    if (s.Etat < 1 || s.Etat > 3 || !s.DomaineCours.Contient(semaine)) continue;
    const auto p = static_cast<std::uint32_t>(place);
    // The end is exclusive: a substitute at place 10 lasting 4 covers 10 to 13, not 14.
    if (p < s.Place || p >= s.Place + s.Duree) continue;
    const std::vector<std::uint32_t> r =
        TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, l.CoursSubstitut, genre, w);
    if (std::find(r.begin(), r.end(), ressource) != r.end()) return true;
  }
  return false;
}

void InstallerAbsencesGrillesParSemaine(TContexteGrilles& contexte) {
  // An answerer already in the context is kept, whoever put it there.
  if (contexte.Absences != nullptr) return;
  agsInstallees() = std::make_unique<TAbsencesGrillesParSemaine>(contexte);
  contexte.Absences = agsInstallees().get();
}

void RetirerAbsencesGrillesParSemaine(TContexteGrilles& contexte) {
  // Another object's pointer is left alone; ours is cleared before the reset would leave it
  // dangling.
  if (contexte.Absences == agsInstallees().get()) contexte.Absences = nullptr;
  agsInstallees().reset();
}

}  // namespace brevanor
