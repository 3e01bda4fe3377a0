// The guardian kind ("RESPONSABLE"): its fields in both forms and its four older layouts, its
// indexes, checks, uses and dump, the move of an older program's password to its hash when a
// record is read, and the accessors.
#include "model/people/Responsables.h"

#include <array>
#include <cstring>
#include <map>
#include <memory>

#include "core/services/Qo.h"
#include "model/courses/LiensPersonnes.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/HachagesMotsDePasse.h"
#include "model/people/ResponsablesInterne.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "platform/MotsDePasse.h"

namespace brevanor {

namespace {

using TR = TypeResponsable;



// Fields are addressed by their enumerators (rsNom, rsVille ...), which index this table directly
// in rsCourantJusqua and in the offset arrays, so the order of its rows must stay that of the
// enumerators.
constexpr const auto& rsChamps = ChampsDesResponsables;

// These are the four fields ChercherParCle fills before it searches index 3; a field added to this
// key must be filled there too. ListerDelegues also takes its order from this index.
constexpr std::array<std::uint8_t, 4> rsCle3{rsNom, rsPrenoms, rsAdresse1, rsCivilite};
constexpr std::array<std::uint8_t, 1> rsCle4{rsVille};
// Index 5 is the one IdPrvEstLibre walks.
constexpr std::array<std::uint8_t, 1> rsCle5{rsIdPrv};
constexpr std::array rsIndex{TIndexGenre{3, rsCle3, true}, TIndexGenre{4, rsCle4, false},
                             TIndexGenre{5, rsCle5, false}};

// ---------------------------------------------------------------------------
// Older layouts

using TRsDecalages = std::array<std::int32_t, rsChamps.size()>;
struct TRsPosition {
  std::uint8_t Champ;
  std::int32_t Decalage;
};
// Builds the offset table of an old layout from the fields it had. A field not listed keeps -1,
// which stands for absent.
constexpr TRsDecalages rsDecalages(std::initializer_list<TRsPosition> positions) {
  TRsDecalages d{};
  // Value initialisation leaves 0, a real offset (Ident is there), so absent fields need another
  // mark.
  d.fill(-1);
  for (const TRsPosition& p : positions) d[p.Champ] = p.Decalage;
  return d;
}
// The current layout up to a field (excluded), some fields left out.
constexpr TRsDecalages rsCourantJusqua(std::uint8_t fin, std::initializer_list<std::uint8_t> absents) {
  TRsDecalages d{};
  d.fill(-1);
  // The offsets are taken from the current layout. Moving, resizing or inserting a field before
  // fin would therefore change how old records are read; the old layout would then have to be
  // spelled out with rsDecalages.
  for (std::uint8_t i = 0; i < fin; ++i) d[i] = static_cast<std::int32_t>(rsChamps[i].Reseau);
  // Only the offsets of the left-out fields go. The fields after them keep their places, so the
  // bytes of the absent ones remain in the record and are skipped.
  for (std::uint8_t a : absents) d[a] = -1;
  return d;
}
// A text takes one byte more than its length: Nom at 4 with 20 characters ends where Prenoms
// starts, at 25. The address lines are 26 bytes wide here (51 to 77), so 25 characters against 32
// in the current record.
constexpr TRsDecalages rsAvant1200 = rsDecalages(
    {{rsIdent, 0}, {rsNom, 4}, {rsPrenoms, 25}, {rsAdresse1, 51}, {rsAdresse2, 77}, {rsCodePostal, 103}, {rsVille, 112},
     {rsEMail, 116}, {rsSeul, 167}, {rsDestinataire, 168}, {rsMdp0, 169}, {rsMdp0 + 1, 173}, {rsMdp0 + 2, 177},
     {rsMdp0 + 3, 181}, {rsTelephone, 185}, {rsPortable, 206}, {rsCivilite, 228}, {rsSituation, 232},
     {rsProfession, 236}});
// AutreTelephone comes in at 227 and takes 21 bytes, which moves Civilite from 228 to 248 and the
// two numbers after it to 252 and 256. The fields before it stay where they were.
constexpr TRsDecalages rsAvant1300 = rsDecalages(
    {{rsIdent, 0}, {rsNom, 4}, {rsPrenoms, 25}, {rsAdresse1, 51}, {rsAdresse2, 77}, {rsCodePostal, 103}, {rsVille, 112},
     {rsEMail, 116}, {rsSeul, 167}, {rsDestinataire, 168}, {rsMdp0, 169}, {rsMdp0 + 1, 173}, {rsMdp0 + 2, 177},
     {rsMdp0 + 3, 181}, {rsTelephone, 185}, {rsPortable, 206}, {rsAutreTelephone, 227}, {rsCivilite, 248},
     {rsSituation, 252}, {rsProfession, 256}, {rsAvecSMS, 260}});
constexpr TRsDecalages rsAvant1400 = rsCourantJusqua(rsNbEnfants, {rsSituation, rsProfession});
// Everything but IdPrv: the record of 360 bytes is the current one of 364 less that four-byte
// number.
constexpr TRsDecalages rsAvant1402 = rsCourantJusqua(rsIdPrv, {});

// Before 13: the situation and the profession were looked up, then dropped; never an IdPrv.
void rsCompleterAvant1300(void* memoire) {
  auto& a = *static_cast<TR*>(memoire);
  a.Situation = 0;
  a.Profession = 0;
  a.IdPrv = IdPrvIndefini;
}
// An IdPrv of 0 would be a valid working identifier, so a record from a layout without the field
// must be given the unset value explicitly.
void rsCompleterSansIdPrv(void* memoire) { static_cast<TR*>(memoire)->IdPrv = IdPrvIndefini; }

// The size and the offsets of a row describe the same bytes and must change together. Two rows
// share version 1400; the release bound of 2 tells the second from the first.
constexpr std::array rsAnciennes{
    TFormeAncienne{.VersionBorne = 1200, .TailleReseau = 240, .Decalages = rsAvant1200,
                   .Completer = &rsCompleterAvant1300, .NombresCompares = 1},
    TFormeAncienne{.VersionBorne = 1300, .TailleReseau = 264, .Decalages = rsAvant1300,
                   .Completer = &rsCompleterAvant1300, .NombresCompares = 1},
    TFormeAncienne{.VersionBorne = 1400, .TailleReseau = 348, .Decalages = rsAvant1400,
                   .Completer = &rsCompleterSansIdPrv, .NombresCompares = 1},
    TFormeAncienne{.VersionBorne = 1400, .TailleReseau = 360, .Decalages = rsAvant1402, .ReleaseBorne = 2,
                   .Completer = &rsCompleterSansIdPrv, .NombresCompares = 3},
};

// ---------------------------------------------------------------------------
// Checks, uses, dump

void rsCorrigerCivilite(TNetGenre* table, std::uint32_t numero) {
  // A bad civility is replaced by the one with the empty label, since 0 is not a normal civility
  // for a guardian. The correction goes through an order like any other change; its error is
  // released here and not passed on.
  TResultatParCode* r = nullptr;
  (void)ModifierChampResponsableNumero(table->GetBase(), numero, "TOrdreModifierCiviliteResponsable",
                                       TAccesResponsables::CiviliteVide(table->GetBase()), &r);
  Liberer(r);
}
constexpr const char* rsSuppression = "TOrdreSupprimerResponsable";
// Neighbouring literals are joined, so nom must be a string literal: "Ville" gives the message
// "NumeroVille" and the text "Correction NumeroVille pour le Responsable ".
#define BV_RS_VERIF(champ, nom, classe)                                                                        \
  TVerificateurGenre {                                                                                         \
    .Champ = champ, .Message = "Numero" nom, .ClasseCorrection = classe,                                       \
    .TexteCorrection = "Correction Numero" nom " pour le Responsable ", .ClasseSuppression = rsSuppression     \
  }
// The civility has a function as its correction because its replacement must be looked up in the
// base; the other four only name the order that changes the field.
constexpr std::array rsVerif{
    TVerificateurGenre{.Champ = rsCivilite, .Message = "NumeroCivilite", .Corriger = &rsCorrigerCivilite,
                       .TexteCorrection = "Correction NumeroCivilite pour le Responsable ",
                       .ClasseSuppression = rsSuppression},
    BV_RS_VERIF(rsVille, "Ville", "TOrdreModifierVilleResponsable"),
    BV_RS_VERIF(rsProfession, "Profession", "TOrdreModifierProfessionResponsable"),
    BV_RS_VERIF(rsSituation, "Situation", "TOrdreModifierSituationResponsable"),
    BV_RS_VERIF(rsPays, "Pays", "TOrdreModifierPaysResponsable"),
};
#undef BV_RS_VERIF

bool rsUtilise(TNetGenre* t, std::uint32_t n, const TLienPersonne& lien) {
  return !ArticlesDePersonne(t->GetBase(), lien, n).empty();
}
bool rsUtiliseDisponibilites(TNetGenre* t, std::uint32_t n) {
  return rsUtilise(t, n, liens::DisponibilitesResponsable);
}
// Meetings are found through the field that names the guardian in their own table, not through a
// TLienPersonne as the uses around it.
bool rsUtiliseRencontres(TNetGenre* t, std::uint32_t n) {
  return !ArticlesReferencant(TableDuGenre(t->GetBase(), liens::GenreRencontreResponsable), "NumeroResponsable", n).empty();
}
bool rsUtiliseSMS(TNetGenre* t, std::uint32_t n) { return rsUtilise(t, n, liens::SMSResponsable); }
bool rsUtiliseCourriers(TNetGenre* t, std::uint32_t n) { return rsUtilise(t, n, liens::CourriersResponsable); }
bool rsUtiliseConvocations(TNetGenre* t, std::uint32_t n) { return rsUtilise(t, n, liens::ConvocationsResponsable); }
bool rsUtiliseIndisponibilites(TNetGenre* t, std::uint32_t n) {
  return rsUtilise(t, n, liens::IndisponibilitesResponsable);
}
// A guardian that cannot be read counts as no delegate, hence the read before the flag.
bool rsUtiliseDelegue(TNetGenre* t, std::uint32_t n) {
  TR a;
  return TAccesResponsables::LireArticle(t->GetBase(), n, a) && a.EstDelegue != 0;
}
constexpr std::array<const char*, 2> rsChampsEleves{"Responsable1", "Responsable2"};
// Each row answers one bit of the request, so a caller pays only for what it asks:
// PurgerNonUtilises asks 8 + 512 and concerns two rows. URs_ParDefaut has no row, as no guardian
// is ever the default.
constexpr std::array rsUtilisations{
    TUtilisationGenre{.Demande = URs_DisponibilitesRencontre, .Utilise = &rsUtiliseDisponibilites},
    TUtilisationGenre{.Demande = URs_Rencontres, .Utilise = &rsUtiliseRencontres},
    TUtilisationGenre{.Demande = URs_Eleves, .Genre = "RESPONSABLESELEVE", .Champs = rsChampsEleves},
    TUtilisationGenre{.Demande = URs_SMS, .Utilise = &rsUtiliseSMS},
    TUtilisationGenre{.Demande = URs_Courriers, .Utilise = &rsUtiliseCourriers},
    TUtilisationGenre{.Demande = URs_Convocations, .Utilise = &rsUtiliseConvocations},
    TUtilisationGenre{.Demande = URs_Indisponibilites, .Utilise = &rsUtiliseIndisponibilites},
    TUtilisationGenre{.Demande = URs_Delegue, .Utilise = &rsUtiliseDelegue},
};

std::string rsOuiNon(std::uint32_t v) { return v != 0 ? "OUI" : "NON"; }
// Never the password: '***' when one is set.
std::string rsTexteMotDePasse(TNetGenre* table, const void* article) {
  // The dump hands over the record without its number, so the number is found again through index
  // 1 with the record itself as the key. The hash is kept under that number; a record not found
  // shows an empty text.
  const auto& a = *static_cast<const TR*>(article);
  TNetGenre* t = TAccesResponsables::Table(table->GetBase());
  const std::uint32_t n = t != nullptr ? t->ChercherCle(1, &a) : 0;
  return n != 0 && TMotDePasseHache::EstDefini(table->GetBase(), ProprietaireMotDePasse::Responsable, n) ? "***" : "";
}
constexpr std::array rsDump{
    TElementDump{"Nom = '%s';", rsNom},
    TElementDump{"Prenoms = '%s';", rsPrenoms},
    TElementDump{"Adresse1 = '%s';", rsAdresse1},
    TElementDump{"Adresse2 = '%s';", rsAdresse2},
    TElementDump{"Adresse3 = '%s';", rsAdresse3},
    TElementDump{"Adresse4 = '%s';", rsAdresse4},
    TElementDump{"CodePostal = '%s';", rsCodePostal},
    TElementDump{"Ville = %d;", rsVille},
    TElementDump{.Format = "", .Champ = rsIdent, .ChampsImbriques = 0},
    TElementDump{"EMail = '%s';", rsEMail},
    TElementDump{"Profession = %d;", rsProfession},
    TElementDump{"Situation = %d;", rsSituation},
    TElementDump{"Civilite = %d;", rsCivilite},
    TElementDump{"SeulResponsable = %s;", rsSeul, &MotBooleenDump},
    TElementDump{"DestinataireBulletin = %s;", rsDestinataire, &MotBooleenDump},
    TElementDump{.Format = "MotDePasse = '%s';", .Champ = rsMdp0, .TexteArticle = &rsTexteMotDePasse},
    TElementDump{"Telephone = '%s';", rsTelephone},
    TElementDump{"TelephonePortable = '%s';", rsPortable},
    TElementDump{"AutreTelephone = '%s';", rsAutreTelephone},
    TElementDump{"AvecSMS = %s;", rsAvecSMS, &rsOuiNon},
};

// Once the base is read: a password an older program stored in a record goes to its hash (the
// passwords' table is read after the guardians'), and the record keeps no trace of it.
bool rsRetirerAncien(void* article, std::string& hachage) {
  auto& a = *static_cast<TR*>(article);
  // Four zero words mean that no old password is stored: the record is left alone and hachage is
  // not written.
  if (a.MotDePasseAncien[0] == 0 && a.MotDePasseAncien[1] == 0 && a.MotDePasseAncien[2] == 0 &&
      a.MotDePasseAncien[3] == 0)
    return false;
  // The hash must be taken before the words are cleared, or it would be computed from zeros.
  hachage = TMotDePasseHache::HachageDepuisAncien(a.MotDePasseAncien);
  std::memset(a.MotDePasseAncien, 0, sizeof a.MotDePasseAncien);
  return true;
}
void rsApresChargement(TNetGenre* table) {
  RemplacerMotsDePasseAnciens(table, ProprietaireMotDePasse::Responsable, &rsRetirerAncien);
}

// The draws of the private identifiers, per base.
struct TTirageBase {
  // Donnee is handed back to Tirage at each draw and is not owned here, so it must live as long as
  // the draw stays installed.
  TTirageResponsable Tirage = nullptr;
  void* Donnee = nullptr;
};
using TTiragesIdPrv = TEtatsParBase<TTirageBase>;
// Its address is the key of the state, not its value.
const char rsCleTirages = 0;

// An installed draw is brought into range by the remainder: 250,007 becomes 50,007. Without a
// context, an entry or a function in it, the platform's secure source answers.
std::uint32_t rsTirer(TNetBase* base) {
  if (base != nullptr && base->Contexte() != nullptr)
    if (const TTirageBase* t = TTiragesIdPrv::Trouver(*base->Contexte(), &rsCleTirages, base->GetNumero());
        t != nullptr && t->Tirage != nullptr)
      return t->Tirage(t->Donnee) % 100000;
  return platform::TirageSecurise(100000);
}

}  // namespace

// With constinit the descriptor is ready before any dynamic initialisation runs, so everything it
// refers to must remain a constant expression.
constinit const TGenreTable GenreResponsable{
    .Nom = "RESPONSABLE",
    .ClasseTable = "TNetResponsable",
    .Module = ModuleResponsable,
    .TailleMemoire = sizeof(TR),
    .TailleReseau = TailleReseauResponsable,
    .Champs = rsChamps,
    .Index = rsIndex,
    .Verificateurs = rsVerif,
    .Dump = rsDump,
    .Anciennes = rsAnciennes,
    .Fusion = FusionGenre::ParCle,
    .Ordres = OrdresDesResponsables,
    .ApresChargement = &rsApresChargement,
    .GarderSurReferenceInvalide = true,
    .Utilisations = rsUtilisations,
};

// ---------------------------------------------------------------------------
// Private identifiers

bool IdPrvEstDeTravail(std::uint32_t v) { return v < 100000; }
// The unset value is also above 100,000 and has to be excluded by name.
bool IdPrvEstStocke(std::uint32_t v) { return v != IdPrvIndefini && v >= 100000; }
// 42 becomes 100,042; a stored value and the unset one come back unchanged, so applying it twice
// does no harm.
std::uint32_t IdPrvFormeStockee(std::uint32_t v) { return IdPrvEstDeTravail(v) ? v + 100000 : v; }
// Goes from one form to the other: 42 gives 100,042 and 100,042 gives 42. The unset value has no
// other form and is returned as it is.
std::uint32_t IdPrvAutreForme(std::uint32_t v) {
  if (IdPrvEstDeTravail(v)) return v + 100000;
  return IdPrvEstStocke(v) ? v % 100000 : v;
}

void DefinirTirageIdPrv(TNetBase* base, TTirageResponsable tirage, void* donnee) {
  if (base == nullptr || base->Contexte() == nullptr) return;
  // A second call for the same base replaces the first, and a null tirage brings back the
  // platform's source.
  TTiragesIdPrv::Obtenir(*base->Contexte(), &rsCleTirages, base->GetNumero()) = {tirage, donnee};
}

// ---------------------------------------------------------------------------
// Accessors

TNetGenre* TAccesResponsables::Table(TNetBase* base) {
  TNetGenre* t = TableDuGenre(base, GenreResponsable.Nom);
  // A table without a cursor is reported as no table. The methods below rely on it: after one null
  // test they use Curseur() directly.
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

bool TAccesResponsables::Existe(TNetBase* base, std::uint32_t n) {
  TNetGenre* t = Table(base);
  return t != nullptr && t->Existe(n);
}

bool TAccesResponsables::LireArticle(TNetBase* base, std::uint32_t n, TypeResponsable& sortie) {
  // The output is cleared at the start and again after a failed read, so the caller never sees an
  // earlier or half-read record.
  sortie = TR{};
  TNetGenre* t = Table(base);
  if (t != nullptr && n != 0 && TypeQo::LireArticle(t->Curseur(), n, &sortie)) return true;
  sortie = TR{};
  return false;
}

std::uint32_t TAccesResponsables::CiviliteVide(TNetBase* base) {
  TNetGenre* t = TableDuGenre(base, "CIVILITE");
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  std::string libelle;
  for (std::uint32_t p = 1; p <= TypeQo::NombreArticles(t->Curseur()); ++p) {
    const std::uint32_t n = TypeQo::ArticleALaPosition(t->Curseur(), p, 0);
    // The success of the read is tested before the text: a label that could not be read may also
    // be empty and would pass for the empty civility.
    if (n != 0 && LireTexteChampGenre(t, n, "Libelle", libelle) && libelle.empty()) return n;
  }
  return 0;
}

void TAccesResponsables::InitialiserArticle(TNetBase* base, TypeResponsable& a) {
  a = TR{};
  a.Civilite = CiviliteVide(base);
  a.IdPrv = IdPrvIndefini;
}

std::uint32_t TAccesResponsables::GetIdent(TNetBase* base, std::uint32_t n) {
  TR a;
  return LireArticle(base, n, a) ? a.Ident : 0;
}

std::uint32_t TAccesResponsables::NumeroDIdent(TNetBase* base, std::uint32_t ident) {
  return TNetQo::NumeroDIdentDe(Table(base), ident);
}

bool TAccesResponsables::ChercherParCle(TNetBase* base, std::string_view nom, std::string_view prenoms,
                                  std::string_view adresse1, std::uint32_t civilite) {
  TNetGenre* t = Table(base);
  if (t == nullptr) return false;
  TR cle;
  // The lengths are those of the fields in TypeResponsable. Text is cut here as it is in a record,
  // so that a name too long for the field still finds its guardian; a changed capacity must be
  // changed here as well.
  EcrireTexteCourt(&cle.Nom, 20, nom);
  EcrireTexteCourt(&cle.Prenoms, 25, prenoms);
  EcrireTexteCourt(&cle.Adresse1, 32, adresse1);
  cle.Civilite = civilite;
  const std::uint32_t n = t->ChercherCle(3, &cle);
  // Success moves the current guardian; callers that must not disturb it go through
  // ExisteHomonyme.
  return n != 0 && t->AllerA(n);
}

bool TAccesResponsables::ExisteHomonyme(TNetBase* base, std::string_view nom, std::string_view prenoms,
                                  std::string_view adresse1, std::uint32_t civilite) {
  TNetGenre* t = Table(base);
  if (t == nullptr) return false;
  // ChercherParCle makes the guardian it finds current; the guard puts the earlier position back
  // on leaving.
  const TPositionGardee garde(t);
  return ChercherParCle(base, nom, prenoms, adresse1, civilite);
}

std::uint32_t TAccesResponsables::Nombre(TNetBase* base) {
  TNetGenre* t = Table(base);
  return t != nullptr ? TypeQo::NombreArticles(t->Curseur()) : 0;
}

std::uint32_t TAccesResponsables::NombreDelegues(TNetBase* base) { return static_cast<std::uint32_t>(ListerDelegues(base).size()); }

std::vector<std::uint32_t> TAccesResponsables::ListerDelegues(TNetBase* base) {
  std::vector<std::uint32_t> delegues;
  TNetGenre* t = Table(base);
  if (t == nullptr) return delegues;
  TR a;
  for (std::uint32_t p = 1; p <= TypeQo::NombreArticles(t->Curseur()); ++p) {
    const std::uint32_t n = TypeQo::LireALaPosition(t->Curseur(), 3, p, &a);
    // The same record is reused at each turn, so n is tested first: after a failed read the flag
    // could be that of the previous guardian.
    if (n != 0 && a.EstDelegue != 0) delegues.push_back(n);
  }
  return delegues;
}

std::vector<std::uint32_t> TAccesResponsables::ListerDe(TNetBase* base, std::string_view champ, std::uint32_t numero) {
  return ArticlesReferencant(Table(base), champ, numero);
}

std::string TAccesResponsables::GetNomComplet(TNetBase* base, std::uint32_t n) {
  TR a;
  if (!LireArticle(base, n, a)) return {};
  std::string civilite;
  (void)LireTexteChampGenre(TableDuGenre(base, "CIVILITE"), a.Civilite, "Libelle", civilite);
  // The blank belongs to the civility: "Mme" gives "Mme NOM Prenom", an empty one "NOM Prenom".
  std::string texte = civilite.empty() ? std::string() : civilite + " ";
  return texte + LireTexteCourt(&a.Nom) + " " + LireTexteCourt(&a.Prenoms);
}

std::string TAccesResponsables::GetNomResponsablesDEleve(TNetBase* base, std::uint32_t eleve, std::int32_t genre, bool de) {
  const auto court = [&](std::uint32_t r) -> std::string {
    TR a;
    if (r == 0 || !LireArticle(base, r, a)) return {};
    std::string civilite;
    (void)LireTexteChampGenre(TableDuGenre(base, "CIVILITE"), a.Civilite, "Libelle", civilite);
    // The blank is always added, so the text of a guardian that was read is never empty. The tests
    // below can thus take an empty text as no guardian.
    return civilite + " " + LireTexteCourt(&a.Nom);
  };
  const std::string r1 = court(ResponsableDEleve(base, eleve, 1)), r2 = court(ResponsableDEleve(base, eleve, 2));
  if (genre == 1) return r1;
  if (genre == 2) return r2;
  // Any kind other than 1 and 2 comes here. With both guardians the result is "Mme A et de M. B"
  // or "Mme A et M. B"; with one, its text alone.
  if (!r1.empty() && !r2.empty()) return r1 + (de ? " et de " : " et ") + r2;
  return r1.empty() ? r2 : r1;
}

std::uint32_t TAccesResponsables::EstUtilise(TNetBase* base, std::uint32_t n, std::uint32_t bits) {
  return UtilisationsGenre(Table(base), n, bits);
}

bool TAccesResponsables::IdPrvEstLibre(TNetBase* base, std::uint32_t valeur, std::uint32_t n) {
  TNetGenre* t = Table(base);
  if (t == nullptr) return false;
  // Looks for the exact value among the other guardians. Guardian n is left out so that its own
  // identifier does not block it; with n at 0 no guardian is left out.
  const auto libre = [&](std::uint32_t v) {
    TR a;
    for (std::uint32_t p = 1; p <= TypeQo::NombreArticles(t->Curseur()); ++p) {
      const std::uint32_t m = TypeQo::LireALaPosition(t->Curseur(), 5, p, &a);
      if (m != 0 && m != n && a.IdPrv == v) return false;
    }
    return true;
  };
  if (!libre(valeur)) return false;
  // A working value must be free in both forms, as both stand for the same identifier: 42 is
  // refused when another guardian holds 100,042. A stored value is checked only as given.
  return IdPrvEstStocke(valeur) || libre(IdPrvFormeStockee(valeur));
}

std::uint32_t TAccesResponsables::ObtenirIdPrv(TNetBase* base, const TypeResponsable& a, std::uint32_t n, bool ecrire) {
  // A working value is returned at once, with no check against other guardians and no write, even
  // with ecrire.
  if (IdPrvEstDeTravail(a.IdPrv)) return a.IdPrv;
  // The first candidate keeps the identifier stable: an unset one with Ident 1,234 tries 1,234, a
  // stored 101,234 tries 1,234 too. An Ident of 100,000 or more is refused by the next test and
  // leads to a draw.
  std::uint32_t v = a.IdPrv == IdPrvIndefini ? a.Ident : a.IdPrv % 100000;
  if (!IdPrvEstDeTravail(v) || !IdPrvEstLibre(base, v, n)) {
    // Unset is what the caller gets when no draw succeeds.
    v = IdPrvIndefini;
    // Draws may repeat, so the limit bounds the attempts, not the distinct values tried. Each
    // attempt can walk the whole table twice.
    for (std::uint32_t essai = 0; essai < 100000; ++essai) {
      const std::uint32_t tire = rsTirer(base);
      if (IdPrvEstLibre(base, tire, n)) {
        v = tire;
        break;
      }
    }
  }
  // A record already holding 101,234 that yields 1,234 needs no order. Without a table no value is
  // ever found free, so v is unset and nothing is written.
  if (ecrire && IdPrvEstDeTravail(v) && IdPrvFormeStockee(v) != a.IdPrv) {
    TNetGenre* t = Table(base);
    const TPositionGardee garde(t);
    // The order acts on the current guardian, so n must be made current first; the guard then
    // restores the caller's position. The value is returned even if the order fails.
    if (t != nullptr && t->AllerA(n)) {
      TResultatParCode* r = nullptr;
      (void)ModifierIdPrvResponsable(base, IdPrvFormeStockee(v), &r);
      Liberer(r);
    }
  }
  return v;
}

void TAccesResponsables::PurgerNonUtilises(TNetBase* base) {
  TNetGenre* t = Table(base);
  if (t == nullptr) return;
  // Numbers are gathered first and deleted together afterwards, because deleting during the walk
  // would shift the positions still to be visited.
  auto purges = CreerPossede<TArrayOfNumero>();
  for (std::uint32_t p = 1; p <= TypeQo::NombreArticles(t->Curseur()); ++p) {
    const std::uint32_t n = TypeQo::ArticleALaPosition(t->Curseur(), p, 0);
    // Only students and the delegate mark keep a guardian here; messages, letters or meetings
    // alone do not.
    if (n != 0 && EstUtilise(base, n, URs_Eleves | URs_Delegue) == 0) (void)purges->Ajouter(n);
  }
  if (purges->NombreElements() == 0) return;
  TResultatParCode* r = nullptr;
  (void)SupprimerTableauDeResponsables(base, purges.get(), &r, 0);
  Liberer(r);
}

std::string TAccesResponsables::DecrireArticle(TNetBase* base, std::uint32_t n, std::uint64_t champs,
                                         std::string_view suffixe, std::int32_t retrait, bool parIdent, bool liens) {
  TNetGenre* t = Table(base);
  if (t == nullptr) return DumpInconnu("Responsable", n, retrait, suffixe);
  // The qualification is needed: inside the class the plain name would find this method, which
  // hides the free function.
  return brevanor::DecrireArticle(t, n, champs, suffixe, retrait, liens ? 1 : 0, parIdent);
}

bool TAccesResponsables::VerifierMotDePasse(TNetBase* base, std::uint32_t n, std::string_view motDePasse) {
  // The check goes to the hash kept for guardian n; the password bytes of the record play no part.
  return TMotDePasseHache::Verifier(base, ProprietaireMotDePasse::Responsable, n, motDePasse);
}

void InitialiserResponsables() { (void)EnregistrerGenre(GenreResponsable); }

}  // namespace brevanor
