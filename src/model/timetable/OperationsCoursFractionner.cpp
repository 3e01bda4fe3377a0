/*
 * Changes the alternation of courses on chosen weeks by handing each course to the facade's field
 * change, where an answer of 0 means no refusal. One path starts from the current course or from a
 * calendar's courses and uses computed alternations. The other starts from one of four standard
 * alternations and gathers the courses still without an alternation whose week kind matches, a
 * selection shared by AffecterAlternanceStandard and the facade's own
 * ActualiserCoursAlternanceFrequence. Refusals leave a course as it was and do not stop the
 * others.
 */
#include "model/timetable/OperationsCoursFractionner.h"

#include <array>
#include <string>
#include <vector>

#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/Alternances.h"
#include "model/reference/year/OrdresAlternancesCalendriers.h"
#include "model/timetable/EmploiDuTemps.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// The standard alternations by the key of their code, with the week kind of their courses.
struct TAlternanceStandardCours {
  const char* Cle;
  std::uint8_t Periode;
};
// Cle is a translation key, not the code itself: the text compared with an alternation's code is
// its translation in the running language, cut to the code's width.
constexpr std::array<TAlternanceStandardCours, 4> operationsAlternancesStandard{{{"WinAlternanceQ1", PS_SemaineA},
                                                                                 {"WinAlternanceQ2", PS_SemaineB},
                                                                                 {"WinAlternanceH", PS_SemaineAB},
                                                                                 {"WinAlternanceQ", PS_SemaineQ}}};

}  // namespace

bool TCoursSurDomaine::ModifierSurDomaine(TNetBase* base, const TypeDomaineHebdomadaire& semaines,
                                          std::uint32_t alternance) {
  TContexteApplication* contexte = base != nullptr ? base->Contexte() : nullptr;
  TEmploiDuTemps* facade = contexte != nullptr ? TEmploiDuTemps::Instance(*contexte, base->GetNumero()) : nullptr;
  const std::uint32_t cours = TCours::Courant(base);
  // False covers three cases alike: no facade, no current course (0) and a refusal by the facade.
  return facade != nullptr && cours != 0 && ModifierAlternanceUnCours(*facade, cours, alternance, semaines) == 0;
}

void TCoursSurDomaine::ReappliquerAlternances(TNetBase* base, const TypeDomaineHebdomadaire& semaines,
                                              std::uint32_t calendrier, bool tous) {
  (void)TCours::PourChaqueSelon(
      base,
      [&](const TypeCours& c) {
        return c.StatutCours == SC_EnseignementNormal && c.Calendrier == calendrier &&
               !(c.DomainePotentiel & semaines).EstVide() && (tous || c.AlternanceAutomatique != 0);
      },
      [&](std::uint32_t cours) {
        TypeCours c;
        // ModifierSurDomaine takes no course number and acts on TCours::Courant(base), so the
        // course table must stand on this course when the call is made.
        if (TCours::Lire(base, cours, c))
          (void)ModifierSurDomaine(base, semaines, TCours::CalculerAlternance(base, c, {}));  // a refusal leaves it
        return false;
      });
}

std::vector<std::uint32_t> TCoursSurDomaine::CoursDAlternanceStandard(TNetBase* base, std::uint32_t alternance) {
  std::vector<std::uint32_t> liste;
  const std::string code = TAlternance::Code(base, alternance);
  if (code.empty()) return liste;
  const TAlternanceStandardCours* standard = nullptr;
  for (const TAlternanceStandardCours& s : operationsAlternancesStandard) {
    std::string texte;
    TraduireCle(s.Cle, texte);
    // The translation is cut to LargeurCodeAlternance before the comparison, since a longer text
    // could not equal a stored code of that width. The loop does not stop at a match, so if two
    // cut texts were equal the later table entry would win.
    if (TexteCoupe(texte, LargeurCodeAlternance) == code) standard = &s;
  }
  if (standard == nullptr) return liste;
  const std::uint32_t vide = TAlternance::NumeroVide(base);
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  (void)TCours::PourChaque(base, 3, [&](std::uint32_t cours) {
    TypeCours c;
    // All conditions must hold together: a course restricted to fewer weeks, or whose alternation
    // was set by hand, is left out even when its Periode matches.
    if (TCours::Lire(base, cours, c) && c.StatutCours == SC_EnseignementNormal && c.Alternance == vide &&
        c.DomainePotentiel == annee && c.AlternanceAutomatique != 0 && c.Periode == standard->Periode)
      liste.push_back(cours);
    return false;
  });
  return liste;
}

std::uint32_t TCoursSurDomaine::AffecterAlternanceStandard(TNetBase* base, std::uint32_t alternance) {
  TContexteApplication* contexte = base != nullptr ? base->Contexte() : nullptr;
  TEmploiDuTemps* facade = contexte != nullptr ? TEmploiDuTemps::Instance(*contexte, base->GetNumero()) : nullptr;
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  std::uint32_t nombre = 0;
  // The list is complete before the first change; a course given the alternation no longer has the
  // empty one and would drop out of the selection. With 5 courses and 2 refusals the answer is 3.
  for (std::uint32_t cours : CoursDAlternanceStandard(base, alternance))
    if (facade != nullptr && ModifierAlternanceUnCours(*facade, cours, alternance, annee) == 0) ++nombre;
  return nombre;
}

void IFacadeEmploiDuTemps::ActualiserCoursAlternanceFrequence(TNetBase* base, std::uint8_t mode,
                                                              std::uint32_t alternance) {
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  for (std::uint32_t cours : TCoursSurDomaine::CoursDAlternanceStandard(base, alternance))
    (void)ModifierAlternanceUnCours(mode, cours, alternance, annee);  // a refusal leaves the course
}

}  // namespace brevanor
