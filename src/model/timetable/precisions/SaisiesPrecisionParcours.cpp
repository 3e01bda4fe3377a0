// Walks of the precision entries by relation, course and referenced record, and the deletion
// of the current entry with its report.
#include <cstddef>
#include <cstring>

#include "core/services/Qo.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/precisions/SaisiePrecision.h"
#include "model/timetable/relations/RelationCoursRessource.h"

namespace brevanor {

namespace {

// Visits the entries in turn, each current; the position comes back after.
bool parcoursVisiter(TNetGenre* table, const std::vector<std::uint32_t>& saisies, const TVisiteSaisiePrecision& visite) {
  // A missing table answers false, the same as a walk that no visit stopped, so callers cannot
  // tell the two apart.
  if (table == nullptr || table->Curseur() == nullptr) return false;
  table->EmpilerPosition();
  bool arret = false;
  try {
    // The numbers were gathered before the walk, so a visit may change or delete entries without
    // upsetting the iteration. An entry that AllerA no longer reaches is skipped, and the first
    // visit returning true ends the walk.
    for (std::uint32_t n : saisies)
      if (table->AllerA(n) && visite(n)) {
        arret = true;
        break;
      }
  } catch (...) {
    // The saved position is popped on the exception path too; otherwise the table's position stack
    // would keep one entry too many.
    table->DepilerPosition();
    throw;
  }
  table->DepilerPosition();
  return arret;
}

// The entries whose field (memory offset) holds the value, in ident order.
std::vector<std::uint32_t> parcoursSelon(TNetBase* base, std::size_t decalage, std::uint32_t valeur) {
  std::vector<std::uint32_t> saisies;
  TNetGenre* table = TableSaisiePrecision(base);
  if (table == nullptr || table->Curseur() == nullptr) return saisies;
  // A local cursor reads the whole table from its start, so the cost follows the size of the table
  // and not the number of matches.
  TypeCurseurQo curseur;
  TypeQo::OuvrirCurseurAuDebut(curseur, table->Curseur(), 1);
  const void* a = nullptr;
  while (TypeQo::CurseurArticle(curseur, a)) {
    std::uint32_t v = 0;
    // Four bytes are copied from the raw record, so the offset passed in must be that of a 32-bit
    // field. Copying avoids any demand on the alignment of the record.
    std::memcpy(&v, static_cast<const std::uint8_t*>(a) + decalage, 4);
    if (v == valeur) saisies.push_back(curseur.Numero);
  }
  return saisies;
}

// Replaces what the caller's list held, even when nothing was found, and returns the new count.
std::uint32_t parcoursRemplir(std::vector<std::uint32_t>& saisies, std::vector<std::uint32_t> trouvees) {
  saisies = std::move(trouvees);
  return static_cast<std::uint32_t>(saisies.size());
}

}  // namespace

std::vector<std::uint32_t> SaisiesPrecisionDeRelation(TNetBase* base, std::uint32_t relation) {
  std::vector<std::uint32_t> saisies;
  TNetGenre* table = TableSaisiePrecision(base);
  if (table == nullptr || table->Curseur() == nullptr) return saisies;
  TypeSaisiePrecision cle;
  // The cursor opens on index 3 with the relation as the only field set in the key; the others
  // keep their defaults. The walk therefore starts around the first entry of that relation instead
  // of at the head of the table.
  cle.NumeroRelationCoursRessource = relation;
  TypeCurseurQo curseur;
  TypeQo::OuvrirCurseur(curseur, table->Curseur(), 3, &cle);
  const void* article = nullptr;
  while (TypeQo::CurseurArticle(curseur, article)) {
    const auto* a = static_cast<const TypeSaisiePrecision*>(article);
    // Entries of one relation follow each other in this order, so the first foreign one ends the
    // search. With relations 4, 7, 7, 9 and a search for 7, two numbers are kept and the 9 stops
    // the loop.
    if (a->NumeroRelationCoursRessource != relation) break;
    saisies.push_back(curseur.Numero);
  }
  return saisies;
}

bool PourChaqueSaisiePrecisionDeRelation(TNetBase* base, std::uint32_t relation, const TVisiteSaisiePrecision& visite) {
  // The list is complete before the first visit runs, so entries a visit adds to the relation are
  // not visited.
  return parcoursVisiter(TableSaisiePrecision(base), SaisiesPrecisionDeRelation(base, relation), visite);
}

void AjouterSaisiesPrecisionDuCours(TNetBase* base, std::uint32_t cours, std::vector<std::uint32_t>& liste,
                                    const TypeDomaineHebdomadaire& semaines) {
  // Numbers are appended relation by relation; the list is neither emptied nor sorted, so a caller
  // can gather several courses into one list.
  for (std::uint32_t r : TRelationCoursRessource::RelationsDuCoursSurDomaine(base, cours, semaines))
    for (std::uint32_t s : SaisiesPrecisionDeRelation(base, r)) liste.push_back(s);
}

bool PourChaqueSaisiePrecisionDuCours(TNetBase* base, std::uint32_t cours, const TVisiteSaisiePrecision& visite,
                                      const TypeDomaineHebdomadaire& semaines) {
  std::vector<std::uint32_t> saisies;
  AjouterSaisiesPrecisionDuCours(base, cours, saisies, semaines);
  return parcoursVisiter(TableSaisiePrecision(base), saisies, visite);
}

bool PourChaqueSaisiePrecisionDePartition(TNetBase* base, std::uint32_t partition, const TVisiteSaisiePrecision& visite) {
  // The field is designated by its offset in the record, which lets one scan serve the partition,
  // subject, alternation and weighting searches.
  return parcoursVisiter(TableSaisiePrecision(base),
                         parcoursSelon(base, offsetof(TypeSaisiePrecision, Partition), partition), visite);
}
bool PourChaqueSaisiePrecisionDeMatiere(TNetBase* base, std::uint32_t matiere, const TVisiteSaisiePrecision& visite) {
  return parcoursVisiter(TableSaisiePrecision(base), parcoursSelon(base, offsetof(TypeSaisiePrecision, Matiere), matiere),
                         visite);
}
bool PourChaqueSaisiePrecisionDAlternance(TNetBase* base, std::uint32_t alternance,
                                          const TVisiteSaisiePrecision& visite) {
  return parcoursVisiter(TableSaisiePrecision(base),
                         parcoursSelon(base, offsetof(TypeSaisiePrecision, Alternance), alternance), visite);
}
bool PourChaqueSaisiePrecisionDePonderation(TNetBase* base, std::uint32_t ponderation,
                                            const TVisiteSaisiePrecision& visite) {
  return parcoursVisiter(TableSaisiePrecision(base),
                         parcoursSelon(base, offsetof(TypeSaisiePrecision, Ponderation), ponderation), visite);
}

std::uint32_t SaisiesPrecisionDePartition(TNetBase* base, std::vector<std::uint32_t>& saisies, std::uint32_t partition) {
  // Same scan as the visiting version, but the numbers are handed back without moving to any
  // entry.
  return parcoursRemplir(saisies, parcoursSelon(base, offsetof(TypeSaisiePrecision, Partition), partition));
}
std::uint32_t SaisiesPrecisionDeMatiere(TNetBase* base, std::vector<std::uint32_t>& saisies, std::uint32_t matiere) {
  return parcoursRemplir(saisies, parcoursSelon(base, offsetof(TypeSaisiePrecision, Matiere), matiere));
}
std::uint32_t SaisiesPrecisionDAlternance(TNetBase* base, std::vector<std::uint32_t>& saisies,
                                          std::uint32_t alternance) {
  return parcoursRemplir(saisies, parcoursSelon(base, offsetof(TypeSaisiePrecision, Alternance), alternance));
}
std::uint32_t SaisiesPrecisionDePonderation(TNetBase* base, std::vector<std::uint32_t>& saisies,
                                            std::uint32_t ponderation) {
  return parcoursRemplir(saisies, parcoursSelon(base, offsetof(TypeSaisiePrecision, Ponderation), ponderation));
}

TErreur* SupprimerSaisiePrecisionCourante(TNetBase* base) {
  TNetGenre* table = TableSaisiePrecision(base);
  // Null means there was nothing to delete. Once a current entry exists, an object comes back for
  // a success as well as for a failure, so a non-null answer is not in itself an error.
  if (table == nullptr || table->Curseur() == nullptr) return nullptr;
  const std::uint32_t numero = TypeQo::ArticleCourant(table->Curseur());
  if (numero == 0 || !table->Existe(numero)) return nullptr;
  // The description has to be taken before the deletion, while the record can still be read.
  const std::string dump = DecrireArticle(table, numero, 1u);
  TResultatParCode* resultat = nullptr;
  const bool reussi = SupprimerSaisiePrecision(table, false, &resultat);
  // The detailed result is released here; the report keeps just the outcome and the description.
  Liberer(resultat);
  // Success is announced when the deletion reports it and the record is really gone: a true answer
  // with the entry still present gives the failure text.
  return Creer<TErreur>(GenreSaisiePrecision.TexteDeSuppression(reussi && !table->Existe(numero)) + dump);
}

}  // namespace brevanor
