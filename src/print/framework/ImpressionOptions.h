#pragma once
// The options of a print: lengths in centimetres, inches or pixels, fonts in points, the
// title's and the picture's rendering, the options of a report, of a printable and of each
// target, and their persisted form in property bags. Every value read back from a bag is
// bounded (a bag is outside bytes): a font size outside 1 to 200 points, a margin outside 0
// to 50 cm, an 8-bit code outside its values keep what the field held.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/objects/Classe.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/models/StylesPolice.h"

namespace brevanor {

class TConvertisseurUnitesImp;

enum TypeUniteImp : std::uint8_t { impCentimetre = 0, impPixel = 1, impInch = 2 };
using TypePica = std::int32_t;

inline constexpr TypePica TaillePoliceMinImp = 1, TaillePoliceMaxImp = 200;
inline constexpr double MargeMaxCentimetresImp = 50;

// A font in points: the wished size, the smallest it may shrink to, the face.
class TPoliceImpression {
 public:
  TPoliceImpression(TypePica taille, TypePica minimum, std::string nom)
      : TailleSouhaitee(taille), TailleMin(minimum), Nom(std::move(nom)) {}
  TypePica TailleSouhaitee;
  TypePica TailleMin;
  std::string Nom;

  void Assign(const TPoliceImpression& p) { *this = p; }
  // The points (plus delta) in pixels at the converter's vertical resolution.
  std::int32_t GetTaillePixels(const TConvertisseurUnitesImp& c, std::int32_t delta = 0) const;
  std::int32_t GetTailleMinPixels(const TConvertisseurUnitesImp& c) const;
  // Its three keys under the node named (read: each present key, bounded; write: all three).
  void Echanger(TProprietes& sac, std::string_view noeud, TSensEchange sens);
  bool operator==(const TPoliceImpression&) const = default;
};

// Four lengths (side 0 left or horizontal, 1 top or vertical, 2 right, 3 bottom) in a unit.
class TMargesBase {
 public:
  std::array<double, 4> Valeurs{};
  TypeUniteImp Unite = impCentimetre;

  void Assign(const TMargesBase& m) { *this = m; }
  std::int32_t MargeEnPixels(int cote, const TConvertisseurUnitesImp& c) const;
  double ValeurEnMillimetres(bool horizontal, double valeur, const TConvertisseurUnitesImp& c) const;
  double MargeEnMillimetres(int cote, const TConvertisseurUnitesImp& c) const;
  // The largest value a bag may give in the unit (50 cm; in pixels, 50 cm at 2,400 dpi).
  double ValeurMax() const;
  // One side's value under a key (read: bounded to 0..ValeurMax, else kept).
  void EchangerCote(TProprietes& sac, std::string_view cle, int cote, TSensEchange sens);
  bool operator==(const TMargesBase&) const = default;
};

class TMarges : public TMargesBase {
 public:
  TMarges(double gauche = 0, double haut = 0, double droite = 0, double bas = 0) { Valeurs = {gauche, haut, droite, bas}; }
  double& Gauche() { return Valeurs[0]; }
  double& Haut() { return Valeurs[1]; }
  double& Droite() { return Valeurs[2]; }
  double& Bas() { return Valeurs[3]; }
};
class TMargeVerticale : public TMargesBase {
 public:
  explicit TMargeVerticale(double vertical = 0) { Valeurs[1] = vertical; }
  double& Vertical() { return Valeurs[1]; }
};
class TGouttieres : public TMargesBase {
 public:
  TGouttieres(double horizontal = 0, double vertical = 0) { Valeurs[0] = horizontal, Valeurs[1] = vertical; }
  double& Horizontal() { return Valeurs[0]; }
  double& Vertical() { return Valeurs[1]; }
};
class TMargesHautEtBas : public TMargesBase {
 public:
  TMargesHautEtBas(double haut = 0, double bas = 0) { Valeurs[1] = haut, Valeurs[3] = bas; }
  double& Haut() { return Valeurs[1]; }
  double& Bas() { return Valeurs[3]; }
};

// Font styles (bits of ui/kit/models/StylesPolice.h) and alignments of a title.
enum class TAlignementTitre : std::uint8_t { Gauche = 0, Droite = 1, Centre = 2 };

class TRenduTitre {
 public:
  TPoliceImpression Police{12, 5, ""};
  std::uint8_t StylePolice = StyleGras;
  TAlignementTitre Alignement = TAlignementTitre::Centre;
  TMargeVerticale MargeTitre{0.1}, MargeSousTitre{0.1};
};

// The page size of a picture or PDF target: 0 A5, 1 A4, 2 A3, 3 custom (screen pixels).
class TRenduImage {
 public:
  static constexpr std::int32_t LargeurMax = 1600, HauteurMin = 300;
  std::uint8_t Format = 1;
  std::int32_t Largeur = 1024, Hauteur = 768;
  std::uint8_t Unite = 1;

  void SetLargeur(std::int32_t l) { Largeur = std::min(l, LargeurMax); }
  void SetHauteur(std::int32_t h) { Hauteur = std::max(h, HauteurMin); }
  // In screen pixels of the converter (made on the printer); (0, 0) for an unknown format.
  std::pair<std::int32_t, std::int32_t> GetTailleEcran(const TConvertisseurUnitesImp& c) const;
  std::pair<std::int32_t, std::int32_t> GetTailleDixiemesMm(const TConvertisseurUnitesImp& c) const;
  void Assign(const TRenduImage& r) { *this = r; }
};

// The options of a target.
class TOptionsCible : public TObject {
  BV_CLASSE(TOptionsCible)

 public:
  TMarges MargesPeripherique;
  bool DemanderConfirmation = false;
  std::int32_t SeuilConfirmation = 0;

  virtual void LireProprietes(TProprietes& sac) = 0;
  virtual void EcrireProprietes(TProprietes& sac) = 0;
  // Its keys in order, read or written (written into a bag that holds none of them).
  virtual void Echanger(TProprietes& sac, TSensEchange sens) = 0;
};

class TOptionsCibleImprimante : public TOptionsCible {
  BV_CLASSE(TOptionsCibleImprimante)

 public:
  struct TFormatPapier {
    std::string Nom;
    std::uint16_t Code = 0;
  };
  std::int32_t Copies = 1;
  std::uint16_t FormatPapier = 0;
  bool CopiesTriees = false;
  std::uint16_t QualiteImpression = 0;
  std::vector<TFormatPapier> FormatsPapier;
  bool NoirEtBlanc = false;

  // The device's border from its physical offsets (device pixels), in centimetres.
  void LireMargesPhysiques(const TConvertisseurUnitesImp& c, std::int32_t decalageX, std::int32_t decalageY);

  void LireProprietes(TProprietes& sac) override;
  void EcrireProprietes(TProprietes& sac) override;
  void Echanger(TProprietes& sac, TSensEchange sens) override;
};

class TOptionsCibleImage : public TOptionsCible {
  BV_CLASSE(TOptionsCibleImage)

 public:
  TOptionsCibleImage() { RenduImage.Format = 3; }
  TRenduImage RenduImage;

  // The picture keys are read inside the node "ImageHTML" when the bag holds one.
  void LireProprietes(TProprietes& sac) override;
  void EcrireProprietes(TProprietes& sac) override;
  void Echanger(TProprietes& sac, TSensEchange sens) override;

 protected:
  void EchangerImage(TProprietes& sac, TSensEchange sens);
};

class TOptionsCibleEmail : public TOptionsCibleImage {
  BV_CLASSE(TOptionsCibleEmail)

 public:
  TOptionsCibleEmail() { RenduImage.Format = 1, RenduImage.Unite = 0; }
  bool DocumentImprimable = true;
  bool ApercuDansEditeur = false;
  bool AjusterDansEditeur = true;
  std::uint8_t TypeDocument = 1;  // 0 HTML, 1 PDF

  // Neither attached nor shown in the body: attached.
  void LireProprietes(TProprietes& sac) override;
  void Echanger(TProprietes& sac, TSensEchange sens) override;
};

class TOptionsCiblePDF : public TOptionsCibleImage {
  BV_CLASSE(TOptionsCiblePDF)

 public:
  TOptionsCiblePDF() { RenduImage.Format = 1, RenduImage.Unite = 0; }
  std::string Dossier;
  bool UnDocumentParRessource = false;
  bool OuvertureDossier = false;

  void Echanger(TProprietes& sac, TSensEchange sens) override;
};

class TOptionsRapport : public TObject {
  BV_CLASSE(TOptionsRapport)

 public:
  bool TraceDebug = false;
  std::uint8_t Orientation = 1;  // 0 portrait, 1 landscape
  std::string TitreRapport;
  bool EnteteDate = true, EnteteNumPage = true, EnteteNomBase = false, EnteteNomEtablissement = true;
  std::string TexteEtablissement;
  bool AvecPied = true;
  std::vector<std::string> LignesPied;
  TMarges Marges{1.0, 1.0, 1.0, 1.0};
  TMargesHautEtBas ZonesEnteteEtPied{0.5, 0.5};
  TPoliceImpression PoliceEntete{8, 5, "Arial"};
  TPoliceImpression PolicePied{8, 5, "Arial"};
  TMargeVerticale EspacePied{0.3};
  std::string TexteBase;
  std::string NomProduit;
  std::int32_t CopiesParFeuille = 1;
  TGouttieres Gouttieres{1.0, 1.0};
  bool AvecMention = true;

  virtual void LireProprietes(TProprietes& sac);
  virtual void EcrireProprietes(TProprietes& sac);
  void Echanger(TProprietes& sac, TSensEchange sens);
  // Whether the page header has content: the date, the page number, or a name asked for
  // that is not blank.
  bool AEnTete() const;
};

class TOptionsImprimable : public TObject {
  BV_CLASSE(TOptionsImprimable)

 public:
  TOptionsImprimable();
  bool SansRenvois = false;
  TRenduTitre RenduTitre;
  std::string Titre;
  TGouttieres Gouttieres{1.0, 1.0};
  TMarges MargesInternes{0.04, 0.05, 0.04, 0.05};
  TPoliceImpression Police{8, 3, "Arial"};
  bool EstRenvoisParBloc = false;
  std::uint8_t GestionRenvois = 0;
  TPoliceImpression PoliceCommentaire{8, 3, "Arial"};
  TMargeVerticale MargeEnTetePage{0.05};

  virtual void LireProprietes(TProprietes& sac);
  virtual void EcrireProprietes(TProprietes& sac);
  // Subclasses add their keys after these.
  virtual void Echanger(TProprietes& sac, TSensEchange sens);

  std::int32_t HauteurLigne(const TConvertisseurUnitesImp& c, std::int32_t delta = 0) const;
  std::int32_t HauteurLigneCommentaire(const TConvertisseurUnitesImp& c, std::int32_t delta = 0) const;
  std::int32_t RetraitTexte(const TConvertisseurUnitesImp& c) const;
};

// Exchanges of bounded values, shared by the options of the subclasses: a value read outside
// [minimum, maximum] keeps the variable.
void EchangerEntierBorne(TProprietes& sac, std::string_view cle, std::int32_t& v, std::int32_t minimum,
                         std::int32_t maximum, TSensEchange sens);
template <class T>
  requires(std::is_integral_v<T> || std::is_enum_v<T>)
void EchangerCodeBorne(TProprietes& sac, std::string_view cle, T& v, std::int32_t minimum, std::int32_t maximum,
                       TSensEchange sens) {
  auto n = static_cast<std::int32_t>(v);
  EchangerEntierBorne(sac, cle, n, minimum, maximum, sens);
  v = static_cast<T>(n);
}

}  // namespace brevanor
