/*
 * Stores catalogue rows as fixed 132-byte records and finds them by key. Encoding and decoding
 * share one table of offsets, so both must change together with it. The memory catalogue decodes
 * rows on reading and rebuilds its sorted index for searches, steps and additions. Chercher,
 * Suivant and Ajouter move a shared current position, which callers can save and restore through
 * the stack.
 */
#include "ui/kit/models/CatalogueColonnes.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/Texte.h"

namespace brevanor {

namespace {
// Offsets of the fields in a row; the 32-bit fields start on a multiple of 4.
constexpr std::size_t OGenre = 0, OReserve = 1, OListe = 2, OIdent = 3, OOptions = 34, OCourt = 35, OLong = 44,
                      ONumero = 88, OLargeurs = 92;

// Short texts are stored one byte per character in Windows-1252; a character beyond it
// becomes "?".
void EcrireCourt(TOctetsLigneCatalogue& o, std::size_t pos, const std::string& s0, std::size_t taille) {
  const std::string s = platform::VersAnsi(s0);
  const std::size_t n = std::min(s.size(), taille);
  o[pos] = static_cast<std::uint8_t>(n);
  std::memcpy(o.data() + pos + 1, s.data(), n);
}
std::string LireCourt(const TOctetsLigneCatalogue& o, std::size_t pos, std::size_t taille) {
  // The length byte is capped at the field size, so a row with a larger value cannot make the read
  // run into the next field.
  const std::size_t n = std::min<std::size_t>(o[pos], taille);
  return platform::DepuisAnsi(std::string(reinterpret_cast<const char*>(o.data() + pos + 1), n));
}
void EcrireEntier(TOctetsLigneCatalogue& o, std::size_t pos, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  // Lowest byte first, whatever the machine's own order: 300 is stored as 2C 01 00 00 in
  // hexadecimal.
  for (int i = 0; i < 4; ++i) o[pos + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(u >> (8 * i));
}
std::int32_t LireEntier(const TOctetsLigneCatalogue& o, std::size_t pos) {
  std::uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(o[pos + static_cast<std::size_t>(i)]) << (8 * i);
  return static_cast<std::int32_t>(u);
}
}  // namespace

TOctetsLigneCatalogue EncoderLigneCatalogue(const TLigneCatalogueColonne& l) {
  // Zero initialisation gives the padding and the unused ends of texts a fixed value, so equal
  // rows have equal bytes.
  TOctetsLigneCatalogue o{};
  o[OGenre] = l.Genre;
  o[OReserve] = l.Reserve;
  o[OListe] = l.NumeroListe;
  EcrireCourt(o, OIdent, l.Identifiant, 30);
  o[OOptions] = l.Options;
  EcrireCourt(o, OCourt, l.TitreCourt, 8);
  EcrireCourt(o, OLong, l.TitreLong, 40);
  EcrireEntier(o, ONumero, l.NumeroColonne);
  for (std::size_t k = 0; k < 10; ++k) EcrireEntier(o, OLargeurs + 4 * k, l.Largeurs[k]);
  return o;
}

TLigneCatalogueColonne DecoderLigneCatalogue(const TOctetsLigneCatalogue& o) {
  TLigneCatalogueColonne l;
  l.Genre = o[OGenre];
  l.Reserve = o[OReserve];
  l.NumeroListe = o[OListe];
  l.Identifiant = LireCourt(o, OIdent, 30);
  l.Options = o[OOptions];
  l.TitreCourt = LireCourt(o, OCourt, 8);
  l.TitreLong = LireCourt(o, OLong, 40);
  l.NumeroColonne = LireEntier(o, ONumero);
  for (std::size_t k = 0; k < 10; ++k) l.Largeurs[k] = LireEntier(o, OLargeurs + 4 * k);
  return l;
}

int ComparerClesCatalogue(const TLigneCatalogueColonne& a, const TLigneCatalogueColonne& b) {
  if (a.Genre != b.Genre) return a.Genre < b.Genre ? -1 : 1;
  if (a.Reserve != b.Reserve) return a.Reserve < b.Reserve ? -1 : 1;
  if (a.NumeroListe != b.NumeroListe) return a.NumeroListe < b.NumeroListe ? -1 : 1;
  // Identifiers are compared as they are stored, converted and cut to 30 bytes. A longer
  // identifier therefore still matches the row written from it.
  const std::string ia = platform::VersAnsi(a.Identifiant).substr(0, 30), ib = platform::VersAnsi(b.Identifiant).substr(0, 30);
  return ia.compare(ib) < 0 ? -1 : (ia == ib ? 0 : 1);
}

bool TrouverColonne(ICatalogueColonnes& catalogue, std::uint8_t genre, std::uint8_t numeroListe,
                    const std::string& identifiant, TLigneCatalogueColonne& ligne) {
  // Reserve stays 0 in the key, so a row with another reserved byte is not an exact hit. On
  // failure `ligne` is left unchanged, but the search may have moved the catalogue's position.
  TLigneCatalogueColonne cle;
  cle.Genre = genre;
  cle.NumeroListe = numeroListe;
  cle.Identifiant = identifiant;
  std::uint32_t numero = 0;
  if (catalogue.Chercher(cle, numero) != TStatutCatalogue::Exact) return false;
  ligne = catalogue.Lire(numero);
  return true;
}

// An unmatched call leaves the position as it is. A restored position may name a row deleted
// meanwhile, from which Suivant answers Absent.
void TCatalogueColonnesMemoire::DepilerPosition() {
  if (Pile.empty()) return;
  Position = Pile.back();
  Pile.pop_back();
}

std::vector<std::uint32_t> TCatalogueColonnesMemoire::Index() const {
  std::vector<std::uint32_t> index;
  for (std::size_t i = 0; i < Lignes.size(); ++i)
    if (Vivantes[i]) index.push_back(static_cast<std::uint32_t>(i + 1));
  // Rows with equal keys, which Ecrire or Octets can produce, keep the order of their numbers.
  std::stable_sort(index.begin(), index.end(), [this](std::uint32_t a, std::uint32_t b) {
    return ComparerClesCatalogue(Lire(a), Lire(b)) < 0;
  });
  return index;
}

TStatutCatalogue TCatalogueColonnesMemoire::Chercher(const TLigneCatalogueColonne& cle, std::uint32_t& numero) {
  for (std::uint32_t n : Index()) {
    const int c = ComparerClesCatalogue(Lire(n), cle);
    // The index is sorted, so the first key not below the one sought is the answer. With lists 2
    // and 5 under otherwise equal keys, a search for 3 stops on 5 with Suivant.
    if (c >= 0) {
      Position = numero = n;
      return c == 0 ? TStatutCatalogue::Exact : TStatutCatalogue::Suivant;
    }
  }
  Position = numero = 0;
  return TStatutCatalogue::Absent;
}

TStatutCatalogue TCatalogueColonnesMemoire::Suivant(std::uint32_t& numero) {
  const std::vector<std::uint32_t> index = Index();
  auto it = std::find(index.begin(), index.end(), Position);
  // Position 0 is in no index, since numbers start at 1, so stepping without a current row gives
  // Absent. The increment runs only when the current row was found.
  if (it == index.end() || ++it == index.end()) {
    Position = numero = 0;
    return TStatutCatalogue::Absent;
  }
  Position = numero = *it;
  return TStatutCatalogue::Suivant;
}

TLigneCatalogueColonne TCatalogueColonnesMemoire::Lire(std::uint32_t numero) const {
  if (numero < 1 || numero > Lignes.size() || !Vivantes[numero - 1]) throw std::out_of_range("ligne du catalogue");
  return DecoderLigneCatalogue(Lignes[numero - 1]);
}

// An unknown or deleted number throws through Octets and nothing is stored.
void TCatalogueColonnesMemoire::Ecrire(std::uint32_t numero, const TLigneCatalogueColonne& ligne) {
  Octets(numero) = EncoderLigneCatalogue(ligne);
}

bool TCatalogueColonnesMemoire::Ajouter(const TLigneCatalogueColonne& ligne) {
  // The limit counts live rows, so a deletion makes room again even though its record stays in
  // Lignes.
  if (Capacite != 0 && Nombre() >= Capacite) return false;
  for (std::uint32_t n : Index())
    if (ComparerClesCatalogue(Lire(n), ligne) == 0) return false;
  // Lignes and Vivantes must grow together, as the same index serves both. Growth can move the
  // records, so a reference obtained from Octets must not be kept across an addition.
  Lignes.push_back(EncoderLigneCatalogue(ligne));
  Vivantes.push_back(true);
  Position = static_cast<std::uint32_t>(Lignes.size());
  return true;
}

void TCatalogueColonnesMemoire::Supprimer(std::uint32_t numero) {
  // Only the flag is cleared, which keeps the other rows' numbers stable. Position is not moved:
  // to continue a walk past the current row, call Suivant before deleting it.
  if (numero >= 1 && numero <= Lignes.size()) Vivantes[numero - 1] = false;
}

std::size_t TCatalogueColonnesMemoire::Nombre() const {
  return static_cast<std::size_t>(std::count(Vivantes.begin(), Vivantes.end(), true));
}

TOctetsLigneCatalogue& TCatalogueColonnesMemoire::Octets(std::uint32_t numero) {
  if (numero < 1 || numero > Lignes.size() || !Vivantes[numero - 1]) throw std::out_of_range("ligne du catalogue");
  return Lignes[numero - 1];
}

}  // namespace brevanor
