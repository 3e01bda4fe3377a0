// The meeting table's columns, rows and cells.
#include "meetings/ui/meetings/models/TableRencontres.h"

#include <algorithm>

#include "meetings/ui/councils/models/ContexteSessionsConseil.h"
#include "meetings/ui/meetings/models/LignesRencontres.h"
#include "model/courses/ElevesRecherche.h"
#include "model/courses/Professeurs.h"
#include "model/meetings/RelationsRencontre.h"
#include "model/meetings/SallesProfesseursSession.h"
#include "model/people/Responsables.h"
#include "model/people/Salles.h"
#include "platform/Collation.h"

namespace brevanor {

// The level is held to 1 to 7 before it becomes an index, so no value reads outside the arrays:
// level 0 counts as 1 (90 and 80), level 4 reads index 3 (140 and 100), level 9 counts as 7 (200
// and 130).
int LargeurColonneTableRencontres(bool premiere, int niveau) {
  constexpr int eleves[] = {90, 100, 120, 140, 160, 180, 200};
  constexpr int professeurs[] = {80, 80, 90, 100, 110, 120, 130};
  const std::size_t i = static_cast<std::size_t>(std::clamp(niveau, 1, 7) - 1);
  return premiere ? eleves[i] : professeurs[i];
}

// Columns and rows are gathered in one walk over the meetings, then sorted, and the cells are
// filled last: entry i of a row's Rencontres belongs to entry i of ColonnesTable, so sorting the
// columns after that would break the match.
void TTableRencontres::Remplir(TNetBase* base, std::uint32_t session, std::uint32_t classe, bool regrouperParSalle) {
  ColonnesTable.clear();
  LignesTable.clear();
  struct TVue {
    std::uint32_t Rencontre, Professeur, Eleve;
    std::vector<std::uint32_t> Responsables;
  };
  std::vector<TVue> vues;
  TypeRencontre r;
  for (const std::uint32_t n : TRencontre::RencontresDeSession(base, session)) {
    if (!TRencontre::LireArticle(base, n, r) || (classe != 0 && r.PointeurClasse != classe)) continue;
    TVue v{n, r.PointeurProfesseur, r.PointeurEleve, ResponsablesDeRencontre(base, n)};
    // Sorted, a pair is the same whatever order the relations come in: {12, 7} and {7, 12} both
    // give Responsable1 7 and Responsable2 12, hence one row.
    std::ranges::sort(v.Responsables);
    TColonneTableRencontres c;
    c.Professeur = r.PointeurProfesseur;
    c.Salle = TRelationSessionRencontreProfSalle::SalleDuProfesseur(base, c.Professeur, session);
    c.PositionSalle = PositionDansOrdre(TAccesSalles::Table(base), c.Salle);
    c.PositionProfesseur = PositionDansOrdre(TAccesProfesseurs::Table(base), c.Professeur);
    if (std::ranges::none_of(ColonnesTable, [&](const auto& x) { return x.Professeur == c.Professeur; }))
      ColonnesTable.push_back(c);
    TLigneTableRencontres l;
    l.Eleve = r.PointeurEleve;
    // A meeting without guardian still adds a row, with both guardians 0.
    l.Responsable1 = v.Responsables.size() > 0 ? v.Responsables[0] : 0;
    l.Responsable2 = v.Responsables.size() > 1 ? v.Responsables[1] : 0;
    if (std::ranges::none_of(LignesTable, [&](const auto& x) {
          return x.Eleve == l.Eleve && x.Responsable1 == l.Responsable1 && x.Responsable2 == l.Responsable2;
        })) {
      l.TexteEleve = TexteCoupe(eleve::GetNomPrenom(base, l.Eleve), 25);
      TypeResponsable g;
      if (l.Responsable1 != 0 && TAccesResponsables::LireArticle(base, l.Responsable1, g))
        l.TexteResponsable1 = TexteCoupe(LireTexteCourt(&g.Nom) + " " + LireTexteCourt(&g.Prenoms), 20);
      LignesTable.push_back(std::move(l));
    }
    vues.push_back(std::move(v));
  }
  // The teacher's number settles equal positions, a strict order since a teacher has one column.
  // Grouping sets the teachers of one room side by side, which MemeSalleAutour counts on.
  std::ranges::sort(ColonnesTable, [regrouperParSalle](const auto& a, const auto& b) {
    if (regrouperParSalle && a.PositionSalle != b.PositionSalle) return a.PositionSalle < b.PositionSalle;
    return a.PositionProfesseur != b.PositionProfesseur ? a.PositionProfesseur < b.PositionProfesseur
                                                        : a.Professeur < b.Professeur;
  });
  std::ranges::stable_sort(LignesTable, [](const auto& a, const auto& b) {
    if (const int c = platform::ComparerTexteLocale(a.TexteEleve, b.TexteEleve); c != 0) return c < 0;
    return platform::ComparerTexteLocale(a.TexteResponsable1, b.TexteResponsable1) < 0;
  });
  // A cell holds the first meeting of its teacher with its student that has a guardian and
  // whose guardians are all the row's.
  for (TLigneTableRencontres& l : LignesTable)
    for (const TColonneTableRencontres& c : ColonnesTable) {
      std::uint32_t trouvee = 0;
      // A meeting with guardian 7 alone fills the row (7, 0) and also the row (7, 12) of the same
      // student. Meetings without guardian are tested apart because all_of is true over an empty
      // list.
      for (const TVue& v : vues) {
        if (trouvee != 0 || v.Professeur != c.Professeur || v.Eleve != l.Eleve || v.Responsables.empty()) continue;
        if (std::ranges::all_of(v.Responsables, [&l](std::uint32_t g) { return g == l.Responsable1 || g == l.Responsable2; }))
          trouvee = v.Rencontre;
      }
      l.Rencontres.push_back(trouvee);
    }
}

// Column K itself is not counted, and a K past the end gives {0, 0}. With room positions 3, 5, 5,
// 5, 8 and K = 2 the answer is {1, 1}, so the room spans 1 + 1 + 1 columns.
std::pair<int, int> TTableRencontres::MemeSalleAutour(std::size_t k) const {
  if (k >= ColonnesTable.size()) return {0, 0};
  int avant = 0, apres = 0;
  for (std::size_t i = k; i > 0 && ColonnesTable[i - 1].PositionSalle == ColonnesTable[k].PositionSalle; --i) ++avant;
  for (std::size_t i = k + 1; i < ColonnesTable.size() && ColonnesTable[i].PositionSalle == ColonnesTable[k].PositionSalle; ++i)
    ++apres;
  return {avant, apres};
}

}  // namespace brevanor
