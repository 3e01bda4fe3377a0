#pragma once
// The column catalogue: one 132-byte row per column of a list, keyed by the kind of work
// group, a reserved byte, the list number and the column identifier (at most 30 characters),
// holding the column's number and its widths for the ten width levels. The list windows read
// and write it through ICatalogueColonnes; TCatalogueColonnesMemoire keeps the rows in memory.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace brevanor {

struct TLigneCatalogueColonne {
  std::uint8_t Genre = 0, Reserve = 0, NumeroListe = 0;
  std::string Identifiant;  // at most 30 characters
  std::uint8_t Options = 0;
  std::string TitreCourt;  // at most 8 characters
  std::string TitreLong;   // at most 40 characters
  std::int32_t NumeroColonne = 0;
  std::array<std::int32_t, 10> Largeurs{};  // entry k: width level k + 1
  bool operator==(const TLigneCatalogueColonne&) const = default;
};

constexpr std::size_t TailleLigneCatalogue = 132;
using TOctetsLigneCatalogue = std::array<std::uint8_t, TailleLigneCatalogue>;
// Short texts are stored as a length byte and their characters, one byte each (Windows-1252,
// a character beyond it as "?"), cut to their size; UTF-8 in the row record.
TOctetsLigneCatalogue EncoderLigneCatalogue(const TLigneCatalogueColonne& ligne);
TLigneCatalogueColonne DecoderLigneCatalogue(const TOctetsLigneCatalogue& octets);
// Order of the first index: kind, reserved byte, list number, stored identifier.
int ComparerClesCatalogue(const TLigneCatalogueColonne& a, const TLigneCatalogueColonne& b);

// A stored width kept within 0 to 10,000 pixels.
constexpr std::int32_t LargeurCatalogueBornee(std::int32_t l) { return l < 0 ? 0 : (l > 10000 ? 10000 : l); }

enum class TStatutCatalogue { Absent = 0, Suivant = 1, Exact = 2 };

class ICatalogueColonnes {
 public:
  virtual ~ICatalogueColonnes() = default;
  virtual void EmpilerPosition() = 0;
  virtual void DepilerPosition() = 0;
  // Positions on the first row of the first index whose key is at or after the key's:
  // Exact on an equal key, Suivant on a later row, Absent past the end.
  virtual TStatutCatalogue Chercher(const TLigneCatalogueColonne& cle, std::uint32_t& numero) = 0;
  // The next row of the first index: Suivant, or Absent past the end.
  virtual TStatutCatalogue Suivant(std::uint32_t& numero) = 0;
  virtual TLigneCatalogueColonne Lire(std::uint32_t numero) const = 0;
  virtual void Ecrire(std::uint32_t numero, const TLigneCatalogueColonne& ligne) = 0;
  // False when the table refuses the row (full, or its key taken).
  virtual bool Ajouter(const TLigneCatalogueColonne& ligne) = 0;
  virtual void Supprimer(std::uint32_t numero) = 0;
};

// True on an exact hit, the row then in `ligne`.
bool TrouverColonne(ICatalogueColonnes& catalogue, std::uint8_t genre, std::uint8_t numeroListe,
                    const std::string& identifiant, TLigneCatalogueColonne& ligne);

// The rows in memory, numbered from 1 in their order of addition (numbers of deleted rows
// are not reused); Capacite 0: no limit.
class TCatalogueColonnesMemoire : public ICatalogueColonnes {
 public:
  explicit TCatalogueColonnesMemoire(std::size_t capacite = 0) : Capacite(capacite) {}
  void EmpilerPosition() override { Pile.push_back(Position); }
  void DepilerPosition() override;
  TStatutCatalogue Chercher(const TLigneCatalogueColonne& cle, std::uint32_t& numero) override;
  TStatutCatalogue Suivant(std::uint32_t& numero) override;
  TLigneCatalogueColonne Lire(std::uint32_t numero) const override;
  void Ecrire(std::uint32_t numero, const TLigneCatalogueColonne& ligne) override;
  bool Ajouter(const TLigneCatalogueColonne& ligne) override;
  void Supprimer(std::uint32_t numero) override;

  std::size_t Nombre() const;
  // The stored bytes of a row (to store a row as another program wrote it).
  TOctetsLigneCatalogue& Octets(std::uint32_t numero);

 private:
  std::vector<std::uint32_t> Index() const;  // live row numbers in key order
  std::vector<TOctetsLigneCatalogue> Lignes;
  std::vector<bool> Vivantes;
  std::size_t Capacite;
  std::uint32_t Position = 0;
  std::vector<std::uint32_t> Pile;
};

}  // namespace brevanor
