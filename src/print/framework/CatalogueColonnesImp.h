#pragma once
// The column catalogue a print keeps of its own (for a list whose columns are not those of the
// resource lists): one row per column with its name, its flags (printed, offered), its caption,
// its rank among the printed columns and its weight or width, saved in the dialog's bag under
// "<prefix>.<column>.Attributs" and ".Rang" (and ".Taille" when the width is the user's); and
// the manager that keeps the print settings panel's transfer control and, when the print has
// one, its column-organisation list in step with it. A print declares its columns and its
// manager's rules in a few lines; the rules run without a window.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/resources/models/ColonnesImprimees.h"

namespace brevanor {

class TProprietes;

// Flags of a catalogue row.
inline constexpr std::uint8_t BitColonneImprimeeImp = 0x01, BitColonneOfferteImp = 0x02;
// The caption kept of a long title, in characters.
inline constexpr std::uint16_t LongueurTitreColonneImp = 20;

// A column as a print declares it: its name, its default weight or width, its caption key and
// its short caption key (none: the caption).
struct TDeclarationColonneImp {
  const char* Nom;
  std::int32_t Poids;
  const char* CleTitre;
  const char* CleCourt = nullptr;
};

// How the manager keeps the ranks when the user changes the lists.
enum class TRegleRangsImp : std::uint8_t {
  // Each change numbers the ranks again from the lists: the printed columns 1 to P in the
  // printed list's order, the offered ones P+1 to P+A in theirs, then those not offered in
  // name order.
  DepuisListes,
  // Up and Down exchange two ranks or move the columns after the lower one on; a change of
  // lists keeps the ranks, and an empty printed list is refused.
  Echanges,
};

struct TDeclarationCatalogueImp {
  const char* Prefixe;  // the bag's node ("ColonnesAbs")
  std::span<const TDeclarationColonneImp> Colonnes;
  TRegleRangsImp Regle = TRegleRangsImp::DepuisListes;
  bool AvecTaille = false;  // the width is the user's and saved as ".Taille"
  // The headings of the two transfer lists and the width of their caption column.
  const char* CleDisponibles;
  const char* CleImprimees;
  std::int32_t LargeurLongue = LargeurColonneLongueTransfert;
  // The caption column's width once the lists are filled (0: the lists' width less the short
  // column and the margin).
  std::int32_t LargeurLongueAffichee = 0;
};

struct TColonneCatalogueImp {
  std::string Nom;
  std::uint8_t Drapeaux = BitColonneImprimeeImp | BitColonneOfferteImp;
  std::string Titre, TitreCourt;  // translated
  std::int32_t Rang = 0;
  std::int32_t Poids = 0;
  bool Imprimee() const { return (Drapeaux & BitColonneImprimeeImp) != 0; }
  bool Offerte() const { return (Drapeaux & BitColonneOfferteImp) != 0; }
};

class TCatalogueColonnesImp {
 public:
  // Created with the declared columns (TRecreer).
  explicit TCatalogueColonnesImp(const TDeclarationCatalogueImp& declaration);
  const TDeclarationCatalogueImp& Declaration() const { return Decl; }

  // Every column offered and printed, ranks 1 to N in declaration order, default weights,
  // captions translated (the long one cut to 20 characters).
  void Recreer();
  // For each column whose node exists: the printed bit of ".Attributs" (its first byte, whatever
  // its kind and length; the offered bit stays), ".Rang" when within 1 to N, ".Taille" (when
  // the width is the user's) when not negative. A column without a node keeps its defaults.
  void Lire(const TProprietes& sac);
  // The node made or emptied, then every column's.
  void Ecrire(TProprietes& sac) const;

  std::vector<TColonneCatalogueImp>& Colonnes() { return Table; }
  const std::vector<TColonneCatalogueImp>& Colonnes() const { return Table; }
  TColonneCatalogueImp* Trouver(std::string_view nom);
  const TColonneCatalogueImp* Trouver(std::string_view nom) const;
  // The position of a column in the declaration (0 also for an unknown name).
  std::int32_t Position(std::string_view nom) const;
  // The columns by rank (declaration order between equal ranks).
  std::vector<const TColonneCatalogueImp*> ParRang() const;
  // The columns offered and printed, by rank.
  std::vector<const TColonneCatalogueImp*> Imprimees() const;
  void SetOfferte(std::string_view nom, bool offerte);

 private:
  const TDeclarationCatalogueImp& Decl;
  std::vector<TColonneCatalogueImp> Table;
};

// The manager of the panel's controls over a print's catalogue. The transfer lists' elements
// are the columns' positions in the declaration, from 1. The column-organisation list is
// optional (nullptr: the print has none).
class TGestionnaireCatalogueColonnes : public IGestionnaireColonnes {
 public:
  TGestionnaireCatalogueColonnes(TCatalogueColonnesImp& catalogue, ITransfertColonnes& transfert,
                                 IListeParametrable* liste);

  // An information message (title, text; both translated).
  std::function<void(const std::string& titre, const std::string& texte)> Informer;
  // The sort option (a catalogue position) the column-organisation list's first sort shows,
  // and what a change of that sort gives it (none: not followed).
  std::int32_t PositionTri = 0;
  std::function<void(std::int32_t position)> SurTri;

  // The lists and the column-organisation list filled again from the catalogue.
  void InitialiserControles();

  // The column-organisation list's orders and widths into the catalogue.
  void EnregistrerColonnes() override;
  void RemplirTransfert() override;
  // With the first level's flag: the sort option becomes the position of the list's first sort.
  void LireColonnesTri(std::uint8_t drapeaux) override;
  // The transfer control has moved the column already; the two are named as they now stand,
  // the upper one first.
  void DescendreColonne(std::uint32_t haute, std::uint32_t basse) override;
  void MonterColonne(std::uint32_t haute, std::uint32_t basse) override;
  bool AutoriserBoutonBas() override { return true; }
  bool AutoriserBoutonHaut() override { return true; }
  void AppliquerTransfert() override;
  bool PeutRetirerColonne(std::uint32_t) override { return true; }

 private:
  TColonneCatalogueImp* Element(std::uint32_t numero);
  TElementTransfert ElementTransfert(std::uint32_t numero) const;
  void NumeroterDepuisListes();
  void Echanger(std::uint32_t haute, std::uint32_t basse, bool monter);

  TCatalogueColonnesImp& Catalogue;
  ITransfertColonnes& Transfert;
  IListeParametrable* Liste;
};

}  // namespace brevanor
