#pragma once
// Address labels on sheets of adhesive labels: the sheet (labels across and down, gutters,
// margins) and the label (size, inner margin, bold), their options in a property bag, the
// positions a run visits and the label printed at each, the lines of a recipient's label, the
// printable that turns a table of resources into label blocks, and the print object that
// bundles the report, its printer target and the printable. The label print dialog and the
// mail-merge of letters both print through TImpressionEtiquettes and share its options bag.
//
// Units: sheet margins, gutters and inner margins in centimetres; label sizes and the page of
// the fit checks in tenths of a millimetre.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "print/framework/FormatteurContenu.h"
#include "print/framework/ImpressionRapport.h"
#include "ui/displays/models/ImprimableGroupesDeRessource.h"

namespace brevanor {

class IServicesRapportListe;
class TListeCibleRapport;
class TNetBase;
class TRapportZOK;
struct TTextesEnTeteRapport;

// Bounds of the values read back from a bag (outside bytes): a value outside keeps the field.
inline constexpr std::int32_t NombreEtiquettesMin = 1, NombreEtiquettesMax = 99;
inline constexpr std::int32_t TailleEtiquetteMin = 100, TailleEtiquetteMax = 9999;  // tenths of a millimetre
inline constexpr double EcartPlancheMaxCm = 9.99;                                    // margins and gutters
inline constexpr std::size_t LongueurPaysParDefautMax = 30;
// The print definition whose options the mail-merge of letters prints its labels with.
inline constexpr std::string_view DefinitionEtiquettesPublipostage = "EtiquettesPublipostage";

// A length in centimetres as whole tenths of a millimetre, truncated (a value a hair below a
// whole tenth through the binary reals counts as that tenth).
std::int32_t DixiemesMmTronques(double centimetres);

// The sheet: labels per row and per column, the gap between two rows (Horizontal) and between
// two columns (Vertical), the distance from each paper edge to the grid of labels.
class TRenduPlanche : public TObject {
  BV_CLASSE(TRenduPlanche)

 public:
  std::int32_t NombreEtiquettesX = 2, NombreEtiquettesY = 8;
  TGouttieres Gouttieres{0, 0};
  TMarges Marges;

  std::int32_t NombreEtiquettesParPlanche() const { return NombreEtiquettesX * NombreEtiquettesY; }
  // Stored as given (the checks refuse a count below 1).
  void SetNombreEtiquettesX(std::int32_t n) { NombreEtiquettesX = n; }
  void SetNombreEtiquettesY(std::int32_t n) { NombreEtiquettesY = n; }
  // "RenduPlanche" (a node written empty before its keys) and its keys.
  void Echanger(TProprietes& sac, TSensEchange sens);
};

// One label: its size, the inner margin of its text on each side, every line bold or not.
class TRenduEtiquette : public TObject {
  BV_CLASSE(TRenduEtiquette)

 public:
  // The inner margin starts as the printer's unprintable margins.
  explicit TRenduEtiquette(const TMarges& margesImprimante);

  std::int32_t Largeur = 1050, Hauteur = 370;
  TMarges Padding;
  bool AvecStyleBold = false;

  void SetLargeur(std::int32_t l) { Largeur = l; }
  void SetHauteur(std::int32_t h) { Hauteur = h; }
  // Each side of the inner margin: the larger of the printer's margin and its own.
  void AjusterPadding(const TMarges& margesImprimante);
  // "Largeur", "Hauteur", "Padding" and its sides, "AvecStyleBold".
  virtual void Echanger(TProprietes& sac, TSensEchange sens);
};

// The label of this program: the country left off the labels.
class TRenduEtiquetteZOK : public TRenduEtiquette {
  BV_CLASSE(TRenduEtiquetteZOK)

 public:
  using TRenduEtiquette::TRenduEtiquette;
  std::string PaysParDefaut;

  // The default country of the letters (at most 30 characters kept).
  void InitialiserPaysParDefaut(std::string_view pays);
  // Every side one seventh of the smaller of the width and the height, then the printer's
  // margins where they are larger.
  void CalculerPadding(const TMarges& margesImprimante);
};

// The printable's options: the framework's, the label, the sheet and the order of traversal.
inline constexpr std::uint8_t OrdreGaucheADroite = 0, OrdreDeHautEnBas = 1;
class TOptionsImprimableEtiquette : public TOptionsImprimable {
  BV_CLASSE(TOptionsImprimableEtiquette)

 public:
  explicit TOptionsImprimableEtiquette(TPossede<TRenduEtiquette> rendu);
  TPossede<TRenduEtiquette> RenduEtiquette;
  TPossede<TRenduPlanche> RenduPlanche;
  std::uint8_t OrdreParcours = OrdreGaucheADroite;

  void Echanger(TProprietes& sac, TSensEchange sens) override;
};

// A position of a run: its sheet (from 0), column and row (from 1).
struct TPositionEtiquette {
  std::int32_t Planche = 0, Colonne = 1, Ligne = 1;
  bool operator==(const TPositionEtiquette&) const = default;
};
// Positions are numbered from 1 row by row, sheet after sheet (counts below 1 count as 1).
TPositionEtiquette PositionEtiquette(std::int32_t position, std::int32_t x, std::int32_t y);
// The label printed at a position: the position itself left to right; top to bottom the labels
// fill each sheet column by column.
std::int32_t NumeroEtiquette(std::int32_t position, std::int32_t x, std::int32_t y, std::uint8_t ordre);

// What a recipient's label holds, as the records give it (texts as stored).
struct TAdresseEtiquette {
  std::string Nom;
  std::array<std::string, 4> Lignes;
  std::string CodePostal, Ville, Pays;
};
// The records of the recipients: false for a kind without labels or a missing record.
class IAdressesEtiquettes {
 public:
  virtual bool Adresse(std::uint32_t numero, std::uint8_t genreImp, TAdresseEtiquette& adresse) = 0;

 protected:
  ~IAdressesEtiquettes() = default;
};
// Over a base: the teacher's name in name format 5 and the address of his administrative
// record; the student's name and first name; the guardian's civility (none for the empty one),
// name and first name; the city's label and the country's name.
class TAdressesEtiquettesBase final : public IAdressesEtiquettes {
 public:
  explicit TAdressesEtiquettesBase(TNetBase* base) : base_(base) {}
  bool Adresse(std::uint32_t numero, std::uint8_t genreImp, TAdresseEtiquette& adresse) override;

 private:
  TNetBase* base_;  // not owned
};

// The positions a run visits.
class TSourcesEtiquettes : public TObject {
  BV_CLASSE(TSourcesEtiquettes)

 public:
  bool Fini = true;
  std::int32_t Dernier = 0, Courant = 0;

  // Dernier, then the first position; the base has nothing to prepare.
  virtual std::int32_t Preparer(const TOptionsImprimableEtiquette& options);
  virtual void Vider();
  virtual TypeInfosCours GetLignes(std::int32_t n, const TOptionsImprimableEtiquette& options);

  void Suivant();
  bool EstFini() const { return Fini; }
  std::int32_t GetCourant() const { return Courant; }
  void RevenirAuDebut() { Courant = 0; }
  // The last position to visit for that many labels (nothing for none).
  void CalculerDernier(std::int32_t nombre, const TOptionsImprimableEtiquette& options);
};

// The positions of one label per (resource, print kind) pair.
class TRessourceEtiquettes : public TSourcesEtiquettes {
  BV_CLASSE(TRessourceEtiquettes)

 public:
  explicit TRessourceEtiquettes(IAdressesEtiquettes* adresses = nullptr) : Adresses(adresses) {}
  IAdressesEtiquettes* Adresses;  // not owned; none: no line

  std::int32_t Preparer(const TOptionsImprimableEtiquette& options) override;
  void Vider() override;
  // Label n's lines: the name, the address lines (the first on a line of its own, the others
  // joinable), the postal code and the city after it, the country when it is not the default
  // country; each trimmed, an empty one left out, bold when asked.
  TypeInfosCours GetLignes(std::int32_t n, const TOptionsImprimableEtiquette& options) override;

  // A copy of the table (the caller keeps its own).
  void SetRessources(const TTableRessourcesImp& table);
  std::int32_t NombreRessources() const { return Ressources ? Ressources->Nombre() : 0; }
  std::unique_ptr<TTableRessourcesImp> Ressources;
};

// One block per position, the size of a label, placed by the pagination with the sheet's
// gutters between blocks and the sheet's margins as the page's.
class TImprimableEtiquette : public TImprimable {
  BV_CLASSE(TImprimableEtiquette)

 public:
  TImprimableEtiquette(TRapport& rapport, TPossede<TRessourceEtiquettes> sources, TPossede<TRenduEtiquette> rendu);

  bool AjusterDerniereColonne = false, AjusterDerniereLigne = false;

  TOptionsImprimableEtiquette& GetOptionsEtiquette() const;
  TRessourceEtiquettes& Sources() const { return *sources_; }
  TPositionEtiquette GetPosition() const;

  bool DessinerBloc(TBlocImpression& bloc, bool premierBlocPage) override;
  void DemanderBloc(bool debutPage, bool blocRenvois, std::uint8_t& drapeaux, TTailleImp& taille) override;
  void Commencer() override;
  void Reinitialiser() override;
  void Suivant() override { sources_->Suivant(); }
  bool EstFini() override { return sources_->EstFini(); }
  // The outer labels on a side whose sheet margin lies within the printer's unprintable margin
  // lose the part of that margin the printer cannot reach.
  virtual TTailleImp ReduireAuxMargesImprimante(TTailleImp taille, const TPositionEtiquette& position);

  // The text rectangle of a label block: the block inset by the inner margin.
  TRect AppliquerPadding(const TRect& bloc, const TPositionEtiquette& position) const;

 private:
  const TMarges& MargesImprimante() const;
  TPossede<TRessourceEtiquettes> sources_;
};

// The report, its printer target (number 1) and the label printable.
class TImpressionEtiquettes {
 public:
  // adresses: not owned, may be none (labels without lines).
  TImpressionEtiquettes(TContexteImpression& contexte, const TTextesEnTeteRapport& textes,
                        IServicesRapportListe& services, IAdressesEtiquettes* adresses);
  ~TImpressionEtiquettes();
  TImpressionEtiquettes(const TImpressionEtiquettes&) = delete;
  TImpressionEtiquettes& operator=(const TImpressionEtiquettes&) = delete;

  TRapport& GetRapport() const;
  TListeCibleRapport& GetCibles() const { return *cibles_; }
  TImprimableEtiquette& Imprimable() const { return *imprimable_; }
  TOptionsImprimableEtiquette& Options() const { return imprimable_->GetOptionsEtiquette(); }
  TRenduEtiquetteZOK& Rendu() const;
  TRenduPlanche& Planche() const { return *Options().RenduPlanche; }
  // The printer's unprintable margins (cm).
  const TMarges& MargesImprimante() const;

  // Each part present read on its own: the report's options, the label options, the printer
  // settings under "CibleEtiquetteImprimante"; then the orientation and the fixed settings.
  void LireOptions(TProprietes& sac);
  // The bag emptied, then the report's and label options and the printer settings.
  void EcrireOptions(TProprietes& sac);
  void PreparerRapport();
  void AppliquerMarges();
  void AppliquerGouttieres();
  // The paper's size by the report's orientation.
  void AppliquerOrientation();

  // The room left for the labels themselves across (or down), in tenths of a millimetre.
  std::int32_t EspaceDisponible(bool horizontal) const;
  bool TaillesCompatibles(bool horizontal) const;
  bool DoitAjusterDernier(bool horizontal) const;
  bool VerifierTailles();
  // One label per pair of the table: whether the run was carried out. An empty table prints
  // nothing and says nothing; sizes that do not fit say so and print nothing.
  bool Imprimer(const TTableRessourcesImp* table, bool apercu);

 private:
  // One direction's count, label size, gutter and room (tenths of a millimetre), and whether
  // the labels lie within the tolerance of the room.
  struct TSens {
    std::int32_t Nombre = 0, Taille = 0, Gouttiere = 0, Espace = 0;
    bool DansTolerance = false;
  };
  TSens Sens(bool horizontal) const;
  IServicesRapportListe& services_;
  TPossede<TRapportZOK> rapport_;
  std::unique_ptr<TListeCibleRapport> cibles_;
  TImprimableEtiquette* imprimable_ = nullptr;  // owned by the report
};

// Whether n labels of size T with gutters G between them overshoot (or fall short of) the room
// between the margins E by more than the tolerance: |1 - (n x T + (n - 1) x G) / E|.
bool HorsToleranceEtiquettes(std::int32_t n, std::int32_t espace, std::int32_t taille, double tolerance,
                             std::int32_t gouttiere);

// The mail-merge's labels: its options from the bag of "EtiquettesPublipostage" (none: the
// defaults), the default country of the letters, then the print without preview.
bool ImprimerEtiquettesPublipostage(TImpressionEtiquettes& impression, TProprietes* sac, std::string_view pays,
                                    const TTableRessourcesImp& destinataires);

}  // namespace brevanor
