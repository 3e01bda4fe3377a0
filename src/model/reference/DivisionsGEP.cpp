// The GEP-division kind: its declaration (older layouts, checks, dump items, order rows), the
// creation's checks, the deletion with its cascade, the read hooks and the merge.
#include "model/reference/DivisionsGEP.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <string>

#include "core/objects/Format.h"
#include "core/services/Qo.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Contrats.h"
#include "model/reference/Etablissements.h"
#include "netbase/Fusion.h"
#include "netbase/NetBase.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

using TDv = TypeDivisionGEP;
using F = FormeOrdre;

// These values are positions in dvChamps. The offset lists of the older layouts, the keys, the
// dump, the checks and the order rows all use them, so a field added or moved here must be moved
// in dvChamps and in both offset lists too.
enum : std::uint8_t {
  dvIdent,
  dvNom,
  dvEffectif,
  dvPartie,
  dvProfPrincipal,
  dvTraite,
  dvANFF,
  dvEtablissement,
  dvContrat,
  dvFormeLue,
  dvNombreChamps
};

// Each row gives the field's name, its place in memory and its offset in the network record, then
// a width where one is needed. FormeLue has SansReseau in place of an offset: it exists in memory
// only.
constexpr std::array<TChampGenre, dvNombreChamps> dvChamps{
    ChampEntier("Ident", offsetof(TDv, Ident), 0),
    ChampTexte("Nom", offsetof(TDv, Nom), 4, LargeurNomDivisionGEP),
    ChampEntier("Effectif", offsetof(TDv, Effectif), 24),
    ChampEntier("Partie", offsetof(TDv, Partie), 28, 1),
    ChampReference("NumeroProfPrincipal", offsetof(TDv, NumeroProfPrincipal), 32, "PROFESSEURGEP",
                   "Professeur GEP Inexistant", 11),
    ChampEntier("Traite", offsetof(TDv, Traite), 36, 1),
    ChampTexte("ANFF", offsetof(TDv, ANFF), 37, LargeurANFFDivisionGEP),
    ChampReferenceObligatoire("NumeroEtablissement", offsetof(TDv, Etablissement), 44, "ETABLISSEMENT",
                              "Etablissement Inexistant", 11),
    ChampReference("NumeroContrat", offsetof(TDv, Contrat), 48, "CONTRAT", "Contrat inexistant", 11),
    ChampEntier("FormeLue", offsetof(TDv, FormeLue), SansReseau),
};
// Index 3 is unique over establishment, part flag and name. The same name may thus exist in two
// establishments, or in one establishment once as a division and once as a part.
constexpr std::array<std::uint8_t, 3> dvCle3{dvEtablissement, dvPartie, dvNom};
// Index 4 leaves the establishment out, so equal keys are normal there and it is declared
// non-unique.
constexpr std::array<std::uint8_t, 2> dvCle4{dvPartie, dvNom};
constexpr std::array dvIndex{TIndexGenre{3, dvCle3, true}, TIndexGenre{4, dvCle4, false}};

// Before 11.0 no establishment nor contract (44 bytes), before 11.0.1 no contract (48).
constexpr std::array<std::int32_t, dvNombreChamps> dvDecalages1100{0, 4, 24, 28, 32, 36, 37, -1, -1, -1};
// An offset of -1 marks a field the layout does not carry. The 48-byte record has the
// establishment at 44 and nothing for the contract; the 44-byte one ends before both.
constexpr std::array<std::int32_t, dvNombreChamps> dvDecalages1101{0, 4, 24, 28, 32, 36, 37, 44, -1, -1};
// The mark tells dvApresLecture which layout the record came from and so which fields it has to
// fill. It is not the version of the base.
void dvCompleter1100(void* m) { static_cast<TDv*>(m)->FormeLue = 1100; }
void dvCompleter1101(void* m) { static_cast<TDv*>(m)->FormeLue = 1101; }
// Both rows have the same VersionBorne; ReleaseBorne and the record size tell them apart.
constexpr std::array dvAnciennes{
    TFormeAncienne{.VersionBorne = 1100, .TailleReseau = 44, .Decalages = dvDecalages1100, .Completer = &dvCompleter1100},
    TFormeAncienne{.VersionBorne = 1100, .TailleReseau = 48, .Decalages = dvDecalages1101, .ReleaseBorne = 1,
                   .Completer = &dvCompleter1101},
};

const TDv& dvArticle(const void* a) { return *static_cast<const TDv*>(a); }

// The stored 32 bits are shown as a signed number: 0xFFFFFFFF prints as -1, not 4294967295.
std::string dvEntierSigne(std::uint32_t v) { return std::to_string(static_cast<std::int32_t>(v)); }
// The dump shows the establishment by name, and the contract below likewise, where the principal
// teacher is shown through its number field.
std::string dvNomEtablissement(TNetGenre* table, const void* article) {
  return TEtablissement::GetNom(table->GetBase(), dvArticle(article).Etablissement);
}
std::string dvNomContrat(TNetGenre* table, const void* article) {
  return TContrat::GetNom(table->GetBase(), dvArticle(article).Contrat);
}

// Ident and FormeLue have no row, so a dump does not show them.
constexpr std::array dvDump{
    TElementDump{"Nom = '%s';", dvNom},
    TElementDump{.Format = "Effectif = %s;", .Champ = dvEffectif, .Texte = &dvEntierSigne},
    TElementDump{.Format = "Partie = %s;", .Champ = dvPartie, .Texte = &MotBooleenDump},
    TElementDump{.Format = "NumeroProfPrincipal = %d;", .Champ = dvProfPrincipal, .ChampsImbriques = 0},
    TElementDump{.Format = "Traite = %s;", .Champ = dvTraite, .Texte = &MotBooleenDump},
    TElementDump{"ANFF = '%s';", dvANFF},
    TElementDump{.Format = "Etablissement = %s;", .Champ = dvEtablissement, .TexteArticle = &dvNomEtablissement},
    TElementDump{.Format = "Contrat = %s;", .Champ = dvContrat, .TexteArticle = &dvNomContrat},
};

// ---------------------------------------------------------------------------
// Checks

// A part names its parent through a link (the division table's position kept).
bool dvPartieCorrecte(TNetGenre* table, const void* article) {
  const TDv& d = dvArticle(article);
  if (d.Partie == 0) return true;
  // The parent is found from the number of the table's current record, not from the article passed
  // in. The answer is right only while the table stands on that article.
  const std::uint32_t n = TypeQo::ArticleCourant(table->Curseur());
  return TDivisionGEP::DivisionParente(table->GetBase(), n) != 0;
}
bool dvEtablissementCorrect(TNetGenre* table, const void* article) {
  return TEtablissement::Existe(table->GetBase(), dvArticle(article).Etablissement);
}
bool dvContratCorrect(TNetGenre* table, const void* article) {
  return TContrat::Existe(table->GetBase(), dvArticle(article).Contrat);
}
// The first correction re-points through the kind's field order; a record still wrong goes.
void dvCorrigerEtablissement(TNetGenre* table, std::uint32_t numero) {
  // The result is dropped because the check looks at the record again. The move can be refused
  // when the main establishment already holds a division with the same part flag and name, index 3
  // being unique; the record then stays wrong and falls to ClasseSuppression.
  TResultatParCode* r = nullptr;
  (void)TDivisionGEP::ModifierEtablissement(table->GetBase(), numero, TEtablissement::NumeroPrincipal(table->GetBase()),
                                            &r, 0);
  Liberer(r);
}
void dvCorrigerContrat(TNetGenre* table, std::uint32_t numero) {
  // The contract is in neither index, so unlike the establishment this change cannot collide with
  // another division's key.
  TResultatParCode* r = nullptr;
  (void)TDivisionGEP::ModifierContrat(table->GetBase(), numero, TContrat::NumeroVide(table->GetBase()), &r, 0);
  Liberer(r);
}

// The name is shared by the checks and the order row below, so a deletion asked for by a check
// also goes through the cascade of dvSupprimer.
constexpr const char* dvSuppression = "TOrdreSupprimerDivisionGEP";
// The teacher row has no Correct function and gives only its field. A part without a parent cannot
// be repaired, so its correction is the deletion itself. The establishment and the contract are
// first re-pointed by their Corriger functions.
constexpr std::array dvVerificateurs{
    TVerificateurGenre{.Champ = dvProfPrincipal,
                       .ClasseCorrection = "TOrdreModifierProfesseurGEPDivisionGEP",
                       .TexteCorrection = "Correction NumeroProfPrincipal pour le DivisionGEP ",
                       .ClasseSuppression = dvSuppression},
    TVerificateurGenre{.Champ = dvPartie,
                       .ClasseCorrection = dvSuppression,
                       .Correct = &dvPartieCorrecte,
                       .Entete = "Partie de DivisionGEP sans divisionGEP "},
    TVerificateurGenre{.Champ = dvEtablissement,
                       .Correct = &dvEtablissementCorrect,
                       .Corriger = &dvCorrigerEtablissement,
                       .TexteCorrection = "Correction NumeroEtablissement pour le DivisionGEP ",
                       .ClasseSuppression = dvSuppression},
    TVerificateurGenre{.Champ = dvContrat,
                       .Correct = &dvContratCorrect,
                       .Corriger = &dvCorrigerContrat,
                       .TexteCorrection = "Correction NumeroContrat pour le DivisionGEP ",
                       .ClasseSuppression = dvSuppression},
};

// ---------------------------------------------------------------------------
// Orders

void dvInitialiserModele(TOrdreDBReseauModal* o, void* modele) {
  *static_cast<TDv*>(modele) = TDivisionGEP::InitialiserArticle(o != nullptr ? o->Base() : nullptr);
}

// On a model: a principal teacher missing 82, the establishment 99, the contract 97, a
// conversion 11; then the generic creation (the same key in the establishment 37, the record 5).
TResultat* dvCreerSurModele(TOrdreDBReseauModal* o) {
  // The cast holds because this handler is attached only to the CreerSurModele row of dvOrdres.
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  TDv m;
  // The bytes are copied only when their size is exactly that of the record; otherwise m keeps its
  // defaults and the checks run on those.
  if (c->Modele.size() == sizeof m) std::memcpy(&m, c->Modele.data(), sizeof m);
  TNetBase* base = o->Base();
  // The checks run before anything is created, under code 5 and with no record number since none
  // exists yet. A result stops here; null lets the generic creation go on.
  if (TResultat* r = o->TraiterForme(ModuleDivisionGEP, 5, NumeroAucun, [&] {
        TNetGenre* professeurs = TableDuGenre(base, "PROFESSEURGEP");
        // Teacher 0 means none and passes. The order of the tests decides the code reported: with
        // both the teacher and the contract missing, the answer is 82, not 97.
        if (m.NumeroProfPrincipal != 0 && (professeurs == nullptr || !professeurs->Existe(m.NumeroProfPrincipal)))
          LeverErreurParCode(82, m.NumeroProfPrincipal);
        if (!TEtablissement::Existe(base, m.Etablissement)) LeverErreurParCode(99, m.Etablissement);
        if (!TContrat::Existe(base, m.Contrat)) LeverErreurParCode(97, m.Contrat);
        o->ControlerConversion();
      }))
    return r;
  return c->TraiterSelonForme();
}

// The students' records whose GEP division name is this one (names held as texts).
std::vector<std::uint32_t> dvElevesDeNom(TNetBase* base, const std::string& nom) {
  std::vector<std::uint32_t> numeros;
  TNetGenre* t = TableDuGenre(base, "ELEVE");
  // An empty name must return nothing: compared as a text, it would match all the students who
  // have no GEP division name.
  if (t == nullptr || t->Curseur() == nullptr || nom.empty()) return numeros;
  // The student's field is looked up by name in the kind's declaration, so this code does not
  // depend on the student record's type. A negative position means the kind has no such field.
  const std::int32_t champ = t->Genre().Champ("NomDivisionGEP");
  if (champ < 0) return numeros;
  const TChampGenre& c = t->Genre().Champs[static_cast<std::size_t>(champ)];
  // The buffer takes its size from the declaration too, for the same reason.
  std::vector<std::uint8_t> article(t->Genre().TailleMemoire);
  for (std::uint32_t p = 1; p <= t->NombreArticles(); ++p) {
    const std::uint32_t n = TypeQo::LireALaPosition(t->Curseur(), 0, p, article.data());
    if (n != 0 && c.Forme == FormeChamp::Texte && LireTexteCourt(article.data() + c.Memoire) == nom) numeros.push_back(n);
  }
  return numeros;
}

// Sets the order's first parameter to 0, the value by which a reference names nothing.
void dvAucun(TOrdreDBReseauModal* o) { o->SetCardinal(0, 0); }

// One division: missing 3; the GEP division name of the students that name it cleared, its GEP
// students, classes and class parts re-pointed to none, its division/MEF links deleted, a part
// unlinked from its parent or, for a division that is not a part, its parts deleted, its GEP
// group links and GEP services deleted, each in the order's mode; then, unless checking only,
// the record. A refused step refuses the deletion (9) and the order path undoes all of it.
TResultat* dvSupprimer(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  TNetBase* base = o->Base();
  return o->TraiterForme(ModuleDivisionGEP, 9, n, [&] {
    // The existence test comes first, so a missing division is reported before any step of the
    // cascade runs.
    o->AllerAExistant(n);
    TDv d;
    (void)TDivisionGEP::LireArticle(base, n, d);
    // Collects the records of a table that refer to this division by number. Students hold its
    // name as a text, so they need the separate search by name.
    const auto nommant = [&](const char* table) { return ArticlesNommant(TableDuGenre(base, table), "DIVISIONGEP", n); };
    // The name comes from d, read while the record still exists; the cascade therefore has to come
    // before the deletion.
    ExecuterSurReferencants(o, "ELEVE", "TOrdreModifierNomDivisionGEPTableauEleves",
                            dvElevesDeNom(base, LireTexteCourt(&d.Nom)),
                            [](TOrdreDBReseauModal* e) { e->SetChaine(0, ""); }, 9, n);
    ExecuterSurReferencants(o, "ELEVEGEP", "TOrdreModifierDivisionGEPTableauElevesGEP", nommant("ELEVEGEP"), &dvAucun, 9,
                            n);
    ExecuterSurReferencants(o, "CLASSE", "TOrdreModifierDivisionGEPClasse", nommant("CLASSE"), &dvAucun, 9, n);
    ExecuterSurReferencants(o, "PARTIEDECLASSE", "TOrdreModifierDivisionGEPPartieDeClasse", nommant("PARTIEDECLASSE"),
                            &dvAucun, 9, n);
    ExecuterSurReferencants(o, "RELATIONDIVISIONMEFGEP", "TOrdreSupprimerTableauDeRelationsDivisionMEFGEP",
                            nommant("RELATIONDIVISIONMEFGEP"), {}, 9, n);
    // The links are sorted into lists before any is deleted, so the deletions below cannot disturb
    // the walk.
    std::vector<std::uint32_t> liensParent, parties, liensGroupes;
    for (const TLienGroupeDivisionGEP& l : LiensGroupesDivisionsGEP(base)) {
      // A link with EstGroupe false says that Division is a part of Groupe. With a link Division
      // 7, Groupe 3: deleting 7 puts the link in liensParent, deleting 3 puts 7 in parties. The
      // test l.Division != n keeps a division linked to itself from asking for its own deletion
      // again.
      if (!l.EstGroupe && l.Division == n) liensParent.push_back(l.Numero);
      if (!l.EstGroupe && l.Groupe == n && d.Partie == 0 && l.Division != n) parties.push_back(l.Division);
      if (l.EstGroupe && l.Division == n) liensGroupes.push_back(l.Numero);
    }
    if (d.Partie != 0)
      ExecuterSurReferencants(o, "RELATIONGROUPEDIVISIONGEP", "TOrdreSupprimerTableauDeRelationsGroupeDivisionGEP",
                              liensParent, {}, 9, n);
    // A link can name a division that is gone. Left in the list, it would make the nested deletion
    // fail as missing and so refuse the whole order.
    std::erase_if(parties, [&](std::uint32_t p) { return !TDivisionGEP::Existe(base, p); });
    // Each part goes through this same function. There d.Partie is not 0, so the part collects no
    // parts of its own, which ends the recursion after one level, and it deletes its own link to
    // the parent.
    ExecuterSurReferencants(o, "DIVISIONGEP", "TOrdreSupprimerTableauDeDivisionsGEP", parties, {}, 9, n);
    ExecuterSurReferencants(o, "RELATIONGROUPEDIVISIONGEP", "TOrdreSupprimerTableauDeRelationsGroupeDivisionGEP",
                            liensGroupes, {}, 9, n);
    ExecuterSurReferencants(o, "SERVICEGEP", "TOrdreSupprimerTableauDeServicesGEP", nommant("SERVICEGEP"), {}, 9, n);
    // In checking mode the steps above have already run as checks, so a refusal is known without
    // writing anything.
    if (!o->AvecEcriture()) return;
    // The parts deleted above are in this same table, so it is placed on the division again before
    // the record is removed.
    o->AllerAExistant(n);
    o->EcrireSuppression(n);
  });
}

// ---------------------------------------------------------------------------
// Reading and merging

// Before a table of an older layout is read: the empty contract exists, so that the records
// read can point to it.
TResultat* dvAvantLecture(TNetGenre* table) {
  // A null Forme means the table has the present layout and needs no preparation.
  if (table->Forme() == nullptr) return nullptr;
  TResultatParCode* r = nullptr;
  const bool cree = TContrat::CreerParDefaut(table->GetBase(), &r);
  // The result is released on both paths; the error returned below is a new one that names the
  // table's reading class.
  Liberer(r);
  if (cree) return nullptr;
  return Creer<TErreur>(Formater("Pb dans %s.FaireAvantChargementTable ", {table->NomLecteur()}));
}

// A record of an older layout takes what it lacked: before 11.0 the main establishment and
// the empty contract, before 11.0.1 the empty contract.
TResultat* dvApresLecture(TNetGenre* table, std::uint32_t numero) {
  auto* d = reinterpret_cast<TDv*>(table->Article());
  // FormeLue 0 marks a record that is already complete. The number is compared too, because the
  // changes go straight into the table's current buffer and must not land on another record.
  if (d == nullptr || d->FormeLue == 0 || TypeQo::ArticleCourant(table->Curseur()) != numero) return nullptr;
  TNetBase* base = table->GetBase();
  // Only a 1100 record lacks the establishment: a 44-byte record gets both references, while a
  // 48-byte one keeps the establishment it was read with and gets the contract alone.
  if (d->FormeLue == 1100) d->Etablissement = TEtablissement::NumeroPrincipal(base);
  // This relies on dvAvantLecture having made the empty contract before the table was read.
  d->Contrat = TContrat::NumeroVide(base);
  // Cleared last, since the test above needs it, and before the write, so that the record is not
  // completed a second time.
  d->FormeLue = 0;
  (void)TypeQo::EcrireCourant(table->Curseur());
  return nullptr;
}

// One source division: its establishment and contract translated (none: left out), its
// principal teacher translated (none: left out when a base is converted, else no teacher);
// found again by establishment, part flag and name, else created; the correspondence recorded.
TResultat* dvFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  TNetBase* base = table->GetBase();
  if (base == nullptr || table->Curseur() == nullptr) return nullptr;
  // The work is done on a copy, so the source record keeps its own numbers, and its number is read
  // from the source itself.
  TDv d;
  std::memcpy(&d, source, sizeof d);
  const std::uint32_t numeroSource = TypeQo::ArticleCourant(source);
  // These three values belong to the source base or to its reading and mean nothing in the target.
  d.Position = 0;
  d.Ident = 0;
  d.FormeLue = 0;
  // The establishment is part of key 3, so it must be translated before the search below. A
  // division left out returns null, which is not an error, and the merge goes on.
  if (!TraduireReferenceFusion(parametres, "ETABLISSEMENT", d.Etablissement)) return nullptr;
  if (!TraduireReferenceFusion(parametres, "CONTRAT", d.Contrat)) return nullptr;
  if (d.NumeroProfPrincipal != 0 && !TraduireReferenceFusion(parametres, "PROFESSEURGEP", d.NumeroProfPrincipal)) {
    if (parametres->Genre == 3) return nullptr;
    d.NumeroProfPrincipal = 0;
  }
  // Puts the table back where it stood on every way out, since both the search and the creation
  // can move it.
  const TPositionGardee garde(table);
  // A division found here is only matched: its headcount, teacher and other fields in the target
  // are left as they are.
  std::uint32_t cible = table->ChercherCle(3, &d);
  if (cible == 0) {
    TResultatParCode* r = nullptr;
    // After a successful creation the table stands on the new record, which is where its number is
    // read. A refused creation leaves cible at 0, and no correspondence is recorded.
    if (TDivisionGEP::CreerSurModele(base, d, &r)) cible = TypeQo::ArticleCourant(table->Curseur());
    Liberer(r);
  }
  if (cible != 0 && parametres->TableSource != nullptr)
    parametres->Correspondances.NoterCorrespondanceFusion(parametres->TableSource, numeroSource, cible);
  return nullptr;
}

// A field order: a reference that names nothing 11 with the value asked (0 is accepted, also for
// the establishment and the contract); missing 3; then, unless checking only, the field (a text
// cut to its width), the write refused (4) when the name is already taken.
TResultat* dvModifierChamp(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  // Champ is a position in dvChamps. Rows with -1 there have no field and use other handlers, so
  // they never reach this line.
  const TChampGenre& c = dvChamps[static_cast<std::size_t>(LigneDeOrdre(o)->Champ)];
  TNetBase* base = o->Base();
  return o->TraiterForme(ModuleDivisionGEP, 4, n, [&] {
    std::uint32_t valeur = 0;
    std::string texte;
    // A text comes from the order's string parameter, the other forms from its cardinal; only a
    // reference is checked against its table. A reference table that cannot be found counts as a
    // missing record, unless the value is 0.
    if (c.Forme == FormeChamp::Texte) {
      texte = platform::PremiersCaracteres(o->GetChaine(0), c.Taille);
    } else {
      valeur = o->GetCardinal(0);
      if (c.Forme == FormeChamp::Reference) {
        TNetGenre* reference = TableDuGenre(base, c.Genre);
        if (o->GetErreurConversion() || (valeur != 0 && (reference == nullptr || !reference->Existe(valeur))))
          LeverErreurParCode(11, valeur);
      }
    }
    // Placed before the mode test so that checking alone also reports a missing division.
    o->AllerAExistant(n);
    if (!o->AvecEcriture()) return;
    o->AllerAExistant(n);
    std::uint8_t* article = o->Tampon();
    // The field's declaration gives both the place and the number of bytes: Traite is one byte
    // wide, so 1 changes a single byte and leaves its neighbours intact.
    if (c.Forme == FormeChamp::Texte)
      EcrireTexteCourt(article + c.Memoire, c.Taille, texte);
    else
      std::memcpy(article + c.Memoire, &valeur, c.Octets());
    o->EcrireModification(n);
  });
}

// There are no default divisions to create: the order exists and ends with a null result, without
// touching the table.
TResultat* dvParDefaut(TOrdreDBReseauModal*) { return nullptr; }

constexpr std::span<const TChampGenre> dvC{dvChamps};
// A row for one field of one division, handled by dvModifierChamp through the field position
// given.
#define BV_DV_CHAMP(classe, champ, parametre) \
  {classe, &GenreDivisionGEP, dvC, F::ModifierChamp, champ, parametre, nullptr, {}, &dvModifierChamp}
// The array form names the single-division class in place of a handler, so the field's rules stay
// in one place.
#define BV_DV_TABLEAU(classe, unite, champ, parametre) \
  {classe, &GenreDivisionGEP, dvC, F::ModifierChampTableau, champ, parametre, unite}
// Classes are named by text, here and in the checks and cascades, so a renamed class must be
// changed wherever its name is written. No row changes Partie: these orders cannot turn a division
// into a part or back.
constinit const TClasseOrdreGenre dvOrdres[] = {
    {"TOrdreCreerDivisionsGEPParDefaut", &GenreDivisionGEP, dvC, F::ParDefaut, -1, nullptr, nullptr, {}, &dvParDefaut},
    {"TOrdreCreerDivisionGEPSurModele", &GenreDivisionGEP, dvC, F::CreerSurModele, -1, nullptr, nullptr, {},
     &dvCreerSurModele},
    {dvSuppression, &GenreDivisionGEP, dvC, F::Supprimer, -1, nullptr, nullptr, {}, &dvSupprimer},
    {"TOrdreSupprimerTableauDeDivisionsGEP", &GenreDivisionGEP, dvC, F::SupprimerTableau, -1, nullptr, dvSuppression},
    BV_DV_CHAMP("TOrdreModifierNomDivisionGEP", dvNom, "Nom"),
    BV_DV_CHAMP("TOrdreModifierEffectifDivisionGEP", dvEffectif, "Effectif"),
    BV_DV_CHAMP("TOrdreModifierProfesseurGEPDivisionGEP", dvProfPrincipal, "NumeroProfPrincipal"),
    BV_DV_TABLEAU("TOrdreModifierProfesseurGEPTableauDivisionsGEP", "TOrdreModifierProfesseurGEPDivisionGEP",
                  dvProfPrincipal, "NumeroProfPrincipal"),
    BV_DV_CHAMP("TOrdreModifierTraiteDivisionGEP", dvTraite, "Traite"),
    BV_DV_TABLEAU("TOrdreModifierTraiteTableauDivisionsGEP", "TOrdreModifierTraiteDivisionGEP", dvTraite, "Traite"),
    BV_DV_CHAMP("TOrdreModifierANFFDivisionGEP", dvANFF, "ANFF"),
    BV_DV_CHAMP("TOrdreModifierEtablissementDivisionGEP", dvEtablissement, "NumeroEtablissement"),
    BV_DV_CHAMP("TOrdreModifierContratDivisionGEP", dvContrat, "NumeroContrat"),
    BV_DV_TABLEAU("TOrdreModifierContratTableauDivisionsGEP", "TOrdreModifierContratDivisionGEP", dvContrat,
                  "NumeroContrat"),
};
#undef BV_DV_CHAMP
#undef BV_DV_TABLEAU

}  // namespace

// constinit forces initialisation at compile time, so the order rows above can hold this object's
// address whatever the start-up order of the files.
constinit const TGenreTable GenreDivisionGEP{
    .Nom = "DIVISIONGEP",
    .ClasseTable = "TNetDivisionGEP",
    .Module = ModuleDivisionGEP,
    .TailleMemoire = sizeof(TDv),
    .TailleReseau = TailleReseauDivisionGEP,
    .Champs = dvChamps,
    .Index = dvIndex,
    .Verificateurs = dvVerificateurs,
    .Dump = dvDump,
    .Anciennes = dvAnciennes,
    .Ordres = dvOrdres,
    .InitialiserModele = &dvInitialiserModele,
    .ApresLecture = &dvApresLecture,
    .Fusionner = &dvFusionner,
    .GarderSurReferenceInvalide = true,
    .AvantLectureTable = &dvAvantLecture,
};

// The declaration above has no effect by itself; the kind is made known to the registry by this
// call.
void InitialiserDivisionsGEP() { (void)EnregistrerGenre(GenreDivisionGEP); }

}  // namespace brevanor
