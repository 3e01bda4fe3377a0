#pragma once
// The cousin walk with its callback built in: the walk of ParcourirCoursCousinsDuCours over the
// occupations of a course, for a caller whose small callback is met at every cousin (the
// collision analysis), so that the compiler puts it in line. The walk of the cousin search
// (OccupationRessources.cpp) is this one with its callback through a pointer.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/services/Qo.h"
#include "engine/constraints/OccupationRessources.h"

namespace brevanor {

// The kinds walked, in order.
inline constexpr std::uint8_t CousinsGenresParcourus[] = {GenreMoteurProfesseur, GenreMoteurClasse, GenreMoteurPartie,
                                                          GenreMoteurSalle};

// The records of a table in place as a walk whose callbacks change no table finds them, read
// once: while no number of the table is free, record n is slot n up to the highest number, as
// TypeQo::ArticleEnPlace answers; else each is asked of the table. Nil for no table.
class TArticlesEnPlaceFixes {
 public:
  explicit TArticlesEnPlaceFixes(const void* table) : Table(table) {
    if (table == nullptr) return;
    const TypeQo* q = TypeQo::Etat(table);
    SansLibres = q->Libres.Nombre() == 0;
    const std::uint32_t plusHaut = q->NumeroLePlusHaut();
    Limite = plusHaut < q->NombreSlots ? plusHaut : q->NombreSlots;
    Taille = q->Taille;
    Donnees = q->Articles.Donnees();
  }
  const void* Article(std::uint32_t numero) const {
    if (SansLibres) return ArticleParSlot(numero);
    return Table != nullptr && numero != 0 ? TypeQo::ArticleEnPlace(Table, numero) : nullptr;
  }
  // Whether every record is found by its slot (a table without free numbers), and the record
  // so found, as Article answers it then.
  bool ParSlots() const { return SansLibres; }
  const void* ArticleParSlot(std::uint32_t numero) const {
    return DansLesSlots(numero) ? ArticleDansLesSlots(numero) : nullptr;
  }
  // Record numero lies in a slot (ArticleParSlot answers it), and where.
  bool DansLesSlots(std::uint32_t numero) const { return numero - 1 < Limite; }
  const void* ArticleDansLesSlots(std::uint32_t numero) const { return Donnees + std::size_t{numero - 1} * Taille; }
  const void* const Table;

 private:
  bool SansLibres = false;
  std::uint32_t Limite = 0;
  std::size_t Taille = 0;
  const std::uint8_t* Donnees = nullptr;
};

// The loop of ParcourirCousinsDeRessourceEnLigne over a resource's relations read, with the
// tables fixed and the records found by slot (fixes.ParSlots()), the statuses read at their
// offset: a function of its own, whose few values the loop keeps in registers (the callback
// among them: it is copied, a callback keeping its state outside itself).
template <class F>
[[gnu::noinline]] bool ParcourirLuesParSlots(std::span<const ISourceCours::TRelationLue> lues,
                                             const TArticlesEnPlaceFixes fixes, std::uint32_t decalageStatut,
                                             std::uint8_t genre, std::uint32_t numero, TMotSemaines semaines,
                                             TMotSemaines horsCours, std::uint8_t statuts, F f) {
  for (const ISourceCours::TRelationLue& lue : lues) {
    const TRelationMoteur& rel = lue.Relation;
    if (!lue.Lue || (rel.Domaine & semaines) == 0 || !fixes.DansLesSlots(rel.Cours)) continue;
    const void* const article = fixes.ArticleDansLesSlots(rel.Cours);
    const std::uint8_t statut = static_cast<const std::uint8_t*>(article)[decalageStatut];
    if (statut > 7 || (statuts >> statut & 1) == 0) continue;
    const TCousin cousin{genre, numero, lue.Numero, rel.Cours, horsCours | (semaines & rel.Domaine), article,
                         fixes.Table};
    if (f(cousin)) return true;
  }
  return false;
}

// The relations of one resource on the weeks whose course has a status of the set; the
// weeks handed are those outside the starting course joined with the relation's weeks asked.
// The relations come with their readings (kept by a source of a base while its relations are
// unchanged, else read into a buffer of this walk's own, a callback's walk having its own);
// of a relation's course, only its number and status are read, and the cousin carries the
// record where the source found it, for a callback that reads it not to look it up again.
// Where the source says where its statuses lie, each is read there by this walk, as the
// source's status reading would (the table taken from its cell at each course), without a
// call to the source for each relation. With TablesFixes (f changes no table), the table is
// taken from its cell once for the resource and its records found as TArticlesEnPlaceFixes
// reads them, which is what each relation's look-up would give. True when f stopped the walk.
template <bool TablesFixes = false, class F>
bool ParcourirCousinsDeRessourceEnLigne(ISourceCours& source, std::uint8_t genre, std::uint32_t numero,
                                        TMotSemaines semaines, TMotSemaines horsCours, std::uint8_t statuts, F& f) {
  std::vector<ISourceCours::TRelationLue> tampon;
  const ISourceCours::TStatutsEnPlace enPlace = source.StatutsEnPlace();
  const std::span<const ISourceCours::TRelationLue> lues = source.RelationsLuesDeRessource(genre, numero, tampon);
  const TArticlesEnPlaceFixes fixes(TablesFixes && enPlace.Cellule != nullptr ? *enPlace.Cellule : nullptr);
  if constexpr (TablesFixes) {
    // Statuses where the source says and records found by slot, the common case: the loop below
    // with those two answers found once for the resource in place of at each relation, made by
    // ParcourirLuesParSlots.
    if (enPlace.Cellule != nullptr && fixes.ParSlots())
      return ParcourirLuesParSlots(lues, fixes, enPlace.DecalageStatut, genre, numero, semaines, horsCours, statuts, f);
  }
  for (const ISourceCours::TRelationLue& lue : lues) {
    const TRelationMoteur& rel = lue.Relation;
    if (!lue.Lue || (rel.Domaine & semaines) == 0) continue;
    std::uint32_t cours = rel.Cours;
    std::uint8_t statut;
    const void* article;
    const void* table;
    if (enPlace.Cellule != nullptr) {
      if constexpr (TablesFixes) {
        table = fixes.Table;
        article = fixes.Article(rel.Cours);
      } else {
        table = *enPlace.Cellule;
        article = table != nullptr && rel.Cours != 0 ? TypeQo::ArticleEnPlace(table, rel.Cours) : nullptr;
      }
      if (article == nullptr) continue;
      statut = static_cast<const std::uint8_t*>(article)[enPlace.DecalageStatut];
    } else {
      ISourceCours::TStatutCoursLu c;
      if (!source.LireStatutCours(rel.Cours, c)) continue;
      cours = c.Numero;
      statut = c.StatutCours;
      article = c.Article;
      table = c.Table;
    }
    if (statut > 7 || (statuts >> statut & 1) == 0) continue;
    const TCousin cousin{genre, numero, lue.Numero, cours, horsCours | (semaines & rel.Domaine), article, table};
    if (f(cousin)) return true;
  }
  return false;
}

// The walk over the occupations of the course (OccupationsDuCours) on the weeks asked, the
// weeks outside the course's potential weeks handed with each cousin: kinds 0, 2, 3, 4 in
// order, each resource in ascending number on its own weeks; true when f stopped it. With
// TablesFixes, f changes no table (ParcourirCousinsDeRessourceEnLigne).
template <bool TablesFixes = false, class F>
bool ParcourirCousinsDesOccupations(ISourceCours& source, std::uint32_t cours, TMotSemaines semaines,
                                    const TOccupationsCousins& occupations, std::uint8_t statuts, F&& f) {
  TCoursMoteur c;
  source.LireCours(cours, c);
  const TMotSemaines horsCours = semaines & ~c.DomainePotentiel;
  for (std::uint8_t g : CousinsGenresParcourus)
    for (const auto& [n, o] : occupations[g])
      if (ParcourirCousinsDeRessourceEnLigne<TablesFixes>(source, g, n, o.Semaines, horsCours, statuts, f))
        return true;
  return false;
}

// The occupations of one walk, in the thread's spare set while this holder lives, if free (a
// walk started meanwhile, from a callback, finds it taken and uses its own).
class TOccupationsEnReserve {
 public:
  TOccupationsEnReserve();
  ~TOccupationsEnReserve();
  TOccupationsEnReserve(const TOccupationsEnReserve&) = delete;
  TOccupationsEnReserve& operator=(const TOccupationsEnReserve&) = delete;
  TOccupationsCousins& Occupations() { return Propres; }

 private:
  TOccupationsCousins Propres;
  bool Tenue = false;
};

}  // namespace brevanor
