/*
 * Converts between extraction marks and course families, which are single bits of
 * DrapeauxDeplacement. Saving copies each course's mark into the family's bit; extracting reads
 * that bit back and passes the wanted mark to MarquerExtractionCours. Both walk the table by
 * position from 1 to the count, but extracting finishes its reading before it changes a mark. A
 * last function chooses the current course from the resulting marks.
 */
#include "ui/grid/models/FamillesCours.h"

#include <vector>

#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/MarquesExtraction.h"

namespace brevanor {

namespace {

// The index of the courses by status, in-domain flag and extraction mark (the extracted
// normal courses of the domain first).
constexpr std::int32_t indexFamillesStatutDomaineMarque = 3;

// Family 3 gives 8 and family 7 gives 128. A family of 8 would be cut to 0 by the cast, so callers
// check the range first.
std::uint8_t bitFamille(std::uint8_t famille) { return static_cast<std::uint8_t>(1u << famille); }

}  // namespace

bool EstDansFamille(const TypeCours& cours, std::uint8_t famille) {
  return famille <= FamilleCoursDeplaces && (cours.DrapeauxDeplacement & bitFamille(famille)) != 0;
}

bool CoursDeLaFamille(const TEtatFamilles& etat, const TypeCours& cours) {
  return etat.TousLesCours || EstDansFamille(cours, etat.Famille);
}

void EnregistrerFamilleCours(TNetBase* base, std::uint8_t famille) {
  TNetGenre* t = base != nullptr ? TCours::Table(base) : nullptr;
  // Family 7 is refused here although EstDansFamille accepts it, so saving cannot overwrite the
  // moved marker.
  if (t == nullptr || t->Curseur() == nullptr || famille >= NombreFamillesNommees) return;
  const std::uint32_t nombre = TypeQo::NombreArticles(t->Curseur());
  for (std::uint32_t p = 1; p <= nombre; ++p) {
    TypeCours c;
    const std::uint32_t n = TypeQo::LireALaPosition(t->Curseur(), 0, p, &c);
    if (n == 0) continue;
    // Only this family's bit changes. With flags 5, an extracted course saved to family 1 gets 7,
    // and an unextracted one saved to family 2 gets 1. The cast is needed because the bit
    // operations are done in int.
    c.DrapeauxDeplacement = static_cast<std::uint8_t>(c.EstExtrait != 0 ? c.DrapeauxDeplacement | bitFamille(famille)
                                                                         : c.DrapeauxDeplacement & ~bitFamille(famille));
    (void)TypeQo::Modifier(t->Curseur(), n, &c);
  }
  (void)TypeQo::Premier(t->Curseur(), indexFamillesStatutDomaineMarque);
}

void ExtraireFamilleCours(TNetBase* base, const TEtatFamilles& etat, TActionFamille action, bool filsAffiches) {
  TNetGenre* t = base != nullptr ? TCours::Table(base) : nullptr;
  if (t == nullptr || t->Curseur() == nullptr) return;
  // Gathered first: the mark is a key of several indexes, and marking a father writes its
  // children.
  struct TCible {
    std::uint32_t Cours;
    bool Membre;
  };
  std::vector<TCible> cibles;
  const std::uint32_t nombre = TypeQo::NombreArticles(t->Curseur());
  for (std::uint32_t p = 1; p <= nombre; ++p) {
    TypeCours c;
    const std::uint32_t n = TypeQo::LireALaPosition(t->Curseur(), 0, p, &c);
    if (n == 0 || c.StatutCours != SC_EnseignementNormal || c.Parente == PC_CoursFils) continue;
    // Membership is settled now, so marks written later for one course cannot alter the decision
    // for another.
    cibles.push_back({n, CoursDeLaFamille(etat, c)});
  }
  for (const TCible& c : cibles) switch (action) {
      // Choosing also unmarks the courses outside the family, whereas adding and removing leave
      // them alone. With TousLesCours every gathered course is a member, so Enlever then asks to
      // unmark them all.
      case TActionFamille::Choisir: MarquerExtractionCours(base, c.Cours, c.Membre, filsAffiches); break;
      case TActionFamille::Ajouter:
      case TActionFamille::Enlever:
        if (c.Membre) MarquerExtractionCours(base, c.Cours, action == TActionFamille::Ajouter, filsAffiches);
        break;
    }
}

std::uint32_t RendreCoursCourantOuPremierExtrait(TNetBase* base, std::uint32_t cours) {
  TNetGenre* t = base != nullptr ? TCours::Table(base) : nullptr;
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  TypeCours c;
  // AllerA comes last because it moves the cursor: the move is tried only once the course has
  // passed every other test.
  if (cours != 0 && TCours::Lire(base, cours, c) && c.StatutCours == SC_EnseignementNormal && c.DansDomaine != 0 &&
      c.EstExtrait != 0 && t->AllerA(cours))
    return cours;
  // The first entry of the index is taken without testing its mark, so when no course is extracted
  // the one returned is not extracted either.
  if (!TypeQo::Premier(t->Curseur(), indexFamillesStatutDomaineMarque)) return 0;
  return TypeQo::ArticleCourant(t->Curseur());
}

}  // namespace brevanor
