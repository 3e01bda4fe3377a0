/*
 * Feeds the engine's subject rules and course weights from the open base. Constraints come from
 * the subject source and are kept per class under that source's stamp, while relations are reread
 * from their table at each call and writes go straight to it. The weights logic sits on both and
 * drops its cached course weights when a table it follows has changed. The last constructor ties
 * the three together for one base and one evaluation context. Lists handed out as spans belong to
 * these objects, so a caller must not keep them beyond the object or its next refill.
 */
#include "engine/constraints/subjects/MatieresMoteurBase.h"

#include <algorithm>
#include <type_traits>

#include "core/services/Qo.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/subjects/SourceMatieresClasses.h"
#include "model/courses/Cours.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Matieres.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {
// The relation read as the upkeep reads it.
TRelationClasseMatiereMoteur matBaseRelation(std::uint32_t numero, const TypeRelationClasseMatiere& r) {
  return {numero, r.NumeroClasse, r.NumeroMatiere};
}
}  // namespace

// ---- The subject source.

bool TSourceMatieresMoteurBase::PoidsRelation(std::uint32_t classe, std::uint32_t matiere, std::uint32_t& poids) {
  ISourceMatieresClasses* source = SourceMatieresClasses(Contexte, NumeroBase);
  // The source weighs a pair without relation 1: the pair exists when the class's relations
  // name the subject.
  if (source == nullptr) return false;
  // The binary search needs this list in ascending order; on an unsorted one it could miss a
  // subject the class does have. When the pair is not found, poids is left untouched.
  const std::vector<std::uint32_t> matieres = source->MatieresDeClasse(classe);
  if (!std::ranges::binary_search(matieres, matiere)) return false;
  poids = source->PoidsRelation(classe, matiere);
  return true;
}

// Finds the slot kept for a class, creating an empty one at first use. Numbers below
// ClassesParNumero index a vector directly, the others go to Autres, so a very large number cannot
// make the vector huge.
TSourceMatieresMoteurBase::TLues& TSourceMatieresMoteurBase::LuesDe(std::uint32_t classe) {
  // Growing the vector then moves the slots instead of copying them, so the constraint records
  // keep their addresses and spans already given for other classes still point to them.
  static_assert(std::is_nothrow_move_constructible_v<TLues>);
  if (classe >= ClassesParNumero) return Autres[classe];
  // With 3 slots and class 7, the vector grows to 8 so that index 7 exists.
  if (classe >= ParNumero.size()) ParNumero.resize(std::size_t{classe} + 1);
  return ParNumero[classe];
}

std::span<const TContrainteMatiereMoteur> TSourceMatieresMoteurBase::ContraintesDeClasse(std::uint32_t classe) {
  ISourceMatieresClasses* source = SourceMatieresClasses(Contexte, NumeroBase);
  if (source == nullptr || classe == 0) return {};
  const std::uint64_t estampille = source->EstampilleContraintes();
  TLues& lues = LuesDe(classe);
  // A stamp of 0 never counts as a match, so such a source is read again at each call. The source
  // pointer is compared too, because two sources could carry equal stamps.
  if (estampille != 0 && lues.Source == source && lues.Estampille == estampille) return lues.Contraintes;
  Tampon.clear();
  (void)source->PourChaqueContrainteDeClasse(classe, [&](const TContrainteMatiereLue& c) {
    Tampon.push_back({c.Numero, c.Classe, c.Matiere1, c.Matiere2, c.Genre, c.MaxHeures});
    return false;
  });
  // The records kept while they are the same, so that a span handed out earlier stays valid.
  if (lues.Contraintes != Tampon) lues.Contraintes.swap(Tampon);
  lues.Source = source;
  lues.Estampille = estampille;
  return lues.Contraintes;
}

// Gives a number that changes whenever the source or its stamp differs from the last one seen
// here, so a caller can keep results while it stays equal. False, with generation at 0, means the
// source has no usable stamp and nothing can be kept on this basis.
bool TSourceMatieresMoteurBase::GenerationContraintes(std::uint64_t& generation) {
  ISourceMatieresClasses* source = SourceMatieresClasses(Contexte, NumeroBase);
  // Without a source every class reads none.
  const std::uint64_t estampille = source != nullptr ? source->EstampilleContraintes() : 0;
  generation = 0;
  if (source != nullptr && estampille == 0) return false;
  if (source != SourceVue || estampille != EstampilleVue) {
    SourceVue = source;
    EstampilleVue = estampille;
    // Counted up rather than copied from the stamp: stamps 10, 11, then 10 again give three
    // different generations.
    ++Generation;
  }
  generation = Generation;
  return true;
}

// ---- The relation table.

std::span<const TRelationClasseMatiereMoteur> TRelationsClasseMatiereBase::Relations() {
  Toutes.clear();
  TNetGenre* t = TRelationClasseMatiere::Table(Base);
  if (t == nullptr || t->Curseur() == nullptr) return {};
  TypeRelationClasseMatiere r;
  const std::uint32_t nombre = t->NombreArticles();
  // Positions run from 1 to the record count, both included; a position that yields number 0 is
  // skipped.
  for (std::uint32_t p = 1; p <= nombre; ++p)
    if (const std::uint32_t n = TypeQo::LireALaPosition(t->Curseur(), 3, p, &r); n != 0)
      Toutes.push_back(matBaseRelation(n, r));
  return Toutes;
}

// Fills its own list, so a span obtained from Relations stays usable after this call.
std::span<const TRelationClasseMatiereMoteur> TRelationsClasseMatiereBase::RelationsDeClasse(std::uint32_t classe) {
  DeClasse.clear();
  for (std::uint32_t n : TRelationClasseMatiere::RelationsDeClasse(Base, classe)) {
    TypeRelationClasseMatiere r;
    if (TRelationClasseMatiere::Lire(Base, n, r)) DeClasse.push_back(matBaseRelation(n, r));
  }
  return DeClasse;
}

bool TRelationsClasseMatiereBase::SupprimerRelations(std::span<const std::uint32_t> relations) {
  return TRelationClasseMatiere::SupprimerTableau(Base, {relations.begin(), relations.end()});
}

bool TRelationsClasseMatiereBase::ConstruireRelations(std::uint32_t classe, std::span<const std::uint32_t> matieres) {
  return TRelationClasseMatiere::Construire(Base, classe, {matieres.begin(), matieres.end()});
}

bool TRelationsClasseMatiereBase::CreerRelationsSelonCours() { return TRelationClasseMatiere::CreerSelonCours(Base); }

bool TRelationsClasseMatiereBase::ModifierPoids(std::uint32_t relation, std::uint32_t poids) {
  TNetGenre* t = TRelationClasseMatiere::Table(Base);
  // The weight call takes no relation number and works on the current record, so AllerA must
  // succeed first; otherwise nothing is written.
  return t != nullptr && t->AllerA(relation) && TRelationClasseMatiere::ModifierPoids(Base, poids);
}

std::uint32_t TRelationsClasseMatiereBase::NumeroRelation(std::uint32_t classe, std::uint32_t matiere) {
  return TRelationClasseMatiere::Numero(Base, classe, matiere);
}

// ---- The weights logic.

TPoidsMatieresBase::TPoidsMatieresBase(TNetBase* base, ISourceCours& source, const TParametresGrilleMoteur& parametres,
                                       ISourceMatieresMoteur& matieres, ISourceRegles* regles,
                                       std::uint32_t matiereVide)
    : TPoidsMatieres(source, parametres, matieres, regles, matiereVide) {
  // A write to any of these three tables can alter a course's weight, hence all are followed.
  Estampilles.Suivre(base, {GenreCours.Nom, GenreRelationCoursRessource.Nom, GenreRelationClasseMatiere.Nom});
}

std::uint32_t TPoidsMatieresBase::PoidsDuCours(std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours,
                                               bool memoriser) {
  // Must come before the inherited call, which could otherwise answer with a weight computed from
  // older records.
  if (!Estampilles.AJour()) ReinitialiserCachePoidsCours();
  return TPoidsMatieres::PoidsDuCours(genre, ressource, cours, memoriser);
}

// Collects the subjects over the weeks of MotAnnee into a new list that the caller owns.
std::vector<std::uint32_t> TPoidsMatieresBase::MatieresDuCoursPourRessource(std::uint32_t cours, std::uint8_t genre,
                                                                           std::uint32_t ressource,
                                                                           bool forcerMatiereCours) {
  std::vector<std::uint32_t> matieres;
  MatieresDuCoursSurSemaines(cours, genre, ressource, forcerMatiereCours, MotAnnee, matieres);
  return matieres;
}

TMatieresMoteurBase::TMatieresMoteurBase(TContexteApplication& contexte, std::int32_t numeroBase,
                                         TContexteEvaluation& evaluation)
    : Source(contexte, numeroBase),
      Relations(contexte.BaseExistante(numeroBase)),
      Poids(contexte.BaseExistante(numeroBase), evaluation.Source(), evaluation.Parametres(), Source,
            evaluation.Services().Regles, TMatiere::NumeroVide(contexte.BaseExistante(numeroBase))) {
  // Poids keeps working through the address of this object's own Relations member, as it does with
  // Source.
  Poids.DefinirRelations(&Relations);
}

}  // namespace brevanor
