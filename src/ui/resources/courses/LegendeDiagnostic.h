#pragma once
// The diagnostic legend strip of a course sheet's resource row and of the course card frame:
// beside the resource name, small pictures telling which causes forbid or only hinder the
// place under study, each with a hint of one line per cause. The owner creates one strip per
// row, sets its kind of list and the parts it shows, copies the subject tables, then gives it
// cause sets; the strip lays itself out. The rules are in models/LegendeDiagnostic.h.
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/kit/models/Couleurs.h"
#include "ui/resources/courses/models/LegendeDiagnostic.h"

namespace brevanor {

class TNetBase;
class TAffichageDiagnostic;

// One picture of the strip: a cause picture, the occupation or an unavailability picture, the
// room-capacity chevron or the no-lesson (badly-specified) picture.
class TImageDiagnostic : public QWidget {
 public:
  TImageDiagnostic(TAffichageDiagnostic* bande, std::uint8_t genreListe);

  void SetCapaciteSalleInsuffisante(bool actif);
  void SetAucuneSeance(bool actif);
  void SetCoursPersoMalPrecise(bool actif);
  // The hard and the softened sets; the hint and picture are computed again when one changes.
  void SetCauses(TypeDiagnostics causes);
  void SetCausesAssouplies(TypeDiagnostics causes);

  TypeDiagnostics Causes() const { return CausesDures; }
  TypeDiagnostics CausesAssouplies() const { return CausesAssoupliesImage; }
  const QImage& Image() const { return Dessin; }
  const std::string& NomImage() const { return Nom; }
  bool Encadree() const { return AvecCrochets; }
  // The hint shown ("" when off).
  QString Indication() const { return toolTip(); }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  void CalculerIndication();
  void DefinirImage(const std::string& nom);
  void EtatIndicationParGenre(bool actif, const char* image);

  TAffichageDiagnostic* Bande;
  TypeDiagnostics CausesDures{}, CausesAssoupliesImage{};
  bool Chevron = false, AucuneSeance = false, MalPrecise = false;
  std::uint8_t GenreListe = 0;
  QImage Dessin;
  std::string Nom;
  bool AvecCrochets = false;
};

// Draws the brackets of a picture whose causes are only softened ones (a copy in 32 bits).
QImage EncadrerImage(const QImage& image);

class TAffichageDiagnostic : public QWidget {
 public:
  explicit TAffichageDiagnostic(QWidget* parent = nullptr);
  ~TAffichageDiagnostic() override;

  void SetGenreListe(std::uint8_t genre);
  void SetAfficherPeriodes(bool actif);
  void SetAfficherAucuneSeance(bool actif);
  void SetAfficherCoursPersoMalPrecise(bool actif);
  void SetAfficherCapaciteSalle(bool actif);
  void SetAfficherOccupation(bool actif);
  void SetAfficherIndisposCours(bool actif);
  void SetAfficherIndisposRessource(bool actif);
  void SetNombreImagesCauses(std::int32_t nombre);
  // Aligned on the right edge of its place: a new width keeps the right edge.
  bool AligneADroite = false;

  void SetCausesImages(TypeDiagnostics causes);
  void SetCausesAssouplies(TypeDiagnostics causes);
  void SetCausesOccupation(TypeDiagnostics causes);
  // Index 0 or 1 names one set, 2 both.
  void SetCausesIndisposRessource(std::int32_t index, TypeDiagnostics causes);
  void SetCausesIndisposCours(std::int32_t index, TypeDiagnostics causes);
  void SetCouleursPeriodes(std::int32_t periode, const std::vector<TColor>& couleurs);

  // The subject tables of the hard and the softened diagnostic, copied by the owner before it
  // sets the cause sets; the base whose subject codes the hints name (nil: the numbers).
  TTableMatieresCauses MatieresDures{}, MatieresAssouplies{};
  TNetBase* Base = nullptr;

  static std::int32_t LargeurImageExclamation();
  static std::int32_t LargeurImageCoursPersoMalPrecise();

  // What the pictures read.
  TSourcesLegende Sources(std::uint8_t genreListe) const;
  std::uint8_t GenreListe() const { return Genre; }
  std::int32_t LargeurTotale() const { return Largeur; }
  std::int32_t NombreImagesCauses() const { return static_cast<std::int32_t>(ImagesCauses.size()); }
  TImageDiagnostic* ImageCause(std::int32_t i) const;
  TImageDiagnostic* ImageOccupation() const { return Occupations.empty() ? nullptr : Occupations.front().get(); }
  // The pictures of the course- and of the resource-unavailability pair (nil when off).
  TImageDiagnostic* ImageIndisposCours(std::int32_t i) const;
  TImageDiagnostic* ImageIndisposRessource(std::int32_t i) const;
  TImageDiagnostic* ImageChevron() const { return Chevrons.empty() ? nullptr : Chevrons.front().get(); }
  // The no-lesson picture, else the badly-specified one (they share one place).
  TImageDiagnostic* ImageAucuneSeance() const {
    return !AucunesSeances.empty() ? AucunesSeances.front().get() : !MalPrecises.empty() ? MalPrecises.front().get() : nullptr;
  }
  QWidget* BoiteClient() const { return Client; }
  QWidget* BoitePeriodes() const { return Periodes; }
  const std::vector<TColor>& CouleursPeriodes() const { return Couleurs; }
  TypeDiagnostics CausesIndisposRessource(std::int32_t i) const { return IndisposRessource[i & 1]; }
  TypeDiagnostics CausesIndisposCours(std::int32_t i) const { return IndisposCours[i & 1]; }
  // Paints the period colours into the periods box (called by the box).
  void PeindrePeriodes(QWidget& boite);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  using TImages = std::vector<std::unique_ptr<TImageDiagnostic>>;
  TImageDiagnostic* NouvelleImage(TImages& liste);
  TPartiesLegende Parties() const;
  void CalculerLargeur();
  void Disposer();

  QWidget* Client = nullptr;
  QWidget* Periodes = nullptr;
  std::int32_t Largeur = 0;
  std::int32_t Periode = 0;
  std::int32_t LargeurPeriodes = 0;
  bool AvecPeriodes = false, AvecAucuneSeance = false, AvecMalPrecise = false, AvecCapacite = false,
       AvecIndisposCours = false, AvecOccupation = false, AvecIndisposRessource = false;
  TypeDiagnostics Occupation{}, Assouplies{}, Dures{};
  TypeDiagnostics IndisposRessource[2]{}, IndisposCours[2]{};
  std::uint8_t Genre = 0;
  std::vector<TColor> Couleurs;
  // The owning lists, one a part, so that a part switched off frees only its own pictures: the
  // cause pictures, the occupation picture, each unavailability pair, the chevron, the
  // no-lesson and the badly-specified picture.
  TImages ImagesCauses, Occupations, PaireIndisposCours, PaireIndisposRessource, Chevrons, AucunesSeances, MalPrecises;
};

}  // namespace brevanor
