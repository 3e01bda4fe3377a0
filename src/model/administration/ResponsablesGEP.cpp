// The GEP-guardian kind: its fields in both forms and its five older layouts, indexes, four
// checks, dump, the rows of its orders with the creation's checks and the deletion of every
// record, the merge, the accessors and the procedures.
#include "model/administration/ResponsablesGEP.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "core/services/Qo.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ProceduresOrdre.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/Responsables.h"
#include "netbase/NetBase.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

using TRg = TypeResponsableGEP;
using F = FormeOrdre;

// These values index rgChamps and also the columns of the five older layouts below. A field
// inserted in the middle therefore shifts a column in each of those tables, with -1 wherever the
// older form lacks it.
enum : std::uint8_t {
  rgIdent,
  rgNom,
  rgPrenoms,
  rgAdresse1,
  rgAdresse2,
  rgAdresse3,
  rgAdresse4,
  rgCodePostal,
  rgVille,
  rgDepartement,
  rgPays,
  rgEMail,
  rgTelephone,
  rgPortable,
  rgAutreTelephone,
  rgCivilite,
  rgAvecSMS,
  rgSituation,
  rgProfession,
  rgAdressePrivee,
  rgIdPrv,
  rgNombreChamps
};

// The second number is the place in the stored form, where texts are packed and numbers are
// aligned on 4 bytes. Telephone, TelephonePortable and AutreTelephone start at 299, 320 and 341,
// 21 bytes apart; the last ends at 362, so Civilite starts at 364. The one-byte AvecSMS at 368 is
// likewise followed by Situation at 372, not 369.
constexpr std::array<TChampGenre, rgNombreChamps> rgChamps{
    ChampEntier("Ident", offsetof(TRg, Ident), 0),
    ChampTexte("Nom", offsetof(TRg, Nom), 4, LargeurNomResponsableGEP),
    ChampTexte("Prenoms", offsetof(TRg, Prenoms), 25, LargeurPrenomsResponsableGEP),
    ChampTexte("Adresse1", offsetof(TRg, Adresse1), 51, LargeurAdresseResponsableGEP),
    ChampTexte("Adresse2", offsetof(TRg, Adresse2), 84, LargeurAdresseResponsableGEP),
    ChampTexte("Adresse3", offsetof(TRg, Adresse3), 117, LargeurAdresseResponsableGEP),
    ChampTexte("Adresse4", offsetof(TRg, Adresse4), 150, LargeurAdresseResponsableGEP),
    ChampTexte("CodePostal", offsetof(TRg, CodePostal), 183, LargeurCodePostalResponsableGEP),
    ChampTexte("Ville", offsetof(TRg, Ville), 189, LargeurVilleResponsableGEP),
    ChampTexte("Departement", offsetof(TRg, Departement), 240, LargeurDepartementResponsableGEP),
    ChampReference("Pays", offsetof(TRg, Pays), 244, "PAYS", "Pays inexistant", 69),
    ChampTexte("EMail", offsetof(TRg, EMail), 248, LargeurEMailResponsableGEP),
    ChampTexte("Telephone", offsetof(TRg, Telephone), 299, LargeurTelephoneResponsableGEP),
    ChampTexte("TelephonePortable", offsetof(TRg, TelephonePortable), 320, LargeurTelephoneResponsableGEP),
    ChampTexte("AutreTelephone", offsetof(TRg, AutreTelephone), 341, LargeurTelephoneResponsableGEP),
    ChampReferenceObligatoire("Civilite", offsetof(TRg, Civilite), 364, "CIVILITE", "Civilite inexistante", 60),
    ChampEntier("AvecSMS", offsetof(TRg, AvecSMS), 368, 1),
    ChampReference("Situation", offsetof(TRg, Situation), 372, "SITUATION", "Situation inexistante", 66),
    ChampReference("Profession", offsetof(TRg, Profession), 376, "PROFESSION", "Profession inexistante", 67),
    ChampEntier("AdressePrivee", offsetof(TRg, AdressePrivee), 380, 1),
    ChampEntier("IdPrv", offsetof(TRg, IdPrv), 384),
};

// Two guardians may share name, first names and first address line as long as their civility
// differs. Adresse1 and Civilite can be changed by orders below, and such a change also alters the
// record's unique key.
constexpr std::array<std::uint8_t, 4> rgCle3{rgNom, rgPrenoms, rgAdresse1, rgCivilite};
constexpr std::array<std::uint8_t, 1> rgCle4{rgCivilite};
// The numbers 3 and 4 are the ones passed by ChercherParCle and the listing methods. Index 4 is
// not unique, since many guardians share a civility.
constexpr std::array rgIndex{TIndexGenre{3, rgCle3, true}, TIndexGenre{4, rgCle4, false}};

// ---------------------------------------------------------------------------
// Older layouts: before 12 two address lines of 25 and no other telephone, before 12.0.2 no
// text messages, before 13 no third and fourth line nor country, before 14 no department,
// situation, profession or private address, before 14.0.2 no IdPrv.

using TRgDecalages = std::array<std::int32_t, rgNombreChamps>;
//                                   Id Nom Pre A1  A2  A3   A4   CP   Vil  Dep  Pays EM   Tel  Por  Aut  Civ  SMS  Sit Pro AP  IdPrv
constexpr TRgDecalages rgAvant1200{0, 4, 25, 51, 77, -1, -1, 103, 109, -1, -1, 160, 211, 232, -1, 256, -1, -1, -1, -1, -1};
// AutreTelephone comes in at 253. Its 21 bytes end at 274, which moves Civilite from 256 to 276
// and the size from 260 to 280.
constexpr TRgDecalages rgAvant1202{0, 4, 25, 51, 77, -1, -1, 103, 109, -1, -1, 160, 211, 232, 253, 276, -1, -1, -1, -1, -1};
// Same places as the form before it, with AvecSMS added at 280. It takes one byte, but the record
// grows by 4, to 284.
constexpr TRgDecalages rgAvant1300{0, 4, 25, 51, 77, -1, -1, 103, 109, -1, -1, 160, 211, 232, 253, 276, 280, -1, -1, -1, -1};
// Address lines are now 33 bytes apart (51, 84, 117, 150) instead of 26, and Pays sits at 240,
// right after Ville. Every field from the second address line on therefore has a new place.
constexpr TRgDecalages rgAvant1400{0, 4, 25, 51, 84, 117, 150, 183, 189, -1, 240, 244, 295, 316, 337, 360, 364, -1, -1, -1, -1};
// Departement takes 240 and pushes Pays to 244, with the later fields 4 bytes further on. Only
// IdPrv is absent, so these places are those of rgChamps.
constexpr TRgDecalages rgAvant1402{0, 4, 25, 51, 84, 117, 150, 183, 189, 240, 244, 248, 299, 320, 341, 364, 368, 372, 376, 380, -1};

// Run on a record read from an older form. None of the five forms holds IdPrv, so each names this
// function, and the field gets the constant for an undefined value.
void rgCompleterSansIdPrv(void* m) { static_cast<TRg*>(m)->IdPrv = IdPrvResponsableGEPIndefini; }

constexpr std::array rgAnciennes{
    TFormeAncienne{.VersionBorne = 1200, .TailleReseau = 260, .Decalages = rgAvant1200, .Completer = &rgCompleterSansIdPrv},
    TFormeAncienne{.VersionBorne = 1200, .TailleReseau = 280, .Decalages = rgAvant1202, .ReleaseBorne = 2,
                   .Completer = &rgCompleterSansIdPrv},
    TFormeAncienne{.VersionBorne = 1300, .TailleReseau = 284, .Decalages = rgAvant1300, .Completer = &rgCompleterSansIdPrv},
    TFormeAncienne{.VersionBorne = 1400, .TailleReseau = 368, .Decalages = rgAvant1400, .Completer = &rgCompleterSansIdPrv},
    TFormeAncienne{.VersionBorne = 1400, .TailleReseau = 384, .Decalages = rgAvant1402, .ReleaseBorne = 2,
                   .Completer = &rgCompleterSansIdPrv},
};

// ---------------------------------------------------------------------------
// Checks, dump

constexpr const char* rgSuppression = "TOrdreSupprimerResponsableGEP";

// A civility that names nothing (0 included) becomes the empty civility.
void rgCorrigerCivilite(TNetGenre* table, std::uint32_t numero) {
  // The correction is made on the record by its number, so it does not rely on which record is
  // current. An error is received only to be released: the check gets no outcome back from this
  // function.
  TResultatParCode* r = nullptr;
  (void)TResponsableGEP::ModifierCiviliteNumero(table->GetBase(), numero,
                                                TAccesResponsables::CiviliteVide(table->GetBase()), &r);
  // The result handed out through r belongs to the caller, so it has to be released here.
  Liberer(r);
}
// Unlike the macro for the guardians-of-a-student kind, this one receives the whole correction
// class, which must match a row of rgOrdres exactly.
#define BV_RG_VERIF(champ, nom, classe)                                                                          \
  TVerificateurGenre {                                                                                           \
    .Champ = champ, .Message = "Numero" nom, .ClasseCorrection = classe,                                         \
    .TexteCorrection = "Correction Numero" nom " pour le ResponsableGEP ", .ClasseSuppression = rgSuppression    \
  }
// The civility has a function where the others have a class name, because its replacement value is
// not a constant: it is the number of the empty civility, which has to be asked of the base. The
// three others are optional references, for which 0 means none.
constexpr std::array rgVerificateurs{
    TVerificateurGenre{.Champ = rgCivilite, .Message = "NumeroCivilite", .Corriger = &rgCorrigerCivilite,
                       .TexteCorrection = "Correction NumeroCivilite pour le ResponsableGEP ",
                       .ClasseSuppression = rgSuppression},
    BV_RG_VERIF(rgPays, "Pays", "TOrdreModifierPaysResponsableGEP"),
    BV_RG_VERIF(rgSituation, "Situation", "TOrdreModifierSituationResponsableGEP"),
    BV_RG_VERIF(rgProfession, "Profession", "TOrdreModifierProfessionResponsableGEP"),
};
#undef BV_RG_VERIF

// Any value other than 0 counts as yes. The dump and GetAvecSMSTexte share it, so the two texts
// agree.
std::string rgOuiNon(std::uint32_t v) { return v != 0 ? "OUI" : "NON"; }
// Items are counted from 3 here, so Nom is item 3 and Prenoms item 4. The guardians-of-a-student
// dump selects exactly these two with its mask (8 + 16 = 24); putting an element before them would
// make it print other fields.
constexpr std::array rgDump{
    TElementDump{"Nom = '%s';", rgNom},
    TElementDump{"Prenoms = '%s';", rgPrenoms},
    TElementDump{"Adresse1 = '%s';", rgAdresse1},
    TElementDump{"Adresse2 = '%s';", rgAdresse2},
    TElementDump{"Adresse3 = '%s';", rgAdresse3},
    TElementDump{"Adresse4 = '%s';", rgAdresse4},
    TElementDump{"CodePostal = '%s';", rgCodePostal},
    TElementDump{"Ville = '%s';", rgVille},
    TElementDump{"EMail = '%s';", rgEMail},
    TElementDump{"Telephone = '%s';", rgTelephone},
    TElementDump{"TelephonePortable = '%s';", rgPortable},
    TElementDump{"AutreTelephone = '%s';", rgAutreTelephone},
    TElementDump{"Civilite = %d;", rgCivilite},
    TElementDump{.Format = "Situation = %d;", .Champ = rgSituation, .ChampsImbriques = 0},
    TElementDump{.Format = "Profession = %d;", .Champ = rgProfession, .ChampsImbriques = 0},
    TElementDump{.Format = "Pays = %d;", .Champ = rgPays, .ChampsImbriques = 0},
    TElementDump{.Format = "AvecSMS = '%s';", .Champ = rgAvecSMS, .Texte = &rgOuiNon},
};

// The record taken out of the GEP guardians-of-a-student records naming it, second place first.
constexpr std::array rgCascades{
    TCascadeGenre{"RESPONSABLESELEVEGEP", "ResponsableGEP2", "TOrdreModifierResponsableGEP2TableauResponsablesElevesGEP"},
    TCascadeGenre{"RESPONSABLESELEVEGEP", "ResponsableGEP1", "TOrdreModifierResponsableGEP1TableauResponsablesElevesGEP"},
};

// ---------------------------------------------------------------------------
// Orders

void rgInitialiserModele(TOrdreDBReseauModal* o, void* modele) {
  *static_cast<TRg*>(modele) = TResponsableGEP::InitialiserArticle(o != nullptr ? o->Base() : nullptr);
}

// On a model: a country 69, a profession 67, a situation 66 (each when not 0), the civility 60
// (0 included), then a conversion 11; then the generic creation (the same key 37, the record 5).
TResultat* rgCreerSurModele(TOrdreDBReseauModal* o) {
  // Valid only for an order of form CreerSurModele, the one row this function is attached to; the
  // cast itself checks nothing.
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  TRg m;
  // A model of any other size is not copied, and m keeps the default values of the record type.
  if (c->Modele.size() == sizeof m) std::memcpy(&m, c->Modele.data(), sizeof m);
  TNetBase* base = o->Base();
  // Treats 0 as "none" and lets it through, which suits the three optional references. The
  // civility cannot use it and is tested on its own below.
  const auto verifier = [&](std::uint32_t v, const char* genre, std::uint32_t code) {
    if (v != 0 && !ExisteDansGenre(base, genre, v)) LeverErreurParCode(code, v);
  };
  // The sequence fixes which error is reported when several references are wrong: an unknown
  // country hides an unknown profession. The conversion control comes after them all, and a
  // non-null result stops the order before the generic creation.
  if (TResultat* r = o->TraiterForme(ModuleResponsableGEP, 5, NumeroAucun, [&] {
        verifier(m.Pays, "PAYS", 69);
        verifier(m.Profession, "PROFESSION", 67);
        verifier(m.Situation, "SITUATION", 66);
        if (!ExisteDansGenre(base, "CIVILITE", m.Civilite)) LeverErreurParCode(60, m.Civilite);
        o->ControlerConversion();
      }))
    return r;
  return c->TraiterSelonForme();
}

// A reference field: a value naming nothing 11 with it (0 passes, the civility's too); missing 3.
TResultat* rgModifierReference(TOrdreDBReseauModal* o) {
  // The last argument is true here, whereas the guardians-of-a-student kind leaves it at its
  // default. The same function serves country, profession, situation and civility, the row telling
  // which field is meant.
  return ModifierReferenceGenre(o, ModuleResponsableGEP, rgChamps, true);
}

// A record is merged only when each reference it holds has its counterpart, then by its key.
TResultat* rgFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  // The source comes as an untyped pointer, so it is copied into a typed record before its fields
  // are read.
  TRg m;
  std::memcpy(&m, source, sizeof m);
  for (auto [genre, v] : {std::pair{"PAYS", m.Pays}, std::pair{"SITUATION", m.Situation},
                          std::pair{"PROFESSION", m.Profession}}) {
    // Translated into a copy and dropped: only the existence of a counterpart matters here, and
    // source is passed on as it came. A reference of 0 needs none.
    std::uint32_t t = v;
    if (v != 0 && !TraduireReferenceFusion(parametres, genre, t)) return nullptr;
  }
  // The civility is mandatory and part of the unique key, so it is translated even when 0. Without
  // a counterpart the record is passed over, like one with an unknown country.
  std::uint32_t civilite = m.Civilite;
  if (!TraduireReferenceFusion(parametres, "CIVILITE", civilite)) return nullptr;
  return FusionnerParCle(table, source, parametres);
}

// The list of fields each row refers to. It only views rgChamps, which lasts as long as the
// program.
constexpr std::span<const TChampGenre> rgC{rgChamps};
// For plain fields: no function of its own, so the generic handling of the form applies. A
// reference declared with this macro would miss rgModifierReference.
#define BV_RG_CHAMP(classe, champ, parametre) {classe, &GenreResponsableGEP, rgC, F::ModifierChamp, champ, parametre}
#define BV_RG_REF(classe, champ, parametre) \
  {classe, &GenreResponsableGEP, rgC, F::ModifierChamp, champ, parametre, nullptr, {}, &rgModifierReference}
// Takes the list order first and its unit order second. Both are strings, so swapping them would
// compile and make the row name the wrong unit.
#define BV_RG_TABLEAU(classe, unite, champ, parametre) \
  {classe, &GenreResponsableGEP, rgC, F::ModifierChampTableau, champ, parametre, unite}
// The third text of a row is the order's parameter name, not the field's: Pays has "NumeroPays",
// and EMail has "Email" with another spelling. Class names are looked up as text by the procedures
// below, so renaming one here means renaming it there as well.
constinit const TClasseOrdreGenre rgOrdres[] = {
    {"TOrdreCreerResponsablesGEPParDefaut", &GenreResponsableGEP, rgC, F::ParDefaut},
    {"TOrdreCreerResponsableGEPSurModele", &GenreResponsableGEP, rgC, F::CreerSurModele, -1, nullptr, nullptr, {},
     &rgCreerSurModele},
    {rgSuppression, &GenreResponsableGEP, rgC, F::Supprimer},
    {"TOrdreSupprimerTableauDeResponsablesGEP", &GenreResponsableGEP, rgC, F::SupprimerTableau, -1, nullptr,
     rgSuppression},
    {"TOrdreSupprimerTousLesResponsablesGEP", &GenreResponsableGEP, rgC, F::SupprimerTout, -1, nullptr,
     "TOrdreSupprimerTableauDeResponsablesGEP"},
    BV_RG_CHAMP("TOrdreModifierIdPrvResponsableGEP", rgIdPrv, "IdPrv"),
    BV_RG_CHAMP("TOrdreModifierAdresse1ResponsableGEP", rgAdresse1, "Adresse1"),
    BV_RG_CHAMP("TOrdreModifierAdresse2ResponsableGEP", rgAdresse2, "Adresse2"),
    BV_RG_CHAMP("TOrdreModifierAdresse3ResponsableGEP", rgAdresse3, "Adresse3"),
    BV_RG_CHAMP("TOrdreModifierAdresse4ResponsableGEP", rgAdresse4, "Adresse4"),
    BV_RG_CHAMP("TOrdreModifierCodePostalResponsableGEP", rgCodePostal, "CodePostal"),
    BV_RG_CHAMP("TOrdreModifierVilleResponsableGEP", rgVille, "Ville"),
    BV_RG_CHAMP("TOrdreModifierDepartementResponsableGEP", rgDepartement, "Departement"),
    BV_RG_REF("TOrdreModifierPaysResponsableGEP", rgPays, "NumeroPays"),
    BV_RG_REF("TOrdreModifierProfessionResponsableGEP", rgProfession, "NumeroProfession"),
    BV_RG_TABLEAU("TOrdreModifierProfessionTableauResponsablesGEP", "TOrdreModifierProfessionResponsableGEP",
                  rgProfession, "NumeroProfession"),
    BV_RG_REF("TOrdreModifierSituationResponsableGEP", rgSituation, "NumeroSituation"),
    BV_RG_TABLEAU("TOrdreModifierSituationTableauResponsablesGEP", "TOrdreModifierSituationResponsableGEP",
                  rgSituation, "NumeroSituation"),
    BV_RG_CHAMP("TOrdreModifierEMailResponsableGEP", rgEMail, "Email"),
    BV_RG_CHAMP("TOrdreModifierTelephoneResponsableGEP", rgTelephone, "Telephone"),
    BV_RG_CHAMP("TOrdreModifierTelephonePortableResponsableGEP", rgPortable, "TelephonePortable"),
    BV_RG_CHAMP("TOrdreModifierAutreTelephoneResponsableGEP", rgAutreTelephone, "AutreTelephone"),
    BV_RG_REF("TOrdreModifierCiviliteResponsableGEP", rgCivilite, "NumeroCivilite"),
    BV_RG_TABLEAU("TOrdreModifierCiviliteTableauResponsablesGEP", "TOrdreModifierCiviliteResponsableGEP", rgCivilite,
                  "NumeroCivilite"),
    BV_RG_CHAMP("TOrdreModifierAvecSMSResponsableGEP", rgAvecSMS, "AvecSMS"),
    BV_RG_CHAMP("TOrdreModifierAdressePriveeResponsableGEP", rgAdressePrivee, "AdressePrivee"),
};
#undef BV_RG_CHAMP
#undef BV_RG_REF
#undef BV_RG_TABLEAU

}  // namespace

// Beyond what the guardians-of-a-student kind sets, this one has InitialiserModele, so that a
// fresh model starts with the empty civility. The rows of rgOrdres point back to this object,
// which the header's declaration allows before its definition.
constinit const TGenreTable GenreResponsableGEP{
    .Nom = "RESPONSABLEGEP",
    .ClasseTable = "TNetResponsableGEP",
    .Module = ModuleResponsableGEP,
    .TailleMemoire = sizeof(TRg),
    .TailleReseau = TailleReseauResponsableGEP,
    .Champs = rgChamps,
    .Index = rgIndex,
    .Verificateurs = rgVerificateurs,
    .Dump = rgDump,
    .Anciennes = rgAnciennes,
    .Fusion = FusionGenre::ParCle,
    .Ordres = rgOrdres,
    .InitialiserModele = &rgInitialiserModele,
    .Fusionner = &rgFusionner,
    .GarderSurReferenceInvalide = true,
    .Cascades = rgCascades,
};

// Has to run before the accessors below look the kind up by its name.
void InitialiserResponsablesGEP() { (void)EnregistrerGenre(GenreResponsableGEP); }

// ---------------------------------------------------------------------------
// Accessors

TNetGenre* TResponsableGEP::Table(TNetBase* base) {
  // A table without a cursor counts as no table, so a non-null return can be read from at once.
  TNetGenre* t = TableDuGenre(base, GenreResponsableGEP.Nom);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

TypeResponsableGEP TResponsableGEP::InitialiserArticle(TNetBase* base) {
  TRg a;
  // The creation refuses a civility that does not exist and makes no exception for 0, so a blank
  // record gets the number of the base's empty civility. Without a base there is nothing to ask,
  // and 0 stays.
  a.Civilite = base != nullptr ? TAccesResponsables::CiviliteVide(base) : 0;
  return a;
}

bool TResponsableGEP::Existe(TNetBase* base, std::uint32_t responsable) {
  return ExisteDansGenre(base, GenreResponsableGEP.Nom, responsable);
}

bool TResponsableGEP::LireArticle(TNetBase* base, std::uint32_t responsable, TypeResponsableGEP& article) {
  // Reset before and after a failed read, so the caller never sees a half-filled record. A false
  // return thus comes with a civility at the type's default, not the empty civility that
  // InitialiserArticle would give.
  article = TRg{};
  TNetGenre* t = Table(base);
  if (t != nullptr && responsable != 0 && TypeQo::LireArticle(t->Curseur(), responsable, &article)) return true;
  article = TRg{};
  return false;
}

std::uint32_t TResponsableGEP::GetIdent(TNetBase* base, std::uint32_t responsable) {
  // 0 stands for a record that cannot be read.
  TRg a;
  return LireArticle(base, responsable, a) ? a.Ident : 0;
}

std::uint32_t TResponsableGEP::NumeroDIdent(TNetBase* base, std::uint32_t ident) {
  return TNetQo::NumeroDIdentDe(Table(base), ident);
}

bool TResponsableGEP::ChercherParCle(TNetBase* base, std::string_view nom, std::string_view prenoms,
                                     std::string_view adresse1, std::uint32_t civilite) {
  TNetGenre* t = Table(base);
  if (t == nullptr) return false;
  // All four fields of index 3 must be filled, since the search is on the whole key. The texts are
  // written with the widths of the record's own fields, so that they compare with stored ones.
  TRg cle;
  EcrireTexteCourt(&cle.Nom, LargeurNomResponsableGEP, nom);
  EcrireTexteCourt(&cle.Prenoms, LargeurPrenomsResponsableGEP, prenoms);
  EcrireTexteCourt(&cle.Adresse1, LargeurAdresseResponsableGEP, adresse1);
  cle.Civilite = civilite;
  const std::uint32_t n = t->ChercherCle(3, &cle);
  // The record found becomes current. With no match AllerA is not reached, and this method moves
  // no position.
  return n != 0 && t->AllerA(n);
}

std::vector<std::uint32_t> TResponsableGEP::ListerDeCivilite(TNetBase* base, std::uint32_t civilite) {
  // Index 4 is built on the civility alone, so it goes with this field name; the two arguments
  // must be kept in step.
  return ArticlesReferencantSelonIndex(Table(base), 4, "Civilite", civilite);
}

std::vector<std::uint32_t> TResponsableGEP::ListerDeSituation(TNetBase* base, std::uint32_t situation) {
  // No index covers the situation. Index 3 is passed instead, whose key begins with the name, and
  // the field to match is given by its own name.
  return ArticlesReferencantSelonIndex(Table(base), 3, "Situation", situation);
}

std::vector<std::uint32_t> TResponsableGEP::ListerDeProfession(TNetBase* base, std::uint32_t profession) {
  return ArticlesReferencantSelonIndex(Table(base), 3, "Profession", profession);
}

std::string TResponsableGEP::GetAvecSMSTexte(TNetBase* base) {
  TNetGenre* t = Table(base);
  TRg a;
  // Works on the current record. Without a table n is 0, which LireArticle refuses, so the answer
  // is "NON", the same as for a guardian without text messages.
  const std::uint32_t n = t != nullptr ? TypeQo::ArticleCourant(t->Curseur()) : 0;
  return rgOuiNon(LireArticle(base, n, a) ? a.AvecSMS : 0);
}

std::string TResponsableGEP::Decrire(TNetBase* base, std::uint32_t responsable, std::uint64_t champs,
                                     std::string_view suffixe, std::int32_t retrait, bool avecIdents,
                                     bool avecDetail) {
  // The detail comes before the idents in this call, the other way round from the method's own
  // parameters.
  return DecrireArticle(TableDuGenre(base, GenreResponsableGEP.Nom), responsable, champs, suffixe, retrait,
                        avecDetail ? 1 : 0, avecIdents);
}

// ---------------------------------------------------------------------------
// Procedures

bool TResponsableGEP::CreerSurModele(TNetBase* base, const TypeResponsableGEP& modele, TResultatParCode** resultat,
                                     std::uint8_t mode) {
  TProcedureOrdre p(Table(base), "TOrdreCreerResponsableGEPSurModele", mode);
  p.Modele(&modele);
  // Only mode 1 uses the plain Executer; other modes use ExecuterCreation, as for the
  // guardians-of-a-student creations.
  return mode == 1 ? p.Executer(resultat) : p.ExecuterCreation(resultat);
}

bool TResponsableGEP::SupprimerCourant(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  return TProcedureOrdre(Table(base), rgSuppression, mode).Booleen("ForcerSiParDefaut", false).Executer(resultat);
}

bool TResponsableGEP::Supprimer(TNetBase* base, std::uint32_t responsable, TResultatParCode** resultat,
                                std::uint8_t mode) {
  // Parameter 0 is the "ForcerSiParDefaut" that SupprimerCourant sets by name, so the two
  // deletions send the same order. Here the record is chosen by number, not by the table's
  // position.
  return ExecuterSurArticleGenre(GenreResponsableGEP, base, rgSuppression, responsable, resultat, mode,
                                 [](TOrdreDBReseauModal* o) { o->SetBooleen(0, false); });
}

bool TResponsableGEP::SupprimerTous(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  // Names the row for everything, which itself names the row for a list, so the deletion goes down
  // to the order for one record.
  return TProcedureOrdre(Table(base), "TOrdreSupprimerTousLesResponsablesGEP", mode).Executer(resultat);
}

bool TResponsableGEP::ModifierTexte(TNetBase* base, const char* classe, std::string_view texte,
                                    TResultatParCode** resultat, std::uint8_t mode) {
  TProcedureOrdre p(Table(base), classe, mode);
  const TClasseOrdreGenre* ligne = GenreResponsableGEP.Ordre(classe);
  // The width comes from the row of the order: "TOrdreModifierAdresse1ResponsableGEP" has field 3,
  // so the text is cut to the size of Adresse1. For an unknown class, or a row whose field is -1,
  // the width is the largest size_t and nothing is cut.
  const std::size_t largeur = ligne != nullptr && ligne->Champ >= 0
                                  ? rgChamps[static_cast<std::size_t>(ligne->Champ)].Taille
                                  : std::size_t(-1);
  // Cut before it enters the order, so what is sent already fits the field. No order means no text
  // to set, and Executer still gives the outcome.
  if (TOrdreDBReseauModal* o = p.Ordre()) o->SetChaine(0, platform::PremiersCaracteres(texte, largeur));
  return p.Executer(resultat);
}

bool TResponsableGEP::ModifierValeur(TNetBase* base, const char* classe, std::uint32_t valeur,
                                     TResultatParCode** resultat, std::uint8_t mode) {
  TProcedureOrdre p(Table(base), classe, mode);
  // The classes that can come here cover fields of different sizes, such as the one-byte AvecSMS
  // and the full number of IdPrv, and the value is set through DefinirNombreOrdre instead of
  // SetCardinal.
  if (TOrdreDBReseauModal* o = p.Ordre()) DefinirNombreOrdre(o, 0, valeur);
  return p.Executer(resultat);
}

bool TResponsableGEP::ModifierCiviliteNumero(TNetBase* base, std::uint32_t responsable, std::uint32_t civilite,
                                             TResultatParCode** resultat, std::uint8_t mode) {
  // Also the way rgCorrigerCivilite repairs a record. The lambda holds civilite by reference,
  // which is enough because the order is run before this call returns.
  return ExecuterSurArticleGenre(GenreResponsableGEP, base, "TOrdreModifierCiviliteResponsableGEP", responsable,
                                 resultat, mode, [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, civilite); });
}

bool TResponsableGEP::ModifierTableau(TNetBase* base, const char* classe,
                                      const std::vector<std::uint32_t>& responsables, std::uint32_t valeur,
                                      TResultatParCode** resultat, std::uint8_t mode) {
  // Parameter 0 is the one value given to the whole list, and the records travel separately. The
  // class must be one of the list orders, such as "TOrdreModifierSituationTableauResponsablesGEP",
  // not the order on a single record.
  return ExecuterSurTableauGenre(GenreResponsableGEP, base, classe, responsables, resultat, mode,
                                 [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, valeur); });
}

}  // namespace brevanor
