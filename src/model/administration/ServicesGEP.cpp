// The GEP-service kind: its declaration (the group or division reference chosen by TypeGroupe,
// older layout, checks, dump, order rows), the creation's checks, the reference orders, the read
// of an older layout, the merge, the accessors and the procedures.
#include "model/administration/ServicesGEP.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "core/services/Qo.h"
#include "model/administration/RelationsMatieresGEP.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/DivisionsGEP.h"
#include "model/reference/Etablissements.h"
#include "netbase/Fusion.h"
#include "netbase/NetBase.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

using TSvg = TypeServiceGEP;
using F = FormeOrdre;

// These values are places in svgChamps and in svgDecalages1100, and the keys, dump items, checks
// and order rows name fields by them. A field inserted in the middle must therefore be inserted at
// the same place in both arrays. svgFormeLue comes last because it exists only in memory, and
// svgNombreChamps (17) sizes the arrays.
enum : std::uint8_t {
  svgIdent,
  svgTypeGroupe,
  svgMatricule,
  svgNumeroAgent,
  svgModaliteGEP,
  svgMatiereGEP,
  svgProfesseurGEP,
  svgGroupe,
  svgDisciplineGEP,
  svgDureeEnseignee,
  svgDureeEnseignementGroupe,
  svgDureeCoursPlaces,
  svgDureePonderee,
  svgModaliteDElection,
  svgTraite,
  svgEtablissement,
  svgFormeLue,
  svgNombreChamps
};

// Ordered by the value of TypeGroupe: 0 gives the division kind, 1 the group kind.
// svgFormatsGroupe below keeps the same order, so the two change together.
constexpr const char* svgGenresGroupe[] = {"DIVISIONGEP", "GROUPEGEP"};
// The deletion class is named once here because the checks, its own order row and the table
// deletion all refer to it by this text.
constexpr const char* svgSuppression = "TOrdreSupprimerServiceGEP";

// Each field gives its place in TSvg, then its place in the network record: the integers without a
// size take 4 bytes (44, 48, 52, 56, then 60), those marked 1 a single byte. The number after a
// reference's message is its error code, the same one svgCreerSurModele raises. The quoted names
// also matter, since accessors such as DeMatiereGEP look a field up by that text.
constexpr std::array<TChampGenre, svgNombreChamps> svgChamps{
    ChampEntier("Ident", offsetof(TSvg, Ident), 0),
    ChampEntier("TypeGroupe", offsetof(TSvg, TypeGroupe), 4, 1),
    ChampTexte("Matricule", offsetof(TSvg, Matricule), 5, LargeurMatriculeServiceGEP),
    ChampTexte("NumeroAgent", offsetof(TSvg, NumeroAgent), 11, LargeurNumeroAgentServiceGEP),
    ChampReference("NumeroModaliteGEP", offsetof(TSvg, ModaliteGEP), 24, "MODALITEGEP", "Modalite GEP Inexistante", 81,
                   true),
    ChampReference("NumeroMatiere", offsetof(TSvg, MatiereGEP), 28, "MATIEREGEP", "Matiere GEP Inexistante", 80, true),
    ChampReference("NumeroProfesseur", offsetof(TSvg, ProfesseurGEP), 32, "PROFESSEURGEP", "Professeur GEP Inexistant",
                   82),
    [] {
      // The field's target kind is read from another field of the same record, TypeGroupe: number
      // 12 means division 12 when it is 0 and group 12 when it is 1. The lambda lets the field be
      // marked as required after it is built, while the array stays a constant.
      TChampGenre c = ChampReferenceSelon("NumeroGroupe", offsetof(TSvg, GroupeOuDivision), 36, svgTypeGroupe,
                                          svgGenresGroupe, "Groupe GEP Inexistant", 83);
      c.Requise = true;
      return c;
    }(),
    ChampReference("NumeroDiscipline", offsetof(TSvg, DisciplineGEP), 40, "DISCIPLINEGEP", "Discipline GEP Inexistante",
                   84),
    ChampEntier("DureeEnseignee", offsetof(TSvg, DureeEnseignee), 44),
    ChampEntier("DureeEnseignementGroupe", offsetof(TSvg, DureeEnseignementGroupe), 48),
    ChampEntier("DureeCoursPlaces", offsetof(TSvg, DureeCoursPlaces), 52),
    ChampEntier("DureePonderee", offsetof(TSvg, DureePonderee), 56),
    ChampEntier("_ModaliteDElection", offsetof(TSvg, ModaliteDElection), 60, 1),
    ChampEntier("Traite", offsetof(TSvg, Traite), 61, 1),
    ChampReferenceObligatoire("NumeroEtablissement", offsetof(TSvg, Etablissement), 64, "ETABLISSEMENT",
                              "Etablissement GEP Inexistant", 85),
    ChampEntier("FormeLue", offsetof(TSvg, FormeLue), SansReseau),
};
// Subject first, so that the services of one subject follow each other, which
// ParcourirDeMatiereGEP relies on. TypeGroupe stands before the number in every key that holds
// both, which keeps division 12 and group 12 apart.
constexpr std::array<std::uint8_t, 3> svgCle3{svgMatiereGEP, svgTypeGroupe, svgGroupe};
// The identity of a service: two services may share six of these seven values but not all seven.
// Chercher has to fill each of them, and the merge looks here first. The establishment leads,
// which gives ParcourirDEtablissement its order.
constexpr std::array<std::uint8_t, 7> svgCle4{svgEtablissement, svgProfesseurGEP, svgTypeGroupe,       svgGroupe,
                                              svgMatiereGEP,    svgModaliteGEP,   svgModaliteDElection};
// A matricule is unique within its establishment only, so two establishments may use the same one.
constexpr std::array<std::uint8_t, 2> svgCle5{svgEtablissement, svgMatricule};
// Near to key 4 but without the establishment and the teacher. Services that differ only by those
// two share this key, hence an index that is not unique.
constexpr std::array<std::uint8_t, 5> svgCle6{svgMatiereGEP, svgModaliteGEP, svgTypeGroupe, svgGroupe,
                                              svgModaliteDElection};
// The last value tells whether the index is unique: 4 and 5 are, 3 and 6 accept several services
// with the same key. The merge depends on this, as it takes the single record that 4 or 5 returns
// for its match.
constexpr std::array svgIndex{TIndexGenre{3, svgCle3, false}, TIndexGenre{4, svgCle4, true},
                              TIndexGenre{5, svgCle5, true}, TIndexGenre{6, svgCle6, false}};

// Before 11.0 the 64 first bytes, without the establishment.
constexpr std::array<std::int32_t, svgNombreChamps> svgDecalages1100{0,  4,  5,  11, 24, 28, 32, 36, 40,
                                                                     44, 48, 52, 56, 60, 61, -1, -1};
// Marks the record as read from the 64-byte layout. svgApresLecture passes the place of this mark
// on, and the merge resets it before a record is searched or created.
void svgCompleter1100(void* m) { static_cast<TSvg*>(m)->FormeLue = 1100; }
// Applies to data older than version 1100. The offsets are those of the current layout up to
// Traite at 61; the establishment, now at 64, falls just past the 64 bytes and so gets -1, as does
// FormeLue, which never travels.
constexpr std::array svgAnciennes{
    TFormeAncienne{
        .VersionBorne = 1100, .TailleReseau = 64, .Decalages = svgDecalages1100, .Completer = &svgCompleter1100},
};

// The kind's callbacks receive untyped records. The cast holds because GenreServiceGEP declares
// TSvg as its record, with its size.
const TSvg& svgArticle(const void* a) { return *static_cast<const TSvg*>(a); }
// The dump shows the establishment by name, which needs the base and not just the field's value,
// so this one takes the table and the whole record.
std::string svgNomEtablissement(TNetGenre* table, const void* article) {
  return TEtablissement::GetNom(table->GetBase(), svgArticle(article).Etablissement);
}
std::string svgDecimal(std::uint32_t v) { return std::to_string(v); }
std::string svgModaliteDump(std::uint32_t v) { return TexteModaliteDElection(v); }
// Chosen by TypeGroupe in the order of svgGenresGroupe, so that the label in the dump names the
// kind the number belongs to.
constexpr const char* svgFormatsGroupe[] = {"DivisionGEP = %d;", "GroupeGEP = %d;"};

// The place of an item here is not the field's place in the enum: Ident has no item, so TypeGroupe
// is item 0 here but field 1 there. The ChampsImbriques masks select items of the referenced
// record's own dump, for example 1u << 3 for its item 3 alone.
constexpr std::array svgDump{
    TElementDump{.Format = "TypeGroupe = %s;", .Champ = svgTypeGroupe, .Texte = &MotBooleenDump},
    TElementDump{"Matricule = '%s';", svgMatricule},
    TElementDump{"NumeroAgent = '%s';", svgNumeroAgent},
    TElementDump{.Format = "ModaliteGEP = %d;", .Champ = svgModaliteGEP, .ChampsImbriques = 1u << 3},
    TElementDump{.Format = "MatiereGEP = %d;", .Champ = svgMatiereGEP, .ChampsImbriques = 0x71},
    TElementDump{.Format = "ProfesseurGEP = %d;", .Champ = svgProfesseurGEP, .ChampsImbriques = 0x78},
    TElementDump{
        .Format = "GroupeGEP = %d;", .Champ = svgGroupe, .ChampsImbriques = 0x38, .FormatsSelon = svgFormatsGroupe},
    TElementDump{.Format = "DisciplineGEP = %d;", .Champ = svgDisciplineGEP, .ChampsImbriques = 0x18},
    TElementDump{.Format = "DureeEnseignee = %s;", .Champ = svgDureeEnseignee, .Texte = &svgDecimal},
    TElementDump{.Format = "DureeEnseignementGroupe = %s;", .Champ = svgDureeEnseignementGroupe, .Texte = &svgDecimal},
    TElementDump{.Format = "DureeCoursPlaces = %s;", .Champ = svgDureeCoursPlaces, .Texte = &svgDecimal},
    TElementDump{.Format = "DureePonderee = %s;", .Champ = svgDureePonderee, .Texte = &svgDecimal},
    TElementDump{.Format = "ModaliteDElection = %s;", .Champ = svgModaliteDElection, .Texte = &svgModaliteDump},
    TElementDump{.Format = "Traite = %s;", .Champ = svgTraite, .Texte = &MotBooleenDump},
    TElementDump{.Format = "Etablissement = %s", .Champ = svgEtablissement, .TexteArticle = &svgNomEtablissement},
};

// ---------------------------------------------------------------------------
// Checks

bool svgGroupeCorrect(TNetGenre* table, const void* a) {
  // Answers only for services on a group. One on a division passes here and is left to
  // svgDivisionCorrecte, so a wrong number is reported once, under the right heading.
  const TSvg& s = svgArticle(a);
  return s.TypeGroupe == 0 || ExisteDansGenre(table->GetBase(), "GROUPEGEP", s.GroupeOuDivision);
}
bool svgDivisionCorrecte(TNetGenre* table, const void* a) {
  // The counterpart for divisions: with TypeGroupe 0 the number must exist among the divisions,
  // any other value passes.
  const TSvg& s = svgArticle(a);
  return s.TypeGroupe != 0 || ExisteDansGenre(table->GetBase(), "DIVISIONGEP", s.GroupeOuDivision);
}
// Takes no exception for 0: the establishment has to be an existing one for every service.
bool svgEtablissementCorrect(TNetGenre* table, const void* a) {
  return TEtablissement::Existe(table->GetBase(), svgArticle(a).Etablissement);
}
// Repairs a service by moving it to the base's main establishment through the ordinary
// modification order, so the change goes through the same handler as one asked for by a user.
void svgCorrigerEtablissement(TNetGenre* table, std::uint32_t numero) {
  // The outcome is not passed on, but the result handed out still belongs to this function and has
  // to be released.
  TResultatParCode* r = nullptr;
  (void)TServiceGEP::ModifierEtablissement(table->GetBase(), numero, TEtablissement::NumeroPrincipal(table->GetBase()),
                                           &r, 0);
  Liberer(r);
}

// The repair depends on what a service can do without. Without its modality, subject, group or
// division it is deleted; a wrong teacher or discipline is corrected by the field's own order, and
// a wrong establishment by svgCorrigerEtablissement, deletion being named as the other way out.
// The group field has two entries, one for each kind, so that the heading says which one is wrong.
constexpr std::array svgVerificateurs{
    TVerificateurGenre{.Champ = svgModaliteGEP,
                       .Message = "NumeroModalite",
                       .ClasseCorrection = svgSuppression,
                       .SupprimerSiIncurable = true},
    TVerificateurGenre{.Champ = svgMatiereGEP,
                       .Message = "NumeroMatiere",
                       .ClasseCorrection = svgSuppression,
                       .SupprimerSiIncurable = true},
    TVerificateurGenre{.Champ = svgProfesseurGEP,
                       .Message = "NumeroProfesseur",
                       .ClasseCorrection = "TOrdreModifierProfesseurGEPServiceGEP",
                       .TexteCorrection = "Correction NumeroProfesseur pour le ServiceGEP ",
                       .ClasseSuppression = svgSuppression},
    TVerificateurGenre{.Champ = svgGroupe,
                       .ClasseCorrection = svgSuppression,
                       .SupprimerSiIncurable = true,
                       .Correct = &svgGroupeCorrect,
                       .Entete = "NumeroGroupe incorrect pour le ServiceGEP "},
    TVerificateurGenre{.Champ = svgGroupe,
                       .ClasseCorrection = svgSuppression,
                       .SupprimerSiIncurable = true,
                       .Correct = &svgDivisionCorrecte,
                       .Entete = "NumeroDivision incorrect pour le ServiceGEP "},
    TVerificateurGenre{.Champ = svgDisciplineGEP,
                       .Message = "NumeroDiscipline",
                       .ClasseCorrection = "TOrdreModifierDisciplineGEPServiceGEP",
                       .TexteCorrection = "Correction NumeroDiscipline pour le ServiceGEP ",
                       .ClasseSuppression = svgSuppression},
    TVerificateurGenre{.Champ = svgEtablissement,
                       .Message = "NumeroEtablissement",
                       .Correct = &svgEtablissementCorrect,
                       .Corriger = &svgCorrigerEtablissement,
                       .TexteCorrection = "Correction NumeroEtablissement pour le ServiceGEP ",
                       .ClasseSuppression = svgSuppression},
};

// Its course links go first.
constexpr std::array svgCascades{TCascadeGenre{"RELATIONCOURSSERVICEGEP", "NumeroServiceGEP",
                                               "TOrdreSupprimerTableauDeRelationsCoursServiceGEP",
                                               ValeurCascade::Suppression}};

// ---------------------------------------------------------------------------
// Orders

void svgInitialiserModele(TOrdreDBReseauModal* o, void* modele) {
  *static_cast<TSvg*>(modele) = TServiceGEP::InitialiserArticle(o != nullptr ? o->Base() : nullptr);
}

// The references in this order, each with its number: the GEP modality 81, the GEP subject
// 80, a teacher 82, a discipline 84, the establishment 85, the group or division 83; a
// conversion 11; then the generic creation (either unique key 37, the record 5).
TResultat* svgCreerSurModele(TOrdreDBReseauModal* o) {
  // The cast relies on svgOrdres, where this handler is attached to a single row, the one of the
  // form CreerSurModele.
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  TSvg s;
  // The model arrives as raw bytes and is copied only when its size is exactly that of the record.
  // Otherwise s keeps its default values and the checks below run on those.
  if (c->Modele.size() == sizeof s) std::memcpy(&s, c->Modele.data(), sizeof s);
  TNetBase* base = o->Base();
  // The checks run inside TraiterForme, which turns a raised error into a result. A non-null
  // result ends the order here, before anything is created.
  if (TResultat* r = o->TraiterForme(ModuleServiceGEP, 5, NumeroAucun, [&] {
        // The first failing check decides the code: a model with both an unknown modality and an
        // unknown subject reports 81 and not 80. Reordering these lines changes what callers
        // receive.
        if (!ExisteDansGenre(base, "MODALITEGEP", s.ModaliteGEP)) LeverErreurParCode(81, s.ModaliteGEP);
        if (!ExisteDansGenre(base, "MATIEREGEP", s.MatiereGEP)) LeverErreurParCode(80, s.MatiereGEP);
        // A teacher of 0 means none and is accepted, as is a discipline of 0 below. The other
        // references have no such exception.
        if (s.ProfesseurGEP != 0 && !ExisteDansGenre(base, "PROFESSEURGEP", s.ProfesseurGEP))
          LeverErreurParCode(82, s.ProfesseurGEP);
        if (s.DisciplineGEP != 0 && !ExisteDansGenre(base, "DISCIPLINEGEP", s.DisciplineGEP))
          LeverErreurParCode(84, s.DisciplineGEP);
        if (!TEtablissement::Existe(base, s.Etablissement)) LeverErreurParCode(85, s.Etablissement);
        // The number is looked up only in the kind TypeGroupe names: with TypeGroupe 1 and number
        // 12, group 12 must exist, and a division 12 does not help.
        if (!ExisteDansGenre(base, s.TypeGroupe != 0 ? "GROUPEGEP" : "DIVISIONGEP", s.GroupeOuDivision))
          LeverErreurParCode(83, s.GroupeOuDivision);
        // Comes after the references, so a wrong reference is reported in preference to a
        // conversion in progress.
        o->ControlerConversion();
      }))
    return r;
  // Reached only when every check has passed. The unique keys are left to this generic step.
  return c->TraiterSelonForme();
}

// A reference field's order, the kind's generic one.
TResultat* svgModifierReference(TOrdreDBReseauModal* o) { return ModifierReferenceGenre(o, ModuleServiceGEP, svgChamps); }

// The order class exists but creates nothing: there is no default service, and null reports no
// error.
TResultat* svgParDefaut(TOrdreDBReseauModal*) { return nullptr; }

// ---------------------------------------------------------------------------
// Reading and merging

TResultat* svgApresLecture(TNetGenre* table, std::uint32_t numero) {
  // A record from the 64-byte layout carries no establishment. The shared routine gets the places
  // of the layout mark and of the establishment, so it can work on this record without knowing its
  // type.
  return TEtablissement::VersPrincipalApresLecture(table, numero, offsetof(TSvg, FormeLue),
                                                   offsetof(TSvg, Etablissement));
}

// One source service: its references translated (one without counterpart leaves it out, a
// teacher or discipline of 0 staying 0); found again by the key of index 4, else by the
// establishment and matricule, else created; the correspondence recorded.
TResultat* svgFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  TNetBase* base = table->GetBase();
  // Without a base or an open cursor there is nothing to merge into, so the service is passed over
  // without an error.
  if (base == nullptr || table->Curseur() == nullptr) return nullptr;
  TSvg s;
  // Works on a copy, because the translation below overwrites the references and the source record
  // must keep its own.
  std::memcpy(&s, source, sizeof s);
  // The number in the source base, needed at the end to record which target service stands for it.
  const std::uint32_t numeroSource = TypeQo::ArticleCourant(source);
  // Position, Ident and the layout mark describe the record in its source base and mean nothing in
  // the target, so they are cleared before a possible creation.
  s.Position = 0;
  s.Ident = 0;
  s.FormeLue = 0;
  // Each call replaces a source number by its target number in s and fails when there is none. A
  // failure partway leaves s half translated, which does no harm as s is then dropped. The group
  // or division is translated in the kind TypeGroupe names. Both searches below need the
  // translated values, so this has to come first.
  if (!TraduireReferenceFusion(parametres, "MODALITEGEP", s.ModaliteGEP) ||
      !TraduireReferenceFusion(parametres, "MATIEREGEP", s.MatiereGEP) ||
      (s.ProfesseurGEP != 0 && !TraduireReferenceFusion(parametres, "PROFESSEURGEP", s.ProfesseurGEP)) ||
      !TraduireReferenceFusion(parametres, s.TypeGroupe != 0 ? "GROUPEGEP" : "DIVISIONGEP", s.GroupeOuDivision) ||
      (s.DisciplineGEP != 0 && !TraduireReferenceFusion(parametres, "DISCIPLINEGEP", s.DisciplineGEP)) ||
      !TraduireReferenceFusion(parametres, "ETABLISSEMENT", s.Etablissement))
    return nullptr;
  // The searches and the creation may move the table's current record; the guard puts it back on
  // every way out.
  const TPositionGardee garde(table);
  std::uint32_t cible = table->ChercherCle(4, &s);
  // Catches a service that has changed since. If the source teacher translates to 9 but the target
  // service has no teacher, key 4 misses it, while the same establishment and matricule find it.
  // The service found is used as it stands, with no field updated.
  if (cible == 0) cible = table->ChercherCle(5, &s);
  if (cible == 0) {
    TResultatParCode* r = nullptr;
    // A creation makes the new record current, which is how its number is obtained. If it fails,
    // cible stays 0, no correspondence is noted, and the error is released without being reported.
    if (TServiceGEP::CreerSurModele(base, s, &r)) cible = TypeQo::ArticleCourant(table->Curseur());
    Liberer(r);
  }
  // Lets records that name this service be translated in their turn. It needs a target and a
  // source table to file the pair under.
  if (cible != 0 && parametres->TableSource != nullptr)
    parametres->Correspondances.NoterCorrespondanceFusion(parametres->TableSource, numeroSource, cible);
  // Every way out of this function returns null, so one service that cannot be merged does not
  // raise an error.
  return nullptr;
}

// A single view of the fields, shared by all the order rows below.
constexpr std::span<const TChampGenre> svgC{svgChamps};
// Gives two rows for a reference field: the order on one service, with svgModifierReference as its
// handler, and the order on a list, which names the first class as the one to apply to each
// service. The braces in the middle close the first row and open the second, so one use followed
// by a comma fills two entries.
#define BV_SVG_REFERENCE(classe, tableau, champ, parametre)                                                   \
  {classe, &GenreServiceGEP, svgC, F::ModifierChamp, champ, parametre, nullptr, {}, &svgModifierReference}, { \
    tableau, &GenreServiceGEP, svgC, F::ModifierChampTableau, champ, parametre, classe                        \
  }
// The rows point to GenreServiceGEP, which itself refers to this table. Both being constinit,
// neither depends on the order in which files are initialised. Only the subject, teacher,
// discipline, Traite and establishment have a modification order; the other fields are set at
// creation. The procedures below find a row by its exact class name.
constinit const TClasseOrdreGenre svgOrdres[] = {
    {"TOrdreCreerServicesGEPParDefaut", &GenreServiceGEP, svgC, F::ParDefaut, -1, nullptr, nullptr, {}, &svgParDefaut},
    {"TOrdreCreerServiceGEPSurModele",
     &GenreServiceGEP,
     svgC,
     F::CreerSurModele,
     -1,
     nullptr,
     nullptr,
     {},
     &svgCreerSurModele},
    {svgSuppression, &GenreServiceGEP, svgC, F::Supprimer},
    {"TOrdreSupprimerTableauDeServicesGEP", &GenreServiceGEP, svgC, F::SupprimerTableau, -1, nullptr, svgSuppression},
    BV_SVG_REFERENCE("TOrdreModifierMatiereGEPServiceGEP", "TOrdreModifierMatiereGEPTableauServicesGEP", svgMatiereGEP,
                     "NumeroMatiere"),
    BV_SVG_REFERENCE("TOrdreModifierProfesseurGEPServiceGEP", "TOrdreModifierProfesseurGEPTableauServicesGEP",
                     svgProfesseurGEP, "NumeroProfesseur"),
    BV_SVG_REFERENCE("TOrdreModifierDisciplineGEPServiceGEP", "TOrdreModifierDisciplineGEPTableauServicesGEP",
                     svgDisciplineGEP, "NumeroDiscipline"),
    {"TOrdreModifierTraiteServiceGEP", &GenreServiceGEP, svgC, F::ModifierChamp, svgTraite, "Traite"},
    {"TOrdreModifierEtablissementServiceGEP",
     &GenreServiceGEP,
     svgC,
     F::ModifierChamp,
     svgEtablissement,
     "NumeroEtablissement",
     nullptr,
     {},
     &svgModifierReference},
};
#undef BV_SVG_REFERENCE

// Walks the whole table in the order of index 3 and keeps the services that match all four values.
// The numbers are gathered before the caller visits them, so a visitor that changes or deletes
// services does not disturb the walk. The cost is one read per service of the base at each call.
std::vector<std::uint32_t> svgParIndex3(TNetBase* base, std::uint32_t matiere, std::uint8_t typeGroupe,
                                        std::uint32_t groupe, std::uint8_t modalite) {
  std::vector<std::uint32_t> numeros;
  TNetGenre* t = TServiceGEP::Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return numeros;
  // Positions in an index start at 1, so the last one equals the number of records.
  for (std::uint32_t p = 1; p <= t->NombreArticles(); ++p) {
    const std::uint32_t n = TypeQo::ArticleALaPosition(t->Curseur(), p, 3);
    TSvg s;
    // A record that cannot be read is skipped. The election modality is not part of key 3 and can
    // only be tested on the record itself.
    if (TServiceGEP::LireArticle(base, n, s) && s.MatiereGEP == matiere && s.TypeGroupe == typeGroupe &&
        s.GroupeOuDivision == groupe && s.ModaliteDElection == modalite)
      numeros.push_back(n);
  }
  return numeros;
}

}  // namespace

// Ties together all the parts above: the generic code reaches the layouts, checks, orders, reading
// and merge of the services through this table alone. TailleMemoire must stay the size of TSvg,
// since records are copied and cast as such.
constinit const TGenreTable GenreServiceGEP{
    .Nom = "SERVICEGEP",
    .ClasseTable = "TNetServiceGEP",
    .Module = ModuleServiceGEP,
    .TailleMemoire = sizeof(TSvg),
    .TailleReseau = TailleReseauServiceGEP,
    .Champs = svgChamps,
    .Index = svgIndex,
    .Verificateurs = svgVerificateurs,
    .Dump = svgDump,
    .Anciennes = svgAnciennes,
    .Ordres = svgOrdres,
    .InitialiserModele = &svgInitialiserModele,
    .ApresLecture = &svgApresLecture,
    .Fusionner = &svgFusionner,
    .GarderSurReferenceInvalide = true,
    .Cascades = svgCascades,
};

// Registers the kind under the name that Table uses to find it in a base.
void InitialiserServicesGEP() { (void)EnregistrerGenre(GenreServiceGEP); }

// May return null, which the functions below test before they use the cursor.
TNetGenre* TServiceGEP::Table(TNetBase* base) { return TableDuGenre(base, GenreServiceGEP.Nom); }

// The establishment is the only default that depends on the base. Without a base it stays 0, a
// value that the creation's check then has to accept or refuse.
TypeServiceGEP TServiceGEP::InitialiserArticle(TNetBase* base) {
  TSvg s;
  s.Etablissement = base != nullptr ? TEtablissement::NumeroPrincipal(base) : 0;
  return s;
}

bool TServiceGEP::Existe(TNetBase* base, std::uint32_t service) {
  return ExisteDansGenre(base, GenreServiceGEP.Nom, service);
}

bool TServiceGEP::LireArticle(TNetBase* base, std::uint32_t service, TypeServiceGEP& article) {
  // Cleared before anything can fail, so after a false return the caller holds default values and
  // not those of an earlier read.
  article = TSvg{};
  TNetGenre* t = Table(base);
  return t != nullptr && t->Existe(service) && TypeQo::LireArticle(t->Curseur(), service, &article);
}

std::uint32_t TServiceGEP::Nombre(TNetBase* base) {
  // An absent table and a closed cursor both count as 0 services.
  TNetGenre* t = Table(base);
  return t != nullptr && t->Curseur() != nullptr ? t->NombreArticles() : 0;
}

std::vector<std::uint32_t> TServiceGEP::DeMatiereGEP(TNetBase* base, std::uint32_t matiere) {
  // The text is the name the field has in svgChamps, not the name of the member in TSvg.
  return ArticlesReferencant(Table(base), "NumeroMatiere", matiere);
}
std::vector<std::uint32_t> TServiceGEP::DeProfesseurGEP(TNetBase* base, std::uint32_t professeur) {
  return ArticlesReferencant(Table(base), "NumeroProfesseur", professeur);
}
std::vector<std::uint32_t> TServiceGEP::DeDivisionGEP(TNetBase* base, std::uint32_t division) {
  // Asks by kind and not by field, because NumeroGroupe holds divisions and groups alike: the
  // services of division 12 must not include those of group 12.
  return ArticlesNommant(Table(base), "DIVISIONGEP", division);
}
std::vector<std::uint32_t> TServiceGEP::DeGroupeGEP(TNetBase* base, std::uint32_t groupe) {
  return ArticlesNommant(Table(base), "GROUPEGEP", groupe);
}

// Visits the services given to the division itself, then those of the groups linked to it through
// its parts. The visitor returns true to stop, and the function then returns true; false means
// that it was never stopped.
bool TServiceGEP::ParcourirDeMatiereEtDivision(TNetBase* base, std::uint32_t matiere, std::uint8_t modalite,
                                               std::uint32_t division,
                                               const std::function<bool(std::uint32_t)>& visiteur) {
  TNetGenre* t = Table(base);
  if (t == nullptr) return false;
  // The visitor may move to other services; the current record is restored at the end, even on an
  // early stop.
  const TPositionGardee garde(t);
  for (std::uint32_t n : svgParIndex3(base, matiere, 0, division, modalite))
    if (visiteur(n)) return true;
  // Read once for both loops, and only if the visitor has not already stopped on the division's
  // own services.
  const std::vector<TLienGroupeDivisionGEP> liens = LiensGroupesDivisionsGEP(base);
  for (const TLienGroupeDivisionGEP& partie : liens) {
    // In a link that is not a group's, Groupe holds the division and Division the part. For
    // division 7, the link (Groupe 7, Division 3) leads to part 3, and a group link (Groupe 12,
    // Division 3) then adds the services of group 12. A group linked to two parts of the division
    // is visited once for each.
    if (partie.EstGroupe || partie.Groupe != division) continue;
    for (const TLienGroupeDivisionGEP& groupe : liens) {
      if (!groupe.EstGroupe || groupe.Division != partie.Division) continue;
      for (std::uint32_t n : svgParIndex3(base, matiere, 1, groupe.Groupe, modalite))
        if (visiteur(n)) return true;
    }
  }
  return false;
}

bool TServiceGEP::CreerSurModele(TNetBase* base, const TypeServiceGEP& modele, TResultatParCode** resultat,
                                 std::uint8_t mode) {
  // The class name leads to the row whose handler is svgCreerSurModele, so the references are
  // checked there and need not be checked by the caller.
  return CreerSurModeleGenre(GenreServiceGEP, base, "TOrdreCreerServiceGEPSurModele", &modele, resultat, mode);
}

bool TServiceGEP::Supprimer(TNetBase* base, std::uint32_t service, TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreServiceGEP, base, svgSuppression, service, resultat, mode);
}

bool TServiceGEP::SupprimerTableau(TNetBase* base, const std::vector<std::uint32_t>& services,
                                   TResultatParCode** resultat, std::uint8_t mode) {
  // One order carries the whole list, and its row names the single deletion as the step to apply.
  return ExecuterSurTableauGenre(GenreServiceGEP, base, "TOrdreSupprimerTableauDeServicesGEP", services, resultat,
                                 mode);
}

bool TServiceGEP::ModifierMatiereGEP(TNetBase* base, std::uint32_t service, std::uint32_t matiere,
                                     TResultatParCode** resultat, std::uint8_t mode) {
  // The value goes in as parameter 0 of the order, the only one the row declares
  // ("NumeroMatiere"). The other modifications below work in the same way.
  return ExecuterSurArticleGenre(GenreServiceGEP, base, "TOrdreModifierMatiereGEPServiceGEP", service, resultat, mode,
                                 [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, matiere); });
}
bool TServiceGEP::ModifierProfesseurGEP(TNetBase* base, std::uint32_t service, std::uint32_t professeur,
                                        TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreServiceGEP, base, "TOrdreModifierProfesseurGEPServiceGEP", service, resultat,
                                 mode, [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, professeur); });
}
bool TServiceGEP::ModifierDisciplineGEP(TNetBase* base, std::uint32_t service, std::uint32_t discipline,
                                        TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreServiceGEP, base, "TOrdreModifierDisciplineGEPServiceGEP", service, resultat,
                                 mode, [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, discipline); });
}
// Also used by svgCorrigerEtablissement to repair a service, so a change here affects the checks
// as well.
bool TServiceGEP::ModifierEtablissement(TNetBase* base, std::uint32_t service, std::uint32_t etablissement,
                                        TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreServiceGEP, base, "TOrdreModifierEtablissementServiceGEP", service, resultat,
                                 mode, [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, etablissement); });
}

std::uint32_t TServiceGEP::GetIdent(TNetBase* base, std::uint32_t service) {
  return TNetQo::IdentDeNumeroDe(Table(base), service);
}
std::uint32_t TServiceGEP::NumeroDIdent(TNetBase* base, std::uint32_t ident) {
  return TNetQo::NumeroDIdentDe(Table(base), ident);
}
bool TServiceGEP::ChercherParIdent(TNetBase* base, std::uint32_t ident) {
  // An ident of 0 is never searched, as records not yet given one may hold it.
  const std::uint32_t n = ident != 0 ? NumeroDIdent(base, ident) : 0;
  // The table needs no test here: a number other than 0 can only have come from that same table.
  return n != 0 && Table(base)->AllerA(n);
}
bool TServiceGEP::Chercher(TNetBase* base, std::uint32_t etablissement, std::uint32_t professeur,
                           std::uint8_t typeGroupe, std::uint8_t modalite, std::uint32_t modaliteGEP,
                           std::uint32_t matiere, std::uint32_t groupeOuDivision) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return false;
  // Only the seven fields of key 4 count for the search. Were one left out, its default value
  // would be searched for instead.
  TSvg cle;
  cle.Etablissement = etablissement;
  cle.ProfesseurGEP = professeur;
  cle.TypeGroupe = typeGroupe;
  cle.ModaliteDElection = modalite;
  cle.ModaliteGEP = modaliteGEP;
  cle.MatiereGEP = matiere;
  cle.GroupeOuDivision = groupeOuDivision;
  const std::uint32_t n = t->ChercherCle(4, &cle);
  // The service found becomes the current one, ready for the procedures that act on the current
  // record.
  return n != 0 && t->AllerA(n);
}
bool TServiceGEP::ChercherParMatricule(TNetBase* base, std::uint32_t etablissement, std::string_view matricule) {
  TNetGenre* t = Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return false;
  TSvg cle;
  cle.Etablissement = etablissement;
  // Cut to the width of the field, as a stored matricule is, so that a longer text is compared on
  // the characters that can be stored.
  EcrireTexteCourt(&cle.Matricule, LargeurMatriculeServiceGEP,
                   platform::PremiersCaracteres(matricule, LargeurMatriculeServiceGEP));
  const std::uint32_t n = t->ChercherCle(5, &cle);
  return n != 0 && t->AllerA(n);
}
std::string TServiceGEP::GetNumeroAgentCourant(TNetBase* base) {
  TSvg s;
  // Returns an empty text when there is no readable current service, which a caller cannot tell
  // from a service without an agent number.
  return LireArticle(base, NumeroCourantGenre(GenreServiceGEP, base), s) ? LireTexteCourt(&s.NumeroAgent)
                                                                         : std::string();
}
std::vector<std::uint32_t> TServiceGEP::DeModaliteGEP(TNetBase* base, std::uint32_t modalite) {
  return ArticlesReferencant(Table(base), "NumeroModaliteGEP", modalite);
}
std::vector<std::uint32_t> TServiceGEP::DeDisciplineGEP(TNetBase* base, std::uint32_t discipline) {
  return ArticlesReferencant(Table(base), "NumeroDiscipline", discipline);
}
std::vector<std::uint32_t> TServiceGEP::DEtablissement(TNetBase* base, std::uint32_t etablissement) {
  return ArticlesReferencant(Table(base), "NumeroEtablissement", etablissement);
}
bool TServiceGEP::ParcourirDeMatiereGEP(TNetBase* base, std::uint32_t matiere,
                                        const std::function<bool(std::uint32_t)>& visiteur) {
  // Index 3 starts with the subject, so the services come grouped by division or group type, then
  // by number.
  return ParcourirArticlesGenre(Table(base), ArticlesReferencantSelonIndex(Table(base), 3, "NumeroMatiere", matiere),
                                visiteur);
}
bool TServiceGEP::ParcourirDEtablissement(TNetBase* base, std::uint32_t etablissement,
                                          const std::function<bool(std::uint32_t)>& visiteur) {
  // Index 4 starts with the establishment, so its services come in the order of teacher, then type
  // and number.
  return ParcourirArticlesGenre(
      Table(base), ArticlesReferencantSelonIndex(Table(base), 4, "NumeroEtablissement", etablissement), visiteur);
}
bool TServiceGEP::ParcourirDeProfesseurGEP(TNetBase* base, std::uint32_t professeur,
                                           const std::function<bool(std::uint32_t)>& visiteur) {
  // No index starts with the teacher, so the services come in the order DeProfesseurGEP lists
  // them. The visits by modality, group, division and discipline below rest on their lists in the
  // same way.
  return ParcourirArticlesGenre(Table(base), DeProfesseurGEP(base, professeur), visiteur);
}
bool TServiceGEP::ParcourirDeModaliteGEP(TNetBase* base, std::uint32_t modalite,
                                         const std::function<bool(std::uint32_t)>& visiteur) {
  return ParcourirArticlesGenre(Table(base), DeModaliteGEP(base, modalite), visiteur);
}
bool TServiceGEP::ParcourirDeGroupeGEP(TNetBase* base, std::uint32_t groupe,
                                       const std::function<bool(std::uint32_t)>& visiteur) {
  return ParcourirArticlesGenre(Table(base), DeGroupeGEP(base, groupe), visiteur);
}
bool TServiceGEP::ParcourirDeDivisionGEP(TNetBase* base, std::uint32_t division,
                                         const std::function<bool(std::uint32_t)>& visiteur) {
  return ParcourirArticlesGenre(Table(base), DeDivisionGEP(base, division), visiteur);
}
bool TServiceGEP::ParcourirDeDisciplineGEP(TNetBase* base, std::uint32_t discipline,
                                           const std::function<bool(std::uint32_t)>& visiteur) {
  return ParcourirArticlesGenre(Table(base), DeDisciplineGEP(base, discipline), visiteur);
}
std::string TServiceGEP::Decrire(TNetBase* base, std::uint32_t service, std::uint64_t champs,
                                 std::string_view suffixe, std::int32_t retrait) {
  return DecrireArticle(Table(base), service, champs, suffixe, retrait);
}
std::string TServiceGEP::DecrireCourant(TNetBase* base, std::uint64_t champs, std::string_view suffixe,
                                        std::int32_t retrait) {
  return Decrire(base, NumeroCourantGenre(GenreServiceGEP, base), champs, suffixe, retrait);
}

bool TServiceGEP::SupprimerCourant(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  // The current record is turned into a number first, then the numbered form does the rest. The
  // other procedures on the current record follow the same path.
  return Supprimer(base, NumeroCourantGenre(GenreServiceGEP, base), resultat, mode);
}
bool TServiceGEP::ModifierProfesseurGEPCourant(TNetBase* base, std::uint32_t professeur, TResultatParCode** resultat,
                                               std::uint8_t mode) {
  return ModifierProfesseurGEP(base, NumeroCourantGenre(GenreServiceGEP, base), professeur, resultat, mode);
}
bool TServiceGEP::ModifierDisciplineGEPCourant(TNetBase* base, std::uint32_t discipline, TResultatParCode** resultat,
                                               std::uint8_t mode) {
  return ModifierDisciplineGEP(base, NumeroCourantGenre(GenreServiceGEP, base), discipline, resultat, mode);
}
// Has no form taking a number. The flag travels as a cardinal, 1 or 0, and its row has no handler
// of its own since there is no reference to check.
bool TServiceGEP::ModifierTraiteCourant(TNetBase* base, bool traite, TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreServiceGEP, base, "TOrdreModifierTraiteServiceGEP",
                                 NumeroCourantGenre(GenreServiceGEP, base), resultat, mode,
                                 [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, traite ? 1 : 0); });
}
bool TServiceGEP::ModifierEtablissementCourant(TNetBase* base, std::uint32_t etablissement,
                                               TResultatParCode** resultat, std::uint8_t mode) {
  return ModifierEtablissement(base, NumeroCourantGenre(GenreServiceGEP, base), etablissement, resultat, mode);
}
bool TServiceGEP::ModifierMatiereGEPTableau(TNetBase* base, const std::vector<std::uint32_t>& services,
                                            std::uint32_t matiere, TResultatParCode** resultat, std::uint8_t mode) {
  // The same subject is given to every service of the list. Index 4 stays unique, so services that
  // differ only by their subject cannot all receive the same one.
  return ExecuterSurTableauGenre(GenreServiceGEP, base, "TOrdreModifierMatiereGEPTableauServicesGEP", services,
                                 resultat, mode, [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, matiere); });
}
bool TServiceGEP::ModifierProfesseurGEPTableau(TNetBase* base, const std::vector<std::uint32_t>& services,
                                               std::uint32_t professeur, TResultatParCode** resultat,
                                               std::uint8_t mode) {
  // The row of this class names the order on a single service, so each one goes through the same
  // reference handler as in ModifierProfesseurGEP.
  return ExecuterSurTableauGenre(GenreServiceGEP, base, "TOrdreModifierProfesseurGEPTableauServicesGEP", services,
                                 resultat, mode, [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, professeur); });
}

}  // namespace brevanor
