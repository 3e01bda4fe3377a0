/*
 * Describes the course-label relation as a record kind (fields, indexes, checks, orders, merge
 * routine), then builds its lookups, walks and procedures on that description. Reads go through
 * rceTable, which yields null when the table has no cursor, so lookups then answer 0, false or an
 * empty list. Writes never touch a record directly: a procedure creates an order by class name,
 * fills its arguments and hands it to rceExecuter. The walks first collect relation numbers, then
 * read each relation again before calling the routine, so the routine may delete relations as it
 * goes.
 */
#include "model/reference/RelationCoursEtiquette.h"

#include <array>
#include <cstring>

#include "core/objects/DomaineHebdomadaire.h"
#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/EtiquetteCours.h"
#include "model/timetable/weeks/ServicesSubstituts.h"
#include "netbase/NetBase.h"
#include "netbase/NetDonnee.h"

namespace brevanor {

namespace {

using TRCE = TypeRelationCoursEtiquette;

// Each entry pairs the field's place in memory with its offset in the network record. Position
// leads the struct but is not a field, so the two differ by 4: NumeroCours is at 8 in memory and
// at 4 on the network. The order of the entries matters, since the rceCh constants are indices
// into this array.
constexpr std::array rceChamps{
    ChampEntier("Ident", offsetof(TRCE, Ident), 0),
    ChampReference("NumeroCours", offsetof(TRCE, NumeroCours), 4, "COURS", "Cours référencé inexistant", 30, true),
    ChampReference("NumeroEtiquette", offsetof(TRCE, NumeroEtiquette), 8, "ETIQUETTECOURS",
                   "Etiquette Cours Inexistante", 104, true),
    ChampEntier("Semaine", offsetof(TRCE, Semaine), 12),
};
enum : std::uint8_t { rceChCours = 1, rceChEtiquette = 2, rceChSemaine = 3 };
// Keys list field indices from most to least significant. Key 3 groups the relations of a course,
// key 4 those of a label, and key 5 leaves the label out so that a course and a week are enough to
// find a relation.
constexpr std::array<std::uint8_t, 3> rceCle3{rceChCours, rceChEtiquette, rceChSemaine};
constexpr std::array<std::uint8_t, 3> rceCle4{rceChEtiquette, rceChCours, rceChSemaine};
constexpr std::array<std::uint8_t, 2> rceCle5{rceChCours, rceChSemaine};
// The numbers 3, 4 and 5 are the ones given to ChercherCle and rceParcourir; renumbering an index
// means changing those calls too.
constexpr std::array rceIndex{TIndexGenre{3, rceCle3, true}, TIndexGenre{4, rceCle4, false},
                                   TIndexGenre{5, rceCle5, false}};
constexpr std::array rceDump{TElementDump{"Cours = %d;", rceChCours}, TElementDump{"Etiquette = %d;", rceChEtiquette},
                                  TElementDump{"Semaine n° %d;", rceChSemaine}};

// Gives the table only when its cursor exists, because rceParcourir passes Curseur() on without
// testing it.
TNetGenre* rceTable(TNetBase* base) {
  TNetGenre* t = TableDuGenre(base, GenreRelationCoursEtiquette.Nom);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// The week of the relation is one its course was replaced or cancelled on. Without the
// substitution links of the base nothing can be decided: the record passes.
bool rceSemaineCorrecte(TNetGenre* table, const void* article) {
  const auto* r = static_cast<const TRCE*>(article);
  TNetBase* base = table->GetBase();
  if (base == nullptr || base->Contexte() == nullptr) return true;
  ILiensSubstitut* liens = ServicesSubstituts(*base->Contexte(), base->GetNumero()).Liens;
  if (liens == nullptr) return true;
  return SemaineEtiquetteAdmise(*liens, r->NumeroCours, TCours::GetStatut(base, r->NumeroCours), r->Semaine);
}

constexpr const char* rceSupprimer = "TOrdreSupprimerRelationCoursEtiquette";
// Each check names the unit deletion order as its remedy. The week has no referenced record to
// look for, so its entry carries a function and a message of its own instead of a reference name.
constexpr std::array rceVerif{
    TVerificateurGenre{rceChCours, "NumeroCours", rceSupprimer, true},
    TVerificateurGenre{rceChEtiquette, "NumeroEtiquetteCours", rceSupprimer, true},
    TVerificateurGenre{rceChSemaine, nullptr, rceSupprimer, true, &rceSemaineCorrecte,
                       "La semaine n'est pas dans le domaine du cours annulé pour la RelationCoursEtiquette "},
};

// Putting a label on a course for a week: the course's relation on that week deleted, then
// the new one created, both in this order's mode; one order, so a failed creation leaves the
// former relation.
TResultat* rceAffecter(TOrdreDBReseauModal* o) {
  // The cast is unchecked: it relies on this routine being attached to a creation order, as it is
  // in rceOrdres.
  auto* creation = static_cast<TOrdreGenreCreation*>(o);
  // Filled inside the lambda but published only once the whole treatment has succeeded; after a
  // failure the order reports 0 as the created number.
  std::uint32_t cree = 0;
  TResultat* r = o->TraiterForme(ModuleRelationCoursEtiquette, 5, NumeroAucun, [&] {
    o->ControlerConversion();
    auto* t = dynamic_cast<TNetGenre*>(o->Table());
    if (t == nullptr || t->Curseur() == nullptr) LeverErreurParCode(5, NumeroAucun);
    TRCE modele;
    // Arguments 0, 1 and 2 are course, label and week, in the order rceOrdreCreation sets them.
    modele.NumeroCours = o->GetCardinal(0);
    modele.NumeroEtiquette = o->GetCardinal(1);
    modele.Semaine = o->GetCardinal(2);
    // The search ignores the label. With course 12 carrying label 3 on week 7, assigning label 5
    // deletes (12, 3, 7) and creates (12, 5, 7). Assigning label 3 again also deletes and
    // recreates, so the deletion has to come first: the old record would otherwise still hold the
    // same unique key.
    const std::uint32_t ancienne = ChercherRelationCoursSemaine(o->Base(), modele.NumeroCours, modele.Semaine);
    if (ancienne != 0) {
      auto* suppression =
          dynamic_cast<TOrdreDBReseauUnitaire*>(CreerOrdreGenre(GenreRelationCoursEtiquette, rceSupprimer, t, o->GetMode()));
      if (suppression == nullptr) LeverErreurParCode(9, ancienne);
      // Argument 0 of the deletion order is the one SupprimerRelationCoursEtiquette fills with
      // forcer; here the deletion is not forced.
      suppression->SetBooleen(0, false);
      suppression->ExecuterEnLocalSur(ancienne);
    }
    auto* nouvelle = dynamic_cast<TOrdreGenreCreation*>(
        CreerOrdreGenre(GenreRelationCoursEtiquette, "TOrdreCreerRelationCoursEtiquetteSurModele", t, o->GetMode()));
    if (nouvelle == nullptr) LeverErreurParCode(5, NumeroAucun);
    // The model travels as raw bytes, so the record has to stay a plain struct without pointers or
    // owning members. Position and Ident keep their default 0.
    const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
    nouvelle->Modele.assign(p, p + sizeof modele);
    cree = nouvelle->ExecuterEnLocal(0);
  });
  creation->SetNumeroCree(r == nullptr ? cree : 0);
  return r;
}

// A merged relation names the course the merge copied and the receiving base's label of the
// same text; without either it is dropped; one already there is kept. No error is reported.
TResultat* rceFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  // Works on a copy, since the course and label numbers are rewritten below and the source record
  // must keep its own.
  TRCE r = *static_cast<const TRCE*>(source);
  TNetBase* destination = table->GetBase();
  TypeEtiquetteCours etiquette;
  // The label is read from the source base while r.NumeroEtiquette is still a number of that base;
  // it means nothing in the destination.
  if (!TraduireCoursFusion(parametres, r.NumeroCours) ||
      !LireEtiquetteCours(parametres->BaseSource, r.NumeroEtiquette, etiquette))
    return nullptr;
  TNetGenre* etiquettes = TableEtiquetteCours(destination);
  // From here on the label number belongs to the destination base. It is 0 when the label is not
  // found there or its table has no cursor, and the next test drops the relation before looking
  // for a duplicate.
  r.NumeroEtiquette = etiquettes != nullptr && etiquettes->Curseur() != nullptr ? etiquettes->ChercherCle(3, &etiquette) : 0;
  if (r.NumeroEtiquette == 0 || ExisteRelationCoursEtiquette(destination, r.NumeroCours, r.NumeroEtiquette, r.Semaine) != 0)
    return nullptr;
  // Both values come from the source table and are cleared before the record serves as a model for
  // a new one.
  r.Position = 0;
  r.Ident = 0;
  TResultatParCode* resultat = nullptr;
  (void)CreerRelationCoursEtiquetteSurModele(destination, r, &resultat, 0);
  // The result of a failed creation is released here because it is not handed on; the relation is
  // then simply absent from the destination.
  Liberer(resultat);
  return nullptr;
}

using F = FormeOrdre;
constexpr std::span<const TChampGenre> rceC{rceChamps};
// Position in this list is the argument number of the order: course 0, label 1, week 2. It has to
// agree with the SetCardinal calls and with the GetCardinal calls of rceAffecter.
constexpr std::array<std::uint8_t, 3> rceCreation{rceChCours, rceChEtiquette, rceChSemaine};
// Orders are created by these names, so a renamed entry must be renamed in the procedures as well.
// The array deletion names the unit deletion it relies on. The assignment has the form and
// arguments of a plain creation, but its last member substitutes rceAffecter for the usual
// treatment.
constinit const TClasseOrdreGenre rceOrdres[] = {
    {"TOrdreCreerRelationsCoursEtiquetteParDefaut", &GenreRelationCoursEtiquette, rceC, F::ParDefaut},
    {"TOrdreCreerRelationCoursEtiquetteSurModele", &GenreRelationCoursEtiquette, rceC, F::CreerSurModele},
    {"TOrdreCreerRelationCoursEtiquette", &GenreRelationCoursEtiquette, rceC, F::Creer, -1, nullptr, nullptr,
     rceCreation},
    {"TOrdreSupprimerRelationCoursEtiquette", &GenreRelationCoursEtiquette, rceC, F::Supprimer},
    {"TOrdreSupprimerTableauDeRelationsCoursEtiquette", &GenreRelationCoursEtiquette, rceC, F::SupprimerTableau,
     -1, nullptr, "TOrdreSupprimerRelationCoursEtiquette"},
    {"TOrdreAffecterEtiquetteCours", &GenreRelationCoursEtiquette, rceC, F::Creer, -1, nullptr, nullptr,
     rceCreation, &rceAffecter},
};

// Opens a cursor on the index at the key and visits records until the visitor answers false or the
// cursor ends. The cursor does not stop where the key stops matching, so each visitor has to
// compare the fields itself. A null table visits nothing.
template <class V>
void rceParcourir(TNetGenre* t, std::int32_t index, const TRCE& cle, V&& visite) {
  if (t == nullptr) return;
  TypeCurseurQo curseur;
  TypeQo::OuvrirCurseur(curseur, t->Curseur(), index, &cle);
  const void* article = nullptr;
  while (TypeQo::CurseurArticle(curseur, article))
    if (!visite(*static_cast<const TRCE*>(article), curseur.Numero)) break;
}

// A null order means that the table, or an order of the expected class, was not available. The
// answer is then false with a null result, so a caller cannot count on a result being there after
// each failure.
bool rceExecuter(TOrdreDBReseauModal* ordre, TResultatParCode** resultat) {
  if (ordre == nullptr) {
    if (resultat != nullptr) *resultat = nullptr;
    return false;
  }
  return ExecuterOrdreGenre(ordre, resultat);
}

// Serves both creation and assignment, whose orders take the same three arguments. Null, when
// there is no usable table or no order, is left for rceExecuter to handle.
TOrdreDBReseauModal* rceOrdreCreation(TNetBase* base, const char* classe, std::uint32_t cours, std::uint32_t etiquette,
                                      std::uint32_t semaine, std::uint8_t mode) {
  TNetGenre* t = rceTable(base);
  TOrdreDBReseauModal* ordre = t != nullptr ? CreerOrdreGenre(GenreRelationCoursEtiquette, classe, t, mode) : nullptr;
  if (ordre != nullptr) {
    ordre->SetCardinal(0, cours);
    ordre->SetCardinal(1, etiquette);
    ordre->SetCardinal(2, semaine);
  }
  return ordre;
}

}  // namespace

// With constinit the description is complete before any dynamic initialisation runs, so code
// started early can already refer to it. The memory size is 20 and the network size 16, the
// difference being Position.
constinit const TGenreTable GenreRelationCoursEtiquette{
    .Nom = "RELATIONCOURSETIQUETTE",
    .ClasseTable = "TNetRelationCoursEtiquette",
    .Module = ModuleRelationCoursEtiquette,
    .TailleMemoire = sizeof(TRCE),
    .TailleReseau = 16,
    .Champs = rceChamps,
    .Index = rceIndex,
    .Verificateurs = rceVerif,
    .Feminin = true,
    .Dump = rceDump,
    .Ordres = rceOrdres,
    .Fusionner = &rceFusionner,
    .TexteSuppressionImpossible = "Suppression impossible pour la RelationCoursEtiquette",
};

// Unlike rceTable, this does not test the cursor; a caller that needs one has to check Curseur()
// itself.
TNetGenre* TableRelationCoursEtiquette(TNetBase* base) { return TableDuGenre(base, GenreRelationCoursEtiquette.Nom); }

std::uint32_t ExisteRelationCoursEtiquette(TNetBase* base, std::uint32_t cours, std::uint32_t etiquette,
                                           std::uint32_t semaine) {
  TNetGenre* t = rceTable(base);
  if (t == nullptr) return 0;
  TRCE cle;
  cle.NumeroCours = cours;
  cle.NumeroEtiquette = etiquette;
  cle.Semaine = semaine;
  // The full unique key is given, so at most one relation can answer.
  return t->ChercherCle(3, &cle);
}

std::uint32_t ChercherRelationCoursSemaine(TNetBase* base, std::uint32_t cours, std::uint32_t semaine) {
  TRCE cle;
  cle.NumeroCours = cours;
  cle.Semaine = semaine;
  std::uint32_t trouve = 0;
  rceParcourir(rceTable(base), 5, cle, [&](const TRCE& r, std::uint32_t numero) {
    // Only the first record reached is examined. If (12, 7) is absent and the cursor lands on (12,
    // 9), the comparison fails and the answer stays 0.
    if (r.NumeroCours == cours && r.Semaine == semaine) trouve = numero;
    return false;
  });
  return trouve;
}

bool LireRelationCoursEtiquette(TNetBase* base, std::uint32_t relation, TypeRelationCoursEtiquette& sortie) {
  TNetGenre* t = rceTable(base);
  if (t == nullptr || relation == 0 || !t->Existe(relation)) return false;
  // Reading moves the table's current record, so the position is pushed first and popped even when
  // the move fails. On failure sortie is left as it was.
  t->EmpilerPosition();
  const bool ok = t->AllerA(relation);
  if (ok) std::memcpy(&sortie, t->Article(), sizeof sortie);
  t->DepilerPosition();
  return ok;
}

std::vector<std::uint32_t> RelationsDuCours(TNetBase* base, std::uint32_t cours) {
  std::vector<std::uint32_t> relations;
  // Label and week stay 0, the lowest unsigned values, so for course 12 the key (12, 0, 0) comes
  // before its relations in the index. The walk ends at the first record of another course.
  TRCE cle;
  cle.NumeroCours = cours;
  rceParcourir(rceTable(base), 3, cle, [&](const TRCE& r, std::uint32_t numero) {
    if (r.NumeroCours != cours) return false;
    relations.push_back(numero);
    return true;
  });
  return relations;
}

std::vector<std::uint32_t> RelationsDeEtiquette(TNetBase* base, std::uint32_t etiquette) {
  std::vector<std::uint32_t> relations;
  TRCE cle;
  cle.NumeroEtiquette = etiquette;
  // Index 4 starts with the label, which makes the relations of one label adjacent; in index 3
  // they would be scattered among the courses.
  rceParcourir(rceTable(base), 4, cle, [&](const TRCE& r, std::uint32_t numero) {
    if (r.NumeroEtiquette != etiquette) return false;
    relations.push_back(numero);
    return true;
  });
  return relations;
}

namespace {
// Walks a snapshot of relations, the table given positioned on the record each relation
// names (its position pushed and popped around the walk).
std::int32_t rceParcourirAvecCourant(TNetBase* base, const std::vector<std::uint32_t>& relations, TNetGenre* table,
                                     bool parEtiquette,
                                     const std::function<std::int32_t(std::uint32_t relation)>& routine) {
  // Without a usable table the relations are still visited, only without a current record being
  // set.
  const bool positionner = table != nullptr && table->Curseur() != nullptr;
  if (positionner) table->EmpilerPosition();
  std::int32_t resultat = 0;
  for (std::uint32_t n : relations) {
    TypeRelationCoursEtiquette r;
    if (!LireRelationCoursEtiquette(base, n, r)) continue;  // deleted by an earlier call
    if (positionner) (void)table->AllerA(parEtiquette ? r.NumeroEtiquette : r.NumeroCours);
    // Zero means continue. The value that stops the walk is returned, after the position has been
    // restored below.
    if ((resultat = routine(n)) != 0) break;
  }
  if (positionner) table->DepilerPosition();
  return resultat;
}
}  // namespace

std::int32_t ParcourirRelationsDuCours(TNetBase* base, std::uint32_t cours,
                                       const std::function<std::int32_t(std::uint32_t relation)>& routine) {
  return rceParcourirAvecCourant(base, RelationsDuCours(base, cours), TableEtiquetteCours(base), true, routine);
}

std::int32_t ParcourirRelationsDeEtiquette(TNetBase* base, std::uint32_t etiquette,
                                           const std::function<std::int32_t(std::uint32_t relation)>& routine) {
  return rceParcourirAvecCourant(base, RelationsDeEtiquette(base, etiquette), TCours::Table(base), false, routine);
}

std::int32_t ParcourirRelationsDeEtiquetteCourante(TNetBase* base,
                                                   const std::function<std::int32_t(std::uint32_t relation)>& routine) {
  const std::uint32_t etiquette = EtiquetteCoursCourante(base);
  return etiquette != 0 ? ParcourirRelationsDeEtiquette(base, etiquette, routine) : 0;
}

bool SemaineEtiquetteAdmise(ILiensSubstitut& liens, std::uint32_t cours, std::uint8_t statut, std::uint32_t semaine) {
  // Compared while the week is still unsigned, before it is cast: 4294967295 is refused here
  // instead of becoming -1 in a domain lookup.
  constexpr std::uint32_t DerniereSemaineIndexable = 55;
  switch (statut) {
    case SC_Remplacement:
    case SC_Annule:
    case SC_Permanence:
      return semaine <= DerniereSemaineIndexable &&
             liens.DomaineDuLien(cours).Contient(static_cast<std::int32_t>(semaine));
    case SC_EnseignementNormal: {
      if (semaine > DerniereSemaineIndexable) return false;
      const auto s = static_cast<std::int32_t>(semaine);
      if (liens.DomaineModifieCours(cours).Contient(s)) return true;
      // The links are asked for this single week only. The visitor answers false to stop, hence
      // !trouve: the first substitute whose domain contains the week ends the search.
      TypeDomaineHebdomadaire semaineSeule;
      semaineSeule.Inclure(s);
      bool trouve = false;
      liens.PourChaqueSubstitut(cours, semaineSeule, [&](std::uint32_t, const TypeDomaineHebdomadaire& domaine) {
        trouve = domaine.Contient(s);
        return !trouve;
      });
      return trouve;
    }
    // For the remaining statuses the week is not looked at.
    default: return true;
  }
}

bool CreerRelationCoursEtiquetteSurModele(TNetBase* base, const TypeRelationCoursEtiquette& modele,
                                          TResultatParCode** resultat, std::uint8_t mode) {
  TNetGenre* t = rceTable(base);
  auto* ordre = t != nullptr ? dynamic_cast<TOrdreGenreCreation*>(CreerOrdreGenre(
                                   GenreRelationCoursEtiquette, "TOrdreCreerRelationCoursEtiquetteSurModele", t, mode))
                             : nullptr;
  if (ordre != nullptr) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
    // The bytes are copied into the order, so the caller's model need not outlive this call.
    ordre->Modele.assign(p, p + sizeof modele);
  }
  return rceExecuter(ordre, resultat);
}

bool CreerRelationCoursEtiquette(TNetBase* base, std::uint32_t cours, std::uint32_t etiquette, std::uint32_t semaine,
                                 TResultatParCode** resultat, std::uint8_t mode) {
  // Nothing is deleted beforehand, unlike AffecterEtiquetteCours: the course may already carry
  // another label that week, but not the same one.
  return rceExecuter(rceOrdreCreation(base, "TOrdreCreerRelationCoursEtiquette", cours, etiquette, semaine, mode),
                     resultat);
}

bool SupprimerRelationCoursEtiquette(TNetBase* base, std::uint32_t relation, bool forcer, TResultatParCode** resultat,
                                     std::uint8_t mode) {
  // Cleared first so that the return without a table does not leave an old pointer with the
  // caller.
  if (resultat != nullptr) *resultat = nullptr;
  TNetGenre* t = rceTable(base);
  if (t == nullptr) return false;
  // Tested before any order is built, so that an unknown number gets its own code 3 with the
  // number asked for.
  if (relation == 0 || !t->Existe(relation)) {
    if (resultat != nullptr) *resultat = Creer<TResultatParCode>(ModuleRelationCoursEtiquette, 3, relation);
    return false;
  }
  auto* ordre = dynamic_cast<TOrdreDBReseauUnitaire*>(CreerOrdreGenre(GenreRelationCoursEtiquette, rceSupprimer, t, mode));
  if (ordre != nullptr) {
    ordre->SetNumeroCible(relation);
    ordre->SetBooleen(0, forcer);
  }
  return rceExecuter(ordre, resultat);
}

bool AffecterEtiquetteCours(TNetBase* base, std::uint32_t cours, std::uint32_t etiquette, std::uint32_t semaine,
                            TResultatParCode** resultat, std::uint8_t mode) {
  // Only the class name differs from a plain creation; its entry in rceOrdres leads to
  // rceAffecter, which does the replacement.
  return rceExecuter(rceOrdreCreation(base, "TOrdreAffecterEtiquetteCours", cours, etiquette, semaine, mode), resultat);
}

void InitialiserRelationCoursEtiquette() { (void)EnregistrerGenre(GenreRelationCoursEtiquette); }

}  // namespace brevanor
