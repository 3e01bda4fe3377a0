/*
 * Defines the records that hold a council's unavailable runs of places, together with their
 * checks, orders, merge rule and procedures. The shared run helpers do the interval work and learn
 * about this kind through idcPlages. Procedures either fill one order and execute it, or go
 * through idcChanger, which works out the change from the council's present runs and applies it in
 * a transaction. The bounds of a run come from the session of its council, so many checks start by
 * finding that session.
 */
#include "model/councils/IndisponibilitesConseil.h"

#include <array>
#include <cstring>
#include <string>

#include "core/services/Qo.h"
#include "core/services/Resultat.h"
#include "model/councils/OrdresPlages.h"
#include "model/councils/SessionsConseil.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "netbase/NetDonnee.h"
#include "netbase/NetQo.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

using TIc = TypeIndisponibiliteConseil;

// These ranks index idcChamps and are also what keys, checks and orders use to designate a field,
// so the two lists must keep the same order.
enum : std::uint8_t { idcIdent, idcConseil, idcDebut, idcFin, idcNombreChamps };

constexpr const char* idcGenreConseils = "CONSEILDECLASSE";

// Four fields of 4 bytes at offsets 0, 4, 8 and 12, which gives the 16 bytes declared as
// TailleReseau.
constexpr std::array<TChampGenre, idcNombreChamps> idcChamps{
    ChampEntier("Ident", offsetof(TIc, Ident), 0),
    ChampReferenceSiTable("ConseilDeClasse", offsetof(TIc, ConseilDeClasse), 4, idcGenreConseils,
                          "Conseil de classe inexistant", 56),
    ChampEntier("PlaceDebut", offsetof(TIc, PlaceDebut), 8),
    ChampEntier("PlaceFin", offsetof(TIc, PlaceFin), 12),
};
constexpr std::span<const TChampGenre> idcC{idcChamps};

// Council first, then last place: DeConseil reads through this key to obtain the runs of one
// council.
constexpr std::array<std::uint8_t, 2> idcCle3{idcConseil, idcFin};
constexpr std::array idcIndex{TIndexGenre{3, idcCle3, false}};

// The dump formats take the places as text (%s), hence this conversion.
std::string idcPlace(std::uint32_t place) { return std::to_string(place); }
constexpr std::array idcDump{
    TElementDump{"ConseilDeClasse = %d;", idcConseil},
    TElementDump{"PlaceDebut = '%s';", idcDebut, &idcPlace},
    TElementDump{"PlaceFin = '%s';", idcFin, &idcPlace},
};

constexpr const char* idcSuppression = "TOrdreSupprimerIndisponibiliteConseil";
constexpr const char* idcSuppressionTableau = "TOrdreSupprimerTableauDeIndisponibilitesConseil";
// What the shared helpers need to work on this kind: its table, its module, the two fields that
// bound a run, and the orders that delete, create and move runs. The names must be those listed in
// idcOrdres.
constexpr TGenrePlages idcPlages{&GenreIndisponibiliteConseil, ModuleIndisponibiliteConseil, idcDebut, idcFin,
                                idcSuppressionTableau, "TOrdreCreerIndisponibiliteConseilSurModele",
                                "TOrdreModifierPlacesIndisponibiliteConseil"};

// A council exists when the base holds the councils' kind and that council, or when it does not
// hold the kind yet (its councils are then plain numbers).
bool idcConseilExiste(TNetBase* base, std::uint32_t conseil) {
  // Number 0 is refused only when the councils' kind is there to be asked; without it any number
  // passes.
  TNetGenre* t = TableDuGenre(base, idcGenreConseils);
  return t == nullptr || t->Curseur() == nullptr || (conseil != 0 && t->Existe(conseil));
}

// The number serves to leave the record itself out of its own duplicates. A record without an
// ident gives 0.
std::uint32_t idcNumero(TNetGenre* table, const TIc& a) {
  return a.Ident != 0 ? TNetQo::NumeroDIdentDe(table, a.Ident) : 0;
}

// The chain of the council's other runs overlapping the record's.
TDoublonsArticles idcDoublons(TNetGenre* table, const TIc& a) {
  return DoublonsDesArticles(table, idcPlages, TIndisponibiliteConseil::DeConseil(table->GetBase(), a.ConseilDeClasse),
                             idcNumero(table, a));
}
// Here a duplicate means an overlap, not equality: 10 to 20 and 15 to 25 of the same council make
// each other incorrect, and the correction leaves one run, 10 to 25.
bool idcSansDoublon(TNetGenre* table, const void* article) {
  return idcDoublons(table, *static_cast<const TIc*>(article)).Autres.empty();
}
// The record takes the union of the chain, the others are deleted; all or nothing.
void idcFusionnerDoublons(TNetGenre* table, std::uint32_t numero) {
  TIc a;
  // The duplicates are worked out again from the record as it now stands, since an earlier
  // correction may already have absorbed some of them.
  if (TIndisponibiliteConseil::LireArticle(table->GetBase(), numero, a))
    (void)FusionnerDoublons(table->GetBase(), idcPlages, numero, idcDoublons(table, a));
}

// An unknown session and a negative count both give 0 places, so the unsigned result never wraps.
// A caller that must tell "unknown" from "empty" has to ask SessionDuConseil itself, as
// idcDansSession does.
std::uint32_t idcPlacesDeSession(TNetBase* base, std::uint32_t conseil) {
  const std::uint32_t session = TIndisponibiliteConseil::SessionDuConseil(base, conseil);
  const std::int32_t n = session != 0 ? TSessionConseil::GetPlacesDansSession(base, session) : 0;
  return n > 0 ? static_cast<std::uint32_t>(n) : 0;
}
// The run lies in its council's session (unknown while the base holds no councils' kind).
bool idcDansSession(TNetGenre* table, const void* article) {
  const auto* a = static_cast<const TIc*>(article);
  TNetBase* base = table->GetBase();
  // Tested before the session, so an inverted run is incorrect even when no session can be found.
  if (a->PlaceDebut > a->PlaceFin) return false;
  if (TIndisponibiliteConseil::SessionDuConseil(base, a->ConseilDeClasse) == 0) return true;
  return TPlagePlaces{a->PlaceDebut, a->PlaceFin}.DansSession(idcPlacesDeSession(base, a->ConseilDeClasse));
}
// A run straddling the session's end ends at its last place; one wholly past it, or ending
// before it starts, is left to the deletion.
void idcBorner(TNetGenre* table, std::uint32_t numero) {
  TIc a;
  TNetBase* base = table->GetBase();
  if (!TIndisponibiliteConseil::LireArticle(base, numero, a)) return;
  const auto borne = BornerPlage({a.PlaceDebut, a.PlaceFin}, idcPlacesDeSession(base, a.ConseilDeClasse));
  // Writes only when the end really moves. In a session of 40 places, a run 35 to 45 becomes 35 to
  // 39.
  if (borne && borne->Fin != a.PlaceFin) (void)ModifierPlacesArticle(base, idcPlages, numero, *borne, nullptr, 0);
}

// The overlap check hangs on the first place and the overflow check on the last. Overflow has two
// remedies: idcBorner shortens the run, and ClasseSuppression deletes one that shortening cannot
// repair. A run without a valid council has only the deletion.
constexpr std::array idcVerificateurs{
    TVerificateurGenre{.Champ = idcConseil, .Message = "NumeroConseil", .ClasseCorrection = idcSuppression},
    TVerificateurGenre{.Champ = idcDebut, .Correct = &idcSansDoublon,
                       .Entete = "Il y a des doublons dans le IndisponibiliteConseil ",
                       .Corriger = &idcFusionnerDoublons,
                       .TexteCorrection = "Suppression des doublons pour le IndisponibiliteConseil "},
    TVerificateurGenre{.Champ = idcFin, .Correct = &idcDansSession,
                       .Entete = "Débordement de session dans indisponibiliteConseil ", .Corriger = &idcBorner,
                       .TexteCorrection = "Correction PlaceFin pour le IndisponibiliteConseil ",
                       .ClasseSuppression = idcSuppression},
};

TResultat* idcModifierPlaces(TOrdreDBReseauModal* o) { return ModifierPlacesGenre(o, idcPlages); }

// Places debut to fin removed from the council's runs: each run they meet is deleted and its
// parts outside them created again, all in this order.
TResultat* idcEnlever(TOrdreDBReseauModal* o) {
  const std::uint32_t conseil = o->GetCardinal(0), debut = o->GetCardinal(1), fin = o->GetCardinal(2);
  return o->TraiterForme(ModuleIndisponibiliteConseil, 4, NumeroAucun, [&] {
    o->ControlerConversion();
    // Code 56 is the one that the council field itself carries for a missing council.
    if (!idcConseilExiste(o->Base(), conseil)) LeverErreurParCode(56, conseil);
    const std::vector<std::uint32_t> numeros = TIndisponibiliteConseil::DeConseil(o->Base(), conseil);
    // The places are read from the same list of numbers that is passed on with the change below,
    // so both designate the same records.
    const TChangementPlages c =
        RetraitDePlage(PlagesDesArticles(TIndisponibiliteConseil::Table(o->Base()), idcPlages, numeros), {debut, fin});
    // The parts created again take their council from this model.
    TIc modele;
    modele.ConseilDeClasse = conseil;
    AppliquerChangementPlages(o, idcPlages, numeros, c, &modele);
  });
}

// A run of another base joins when its council has its counterpart here and the council's
// session's places stand for the same times, taken to its copy's resolution.
TResultat* idcFusionner(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  TIc m;
  // A copy is taken up front because the source places are needed again after the merge, for the
  // conversion.
  std::memcpy(&m, source, sizeof m);
  TNetBase* depuis = parametres->BaseSource;
  const std::uint32_t sessionSource = TIndisponibiliteConseil::SessionDuConseil(depuis, m.ConseilDeClasse);
  // The translation works on a separate variable, so m keeps the council number of the source
  // base.
  std::uint32_t conseil = m.ConseilDeClasse;
  if (!TraduireReferenceFusion(parametres, idcGenreConseils, conseil)) return nullptr;
  const auto conversion = ConversionPlacesDeSession(depuis, sessionSource, table->GetBase(),
                                                    TIndisponibiliteConseil::SessionDuConseil(table->GetBase(), conseil));
  if (!conversion) return nullptr;
  TResultat* r = FusionnerParCle(table, source, parametres);
  // Runs only when the merge itself reported nothing. Converted places may overlap runs already
  // present, which is why the duplicate correction is handed over too.
  if (r == nullptr && !ConvertirPlagesFusionnees(table, source, parametres, idcPlages, *conversion,
                                                 {m.PlaceDebut, m.PlaceFin}, &idcFusionnerDoublons))
    return Creer<TErreur>("Conversion impossible pour IndisponibiliteConseil");
  return r;
}

// A new base starts without any unavailability, so the default order succeeds without creating
// one.
TResultat* idcParDefaut(TOrdreDBReseauModal*) { return nullptr; }

using F = FormeOrdre;
// Gives the order of the parameters: cardinal 0 is the council, 1 the first place, 2 the last.
// CreerIndisponibiliteConseil and EnleverIndisponibiliteAuConseil fill them in that order.
constexpr std::array<std::uint8_t, 3> idcCreation{idcConseil, idcDebut, idcFin};
// The change of places is declared on PlaceDebut, and PlaceFin follows it as an extra parameter,
// so both ends move in one order.
constexpr std::array<std::uint8_t, 1> idcSuiteDebut{idcFin};
// The orders are found by name, so a name changed here must change in the procedures and in
// idcPlages as well. The forms that work on an array name the order for a single record as their
// companion.
constinit const TClasseOrdreGenre idcOrdres[] = {
    {"TOrdreCreerIndisponibilitesConseilParDefaut", &GenreIndisponibiliteConseil, idcC, F::ParDefaut, -1, nullptr,
     nullptr, {}, &idcParDefaut},
    {"TOrdreCreerIndisponibiliteConseilSurModele", &GenreIndisponibiliteConseil, idcC, F::CreerSurModele},
    {"TOrdreCreerIndisponibiliteConseil", &GenreIndisponibiliteConseil, idcC, F::Creer, -1, nullptr, nullptr,
     idcCreation},
    {idcSuppression, &GenreIndisponibiliteConseil, idcC, F::Supprimer},
    {idcSuppressionTableau, &GenreIndisponibiliteConseil, idcC, F::SupprimerTableau, -1, nullptr, idcSuppression},
    {"TOrdreModifierPlacesIndisponibiliteConseil", &GenreIndisponibiliteConseil, idcC, F::ModifierChamp, idcDebut,
     "PlaceDebut", nullptr, idcSuiteDebut, &idcModifierPlaces},
    {"TOrdreModifierPlacesTableauIndisponibilitesConseil", &GenreIndisponibiliteConseil, idcC, F::ModifierChampTableau,
     idcDebut, "PlaceDebut", "TOrdreModifierPlacesIndisponibiliteConseil", idcSuiteDebut},
    {"TOrdreEnleverIndisponibiliteAuConseil", &GenreIndisponibiliteConseil, idcC, F::Table, -1, nullptr, nullptr,
     idcCreation, &idcEnlever},
};

// Common path of the additions and of the rectangle removals. The council's runs are supplied
// through a function rather than as a list, so they can be read when needed; ajout selects the
// interval rule. The model carries only the council, for the runs that have to be created.
bool idcChanger(TNetBase* base, std::uint32_t conseil, const std::vector<TPlagePlaces>& plages, bool ajout,
               TResultatParCode** resultat) {
  TIc modele;
  modele.ConseilDeClasse = conseil;
  return ChangerPlagesEnTransaction(
      base, idcPlages, [base, conseil] { return TIndisponibiliteConseil::DeConseil(base, conseil); }, plages,
      ajout ? &AjoutDePlage : &RetraitDePlage, &modele, resultat);
}

}  // namespace

// Ties the parts together: fields, key, checks, dump, orders and merge rule all reach the shared
// code through this table.
constinit const TGenreTable GenreIndisponibiliteConseil{
    .Nom = "INDISPONIBILITECONSEIL",
    .ClasseTable = "TNetIndisponibiliteConseil",
    .Module = ModuleIndisponibiliteConseil,
    .TailleMemoire = sizeof(TIc),
    .TailleReseau = 16,
    .Champs = idcChamps,
    .Index = idcIndex,
    .Verificateurs = idcVerificateurs,
    .Dump = idcDump,
    .Fusion = FusionGenre::ParArticle,  // by the kind's own rule (Fusionner)
    .Ordres = idcOrdres,
    .Fusionner = &idcFusionner,
    .TexteSuppression = "Suppression du IndisponibiliteConseil",
    .TexteSuppressionImpossible = "Suppression impossible pour le IndisponibiliteConseil",
};

void InitialiserIndisponibilitesConseil() { (void)EnregistrerGenre(GenreIndisponibiliteConseil); }

// A table without a cursor is treated as absent, so callers have a single null test to make.
TNetGenre* TIndisponibiliteConseil::Table(TNetBase* base) {
  TNetGenre* t = base != nullptr ? TableDuGenre(base, GenreIndisponibiliteConseil) : nullptr;
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

bool TIndisponibiliteConseil::LireArticle(TNetBase* base, std::uint32_t numero, TypeIndisponibiliteConseil& article) {
  TNetGenre* t = Table(base);
  return t != nullptr && numero != 0 && TypeQo::LireArticle(t->Curseur(), numero, &article);
}

// The 3 is the number given to the key in idcIndex; the field name comes from idcChamps so that it
// is written in one place only.
std::vector<std::uint32_t> TIndisponibiliteConseil::DeConseil(TNetBase* base, std::uint32_t conseil) {
  return ArticlesReferencantSelonIndex(Table(base), 3, idcChamps[idcConseil].Nom, conseil);
}

std::vector<TPlagePlaces> TIndisponibiliteConseil::PlagesDeConseil(TNetBase* base, std::uint32_t conseil) {
  return PlagesDesArticles(Table(base), idcPlages, DeConseil(base, conseil));
}

// Reads the Session field by name through the councils' table, without depending on the type of a
// council. The answer is 0 when the field cannot be read, which callers treat as an unknown
// session.
std::uint32_t TIndisponibiliteConseil::SessionDuConseil(TNetBase* base, std::uint32_t conseil) {
  std::uint32_t session = 0;
  TNetGenre* t = base != nullptr ? TableDuGenre(base, idcGenreConseils) : nullptr;
  return LireNombreChampGenre(t, conseil, "Session", session) ? session : 0;
}

// Updates one word of flags per place, and the size of places sets how many are considered. A free
// place loses only the "montree" bit; its BitPlaceIndisponible, if set, stays. An unavailable
// place is changed only when it has neither bit, so one already flagged keeps its state whatever
// montrees says.
void TIndisponibiliteConseil::MarquerIndisponibilitesConseil(TNetBase* base, std::uint32_t conseil, bool montrees,
                                                             std::vector<std::uint32_t>& places) {
  const std::vector<bool> indisponible =
      MarquerPlages(PlagesDeConseil(base, conseil), static_cast<std::uint32_t>(places.size()));
  for (std::size_t i = 0; i < places.size(); ++i) {
    std::uint32_t& mot = places[i];
    if (!indisponible[i]) {
      mot &= ~BitPlaceIndisponibleMontree;
    } else if ((mot & (BitPlaceIndisponible | BitPlaceIndisponibleMontree)) == 0) {
      mot |= BitPlaceIndisponible;
      if (montrees) mot |= BitPlaceIndisponibleMontree;
    }
  }
}

// Takes the whole record from the model; cree, when given, is meant for the number of the new
// record.
bool CreerIndisponibiliteConseilSurModele(TNetBase* base, const TypeIndisponibiliteConseil& modele,
                                          TResultatParCode** resultat, std::uint8_t mode, std::uint32_t* cree) {
  return CreerSurModeleGenre(GenreIndisponibiliteConseil, base, "TOrdreCreerIndisponibiliteConseilSurModele", &modele,
                             resultat, mode, cree);
}

bool CreerIndisponibiliteConseil(TNetBase* base, std::uint32_t conseil, std::uint32_t debut, std::uint32_t fin,
                                 TResultatParCode** resultat, std::uint8_t mode) {
  // The order may be null, in which case no parameter is set and the null is passed on to the
  // execution below.
  TOrdreDBReseauModal* o =
      OrdreGenreDeBase(GenreIndisponibiliteConseil, base, "TOrdreCreerIndisponibiliteConseil", mode);
  if (o != nullptr) {
    o->SetCardinal(0, conseil);
    o->SetCardinal(1, debut);
    o->SetCardinal(2, fin);
  }
  // Mode 1 goes through the plain execution; the other modes use the one meant for creations.
  return mode == 1 ? ExecuterOrdreGenre(o, resultat) : ExecuterCreationGenre(o, resultat);
}

bool SupprimerIndisponibilitesConseil(TNetBase* base, const std::vector<std::uint32_t>& numeros,
                                      TResultatParCode** resultat, std::uint8_t mode) {
  return ExecuterSurTableauGenre(GenreIndisponibiliteConseil, base, idcSuppressionTableau, numeros, resultat, mode);
}

bool ModifierPlacesIndisponibiliteConseilNumero(TNetBase* base, std::uint32_t numero, std::uint32_t debut,
                                                std::uint32_t fin, TResultatParCode** resultat, std::uint8_t mode) {
  return ModifierPlacesArticle(base, idcPlages, numero, {debut, fin}, resultat, mode);
}

// Does the removal in a single order, idcEnlever, with the mode of the caller; the rectangle
// version below goes through the transaction of idcChanger and takes no mode.
bool EnleverIndisponibiliteAuConseil(TNetBase* base, std::uint32_t conseil, std::uint32_t debut, std::uint32_t fin,
                                     TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o =
      OrdreGenreDeBase(GenreIndisponibiliteConseil, base, "TOrdreEnleverIndisponibiliteAuConseil", mode);
  if (o != nullptr) {
    o->SetCardinal(0, conseil);
    o->SetCardinal(1, debut);
    o->SetCardinal(2, fin);
  }
  return ExecuterOrdreGenre(o, resultat);
}

// Unlike CreerIndisponibiliteConseil, which asks for the run exactly as given, this works out the
// change against the runs the council already has.
bool AjouterIndisponibiliteConseil(TNetBase* base, std::uint32_t conseil, std::uint32_t debut, std::uint32_t fin,
                                   TResultatParCode** resultat) {
  return idcChanger(base, conseil, {{debut, fin}}, true, resultat);
}

// The rectangle is first cut into runs of places, using the number of places per day, and these
// are applied together in one transaction.
bool AjouterRectangleIndisponibiliteConseil(TNetBase* base, std::uint32_t conseil, std::uint32_t placesParJour,
                                            std::uint32_t gauche, std::uint32_t droite, std::uint32_t haut,
                                            std::uint32_t bas, TResultatParCode** resultat) {
  return idcChanger(base, conseil, PlagesDuRectangle(placesParJour, gauche, droite, haut, bas), true, resultat);
}

// Same cutting as for the addition, but with the removal rule: parts of existing runs outside the
// rectangle remain.
bool EnleverRectangleIndisponibiliteConseil(TNetBase* base, std::uint32_t conseil, std::uint32_t placesParJour,
                                            std::uint32_t gauche, std::uint32_t droite, std::uint32_t haut,
                                            std::uint32_t bas, TResultatParCode** resultat) {
  return idcChanger(base, conseil, PlagesDuRectangle(placesParJour, gauche, droite, haut, bas), false, resultat);
}

bool VerifierIndisponibilitesConseil(TNetBase* base, TOptionsVerification* options, TErreur** erreur) {
  return VerifierParLignes(TIndisponibiliteConseil::Table(base), options, erreur);
}

}  // namespace brevanor
