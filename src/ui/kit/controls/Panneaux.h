#pragma once
// The plain containers of the windows: the skinned panel (and its transparent variant), the
// skinned rounded panel, the group box with its rounded outline, and the base of the print
// and export dialogs. Panels and group boxes can pass their enabled state on to their content.
// The unit also keeps the kit-wide option of duration entry.
#include <QRegion>
#include <functional>
#include <memory>
#include <string>

#include "ui/kit/Activation.h"
#include "ui/kit/Formes.h"
#include "ui/kit/LienSkin.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

class TProprietes;

// A container with a transmitter: it takes its content over only while GestionActivation is set.
class TAvecTransmetteur : public IActivation {
 public:
  explicit TAvecTransmetteur(QWidget* conteneur, bool gestion) : GestionActivation(gestion), Transmetteur(conteneur) {}
  bool GestionActivation;
  TEvenementActivation GetSurActivation() const override { return Transmetteur.GetSurActivation(); }
  void SetSurActivation(TEvenementActivation g) override { Transmetteur.SetSurActivation(std::move(g)); }
  void ActivationChangee(bool active) override {
    if (GestionActivation) Transmetteur.ActivationChangee(active);
  }

 protected:
  TBVTransmetteurActivation Transmetteur;
};

class TBVCustomSkinPanel : public TAvecLienSkin<TZoKCustomPanel>, public TAvecTransmetteur {
 public:
  explicit TBVCustomSkinPanel(QWidget* parent = nullptr);
  // The panel's colour becomes the set's Light, then OnPostInitSkinData.
  virtual void AppliquerSkin(TBVbsSkinData* donnees);
  // Sets the panel's own state, then passes it on when GestionActivation is set.
  void SetEnabled(bool active) { DefinirActivation(this, active); }
  // The border width, a bevel width per bevel, and 1 with a single border.
  int EpaisseurBordure() const;

  std::function<void(TBVbsSkinData* Sender)> OnPostInitSkinData;
  std::function<void(QWidget* Sender)> OnPaint;

 protected:
  void paintEvent(QPaintEvent* e) override;
};

class TBVSkinPanel : public TBVCustomSkinPanel {
 public:
  using TBVCustomSkinPanel::TBVCustomSkinPanel;
};

// Shows the part of its parent under itself (the parent of a tab sheet when it sits on one).
class TBVSkinPanelTransparent : public TBVSkinPanel {
 public:
  using TBVSkinPanel::TBVSkinPanel;
  bool Transparent() const { return EstTransparent; }
  void SetTransparent(bool v);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  bool EstTransparent = true;
};

class TBVSkinPanelArrondi : public TAvecLienSkin<TBVCustomPanelArrondi> {
 public:
  explicit TBVSkinPanelArrondi(QWidget* parent = nullptr);
  // Colour: the set's Light; outline colour (active and inactive): the set's Foncee.
  virtual void AppliquerSkin(TBVbsSkinData* donnees);
};

// A group box: a caption band of one text line and a rounded outline drawn around the client
// area, which is the box less its contents margins (BorderWidth on each side, plus the band).
class TBVCustomGroupBox : public QWidget, public TArrondiDe, public TAvecTransmetteur {
 public:
  explicit TBVCustomGroupBox(QWidget* parent = nullptr);
  ~TBVCustomGroupBox() override;

  int BorderWidth() const { return Bord; }
  // The larger of the value and LargeurBordure + RayonCourbure x 0.3 rounded.
  void SetBorderWidth(int v);
  QString Caption() const { return Texte; }
  void SetCaption(const QString& c);
  void SetEnabled(bool active) { DefinirActivation(this, active); }
  // The box's colour: its parent's (a kit panel's Color, else the parent's window colour).
  bool ParentColor = true;
  TColor Color = clBtnFace;
  TColor Couleur() const;
  TColor CouleurTexteInactif = 0xB3B3B3;
  // The height of the caption band: one line of text in the box's font.
  int HauteurBandeTitre() const;
  QRegion Region;  // the outline region last built

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  // Aligned children are laid out again when one of them changes, as in the kit's panels.
  void childEvent(QChildEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void MettreMarges();
  int Bord = 10;
  QString Texte;
};

class TBVSkinGroupBox : public TAvecLienSkin<TBVCustomGroupBox> {
 public:
  explicit TBVSkinGroupBox(QWidget* parent = nullptr);
  // The outline's active colour: the set's Moyen1; with UseSkinFont, the skin's font 4.
  virtual void AppliquerSkin(TBVbsSkinData* donnees);
};

// A print definition as the print catalogue opens its dialog with it.
class IDefinitionImpression {
 public:
  virtual ~IDefinitionImpression() = default;
  // The name of its saved options; "AucunePropriete": none.
  virtual std::string NomOptions() const = 0;
  // Its saved options of that name (not owned by the dialog).
  virtual TProprietes* ProprietesSauvees() = 0;
};

// The base of the print and export dialogs.
class TBVSkinFormImpression : public TBVSkinFormArrondie {
 public:
  explicit TBVSkinFormImpression(QWidget* owner = nullptr);
  std::string NomClasse() const override { return "TBVSkinFormImpression"; }
  // Set by a descendant at creation when there is nothing to print.
  std::string MessageImpressionImpossible;
  IDefinitionImpression* Definition = nullptr;  // not owned
  TProprietes* Proprietes = nullptr;            // not owned
};

// Opens a print dialog for a definition: Definition and (unless "AucunePropriete") the saved
// options set, then the message instead of the dialog when there is one, else the dialog shown
// modally. The dialog is freed in every case. Answers the dialog's modal result (0 when not shown).
int OuvrirDialogueImpression(std::unique_ptr<TBVSkinFormImpression> dialogue, IDefinitionImpression* definition);

// The kit-wide duration entry option (true: hours and minutes, "0h30"), kept in the kit
// context. Setting it also sets the display mode of durations through the context's hook.
bool OptionSaisieGlobale();
void SetOptionSaisieGlobale(bool v);

}  // namespace brevanor
