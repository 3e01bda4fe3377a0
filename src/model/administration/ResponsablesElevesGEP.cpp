// The GEP guardians-of-a-student kind: its fields, its older layout without kinships, indexes,
// four checks, dump, the rows of its orders with the creation's checks and the deletion of
// every record, the merge, the accessors and the procedures.
#include "model/administration/ResponsablesElevesGEP.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

#include "core/services/Qo.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ProceduresOrdre.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TReg = TypeResponsablesEleveGEP;
using F = FormeOrdre;

// The values are positions in regChamps and in the offsets of regAvant1400, so the three must keep
// one order. A new field goes at the same place in each, and regNombreChamps then resizes both
// arrays.
enum : std::uint8_t { regIdent, regEREGEP, regResponsable1, regResponsable2, regLien1, regLien2, regNombreChamps };

// Each row gives the field's place in memory, then its place in the stored form. Six fields of 4
// bytes at 0, 4, 8, 12, 16 and 20 make the 24 bytes of TailleReseauResponsablesEleveGEP. The codes
// 92, 93 and 68 are also written out in regCreerSurModele, so a change here must be made there
// too.
constexpr std::array<TChampGenre, regNombreChamps> regChamps{
    ChampEntier("Ident", offsetof(TReg, Ident), 0),
    ChampEntier("NumeroEREGEP", offsetof(TReg, NumeroEREGEP), 4),
    ChampReference("ResponsableGEP1", offsetof(TReg, ResponsableGEP1), 8, "RESPONSABLEGEP",
                   "Responsable GEP1 inexistant", 92),
    ChampReference("ResponsableGEP2", offsetof(TReg, ResponsableGEP2), 12, "RESPONSABLEGEP",
                   "Responsable GEP2 inexistant", 93),
    ChampReference("LienParente1", offsetof(TReg, LienParente1), 16, "LIENPARENTE", "LienParente inexistant", 68),
    ChampReference("LienParente2", offsetof(TReg, LienParente2), 20, "LIENPARENTE", "LienParente inexistant", 68),
};
constexpr std::array<std::uint8_t, 1> regCle3{regEREGEP};
constexpr std::array<std::uint8_t, 1> regCle4{regResponsable1};
constexpr std::array<std::uint8_t, 1> regCle5{regResponsable2};
// The numbers 3, 4 and 5 are what the accessors below pass to name an index. Only index 3 is
// unique: a guardian may stand in several records, for instance one for each brother or sister.
constexpr std::array regIndex{TIndexGenre{3, regCle3, true}, TIndexGenre{4, regCle4, false},
                              TIndexGenre{5, regCle5, false}};

// Before 14: 16 bytes, no kinship.
constexpr std::array<std::int32_t, regNombreChamps> regAvant1400{0, 4, 8, 12, -1, -1};
// An offset of -1 marks a field the older form lacks. The four fields that remain take 4 x 4 = 16
// bytes, against 24 today.
constexpr std::array regAnciennes{TFormeAncienne{.VersionBorne = 1400, .TailleReseau = 16, .Decalages = regAvant1400}};

// One constant for the checks, the deletion row, the row deleting a list and SupprimerCourant, so
// that they cannot come to name different orders.
constexpr const char* regSuppression = "TOrdreSupprimerResponsablesEleveGEP";
#define BV_REG_VERIF(champ, nom)                                                                              \
  TVerificateurGenre {                                                                                        \
    .Champ = champ, .Message = "Numero" nom, .ClasseCorrection = "TOrdreModifier" nom "ResponsablesEleveGEP", \
    .TexteCorrection = "Correction Numero" nom " pour le ResponsablesEleveGEP ",                              \
    .ClasseSuppression = regSuppression                                                                       \
  }
// The macro joins its pieces into a class name: "LienParente1" gives
// "TOrdreModifierLienParente1ResponsablesEleveGEP". That text must equal a row of regOrdres letter
// for letter, and the compiler cannot check it.
constexpr std::array regVerificateurs{BV_REG_VERIF(regResponsable1, "ResponsableGEP1"),
                                      BV_REG_VERIF(regResponsable2, "ResponsableGEP2"),
                                      BV_REG_VERIF(regLien1, "LienParente1"), BV_REG_VERIF(regLien2, "LienParente2")};
#undef BV_REG_VERIF

// The guardians below the record: their name and first names (items 3 and 4).
constexpr std::uint64_t regNomPrenoms = (1ull << 3) | (1ull << 4);
// These three elements are items 3 to 5 of the dump, so their order settles which bit of the
// champs mask selects each one.
constexpr std::array regDump{
    TElementDump{.Format = "NumeroEREGEP = %d;", .Champ = regEREGEP},
    TElementDump{.Format = "ResponsableGEP1 = %d;", .Champ = regResponsable1, .ChampsImbriques = regNomPrenoms},
    TElementDump{.Format = "ResponsableGEP2 = %d;", .Champ = regResponsable2, .ChampsImbriques = regNomPrenoms},
};

// The GEP students naming the record are left without one.
constexpr std::array regCascades{
    TCascadeGenre{"ELEVEGEP", "ResponsablesEleveGEP", "TOrdreModifierResponsablesEleveGEPTableauElevesGEP"},
};

// On a model: a first guardian 92, a second 93, each kinship 68 (each when not 0), then a
// conversion 11; then the generic creation (the same NumeroEREGEP 37, the record 5). The two
// guardians may be the same.
TResultat* regCreerSurModele(TOrdreDBReseauModal* o) {
  // The cast is unchecked. It holds because this function is attached only to the row of form
  // CreerSurModele, whose order carries a model.
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  TReg m;
  // The model arrives as raw bytes and is copied only when its size is exactly that of the record.
  // Otherwise m keeps its zeros, and the four reference checks below pass over them.
  if (c->Modele.size() == sizeof m) std::memcpy(&m, c->Modele.data(), sizeof m);
  TNetBase* base = o->Base();
  const auto verifier = [&](std::uint32_t v, const char* genre, std::uint32_t code) {
    if (v != 0 && !ExisteDansGenre(base, genre, v)) LeverErreurParCode(code, v);
  };
  // The checks travel as a callback, and a non-null result ends the order here. Their sequence
  // decides which error is reported: with both guardians unknown, the first one's 92 comes out and
  // the second is not looked at.
  if (TResultat* r = o->TraiterForme(ModuleResponsablesEleveGEP, 5, NumeroAucun, [&] {
        verifier(m.ResponsableGEP1, "RESPONSABLEGEP", 92);
        verifier(m.ResponsableGEP2, "RESPONSABLEGEP", 93);
        verifier(m.LienParente1, "LIENPARENTE", 68);
        verifier(m.LienParente2, "LIENPARENTE", 68);
        o->ControlerConversion();
      }))
    return r;
  return c->TraiterSelonForme();
}

// Serves the four single-record reference orders. Each row carries its own field index, so nothing
// here depends on which guardian or kinship is being changed.
TResultat* regModifierReference(TOrdreDBReseauModal* o) {
  return ModifierReferenceGenre(o, ModuleResponsablesEleveGEP, regChamps);
}

// A record is merged only when each guardian and kinship it names has its counterpart; then by
// its NumeroEREGEP.
TResultat* regFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  TReg m;
  std::memcpy(&m, source, sizeof m);
  for (auto [genre, v] : {std::pair{"RESPONSABLEGEP", m.ResponsableGEP1}, std::pair{"RESPONSABLEGEP", m.ResponsableGEP2},
                          std::pair{"LIENPARENTE", m.LienParente1}, std::pair{"LIENPARENTE", m.LienParente2}}) {
    // The translation goes into a copy that is then dropped, so this loop is only a test and
    // source reaches FusionnerParCle unchanged. With guardians 7 and 0, only 7 needs a
    // counterpart; if it has none, null is returned and the record is passed over.
    std::uint32_t t = v;
    if (v != 0 && !TraduireReferenceFusion(parametres, genre, t)) return nullptr;
  }
  return FusionnerParCle(table, source, parametres);
}

// The only field the plain creation takes. It answers to the "NumeroEREGEP" parameter set in
// Creer.
constexpr std::array<std::uint8_t, 1> regCreation{regEREGEP};
constexpr std::span<const TChampGenre> regC{regChamps};
// Writes two rows at once: the order on one record, then the order on a list, which names the
// first as its unit. Only the first gets regModifierReference.
#define BV_REG_REF(unite, tableau, champ, parametre)                                                              \
  {unite, &GenreResponsablesEleveGEP, regC, F::ModifierChamp, champ, parametre, nullptr, {}, &regModifierReference}, \
  {                                                                                                               \
    tableau, &GenreResponsablesEleveGEP, regC, F::ModifierChampTableau, champ, parametre, unite                  \
  }
// Deletion is chained by name: the row deleting everything names the row deleting a list, which
// names the row deleting one record. A field of -1 means that the order changes no particular
// field. The rows point to the kind's table defined further down, which works because the header
// declares it.
constinit const TClasseOrdreGenre regOrdres[] = {
    {"TOrdreCreerResponsablesElevesGEPParDefaut", &GenreResponsablesEleveGEP, regC, F::ParDefaut},
    {"TOrdreCreerResponsablesEleveGEPSurModele", &GenreResponsablesEleveGEP, regC, F::CreerSurModele, -1, nullptr,
     nullptr, {}, &regCreerSurModele},
    {"TOrdreCreerResponsablesEleveGEP", &GenreResponsablesEleveGEP, regC, F::Creer, -1, nullptr, nullptr,
     regCreation},
    {regSuppression, &GenreResponsablesEleveGEP, regC, F::Supprimer},
    {"TOrdreSupprimerTableauDeResponsablesElevesGEP", &GenreResponsablesEleveGEP, regC, F::SupprimerTableau, -1,
     nullptr, regSuppression},
    {"TOrdreSupprimerTousLesResponsablesElevesGEP", &GenreResponsablesEleveGEP, regC, F::SupprimerTout, -1, nullptr,
     "TOrdreSupprimerTableauDeResponsablesElevesGEP"},
    BV_REG_REF("TOrdreModifierResponsableGEP1ResponsablesEleveGEP",
               "TOrdreModifierResponsableGEP1TableauResponsablesElevesGEP", regResponsable1, "NumeroResponsableGEP1"),
    BV_REG_REF("TOrdreModifierResponsableGEP2ResponsablesEleveGEP",
               "TOrdreModifierResponsableGEP2TableauResponsablesElevesGEP", regResponsable2, "NumeroResponsableGEP2"),
    BV_REG_REF("TOrdreModifierLienParente1ResponsablesEleveGEP",
               "TOrdreModifierLienParente1TableauResponsablesElevesGEP", regLien1, "NumeroLienParente1"),
    BV_REG_REF("TOrdreModifierLienParente2ResponsablesEleveGEP",
               "TOrdreModifierLienParente2TableauResponsablesElevesGEP", regLien2, "NumeroLienParente2"),
};
#undef BV_REG_REF

}  // namespace

// In memory a record has seven members of 4 bytes, 28 in all, while the stored form has 24:
// Position has no row in regChamps and is not stored. The designated initialisers must stay in the
// order in which TGenreTable declares its members.
constinit const TGenreTable GenreResponsablesEleveGEP{
    .Nom = "RESPONSABLESELEVEGEP",
    .ClasseTable = "TNetResponsablesEleveGEP",
    .Module = ModuleResponsablesEleveGEP,
    .TailleMemoire = sizeof(TReg),
    .TailleReseau = TailleReseauResponsablesEleveGEP,
    .Champs = regChamps,
    .Index = regIndex,
    .Verificateurs = regVerificateurs,
    .Dump = regDump,
    .Anciennes = regAnciennes,
    .Fusion = FusionGenre::ParCle,
    .Ordres = regOrdres,
    .Fusionner = &regFusionner,
    .GarderSurReferenceInvalide = true,
    .Cascades = regCascades,
};

// Registration is an explicit call, not a side effect of loading the program, so it has to come
// before the accessors look the kind up by name.
void InitialiserResponsablesElevesGEP() { (void)EnregistrerGenre(GenreResponsablesEleveGEP); }

// ---------------------------------------------------------------------------
// Accessors

TNetGenre* TResponsablesEleveGEP::Table(TNetBase* base) {
  // Null both when the base has no such table and when the table has no cursor, so callers test
  // one pointer and may then use Curseur() directly.
  TNetGenre* t = TableDuGenre(base, GenreResponsablesEleveGEP.Nom);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

bool TResponsablesEleveGEP::Existe(TNetBase* base, std::uint32_t numero) {
  return ExisteDansGenre(base, GenreResponsablesEleveGEP.Nom, numero);
}

bool TResponsablesEleveGEP::LireArticle(TNetBase* base, std::uint32_t numero, TypeResponsablesEleveGEP& article) {
  // Cleared before the read and again after a failed one, so that a false return leaves a blank
  // record and nothing from an earlier call or a partial read. Number 0 is refused without
  // reading.
  article = TReg{};
  TNetGenre* t = Table(base);
  if (t != nullptr && numero != 0 && TypeQo::LireArticle(t->Curseur(), numero, &article)) return true;
  article = TReg{};
  return false;
}

std::uint32_t TResponsablesEleveGEP::GetIdent(TNetBase* base, std::uint32_t numero) {
  // A missing record gives 0, as the blank left by LireArticle would.
  TReg a;
  return LireArticle(base, numero, a) ? a.Ident : 0;
}

std::uint32_t TResponsablesEleveGEP::NumeroDIdent(TNetBase* base, std::uint32_t ident) {
  return TNetQo::NumeroDIdentDe(Table(base), ident);
}

bool TResponsablesEleveGEP::ChercherParNumeroEREGEP(TNetBase* base, std::uint32_t numeroEREGEP) {
  TNetGenre* t = Table(base);
  if (t == nullptr) return false;
  // Filling NumeroEREGEP is enough, since it is the whole key of index 3. When nothing is found,
  // AllerA is not called and this method moves no position.
  TReg cle;
  cle.NumeroEREGEP = numeroEREGEP;
  const std::uint32_t n = t->ChercherCle(3, &cle);
  return n != 0 && t->AllerA(n);
}

std::vector<std::uint32_t> TResponsablesEleveGEP::ListerDeResponsableGEP1(TNetBase* base, std::uint32_t responsable) {
  return ArticlesReferencantSelonIndex(Table(base), 4, "ResponsableGEP1", responsable);
}

std::vector<std::uint32_t> TResponsablesEleveGEP::ListerDeResponsableGEP2(TNetBase* base, std::uint32_t responsable) {
  return ArticlesReferencantSelonIndex(Table(base), 5, "ResponsableGEP2", responsable);
}

std::vector<std::uint32_t> TResponsablesEleveGEP::ListerDeLienParente(TNetBase* base, std::uint32_t quel,
                                                                      std::uint32_t lien) {
  // No index covers the kinships, hence the search by field name alone. A quel above 2 matches
  // neither test and gives an empty list.
  std::vector<std::uint32_t> n;
  if (quel == 0 || quel == 1) n = ArticlesReferencant(Table(base), "LienParente1", lien);
  if (quel == 0 || quel == 2)
    for (std::uint32_t r : ArticlesReferencant(Table(base), "LienParente2", lien))
      if (std::find(n.begin(), n.end(), r) == n.end()) n.push_back(r);
  // The second search appends behind the first, so record order has to be restored. With 3 and 8
  // found first, then 5 and 8, the repeated 8 is left out and 3, 8, 5 becomes 3, 5, 8.
  std::sort(n.begin(), n.end());
  return n;
}

std::string TResponsablesEleveGEP::Decrire(TNetBase* base, std::uint32_t numero, std::uint64_t champs,
                                           std::string_view suffixe, std::int32_t retrait, bool avecIdents,
                                           bool avecDetail) {
  // DecrireArticle takes the detail before the idents, the reverse of this method's own
  // parameters. Both convert silently, so a swap would compile.
  return DecrireArticle(TableDuGenre(base, GenreResponsablesEleveGEP.Nom), numero, champs, suffixe, retrait,
                        avecDetail ? 1 : 0, avecIdents);
}

// ---------------------------------------------------------------------------
// Procedures

bool TResponsablesEleveGEP::CreerSurModele(TNetBase* base, const TypeResponsablesEleveGEP& modele,
                                           TResultatParCode** resultat, std::uint8_t mode) {
  TProcedureOrdre p(Table(base), "TOrdreCreerResponsablesEleveGEPSurModele", mode);
  p.Modele(&modele);
  // Mode 1 alone takes the plain Executer; the other modes go through ExecuterCreation. Creer
  // makes the same choice, so the two should change together.
  return mode == 1 ? p.Executer(resultat) : p.ExecuterCreation(resultat);
}

bool TResponsablesEleveGEP::Creer(TNetBase* base, std::uint32_t numeroEREGEP, TResultatParCode** resultat,
                                  std::uint8_t mode) {
  TProcedureOrdre p(Table(base), "TOrdreCreerResponsablesEleveGEP", mode);
  p.Cardinal("NumeroEREGEP", numeroEREGEP);
  return mode == 1 ? p.Executer(resultat) : p.ExecuterCreation(resultat);
}

bool TResponsablesEleveGEP::SupprimerCourant(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  return TProcedureOrdre(Table(base), regSuppression, mode).Booleen("ForcerSiParDefaut", false).Executer(resultat);
}

bool TResponsablesEleveGEP::SupprimerTous(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  return TProcedureOrdre(Table(base), "TOrdreSupprimerTousLesResponsablesElevesGEP", mode).Executer(resultat);
}

bool TResponsablesEleveGEP::Modifier(TNetBase* base, const char* classe, std::uint32_t valeur,
                                     TResultatParCode** resultat, std::uint8_t mode) {
  TProcedureOrdre p(Table(base), classe, mode);
  // The value goes in as parameter 0, the single one of a reference order. When no order could be
  // built the value is skipped, and Executer still runs to give the outcome.
  if (TOrdreDBReseauModal* o = p.Ordre()) o->SetCardinal(0, valeur);
  return p.Executer(resultat);
}

}  // namespace brevanor
