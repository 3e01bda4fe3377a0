// The guardians-of-a-student kind: its fields, its older layout, indexes, checks, dump, merge,
// orders (the two guardians never the same, a guardian taken out of a record that then goes when
// empty), accessors and procedures.
#include "model/administration/ResponsablesEleve.h"

#include <array>
#include <cstring>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/ResponsablesInterne.h"
#include "netbase/Comportements.h"
#include "netbase/Fusion.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TRE = TypeResponsablesEleve;

// Each value is the position of its field in reChamps, and the indexes, checks, dump and order
// rows all refer to fields by these values. A field added or moved in one list must be added or
// moved in the other at the same place.
enum : std::uint8_t { reIdent, reEREGEP, reResponsable1, reLien1, reConvoque1, reResponsable2, reLien2, reConvoque2,
                      reEleve, reSeparees };
// The number after each offsetof is the field's place in the 40-byte layout: ten fields of four
// bytes, from 0 to 36. The closing number of a reference is its error code, and 14 and 44 are also
// the codes reCreerSurModele raises for a guardian and a student.
constexpr std::array reChamps{
    ChampEntier("Ident", offsetof(TRE, Ident), 0),
    ChampEntier("NumeroEREGEP", offsetof(TRE, NumeroEREGEP), 4),
    ChampReference("Responsable1", offsetof(TRE, Responsable1), 8, "RESPONSABLE", "Responsable1 référencé inexistant",
                   14),
    ChampReference("LienParente1", offsetof(TRE, LienParente1), 12, "LIENPARENTE", "LienParente inexistant", 11),
    ChampEntier("Responsable1Convoque", offsetof(TRE, Responsable1Convoque), 16, 1),
    ChampReference("Responsable2", offsetof(TRE, Responsable2), 20, "RESPONSABLE", "Responsable2 référencé inexistant",
                   14),
    ChampReference("LienParente2", offsetof(TRE, LienParente2), 24, "LIENPARENTE", "LienParente inexistant", 11),
    ChampEntier("Responsable2Convoque", offsetof(TRE, Responsable2Convoque), 28, 1),
    ChampReferenceObligatoire("Eleve", offsetof(TRE, Eleve), 32, "ELEVE", "Eleve référencé inexistant", 44),
    ChampEntier("RencontresSeparees", offsetof(TRE, RencontresSeparees), 36, 1),
};
// Index 3 goes by student and is the one marked true: a student has at most one record, which
// reCreerSurModele enforces with error 37 and PourEleve relies on. Indexes 4 and 5 let the same
// guardian appear in the records of several students.
constexpr std::array<std::uint8_t, 1> reCle3{reEleve};
constexpr std::array<std::uint8_t, 1> reCle4{reResponsable1};
constexpr std::array<std::uint8_t, 1> reCle5{reResponsable2};
constexpr std::array reIndex{TIndexGenre{3, reCle3, true}, TIndexGenre{4, reCle4, false},
                             TIndexGenre{5, reCle5, false}};
// Before 14: 44 bytes, no kinship.
constexpr std::array<std::int32_t, reChamps.size()> reAvant1400{0, 4, 20, -1, 24, 28, -1, 32, 36, 40};
// The offsets follow the order of reChamps, with -1 for a field the old layout does not have:
// Responsable1 is read at 20, LienParente1 nowhere. A field added to reChamps needs its own entry
// in the offsets, since an entry left out would become 0, the place of Ident, and not -1.
constexpr std::array reAnciennes{
    TFormeAncienne{.VersionBorne = 1400, .TailleReseau = 44, .Decalages = reAvant1400, .NombresCompares = 1}};

// Answers true for an acceptable record, one with a guardian in either place. A record made by
// reCreer names only a student, so it meets this test once a guardian has been put in.
bool reUnResponsable(TNetGenre*, const void* article) {
  const auto& a = *static_cast<const TRE*>(article);
  return a.Responsable1 != 0 || a.Responsable2 != 0;
}
constexpr const char* reSuppression = "TOrdreSupprimerResponsablesEleve";
// A wrong guardian or kinship is corrected by the order that modifies that one field, which keeps
// the rest of the record. A wrong student, or no guardian in either place, leads to the deleting
// order instead. The no-guardian entry names reResponsable1 as its field, but its test reads both
// places.
constexpr std::array reVerif{
    TVerificateurGenre{.Champ = reResponsable1, .ClasseCorrection = "TOrdreModifierResponsable1ResponsablesEleve", .Entete = "NumeroResponsable1 incorrect pour les ResponsablesEleve ",
                       .TexteCorrection = "Correction NumeroResponsable1 pour le ResponsablesEleve ",
                       .ClasseSuppression = reSuppression},
    TVerificateurGenre{.Champ = reResponsable2, .Message = "NumeroResponsable2",
                       .ClasseCorrection = "TOrdreModifierResponsable2ResponsablesEleve",
                       .TexteCorrection = "Correction NumeroResponsable2 pour le ResponsablesEleve ",
                       .ClasseSuppression = reSuppression},
    TVerificateurGenre{.Champ = reLien1, .ClasseCorrection = "TOrdreModifierLienParente1ResponsablesEleve", .Entete = "NumeroLienParente1 incorrect pour les ResponsablesEleve ",
                       .TexteCorrection = "Correction NumeroLienParente1 pour le ResponsablesEleve ",
                       .ClasseSuppression = reSuppression},
    TVerificateurGenre{.Champ = reLien2, .Message = "NumeroLienParente2",
                       .ClasseCorrection = "TOrdreModifierLienParente2ResponsablesEleve",
                       .TexteCorrection = "Correction NumeroLienParente2 pour le ResponsablesEleve ",
                       .ClasseSuppression = reSuppression},
    TVerificateurGenre{.Champ = reResponsable1, .ClasseCorrection = reSuppression, .Correct = &reUnResponsable,
                       .Entete = "NumeroResponsable1 et NumeroResponsable2  incorrects pour le ResponsablesEleve "},
    TVerificateurGenre{.Champ = reEleve, .Message = "NumeroEleve", .ClasseCorrection = reSuppression},
};
// Both guardians are printed under the same label, so only their order tells the first from the
// second. Kinships and the two Convoque fields are not printed.
constexpr std::array reDump{
    TElementDump{"NumeroEREGEP = %d;", reEREGEP}, TElementDump{"Responsable = %d;", reResponsable1},
    TElementDump{"Responsable = %d;", reResponsable2}, TElementDump{"Eleve = %d;", reEleve},
    TElementDump{"RencontresSeparees = %s;", reSeparees, &MotBooleenDump}};

TNetGenre* reTable(TOrdreDBReseauModal* o) { return static_cast<TNetGenre*>(o->Table()); }
// The cast is unchecked, so this is only for procedures of orders that act on one target record,
// such as reAffecterResponsableParDefaut.
std::uint32_t reCible(TOrdreDBReseauModal* o) { return static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible(); }

// The student 44; each guardian 14; the same guardian twice 131; conversion 11; the student's
// record 37; then, unless checking only, the record (5).
TResultat* reCreerSurModele(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  // Cleared before any check, so that a refused order does not show the number of an earlier run.
  c->SetNumeroCree(0);
  TRE m;
  // The copy is made only when the sizes agree. Otherwise m is not used: the first line of the
  // work below refuses the order with 11, from inside TraiterForme so that the refusal comes back
  // as a result.
  if (c->Modele.size() == sizeof m) std::memcpy(&m, c->Modele.data(), sizeof m);
  std::uint32_t cree = 0;
  TResultat* r = o->TraiterForme(ModuleResponsablesEleve, 5, NumeroAucun, [&] {
    if (c->Modele.size() != sizeof m) LeverErreurParCode(11, NumeroAucun);
    TNetBase* base = o->Base();
    if (!ExisteDansGenre(base, "ELEVE", m.Eleve)) LeverErreurParCode(44, m.Eleve);
    // 0 means an empty place and is accepted, even in both places; reCreer depends on this, as it
    // supplies just a student.
    for (std::uint32_t g : {m.Responsable1, m.Responsable2})
      if (g != 0 && !ExisteDansGenre(base, "RESPONSABLE", g)) LeverErreurParCode(14, g);
    // The test for 0 lets two empty places through, which would otherwise count as the same
    // guardian twice.
    if (m.Responsable1 != 0 && m.Responsable1 == m.Responsable2) LeverErreurParCode(131, m.Responsable1);
    o->ControlerConversion();
    // The whole model serves as the key, but index 3 looks only at its student. If student 7
    // already has record 12, the order fails with 37 and the number 12.
    if (const std::uint32_t n = reTable(o)->ChercherCle(3, &m)) LeverErreurParCode(37, n);
    // When only checking, the order succeeds here with cree still 0, so a null result does not by
    // itself mean that a record was made.
    if (!o->AvecEcriture()) return;
    std::memcpy(reTable(o)->Article(), &m, sizeof m);
    o->EcrireCreation(cree);
  });
  if (r == nullptr) c->SetNumeroCree(cree);
  return r;
}

// Builds a model holding the student and runs the creation-from-a-model order on it, so both ways
// of creating share the same checks and the same writing code.
TResultat* reCreer(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  c->SetNumeroCree(0);
  // Tested here because the inner order receives a finished model and never sees the parameter
  // that failed to convert.
  if (o->GetErreurConversion()) return Creer<TResultatParCode>(ModuleResponsablesEleve, 11, NumeroAucun);
  TRE m;
  m.Eleve = o->GetCardinal(0);
  // The inner order takes this order's table and mode, so a checking-only request stays one. The
  // owner object releases it on each way out of the function.
  TPossede<TOrdreGenreCreation> surModele(dynamic_cast<TOrdreGenreCreation*>(
      CreerOrdreGenre(GenreResponsablesEleve, "TOrdreCreerResponsablesEleveSurModele", o->Table(), o->GetMode())));
  if (!surModele) return Creer<TResultatParCode>(ModuleResponsablesEleve, 5, NumeroAucun);
  const auto* p = reinterpret_cast<const std::uint8_t*>(&m);
  surModele->Modele.assign(p, p + sizeof m);
  TResultat* r = surModele->Executer(&TComportementLocal::ClasseStatique());
  // Copied while the inner order still exists. After a refusal this is 0, because reCreerSurModele
  // clears its number first.
  c->SetNumeroCree(surModele->GetNumeroCree());
  return r;
}

// A reference field (a guardian, a kinship): 11 with the value when it does not convert or names
// nothing; the record 3; a guardian already in the other place 131; then the field (4).
TResultat* reModifierReference(TOrdreDBReseauModal* o) {
  auto* u = static_cast<TOrdreGenreUnitaire*>(o);
  const std::uint32_t n = u->GetNumeroCible();
  // The field comes from the order's row in reOrdres, so one procedure serves the four guardian
  // and kinship classes. The field's description then gives the table to search and the place to
  // write.
  const std::int32_t champ = u->GetLigne().Champ;
  const TChampGenre& c = reChamps[static_cast<std::size_t>(champ)];
  return o->TraiterForme(ModuleResponsablesEleve, 4, n, [&] {
    const std::uint32_t v = o->GetCardinal(0);
    // 0 passes and empties the field, which is how reAffecterResponsableParDefaut clears a place.
    // The value is tested before the record, so a bad value on a missing record gives 11 and not
    // 3.
    if (o->GetErreurConversion() || (v != 0 && !ExisteDansGenre(o->Base(), c.Genre, v))) LeverErreurParCode(11, v);
    o->AllerAExistant(n);
    TRE a;
    std::memcpy(&a, reTable(o)->Article(), sizeof a);
    if (champ == reResponsable1 || champ == reResponsable2) {
      // Only the opposite place is compared. With guardian 5 in the first place, putting 5 in the
      // second is refused, while putting 5 in the first again is accepted. The error carries the
      // record's number here, whereas the creation gives the guardian's.
      const std::uint32_t autre = champ == reResponsable1 ? a.Responsable2 : a.Responsable1;
      if (v != 0 && v == autre) LeverErreurParCode(131, n);
    }
    if (!o->AvecEcriture()) return;
    // Writes exactly four bytes at the field's offset in memory, so a row using this procedure
    // must name a 32-bit field.
    std::memcpy(reTable(o)->Article() + c.Memoire, &v, 4);
    o->EcrireModification(n);
  });
}

// Takes guardian G out of the record: G missing (0 too) 52; the record 3; unless checking only,
// each place holding G emptied and the record deleted when both are (133, 4, the record).
TResultat* reAffecterResponsableParDefaut(TOrdreDBReseauModal* o) {
  const std::uint32_t n = reCible(o);
  const std::uint32_t g = o->GetCardinal(0);
  return o->TraiterForme(ModuleResponsablesEleve, 4, n, [&] {
    // Unlike in reModifierReference, 0 is refused: it would match each empty place below and would
    // not name a guardian to take out.
    if (o->GetErreurConversion() || !ExisteDansGenre(o->Base(), "RESPONSABLE", g)) LeverErreurParCode(52, g);
    o->AllerAExistant(n);
    if (!o->AvecEcriture()) return;
    TRE a;
    // Both places are compared on this copy, taken before the inner orders write. The two tests
    // are independent, so a record holding G twice has both places emptied.
    std::memcpy(&a, reTable(o)->Article(), sizeof a);
    // Empties one place through the ordinary modifying order for that field, with this order's
    // table and mode, rather than writing to the record directly.
    const auto vider = [&](const char* classe) {
      auto* sous = dynamic_cast<TOrdreDBReseauUnitaire*>(
          CreerOrdreGenre(GenreResponsablesEleve, classe, o->Table(), o->GetMode()));
      if (sous == nullptr) LeverErreurParCode(4, n);
      sous->SetNumeroCible(n);
      sous->SetCardinal(0, 0);
      sous->ExecuterEnLocal();
    };
    if (a.Responsable1 == g) vider("TOrdreModifierResponsable1ResponsablesEleve");
    if (a.Responsable2 == g) vider("TOrdreModifierResponsable2ResponsablesEleve");
    // The record is found and read again because the copy in a dates from before the places were
    // emptied. Taking out 5 turns (5, 6) into (0, 6), which stays, and (5, 0) into (0, 0), which
    // is deleted. A record that was already (0, 0) is deleted too, although it did not hold G.
    o->AllerAExistant(n);
    std::memcpy(&a, reTable(o)->Article(), sizeof a);
    if (a.Responsable1 == 0 && a.Responsable2 == 0) {
      auto* suppression = dynamic_cast<TOrdreDBReseauUnitaire*>(
          CreerOrdreGenre(GenreResponsablesEleve, "TOrdreSupprimerResponsablesEleve", o->Table(), o->GetMode()));
      if (suppression == nullptr) LeverErreurParCode(4, n);
      suppression->SetNumeroCible(n);
      suppression->SetBooleen(0, false);
      suppression->ExecuterEnLocal();
    }
  });
}

// A record with no guardian is not merged; nor one whose guardian, kinship or student the merge
// did not copy; the student's record here is the counterpart, else a copy.
TResultat* reFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  TRE m;
  std::memcpy(&m, source, sizeof m);
  if (m.Responsable1 == 0 && m.Responsable2 == 0) return nullptr;
  // The pairs are the optional references, where 0 has nothing to translate. Each translation goes
  // to the local t and is dropped: the loop only asks whether a counterpart exists, and the source
  // goes on unchanged to FusionnerParCle.
  for (auto [genre, v] : {std::pair{"RESPONSABLE", m.Responsable1}, std::pair{"RESPONSABLE", m.Responsable2},
                          std::pair{"LIENPARENTE", m.LienParente1}, std::pair{"LIENPARENTE", m.LienParente2}}) {
    std::uint32_t t = v;
    if (v != 0 && !TraduireReferenceFusion(parametres, genre, t)) return nullptr;
  }
  return FusionnerParCle(table, source, parametres);
}

// The property describes parameter 0, which reCreer reads with GetCardinal(0), and the array of
// kinds beside it gives the table its number belongs to. The pair for RESPONSABLE does the same
// for the orders that take a guardian out.
constexpr TProprieteDeclaree reProprietesEleve[] = {{"NumeroEleve", "CARDINAL", tkInteger, nullptr, true, -1}};
constexpr const char* reGenresEleve[] = {"ELEVE"};
constexpr TProprieteDeclaree reProprietesResponsable[] = {
    {"NumeroResponsable", "CARDINAL", tkInteger, nullptr, true, -1}};
constexpr const char* reGenresResponsable[] = {"RESPONSABLE"};

using F = FormeOrdre;
constexpr std::span<const TChampGenre> reC{reChamps};
// This form attaches reModifierReference, needed wherever a value must exist in another table.
// BV_RE_CHAMP names no procedure and leaves the field to the general handling; BV_RE_TABLEAU names
// the single-record class to apply to each record of a list.
#define BV_RE_REF(classe, champ, parametre) \
  {classe, &GenreResponsablesEleve, reC, F::ModifierChamp, champ, parametre, nullptr, {}, &reModifierReference}
#define BV_RE_CHAMP(classe, champ, parametre) {classe, &GenreResponsablesEleve, reC, F::ModifierChamp, champ, parametre}
#define BV_RE_TABLEAU(classe, unite, champ, parametre) \
  {classe, &GenreResponsablesEleve, reC, F::ModifierChampTableau, champ, parametre, unite}
// Class names are matched as text: the checks, the list rows and the functions below all ask for
// orders by these strings. Renaming a class means changing each place that spells it.
constinit const TClasseOrdreGenre reOrdres[] = {
    {"TOrdreCreerResponsablesEleveParDefaut", &GenreResponsablesEleve, reC, F::ParDefaut},
    {"TOrdreCreerResponsablesEleveSurModele", &GenreResponsablesEleve, reC, F::CreerSurModele, -1, nullptr, nullptr, {},
     &reCreerSurModele},
    {"TOrdreCreerResponsablesEleve", &GenreResponsablesEleve, reC, F::Creer, -1, nullptr, nullptr, {}, &reCreer,
     reProprietesEleve, reGenresEleve},
    {"TOrdreSupprimerResponsablesEleve", &GenreResponsablesEleve, reC, F::Supprimer},
    {"TOrdreSupprimerTableauDeResponsablesEleve", &GenreResponsablesEleve, reC, F::SupprimerTableau, -1, nullptr,
     "TOrdreSupprimerResponsablesEleve"},
    BV_RE_REF("TOrdreModifierResponsable1ResponsablesEleve", reResponsable1, "NumeroResponsable1"),
    BV_RE_REF("TOrdreModifierResponsable2ResponsablesEleve", reResponsable2, "NumeroResponsable2"),
    BV_RE_REF("TOrdreModifierLienParente1ResponsablesEleve", reLien1, "NumeroLienParente1"),
    BV_RE_TABLEAU("TOrdreModifierLienParente1TableauResponsablesEleve", "TOrdreModifierLienParente1ResponsablesEleve",
                  reLien1, "NumeroLienParente1"),
    BV_RE_REF("TOrdreModifierLienParente2ResponsablesEleve", reLien2, "NumeroLienParente2"),
    BV_RE_TABLEAU("TOrdreModifierLienParente2TableauResponsablesEleve", "TOrdreModifierLienParente2ResponsablesEleve",
                  reLien2, "NumeroLienParente2"),
    BV_RE_CHAMP("TOrdreModifierRencontresSepareesResponsablesEleve", reSeparees, "RencontresSeparees"),
    BV_RE_TABLEAU("TOrdreModifierRencontresSepareesTableauResponsablesEleve",
                  "TOrdreModifierRencontresSepareesResponsablesEleve", reSeparees, "RencontresSeparees"),
    BV_RE_CHAMP("TOrdreModifierResponsable1ConvoqueResponsablesEleve", reConvoque1, "Responsable1Convoque"),
    BV_RE_TABLEAU("TOrdreModifierResponsable1ConvoqueTableauResponsablesEleve",
                  "TOrdreModifierResponsable1ConvoqueResponsablesEleve", reConvoque1, "Responsable1Convoque"),
    BV_RE_CHAMP("TOrdreModifierResponsable2ConvoqueResponsablesEleve", reConvoque2, "Responsable2Convoque"),
    BV_RE_TABLEAU("TOrdreModifierResponsable2ConvoqueTableauResponsablesEleve",
                  "TOrdreModifierResponsable2ConvoqueResponsablesEleve", reConvoque2, "ResponsableConvoque"),
    BV_RE_CHAMP("TOrdreModifierNumeroEREGEPResponsablesEleve", reEREGEP, "NumeroEREGEP"),
    {"TOrdreAffecterResponsableParDefautAResponsablesEleve", &GenreResponsablesEleve, reC, F::Unitaire, -1, nullptr,
     nullptr, {}, &reAffecterResponsableParDefaut, reProprietesResponsable, reGenresResponsable},
    {"TOrdreAffecterResponsableParDefautATableauResponsablesEleve", &GenreResponsablesEleve, reC, F::Tableau, -1,
     nullptr, "TOrdreAffecterResponsableParDefautAResponsablesEleve", {}, nullptr, reProprietesResponsable,
     reGenresResponsable},
};
#undef BV_RE_REF
#undef BV_RE_CHAMP
#undef BV_RE_TABLEAU

// Gives null when the table is not available. Callers therefore test the order before setting its
// parameters, and then pass it to reProcedure even when it is null.
TOrdreDBReseauModal* reOrdre(TNetBase* base, const char* classe, std::uint8_t mode, TArrayOfNumero* tableau = nullptr) {
  TNetGenre* t = TResponsablesEleve::Table(base);
  return t != nullptr ? CreerOrdreGenre(GenreResponsablesEleve, classe, t, mode, tableau) : nullptr;
}

// The result is cleared first, so false with a null result means that no order could be made, as
// opposed to one that was refused. A creation in mode 1 takes the same path as other orders; in
// the other modes it goes through ExecuterCreationGenre.
bool reProcedure(TOrdreDBReseauModal* o, TResultatParCode** resultat, bool creation = false) {
  if (resultat != nullptr) *resultat = nullptr;
  if (o == nullptr) return false;
  return creation && o->GetMode() != 1 ? ExecuterCreationGenre(o, resultat) : ExecuterOrdreGenre(o, resultat);
}

}  // namespace

// The network size must stay in step with reChamps: the last field starts at 36 and takes four
// bytes, hence 40. Merging goes by key, with reFusionner deciding first whether a record is merged
// at all.
constinit const TGenreTable GenreResponsablesEleve{
    .Nom = "RESPONSABLESELEVE",
    .ClasseTable = "TNetResponsablesEleve",
    .Module = ModuleResponsablesEleve,
    .TailleMemoire = sizeof(TRE),
    .TailleReseau = 40,
    .Champs = reChamps,
    .Index = reIndex,
    .Verificateurs = reVerif,
    .Dump = reDump,
    .Anciennes = reAnciennes,
    .Fusion = FusionGenre::ParCle,
    .Ordres = reOrdres,
    .Fusionner = &reFusionner,
};

// A table without a cursor counts as no table, which lets callers such as PourEleve use the cursor
// after a single null test.
TNetGenre* TResponsablesEleve::Table(TNetBase* base) {
  TNetGenre* t = TableDuGenre(base, GenreResponsablesEleve.Nom);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// The output is reset before anything can fail, so a caller that gets 0 holds a blank record and
// not what it held before. Student 0 is answered without a search.
std::uint32_t TResponsablesEleve::PourEleve(TNetBase* base, std::uint32_t eleve, TypeResponsablesEleve* sortie) {
  TNetGenre* t = Table(base);
  if (sortie != nullptr) *sortie = TRE{};
  if (t == nullptr || eleve == 0) return 0;
  TRE cle;
  cle.Eleve = eleve;
  const std::uint32_t n = t->ChercherCle(3, &cle);
  if (n != 0 && sortie != nullptr) (void)TypeQo::LireArticle(t->Curseur(), n, sortie);
  return n;
}

std::uint32_t ResponsableDEleve(TNetBase* base, std::uint32_t eleve, std::int32_t rang) {
  TRE a;
  if (TResponsablesEleve::PourEleve(base, eleve, &a) == 0) return 0;
  // A rank other than 1 or 2 gives 0, the same answer as an empty place or a student without a
  // record.
  return rang == 1 ? a.Responsable1 : rang == 2 ? a.Responsable2 : 0;
}

// Gathers the records that hold the guardian in either place, each once and in rising order. For
// instance 4 and 9 from the first place with 2 and 4 from the second give 2, 4, 9.
std::vector<std::uint32_t> TResponsablesEleve::ListerDeResponsable(TNetBase* base, std::uint32_t responsable) {
  std::vector<std::uint32_t> n = ArticlesReferencant(Table(base), "Responsable1", responsable);
  for (std::uint32_t r : ArticlesReferencant(Table(base), "Responsable2", responsable))
    if (std::find(n.begin(), n.end(), r) == n.end()) n.push_back(r);
  std::sort(n.begin(), n.end());
  return n;
}

// Students come in two runs, those with the guardian in the first place and then those with it in
// the second. Nothing is sorted or merged here, unlike in ListerDeResponsable, and a record whose
// student cannot be read is passed over.
std::vector<std::uint32_t> TResponsablesEleve::ElevesDeResponsable(TNetBase* base, std::uint32_t responsable) {
  std::vector<std::uint32_t> eleves;
  TNetGenre* t = Table(base);
  for (const char* champ : {"Responsable1", "Responsable2"})
    for (std::uint32_t r : ArticlesReferencant(t, champ, responsable)) {
      std::uint32_t e = 0;
      if (LireNombreChampGenre(t, r, "Eleve", e)) eleves.push_back(e);
    }
  return eleves;
}

std::uint32_t TResponsablesEleve::PlaceResponsable(TNetBase* base, std::uint32_t responsable, std::uint32_t eleve) {
  TRE a;
  // Guardian 0 must be turned away first, or it would match an empty place and be reported as 1 or
  // 2.
  if (responsable == 0 || PourEleve(base, eleve, &a) == 0) return 0;
  return a.Responsable1 == responsable ? 1 : a.Responsable2 == responsable ? 2 : 0;
}

std::uint32_t TResponsablesEleve::NombreRencontresEleve(TNetBase* base, std::uint32_t eleve) {
  TRE a;
  if (PourEleve(base, eleve, &a) == 0) return 0;
  const std::uint32_t n = (a.Responsable1 != 0 ? 1u : 0u) + (a.Responsable2 != 0 ? 1u : 0u);
  // Two guardians share one meeting unless RencontresSeparees is set: (5, 6) gives 1 without it
  // and 2 with it. A single guardian gives 1 and none gives 0, whatever the flag says.
  return n == 2 && a.RencontresSeparees == 0 ? 1 : n;
}

bool CreerResponsablesEleveSurModele(TNetBase* base, const TypeResponsablesEleve& modele, TResultatParCode** resultat,
                                     std::uint8_t mode) {
  auto* o = dynamic_cast<TOrdreGenreCreation*>(reOrdre(base, "TOrdreCreerResponsablesEleveSurModele", mode));
  if (o != nullptr) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
    // The model travels as raw bytes, and its length has to equal the record's size, the first
    // thing reCreerSurModele verifies.
    o->Modele.assign(p, p + sizeof modele);
  }
  return reProcedure(o, resultat, true);
}

bool CreerResponsablesEleve(TNetBase* base, std::uint32_t eleve, TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = reOrdre(base, "TOrdreCreerResponsablesEleve", mode);
  if (o != nullptr) o->SetCardinal(0, eleve);
  return reProcedure(o, resultat, true);
}

// No record number is taken: the order works on the table's current record, so the caller must
// have placed the table on it beforehand.
bool SupprimerResponsablesEleveCourant(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = reOrdre(base, "TOrdreSupprimerResponsablesEleve", mode);
  if (o != nullptr) o->SetBooleen(0, false);
  return reProcedure(o, resultat);
}

// The class must be one whose parameter 0 is a number, and it applies to the current record.
// ModifierResponsablesEleveNumero is the form to use when the record is known by its number.
bool ModifierResponsablesEleve(TNetBase* base, const char* classe, std::uint32_t valeur, TResultatParCode** resultat,
                               std::uint8_t mode) {
  TOrdreDBReseauModal* o = reOrdre(base, classe, mode);
  if (o != nullptr) o->SetCardinal(0, valeur);
  return reProcedure(o, resultat);
}

bool ModifierResponsablesEleveNumero(TNetBase* base, std::uint32_t n, const char* classe, std::uint32_t valeur,
                                     TResultatParCode** resultat, std::uint8_t mode) {
  // Cleared here as well as in reProcedure, because a missing table returns before reProcedure is
  // reached.
  if (resultat != nullptr) *resultat = nullptr;
  TNetGenre* t = TResponsablesEleve::Table(base);
  if (t == nullptr) return false;
  // Must come before the move to record n: it keeps the caller's position and gives it back on
  // each return, including the one for a missing record, reported as 3 with n.
  const TPositionGardee garde(t);
  if (!t->AllerA(n)) {
    (void)TResultatParCode::Succes(Creer<TResultatParCode>(ModuleResponsablesEleve, 3, n), resultat);
    return false;
  }
  return ModifierResponsablesEleve(base, classe, valeur, resultat, mode);
}

// Sets Responsable1Convoque to 1 and then Responsable2Convoque to 0 in the records of the given
// students, using two list orders. The second runs only if the first succeeds, and an empty list
// succeeds without running either.
bool ConvoquerResponsables1DesEleves(TNetBase* base, const std::vector<std::uint32_t>& eleves,
                                     TResultatParCode** resultat) {
  if (resultat != nullptr) *resultat = nullptr;
  if (eleves.empty()) return true;
  // The array stays owned here while the orders get a plain pointer to it, so it has to live until
  // the second order has run.
  auto tableau = CreerPossede<TArrayOfNumero>();
  for (std::uint32_t e : eleves) (void)tableau->Ajouter(TResponsablesEleve::PourEleve(base, e));
  TOrdreDBReseauModal* un = reOrdre(base, "TOrdreModifierResponsable1ConvoqueTableauResponsablesEleve", 0, tableau.get());
  if (un != nullptr) un->SetCardinal(0, 1);
  if (!reProcedure(un, resultat)) return false;
  // The array is filled again from index 3, so the second order does not depend on the state in
  // which the first one left it.
  tableau->Vider();
  for (std::uint32_t e : eleves) (void)tableau->Ajouter(TResponsablesEleve::PourEleve(base, e));
  TOrdreDBReseauModal* deux = reOrdre(base, "TOrdreModifierResponsable2ConvoqueTableauResponsablesEleve", 0, tableau.get());
  if (deux != nullptr) deux->SetCardinal(0, 0);
  return reProcedure(deux, resultat);
}

// Registers the description under the name that Table looks up, together with its indexes, checks
// and orders.
void InitialiserResponsablesEleve() { (void)EnregistrerGenre(GenreResponsablesEleve); }

}  // namespace brevanor
