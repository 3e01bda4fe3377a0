// The students' subject options: the kind's declaration (fields, indexes, the older layout,
// checks that delete, dump, merge by key, the order rows), the array-of-students creation,
// the accessors and the window procedures, among them the insertion at a rank.
#include "model/establishment/RelationsMatiereEleve.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "containers/ArraysValeurs.h"
#include "core/objects/Serialisation.h"
#include "core/services/Qo.h"
#include "model/courses/Eleves.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Matieres.h"
#include "netbase/Comportements.h"
#include "netbase/NetBase.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/NetQo.h"
#include "netbase/Transactions.h"
#include "platform/Flux.h"

namespace brevanor {

namespace {

using TRmel = TypeRelationMatiereEleve;
using F = FormeOrdre;

// These positions index rmelChamps, and the keys, checks, dump and order rows below name fields by
// them. The enum and the array must therefore keep the same order, with rmelNombreChamps last as
// the array's size.
enum : std::uint8_t { rmelIdent, rmelMatiere, rmelEleve, rmelOrdre, rmelGenreAnnee, rmelModalite, rmelNombreChamps };

constexpr const char* rmelSurModele = "TOrdreCreerRelationMatiereEleveSurModele";
constexpr const char* rmelCreation = "TOrdreCreerRelationMatiereEleve";
constexpr const char* rmelSuppression = "TOrdreSupprimerRelationMatiereEleve";
constexpr const char* rmelSuppressionTableau = "TOrdreSupprimerTableauDeRelationsMatiereEleve";
constexpr const char* rmelModifierMatiere = "TOrdreModifierMatiereRelationMatiereEleve";
constexpr const char* rmelModifierOrdre = "TOrdreModifierOrdreRelationMatiereEleve";
constexpr const char* rmelModifierGenreAnnee = "TOrdreModifierGenreAnneeRelationMatiereEleve";

// The last number but the width is the field's offset in the network record: four 4-byte fields at
// 0, 4, 8 and 12, then two 1-byte fields at 16 and 17, so the record ends at byte 18. Moving an
// offset changes what is exchanged and needs an older layout entry such as the one below.
constexpr std::array<TChampGenre, rmelNombreChamps> rmelChamps{
    ChampEntier("Ident", offsetof(TRmel, Ident), 0),
    ChampReference("Matiere", offsetof(TRmel, Matiere), 4, "MATIERE", "Matière inexistante", 27, true),
    ChampReference("Eleve", offsetof(TRmel, Eleve), 8, "ELEVE", "Eleve référencé inexistant", 15, true),
    ChampEntier("Ordre", offsetof(TRmel, Ordre), 12),
    ChampEntier("GenreAnnee", offsetof(TRmel, GenreAnnee), 16, 1),
    ChampEntier("ModaliteDElection", offsetof(TRmel, ModaliteDElection), 17, 1),
};
// The unique key: a student holds a subject at most once per year kind. The same subject may come
// back under another year kind, since that is the key's first column.
constexpr std::array<std::uint8_t, 3> rmelCle3{rmelGenreAnnee, rmelEleve, rmelMatiere};
// Sorts a student's links by rank within a year kind. The key is not unique, so nothing here
// prevents two links from sharing a rank.
constexpr std::array<std::uint8_t, 3> rmelCle4{rmelGenreAnnee, rmelEleve, rmelOrdre};
// The same columns as the first key with the subject before the student, which groups the links of
// a subject for RelationsDeMatiere.
constexpr std::array<std::uint8_t, 3> rmelCle5{rmelGenreAnnee, rmelMatiere, rmelEleve};
constexpr std::array rmelIndex{TIndexGenre{3, rmelCle3, true}, TIndexGenre{4, rmelCle4, false},
                              TIndexGenre{5, rmelCle5, false}};

// Below 14 (the major version alone): the subject, the student and the rank; year kind and
// modality 0.
constexpr std::array<std::int32_t, rmelNombreChamps> rmelDecalages1400{0, 4, 8, 12, -1, -1};
// The older record is 16 bytes, the four 4-byte fields alone; -1 in the offsets marks a field it
// does not have. The offsets follow the order of rmelChamps, so a field added there needs an entry
// here too.
constexpr std::array rmelAnciennes{TFormeAncienne{.VersionBorne = 1400, .TailleReseau = 16,
                                                 .Decalages = rmelDecalages1400, .NombresCompares = 1}};

constexpr std::array rmelDump{
    TElementDump{"Matiere = %d;", rmelMatiere},
    TElementDump{"Eleve = %d;", rmelEleve},
    TElementDump{"Ordre = %d;", rmelOrdre},
};

// Existing is not enough: the no-subject article is a real record, yet a link to it counts as
// incorrect. The creation from a model applies the same rule.
bool rmelMatiereCorrecte(TNetGenre* table, const void* a) {
  const std::uint32_t m = static_cast<const TRmel*>(a)->Matiere;
  return TMatiere::Existe(table->GetBase(), m) && m != TMatiere::NumeroVide(table->GetBase());
}
bool rmelEleveCorrect(TNetGenre* table, const void* a) {
  return TEleve::Existe(table->GetBase(), static_cast<const TRmel*>(a)->Eleve);
}
// Both checks name the kind's own deletion as the correction: a link is worth nothing without its
// subject or its student, so it is removed and not repaired.
constexpr std::array rmelVerificateurs{
    TVerificateurGenre{.Champ = rmelMatiere,
                       .ClasseCorrection = rmelSuppression,
                       .SupprimerSiIncurable = true,
                       .Correct = &rmelMatiereCorrecte,
                       .Entete = "Matière incorrecte pour la RelationMatiereEleve "},
    TVerificateurGenre{.Champ = rmelEleve,
                       .ClasseCorrection = rmelSuppression,
                       .SupprimerSiIncurable = true,
                       .Correct = &rmelEleveCorrect,
                       .Entete = "Eleve incorrect pour la RelationMatiereEleve "},
};

// The kind has no default links, so the order creates nothing and answers null, which means no
// error.
TResultat* rmelParDefaut(TOrdreDBReseauModal*) { return nullptr; }

// The subject (missing, or the no-subject article: 27), the student (15), the conversion
// (11), then the generic creation (the key taken 37, the write 5).
TResultat* rmelCreerSurModele(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  // Cleared before any check, so that a refused creation reports 0 as its new record and not an
  // earlier number.
  c->SetNumeroCree(0);
  TRmel m;
  // The bytes are copied only when their count is exactly that of the record; otherwise m keeps
  // its default values and goes through the checks below as it is.
  if (c->Modele.size() == sizeof m) std::memcpy(&m, c->Modele.data(), sizeof m);
  TNetBase* base = o->Base();
  if (!TMatiere::Existe(base, m.Matiere) || m.Matiere == TMatiere::NumeroVide(base))
    return Creer<TResultatParCode>(ModuleRelationMatiereEleve, 27, m.Matiere);
  if (!TEleve::Existe(base, m.Eleve)) return Creer<TResultatParCode>(ModuleRelationMatiereEleve, 15, m.Eleve);
  // Tested after the two references, so a subject or a student that is missing here is reported by
  // its own code, 27 or 15, and 11 is left for the other conversion failures.
  if (o->GetErreurConversion()) return Creer<TResultatParCode>(ModuleRelationMatiereEleve, 11, NumeroAucun);
  return c->TraiterSelonForme();
}

// The creation from a model run locally in the same mode; its result and its new record.
TResultat* rmelExecuterSurModele(TNetQo* table, const TRmel& modele, std::uint8_t mode, std::uint32_t& cree) {
  cree = 0;
  // The cast relies on the rmelSurModele row having the CreerSurModele form; the two must change
  // together.
  auto* ordre = static_cast<TOrdreGenreCreation*>(CreerOrdreGenre(GenreRelationMatiereEleve, rmelSurModele, table, mode));
  if (ordre == nullptr) return Creer<TResultatParCode>(ModuleRelationMatiereEleve, 5, NumeroAucun);
  TPossede<TOrdreGenreCreation> possede(ordre);
  const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
  possede->Modele.assign(p, p + sizeof modele);
  TResultat* r = possede->Executer(&TComportementLocal::ClasseStatique());
  // Read while possede still owns the order, which is released on return; only the number and the
  // result outlive it.
  cree = possede->GetNumeroCree();
  return r;
}

// The parameters: subject, student, rank, year kind, modality.
TResultat* rmelCreer(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  c->SetNumeroCree(0);
  // Unlike the creation from a model, the conversion is tested first here: no parameter is read
  // when one of them failed to convert.
  if (o->GetErreurConversion()) return Creer<TResultatParCode>(ModuleRelationMatiereEleve, 11, NumeroAucun);
  TRmel m;
  m.Matiere = o->GetCardinal(0);
  m.Eleve = o->GetCardinal(1);
  // The rank travels as an unsigned cardinal and is turned back here: -1 is sent as 4294967295 and
  // becomes -1 again.
  m.Ordre = static_cast<std::int32_t>(o->GetCardinal(2));
  m.GenreAnnee = static_cast<std::uint8_t>(o->GetCardinal(3));
  m.ModaliteDElection = static_cast<std::uint8_t>(o->GetCardinal(4));
  std::uint32_t cree = 0;
  // The checks on the subject and the student are not repeated here: the inner order makes them,
  // in the caller's mode, so that both creations refuse the same things with the same codes.
  TResultat* r = rmelExecuterSurModele(o->Table(), m, o->GetMode(), cree);
  c->SetNumeroCree(cree);
  return r;
}

// A change of the relation's fields: missing 3, then, unless checking only, the write (4, a
// unique key taken included).
TResultat* rmelModifier(TOrdreDBReseauModal* o, const std::function<void(TRmel&)>& changer) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  return o->TraiterForme(ModuleRelationMatiereEleve, 4, n, [&] {
    // Done before the test on writing, so that a mere check still reports a missing record. Only
    // the change and the write are skipped.
    o->AllerAExistant(n);
    if (!o->AvecEcriture()) return;
    // The buffer is seen as the memory record, which holds because the kind declares sizeof(TRmel)
    // as its memory size. The record must have been reached first, or the change would apply to
    // other contents.
    changer(*reinterpret_cast<TRmel*>(o->Tampon()));
    o->EcrireModification(n);
  });
}

// The subject (a non-zero one must exist, the conversion must have held: 11 with it) and the
// modality.
TResultat* rmelTraiterModifierMatiere(TOrdreDBReseauModal* o) {
  const std::uint32_t matiere = o->GetCardinal(0);
  if (o->GetErreurConversion() || (matiere != 0 && !TMatiere::Existe(o->Base(), matiere)))
    return Creer<TResultatParCode>(ModuleRelationMatiereEleve, 11, matiere);
  // The subject and its modality are replaced in a single write. The insertion at a rank depends
  // on this, since it moves the pair from one link to the next.
  const auto modalite = static_cast<std::uint8_t>(o->GetCardinal(1));
  return rmelModifier(o, [&](TRmel& a) {
    a.Matiere = matiere;
    a.ModaliteDElection = modalite;
  });
}
TResultat* rmelTraiterModifierOrdre(TOrdreDBReseauModal* o) {
  const auto ordre = static_cast<std::int32_t>(o->GetCardinal(0));
  return rmelModifier(o, [&](TRmel& a) { a.Ordre = ordre; });
}
TResultat* rmelTraiterModifierGenreAnnee(TOrdreDBReseauModal* o) {
  const auto genre = static_cast<std::uint8_t>(o->GetCardinal(0));
  return rmelModifier(o, [&](TRmel& a) { a.GenreAnnee = genre; });
}

// The order of the rows is the order of the parameter slots: rmelCreer reads slots 0 to 4 and
// CreerRelationMatiereEleve fills them in this same order. A row inserted in the middle would
// shift the others without any compile error.
constexpr TProprieteDeclaree rmelProprietesCreation[] = {
    {"NumeroMatiere", "CARDINAL", tkInteger, nullptr, true, -1},
    {"NumeroEleve", "CARDINAL", tkInteger, nullptr, true, -1},
    {"Ordre", "CARDINAL", tkInteger, nullptr, true, -1},
    {"_GenreAnnee", "CARDINAL", tkInteger, nullptr, true, -1},
    {"_ModaliteDElection", "CARDINAL", tkInteger, nullptr, true, -1},
};
// The kinds referred to by the first two parameters, the subject and the student, in slot order.
// The remaining three are plain values.
constexpr const char* rmelGenresCreation[] = {"MATIERE", "ELEVE"};
constexpr TProprieteDeclaree rmelProprietesModalite[] = {
    {"_ModaliteDElection", "CARDINAL", tkInteger, nullptr, true, -1}};

constexpr std::span<const TChampGenre> rmelC{rmelChamps};
constexpr const TGenreTable* rmelG = &GenreRelationMatiereEleve;
// The rows point to the kind's table defined further down, which points back to them through its
// Ordres field. Constant initialisation makes both usable whatever the order in which source files
// are initialised. A row for an array names the order for a single record that goes with it, for
// example rmelSuppression for the array deletion.
constinit const TClasseOrdreGenre rmelOrdres[] = {
    {"TOrdreCreerRelationsMatiereEleveParDefaut", rmelG, rmelC, F::ParDefaut, -1, nullptr, nullptr, {}, &rmelParDefaut},
    {rmelSurModele, rmelG, rmelC, F::CreerSurModele, -1, nullptr, nullptr, {}, &rmelCreerSurModele},
    {rmelCreation, rmelG, rmelC, F::Creer, -1, nullptr, nullptr, {}, &rmelCreer, rmelProprietesCreation, rmelGenresCreation},
    {rmelSuppression, rmelG, rmelC, F::Supprimer},
    {rmelSuppressionTableau, rmelG, rmelC, F::SupprimerTableau, -1, nullptr, rmelSuppression},
    {rmelModifierMatiere, rmelG, rmelC, F::ModifierChamp, rmelMatiere, "NumeroMatiere", nullptr, {}, &rmelTraiterModifierMatiere,
     rmelProprietesModalite},
    {"TOrdreModifierMatiereTableauRelationsMatiereEleve", rmelG, rmelC, F::ModifierChampTableau, rmelMatiere,
     "NumeroMatiere", rmelModifierMatiere, {}, nullptr, rmelProprietesModalite},
    {rmelModifierOrdre, rmelG, rmelC, F::ModifierChamp, rmelOrdre, "NumeroOrdre", nullptr, {}, &rmelTraiterModifierOrdre},
    {"TOrdreModifierOrdreTableauRelationsMatiereEleve", rmelG, rmelC, F::ModifierChampTableau, rmelOrdre, "NumeroOrdre",
     rmelModifierOrdre},
    {rmelModifierGenreAnnee, rmelG, rmelC, F::ModifierChamp, rmelGenreAnnee, "_GenreAnnee", nullptr, {},
     &rmelTraiterModifierGenreAnnee},
    {"TOrdreModifierGenreAnneeTableauRelationsMatiereEleve", rmelG, rmelC, F::ModifierChampTableau, rmelGenreAnnee,
     "_GenreAnnee", rmelModifierGenreAnnee},
};

// The last column, 0 and 1, matches the slots that Construire fills and that Traiter reads.
constexpr TProprieteDeclaree rmelProprietesTableauEleves[] = {
    {"_GenreAnnee", "CARDINAL", tkInteger, nullptr, true, 0},
    {"_ModaliteDElection", "CARDINAL", tkInteger, nullptr, true, 1},
};

// The relations of a table along an index whose first two columns are (year kind, number),
// for the year kinds of the set.
std::vector<std::uint32_t> rmelSelon(TNetBase* base, std::int32_t index, bool parEleve, std::uint32_t numero,
                                    std::uint8_t genres) {
  std::vector<std::uint32_t> liste;
  TNetGenre* t = TRelationMatiereEleve::Table(base);
  // The number 0 stands for no student or subject and gives an empty list, as does a table that is
  // missing or not open.
  if (t == nullptr || t->Curseur() == nullptr || numero == 0) return liste;
  // Bit g of the set selects year kind g: the set 5 (binary 101) takes kinds 0 and 2. The outer
  // loop returns the links kind by kind in ascending order, each kind in index order. Each
  // selected kind walks the whole index again, so the cost grows with the table and not with the
  // number of links found.
  for (std::uint8_t g = 0; g < 8; ++g) {
    if ((genres & (1u << g)) == 0) continue;
    for (std::uint32_t n : NumerosSelonIndex(t, index)) {
      TRmel a;
      // A record that cannot be read is left out, and the walk goes on.
      if (!TypeQo::LireArticle(t->Curseur(), n, &a)) continue;
      if (a.GenreAnnee == g && (parEleve ? a.Eleve : a.Matiere) == numero) liste.push_back(n);
    }
  }
  return liste;
}

// Numbers to an array of numbers, and back.
TPossede<TArrayOfNumero> rmelTableau(const std::vector<std::uint32_t>& numeros) {
  TPossede<TArrayOfNumero> t(Creer<TArrayOfNumero>());
  for (std::uint32_t n : numeros) (void)t->Ajouter(n);
  return t;
}
std::vector<std::uint32_t> rmelVecteur(const TArrayOfNumero& t) {
  std::vector<std::uint32_t> v;
  for (std::int32_t i = 0; i < t.NombreElements(); ++i) v.push_back(t.ElementDeRang(i));
  return v;
}

// Numbers of a table as idents (or back); false when one does not convert (it becomes 0).
bool rmelConvertir(TNetQo* table, std::vector<std::uint32_t>& valeurs, bool versIdent) {
  bool tous = true;
  for (std::uint32_t& v : valeurs) {
    if (v == 0) continue;
    std::uint32_t r = 0;
    const bool ok = table != nullptr && table->Curseur() != nullptr &&
                    (versIdent ? table->IdentDeNumero(v, r) : table->NumeroDIdent(v, r)) && r != 0;
    if (!ok) tous = false;
    v = ok ? r : 0;
  }
  return tous;
}

// The one format for lists of numbers, shared by the request (students) and the response (created
// links). A change here must be matched in rmelLireNumeros.
void rmelEcrireNumeros(IFormatter* f, const std::vector<std::uint32_t>& valeurs) { rmelTableau(valeurs)->Ecrire(f, nullptr); }
std::vector<std::uint32_t> rmelLireNumeros(IFormatter* f) {
  TPossede<TArrayOfNumero> lu(Creer<TArrayOfNumero>());
  {
    // The inner block limits the strict reading to the list itself: it ends before the numbers are
    // copied out and before the caller reads anything more from the stream.
    TLectureStricte strict(f);
    lu->Lire(f, nullptr);
  }
  return rmelVecteur(*lu);
}


using RmeBOA = BaseOrdreAbstrait;
// The array-of-students creation is a class of its own, not a row of the kind: it declares its
// two published parameters itself.
constexpr TOrdreAbstrait rmeAbstraits[] = {
    {"TOrdreCreerRelationsMatiereEleveParDefaut", RmeBOA::Modal},
    {"TOrdreCreerRelationsMatiereTableauEleves", RmeBOA::Modal, {{{"_GenreAnnee", 0}, {"_ModaliteDElection", 0}}}},
    {"TOrdreCreerRelationMatiereEleveSurModele", RmeBOA::Creation},
    {"TOrdreCreerRelationMatiereEleve", RmeBOA::Creation,
     {{{"NumeroMatiere", 0}, {"NumeroEleve", 0}, {"Ordre", 0}, {"_GenreAnnee", 0}, {"_ModaliteDElection", 0}}}},
    {"TOrdreSupprimerRelationMatiereEleve", RmeBOA::Unitaire, {{{"ForcerSiParDefaut", 0}}}},
    {"TOrdreSupprimerTableauDeRelationsMatiereEleve", RmeBOA::Tableau},
    {"TOrdreModifierMatiereRelationMatiereEleve", RmeBOA::Unitaire, {{{"NumeroMatiere", 0}, {"_ModaliteDElection", 0}}}},
    {"TOrdreModifierMatiereTableauRelationsMatiereEleve", RmeBOA::Tableau,
     {{{"NumeroMatiere", 0}, {"_ModaliteDElection", 0}}}},
    {"TOrdreModifierOrdreRelationMatiereEleve", RmeBOA::Unitaire, {{{"NumeroOrdre", 0}}}},
    {"TOrdreModifierOrdreTableauRelationsMatiereEleve", RmeBOA::Tableau, {{{"NumeroOrdre", 0}}}},
    {"TOrdreModifierGenreAnneeRelationMatiereEleve", RmeBOA::Unitaire, {{{"_GenreAnnee", 0}}}},
    {"TOrdreModifierGenreAnneeTableauRelationsMatiereEleve", RmeBOA::Tableau, {{{"_GenreAnnee", 0}}}},
};

}  // namespace

BV_DEFINIR_CLASSE_COMPLETE(TOrdreCreerRelationsMatiereTableauEleves, TOrdreDBReseauModal, ::brevanor::TClasse,
                           rmelProprietesTableauEleves)

constinit const TGenreTable GenreRelationMatiereEleve{
    .Nom = "RELATIONMATIEREELEVE",
    .ClasseTable = "TNetRelationMatiereEleve",
    .Module = ModuleRelationMatiereEleve,
    .TailleMemoire = sizeof(TRmel),
    .TailleReseau = TailleReseauRelationMatiereEleve,
    .Champs = rmelChamps,
    .Index = rmelIndex,
    .Verificateurs = rmelVerificateurs,
    .Dump = rmelDump,
    .Anciennes = rmelAnciennes,
    .Fusion = FusionGenre::ParCle,
    .Ordres = rmelOrdres,
    .TexteSuppression = "Suppression du RelationMatiereEleve",
    .TexteSuppressionImpossible = "Suppression impossible pour le RelationMatiereEleve",
};

// ---------------------------------------------------------------------------
// The array-of-students creation

TOrdreCreerRelationsMatiereTableauEleves::TOrdreCreerRelationsMatiereTableauEleves(
    TNetQo* table, std::uint8_t mode, std::uint32_t matiere, std::vector<std::uint32_t> eleves, std::int32_t ordre,
    std::uint8_t genreAnnee, std::uint8_t modalite)
    : TOrdreDBReseauModal(table, mode),
      Matiere(matiere),
      Eleves(std::move(eleves)),
      Ordre(ordre),
      GenreAnneeInitial(genreAnnee),
      ModaliteInitiale(modalite) {}

// The base class goes first, then the two published parameters take the values kept by the
// constructor. Traiter reads the slots and not those two members.
void TOrdreCreerRelationsMatiereTableauEleves::Construire() {
  TOrdreDBReseauModal::Construire();
  SetCardinal(0, GenreAnneeInitial);
  SetCardinal(1, ModaliteInitiale);
}

// Sends idents in place of record numbers, in the order subject, students, rank, which
// DeserialiserModeRequete must follow exactly. The students are converted in a copy, so the order
// keeps its own numbers.
void TOrdreCreerRelationsMatiereTableauEleves::SerialiserModeRequete(IFormatter* f) {
  TOrdreDBReseauModal::SerialiserModeRequete(f);
  std::vector<std::uint32_t> matiere{Matiere};
  std::vector<std::uint32_t> eleves = Eleves;
  bool tous = rmelConvertir(TMatiere::Table(Base()), matiere, true);
  // The conversion stands on the left of the && so that it runs even when the subject has already
  // failed; the other way round, the students would be written unconverted.
  tous = rmelConvertir(TEleve::Table(Base()), eleves, true) && tous;
  if (!tous) ErreurConversion = true;
  (void)f->EcrireCardinal(matiere[0]);
  rmelEcrireNumeros(f, eleves);
  (void)f->EcrireEntier(Ordre);
}

void TOrdreCreerRelationsMatiereTableauEleves::DeserialiserModeRequete(IFormatter* f) {
  TOrdreDBReseauModal::DeserialiserModeRequete(f);
  std::vector<std::uint32_t> matiere{0};
  // Fewer than 4 bytes means a truncated stream: the reading stops with an exception instead of
  // going on from a wrong place.
  if (f->LireCardinal(matiere[0]) != 4) throw platform::EErreurFlux(MsgErreurLectureFlux);
  Eleves = rmelLireNumeros(f);
  if (f->LireEntier(Ordre) != 4) throw platform::EErreurFlux(MsgErreurLectureFlux);
  // The whole request is read before anything is converted, so a failed conversion leaves the
  // stream at its proper end. The failure is only noted here, and Traiter answers it with 11.
  bool tous = rmelConvertir(TMatiere::Table(Base()), matiere, false);
  tous = rmelConvertir(TEleve::Table(Base()), Eleves, false) && tous;
  if (!tous) ErreurConversion = true;
  Matiere = matiere[0];
}

void TOrdreCreerRelationsMatiereTableauEleves::SerialiserModeReponse(IFormatter* f) {
  TOrdreDBReseauModal::SerialiserModeReponse(f);
  // Converted in a copy, since the caller of the order still reads Creees as record numbers. An
  // entry left at 0 by Traiter is sent as 0.
  std::vector<std::uint32_t> creees = Creees;
  (void)rmelConvertir(Table(), creees, true);
  rmelEcrireNumeros(f, creees);
}

void TOrdreCreerRelationsMatiereTableauEleves::DeserialiserModeReponse(IFormatter* f) {
  TOrdreDBReseauModal::DeserialiserModeReponse(f);
  // The list keeps its length even when an ident is unknown here: that entry becomes 0 and the
  // others stay in line with their students.
  Creees = rmelLireNumeros(f);
  (void)rmelConvertir(Table(), Creees, false);
}

// One creation per student in the order's own mode; the first refusal is the order's result
// (module 101), and the order path undoes the creations made before it.
TResultat* TOrdreCreerRelationsMatiereTableauEleves::Traiter() {
  // One entry per student, in the same order, so Creees[i] is the link of Eleves[i]. After a
  // refusal the entries not reached remain 0. An empty list of students creates nothing and
  // succeeds.
  Creees.assign(Eleves.size(), 0);
  if (ErreurConversion) return Creer<TResultatParCode>(ModuleRelationMatiereEleve, 11, NumeroAucun);
  TRmel m;
  m.Matiere = Matiere;
  // All the links share the same rank, subject, year kind and modality; only the student changes
  // in the loop.
  m.Ordre = Ordre;
  m.GenreAnnee = static_cast<std::uint8_t>(GetCardinal(0));
  m.ModaliteDElection = static_cast<std::uint8_t>(GetCardinal(1));
  for (std::size_t i = 0; i < Eleves.size(); ++i) {
    m.Eleve = Eleves[i];
    TResultat* r = rmelExecuterSurModele(Table(), m, Mode, Creees[i]);
    if (!TResultatParCode::EstSucces(r)) return r;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// Accessors

TNetGenre* TRelationMatiereEleve::Table(TNetBase* base) { return TableDuGenre(base, GenreRelationMatiereEleve.Nom); }

// The article is reset first, so a false answer leaves default values and never those of an
// earlier reading. The number 0 and a record that no longer exists both answer false.
bool TRelationMatiereEleve::Lire(TNetBase* base, std::uint32_t n, TypeRelationMatiereEleve& article) {
  article = TRmel{};
  TNetGenre* t = Table(base);
  return t != nullptr && t->Curseur() != nullptr && n != 0 && t->Existe(n) &&
         TypeQo::LireArticle(t->Curseur(), n, &article);
}

// Looks for the exact unique key and makes the link found current. Callers that must not move the
// table save the position around the call, as Existe does. Returns 0 when there is no link or when
// it cannot be reached.
std::uint32_t TRelationMatiereEleve::Chercher(TNetBase* base, std::uint8_t genreAnnee, std::uint32_t eleve,
                                              std::uint32_t matiere) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  TRmel cle;
  cle.GenreAnnee = genreAnnee;
  cle.Eleve = eleve;
  cle.Matiere = matiere;
  const std::uint32_t n = t->ChercherCle(3, &cle);
  return n != 0 && t->AllerA(n) ? n : 0;
}

// Moves the current position as Chercher does. Since several links may share a rank, the answer is
// one of them and not proof that it is the only one.
std::uint32_t TRelationMatiereEleve::ChercherParOrdre(TNetBase* base, std::uint8_t genreAnnee, std::uint32_t eleve,
                                                      std::int32_t ordre) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  TRmel cle;
  cle.GenreAnnee = genreAnnee;
  cle.Eleve = eleve;
  cle.Ordre = ordre;
  const std::uint32_t n = t->ChercherCle(4, &cle);
  return n != 0 && t->AllerA(n) ? n : 0;
}

// The arguments come in another order than in Chercher, which takes the year kind first. All are
// integers, so a swap compiles without a word.
bool TRelationMatiereEleve::Existe(TNetBase* base, std::uint32_t eleve, std::uint32_t matiere,
                                   std::uint8_t genreAnnee) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return false;
  t->EmpilerPosition();
  const bool existe = Chercher(base, genreAnnee, eleve, matiere) != 0;
  t->DepilerPosition();
  return existe;
}

std::uint32_t TRelationMatiereEleve::NumeroDIdent(TNetBase* base, std::uint32_t ident) {
  return TNetQo::NumeroDIdentDe(Table(base), ident);
}

// A link that cannot be read gives 0, the same answer as for the number 0.
std::uint32_t TRelationMatiereEleve::IdentDe(TNetBase* base, std::uint32_t n) {
  TRmel a;
  return Lire(base, n, a) ? a.Ident : 0;
}

std::vector<std::uint32_t> TRelationMatiereEleve::RelationsDEleve(TNetBase* base, std::uint32_t eleve,
                                                                  std::uint8_t genres) {
  // Index 4 gives the links of each year kind by rank; the callers that show a student's list rely
  // on this order.
  return rmelSelon(base, 4, true, eleve, genres);
}

std::vector<std::uint32_t> TRelationMatiereEleve::RelationsDeMatiere(TNetBase* base, std::uint32_t matiere,
                                                                     std::uint8_t genres) {
  return rmelSelon(base, 5, false, matiere, genres);
}

std::uint32_t TRelationMatiereEleve::NombreDEleve(TNetBase* base, std::uint32_t eleve, std::uint8_t genres) {
  return static_cast<std::uint32_t>(RelationsDEleve(base, eleve, genres).size());
}

// The list of links is complete before the walk begins, so a visitor that creates or changes links
// does not alter which numbers are walked.
bool TRelationMatiereEleve::PourChaqueDEleve(TNetBase* base, std::uint32_t eleve, std::uint8_t genres,
                                             const std::function<bool(std::uint32_t)>& visiteur) {
  return ParcourirArticlesGenre(Table(base), RelationsDEleve(base, eleve, genres), visiteur, TMatiere::Table(base),
                                "Matiere");
}

bool TRelationMatiereEleve::PourChaqueDeMatiere(TNetBase* base, std::uint32_t matiere, std::uint8_t genres,
                                                const std::function<bool(std::uint32_t)>& visiteur) {
  return ParcourirArticlesGenre(Table(base), RelationsDeMatiere(base, matiere, genres), visiteur, TEleve::Table(base),
                                "Eleve");
}

// Turns the year kind into a set of one bit: kind 2 gives the set 4. Kinds from 8 on fall outside
// the byte and give an empty map. When two links share a rank, the last one read replaces the
// other.
std::map<std::int32_t, std::uint32_t> TRelationMatiereEleve::MatieresParOrdre(TNetBase* base, std::uint32_t eleve,
                                                                              std::uint8_t genreAnnee) {
  std::map<std::int32_t, std::uint32_t> matieres;
  for (std::uint32_t n : RelationsDEleve(base, eleve, static_cast<std::uint8_t>(1u << genreAnnee))) {
    TRmel a;
    if (Lire(base, n, a)) matieres[a.Ordre] = a.Matiere;
  }
  return matieres;
}

std::string TRelationMatiereEleve::CodeMatiereCourante(TNetBase* base) {
  TRmel a;
  // With no current link the reading fails and the code is an empty string.
  if (!Lire(base, NumeroCourantGenre(GenreRelationMatiereEleve, base), a)) return {};
  return TMatiere::GetCode(base, a.Matiere);
}

std::string TRelationMatiereEleve::DecrireArticle(TNetBase* base, std::uint32_t n, std::uint64_t champs,
                                                  std::string_view suffixe, std::int32_t retrait,
                                                  std::int32_t profondeur, bool parIdent) {
  // The qualification is needed: inside the class the member of the same name hides the free
  // function, and a plain call would not reach it.
  return ::brevanor::DecrireArticle(Table(base), n, champs, suffixe, retrait, profondeur, parIdent);
}

// ---------------------------------------------------------------------------
// Procedures

bool CreerRelationMatiereEleveSurModele(TNetBase* base, const TypeRelationMatiereEleve& modele,
                                        TResultatParCode** resultat, std::uint8_t mode) {
  return CreerSurModeleGenre(GenreRelationMatiereEleve, base, rmelSurModele, &modele, resultat, mode);
}

bool CreerRelationMatiereEleve(TNetBase* base, std::uint32_t matiere, std::uint32_t eleve, std::int32_t ordre,
                               std::uint8_t genreAnnee, std::uint8_t modalite, TResultatParCode** resultat,
                               std::uint8_t mode) {
  TOrdreDBReseauModal* o = OrdreGenreDeBase(GenreRelationMatiereEleve, base, rmelCreation, mode);
  if (o != nullptr) {
    o->SetCardinal(0, matiere);
    o->SetCardinal(1, eleve);
    o->SetCardinal(2, static_cast<std::uint32_t>(ordre));
    o->SetCardinal(3, genreAnnee);
    o->SetCardinal(4, modalite);
  }
  // Called even when no order could be built, so that this failure too goes through the one place
  // that fills resultat.
  return ExecuterCreationGenre(o, resultat);
}

bool CreerRelationsMatiereTableauEleves(TNetBase* base, std::uint32_t matiere, const std::vector<std::uint32_t>& eleves,
                                        std::int32_t ordre, std::uint8_t genreAnnee, std::uint8_t modalite,
                                        TResultatParCode** resultat, std::uint8_t mode,
                                        std::vector<std::uint32_t>* creees) {
  // Both outputs are cleared before anything can fail, so the caller never reads values left by an
  // earlier call.
  if (resultat != nullptr) *resultat = nullptr;
  if (creees != nullptr) creees->clear();
  TNetGenre* t = TRelationMatiereEleve::Table(base);
  if (t == nullptr) {
    TResultatParCode* r = Creer<TResultatParCode>(ModuleRelationMatiereEleve, 5, NumeroAucun);
    return TResultatParCode::Succes(r, resultat);
  }
  TPossede<TOrdreCreerRelationsMatiereTableauEleves> o(
      Creer<TOrdreCreerRelationsMatiereTableauEleves>(t, mode, matiere, eleves, ordre, genreAnnee, modalite));
  // This order is not a row of the kind's table, so it is built and run directly here instead of
  // through the generic helpers used by the other procedures.
  TResultat* r = o->Executer(&TComportementLocal::ClasseStatique());
  const bool succes = TResultatParCode::Succes(r, resultat);
  // Copied only on success: after a refusal, Creees may still hold the numbers of creations that
  // have been undone.
  if (creees != nullptr && succes) *creees = o->Creees;
  return succes;
}

// The target is the link current at the time of the call, so the caller must have moved to it
// first. The slot 0 is the order's ForcerSiParDefaut parameter.
bool SupprimerRelationMatiereEleveCourante(TNetBase* base, bool forcer, TResultatParCode** resultat,
                                           std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreRelationMatiereEleve, base, rmelSuppression,
                                 NumeroCourantGenre(GenreRelationMatiereEleve, base), resultat, mode,
                                 [&](TOrdreDBReseauModal* o) { o->SetBooleen(0, forcer); });
}

bool SupprimerTableauDeRelationsMatiereEleve(TNetBase* base, const std::vector<std::uint32_t>& relations,
                                             TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurTableauGenre(GenreRelationMatiereEleve, base, rmelSuppressionTableau, relations, resultat, mode);
}

// Changes the subject and the modality together; a caller that wants to keep the modality must
// pass the present one.
bool ModifierMatiereRelationMatiereEleveCourante(TNetBase* base, std::uint32_t matiere, std::uint8_t modalite,
                                                 TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreRelationMatiereEleve, base, rmelModifierMatiere,
                                 NumeroCourantGenre(GenreRelationMatiereEleve, base), resultat, mode,
                                 [&](TOrdreDBReseauModal* o) {
                                   o->SetCardinal(0, matiere);
                                   o->SetCardinal(1, modalite);
                                 });
}

// The same subject goes to each link of the list, so two links of one student and year kind cannot
// both take it: the unique key forbids it.
bool ModifierMatiereTableauRelationsMatiereEleve(TNetBase* base, const std::vector<std::uint32_t>& relations,
                                                 std::uint32_t matiere, std::uint8_t modalite,
                                                 TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurTableauGenre(GenreRelationMatiereEleve, base, "TOrdreModifierMatiereTableauRelationsMatiereEleve",
                                 relations, resultat, mode, [&](TOrdreDBReseauModal* o) {
                                   o->SetCardinal(0, matiere);
                                   o->SetCardinal(1, modalite);
                                 });
}

// The links all receive the same rank, which index 4 allows; the subjects already at that rank are
// not moved.
bool ModifierOrdreTableauRelationsMatiereEleve(TNetBase* base, const std::vector<std::uint32_t>& relations,
                                               std::int32_t ordre, TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurTableauGenre(GenreRelationMatiereEleve, base, "TOrdreModifierOrdreTableauRelationsMatiereEleve",
                                 relations, resultat, mode,
                                 [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, static_cast<std::uint32_t>(ordre)); });
}

// Ranks stay attached to their links and the subjects move through them. With A, B, C at ranks 1,
// 2, 3, inserting X at 2 writes X in the link of rank 2, B in that of rank 3, then creates a link
// for C at rank 4.
bool InsererMatiereEleveAuRang(TNetBase* base, std::uint32_t matiere, std::uint32_t eleve, std::int32_t ordre,
                               std::uint8_t genreAnnee, std::uint8_t modalite, TResultatParCode** resultat,
                               std::uint8_t mode) {
  if (resultat != nullptr) *resultat = nullptr;
  const auto refuser = [&](std::uint32_t code, std::uint32_t element) {
    return TResultatParCode::Succes(Creer<TResultatParCode>(ModuleRelationMatiereEleve, code, element), resultat);
  };
  TNetGenre* t = TRelationMatiereEleve::Table(base);
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  if (t == nullptr || t->Curseur() == nullptr || zok == nullptr) return refuser(5, NumeroAucun);
  // Declared before the transaction, so it is destroyed after it: the position is dealt with once
  // the steps have been kept or undone.
  TPositionGardee position(t);
  // Checked before anything changes: the subject is not in the list yet, and the ranks pushed
  // down stay within the list's 12.
  t->EmpilerPosition();
  const std::uint32_t deja = TRelationMatiereEleve::Chercher(base, genreAnnee, eleve, matiere);
  t->DepilerPosition();
  if (deja != 0) return refuser(37, deja);
  const std::map<std::int32_t, std::uint32_t> liste = TRelationMatiereEleve::MatieresParOrdre(base, eleve, genreAnnee);
  // Looks for the first free rank from the requested one on. With ranks 1, 2, 3 and 5 taken, an
  // insertion at 2 gives 4: only ranks 2 and 3 shift and rank 5 is not touched. A free requested
  // rank gives no shift at all, just the creation.
  std::int32_t libre = ordre;
  while (liste.count(libre) != 0) ++libre;
  // Tested on the free rank and not on the requested one, because it is the rank that the new link
  // will take. With ranks 1 to 12 all taken, the search ends at 13 and the insertion is refused
  // before any write.
  if (libre < 1 || libre > static_cast<std::int32_t>(RangMaximumMatiereEleve)) return refuser(5, NumeroAucun);

  // Then one step: each subject from the rank on takes the place of the one after it.
  std::vector<std::uint32_t> decales;
  for (std::int32_t rang = ordre; rang < libre; ++rang) {
    t->EmpilerPosition();
    // Each search moves the table, hence the position saved around it. A search that finds nothing
    // puts 0 in the list, which the reading in the steps below refuses with 3.
    decales.push_back(TRelationMatiereEleve::ChercherParOrdre(base, genreAnnee, eleve, rang));
    t->DepilerPosition();
  }
  // A check runs the steps for real in a transaction without journal, always undone, so that
  // each step is checked on what the steps before it made.
  const std::uint8_t modeEtapes = mode == 1 ? 0 : mode;
  // Noted before the steps, because the creation can advance the counter and it is put back by
  // hand after the undoing.
  const std::uint32_t identMax = t->GetIdentMax();
  TTransactionGardee transaction(zok->DebuterTransaction(mode == 1));
  TResultatParCode* echec = nullptr;
  // The pair s and m is what the next link must receive: first the inserted subject, then at each
  // step the one just pushed out.
  std::uint32_t s = matiere;
  std::uint8_t m = modalite;
  bool ok = true;
  for (std::uint32_t relation : decales) {
    // Read before the write, since it holds the only copy of the subject and modality about to be
    // replaced.
    TRmel a;
    if (!TRelationMatiereEleve::Lire(base, relation, a)) {
      ok = false;
      echec = Creer<TResultatParCode>(ModuleRelationMatiereEleve, 3, relation);
      break;
    }
    // Going up the ranks keeps the unique key valid at every step: the first subject written is
    // not yet in the list, and each following one has just been removed from the link before.
    // Going down from the last rank would put a subject in two links at once.
    ok = ExecuterSurArticleGenre(GenreRelationMatiereEleve, base, rmelModifierMatiere, relation, &echec, modeEtapes,
                                 [&](TOrdreDBReseauModal* o) {
                                   o->SetCardinal(0, s);
                                   o->SetCardinal(1, m);
                                 });
    if (!ok) break;
    s = a.Matiere;
    m = a.ModaliteDElection;
  }
  // The last pair pushed out goes to the free rank. Without any shift this is the inserted subject
  // itself, at the requested rank.
  if (ok) ok = CreerRelationMatiereEleve(base, s, eleve, libre, genreAnnee, m, &echec, modeEtapes);
  if (ok && mode != 1) {
    // A failed validation turns the success into a refusal: the error is released and the caller
    // receives code 5 in its place.
    if (TErreur* erreur = transaction.Valider()) {
      Liberer(erreur);
      ok = false;
      echec = Creer<TResultatParCode>(ModuleRelationMatiereEleve, 5, NumeroAucun);
    }
  } else {
    // Reached by a check that succeeded as well as by a refused step. In the first case ok stays
    // true, so the caller learns that the insertion would pass although nothing is kept.
    transaction.Annuler();
    t->SetIdentMax(identMax);
  }
  // The result has one owner: it goes to the caller when asked for, and is released here
  // otherwise.
  if (resultat != nullptr)
    *resultat = echec;
  else
    Liberer(echec);
  return ok;
}

// The rows of the kind are reached through its table; the array creation is a class apart and must
// be registered on its own.
void InitialiserRelationsMatiereEleve() {
  (void)EnregistrerGenre(GenreRelationMatiereEleve);
  EnregistrerClasse(TOrdreCreerRelationsMatiereTableauEleves::ClasseStatique());
}

// The span views a constant array with static lifetime, so it can be kept without copying.
std::span<const TOrdreAbstrait> OrdresAbstraitsRelationsMatiereEleve() { return rmeAbstraits; }

}  // namespace brevanor
