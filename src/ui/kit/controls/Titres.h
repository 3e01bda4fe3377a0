#pragma once
// Title bars: the coloured band at the top of windows, panels and displays, with an optional
// picture, a caption that wraps and sizes the bar, a row of small picture buttons at the
// right and the bar's own hint bubbles for its buttons; its skinned forms take colours and
// fonts from the skin.
#include <QImage>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/kit/Activation.h"
#include "ui/kit/Formes.h"
#include "ui/kit/Skin.h"

class QLabel;

namespace brevanor {

class TBVFlatBoutonImage;
class TBVHintBulle;
struct TBVHintProprietes;

enum TAlignementVertical { tvaHaut, tvaCentre, tvaBas };

// The help service of the application: shows a help page, and the title of a page (empty
// when it has none). Installed by the application; unset, there is no help.
struct TServicesAide {
  std::function<void(const std::string& identifiant)> AfficherAide;
  std::function<std::string(const std::string& identifiant)> TitreAide;
};
extern TServicesAide ServicesAide;

// The hint of a title bar's button (shown by the bar's own bubbles).
QString HintBoutonTitre(const QWidget* bouton);

using TChangementHauteurTitreEvent = std::function<void(QWidget* Sender, int AAncienneHauteur, int ANouvelleHauteur)>;

class TBVCustomPanelTitre : public TBVCustomPanelArrondi, public IActivation {
 public:
  explicit TBVCustomPanelTitre(QWidget* parent = nullptr);
  ~TBVCustomPanelTitre() override;

  // IActivation, handed to the bar's transmitter.
  TEvenementActivation GetSurActivation() const override;
  void SetSurActivation(TEvenementActivation gestionnaire) override;
  void ActivationChangee(bool active) override;
  void SetEnabled(bool actif);

  void SetBoutonFermer(bool v);
  bool BoutonFermer() const { return Fermer != nullptr; }
  void SetBoutonAide(bool v);
  bool BoutonAide() const { return Aide != nullptr; }
  void SetBoutonConfiguration(bool v);
  bool BoutonConfiguration() const { return Configuration != nullptr; }
  void SetBoutonConfigurationEnabled(bool v);
  bool BoutonConfigurationEnabled() const;
  void SetBoutonMaximiser(bool v);
  bool BoutonMaximiser() const { return Maximiser != nullptr && Restaurer != nullptr; }
  void AfficherBoutonMaximiser(bool maximiser);
  void SetBasculeCours(bool v);
  bool BasculeCours() const { return Bascule; }
  void SetAfficherCoursSelection(bool v);
  bool AfficherCoursSelection() const { return CoursSelection; }
  void SetHintBascule(const QString& texte);
  void SetHintConfiguration(const QString& texte);
  void SetIdentifiantAide(const std::string& identifiant);
  const std::string& IdentifiantAide() const { return Identifiant; }
  void SetHintBoutonAide(const QString& texte);
  const QString& HintBoutonAide() const { return HintAide; }

  void SetImage(const QImage& image);
  const QImage& Image() const { return ImageTitre; }
  void SetImageTransparentColor(TColor c);
  TColor ImageTransparentColor() const { return CouleurCle; }
  void SetCaption(const QString& texte);
  QString Caption() const;
  void SetVertAutoSize(bool v);
  bool VertAutoSize() const { return AutoHauteur; }
  void SetVerticalAlignment(TAlignementVertical a);
  TAlignementVertical VerticalAlignment() const { return AlignementVertical; }
  void SetAlignmentTexte(TAlignementTexte a);
  void SetDegrade(bool v);
  bool Degrade() const { return AvecDegrade; }
  void SetCouleurDebutDegrade(TColor c);
  TColor CouleurDebutDegrade() const { return DebutDegrade; }
  void SetCouleurFinDegrade(TColor c);
  TColor CouleurFinDegrade() const { return FinDegrade; }
  void SetPolice(const QFont& police);

  // Extra buttons by name (compared without regard to case).
  TBVFlatBoutonImage* AjouterBouton(int position, const std::string& nom);
  void RetirerBouton(const std::string& nom);
  TBVFlatBoutonImage* BoutonSupplementaire(const std::string& nom) const;

  int LargeurTitre() const;
  int DebutBoutons() const;
  // Hover tracking for the bar's own hints (point in the bar); true when the tracked control
  // changed.
  bool SuivreSouris(int x, int y);
  QWidget* ControleSuivi() const { return Suivi.data(); }
  TBVHintBulle* BulleAffichee() const;

  // Lays the bar out: buttons from the right, the picture, the caption, the height.
  void Disposer();

  // The parts, for the windows that route them and for tests.
  QLabel* Libelle() const { return Texte; }
  QWidget* ControleImage() const { return ImageControle; }
  TBVFlatBoutonImage* BoutonFermerControle() const { return Fermer; }
  TBVFlatBoutonImage* BoutonAideControle() const { return Aide; }
  TBVFlatBoutonImage* BoutonConfigurationControle() const { return Configuration; }
  TBVFlatBoutonImage* BoutonMaximiserControle() const { return Maximiser; }
  TBVFlatBoutonImage* BoutonRestaurerControle() const { return Restaurer; }
  TBVFlatBoutonImage* BoutonBasculeSelection() const { return BasculeSelection; }
  TBVFlatBoutonImage* BoutonBasculeTous() const { return BasculeTous; }

  std::function<void()> OnFermerClick, OnMaximiserClick, OnAideClick, OnConfigurationClick, OnBasculeCoursClick;
  std::function<void()> OnDblClick;
  // A press on the bar or its caption (the caption as sender when pressed there).
  std::function<void(QWidget* Sender, QMouseEvent* e)> OnMouseDown;
  TChangementHauteurTitreEvent SurHauteurChange;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  TColor DebutDegrade = 0x0000FF, FinDegrade = 0x008000;

 private:
  TBVFlatBoutonImage* CreerBouton(const char* image, std::function<void()> clic);
  void LibererBouton(TBVFlatBoutonImage*& b);
  void ConstruireImage();
  void ClicAide();
  void ClicBascule();
  void Oublier(QObject* o);
  void MontrerBulle();
  void CacherBulle();

  std::unique_ptr<TBVTransmetteurActivation> Transmetteur;
  QLabel* Texte = nullptr;
  QImage ImageTitre;
  QWidget* ImageControle = nullptr;
  TBVFlatBoutonImage *Fermer = nullptr, *Maximiser = nullptr, *Restaurer = nullptr, *Configuration = nullptr,
                     *Aide = nullptr, *BasculeSelection = nullptr, *BasculeTous = nullptr;
  std::unique_ptr<std::vector<std::pair<std::string, TBVFlatBoutonImage*>>> Supplementaires;
  bool Bascule = false, CoursSelection = true, AutoHauteur = true, AvecDegrade = true;
  std::string Identifiant;
  QString HintAide;
  TColor CouleurCle = 0xFF00FF;
  TAlignementVertical AlignementVertical = tvaHaut;
  TMinuterie MinuterieMontrer, MinuterieCacher;
  std::unique_ptr<TBVHintProprietes> ProprietesHint;
  QPointer<TBVHintBulle> Bulle;
  QPointer<QWidget> Suivi;
};

class TBVPanelTitre : public TBVCustomPanelTitre {
 public:
  using TBVCustomPanelTitre::TBVCustomPanelTitre;
};

enum EnumTypeTitre { TT_Principal, TT_Secondaire };

// The skinned title bars: a skin link whose handler takes the colours and font of the skin.
class TBVSkinPanelTitreBase : public TBVCustomPanelTitre, public TSkinnableParLien {
 public:
  explicit TBVSkinPanelTitreBase(QWidget* parent = nullptr);
  virtual void AppliquerSkin(TBVbsSkinData* donnees) = 0;

 protected:
  bool event(QEvent* e) override;
  // The bar's font takes name, size, style and (with couleur) colour of the skin font.
  void PrendrePolice(TBVbsSkinData* donnees, int index, bool couleur);
};

class TBVSkinPanelTitre : public TBVSkinPanelTitreBase {
 public:
  explicit TBVSkinPanelTitre(QWidget* parent = nullptr);
  void SetTypeTitre(EnumTypeTitre t);
  EnumTypeTitre TypeTitre() const { return Type; }
  void AppliquerSkin(TBVbsSkinData* donnees) override;

 private:
  EnumTypeTitre Type = TT_Principal;
};

class TBVSkinPanelTitreDlg : public TBVSkinPanelTitreBase {
 public:
  explicit TBVSkinPanelTitreDlg(QWidget* parent = nullptr);
  void SetActive(bool v);
  bool Active() const { return EstActive; }
  void AppliquerSkin(TBVbsSkinData* donnees) override;

 private:
  bool EstActive = true;
};

}  // namespace brevanor
