// What the relations read of the courses: the fields of the "COURS" kind, found by name in
// its declaration, and its children by the father key (status, parenthood, father).
#include <algorithm>
#include <cstring>

#include "core/services/Qo.h"
#include "model/RelationCoursRessource.h"
#include "model/TableGenre.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// The pointers lead into the table's own declaration. A field that the declaration lacks stays
// null, which coursLire reads as 0 and coursEcrire ignores.
struct TChampsCoursRelation {
  const TGenreTable* Genre = nullptr;
  const TChampGenre* Statut = nullptr;
  const TChampGenre* Parente = nullptr;
  const TChampGenre* Pere = nullptr;
  const TChampGenre* Potentiel = nullptr;
  std::int32_t IndexPere = 0;  // the index on (status, parenthood, father); 0 when none
};

const TChampGenre* coursChamp(const TGenreTable& g, const char* nom) {
  const std::int32_t i = g.Champ(nom);
  return i >= 0 ? &g.Champs[static_cast<std::size_t>(i)] : nullptr;
}

TChampsCoursRelation coursChamps(TNetGenre* table) {
  TChampsCoursRelation c;
  if (table == nullptr) return c;
  const TGenreTable& g = table->Genre();
  c.Genre = &g;
  c.Statut = coursChamp(g, "StatutCours");
  c.Parente = coursChamp(g, "Parente");
  c.Pere = coursChamp(g, "CoursPere");
  c.Potentiel = coursChamp(g, "DomainePotentiel");
  const std::int32_t s = g.Champ("StatutCours"), p = g.Champ("Parente"), f = g.Champ("CoursPere");
  // The index is recognised by its three fields in this exact order, not by a fixed number.
  // Without one, IndexPere stays 0 and CoursFilsRelation reads the whole table.
  for (const TIndexGenre& i : g.Index)
    if (i.Champs.size() == 3 && i.Champs[0] == s && i.Champs[1] == p && i.Champs[2] == f) c.IndexPere = i.Numero;
  return c;
}

// Builds the value low byte first, from at most four bytes: 0x34 then 0x12 gives 0x1234. A
// narrower field is completed with zeros.
std::uint32_t coursLire(const TChampGenre* c, const std::uint8_t* article) {
  if (c == nullptr) return 0;
  std::uint32_t v = 0;
  for (std::uint32_t i = 0; i < c->Octets() && i < 4; ++i) v |= static_cast<std::uint32_t>(article[c->Memoire + i]) << (8 * i);
  return v;
}

// The reverse of coursLire, with the same byte order; bits beyond the field's width are dropped.
void coursEcrire(const TChampGenre* c, std::uint8_t* article, std::uint32_t v) {
  if (c == nullptr) return;
  for (std::uint32_t i = 0; i < c->Octets() && i < 4; ++i) article[c->Memoire + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A table without a cursor counts as no table, so callers test one pointer only.
TNetGenre* coursTable(TNetBase* base) {
  TNetGenre* t = TableDuGenre(base, "COURS");
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

}  // namespace

// The output is reset before any test, so a false answer leaves default values and not those of an
// earlier course.
bool LireInfosCoursRelation(TNetBase* base, std::uint32_t cours, TInfosCoursRelation& infos) {
  infos = TInfosCoursRelation{};
  TNetGenre* t = coursTable(base);
  if (t == nullptr || cours == 0) return false;
  const TChampsCoursRelation c = coursChamps(t);
  std::vector<std::uint8_t> article(c.Genre->TailleMemoire, 0);
  if (!TypeQo::LireArticle(t->Curseur(), cours, article.data())) return false;
  infos.StatutCours = static_cast<std::uint8_t>(coursLire(c.Statut, article.data()));
  infos.Parente = static_cast<std::uint8_t>(coursLire(c.Parente, article.data()));
  infos.CoursPere = coursLire(c.Pere, article.data());
  // Seven bytes are copied directly because coursLire stops at four.
  if (c.Potentiel != nullptr) std::memcpy(&infos.DomainePotentiel, article.data() + c.Potentiel->Memoire, 7);
  return true;
}

std::vector<std::uint32_t> CoursFilsRelation(TNetBase* base, std::uint32_t pere) {
  std::vector<std::uint32_t> fils;
  TNetGenre* t = coursTable(base);
  if (t == nullptr || pere == 0) return fils;
  const TChampsCoursRelation c = coursChamps(t);
  // The same test serves both paths: it filters the full scan, and it detects the end of the
  // children on the index.
  const auto estFils = [&](const std::uint8_t* a) {
    return coursLire(c.Statut, a) == StatutCoursNormal && coursLire(c.Parente, a) == 2 && coursLire(c.Pere, a) == pere;
  };
  TypeCurseurQo curseur;
  if (c.IndexPere != 0) {
    // The search key is a whole record, zero except for the three indexed fields, written at their
    // usual offsets.
    std::vector<std::uint8_t> cle(c.Genre->TailleMemoire, 0);
    coursEcrire(c.Statut, cle.data(), StatutCoursNormal);
    coursEcrire(c.Parente, cle.data(), 2);
    coursEcrire(c.Pere, cle.data(), pere);
    TypeQo::OuvrirCurseur(curseur, t->Curseur(), c.IndexPere, cle.data());
  } else {
    TypeQo::OuvrirCurseurAuDebut(curseur, t->Curseur(), 1);
  }
  const void* article = nullptr;
  while (TypeQo::CurseurArticle(curseur, article)) {
    if (estFils(static_cast<const std::uint8_t*>(article))) {
      fils.push_back(curseur.Numero);
    } else if (c.IndexPere != 0) {
      // On the index the children follow one another from the key, so the first other record ends
      // them. The full scan must go on, as children can be anywhere.
      break;
    }
  }
  // Sorting gives the same order, by number, whichever path was taken.
  std::sort(fils.begin(), fils.end());
  return fils;
}

}  // namespace brevanor
