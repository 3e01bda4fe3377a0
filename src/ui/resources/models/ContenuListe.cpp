/*
 * Fills, sorts and reads the temporary row table behind a resource list. A fill walks one source
 * of the kind, adds a row per resource, then computes the sort keys in a second pass; display
 * positions from 1 are afterwards translated to resource numbers and back through the table's
 * indexes. The kind object supplies resources, keys and name ranks, and its own tables' cursors
 * are saved around these reads. Rows made on the creation row stay first, without computed column
 * keys, until they are reclassified and the keys are computed again. Searches write into the
 * table's current-record buffer, so they push the table's position first.
 */
#include "ui/resources/models/ContenuListe.h"

#include <algorithm>

#include "core/services/Qo.h"
#include "platform/Texte.h"

namespace brevanor {

// The loop's order sets the priority, not the value given: 0x2A (0x20, 0x08 and 0x02) gives 0x22,
// since the marks come before SourceTous. With no source bit, 0x20 gives 0x30.
std::uint8_t NormaliserSources(std::uint8_t sources) {
  const std::uint8_t options = sources & 0xE0;
  for (std::uint8_t bit : {SourceSelection, SourceMarques, SourceRencontres, SourceTous})
    if (sources & bit) return options | bit;
  return options | SourceExtraits;
}

namespace {

// Pushes and pops the table's position and the kind's tables' positions for a scope.
class TPositionsListe {
 public:
  // Either pointer may be null, which leaves that side's position unsaved. The destructor undoes
  // the two steps in reverse order.
  TPositionsListe(void* table, IGenreContenuListe* genre) : Table(table), Genre(genre) {
    if (Table != nullptr) TypeQo::EmpilerPosition(Table);
    if (Genre != nullptr) Genre->Verrouiller();
  }
  ~TPositionsListe() {
    if (Genre != nullptr) Genre->Deverrouiller();
    if (Table != nullptr) TypeQo::DepilerPosition(Table);
  }
  // A copy would pop the same positions twice.
  TPositionsListe(const TPositionsListe&) = delete;
  TPositionsListe& operator=(const TPositionsListe&) = delete;

 private:
  void* Table;
  IGenreContenuListe* Genre;
};

// The table pointer is also the address of its current-record buffer. The reference therefore
// shows whichever row is current when it is read, not a fixed row.
const TypeLigneListe& Courante(void* table) { return *static_cast<const TypeLigneListe*>(table); }

}  // namespace

// The kind pointer is shared, not copied, so the kind must outlive each contents record that uses
// it.
TContenuListe::TContenuListe(const TContenuListe& autre)
    : LignesAjoutees(autre.LignesAjoutees), Sources(autre.Sources), CritereTri(autre.CritereTri),
      CritereTri2(autre.CritereTri2), ValeurMemorisee(autre.ValeurMemorisee), ValeurSaisie(autre.ValeurSaisie), Genre(autre.Genre) {
  if (autre.Table != nullptr) TypeQo::CopierTable(autre.Table, Table);
}

TContenuListe& TContenuListe::operator=(const TContenuListe& autre) {
  // Without this test, assigning a record to itself would destroy the table before copying it.
  if (this == &autre) return *this;
  Vider();
  LignesAjoutees = autre.LignesAjoutees;
  Sources = autre.Sources;
  CritereTri = autre.CritereTri;
  CritereTri2 = autre.CritereTri2;
  ValeurMemorisee = autre.ValeurMemorisee;
  ValeurSaisie = autre.ValeurSaisie;
  Genre = autre.Genre;
  if (autre.Table != nullptr) TypeQo::CopierTable(autre.Table, Table);
  return *this;
}

void TContenuListe::Vider() {
  if (Table != nullptr) TypeQo::DetruireTable(Table);
  Table = nullptr;
}

void TContenuListe::CreerTable() {
  // Index columns are declared by the address of their field inside the new table's buffer, so the
  // table must exist before any declaration.
  TypeQo::CreerTable(Table, -1, static_cast<std::int32_t>(sizeof(TypeLigneListe)), 3);
  auto* l = static_cast<TypeLigneListe*>(Table);
  TypeQo::DeclarerIndex(Table, IndexLigneNumero, 1, 1);
  TypeQo::DeclarerColonneIndex(Table, IndexLigneNumero, 1, &l->Numero, 4, &ComparerCardinal);
  // The kind's answer fixes the shape of the sort index for the table's life: two columns on the
  // composite key, or six on the separate keys. CalculerCles asks the same question to know which
  // fields to write, so the answer must not change in between.
  if (Genre->TriParCle()) {
    TypeQo::DeclarerIndex(Table, IndexLigneTri, 2, 0);
    TypeQo::DeclarerColonneIndex(Table, IndexLigneTri, 1, &l->Nouveau, 1, &ComparerOctetDecroissant);
    TypeQo::DeclarerColonneIndex(Table, IndexLigneTri, 2, l->Cle.data(), LongueurCleLigne, &ComparerChaineZ);
  } else {
    TypeQo::DeclarerIndex(Table, IndexLigneTri, 6, 0);
    TypeQo::DeclarerColonneIndex(Table, IndexLigneTri, 1, &l->Nouveau, 1, &ComparerOctetDecroissant);
    TypeQo::DeclarerColonneIndex(Table, IndexLigneTri, 2, &l->ValeurTri, 4, &ComparerEntierSigne);
    TypeQo::DeclarerColonneIndex(Table, IndexLigneTri, 3, &l->TexteTri, sizeof(l->TexteTri), &ComparerTexteCourt);
    TypeQo::DeclarerColonneIndex(Table, IndexLigneTri, 4, &l->ValeurTri2, 4, &ComparerEntierSigne);
    TypeQo::DeclarerColonneIndex(Table, IndexLigneTri, 5, &l->TexteTri2, sizeof(l->TexteTri2), &ComparerTexteCourt);
    // The name rank settles ties: two rows with equal numbers and texts come out in the order of
    // the kind's name index.
    TypeQo::DeclarerColonneIndex(Table, IndexLigneTri, 6, &l->RangNom, 4, &ComparerCardinal);
  }
  TypeQo::DeclarerIndex(Table, IndexLigneTexte, 1, 0);
  TypeQo::DeclarerColonneIndex(Table, IndexLigneTexte, 1, &l->TexteTri, sizeof(l->TexteTri), &ComparerTexteCourt);
}

void TContenuListe::AjouterLigne(std::uint32_t ressource) {
  TypeLigneListe ligne;
  ligne.Numero = ressource;
  ligne.Nouveau = LignesAjoutees;
  TypeQo::AjouterDepuisTampon(Table, &ligne);  // a resource already listed is refused: ignored
}

void TContenuListe::Remplir(std::uint8_t critereTri, std::uint8_t sources) {
  // Keeps the second criterion already stored in the record.
  Remplir(critereTri, CritereTri2, sources);
}

// Everything kept from the previous fill goes first, including the typed values. Rows enter with
// empty keys; the closing SetCriteresTri gives them their order.
void TContenuListe::Remplir(std::uint8_t critereTri, std::uint8_t critereTri2, std::uint8_t sources) {
  Vider();
  LignesAjoutees = 0;
  CritereTri = 0;
  ValeurMemorisee.clear();
  ValeurSaisie.clear();
  Sources = NormaliserSources(sources);
  CreerTable();
  IGenreContenuListe& g = *Genre;
  {
    TPositionsListe positions(nullptr, Genre);
    // A selection, a set of marks or a session can still name a resource that is gone, hence the
    // existence test. The walks by name need none and filter on the special or extracted state
    // instead.
    const auto siExiste = [&](std::uint32_t r) {
      if (g.Existe(r)) AjouterLigne(r);
    };
    // A tree kind has added its own rows when this answers true, so the empty branch skips each
    // source.
    if (g.RemplirLignes(*this)) {
    } else if (Sources & SourceSelection) g.PourChaqueSelectionne(siExiste);
    else if (Sources & SourceMarques) g.PourChaqueMarque(siExiste);
    else if (Sources & SourceRencontres) g.PourChaqueDesRencontres(siExiste);
    else if (Sources & SourceTous) g.PourChaqueParNom([&](std::uint32_t r) {
      if (!g.EstSpeciale(r)) AjouterLigne(r);
    });
    else g.PourChaqueParNom([&](std::uint32_t r) {
      if (g.EstExtrait(r)) AjouterLigne(r);
    });
  }
  SetCriteresTri(critereTri, critereTri2);
}

void TContenuListe::CalculerCles() {
  IGenreContenuListe& g = *Genre;
  TPositionsListe positions(Table, Genre);
  // Over a snapshot of the record numbers: each write moves its row in the sort index.
  std::vector<std::uint32_t> numeros;
  // Index 0 walks in storage order. For composite keys this means a holder's key is already
  // written when its members' keys are computed from it.
  for (bool ok = TypeQo::Premier(Table, 0); ok; ok = TypeQo::Suivant(Table, 0))
    numeros.push_back(TypeQo::ArticleCourant(Table));
  for (std::uint32_t n : numeros) {
    TypeLigneListe ligne;
    if (!TypeQo::LireArticle(Table, n, &ligne)) continue;
    if (g.TriParCle()) {
      g.CalculerCleLigne(*this, ligne);
      TypeQo::Modifier(Table, n, &ligne);
      continue;
    }
    // Cleared first so that a new row, or one whose resource is gone, does not keep keys from the
    // previous column.
    ligne.ValeurTri = ligne.ValeurTri2 = 0;
    ligne.TexteTri = ligne.TexteTri2 = {};
    if (g.Positionner(ligne.Numero) && ligne.Nouveau != 1) {
      ligne.ValeurTri = g.ValeurTri(CritereTri);
      EcrireTexteCourt(&ligne.TexteTri, LongueurTexteTri, g.TexteTri(CritereTri));
      if (g.AvecCritereTri2()) {
        ligne.ValeurTri2 = g.ValeurTri(CritereTri2);
        EcrireTexteCourt(&ligne.TexteTri2, LongueurTexteTri, g.TexteTri(CritereTri2));
      }
    }
    // Set outside the test above: new rows have zero and empty keys, so this rank alone orders
    // them among themselves.
    ligne.RangNom = g.RangNom(ligne.Numero);
    TypeQo::Modifier(Table, n, &ligne);
  }
}

void TContenuListe::SetCritereTri(std::uint8_t colonne) {
  CritereTri = colonne;
  if (Table != nullptr) CalculerCles();
}

void TContenuListe::SetCriteresTri(std::uint8_t colonne, std::uint8_t colonne2) {
  // Stored before the call because SetCritereTri computes both criteria's keys at once.
  CritereTri2 = colonne2;
  SetCritereTri(colonne);
}

void TContenuListe::RetirerDisparus() {
  if (Table == nullptr) return;
  {
    // The table's own position is not saved, as the method ends by moving to the first row in sort
    // order.
    TPositionsListe positions(nullptr, Genre);
    std::vector<std::uint32_t> disparus;
    for (bool ok = TypeQo::Premier(Table, 0); ok; ok = TypeQo::Suivant(Table, 0))
      if (!Genre->Positionner(Courante(Table).Numero)) disparus.push_back(TypeQo::ArticleCourant(Table));
    // Deleting waits for the end of the walk, so no row disappears under the cursor that is
    // reading them.
    for (std::uint32_t n : disparus) TypeQo::Supprimer(Table, n);
  }
  TypeQo::Premier(Table, IndexLigneTri);
}

bool TContenuListe::AjouterLigneCreee(std::uint32_t ressource) {
  if (Table == nullptr || Contient(ressource)) return false;
  // Records that a reclassification is due; without this mark ReclasserLignesAjoutees would return
  // at once and the row would stay first.
  MarquerLignesAjoutees();
  TPositionsListe positions(Table, Genre);
  TypeLigneListe ligne;
  ligne.Numero = ressource;
  ligne.Nouveau = 1;
  ligne.RangNom = Genre->RangNom(ressource);
  return TypeQo::AjouterDepuisTampon(Table, &ligne) != 0;
}

// Clears the marks but computes no key: until SetCritereTri runs, the rows concerned sort on the
// keys they were created with. AppliquerTriEnAttente chains the two.
bool TContenuListe::ReclasserLignesAjoutees() {
  if (LignesAjoutees == 0) return false;
  LignesAjoutees = 0;
  if (Table != nullptr) {
    TPositionsListe positions(Table, nullptr);
    std::vector<std::uint32_t> nouveaux;
    for (bool ok = TypeQo::Premier(Table, 0); ok; ok = TypeQo::Suivant(Table, 0))
      if (Courante(Table).Nouveau != 0) nouveaux.push_back(TypeQo::ArticleCourant(Table));
    for (std::uint32_t n : nouveaux) {
      TypeLigneListe ligne;
      TypeQo::LireArticle(Table, n, &ligne);
      ligne.Nouveau = 0;
      TypeQo::Modifier(Table, n, &ligne);
    }
  }
  return true;
}

std::uint32_t TContenuListe::NombreLignes() const { return Table != nullptr ? TypeQo::NombreArticles(Table) : 0; }

// The pointer leads into the table and is not a copy, so it must not be kept across a refill or
// Vider.
const TypeLigneListe* TContenuListe::LigneALaPosition(std::uint32_t position) const {
  if (Table == nullptr || position == 0) return nullptr;
  const std::uint32_t n = TypeQo::ArticleALaPosition(Table, position, IndexLigneTri);
  return n != 0 ? static_cast<const TypeLigneListe*>(TypeQo::ArticleEnPlace(Table, n)) : nullptr;
}

const TypeLigneListe* TContenuListe::LigneDeRessource(std::uint32_t ressource) const {
  if (Table == nullptr) return nullptr;
  TPositionsListe positions(Table, nullptr);
  auto* l = static_cast<TypeLigneListe*>(Table);
  *l = {};
  l->Numero = ressource;
  const std::uint32_t p = TypeQo::Chercher(Table, IndexLigneNumero);
  // The search stops at the first number at or after the one sought, so the row found must be
  // compared. With resources 3 and 7, looking for 5 lands on 7 and answers nil; looking for 9
  // passes the end.
  if (p == 0 || p > NombreLignes() || Courante(Table).Numero != ressource) return nullptr;
  return static_cast<const TypeLigneListe*>(TypeQo::ArticleEnPlace(Table, TypeQo::ArticleCourant(Table)));
}

bool TContenuListe::AjouterLigneConstruite(const TypeLigneListe& ligne) {
  if (Table == nullptr) return false;
  TPositionsListe positions(Table, nullptr);
  return TypeQo::AjouterDepuisTampon(Table, &ligne) != 0;
}

std::uint32_t TContenuListe::RessourceALaPosition(std::uint32_t position) const {
  const TypeLigneListe* l = LigneALaPosition(position);
  return l != nullptr ? l->Numero : 0;
}

std::uint32_t TContenuListe::PositionDeRessource(std::uint32_t ressource) const {
  if (Table == nullptr) return 0;
  TPositionsListe positions(Table, nullptr);
  auto* l = static_cast<TypeLigneListe*>(Table);
  *l = {};
  l->Numero = ressource;
  const std::uint32_t p = TypeQo::Chercher(Table, IndexLigneNumero);
  if (p == 0 || p > NombreLignes() || Courante(Table).Numero != ressource) return 0;
  // The search ran on the number index, so its rank there means nothing to the display; the record
  // is converted to its place in the sort order.
  return TypeQo::PositionDeArticle(Table, TypeQo::ArticleCourant(Table), IndexLigneTri);
}

bool TContenuListe::Contient(std::uint32_t ressource) const { return PositionDeRessource(ressource) != 0; }

std::vector<std::uint32_t> TContenuListe::RessourcesEnStockage() const {
  std::vector<std::uint32_t> r;
  if (Table == nullptr) return r;
  TPositionsListe positions(Table, nullptr);
  for (bool ok = TypeQo::Premier(Table, 0); ok; ok = TypeQo::Suivant(Table, 0)) r.push_back(Courante(Table).Numero);
  return r;
}

std::vector<std::uint32_t> TContenuListe::RessourcesTriees() const {
  std::vector<std::uint32_t> r;
  for (std::uint32_t p = 1; p <= NombreLignes(); ++p) r.push_back(RessourceALaPosition(p));
  return r;
}

// Unlike the searches, this saves no position: the row and its resource stay current for the
// caller to read.
bool TContenuListe::PositionnerALaPosition(std::uint32_t position) {
  if (Table == nullptr || !TypeQo::AllerAPosition(Table, IndexLigneTri, position)) return false;
  return PositionnerRessourceDeLigne();
}

bool TContenuListe::PositionnerRessourceDeLigne() {
  if (Table == nullptr || TypeQo::ArticleCourant(Table) == 0) return false;
  return Genre->Positionner(Courante(Table).Numero);
}

std::uint32_t TContenuListe::RechercherTexte(std::string_view texte) const {
  if (Table == nullptr) return 0;
  TPositionsListe positions(Table, nullptr);
  auto* l = static_cast<TypeLigneListe*>(Table);
  *l = {};
  EcrireTexteCourt(&l->TexteTri, LongueurTexteTri, platform::PremiersCaracteres(texte, LongueurTexteTri));
  const std::uint32_t p = TypeQo::Chercher(Table, IndexLigneTexte);
  // On an empty table this gives 0, which is no position.
  if (p == 0 || p > NombreLignes()) return NombreLignes();
  return TypeQo::PositionDeArticle(Table, TypeQo::ArticleCourant(Table), IndexLigneTri);
}

void TContenuListe::LireSelection(std::span<const std::uint32_t> positions, bool multiSelection,
                                  TypeTableauIndices& numeros) const {
  numeros.Liberer();
  for (std::uint32_t p : positions) {
    if (const std::uint32_t r = RessourceALaPosition(p); r != 0) numeros.Ajouter(r);
    // Stops after the first position even when it matched no row: positions {0, 4} without
    // multi-selection give an empty result.
    if (!multiSelection) break;
  }
}

// Resources that are not listed are skipped, so the result can be shorter than the input and must
// not be paired with it by index.
std::vector<std::uint32_t> TContenuListe::PositionsDeRessources(std::span<const std::uint32_t> numeros) const {
  std::vector<std::uint32_t> p;
  for (std::uint32_t r : numeros)
    if (const std::uint32_t q = PositionDeRessource(r); q != 0) p.push_back(q);
  return p;
}

bool AppliquerTriEnAttente(TContenuListe& contenu, TEtatTriListe& etat, const std::function<void()>& rafraichir) {
  // Must come before the test of the pending flag, since added rows alone are enough to require a
  // sort.
  if (contenu.ReclasserLignesAjoutees()) etat.TriEnAttente = true;
  if (!etat.TriEnAttente) return false;
  // Cleared before the refresh, so a refresh that calls back here finds nothing pending and does
  // not sort again.
  etat.TriEnAttente = false;
  contenu.SetCritereTri(etat.CritereTri);
  if (rafraichir) rafraichir();
  return true;
}

}  // namespace brevanor
