#include "model/councils/IndisponibilitesParticipantConseil.h"

#include "model/councils/DeleguesAnciens.h"
#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "core/services/Qo.h"
#include "core/services/Resultat.h"
#include "model/councils/OrdresPlages.h"
#include "model/councils/ParticipantsConseil.h"
#include "model/councils/SessionsConseil.h"
#include "model/courses/LiensPersonnes.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "netbase/NetDonnee.h"
#include "netbase/NetQo.h"

namespace brevanor {

namespace {

using TIp = TypeIndisponibiliteParticipantConseil;

enum : std::uint8_t { ipcIdent, ipcSession, ipcDebut, ipcFin, ipcGenre, ipcParticipant, ipcNombreChamps };

constexpr std::array<const char*, NombreGenresParticipantConseil> ipcGenres{
    "PROFESSEUR", "PRESIDENTCONSEIL", "ELEVE", "RESPONSABLE", "AUTREPARTICIPANTCONSEIL"};

constexpr TChampGenre ipcParticipantChamp() {
  TChampGenre c = ChampReferenceSelon("ParticipantConseil", offsetof(TIp, ParticipantConseil), 20, ipcGenre, ipcGenres,
                                      "Participant conseil inexistant", 57);
  c.EchecHorsSelection = "Participant conseil inexistant";
  return c;
}

constexpr std::array<TChampGenre, ipcNombreChamps> ipcChamps{
    ChampEntier("Ident", offsetof(TIp, Ident), 0),
    ChampReference("SessionConseil", offsetof(TIp, SessionConseil), 4, "SESSIONCONSEIL",
                   "SessionConseil référencée inexistante", 58, true),
    ChampEntier("PlaceDebut", offsetof(TIp, PlaceDebut), 8),
    ChampEntier("PlaceFin", offsetof(TIp, PlaceFin), 12),
    ChampEntier("GenreParticipant", offsetof(TIp, GenreParticipant), 16, 1),
    ipcParticipantChamp(),
};
constexpr std::span<const TChampGenre> ipcC{ipcChamps};

constexpr std::array<std::uint8_t, 4> ipcCle3{ipcSession, ipcGenre, ipcParticipant, ipcFin};
constexpr std::array<std::uint8_t, 2> ipcCle4{ipcGenre, ipcParticipant};
constexpr std::array ipcIndex{TIndexGenre{3, ipcCle3, false}, TIndexGenre{4, ipcCle4, false}};

std::string ipcPlace(std::uint32_t place) { return std::to_string(place); }
std::string ipcLibelleGenre(std::uint32_t genre) {
  return TParticipantConseil::LibelleGenre(static_cast<std::uint8_t>(genre));
}
std::string ipcRien(std::uint32_t) { return {}; }
constexpr std::array ipcDump{
    TElementDump{"SessionConseil = %d;", ipcSession},
    TElementDump{"", ipcIdent, &ipcRien},
    TElementDump{"PlaceDebut = %s;", ipcDebut, &ipcPlace},
    TElementDump{"PlaceFin = %s;", ipcFin, &ipcPlace},
    TElementDump{"GenreParticipant = %s;", ipcGenre, &ipcLibelleGenre},
    TElementDump{"ParticipantConseil = %d;", ipcParticipant},
};

constexpr const char* ipcSuppression = "TOrdreSupprimerIndisponibiliteParticipantConseil";
constexpr const char* ipcSuppressionTableau = "TOrdreSupprimerTableauDeIndisponibilitesParticipantConseil";
constexpr const char* ipcModifierPlacesClasse = "TOrdreModifierPlacesIndisponibiliteParticipantConseil";
constexpr TGenrePlages ipcPlages{&GenreIndisponibiliteParticipantConseil, ModuleIndisponibiliteParticipantConseil,
                                ipcDebut,
                                ipcFin,
                                ipcSuppressionTableau,
                                "TOrdreCreerIndisponibiliteParticipantConseilSurModele",
                                ipcModifierPlacesClasse};

// Before 14 a student's or a guardian's ident names a record of the former tables of student and
// parent delegates, which the conversion of older bases turns into students and guardians: until
// it has, such a participant reads as none and is reported.
constexpr std::array<std::int32_t, ipcNombreChamps> ipcDecalages14{0, 4, 8, 12, 16, 20};
constexpr std::array<const char*, NombreGenresParticipantConseil> ipcGenres14{
    "PROFESSEUR", "PRESIDENTCONSEIL", "ELEVECONSEIL", "PARENTDELEVECONSEIL", "AUTREPARTICIPANTCONSEIL"};
constexpr std::array ipcAnciennes{TFormeAncienne{.VersionBorne = 1400, .TailleReseau = 24,
                                                 .Decalages = ipcDecalages14, .BorneDuNom = 140001,
                                                 .NombresCompares = 1, .GenresSelon = ipcGenres14}};

bool ipcParticipantExiste(TNetBase* base, std::uint8_t genre, std::uint32_t participant) {
  return genre < NombreGenresParticipantConseil && TParticipantConseil::Existe(base, genre, participant);
}

// The participant must exist in the table of its genre (57).
std::uint32_t ipcControle(TOrdreDBReseauModal* o, TNetGenre*, const void* article, std::uint32_t& element) {
  const auto* a = static_cast<const TIp*>(article);
  if (ipcParticipantExiste(o->Base(), a->GenreParticipant, a->ParticipantConseil)) return 0;
  element = a->ParticipantConseil;
  return 57;
}

std::vector<std::uint32_t> ipcDuProprietaire(TNetBase* base, const TIp& a) {
  return TIndisponibiliteParticipantConseil::DeParticipantDansSession(base, a.GenreParticipant, a.ParticipantConseil,
                                                                      a.SessionConseil);
}
std::uint32_t ipcNumero(TNetGenre* table, const TIp& a) {
  return a.Ident != 0 ? TNetQo::NumeroDIdentDe(table, a.Ident) : 0;
}
TDoublonsArticles ipcDoublons(TNetGenre* table, const TIp& a) {
  return DoublonsDesArticles(table, ipcPlages, ipcDuProprietaire(table->GetBase(), a), ipcNumero(table, a));
}
std::uint32_t ipcPlacesDeSession(TNetBase* base, std::uint32_t session) {
  return static_cast<std::uint32_t>(std::max(0, TSessionConseil::GetPlacesDansSession(base, session)));
}

bool ipcGenreCorrect(TNetGenre*, const void* article) {
  return static_cast<const TIp*>(article)->GenreParticipant < NombreGenresParticipantConseil;
}
bool ipcParticipantCorrect(TNetGenre* table, const void* article) {
  const auto* a = static_cast<const TIp*>(article);
  return ipcParticipantExiste(table->GetBase(), a->GenreParticipant, a->ParticipantConseil);
}
bool ipcDansSession(TNetGenre* table, const void* article) {
  const auto* a = static_cast<const TIp*>(article);
  return TPlagePlaces{a->PlaceDebut, a->PlaceFin}.DansSession(ipcPlacesDeSession(table->GetBase(), a->SessionConseil));
}
// A run straddling the session's end ends at its last place; one wholly past it, or ending
// before it starts, is left to the deletion.
void ipcBorner(TNetGenre* table, std::uint32_t numero) {
  TIp a;
  TNetBase* base = table->GetBase();
  if (!TIndisponibiliteParticipantConseil::LireArticle(base, numero, a)) return;
  const auto borne = BornerPlage({a.PlaceDebut, a.PlaceFin}, ipcPlacesDeSession(base, a.SessionConseil));
  if (borne && borne->Fin != a.PlaceFin) (void)ModifierPlacesArticle(base, ipcPlages, numero, *borne, nullptr, 0);
}
bool ipcSansDoublon(TNetGenre* table, const void* article) {
  return ipcDoublons(table, *static_cast<const TIp*>(article)).Autres.empty();
}
void ipcFusionnerDoublons(TNetGenre* table, std::uint32_t numero) {
  TIp a;
  if (TIndisponibiliteParticipantConseil::LireArticle(table->GetBase(), numero, a))
    (void)FusionnerDoublons(table->GetBase(), ipcPlages, numero, ipcDoublons(table, a));
}

constexpr std::array ipcVerificateurs{
    TVerificateurGenre{.Champ = ipcSession, .Message = "NumeroSession", .ClasseCorrection = ipcSuppression},
    TVerificateurGenre{.Champ = ipcGenre, .Message = "GenreParticipant", .ClasseCorrection = ipcSuppression,
                       .Correct = &ipcGenreCorrect},
    TVerificateurGenre{.Champ = ipcParticipant, .Message = "NumeroParticipant", .ClasseCorrection = ipcSuppression,
                       .Correct = &ipcParticipantCorrect},
    TVerificateurGenre{.Champ = ipcFin, .Correct = &ipcDansSession,
                       .Entete = "Débordement de session dans IndisponibiliteParticipantConseil ",
                       .Corriger = &ipcBorner,
                       .TexteCorrection = "Correction PlaceFin pour IndisponibiliteParticipantConseil ",
                       .ClasseSuppression = ipcSuppression},
    TVerificateurGenre{.Champ = ipcDebut, .Correct = &ipcSansDoublon,
                       .Entete = "Il existe des doublons pour la disponibilite de participant de session conseil ",
                       .Corriger = &ipcFusionnerDoublons,
                       .TexteCorrection = "Correction pour doublons dans IndisponibiliteParticipantConseil ",
                       .ClasseSuppression = ipcSuppression},
};

TResultat* ipcModifierPlaces(TOrdreDBReseauModal* o) { return ModifierPlacesGenre(o, ipcPlages); }

TResultat* ipcModifierParticipant(TOrdreDBReseauModal* o) {
  return ModifierParticipantDansOrdre(o, ModuleIndisponibiliteParticipantConseil, ipcChamps[ipcGenre],
                                      ipcChamps[ipcParticipant], 0);
}

// The addition or removal of a run (parameters: session, genre, participant, first and last
// place): the session must exist (58), the participant (57); then the participant's runs in the
// session change in this order.
TResultat* ipcChanger(TOrdreDBReseauModal* o, bool ajout) {
  const std::uint32_t session = o->GetCardinal(0), participant = o->GetCardinal(2);
  const auto genre = static_cast<std::uint8_t>(o->GetCardinal(1));
  const TPlagePlaces plage{o->GetCardinal(3), o->GetCardinal(4)};
  return o->TraiterForme(ModuleIndisponibiliteParticipantConseil, 4, NumeroAucun, [&] {
    o->ControlerConversion();
    TNetBase* base = o->Base();
    if (!TSessionConseil::Existe(base, session)) LeverErreurParCode(58, session);
    if (!ipcParticipantExiste(base, genre, participant)) LeverErreurParCode(57, participant);
    const std::vector<std::uint32_t> numeros =
        TIndisponibiliteParticipantConseil::DeParticipantDansSession(base, genre, participant, session);
    const std::vector<TPlagePlaces> plages =
        PlagesDesArticles(TIndisponibiliteParticipantConseil::Table(base), ipcPlages, numeros);
    TIp modele;
    modele.SessionConseil = session;
    modele.GenreParticipant = genre;
    modele.ParticipantConseil = participant;
    const TChangementPlages c = ajout ? AjoutDePlage(plages, plage) : RetraitDePlage(plages, plage);
    AppliquerChangementPlages(o, ipcPlages, numeros, c, &modele);
  });
}
TResultat* ipcAjouter(TOrdreDBReseauModal* o) { return ipcChanger(o, true); }
TResultat* ipcEnlever(TOrdreDBReseauModal* o) { return ipcChanger(o, false); }

// The session starts decalage days later (earlier when negative), placesParJour places a day: the
// run moves back by as many places, in signed arithmetic; a run wholly before the new start is
// deleted, a straddling one starts at 0.
TResultat* ipcDecaler(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  const std::int32_t decalage = o->GetEntier(0), placesParJour = o->GetEntier(1);
  return o->TraiterForme(ModuleIndisponibiliteParticipantConseil, 4, n, [&] {
    o->AllerAExistant(n);
    if (decalage == 0) return;
    TIp a;
    std::memcpy(&a, o->Tampon(), sizeof a);
    const auto decalee = DecalerPlage({a.PlaceDebut, a.PlaceFin}, decalage,
                                      static_cast<std::uint32_t>(std::max(0, placesParJour)));
    if (!decalee) {
      ExecuterSurReferencants(o, GenreIndisponibiliteParticipantConseil.Nom, ipcSuppression, {n}, {}, 4, n);
      return;
    }
    ExecuterSurReferencants(o, GenreIndisponibiliteParticipantConseil.Nom, ipcModifierPlacesClasse, {n},
                            [&decalee](TOrdreDBReseauModal* m) {
                              m->SetCardinal(0, decalee->Debut);
                              m->SetCardinal(1, decalee->Fin);
                            },
                            4, n);
  });
}

// A run of another base joins when its session and its participant have their counterparts here
// and the session's places stand for the same times, taken to its copy's resolution.
TResultat* ipcFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  TIp m;
  std::memcpy(&m, source, sizeof m);
  std::uint32_t session = m.SessionConseil;
  if (!TraduireReferenceFusion(parametres, GenreSessionConseil.Nom, session)) return nullptr;
  const auto conversion = ConversionPlacesDeSession(parametres->BaseSource, m.SessionConseil, table->GetBase(), session);
  if (!conversion) return nullptr;
  TResultat* r = FusionnerParCle(table, source, parametres);
  if (r == nullptr && !ConvertirPlagesFusionnees(table, source, parametres, ipcPlages, *conversion,
                                                 {m.PlaceDebut, m.PlaceFin}, &ipcFusionnerDoublons))
    return Creer<TErreur>("Conversion impossible pour IndisponibiliteParticipantConseil");
  return r;
}

TResultat* ipcParDefaut(TOrdreDBReseauModal*) { return nullptr; }

using F = FormeOrdre;
constexpr std::array<std::uint8_t, 5> ipcCreation{ipcSession, ipcDebut, ipcFin, ipcGenre, ipcParticipant};
constexpr std::array<std::uint8_t, 5> ipcPlage{ipcSession, ipcGenre, ipcParticipant, ipcDebut, ipcFin};
constexpr std::array<std::uint8_t, 1> ipcSuiteDebut{ipcFin};
constexpr std::array<std::uint8_t, 1> ipcSuiteGenre{ipcParticipant};
constexpr std::array ipcDecalage{TProprieteDeclaree{"OffSetDateDebut", "INTEGER", tkInteger, nullptr, true, -1},
                                TProprieteDeclaree{"DureeParJourSession", "INTEGER", tkInteger, nullptr, true, -1}};
constexpr const char* ipcDecaler1 = "TOrdreDecalerIndispoParticipantSurModification";
constexpr const char* ipcParticipant1 = "TOrdreModifierParticipantIndisponibiliteParticipantConseil";
constinit const TClasseOrdreGenre ipcOrdres[] = {
    {"TOrdreCreerIndisponibilitesParticipantConseilParDefaut", &GenreIndisponibiliteParticipantConseil, ipcC,
     F::ParDefaut, -1, nullptr, nullptr, {}, &ipcParDefaut},
    {"TOrdreCreerIndisponibiliteParticipantConseilSurModele", &GenreIndisponibiliteParticipantConseil, ipcC,
     F::CreerSurModele},
    {"TOrdreCreerIndisponibiliteParticipantConseil", &GenreIndisponibiliteParticipantConseil, ipcC, F::Creer, -1,
     nullptr, nullptr, ipcCreation},
    {ipcSuppression, &GenreIndisponibiliteParticipantConseil, ipcC, F::Supprimer},
    {ipcSuppressionTableau, &GenreIndisponibiliteParticipantConseil, ipcC, F::SupprimerTableau, -1, nullptr,
     ipcSuppression},
    {ipcParticipant1, &GenreIndisponibiliteParticipantConseil, ipcC, F::ModifierChamp, ipcGenre, "_GenreParticipant",
     nullptr, ipcSuiteGenre, &ipcModifierParticipant},
    {"TOrdreModifierParticipantTableauIndisponibiliteParticipantConseil", &GenreIndisponibiliteParticipantConseil, ipcC,
     F::ModifierChampTableau, ipcGenre, "_GenreParticipant", ipcParticipant1, ipcSuiteGenre},
    {ipcModifierPlacesClasse, &GenreIndisponibiliteParticipantConseil, ipcC, F::ModifierChamp, ipcDebut, "PlaceDebut",
     nullptr, ipcSuiteDebut, &ipcModifierPlaces},
    {"TOrdreEnleverIndisponibiliteAuParticipantConseil", &GenreIndisponibiliteParticipantConseil, ipcC, F::Table, -1,
     nullptr, nullptr, ipcPlage, &ipcEnlever},
    {"TOrdreAjouterIndisponibiliteAuParticipantConseil", &GenreIndisponibiliteParticipantConseil, ipcC, F::Table, -1,
     nullptr, nullptr, ipcPlage, &ipcAjouter},
    {ipcDecaler1, &GenreIndisponibiliteParticipantConseil, ipcC, F::Unitaire, -1, nullptr, nullptr, {}, &ipcDecaler,
     ipcDecalage},
    {"TOrdreDecalerTableauIndispoParticipantSurModification", &GenreIndisponibiliteParticipantConseil, ipcC, F::Tableau,
     -1, nullptr, ipcDecaler1, {}, nullptr, ipcDecalage},
};

TLienPersonne ipcLien(std::uint8_t genre) {
  return {GenreIndisponibiliteParticipantConseil.Nom, ipcChamps[ipcParticipant].Nom, ipcChamps[ipcGenre].Nom, genre,
          ipcSuppressionTableau};
}

bool ipcModal(TNetBase* base, const char* classe, std::uint32_t session, std::uint8_t genre, std::uint32_t participant,
             std::uint32_t debut, std::uint32_t fin, TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = OrdreGenreDeBase(GenreIndisponibiliteParticipantConseil, base, classe, mode);
  if (o != nullptr) {
    o->SetCardinal(0, session);
    o->SetCardinal(1, genre);
    o->SetCardinal(2, participant);
    o->SetCardinal(3, debut);
    o->SetCardinal(4, fin);
  }
  return ExecuterOrdreGenre(o, resultat);
}

bool ipcSelection(TNetBase* base, std::uint32_t session, std::uint8_t genre, std::uint32_t participant,
                 std::uint32_t placesParJour, std::uint32_t gauche, std::uint32_t droite, std::uint32_t haut,
                 std::uint32_t bas, bool ajout, TResultatParCode** resultat) {
  TIp modele;
  modele.SessionConseil = session;
  modele.GenreParticipant = genre;
  modele.ParticipantConseil = participant;
  return ChangerPlagesEnTransaction(
      base, ipcPlages,
      [=] { return TIndisponibiliteParticipantConseil::DeParticipantDansSession(base, genre, participant, session); },
      PlagesDuRectangle(placesParJour, gauche, droite, haut, bas), ajout ? &AjoutDePlage : &RetraitDePlage, &modele,
      resultat);
}

TResultat* ipcApresLecture(TNetGenre* table, std::uint32_t numero) {
  return LireParticipantDelegueAncien(table, numero, ipcChamps[ipcGenre], ipcChamps[ipcParticipant]);
}

}  // namespace

constinit const TGenreTable GenreIndisponibiliteParticipantConseil{
    .Nom = "INDISPONIBILITEPARTICIPANTCONSEIL",
    .ClasseTable = "TNetIndisponibiliteParticipantConseil",
    .Module = ModuleIndisponibiliteParticipantConseil,
    .TailleMemoire = sizeof(TIp),
    .TailleReseau = 24,
    .Champs = ipcChamps,
    .Index = ipcIndex,
    .Verificateurs = ipcVerificateurs,
    .Dump = ipcDump,
    .Anciennes = ipcAnciennes,
    .Fusion = FusionGenre::ParArticle,  // by the kind's own rule (Fusionner)
    .Ordres = ipcOrdres,
    .Controle = &ipcControle,
    .ApresLecture = &ipcApresLecture,
    .Fusionner = &ipcFusionner,
    .GarderSurReferenceInvalide = true,
    .TexteSuppression = "Suppression du IndisponibiliteParticipantConseil",
    .TexteSuppressionImpossible = "Suppression impossible pour le IndisponibiliteParticipantConseil",
};

void InitialiserIndisponibilitesParticipantConseil() { (void)EnregistrerGenre(GenreIndisponibiliteParticipantConseil); }

TNetGenre* TIndisponibiliteParticipantConseil::Table(TNetBase* base) {
  TNetGenre* t = base != nullptr ? TableDuGenre(base, GenreIndisponibiliteParticipantConseil) : nullptr;
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

bool TIndisponibiliteParticipantConseil::LireArticle(TNetBase* base, std::uint32_t numero,
                                                     TypeIndisponibiliteParticipantConseil& article) {
  TNetGenre* t = Table(base);
  return t != nullptr && numero != 0 && TypeQo::LireArticle(t->Curseur(), numero, &article);
}

std::vector<std::uint32_t> TIndisponibiliteParticipantConseil::DeParticipantDansSession(TNetBase* base,
                                                                                       std::uint8_t genre,
                                                                                       std::uint32_t participant,
                                                                                       std::uint32_t session) {
  std::vector<std::uint32_t> numeros;
  TNetGenre* t = Table(base);
  for (std::uint32_t n : ArticlesReferencantSelonIndex(t, 3, ipcChamps[ipcSession].Nom, session)) {
    TIp a;
    if (TypeQo::LireArticle(t->Curseur(), n, &a) && a.GenreParticipant == genre && a.ParticipantConseil == participant)
      numeros.push_back(n);
  }
  return numeros;
}

std::vector<TPlagePlaces> TIndisponibiliteParticipantConseil::PlagesDeParticipantDansSession(
    TNetBase* base, std::uint8_t genre, std::uint32_t participant, std::uint32_t session) {
  return PlagesDesArticles(Table(base), ipcPlages, DeParticipantDansSession(base, genre, participant, session));
}

std::vector<std::uint32_t> TIndisponibiliteParticipantConseil::DeSession(TNetBase* base, std::uint32_t session) {
  return ArticlesReferencantSelonIndex(Table(base), 3, ipcChamps[ipcSession].Nom, session);
}

std::vector<std::uint32_t> TIndisponibiliteParticipantConseil::DeParticipant(TNetBase* base, std::uint8_t genre,
                                                                            std::uint32_t participant) {
  return ArticlesDePersonne(base, ipcLien(genre), participant);
}

std::vector<bool> TIndisponibiliteParticipantConseil::MarquerPlaces(TNetBase* base, std::uint32_t session,
                                                                    std::uint8_t genre, std::uint32_t participant) {
  return MarquerPlages(PlagesDeParticipantDansSession(base, genre, participant, session),
                       ipcPlacesDeSession(base, session));
}

std::uint64_t TIndisponibiliteParticipantConseil::CompterPlaces(TNetBase* base, std::uint32_t session,
                                                                std::uint8_t genre, std::uint32_t participant) {
  return brevanor::CompterPlaces(PlagesDeParticipantDansSession(base, genre, participant, session));
}

bool CreerIndisponibiliteParticipantConseilSurModele(TNetBase* base, const TypeIndisponibiliteParticipantConseil& modele,
                                                     TResultatParCode** resultat, std::uint8_t mode,
                                                     std::uint32_t* cree) {
  return CreerSurModeleGenre(GenreIndisponibiliteParticipantConseil, base, ipcPlages.CreationSurModele, &modele,
                             resultat, mode, cree);
}

bool SupprimerTableauIndisponibilitesParticipantConseil(TNetBase* base, const std::vector<std::uint32_t>& numeros,
                                                        TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurTableauGenre(GenreIndisponibiliteParticipantConseil, base, ipcSuppressionTableau, numeros, resultat,
                                 mode);
}

bool ModifierPlacesIndisponibiliteParticipantConseilNumero(TNetBase* base, std::uint32_t numero, std::uint32_t debut,
                                                           std::uint32_t fin, TResultatParCode** resultat,
                                                           std::uint8_t mode) {
  return ModifierPlacesArticle(base, ipcPlages, numero, {debut, fin}, resultat, mode);
}

bool ModifierParticipantIndisponibiliteParticipantConseil(TNetBase* base, std::uint32_t numero, std::uint8_t genre,
                                                          std::uint32_t participant, TResultatParCode** resultat,
                                                          std::uint8_t mode) {
  return ExecuterSurArticleGenre(GenreIndisponibiliteParticipantConseil, base, ipcParticipant1, numero, resultat, mode,
                                 [genre, participant](TOrdreDBReseauModal* o) {
                                   o->SetCardinal(0, genre);
                                   o->SetCardinal(1, participant);
                                 });
}

bool AjouterIndisponibiliteAuParticipantConseil(TNetBase* base, std::uint32_t session, std::uint8_t genre,
                                                std::uint32_t participant, std::uint32_t debut, std::uint32_t fin,
                                                TResultatParCode** resultat, std::uint8_t mode) {
  return ipcModal(base, "TOrdreAjouterIndisponibiliteAuParticipantConseil", session, genre, participant, debut, fin,
                 resultat, mode);
}

bool EnleverIndisponibiliteAuParticipantConseil(TNetBase* base, std::uint32_t session, std::uint8_t genre,
                                                std::uint32_t participant, std::uint32_t debut, std::uint32_t fin,
                                                TResultatParCode** resultat, std::uint8_t mode) {
  return ipcModal(base, "TOrdreEnleverIndisponibiliteAuParticipantConseil", session, genre, participant, debut, fin,
                 resultat, mode);
}

bool DecalerTableauIndispoParticipantSurModification(TNetBase* base, const std::vector<std::uint32_t>& numeros,
                                                     std::int32_t decalageJours, std::int32_t placesParJour,
                                                     TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurTableauGenre(GenreIndisponibiliteParticipantConseil, base,
                                 "TOrdreDecalerTableauIndispoParticipantSurModification", numeros, resultat, mode,
                                 [decalageJours, placesParJour](TOrdreDBReseauModal* o) {
                                   o->SetEntier(0, decalageJours);
                                   o->SetEntier(1, placesParJour);
                                 });
}

bool AjouterIndisponibilitesSelection(TNetBase* base, std::uint32_t session, std::uint8_t genre,
                                      std::uint32_t participant, std::uint32_t placesParJour, std::uint32_t gauche,
                                      std::uint32_t droite, std::uint32_t haut, std::uint32_t bas,
                                      TResultatParCode** resultat) {
  return ipcSelection(base, session, genre, participant, placesParJour, gauche, droite, haut, bas, true, resultat);
}

bool EnleverIndisponibilitesSelection(TNetBase* base, std::uint32_t session, std::uint8_t genre,
                                      std::uint32_t participant, std::uint32_t placesParJour, std::uint32_t gauche,
                                      std::uint32_t droite, std::uint32_t haut, std::uint32_t bas,
                                      TResultatParCode** resultat) {
  return ipcSelection(base, session, genre, participant, placesParJour, gauche, droite, haut, bas, false, resultat);
}

bool AjouterPlagesAuParticipantConseil(TNetBase* base, std::uint32_t session, std::uint8_t genre,
                                       std::uint32_t participant, const std::vector<TPlagePlaces>& plages,
                                       bool remplacer, TResultatParCode** resultat) {
  TIp modele;
  modele.SessionConseil = session;
  modele.GenreParticipant = genre;
  modele.ParticipantConseil = participant;
  // A replacement first removes the run of every place, which leaves no piece.
  std::vector<TPlagePlaces> suite;
  if (remplacer) suite.push_back({0, 0xFFFFFFFFu});
  suite.insert(suite.end(), plages.begin(), plages.end());
  bool retrait = remplacer;
  return ChangerPlagesEnTransaction(
      base, ipcPlages,
      [=] { return TIndisponibiliteParticipantConseil::DeParticipantDansSession(base, genre, participant, session); },
      suite,
      [&retrait](std::span<const TPlagePlaces> existantes, TPlagePlaces p) {
        if (!retrait) return AjoutDePlage(existantes, p);
        retrait = false;
        return RetraitDePlage(existantes, p);
      },
      &modele, resultat);
}

bool VerifierIndisponibilitesParticipants(TNetBase* base, TOptionsVerification* options, TErreur** erreur) {
  return VerifierParLignes(TIndisponibiliteParticipantConseil::Table(base), options, erreur);
}

}  // namespace brevanor
