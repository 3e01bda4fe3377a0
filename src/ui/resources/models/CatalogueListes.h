#pragma once
// The column catalogue of every list: for each work-group type (1 to 12), each list and each
// column identifier, one 132-byte row saying whether the column may be offered, whether it is
// shown and sortable, its rank, its widths and its captions. The table is built at start-up
// from constant tables (identifiers, default widths, print ranks), adapted by the captions and
// availability pass (LibellesColonnes.h) and read over by the user's display preferences.
//
// Rows: Genre is the work-group type, Reserve the target (0 screen, 1 print), NumeroListe the
// list, Identifiant the column identifier, NumeroColonne the rank in the list.
#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/kit/models/CatalogueColonnes.h"

namespace platform {
class TFlux;
}

namespace brevanor {

// Option bits of a row.
inline constexpr std::uint8_t OptionColonneAffichable = 0x01, OptionColonneAffichee = 0x02,
                              OptionColonneTriable = 0x04, OptionsColonneCreation = 0x0F;
// The options of the course placeholder column once the captions pass has run: never offered,
// shown or sorted.
inline constexpr std::uint8_t OptionsColonneBidonCours = 0;
inline constexpr std::uint8_t CibleColonneEcran = 0, CibleColonneImpression = 1;
inline constexpr std::uint8_t NombreTypesGroupeTravail = 12;
// Work-group types named by the rules.
inline constexpr std::uint8_t TypeGroupePRER = 1, TypeGroupePREV = 2, TypeGroupePREP = 3, TypeGroupeZOK = 4,
                              TypeGroupeZOKAnnuel = 5, TypeGroupeSERV = 6, TypeGroupeGEP = 7, TypeGroupeABS = 8,
                              TypeGroupeQUOTI = 9, TypeGroupeCONS = 10, TypeGroupeRENC = 11, TypeGroupeCOUR = 12;

// The identifier tables.
enum class TTableColonnes : std::uint8_t {
  Cours, Matieres, MEF, Professeurs, Groupes, Classes, Eleves, Salles, ServicesClasses, Responsables,
  Participants, Poles
};
// The identifiers of a table, by column code (0 the placeholder).
std::span<const char* const> IdentifiantsColonnes(TTableColonnes table);
// The code of an identifier (cut to 30 characters, compared byte for byte with case): the
// first equal entry; 0 when none (0 is also the placeholder's code).
std::uint8_t NumeroColonne(TTableColonnes table, std::string_view identifiant);

namespace colonnes {
inline std::uint8_t NumeroColonneCours(std::string_view i) { return NumeroColonne(TTableColonnes::Cours, i); }
inline std::uint8_t NumeroColonneMatiere(std::string_view i) { return NumeroColonne(TTableColonnes::Matieres, i); }
inline std::uint8_t NumeroColonneMEF(std::string_view i) { return NumeroColonne(TTableColonnes::MEF, i); }
inline std::uint8_t NumeroColonneProfesseur(std::string_view i) { return NumeroColonne(TTableColonnes::Professeurs, i); }
inline std::uint8_t NumeroColonneClasse(std::string_view i) { return NumeroColonne(TTableColonnes::Classes, i); }
inline std::uint8_t NumeroColonneEleve(std::string_view i) { return NumeroColonne(TTableColonnes::Eleves, i); }
inline std::uint8_t NumeroColonneGroupe(std::string_view i) { return NumeroColonne(TTableColonnes::Groupes, i); }
inline std::uint8_t NumeroColonneSalle(std::string_view i) { return NumeroColonne(TTableColonnes::Salles, i); }
inline std::uint8_t NumeroColonneResponsable(std::string_view i) { return NumeroColonne(TTableColonnes::Responsables, i); }
inline std::uint8_t NumeroColonnePole(std::string_view i) { return NumeroColonne(TTableColonnes::Poles, i); }
inline std::uint8_t NumeroColonneParticipant(std::string_view i) { return NumeroColonne(TTableColonnes::Participants, i); }
}  // namespace colonnes

// A list kind with catalogue rows: its screen list (the print list is the next number), its
// identifier table and its bit in the kinds mask of RetablirColonnesParDefaut.
struct TGenreListeCatalogue {
  std::uint8_t ListeEcran;
  TTableColonnes Table;
  std::uint32_t BitGenre;
};
// Kinds, in the order of the fill.
extern const std::array<TGenreListeCatalogue, 14> GenresListesCatalogue;
// The kind of a list number, screen or print; nil for a list without rows.
const TGenreListeCatalogue* GenreListeCatalogue(std::uint8_t liste);
// Whether the identifier is the placeholder (code 0) of the list's kind. A placeholder only
// marks where a list's rows begin: it is no column, and no column editor offers it, whatever
// the option bits of its row.
bool EstColonneBidon(std::uint8_t liste, std::string_view identifiant);
// List numbers of the kinds.
namespace listescatalogue {
inline constexpr std::uint8_t Cours = 0, Matieres = 2, Professeurs = 4, Groupes = 6, Classes = 8, Eleves = 10,
                              MEF = 12, Salles = 14, ServicesClasses = 16, ConseilProfesseurs = 20,
                              ConseilPersonnels = 22, ConseilEleves = 24, ConseilResponsables = 26,
                              Responsables = 38;
}
// The default 40-byte widths of a column (entries 0 to 6 screen, 9 print).
const std::array<std::int32_t, 10>& LargeursParDefaut(TTableColonnes table, std::uint8_t code);
// The rank a fresh catalogue gives a column of the print course list.
std::int32_t RangImpressionCours(std::uint8_t code);

// The catalogue table: rows numbered from 1 in record order, the first index on (work-group
// type, list, identifier compared with case ignored), unique; a position and its stack.
class TCatalogueListes : public ICatalogueColonnes {
 public:
  void EmpilerPosition() override { Pile.push_back(Position); }
  void DepilerPosition() override;
  TStatutCatalogue Chercher(const TLigneCatalogueColonne& cle, std::uint32_t& numero) override;
  TStatutCatalogue Suivant(std::uint32_t& numero) override;
  TLigneCatalogueColonne Lire(std::uint32_t numero) const override;
  void Ecrire(std::uint32_t numero, const TLigneCatalogueColonne& ligne) override;
  bool Ajouter(const TLigneCatalogueColonne& ligne) override;
  void Supprimer(std::uint32_t numero) override;

  std::size_t Nombre() const { return Index.size(); }
  // Every row dropped (the table stays, so do references to it).
  void Vider();
  std::uint32_t PositionCourante() const { return Position; }
  // Live row numbers in record order.
  std::vector<std::uint32_t> NumerosEnOrdre() const;
  // The stored bytes of a live row (the encoding of the row last written there).
  const TOctetsLigneCatalogue& Octets(std::uint32_t numero) const;

 private:
  struct TCle {
    std::uint8_t Genre, Liste;
    std::string Identifiant;  // Windows-1252, cut to 30 characters
    bool operator<(const TCle& b) const;
  };
  static TCle CleDe(const TLigneCatalogueColonne& l);
  std::vector<TOctetsLigneCatalogue> Lignes;
  std::vector<TCle> Cles;  // each row's key in the index, by row
  std::vector<bool> Vivantes;
  std::map<TCle, std::uint32_t> Index;
  std::uint32_t Position = 0;
  std::vector<std::uint32_t> Pile;
};

// The catalogue's share of the list-module context: owned by the application, one per test.
struct TContexteCatalogue {
  std::unique_ptr<TCatalogueListes> Catalogue;
  // Not 0: the work-group type ModifierOptionColonne uses in place of the current one.
  std::uint8_t TypeGroupeForce = 0;
  // The type of the work group the user is in (0: none), set when a work group is activated.
  std::uint8_t TypeGroupeCourant = 0;
  std::optional<std::vector<TOctetsLigneCatalogue>> Copie;
};

// Puts TypeGroupeForce to a type for its life and back to the value it found on every exit.
class TForcageTypeGroupe {
 public:
  TForcageTypeGroupe(TContexteCatalogue& contexte, std::uint8_t type)
      : Contexte(contexte), Avant(contexte.TypeGroupeForce) {
    contexte.TypeGroupeForce = type;
  }
  ~TForcageTypeGroupe() { Contexte.TypeGroupeForce = Avant; }
  TForcageTypeGroupe(const TForcageTypeGroupe&) = delete;
  TForcageTypeGroupe& operator=(const TForcageTypeGroupe&) = delete;
  void Changer(std::uint8_t type) { Contexte.TypeGroupeForce = type; }

 private:
  TContexteCatalogue& Contexte;
  std::uint8_t Avant;
};

// Empties any catalogue (the table object stays, so references to it do) or creates it and,
// when remplir, fills it with the defaults: 248 rows per type and target, 5,952 in all.
void CreerCatalogueColonnes(TContexteCatalogue& contexte, bool remplir);
void DetruireCatalogueColonnes(TContexteCatalogue& contexte);
// TrouverColonne on the context's catalogue; false when there is none.
bool TrouverColonneCatalogue(TContexteCatalogue& contexte, std::uint8_t type, std::uint8_t liste,
                             std::string_view colonne, TLigneCatalogueColonne& ligne, std::uint32_t& numero);

// In the forced work-group type (else the current one): Options or masque when valeur, and
// not masque otherwise; a missing row changes nothing.
void ModifierOptionColonne(TContexteCatalogue& contexte, std::uint8_t liste, std::string_view colonne, bool valeur,
                           std::uint8_t masque);
using TJeuListesCatalogue = std::bitset<40>;
using TJeuColonnesCatalogue = std::bitset<64>;
TJeuListesCatalogue JeuListes(std::initializer_list<std::uint8_t> listes);
TJeuColonnesCatalogue JeuColonnes(std::initializer_list<std::pair<int, int>> plages);
// For each list (ascending) and each column code of the table (ascending).
void ModifierOptionColonnes(TContexteCatalogue& contexte, TTableColonnes table, const TJeuListesCatalogue& listes,
                            const TJeuColonnesCatalogue& colonnes, bool valeur, std::uint8_t masque);
inline void ModifierOptionColonnesProfesseur(TContexteCatalogue& c, const TJeuListesCatalogue& l,
                                             const TJeuColonnesCatalogue& col, bool v, std::uint8_t m) {
  ModifierOptionColonnes(c, TTableColonnes::Professeurs, l, col, v, m);
}
inline void ModifierOptionColonnesClasse(TContexteCatalogue& c, const TJeuListesCatalogue& l,
                                         const TJeuColonnesCatalogue& col, bool v, std::uint8_t m) {
  ModifierOptionColonnes(c, TTableColonnes::Classes, l, col, v, m);
}
inline void ModifierOptionColonnesGroupe(TContexteCatalogue& c, const TJeuListesCatalogue& l,
                                         const TJeuColonnesCatalogue& col, bool v, std::uint8_t m) {
  ModifierOptionColonnes(c, TTableColonnes::Groupes, l, col, v, m);
}
inline void ModifierOptionColonnesSalle(TContexteCatalogue& c, const TJeuListesCatalogue& l,
                                        const TJeuColonnesCatalogue& col, bool v, std::uint8_t m) {
  ModifierOptionColonnes(c, TTableColonnes::Salles, l, col, v, m);
}

// Shown bits, ranks and widths back to their defaults; types bit k: type k (none: 1 to 12),
// genres: the kinds' bits (0: every kind).
void RetablirColonnesParDefaut(TContexteCatalogue& contexte, std::uint16_t types, std::uint32_t genres);

// The user's part of the catalogue in the display preferences: a 32-bit row count, then the
// rows. Reading: rows are read while a whole row remains (the count sizes nothing), a row whose
// identifier length passes 30 or that names no current row is skipped, widths are kept within
// bounds; false at a short read (the rows applied stay). A nil stream: true.
bool LireCatalogueColonnes(TContexteCatalogue& contexte, platform::TFlux* flux);
bool EcrireCatalogueColonnes(TContexteCatalogue& contexte, platform::TFlux* flux);

void SauverCopieCatalogue(TContexteCatalogue& contexte);
void RestaurerCopieCatalogue(TContexteCatalogue& contexte, bool restaurer);
void EmpilerPositionCatalogue(TContexteCatalogue& contexte);
void DepilerPositionCatalogue(TContexteCatalogue& contexte);

}  // namespace brevanor
