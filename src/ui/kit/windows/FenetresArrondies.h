#pragma once
// The rounded window base: a frameless top-level window with a rounded, framed outline, a title
// bar at its top (moved by dragging, with close, help, maximise, configuration and extra
// buttons), edges that resize it when allowed, and Escape to close it. Its frame and title
// strip are contents margins, so ClientWidth and ClientHeight are the area inside them.
#include <QEvent>
#include <QImage>
#include <functional>
#include <memory>
#include <string>

#include "ui/kit/Formes.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/Titres.h"

class QEventLoop;

namespace brevanor {

// The window's posted title refresh (the kit's message 1025).
inline constexpr QEvent::Type EvenementRafraichirTitre = static_cast<QEvent::Type>(QEvent::User + 1025);
// System commands of the kit's windows.
inline constexpr int CommandeDeplacer = 0xF012, CommandeFermer = 0xF060;

// Hit codes of the window's areas.
inline constexpr int htNulle = 0, htClient = 1, htGauche = 10, htDroite = 11, htHaut = 12, htBas = 15,
                     htBasDroite = 17, htBordure = 18, htObjet = 19;

// What the hit code of a point depends on (client coordinates; the window's own size).
struct TEntreeHitFenetre {
  int X = 0, Y = 0;
  int Largeur = 0, Hauteur = 0;
  TRect Grip;
  bool Resizeable = false;
  bool TitreVisible = false;
  int HauteurTitre = 0;
  bool DansTitre = false;       // the point lies in the title bar
  bool SurBoutonTitre = false;  // ... on one of its visible picture buttons
  int Defaut = htClient;        // the answer without title nor edges
};
int CodeHitFenetreArrondie(const TEntreeHitFenetre& e);
// The edges a resize code moves (none for another code).
Qt::Edges BordsDuCode(int code);

// Key preview of a window: while it is shown, its key-down handler sees every key pressed
// inside it first (the key may be changed; 0 eats it).
using TToucheEnfoncee = std::function<void(int& touche, Qt::KeyboardModifiers)>;
class TApercuClavier : public QObject {
 public:
  explicit TApercuClavier(QWidget* fenetre);
  ~TApercuClavier() override;
  TToucheEnfoncee OnKeyDown;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QWidget* Fenetre;
  bool Installe = false;
};

class TBVCustomFormArrondie : public QWidget, public TArrondiDe {
 public:
  explicit TBVCustomFormArrondie(QWidget* owner = nullptr);
  ~TBVCustomFormArrondie() override;

  // The class's name, which finds its design (a builder registered by that name).
  virtual std::string NomClasse() const { return "TBVCustomFormArrondie"; }
  // The second phase of construction: Construire, the design of a derived class (raises
  // "Ressource %s non trouvée" without one), then the resize handling.
  void Initialiser();
  virtual void Construire();
  virtual TBVCustomPanelTitre* CreerPanneauTitre();
  virtual TBVFlatBoutonImage* AjouterBoutonTitre(int position, const std::string& nom);
  virtual void SupprimerBoutonTitre(const std::string& nom);

  // Shows the window modally; answers its modal result.
  int Executer();
  int ModalResult = 0;
  bool EnExecution() const { return Boucle != nullptr; }

  void RafraichirTitre();
  int ClientWidth() const;
  int ClientHeight() const;
  void SetClientWidth(int v);
  void SetClientHeight(int v);
  int BorderWidth() const { return Bordure; }
  void SetBorderWidth(int v);
  bool AvecTitre() const { return Titre; }
  void SetAvecTitre(bool v);
  bool Resizeable = false;
  TRect Grip() const { return RectGrip; }
  TColor Color = 0xF2F2F2;
  void SetColor(TColor c);

  // The title bar's settings, each posting the title refresh.
  void SetCaption(const QString& texte);
  QString Caption() const;
  void SetAide(bool v);
  bool Aide() const;
  void SetConfiguration(bool v);
  bool Configuration() const;
  void SetFermer(bool v);
  bool Fermer() const;
  void SetMaximiser(bool v);
  bool Maximiser() const;
  void SetImage(const QImage& image);
  QImage Image() const;
  void SetDblClickTitreMaximiser(bool v);
  bool DblClickTitreMaximiser() const;
  void SetIdentifiantAide(const std::string& identifiant);
  const std::string& IdentifiantAide() const { return Identifiant; }
  TBVCustomPanelTitre* PanneauTitre() const { return Barre; }

  // The hit code of a point in client coordinates.
  int CodeHit(int x, int y) const;
  void BasculerMaximisation();
  // The system commands: move by the caption, close.
  void CommandeSysteme(int commande);

  std::function<void()> OnBoutonAideTitreClick, OnBoutonMaximiserTitreClick, OnBoutonFermerTitreClick,
      OnBoutonConfigutationTitreClick;
  // The key-down handler (key preview); Escape closes by default.
  TToucheEnfoncee OnKeyDown;
  // Handlers of the windows that show it (after the resize handling).
  std::function<void()> OnResize;

 protected:
  // Hand the move or resize to the window system (tests record them: offscreen has none).
  virtual void DemarrerDeplacement();
  virtual void DemarrerRetaillement(Qt::Edges bords);
  void TraiterRetaillement();
  void HauteurTitreChangee(int ancienne, int nouvelle);
  void MettreAJourMarges();
  virtual void Activer(bool actif);

  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void PressionTitre(QWidget* source, QMouseEvent* e);
  TBVCustomPanelTitre* Barre = nullptr;
  bool Titre = true;
  int Bordure = 4;
  TRect RectGrip;
  int LargeurGrip = 16, HauteurGrip = 16;
  std::string Identifiant;
  QRegion Region;
  QEventLoop* Boucle = nullptr;
  bool Construction = false;
};

// Builds a rounded window of class T (two phases: the object, then Initialiser).
template <class T, class... A>
T* CreerFenetreArrondie(A&&... args) {
  auto f = std::make_unique<T>(std::forward<A>(args)...);  // deleted if its design raises
  f->Initialiser();
  return f.release();
}

// The design of a rounded window class, registered by its class name.
using TConstructeurFenetreArrondie = void (*)(TBVCustomFormArrondie*);
void EnregistrerConstructeurFenetreArrondie(const std::string& nomClasse, TConstructeurFenetreArrondie c);

class TBVSkinFormArrondie : public TBVCustomFormArrondie, public TSkinnableParLien {
 public:
  explicit TBVSkinFormArrondie(QWidget* owner = nullptr);
  // A window built by code: caption, title picture and skin data given.
  static TBVSkinFormArrondie* Creer(QWidget* owner, const QImage* image, TBVbsSkinData* skin, const QString& caption);
  std::string NomClasse() const override { return "TBVSkinFormArrondie"; }
  void Construire() override;
  TBVCustomPanelTitre* CreerPanneauTitre() override;
  virtual void AppliquerSkin(TBVbsSkinData* donnees);
  std::function<void(TBVbsSkinData*)> OnPostInitSkinData;


 protected:
  void Activer(bool actif) override;
};

// The rounded window of that name (case ignored) among the top-level windows, or nil.
TBVCustomFormArrondie* TrouverFenetreParNom(const QString& nom);

}  // namespace brevanor
