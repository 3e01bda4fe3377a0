// The replacement subjects of teachers: the kind's declaration, its creation's checks (the
// teacher 50, the subject 27, both neither missing nor empty), its verifiers, accessors and
// procedures.
#include "model/absences/RelationsRemplacantMatiere.h"

#include <array>
#include <set>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Matieres.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TRRM = TypeRelationRemplacantMatiere;

// Positions in rrmChamps, used by the keys, the dump, the verifiers and the creation parameters.
// The two lists must keep the same order, or these would point at another field.
enum : std::uint8_t { rrmIdent, rrmRemplacant, rrmMatiere, rrmNumeroRemplacant, rrmNumeroMatiere };
// The three stored fields take places 0, 4 and 8 of the network form, which matches the size of 12
// in the kind's declaration. The last two have no network place and serve as the creation's
// parameters. Codes 50 and 27 are those rrmControle returns for the same fields.
constexpr std::array rrmChamps{
    ChampEntier("Ident", offsetof(TRRM, Ident), 0),
    ChampReference("Remplacant", offsetof(TRRM, Remplacant), 4, "PROFESSEUR", "Remplacant inexistant", 50, true),
    ChampReference("Matiere", offsetof(TRRM, Matiere), 8, "MATIERE", "Matière inexistante", 27, true),
    ChampReference("NumeroRemplacant", offsetof(TRRM, NumeroRemplacant), SansReseau, "PROFESSEUR",
                   "Remplacant inexistant", 11),
    ChampReference("NumeroMatiere", offsetof(TRRM, NumeroMatiere), SansReseau, "MATIERE", "Matière inexistante", 11),
};
// Key of index 3, the teacher then the subject. Creation and RelationRemplacantMatiere both search
// it with the full pair, so both fields must be filled before the search.
constexpr std::array<std::uint8_t, 2> rrmCle3{rrmRemplacant, rrmMatiere};
// The same pair with the subject first, for the listing by subject.
constexpr std::array<std::uint8_t, 2> rrmCle4{rrmMatiere, rrmRemplacant};
constexpr std::array rrmIndex{TIndexGenre{3, rrmCle3, true}, TIndexGenre{4, rrmCle4, false}};
constexpr std::array rrmDump{TElementDump{"Remplacant = %d;", rrmRemplacant},
                             TElementDump{"Matiere = %d;", rrmMatiere}};

// Existence alone is not enough: the kind's empty record exists too, so its number is refused
// separately. Any name other than "PROFESSEUR" is compared with the empty subject, so another kind
// needs its own branch. The string_view makes the comparison one of text, not of pointers.
bool rrmExisteNonVide(TNetBase* base, const char* genre, std::uint32_t numero) {
  if (numero == 0 || !ExisteDansGenre(base, genre, numero)) return false;
  const std::string_view g(genre);
  return numero != (g == "PROFESSEUR" ? TAccesProfesseurs::NumeroVide(base) : TMatiere::NumeroVide(base));
}
// Applies to a stored relation the same test that rrmControle applies to a new one, so the two
// agree on what a valid teacher is.
bool rrmRemplacantCorrect(TNetGenre* table, const void* article) {
  return rrmExisteNonVide(table->GetBase(), "PROFESSEUR", static_cast<const TRRM*>(article)->Remplacant);
}
bool rrmMatiereCorrecte(TNetGenre* table, const void* article) {
  return rrmExisteNonVide(table->GetBase(), "MATIERE", static_cast<const TRRM*>(article)->Matiere);
}
// The deletion class is given by name and must stay the same as its entry in rrmOrdres.
constexpr std::array rrmVerif{
    TVerificateurGenre{.Champ = rrmRemplacant,
                       .Correct = &rrmRemplacantCorrect,
                       .Entete = "NumeroRemplacant incorrect pour la RelationRemplacantMatiere ",
                       .ClasseSuppression = "TOrdreSupprimerRelationRemplacantMatiere",
                       .ArretSiIncurable = true},
    TVerificateurGenre{.Champ = rrmMatiere,
                       .Correct = &rrmMatiereCorrecte,
                       .Entete = "NumeroMatiere incorrecte pour la RelationRemplacantMatiere ",
                       .ClasseSuppression = "TOrdreSupprimerRelationRemplacantMatiere",
                       .ArretSiIncurable = true},
};

// The empty teacher is refused as a missing one (50), the empty subject too (27).
std::uint32_t rrmControle(TOrdreDBReseauModal* o, TNetGenre*, const void* article, std::uint32_t& element) {
  const auto* r = static_cast<const TRRM*>(article);
  // The teacher is tested first, so a pair with both numbers wrong reports 50. The refused number
  // goes into element for the error; on success element is left as the caller set it.
  if (!rrmExisteNonVide(o->Base(), "PROFESSEUR", r->Remplacant)) {
    element = r->Remplacant;
    return 50;
  }
  if (!rrmExisteNonVide(o->Base(), "MATIERE", r->Matiere)) {
    element = r->Matiere;
    return 27;
  }
  return 0;
}

// The pair the parameters give, created by the creation on model run in place.
TResultat* rrmCreer(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  // Reset before any check: the number is set again only at the very end, so a refused creation
  // leaves 0.
  c->SetNumeroCree(0);
  return o->TraiterForme(ModuleRelationRemplacantMatiere, 5, NumeroAucun, [&] {
    auto* t = dynamic_cast<TNetGenre*>(o->Table());
    if (t == nullptr || t->Curseur() == nullptr) LeverErreurParCode(5, NumeroAucun);
    o->ControlerConversion();
    TRRM r;
    // Parameter 0 is the teacher and 1 the subject, the order of rrmCreation and of the
    // SetCardinal calls in CreerRelationRemplacantMatiere. Swapping them in one place would swap
    // the two numbers.
    r.Remplacant = o->GetCardinal(0);
    r.Matiere = o->GetCardinal(1);
    std::uint32_t element = 0;
    // The check precedes the key search, so a missing or empty number is reported as such and the
    // search gets valid numbers.
    if (const std::uint32_t code = rrmControle(o, t, &r, element); code != 0) LeverErreurParCode(code, element);
    // A pair may exist once: a second creation of teacher 5 with subject 9 is refused with code 37
    // and the number of the relation already there.
    if (const std::uint32_t existant = t->ChercherCle(3, &r); existant != 0) LeverErreurParCode(37, existant);
    // The cast gives null both when no order is made and when it is of another class; either way
    // error 5 is raised.
    auto* surModele = dynamic_cast<TOrdreGenreCreation*>(CreerOrdreGenre(
        GenreRelationRemplacantMatiere, "TOrdreCreerRelationRemplacantMatiereSurModele", t, o->GetMode()));
    if (surModele == nullptr) LeverErreurParCode(5, NumeroAucun);
    // The model travels as the raw bytes of the structure, whose size is the kind's TailleMemoire.
    // The structure must therefore stay plain data, without a pointer or a string that a byte copy
    // would not carry.
    const auto* octets = reinterpret_cast<const std::uint8_t*>(&r);
    surModele->Modele.assign(octets, octets + sizeof r);
    // The number made by the inner order is handed to the outer one, where the caller of the
    // creation finds it.
    c->SetNumeroCree(surModele->ExecuterEnLocal(1));
  });
}

// Fields that describe the creation's parameters, by position: the teacher, then the subject.
constexpr std::array<std::uint8_t, 2> rrmCreation{rrmNumeroRemplacant, rrmNumeroMatiere};
using F = FormeOrdre;
constexpr std::span<const TChampGenre> rrmC{rrmChamps};
// The procedures below, the verifiers and rrmCreer pick an order by its class name as text.
// Renaming one here means renaming it there too, and the compiler will not point out a mismatch.
// The default creation does nothing and returns no result.
constinit const TClasseOrdreGenre rrmOrdres[] = {
    {"TOrdreCreerRelationsRemplacantMatiereParDefaut", &GenreRelationRemplacantMatiere, rrmC, F::ParDefaut, -1,
     nullptr, nullptr, {}, [](TOrdreDBReseauModal*) -> TResultat* { return nullptr; }},
    {"TOrdreCreerRelationRemplacantMatiereSurModele", &GenreRelationRemplacantMatiere, rrmC, F::CreerSurModele},
    {"TOrdreCreerRelationRemplacantMatiere", &GenreRelationRemplacantMatiere, rrmC, F::Creer, -1, nullptr, nullptr,
     rrmCreation, &rrmCreer},
    {"TOrdreSupprimerRelationRemplacantMatiere", &GenreRelationRemplacantMatiere, rrmC, F::Supprimer},
    {"TOrdreSupprimerTableauDeRelationsRemplacantMatiere", &GenreRelationRemplacantMatiere, rrmC,
     F::SupprimerTableau, -1, nullptr, "TOrdreSupprimerRelationRemplacantMatiere"},
};

// Goes through the numbers of the whole index and reads each article to compare one field, so the
// cost grows with the table and not with the matches. The index sets the order of the result; the
// field chosen by parRemplacant decides what is kept.
std::vector<std::uint32_t> rrmSelonIndex(TNetBase* base, std::int32_t index, std::uint32_t cle, bool parRemplacant) {
  std::vector<std::uint32_t> numeros;
  TNetGenre* t = TableRelationRemplacantMatiere(base);
  for (std::uint32_t n : NumerosSelonIndex(t, index)) {
    TRRM r;
    // An article that cannot be read is passed over, and the list goes on without it.
    if (TypeQo::LireArticle(t->Curseur(), n, &r) && (parRemplacant ? r.Remplacant : r.Matiere) == cle)
      numeros.push_back(n);
  }
  return numeros;
}

}  // namespace

// The checks come in twice: Controle for the pair being created, Verificateurs for relations
// already stored. A new rule on the pair has to be put in both.
constinit const TGenreTable GenreRelationRemplacantMatiere{
    .Nom = "RELATIONREMPLACANTMATIERE",
    .ClasseTable = "TNetRelationRemplacantMatiere",
    .Module = ModuleRelationRemplacantMatiere,
    .TailleMemoire = sizeof(TRRM),
    .TailleReseau = 12,
    .Champs = rrmChamps,
    .Index = rrmIndex,
    .Verificateurs = rrmVerif,
    .Feminin = true,
    .Dump = rrmDump,
    .Fusion = FusionGenre::ParCle,
    .Ordres = rrmOrdres,
    .Controle = &rrmControle,
};

void InitialiserRelationsRemplacantMatiere() { (void)EnregistrerGenre(GenreRelationRemplacantMatiere); }

TNetGenre* TableRelationRemplacantMatiere(TNetBase* base) { return TableDuGenre(base, GenreRelationRemplacantMatiere); }

// Returns 0 when the table or its cursor is missing as well as when the pair is not found, so 0
// alone does not tell these cases apart.
std::uint32_t RelationRemplacantMatiere(TNetBase* base, std::uint32_t professeur, std::uint32_t matiere) {
  TNetGenre* t = TableRelationRemplacantMatiere(base);
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  TRRM cle;
  cle.Remplacant = professeur;
  cle.Matiere = matiere;
  // The guard has a name so that it lives until the function returns and covers the search; an
  // unnamed one would end on this line.
  const TPositionGardee garde(t);
  return t->ChercherCle(3, &cle);
}
bool LireRelationRemplacantMatiere(TNetBase* base, std::uint32_t relation, TypeRelationRemplacantMatiere& sortie) {
  TNetGenre* t = TableRelationRemplacantMatiere(base);
  // The tests run left to right: the table and cursor are checked before they are used, and 0 is
  // refused before the lookup. The output may be used only when the answer is true.
  return t != nullptr && t->Curseur() != nullptr && relation != 0 && t->Existe(relation) &&
         TypeQo::LireArticle(t->Curseur(), relation, &sortie);
}
std::vector<std::uint32_t> RelationsDuRemplacant(TNetBase* base, std::uint32_t professeur) {
  return rrmSelonIndex(base, 3, professeur, true);
}
std::vector<std::uint32_t> RelationsDeLaMatiere(TNetBase* base, std::uint32_t matiere) {
  // The flag must go with the meaning of the key: false compares the subject field, where true
  // would take the subject's number for a teacher's.
  return rrmSelonIndex(base, 4, matiere, false);
}
std::vector<std::uint32_t> ToutesLesRelationsRemplacantMatiere(TNetBase* base) {
  return NumerosSelonIndex(TableRelationRemplacantMatiere(base), 0);
}

bool CreerRelationRemplacantMatiere(TNetBase* base, std::uint32_t professeur, std::uint32_t matiere,
                                    TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o =
      OrdreGenreDeBase(GenreRelationRemplacantMatiere, base, "TOrdreCreerRelationRemplacantMatiere", mode);
  // Without an order there is nothing to fill in, but the null still goes to the executing
  // function, which gives the answer.
  if (o != nullptr) {
    o->SetCardinal(0, professeur);
    o->SetCardinal(1, matiere);
  }
  // Mode 1 goes through the general execution, the other modes through the one for creations.
  return mode == 1 ? ExecuterOrdreGenre(o, resultat) : ExecuterCreationGenre(o, resultat);
}
bool CreerRelationRemplacantMatiereSurModele(TNetBase* base, const TypeRelationRemplacantMatiere& modele,
                                             TResultatParCode** resultat, std::uint8_t mode) {
  return CreerSurModeleGenre(GenreRelationRemplacantMatiere, base, "TOrdreCreerRelationRemplacantMatiereSurModele",
                             &modele, resultat, mode);
}
bool SupprimerRelationRemplacantMatiere(TNetBase* base, std::uint32_t relation, TResultatParCode** resultat,
                                        std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreRelationRemplacantMatiere, base, "TOrdreSupprimerRelationRemplacantMatiere",
                                 relation, resultat, mode);
}
bool SupprimerRelationsRemplacantMatiere(TNetBase* base, const std::vector<std::uint32_t>& relations,
                                         TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurTableauGenre(GenreRelationRemplacantMatiere, base,
                                 "TOrdreSupprimerTableauDeRelationsRemplacantMatiere", relations, resultat, mode);
}

std::uint32_t MatiereDeLaRelation(TNetBase* base, const TypeRelationCoursRessource& relation,
                                  std::uint32_t matiereCours) {
  // The relation's own subject wins over the course's: 12 on the relation and 7 on the course give
  // 12, while 0 or the empty subject on the relation gives 7. The course's subject is returned
  // unchecked, so the result can still be 0 or empty.
  return relation.Matiere != 0 && relation.Matiere != TMatiere::NumeroVide(base) ? relation.Matiere : matiereCours;
}

std::vector<std::uint32_t> MatieresEnseigneesDuRemplacant(TNetBase* base, std::uint32_t professeur) {
  // The set drops repeats and sorts by number: two courses in subject 7 and one in 12 give 7, 12.
  std::set<std::uint32_t> matieres;
  const std::uint32_t vide = TMatiere::NumeroVide(base);
  for (const std::uint32_t relation : TRelationCoursRessource::RelationsDeRessource(base, GenreProfesseur, professeur)) {
    TypeRelationCoursRessource r;
    TypeCours c;
    // The course number is known only once the relation has been read, hence the order of the two
    // reads. A relation whose course cannot be read adds no subject.
    if (!TRelationCoursRessource::Lire(base, relation, r) || !TCours::Lire(base, r.Cours, c)) continue;
    const std::uint32_t matiere = MatiereDeLaRelation(base, r, c.Matiere);
    // Needed because MatiereDeLaRelation may return the course's own missing or empty subject,
    // which the creation would refuse with code 27.
    if (matiere != 0 && matiere != vide) matieres.insert(matiere);
  }
  return {matieres.begin(), matieres.end()};
}

bool CreerMatieresEnseigneesDuRemplacant(TNetBase* base, std::uint32_t professeur, TResultatParCode** resultat,
                                         std::uint8_t mode) {
  // The list is complete before the first creation. The first failure ends the loop with false:
  // the relations created before it are not taken back, and its result stays with the caller.
  for (const std::uint32_t matiere : MatieresEnseigneesDuRemplacant(base, professeur)) {
    // Skipping the pairs already there lets the procedure be run again; otherwise the first one
    // would be refused with code 37 and stop the rest.
    if (RelationRemplacantMatiere(base, professeur, matiere) != 0) continue;
    if (!CreerRelationRemplacantMatiere(base, professeur, matiere, resultat, mode)) return false;
    // A successful creation's result is released before the next call writes to the same pointer.
    // When there is nothing to create, the caller's pointer is not touched.
    if (resultat != nullptr) LibererEtNil(*resultat);
  }
  return true;
}

}  // namespace brevanor
