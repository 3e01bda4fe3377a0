// The GEP-student kind: its fields in both forms (two year blocks of 64 bytes at 168), its
// older layouts, indexes, thirteen checks, dump items and the rows of its orders with the
// kind's own steps (the creation's checks, the deletion with what names the student, the
// year and address orders).
#include "model/reference/ElevesGEP.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <string>

#include "core/objects/Format.h"
#include "core/services/Qo.h"
#include "model/administration/Regimes.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ParametresModele.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "netbase/NetBase.h"

namespace brevanor {

// Defined with the accessors.
TResultat* FusionnerEleveGEP(TNetGenre* table, void* source, TNetParametresFusion* parametres);
TResultat* ApresLectureEleveGEP(TNetGenre* table, std::uint32_t numero);
std::string TexteNaissanceEleveGEP(TNetGenre* table, const void* article);
std::string TexteVilleEleveGEP(TNetGenre* table, const void* article);
std::string TextePaysEleveGEP(TNetGenre* table, const void* article);

namespace {

using TEg = TypeEleveGEP;
using TAg = TypeAnneeEleveGEP;
using F = FormeOrdre;

// A year block is addressed by its kind k in both forms. In memory the step is the size of the
// struct, on the network a fixed 64 bytes: kind 0 begins at 168, kind 1 at 232, and the second
// block ends at 296, where DivisionGEP begins.
constexpr std::size_t egAnnee(std::size_t k) { return offsetof(TEg, Annees) + k * sizeof(TAg); }
constexpr std::uint32_t egAnneeReseau(std::uint32_t k) { return 168 + k * 64; }

// These numbers are positions in egChamps, so the two lists must keep the same order. A field
// added or moved in one alone still compiles, but then the checks, the older layouts, the dump and
// the orders that use these numbers reach the wrong field.
enum : std::uint8_t {
  egIdent,
  egNom,
  egPrenom,
  egPrenom2,
  egPrenom3,
  egNumero,
  egResponsables,
  egNumeroNational,
  egDate,
  egVilleNaissance,
  egPaysNat,
  egPaysNaissance,
  egSexe,
  egMEF0,  // then Redoublant, Regime, RegimeSortie, StatutEleve, the dates and NomClasse of kind 0
  egRedoublant0,
  egRegime0,
  egRegimeSortie0,
  egStatut0,
  egDateDebut0,
  egDateFin0,
  egNomClasse0,
  egMEF1,  // the same for kind 1
  // Kind 1 has no names past its MEF, so the count jumps over its eight fields by hand: egMEF1 is
  // 21 and egDivision 29. A field added to the year block must change this 8 too.
  egDivision = egMEF1 + 8,
  egTelephone,
  egAvecSMS,
  egAdresse1,
  egAdresse2,
  egAdresse3,
  egAdresse4,
  egCodePostal,
  egVille,
  egPays,
  egProvenance,
  egMotifSortie,
  egEMail,
  egDateSortie,
  egMarque,
  egAdhesion,
  egIdPrv,
  egNumeroAncien,
  egLieuAncien,
  egNombreChamps
};
// The distance between a field of kind 0 and the same field of kind 1, here 8. The regime of kind
// 0 is entry 15, so that of kind 1 is entry 23.
constexpr std::uint8_t egChampsParAnnee = egMEF1 - egMEF0;

// Expands to the eight entries of one year block, in the order of the enumeration. The argument
// must be a literal digit, since it is also pasted into the field names, as in
// "InfosScolarite0.MEF". The regime and the exit regime are the two obligatory references, for
// which 0 is not an accepted value. Bytes 20 to 23 of the network block are mapped to no field,
// and the first date begins at 24.
#define BV_EG_ANNEE(k)                                                                                            \
  ChampReference("InfosScolarite" #k ".MEF", egAnnee(k) + offsetof(TAg, MEF), egAnneeReseau(k), "MEFGEP",         \
                 "MEF GEP Inexistante", 11),                                                                      \
      ChampEntier("InfosScolarite" #k ".Redoublant", egAnnee(k) + offsetof(TAg, Redoublant),                      \
                  egAnneeReseau(k) + 4, 1),                                                                       \
      ChampReferenceObligatoire("InfosScolarite" #k ".Regime", egAnnee(k) + offsetof(TAg, Regime),                \
                                egAnneeReseau(k) + 8, "REGIME", "Regime inexistant", 11),                         \
      ChampReferenceObligatoire("InfosScolarite" #k ".RegimeSortie", egAnnee(k) + offsetof(TAg, RegimeSortie),    \
                                egAnneeReseau(k) + 12, "REGIMESORTIE", "RegimeSorite inexistant", 11),            \
      ChampReference("InfosScolarite" #k ".StatutEleve", egAnnee(k) + offsetof(TAg, StatutEleve),                 \
                     egAnneeReseau(k) + 16, "STATUTELEVE", "StatutEleve inexistant", 11),                         \
      ChampReel("InfosScolarite" #k ".DateDebutScolarite", egAnnee(k) + offsetof(TAg, DateDebutScolarite),        \
                egAnneeReseau(k) + 24),                                                                           \
      ChampReel("InfosScolarite" #k ".DateFinScolarite", egAnnee(k) + offsetof(TAg, DateFinScolarite),            \
                egAnneeReseau(k) + 32),                                                                           \
      ChampTexte("InfosScolarite" #k ".NomClasse", egAnnee(k) + offsetof(TAg, NomClasse), egAnneeReseau(k) + 40,  \
                 LargeurNomClasseEleveGEP)

// Each entry ties a place in the memory record to a place in the network record, with the kind
// referred to where there is one. Entries marked SansReseau live in memory only: Marque, and the
// two old values NumeroAncien and LieuNaissanceAncien, which the older layouts fill. A network
// offset changed here also changes egAvant1402, which is computed from this table.
constexpr std::array<TChampGenre, egNombreChamps> egChamps{
    ChampEntier("Ident", offsetof(TEg, Ident), 0),
    ChampTexte("Nom", offsetof(TEg, Nom), 4, LargeurNomEleveGEP),
    ChampTexte("Prenom", offsetof(TEg, Prenom), 30, LargeurNomEleveGEP),
    ChampTexte("Prenom2", offsetof(TEg, Prenom2), 56, LargeurNomEleveGEP),
    ChampTexte("Prenom3", offsetof(TEg, Prenom3), 82, LargeurNomEleveGEP),
    ChampTexte("NumeroDansEtablissement", offsetof(TEg, NumeroDansEtablissement), 108,
               LargeurNumeroDansEtablissementEleveGEP),
    ChampReference("ResponsablesEleveGEP", offsetof(TEg, ResponsablesEleveGEP), 120, "RESPONSABLESELEVEGEP",
                   "ResponsablesEleveGEP Inexistante", 11),
    ChampTexte("NumeroNational", offsetof(TEg, NumeroNational), 124, LargeurNumeroNationalEleveGEP),
    ChampReel("Date", offsetof(TEg, Date), 144),
    ChampReference("VilleNaissance", offsetof(TEg, VilleNaissance), 152, "VILLE", "Ville inexistante", 11),
    ChampReference("PaysNat", offsetof(TEg, PaysNat), 156, "PAYS", "Pays inexistant", 11),
    ChampReference("PaysNaissance", offsetof(TEg, PaysNaissance), 160, "PAYS", "Pays inexistant", 11),
    ChampEntier("Sexe", offsetof(TEg, Sexe), 164, 1),
    BV_EG_ANNEE(0),
    BV_EG_ANNEE(1),
    ChampReference("DivisionGEP", offsetof(TEg, DivisionGEP), 296, "DIVISIONGEP", "Division GEP Inexistante", 11),
    ChampTexte("Telephone", offsetof(TEg, Telephone), 300, LargeurTelephoneEleveGEP),
    ChampEntier("AvecSMS", offsetof(TEg, AvecSMS), 321, 1),
    ChampTexte("Adresse1", offsetof(TEg, Adresse1), 322, LargeurAdresseEleveGEP),
    ChampTexte("Adresse2", offsetof(TEg, Adresse2), 355, LargeurAdresseEleveGEP),
    ChampTexte("Adresse3", offsetof(TEg, Adresse3), 388, LargeurAdresseEleveGEP),
    ChampTexte("Adresse4", offsetof(TEg, Adresse4), 421, LargeurAdresseEleveGEP),
    ChampTexte("CodePostal", offsetof(TEg, CodePostal), 454, LargeurCodePostalEleveGEP),
    ChampReference("Ville", offsetof(TEg, Ville), 460, "VILLE", "Ville inexistante", 11),
    ChampReference("Pays", offsetof(TEg, Pays), 464, "PAYS", "Pays inexistant", 11),
    ChampReference("Provenance", offsetof(TEg, Provenance), 468, "PROVENANCE", "Provenance inexistante", 11),
    ChampReference("MotifSortie", offsetof(TEg, MotifSortie), 472, "MOTIFSORTIE", "MotifSortie inexistant", 11),
    ChampTexte("EMail", offsetof(TEg, EMail), 476, LargeurEMailEleveGEP),
    ChampReel("DateSortieEtablissement", offsetof(TEg, DateSortieEtablissement), 544),
    ChampEntier("Marque", offsetof(TEg, Marque), SansReseau, 1),
    ChampEntier("AdhesionTransport", offsetof(TEg, AdhesionTransport), 552, 1),
    ChampEntier("IdPrv", offsetof(TEg, IdPrv), 556),
    ChampEntier("NumeroAncien", offsetof(TEg, NumeroAncien), SansReseau),
    ChampEntier("LieuNaissanceAncien", offsetof(TEg, LieuNaissanceAncien), SansReseau),
};
#undef BV_EG_ANNEE

// Surname, first name and birth date together make the key of index 3, the only index whose flag
// is true. They are the three fields whose repetition makes the creation answer 37.
constexpr std::array<std::uint8_t, 3> egCle3{egNom, egPrenom, egDate};
constexpr std::array<std::uint8_t, 1> egCle4{egNumero};
constexpr std::array<std::uint8_t, 1> egCle5{egResponsables};
constexpr std::array<std::uint8_t, 1> egCle6{egNumeroNational};
constexpr std::array egIndex{TIndexGenre{3, egCle3, true}, TIndexGenre{4, egCle4, false},
                             TIndexGenre{5, egCle5, false}, TIndexGenre{6, egCle6, false}};

// ---------------------------------------------------------------------------
// Older layouts

struct TEgPosition {
  // Position in egChamps of the field that the older layout holds.
  std::uint8_t Champ;
  // Byte offset of that field in the older network record, not in the current one.
  std::int32_t Decalage;
};
using TEgDecalages = std::array<std::int32_t, egNombreChamps>;

// Turns a short list of positions into a full table with one offset per field. Everything is first
// set to -1, which marks a field the layout does not have. Without that fill an unlisted field
// would keep 0, which is the real offset of Ident.
constexpr TEgDecalages egDecalages(std::initializer_list<TEgPosition> positions) {
  TEgDecalages d{};
  d.fill(-1);
  for (const TEgPosition& p : positions) d[p.Champ] = p.Decalage;
  return d;
}
// In this layout and the next three the number in the establishment is an integer at 56. It is
// therefore read into the memory-only NumeroAncien, and egCompleterAvant1207 makes the text from
// it.
constexpr TEgDecalages egAvant1100 = egDecalages({{egIdent, 0}, {egNom, 4}, {egPrenom, 30}, {egNumeroAncien, 56},
                                                  {egResponsables, 60}, {egNumeroNational, 64}, {egDate, 80},
                                                  {egPaysNat, 92}, {egSexe, 96}, {egMEF0, 104}, {egRedoublant0, 108},
                                                  {egDivision, 112}});
// The same fields as the layout before, with everything from the birth date on moved by 8 bytes:
// the date from 80 to 88, the nationality from 92 to 100, the division from 112 to 120. The record
// grows from 120 to 128 bytes accordingly.
constexpr TEgDecalages egAvant1200 = egDecalages({{egIdent, 0}, {egNom, 4}, {egPrenom, 30}, {egNumeroAncien, 56},
                                                  {egResponsables, 60}, {egNumeroNational, 64}, {egDate, 88},
                                                  {egPaysNat, 100}, {egSexe, 104}, {egMEF0, 112}, {egRedoublant0, 116},
                                                  {egDivision, 120}});
// A regime enters at 120 and pushes the division to 124; the telephone is added at 132. There is
// still a single year, so only the fields of kind 0 are given, and those of kind 1 stay at -1.
constexpr TEgDecalages egAvant1202 = egDecalages(
    {{egIdent, 0}, {egNom, 4}, {egPrenom, 30}, {egNumeroAncien, 56}, {egResponsables, 60}, {egNumeroNational, 64},
     {egDate, 88}, {egPaysNat, 100}, {egSexe, 104}, {egMEF0, 112}, {egRedoublant0, 116}, {egRegime0, 120},
     {egDivision, 124}, {egTelephone, 132}});
// The earlier fields keep their places. The old birth place takes 96, and the SMS flag, two
// address lines, the postal code, the town and the e-mail follow the telephone.
constexpr TEgDecalages egAvant1207 = egDecalages(
    {{egIdent, 0},        {egNom, 4},         {egPrenom, 30},       {egNumeroAncien, 56},  {egResponsables, 60},
     {egNumeroNational, 64}, {egDate, 88},    {egLieuAncien, 96},   {egPaysNat, 100},      {egSexe, 104},
     {egMEF0, 112},       {egRedoublant0, 116}, {egRegime0, 120},   {egDivision, 124},     {egTelephone, 132},
     {egAvecSMS, 153},    {egAdresse1, 154},  {egAdresse2, 180},    {egCodePostal, 206},   {egVille, 212},
     {egEMail, 216}});
// From here the number in the establishment is already text, at 108, so egNumero is listed in
// place of egNumeroAncien and no conversion is needed. Bytes 56 to 107 are mapped to no field; the
// next layout puts the second and third first names there.
constexpr TEgDecalages egAvant1300 = egDecalages(
    {{egIdent, 0},        {egNom, 4},          {egPrenom, 30},     {egNumero, 108},     {egResponsables, 120},
     {egNumeroNational, 124}, {egDate, 144},   {egPaysNat, 156},   {egSexe, 160},       {egMEF0, 168},
     {egRedoublant0, 172}, {egRegime0, 176},   {egDivision, 180},  {egTelephone, 188},  {egAvecSMS, 209},
     {egAdresse1, 210},   {egAdresse2, 236},   {egCodePostal, 262}, {egVille, 268},     {egEMail, 272}});
// Two layouts share these offsets and differ only by the exit date, 8 bytes at 424, which explains
// their sizes of 424 and 432. Against the layout before, the address lines are 33 bytes apart
// instead of 26 (210, 243, 276, 309) and there are four of them, so everything after them moves.
constexpr TEgDecalages egDecalages1305(bool dateSortie) {
  TEgDecalages d = egDecalages(
      {{egIdent, 0},        {egNom, 4},          {egPrenom, 30},      {egPrenom2, 56},     {egPrenom3, 82},
       {egNumero, 108},     {egResponsables, 120}, {egNumeroNational, 124}, {egDate, 144}, {egPaysNat, 156},
       {egSexe, 160},       {egMEF0, 168},       {egRedoublant0, 172}, {egRegime0, 176},   {egDivision, 180},
       {egTelephone, 188},  {egAvecSMS, 209},    {egAdresse1, 210},   {egAdresse2, 243},   {egAdresse3, 276},
       {egAdresse4, 309},   {egCodePostal, 342}, {egVille, 348},      {egPays, 352},       {egEMail, 356}});
  if (dateSortie) d[egDateSortie] = 424;
  return d;
}
constexpr TEgDecalages egAvant1305 = egDecalages1305(false);
constexpr TEgDecalages egAvant1400 = egDecalages1305(true);
// The current layout without IdPrv.
constexpr TEgDecalages egDecalages1402() {
  // Taken from the current offsets rather than written out, so this layout follows every change
  // made in egChamps. If a current field must move, the offsets of this layout have to be frozen
  // in a list of their own first.
  TEgDecalages d{};
  for (std::size_t i = 0; i < egChamps.size(); ++i)
    d[i] = egChamps[i].Reseau == SansReseau ? -1 : static_cast<std::int32_t>(egChamps[i].Reseau);
  // The place of IdPrv, 556 to 559, lies inside the 560 bytes of this layout. Without the -1 those
  // bytes would be read as an identifier, although the layout gives them no such meaning.
  d[egIdPrv] = -1;
  return d;
}
constexpr TEgDecalages egAvant1402 = egDecalages1402();

// What the layouts lack that the record itself gives: IdPrv unknown, before 14 the country of
// birth the nationality, before 12.0.7 the number in the establishment written from its number.
void egCompleter1402(void* m) { static_cast<TEg*>(m)->IdPrv = -1; }
// None of the layouts completed here has a birth country, while all of them have a nationality.
// The copy relies on PaysNat being read already, so this step must run after the fields are
// decoded.
void egCompleterAvant1400(void* m) {
  TEg& e = *static_cast<TEg*>(m);
  e.IdPrv = -1;
  e.PaysNaissance = e.PaysNat;
}
// Does the work of the later layouts first, then adds what only these four need. The old number 42
// becomes the text "00042", and an old number 0, meaning none, becomes an empty text.
void egCompleterAvant1207(void* m) {
  egCompleterAvant1400(m);
  TEg& e = *static_cast<TEg*>(m);
  EcrireTexteCourt(&e.NumeroDansEtablissement, LargeurNumeroDansEtablissementEleveGEP,
                   ConvertirNumeroDansEtablissement(e.NumeroAncien));
  // The field was only the carrier between the old integer and the text. Once the text is written
  // it returns to 0, so a converted record holds no second number.
  e.NumeroAncien = 0;
}

}  // namespace

// The older layouts of the GEP-student record, the oldest first.
constinit const TFormeAncienne ElevesGEPFormesAnciennes[8] = {
    {.VersionBorne = 1100, .TailleReseau = 120, .Decalages = egAvant1100, .Completer = &egCompleterAvant1207},
    {.VersionBorne = 1200, .TailleReseau = 128, .Decalages = egAvant1200, .Completer = &egCompleterAvant1207},
    {.VersionBorne = 1200, .TailleReseau = 160, .Decalages = egAvant1202, .ReleaseBorne = 2,
     .Completer = &egCompleterAvant1207},
    {.VersionBorne = 1200, .TailleReseau = 280, .Decalages = egAvant1207, .ReleaseBorne = 7,
     .Completer = &egCompleterAvant1207},
    {.VersionBorne = 1300, .TailleReseau = 336, .Decalages = egAvant1300, .Completer = &egCompleterAvant1400},
    {.VersionBorne = 1300, .TailleReseau = 424, .Decalages = egAvant1305, .ReleaseBorne = 5,
     .Completer = &egCompleterAvant1400},
    {.VersionBorne = 1400, .TailleReseau = 432, .Decalages = egAvant1400, .Completer = &egCompleterAvant1400},
    {.VersionBorne = 1400, .TailleReseau = 560, .Decalages = egAvant1402, .ReleaseBorne = 2,
     .Completer = &egCompleter1402},
};

namespace {

// ---------------------------------------------------------------------------
// Checks

const TEg& egArticle(const void* a) { return *static_cast<const TEg*>(a); }

// Number 0 never exists here, and neither does anything when the base is null or the kind has no
// table. A caller for which 0 means "none" must therefore test for 0 before calling.
bool egExiste(TNetBase* base, const char* genre, std::uint32_t numero) {
  TNetGenre* t = base != nullptr ? TableDuGenre(base, genre) : nullptr;
  return t != nullptr && numero != 0 && t->Existe(numero);
}

// A year field of the record (kind k): its value; right when it names a record (a required
// one must; another may be none).
struct TChampAnneeGEP {
  // The field of kind 1 is found egChampsParAnnee entries further on.
  std::uint8_t Champ;  // the field of kind 0
  const char* Genre;
  // When true, 0 counts as faulty, just like a number that names no record.
  bool Requis;
  const char* Classe;  // the year order that corrects it
};
// These four descriptions are template arguments taken by reference, so they must stay objects
// with static storage and cannot become locals. The class names must match rows of egOrdres
// exactly; they are plain strings, so the compiler does not notice a difference.
constexpr TChampAnneeGEP egMEFAnnee{egMEF0, "MEFGEP", false, "TOrdreModifierMEFGEPEleveGEP"};
constexpr TChampAnneeGEP egRegimeAnnee{egRegime0, "REGIME", true, "TOrdreModifierRegimeEleveGEP"};
constexpr TChampAnneeGEP egRegimeSortieAnnee{egRegimeSortie0, "REGIMESORTIE", true, "TOrdreModifierRegimeSortieEleveGEP"};
constexpr TChampAnneeGEP egStatutAnnee{egStatut0, "STATUTELEVE", false, "TOrdreModifierStatutEleveEleveGEP"};

// Finds the value through the field table instead of a member name, so one function serves both
// kinds and all four descriptions. For the regime of kind 1 it reads entry 15 + 8 = 23. It always
// takes 4 bytes, so it suits reference fields only, not the one-byte repeat flag.
std::uint32_t egValeurAnnee(const TEg& e, const TChampAnneeGEP& a, std::uint8_t k) {
  std::uint32_t v = 0;
  std::memcpy(&v, reinterpret_cast<const std::uint8_t*>(&e) + egChamps[a.Champ + std::size_t{k} * egChampsParAnnee].Memoire,
              4);
  return v;
}

// An optional 0 passes without a look at the table. A required 0 goes on to egExiste, which
// refuses it, so a MEF of 0 is right and a regime of 0 is wrong.
bool egAnneeCorrecte(TNetBase* base, const TEg& e, const TChampAnneeGEP& a, std::uint8_t k) {
  const std::uint32_t v = egValeurAnnee(e, a, k);
  return (v == 0 && !a.Requis) || egExiste(base, a.Genre, v);
}

// One error for the record whatever the number of faulty year kinds.
template <const TChampAnneeGEP& A>
bool egAnneesCorrectes(TNetGenre* table, const void* article) {
  // Stops at the first faulty kind, because the answer covers the whole record; egAnneesCorriger
  // examines each kind again.
  for (std::uint8_t k : GenresAnneeEleveGEP)
    if (!egAnneeCorrecte(table->GetBase(), egArticle(article), A, k)) return false;
  return true;
}

// The faulty year kinds of the record (and those only) get the none value through the year
// order of that kind: no MEF, the empty regime or exit regime, no status.
template <const TChampAnneeGEP& A>
void egAnneesCorriger(TNetGenre* table, std::uint32_t numero) {
  TNetBase* base = table->GetBase();
  TEg e;
  // A record that can no longer be read is left alone, since there is nothing to compare or
  // correct.
  if (!TEleveGEP::LireArticle(base, numero, e)) return;
  // The copy is read once, before the loop. That is enough because each pass corrects its own year
  // block, and the next pass looks only at the other one.
  for (std::uint8_t k : GenresAnneeEleveGEP) {
    if (egAnneeCorrecte(base, e, A, k)) continue;
    // The none value depends on the field. A regime and an exit regime are required, so 0 would be
    // faulty again; they get the number of the empty record of their kind. A MEF and a status may
    // be absent and get 0.
    const std::uint32_t aucun = A.Champ == egRegime0         ? TRegime::NumeroVide(base)
                                : A.Champ == egRegimeSortie0 ? TRegimeSortie::NumeroVide(base)
                                                             : 0;
    // Starts again at null for each kind, so the result freed at the end of a pass belongs to that
    // pass alone.
    TResultatParCode* r = nullptr;
    (void)TEleveGEP::Sur(base, numero, &r, [&] { return TEleveGEP::ModifierAnnee(base, A.Classe, aucun, k, &r); });
    Liberer(r);  // a record still wrong is deleted
  }
}

// One constant for the class named by every check, by the row that deletes one student and by the
// array deletion as its unit, so that the three cannot drift apart.
constexpr const char* egSuppression = "TOrdreSupprimerEleveGEP";
// The check of a single reference field, with the name of the order that corrects it. The word
// must be a string literal, as it is joined to its neighbours at compile time: "Ville" gives
// "NumeroVille" and "Correction NumeroVille pour le EleveGEP ".
#define BV_EG_VERIF(champ, mot, classe)                                                                   \
  TVerificateurGenre {                                                                                    \
    .Champ = champ, .Message = "Numero" mot, .ClasseCorrection = classe,                                  \
    .TexteCorrection = "Correction Numero" mot " pour le EleveGEP ", .ClasseSuppression = egSuppression   \
  }
// The check of a field present in both year blocks. It brings its own test and its own correction,
// because the field given is that of kind 0 only and a plain field check would not cover kind 1.
#define BV_EG_VERIF_ANNEE(champ, mot, annee)                                                                      \
  TVerificateurGenre {                                                                                            \
    .Champ = champ, .Correct = &egAnneesCorrectes<annee>, .Entete = "Numero" mot " incorrect pour le EleveGEP ",  \
    .Corriger = &egAnneesCorriger<annee>, .TexteCorrection = "Correction Numero" mot " pour le EleveGEP ",       \
    .ClasseSuppression = egSuppression                                                                            \
  }
// Nine checks look at one field each and four at a pair of year fields. Every correction class
// named here also has a row in egOrdres, and a renamed order must be renamed in both places.
constexpr std::array egVerificateurs{
    BV_EG_VERIF(egResponsables, "ResponsablesEleveGEP", "TOrdreModifierResponsablesEleveGEPEleveGEP"),
    BV_EG_VERIF(egVilleNaissance, "VilleNaissance", "TOrdreModifierVilleNaissanceEleveGEP"),
    BV_EG_VERIF(egPaysNat, "PaysNat", "TOrdreModifierPaysNatEleveGEP"),
    BV_EG_VERIF(egPaysNaissance, "PaysNaissance", "TOrdreModifierPaysNaissanceEleveGEP"),
    BV_EG_VERIF_ANNEE(egMEF0, "MEF", egMEFAnnee),
    BV_EG_VERIF(egDivision, "Division", "TOrdreModifierDivisionGEPEleveGEP"),
    BV_EG_VERIF_ANNEE(egRegime0, "Regime", egRegimeAnnee),
    BV_EG_VERIF_ANNEE(egRegimeSortie0, "RegimeSortie", egRegimeSortieAnnee),
    BV_EG_VERIF_ANNEE(egStatut0, "StatutEleve", egStatutAnnee),
    BV_EG_VERIF(egVille, "Ville", "TOrdreModifierVilleEleveGEP"),
    BV_EG_VERIF(egMotifSortie, "MotifSortie", "TOrdreModifierMotifSortieEleveGEP"),
    BV_EG_VERIF(egProvenance, "Provenance", "TOrdreModifierProvenanceEleveGEP"),
    BV_EG_VERIF(egPays, "Pays", "TOrdreModifierPaysEleveGEP"),
};
#undef BV_EG_VERIF
#undef BV_EG_VERIF_ANNEE

// Any value other than 0 counts as yes, not just 1.
std::string egOuiNon(std::uint32_t v) { return v != 0 ? "OUI" : "NON"; }

// Most items print one field through its format. The birth date, the town and the country are
// given the whole record instead, so their functions can use other fields or tables; the birth
// item has a bare "%s", so its whole text comes from the function. No item names a field of the
// year blocks.
constexpr std::array egDump{
    TElementDump{"Nom = '%s';", egNom},
    TElementDump{"Prenom = '%s';", egPrenom},
    TElementDump{"Prenom2 = '%s';", egPrenom2},
    TElementDump{"Prenom3 = '%s';", egPrenom3},
    TElementDump{"NumeroDansEtablissement = %s;", egNumero},
    TElementDump{.Format = "ResponsablesEleveGEP = %d;", .Champ = egResponsables, .ChampsImbriques = 0},
    TElementDump{"NumeroNational = '%s';", egNumeroNational},
    TElementDump{.Format = "%s", .Champ = egDate, .TexteArticle = &TexteNaissanceEleveGEP},
    TElementDump{.Format = "DivisionGEP = %d;", .Champ = egDivision, .ChampsImbriques = 0},
    TElementDump{"Telephone = '%s';", egTelephone},
    TElementDump{.Format = "AvecSMS = '%s';", .Champ = egAvecSMS, .Texte = &egOuiNon},
    TElementDump{"Adresse1 = '%s';", egAdresse1},
    TElementDump{"Adresse2 = '%s';", egAdresse2},
    TElementDump{"Adresse3 = '%s';", egAdresse3},
    TElementDump{"Adresse4 = '%s';", egAdresse4},
    TElementDump{"Code postal = '%s';", egCodePostal},
    TElementDump{"EMail = '%s';", egEMail},
    TElementDump{.Format = "DateSortieEtablissement = '%s';", .Champ = egDateSortie, .TexteReel = &DateCourteDump},
    TElementDump{.Format = "Ville = '%s';", .Champ = egVille, .TexteArticle = &TexteVilleEleveGEP},
    TElementDump{.Format = "Pays = '%s';", .Champ = egPays, .TexteArticle = &TextePaysEleveGEP},
};

// ---------------------------------------------------------------------------
// Orders

void egInitialiserModele(TOrdreDBReseauModal* o, void* modele) {
  *static_cast<TEg*>(modele) = TEleveGEP::InitialiserArticle(o != nullptr ? o->Base() : nullptr);
}

// On a model: each reference in its turn (guardians 90, division 87, town 62, provenance 63,
// exit reason 64, countries 69, town of birth 62; for each year kind a MEF 88, a regime 70, an
// exit regime 71, a status 65, none of the last two a refusal), then a conversion 11; then the
// generic creation (the same surname, first name and birth date 37, the record 5).
TResultat* egCreerSurModele(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  TEg m;
  // The model is held as raw bytes, and the size test keeps the copy from reading beyond them.
  if (c->Modele.size() == sizeof m) std::memcpy(&m, c->Modele.data(), sizeof m);
  TNetBase* base = o->Base();
  // For references that may be absent: 0 passes, and any other number must exist. The error
  // carries the faulty number along with its code.
  const auto verifier = [&](std::uint32_t v, const char* genre, std::uint32_t code) {
    if (v != 0 && !egExiste(base, genre, v)) LeverErreurParCode(code, v);
  };
  // The checks run before anything is created, and a result from them is returned at once as the
  // refusal. Their order matters to the caller, because the first faulty reference decides the
  // code: with both the guardians and the town wrong, the answer is 90 and not 62.
  if (TResultat* r = o->TraiterForme(ModuleEleveGEP, 5, NumeroAucun, [&] {
        verifier(m.ResponsablesEleveGEP, "RESPONSABLESELEVEGEP", 90);
        verifier(m.DivisionGEP, "DIVISIONGEP", 87);
        verifier(m.Ville, "VILLE", 62);
        verifier(m.Provenance, "PROVENANCE", 63);
        verifier(m.MotifSortie, "MOTIFSORTIE", 64);
        verifier(m.Pays, "PAYS", 69);
        // The three countries share one code, as the two towns do, so the code tells the kind of
        // reference and not the field.
        verifier(m.PaysNat, "PAYS", 69);
        verifier(m.PaysNaissance, "PAYS", 69);
        verifier(m.VilleNaissance, "VILLE", 62);
        for (std::uint8_t k : GenresAnneeEleveGEP) {
          const TAg& a = m.Annees[k];
          verifier(a.MEF, "MEFGEP", 88);
          // Tested directly and not through verifier, which would let 0 pass. A model without a
          // regime is refused here with 70 and the value 0.
          if (!egExiste(base, "REGIME", a.Regime)) LeverErreurParCode(70, a.Regime);
          if (!egExiste(base, "REGIMESORTIE", a.RegimeSortie)) LeverErreurParCode(71, a.RegimeSortie);
          verifier(a.StatutEleve, "STATUTELEVE", 65);
        }
        // Comes last, so a reference that names nothing is reported ahead of a conversion error.
        o->ControlerConversion();
      }))
    return r;
  // Reached only when every reference has passed; the key check and the writing are left to the
  // generic creation.
  return c->TraiterSelonForme();
}

// Sets the first parameter of the order to 0, that is, no GEP student. It prepares the order that
// detaches the students when their GEP student is deleted.
void egAucun(TOrdreDBReseauModal* o) { o->SetCardinal(0, 0); }

// One student: missing 3; the students that name it get no GEP student, its subject links and
// group links go, each in the order's mode; then, unless checking only, the record. A refused
// step refuses the deletion (9) and the order path undoes all of it.
TResultat* egSupprimer(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  TNetBase* base = o->Base();
  return o->TraiterForme(ModuleEleveGEP, 9, n, [&] {
    // A missing student is refused before any record that might name it is touched.
    o->AllerAExistant(n);
    // Collects the numbers of the records of one table whose ELEVEGEP reference is this student.
    const auto nommant = [&](const char* table) { return ArticlesNommant(TableDuGenre(base, table), "ELEVEGEP", n); };
    // The students themselves are kept and only lose the reference, hence a modification prepared
    // by egAucun. The two relation tables that follow have no use without the student, so their
    // records are deleted.
    ExecuterSurReferencants(o, "ELEVE", "TOrdreModifierEleveGEPTableauEleves", nommant("ELEVE"), &egAucun, 9, n);
    ExecuterSurReferencants(o, "RELATIONMATIEREELEVEGEP", "TOrdreSupprimerTableauDeRelationsMatiereEleveGEP",
                            nommant("RELATIONMATIEREELEVEGEP"), {}, 9, n);
    ExecuterSurReferencants(o, "RELATIONGROUPEELEVEGEP", "TOrdreSupprimerTableauDeRelationsGroupeEleveGEP",
                            nommant("RELATIONGROUPEELEVEGEP"), {}, 9, n);
    // When only checking, the three steps above have already run in the same mode, so their
    // refusals are known; the record itself must stay.
    if (!o->AvecEcriture()) return;
    // The steps above run other orders in between, so the table is placed on the student again
    // before the deletion is written.
    o->AllerAExistant(n);
    o->EcrireSuppression(n);
  });
}

// Every student, through the array deletion in the order's mode.
TResultat* egSupprimerTous(TOrdreDBReseauModal* o) {
  return o->TraiterForme(ModuleEleveGEP, 9, NumeroAucun, [&] {
    // The numbers are gathered first and deleted afterwards, so the table is not changed while it
    // is being walked.
    std::vector<std::uint32_t> tous;
    (void)TEleveGEP::PourChaque(o->Base(), 0, [&](std::uint32_t n) {
      tous.push_back(n);
      // False lets the walk go on to the next student; the list must hold them all.
      return false;
    });
    // The array deletion has the single deletion as its unit, so the links of each student are
    // handled as in egSupprimer. No single record is the target, hence NumeroAucun.
    ExecuterSurReferencants(o, GenreEleveGEP.Nom, "TOrdreSupprimerTableauDElevesGEP", tous, {}, 9, NumeroAucun);
  });
}

// A year field: _GenreAnnee (its low 7 bits, 0 or 1 only, else refused 4) chooses the block,
// the value (parameter 1, of the field's form; a flag for the repeat mark) goes in the field of
// that block; a conversion or a reference that names nothing (a regime or an exit regime must
// name one) 11 with the value, a missing student 3, then the write unless checking only.
TResultat* egModifierAnnee(TOrdreDBReseauModal* o) {
  auto* u = static_cast<TOrdreGenreUnitaire*>(o);
  const TClasseOrdreGenre& ligne = u->GetLigne();
  const std::uint32_t n = u->GetNumeroCible();
  // Only the low 7 bits count: 129 gives 1 and is accepted as kind 1, while -1 gives 127 and is
  // refused later with 4.
  const std::uint32_t genreAnnee = static_cast<std::uint32_t>(o->GetEntier(0)) & 0x7Fu;
  return o->TraiterForme(ModuleEleveGEP, 4, n, [&] {
    // The field of kind 0 says the form and the kind referred to, the same for both kinds.
    const TChampGenre& c0 = egChamps[static_cast<std::size_t>(ligne.Champ)];
    // Only a reference is read as a number here. For a text or a flag the value stays 0 and the
    // parameter is read when the field is filled in.
    const std::uint32_t valeur = c0.Forme == FormeChamp::Reference ? o->GetCardinal(1) : 0;
    // A 0 passes only where the field is not required, so a MEF can be cleared but a regime
    // cannot. This test precedes those on the student and the year: with a wrong regime, a missing
    // student and year 2 together, the answer is 11.
    if (o->GetErreurConversion() || (c0.Forme == FormeChamp::Reference && !(valeur == 0 && !c0.Requise) &&
                                     !egExiste(o->Base(), c0.Genre, valeur)))
      LeverErreurParCode(11, valeur);
    o->AllerAExistant(n);
    // Must stay before the lookup below. With year 2 and the MEF the position would be 13 + 16 =
    // 29, which is the division and belongs to no year block.
    if (genreAnnee > 1) LeverErreurParCode(4, n);
    const TChampGenre& c =
        egChamps[static_cast<std::size_t>(ligne.Champ) + static_cast<std::size_t>(genreAnnee) * egChampsParAnnee];
    auto* t = static_cast<TNetGenre*>(o->Table());
    // The change is made on a copy, so the table's own record is untouched when the order is only
    // checking or is refused.
    TEg e;
    std::memcpy(&e, t->Article(), sizeof e);
    auto* p = reinterpret_cast<std::uint8_t*>(&e) + c.Memoire;
    // The last case writes a single byte and serves the repeat flag, the only field of another
    // form among the rows that use this step. The dates of the year block have no row; a row for
    // one of them would need a case of its own for a real number.
    switch (c.Forme) {
      case FormeChamp::Reference: std::memcpy(p, &valeur, 4); break;
      case FormeChamp::Texte: EcrireTexteCourt(p, c.Taille, o->GetChaine(1)); break;
      default: *p = o->GetBooleen(1) ? 1 : 0;
    }
    // Everything above has been checked by now, and nothing before this point has altered the
    // table's record.
    if (!o->AvecEcriture()) return;
    std::memcpy(t->Article(), &e, sizeof e);
    o->EcrireModification(n);
  });
}

// One address line: IndexLigne 1 to 4, any other line refused (4).
TResultat* egModifierAdresse(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  // The line number is parameter 1 and the text parameter 0, the order declared in
  // egProprietesAdresse. The year orders do the reverse and put their selector first.
  const std::int32_t ligne = o->GetEntier(1);
  return o->TraiterForme(ModuleEleveGEP, 4, n, [&] {
    o->AllerAExistant(n);
    if (ligne < 1 || ligne > 4) LeverErreurParCode(4, n);
    auto* t = static_cast<TNetGenre*>(o->Table());
    TEg e;
    std::memcpy(&e, t->Article(), sizeof e);
    // The four lines are separate members of the record, so this small table of pointers turns the
    // line number into the right one.
    TTexteCourt<LargeurAdresseEleveGEP>* adresses[] = {&e.Adresse1, &e.Adresse2, &e.Adresse3, &e.Adresse4};
    EcrireTexteCourt(adresses[ligne - 1], LargeurAdresseEleveGEP, o->GetChaine(0));
    if (!o->AvecEcriture()) return;
    std::memcpy(t->Article(), &e, sizeof e);
    o->EcrireModification(n);
  });
}

// A reference field: a value naming nothing (0 passes) 11 with it, then a missing student 3.
TResultat* egModifierReference(TOrdreDBReseauModal* o) { return ModifierReferenceGenre(o, ModuleEleveGEP, egChamps); }

// Declares the two parameters of a year order. Their positions are part of the contract with
// egModifierAnnee, which reads the year as parameter 0 and the value as parameter 1.
#define BV_EG_PROPRIETES_ANNEE(nom, valeur, type, genre)                                                  \
  constexpr TProprieteDeclaree nom[] = {{"_GenreAnnee", "INTEGER", tkInteger, nullptr, true, -1},         \
                                        {valeur, type, genre, nullptr, true, -1}}
BV_EG_PROPRIETES_ANNEE(egProprietesMEF, "NumeroMEF", "CARDINAL", tkInteger);
BV_EG_PROPRIETES_ANNEE(egProprietesRegime, "NumeroRegime", "CARDINAL", tkInteger);
BV_EG_PROPRIETES_ANNEE(egProprietesRegimeSortie, "NumeroRegimeSortie", "CARDINAL", tkInteger);
BV_EG_PROPRIETES_ANNEE(egProprietesStatut, "NumeroStatutEleve", "CARDINAL", tkInteger);
// A boolean is declared as an enumeration because that is how Delphi type information classes it.
BV_EG_PROPRIETES_ANNEE(egProprietesRedoublant, "Redoublant", "BOOLEAN", tkEnumeration);
BV_EG_PROPRIETES_ANNEE(egProprietesNomClasse, "NomClasse", "STRING", tkLString);
#undef BV_EG_PROPRIETES_ANNEE
// Runs parallel to the declared parameters: nothing for the year, then the kind that the number
// refers to. The repeat flag and the class name refer to no record, so their rows pass an empty
// list instead.
constexpr const char* egGenresMEF[] = {nullptr, "MEFGEP"};
constexpr const char* egGenresRegime[] = {nullptr, "REGIME"};
constexpr const char* egGenresRegimeSortie[] = {nullptr, "REGIMESORTIE"};
constexpr const char* egGenresStatut[] = {nullptr, "STATUTELEVE"};
constexpr TProprieteDeclaree egProprietesAdresse[] = {{"Adresse", "STRING", tkLString, nullptr, true, -1},
                                                      {"IndexLigne", "INTEGER", tkInteger, nullptr, true, -1}};

// The one view of the fields that the rows share. The field number in a row is a position in it.
constexpr std::span<const TChampGenre> egC{egChamps};
// A plain field, handled wholly by the generic modification, with no step of its own.
#define BV_EG_CHAMP(classe, champ, parametre) {classe, &GenreEleveGEP, egC, F::ModifierChamp, champ, parametre}
// Two rows for a reference: the order for one student, checked by egModifierReference, and the
// order for several, which names the first as its unit. The unit name must be spelled the same in
// both, which the macro ensures by using its argument twice.
#define BV_EG_CHAMPS(unite, tableau, champ, parametre)                                                        \
  {unite, &GenreEleveGEP, egC, F::ModifierChamp, champ, parametre, nullptr, {}, &egModifierReference},          \
  {                                                                                                             \
    tableau, &GenreEleveGEP, egC, F::ModifierChampTableau, champ, parametre, unite                            \
  }
// The row always gives the field of kind 0; egModifierAnnee moves to kind 1 when the year
// parameter asks for it. One row thus serves both year blocks.
#define BV_EG_ANNEE_UNITE(unite, champ, proprietes, genres) \
  {unite, &GenreEleveGEP, egC, F::Unitaire, champ, nullptr, nullptr, {}, &egModifierAnnee, proprietes, genres}
// Adds the order for several students, with the same parameters. It has no step of its own and
// names the single order as its unit.
#define BV_EG_ANNEE_ORDRE(unite, tableau, champ, proprietes, genres) \
  BV_EG_ANNEE_UNITE(unite, champ, proprietes, genres),             \
      {tableau, &GenreEleveGEP, egC, F::Tableau, champ, nullptr, unite, {}, nullptr, proprietes, genres}
// A field of -1 marks an order that is not tied to one field: creations, deletions and the address
// order, which picks its line when it runs. The repeat flag is the one year field without an order
// for several students.
constinit const TClasseOrdreGenre egOrdres[] = {
    {"TOrdreCreerElevesGEPParDefaut", &GenreEleveGEP, egC, F::ParDefaut},
    {"TOrdreCreerEleveGEPSurModele", &GenreEleveGEP, egC, F::CreerSurModele, -1, nullptr, nullptr, {},
     &egCreerSurModele},
    {egSuppression, &GenreEleveGEP, egC, F::Supprimer, -1, nullptr, nullptr, {}, &egSupprimer},
    {"TOrdreSupprimerTableauDElevesGEP", &GenreEleveGEP, egC, F::SupprimerTableau, -1, nullptr, egSuppression},
    {"TOrdreSupprimerTousLesElevesGEP", &GenreEleveGEP, egC, F::SupprimerTout, -1, nullptr, nullptr, {},
     &egSupprimerTous},
    BV_EG_CHAMP("TOrdreModifierNomEleveGEP", egNom, "Nom"),
    BV_EG_CHAMP("TOrdreModifierPrenomEleveGEP", egPrenom, "Prenom"),
    BV_EG_CHAMP("TOrdreModifierPrenom2EleveGEP", egPrenom2, "Prenom2"),
    BV_EG_CHAMP("TOrdreModifierPrenom3EleveGEP", egPrenom3, "Prenom3"),
    BV_EG_CHAMP("TOrdreModifierNumeroDansEtablissementEleveGEP", egNumero, "NumeroDansEtablissement"),
    BV_EG_CHAMPS("TOrdreModifierResponsablesEleveGEPEleveGEP", "TOrdreModifierResponsablesEleveGEPTableauElevesGEP",
                 egResponsables, "NumeroResponsablesEleveGEP"),
    BV_EG_CHAMP("TOrdreModifierNumeroNationalEleveGEP", egNumeroNational, "NumeroNational"),
    BV_EG_CHAMP("TOrdreModifierIdPrvEleveGEP", egIdPrv, "IdPrv"),
    BV_EG_CHAMP("TOrdreModifierDateEleveGEP", egDate, "Date"),
    BV_EG_CHAMPS("TOrdreModifierVilleNaissanceEleveGEP", "TOrdreModifierVilleNaissanceTableauElevesGEP",
                 egVilleNaissance, "NumeroVilleNaissance"),
    BV_EG_CHAMPS("TOrdreModifierPaysNatEleveGEP", "TOrdreModifierPaysNatTableauElevesGEP", egPaysNat, "NumeroPaysNat"),
    BV_EG_CHAMPS("TOrdreModifierPaysNaissanceEleveGEP", "TOrdreModifierPaysNaissanceTableauElevesGEP", egPaysNaissance,
                 "NumeroPaysNaissance"),
    BV_EG_CHAMP("TOrdreModifierSexeEleveGEP", egSexe, "Sexe"),
    BV_EG_ANNEE_ORDRE("TOrdreModifierMEFGEPEleveGEP", "TOrdreModifierMEFGEPTableauElevesGEP", egMEF0, egProprietesMEF,
                      egGenresMEF),
    BV_EG_ANNEE_UNITE("TOrdreModifierRedoublantEleveGEP", egRedoublant0, egProprietesRedoublant, {}),
    BV_EG_CHAMPS("TOrdreModifierDivisionGEPEleveGEP", "TOrdreModifierDivisionGEPTableauElevesGEP", egDivision,
                 "NumeroDivision"),
    BV_EG_CHAMP("TOrdreModifierTelephoneEleveGEP", egTelephone, "Telephone"),
    BV_EG_ANNEE_ORDRE("TOrdreModifierRegimeEleveGEP", "TOrdreModifierRegimeTableauElevesGEP", egRegime0,
                      egProprietesRegime, egGenresRegime),
    BV_EG_ANNEE_ORDRE("TOrdreModifierRegimeSortieEleveGEP", "TOrdreModifierRegimeSortieTableauElevesGEP",
                      egRegimeSortie0, egProprietesRegimeSortie, egGenresRegimeSortie),
    BV_EG_ANNEE_ORDRE("TOrdreModifierStatutEleveEleveGEP", "TOrdreModifierStatutEleveTableauElevesGEP", egStatut0,
                      egProprietesStatut, egGenresStatut),
    BV_EG_CHAMP("TOrdreModifierAvecSMSEleveGEP", egAvecSMS, "AvecSMS"),
    BV_EG_CHAMP("TOrdreModifierAdhesionTransportEleveGEP", egAdhesion, "AdhesionTransport"),
    {"TOrdreModifierAdresseEleveGEP", &GenreEleveGEP, egC, F::Unitaire, -1, nullptr, nullptr, {}, &egModifierAdresse,
     egProprietesAdresse},
    BV_EG_CHAMP("TOrdreModifierCodePostalEleveGEP", egCodePostal, "CodePostal"),
    BV_EG_CHAMP("TOrdreModifierEMailEleveGEP", egEMail, "Email"),
    BV_EG_CHAMP("TOrdreModifierDateSortieEtablissementEleveGEP", egDateSortie, "DateSortieEtablissement"),
    BV_EG_CHAMPS("TOrdreModifierVilleEleveGEP", "TOrdreModifierVilleTableauElevesGEP", egVille, "NumeroVille"),
    BV_EG_CHAMPS("TOrdreModifierProvenanceEleveGEP", "TOrdreModifierProvenanceTableauElevesGEP", egProvenance,
                 "NumeroProvenance"),
    BV_EG_CHAMPS("TOrdreModifierMotifSortieEleveGEP", "TOrdreModifierMotifSortieTableauElevesGEP", egMotifSortie,
                 "NumeroMotifSortie"),
    BV_EG_CHAMPS("TOrdreModifierPaysEleveGEP", "TOrdreModifierPaysTableauElevesGEP", egPays, "NumeroPays"),
    BV_EG_ANNEE_ORDRE("TOrdreModifierNomClasseEleveGEP", "TOrdreModifierNomClasseTableauElevesGEP", egNomClasse0,
                      egProprietesNomClasse, {}),
};
#undef BV_EG_CHAMP
#undef BV_EG_CHAMPS
#undef BV_EG_ANNEE_UNITE
#undef BV_EG_ANNEE_ORDRE

}  // namespace

// Brings all the tables above together under the kind's name. The order rows point back to this
// object while it points to them; both are constinit, so the addresses are in place before any
// code runs and no start-up order matters.
constinit const TGenreTable GenreEleveGEP{
    .Nom = "ELEVEGEP",
    .ClasseTable = "TNetEleveGEP",
    .Module = ModuleEleveGEP,
    .TailleMemoire = sizeof(TEg),
    .TailleReseau = TailleReseauEleveGEP,
    .Champs = egChamps,
    .Index = egIndex,
    .Verificateurs = egVerificateurs,
    .Dump = egDump,
    .Anciennes = ElevesGEPFormesAnciennes,
    .Ordres = egOrdres,
    .InitialiserModele = &egInitialiserModele,
    .ApresLecture = &ApresLectureEleveGEP,
    .Fusionner = &FusionnerEleveGEP,
    .GarderSurReferenceInvalide = true,
};

// Makes the kind known to the registry; the result of the registration is not used here.
void InitialiserElevesGEP() { (void)EnregistrerGenre(GenreEleveGEP); }

// Writes the number with at least five digits, filled with zeros on the left: 42 gives "00042",
// while 123456 keeps its six digits. The older layouts rely on this when they are read.
std::string ConvertirNumeroDansEtablissement(std::uint32_t numero) {
  // Number 0 stands for no number and must give an empty text, not "00000".
  if (numero == 0) return {};
  std::string texte = std::to_string(numero);
  // The test also protects the subtraction, which is unsigned and would wrap to a huge count for a
  // text longer than five digits.
  if (texte.size() < 5) texte.insert(0, 5 - texte.size(), '0');
  // Holds the text to the width of the field; if it were longer, the leading digits would be the
  // ones kept.
  return texte.substr(0, LargeurNumeroDansEtablissementEleveGEP);
}

}  // namespace brevanor
