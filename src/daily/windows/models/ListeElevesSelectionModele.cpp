/*
 * Turns a selection of classes, class parts and groups into a flat list of students, and handles
 * that list's sort state and type-ahead search. The lookups come in as callbacks, which
 * SourceElevesDeLaBase binds to the relations of a base, so the expansion itself never touches the
 * base directly.
 */
#include "daily/windows/models/ListeElevesSelectionModele.h"

#include <algorithm>
#include <cctype>

#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/relations/RelationCoursRessource.h"

namespace brevanor {

// The callbacks keep the raw base pointer, so the base must outlive the returned source.
TSourceElevesSelection SourceElevesDeLaBase(TNetBase* base) {
  TSourceElevesSelection s;
  s.ElevesDe = [base](std::uint8_t genre, std::uint32_t r) { return TRelationRessourceEleve::ElevesDeRessource(base, genre, r); };
  s.ComposantesDe = [base](std::uint32_t groupe) {
    std::vector<std::pair<std::uint8_t, std::uint32_t>> c;
    (void)TRelationGroupeComposante::ParcourirComposantesGroupe(base, groupe, [&](std::uint8_t g, std::uint32_t n) -> std::uint32_t {
      c.emplace_back(g, n);
      return 0u;
    });
    return c;
  };
  return s;
}

// Follows selection order without removing duplicates: a student reached through two entries
// appears twice. An unset callback contributes nothing.
std::vector<std::uint32_t> ElevesDeLaSelection(const TSourceElevesSelection& source,
                                               const std::vector<std::pair<std::uint8_t, std::uint32_t>>& selection) {
  std::vector<std::uint32_t> eleves;
  const auto ajouter = [&](std::uint8_t genre, std::uint32_t r) {
    if (!source.ElevesDe) return;
    for (const std::uint32_t e : source.ElevesDe(genre, r)) eleves.push_back(e);
  };
  for (const auto& [genre, ressource] : selection) {
    if (genre == GenreClasse || genre == GenrePartieDeClasse) {
      ajouter(genre, ressource);
    } else if (source.ComposantesDe) {
      // Any other genre is taken as a group and expanded one level only.
      for (const auto& [g, n] : source.ComposantesDe(ressource)) ajouter(g, n);
    }
  }
  return eleves;
}

void ChangerTriElevesSelection(TTriElevesSelection& tri, int drapeaux, int colonne1, int colonne2) {
  if ((drapeaux & 2) != 0) {
    // This assignment must precede the addition below: flags 6 give 2, then 6.
    tri.Colonne1 = colonne1;
    tri.Drapeaux = 2;
  }
  if ((drapeaux & 4) != 0) {
    tri.Colonne2 = colonne2;
    tri.Drapeaux += 4;
  }
}

int RechercherEleveSelection(const std::vector<std::uint32_t>& lignes, const std::string& texte,
                             const std::function<std::string(std::uint32_t eleve)>& nom) {
  if (texte.empty() || !nom) return -1;
  const auto bas = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    const std::string n = nom(lignes[i]);
    // The length test comes first because std::equal would otherwise read past the end of a
    // shorter name.
    if (n.size() >= texte.size() &&
        std::equal(texte.begin(), texte.end(), n.begin(), [&](char a, char b) { return bas(a) == bas(b); }))
      return static_cast<int>(i);
  }
  return -1;
}

}  // namespace brevanor
