// The class-subject relation kind: its declaration (fields, indexes, checks, dump items and
// order rows), the kind's own steps of its orders, its merge, accessors and procedures.
#include "engine/constraints/subjects/RelationsClasseMatiere.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <map>
#include <memory>

#include "containers/ArraysValeurs.h"
#include "core/objects/Format.h"
#include "core/services/Qo.h"
#include "engine/constraints/complex/ReferencesPrecisionsBase.h"
#include "engine/constraints/subjects/SourceMatieresClasses.h"
#include "engine/verifier/PausesGrille.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Matieres.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/Fusion.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TRCM = TypeRelationClasseMatiere;
using F = FormeOrdre;

// Positions of the fields in rcmChamps, which the indexes, checks, dump items and order rows use
// to name a field. The two lists must keep the same order: rcmMatiere is 2, so it stands for the
// third entry, "NumeroMatiere".
enum : std::uint8_t { rcmIdent, rcmClasse, rcmMatiere, rcmPoids };

// Named by both cascading references, by the order table and by SupprimerTableau. Orders are asked
// for by name, so the text must stay equal to the one in rcmOrdres.
constexpr const char* rcmSuppressionTableau = "TOrdreSupprimerTableauDeRelationsClasseMatiere";
// Both references are mandatory, and their codes 54 and 27 are those rcmControlerPaire raises, so
// a bad class or subject carries the same code by either way.
constexpr std::array rcmChamps{
    ChampEntier("Ident", offsetof(TRCM, Ident), 0),
    EnCascade(ChampReferenceObligatoire("NumeroClasse", offsetof(TRCM, NumeroClasse), 4, "CLASSE",
                                        "Classe référencée inexistante", 54),
              rcmSuppressionTableau),
    EnCascade(ChampReferenceObligatoire("NumeroMatiere", offsetof(TRCM, NumeroMatiere), 8, "MATIERE",
                                        "Matière inexistante", 27),
              rcmSuppressionTableau),
    ChampEntier("Poids", offsetof(TRCM, Poids), 12),
};
// Class first: this order lets Numero look up a pair, and gives the relations of one class by
// ascending subject.
constexpr std::array<std::uint8_t, 2> rcmCle3{rcmClasse, rcmMatiere};
constexpr std::array<std::uint8_t, 2> rcmCle4{rcmMatiere, rcmClasse};
// The numbers 3 and 4 are written out again in Numero, rcmDuPremier and its callers; renumbering
// an index means changing them there too.
constexpr std::array rcmIndex{TIndexGenre{3, rcmCle3, true}, TIndexGenre{4, rcmCle4, false}};

// An unchecked cast: the pointer must be to a record of this kind, as the two verifiers below
// receive it.
const TRCM& rcmArticle(const void* a) { return *static_cast<const TRCM*>(a); }

// A class that exists and is not the no-class article; a subject likewise.
bool rcmClasseValide(TNetBase* base, std::uint32_t classe) {
  // Zero is ruled out before the table is asked, and the no-class article is refused although it
  // exists as a record.
  return classe != 0 && TAccesClasses::Existe(base, classe) && classe != TAccesClasses::NumeroVide(base);
}
bool rcmMatiereValide(TNetBase* base, std::uint32_t matiere) {
  return matiere != 0 && TMatiere::Existe(base, matiere) && matiere != TMatiere::NumeroVide(base);
}
// The verifiers apply the same tests as the creation orders, so a stored relation is judged by the
// rule it had to pass when created.
bool rcmClasseCorrecte(TNetGenre* t, const void* a) { return rcmClasseValide(t->GetBase(), rcmArticle(a).NumeroClasse); }
bool rcmMatiereCorrecte(TNetGenre* t, const void* a) {
  return rcmMatiereValide(t->GetBase(), rcmArticle(a).NumeroMatiere);
}

constexpr const char* rcmSuppression = "TOrdreSupprimerRelationClasseMatiere";
// Both checks name the deletion of the relation as their correction: a relation with a bad class
// or subject is removed, not pointed at something else.
constexpr std::array rcmVerificateurs{
    TVerificateurGenre{.Champ = rcmClasse, .ClasseCorrection = rcmSuppression, .Correct = &rcmClasseCorrecte},
    TVerificateurGenre{.Champ = rcmMatiere, .ClasseCorrection = rcmSuppression, .Correct = &rcmMatiereCorrecte},
};

constexpr std::array rcmDump{
    TElementDump{.Format = "Classe = %d;", .Champ = rcmClasse, .ChampsImbriques = 0},
    TElementDump{.Format = "Matiere = %d;", .Champ = rcmMatiere, .ChampsImbriques = 0},
    TElementDump{"Poids = %d;", rcmPoids},
};

void rcmInitialiserModele(TOrdreDBReseauModal*, void* modele) { *static_cast<TRCM*>(modele) = TRCM{}; }

// The class, then the subject: each must exist and not be the no-record article (54, 27).
void rcmControlerPaire(TNetBase* base, std::uint32_t classe, std::uint32_t matiere) {
  // The class is tested first, so a pair wrong on both sides is reported with 54 and the class
  // number, and the subject is not looked at.
  if (!rcmClasseValide(base, classe)) LeverErreurParCode(54, classe);
  if (!rcmMatiereValide(base, matiere)) LeverErreurParCode(27, matiere);
}

// The model travels as raw bytes and is copied into a typed record, so that the pair can be
// checked before the creation itself is handed to TraiterSelonForme.
TResultat* rcmCreerSurModele(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  TRCM m;
  if (c->Modele.size() == sizeof m) std::memcpy(&m, c->Modele.data(), sizeof m);
  // A result here ends the order before anything is created; null means that the pair passed and
  // the creation may go on.
  if (TResultat* r = o->TraiterForme(ModuleRelationClasseMatiere, 5, NumeroAucun,
                                     [&] { rcmControlerPaire(o->Base(), m.NumeroClasse, m.NumeroMatiere); }))
    return r;
  return c->TraiterSelonForme();
}

// From its parameters (class, subject, weight): a request whose reference did not convert is
// refused at once (11).
TResultat* rcmCreer(TOrdreDBReseauModal* o) {
  // This comes before the pair check because parameters 0 and 1 may not hold usable numbers after
  // a failed conversion.
  if (o->GetErreurConversion()) return Creer<TResultatParCode>(ModuleRelationClasseMatiere, 11, NumeroAucun);
  // Parameters 0 and 1 are the class and the subject, as rcmOrdreCreer fills them. The weight,
  // parameter 2, is not examined by this check.
  if (TResultat* r = o->TraiterForme(ModuleRelationClasseMatiere, 5, NumeroAucun,
                                     [&] { rcmControlerPaire(o->Base(), o->GetCardinal(0), o->GetCardinal(1)); }))
    return r;
  return static_cast<TOrdreGenreCreation*>(o)->TraiterSelonForme();
}

// Null when the order's table is not a TNetGenre.
TNetGenre* rcmTableDe(TOrdreDBReseauModal* o) { return dynamic_cast<TNetGenre*>(o->Table()); }

// A nested order of the kind run locally, its error gathered under (85, code, none).
void rcmCumuler(TOrdreDBReseauModal* ordre, TResultatParCode*& cumul, std::uint32_t code) {
  // An order that could not be made counts as an error under the same code, so the caller's total
  // shows the failure instead of passing over it.
  if (ordre == nullptr) {
    (void)TResultatParCode::AjouterSiErreur(Creer<TResultatParCode>(ModuleRelationClasseMatiere, code, NumeroAucun),
                                            cumul, ModuleRelationClasseMatiere, code, NumeroAucun);
    return;
  }
  (void)ordre->ExecuterEnLocalEtCumuler(cumul, ModuleRelationClasseMatiere, code, NumeroAucun);
}

// The parameter numbers follow rcmCreation: 0 class, 1 subject, 2 weight. Null comes back when the
// order could not be made, and callers pass it on as it is.
TOrdreDBReseauModal* rcmOrdreCreer(TNetGenre* t, std::uint32_t classe, std::uint32_t matiere, std::uint32_t poids,
                                   std::uint8_t mode) {
  TOrdreDBReseauModal* o = CreerOrdreGenre(GenreRelationClasseMatiere, "TOrdreCreerRelationClasseMatiere", t, mode);
  if (o != nullptr) {
    o->SetCardinal(0, classe);
    o->SetCardinal(1, matiere);
    o->SetCardinal(2, poids);
  }
  return o;
}

// The missing relations of the class with the subjects given, weight 1; existing ones kept.
TResultatParCode* rcmConstruireSur(TOrdreDBReseauModal* o, std::uint32_t classe,
                                   const std::vector<std::uint32_t>& matieres) {
  TNetGenre* t = rcmTableDe(o);
  TResultatParCode* cumul = nullptr;
  // One nested order per missing relation. An error is added to the total and the loop goes on, so
  // one refused subject does not keep the following ones from being built.
  for (std::uint32_t s : matieres) {
    // The pair is looked up at each turn, not once beforehand: with subjects 7, 7 the second turn
    // finds the relation the first one created and skips it.
    if (TRelationClasseMatiere::Numero(o->Base(), classe, s) != 0) continue;
    // Weight 1 is also what Poids answers for a pair without a relation, so building a relation
    // leaves the weight read for that pair unchanged. The nested order runs in the mode of the
    // outer one.
    rcmCumuler(rcmOrdreCreer(t, classe, s, 1, o->GetMode()), cumul, 5);
  }
  // Still null when no creation failed, which the callers take as success.
  return cumul;
}

TResultat* rcmConstruire(TOrdreDBReseauModal* o) {
  std::vector<std::uint32_t> matieres;
  // If parameter 1 is absent or is not an array of numbers, the list stays empty and the order
  // ends without creating anything or reporting an error.
  if (auto* tableau = dynamic_cast<TArrayOfNumero*>(o->GetObjet(1)))
    for (std::int32_t i = 0; i < tableau->NombreElements(); ++i) matieres.push_back(tableau->ElementDeRang(i));
  return rcmConstruireSur(o, o->GetCardinal(0), matieres);
}

// Every normal-teaching course: for each class and class part it names over the year, the
// relations of the class with the subjects the course brings to that resource.
TResultat* rcmSelonCours(TOrdreDBReseauModal* o) {
  TNetBase* base = o->Base();
  // The course numbers are gathered first, so the walk over the courses is finished before the
  // nested creations start.
  std::vector<std::uint32_t> cours;
  (void)TCours::PourChaqueSelon(base, [](const TypeCours& c) { return c.StatutCours == 0; },
                                [&](std::uint32_t n) {
                                  cours.push_back(n);
                                  // False lets the walk go on to the next course.
                                  return false;
                                });
  // Tested before the service is sought: a base with no such course succeeds even when no service
  // is installed.
  if (cours.empty()) return nullptr;
  // The subjects come from a service installed per context and base, so a base without a context
  // has none. That is answered with code 5, not taken as an empty list.
  IMatieresDesCours* source = base->Contexte() != nullptr ? MatieresDesCours(*base->Contexte(), base->GetNumero()) : nullptr;
  if (source == nullptr) return Creer<TResultatParCode>(ModuleRelationClasseMatiere, 5, NumeroAucun);
  TResultatParCode* cumul = nullptr;
  for (std::uint32_t c : cours)
    for (std::uint8_t genre : {std::uint8_t{2}, std::uint8_t{3}})
      for (std::uint32_t r :
           TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, c, genre, TypeDomaineHebdomadaire::AnneeEntiere())) {
        // Kind 2 is a class, kind 3 a class part, whose relations belong to its class. If part 12
        // is in class 4, the relations are built for class 4.
        const std::uint32_t classe = genre == 2 ? r : TAccesPartiesDeClasse::GetClasse(base, r);
        // The subjects are asked for the resource itself, not for the class found above: for part
        // 12 of class 4, those the course brings to part 12. The final false leaves the course's
        // own subject unforced.
        TResultatParCode* partiel = rcmConstruireSur(o, classe, source->MatieresDuCoursPourRessource(c, genre, r, false));
        // Errors of one resource join the total and the remaining resources and courses are still
        // handled.
        if (partiel != nullptr)
          (void)TResultatParCode::AjouterSiErreur(partiel, cumul, ModuleRelationClasseMatiere, 5, NumeroAucun);
      }
  return cumul;
}

// One source relation: its class and subject translated (none: left out), found again by pair
// or created, its correspondence recorded. An existing relation keeps its weight.
TResultat* rcmFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  TNetBase* base = table->GetBase();
  // Without a base or an open cursor the record is passed over with no error.
  if (base == nullptr || table->Curseur() == nullptr) return nullptr;
  TRCM r;
  // The translation below rewrites the references, so it works on a copy and the source record
  // keeps its own numbers.
  std::memcpy(&r, source, sizeof r);
  // The number in the source base, needed at the end to link the source relation to its target.
  const std::uint32_t numeroSource = TypeQo::ArticleCourant(source);
  // From here r holds target numbers. A source pair (3, 8) translated to (15, 21) is then looked
  // for, and if need be created, as (15, 21).
  if (!TraduireReferenceFusion(parametres, "CLASSE", r.NumeroClasse)) return nullptr;
  if (!TraduireReferenceFusion(parametres, "MATIERE", r.NumeroMatiere)) return nullptr;
  // The lookup and the creation move the table's cursor; the guard keeps the position it had on
  // entry.
  const TPositionGardee garde(table);
  std::uint32_t cible = TRelationClasseMatiere::Numero(base, r.NumeroClasse, r.NumeroMatiere);
  if (cible == 0) {
    TResultatParCode* resultat = nullptr;
    // A successful creation leaves the cursor on the new relation, and its number is read from
    // there.
    if (TRelationClasseMatiere::CreerSurModele(base, r, &resultat)) cible = TypeQo::ArticleCourant(table->Curseur());
    // The result is released whatever the outcome. A failed creation shows only in cible staying
    // 0, which leaves the relation without a correspondence.
    Liberer(resultat);
  }
  if (cible != 0 && parametres->TableSource != nullptr)
    parametres->Correspondances.NoterCorrespondanceFusion(parametres->TableSource, numeroSource, cible);
  return nullptr;
}

constexpr std::span<const TChampGenre> rcmC{rcmChamps};
// This sequence fixes the parameter numbers that rcmOrdreCreer writes and rcmCreer reads; all
// three must change together.
constexpr std::array<std::uint8_t, 3> rcmCreation{rcmClasse, rcmMatiere, rcmPoids};
// Parameter 0 is the class and parameter 1 the array of subjects, the positions used by both
// rcmConstruire and Construire.
constexpr TProprieteDeclaree rcmProprietesConstruire[] = {
    {"NoClasse", "CARDINAL", tkInteger, nullptr, true, -1},
    {"TableauMatieres", "TObject", tkClass, &TArrayOfNumero::ClasseStatique, true, -1}};
// Goes by position with the properties above: the first holds a class number, the second subject
// numbers.
constexpr const char* rcmGenresConstruire[] = {"CLASSE", "MATIERE"};
// The procedures at the end of the file ask for these rows by their text, so renaming a row means
// renaming it there too. The rows that end with a function run the kind's own steps; the others
// rely on their form alone.
constinit const TClasseOrdreGenre rcmOrdres[] = {
    {"TOrdreCreerRelationsClasseMatiereParDefaut", &GenreRelationClasseMatiere, rcmC, F::ParDefaut},
    {"TOrdreCreerRelationClasseMatiereSurModele", &GenreRelationClasseMatiere, rcmC, F::CreerSurModele, -1, nullptr,
     nullptr, {}, &rcmCreerSurModele},
    {"TOrdreCreerRelationClasseMatiere", &GenreRelationClasseMatiere, rcmC, F::Creer, -1, nullptr, nullptr,
     rcmCreation, &rcmCreer},
    {"TOrdreSupprimerRelationClasseMatiere", &GenreRelationClasseMatiere, rcmC, F::Supprimer},
    {"TOrdreSupprimerTableauDeRelationsClasseMatiere", &GenreRelationClasseMatiere, rcmC, F::SupprimerTableau, -1,
     nullptr, "TOrdreSupprimerRelationClasseMatiere"},
    {"TOrdreModifierPoidsRelationClasseMatiere", &GenreRelationClasseMatiere, rcmC, F::ModifierChamp, rcmPoids,
     "Poids"},
    {"TOrdreConstruireRelationsClasseMatiere", &GenreRelationClasseMatiere, rcmC, F::Table, -1, nullptr, nullptr, {},
     &rcmConstruire, rcmProprietesConstruire, rcmGenresConstruire},
    {"TOrdreCreerRelationClasseMatiereParDefautSelonCours", &GenreRelationClasseMatiere, rcmC, F::Table, -1, nullptr,
     nullptr, {}, &rcmSelonCours},
};

using TMatieresDesCoursEtat = TEtatsParBase<IMatieresDesCours*>;
// Its address is the key under which the service is stored, and its value is not used. The
// accessor and the installer must both pass this same variable.
const char rcmCle = 0;

bool rcmProcedure(TOrdreDBReseauModal* o, TResultatParCode** resultat) { return ExecuterOrdreGenre(o, resultat); }

// The relations of a walk's key (class or subject first), in index order (a snapshot).
std::vector<std::uint32_t> rcmDuPremier(TNetGenre* t, std::int32_t index, std::uint32_t premier) {
  // The numbers are copied out before callers act on them, so a visitor may move the table or
  // delete relations without disturbing the walk.
  std::vector<std::uint32_t> numeros;
  if (t == nullptr || t->Curseur() == nullptr) return numeros;
  TRCM r;
  const std::uint32_t nombre = t->NombreArticles();
  // Positions start at 1. The result follows the index: for class 4 among (3, 9), (4, 2), (4, 7),
  // index 3 gives the relation of subject 2, then that of subject 7.
  for (std::uint32_t p = 1; p <= nombre; ++p) {
    const std::uint32_t n = TypeQo::LireALaPosition(t->Curseur(), index, p, &r);
    // A position that gives no record is skipped. An index other than 3 is compared by subject, so
    // the function fits indexes 3 and 4 alone.
    if (n != 0 && (index == 3 ? r.NumeroClasse : r.NumeroMatiere) == premier) numeros.push_back(n);
  }
  return numeros;
}

// The constraints' source over this base's tables.
void rcmDeclaree(TNetGenre* table) {
  TNetBase* base = table->GetBase();
  // The sources are stored by context and base number, so a table without either installs nothing.
  if (base == nullptr || base->Contexte() == nullptr) return;
  InstallerSourceMatieresClassesDeBase(*base->Contexte(), base->GetNumero());
  // The engine's kinds are declared on every product base: the precisions' references and the
  // grid's breaks too.
  InstallerReferencesPrecisionsBase(*base->Contexte(), base->GetNumero());
  InstallerPausesGrilleBase(*base->Contexte(), base->GetNumero());
}

}  // namespace

// Gathers the lists and steps above into the one description that is registered. The order rows
// point back to it, and Table finds the kind by its Nom.
constinit const TGenreTable GenreRelationClasseMatiere{
    .Nom = "RELATIONCLASSEMATIERE",
    .ClasseTable = "TNetRelationClasseMatiere",
    .Module = ModuleRelationClasseMatiere,
    .TailleMemoire = sizeof(TRCM),
    .TailleReseau = TailleReseauRelationClasseMatiere,
    .Champs = rcmChamps,
    .Index = rcmIndex,
    .Verificateurs = rcmVerificateurs,
    .Dump = rcmDump,
    .Ordres = rcmOrdres,
    .InitialiserModele = &rcmInitialiserModele,
    .ApresDeclaration = &rcmDeclaree,
    .Fusionner = &rcmFusionner,
};

void InitialiserRelationsClasseMatiere() { (void)EnregistrerGenre(GenreRelationClasseMatiere); }

IMatieresDesCours* MatieresDesCours(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TMatieresDesCoursEtat::Installe(contexte, &rcmCle, numeroBase);
}

// The service is stored as a plain pointer, so it has to stay alive for as long as it can be asked
// for here.
void InstallerMatieresDesCours(TContexteApplication& contexte, std::int32_t numeroBase, IMatieresDesCours* service) {
  TMatieresDesCoursEtat::Installer(contexte, &rcmCle, numeroBase, service);
}

// May be null; the readers below test it before using the cursor.
TNetGenre* TRelationClasseMatiere::Table(TNetBase* base) { return TableDuGenre(base, GenreRelationClasseMatiere.Nom); }

TypeRelationClasseMatiere TRelationClasseMatiere::Initialiser() { return TRCM{}; }

bool TRelationClasseMatiere::Lire(TNetBase* base, std::uint32_t relation, TypeRelationClasseMatiere& article) {
  // Reset first, so that after a false answer the caller holds a default record and not the values
  // of an earlier read.
  article = TRCM{};
  TNetGenre* t = Table(base);
  return t != nullptr && t->Existe(relation) && TypeQo::LireArticle(t->Curseur(), relation, &article);
}

std::uint32_t TRelationClasseMatiere::Numero(TNetBase* base, std::uint32_t classe, std::uint32_t matiere) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  // Index 3 is made of the class and the subject, so these two fields are enough for the search;
  // the number and the weight play no part in it.
  TRCM cle;
  cle.NumeroClasse = classe;
  cle.NumeroMatiere = matiere;
  return t->ChercherCle(3, &cle);
}

// More than a test: on success the table is left standing on the relation, where an order on the
// current relation can follow.
bool TRelationClasseMatiere::Existe(TNetBase* base, std::uint32_t classe, std::uint32_t matiere) {
  const std::uint32_t n = Numero(base, classe, matiere);
  // The table needs no null test here, since a number other than 0 can only come from a table that
  // Numero found.
  return n != 0 && Table(base)->AllerA(n);
}

std::uint32_t TRelationClasseMatiere::Poids(TNetBase* base, std::uint32_t classe, std::uint32_t matiere) {
  TRCM r;
  // A pair without a readable relation weighs 1, so callers need no separate case for it.
  return Lire(base, Numero(base, classe, matiere), r) ? r.Poids : 1;
}

std::vector<std::uint32_t> TRelationClasseMatiere::MatieresDeClasse(TNetBase* base, std::uint32_t classe) {
  std::vector<std::uint32_t> matieres;
  for (std::uint32_t n : rcmDuPremier(Table(base), 3, classe)) {
    TRCM r;
    if (Lire(base, n, r)) matieres.push_back(r.NumeroMatiere);
  }
  // Makes the result ascending and free of duplicates whatever the walk returned, so callers may
  // search or merge it as a sorted set.
  std::sort(matieres.begin(), matieres.end());
  matieres.erase(std::unique(matieres.begin(), matieres.end()), matieres.end());
  return matieres;
}

bool TRelationClasseMatiere::PourChaqueRelationDeClasse(TNetBase* base, std::uint32_t classe,
                                                        const std::function<bool(std::uint32_t)>& visiteur) {
  TNetGenre* t = Table(base);
  TNetGenre* matieres = TMatiere::Table(base);
  // Keeps the relation table's position across the visits. The subject table, moved below, is not
  // under this guard.
  const TPositionGardee garde(t);
  for (std::uint32_t n : rcmDuPremier(t, 3, classe)) {
    TRCM r;
    // The list was taken before the visits, so a relation deleted by an earlier visit is skipped
    // here.
    if (!Lire(base, n, r) || !t->AllerA(n)) continue;
    // The visitor finds both tables in place: the relation's, and the subject's on the subject of
    // that relation.
    if (matieres != nullptr) (void)matieres->AllerA(r.NumeroMatiere);
    // True from the visitor stops the walk and becomes the answer; false at the end means that no
    // visit asked to stop.
    if (visiteur(n)) return true;
  }
  return false;
}

bool TRelationClasseMatiere::PourChaqueRelationDeMatiere(TNetBase* base, std::uint32_t matiere,
                                                         const std::function<bool(std::uint32_t)>& visiteur) {
  TNetGenre* t = Table(base);
  TNetGenre* classes = TAccesClasses::Table(base);
  const TPositionGardee garde(t);
  // The counterpart of the walk by class: index 4 gives the relations of the subject by ascending
  // class, and the class table is the one placed for the visitor.
  for (std::uint32_t n : rcmDuPremier(t, 4, matiere)) {
    TRCM r;
    if (!Lire(base, n, r) || !t->AllerA(n)) continue;
    if (classes != nullptr) (void)classes->AllerA(r.NumeroClasse);
    if (visiteur(n)) return true;
  }
  return false;
}

std::vector<std::uint32_t> TRelationClasseMatiere::RelationsDeClasse(TNetBase* base, std::uint32_t classe) {
  return rcmDuPremier(Table(base), 3, classe);
}

std::vector<std::uint32_t> TRelationClasseMatiere::RelationsDeMatiere(TNetBase* base, std::uint32_t matiere) {
  return rcmDuPremier(Table(base), 4, matiere);
}

std::string TRelationClasseMatiere::Decrire(TNetBase* base, std::uint32_t relation, std::uint32_t champs,
                                            std::string_view suffixe, std::int32_t retrait, std::uint32_t sousChamps,
                                            bool avecIdents) {
  TNetGenre* t = Table(base);
  if (t == nullptr || !t->Existe(relation)) return DumpInconnu("RelationClasseMatiere", relation, retrait, suffixe);
  std::string texte = DecrireArticle(t, relation, champs, suffixe, retrait, 0, avecIdents);
  TRCM r;
  // The class and the subject are detailed only when sousChamps asks for some of their fields;
  // otherwise the relation's own line is the whole text.
  if (sousChamps == 0 || !Lire(base, relation, r)) return texte;
  // Bit 3 of champs adds the class and bit 4 the subject, so 24 (8 + 16) adds both. With retrait 4
  // they are described at 6.
  if ((champs & (1u << 3)) != 0)
    texte += "\r\n" + DecrireArticle(TAccesClasses::Table(base), r.NumeroClasse, sousChamps, {}, retrait + 2, 0, avecIdents);
  if ((champs & (1u << 4)) != 0)
    texte += "\r\n" + TMatiere::DecrireArticle(base, r.NumeroMatiere, sousChamps, {}, retrait + 2, 0, avecIdents);
  return texte;
}

bool TRelationClasseMatiere::CreerSurModele(TNetBase* base, const TypeRelationClasseMatiere& modele,
                                            TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o =
      CreerOrdreGenre(GenreRelationClasseMatiere, "TOrdreCreerRelationClasseMatiereSurModele", Table(base), mode);
  if (auto* c = dynamic_cast<TOrdreGenreCreation*>(o)) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
    // Exactly the size of the record, the length rcmCreerSurModele expects before it copies the
    // bytes back.
    c->Modele.assign(p, p + sizeof modele);
  }
  return ExecuterCreationGenre(o, resultat);
}

bool TRelationClasseMatiere::Creer(TNetBase* base, std::uint32_t classe, std::uint32_t matiere, std::uint32_t poids,
                                   TResultatParCode** resultat, std::uint8_t mode) {
  TNetGenre* t = Table(base);
  // Without a table no order is made, and the null goes to ExecuterCreationGenre like that of a
  // failed order.
  return ExecuterCreationGenre(t != nullptr ? rcmOrdreCreer(t, classe, matiere, poids, mode) : nullptr, resultat);
}

// No relation number is passed: the order is made on the table as it stands, so the caller first
// places it on the relation, for instance through Existe.
bool TRelationClasseMatiere::Supprimer(TNetBase* base, bool forcer, TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = CreerOrdreGenre(GenreRelationClasseMatiere, rcmSuppression, Table(base), mode);
  if (o != nullptr) o->SetBooleen(0, forcer);
  return rcmProcedure(o, resultat);
}

bool TRelationClasseMatiere::SupprimerTableau(TNetBase* base, const std::vector<std::uint32_t>& relations,
                                              TResultatParCode** resultat, std::uint8_t mode) {
  // The array belongs to this function and the order gets a bare pointer to it, so it must live
  // until rcmProcedure returns.
  auto tableau = CreerPossede<TArrayOfNumero>();
  for (std::uint32_t n : relations) (void)tableau->Ajouter(n);
  return rcmProcedure(CreerOrdreGenre(GenreRelationClasseMatiere, rcmSuppressionTableau, Table(base), mode, tableau.get()),
                      resultat);
}

// Like Supprimer, it takes no relation number and depends on the table's position. Parameter 0 is
// the new weight.
bool TRelationClasseMatiere::ModifierPoids(TNetBase* base, std::uint32_t poids, TResultatParCode** resultat,
                                           std::uint8_t mode) {
  TOrdreDBReseauModal* o =
      CreerOrdreGenre(GenreRelationClasseMatiere, "TOrdreModifierPoidsRelationClasseMatiere", Table(base), mode);
  if (o != nullptr) o->SetCardinal(0, poids);
  return rcmProcedure(o, resultat);
}

bool TRelationClasseMatiere::Construire(TNetBase* base, std::uint32_t classe, const std::vector<std::uint32_t>& matieres,
                                        TResultatParCode** resultat, std::uint8_t mode) {
  auto tableau = CreerPossede<TArrayOfNumero>();
  for (std::uint32_t n : matieres) (void)tableau->Ajouter(n);
  TOrdreDBReseauModal* o =
      CreerOrdreGenre(GenreRelationClasseMatiere, "TOrdreConstruireRelationsClasseMatiere", Table(base), mode);
  if (o != nullptr) {
    o->SetCardinal(0, classe);
    // The order borrows the array, which is released when this function ends, after the order has
    // run.
    o->SetObjet(1, tableau.get());
  }
  return rcmProcedure(o, resultat);
}

// Takes no parameter beyond the mode: rcmSelonCours finds the courses, classes and subjects
// itself. It adds missing relations and removes none.
bool TRelationClasseMatiere::CreerSelonCours(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  return rcmProcedure(
      CreerOrdreGenre(GenreRelationClasseMatiere, "TOrdreCreerRelationClasseMatiereParDefautSelonCours", Table(base), mode),
      resultat);
}

}  // namespace brevanor
