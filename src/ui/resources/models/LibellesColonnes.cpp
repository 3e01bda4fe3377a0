/*
 * Fills in the titles of a catalogue of list columns and switches the option bits that decide
 * which columns are offered. TraduireColonnes drives the full pass: it walks the catalogue row by
 * row, gives the rows their titles through libeller and the caption table, then runs the rule
 * table against one reading of the settings. The Actualiser functions redo small groups of columns
 * on their own, mostly through appliquerRegle, the helper that the rule table uses too. A column
 * is known by its table and a small number within that table, so the captions, the rules and
 * IdentifiantsColonnes must agree on those numbers.
 */
#include "ui/resources/models/LibellesColonnes.h"

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

using TTabCol = TTableColonnes;

// ---- Captions

constexpr TChaineDeRessource RS_LibColAdressePriveeCourt{"LibellesColonnes_RS_AdressePriveeCourt", "Ad. Priv."};
constexpr TChaineDeRessource RS_LibColAdressePriveeLong{"LibellesColonnes_RS_AdressePriveeLong", "Adresse Privée"};
constexpr TChaineDeRessource RS_LibColCritere1Court{"LibellesColonnes_RS_Critere1Court", "C1 Ref"};
constexpr TChaineDeRessource RS_LibColCritere1Long{"LibellesColonnes_RS_Critere1Long", "Critère 1 de référence"};
constexpr TChaineDeRessource RS_LibColCritere2Court{"LibellesColonnes_RS_Critere2Court", "C2 Ref"};
constexpr TChaineDeRessource RS_LibColCritere2Long{"LibellesColonnes_RS_Critere2Long", "Critère 2 de référence"};
constexpr TChaineDeRessource RS_LibColSalle{"LibellesColonnes_RS_Salle", "Salle"};
constexpr TChaineDeRessource RS_LibColNom{"LibellesColonnes_RS_Nom", "Nom"};

// How a column gets its captions.
struct TLibelleColonne {
  // libeller switches on this value, and each form reads only its own fields: A for Regulier and
  // CopieCourt, A and B for Cles, A to D for SelonPas, the two resource pointers for Ressources. A
  // new form needs a case there as well as a builder, because the switch has no default and would
  // leave both titles empty.
  enum TForme : std::uint8_t { Regulier, Cles, CopieCourt, Ressources, SelonPas } Forme;
  TTabCol Table;
  // Number of the column within its table, from 1 up in the entries below. libeller deals with 0
  // itself before it searches the entries.
  std::uint8_t Code;
  const char* A;  // Regulier: X; Cles: short key; CopieCourt: the key; SelonPas: the hour keys' short one
  const char* B = nullptr;  // Cles: long key; SelonPas: the hour keys' long one
  // RCourt and RLong are set only by libRessources, which takes references, so neither is null for
  // that form and libeller dereferences them unchecked.
  const TChaineDeRessource* RCourt = nullptr;
  const TChaineDeRessource* RLong = nullptr;
  const char* C = nullptr;  // SelonPas: the step keys' short one
  const char* D = nullptr;  // SelonPas: the step keys' long one
};

// The builders fill the struct by position, so moving a field means changing them too. As an
// example, X = "JH" for Cours 2 leads libeller to the keys WinColonJHCourt and WinColonJHLong.
TLibelleColonne libRegulier(TTabCol t, std::uint8_t c, const char* x) { return {TLibelleColonne::Regulier, t, c, x}; }
// For pairs of keys that cannot be made from one stem. Professeurs 10, for instance, has the long
// key WinColonTrouGlobal, without the "Long" ending that the regular form would add.
TLibelleColonne libCles(TTabCol t, std::uint8_t c, const char* court, const char* lng) {
  return {TLibelleColonne::Cles, t, c, court, lng};
}
// One key serves both titles, yet they can still differ, because libeller cuts the short one at 8
// characters and the long one at 40. A translation of 20 characters gives a short title of 8 and a
// long title of 20.
TLibelleColonne libCle(TTabCol t, std::uint8_t c, const char* cle) { return libCles(t, c, cle, cle); }
// Unlike libCle, this form makes the two titles identical: the text is cut to 8 characters before
// it is copied to the long title.
TLibelleColonne libCopieCourt(TTabCol t, std::uint8_t c, const char* cle) { return {TLibelleColonne::CopieCourt, t, c, cle}; }
// Keeps the addresses of its two arguments, so they must live as long as the caption table. The
// RS_ constants do, having static storage; a temporary passed here would leave dangling pointers.
TLibelleColonne libRessources(TTabCol t, std::uint8_t c, const TChaineDeRessource& court, const TChaineDeRessource& lng) {
  return {TLibelleColonne::Ressources, t, c, nullptr, nullptr, &court, &lng};
}
TLibelleColonne libSelonPas(TTabCol t, std::uint8_t c, const char* heureCourt, const char* heureLong, const char* pasCourt,
                   const char* pasLong) {
  // The two null pointers step over RCourt and RLong, which stand between B and C in the struct.
  return {TLibelleColonne::SelonPas, t, c, heureCourt, heureLong, nullptr, nullptr, pasCourt, pasLong};
}

// The regular captions, by table: code and X of "WinColon" + X + "Court" / "Long".
struct TLibellesReguliers {
  TTabCol Table;
  std::vector<std::pair<std::uint8_t, const char*>> Codes;
};

// Built once, on first use, and not changed afterwards, so the pointers that libelleDe hands out
// into it stay valid. Each pair of table and number occurs once; a second entry for the same pair
// would be ignored without notice, because the search stops at the first match.
const std::vector<TLibelleColonne>& tableLibelles() {
  static const std::vector<TLibelleColonne> table = [] {
    // Holds only columns whose two keys share a stem. Numbers left out of a table here, such as
    // Cours 9 and 24 to 27, must have their entry in the second list, or libeller finds no rule
    // for them.
    const std::vector<TLibellesReguliers> reguliers{
        {TTabCol::Cours, {{1, "Duree"}, {2, "JH"}, {3, "Periodes"}, {4, "Decoupage"}, {5, "Fractionnable"},
                    {6, "Frequence"}, {7, "Etat"}, {8, "NbPlacesLibres"}, {10, "Couleur"}, {11, "Prof"},
                    {12, "Matiere"}, {13, "Classe"}, {14, "Effectif"}, {15, "Groupe"}, {16, "Salle"},
                    {17, "Site"}, {18, "Interclasse"}, {19, "Discipl"}, {20, "Alt"}, {21, "Mod"},
                    {22, "CoEns"}, {23, "Pond"}, {28, "LibelleCours"}, {29, "DateDerniereModif"}}},
        {TTabCol::Matieres, {{1, "Couleur"}, {2, "Code"}, {3, "Libelle"}, {4, "Discipline"}, {5, "EffectifParGroupe"},
                       {6, "Famille"}}},
        {TTabCol::MEF, {{1, "LibelleMEF"}, {2, "Code1MEF"}, {3, "EffectifMEF"}, {4, "NiveauMEF"},
                  {5, "EffectifMEFParClasse"}, {6, "Code2MEF"}}},
        {TTabCol::Professeurs,
         {{1, "Civ"},           {2, "NomProf"},          {3, "Prenom"},
          {4, "Famille"},       {5, "DP"},               {6, "Abrev"},
          {7, "App"},           {8, "QuotiteAnnuelle"},  {9, "Occ"},
          {11, "TrouCumul"},    {15, "CoursIsoles"},     {16, "DemiJour"},
          {17, "HeurePond"},    {18, "AHE"},             {19, "Decharge"},
          {20, "HSA"},          {21, "Disci"},           {22, "Mh"},
          {23, "JEG"},          {24, "PLG"},             {25, "DJT"},
          {26, "TravDemi"},     {27, "Sta"},             {28, "Abs"},
          {29, "CNS"},          {32, "ProfRempPot"},     {33, "ProfHeuresP1"},
          {34, "ProfClasses"},  {36, "ProfCodeGrade"},   {37, "ProfDateGrade"},
          {38, "ProfEchelonGrade"}, {39, "ProfDateEchelon"}, {40, "ProfModAffectatuin"},
          {41, "ProfDateAffectation"}, {42, "ProfModService"}, {43, "ProfDateInspection"},
          {44, "ProfFonction"}, {45, "ProfNatureSupport"}, {46, "ProfSupport"},
          {47, "ProfCDS"},      {50, "ProfNomEtPrenom"}, {51, "ProfNomProfesseurGEP"},
          {52, "ProfPrenomProfesseurGEP"}, {53, "TOP"},  {54, "ProfMatierePref"},
          {55, "ProfTOPRencontre"}, {56, "PublicationImp"}}},
        {TTabCol::Groupes, {{1, "NomGroupe"}, {2, "Eff"}, {3, "EffSaisi"}, {4, "EffCalcule"}, {5, "Niv"}, {6, "Occ"},
                      {7, "Calendrier"}, {8, "NomGroupeGEP"}, {9, "NomContrat"}, {10, "PublicationImp"}}},
        {TTabCol::Classes, {{1, "NomClasse"},    {2, "Eff"},          {3, "EffSaisi"},     {4, "EffEleve"},
                      {5, "Niv"},          {6, "Famille"},      {7, "DP"},           {8, "MEF"},
                      {9, "Mh"},           {10, "JEG"},         {11, "Occ"},         {12, "Decoupage"},
                      {13, "ProfPrincipal"}, {14, "HS"},        {15, "TrouGlobal"},  {16, "TrouCumul"},
                      {20, "CoursIsoles"}, {21, "DemiJour"},    {22, "Infos"},       {23, "TOP"},
                      {24, "DJT"},         {25, "TravDemi"},    {26, "NomDivisionGEP"}, {27, "NomEtablissement"},
                      {28, "PublicationImp"}}},
        {TTabCol::Eleves, {{1, "NomEleve"},   {2, "Prenom"},    {3, "Naissance"},  {4, "Sexe"},      {5, "Classe"},
                     {6, "Majeur"},     {7, "NoNation"},  {8, "Formation"},  {9, "Options"},   {10, "Option1"},
                     {11, "Option2"},   {12, "Option3"},  {13, "AutresOptions"}, {14, "Groupes"}, {15, "Famille"},
                     {16, "Delegue"},   {17, "Regime"},   {18, "RegimeSortie"}, {19, "DateSortieEtablissement"},
                     {20, "PublicationImp"}}},
        {TTabCol::Salles, {{1, "NomSalle"}, {2, "Sites"}, {3, "Capacite"}, {4, "Nombre"}, {5, "Occ"}, {6, "Infos"},
                     {7, "PublicationImp"}}},
        {TTabCol::ServicesClasses, {{1, "Classe"}, {2, "Parties"}, {3, "Matiere"}, {4, "Prof"}, {5, "Mod"},
                              {6, "CoursAvec"}, {7, "Alt"}, {8, "Occ"}, {9, "NonAssure"}, {10, "HEff"}}},
        {TTabCol::Responsables, {{1, "Civ"}, {3, "Prenom"}, {4, "Adresse1"}, {5, "Adresse2"}, {6, "Adresse3"},
                           {7, "Adresse4"}, {8, "CodePostal"}, {11, "Telephone"}, {12, "TelephonePort"}}},
        {TTabCol::Participants, {{1, "Civ"}, {4, "Occupation"}, {7, "Classe"}, {9, "Classe"}}},
    };
    std::vector<TLibelleColonne> t;
    // Flattens the grouped lists into single entries. The grouped lists disappear when the lambda
    // ends, but the copied pointers refer to string literals and remain valid.
    for (const TLibellesReguliers& r : reguliers)
      for (auto [code, x] : r.Codes) t.push_back(libRegulier(r.Table, code, x));
    // Fills the gaps left by the regular numbers. Professeurs 12 to 14 and Classes 17 to 19 have
    // two sets of keys, chosen at translation time, so this static table does not depend on the
    // settings.
    const std::vector<TLibelleColonne> autres{
        libCles(TTabCol::Cours, 9, "WinColonRepartitiononCourt", "WinColonRepartitionLong"),
        libCles(TTabCol::Professeurs, 10, "WinColonTrouGlobalCourt", "WinColonTrouGlobal"),
        libCle(TTabCol::Professeurs, 30, "WinColonInfosProf"),
        libCles(TTabCol::Professeurs, 31, "WinColonProfHSMax", "WinColonProfHSMaxLong"),
        libCles(TTabCol::Professeurs, 57, "WinColonEvaluationZOKCourt", "WinColonEvaluationZOK"),
        libCles(TTabCol::Classes, 29, "WinColonEvaluationZOKCourt", "WinColonEvaluationZOK"),
        libCle(TTabCol::Professeurs, 35, "WinColonEmailCourt"),
        libCle(TTabCol::Responsables, 14, "WinColonEmailCourt"),
        libCle(TTabCol::Responsables, 2, "WinColonNomResponsableCourt"),
        libCle(TTabCol::Responsables, 9, "WinColonVilleCourt"),
        libCle(TTabCol::Responsables, 10, "WinColonPaysCourt"),
        libCle(TTabCol::Responsables, 15, "WinColonSMSCourt"),
        libCle(TTabCol::Participants, 2, "WinColonNomParticipantConseilCourt"),
        libCle(TTabCol::Participants, 3, "WinColonPrenomParticipantConseilCourt"),
        libCle(TTabCol::Participants, 5, "WinColonTOPCourt"),
        libCle(TTabCol::Participants, 6, "WinColonFonctionCourt"),
        libCle(TTabCol::Participants, 8, "WinColonAttributPdtCourt"),
        libCle(TTabCol::Participants, 10, "WinColonDateNaissanceCourt"),
        libCles(TTabCol::Responsables, 13, "WinColonAutreTelephoneCourt", "WinColonAutreTelephoneTelephone"),
        libSelonPas(TTabCol::Professeurs, 12, "WinColonDemiHCourt", "WinColonDemiHLong", "WinColonDemiSeqCourt",
           "WinColonDemiSeqLong"),
        libSelonPas(TTabCol::Classes, 17, "WinColonDemiHCourt", "WinColonDemiHLong", "WinColonDemiSeqCourt",
           "WinColonDemiSeqLong"),
        libSelonPas(TTabCol::Professeurs, 13, "WinColonTrou1hCourt", "WinColonTrou1hCourt", "WinColonTrou1seqCourt",
           "WinColonTrou1seqCourt"),
        libSelonPas(TTabCol::Classes, 18, "WinColonTrou1hCourt", "WinColonTrou1hCourt", "WinColonTrou1seqCourt",
           "WinColonTrou1seqCourt"),
        libSelonPas(TTabCol::Professeurs, 14, "WinColonTrouNhCourt", "WinColonTrouNhLong", "WinColonTrouNSeqCourt",
           "WinColonTrouNSeqCourt"),
        libSelonPas(TTabCol::Classes, 19, "WinColonTrouNhCourt", "WinColonTrouNhLong", "WinColonTrouNSeqCourt",
           "WinColonTrouNSeqCourt"),
        libCopieCourt(TTabCol::Cours, 24, "WinColonColCoursStatusExportMorVane"),
        libCopieCourt(TTabCol::Cours, 25, "WinColonColCoursStatusExportSTSWEB"),
        libCopieCourt(TTabCol::Cours, 26, "WinColonColCoursImpressionMonoBloc"),
        libCopieCourt(TTabCol::Cours, 27, "WinColonColCoursImpressionSeancesProfs"),
        libRessources(TTabCol::Professeurs, 48, RS_LibColSalle, RS_LibColSalle),
        libRessources(TTabCol::Professeurs, 49, RS_LibColNom, RS_LibColNom),
        libRessources(TTabCol::Responsables, 16, RS_LibColAdressePriveeCourt, RS_LibColAdressePriveeLong),
        libRessources(TTabCol::Professeurs, 58, RS_LibColCritere1Court, RS_LibColCritere1Long),
        libRessources(TTabCol::Classes, 30, RS_LibColCritere1Court, RS_LibColCritere1Long),
        libRessources(TTabCol::Professeurs, 59, RS_LibColCritere2Court, RS_LibColCritere2Long),
        libRessources(TTabCol::Classes, 31, RS_LibColCritere2Court, RS_LibColCritere2Long),
    };
    t.insert(t.end(), autres.begin(), autres.end());
    return t;
  }();
  return table;
}

// Linear search, run for catalogue rows whose number is not 0. Null means that the column has no
// caption entry, which libeller reports as false.
const TLibelleColonne* libelleDe(TTabCol table, std::uint8_t code) {
  for (const TLibelleColonne& l : tableLibelles())
    if (l.Table == table && l.Code == code) return &l;
  return nullptr;
}

// The translations of one pass, each key looked up once.
class TTraductionsColonnes {
 public:
  // The result refers to a string inside the map. Inserting into a std::map does not move its
  // other elements, so an earlier result stays valid while further keys are looked up, for as long
  // as this object lives.
  const std::string& operator()(const std::string& cle) {
    auto it = Textes.find(cle);
    if (it == Textes.end()) {
      std::string t;
      TraduireCle(cle, t);
      // Whatever TraduireCle left in the text is stored, even an empty string, so a key without a
      // translation is not asked for again either.
      it = Textes.emplace(cle, std::move(t)).first;
    }
    return it->second;
  }

 private:
  // Keyed by the full key, so columns of different tables share an entry: WinColonFamilleCourt
  // serves Matieres, Professeurs, Classes and Eleves. TraduireColonnes holds the object as a
  // local, so the next pass starts with an empty map and translates afresh.
  std::map<std::string, std::string> Textes;
};

// The captions of a row; false when no rule names its identifier.
bool libeller(TLigneCatalogueColonne& l, bool uneHeure, TTraductionsColonnes& traduitCle) {
  // Every return of false comes before the first change to the row, so the caller can still test
  // the titles it already had and write it back unaltered.
  const TGenreListeCatalogue* genre = GenreListeCatalogue(l.NumeroListe);
  if (genre == nullptr) return false;
  const std::uint8_t code = NumeroColonne(genre->Table, l.Identifiant);
  // The number counts only if the table holds this very identifier at that index. Without this
  // check, an identifier that the table does not list could receive the titles of another column.
  if (IdentifiantsColonnes(genre->Table)[code] != l.Identifiant) return false;
  // Number 0 is accepted without titles, so the caller raises no assertion for it even if they are
  // empty. For Cours its options are replaced as a whole, not bit by bit.
  if (code == 0) {
    if (genre->Table == TTabCol::Cours) l.Options = OptionsColonneBidonCours;
    return true;
  }
  const TLibelleColonne* d = libelleDe(genre->Table, code);
  if (d == nullptr) return false;
  std::string court, lng;
  switch (d->Forme) {
    case TLibelleColonne::Regulier:
      court = traduitCle(std::string("WinColon") + d->A + "Court");
      lng = traduitCle(std::string("WinColon") + d->A + "Long");
      break;
    case TLibelleColonne::Cles: court = traduitCle(d->A), lng = traduitCle(d->B); break;
    // The flag comes from PasDUneHeure. For Professeurs 12, true selects WinColonDemiHCourt and
    // WinColonDemiHLong, false selects WinColonDemiSeqCourt and WinColonDemiSeqLong.
    case TLibelleColonne::SelonPas: court = traduitCle(uneHeure ? d->A : d->C), lng = traduitCle(uneHeure ? d->B : d->D); break;
    // The cut at 8 comes before the copy, so the limit of 40 below has no effect here: a
    // translation of 12 characters ends as the same 8 characters in both titles.
    case TLibelleColonne::CopieCourt: court = lng = platform::PremiersCaracteres(traduitCle(d->A), 8); break;
    case TLibelleColonne::Ressources: court = TexteRessource(*d->RCourt), lng = TexteRessource(*d->RLong); break;
  }
  // The limits apply to all forms. "Ad. Priv." has 9 characters, so as a short title it would
  // become "Ad. Priv", while "Critère 1 de référence", with 22, fits whole in the long title.
  l.TitreCourt = platform::PremiersCaracteres(court, 8);
  l.TitreLong = platform::PremiersCaracteres(lng, 40);
  return true;
}

// ---- Availability rules

constexpr std::uint8_t CiblesEcran = 1, CiblesImpression = 2, CiblesDeux = 3;
using TConditionColonne = bool (*)(const TReglagesColonnes&);

// One line of the rule table: for these group types, this table and these targets, set or clear
// the bits of Masque on the columns in Codes.
struct TRegleColonnes {
  std::vector<std::uint8_t> Types;
  TTabCol Table;
  // Bit set: 1 is the screen list, 2 the print list, 3 both.
  std::uint8_t Cibles;
  // Built from ranges that include both ends, so {7, 7} is column 7 alone and {1, 3} is columns 1,
  // 2 and 3.
  TJeuColonnesCatalogue Codes;
  // Gives the value to write, so false withdraws the columns. That differs from Applique returning
  // false, which skips the rule and leaves the bits as they were.
  TConditionColonne Offerte;
  TConditionColonne Applique = nullptr;  // nil: always
  // Most rules touch only this bit; a rule with a wider mask writes the same value to all the bits
  // in it.
  std::uint8_t Masque = OptionColonneAffichable;
};

// Translates a table and its targets into catalogue list numbers, then changes the options once
// per group type. A table that is not found in GenresListesCatalogue is skipped without any
// message.
void appliquerRegle(TContexteCatalogue& contexte, const std::vector<std::uint8_t>& types, TTabCol table, std::uint8_t cibles,
               const TJeuColonnesCatalogue& codes, bool valeur, std::uint8_t masque) {
  const TGenreListeCatalogue* genre = nullptr;
  for (const TGenreListeCatalogue& g : GenresListesCatalogue)
    if (g.Table == table) {
      genre = &g;
      break;
    }
  if (genre == nullptr) return;
  TJeuListesCatalogue listes;
  // The print list of a table is numbered one above its screen list, so a single stored number
  // yields both.
  if (cibles & CiblesEcran) listes.set(genre->ListeEcran);
  if (cibles & CiblesImpression) listes.set(genre->ListeEcran + 1u);
  // ModifierOptionColonnes takes no group type as an argument. The type is therefore imposed on
  // the context through this object, and must be changed before each call in the loop.
  TForcageTypeGroupe forcage(contexte, 0);
  for (std::uint8_t type : types) {
    forcage.Changer(type);
    ModifierOptionColonnes(contexte, table, listes, codes, valeur, masque);
  }
}

// Rules run in table order, and several may write the same bit, so the last one that applies
// decides. Professeurs 8 for types 4 and 5 is first withdrawn; then, only when
// StatistiquesProfesseurs is off, QuotiteProfAnnuelle decides. With statistics on, it stays
// withdrawn.
void appliquerRegles(TContexteCatalogue& contexte, const std::vector<TRegleColonnes>& regles, const TReglagesColonnes& r) {
  for (const TRegleColonnes& g : regles)
    if (g.Applique == nullptr || g.Applique(r))
      appliquerRegle(contexte, g.Types, g.Table, g.Cibles, g.Codes, g.Offerte(r), g.Masque);
}

// A rule using this is still carried out: it clears the bits on each pass, whatever an earlier
// rule wrote.
bool regleJamais(const TReglagesColonnes&) { return false; }
bool regleToujours(const TReglagesColonnes&) { return true; }
// Withdraws the columns in consultation mode and offers them otherwise.
bool regleHorsConsultation(const TReglagesColonnes& r) { return !r.ModeConsultation; }

const std::vector<TRegleColonnes>& reglesPassage() {
  using C = TReglagesColonnes;
  // Keep general rules ahead of the ones that refine them. Professeurs 1 for types 4 and 5 is
  // offered by a range rule and later settled by GestionCivilite; swapping the two would offer it
  // regardless of that setting. The table is built once but holds functions, not values, so
  // changed settings count at the next pass. The lambdas must not capture anything, since they are
  // stored as plain function pointers.
  static const std::vector<TRegleColonnes> regles{
      // Courses
      {{4, 5}, TTabCol::Cours, CiblesImpression, JeuColonnes({{7, 7}, {10, 10}}), regleJamais},
      {{4, 5}, TTabCol::Cours, CiblesDeux, JeuColonnes({{15, 15}}), [](const C& r) { return r.GestionGEP; }},
      {{4, 5}, TTabCol::Cours, CiblesDeux, JeuColonnes({{24, 24}}), [](const C& r) { return r.GestionMorvane; }},
      {{4, 5}, TTabCol::Cours, CiblesDeux, JeuColonnes({{25, 25}}), [](const C& r) { return r.ExportSTSWEB; }},
      {{5}, TTabCol::Cours, CiblesDeux, JeuColonnes({{22, 22}}), [](const C& r) { return r.GestionCoEnseignement; }},
      // Subjects
      {{3, 4, 5}, TTabCol::Matieres, CiblesDeux, JeuColonnes({{4, 5}}), regleJamais},
      // Teachers
      {{1, 2}, TTabCol::Professeurs, CiblesDeux, JeuColonnes({{8, 17}, {20, 20}, {22, 26}, {28, 53}, {55, 59}}), regleJamais},
      {{4, 5}, TTabCol::Professeurs, CiblesDeux, JeuColonnes({{32, 33}}), regleJamais},
      {{4, 5}, TTabCol::Professeurs, CiblesEcran, JeuColonnes({{35, 35}}), [](const C& r) { return r.ConsultationDetailsProfesseurs; },
       [](const C& r) { return r.ModeConsultation; }},
      {{4, 5}, TTabCol::Professeurs, CiblesDeux, JeuColonnes({{1, 3}, {5, 5}, {7, 7}, {9, 9}}), regleToujours},
      {{4, 5}, TTabCol::Professeurs, CiblesEcran, JeuColonnes({{4, 4}, {6, 6}}), regleToujours},
      {{4, 5}, TTabCol::Professeurs, CiblesDeux, JeuColonnes({{8, 8}}), regleJamais},
      {{4, 5}, TTabCol::Professeurs, CiblesDeux, JeuColonnes({{10, 11}, {13, 16}}), regleToujours,
       [](const C& r) { return r.StatistiquesProfesseurs; }},
      {{4, 5}, TTabCol::Professeurs, CiblesEcran, JeuColonnes({{57, 59}}), regleToujours,
       [](const C& r) { return r.StatistiquesProfesseurs; }},
      {{4, 5}, TTabCol::Professeurs, CiblesDeux, JeuColonnes({{12, 12}}), [](const C& r) { return r.PasParHeure > 1; },
       [](const C& r) { return r.StatistiquesProfesseurs && r.PasParHeure > 1; }},
      {{4, 5}, TTabCol::Professeurs, CiblesDeux, JeuColonnes({{12, 12}}), regleJamais,
       [](const C& r) { return r.StatistiquesProfesseurs && r.PasParHeure <= 1; }, OptionsColonneCreation},
      {{4, 5}, TTabCol::Professeurs, CiblesDeux, JeuColonnes({{8, 8}}), [](const C& r) { return r.QuotiteProfAnnuelle; },
       [](const C& r) { return !r.StatistiquesProfesseurs; }},
      {{4, 5}, TTabCol::Professeurs, CiblesDeux, JeuColonnes({{17, 17}, {20, 20}, {31, 31}}), regleHorsConsultation,
       [](const C& r) { return !r.StatistiquesProfesseurs; }},
      {{4, 5}, TTabCol::Professeurs, CiblesDeux, JeuColonnes({{18, 19}, {21, 30}}), regleToujours,
       [](const C& r) { return !r.StatistiquesProfesseurs; }},
      {{4, 5}, TTabCol::Professeurs, CiblesDeux, JeuColonnes({{36, 52}, {55, 55}}), regleJamais},
      {{4, 5}, TTabCol::Professeurs, CiblesDeux, JeuColonnes({{53, 53}}), regleToujours},
      {{4, 5}, TTabCol::Professeurs, CiblesDeux, JeuColonnes({{18, 19}}), [](const C& r) { return r.GestionAHE_A; }},
      {{4, 5}, TTabCol::Professeurs, CiblesDeux, JeuColonnes({{1, 1}}), [](const C& r) { return r.GestionCivilite; }},
      {{4, 5}, TTabCol::Professeurs, CiblesEcran, JeuColonnes({{56, 56}}), regleHorsConsultation},
      {{4, 5}, TTabCol::Professeurs, CiblesImpression, JeuColonnes({{56, 56}}), regleJamais},
      {{8, 9}, TTabCol::Professeurs, CiblesEcran, JeuColonnes({{4, 7}, {9, 9}, {11, 27}, {29, 31}, {34, 59}}), regleJamais},
      {{8, 9}, TTabCol::Professeurs, CiblesEcran, JeuColonnes({{1, 1}}), [](const C& r) { return r.GestionCivilite; }},
      {{8, 9}, TTabCol::Professeurs, CiblesEcran, JeuColonnes({{8, 8}}), [](const C& r) { return r.QuotiteProfAnnuelle; }},
      {{6}, TTabCol::Professeurs, CiblesDeux, JeuColonnes({{1, 1}}), [](const C& r) { return r.GestionCivilite; }},
      {{6}, TTabCol::Professeurs, CiblesDeux, JeuColonnes({{18, 19}}), [](const C& r) { return r.GestionAHE_A; }},
      {{6}, TTabCol::Professeurs, CiblesDeux, JeuColonnes({{4, 6}, {8, 17}, {20, 20}, {22, 26}, {28, 35}, {48, 59}}), regleJamais},
      // Groups
      {{4, 5, 9}, TTabCol::Groupes, CiblesDeux, JeuColonnes({{2, 2}}), [](const C& r) { return !r.VieScolaire; }},
      {{4, 5, 9}, TTabCol::Groupes, CiblesDeux, JeuColonnes({{3, 4}}), [](const C& r) { return r.VieScolaire; }},
      {{4, 5}, TTabCol::Groupes, CiblesDeux, JeuColonnes({{8, 8}}), regleJamais},
      {{4, 5}, TTabCol::Groupes, CiblesDeux, JeuColonnes({{9, 9}}),
       [](const C& r) { return r.EchangeSTSWEB && r.OrigineConstruction == 2 && r.StatutEtablissementPrincipal == 1; }},
      {{9}, TTabCol::Groupes, CiblesDeux, JeuColonnes({{6, 6}}), regleJamais},
      {{4, 5, 9}, TTabCol::Groupes, CiblesEcran, JeuColonnes({{10, 10}}), regleHorsConsultation},
      {{4, 5, 9}, TTabCol::Groupes, CiblesImpression, JeuColonnes({{10, 10}}), regleJamais},
      // Classes
      {{4, 5}, TTabCol::Classes, CiblesDeux, JeuColonnes({{9, 11}, {14, 14}, {23, 23}}), regleToujours},
      {{4, 5}, TTabCol::Classes, CiblesDeux, JeuColonnes({{26, 26}}), regleJamais},
      {{4, 5}, TTabCol::Classes, CiblesDeux, JeuColonnes({{24, 25}}), [](const C& r) { return r.DJTPourClasse; }},
      {{4, 5}, TTabCol::Classes, CiblesDeux, JeuColonnes({{8, 8}}), [](const C& r) { return r.PrevisionServices; }},
      {{4, 5}, TTabCol::Classes, CiblesDeux, JeuColonnes({{5, 5}}), [](const C& r) { return r.GestionNiveauClasse; }},
      {{4, 5}, TTabCol::Classes, CiblesDeux, JeuColonnes({{13, 13}}), [](const C& r) { return r.GestionProfPrincipal; }},
      {{4, 5}, TTabCol::Classes, CiblesDeux, JeuColonnes({{15, 21}}), regleToujours, [](const C& r) { return r.StatistiquesClasses; }},
      {{4, 5}, TTabCol::Classes, CiblesEcran, JeuColonnes({{15, 15}, {29, 31}}), regleToujours,
       [](const C& r) { return r.StatistiquesClasses; }},
      {{4, 5}, TTabCol::Classes, CiblesImpression, JeuColonnes({{2, 4}, {9, 9}, {14, 14}}), regleJamais,
       [](const C& r) { return r.StatistiquesClasses; }},
      {{4, 5}, TTabCol::Classes, CiblesDeux, JeuColonnes({{27, 27}}), [](const C& r) { return r.PlusieursEtablissements; }},
      {{4, 5}, TTabCol::Classes, CiblesEcran, JeuColonnes({{28, 28}}), regleHorsConsultation},
      {{4, 5}, TTabCol::Classes, CiblesImpression, JeuColonnes({{28, 28}}), regleJamais},
      {{8, 9}, TTabCol::Classes, CiblesEcran, JeuColonnes({{7, 7}, {11, 11}}), regleJamais},
      // Students
      {{4, 5}, TTabCol::Eleves, CiblesEcran, JeuColonnes({{1, 14}}), regleToujours},
      {{4, 5}, TTabCol::Eleves, CiblesDeux, JeuColonnes({{17, 18}}), [](const C& r) { return r.GestionPermanence; }},
      {{4, 5}, TTabCol::Eleves, CiblesEcran, JeuColonnes({{20, 20}}), regleHorsConsultation},
      {{4, 5}, TTabCol::Eleves, CiblesImpression, JeuColonnes({{20, 20}}), regleJamais},
      {{9}, TTabCol::Eleves, CiblesEcran, JeuColonnes({{10, 12}}), regleJamais},
      // Rooms
      {{4, 5}, TTabCol::Salles, CiblesEcran, JeuColonnes({{7, 7}}), regleHorsConsultation},
      {{4, 5}, TTabCol::Salles, CiblesImpression, JeuColonnes({{7, 7}}), regleJamais},
      {{9}, TTabCol::Salles, CiblesDeux, JeuColonnes({{5, 5}}), regleJamais},
      // Class services
      {{5, 6}, TTabCol::ServicesClasses, CiblesDeux, JeuColonnes({{9, 9}}), [](const C& r) { return r.ServiceCoursNonAssure; }},
      // Guardians
      {{4, 5}, TTabCol::Responsables, CiblesDeux, JeuColonnes({{1, 1}}), [](const C& r) { return r.GestionCivilite; }},
      {{4, 5}, TTabCol::Responsables, CiblesDeux, JeuColonnes({{15, 15}}), [](const C& r) { return r.GestionSMS; }},
      {{4, 5}, TTabCol::Responsables, CiblesDeux, JeuColonnes({{16, 16}}),
       [](const C& r) { return r.DonneesAdministrativesEleves; }},
  };
  return regles;
}

// Used for columns whose availability does not depend on the group type; the rule table names its
// types line by line instead.
const std::vector<std::uint8_t>& tousLesTypes() {
  static const std::vector<std::uint8_t> types{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  return types;
}

}  // namespace

// Either condition is enough: two sites count as used even with ParametreSites off, while a single
// site counts only with it on.
bool SitesUtilises(const TReglagesColonnes& reglages) { return reglages.ParametreSites || reglages.NombreSites > 1; }

// Does not touch the period and calendar columns, Cours 3 to 5, Classes 12 and Groupes 7. Their
// bits are set by ActualiserColonnesPeriodes and ActualiserColonnesCalendriers, which have to be
// called separately.
void TraduireColonnes(TContexteCatalogue& contexte, IServicesColonnes& services) {
  // Must come first, because the catalogue is dereferenced just below.
  if (!contexte.Catalogue) CreerCatalogueColonnes(contexte, true);
  // One copy of the settings serves all captions and all rules of the table, so they cannot
  // disagree during the pass. The two site and break updates at the end read the settings again
  // for themselves.
  const TReglagesColonnes reglages = services.Reglages();
  TCatalogueListes& catalogue = *contexte.Catalogue;
  TTraductionsColonnes traductions;
  std::uint32_t numero = 0;
  // Starts from a default row used as the search key. Any status except Absent enters the loop, so
  // the walk does not require a row equal to that key.
  TStatutCatalogue s = catalogue.Chercher(TLigneCatalogueColonne{}, numero);
  while (s != TStatutCatalogue::Absent) {
    TLigneCatalogueColonne l = catalogue.Lire(numero);
    // libeller has to stay on the left of the test, because it also fills the row and must run for
    // every one. A row without a rule is reported only if one of its titles is empty; a row that
    // already has both titles passes.
    if (!libeller(l, reglages.PasDUneHeure, traductions) && (l.TitreCourt.empty() || l.TitreLong.empty()))
      services.AssertionDeveloppeur("Colonne sans descripteur");
    // Written back under the number it was read from. Only titles and options can have changed,
    // not the list number or the identifier.
    catalogue.Ecrire(numero, l);
    s = catalogue.Suivant(numero);
  }
  // Runs after the walk, which writes whole rows back, options included. The rules then work on
  // rows that the walk will not overwrite.
  appliquerRegles(contexte, reglesPassage(), reglages);
  ActualiserColonnesSites(contexte, services);
  ActualiserColonneInterclasse(contexte, services);
}

// Offers the site column of courses and of rooms together, on screen and in print, for all group
// types.
void ActualiserColonnesSites(TContexteCatalogue& contexte, IServicesColonnes& services) {
  const bool offerte = SitesUtilises(services.Reglages());
  appliquerRegle(contexte, tousLesTypes(), TTabCol::Cours, CiblesDeux, JeuColonnes({{17, 17}}), offerte, OptionColonneAffichable);
  // For rooms the displayed bit follows the offered bit, so withdrawing the column also hides it.
  // For courses only the offered bit changes, and the displayed bit keeps its value.
  appliquerRegle(contexte, tousLesTypes(), TTabCol::Salles, CiblesDeux, JeuColonnes({{2, 2}}), offerte,
            OptionColonneAffichable | OptionColonneAffichee);
  services.ActualiserListeCourante();
}

// Touches the screen list only; the option bits of this column in the print list are left alone.
void ActualiserColonneInterclasse(TContexteCatalogue& contexte, IServicesColonnes& services) {
  appliquerRegle(contexte, tousLesTypes(), TTabCol::Cours, CiblesEcran, JeuColonnes({{18, 18}}), services.Reglages().AvecInterClasse,
            OptionColonneAffichable | OptionColonneAffichee);
  services.ActualiserListeCourante();
}

void ActualiserColonnesPeriodes(TContexteCatalogue& contexte, IServicesColonnes& services) {
  const TReglagesColonnes r = services.Reglages();
  // With several calendars the columns are offered whatever the number of periods. With one
  // calendar it takes at least two periods: 1 and 1 gives false, 1 and 2 gives true. Without a
  // calendar the result is false.
  const bool offerte = r.NombreCalendriers > 1 || (r.NombreCalendriers == 1 && r.NombrePeriodes > 1);
  appliquerRegle(contexte, {4, 5}, TTabCol::Cours, CiblesDeux, JeuColonnes({{3, 3}, {5, 5}}), offerte, OptionColonneAffichable);
  // The bits are changed in every case; only the redraw depends on the display that is current.
  if (services.GenreAffichageCourant() == 7) services.ActualiserAffichageCourant();
}

// The same condition governs one column in each of three tables: Cours 4, Classes 12 and Groupes
// 7. They need to change together, or the lists would disagree on whether calendars are in use.
void ActualiserColonnesCalendriers(TContexteCatalogue& contexte, IServicesColonnes& services) {
  const bool offerte = services.Reglages().NombreCalendriers >= 2;
  appliquerRegle(contexte, {4, 5}, TTabCol::Cours, CiblesDeux, JeuColonnes({{4, 4}}), offerte, OptionColonneAffichable);
  appliquerRegle(contexte, {4, 5}, TTabCol::Classes, CiblesDeux, JeuColonnes({{12, 12}}), offerte, OptionColonneAffichable);
  appliquerRegle(contexte, {4, 5}, TTabCol::Groupes, CiblesDeux, JeuColonnes({{7, 7}}), offerte, OptionColonneAffichable);
  const std::uint8_t genre = services.GenreAffichageCourant();
  // Wider than the test in ActualiserColonnesPeriodes, as the columns of three tables change here
  // instead of those of Cours alone.
  if (genre == 3 || genre == 5 || genre == 7) services.ActualiserAffichageCourant();
}

// Takes the decision from the caller instead of the settings, and refreshes no display. The rule
// table also writes this bit on Cours 15 for types 4 and 5, from GestionGEP, so a later
// TraduireColonnes replaces the value set here for those two types.
void ActualiserColonneGroupeAGenerer(TContexteCatalogue& contexte, bool offerte) {
  const char* identifiant = IdentifiantsColonnes(TTabCol::Cours)[15];
  for (std::uint8_t type : tousLesTypes())
    for (std::uint8_t liste : {listescatalogue::Cours, static_cast<std::uint8_t>(listescatalogue::Cours + 1)}) {
      // Fresh for each combination of type and list, so nothing from a previous search can be
      // written to the wrong row.
      TLigneCatalogueColonne l;
      std::uint32_t n = 0;
      // A type or list without this column is passed over, so rows are changed but never added.
      if (!TrouverColonneCatalogue(contexte, type, liste, identifiant, l, n)) continue;
      // Changes one bit and keeps the others. The bit operations work on int, hence the cast back
      // to the one-byte field.
      l.Options = static_cast<std::uint8_t>(offerte ? (l.Options | OptionColonneAffichable)
                                                    : (l.Options & ~OptionColonneAffichable));
      contexte.Catalogue->Ecrire(n, l);
    }
}

}  // namespace brevanor
