// The student kind ("ELEVE"): its fields in both forms (two year records of 64 bytes at
// 152), its indexes, its thirteen checks, and the rows of every student order: the field
// orders and their array forms, the year orders (_GenreAnnee first) on every year field, the
// creation and modification from a model, the deletions, and the orders whose work is their
// own (ElevesOrdres.h).
#include <array>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <string>

#include "model/courses/Eleves.h"
#include "model/courses/ElevesOrdres.h"
#include "model/courses/ElevesRecherche.h"
#include "model/establishment/LieuxPrecisions.h"
#include "model/orders/OrdresDB.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "netbase/NetBase.h"

namespace brevanor {

// Defined with the accessors.
TResultat* FusionnerEleve(TNetGenre* table, void* source, TNetParametresFusion* parametres);

namespace {

using TE = TypeEleve;
using TI = TypeInfosScolarite;
using F = FormeOrdre;

// Offset in memory of the year record of kind k inside TypeEleve. The fields are read and written
// at raw offsets, so TypeEleve has to stay a type that offsetof and memcpy can handle.
constexpr std::size_t elAnnee(std::size_t k) { return offsetof(TE, InfosScolarite) + k * sizeof(TI); }
// The same position in the stored record: with year records of 64 bytes at 152, kind 1 starts at
// 152 + 64 = 216, and its Regime, 8 bytes in, is at 224.
constexpr std::uint32_t elAnneeReseau(std::uint32_t k) { return DecalageInfosScolarite + k * TailleReseauInfosScolarite; }

// Positions in elChamps, in the same order. Indexes, checks, orders and older layouts all name a
// field by this number, so a field is added here and in elChamps at the same place. The second
// year has just its first name, elMEF1 (19); its other seven fields are reached by adding
// elChampsParAnnee to the name of kind 0, and the + 8 on elNomDivisionGEP steps over the whole
// block, to 27.
enum : std::uint8_t {
  elIdent,
  elNom,
  elPrenom,
  elPrenom2,
  elPrenom3,
  elNumeroNational,
  elDate,
  elVilleNaissance,
  elPaysNat,
  elPaysNaissance,
  elSexe,
  elMEF0,  // then Redoublant, Regime, RegimeSortie, StatutEleve, the dates and NomClasse of kind 0
  elRedoublant0,
  elRegime0,
  elRegimeSortie0,
  elStatutEleve0,
  elDateDebut0,
  elDateFin0,
  elNomClasse0,
  elMEF1,  // the same for kind 1
  elNomDivisionGEP = elMEF1 + 8,
  elEleveGEP,
  elEmail,
  elTelephone,
  elAvecSMS,
  elAdresse1,
  elAdresse2,
  elAdresse3,
  elAdresse4,
  elCodePostal,
  elVille,
  elPays,
  elProvenance,
  elMotifSortie,
  elNumeroDansEtablissement,
  elDateSortie,
  elEstDelegue,
  elAdhesionTransport,
  elEstExtrait,
  elIdPrv,
  elEtablissement,
  elLieuNaissanceAncien,
};
// Distance between a field of kind 0 and the same field of kind 1: 19 - 11 = 8. It holds as long
// as both years list the same fields in the same order, which the single macro below ensures.
constexpr std::uint8_t elChampsParAnnee = elMEF1 - elMEF0;

// The eight fields of one year record, in the order of the enum. In the stored form Redoublant
// takes one byte at +4, and the next field starts at +8; the dates start at +24, a multiple of 8.
// The two regimes are required references with their own error codes, 70 and 71; MEF and
// StatutEleve accept 0 and share code 11.
#define BV_EL_ANNEE(k)                                                                                          \
  ChampReference("InfosScolarite" #k ".MEF", elAnnee(k) + offsetof(TI, MEF), elAnneeReseau(k), "MEF",           \
                 "MEF inexistant", 11),                                                                         \
      ChampEntier("InfosScolarite" #k ".Redoublant", elAnnee(k) + offsetof(TI, Redoublant), elAnneeReseau(k) + 4, \
                  1),                                                                                           \
      ChampReferenceObligatoire("InfosScolarite" #k ".Regime", elAnnee(k) + offsetof(TI, Regime),               \
                                elAnneeReseau(k) + 8, "REGIME", "Regime inexistant", 70),                       \
      ChampReferenceObligatoire("InfosScolarite" #k ".RegimeSortie", elAnnee(k) + offsetof(TI, RegimeSortie),   \
                                elAnneeReseau(k) + 12, "REGIMESORTIE", "RegimeSorite inexistant", 71),          \
      ChampReference("InfosScolarite" #k ".StatutEleve", elAnnee(k) + offsetof(TI, StatutEleve),                \
                     elAnneeReseau(k) + 16, "STATUTELEVE", "StatutEleve inexistant", 11),                       \
      ChampReel("InfosScolarite" #k ".DateDebutScolarite", elAnnee(k) + offsetof(TI, DateDebutScolarite),       \
                elAnneeReseau(k) + 24),                                                                         \
      ChampReel("InfosScolarite" #k ".DateFinScolarite", elAnnee(k) + offsetof(TI, DateFinScolarite),           \
                elAnneeReseau(k) + 32),                                                                         \
      ChampTexte("InfosScolarite" #k ".NomClasse", elAnnee(k) + offsetof(TI, NomClasse), elAnneeReseau(k) + 40,  \
                 LongueurNomClasseEleve)

// One row for each field: its name, its place in memory, its place in the stored record, then its
// size or the kind that it refers to. EstExtrait and LieuNaissanceAncien are marked SansReseau:
// they exist in memory and have no place in the stored record. A change to a stored offset changes
// the current layout, and elDecalages1402 derives an older one from these same offsets.
constexpr std::array elChamps{
    ChampEntier("Ident", offsetof(TE, Ident), 0),
    ChampTexte("Nom", offsetof(TE, Nom), 4, LongueurNomEleve),
    ChampTexte("Prenom", offsetof(TE, Prenom), 30, LongueurNomEleve),
    ChampTexte("Prenom2", offsetof(TE, Prenom2), 56, LongueurNomEleve),
    ChampTexte("Prenom3", offsetof(TE, Prenom3), 82, LongueurNomEleve),
    ChampTexte("NumeroNational", offsetof(TE, NumeroNational), 108, LongueurNumeroNationalEleve),
    ChampReel("Date", offsetof(TE, Date), 128),
    ChampReference("VilleNaissance", offsetof(TE, VilleNaissance), 136, "VILLE", "Ville inexistante", 11),
    ChampReference("PaysNat", offsetof(TE, PaysNat), 140, "PAYS", "Pays inexistant", 11),
    ChampReference("PaysNaissance", offsetof(TE, PaysNaissance), 144, "PAYS", "Pays inexistant", 11),
    ChampEntier("Sexe", offsetof(TE, Sexe), 148, 1),
    BV_EL_ANNEE(0),
    BV_EL_ANNEE(1),
    ChampTexte("NomDivisionGEP", offsetof(TE, NomDivisionGEP), 280, LongueurNomDivisionGEPEleve),
    ChampReference("EleveGEP", offsetof(TE, EleveGEP), 300, "ELEVEGEP", "EleveGEP Inexistant", 11),
    ChampTexte("Email", offsetof(TE, Email), 304, LongueurEmailEleve),
    ChampTexte("Telephone", offsetof(TE, Telephone), 365, LongueurTelephoneEleve),
    ChampEntier("AvecSMS", offsetof(TE, AvecSMS), 386, 1),
    ChampTexte("Adresse1", offsetof(TE, Adresse1), 387, LongueurAdresseEleve),
    ChampTexte("Adresse2", offsetof(TE, Adresse2), 420, LongueurAdresseEleve),
    ChampTexte("Adresse3", offsetof(TE, Adresse3), 453, LongueurAdresseEleve),
    ChampTexte("Adresse4", offsetof(TE, Adresse4), 486, LongueurAdresseEleve),
    ChampTexte("CodePostal", offsetof(TE, CodePostal), 519, LongueurCodePostalEleve),
    ChampReference("Ville", offsetof(TE, Ville), 528, "VILLE", "Ville inexistante", 11),
    ChampReference("Pays", offsetof(TE, Pays), 532, "PAYS", "Pays inexistant", 11),
    ChampReference("Provenance", offsetof(TE, Provenance), 536, "PROVENANCE", "Provenance inexistante", 11),
    ChampReference("MotifSortie", offsetof(TE, MotifSortie), 540, "MOTIFSORTIE", "MotifSortie inexistant", 11),
    ChampTexte("NumeroDansEtablissement", offsetof(TE, NumeroDansEtablissement), 544,
               LongueurNumeroDansEtablissementEleve),
    ChampReel("DateSortieEtablissement", offsetof(TE, DateSortieEtablissement), 560),
    ChampEntier("EstDelegue", offsetof(TE, EstDelegue), 568, 1),
    ChampEntier("AdhesionTransport", offsetof(TE, AdhesionTransport), 569, 1),
    ChampEntier("EstExtrait", offsetof(TE, EstExtrait), SansReseau, 1),
    ChampEntier("IdPrv", offsetof(TE, IdPrv), 572),
    ChampReference("NumeroDefautEtablissement", offsetof(TE, NumeroDefautEtablissement), 576, "ETABLISSEMENT",
                   "Etablissement Inexistant", 11),
    ChampEntier("LieuNaissanceAncien", offsetof(TE, LieuNaissanceAncien), SansReseau),
};
#undef BV_EL_ANNEE
// Catches a field added to the enum or to the table alone. It compares counts, 49 on both sides,
// so two rows exchanged in one of them still compile and have to be checked by eye.
static_assert(elChamps.size() == elLieuNaissanceAncien + 1);

// The key arrays stay named objects at namespace scope because the index rows refer to them
// instead of holding the field numbers themselves.
constexpr std::array<std::uint8_t, 3> elCle3{elNom, elPrenom, elDate};
constexpr std::array<std::uint8_t, 1> elCle4{elEleveGEP};
constexpr std::array<std::uint8_t, 3> elCle5{elEstExtrait, elNom, elPrenom};
// One direction for each field of elCle5, in the same order. EstExtrait is a flag, so the
// descending direction puts the students marked 1 ahead of those marked 0; inside each group the
// names then run upwards.
constexpr std::array<std::uint8_t, 3> elSens5{SensDecroissant, SensCroissant, SensCroissant};
constexpr std::array<std::uint8_t, 1> elCle6{elNumeroNational};
constexpr std::array<std::uint8_t, 1> elCle7{elNumeroDansEtablissement};
constexpr std::array<std::uint8_t, 1> elCle8{elIdPrv};
// The index numbers are explicit and start at 3; they do not follow from the position in this
// array. Index 5 is the one that gives directions, the others leave them at their default.
constexpr std::array elIndex{TIndexGenre{3, elCle3, true},        TIndexGenre{4, elCle4, false},
                             TIndexGenre{5, elCle5, false, elSens5}, TIndexGenre{6, elCle6, false},
                             TIndexGenre{7, elCle7, false},        TIndexGenre{8, elCle8, false}};

// ---------------------------------------------------------------------------
// Checks

const TE& elArticle(const void* article) { return *static_cast<const TE*>(article); }

// A missing base, a kind without a table and the number 0 all answer false. Callers that accept 0
// as "none" therefore have to test for it before they call.
bool elExiste(TNetBase* base, const char* genre, std::uint32_t numero) {
  TNetGenre* t = base != nullptr ? TableDuGenre(base, genre) : nullptr;
  return t != nullptr && numero != 0 && t->Existe(numero);
}

// A year field of kind k: its value and whether it is right (a required reference names a
// record; another is none or names one).
struct TChampAnnee {
  // Kind k is found at Champ + k * 8 in elChamps, so the field of kind 1 must not be given here.
  std::uint8_t Champ;  // the field of kind 0
  // Name of the table in which the value is looked up.
  const char* Genre;
  // True when 0 is itself a fault. It repeats what elChamps says through
  // ChampReferenceObligatoire, and nothing compares the two: a change to one has to be made to the
  // other.
  bool Requis;
};
// These descriptions are passed by reference as template arguments, which needs objects with
// static storage; they cannot become locals or temporaries.
constexpr TChampAnnee elMEFAnnee{elMEF0, "MEF", false};
constexpr TChampAnnee elRegimeAnnee{elRegime0, "REGIME", true};
constexpr TChampAnnee elRegimeSortieAnnee{elRegimeSortie0, "REGIMESORTIE", true};
constexpr TChampAnnee elStatutAnnee{elStatutEleve0, "STATUTELEVE", false};

// Reads four bytes whatever the field is, so it suits the references described by TChampAnnee and
// not the dates, the texts or the one-byte repeat mark.
std::uint32_t elValeurAnnee(const TE& e, const TChampAnnee& a, std::uint8_t k) {
  std::uint32_t v = 0;
  // For the regime of kind 1: 13 + 1 * 8 = 21, the second regime row of elChamps, whose memory
  // offset lies in the second year record.
  const std::size_t decalage = elChamps[a.Champ + static_cast<std::size_t>(k) * elChampsParAnnee].Memoire;
  std::memcpy(&v, reinterpret_cast<const std::uint8_t*>(&e) + decalage, 4);
  return v;
}

// With value 0, a MEF or a status is right at once, while a regime goes on to elExiste, which
// refuses 0. Any other value has to name a record, required or not.
bool elAnneeCorrecte(TNetBase* base, const TE& e, const TChampAnnee& a, std::uint8_t k) {
  const std::uint32_t v = elValeurAnnee(e, a, k);
  return (v == 0 && !a.Requis) || elExiste(base, a.Genre, v);
}

// One error for the student whatever the number of faulty year kinds.
template <const TChampAnnee& A>
bool elAnneesCorrectes(TNetGenre* table, const void* article) {
  // Stops at the first wrong kind; elAnneesCorriger goes through the kinds again to find which
  // ones need a correction.
  for (std::uint8_t k : GenresAnnee)
    if (!elAnneeCorrecte(table->GetBase(), elArticle(article), A, k)) return false;
  return true;
}

// Each faulty year kind gets the none value (a regime: the article with an empty label, made
// first when the base lacks it, so that no student goes only for a missing default article).
template <const TChampAnnee& A, const char* Classe>
void elAnneesCorriger(TNetGenre* table, std::uint32_t numero) {
  // The student is read once, before the loop. Correcting one kind changes the stored record and
  // not this copy, which does no harm because the other kind has its own fields.
  TNetBase* base = table->GetBase();
  TypeEleve e;
  if (!TEleve::LireArticle(base, numero, e)) return;
  for (std::uint8_t k : GenresAnnee) {
    if (elAnneeCorrecte(base, e, A, k)) continue;
    // 0 is the right "none" for MEF and StatutEleve, which are not required; the two regimes
    // replace it below.
    std::uint32_t aucun = 0;
    if (A.Champ == elRegime0 || A.Champ == elRegimeSortie0) {
      // Without the services no default article can be found, so the student is left as it is.
      IServicesEleves* s = ServicesElevesDe(base);
      if (s == nullptr) return;
      // The argument true asks for the default article to be made when the base lacks it;
      // elCompleterLectureAncienne passes false for the same calls, as it fills records while they
      // are being read.
      aucun = A.Champ == elRegime0 ? s->RegimeSansLibelle(true) : s->RegimeSortieSansCode(true);
      // A required regime cannot be set to 0: elModifierAnnee would refuse it with code 70 or 71.
      // Nothing is attempted in that case.
      if (aucun == 0) return;
    }
    // The correction goes through the ordinary year order, so it meets the same controls as a
    // change by the user. Its return value is dropped.
    TResultatParCode* resultat = nullptr;
    (void)TEleve::ModifierAnnee(base, Classe, numero, k, aucun, &resultat);
    Liberer(resultat);  // a record still wrong is deleted
  }
}

// Arrays and not string literals, because the name is a template argument of elAnneesCorriger and
// a literal is not allowed there. The same arrays name the rows of elOrdres, so the correction and
// the order cannot drift apart.
constexpr char elClasseMEF[] = "TOrdreModifierMEFEleve";
constexpr char elClasseRegime[] = "TOrdreModifierRegimeEleve";
constexpr char elClasseRegimeSortie[] = "TOrdreModifierRegimeSortieEleve";
constexpr char elClasseStatut[] = "TOrdreModifierStatutEleveEleve";

// The GEP division name names a division of the base; without the services it cannot be told
// and passes.
bool elDivisionCorrecte(TNetGenre* table, const void* article) {
  // An empty name is right. When the services are missing, the three users of this rule differ:
  // this check lets the name pass, elControle refuses a new one, and elApresLecture empties it.
  const std::string nom = LireTexteCourt(&elArticle(article).NomDivisionGEP);
  IServicesEleves* s = ServicesElevesDe(table->GetBase());
  return nom.empty() || s == nullptr || s->DivisionGEPDeNom(nom) != 0;
}

// Empties the name through the field's own order. An empty name is accepted at once by elControle,
// so that control cannot refuse the correction.
void elDivisionCorriger(TNetGenre* table, std::uint32_t numero) {
  TOrdreDBReseauModal* o = CreerOrdreGenre(GenreEleve, "TOrdreModifierNomDivisionGEPEleve", table, 0);
  // A dynamic_cast of a null pointer gives null, so this one test covers both an order that could
  // not be made and one that has no single target.
  if (auto* u = dynamic_cast<TOrdreDBReseauUnitaire*>(o)) u->SetNumeroCible(numero);
  if (o != nullptr) o->SetChaine(0, "");
  TResultatParCode* resultat = nullptr;
  (void)ExecuterOrdreGenre(o, &resultat);
  Liberer(resultat);
}

// The order run by elSupprimer. Its parameter 0 is GestionParEleve, the one that
// elPreparerSuppression sets, so the position of that property matters here too.
constexpr const char* elSuppression = "TOrdreSupprimerEleve";
// A check deletes a student with the management by student on.
void elPreparerSuppression(TOrdreDBReseauModal* o) { o->SetBooleen(0, true); }
// Row for a plain reference. It gives no Correct or Corriger function, just the order that does
// the correction. The message has to be a literal since it is joined to its neighbours: "Ville"
// gives "NumeroVille" and "Correction NumeroVille pour le Eleve ".
#define BV_EL_VERIF(champ, message, classe)                                                          \
  TVerificateurGenre {                                                                               \
    .Champ = champ, .Message = "Numero" message, .ClasseCorrection = classe,                         \
    .TexteCorrection = "Correction Numero" message " pour le Eleve ", .ClasseSuppression = elSuppression, \
    .PreparerSuppression = &elPreparerSuppression                                                    \
  }
// Row for a year reference. One row covers both kinds: it names the field of kind 0, and the two
// template functions go through the kinds. The last two arguments have to be objects at namespace
// scope, as they become template arguments.
#define BV_EL_VERIF_ANNEE(champ, message, annee, classe)                                                      \
  TVerificateurGenre {                                                                                        \
    .Champ = champ, .Correct = &elAnneesCorrectes<annee>, .Entete = "Numero" message " incorrect pour le Eleve ", \
    .Corriger = &elAnneesCorriger<annee, classe>, .TexteCorrection = "Correction Numero" message " pour le Eleve ", \
    .ClasseSuppression = elSuppression, .PreparerSuppression = &elPreparerSuppression                         \
  }
// The classes named here are texts that have to match rows of elOrdres exactly. The compiler does
// not compare them, so an order renamed there has to be renamed here as well.
constexpr std::array elVerif{
    BV_EL_VERIF(elVilleNaissance, "VilleNaissance", "TOrdreModifierVilleNaissanceEleve"),
    BV_EL_VERIF(elPaysNat, "PaysNat", "TOrdreModifierPaysNatEleve"),
    BV_EL_VERIF(elPaysNaissance, "PaysNaissance", "TOrdreModifierPaysNaissanceEleve"),
    BV_EL_VERIF_ANNEE(elMEF0, "MEF", elMEFAnnee, elClasseMEF),
    BV_EL_VERIF_ANNEE(elRegime0, "Regime", elRegimeAnnee, elClasseRegime),
    BV_EL_VERIF_ANNEE(elRegimeSortie0, "RegimeSortie", elRegimeSortieAnnee, elClasseRegimeSortie),
    BV_EL_VERIF_ANNEE(elStatutEleve0, "StatutEleve", elStatutAnnee, elClasseStatut),
    BV_EL_VERIF(elVille, "Ville", "TOrdreModifierVilleEleve"),
    BV_EL_VERIF(elPays, "Pays", "TOrdreModifierPaysEleve"),
    TVerificateurGenre{.Champ = elNomDivisionGEP,
                       .Correct = &elDivisionCorrecte,
                       .Entete = "NomDivisionGEP incorrect pour le Eleve ",
                       .Corriger = &elDivisionCorriger,
                       .TexteCorrection = "Correction NomDivisionGEP pour le Eleve ",
                       .ClasseSuppression = elSuppression,
                       .PreparerSuppression = &elPreparerSuppression},
    BV_EL_VERIF(elEleveGEP, "EleveGEP", "TOrdreModifierEleveGEPEleve"),
    BV_EL_VERIF(elProvenance, "Provenance", "TOrdreModifierProvenanceEleve"),
    BV_EL_VERIF(elMotifSortie, "MotifSortie", "TOrdreModifierMotifSortieEleve"),
};
#undef BV_EL_VERIF
#undef BV_EL_VERIF_ANNEE

// ---------------------------------------------------------------------------
// Orders

// Before a write: a GEP division name that changed must name a GEP division of the base.
std::uint32_t elControle(TOrdreDBReseauModal*, TNetGenre* table, const void* article, std::uint32_t& element) {
  // Returns 0 to let the write go on, or an error code with the element it concerns.
  const std::string nom = LireTexteCourt(&elArticle(article).NomDivisionGEP);
  if (nom.empty()) return 0;
  // The comparison is made with the record as stored, found through the table's current position;
  // 0 means that there is no current record to compare with.
  const std::uint32_t n = TypeQo::ArticleCourant(table->Curseur());
  TypeEleve ancien;
  // A name that has not changed passes even if its division is gone, so that such a student can
  // still have, say, the telephone modified. The Ident test makes sure that the current record is
  // the same student: a new student with the same name of division, while another one is current,
  // goes on to the lookup.
  if (n != 0 && TEleve::LireArticle(table->GetBase(), n, ancien) && LireTexteCourt(&ancien.NomDivisionGEP) == nom &&
      elArticle(article).Ident == ancien.Ident)
    return 0;
  IServicesEleves* s = ServicesElevesDe(table->GetBase());
  // Without the services the name cannot be confirmed and falls through to the refusal.
  if (s != nullptr && s->DivisionGEPDeNom(nom) != 0) return 0;
  // Code 11 carries no record number, since the fault lies in a text and not in a reference.
  element = NumeroAucun;
  return 11;
}

// A year field: _GenreAnnee (0 or 1) chooses the year record, the value (parameter 1, of
// the field's form; a flag for the repeat mark) goes in the field of that kind; conversion
// 11, a missing student 3, a year kind beyond 1 11, a reference that names nothing (a regime
// or an exit regime must name one) its code, then the write unless checking only.
TResultat* elModifierAnnee(TOrdreDBReseauModal* o) {
  // Shared by the eight year orders. The row of the order supplies the field of kind 0, parameter
  // 0 moves it to the wanted year, and the form of the field then decides how parameter 1 is read.
  auto* u = static_cast<TOrdreGenreUnitaire*>(o);
  const TClasseOrdreGenre& ligne = u->GetLigne();
  const std::uint32_t n = u->GetNumeroCible();
  const std::uint32_t genreAnnee = o->GetCardinal(0);
  return o->TraiterForme(ModuleEleve, 4, n, [&] {
    o->ControlerConversion();
    o->AllerAExistant(n);
    // Has to come before the field is looked up. A kind of 2 would give 11 + 2 * 8 = 27 for the
    // MEF, which is NomDivisionGEP, a field outside the year records.
    if (genreAnnee > 1) LeverErreurParCode(11, NumeroAucun);
    // With ligne.Champ at 13 (Regime), kind 0 selects row 13 and kind 1 row 21.
    const TChampGenre& c =
        elChamps[static_cast<std::size_t>(ligne.Champ) + static_cast<std::size_t>(genreAnnee) * elChampsParAnnee];
    // The article of the table is the record made current by AllerAExistant above. The new value
    // goes into a copy, so a refusal or a run that is checking only leaves the table's article as
    // it was.
    auto* t = static_cast<TNetGenre*>(o->Table());
    TE e;
    std::memcpy(&e, t->Article(), sizeof e);
    auto* p = reinterpret_cast<std::uint8_t*>(&e) + c.Memoire;
    switch (c.Forme) {
      case FormeChamp::Reference: {
        const std::uint32_t valeur = o->GetCardinal(1);
        // A regime of 0 fails with code 70 and element 0, because a code of its own carries the
        // refused value. An unknown MEF, say 999, fails with code 11 and no element.
        if (!(valeur == 0 && !c.Requise) && !elExiste(o->Base(), c.Genre, valeur))
          LeverErreurParCode(c.Code != 0 ? c.Code : 11, c.Code == 11 || c.Code == 0 ? NumeroAucun : valeur);
        std::memcpy(p, &valeur, 4);
        break;
      }
      // The two dates, stored as doubles of 8 bytes.
      case FormeChamp::Reel: {
        const double valeur = o->GetReel(1);
        std::memcpy(p, &valeur, 8);
        break;
      }
      // The size given is that of the field's row, so the text is written within the limit
      // declared in elChamps.
      case FormeChamp::Texte: EcrireTexteCourt(p, c.Taille, o->GetChaine(1)); break;
      // Redoublant is the one year field that comes here. It takes a single byte, so writing more
      // would spill over what follows it.
      default: *p = o->GetBooleen(1) ? 1 : 0;
    }
    // Leaves after all the controls and before the first change, so a run that is checking only
    // reports the same refusals as a real one.
    if (!o->AvecEcriture()) return;
    // The whole record is copied back, then written under the number that was made current at the
    // start.
    std::memcpy(t->Article(), &e, sizeof e);
    o->EcrireModification(n);
  });
}

// The deletion of a student: 3 when missing; what points to it goes first, each step in this
// order's mode (ElevesOrdres.cpp), then, unless checking only, the student; a refusal fails the
// order (29, 9, N).
TResultat* elSupprimer(TOrdreDBReseauModal* o) {
  // The work is ordered so that a missing student is refused before anything linked to it is
  // touched, and the student goes last, once nothing that this order removes still points to it.
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  const bool gestionParEleve = o->GetBooleen(0);
  return o->TraiterForme(ModuleEleve, 9, n, [&] {
    o->AllerAExistant(n);
    // Called even when checking only, so that a refusal coming from the dependants is known
    // without deleting anything.
    SupprimerDependancesEleve(o, n, gestionParEleve);
    if (!o->AvecEcriture()) return;
    // Removing the dependants may have moved the current record, so the student is made current
    // again before it is deleted.
    o->AllerAExistant(n);
    o->EcrireSuppression(n);
  });
}

// The position of a property is the number by which the treatment reads it: GetBooleen(0) in
// elSupprimer is GestionParEleve. Reordering these rows changes the meaning of the parameters
// without any compile error.
constexpr TProprieteDeclaree elProprietesSuppression[] = {
    {"GestionParEleve", "BOOLEAN", tkEnumeration, nullptr, true, -1},
    {"ForcerSiParDefaut", "BOOLEAN", tkEnumeration, nullptr, true, -1},
};
// The first property alone, GestionParEleve, for the deletion of an array of students. It is cut
// from the array above, so that entry has to stay first.
constexpr std::span<const TProprieteDeclaree> elProprietesGestion{elProprietesSuppression, 1};
constexpr TProprieteDeclaree elProprietesSupprimerTous[] = {
    {"GestionParEleve", "BOOLEAN", tkEnumeration, nullptr, true, -1},
    {"LaisserDelegues", "BOOLEAN", tkEnumeration, nullptr, true, -1}};
// Puts _GenreAnnee at 0 and the value at 1, the positions that elModifierAnnee reads.
#define BV_EL_PROPRIETES_ANNEE(nom, valeur, type, genre)                                  \
  constexpr TProprieteDeclaree nom[] = {{"_GenreAnnee", "CARDINAL", tkInteger, nullptr, true, -1}, \
                                        {valeur, type, genre, nullptr, true, -1}}
// The declared type has to agree with the form of the field in elChamps: a CARDINAL is read by
// GetCardinal(1), a BOOLEAN by GetBooleen(1), a Double by GetReel(1) and a STRING by GetChaine(1).
BV_EL_PROPRIETES_ANNEE(elProprietesMEF, "NumeroMEF", "CARDINAL", tkInteger);
BV_EL_PROPRIETES_ANNEE(elProprietesRegime, "NumeroRegime", "CARDINAL", tkInteger);
BV_EL_PROPRIETES_ANNEE(elProprietesRegimeSortie, "NumeroRegimeSortie", "CARDINAL", tkInteger);
BV_EL_PROPRIETES_ANNEE(elProprietesStatut, "NumeroStatutEleve", "CARDINAL", tkInteger);
BV_EL_PROPRIETES_ANNEE(elProprietesRedoublant, "Redoublant", "BOOLEAN", tkEnumeration);
BV_EL_PROPRIETES_ANNEE(elProprietesDateDebut, "DateDebutScolarite", "Double", tkFloat);
BV_EL_PROPRIETES_ANNEE(elProprietesDateFin, "DateFinScolarite", "Double", tkFloat);
BV_EL_PROPRIETES_ANNEE(elProprietesNomClasse, "NomClasse", "STRING", tkLString);
#undef BV_EL_PROPRIETES_ANNEE
// The kind each year order's value names (after _GenreAnnee); none for the plain values.
constexpr const char* elGenresMEF[] = {nullptr, "MEF"};
// The leading null entry keeps the list aligned with the properties: position 0 is _GenreAnnee, a
// plain number, and position 1 is the reference.
constexpr const char* elGenresRegime[] = {nullptr, "REGIME"};
constexpr const char* elGenresRegimeSortie[] = {nullptr, "REGIMESORTIE"};
constexpr const char* elGenresStatut[] = {nullptr, "STATUTELEVE"};
constexpr TProprieteDeclaree elProprietesAdresse[] = {{"Adresse", "STRING", tkLString, nullptr, true, -1},
                                                      {"IndexLigne", "CARDINAL", tkInteger, nullptr, true, -1}};
constexpr TProprieteDeclaree elProprietesResponsable[] = {
    {"IndiceResponsable", "CARDINAL", tkInteger, nullptr, true, -1}};
constexpr TProprieteDeclaree elProprietesClasse[] = {{"NumeroClasse", "CARDINAL", tkInteger, nullptr, true, -1}};
// A single entry, since NumeroClasse is parameter 0 of the orders that use this list.
constexpr const char* elGenresClasse[] = {"CLASSE"};
constexpr TProprieteDeclaree elProprietesEnlever[] = {
    {"LaisserDansAnciensConseils", "BOOLEAN", tkEnumeration, nullptr, true, -1}};
constexpr TProprieteDeclaree elProprietesStatutDelegue[] = {
    {"EstDelegue", "BOOLEAN", tkEnumeration, nullptr, true, -1},
    {"GestionParEleve", "BOOLEAN", tkEnumeration, nullptr, true, -1},
    {"LaisserDelegueDansAnciensConseils", "BOOLEAN", tkEnumeration, nullptr, true, -1}};
constexpr TProprieteDeclaree elProprietesAnneeScolaire[] = {
    {"ConserverLesEleves", "BOOLEAN", tkEnumeration, nullptr, true, -1},
    {"TransfererInfosScolariteEleves", "BOOLEAN", tkEnumeration, nullptr, true, -1},
    {"IgnorerElevesSortisDEtablissement", "BOOLEAN", tkEnumeration, nullptr, true, -1}};

// Short name for the field table, which every row of elOrdres carries.
constexpr std::span<const TChampGenre> elC{elChamps};
// Order on one field without a treatment of its own: the form ModifierChamp works from the field
// number and the parameter name. For references the parameter name starts with "Numero", as in
// NumeroVille for Ville.
#define BV_EL_CHAMP(classe, champ, parametre) {classe, &GenreEleve, elC, F::ModifierChamp, champ, parametre}
// Gives two rows, the order for one student and the one for an array of students. The array row
// ends with the class of the first, which links the two.
#define BV_EL_CHAMPS(unite, tableau, champ, parametre) \
  BV_EL_CHAMP(unite, champ, parametre), {tableau, &GenreEleve, elC, F::ModifierChampTableau, champ, parametre, unite}
// Same pairing for a year field. The field given is that of kind 0, and elModifierAnnee appears on
// the single row alone: the array row has no treatment and names the single order instead.
#define BV_EL_ANNEE_ORDRE(unite, tableau, champ, proprietes, genres)                                           \
  {unite, &GenreEleve, elC, F::Unitaire, champ, nullptr, nullptr, {}, &elModifierAnnee, proprietes, genres}, \
      {tableau, &GenreEleve, elC, F::Tableau, champ, nullptr, unite, {}, nullptr, proprietes, genres}
// The -1 says that the order is not tied to one field; its work is in the treatment given.
#define BV_EL_ORDRE(classe, forme, traiter, proprietes) \
  {classe, &GenreEleve, elC, forme, -1, nullptr, nullptr, {}, traiter, proprietes}
// An array order without field or treatment, defined by the single order that it names and by the
// same properties.
#define BV_EL_TABLEAU(classe, unite, proprietes) \
  {classe, &GenreEleve, elC, F::Tableau, -1, nullptr, unite, {}, nullptr, proprietes}
// The rows point to GenreEleve, which in turn points to this table through Ordres. Just the
// address is taken here, and constinit makes both tables ready before any dynamic initialisation,
// so neither depends on the order in which source files are initialised.
constinit const TClasseOrdreGenre elOrdres[] = {
    {"TOrdreCreerElevesParDefaut", &GenreEleve, elC, F::ParDefaut},
    {"TOrdreCreerEleveSurModele", &GenreEleve, elC, F::CreerSurModele, -1, nullptr, nullptr, {},
     &TraiterCreerEleveSurModele},
    {"TOrdreModifierEleveSurModele", &GenreEleve, elC, F::ModifierSurModele, -1, nullptr, nullptr, {},
     &TraiterModifierEleveSurModele},
    BV_EL_ORDRE("TOrdreSupprimerEleve", F::Unitaire, &elSupprimer, elProprietesSuppression),
    {"TOrdreSupprimerTableauDEleves", &GenreEleve, elC, F::SupprimerTableau, -1, nullptr, "TOrdreSupprimerEleve", {},
     nullptr, elProprietesGestion},
    BV_EL_ORDRE("TOrdreSupprimerTousLesEleves", F::SupprimerTout, &TraiterSupprimerTousLesEleves,
                elProprietesSupprimerTous),
    BV_EL_CHAMP("TOrdreModifierNomEleve", elNom, "Nom"),
    BV_EL_CHAMP("TOrdreModifierPrenomEleve", elPrenom, "Prenom"),
    BV_EL_CHAMP("TOrdreModifierPrenom2Eleve", elPrenom2, "Prenom2"),
    BV_EL_CHAMP("TOrdreModifierPrenom3Eleve", elPrenom3, "Prenom3"),
    BV_EL_CHAMP("TOrdreModifierNumeroNationalEleve", elNumeroNational, "NumeroNational"),
    BV_EL_CHAMP("TOrdreModifierIdPrvEleve", elIdPrv, "IdPrv"),
    BV_EL_CHAMP("TOrdreModifierNumeroDansEtablissementEleve", elNumeroDansEtablissement, "NumeroDansEtablissement"),
    BV_EL_CHAMP("TOrdreModifierDateEleve", elDate, "Date"),
    BV_EL_CHAMPS("TOrdreModifierVilleNaissanceEleve", "TOrdreModifierVilleNaissanceTableauEleves", elVilleNaissance,
                 "NumeroVilleNaissance"),
    BV_EL_CHAMPS("TOrdreModifierPaysNatEleve", "TOrdreModifierPaysNatTableauEleves", elPaysNat, "NumeroPaysNat"),
    BV_EL_CHAMPS("TOrdreModifierPaysNaissanceEleve", "TOrdreModifierPaysNaissanceTableauEleves", elPaysNaissance,
                 "NumeroPaysNaissance"),
    BV_EL_CHAMPS("TOrdreModifierSexeEleve", "TOrdreModifierSexeTableauEleves", elSexe, "Sexe"),
    BV_EL_ANNEE_ORDRE(elClasseMEF, "TOrdreModifierMEFTableauEleves", elMEF0, elProprietesMEF, elGenresMEF),
    BV_EL_ANNEE_ORDRE(elClasseRegime, "TOrdreModifierRegimeTableauEleves", elRegime0, elProprietesRegime,
                      elGenresRegime),
    BV_EL_ANNEE_ORDRE(elClasseRegimeSortie, "TOrdreModifierRegimeSortieTableauEleves", elRegimeSortie0,
                      elProprietesRegimeSortie, elGenresRegimeSortie),
    BV_EL_ANNEE_ORDRE(elClasseStatut, "TOrdreModifierStatutEleveTableauEleves", elStatutEleve0, elProprietesStatut,
                      elGenresStatut),
    BV_EL_ANNEE_ORDRE("TOrdreModifierRedoublantEleve", "TOrdreModifierRedoublantTableauEleves", elRedoublant0,
                      elProprietesRedoublant, {}),
    BV_EL_ANNEE_ORDRE("TOrdreModifierDateDebutScolariteEleve", "TOrdreModifierDateDebutScolariteTableauEleves",
                      elDateDebut0, elProprietesDateDebut, {}),
    BV_EL_ANNEE_ORDRE("TOrdreModifierDateFinScolariteEleve", "TOrdreModifierDateFinScolariteTableauEleves",
                      elDateFin0, elProprietesDateFin, {}),
    BV_EL_ANNEE_ORDRE("TOrdreModifierNomClasseEleve", "TOrdreModifierNomClasseTableauEleves", elNomClasse0,
                      elProprietesNomClasse, {}),
    BV_EL_CHAMPS("TOrdreModifierNomDivisionGEPEleve", "TOrdreModifierNomDivisionGEPTableauEleves", elNomDivisionGEP,
                 "NomDivisionGEP"),
    BV_EL_CHAMPS("TOrdreModifierEleveGEPEleve", "TOrdreModifierEleveGEPTableauEleves", elEleveGEP, "NumeroEleveGEP"),
    BV_EL_CHAMP("TOrdreModifierEmailEleve", elEmail, "Email"),
    BV_EL_CHAMPS("TOrdreModifierDateSortieEtablissementEleve", "TOrdreModifierDateSortieEtablissementTableauEleves",
                 elDateSortie, "DateSortieEtablissement"),
    BV_EL_CHAMP("TOrdreModifierTelephoneEleve", elTelephone, "Telephone"),
    BV_EL_CHAMPS("TOrdreModifierAvecSMSEleve", "TOrdreModifierAvecSMSTableauEleves", elAvecSMS, "AvecSMS"),
    BV_EL_CHAMPS("TOrdreModifierAdhesionTransportEleve", "TOrdreModifierAdhesionTransportTableauEleves",
                 elAdhesionTransport, "AdhesionTransport"),
    BV_EL_ORDRE("TOrdreModifierAdresseEleve", F::Unitaire, &TraiterModifierAdresseEleve, elProprietesAdresse),
    BV_EL_CHAMP("TOrdreModifierCodePostalEleve", elCodePostal, "CodePostal"),
    BV_EL_CHAMPS("TOrdreModifierVilleEleve", "TOrdreModifierVilleTableauEleves", elVille, "NumeroVille"),
    BV_EL_CHAMPS("TOrdreModifierProvenanceEleve", "TOrdreModifierProvenanceTableauEleves", elProvenance,
                 "NumeroProvenance"),
    BV_EL_CHAMPS("TOrdreModifierMotifSortieEleve", "TOrdreModifierMotifSortieTableauEleves", elMotifSortie,
                 "NumeroMotifSortie"),
    BV_EL_CHAMPS("TOrdreModifierPaysEleve", "TOrdreModifierPaysTableauEleves", elPays, "NumeroPays"),
    BV_EL_ORDRE("TOrdreDetacherEleveDeSonResponsable", F::Unitaire, &TraiterDetacherEleveDeSonResponsable,
                elProprietesResponsable),
    BV_EL_TABLEAU("TOrdreDetacherEleveDeSonResponsableTableau", "TOrdreDetacherEleveDeSonResponsable",
                  elProprietesResponsable),
    BV_EL_CHAMPS("TOrdreModifierEstDelegueEleve", "TOrdreModifierEstDelegueTableauEleves", elEstDelegue, "EstDelegue"),
    {"TOrdreCreerEleveDelegueSurModele", &GenreEleve, elC, F::CreerSurModele, -1, nullptr, nullptr, {},
     &TraiterCreerEleveDelegueSurModele, elProprietesClasse, elGenresClasse, true},
    BV_EL_ORDRE("TOrdreEnleverContraintesDEleveDelegue", F::Unitaire, &TraiterEnleverContraintesDEleveDelegue,
                elProprietesEnlever),
    BV_EL_ORDRE("TOrdreChangerStatutDelegueEleve", F::Unitaire, &TraiterChangerStatutDelegueEleve,
                elProprietesStatutDelegue),
    {"TOrdreChangerClasseEleve", &GenreEleve, elC, F::Unitaire, -1, nullptr, nullptr, {}, &TraiterChangerClasseEleve,
     elProprietesClasse, elGenresClasse},
    BV_EL_TABLEAU("TOrdreChangerStatutDelegueTableauEleves", "TOrdreChangerStatutDelegueEleve",
                  elProprietesStatutDelegue),
    BV_EL_CHAMP("TOrdreModifierNumeroDefautEtablissementEleve", elEtablissement, "NumeroEtablissement"),
    BV_EL_ORDRE("TOrdreTtEleveSurChangementAnneeScolaire", F::Unitaire, &TraiterEleveSurChangementAnneeScolaire,
                elProprietesAnneeScolaire),
    BV_EL_TABLEAU("TOrdreTtTableauEleveSurChangementAnneeScolaire", "TOrdreTtEleveSurChangementAnneeScolaire",
                  elProprietesAnneeScolaire),
    BV_EL_ORDRE("TOrdreTtSurSortieEtablissement", F::Unitaire, &TraiterSurSortieEtablissement, {}),
};
#undef BV_EL_CHAMP
#undef BV_EL_CHAMPS
#undef BV_EL_ANNEE_ORDRE
#undef BV_EL_ORDRE
#undef BV_EL_TABLEAU

// ---------------------------------------------------------------------------
// Older layouts

// One field of an older layout at its offset; every field not named is absent.
struct TElPosition {
  // Position in elChamps, as given by the enum.
  std::uint8_t Champ;
  // Signed, because -1 marks a field that the layout does not have.
  std::int32_t Decalage;
};
using TElDecalages = std::array<std::int32_t, elChamps.size()>;

// Filling with -1 is needed because 0 is a real offset, that of Ident. If a field is given twice,
// the last position wins.
constexpr TElDecalages elDecalages(std::initializer_list<TElPosition> positions) {
  TElDecalages d{};
  d.fill(-1);
  for (const TElPosition& p : positions) d[p.Champ] = p.Decalage;
  return d;
}

// What every layout before 14 shares, with the offsets that move: the national number, the
// birth date (the old birth place and the rest of the identity follow it), the first year's
// MEF (its repeat mark follows it) and the e-mail.
constexpr TElDecalages elDecalagesAvant1400(std::int32_t numeroNational, std::int32_t date, std::int32_t mef,
                                           std::int32_t email, std::initializer_list<TElPosition> autres) {
  // With the date at 72, the old birth place is at 80, the nationality at 84 and the sex at 88; a
  // MEF at 96 puts its repeat mark at 100. With the date at 128, the old birth place falls at 136,
  // where the current layout keeps VilleNaissance. The two numbers mean different things, so that
  // field stays absent here.
  TElDecalages d = elDecalages({{elIdent, 0},
                                {elNom, 4},
                                {elPrenom, 30},
                                {elNumeroNational, numeroNational},
                                {elDate, date},
                                {elLieuNaissanceAncien, date + 8},
                                {elPaysNat, date + 12},
                                {elSexe, date + 16},
                                {elMEF0, mef},
                                {elRedoublant0, mef + 4},
                                {elEmail, email}});
  // Applied after the shared part, so a layout could also replace one of the common offsets.
  for (const TElPosition& p : autres) d[p.Champ] = p.Decalage;
  return d;
}

// The four leading numbers are, in order, the national number, the birth date, the MEF and the
// e-mail.
constexpr TElDecalages elAvant1100 =
    elDecalagesAvant1400(56, 72, 96, 128, {{elNomDivisionGEP, 104}, {elEleveGEP, 124}});
// Everything from the birth date on lies 8 bytes further than in the layout before it: 72 becomes
// 80, 96 becomes 104, 128 becomes 136. The record grows by the same amount, from 192 to 200.
constexpr TElDecalages elAvant1200 =
    elDecalagesAvant1400(56, 80, 104, 136, {{elNomDivisionGEP, 112}, {elEleveGEP, 132}});
// The regimes of the first year take offsets 112 and 116, so the GEP division that was at 112 is
// absent from this layout, as is the GEP student.
constexpr TElDecalages elAvant1202 = elDecalagesAvant1400(
    56, 80, 104, 144, {{elRegime0, 112}, {elRegimeSortie0, 116}, {elTelephone, 205}, {elAvecSMS, 226}});
// The previous layout followed by an address of two lines, 26 bytes apart, with a postal code and
// a town.
constexpr TElDecalages elAvant1207 =
    elDecalagesAvant1400(56, 80, 104, 144,
                         {{elRegime0, 112}, {elRegimeSortie0, 116}, {elTelephone, 205}, {elAvecSMS, 226},
                          {elAdresse1, 227}, {elAdresse2, 253}, {elCodePostal, 279}, {elVille, 288}});
// Prenom2 and Prenom3 now sit at 56 and 82, which pushes the national number from 56 to 108. This
// is also the oldest layout that holds the number in the establishment, so
// elCompleterLectureAncienne does not look it up here.
constexpr TElDecalages elAvant1300 = elDecalagesAvant1400(
    108, 128, 152, 192,
    {{elPrenom2, 56}, {elPrenom3, 82}, {elRegime0, 160}, {elRegimeSortie0, 164}, {elTelephone, 253},
     {elAvecSMS, 274}, {elAdresse1, 275}, {elAdresse2, 301}, {elCodePostal, 327}, {elVille, 336},
     {elNumeroDansEtablissement, 340}});
// Two layouts that differ by one field. The address now has four lines, 33 bytes apart (275, 308,
// 341, 374), and the GEP division and student are present at 168 and 188.
constexpr TElDecalages elDecalages1305(bool dateSortie) {
  TElDecalages d = elDecalagesAvant1400(
      108, 128, 152, 192,
      {{elPrenom2, 56}, {elPrenom3, 82}, {elRegime0, 160}, {elRegimeSortie0, 164}, {elNomDivisionGEP, 168},
       {elEleveGEP, 188}, {elTelephone, 253}, {elAvecSMS, 274}, {elAdresse1, 275}, {elAdresse2, 308},
       {elAdresse3, 341}, {elAdresse4, 374}, {elCodePostal, 407}, {elVille, 416}, {elPays, 420},
       {elNumeroDansEtablissement, 424}});
  // The date is added at the end: the shorter record has 440 bytes, so the new field starts at 440
  // and its 8 bytes make the 448 of the longer one.
  if (dateSortie) d[elDateSortie] = 440;
  return d;
}
constexpr TElDecalages elAvant1305 = elDecalages1305(false);
constexpr TElDecalages elAvant1400 = elDecalages1305(true);
// The current layout without the private identifier and the default establishment.
constexpr TElDecalages elDecalages1402() {
  // Derived from the current offsets, so it is right as long as those do not move. If a field of
  // elChamps changes place, this layout has to be written out with its own numbers.
  TElDecalages d{};
  for (std::size_t i = 0; i < elChamps.size(); ++i)
    d[i] = elChamps[i].Reseau == SansReseau ? -1 : static_cast<std::int32_t>(elChamps[i].Reseau);
  // Has to be marked by hand: the offset 572 still lies inside the 576 bytes of the older record,
  // so its bytes would otherwise be read as an identifier. The establishment, at 576, starts just
  // past the end.
  d[elIdPrv] = -1;
  d[elEtablissement] = -1;
  return d;
}
constexpr TElDecalages elAvant1402 = elDecalages1402();

// A layout before 14: the country of birth is the nationality, the town of birth none until
// the places are converted; no private identifier.
void elCompleterAvant1400(void* memoire) {
  // Works on the record alone, without a base. What has to be looked up in the base is left to
  // elCompleterLectureAncienne.
  TE& e = *static_cast<TE*>(memoire);
  // Copies a field of the old record, so that field has to be in place before this runs.
  e.PaysNaissance = e.PaysNat;
  e.VilleNaissance = TEleve::NumeroVide();
  e.IdPrv = -1;
}
// That layout already has the country and the town of birth, so they must not be overwritten as in
// elCompleterAvant1400.
void elCompleter1402(void* memoire) { static_cast<TE*>(memoire)->IdPrv = -1; }

// What a record read in an older layout takes from its base: the default regimes of every
// year record the layout lacks, the number in the establishment of its GEP student, the
// default establishment, and the old birth place handed to the place conversion.
void elCompleterLectureAncienne(TNetGenre* table, TE& e) {
  // The caller has to make sure that the table has an older form; elApresLecture tests it before
  // the call.
  const TFormeAncienne& f = *table->Forme();
  IServicesEleves* s = ServicesElevesDe(table->GetBase());
  // The layout tells whether a field was there, not its value: a 0 that was really stored is kept
  // as read.
  const auto absent = [&](std::size_t champ) { return champ >= f.Decalages.size() || f.Decalages[champ] < 0; };
  // The layouts before 14 lack the whole second year, so kind 1 gets both defaults in each of
  // them. Kind 0 gets them in the two oldest, which have no regimes at all. The layout of 576
  // bytes has both years and is left alone.
  for (std::uint8_t k : GenresAnnee) {
    TI& annee = e.InfosScolarite[k];
    const std::size_t premier = static_cast<std::size_t>(k) * elChampsParAnnee;
    // With false nothing is asked to be created during the reading. A regime still at 0 afterwards
    // is one that the regime checks find wrong and correct later.
    if (absent(elRegime0 + premier)) annee.Regime = s != nullptr ? s->RegimeSansLibelle(false) : 0;
    if (absent(elRegimeSortie0 + premier)) annee.RegimeSortie = s != nullptr ? s->RegimeSortieSansCode(false) : 0;
  }
  // Stays empty when the student has no GEP student or the services are missing. A longer number
  // is cut to the size of the field.
  if (absent(elNumeroDansEtablissement)) {
    const std::string numero =
        s != nullptr && e.EleveGEP != 0 ? s->NumeroDansEtablissementEleveGEP(e.EleveGEP) : std::string();
    EcrireTexteCourt(&e.NumeroDansEtablissement, LongueurNumeroDansEtablissementEleve,
                     std::string_view(numero).substr(0, LongueurNumeroDansEtablissementEleve));
  }
  // True for all eight older layouts. With several establishments nothing tells which one is
  // right, so the reference is left at 0, a value that it accepts since it is not required.
  if (absent(elEtablissement))
    e.NumeroDefautEtablissement = s == nullptr || s->PlusieursEtablissements() ? 0 : s->EtablissementPrincipal();
  // Set by the layouts before 14, the ones that give this field an offset. The student is noted by
  // Ident and not by record number.
  if (e.LieuNaissanceAncien != 0) {
    // Noted in the base's place mappings for the conversion of places into cities.
    AjouterNaissanceLieu(table->GetBase(), e.LieuNaissanceAncien, e.Ident);
    if (s != nullptr) s->NoterLieuNaissanceAncien(e.LieuNaissanceAncien, e.Ident);
  }
  // The number has been handed on by now; clearing it leaves no trace of the old place in the
  // record.
  e.LieuNaissanceAncien = 0;
}

}  // namespace

// The older layouts of the student record, the oldest first.
constinit const TFormeAncienne ElevesFormesAnciennes[8] = {
    {.VersionBorne = 1100, .TailleReseau = 192, .Decalages = elAvant1100, .Completer = &elCompleterAvant1400},
    {.VersionBorne = 1200, .TailleReseau = 200, .Decalages = elAvant1200, .Completer = &elCompleterAvant1400},
    {.VersionBorne = 1200, .TailleReseau = 232, .Decalages = elAvant1202, .ReleaseBorne = 2,
     .Completer = &elCompleterAvant1400},
    {.VersionBorne = 1200, .TailleReseau = 296, .Decalages = elAvant1207, .ReleaseBorne = 7,
     .Completer = &elCompleterAvant1400},
    {.VersionBorne = 1300, .TailleReseau = 352, .Decalages = elAvant1300, .Completer = &elCompleterAvant1400},
    {.VersionBorne = 1300, .TailleReseau = 440, .Decalages = elAvant1305, .ReleaseBorne = 5,
     .Completer = &elCompleterAvant1400},
    {.VersionBorne = 1400, .TailleReseau = 448, .Decalages = elAvant1400, .Completer = &elCompleterAvant1400},
    {.VersionBorne = 1400, .TailleReseau = 576, .Decalages = elAvant1402, .ReleaseBorne = 2,
     .Completer = &elCompleter1402},
};

namespace {

// Read from the base file: a record of an older layout completed from its base; a GEP division
// name that names no division of the base is read as empty, without error (a valid one is kept
// whatever the layout).
TResultat* elApresLecture(TNetGenre* table, std::uint32_t numero) {
  // Works on a copy and writes it back once, at the end, if something changed. Every path returns
  // null, so no record makes the reading fail here.
  TypeEleve e;
  if (!TEleve::LireArticle(table->GetBase(), numero, e)) return nullptr;
  bool change = false;
  // A form is set while the records come from an older layout. Such a record is written back in
  // any case, since the completion has filled fields in it.
  if (table->Forme() != nullptr) {
    elCompleterLectureAncienne(table, e);
    change = true;
  }
  // Testing the length first spares the lookup for the students without a division name.
  if (e.NomDivisionGEP.Longueur != 0) {
    IServicesEleves* s = ServicesElevesDe(table->GetBase());
    // Without the services the name is emptied too, unlike in elDivisionCorrecte, which lets it
    // pass.
    if (s == nullptr || s->DivisionGEPDeNom(LireTexteCourt(&e.NomDivisionGEP)) == 0) {
      e.NomDivisionGEP = {};
      change = true;
    }
  }
  // Written directly through the cursor, without creating an order as the corrections do.
  if (change) (void)TypeQo::Modifier(table->Curseur(), numero, &e);
  return nullptr;
}

}  // namespace

// The entry point that ties the kind together: the fields, indexes, checks, older layouts and
// orders above, with elControle before a write and elApresLecture after a reading. TailleMemoire
// is the size of TypeEleve while TailleReseau is that of the stored record; the two differ, and
// elChamps holds the passage from one to the other.
constinit const TGenreTable GenreEleve{
    .Nom = "ELEVE",
    .ClasseTable = "TNetEleve",
    .Module = ModuleEleve,
    .TailleMemoire = sizeof(TE),
    .TailleReseau = TailleReseauEleve,
    .Champs = elChamps,
    .Index = elIndex,
    .Verificateurs = elVerif,
    .Anciennes = ElevesFormesAnciennes,
    .Ordres = elOrdres,
    .Controle = &elControle,
    .ApresDeclaration = &eleve::InstallerReferencesElevesBase,
    .ApresLecture = &elApresLecture,
    .Fusionner = &FusionnerEleve,
    .GarderSurReferenceInvalide = true,
};

}  // namespace brevanor
