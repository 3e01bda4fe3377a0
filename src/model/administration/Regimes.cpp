// The regimes (a three-label list with its empty article and its defaults) and the exit
// regimes (a code and a description); the students and GEP students that carry a deleted one,
// for each year kind, get the empty article.
#include "model/administration/Regimes.h"

#include <array>
#include <cstring>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/administration/ListesLibelleesGenre.h"
#include "model/courses/Eleves.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"

namespace brevanor {

namespace {

using F = FormeOrdre;
using TRgs = TypeRegimeSortie;

// Shared by both usage tables below. It answers only for the UL_ParDefaut bit, through a function
// instead of a search in student fields, and TRegimeSortie::EstProtege reads that bit alone.
constexpr TUtilisationGenre regDefaut{.Demande = UL_ParDefaut, .Utilise = &UtiliseSiProtege};

// One row per pair of genre and year kind. The field path and the final number must name the same
// year kind: InfosScolarite0 goes with 0, InfosScolarite1 with 1. Each row names the bulk order
// that writes the empty regime into the students concerned.
constexpr std::array regimesCascades{
    TCascadeGenre{"ELEVE", "InfosScolarite0.Regime", "TOrdreModifierRegimeTableauEleves", ValeurCascade::Vide, 0},
    TCascadeGenre{"ELEVEGEP", "InfosScolarite0.Regime", "TOrdreModifierRegimeTableauElevesGEP", ValeurCascade::Vide, 0},
    TCascadeGenre{"ELEVE", "InfosScolarite1.Regime", "TOrdreModifierRegimeTableauEleves", ValeurCascade::Vide, 1},
    TCascadeGenre{"ELEVEGEP", "InfosScolarite1.Regime", "TOrdreModifierRegimeTableauElevesGEP", ValeurCascade::Vide, 1},
};
// Both year kinds sit in one list, so a usage entry built on it covers a regime carried in either
// of them.
constexpr std::array<const char*, 2> regimesChamps{"InfosScolarite0.Regime", "InfosScolarite1.Regime"};
// Each entry answers for its own bit, so a caller can ask about ordinary students (UL_Premier)
// without also asking about GEP students (UL_Second).
constexpr std::array regUtilisations{
    regDefaut, TUtilisationGenre{.Demande = UL_Premier, .Genre = "ELEVE", .Champs = regimesChamps},
    TUtilisationGenre{.Demande = UL_Second, .Genre = "ELEVEGEP", .Champs = regimesChamps}};

// Declared ahead because regMembre takes its address, while the body needs GenreRegime and
// regCreer.
TResultat* regCreerParDefaut(TOrdreDBReseauModal* o);

// Gathers what the shared label-list code needs to serve regimes: the names of the genre, table
// and orders, the cascades and usages above, and the function that creates the defaults. It is a
// template argument of GenreRegime further down, so it must keep static storage.
constexpr TMembreListe regMembre{"REGIME",
                                 "TNetRegime",
                                 80,
                                 "TOrdreCreerRegimesParDefaut",
                                 "TOrdreCreerRegimeSurModele",
                                 "TOrdreCreerRegime",
                                 "TOrdreSupprimerRegime",
                                 "TOrdreModifierLibelleLongRegime",
                                 "TOrdreModifierLibelleCourtRegime",
                                 "TOrdreModifierCodeGEPRegime",
                                 {},
                                 false,
                                 regimesCascades,
                                 regUtilisations,
                                 UL_ParDefaut,
                                 nullptr,
                                 &regCreerParDefaut,
                                 true};

// Translation keys, not labels: regCreerParDefaut translates each one before it searches or
// creates.
constexpr std::array<const char*, 3> regNommes{"WinRegimeExterne", "WinRegimeInterne", "WinRegimeDemiPensionnaire"};

// A regime of that label created in the order's mode; an error under (80, 7, none).
void regCreer(TOrdreDBReseauModal* o, TNetGenre* t, std::string_view libelle, TResultatParCode*& cumul) {
  // The cast is unchecked, so "TOrdreCreerRegime" must stay an order of the creation kind. The new
  // order takes the mode of the order being executed, so that defaults are created the same way as
  // their parent runs.
  auto* creer = static_cast<TOrdreDBReseauCreation*>(CreerOrdreGenre(GenreRegime, "TOrdreCreerRegime", t, o->GetMode()));
  if (creer == nullptr) return;
  // Only string 0, the label the duplicate search relies on, is given here; the order's other
  // strings are left as they are.
  creer->SetChaine(0, std::string(libelle));
  (void)creer->ExecuterEnLocalEtCumuler(0, cumul, GenreRegime.Module, 7, NumeroAucun);
}

// The empty regime when missing; then, when it is the base's only regime, the named ones no
// regime has.
TResultat* regCreerParDefaut(TOrdreDBReseauModal* o) {
  auto* t = dynamic_cast<TNetGenre*>(o->Table());
  if (t == nullptr || t->Curseur() == nullptr) return nullptr;
  // Each creation adds its outcome to this one pointer, which regCreer takes by reference. It
  // stays null when there was nothing to create.
  TResultatParCode* cumul = nullptr;
  // Covers the whole function, because the searches and creations below work on the same table
  // whose position the caller expects to find again.
  const TPositionGardee garde(t);
  if (NumeroVideGenre(t) == 0) regCreer(o, t, "", cumul);
  // Counted after the empty regime has been created, and the order matters. A new base goes from 0
  // to 1 and so receives the three named regimes, 4 in all. A base holding one regime with a label
  // goes from 1 to 2 and receives none, so a list already begun is left as it is.
  if (TypeQo::NombreArticles(t->Curseur()) == 1)
    for (const char* cle : regNommes) {
      std::string libelle;
      TraduireCle(cle, libelle);
      // Searching again for each key matters when two keys translate to the same text: the second
      // finds the regime just created and adds no duplicate.
      if (!TListeLibellee::ChercherParLibelle(GenreRegime, o->Base(), libelle)) regCreer(o, t, libelle, cumul);
    }
  return cumul;
}

// ---------------------------------------------------------------------------
// Exit regimes

enum : std::uint8_t { rsIdent, rsCode, rsDescription };
// The order must follow the enum above, since the key, the creation list and the modification
// orders designate fields by these indexes.
constexpr std::array rsChamps{
    ChampEntier("Ident", offsetof(TRgs, Ident), 0),
    ChampTexte("Code", offsetof(TRgs, Code), 4, LongueurCodeRegimeSortie),
    ChampTexte("Description", offsetof(TRgs, Description), 8, LongueurDescriptionRegimeSortie),
};
constexpr std::array<std::uint8_t, 1> rsCle3{rsCode};
// Index 3 sorts on the code alone. ChercherParCode and the list functions pass this same number,
// so the three must change together.
constexpr std::array rsIndex{TIndexGenre{3, rsCle3, true}};
// Fixes the meaning of the creation order's strings: 0 is the code, 1 the description. Creer and
// rsCreerParDefaut fill them in that order.
constexpr std::array<std::uint8_t, 2> rsCreation{rsCode, rsDescription};
constexpr std::array rsCascades{
    TCascadeGenre{"ELEVE", "InfosScolarite0.RegimeSortie", "TOrdreModifierRegimeSortieTableauEleves",
                  ValeurCascade::Vide, 0},
    TCascadeGenre{"ELEVEGEP", "InfosScolarite0.RegimeSortie", "TOrdreModifierRegimeSortieTableauElevesGEP",
                  ValeurCascade::Vide, 0},
    TCascadeGenre{"ELEVE", "InfosScolarite1.RegimeSortie", "TOrdreModifierRegimeSortieTableauEleves",
                  ValeurCascade::Vide, 1},
    TCascadeGenre{"ELEVEGEP", "InfosScolarite1.RegimeSortie", "TOrdreModifierRegimeSortieTableauElevesGEP",
                  ValeurCascade::Vide, 1},
};
constexpr std::array<const char*, 2> rsChampsEleve{"InfosScolarite0.RegimeSortie", "InfosScolarite1.RegimeSortie"};
constexpr std::array rsUtilisations{regDefaut,
                                    TUtilisationGenre{.Demande = UL_Premier, .Genre = "ELEVE", .Champs = rsChampsEleve}};

// The empty exit regime when missing, by the creation from an empty code in the same mode.
TResultat* rsCreerParDefaut(TOrdreDBReseauModal* o) {
  auto* t = dynamic_cast<TNetGenre*>(o->Table());
  // A null result here means there is nothing to do, either because the table cannot be used or
  // because the empty exit regime already exists. Running the defaults again therefore adds
  // nothing.
  if (t == nullptr || t->Curseur() == nullptr || NumeroVideGenre(t) != 0) return nullptr;
  TPossede<TOrdreDBReseauModal> creer(CreerOrdreGenre(GenreRegimeSortie, "TOrdreCreerRegimeSortie", t, o->GetMode()));
  // Unlike regCreer, which gives up silently, a creation order that cannot be obtained is reported
  // as a result of code 7 with no number.
  if (!creer) return Creer<TResultatParCode>(ModuleRegimeSortie, 7, NumeroAucun);
  // The empty code is what makes this the empty article, since the genre table names rsCode as its
  // ChampVide.
  creer->SetChaine(0, "");
  creer->SetChaine(1, "");
  return creer->Executer();
}

constexpr std::span<const TChampGenre> rsC{rsChamps};
// Binds each order class name to its genre, fields and form. The names must match the strings
// given to rsOrdre and those in rsMembre, because orders are requested by name. The array deletion
// names the single deletion order it relies on, and the two modifications give the index of the
// field they change.
constinit const TClasseOrdreGenre rsOrdres[] = {
    {"TOrdreCreerRegimesSortieParDefaut", &GenreRegimeSortie, rsC, F::ParDefaut, -1, nullptr, nullptr, {},
     &rsCreerParDefaut},
    {"TOrdreCreerRegimeSortieSurModele", &GenreRegimeSortie, rsC, F::CreerSurModele},
    {"TOrdreCreerRegimeSortie", &GenreRegimeSortie, rsC, F::Creer, -1, nullptr, nullptr, rsCreation},
    {"TOrdreSupprimerRegimeSortie", &GenreRegimeSortie, rsC, F::Supprimer},
    {"TOrdreSupprimerTableauDeRegimesSortie", &GenreRegimeSortie, rsC, F::SupprimerTableau, -1, nullptr,
     "TOrdreSupprimerRegimeSortie"},
    {"TOrdreModifierCodeRegimeSortie", &GenreRegimeSortie, rsC, F::ModifierChamp, rsCode, "Code", nullptr, {},
     &TraiterChampListe},
    {"TOrdreModifierDescriptionRegimeSortie", &GenreRegimeSortie, rsC, F::ModifierChamp, rsDescription,
     "Description", nullptr, {}, &TraiterChampListe},
};

// The code's modification order takes the place that the long label has in regMembre; the two null
// entries are the short label and GEP code orders, which exit regimes do not have.
constexpr TMembreListe rsMembre{"REGIMESORTIE",
                                "TNetRegimeSortie",
                                ModuleRegimeSortie,
                                "TOrdreCreerRegimesSortieParDefaut",
                                "TOrdreCreerRegimeSortieSurModele",
                                "TOrdreCreerRegimeSortie",
                                "TOrdreSupprimerRegimeSortie",
                                "TOrdreModifierCodeRegimeSortie",
                                nullptr,
                                nullptr};

// The regimes (or exit regimes) a student with a class carries for year kind 0.
std::vector<std::uint32_t> regUtilises(TNetBase* base, TNetGenre* table, bool sortie) {
  std::vector<std::uint32_t> regimes;
  TNetGenre* eleves = TEleve::Table(base);
  IRessourcesClasses* classes = RessourcesClasses(base);
  // Without the table, the students or the class service, the answer is an empty list, the same as
  // when no regime is used.
  if (table == nullptr || eleves == nullptr || classes == nullptr) return regimes;
  std::vector<std::uint32_t> numeros;
  // The numbers are taken in index 3 order and the result keeps that order, whatever the order of
  // the students.
  for (const auto& [texte, n] : RemplirListeGenre(table, 3, 1)) numeros.push_back(n);
  for (std::uint32_t r : numeros) {
    TypeEleve e;
    // Students are read again from the first position for each regime, and the walk stops at the
    // first match, so a regime appears once at most. With regimes 2, 3 and 5, where 5 and 2 are
    // carried by students with a class and 3 only by one without, the result is 2, 5. An unused
    // regime costs a full pass over the students.
    for (std::uint32_t p = 1; p <= TypeQo::NombreArticles(eleves->Curseur()); ++p) {
      const std::uint32_t n = TypeQo::LireALaPosition(eleves->Curseur(), 0, p, &e);
      const std::uint32_t porte = sortie ? e.InfosScolarite[0].RegimeSortie : e.InfosScolarite[0].Regime;
      // The test on n must stay: when no record was read, e may not describe a student, and the
      // value taken from it above means nothing.
      if (n != 0 && porte == r && classes->ClasseDeLEleve(n) != 0) {
        regimes.push_back(r);
        break;
      }
    }
  }
  return regimes;
}

// Common end of the procedures below. They can pass the order from rsOrdre without testing it,
// since a null order simply gives false.
bool rsProcedure(TOrdreDBReseauModal* o, TResultatParCode** resultat, bool creation = false) {
  // Cleared before the null test, so that a caller getting false for lack of an order finds null
  // and not an old pointer.
  if (resultat != nullptr) *resultat = nullptr;
  if (o == nullptr) return false;
  // Only a creation in a mode other than 1 takes the creation path; a creation in mode 1 runs like
  // the other orders.
  return creation && o->GetMode() != 1 ? ExecuterCreationGenre(o, resultat) : ExecuterOrdreGenre(o, resultat);
}

// Null when the table is missing, which rsProcedure turns into false. The array is passed on only
// for the order that deletes several exit regimes.
TOrdreDBReseauModal* rsOrdre(TNetBase* base, const char* classe, std::uint8_t mode, TArrayOfNumero* tableau = nullptr) {
  TNetGenre* t = TRegimeSortie::Table(base);
  return t != nullptr ? CreerOrdreGenre(GenreRegimeSortie, classe, t, mode, tableau) : nullptr;
}

std::string rsTexte(TNetBase* base, std::uint32_t numero, bool description) {
  TNetGenre* t = TRegimeSortie::Table(base);
  TRgs r;
  // Number 0, a missing table and a failed read all give an empty text, so the caller cannot tell
  // them from an empty field.
  if (t == nullptr || numero == 0 || !TypeQo::LireArticle(t->Curseur(), numero, &r)) return {};
  // The cast to const void* gives both branches of the conditional a common type, as the two
  // fields are declared separately with their own lengths.
  return LireTexteCourt(description ? static_cast<const void*>(&r.Description) : &r.Code);
}

std::string rsTexteListe(TNetGenre*, const void* article) {
  return LireTexteCourt(&static_cast<const TRgs*>(article)->Description);
}

}  // namespace

// A reference to the table the template builds from regMembre, not a copy, so registration and the
// orders created above use the same object.
const TGenreTable& GenreRegime = TListeTroisLibellesGenre<regMembre, 2>::Genre;

// Ties together the tables above. ChampVide is the code, so the empty article is recognised by its
// empty code and a description plays no part in it. The .Champs and .Index tables must stay
// consistent with TypeRegimeSortie, whose size is given as the size in memory.
constinit const TGenreTable GenreRegimeSortie{
    .Nom = "REGIMESORTIE",
    .ClasseTable = "TNetRegimeSortie",
    .Module = ModuleRegimeSortie,
    .TailleMemoire = sizeof(TRgs),
    .TailleReseau = 264,
    .Champs = rsChamps,
    .Index = rsIndex,
    .Fusion = FusionGenre::ParCle,
    .Ordres = rsOrdres,
    .DefautsALaCreation = true,
    .ChampVide = rsCode,
    .Cascades = rsCascades,
    .Utilisations = rsUtilisations,
};

// ---------------------------------------------------------------------------
// Regimes

std::uint32_t TRegime::NumeroVide(TNetBase* base) { return TListeLibellee::NumeroVide(GenreRegime, base); }

// Unlike NumeroVide, which returns a number, this goes through the label search with an empty
// label and reports only whether it was found.
bool TRegime::ChercherVide(TNetBase* base) { return TListeLibellee::ChercherParLibelle(GenreRegime, base, ""); }

// Counts every record, the empty regime included; 0 also stands for a missing table.
std::uint32_t TRegime::Nombre(TNetBase* base) {
  TNetGenre* t = TListeLibellee::Table(GenreRegime, base);
  return t != nullptr ? TypeQo::NombreArticles(t->Curseur()) : 0;
}

TListeGenre TRegime::RemplirListe(TNetBase* base) {
  return RemplirListeGenre(TListeLibellee::Table(GenreRegime, base), 3, 1);
}

std::vector<std::uint32_t> TRegime::RemplirRegimesUtilises(TNetBase* base) {
  return regUtilises(base, TListeLibellee::Table(GenreRegime, base), false);
}

// ---------------------------------------------------------------------------
// Exit regimes

TNetGenre* TRegimeSortie::Table(TNetBase* base) {
  // A table without a cursor is treated as missing. The methods below, and rsTexte, can therefore
  // use Curseur() after a single null test.
  TNetGenre* t = TableDuGenre(base, GenreRegimeSortie.Nom);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

std::uint32_t TRegimeSortie::NumeroVide(TNetBase* base) { return NumeroVideGenre(Table(base)); }

// The empty exit regime is the one with an empty code, so finding it is an ordinary code search,
// which also makes it current.
bool TRegimeSortie::ChercherVide(TNetBase* base) { return ChercherParCode(base, ""); }

bool TRegimeSortie::ChercherParCode(TNetBase* base, std::string_view code) {
  TNetGenre* t = Table(base);
  if (t == nullptr) return false;
  TRgs cle;
  // The code is written into the short text first, so one that is too long is cut as in Creer and
  // ModifierCode and still matches the stored form. Only this field is filled, since index 3
  // compares nothing else.
  EcrireTexteCourt(&cle.Code, LongueurCodeRegimeSortie, code);
  const std::uint32_t n = t->ChercherCle(3, &cle);
  // When no code matches, the function returns before AllerA, so it does not move to another
  // record.
  return n != 0 && t->AllerA(n);
}

bool TRegimeSortie::ChercherParIdent(TNetBase* base, std::uint32_t ident) {
  const std::uint32_t n = NumeroDIdent(base, ident);
  return n != 0 && Table(base)->AllerA(n);
}

std::uint32_t TRegimeSortie::GetIdent(TNetBase* base, std::uint32_t numero) {
  TNetGenre* t = Table(base);
  std::uint32_t ident = 0;
  // 0 stands for a missing table, number 0 or a number without an ident; the caller cannot tell
  // them apart.
  return t != nullptr && numero != 0 && t->IdentDeNumero(numero, ident) ? ident : 0;
}

std::uint32_t TRegimeSortie::NumeroDIdent(TNetBase* base, std::uint32_t ident) {
  return TNetQo::NumeroDIdentDe(Table(base), ident);
}

bool TRegimeSortie::Existe(TNetBase* base, std::uint32_t numero) {
  TNetGenre* t = Table(base);
  return t != nullptr && t->Existe(numero);
}

std::string TRegimeSortie::GetCode(TNetBase* base, std::uint32_t numero) { return rsTexte(base, numero, false); }

std::string TRegimeSortie::GetDescription(TNetBase* base, std::uint32_t numero) { return rsTexte(base, numero, true); }

std::string TRegimeSortie::GetLibelle(TNetBase* base, std::uint32_t numero) {
  const std::string code = GetCode(base, numero), description = GetDescription(base, numero);
  // Code "A" with description "Libre" gives "A - Libre", and without description just "A". A
  // missing number gives an empty text, since both parts are then empty.
  return description.empty() ? code : code + " - " + description;
}

std::uint32_t TRegimeSortie::EtatUtilisation(TNetBase* base, std::uint32_t numero, std::uint32_t bits) {
  return UtilisationsGenre(Table(base), numero, bits);
}

std::uint32_t TRegimeSortie::DernierEtatUtilisation(TNetBase* base) { return DerniereUtilisationGenre(Table(base)); }

bool TRegimeSortie::EstProtege(TNetBase* base, std::uint32_t numero) {
  // Asks for the default bit alone, so an exit regime carried by students is not protected for
  // that reason.
  return EtatUtilisation(base, numero, UL_ParDefaut) != 0;
}

// Gives rsTexteListe to the list builder, so that the description is available beside the code on
// which index 3 sorts.
TListeGenre TRegimeSortie::RemplirListe(TNetBase* base) { return RemplirListeGenre(Table(base), 3, -1, nullptr, 0, &rsTexteListe); }

std::vector<std::uint32_t> TRegimeSortie::RemplirRegimesSortieUtilises(TNetBase* base) {
  return regUtilises(base, Table(base), true);
}

bool TRegimeSortie::CreerParDefaut(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode) {
  // The creation flag stays false although this order may create a record: it always takes the
  // ordinary path, and rsCreerParDefaut starts the real creation itself.
  return rsProcedure(rsOrdre(base, "TOrdreCreerRegimesSortieParDefaut", mode), resultat);
}

bool TRegimeSortie::CreerSurModele(TNetBase* base, const TypeRegimeSortie& modele, TResultatParCode** resultat,
                                   std::uint8_t mode) {
  auto* o = dynamic_cast<TOrdreGenreCreation*>(rsOrdre(base, "TOrdreCreerRegimeSortieSurModele", mode));
  if (o != nullptr) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
    // The model is copied byte by byte into the order, so the caller's object need not outlive the
    // call. TypeRegimeSortie must therefore stay a plain structure, with no pointer or owning
    // member.
    o->Modele.assign(p, p + sizeof modele);
  }
  return rsProcedure(o, resultat, true);
}

bool TRegimeSortie::Creer(TNetBase* base, std::string_view code, std::string_view description,
                          TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = rsOrdre(base, "TOrdreCreerRegimeSortie", mode);
  if (o != nullptr) {
    // Passing through a record cuts both texts to their field lengths before they are sent, so the
    // order carries exactly what can be stored.
    TRgs r;
    EcrireTexteCourt(&r.Code, LongueurCodeRegimeSortie, code);
    EcrireTexteCourt(&r.Description, LongueurDescriptionRegimeSortie, description);
    o->SetChaine(0, LireTexteCourt(&r.Code));
    o->SetChaine(1, LireTexteCourt(&r.Description));
  }
  return rsProcedure(o, resultat, true);
}

// No number is taken: like the two modifications below, it applies to the table's current exit
// regime, so the caller must first place it, for instance with ChercherParCode.
bool TRegimeSortie::Supprimer(TNetBase* base, bool forcerSiParDefaut, TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = rsOrdre(base, "TOrdreSupprimerRegimeSortie", mode);
  if (o != nullptr) o->SetBooleen(0, forcerSiParDefaut);
  return rsProcedure(o, resultat);
}

// Works from the numbers in the array, unlike Supprimer, and gives them to the order when it is
// created.
bool TRegimeSortie::SupprimerTableau(TNetBase* base, TArrayOfNumero* regimes, TResultatParCode** resultat,
                                     std::uint8_t mode) {
  return rsProcedure(rsOrdre(base, "TOrdreSupprimerTableauDeRegimesSortie", mode, regimes), resultat);
}

bool TRegimeSortie::ModifierCode(TNetBase* base, std::string_view code, TResultatParCode** resultat, std::uint8_t mode) {
  TOrdreDBReseauModal* o = rsOrdre(base, "TOrdreModifierCodeRegimeSortie", mode);
  TRgs r;
  // Cut as in ChercherParCode, so that a search with the same long code finds the modified exit
  // regime.
  EcrireTexteCourt(&r.Code, LongueurCodeRegimeSortie, code);
  if (o != nullptr) o->SetChaine(0, LireTexteCourt(&r.Code));
  return rsProcedure(o, resultat);
}

bool TRegimeSortie::ModifierDescription(TNetBase* base, std::string_view description, TResultatParCode** resultat,
                                        std::uint8_t mode) {
  TOrdreDBReseauModal* o = rsOrdre(base, "TOrdreModifierDescriptionRegimeSortie", mode);
  if (o != nullptr) o->SetChaine(0, std::string(description));
  return rsProcedure(o, resultat);
}

// Registers each genre, then the list description that refers to it; the regimes and the exit
// regimes are independent of each other.
void InitialiserRegimes() {
  (void)EnregistrerGenre(GenreRegime);
  EnregistrerMembreListe(GenreRegime, regMembre);
  (void)EnregistrerGenre(GenreRegimeSortie);
  EnregistrerMembreListe(GenreRegimeSortie, rsMembre);
}

}  // namespace brevanor
