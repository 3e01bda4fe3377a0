/*
 * Turns a small kind number into a table and a label, using two constant lists of rows that share
 * one class. Requests go through Ligne, which normalises and checks the number, then through
 * Table, which finds the open table in the given base. An unknown kind, an absent table or a
 * missing record gives null, 0, false or an empty text, not an error. The last class keeps one
 * array of numbers per kind, under the same normalisation.
 */
#include "model/orders/GenresRessourcesEx.h"

#include <array>

#include "containers/ArraysValeurs.h"
#include "kernel/Traduire.h"
#include "model/orders/TableGenre.h"

namespace brevanor {

namespace {

// The rank of a row is its kind number, so rows must not be reordered: 0 is PROFESSEUR and 4 is
// SALLE.
constexpr std::array<TLigneGenreRessource, NombreGenresRessourcesEx> genresExLignes{{
    {"PROFESSEUR", "WinRessourceProfesseur"},
    {"GROUPE", "WinRessourceGroupe"},
    {"CLASSE", "WinRessourceClasse"},
    {"PARTIEDECLASSE", "WinRessourcePartieDivision"},
    {"SALLE", "WinRessourceSalle"},
    {"ELEVE", "WinRessourceExEleve"},
    {"RESPONSABLE", "WinRessourceExResponsable"},
}};
// Rank 0 stands for no kind and has no table. The numbering differs from the list above:
// PROFESSEUR is 2 here.
constexpr std::array<TLigneGenreRessource, 8> genresFamLignes{{
    {nullptr, nullptr},
    {"MATIERE", "FamMatiere"},
    {"PROFESSEUR", "FamProfesseur"},
    {"GROUPE", "FamGroupe"},
    {"CLASSE", "FamClasse"},
    {"SALLE", "FamSalle"},
    {"COURS", "FamCours"},
    {"ELEVE", "FamEleve"},
}};

}  // namespace

constinit const TGenresRessources GenresRessourcesEx{genresExLignes, true};
constinit const TGenresRessources GenresFamilles{genresFamLignes, false};

const TLigneGenreRessource* TGenresRessources::Ligne(std::uint8_t genre) const {
  genre = Normaliser(genre);
  if (genre >= Lignes.size() || Lignes[genre].Table == nullptr) return nullptr;
  return &Lignes[genre];
}

TNetGenre* TGenresRessources::Table(TNetBase* base, std::uint8_t genre) const {
  const TLigneGenreRessource* l = Ligne(genre);
  TNetGenre* t = l != nullptr ? TableDuGenre(base, l->Table) : nullptr;
  // A table without a cursor counts as absent, so the methods below need a single null test.
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

std::uint32_t TGenresRessources::Ident(TNetBase* base, std::uint8_t genre, std::uint32_t numero) const {
  TNetGenre* t = Table(base, genre);
  std::uint32_t ident = 0;
  if (t == nullptr || numero == 0 || !t->IdentDeNumero(numero, ident)) return 0;
  return ident;
}

std::uint32_t TGenresRessources::Numero(TNetBase* base, std::uint8_t genre, std::uint32_t ident) const {
  TNetGenre* t = Table(base, genre);
  std::uint32_t numero = 0;
  if (t == nullptr || ident == 0 || !t->NumeroDIdent(ident, numero)) return 0;
  return numero;
}

bool TGenresRessources::Existe(TNetBase* base, std::uint8_t genre, std::uint32_t numero) const {
  TNetGenre* t = Table(base, genre);
  return t != nullptr && numero != 0 && t->Existe(numero);
}

std::string TGenresRessources::Libelle(std::uint8_t genre) const {
  const TLigneGenreRessource* l = Ligne(genre);
  std::string texte;
  if (l != nullptr && l->Libelle != nullptr) TraduireCle(l->Libelle, texte);
  return texte;
}

std::string TGenresRessources::Nom(TNetBase* base, std::uint8_t genre, std::uint32_t numero) const {
  TNetGenre* t = Table(base, genre);
  if (t == nullptr || !t->Existe(numero) || t->Genre().ChampLibelle < 0) return {};
  const TChampGenre& c = t->Genre().Champs[static_cast<std::size_t>(t->Genre().ChampLibelle)];
  // Reading the name moves the table's current record; the saved position is restored whether or
  // not the move succeeds.
  t->EmpilerPosition();
  std::string nom;
  if (t->AllerA(numero)) nom = LireTexteCourt(t->Article() + c.Memoire);
  t->DepilerPosition();
  return nom;
}

const char* TexteGenreFamille(std::uint8_t genre) {
  static constexpr const char* textes[] = {"FamAucun",  "FamMatiere", "FamProfesseur", "FamGroupe",
                                           "FamClasse", "FamSalle",   "FamCours",      "FamEleve"};
  return genre < 8 ? textes[genre] : "??";
}

std::string LibelleGenreRessourceDump(std::uint32_t genre) {
  // Tested before narrowing to a byte, as 256 would otherwise become 0 and take the label of
  // another kind.
  std::string texte = genre < 256 ? GenresRessourcesEx.Libelle(static_cast<std::uint8_t>(genre)) : std::string();
  return texte.empty() ? std::string("???") : texte;
}

TTableauxRessourcesEx::TTableauxRessourcesEx() {
  // The loop variable is a reference so that the new arrays are stored in Tableaux. This object
  // owns them until its destructor frees them.
  for (TArrayOfCardinal*& t : Tableaux) t = Creer<TArrayOfCardinal>(32, true, false);
}

TTableauxRessourcesEx::~TTableauxRessourcesEx() {
  for (TArrayOfCardinal* t : Tableaux) t->Free();
}

TArrayOfCardinal* TTableauxRessourcesEx::Tableau(std::uint8_t genre) const {
  genre = GenresRessourcesEx.Normaliser(genre);
  // The array returned still belongs to this object, and callers must not free it.
  return genre < Tableaux.size() ? Tableaux[genre] : nullptr;
}

}  // namespace brevanor
