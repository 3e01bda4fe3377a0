// The labelled reference lists: the ten members as rows of the two shapes, their label and
// field changes, and the accessors and procedures of any member.
#include "model/administration/ListesLibellees.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include "core/services/Qo.h"
#include "model/administration/ListesLibelleesGenre.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"

namespace brevanor {

namespace {

using F = FormeOrdre;

// Resource key and text of the optional first entry that RemplirListe can put before the records.
// Only the members that point to one of these get such an entry.
constexpr TChaineDeRessource RS_AucuneProfession{"WinProfession_RS_AucuneProfession", "Aucune"};
constexpr TChaineDeRessource RS_AucuneSituation{"WinSituation_RS_AucuneSituation", "Aucune"};
constexpr TChaineDeRessource RS_AucunMotifSortie{"WinMotifSortie_RS_AucunMotifSortie", "Aucun motif de sortie"};
constexpr TChaineDeRessource RS_AucuneProvenance{"WinProvenance_RS_AucuneProvenance", "Aucune provenance"};

// First row of each member's usage list. It asks a function instead of naming a referring kind and
// its fields.
constexpr TUtilisationGenre llDefaut{.Demande = UL_ParDefaut, .Utilise = &UtiliseSiProtege};

// The teachers' administrative information: the one-label kinds' referring kind.
#define BV_LL_INFOS(nom, champ, cascade)                                                                     \
  constexpr std::array<const char*, 1> nom##Champs{champ};                                                  \
  constexpr std::array nom##Cascades{TCascadeGenre{"INFOSPROFESSEUR", champ, cascade, ValeurCascade::Zero}}; \
  constexpr std::array nom##Utilisations{llDefaut, TUtilisationGenre{.Demande = UL_Premier,                  \
                                                                     .Genre = "INFOSPROFESSEUR",             \
                                                                     .Champs = nom##Champs}};
// Each use defines three arrays from the prefix, which the members below take by name: llService
// gives llServiceChamps, llServiceCascades and llServiceUtilisations. The field name serves both
// the cascade and the usage test, so the two cannot drift apart. The cascade order sets the field
// to zero in the teachers' records.
BV_LL_INFOS(llAffectation, "ModaliteAffectation", "TOrdreModifierModaliteAffectationTableauInfosProfesseur")
BV_LL_INFOS(llService, "ModaliteService", "TOrdreModifierModaliteServiceTableauInfosProfesseur")
BV_LL_INFOS(llNature, "NatureSupport", "TOrdreModifierNatureSupportTableauInfosProfesseur")
BV_LL_INFOS(llFonction, "FonctionProf", "TOrdreModifierFonctionProfTableauInfosProfesseur")
#undef BV_LL_INFOS

constexpr std::array<const char*, 2> llAffectationDefauts{"WinModaliteAffectation/POSTEDEF",
                                                          "WinModaliteAffectation/REMPLACEME"};
constexpr std::array<const char*, 3> llServiceDefauts{"WinModaliteService/DefautMITMPS",
                                                      "WinModaliteService/DefautTMPSPLEIN",
                                                      "WinModaliteService/DefautTMPSPART"};
constexpr std::array<const char*, 4> llNatureDefauts{"WinNatureSupport/CH", "WinNatureSupport/PEPS",
                                                     "WinNatureSupport/BMP", "WinNatureSupport/SNB"};
// Plain words here, where the three lists above hold names with a prefix and a slash.
// llFonctionProf is accordingly the one member that passes true after its defaults.
constexpr std::array<const char*, 6> llFonctionDefauts{"ENSEIGNT", "DIRECTION", "SURVEILL.",
                                                       "EDUCATION", "DOCUMENT", "ASSIST ETR"};

// The values are positional, so their order matters. The two nulls stand where the three-label
// members name their orders for the short label and the GEP code; ModifierLibelleCourt and
// ModifierCodeGEP thus find no order here and return false. The closing bits make EstProtege also
// count a reference from the teachers' information, not just a default label.
constexpr TMembreListe llModaliteAffectation{
    "MODALITEAFFECTATION", "TNetModaliteAffectation", 54, "TOrdreCreerModalitesAffectationParDefaut",
    "TOrdreCreerModaliteAffectationSurModele", "TOrdreCreerModaliteAffectation", "TOrdreSupprimerModaliteAffectation",
    "TOrdreModifierLibelleModaliteAffectation", nullptr, nullptr, llAffectationDefauts, false, llAffectationCascades,
    llAffectationUtilisations, UL_ParDefaut | UL_Premier};
constexpr TMembreListe llModaliteService{
    "MODALITESERVICE", "TNetModaliteService", 56, "TOrdreCreerModalitesServiceParDefaut",
    "TOrdreCreerModaliteServiceSurModele", "TOrdreCreerModaliteService", "TOrdreSupprimerModaliteService",
    "TOrdreModifierLibelleModaliteService", nullptr, nullptr, llServiceDefauts, false, llServiceCascades,
    llServiceUtilisations, UL_ParDefaut | UL_Premier};
// No protection bits are given, so the default of TMembreListe applies.
constexpr TMembreListe llNatureSupport{
    "NATURESUPPORT", "TNetNatureSupport", 59, "TOrdreCreerNaturesSupportParDefaut",
    "TOrdreCreerNatureSupportSurModele", "TOrdreCreerNatureSupport", "TOrdreSupprimerNatureSupport",
    "TOrdreModifierLibelleNatureSupport", nullptr, nullptr, llNatureDefauts, false, llNatureCascades,
    llNatureUtilisations};
constexpr TMembreListe llFonctionProf{
    "FONCTIONPROF", "TNetFonctionProf", 35, "TOrdreCreerFonctionsProfParDefaut", "TOrdreCreerFonctionProfSurModele",
    "TOrdreCreerFonctionProf", "TOrdreSupprimerFonctionProf", "TOrdreModifierLibelleFonctionProf", nullptr, nullptr,
    llFonctionDefauts, true, llFonctionCascades, llFonctionUtilisations};

// A label named by one field of two referring kinds (the guardians and the GEP guardians, the
// students and the GEP students): the deletion clears it in both, the usage asks each.
#define BV_LL_DEUX_GENRES(nom, genre, genreGEP, champ, cascade, cascadeGEP)                                     \
  constexpr std::array<const char*, 1> nom##Champs{champ};                                                       \
  constexpr std::array nom##Cascades{TCascadeGenre{genre, champ, cascade, ValeurCascade::Zero},                  \
                                     TCascadeGenre{genreGEP, champ, cascadeGEP, ValeurCascade::Zero}};           \
  constexpr std::array nom##Utilisations{                                                                        \
      llDefaut, TUtilisationGenre{.Demande = UL_Premier, .Genre = genre, .Champs = nom##Champs},                 \
      TUtilisationGenre{.Demande = UL_Second, .Genre = genreGEP, .Champs = nom##Champs}};
// The guardians and the GEP guardians: the profession's and the situation's referring kinds.
BV_LL_DEUX_GENRES(llProfession, "RESPONSABLE", "RESPONSABLEGEP", "Profession",
                  "TOrdreModifierProfessionTableauResponsables", "TOrdreModifierProfessionTableauResponsablesGEP")
BV_LL_DEUX_GENRES(llSituation, "RESPONSABLE", "RESPONSABLEGEP", "Situation",
                  "TOrdreModifierSituationTableauResponsables", "TOrdreModifierSituationTableauResponsablesGEP")

constexpr std::array llLienCascades{
    TCascadeGenre{"RESPONSABLESELEVE", "LienParente1", "TOrdreModifierLienParente1TableauResponsablesEleve"},
    TCascadeGenre{"RESPONSABLESELEVE", "LienParente2", "TOrdreModifierLienParente2TableauResponsablesEleve"},
    TCascadeGenre{"RESPONSABLESELEVEGEP", "LienParente1", "TOrdreModifierLienParente1TableauResponsablesElevesGEP"},
    TCascadeGenre{"RESPONSABLESELEVEGEP", "LienParente2", "TOrdreModifierLienParente2TableauResponsablesElevesGEP"},
};
// Only the default test: the two kinds whose fields the cascades above change have no usage row
// here.
constexpr std::array llLienUtilisations{llDefaut};

// The students and GEP students: the status for each year kind, the exit reason, the origin.
constexpr std::array<const char*, 2> llStatutChamps{"InfosScolarite0.StatutEleve", "InfosScolarite1.StatutEleve"};
// Both years go through the same order class, so the closing number tells them apart. It must
// agree with the index in the field name: InfosScolarite1 goes with 1.
constexpr std::array llStatutCascades{
    TCascadeGenre{"ELEVE", "InfosScolarite0.StatutEleve", "TOrdreModifierStatutEleveTableauEleves", ValeurCascade::Zero, 0},
    TCascadeGenre{"ELEVEGEP", "InfosScolarite0.StatutEleve", "TOrdreModifierStatutEleveTableauElevesGEP",
                  ValeurCascade::Zero, 0},
    TCascadeGenre{"ELEVE", "InfosScolarite1.StatutEleve", "TOrdreModifierStatutEleveTableauEleves", ValeurCascade::Zero, 1},
    TCascadeGenre{"ELEVEGEP", "InfosScolarite1.StatutEleve", "TOrdreModifierStatutEleveTableauElevesGEP",
                  ValeurCascade::Zero, 1},
};
// One row per kind is enough for both years, since each row carries the two field names.
constexpr std::array llStatutUtilisations{
    llDefaut, TUtilisationGenre{.Demande = UL_Premier, .Genre = "ELEVE", .Champs = llStatutChamps},
    TUtilisationGenre{.Demande = UL_Second, .Genre = "ELEVEGEP", .Champs = llStatutChamps}};
BV_LL_DEUX_GENRES(llMotif, "ELEVE", "ELEVEGEP", "MotifSortie", "TOrdreModifierMotifSortieTableauEleves",
                  "TOrdreModifierMotifSortieTableauElevesGEP")
BV_LL_DEUX_GENRES(llProvenance, "ELEVE", "ELEVEGEP", "Provenance", "TOrdreModifierProvenanceTableauEleves",
                  "TOrdreModifierProvenanceTableauElevesGEP")
#undef BV_LL_DEUX_GENRES

#define BV_LL_TROIS(reseau, table, module, pluriel, kind) \
  reseau, table, module, "TOrdreCreer" pluriel "ParDefaut", "TOrdreCreer" kind "SurModele", "TOrdreCreer" kind, \
      "TOrdreSupprimer" kind, "TOrdreModifierLibelleLong" kind, "TOrdreModifierLibelleCourt" kind,              \
      "TOrdreModifierCodeGEP" kind, {}, false
constexpr TMembreListe llProfessionMembre{BV_LL_TROIS("PROFESSION", "TNetProfession", 76, "Professions", "Profession"),
                                          llProfessionCascades, llProfessionUtilisations, UL_ParDefaut,
                                          &RS_AucuneProfession};
// BV_LL_TROIS fills the first twelve values and glues the order names together: "Situations" gives
// "TOrdreCreerSituationsParDefaut", "Situation" gives "TOrdreModifierCodeGEPSituation". A misspelt
// plural or kind still compiles and yields another class name. The default labels are left empty
// for all members of this shape.
constexpr TMembreListe llSituationMembre{BV_LL_TROIS("SITUATION", "TNetSituation", 75, "Situations", "Situation"),
                                         llSituationCascades, llSituationUtilisations, UL_ParDefaut,
                                         &RS_AucuneSituation};
constexpr TMembreListe llLienParente{BV_LL_TROIS("LIENPARENTE", "TNetLienParente", 78, "LiensParente", "LienParente"),
                                     llLienCascades, llLienUtilisations};
constexpr TMembreListe llStatutEleve{BV_LL_TROIS("STATUTELEVE", "TNetStatutEleve", 155, "StatutsEleve", "StatutEleve"),
                                     llStatutCascades, llStatutUtilisations};
// The bits leave out UL_Premier and UL_Second, so a reason that students refer to is not protected
// for that alone; its deletion clears the field in both student kinds instead.
constexpr TMembreListe llMotifSortie{BV_LL_TROIS("MOTIFSORTIE", "TNetMotifSortie", 154, "MotifsSortie", "MotifSortie"),
                                     llMotifCascades, llMotifUtilisations, UL_ParDefaut, &RS_AucunMotifSortie};
constexpr TMembreListe llProvenanceMembre{
    BV_LL_TROIS("PROVENANCE", "TNetProvenance", 153, "Provenances", "Provenance"), llProvenanceCascades,
    llProvenanceUtilisations, UL_ParDefaut, &RS_AucuneProvenance};
#undef BV_LL_TROIS

// Links each kind to its member description. The vector holds addresses, not copies, so both
// objects must last as long as the registry, as the constants of this namespace do. Verrou guards
// each access to Liste.
struct TMembresListes {
  std::mutex Verrou;
  std::vector<std::pair<const TGenreTable*, const TMembreListe*>> Liste;
};
// Built on the first call, so it is ready even if called while other static objects are being
// initialised.
TMembresListes& llMembres() {
  static TMembresListes membres;
  return membres;
}

// Gives null for a table of another type as well as for one without a cursor, so that the field
// changes have a single case to refuse, with code 3.
TNetGenre* llTableDe(TOrdreDBReseauModal* o) {
  auto* t = dynamic_cast<TNetGenre*>(o->Table());
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// The text of field K of article N (memory record of the kind); empty when missing.
std::string llTexte(const TGenreTable& g, TNetBase* base, std::uint32_t n, std::size_t k) {
  TNetGenre* t = TListeLibellee::Table(g, base);
  // Number 0 means no record. The test on K also covers the one-label kinds, which have fewer
  // fields.
  if (t == nullptr || k >= g.Champs.size() || n == 0) return {};
  // Sized for the memory record because the field is then found by its memory offset, not its wire
  // offset.
  std::vector<std::uint8_t> article(g.TailleMemoire);
  return TypeQo::LireArticle(t->Curseur(), n, article.data()) ? LireTexteCourt(article.data() + g.Champs[k].Memoire)
                                                               : std::string();
}

// Searches by one text field and, on a hit, leaves the table on the record found. The field and
// the index must belong together, as the key is blank apart from that field.
bool llChercher(const TGenreTable& g, TNetBase* base, std::size_t champ, std::int32_t index, std::string_view texte) {
  TNetGenre* t = TListeLibellee::Table(g, base);
  if (t == nullptr || champ >= g.Champs.size()) return false;
  std::vector<std::uint8_t> cle(g.TailleMemoire, 0);
  EcrireTexteCourt(cle.data() + g.Champs[champ].Memoire, g.Champs[champ].Taille, texte);
  const std::uint32_t n = t->ChercherCle(index, cle.data());
  return n != 0 && t->AllerA(n);
}

// Runs an order and gives false for a null one; resultat is then untouched, which is why the
// callers clear it first. A creation in a mode other than 1 goes through ExecuterCreationGenre,
// everything else through ExecuterOrdreGenre.
bool llProcedure(TOrdreDBReseauModal* o, TResultatParCode** resultat, bool creation = false) {
  if (o == nullptr) return false;
  return creation && o->GetMode() != 1 ? ExecuterCreationGenre(o, resultat) : ExecuterOrdreGenre(o, resultat);
}

// A null class name means that the member does not have this order. It ends like a missing table:
// no order, and false from llProcedure.
TOrdreDBReseauModal* llOrdre(const TGenreTable& g, TNetBase* base, const char* classe, std::uint8_t mode) {
  TNetGenre* t = TListeLibellee::Table(g, base);
  return t != nullptr && classe != nullptr ? CreerOrdreGenre(g, classe, t, mode) : nullptr;
}

bool llModifier(const TGenreTable& g, TNetBase* base, const char* classe, std::string_view texte,
                TResultatParCode** resultat, std::uint8_t mode) {
  if (resultat != nullptr) *resultat = nullptr;
  TOrdreDBReseauModal* o = llOrdre(g, base, classe, mode);
  if (o != nullptr) {
    // The field comes from the order's own row, not from the caller. The class must therefore be
    // one that changes a single field, as Champ is used as a position without a test.
    const TClasseOrdreGenre* l = LigneDeOrdre(o);
    std::vector<std::uint8_t> tampon(g.TailleMemoire, 0);
    const TChampGenre& c = g.Champs[static_cast<std::size_t>(l->Champ)];
    // Written into a blank record and read back, so that the order carries the text as the field
    // holds it rather than as the caller typed it.
    EcrireTexteCourt(tampon.data() + c.Memoire, c.Taille, texte);
    o->SetChaine(0, LireTexteCourt(tampon.data() + c.Memoire));
  }
  return llProcedure(o, resultat);
}

// Runs a procedure that works on the table's current record after moving to the given number. The
// guard spans the call to the procedure, so the position is kept around the whole operation.
bool llParNumero(const TGenreTable& g, TNetBase* base, std::uint32_t numero, TResultatParCode** resultat,
                 const std::function<bool()>& procedure) {
  if (resultat != nullptr) *resultat = nullptr;
  TNetGenre* t = TListeLibellee::Table(g, base);
  if (t == nullptr) return false;
  const TPositionGardee garde(t);
  // An unknown number is reported through resultat with code 3 and the number, and the procedure
  // is not run.
  if (!t->AllerA(numero)) {
    (void)TResultatParCode::Succes(Creer<TResultatParCode>(g.Module, 3, numero), resultat);
    return false;
  }
  return procedure();
}

}  // namespace

// ---------------------------------------------------------------------------
// Field changes

TResultat* TraiterLibelleListe(TOrdreDBReseauModal* o) {
  // Changes the main label, which must be unique in its list. The refusals come in a fixed order:
  // no table (3), label already present (37, with the number of the record that has it), then a
  // protected record (8).
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  const TGenreTable& g = *static_cast<TOrdreGenreUnitaire*>(o)->GetLigne().Genre;
  return o->TraiterForme(g.Module, 4, n, [&] {
    TNetGenre* t = llTableDe(o);
    if (t == nullptr) LeverErreurParCode(3, n);
    const TChampGenre& c = g.Champs[static_cast<std::size_t>(g.ChampLibelle)];
    std::vector<std::uint8_t> cle(g.TailleMemoire, 0);
    EcrireTexteCourt(cle.data() + c.Memoire, c.Taille, o->GetChaine(0));
    if (const std::uint32_t existant = t->ChercherCle(3, cle.data())) LeverErreurParCode(37, existant);
    // Placed after the duplicate search, because the protection test and the write below work on
    // the table's current record, which this call sets.
    o->AllerAExistant(n);
    if (EstArticleProtege(t, t->Article())) LeverErreurParCode(8, n);
    // Leaves after all the checks, so a run without writing still reports the same refusals.
    if (!o->AvecEcriture()) return;
    // Copies the bytes already used as the search key, so what is stored is exactly what was
    // checked. The other fields of the record keep their values.
    std::memcpy(t->Article() + c.Memoire, cle.data() + c.Memoire, c.Octets());
    o->EcrireModification(n);
  });
}

// Changes the text field given by the order's row. Unlike the main label, the new text is not
// searched for among the other records, so code 37 cannot come from here; the protection test is
// the same.
TResultat* TraiterChampListe(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  const TClasseOrdreGenre& l = static_cast<TOrdreGenreUnitaire*>(o)->GetLigne();
  const TGenreTable& g = *l.Genre;
  return o->TraiterForme(g.Module, 4, n, [&] {
    TNetGenre* t = llTableDe(o);
    if (t == nullptr) LeverErreurParCode(3, n);
    o->AllerAExistant(n);
    if (EstArticleProtege(t, t->Article())) LeverErreurParCode(8, n);
    if (!o->AvecEcriture()) return;
    const TChampGenre& c = g.Champs[static_cast<std::size_t>(l.Champ)];
    EcrireTexteCourt(t->Article() + c.Memoire, c.Taille, o->GetChaine(0));
    o->EcrireModification(n);
  });
}

// Compares addresses, so a copy of a kind's table would not be found. The callers accept null for
// a kind that was not registered.
const TMembreListe* MembreListe(const TGenreTable& genre) {
  TMembresListes& m = llMembres();
  const std::lock_guard<std::mutex> verrou(m.Verrou);
  for (const auto& [g, membre] : m.Liste)
    if (g == &genre) return membre;
  return nullptr;
}

void EnregistrerMembreListe(const TGenreTable& genre, const TMembreListe& membre) {
  // Must stay ahead of the lock below: MembreListe takes the same mutex, and std::mutex cannot be
  // locked twice by one thread. A kind already present keeps its first member.
  if (MembreListe(genre) != nullptr) return;
  TMembresListes& m = llMembres();
  const std::lock_guard<std::mutex> verrou(m.Verrou);
  m.Liste.emplace_back(&genre, &membre);
}

// Each member used as a template argument gives a Genre object of its own, hence a distinct
// address, which is what MembreListe searches by.
const TGenreTable& GenreModaliteAffectation = TListeUnLibelleGenre<llModaliteAffectation>::Genre;
const TGenreTable& GenreModaliteService = TListeUnLibelleGenre<llModaliteService>::Genre;
const TGenreTable& GenreNatureSupport = TListeUnLibelleGenre<llNatureSupport>::Genre;
const TGenreTable& GenreFonctionProf = TListeUnLibelleGenre<llFonctionProf>::Genre;
const TGenreTable& GenreProfession = TListeTroisLibellesGenre<llProfessionMembre, 2>::Genre;
const TGenreTable& GenreSituation = TListeTroisLibellesGenre<llSituationMembre, 2>::Genre;
const TGenreTable& GenreLienParente = TListeTroisLibellesGenre<llLienParente, 1>::Genre;
const TGenreTable& GenreStatutEleve = TListeTroisLibellesGenre<llStatutEleve, 2>::Genre;
const TGenreTable& GenreMotifSortie = TListeTroisLibellesGenre<llMotifSortie, 2>::Genre;
const TGenreTable& GenreProvenance = TListeTroisLibellesGenre<llProvenanceMembre, 1>::Genre;

// ---------------------------------------------------------------------------
// Accessors

TNetGenre* TListeLibellee::Table(const TGenreTable& genre, TNetBase* base) {
  // A table without a cursor is treated as missing, so the callers can use Curseur() after a
  // single null test.
  TNetGenre* t = TableDuGenre(base, genre.Nom);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// The shape is told by the number of fields: identifier, long label, short label and GEP code. The
// accessors rely on these positions, 1 for the label, 2 for the short label, 3 for the code.
bool TListeLibellee::TroisLibelles(const TGenreTable& genre) { return genre.Champs.size() == 4; }

std::uint32_t TListeLibellee::NumeroVide(const TGenreTable& genre, TNetBase* base) {
  return NumeroVideGenre(Table(genre, base));
}

bool TListeLibellee::Existe(const TGenreTable& genre, TNetBase* base, std::uint32_t numero) {
  TNetGenre* t = Table(genre, base);
  return t != nullptr && t->Existe(numero);
}

// 0 covers a missing table, number 0 and a number without an identifier alike.
std::uint32_t TListeLibellee::GetIdent(const TGenreTable& genre, TNetBase* base, std::uint32_t numero) {
  TNetGenre* t = Table(genre, base);
  std::uint32_t ident = 0;
  return t != nullptr && numero != 0 && t->IdentDeNumero(numero, ident) ? ident : 0;
}

std::uint32_t TListeLibellee::NumeroDIdent(const TGenreTable& genre, TNetBase* base, std::uint32_t ident) {
  return TNetQo::NumeroDIdentDe(Table(genre, base), ident);
}

// On success the table is left on the record, ready for the procedures that act on the current
// one.
bool TListeLibellee::ChercherParIdent(const TGenreTable& genre, TNetBase* base, std::uint32_t ident) {
  const std::uint32_t n = NumeroDIdent(genre, base, ident);
  return n != 0 && Table(genre, base)->AllerA(n);
}

// Field 1 with index 3, the same index that the label change searches for duplicates.
bool TListeLibellee::ChercherParLibelle(const TGenreTable& genre, TNetBase* base, std::string_view libelle) {
  return llChercher(genre, base, 1, 3, libelle);
}

bool TListeLibellee::ChercherParCodeGEP(const TGenreTable& genre, TNetBase* base, std::string_view code) {
  // The shape is tested first, since a one-label kind has no field 3 to build the key from.
  return TroisLibelles(genre) && llChercher(genre, base, 3, 4, code);
}

std::string TListeLibellee::GetLibelle(const TGenreTable& genre, TNetBase* base, std::uint32_t numero) {
  return llTexte(genre, base, numero, 1);
}

std::string TListeLibellee::GetLibelleCourt(const TGenreTable& genre, TNetBase* base, std::uint32_t numero) {
  return TroisLibelles(genre) ? llTexte(genre, base, numero, 2) : std::string();
}

std::string TListeLibellee::GetCodeGEP(const TGenreTable& genre, TNetBase* base, std::uint32_t numero) {
  return TroisLibelles(genre) ? llTexte(genre, base, numero, 3) : std::string();
}

// Decided by comparing texts, not by a flag in the record: a default record given another label
// stops counting, and one given a default label starts to. The test on Existe is needed because a
// missing record reads as an empty label.
bool TListeLibellee::EstParDefaut(const TGenreTable& genre, TNetBase* base, std::uint32_t numero) {
  const std::string libelle = GetLibelle(genre, base, numero);
  const std::vector<std::string> defauts = LibellesParDefautGenre(genre);
  return Existe(genre, base, numero) && std::find(defauts.begin(), defauts.end(), libelle) != defauts.end();
}

std::uint32_t TListeLibellee::EtatUtilisation(const TGenreTable& genre, TNetBase* base, std::uint32_t numero,
                                              std::uint32_t bits) {
  return UtilisationsGenre(Table(genre, base), numero, bits);
}

std::uint32_t TListeLibellee::DernierEtatUtilisation(const TGenreTable& genre, TNetBase* base) {
  return DerniereUtilisationGenre(Table(genre, base));
}

// One bit in the answer is enough. Each member chooses the bits asked for: llModaliteService also
// asks UL_Premier, llProfessionMembre only UL_ParDefaut. An unregistered kind falls back on
// UL_ParDefaut.
bool TListeLibellee::EstProtege(const TGenreTable& genre, TNetBase* base, std::uint32_t numero) {
  const TMembreListe* m = MembreListe(genre);
  return EtatUtilisation(genre, base, numero, m != nullptr ? m->BitsProtection : UL_ParDefaut) != 0;
}

TListeGenre TListeLibellee::RemplirListe(const TGenreTable& genre, TNetBase* base, bool avecAucun) {
  const TMembreListe* m = MembreListe(genre);
  // Kept in a local variable because its address is passed to RemplirListeGenre below.
  const std::string aucun = m != nullptr && m->Aucun != nullptr ? TexteRessource(*m->Aucun) : std::string();
  // Both are needed, the caller's request and a text in the member; otherwise a null pointer is
  // passed and the list has no extra first entry.
  const bool premier = avecAucun && m != nullptr && m->Aucun != nullptr;
  return RemplirListeGenre(Table(genre, base), 3, 1, premier ? &aucun : nullptr, 0);
}

std::string TListeLibellee::DecrireArticle(const TGenreTable& genre, TNetBase* base, std::uint32_t numero,
                                           std::uint64_t champs, std::string_view suffixe, std::int32_t retrait) {
  TNetGenre* t = Table(genre, base);
  if (t == nullptr) return DumpInconnu(genre.NomGenre(), numero, retrait, suffixe);
  // The namespace is written out because the method of the same name would otherwise hide the free
  // function.
  return brevanor::DecrireArticle(t, numero, champs, suffixe, retrait);
}

// ---------------------------------------------------------------------------
// Procedures

bool TListeLibellee::CreerParDefaut(const TGenreTable& genre, TNetBase* base, TResultatParCode** resultat,
                                    std::uint8_t mode) {
  // Cleared before the order is built, so that the caller reads null and not an old result when
  // the table or the member is missing.
  if (resultat != nullptr) *resultat = nullptr;
  const TMembreListe* m = MembreListe(genre);
  return llProcedure(llOrdre(genre, base, m != nullptr ? m->OrdreParDefaut : nullptr, mode), resultat);
}

// Creates a record from a whole model. The model must point to at least TailleMemoire bytes laid
// out as this kind's memory record; its size cannot be checked through a void pointer. The bytes
// are copied into the order.
bool TListeLibellee::CreerSurModele(const TGenreTable& genre, TNetBase* base, const void* modele,
                                    TResultatParCode** resultat, std::uint8_t mode) {
  if (resultat != nullptr) *resultat = nullptr;
  const TMembreListe* m = MembreListe(genre);
  auto* o = dynamic_cast<TOrdreGenreCreation*>(llOrdre(genre, base, m != nullptr ? m->OrdreSurModele : nullptr, mode));
  if (o != nullptr) {
    const auto* p = static_cast<const std::uint8_t*>(modele);
    o->Modele.assign(p, p + genre.TailleMemoire);
  }
  return llProcedure(o, resultat, true);
}

// Creates a record from its label alone. As in llModifier, the text passes through a blank record
// first, here always by field 1, so the order receives the form the field can hold.
bool TListeLibellee::Creer(const TGenreTable& genre, TNetBase* base, std::string_view libelle,
                           TResultatParCode** resultat, std::uint8_t mode) {
  if (resultat != nullptr) *resultat = nullptr;
  const TMembreListe* m = MembreListe(genre);
  TOrdreDBReseauModal* o = llOrdre(genre, base, m != nullptr ? m->OrdreCreer : nullptr, mode);
  if (o != nullptr) {
    std::vector<std::uint8_t> tampon(genre.TailleMemoire, 0);
    const TChampGenre& c = genre.Champs[1];
    EcrireTexteCourt(tampon.data() + c.Memoire, c.Taille, libelle);
    o->SetChaine(0, LireTexteCourt(tampon.data() + c.Memoire));
  }
  return llProcedure(o, resultat, true);
}

// Takes no number: the order is built on the table, which the caller must have placed on the
// record to delete. The flag for default records travels as the order's Boolean 0.
bool TListeLibellee::Supprimer(const TGenreTable& genre, TNetBase* base, bool forcerSiParDefaut,
                               TResultatParCode** resultat, std::uint8_t mode) {
  if (resultat != nullptr) *resultat = nullptr;
  const TMembreListe* m = MembreListe(genre);
  TOrdreDBReseauModal* o = llOrdre(genre, base, m != nullptr ? m->OrdreSupprimer : nullptr, mode);
  if (o != nullptr) o->SetBooleen(0, forcerSiParDefaut);
  return llProcedure(o, resultat);
}

// Acts on the table's current record; ModifierLibelleParNumero is the form that moves there first.
// The other two changes differ only in the order name they take from the member.
bool TListeLibellee::ModifierLibelle(const TGenreTable& genre, TNetBase* base, std::string_view libelle,
                                     TResultatParCode** resultat, std::uint8_t mode) {
  const TMembreListe* m = MembreListe(genre);
  return llModifier(genre, base, m != nullptr ? m->OrdreLibelle : nullptr, libelle, resultat, mode);
}

bool TListeLibellee::ModifierLibelleCourt(const TGenreTable& genre, TNetBase* base, std::string_view libelle,
                                          TResultatParCode** resultat, std::uint8_t mode) {
  const TMembreListe* m = MembreListe(genre);
  return llModifier(genre, base, m != nullptr ? m->OrdreLibelleCourt : nullptr, libelle, resultat, mode);
}

bool TListeLibellee::ModifierCodeGEP(const TGenreTable& genre, TNetBase* base, std::string_view code,
                                     TResultatParCode** resultat, std::uint8_t mode) {
  const TMembreListe* m = MembreListe(genre);
  return llModifier(genre, base, m != nullptr ? m->OrdreCodeGEP : nullptr, code, resultat, mode);
}

bool TListeLibellee::ModifierLibelleParNumero(const TGenreTable& genre, TNetBase* base, std::uint32_t numero,
                                              std::string_view libelle, TResultatParCode** resultat,
                                              std::uint8_t mode) {
  // The lambda captures by reference, which is enough because llParNumero runs it before
  // returning. The inner call clears resultat again, with nothing lost, since a failed move never
  // reaches it.
  return llParNumero(genre, base, numero, resultat,
                     [&] { return ModifierLibelle(genre, base, libelle, resultat, mode); });
}

bool TListeLibellee::ModifierCodeGEPParNumero(const TGenreTable& genre, TNetBase* base, std::uint32_t numero,
                                              std::string_view code, TResultatParCode** resultat, std::uint8_t mode) {
  return llParNumero(genre, base, numero, resultat, [&] { return ModifierCodeGEP(genre, base, code, resultat, mode); });
}

// Registers the ten kinds and their members. Each pair must join a kind to the member its template
// was built from; a crossed pair would look up another kind's order names. Until this has run,
// MembreListe gives null and the procedures that take their order name from it return false.
void InitialiserListesLibellees() {
  const std::array<std::pair<const TGenreTable*, const TMembreListe*>, 10> membres{{
      {&GenreModaliteAffectation, &llModaliteAffectation},
      {&GenreModaliteService, &llModaliteService},
      {&GenreNatureSupport, &llNatureSupport},
      {&GenreFonctionProf, &llFonctionProf},
      {&GenreProfession, &llProfessionMembre},
      {&GenreSituation, &llSituationMembre},
      {&GenreLienParente, &llLienParente},
      {&GenreStatutEleve, &llStatutEleve},
      {&GenreMotifSortie, &llMotifSortie},
      {&GenreProvenance, &llProvenanceMembre},
  }};
  for (const auto& [genre, membre] : membres) {
    (void)EnregistrerGenre(*genre);
    // Calling the function again adds no second entry, as a kind already present is skipped.
    EnregistrerMembreListe(*genre, *membre);
  }
}

}  // namespace brevanor
