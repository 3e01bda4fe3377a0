/*
 * Declares the council president record to the generic order machinery and answers the program's
 * questions about presidents. The constant tables come first (fields, index, older record forms,
 * check, orders) and are gathered in one genre table, which InitialiserPresidentsConseil
 * registers. Most orders run on the generic treatment of their form; model change, civility
 * change, deletion and merge have functions of their own here. The static readers go through
 * Table, which answers null when no usable table exists, or hand over to the participants' code
 * with the president genre. Writing from outside goes through an order, as CreerPresidentConseil
 * does.
 */
#include "model/councils/PresidentsConseil.h"

#include <array>
#include <cstring>

#include "core/services/Qo.h"
#include "model/administration/Civilites.h"
#include "model/councils/AutresParticipantsConseil.h"
#include "model/councils/ParticipantsConseil.h"
#include "model/courses/LiensPersonnes.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"

namespace brevanor {

namespace {

using TPc = TypePresidentConseil;

// Positions of the fields in prcChamps and in the arrays of older offsets, so the three must keep
// the same order. prcNombreChamps stays last because it sizes those arrays.
enum : std::uint8_t {
  prcIdent,
  prcCivilite,
  prcNom,
  prcPrenom,
  prcAdresse1,
  prcAdresse2,
  prcAdresse3,
  prcAdresse4,
  prcCodePostal,
  prcVille,
  prcPays,
  prcEMail,
  prcTelephone,
  prcTelephonePortable,
  prcAvecSMS,
  prcNomComplet,
  prcNombreChamps
};

// Each field pairs its place in memory with its offset in the stored record. A text of n
// characters takes n + 1 bytes there: the postal code, 5 characters at 202, ends where the town
// starts at 208. NomComplet has no offset, so it lives in memory only. The civility is a mandatory
// reference, refused with 60; town and country are optional ones, refused with 11.
constexpr std::array<TChampGenre, prcNombreChamps> prcChamps{
    ChampEntier("Ident", offsetof(TPc, Ident), 0),
    ChampReferenceObligatoire("Civilite", offsetof(TPc, Civilite), 4, "CIVILITE", "Civilite inexistante", 60),
    ChampTexte("Nom", offsetof(TPc, Nom), 8, LongueurNomPresidentConseil),
    ChampTexte("Prenom", offsetof(TPc, Prenom), 39, LongueurPrenomPresidentConseil),
    ChampTexte("Adresse1", offsetof(TPc, Adresse1), 70, LargeurAdressePresidentConseil),
    ChampTexte("Adresse2", offsetof(TPc, Adresse2), 103, LargeurAdressePresidentConseil),
    ChampTexte("Adresse3", offsetof(TPc, Adresse3), 136, LargeurAdressePresidentConseil),
    ChampTexte("Adresse4", offsetof(TPc, Adresse4), 169, LargeurAdressePresidentConseil),
    ChampTexte("CodePostal", offsetof(TPc, CodePostal), 202, 5),
    ChampReference("Ville", offsetof(TPc, Ville), 208, "VILLE", "Ville inexistante", 11),
    ChampReference("Pays", offsetof(TPc, Pays), 212, "PAYS", "Pays inexistant", 11),
    ChampTexte("EMail", offsetof(TPc, EMail), 216, 50),
    ChampTexte("Telephone", offsetof(TPc, Telephone), 267, 20),
    ChampTexte("TelephonePortable", offsetof(TPc, TelephonePortable), 288, 20),
    ChampBooleen("AvecSMS", offsetof(TPc, AvecSMS), 309),
    ChampTexte("NomComplet", offsetof(TPc, NomComplet), SansReseau, 31),
};
constexpr std::span<const TChampGenre> prcC{prcChamps};

// Index 3 joins name and first name and is unique, so two presidents may share a name as long as
// the first names differ. ChercherNomPrenom and the change on a model both search it by this
// number.
constexpr std::array<std::uint8_t, 2> prcCle3{prcNom, prcPrenom};
constexpr std::array prcIndex{TIndexGenre{3, prcCle3, true}};

// The address, the e-mail and the telephones are never shown.
constexpr std::array prcDump{
    TElementDump{"Civilite = %d;", prcCivilite},
    TElementDump{"Nom = '%s';", prcNom},
};

// Before 11.0.5.0 a name of 19 characters; before 14 one field of 31 characters holding the
// name and the first name.
//                                                        Id Civ Nom Pre A1  A2  A3  A4  CP  Vil Pay EM  Tel Por SMS Cpl
constexpr std::array<std::int32_t, prcNombreChamps> prcAvant11050{0, 4, 8, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
// An offset of -1 marks a field the old record lacks. Here the ident takes 0 to 3, the civility 4
// to 7 and the joined name 31 + 1 bytes from 8, which gives the 40 bytes declared below; the
// earlier form has 19 + 1 bytes from 8, hence 28.
constexpr std::array<std::int32_t, prcNombreChamps> prcAvant14000{0, 4, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 8};

// Runs on a record already loaded in its present memory layout, with the old joined name waiting
// in NomComplet. The two halves are cut to their fields' widths, then NomComplet is emptied so
// that the record looks like one read from a current base.
void prcSeparerNom(void* memoire) {
  auto* a = static_cast<TPc*>(memoire);
  std::string nom, prenom;
  SeparerNomComplet(LireTexteCourt(&a->NomComplet), nom, prenom);
  EcrireTexteCourt(&a->Nom, LongueurNomPresidentConseil, nom);
  EcrireTexteCourt(&a->Prenom, LongueurPrenomPresidentConseil, prenom);
  a->NomComplet = {};
}
constexpr std::array prcAnciennes{
    TFormeAncienne{.VersionBorne = 1100, .TailleReseau = 28, .Decalages = prcAvant11050, .ReleaseBorne = 5,
                   .BorneDuNom = 11050, .NombresCompares = 4},
    TFormeAncienne{.VersionBorne = 1400, .TailleReseau = 40, .Decalages = prcAvant14000, .Completer = &prcSeparerNom,
                   .BorneDuNom = 14000, .NombresCompares = 1},
};

// Shared by the order table, the array deletion and the check, so that the three name the same
// class.
constexpr const char* prcSuppression = "TOrdreSupprimerPresidentConseil";

// A civility that names nothing becomes the empty civility.
void prcCorrigerCivilite(TNetGenre* table, std::uint32_t numero) {
  // The repair is itself an order on the record, run in mode 0 with the replacement as parameter
  // 0. No result is asked for and the answer is dropped.
  TNetBase* base = table->GetBase();
  const std::uint32_t vide = CiviliteVide(base);
  (void)ExecuterSurArticleGenre(GenrePresidentConseil, base, "TOrdreModifierCivilitePresidentConseil", numero, nullptr,
                                0, [vide](TOrdreDBReseauModal* o) { o->SetCardinal(0, vide); });
}
constexpr std::array prcVerificateurs{
    TVerificateurGenre{.Champ = prcCivilite, .Message = "NumeroCivilite", .Corriger = &prcCorrigerCivilite,
                       .TexteCorrection = "Correction NumeroCivilite pour le PresidentConseil ",
                       .ClasseSuppression = prcSuppression},
};

// The model is raw memory that must hold at least one TPc; the blank record is copied over it
// whole, so no field keeps an earlier value.
void prcInitialiserModele(TOrdreDBReseauModal* ordre, void* modele) {
  const TPc a = TPresidentsConseil::ArticleVierge(ordre->Base());
  std::memcpy(modele, &a, sizeof a);
}

TResultat* prcModifierCivilite(TOrdreDBReseauModal* o) {
  return ModifierCivilitePersonneConseil(o, ModulePresidentConseil, prcC);
}

// What goes with a president, in this order: his councils' courses are left without president,
// then his unavailabilities as a participant are deleted.
constexpr TLienPersonne prcCours{"COURS", "PresidentConseil", nullptr, 0,
                                "TOrdreModifierPresidentConseilTableauCoursConseils"};
// A participant's number alone does not say what kind of participant it is, so this link compares
// two fields: the number and the genre GPC_President. The course link above has no genre field
// because PresidentConseil can only name a president.
constexpr TLienPersonne prcIndisponibilites{"INDISPONIBILITEPARTICIPANTCONSEIL", "ParticipantConseil",
                                           "GenreParticipant", GPC_President,
                                           "TOrdreSupprimerTableauDeIndisponibilitesParticipantConseil"};
// The order of this array is the order in which prcSupprimer has the linked records treated,
// before the president himself goes.
constexpr std::array<const TLienPersonne*, 2> prcEtapes{&prcCours, &prcIndisponibilites};

TResultat* prcSupprimer(TOrdreDBReseauModal* o) { return SupprimerPersonneConseil(o, ModulePresidentConseil, prcEtapes); }

// The source record is copied into a typed one to reach its three references, civility, town and
// country, which the common merge of council people takes as separate arguments.
TResultat* prcFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  TPc m;
  std::memcpy(&m, source, sizeof m);
  return FusionnerPersonneConseil(table, source, parametres, m.Civilite, m.Ville, m.Pays);
}

// True as soon as one unavailability names this president with the president genre; the same link
// serves the deletion, so both see the same records.
bool prcIndisponible(TNetGenre* table, std::uint32_t numero) {
  return !ArticlesDePersonne(table->GetBase(), prcIndisponibilites, numero).empty();
}
constexpr std::array<const char*, 1> prcChampCours{"PresidentConseil"};
// A use is found either by the fields that may name the president or by a function. Courses need
// one field; unavailabilities need the function because their genre must match too.
constexpr std::array prcUtilisations{
    TUtilisationGenre{.Demande = UtilisationPresidentCours, .Genre = "COURS", .Champs = prcChampCours},
    TUtilisationGenre{.Demande = UtilisationPresidentIndisponibilite, .Utilise = &prcIndisponible},
};

// The model over every field but the position and the ident (the names included): a civility
// that names nothing 60, a town or a country 11, another president's names 4.
TResultat* prcModifierSurModele(TOrdreDBReseauModal* o) {
  // Everything inside the lambda reports a refusal by raising a code, which ends the treatment
  // before the lines that write. All the tests therefore come ahead of the first change to the
  // buffer.
  auto* u = static_cast<TOrdreGenreUnitaire*>(o);
  const std::uint32_t n = u->GetNumeroCible();
  return o->TraiterForme(ModulePresidentConseil, 4, n, [&] {
    o->ControlerConversion();
    // The size is tested before the copy: a shorter model would make memcpy read past its end.
    if (u->Modele.size() != sizeof(TPc)) LeverErreurParCode(11, NumeroAucun);
    TPc m;
    std::memcpy(&m, u->Modele.data(), sizeof m);
    TNetBase* base = o->Base();
    // Civility 0 gets no exemption, unlike town and country, where 0 means none and is accepted. A
    // model without civility must carry the empty civility, as ArticleVierge does.
    if (!ExisteDansGenre(base, "CIVILITE", m.Civilite)) LeverErreurParCode(60, m.Civilite);
    if (m.Ville != 0 && !ExisteDansGenre(base, "VILLE", m.Ville)) LeverErreurParCode(11, m.Ville);
    if (m.Pays != 0 && !ExisteDansGenre(base, "PAYS", m.Pays)) LeverErreurParCode(11, m.Pays);
    // The stored record is read to take over its position and ident, which a model must not
    // change: other data may know the president by that ident. NomComplet is emptied as it has no
    // place in the stored record.
    o->AllerAExistant(n);
    TPc a;
    std::memcpy(&a, o->Tampon(), sizeof a);
    m.Position = a.Position;
    m.Ident = a.Ident;
    m.NomComplet = {};
    // Finding the president himself is no conflict, otherwise a change of address alone would be
    // refused. For president 12, a search giving 0 or 12 goes on, and one giving 7 raises code 4
    // on 12.
    const std::uint32_t autre = static_cast<TNetGenre*>(o->Table())->ChercherCle(3, &m);
    if (autre != 0 && autre != n) LeverErreurParCode(4, n);
    // An execution without writing stops here, after the same tests as a real one, so its answer
    // foretells the real one's.
    if (!o->AvecEcriture()) return;
    std::memcpy(o->Tampon(), &m, sizeof m);
    o->EcrireModification(n);
  });
}

// Null is the answer of an order that met no refusal; no record is created.
TResultat* prcParDefaut(TOrdreDBReseauModal*) { return nullptr; }

using F = FormeOrdre;
// The name is the only parameter of the plain creation, at position 0, where CreerPresidentConseil
// sets it. The other fields come from the blank model.
constexpr std::array<std::uint8_t, 1> prcCreation{prcNom};
// Shorthand for the orders that change one field with the generic treatment; it is undefined right
// after the table.
#define BV_PC_CHAMP(classe, champ, parametre) {classe, &GenrePresidentConseil, prcC, F::ModifierChamp, champ, parametre}
// Maps each order class name to its form, field, parameter name and, where the generic treatment
// is not enough, its own function. An order on an array names the single-record order it applies
// to each number, so both obey the same checks. These names are also used as text elsewhere in the
// code and must match exactly.
constinit const TClasseOrdreGenre prcOrdres[] = {
    {"TOrdreCreerPresidentsConseilParDefaut", &GenrePresidentConseil, prcC, F::ParDefaut, -1, nullptr, nullptr, {},
     &prcParDefaut},
    {"TOrdreCreerPresidentConseilSurModele", &GenrePresidentConseil, prcC, F::CreerSurModele},
    {"TOrdreCreerPresidentConseil", &GenrePresidentConseil, prcC, F::Creer, -1, nullptr, nullptr, prcCreation},
    {prcSuppression, &GenrePresidentConseil, prcC, F::Supprimer, -1, nullptr, nullptr, {}, &prcSupprimer},
    {"TOrdreSupprimerTableauDePresidentsConseil", &GenrePresidentConseil, prcC, F::SupprimerTableau, -1, nullptr,
     prcSuppression},
    {"TOrdreModifierPresidentConseilSurModele", &GenrePresidentConseil, prcC, F::ModifierSurModele, -1, nullptr,
     nullptr, {}, &prcModifierSurModele},
    {"TOrdreModifierCivilitePresidentConseil", &GenrePresidentConseil, prcC, F::ModifierChamp, prcCivilite,
     "NumeroCivilite", nullptr, {}, &prcModifierCivilite},
    {"TOrdreModifierCiviliteTableauPresidentsConseil", &GenrePresidentConseil, prcC, F::ModifierChampTableau,
     prcCivilite, "NumeroCivilite", "TOrdreModifierCivilitePresidentConseil"},
    BV_PC_CHAMP("TOrdreModifierNomPresidentConseil", prcNom, "Nom"),
    BV_PC_CHAMP("TOrdreModifierPrenomPresidentConseil", prcPrenom, "Prenom"),
    BV_PC_CHAMP("TOrdreModifierAvecSMSPresidentConseil", prcAvecSMS, "AvecSMS"),
    {"TOrdreModifierAvecSMSTableauPresidentConseil", &GenrePresidentConseil, prcC, F::ModifierChampTableau, prcAvecSMS,
     "AvecSMS", "TOrdreModifierAvecSMSPresidentConseil"},
};
#undef BV_PC_CHAMP

}  // namespace

// Constant initialisation makes this table usable whatever the order in which other global objects
// start, and the order table above already points to it. Code 4 for a key conflict is the one
// prcModifierSurModele raises itself.
constinit const TGenreTable GenrePresidentConseil{
    .Nom = "PRESIDENTCONSEIL",
    .ClasseTable = "TNetPresidentConseil",
    .Module = ModulePresidentConseil,
    .TailleMemoire = sizeof(TPc),
    .TailleReseau = TailleReseauPresidentConseil,
    .Champs = prcChamps,
    .Index = prcIndex,
    .Verificateurs = prcVerificateurs,
    .Dump = prcDump,
    .Anciennes = prcAnciennes,
    .Fusion = FusionGenre::ParCle,
    .Ordres = prcOrdres,
    .InitialiserModele = &prcInitialiserModele,
    .Fusionner = &prcFusionner,
    .TexteSuppression = "Suppression du PresidentConseil",
    .TexteSuppressionImpossible = "Suppression impossible pour le PresidentConseil",
    .Utilisations = prcUtilisations,
    .CodeCleModification = 4,
};

void InitialiserPresidentsConseil() { (void)EnregistrerGenre(GenrePresidentConseil); }

// A table without a cursor counts as no table, so the callers here have a single null test to
// make.
TNetGenre* TPresidentsConseil::Table(TNetBase* base) {
  TNetGenre* t = base != nullptr ? TableDuGenre(base, GenrePresidentConseil) : nullptr;
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// A president's number is handed to the participants' code with his genre, since presidents are
// one kind of participant. The ident, name, first name and civility label below are read the same
// way.
bool TPresidentsConseil::Existe(TNetBase* base, std::uint32_t numero) {
  return TParticipantConseil::Existe(base, GPC_President, numero);
}

TypePresidentConseil TPresidentsConseil::ArticleVierge(TNetBase* base) {
  TPc a;
  // The civility is the one field set by hand: the others are valid at their initial values, while
  // a civility of 0 would be refused by the change on a model.
  a.Civilite = CiviliteVide(base);
  return a;
}

bool TPresidentsConseil::LireArticle(TNetBase* base, std::uint32_t numero, TypePresidentConseil& article) {
  TNetGenre* t = Table(base);
  if (t != nullptr && numero != 0 && TypeQo::LireArticle(t->Curseur(), numero, &article)) return true;
  // Clearing on failure keeps a buffer reused from one call to the next from showing the previous
  // president.
  article = TPc{};
  return false;
}

std::uint32_t TPresidentsConseil::GetIdent(TNetBase* base, std::uint32_t numero) {
  return TParticipantConseil::GetIdent(base, GPC_President, numero);
}

std::uint32_t TPresidentsConseil::NumeroDIdent(TNetBase* base, std::uint32_t ident) {
  return TParticipantConseil::NumeroDIdent(base, GPC_President, ident);
}

std::uint32_t TPresidentsConseil::ChercherNomPrenom(TNetBase* base, const std::string& nom, const std::string& prenom) {
  TNetGenre* t = Table(base);
  if (t == nullptr) return 0;
  // The key only needs the two fields of index 3. They are cut like the stored ones, so a name of
  // 35 characters is searched by its first 30.
  TPc cle;
  EcrireTexteCourt(&cle.Nom, LongueurNomPresidentConseil, nom);
  EcrireTexteCourt(&cle.Prenom, LongueurPrenomPresidentConseil, prenom);
  return t->ChercherCle(3, &cle);
}

std::string TPresidentsConseil::GetNom(TNetBase* base, std::uint32_t numero) {
  return TParticipantConseil::GetNom(base, GPC_President, numero);
}

std::string TPresidentsConseil::GetPrenom(TNetBase* base, std::uint32_t numero) {
  return TParticipantConseil::GetPrenom(base, GPC_President, numero);
}

std::string TPresidentsConseil::GetLibelleCivilite(TNetBase* base, std::uint32_t numero) {
  return TParticipantConseil::GetLibelleCivilite(base, GPC_President, numero);
}

std::vector<std::uint32_t> TPresidentsConseil::DeCivilite(TNetBase* base, std::uint32_t civilite) {
  // The field's name is taken from prcChamps, so the search follows the table if the name changes
  // there.
  return ArticlesReferencant(Table(base), prcChamps[prcCivilite].Nom, civilite);
}

std::vector<std::uint32_t> TPresidentsConseil::CoursPresides(TNetBase* base, std::uint32_t numero) {
  // Number 0 is answered without a search, so a course that has no president is not reported as
  // presided.
  return numero != 0 ? ArticlesDePersonne(base, prcCours, numero) : std::vector<std::uint32_t>{};
}

bool CreerPresidentConseil(TNetBase* base, const std::string& nom, TResultatParCode** resultat, std::uint8_t mode,
                           std::uint32_t* cree) {
  TOrdreDBReseauModal* o = OrdreGenreDeBase(GenrePresidentConseil, base, "TOrdreCreerPresidentConseil", mode);
  // The order may be null; its parameter is then skipped and the execution function is left to
  // answer.
  if (o != nullptr) o->SetChaine(0, nom);
  const bool ok = mode == 1 ? ExecuterOrdreGenre(o, resultat) : ExecuterCreationGenre(o, resultat);
  // In mode 1 the number given is 0 even on success. Otherwise it is the table's current record,
  // which must be read right after the creation, before anything moves the table.
  if (cree != nullptr) *cree = ok && mode != 1 ? NumeroCourantGenre(GenrePresidentConseil, base) : 0;
  return ok;
}

}  // namespace brevanor
