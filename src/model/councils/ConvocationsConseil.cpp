/*
 * Describes a council convocation as constant tables (fields, keys, checks, dump, older layout and
 * orders) gathered in GenreConvocationConseil, which the shared order and table code reads. Reads
 * go through Table and then a key or a participant link, while creations, changes and deletions
 * ask for an order by its class name and run it in the caller's mode. The participant is a pair, a
 * genre that picks the table and a number within it, so the two are checked and changed together.
 * InitialiserConvocationsConseil registers the description.
 */
#include "model/councils/ConvocationsConseil.h"

#include "model/councils/DeleguesAnciens.h"
#include <array>
#include <cstring>
#include <string>

#include "core/services/Qo.h"
#include "model/councils/ParticipantsConseil.h"
#include "model/courses/LiensPersonnes.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"

namespace brevanor {

namespace {

using TCc = TypeConvocationConseil;

// These values are positions in cvcChamps. The keys, dump, verifiers, orders and older offsets all
// name a field this way, so a new field must take the same place here, in cvcChamps and in
// cvcDecalages14.
enum : std::uint8_t { cvcIdent, cvcConseil, cvcGenre, cvcParticipant, cvcNombreChamps };

// The participant's table by genre; a genre of 5 or more names none.
constexpr std::array<const char*, NombreGenresParticipantConseil> cvcGenres{
    "PROFESSEUR", "PRESIDENTCONSEIL", "ELEVE", "RESPONSABLE", "AUTREPARTICIPANTCONSEIL"};
// Parallel to cvcGenres: entry i is the message for a participant of genre i, so the student
// message stands at 2 and the guardian one at 3.
constexpr std::array<const char*, NombreGenresParticipantConseil> cvcEchecs{
    "Entité référencée inexistante", "Entité référencée inexistante", "Eleve référencé inexistant",
    "Responsable référencé inexistant", "Entité référencée inexistante"};

// Built in a function because the two message members are set after the helper has filled the
// rest; being constexpr, it can still feed the constant table below. The 57 is the code
// cvcControle gives for a participant that does not exist.
constexpr TChampGenre cvcParticipantChamp() {
  TChampGenre c = ChampReferenceSelon("RessourceConvoquee", offsetof(TCc, RessourceConvoquee), 12, cvcGenre, cvcGenres,
                                      "Entité référencée inexistante", 57);
  c.EchecsSelon = cvcEchecs;
  c.EchecHorsSelection = "Entité référencée inexistante";
  return c;
}

// Each entry pairs the place in memory with the place in the 16-byte exchanged record, and the two
// differ: Position comes first in the struct but has no entry here, so Ident is at 4 in memory and
// at 0 in the exchange. The genre takes one byte at 8 and the participant starts at 12, leaving
// bytes 9 to 11 without a field.
constexpr std::array<TChampGenre, cvcNombreChamps> cvcChamps{
    ChampEntier("Ident", offsetof(TCc, Ident), 0),
    ChampReferenceSiTable("ConseilDeClasse", offsetof(TCc, ConseilDeClasse), 4, "CONSEILDECLASSE",
                          "Conseil de classe inexistant", 56),
    ChampEntier("GenreConvoque", offsetof(TCc, GenreConvoque), 8, 1),
    cvcParticipantChamp(),
};
constexpr std::span<const TChampGenre> cvcC{cvcChamps};

// Key 3 starts with the participant pair and ends with the council, so its three fields together
// name one convocation to one council.
constexpr std::array<std::uint8_t, 3> cvcCle3{cvcGenre, cvcParticipant, cvcConseil};
// Key 4 leads with the council, so the convocations of one council are neighbours, ordered by
// genre and then by participant.
constexpr std::array<std::uint8_t, 3> cvcCle4{cvcConseil, cvcGenre, cvcParticipant};
// The numbers 3 and 4 are repeated as plain literals in ChercherParticipant and DeConseil;
// renumbering a key means changing them there too.
constexpr std::array cvcIndex{TIndexGenre{3, cvcCle3, true}, TIndexGenre{4, cvcCle4, false}};

// The genre arrives widened to 32 bits; the cast loses nothing because the field it comes from is
// a single byte.
std::string cvcLibelleGenre(std::uint32_t genre) {
  return "'" + TParticipantConseil::LibelleGenre(static_cast<std::uint8_t>(genre)) + "'";
}
constexpr std::array cvcDump{
    TElementDump{"ConseilDeClasse = %d;", cvcConseil},
    TElementDump{"GenreConvoque = %s;", cvcGenre, &cvcLibelleGenre},
    TElementDump{"RessourceConvoquee = %d;", cvcParticipant},
};

// Before 14 a student's or a guardian's ident names a record of the former tables of student and
// parent delegates, which the conversion of older bases turns into students and guardians: until
// it has, such a participant reads as none and is reported.
constexpr std::array<std::int32_t, cvcNombreChamps> cvcDecalages14{0, 4, 8, 12};
// Differs from cvcGenres at genres 2 and 3 only, the two delegate tables.
constexpr std::array<const char*, NombreGenresParticipantConseil> cvcGenres14{
    "PROFESSEUR", "PRESIDENTCONSEIL", "ELEVECONSEIL", "PARENTDELEVECONSEIL", "AUTREPARTICIPANTCONSEIL"};
// Messages are given just for genres 2 and 3, the ones whose table differs from today's; the
// others stay null.
constexpr std::array<const char*, NombreGenresParticipantConseil> cvcEchecs14{
    nullptr, nullptr, "Eleve référencé inexistant", "Parent eleve référencé inexistant", nullptr};
// The older record has the same 16 bytes and the same offsets as the present one. What changes is
// the table in which a participant's number is looked up.
constexpr std::array cvcAnciennes{TFormeAncienne{.VersionBorne = 1400, .TailleReseau = 16,
                                                 .Decalages = cvcDecalages14, .BorneDuNom = 140001,
                                                 .NombresCompares = 1, .GenresSelon = cvcGenres14,
                                                 .EchecsSelon = cvcEchecs14}};

// The genre is tested first, so a genre of 5 or more answers false without reaching the lookup.
// The order's control and the participant verifier share this test.
bool cvcParticipantExiste(TNetBase* base, std::uint8_t genre, std::uint32_t participant) {
  return genre < NombreGenresParticipantConseil && TParticipantConseil::Existe(base, genre, participant);
}

// The participant must exist in the table of its genre (57).
std::uint32_t cvcControle(TOrdreDBReseauModal* o, TNetGenre*, const void* article, std::uint32_t& element) {
  const auto* a = static_cast<const TCc*>(article);
  if (cvcParticipantExiste(o->Base(), a->GenreConvoque, a->RessourceConvoquee)) return 0;
  // The element reported is the participant's number even when the genre is what fails: genre 7
  // with participant 12 gives 57 and element 12. On success element is left untouched.
  element = a->RessourceConvoquee;
  return 57;
}

bool cvcGenreCorrect(TNetGenre*, const void* article) {
  return static_cast<const TCc*>(article)->GenreConvoque < NombreGenresParticipantConseil;
}
// A genre out of range fails here as well as in cvcGenreCorrect, so such a record is wrong on both
// fields.
bool cvcParticipantCorrect(TNetGenre* table, const void* article) {
  const auto* a = static_cast<const TCc*>(article);
  return cvcParticipantExiste(table->GetBase(), a->GenreConvoque, a->RessourceConvoquee);
}
// This one name serves the verifiers' correction, the deletion order's own row, the row of the
// deletion by table and SupprimerConvocationConseil, which keeps them on the same order.
constexpr const char* cvcSuppression = "TOrdreSupprimerConvocationConseil";
constexpr std::array cvcVerificateurs{
    TVerificateurGenre{.Champ = cvcConseil, .Message = "NumeroConseil", .ClasseCorrection = cvcSuppression},
    TVerificateurGenre{.Champ = cvcGenre, .Message = "GenreConvoque", .ClasseCorrection = cvcSuppression,
                       .Correct = &cvcGenreCorrect},
    TVerificateurGenre{.Champ = cvcParticipant, .Message = "ParticipantConseil", .ClasseCorrection = cvcSuppression,
                       .Correct = &cvcParticipantCorrect},
};

TResultat* cvcModifierParticipant(TOrdreDBReseauModal* o) {
  return ModifierParticipantDansOrdre(o, ModuleConvocationConseil, cvcChamps[cvcGenre], cvcChamps[cvcParticipant], 3);
}

// No convocation exists by default, so this order has nothing to create.
TResultat* cvcParDefaut(TOrdreDBReseauModal*) { return nullptr; }

TResultat* cvcApresLecture(TNetGenre* table, std::uint32_t numero) {
  return LireParticipantDelegueAncien(table, numero, cvcChamps[cvcGenre], cvcChamps[cvcParticipant]);
}

using F = FormeOrdre;
// The order of the creation parameters: council 0, genre 1, participant 2, as
// CreerConvocationConseil sets them.
constexpr std::array<std::uint8_t, 3> cvcCreation{cvcConseil, cvcGenre, cvcParticipant};
// A change has the genre as its main field, parameter 0, and the participant follows as parameter
// 1.
constexpr std::array<std::uint8_t, 1> cvcSuiteGenre{cvcParticipant};
// The procedures below find an order by the class name in its row, so the strings must match
// exactly. A row working on a table of convocations also names the order for a single one.
constinit const TClasseOrdreGenre cvcOrdres[] = {
    {"TOrdreCreerConvocationsConseilParDefaut", &GenreConvocationConseil, cvcC, F::ParDefaut, -1, nullptr, nullptr, {},
     &cvcParDefaut},
    {"TOrdreCreerConvocationConseilSurModele", &GenreConvocationConseil, cvcC, F::CreerSurModele},
    {"TOrdreCreerConvocationConseil", &GenreConvocationConseil, cvcC, F::Creer, -1, nullptr, nullptr, cvcCreation},
    {cvcSuppression, &GenreConvocationConseil, cvcC, F::Supprimer},
    {"TOrdreSupprimerTableauDeConvocationsConseil", &GenreConvocationConseil, cvcC, F::SupprimerTableau, -1, nullptr,
     cvcSuppression},
    {"TOrdreModifierRessourceConvoqueeConvocationConseil", &GenreConvocationConseil, cvcC, F::ModifierChamp, cvcGenre,
     "_GenreConvoque", nullptr, cvcSuiteGenre, &cvcModifierParticipant},
    {"TOrdreModifierRessourceConvoqueeTableauConvocationsConseil", &GenreConvocationConseil, cvcC,
     F::ModifierChampTableau, cvcGenre, "_GenreConvoque", "TOrdreModifierRessourceConvoqueeConvocationConseil",
     cvcSuiteGenre},
};

// The genre belongs to the link because a number alone is ambiguous: teacher 12 and student 12 are
// different participants.
TLienPersonne cvcLien(std::uint8_t genre) {
  return {GenreConvocationConseil.Nom, cvcChamps[cvcParticipant].Nom, cvcChamps[cvcGenre].Nom, genre,
          "TOrdreSupprimerTableauDeConvocationsConseil"};
}

}  // namespace

// cvcOrdres already points to this object by address, which the extern declaration in the header
// allows. TailleReseau must cover the last exchanged field: offset 12 plus 4 bytes gives 16.
constinit const TGenreTable GenreConvocationConseil{
    .Nom = "CONVOCATIONCONSEIL",
    .ClasseTable = "TNetConvocationConseil",
    .Module = ModuleConvocationConseil,
    .TailleMemoire = sizeof(TCc),
    .TailleReseau = 16,
    .Champs = cvcChamps,
    .Index = cvcIndex,
    .Verificateurs = cvcVerificateurs,
    .Dump = cvcDump,
    .Anciennes = cvcAnciennes,
    .Fusion = FusionGenre::ParCle,
    .Ordres = cvcOrdres,
    .Controle = &cvcControle,
    .ApresLecture = &cvcApresLecture,
    .GarderSurReferenceInvalide = true,
    .TexteSuppression = "Suppression du ConvocationConseil",
    .TexteSuppressionImpossible = "Suppression impossible pour le ConvocationConseil",
    .CodeCleModification = 4,
};

void InitialiserConvocationsConseil() { (void)EnregistrerGenre(GenreConvocationConseil); }

// A table without a cursor counts as no table, so a caller holding a non-null result may use
// Curseur() without testing it, as LireArticle does.
TNetGenre* TConvocationConseil::Table(TNetBase* base) {
  TNetGenre* t = base != nullptr ? TableDuGenre(base, GenreConvocationConseil) : nullptr;
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// Number 0 means no convocation and is refused before the read, so the result of a failed search
// can be passed in directly.
bool TConvocationConseil::LireArticle(TNetBase* base, std::uint32_t numero, TypeConvocationConseil& article) {
  TNetGenre* t = Table(base);
  return t != nullptr && numero != 0 && TypeQo::LireArticle(t->Curseur(), numero, &article);
}

std::uint32_t TConvocationConseil::ChercherParticipant(TNetBase* base, std::uint8_t genre, std::uint32_t participant,
                                                       std::uint32_t conseil) {
  TNetGenre* t = Table(base);
  if (t == nullptr) return 0;
  // Only the fields of key 3 are filled; Ident and Position keep their zeros and play no part in
  // the key.
  TCc cle;
  cle.GenreConvoque = genre;
  cle.RessourceConvoquee = participant;
  cle.ConseilDeClasse = conseil;
  return t->ChercherCle(3, &cle);
}

std::vector<std::uint32_t> TConvocationConseil::DeConseil(TNetBase* base, std::uint32_t conseil) {
  return ArticlesReferencantSelonIndex(Table(base), 4, cvcChamps[cvcConseil].Nom, conseil);
}

std::vector<std::uint32_t> TConvocationConseil::DeParticipant(TNetBase* base, std::uint8_t genre,
                                                             std::uint32_t participant) {
  return ArticlesDePersonne(base, cvcLien(genre), participant);
}

std::vector<std::uint32_t> TConvocationConseil::ConvocationsEnCours(TNetBase* base, std::uint8_t genre,
                                                                   std::uint32_t participant) {
  // Same link as DeParticipant; the last argument alone restricts the list to sessions not over
  // yet.
  return ArticlesDePersonne(base, cvcLien(genre), participant, true);
}

std::string TConvocationConseil::GetLibelleGenre(TNetBase* base, std::uint32_t numero) {
  TCc a;
  return LireArticle(base, numero, a) ? TParticipantConseil::LibelleGenre(a.GenreConvoque) : std::string();
}

bool CreerConvocationConseilSurModele(TNetBase* base, const TypeConvocationConseil& modele,
                                      TResultatParCode** resultat, std::uint8_t mode, std::uint32_t* cree) {
  return CreerSurModeleGenre(GenreConvocationConseil, base, "TOrdreCreerConvocationConseilSurModele", &modele,
                             resultat, mode, cree);
}

bool CreerConvocationConseil(TNetBase* base, std::uint32_t conseil, std::uint8_t genre, std::uint32_t participant,
                             TResultatParCode** resultat, std::uint8_t mode, std::uint32_t* cree) {
  TOrdreDBReseauModal* o = OrdreGenreDeBase(GenreConvocationConseil, base, "TOrdreCreerConvocationConseil", mode);
  if (o != nullptr) {
    // Positions follow cvcCreation; swapping two of them would still compile, since all are plain
    // numbers.
    o->SetCardinal(0, conseil);
    o->SetCardinal(1, genre);
    o->SetCardinal(2, participant);
  }
  // Mode 1 runs the order without the creation step, so no new number is read for it.
  const bool ok = mode == 1 ? ExecuterOrdreGenre(o, resultat) : ExecuterCreationGenre(o, resultat);
  // The number comes from the table's current position, so nothing may move the table between the
  // execution and this line. When asked for, cree is always written: 0 on failure or in mode 1.
  if (cree != nullptr) *cree = ok && mode != 1 ? NumeroCourantGenre(GenreConvocationConseil, base) : 0;
  return ok;
}

bool SupprimerConvocationConseil(TNetBase* base, std::uint32_t numero, TResultatParCode** resultat,
                                 std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreConvocationConseil, base, cvcSuppression, numero, resultat, mode);
}

bool SupprimerTableauConvocationsConseil(TNetBase* base, const std::vector<std::uint32_t>& numeros,
                                         TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurTableauGenre(GenreConvocationConseil, base, "TOrdreSupprimerTableauDeConvocationsConseil", numeros,
                                 resultat, mode);
}

bool ModifierRessourceConvoqueeConvocationConseil(TNetBase* base, std::uint32_t numero, std::uint8_t genre,
                                                  std::uint32_t participant, TResultatParCode** resultat,
                                                  std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreConvocationConseil, base, "TOrdreModifierRessourceConvoqueeConvocationConseil",
                                 numero, resultat, mode, [genre, participant](TOrdreDBReseauModal* o) {
                                   // Genre and participant travel in one order because the number
                                   // has meaning only in its genre's table: turning to guardian 8
                                   // sets 3, then 8.
                                   o->SetCardinal(0, genre);
                                   o->SetCardinal(1, participant);
                                 });
}

bool ModifierRessourceConvoqueeTableauConvocationsConseil(TNetBase* base, const std::vector<std::uint32_t>& numeros,
                                                          std::uint8_t genre, std::uint32_t participant,
                                                          TResultatParCode** resultat, std::uint8_t mode) {
  // Every listed convocation receives the same participant. Since a participant is convoked at
  // most once to a council, two numbers of one council cannot both take it.
  return ExecuterSurTableauGenre(GenreConvocationConseil, base,
                                 "TOrdreModifierRessourceConvoqueeTableauConvocationsConseil", numeros, resultat, mode,
                                 [genre, participant](TOrdreDBReseauModal* o) {
                                   o->SetCardinal(0, genre);
                                   o->SetCardinal(1, participant);
                                 });
}

}  // namespace brevanor
