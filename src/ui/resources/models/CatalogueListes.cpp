/*
 * Fills, queries and rewrites an in-memory table of list-column settings. The constant tables at
 * the top tie a column code, which is an index into an identifier table, to default widths, ranks
 * and shown bits. The table class keeps encoded rows in a vector and finds them through a sorted
 * map; the free functions reach it through the context, look a row up, change the decoded copy and
 * write it back under its number. The table must be filled before options, defaults or a
 * preferences stream are applied, since those steps change existing rows and add none.
 */
#include "ui/resources/models/CatalogueListes.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/Collation.h"
#include "platform/Flux.h"
#include "platform/Texte.h"
#include "ui/resources/models/ColonnesListes.h"

namespace brevanor {

namespace {

// An entry's position is its column code, so moving or inserting one shifts the codes that the
// widths, the print ranks and the shown-bit ranges below rely on. An ASCII identifier must not
// pass 30 characters, the length at which searches are cut; ColCoursImpressionSeancesprofs has
// exactly 30.
constexpr std::array<const char*, 30> IdCours{
    "ColCoursBidon", "ColCoursDuree", "ColCoursJourHeure", "ColCoursPeriodes", "ColCoursCalendrier",
    "ColCoursFractionnable", "ColCoursFrequence", "ColCoursEtat", "ColCoursNbPlacesPossibles",
    "ColCoursRepartition", "ColCoursCouleur", "ColCoursProf", "ColCoursMatiere", "ColCoursClasse",
    "ColCoursEffectif", "ColCoursGroupeAGenerer", "ColCoursSalle", "ColCoursSite", "ColCoursInterclasse",
    "ColCoursDiscipline", "ColCoursAlt", "ColCoursMod", "ColCoursCoEns", "ColCoursPond",
    "ColCoursStatusExportMorVane", "ColCoursStatusExportSTSWEB", "ColCoursImpressionMonoBloc",
    "ColCoursImpressionSeancesprofs", "ColLibelleCours", "ColDateDerniereModifCours"};
constexpr std::array<const char*, 7> IdMatieres{
    "ColMatiereBidon",  "ColMatiereCouleur",     "ColMatiereCode",   "ColMatiereLibelle",
    "ColMatiereDiscipline", "ColMatiereEffectifParGroupe", "ColMatiereFamille"};
constexpr std::array<const char*, 7> IdMEF{"ColMEFBidon",    "ColLibelleMEF", "ColCode1MEF",
                                           "ColEffectifMEF", "ColNiveauMEF",  "ColEffectifMEFParClasse",
                                           "ColCode2MEF"};
constexpr std::array<const char*, 21> IdEleves{
    "ColEleveBidon",     "ColEleveNom",           "ColElevePrenom",   "ColEleveNaissance", "ColEleveSexe",
    "ColEleveClasse",    "ColEleveMajeur",        "ColEleveNoNation", "ColEleveFormation", "ColEleveOptions",
    "ColEleveOption1",   "ColEleveOption2",       "ColEleveOption3",  "ColEleveAutresOptions",
    "ColEleveGroupes",   "ColEleveFamille",       "ColEleveDelegue",  "ColEleveRegime",
    "ColEleveRegimeSortie", "ColEleveDateSortieEtab", "ColElevePublicationImp"};
constexpr std::array<const char*, 8> IdSalles{"ColSalleBidon", "ColSalleNom", "ColSalleSite",  "ColSalleEff",
                                              "ColSalleNb",    "ColSalleOcc", "ColSalleInfos", "ColSallePublicationImp"};
constexpr std::array<const char*, 11> IdServicesClasses{
    "ColServiceClasseBidon",      "ColServiceClasseClasse", "ColServiceClasseParties",
    "ColServiceClasseMatiere",    "ColServiceClasseProfesseur", "ColServiceClasseMod",
    "ColServiceClasseCoursAvec",  "ColServiceClasseAlt",    "ColServiceClasseOcc",
    "ColServiceClasseNonAssure",  "ColServiceClasseHEff"};
constexpr std::array<const char*, 11> IdParticipants{
    "ColParticipantBidon",      "ColParticipantCivilite",    "ColParticipantNom",
    "ColParticipantPreNom",     "ColParticipantOccupation",  "ColParticipantTOP",
    "ColParticipantFonction",   "ColParticipantClasse",      "ColParticipantAttributPdt",
    "ColParticipantAttributPP", "ColParticipantDateNaissance"};
constexpr std::array<const char*, 3> IdPoles{"ColPoleBidon", "ColPoleLibelle", "ColPoleCoordinateur"};

using TLargeursCatalogue = std::array<std::int32_t, 10>;

// Widths of a column that no row below names, per table; placeholders 0 on screen, 16 on paper.
constexpr TLargeursCatalogue LargeursColonneBidon{0, 0, 0, 0, 0, 0, 0, 0, 0, 16};
constexpr TLargeursCatalogue LargeursColonneCourantes{60, 70, 75, 80, 90, 100, 110, 0, 0, 60};

// Default widths of one column, found by table and code together, because the same code names a
// different column in another table.
struct TLargeursColonne {
  TTableColonnes Table;
  std::uint8_t Code;
  TLargeursCatalogue Largeurs;
};
// Columns whose widths differ from the common ones. {Cours, 11} is ColCoursProf and {Eleves, 10}
// is ColEleveOption1: the codes are positions in the identifier tables and must follow them if
// those change. Entries 7 and 8 are 0 throughout.
constexpr std::array<TLargeursColonne, 12> LargeursParticulieres{{
    {TTableColonnes::Cours, 1, {38, 43, 43, 43, 43, 43, 43, 0, 0, 30}},
    {TTableColonnes::Cours, 2, {60, 80, 95, 103, 103, 103, 103, 0, 0, 100}},
    {TTableColonnes::Cours, 11, {75, 85, 85, 155, 203, 220, 230, 0, 0, 70}},
    {TTableColonnes::Matieres, 3, {115, 190, 190, 250, 250, 250, 300, 0, 0, 248}},
    {TTableColonnes::Professeurs, 2, {95, 105, 105, 115, 130, 140, 150, 0, 0, 108}},
    {TTableColonnes::Professeurs, 35, {160, 180, 200, 200, 210, 220, 230, 0, 0, 200}},
    {TTableColonnes::Groupes, 1, {150, 170, 200, 150, 150, 150, 190, 0, 0, 257}},
    {TTableColonnes::Classes, 1, {120, 130, 130, 107, 115, 130, 150, 0, 0, 135}},
    {TTableColonnes::Eleves, 10, {50, 46, 60, 150, 202, 304, 356, 0, 0, 60}},
    {TTableColonnes::Salles, 1, {95, 105, 105, 120, 145, 150, 160, 0, 0, 257}},
    {TTableColonnes::Responsables, 14, {160, 180, 200, 200, 210, 220, 230, 0, 0, 200}},
    // The MEF label on screen (a label of up to 40 characters); its printed width unchanged.
    {TTableColonnes::MEF, 1, {190, 210, 230, 250, 270, 290, 300, 0, 0, 60}},
}};

// The print course list's ranks in a fresh catalogue, by code.
constexpr std::array<std::int32_t, 30> RangsImpressionCours{0,  1,  2,  3,  4,  5,  6,  19, 24, 18,
                                                            20, 7,  8,  9,  10, 21, 11, 12, 22, 13,
                                                            14, 15, 16, 17, 0,  0,  0,  0,  23, 25};

// The cut is made on the Windows-1252 form, where a character takes one byte, so that 30 counts
// characters and none is split. CleDe cuts its keys the same way.
std::string couperIdentifiant(std::string_view identifiant) {
  return platform::DepuisAnsi(platform::VersAnsi(identifiant).substr(0, 30));
}

// The shown bit of a column restored to its default: nullopt leaves it as it is.
std::optional<bool> afficheeParDefaut(const TGenreListeCatalogue& genre, std::uint8_t type, std::uint8_t code,
                                      bool offerte) {
  // Tests the code against inclusive ranges; a single code is written with both ends equal, as in
  // {10, 10}.
  auto dans = [code](std::initializer_list<std::pair<int, int>> plages) {
    for (auto [a, b] : plages)
      if (code >= a && code <= b) return true;
    return false;
  };
  const bool annuel = type == TypeGroupeZOKAnnuel, quotidien = type == TypeGroupeQUOTI;
  // In most cases a column that is not offered is also not shown, and an offered one is shown
  // unless the work-group type excludes it. For instance, in type TypeGroupeZOKAnnuel the course
  // code 24 is hidden while 25 keeps the value of offerte.
  switch (genre.ListeEcran) {
    case listescatalogue::Matieres: return offerte && !(annuel && code == 6);
    case listescatalogue::Cours: return offerte && !(annuel && dans({{10, 10}, {15, 15}, {24, 24}, {26, 29}}));
    case listescatalogue::Professeurs:
      if (quotidien) return offerte && !dans({{57, 59}});
      // Here a column that is not offered can still get its shown bit: code 12 returns true either
      // way, while code 4 returns false either way. The two bits are therefore independent, and
      // neither may be deduced from the other.
      if (annuel)
        return offerte ? !dans({{4, 4}, {6, 6}, {20, 20}, {22, 26}, {28, 30}, {34, 35}, {54, 54}, {56, 56}})
                       : dans({{10, 16}, {57, 59}});
      return offerte;
    case listescatalogue::Groupes:
      return offerte && !(annuel && code == 10) && !(quotidien && dans({{4, 5}, {7, 7}, {10, 10}}));
    case listescatalogue::Classes:
      // Same scheme as the teachers: the first ranges hide offered columns, the second mark as
      // shown columns that are not offered, such as code 15.
      if (annuel)
        return offerte ? !dans({{6, 6}, {9, 10}, {14, 14}, {22, 22}, {28, 28}}) : dans({{15, 21}, {29, 31}});
      return offerte;
    case listescatalogue::Eleves:
      return offerte && !(quotidien && dans({{4, 4}, {6, 9}, {14, 20}})) && !(annuel && dans({{6, 9}, {14, 20}}));
    case listescatalogue::Salles: return offerte && !((annuel || quotidien) && code >= 6 && code <= 7);
    case listescatalogue::Responsables: return offerte && !(annuel && dans({{4, 14}, {16, 16}}));
    // The one case that can return nullopt: a column that is not offered keeps whatever shown bit
    // it had.
    default: return offerte ? std::optional<bool>(true) : std::nullopt;  // MEF, services, councils
  }
}

// The teacher list's order in the services work group.
void ordreServicesProfesseurs(TContexteCatalogue& contexte) {
  // Codes placed first on the screen list, in this order. One counter runs through both passes:
  // with every row present the head takes ranks 0 to 19, the remaining screen codes 20 to 45 and
  // the print codes 46 to 71.
  constexpr std::array<std::uint8_t, 20> Tete{0, 1, 2, 3, 36, 37, 38, 39, 21, 40, 41, 42, 43, 7, 18, 19, 44, 27, 45, 46};
  std::int32_t compteur = 0;
  auto ranger = [&](std::uint8_t liste, std::uint8_t code) {
    TLigneCatalogueColonne l;
    std::uint32_t n = 0;
    // A missing row returns before the counter moves, so it leaves no gap in the ranks.
    if (!TrouverColonneCatalogue(contexte, TypeGroupeSERV, liste, ColonnesProfesseurs[code], l, n)) return;
    l.NumeroColonne = compteur++;
    contexte.Catalogue->Ecrire(n, l);
  };
  for (std::uint8_t code : Tete) ranger(listescatalogue::Professeurs, code);
  // Codes 4 to 34 of the screen list, then of the print list. The five left out are already in the
  // head; without the test they would be ranked a second time on the screen list.
  for (std::uint8_t liste : {listescatalogue::Professeurs, static_cast<std::uint8_t>(listescatalogue::Professeurs + 1)})
    for (std::uint8_t code = 4; code <= 34; ++code)
      if (code != 7 && code != 18 && code != 19 && code != 21 && code != 27) ranger(liste, code);
}

}  // namespace

// The positions matter: RetablirColonnesParDefaut picks entries by index, and the fill numbers its
// rows in this order. Some bits are shared, so a mask of 0x4 selects both the teacher lists and
// the council's teacher lists, and 0x10 does the same for the pupils.
const std::array<TGenreListeCatalogue, 14> GenresListesCatalogue{{
    {listescatalogue::Cours, TTableColonnes::Cours, 0x80},
    {listescatalogue::Matieres, TTableColonnes::Matieres, 0x2},
    {listescatalogue::Professeurs, TTableColonnes::Professeurs, 0x4},
    {listescatalogue::Groupes, TTableColonnes::Groupes, 0x20},
    {listescatalogue::Classes, TTableColonnes::Classes, 0x8},
    {listescatalogue::Eleves, TTableColonnes::Eleves, 0x10},
    {listescatalogue::Salles, TTableColonnes::Salles, 0x40},
    {listescatalogue::MEF, TTableColonnes::MEF, 0x100},
    {listescatalogue::ServicesClasses, TTableColonnes::ServicesClasses, 0x200},
    {listescatalogue::Responsables, TTableColonnes::Responsables, 0x20000},
    {listescatalogue::ConseilProfesseurs, TTableColonnes::Participants, 0x4},
    {listescatalogue::ConseilPersonnels, TTableColonnes::Participants, 0x40000},
    {listescatalogue::ConseilEleves, TTableColonnes::Participants, 0x10},
    {listescatalogue::ConseilResponsables, TTableColonnes::Participants, 0x20000},
}};

// Screen lists have even numbers and their print lists the odd number after, so clearing the
// lowest bit brings both to the same entry: 5 gives 4, the teachers. 18 matches no entry and gives
// nullptr.
const TGenreListeCatalogue* GenreListeCatalogue(std::uint8_t liste) {
  const auto ecran = static_cast<std::uint8_t>(liste & ~1u);
  for (const TGenreListeCatalogue& g : GenresListesCatalogue)
    if (g.ListeEcran == ecran) return &g;
  return nullptr;
}

// The comparison is exact, case included, unlike that of the table's index; a list without a kind
// gives false.
bool EstColonneBidon(std::uint8_t liste, std::string_view identifiant) {
  const TGenreListeCatalogue* genre = GenreListeCatalogue(liste);
  return genre != nullptr && identifiant == IdentifiantsColonnes(genre->Table)[0];
}

// The spans point at the tables themselves, with nothing copied. The switch has no default, which
// lets a compiler warn when a new enumerator is not handled.
std::span<const char* const> IdentifiantsColonnes(TTableColonnes table) {
  switch (table) {
    case TTableColonnes::Cours: return IdCours;
    case TTableColonnes::Matieres: return IdMatieres;
    case TTableColonnes::MEF: return IdMEF;
    case TTableColonnes::Professeurs: return ColonnesProfesseurs;
    case TTableColonnes::Groupes: return ColonnesGroupes;
    case TTableColonnes::Classes: return ColonnesClasses;
    case TTableColonnes::Eleves: return IdEleves;
    case TTableColonnes::Salles: return IdSalles;
    case TTableColonnes::ServicesClasses: return IdServicesClasses;
    case TTableColonnes::Responsables: return ColonnesResponsables;
    case TTableColonnes::Participants: return IdParticipants;
    case TTableColonnes::Poles: return IdPoles;
  }
  // Reached for a value outside the enumerators; the empty span makes the loops over it do
  // nothing.
  return {};
}

std::uint8_t NumeroColonne(TTableColonnes table, std::string_view identifiant) {
  // An identifier longer than 30 characters is matched on its first 30. As 0 is also the answer
  // for an unknown identifier, a caller that must tell the two apart has to check the text itself.
  const std::string cherche = couperIdentifiant(identifiant);
  const auto ids = IdentifiantsColonnes(table);
  for (std::size_t c = 0; c < ids.size(); ++c)
    if (cherche == ids[c]) return static_cast<std::uint8_t>(c);
  return 0;
}

const std::array<std::int32_t, 10>& LargeursParDefaut(TTableColonnes table, std::uint8_t code) {
  // Tested before the search, so code 0 gets the placeholder widths in any table. Otherwise the
  // first matching row wins: (Salles, 1) gives 95, 105 and so on, while (Salles, 2) has no row and
  // falls back to 60, 70, 75.
  if (code == 0) return LargeursColonneBidon;
  for (const TLargeursColonne& l : LargeursParticulieres)
    if (l.Table == table && l.Code == code) return l.Largeurs;
  return LargeursColonneCourantes;
}

// Code 7 gives rank 19 and code 11 gives rank 7. Codes 24 to 27 share rank 0 with the placeholder,
// so ranks are not unique keys. A code past the table is its own rank.
std::int32_t RangImpressionCours(std::uint8_t code) {
  return code < RangsImpressionCours.size() ? RangsImpressionCours[code] : code;
}

// ---- The table

bool TCatalogueListes::TCle::operator<(const TCle& b) const {
  // Type and list come first so that the rows of one list lie together in the map. Within a list
  // the order is that of the identifiers, not of the ranks.
  if (Genre != b.Genre) return Genre < b.Genre;
  if (Liste != b.Liste) return Liste < b.Liste;
  return platform::ComparerNomsAscii(Identifiant, b.Identifiant) < 0;
}

// Searching and storing both build their keys here, which keeps them comparable. Two identifiers
// that agree in their first 30 characters are one key. Reserve is left out, as the list number
// already separates screen from print.
TCatalogueListes::TCle TCatalogueListes::CleDe(const TLigneCatalogueColonne& l) {
  return {l.Genre, l.NumeroListe, platform::VersAnsi(l.Identifiant).substr(0, 30)};
}

// Row numbers start at 1 and vector indexes at 0, hence the shift. The reference points into the
// vector, so a later Ajouter or Vider can invalidate it; take a copy to keep the bytes longer.
const TOctetsLigneCatalogue& TCatalogueListes::Octets(std::uint32_t numero) const {
  if (numero < 1 || numero > Lignes.size() || !Vivantes[numero - 1]) throw std::out_of_range("ligne du catalogue");
  return Lignes[numero - 1];
}

// With an empty stack the position stays as it is. The number restored may be that of a row
// deleted since, which Suivant checks for before using it.
void TCatalogueListes::DepilerPosition() {
  if (Pile.empty()) return;
  Position = Pile.back();
  Pile.pop_back();
}

// Looks for the key or, failing that, the first one after it. The position moves to the row found,
// or to 0 when nothing follows, so even an unsuccessful search loses the previous position unless
// it was pushed first.
TStatutCatalogue TCatalogueListes::Chercher(const TLigneCatalogueColonne& cle, std::uint32_t& numero) {
  const TCle c = CleDe(cle);
  const auto it = Index.lower_bound(c);
  if (it == Index.end()) {
    Position = numero = 0;
    return TStatutCatalogue::Absent;
  }
  Position = numero = it->second;
  // lower_bound never returns a key below c; if c is not less than the key found, the two are
  // equal.
  return (c < it->first) ? TStatutCatalogue::Suivant : TStatutCatalogue::Exact;
}

// Steps in key order, not in row-number order, and passes from one list into the next without
// notice: a caller walking one list must compare Genre and NumeroListe itself. At the end the
// position becomes 0, so a further call gives Absent again and does not start over.
TStatutCatalogue TCatalogueListes::Suivant(std::uint32_t& numero) {
  if (Position == 0 || Position > Lignes.size() || !Vivantes[Position - 1]) {
    Position = numero = 0;
    return TStatutCatalogue::Absent;
  }
  // The key is rebuilt from the current row, so the walk goes on correctly even if rows were added
  // or removed around it since the last step.
  const auto it = Index.upper_bound(CleDe(Lire(Position)));
  if (it == Index.end()) {
    Position = numero = 0;
    return TStatutCatalogue::Absent;
  }
  Position = numero = it->second;
  return TStatutCatalogue::Suivant;
}

TLigneCatalogueColonne TCatalogueListes::Lire(std::uint32_t numero) const {
  return DecoderLigneCatalogue(Octets(numero));
}

void TCatalogueListes::Ecrire(std::uint32_t numero, const TLigneCatalogueColonne& ligne) {
  (void)Octets(numero);  // a row that is not live throws
  TCle& avant = Cles[numero - 1];
  TCle apres = CleDe(ligne);
  // Neither key being less means they are equal for the index, as when only the identifier's case
  // changes; the map then needs no update.
  if (avant < apres || apres < avant) {
    // Checked before the old key is erased, so a refused write leaves both the row and the index
    // as they were.
    if (Index.count(apres) != 0) throw std::invalid_argument("clé du catalogue déjà prise");
    Index.erase(avant);
    Index.emplace(apres, numero);
    avant = std::move(apres);
  }
  Lignes[numero - 1] = EncoderLigneCatalogue(ligne);
}

// The index is tried first: a duplicate key returns false before the vectors grow, and the
// position does not move. The three vectors must grow together, since a row number serves all of
// them. On success the new row becomes the current one.
bool TCatalogueListes::Ajouter(const TLigneCatalogueColonne& ligne) {
  const auto numero = static_cast<std::uint32_t>(Lignes.size() + 1);
  TCle cle = CleDe(ligne);
  if (!Index.emplace(cle, numero).second) return false;
  Lignes.push_back(EncoderLigneCatalogue(ligne));
  Cles.push_back(std::move(cle));
  Vivantes.push_back(true);
  Position = numero;
  return true;
}

// The slot stays in the vectors and is just marked dead, so the other rows keep their numbers and
// this number is not given out again before Vider. An unknown or dead number is ignored here,
// whereas Octets throws.
void TCatalogueListes::Supprimer(std::uint32_t numero) {
  if (numero < 1 || numero > Lignes.size() || !Vivantes[numero - 1]) return;
  Index.erase(Cles[numero - 1]);
  Vivantes[numero - 1] = false;
  if (Position == numero) Position = 0;
}

// Numbering starts again from 1 afterwards, so row numbers kept from before must not be used.
void TCatalogueListes::Vider() {
  Lignes.clear();
  Cles.clear();
  Vivantes.clear();
  Index.clear();
  Position = 0;
}

std::vector<std::uint32_t> TCatalogueListes::NumerosEnOrdre() const {
  std::vector<std::uint32_t> r;
  for (std::size_t i = 0; i < Lignes.size(); ++i)
    if (Vivantes[i]) r.push_back(static_cast<std::uint32_t>(i + 1));
  return r;
}

// ---- Operations

void CreerCatalogueColonnes(TContexteCatalogue& contexte, bool remplir) {
  if (contexte.Catalogue) contexte.Catalogue->Vider();
  else contexte.Catalogue = std::make_unique<TCatalogueListes>();
  if (!remplir) return;
  // Screen and print rows alternate for each column: row 1 is the course placeholder of type 1 on
  // screen, row 2 the same on paper, row 3 ColCoursDuree on screen. EcrireCatalogueColonnes saves
  // the rows in this order.
  for (std::uint8_t type = 1; type <= NombreTypesGroupeTravail; ++type)
    for (const TGenreListeCatalogue& genre : GenresListesCatalogue) {
      const auto ids = IdentifiantsColonnes(genre.Table);
      for (std::size_t c = 0; c < ids.size(); ++c) {
        const auto code = static_cast<std::uint8_t>(c);
        for (std::uint8_t cible : {CibleColonneEcran, CibleColonneImpression}) {
          TLigneCatalogueColonne l;
          l.Genre = type;
          l.Reserve = cible;
          // The target is 0 or 1, so adding it gives the list number: the teachers are 4 on screen
          // and 5 in print.
          l.NumeroListe = static_cast<std::uint8_t>(genre.ListeEcran + cible);
          l.Identifiant = ids[c];
          // Placeholders receive the same bits as real columns, so the options alone do not
          // identify them; EstColonneBidon does.
          l.Options = OptionsColonneCreation;
          l.NumeroColonne = (genre.Table == TTableColonnes::Cours && cible == CibleColonneImpression)
                                ? RangImpressionCours(code)
                                : code;
          l.Largeurs = LargeursParDefaut(genre.Table, code);
          contexte.Catalogue->Ajouter(l);
        }
      }
    }
}

// Copie is not touched, so RestaurerCopieCatalogue can still rebuild the table after this.
void DetruireCatalogueColonnes(TContexteCatalogue& contexte) { contexte.Catalogue.reset(); }

// Goes through Chercher and so moves the table's position; a caller in the middle of a walk with
// Suivant should push the position before and pop it after.
bool TrouverColonneCatalogue(TContexteCatalogue& contexte, std::uint8_t type, std::uint8_t liste,
                             std::string_view colonne, TLigneCatalogueColonne& ligne, std::uint32_t& numero) {
  if (!contexte.Catalogue) return false;
  TLigneCatalogueColonne cle;
  cle.Genre = type;
  cle.NumeroListe = liste;
  cle.Identifiant = std::string(colonne);
  // On a near miss numero already holds the number of the following row, so it has a meaning only
  // when the function returns true; ligne is then still unchanged.
  if (contexte.Catalogue->Chercher(cle, numero) != TStatutCatalogue::Exact) return false;
  ligne = contexte.Catalogue->Lire(numero);
  return true;
}

void ModifierOptionColonne(TContexteCatalogue& contexte, std::uint8_t liste, std::string_view colonne, bool valeur,
                           std::uint8_t masque) {
  // When both are 0 the search is made for type 0, which the fill never creates, so in a catalogue
  // filled here nothing changes.
  const std::uint8_t type = contexte.TypeGroupeForce != 0 ? contexte.TypeGroupeForce : contexte.TypeGroupeCourant;
  TLigneCatalogueColonne l;
  std::uint32_t n = 0;
  if (!TrouverColonneCatalogue(contexte, type, liste, colonne, l, n)) return;
  // With Options 0x0F and masque 0x02, false gives 0x0D and true brings back 0x0F. The cast is
  // needed because the bit operators work on int.
  l.Options = static_cast<std::uint8_t>(valeur ? (l.Options | masque) : (l.Options & ~masque));
  contexte.Catalogue->Ecrire(n, l);
}

// set throws std::out_of_range for a list number of 40 or more.
TJeuListesCatalogue JeuListes(std::initializer_list<std::uint8_t> listes) {
  TJeuListesCatalogue e;
  for (std::uint8_t l : listes) e.set(l);
  return e;
}

// Both ends are included: {4, 6} sets 4, 5 and 6, and a range whose end is below its start sets
// nothing. A code of 64 or more throws std::out_of_range.
TJeuColonnesCatalogue JeuColonnes(std::initializer_list<std::pair<int, int>> plages) {
  TJeuColonnesCatalogue e;
  for (auto [a, b] : plages)
    for (int c = a; c <= b; ++c) e.set(static_cast<std::size_t>(c));
  return e;
}

// Print lists are not implied: to change the teachers on screen and on paper, the set must hold
// both 4 and 5. Codes beyond the table are ignored, and a list that does not use this table has no
// matching rows, so it stays unchanged.
void ModifierOptionColonnes(TContexteCatalogue& contexte, TTableColonnes table, const TJeuListesCatalogue& listes,
                            const TJeuColonnesCatalogue& colonnes, bool valeur, std::uint8_t masque) {
  const auto ids = IdentifiantsColonnes(table);
  for (std::size_t liste = 0; liste < listes.size(); ++liste) {
    if (!listes.test(liste)) continue;
    for (std::size_t c = 0; c < ids.size() && c < colonnes.size(); ++c)
      if (colonnes.test(c)) ModifierOptionColonne(contexte, static_cast<std::uint8_t>(liste), ids[c], valeur, masque);
  }
}

void RetablirColonnesParDefaut(TContexteCatalogue& contexte, std::uint16_t types, std::uint32_t genres) {
  if (!contexte.Catalogue) return;
  // The order of the restoring: subjects, then courses, then the fill's order.
  constexpr std::array<std::size_t, 14> Ordre{1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  for (std::uint8_t type = 1; type <= NombreTypesGroupeTravail; ++type) {
    // Bit k stands for type k, so 0x20 selects type 5. Bit 0 matches no type: a mask of 1 is not
    // the same as 0 and restores nothing.
    if (types != 0 && (types & (1u << type)) == 0) continue;
    for (std::size_t g : Ordre) {
      const TGenreListeCatalogue& genre = GenresListesCatalogue[g];
      if (genres != 0 && (genres & genre.BitGenre) == 0) continue;
      const auto ids = IdentifiantsColonnes(genre.Table);
      for (std::uint8_t cible : {CibleColonneEcran, CibleColonneImpression})
        for (std::size_t c = 0; c < ids.size(); ++c) {
          const auto code = static_cast<std::uint8_t>(c);
          TLigneCatalogueColonne l;
          std::uint32_t n = 0;
          if (!TrouverColonneCatalogue(contexte, type, static_cast<std::uint8_t>(genre.ListeEcran + cible), ids[c],
                                       l, n))
            continue;
          // The print course list is also ranked by code here, whereas the fill uses
          // RangImpressionCours.
          l.NumeroColonne = code;
          l.Largeurs = LargeursParDefaut(genre.Table, code);
          // The offered bit is read to decide the shown one but is not changed, so the outcome
          // depends on the availability set before this call. With nullopt the options stay
          // untouched.
          if (const auto affichee =
                  afficheeParDefaut(genre, type, code, (l.Options & OptionColonneAffichable) != 0))
            l.Options = static_cast<std::uint8_t>(*affichee ? (l.Options | OptionColonneAffichee)
                                                            : (l.Options & ~OptionColonneAffichee));
          contexte.Catalogue->Ecrire(n, l);
        }
      // Has to follow the loop above, which has just set the ranks of both teacher lists to their
      // codes and would overwrite this order if it ran later.
      if (type == TypeGroupeSERV && genre.ListeEcran == listescatalogue::Professeurs) ordreServicesProfesseurs(contexte);
    }
  }
}

bool LireCatalogueColonnes(TContexteCatalogue& contexte, platform::TFlux* flux) {
  if (flux == nullptr) return true;
  std::array<std::uint8_t, 4> compte{};
  if (flux->Lire(compte.data(), 4) != 4) return false;
  // Low byte first, put together by hand so that the stream reads the same on any machine: 0x40,
  // 0x17, 0, 0 is 0x1740, or 5,952 rows. Widening before the shift keeps the top byte out of the
  // sign bit of an int.
  const std::uint32_t nombre = static_cast<std::uint32_t>(compte[0]) | (static_cast<std::uint32_t>(compte[1]) << 8) |
                               (static_cast<std::uint32_t>(compte[2]) << 16) |
                               (static_cast<std::uint32_t>(compte[3]) << 24);
  constexpr std::size_t OLongueurIdentifiant = 3;
  for (std::uint32_t i = 0; i < nombre; ++i) {
    TOctetsLigneCatalogue octets{};
    if (flux->Lire(octets.data(), TailleLigneCatalogue) != static_cast<std::int64_t>(TailleLigneCatalogue))
      return false;
    // The length byte is tested before decoding. The whole row has already been read, so skipping
    // it leaves the stream at the start of the next one.
    if (octets[OLongueurIdentifiant] > 30) continue;
    const TLigneCatalogueColonne lue = DecoderLigneCatalogue(octets);
    TLigneCatalogueColonne l;
    std::uint32_t n = 0;
    if (!TrouverColonneCatalogue(contexte, lue.Genre, lue.NumeroListe, lue.Identifiant, l, n)) continue;
    // Of the options, just the shown bit comes from the stream; the others stay as the program set
    // them. A current 0x0F with a read 0x00 becomes 0x0D.
    l.Options = static_cast<std::uint8_t>((l.Options & ~OptionColonneAffichee) | (lue.Options & OptionColonneAffichee));
    l.NumeroColonne = lue.NumeroColonne;
    for (std::size_t k = 0; k < l.Largeurs.size(); ++k) l.Largeurs[k] = LargeurCatalogueBornee(lue.Largeurs[k]);
    // l was read from the catalogue and keeps its own identifier, so the key cannot change and the
    // write does not touch the index.
    contexte.Catalogue->Ecrire(n, l);
  }
  return true;
}

bool EcrireCatalogueColonnes(TContexteCatalogue& contexte, platform::TFlux* flux) {
  if (flux == nullptr) return true;
  // Without a catalogue a count of 0 is still written, which LireCatalogueColonnes reads back as a
  // valid, empty set.
  const std::vector<std::uint32_t> numeros =
      contexte.Catalogue ? contexte.Catalogue->NumerosEnOrdre() : std::vector<std::uint32_t>{};
  const auto nombre = static_cast<std::uint32_t>(numeros.size());
  const std::array<std::uint8_t, 4> compte{static_cast<std::uint8_t>(nombre), static_cast<std::uint8_t>(nombre >> 8),
                                           static_cast<std::uint8_t>(nombre >> 16),
                                           static_cast<std::uint8_t>(nombre >> 24)};
  if (flux->Ecrire(compte.data(), 4) != 4) return false;
  for (std::uint32_t n : numeros) {
    // The stored bytes go out as they are, with no decoding. If a write falls short the function
    // stops, and the stream keeps the count and the rows already written.
    const TOctetsLigneCatalogue& octets = contexte.Catalogue->Octets(n);
    if (flux->Ecrire(octets.data(), TailleLigneCatalogue) != static_cast<std::int64_t>(TailleLigneCatalogue))
      return false;
  }
  return true;
}

// Deleted rows are left out. Without a catalogue the copy is an empty vector, not an absent one,
// so restoring it gives an empty table. A second call replaces the first copy: there is one level.
void SauverCopieCatalogue(TContexteCatalogue& contexte) {
  std::vector<TOctetsLigneCatalogue> copie;
  if (contexte.Catalogue)
    for (std::uint32_t n : contexte.Catalogue->NumerosEnOrdre())
      copie.push_back(contexte.Catalogue->Octets(n));
  contexte.Copie = std::move(copie);
}

void RestaurerCopieCatalogue(TContexteCatalogue& contexte, bool restaurer) {
  if (restaurer && contexte.Copie) {
    // Empties the existing table object instead of replacing it, so references to it stay valid.
    // Rows are then numbered again from 1: if row 2 of three had been deleted, the old row 3 comes
    // back as row 2. The position ends on the last row added.
    CreerCatalogueColonnes(contexte, false);
    for (const TOctetsLigneCatalogue& o : *contexte.Copie) contexte.Catalogue->Ajouter(DecoderLigneCatalogue(o));
  }
  // The copy is dropped whether or not it was used, so restaurer false confirms the changes, and a
  // second restore does nothing until a new copy is saved.
  contexte.Copie.reset();
}

// To be paired with DepilerPositionCatalogue on the same table, around calls that move the
// position, such as TrouverColonneCatalogue.
void EmpilerPositionCatalogue(TContexteCatalogue& contexte) {
  if (contexte.Catalogue) contexte.Catalogue->EmpilerPosition();
}

void DepilerPositionCatalogue(TContexteCatalogue& contexte) {
  if (contexte.Catalogue) contexte.Catalogue->DepilerPosition();
}

}  // namespace brevanor
