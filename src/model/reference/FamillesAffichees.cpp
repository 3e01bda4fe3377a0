/*
 * Keeps, for each open base, the table of the family shown for every display context and display
 * genre, and converts between display, family and resource genres. A table is filled on the first
 * request that finds its base open and is filled again when another base has taken the same
 * number. Reading a name combines two separately stored things: the base's table and the current
 * display context, which is shared by the whole application context. Deleting a family passes
 * through FamilleAfficheeSupprimee, which redirects the cells instead of refilling the table, so
 * choices made elsewhere survive.
 */
#include "model/reference/FamillesAffichees.h"

#include <memory>
#include <vector>

#include "kernel/Traduire.h"
#include "model/orders/GenresRessourcesEx.h"
#include "model/reference/Familles.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// Display genre (index) to family genre, and family genre (index) to display genre and to
// resource genre.
constexpr std::array<std::uint8_t, 8> famAffFamilleDAffichage{GenreFamAucun,  GenreFamMatiere, GenreFamProfesseur,
                                                              GenreFamClasse, GenreFamEleve,   GenreFamGroupe,
                                                              GenreFamSalle,  GenreFamCours};
// The inverse of the table above, so both must change together: classes are display genre 3 and
// family genre 4, and entry 4 here gives 3 back.
constexpr std::array<std::uint8_t, 8> famAffAffichageDeFamille{0, 1, 2, 5, 3, 6, 7, 4};
// A 0 is ambiguous here: it is the teachers' resource genre, and also what the genres without a
// resource get.
constexpr std::array<std::uint8_t, 8> famAffRessourceDeFamille{0, 0, 0, 1, 2, 4, 0, 0};

// A base's table and the base it was made for.
struct famAffBase {
  // Tells whether Table still belongs to the base now open under its number; null until the first
  // filling, so a new entry always differs from a real base.
  const TNetBase* Base = nullptr;
  TFamillesParAffichage Table;
};

// The tables, one for each base of the context.
using famAffTables = TEtatsParBase<famAffBase>;
// Only the address matters: it is the key of the tables in the context, and the value is not read.
const char famAffCle = 0;

// The current display context, one for the application context.
struct famAffEtat : TContexteApplication::IExtension {
  std::uint8_t ContexteCourant = 0;
};
const char famAffCleContexte = 0;

// Creates the state on first request, so even a plain read can add the extension. The raw pointer
// is taken before ownership moves to the context.
famAffEtat& famAffEtatDe(TContexteApplication& contexte) {
  auto* etat = static_cast<famAffEtat*>(contexte.Extension(&famAffCleContexte));
  if (etat == nullptr) {
    auto nouveau = std::make_unique<famAffEtat>();
    etat = nouveau.get();
    contexte.DefinirExtension(&famAffCleContexte, std::move(nouveau));
  }
  return *etat;
}

// Each public function that accepts a negative number must resolve it here before it looks up the
// base or its table.
std::int32_t famAffNumero(const TContexteApplication& contexte, std::int32_t numero) {
  return numero < 0 ? contexte.NumeroBaseCourante() : numero;
}

// Gives the first family of a genre to all 13 contexts at once. With families 5 then 8 for
// subjects, display genre 1 shows 5 everywhere if 5 has a sub-family.
void famAffRemplir(TNetBase* base, TFamillesParAffichage& table) {
  table.Vider();
  // The clearing comes before this test, so a base without a family table ends with every cell at
  // 0.
  if (TableFamille(base) == nullptr) return;
  for (std::uint32_t genre = 0; genre < NombreGenresAffichageFamilles; ++genre) {
    const std::uint8_t genreFamille = GenreFamilleDeGenreAffichage(static_cast<std::uint8_t>(genre));
    // Display genres 8 to 18 have no family genre and stop here, as does 0.
    if (genreFamille == GenreFamAucun) continue;
    const std::vector<std::uint32_t> familles = FamillesDeGenre(base, genreFamille);
    // Only the first family is looked at: if it has no sub-family the cells stay 0, even when a
    // later one has some.
    if (familles.empty() || SousFamillesDeFamille(base, familles.front()).empty()) continue;
    for (std::uint32_t c = 0; c < NombreContextesAffichageFamilles; ++c) table.Definir(c, genre, familles.front());
  }
}

}  // namespace

std::uint8_t GenreFamilleDeGenreAffichage(std::uint8_t genreAffichage) {
  return genreAffichage < famAffFamilleDAffichage.size() ? famAffFamilleDAffichage[genreAffichage] : GenreFamAucun;
}

std::uint8_t GenreAffichageDeGenreFamille(std::uint8_t genreFamille) {
  return genreFamille < famAffAffichageDeFamille.size() ? famAffAffichageDeFamille[genreFamille] : 0;
}

std::uint8_t GenreRessourceDeGenreFamille(std::uint8_t genreFamille) {
  return genreFamille < famAffRessourceDeFamille.size() ? famAffRessourceDeFamille[genreFamille] : 0;
}

std::uint8_t GenreFamilleCourantDeGenreAffichage(std::uint8_t genreAffichage) {
  return genreAffichage >= 2 && genreAffichage <= 4 ? GenreFamilleDeGenreAffichage(genreAffichage) : GenreFamMatiere;
}

std::uint32_t TFamillesParAffichage::Famille(std::uint32_t contexte, std::uint32_t genreAffichage) const {
  return contexte < NombreContextesAffichageFamilles && genreAffichage < NombreGenresAffichageFamilles
             ? Cellules[contexte][genreAffichage]
             : 0;
}

void TFamillesParAffichage::Definir(std::uint32_t contexte, std::uint32_t genreAffichage, std::uint32_t famille) {
  if (contexte < NombreContextesAffichageFamilles && genreAffichage < NombreGenresAffichageFamilles)
    Cellules[contexte][genreAffichage] = famille;
}

void TFamillesParAffichage::Remplacer(std::uint32_t ancienne, std::uint32_t nouvelle) {
  for (auto& ligne : Cellules)
    for (std::uint32_t& cellule : ligne)
      if (cellule == ancienne) cellule = nouvelle;
}

TFamillesParAffichage* FamillesParAffichage(TContexteApplication& contexte, std::int32_t numeroBase) {
  const std::int32_t numero = famAffNumero(contexte, numeroBase);
  TNetBase* base = contexte.BaseExistante(numero);
  if (base == nullptr) {
    // The entry goes with its base, so no table outlives it under a number that may be used again.
    famAffTables::Retirer(contexte, &famAffCle, numero);
    return nullptr;
  }
  famAffBase& e = famAffTables::Obtenir(contexte, &famAffCle, numero);
  // Filled only when the base differs; later calls return the table with the changes made to it
  // since.
  if (e.Base != base) {
    e.Base = base;
    famAffRemplir(base, e.Table);
  }
  return &e.Table;
}

void InitialiserFamillesParAffichage(TContexteApplication& contexte, std::int32_t numeroBase) {
  const std::int32_t numero = famAffNumero(contexte, numeroBase);
  TNetBase* base = contexte.BaseExistante(numero);
  if (base == nullptr || TableFamille(base) == nullptr) return;
  famAffBase& e = famAffTables::Obtenir(contexte, &famAffCle, numero);
  // Recording the base here keeps the next FamillesParAffichage from filling the table a second
  // time.
  e.Base = base;
  famAffRemplir(base, e.Table);
}

std::uint8_t ContexteAffichageFamilles(TContexteApplication& contexte) {
  return famAffEtatDe(contexte).ContexteCourant;
}

void DefinirContexteAffichageFamilles(TContexteApplication& contexte, std::uint8_t numero) {
  if (numero < NombreContextesAffichageFamilles) famAffEtatDe(contexte).ContexteCourant = numero;
}

bool PositionnerFamilleDeGenreAffichage(TNetBase* base, std::uint32_t n, std::uint8_t genreAffichage) {
  return PositionnerFamille(base, n, GenreFamilleDeGenreAffichage(genreAffichage));
}

std::string NomFamilleAffichee(TContexteApplication& contexte, std::uint8_t genreAffichage, std::int32_t numeroBase) {
  const TFamillesParAffichage* table = FamillesParAffichage(contexte, numeroBase);
  const std::uint32_t famille =
      table != nullptr ? table->Famille(ContexteAffichageFamilles(contexte), genreAffichage) : 0;
  // NomFamille reads with the table's position kept.
  const std::string nom =
      famille != 0 ? NomFamille(contexte.BaseExistante(famAffNumero(contexte, numeroBase)), famille) : std::string();
  // An empty name covers an empty cell, a missing base and a family that is gone alike.
  return nom.empty() ? TraduireOuCle("WinAffFamilleFamille") : nom;
}

void FamilleAfficheeSupprimee(TNetBase* base, std::uint32_t famille, std::uint8_t genreFamille) {
  if (base == nullptr || base->Contexte() == nullptr || famille == 0) return;
  famAffBase* e = famAffTables::Trouver(*base->Contexte(), &famAffCle, base->GetNumero());
  // A table made for another base is left alone; the next FamillesParAffichage will refill it
  // anyway.
  if (e == nullptr || e->Base != base) return;
  std::uint32_t suivante = 0;
  // The deleted family is skipped in case it is still listed. Unlike the first filling, the
  // successor is taken even without sub-families; if none is left, 0 empties the cells.
  for (std::uint32_t f : FamillesDeGenre(base, genreFamille))
    if (f != famille) {
      suivante = f;
      break;
    }
  e->Table.Remplacer(famille, suivante);
}

}  // namespace brevanor
