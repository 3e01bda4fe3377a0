// The GEP-subject kind: its declaration (older layout, check of the
// establishment, dump, order rows), the creation's check, the deletion with
// what names the subject, the establishment order, the read of an older layout,
// the merge, the accessors and the procedures.
#include "model/administration/MatieresGEP.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "core/services/Qo.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Etablissements.h"
#include "netbase/Fusion.h"
#include "netbase/NetBase.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

using TMtg = TypeMatiereGEP;
using F = FormeOrdre;

// These values index mtgChamps, the key arrays, the dump, the order rows and mtgDecalages1100, so
// their order must stay that of mtgChamps; a field inserted in one place only would silently shift
// the others. mtgNombreChamps sizes both arrays and must stay last.
enum : std::uint8_t {
  mtgIdent,
  mtgMatricule,
  mtgCode,
  mtgLibelle,
  mtgLibelleLong,
  mtgETP,
  mtgTraite,
  mtgEtablissement,
  mtgFormeLue,
  mtgNombreChamps
};

// The last number or the one before the width is the field's place in the network record, separate
// from its place in memory. Places follow each other by the room a field takes: LibelleLong runs
// from 44 to 85, so 41 bytes, then ETP and Traite take one byte each at 85 and 86. Byte 87 belongs
// to no field. FormeLue exists in memory only and never travels.
constexpr std::array<TChampGenre, mtgNombreChamps> mtgChamps{
    ChampEntier("Ident", offsetof(TMtg, Ident), 0),
    ChampTexte("Matricule", offsetof(TMtg, Matricule), 4, LargeurMatriculeMatiereGEP),
    ChampTexte("Code", offsetof(TMtg, Code), 11, LargeurCodeMatiereGEP),
    ChampTexte("Libelle", offsetof(TMtg, Libelle), 18, LargeurLibelleMatiereGEP),
    ChampTexte("LibelleLong", offsetof(TMtg, LibelleLong), 44, LargeurLibelleLongMatiereGEP),
    ChampEntier("ETP", offsetof(TMtg, ETP), 85, 1),
    ChampEntier("Traite", offsetof(TMtg, Traite), 86, 1),
    ChampReferenceObligatoire("NumeroEtablissement", offsetof(TMtg, Etablissement), 88, "ETABLISSEMENT",
                              "Etablissement GEP Inexistant", 85),
    ChampEntier("FormeLue", offsetof(TMtg, FormeLue), SansReseau),
};
// Both unique keys start with the establishment, so two establishments may each have a subject
// with the same code or matricule, while one establishment may not have it twice. The index
// numbers 3 and 4 are passed as plain numbers by mtgChercher and mtgFusionner and must keep these
// fields.
constexpr std::array<std::uint8_t, 2> mtgCle3{mtgEtablissement, mtgCode};
constexpr std::array<std::uint8_t, 2> mtgCle4{mtgEtablissement, mtgMatricule};
// The two label indexes are not unique: two subjects may share a label, even in one establishment.
constexpr std::array<std::uint8_t, 1> mtgCle5{mtgLibelleLong};
constexpr std::array<std::uint8_t, 1> mtgCle6{mtgLibelle};
constexpr std::array mtgIndex{TIndexGenre{3, mtgCle3, true}, TIndexGenre{4, mtgCle4, true},
                              TIndexGenre{5, mtgCle5, false}, TIndexGenre{6, mtgCle6, false}};

// Before 11.0 the 88 first bytes, without the establishment.
constexpr std::array<std::int32_t, mtgNombreChamps> mtgDecalages1100{0, 4, 11, 18, 44, 85, 86, -1, -1};
// The old record has no bytes for the establishment (its offset is -1 in the table above), so the
// mark left here in FormeLue is what lets mtgApresLecture tell such a record from one read in the
// present layout.
void mtgCompleter1100(void *m) { static_cast<TMtg *>(m)->FormeLue = 1100; }
constexpr std::array mtgAnciennes{
    TFormeAncienne{
        .VersionBorne = 1100, .TailleReseau = 88, .Decalages = mtgDecalages1100, .Completer = &mtgCompleter1100},
};

const TMtg &mtgArticle(const void *a) { return *static_cast<const TMtg *>(a); }
// The dump shows the establishment by its name, read at the moment of the dump, where the record
// holds only a number.
std::string mtgNomEtablissement(TNetGenre *table, const void *article) {
  return TEtablissement::GetNom(table->GetBase(), mtgArticle(article).Etablissement);
}

constexpr std::array mtgDump{
    TElementDump{"Matricule = '%s';", mtgMatricule},
    TElementDump{"Code = '%s';", mtgCode},
    TElementDump{"Libelle = '%s';", mtgLibelle},
    TElementDump{"LibelleLong = '%s';", mtgLibelleLong},
    TElementDump{.Format = "ETP = %s;", .Champ = mtgETP, .Texte = &MotBooleenDump},
    TElementDump{.Format = "Traite = %s;", .Champ = mtgTraite, .Texte = &MotBooleenDump},
    TElementDump{.Format = "Etablissement = %s;", .Champ = mtgEtablissement, .TexteArticle = &mtgNomEtablissement},
};

// ---------------------------------------------------------------------------
// Check: the establishment exists; else moved to the main establishment, then
// deleted with its links.

constexpr const char *mtgSuppression = "TOrdreSupprimerMatiereGEP";

bool mtgEtablissementCorrect(TNetGenre *table, const void *article) {
  return TEtablissement::Existe(table->GetBase(), mtgArticle(article).Etablissement);
}
// The correction goes through the ordinary order, in mode 0, so the unique keys still apply. If
// subject 12 is moved to a main establishment that already has its code, the change is refused and
// the establishment is still wrong afterwards, which is when the deletion declared below comes in.
// The outcome is dropped here on purpose, since the check itself tells whether the record is now
// correct.
void mtgCorrigerEtablissement(TNetGenre *table, std::uint32_t numero) {
  TResultatParCode *r = nullptr;
  (void)TMatiereGEP::ModifierEtablissement(table->GetBase(), numero, TEtablissement::NumeroPrincipal(table->GetBase()),
                                           &r, 0);
  // The order may leave an error object in r; this function owns it and has to free it, as nobody
  // else sees it.
  Liberer(r);
}
// Slot 1 is the one mtgSupprimer reads for the links between subjects; the three places that use
// it (here, mtgSupprimer and TMatiereGEP::Supprimer) must agree.
void mtgPreparerSuppression(TOrdreDBReseauModal *o) { o->SetBooleen(1, true); }

constexpr std::array mtgVerificateurs{
    TVerificateurGenre{.Champ = mtgEtablissement,
                       .Message = "NumeroEtablissement",
                       .Correct = &mtgEtablissementCorrect,
                       .Corriger = &mtgCorrigerEtablissement,
                       .TexteCorrection = "Correction NumeroEtablissement pour le MatiereGEP ",
                       .ClasseSuppression = mtgSuppression,
                       .PreparerSuppression = &mtgPreparerSuppression},
};

// ---------------------------------------------------------------------------
// Orders

void mtgInitialiserModele(TOrdreDBReseauModal *o, void *modele) {
  *static_cast<TMtg *>(modele) = TMatiereGEP::InitialiserArticle(o != nullptr ? o->Base() : nullptr);
}

// A model whose establishment is missing (a failed conversion included) 85;
// then the generic creation (the same code or matricule in the establishment
// 37, the record 5).
TResultat *mtgCreerSurModele(TOrdreDBReseauModal *o) {
  // The cast holds because the only row that names this handler has the form CreerSurModele. The
  // handler must not be put on a row of another form.
  auto *c = static_cast<TOrdreGenreCreation *>(o);
  TMtg m;
  // A model of any other size is not copied, so m keeps the default values of its type and the
  // test below judges that default establishment instead of reading past the bytes received.
  if (c->Modele.size() == sizeof m) std::memcpy(&m, c->Modele.data(), sizeof m);
  // A result that is not null is a refusal and ends the order here. The test runs before the
  // generic creation, so nothing has been written when it refuses.
  if (TResultat *r = o->TraiterForme(ModuleMatiereGEP, 5, NumeroAucun, [&] {
        if (!TEtablissement::Existe(o->Base(), m.Etablissement)) LeverErreurParCode(85, m.Etablissement);
      }))
    return r;
  return c->TraiterSelonForme();
}

// Missing 3; with DeleteRelationGEP the links of subjects to it, then always
// the students' choices, the MEF links and the GEP services of it (their course
// links with them), each in the order's mode; then, unless checking only, the
// record. A refused step refuses (9).
TResultat *mtgSupprimer(TOrdreDBReseauModal *o) {
  // The target and the flag are read once, before the steps run other orders.
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire *>(o)->GetNumeroCible();
  const bool liensMatieres = o->GetBooleen(1);
  TNetBase *base = o->Base();
  return o->TraiterForme(ModuleMatiereGEP, 9, n, [&] {
    o->AllerAExistant(n);
    // One step: list the articles of the given table that name subject n, then run that table's
    // own group deletion on them. The list is made when the step runs, so it takes account of what
    // the steps before it removed.
    const auto etape = [&](const char *table, const char *ordre) {
      ExecuterSurReferencants(o, table, ordre, ArticlesNommant(TableDuGenre(base, table), "MATIEREGEP", n), {}, 9, n);
    };
    // Only this step depends on the caller. The three after it run whatever the flag, so a subject
    // deleted with DeleteRelationGEP false still loses its students' choices, MEF links and
    // services.
    if (liensMatieres) etape("RELATIONMATIEREMATIEREGEP", "TOrdreSupprimerTableauDeRelationsMatiereMatiereGEP");
    etape("RELATIONMATIEREELEVEGEP", "TOrdreSupprimerTableauDeRelationsMatiereEleveGEP");
    etape("RELATIONMATIEREMEFGEP", "TOrdreSupprimerTableauDeRelationsMatiereMEFGEP");
    etape("SERVICEGEP", "TOrdreSupprimerTableauDeServicesGEP");
    // The return stands after the steps and not before them: a run that only checks still goes
    // through each dependent deletion, and so can report a refusal by one of them.
    if (!o->AvecEcriture()) return;
    // The steps have run orders on other tables since the first positioning, so the order is set
    // on the record again just before it is deleted. The subject goes last, once the records that
    // name it are dealt with.
    o->AllerAExistant(n);
    o->EcrireSuppression(n);
  });
}

// Missing 3; an establishment that does not exist 11 with the number asked
// (which travels as a local number); then, unless checking only, the field (4
// when the write fails).
TResultat *mtgModifierEtablissement(TOrdreDBReseauModal *o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire *>(o)->GetNumeroCible();
  // Slot 0 here is the NumeroEtablissement declared in mtgProprietesEtablissement and filled by
  // TMatiereGEP::ModifierEtablissement.
  const std::uint32_t etablissement = o->GetCardinal(0);
  return o->TraiterForme(ModuleMatiereGEP, 4, n, [&] {
    o->AllerAExistant(n);
    // Tested ahead of the return for checking only, so both kinds of run refuse an unknown
    // establishment.
    if (!TEtablissement::Existe(o->Base(), etablissement)) LeverErreurParCode(11, etablissement);
    if (!o->AvecEcriture()) return;
    o->AllerAExistant(n);
    // Only this field of the order's buffer is changed, and the whole record is then written from
    // it. The positioning on n just above must therefore come first, or the other fields would not
    // be those of the target.
    reinterpret_cast<TMtg *>(o->Tampon())->Etablissement = etablissement;
    o->EcrireModification(n);
  });
}

// Missing 3; then, unless checking only, the row's text field (cut to its
// width), the write refused (4) when the establishment already has that code or
// matricule.
TResultat *mtgModifierCle(TOrdreDBReseauModal *o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire *>(o)->GetNumeroCible();
  // One handler serves the code and the matricule: the row of the order tells which field to
  // write. For TOrdreModifierCodeMatiereGEP the row holds mtgCode, 2, so c is the third entry of
  // mtgChamps. A row using this handler must name a text field; a row with -1 would index outside
  // the array.
  const TChampGenre &c = mtgChamps[static_cast<std::size_t>(LigneDeOrdre(o)->Champ)];
  // The text is cut here as well as in the public procedures, so an order filled by another path
  // is held to the same width.
  const std::string texte = platform::PremiersCaracteres(o->GetChaine(0), c.Taille);
  return o->TraiterForme(ModuleMatiereGEP, 4, n, [&] {
    o->AllerAExistant(n);
    if (!o->AvecEcriture()) return;
    o->AllerAExistant(n);
    EcrireTexteCourt(o->Tampon() + c.Memoire, c.Taille, texte);
    o->EcrireModification(n);
  });
}

// There are no default subjects: the order does nothing, and a null result counts as success.
TResultat *mtgParDefaut(TOrdreDBReseauModal *) { return nullptr; }

// ---------------------------------------------------------------------------
// Reading and merging

// A record of the layout before 11.0 goes to the main establishment.
TResultat* mtgApresLecture(TNetGenre* table, std::uint32_t numero) {
  // The shared function knows nothing of this type, so it is given the places of the two fields it
  // works on: the mark of the old layout and the establishment.
  return TEtablissement::VersPrincipalApresLecture(table, numero, offsetof(TMtg, FormeLue),
                                                   offsetof(TMtg, Etablissement));
}

// One source GEP subject: its establishment translated (none: left out); found
// again by establishment and code, else by establishment and matricule, else
// created; the correspondence recorded.
TResultat *mtgFusionner(TNetGenre *table, void *source, TNetParametresFusion *parametres) {
  TNetBase *base = table->GetBase();
  if (base == nullptr || table->Curseur() == nullptr) return nullptr;
  TMtg m;
  // The work is done on a copy, so the source record keeps its own number, ident and establishment
  // while they are replaced below.
  std::memcpy(&m, source, sizeof m);
  const std::uint32_t numeroSource = TypeQo::ArticleCourant(source);
  // Position and ident have a meaning only in the source base. They are cleared so that a creation
  // in this base does not carry them over.
  m.Position = 0;
  m.Ident = 0;
  m.FormeLue = 0;
  // This must come before the searches, as both keys start with the establishment. If source
  // establishment 2 corresponds to 5 here, the subject is looked for under 5; with 2 left in place
  // it could match a subject of an unrelated establishment.
  if (!TraduireReferenceFusion(parametres, "ETABLISSEMENT", m.Etablissement)) return nullptr;
  const TPositionGardee garde(table);
  // The code is tried first, so if one subject here has the same code and another the same
  // matricule, the one with the code is taken. An existing subject is only matched: its labels and
  // flags are not overwritten by those of the source.
  std::uint32_t cible = table->ChercherCle(3, &m);
  if (cible == 0) cible = table->ChercherCle(4, &m);
  if (cible == 0) {
    TResultatParCode *r = nullptr;
    // The article created becomes current, which is how its number is obtained from the cursor.
    if (TMatiereGEP::CreerSurModele(base, m, &r)) cible = TypeQo::ArticleCourant(table->Curseur());
    Liberer(r);
  }
  // Later records that name this subject need the pair to translate their reference, as was done
  // above for the establishment. A subject whose creation was refused has cible 0 and gets no
  // pair.
  if (cible != 0 && parametres->TableSource != nullptr)
    parametres->Correspondances.NoterCorrespondanceFusion(parametres->TableSource, numeroSource, cible);
  // Every path returns null: a subject that could not be brought over is left out and does not
  // report an error from here.
  return nullptr;
}

// Shared by the deletion of one subject and that of a group, so both orders carry the same
// property.
constexpr TProprieteDeclaree mtgProprietesSuppression[] = {
    {"DeleteRelationGEP", "BOOLEAN", tkEnumeration, nullptr, true, -1}};
constexpr TProprieteDeclaree mtgProprietesEtablissement[] = {
    {"NumeroEtablissement", "CARDINAL", tkInteger, nullptr, true, -1}};
constexpr std::span<const TChampGenre> mtgC{mtgChamps};
// Rows made by this macro stop at the parameter's name and leave the handler unset, so they take
// the generic field change. The code, matricule and establishment need their own handlers and are
// written out in full.
#define BV_MTG_CHAMP(classe, champ, parametre) \
  { classe, &GenreMatiereGEP, mtgC, F::ModifierChamp, champ, parametre }
// The procedures below find their row by the class name given as text, so a name changed here must
// be changed there too. The group deletion has no handler of its own and names the deletion of one
// subject instead, through which mtgSupprimer applies to each.
constinit const TClasseOrdreGenre mtgOrdres[] = {
    {"TOrdreCreerMatieresGEPParDefaut", &GenreMatiereGEP, mtgC, F::ParDefaut, -1, nullptr, nullptr, {}, &mtgParDefaut},
    {"TOrdreCreerMatiereGEPSurModele",
     &GenreMatiereGEP,
     mtgC,
     F::CreerSurModele,
     -1,
     nullptr,
     nullptr,
     {},
     &mtgCreerSurModele},
    {mtgSuppression,
     &GenreMatiereGEP,
     mtgC,
     F::Supprimer,
     -1,
     nullptr,
     nullptr,
     {},
     &mtgSupprimer,
     mtgProprietesSuppression},
    {"TOrdreSupprimerTableauDeMatieresGEP",
     &GenreMatiereGEP,
     mtgC,
     F::SupprimerTableau,
     -1,
     nullptr,
     mtgSuppression,
     {},
     nullptr,
     mtgProprietesSuppression},
    {"TOrdreModifierMatriculeMatiereGEP",
     &GenreMatiereGEP,
     mtgC,
     F::ModifierChamp,
     mtgMatricule,
     "Matricule",
     nullptr,
     {},
     &mtgModifierCle},
    {"TOrdreModifierCodeMatiereGEP",
     &GenreMatiereGEP,
     mtgC,
     F::ModifierChamp,
     mtgCode,
     "Code",
     nullptr,
     {},
     &mtgModifierCle},
    BV_MTG_CHAMP("TOrdreModifierLibelleMatiereGEP", mtgLibelle, "Libelle"),
    BV_MTG_CHAMP("TOrdreModifierLibelleLongMatiereGEP", mtgLibelleLong, "LibelleLong"),
    BV_MTG_CHAMP("TOrdreModifierETPMatiereGEP", mtgETP, "ETP"),
    BV_MTG_CHAMP("TOrdreModifierTraiteMatiereGEP", mtgTraite, "Traite"),
    {"TOrdreModifierEtablissementMatiereGEP",
     &GenreMatiereGEP,
     mtgC,
     F::Unitaire,
     -1,
     nullptr,
     nullptr,
     {},
     &mtgModifierEtablissement,
     mtgProprietesEtablissement},
};
#undef BV_MTG_CHAMP

// The article is reset first, so on failure the caller gets default values and never what m held
// before. A missing table is accepted and reads as false.
bool mtgLire(TNetGenre *t, std::uint32_t n, TMtg &m) {
  m = TMtg{};
  return t != nullptr && t->Existe(n) && TypeQo::LireArticle(t->Curseur(), n, &m);
}

// The index and the field go together: 3 with mtgCode, 4 with mtgMatricule. Only the establishment
// and that field are filled, which are exactly the fields of the key. The result is 0 when there
// is no table, no cursor or no match.
std::uint32_t mtgChercher(TNetBase *base, std::int32_t index, std::uint32_t etablissement, std::uint8_t champ,
                          std::string_view texte) {
  TNetGenre *t = TMatiereGEP::Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return 0;
  TMtg cle;
  cle.Etablissement = etablissement;
  // The searched text is cut to the field's width like the stored one, so a text too long still
  // finds the record that was created from it.
  EcrireTexteCourt(reinterpret_cast<std::uint8_t *>(&cle) + mtgChamps[champ].Memoire, mtgChamps[champ].Taille,
                   platform::PremiersCaracteres(texte, mtgChamps[champ].Taille));
  return t->ChercherCle(index, &cle);
}

}  // namespace

// The order rows point to this object and it points back to them; constinit has both built before
// any code runs, so neither can be seen half initialised.
constinit const TGenreTable GenreMatiereGEP{
    .Nom = "MATIEREGEP",
    .ClasseTable = "TNetMatiereGEP",
    .Module = ModuleMatiereGEP,
    .TailleMemoire = sizeof(TMtg),
    .TailleReseau = TailleReseauMatiereGEP,
    .Champs = mtgChamps,
    .Index = mtgIndex,
    .Verificateurs = mtgVerificateurs,
    .Dump = mtgDump,
    .Anciennes = mtgAnciennes,
    .Ordres = mtgOrdres,
    .InitialiserModele = &mtgInitialiserModele,
    .ApresLecture = &mtgApresLecture,
    .Fusionner = &mtgFusionner,
    .GarderSurReferenceInvalide = true,
};

void InitialiserMatieresGEP() { (void)EnregistrerGenre(GenreMatiereGEP); }

// Null when the base has no such table; the functions below that use the pointer directly test it
// first or rely on a number that proves it exists.
TNetGenre *TMatiereGEP::Table(TNetBase *base) { return TableDuGenre(base, GenreMatiereGEP.Nom); }

// The default establishment is the main one, or 0 without a base. mtgInitialiserModele uses this
// for the models of creation orders too.
TypeMatiereGEP TMatiereGEP::InitialiserArticle(TNetBase *base) {
  TMtg m;
  m.Etablissement = base != nullptr ? TEtablissement::NumeroPrincipal(base) : 0;
  return m;
}

bool TMatiereGEP::Existe(TNetBase *base, std::uint32_t matiere) {
  TNetGenre *t = Table(base);
  return t != nullptr && t->Existe(matiere);
}

std::uint32_t TMatiereGEP::GetIdent(TNetBase *base, std::uint32_t matiere) {
  return TNetQo::IdentDeNumeroDe(Table(base), matiere);
}

std::uint32_t TMatiereGEP::NumeroDIdent(TNetBase *base, std::uint32_t ident) {
  return TNetQo::NumeroDIdentDe(Table(base), ident);
}

bool TMatiereGEP::LireArticle(TNetBase *base, std::uint32_t matiere, TypeMatiereGEP &article) {
  return mtgLire(Table(base), matiere, article);
}

bool TMatiereGEP::ChercherParCode(TNetBase *base, std::uint32_t etablissement, std::string_view code) {
  const std::uint32_t n = mtgChercher(base, 3, etablissement, mtgCode, code);
  // A number other than 0 can only come from an existing table, so the second call to Table needs
  // no test. The subject found becomes the current one.
  return n != 0 && Table(base)->AllerA(n);
}

bool TMatiereGEP::ChercherParMatricule(TNetBase *base, std::uint32_t etablissement, std::string_view matricule) {
  const std::uint32_t n = mtgChercher(base, 4, etablissement, mtgMatricule, matricule);
  return n != 0 && Table(base)->AllerA(n);
}

std::string TMatiereGEP::GetCode(TNetBase *base, std::uint32_t matiere) {
  TMtg m;
  return LireArticle(base, matiere, m) ? LireTexteCourt(&m.Code) : std::string();
}
std::string TMatiereGEP::GetMatricule(TNetBase *base, std::uint32_t matiere) {
  TMtg m;
  return LireArticle(base, matiere, m) ? LireTexteCourt(&m.Matricule) : std::string();
}
std::string TMatiereGEP::GetLibelle(TNetBase *base, std::uint32_t matiere) {
  TMtg m;
  return LireArticle(base, matiere, m) ? LireTexteCourt(&m.Libelle) : std::string();
}
// A missing subject reads as 0. To compare establishments use EstDEtablissement, which is false
// for a missing subject even when asked about 0.
std::uint32_t TMatiereGEP::GetEtablissement(TNetBase *base, std::uint32_t matiere) {
  TMtg m;
  return LireArticle(base, matiere, m) ? m.Etablissement : 0;
}

bool TMatiereGEP::EstDEtablissement(TNetBase *base, std::uint32_t matiere, std::uint32_t etablissement) {
  TMtg m;
  return LireArticle(base, matiere, m) && m.Etablissement == etablissement;
}

std::uint32_t TMatiereGEP::Nombre(TNetBase *base) {
  TNetGenre *t = Table(base);
  return t != nullptr && t->Curseur() != nullptr ? t->NombreArticles() : 0;
}

std::vector<std::uint32_t> TMatiereGEP::ListeDEtablissement(TNetBase *base, std::uint32_t etablissement) {
  std::vector<std::uint32_t> numeros;
  TNetGenre *t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return numeros;
  for (std::uint32_t p = 1; p <= t->NombreArticles(); ++p) {
    // Positions count from 1 and are taken along index 3, establishment then code, so the numbers
    // returned are in code order. With entries (1, A), (1, C) and (2, B), asking for establishment
    // 1 gives the numbers of A and C. The whole table is read whatever the establishment.
    const std::uint32_t n = TypeQo::ArticleALaPosition(t->Curseur(), p, 3);
    if (EstDEtablissement(base, n, etablissement)) numeros.push_back(n);
  }
  return numeros;
}

std::string TMatiereGEP::Decrire(TNetBase *base, std::uint32_t matiere, std::uint32_t champs, std::string_view suffixe,
                                 std::int32_t retrait) {
  TNetGenre *t = Table(base);
  if (t == nullptr || !t->Existe(matiere)) return DumpInconnu("MatiereGEP", matiere, retrait, suffixe);
  return DecrireArticle(t, matiere, champs, suffixe, retrait);
}

bool TMatiereGEP::CreerSurModele(TNetBase *base, const TypeMatiereGEP &modele, TResultatParCode **resultat,
                                 std::uint8_t mode) {
  return CreerSurModeleGenre(GenreMatiereGEP, base, "TOrdreCreerMatiereGEPSurModele", &modele, resultat, mode);
}

bool TMatiereGEP::Supprimer(TNetBase *base, std::uint32_t matiere, bool deleteRelationGEP, TResultatParCode **resultat,
                            std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreMatiereGEP, base, mtgSuppression, matiere, resultat, mode,
                                 [&](TOrdreDBReseauModal *o) { o->SetBooleen(1, deleteRelationGEP); });
}

bool TMatiereGEP::SupprimerTableau(TNetBase *base, const std::vector<std::uint32_t> &matieres, bool deleteRelationGEP,
                                   TResultatParCode **resultat, std::uint8_t mode) {
  // The group order holds the flag in slot 0, where the order on one subject has it in slot 1.
  return ExecuterSurTableauGenre(GenreMatiereGEP, base, "TOrdreSupprimerTableauDeMatieresGEP", matieres, resultat, mode,
                                 [&](TOrdreDBReseauModal *o) { o->SetBooleen(0, deleteRelationGEP); });
}

bool TMatiereGEP::ModifierCode(TNetBase *base, std::uint32_t matiere, std::string_view code,
                               TResultatParCode **resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(
      GenreMatiereGEP, base, "TOrdreModifierCodeMatiereGEP", matiere, resultat, mode,
      [&](TOrdreDBReseauModal *o) { o->SetChaine(0, platform::PremiersCaracteres(code, LargeurCodeMatiereGEP)); });
}

bool TMatiereGEP::ModifierMatricule(TNetBase *base, std::uint32_t matiere, std::string_view matricule,
                                    TResultatParCode **resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreMatiereGEP, base, "TOrdreModifierMatriculeMatiereGEP", matiere, resultat, mode,
                                 [&](TOrdreDBReseauModal *o) {
                                   o->SetChaine(0, platform::PremiersCaracteres(matricule, LargeurMatriculeMatiereGEP));
                                 });
}

bool TMatiereGEP::ModifierTraite(TNetBase *base, std::uint32_t matiere, bool traite, TResultatParCode **resultat,
                                 std::uint8_t mode) {
  // The flag is a one-byte integer field, so it travels as the number 0 or 1 and not as a boolean.
  return ExecuterSurArticleGenre(GenreMatiereGEP, base, "TOrdreModifierTraiteMatiereGEP", matiere, resultat, mode,
                                 [&](TOrdreDBReseauModal *o) { o->SetCardinal(0, traite ? 1 : 0); });
}

bool TMatiereGEP::ModifierEtablissement(TNetBase *base, std::uint32_t matiere, std::uint32_t etablissement,
                                        TResultatParCode **resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreMatiereGEP, base, "TOrdreModifierEtablissementMatiereGEP", matiere, resultat,
                                 mode, [&](TOrdreDBReseauModal *o) { o->SetCardinal(0, etablissement); });
}

std::uint32_t TMatiereGEP::EtablissementParDefaut(TNetBase *base) {
  return base != nullptr ? TEtablissement::NumeroPrincipal(base) : 0;
}

bool TMatiereGEP::ChercherParIdent(TNetBase *base, std::uint32_t ident) {
  // Ident 0 stands for no ident and is not searched for.
  const std::uint32_t n = ident != 0 ? NumeroDIdent(base, ident) : 0;
  return n != 0 && Table(base)->AllerA(n);
}

std::string TMatiereGEP::GetLibelleLong(TNetBase *base, std::uint32_t matiere) {
  TMtg m;
  return LireArticle(base, matiere, m) ? LireTexteCourt(&m.LibelleLong) : std::string();
}
std::string TMatiereGEP::GetMatriculeCourant(TNetBase *base) {
  // The forms on the current article turn it into a number and call the form by number, so both
  // follow the same rules.
  return GetMatricule(base, NumeroCourantGenre(GenreMatiereGEP, base));
}
std::string TMatiereGEP::GetCodeCourant(TNetBase *base) {
  return GetCode(base, NumeroCourantGenre(GenreMatiereGEP, base));
}
std::string TMatiereGEP::GetLibelleCourant(TNetBase *base) {
  return GetLibelle(base, NumeroCourantGenre(GenreMatiereGEP, base));
}
std::string TMatiereGEP::GetLibelleLongCourant(TNetBase *base) {
  return GetLibelleLong(base, NumeroCourantGenre(GenreMatiereGEP, base));
}

bool TMatiereGEP::ParcourirDEtablissement(TNetBase *base, std::uint32_t etablissement,
                                          const std::function<bool(std::uint32_t)> &visiteur) {
  // The numbers are collected before the first call of the visitor, so the list does not shift if
  // the visitor changes the table.
  return ParcourirArticlesGenre(Table(base), ListeDEtablissement(base, etablissement), visiteur);
}

std::string TMatiereGEP::DecrireCourant(TNetBase *base, std::uint32_t champs, std::string_view suffixe,
                                        std::int32_t retrait) {
  return Decrire(base, NumeroCourantGenre(GenreMatiereGEP, base), champs, suffixe, retrait);
}

bool TMatiereGEP::SupprimerCourant(TNetBase *base, bool deleteRelationGEP, TResultatParCode **resultat,
                                   std::uint8_t mode) {
  return Supprimer(base, NumeroCourantGenre(GenreMatiereGEP, base), deleteRelationGEP, resultat, mode);
}

bool TMatiereGEP::ModifierMatriculeCourant(TNetBase *base, std::string_view matricule, TResultatParCode **resultat,
                                           std::uint8_t mode) {
  return ModifierMatricule(base, NumeroCourantGenre(GenreMatiereGEP, base), matricule, resultat, mode);
}

bool TMatiereGEP::ModifierCodeCourant(TNetBase *base, std::string_view code, TResultatParCode **resultat,
                                      std::uint8_t mode) {
  return ModifierCode(base, NumeroCourantGenre(GenreMatiereGEP, base), code, resultat, mode);
}

bool TMatiereGEP::ModifierLibelleCourant(TNetBase *base, std::string_view libelle, TResultatParCode **resultat,
                                         std::uint8_t mode) {
  // The label has no form by number in this class, so the order is run directly on the current
  // article.
  return ExecuterSurArticleGenre(
      GenreMatiereGEP, base, "TOrdreModifierLibelleMatiereGEP", NumeroCourantGenre(GenreMatiereGEP, base), resultat,
      mode, [&](TOrdreDBReseauModal *o) { o->SetChaine(0, platform::PremiersCaracteres(libelle, LargeurLibelleMatiereGEP)); });
}

bool TMatiereGEP::ModifierLibelleLongCourant(TNetBase *base, std::string_view libelleLong, TResultatParCode **resultat,
                                             std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreMatiereGEP, base, "TOrdreModifierLibelleLongMatiereGEP",
                                 NumeroCourantGenre(GenreMatiereGEP, base), resultat, mode,
                                 [&](TOrdreDBReseauModal *o) {
                                   o->SetChaine(0, platform::PremiersCaracteres(libelleLong, LargeurLibelleLongMatiereGEP));
                                 });
}

bool TMatiereGEP::ModifierETPCourant(TNetBase *base, bool etp, TResultatParCode **resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreMatiereGEP, base, "TOrdreModifierETPMatiereGEP",
                                 NumeroCourantGenre(GenreMatiereGEP, base), resultat, mode,
                                 [&](TOrdreDBReseauModal *o) { o->SetCardinal(0, etp ? 1 : 0); });
}

bool TMatiereGEP::ModifierTraiteCourant(TNetBase *base, bool traite, TResultatParCode **resultat, std::uint8_t mode) {
  return ModifierTraite(base, NumeroCourantGenre(GenreMatiereGEP, base), traite, resultat, mode);
}

bool TMatiereGEP::ModifierEtablissementCourant(TNetBase *base, std::uint32_t etablissement, TResultatParCode **resultat,
                                               std::uint8_t mode) {
  return ModifierEtablissement(base, NumeroCourantGenre(GenreMatiereGEP, base), etablissement, resultat, mode);
}

bool FiltreMatiereGEPDEtablissement(void *argument) {
  const auto *f = static_cast<const TFiltreMatiereGEP *>(argument);
  if (f == nullptr) return false;
  TMtg m;
  // The argument must point to a TFiltreMatiereGEP. The filter judges the current article, so the
  // caller has to move to each subject before calling it; an unreadable article is left out.
  return TMatiereGEP::LireArticle(f->Base, NumeroCourantGenre(GenreMatiereGEP, f->Base), m) &&
         m.Etablissement == f->Valeur;
}

bool FiltreMatiereGEPParETP(void *argument) {
  const auto *f = static_cast<const TFiltreMatiereGEP *>(argument);
  if (f == nullptr) return false;
  TMtg m;
  // The stored byte is compared as a number: Valeur must be 1 for the subjects with the flag set
  // and 0 for the others.
  return TMatiereGEP::LireArticle(f->Base, NumeroCourantGenre(GenreMatiereGEP, f->Base), m) && m.ETP == f->Valeur;
}

}  // namespace brevanor
